// New Report in the real window with a file that cannot be used, typed into the native dialog:
// a text file, a link that points nowhere, a pipe. The analysis on screen stays as it was, the
// reason is shown, and the app answers at once (a pipe is never waited on).
#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "desktop.h"
#include "loopback.h"
#include "text_pdf.h"
#include "support/fake_gemini.h"

namespace vantrel::e2e {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

// Parts that are not on screen come back as null or false instead of throwing, so two results can
// be compared whole, including what is absent.
constexpr const char* kScreen = R"JS(
  const q = (s) => document.querySelector(s);
  return {
    file: q('[data-testid=file-card]')?.textContent ?? null,
    analysis: q('[data-testid=analysis-container]')?.textContent ?? null,
    home: !!q('[data-testid=home-screen]'),
    alerts: window.__alerts ?? null,
  };
)JS";

class UnreadableFile : public ::testing::Test {
 protected:
  // The condition is a JavaScript expression. The double negation turns an element or undefined
  // into a plain boolean, since a comparison with true would fail for other values. It is tried at
  // least once, and running out of time gives false, so the caller can word the failure.
  bool wait_for_script(const std::string& condition, std::chrono::seconds timeout) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (desktop_->driver().execute("return !!(" + condition + ");") != true) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(100ms);
    }
    return true;
  }

  std::optional<Desktop> desktop_;
};

TEST_F(UnreadableFile, NewReportWithAFileThatCannotBeUsedKeepsTheAnalysisAndSaysWhy) {
  // Every analysis answered with the same short explanation.
  test::FakeGemini gemini({.port = kGeminiPort});
  ASSERT_TRUE(gemini.listening()) << "port " << kGeminiPort << " is taken";
  gemini.on_stream(test::FakeGemini::reply(
      200, test::data_line({"## Key findings\nYour haemoglobin is fine."}, "STOP", "\r\n"), "text/event-stream"));
  gemini.on_interactions(test::FakeGemini::reply(200, R"({"id":"interaction-1"})"));
  OcrFiles ocr;
  ASSERT_TRUE(ocr.start()) << "port " << kOcrPort << " is taken";

  desktop_.emplace(DesktopOptions{.binary = VANTREL_E2E_APP, .env = {{"GEMINI_API_KEY", "e2e-key"}}});
  desktop_->wait_for_page();
  auto main_window = desktop_->wait_for_window("^Vantrel$");
  ASSERT_TRUE(main_window) << "no main window";
  auto& wd = desktop_->driver();

  const auto home = desktop_->home();
  std::ofstream(home / "bloods.pdf", std::ios::binary) << make_text_pdf({"Hemoglobin 13.5 g/dL"});
  ASSERT_NO_THROW(desktop_->choose_report(home / "bloods.pdf", *main_window));
  ASSERT_TRUE(wait_for_script("[...document.querySelectorAll('button')].some((b) => b.textContent.includes('New Report'))", 180s))
      << "the analysis did not finish";

  // The page's message boxes, as the page words them.
  wd.execute("window.__alerts = []; window.alert = (m) => window.__alerts.push(String(m));");
  // Taken after the alert function is replaced, so the list of alerts exists and is empty.
  const json before = wd.execute(kScreen);
  // Makes sure there is an analysis to lose: comparing two empty screens would prove nothing.
  ASSERT_NE(before["analysis"].get<std::string>().find("Your haemoglobin is fine."), std::string::npos) << before.dump();

  std::ofstream(home / "notes.txt") << "my own notes";
  // The link is gone.pdf; its target, deleted.pdf, is never created.
  std::filesystem::create_symlink(home / "deleted.pdf", home / "gone.pdf");
  // Opening a pipe for reading normally blocks until someone opens it for writing, and nobody does
  // here. An app that simply opened it would hang and miss the 30 second limit below.
  ASSERT_EQ(::mkfifo((home / "pipe.pdf").c_str(), 0600), 0);
  struct Case {
    std::filesystem::path file;
    std::string alert;
  } cases[] = {
      {home / "notes.txt", "Failed: This file is neither a PDF nor an image (PNG, JPG, WEBP)."},
      {home / "gone.pdf", "Failed: File not found"},
      {home / "pipe.pdf", "Failed: Failed to read file: not a regular file"},
  };
  // The page's list of alerts grows across the cases, so a new message is recognised by the count:
  // the first case waits for more than 0 entries, the second for more than 1.
  std::size_t shown = 0;
  for (const auto& c : cases) {
    // The click is put off with setTimeout so that the script returns first; a native dialog
    // opened within the call could hold up WebDriver's answer.
    ASSERT_EQ(wd.execute(R"JS(
      const button = [...document.querySelectorAll('button')].find((b) => b.textContent.includes('New Report'));
      if (!button) return false;
      setTimeout(() => button.click(), 0);
      return true;
    )JS"),
              true)
        << "no New Report button before " << c.file;
    auto dialog = desktop_->wait_for_window("^Open File$");
    ASSERT_TRUE(dialog) << "no open dialog for " << c.file;
    desktop_->choose_in_open_dialog(*dialog, c.file.string());
    desktop_->focus(*main_window);
    ASSERT_TRUE(wait_for_script("window.__alerts.length > " + std::to_string(shown), 30s)) << "nothing was said about " << c.file;
    ++shown;
    json after = wd.execute(kScreen);
    // The newest entry belongs to this case; the earlier ones are still in the list.
    EXPECT_EQ(after["alerts"].back(), c.alert) << c.file;
    // The alerts differ from the first picture by design, so they are left out on both sides and
    // the rest must match exactly.
    after.erase("alerts");
    json expected = before;
    expected.erase("alerts");
    EXPECT_EQ(after, expected) << "the screen changed after " << c.file;
  }
}

}  // namespace
}  // namespace vantrel::e2e
