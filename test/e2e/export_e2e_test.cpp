// PDF export in the real window: after a streamed analysis the export button opens the native
// save dialog, the page builds the document, and the backend writes it where the user chose.
// The files are read back with poppler (pdftotext, pdfinfo, pdftoppm).
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "desktop.h"
#include "loopback.h"
#include "support/fake_gemini.h"

namespace vantrel::e2e {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

// The given analysis as one streamed reply, a few lines an event.
std::string analysis_events(const std::string& analysis) {
  std::string body;
  for (std::size_t at = 0; at < analysis.size();) {
    // Pieces end on character boundaries: a UTF-8 continuation byte never starts one.
    std::size_t end = std::min(at + 120, analysis.size());
    while (end < analysis.size() && (static_cast<unsigned char>(analysis[end]) & 0xC0) == 0x80) ++end;
    json event = {{"candidates", json::array({{{"content", {{"parts", json::array({{{"text", analysis.substr(at, end - at)}}})}}}}})}};
    body += test::sse_event(event, "\r\n");
    at = end;
  }
  body += test::sse_event({{"candidates", json::array({{{"finishReason", "STOP"}}})}}, "\r\n");
  return body;
}

std::string run_tool(const Desktop& desktop, std::vector<std::string> argv) {
  RunResult r = run(argv, desktop.env());
  EXPECT_EQ(r.status, 0) << argv[0] << " failed";
  return r.out;
}

// With VANTREL_E2E_ARTIFACTS set to a folder, the PDF and a PNG of its first page are copied
// there for a person to look at.
void keep_for_viewing(const Desktop& desktop, const std::filesystem::path& pdf) {
  const char* dir = std::getenv("VANTREL_E2E_ARTIFACTS");
  if (!dir || !*dir) return;
  std::filesystem::path out(dir);
  std::filesystem::create_directories(out);
  std::filesystem::copy_file(pdf, out / pdf.filename(), std::filesystem::copy_options::overwrite_existing);
  auto prefix = out / (pdf.stem().string() + "-page1");
  run_tool(desktop, {"pdftoppm", "-r", "60", "-f", "1", "-l", "1", "-singlefile", "-png", pdf.string(), prefix.string()});
}

// Share of dark pixels on the first page, rendered in grey at 40 dpi.
double dark_share_of_first_page(const Desktop& desktop, const std::filesystem::path& pdf) {
  keep_for_viewing(desktop, pdf);
  auto prefix = pdf.parent_path() / (pdf.stem().string() + "-page1");
  run_tool(desktop, {"pdftoppm", "-r", "40", "-f", "1", "-l", "1", "-singlefile", "-gray", pdf.string(), prefix.string()});
  std::ifstream in(prefix.string() + ".pgm", std::ios::binary);
  std::string pgm((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::smatch header;
  if (!std::regex_search(pgm, header, std::regex(R"(^P5\s+(\d+)\s+(\d+)\s+255\s)"))) return -1;
  std::size_t count = std::stoul(header[1]) * std::stoul(header[2]);
  std::size_t start = header[0].length();
  if (pgm.size() < start + count) return -1;
  std::size_t dark = 0;
  for (std::size_t i = start; i < start + count; ++i) dark += static_cast<unsigned char>(pgm[i]) < 128;
  return static_cast<double>(dark) / static_cast<double>(count);
}

class ExportTest : public ::testing::Test {
 protected:
  // Starts the app, runs the intake with the fixture report and waits for the streamed
  // analysis to finish (the export button shows).
  void analyse(const std::string& analysis) {
    // Every streamed-generation request gets the analysis.
    gemini_.emplace(test::FakeGeminiOptions{.port = kGeminiPort});
    ASSERT_TRUE(gemini_->listening()) << "port " << kGeminiPort << " is taken";
    gemini_->on_stream(test::FakeGemini::reply(200, analysis_events(analysis), "text/event-stream"));
    gemini_->on_interactions(test::FakeGemini::reply(200, R"({"id":"interaction-1","outputs":[]})"));
    ASSERT_TRUE(ocr_.start()) << "port " << kOcrPort << " is taken";
    desktop_.emplace(DesktopOptions{.binary = VANTREL_E2E_APP, .env = {{"GEMINI_API_KEY", "e2e-key"}}});
    desktop_->wait_for_page();
    main_window_ = desktop_->wait_for_window("^Vantrel$");
    ASSERT_TRUE(main_window_);

    auto report = desktop_->home() / "report.png";
    std::filesystem::copy_file(kWebDir / "fixtures" / "report.png", report);
    ASSERT_TRUE(wait_for_button("Choose your report", 30s)) << "the home screen never showed";
    click_button("Choose your report");
    auto dialog = desktop_->wait_for_window("^Open File$");
    ASSERT_TRUE(dialog) << "no open dialog";
    desktop_->choose_in_open_dialog(*dialog, report.string());
    desktop_->focus(*main_window_);

    ASSERT_TRUE(wait_for_button("Export to PDF", 180s)) << "the analysis never finished";
    // The analysis on screen is this test's (another fake server on the same port would differ).
    std::string first_line = analysis.substr(0, analysis.find('\n'));
    std::string shown = desktop_->driver()
                            .execute("return document.querySelector('[data-testid=\"analysis-container\"]')?.textContent ?? '';")
                            .get<std::string>();
    ASSERT_NE(shown.find(first_line.substr(3)), std::string::npos) << shown;
  }

  bool wait_for_button(const std::string& text, std::chrono::seconds timeout) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!has_button(text)) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(200ms);
    }
    return true;
  }

  bool has_button(const std::string& text) {
    return desktop_->driver()
        .execute("return [...document.querySelectorAll('button')].some((b) => b.textContent.includes(arguments[0]));",
                 json::array({text}))
        .get<bool>();
  }

  // Clicked from a timer, so that a native dialog the click opens does not hold the script.
  void click_button(const std::string& text) {
    desktop_->driver().execute(R"JS(
      const button = [...document.querySelectorAll('button')].find((b) => b.textContent.includes(arguments[0]));
      setTimeout(() => button.click(), 0);
    )JS",
                               json::array({text}));
  }

  // Waits until the file exists and its size has stopped changing.
  bool wait_for_file(const std::filesystem::path& file, std::chrono::seconds timeout) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    std::uintmax_t last = 0;
    int steady = 0;
    while (std::chrono::steady_clock::now() < deadline) {
      std::error_code ec;
      auto size = std::filesystem::file_size(file, ec);
      if (!ec && size > 0 && size == last) {
        if (++steady >= 3) return true;
      } else {
        steady = 0;
      }
      last = ec ? 0 : size;
      std::this_thread::sleep_for(200ms);
    }
    return false;
  }

  // The native save dialog, answered with a path; confirms replacing an existing file.
  void save_as(const std::filesystem::path& file, bool replaces) {
    click_button("Export to PDF");
    auto dialog = desktop_->wait_for_window("^Save File$", 60s);
    ASSERT_TRUE(dialog) << "no save dialog";
    desktop_->choose_in_save_dialog(*dialog, file.string());
    if (replaces) {
      // The overwrite prompt is transient for the chooser and takes Return to replace.
      std::this_thread::sleep_for(500ms);
      desktop_->key("Return");
    }
    desktop_->focus(*main_window_);
  }

  std::optional<test::FakeGemini> gemini_;
  OcrFiles ocr_;
  std::optional<Desktop> desktop_;
  std::optional<std::string> main_window_;
};

TEST_F(ExportTest, EnglishAnalysisIsWrittenAsTextOverAnExistingFile) {
  const std::string analysis =
      "## Key findings\n"
      "- Your haemoglobin is slightly above the usual range.\n"
      "- Cholesterol is within range.\n"
      "\n"
      "## What to do at home\n"
      "Drink plenty of water and rest. **Call your doctor** if you feel dizzy.\n";
  ASSERT_NO_FATAL_FAILURE(analyse(analysis));

  auto file = desktop_->home() / "exports" / "My Report.pdf";
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << "an older file";
  ASSERT_NO_FATAL_FAILURE(save_as(file, true));
  ASSERT_TRUE(wait_for_file(file, 60s)) << "nothing was written";
  // Poll until the replacement has landed (the old content is 13 bytes).
  for (int i = 0; i < 100 && std::filesystem::file_size(file) < 100; ++i) std::this_thread::sleep_for(100ms);

  std::string text = run_tool(*desktop_, {"pdftotext", "-layout", file.string(), "-"});
  EXPECT_NE(text.find("Key findings"), std::string::npos) << text;
  EXPECT_NE(text.find("\u2022 Your haemoglobin is slightly above the usual range."), std::string::npos) << text;
  EXPECT_NE(text.find("What to do at home"), std::string::npos) << text;
  EXPECT_NE(text.find("**Call your doctor**"), std::string::npos) << text;
  EXPECT_EQ(text.find("## "), std::string::npos) << text;
  std::string info = run_tool(*desktop_, {"pdfinfo", file.string()});
  EXPECT_TRUE(std::regex_search(info, std::regex(R"(Pages:\s+1\b)"))) << info;
  EXPECT_TRUE(std::regex_search(info, std::regex(R"(Page size:\s+595\.\d+ x 841\.\d+ pts \(A4\))"))) << info;
  double dark = dark_share_of_first_page(*desktop_, file);
  EXPECT_GT(dark, 0.001);
  EXPECT_LT(dark, 0.2);
}

TEST_F(ExportTest, ChineseAnalysisIsWrittenAsPicturesWithoutText) {
  std::string analysis = "## 检查结果摘要\n\n";
  for (int i = 1; i <= 40; ++i) analysis += "- 第" + std::to_string(i) + "项：血红蛋白略高，请多喝水，注意休息。\n";
  ASSERT_NO_FATAL_FAILURE(analyse(analysis));

  auto file = desktop_->home() / "report-zh.pdf";
  ASSERT_NO_FATAL_FAILURE(save_as(file, false));
  ASSERT_TRUE(wait_for_file(file, 120s)) << "nothing was written";

  std::string text = run_tool(*desktop_, {"pdftotext", file.string(), "-"});
  EXPECT_EQ(text.find_first_not_of(" \n\f"), std::string::npos) << "the picture export has a text layer: " << text;
  std::string info = run_tool(*desktop_, {"pdfinfo", file.string()});
  std::smatch pages;
  ASSERT_TRUE(std::regex_search(info, pages, std::regex(R"(Pages:\s+(\d+))"))) << info;
  int page_count = std::stoi(pages[1]);
  EXPECT_GE(page_count, 2);
  // One image a page.
  std::string images = run_tool(*desktop_, {"pdfimages", "-list", file.string()});
  int image_lines = 0;
  for (char c : images) image_lines += c == '\n';
  EXPECT_EQ(image_lines - 2, page_count) << images;
  double dark = dark_share_of_first_page(*desktop_, file);
  EXPECT_GT(dark, 0.005) << "the first page is blank";
}

TEST_F(ExportTest, CancelledSaveDialogWritesNothing) {
  ASSERT_NO_FATAL_FAILURE(analyse("## Summary\nAll values are within range.\n"));
  click_button("Export to PDF");
  auto dialog = desktop_->wait_for_window("^Save File$", 60s);
  ASSERT_TRUE(dialog) << "no save dialog";
  desktop_->focus(*dialog);
  for (int i = 0; i < 3 && !desktop_->window_gone(*dialog); ++i) {
    desktop_->key("Escape");
    std::this_thread::sleep_for(300ms);
  }
  ASSERT_TRUE(desktop_->window_gone(*dialog));
  desktop_->focus(*main_window_);

  // Nothing named after the default was created anywhere the dialog could have pointed.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(desktop_->home())) {
    EXPECT_NE(entry.path().filename(), "Vantrel-Report.pdf") << entry.path();
  }
  // The page stays usable: the export can be started again.
  EXPECT_TRUE(has_button("Export to PDF"));
}

}  // namespace
}  // namespace vantrel::e2e
