// The real page in the real window (vantrel-e2e), used as a patient uses it: a text PDF chosen in
// the native dialog streams in as Markdown with the processing journey and the timer, a follow-up
// question typed into the chat is answered there, and the language and font size chosen in the
// header are still in place after a restart.
#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/socket.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "desktop.h"
#include "loopback.h"
#include "text_pdf.h"
#include "support/fake_gemini.h"
#include "support/temp_dir.h"

namespace vantrel::e2e {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

std::string sse_text(const std::string& text, const std::string& finish = "") {
  return test::data_line({text}, finish, "\r\n");
}

// The Gemini service's answers. The analysis streams its first part, then holds until
// release(), so the page can be looked at mid-stream; the first `failures` analyses are turned
// down with 500 "overloaded". The Interactions endpoint seeds "interaction-1" and answers
// follow-up questions with a fixed reply.
void answer_as_the_service(test::FakeGemini& gemini, std::string first, std::string rest, std::string follow_up_answer,
                           int failures = 0) {
  for (int i = 0; i < failures; ++i) gemini.on_stream(test::FakeGemini::reply(500, "overloaded", "text/plain"));
  // Never held for ever: a test that fails early still ends.
  gemini.on_stream(gemini.stream({.chunks = {std::move(first), std::move(rest)}, .gap = 0ms, .hold_before = 1}));
  gemini.on_interactions([follow_up_answer](const httplib::Request& req, httplib::Response& res) {
    json body = json::parse(req.body, nullptr, false);
    if (body.contains("previous_interaction_id")) {
      res.set_content(json({{"id", "interaction-2"}, {"outputs", json::array({{{"text", follow_up_answer}}})}}).dump(),
                      "application/json");
    } else {
      res.set_content(R"({"id":"interaction-1"})", "application/json");
    }
  });
}

// What the report screen shows, read from the page.
constexpr const char* kReadView = R"JS(
  const q = (s) => document.querySelector(s);
  const all = (s) => [...document.querySelectorAll(s)];
  const analysis = q('[data-testid=analysis-container]');
  return {
    file: q('[data-testid=file-card] span')?.textContent ?? null,
    badge: q('[data-testid=journey-badge]')?.textContent ?? null,
    steps: all('[data-testid=processing-journey] li').map((li) => li.dataset.stepState),
    bar: q('[data-testid=journey-bar]')?.style.width ?? null,
    timeLine: q('[data-testid=time-line]')?.textContent ?? null,
    cursor: !!(analysis && analysis.querySelector(':scope > [data-testid=typing-cursor]')),
    headings: analysis ? [...analysis.querySelectorAll('h2')].map((h) => h.textContent) : [],
    items: analysis ? [...analysis.querySelectorAll('ul > li')].map((li) => li.textContent) : [],
    strong: analysis ? [...analysis.querySelectorAll('strong')].map((s) => s.textContent) : [],
    rawMarkdown: analysis ? analysis.textContent.includes('## ') : false,
    buttons: all('button').map((b) => b.textContent.trim()).filter((t) => t),
    form: !!q('[data-testid=report-screen] form input'),
    chat: all('[data-testid=chat-messages] [data-role]').map((b) => ({
      role: b.dataset.role, text: b.textContent, strong: [...b.querySelectorAll('strong')].map((s) => s.textContent),
      cursor: !!b.querySelector('[data-testid=typing-cursor]') })),
  };
)JS";

class PageTest : public ::testing::Test {
 protected:
  // Polls kReadView until `ready` holds; gives the last view (the test checks it either way).
  template <typename Pred>
  json wait_for_view(Pred ready, std::chrono::seconds timeout) {
    return desktop_->driver().poll(kReadView, ready, timeout);
  }

  static bool has(const json& list, const std::string& text) {
    for (const auto& item : list)
      if (item.is_string() && item.get<std::string>().find(text) != std::string::npos) return true;
    return false;
  }

  bool wait_for_script(const std::string& condition, std::chrono::seconds timeout) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (desktop_->driver().execute("return !!(" + condition + ");") != true) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(100ms);
    }
    return true;
  }

  // Starts the app against the fake services and waits for its window.
  void start_app() {
    desktop_.emplace(DesktopOptions{.binary = VANTREL_E2E_APP, .env = {{"GEMINI_API_KEY", "e2e-key"}}});
    desktop_->wait_for_page();
    main_window_ = desktop_->wait_for_window("^Vantrel$");
    ASSERT_TRUE(main_window_) << "no main window";
  }

  // A text PDF with a patient's name and date of birth, chosen in the native open dialog.
  void choose_report(const std::filesystem::path& report) {
    std::ofstream(report, std::ios::binary)
        << make_text_pdf({"City Hospital Laboratory", "Patient Name: Jane Doe", "DOB: 01/02/1980", "Hemoglobin 13.5 g/dL"});
    ASSERT_NO_THROW(desktop_->choose_report(report, *main_window_));
  }

  std::optional<Desktop> desktop_;
  std::optional<std::string> main_window_;
};

TEST_F(PageTest, PdfReportStreamsInAsMarkdownAndAFollowUpIsAnsweredInTheChat) {
  const std::string first = sse_text("## Key findings\n- Your haemoglobin is **within** the usual range.\n");
  const std::string rest = sse_text("- Iron is fine.\n\n## What to do at home\nKeep eating well.\n") +
                           sse_text("", "STOP");
  test::FakeGemini gemini({.port = kGeminiPort});
  ASSERT_TRUE(gemini.listening()) << "port " << kGeminiPort << " is taken";
  answer_as_the_service(gemini, first, rest, "Your iron level is **normal**.");
  OcrFiles ocr;
  ASSERT_TRUE(ocr.start()) << "port " << kOcrPort << " is taken";

  ASSERT_NO_FATAL_FAILURE(start_app());
  auto& wd = desktop_->driver();
  ASSERT_NO_THROW(desktop_->record_interaction_ready());

  ASSERT_NO_FATAL_FAILURE(choose_report(desktop_->home() / "bloods-2024.pdf"));

  // What left the machine: the blacked-out page image and the scrubbed text.
  auto analyses = gemini.wait_for_bodies("/v1beta/models/", 1, 180s);
  ASSERT_EQ(analyses.size(), 1u) << "no analysis request after the privacy scan";
  const json& parts = analyses[0]["contents"][0]["parts"];
  ASSERT_EQ(parts.size(), 3u) << "one page image, the text, the closing instruction";
  EXPECT_EQ(parts[0]["inline_data"]["mime_type"], "image/jpeg");
  EXPECT_TRUE(parts[0]["inline_data"]["data"].get<std::string>().starts_with("/9j/")) << "not JPEG data";
  const std::string text = parts[1].value("text", "");
  EXPECT_NE(text.find("[NAME]"), std::string::npos) << text;
  EXPECT_NE(text.find("[DOB]"), std::string::npos) << text;
  EXPECT_NE(text.find("Hemoglobin 13.5 g/dL"), std::string::npos) << text;
  EXPECT_EQ(analyses[0].dump().find("Jane"), std::string::npos) << text;

  // Mid-stream: the first part on screen as Markdown, the journey at its analysing step, the
  // timer running and the typing cursor.
  json view = wait_for_view([](const json& v) { return !v["items"].empty(); }, 60s);
  EXPECT_EQ(view["file"], "bloods-2024.pdf");
  EXPECT_EQ(view["headings"], json({"Key findings"}));
  EXPECT_EQ(view["items"], json({"Your haemoglobin is within the usual range."}));
  EXPECT_EQ(view["strong"], json({"within"}));
  EXPECT_EQ(view["rawMarkdown"], false);
  EXPECT_EQ(view["badge"], "75%");
  EXPECT_EQ(view["steps"], json({"complete", "complete", "current", "later"}));
  EXPECT_TRUE(std::regex_match(view["timeLine"].get<std::string>(), std::regex(R"(Analyzing… \d+\.\ds)"))) << view["timeLine"];
  EXPECT_EQ(view["cursor"], true);
  EXPECT_FALSE(has(view["buttons"], "Export to PDF")) << "actions offered while the analysis runs";
  EXPECT_EQ(view["form"], false);

  gemini.release();
  view = wait_for_view([](const json& v) { return has(v["buttons"], "Export to PDF"); }, 60s);
  EXPECT_TRUE(has(view["buttons"], "Export to PDF")) << view.dump();
  EXPECT_TRUE(has(view["buttons"], "New Report"));
  EXPECT_EQ(view["headings"], json({"Key findings", "What to do at home"}));
  EXPECT_EQ(view["items"], json({"Your haemoglobin is within the usual range.", "Iron is fine."}));
  EXPECT_EQ(view["badge"], "100%");
  EXPECT_EQ(view["bar"], "100%");
  EXPECT_EQ(view["steps"], json({"complete", "complete", "complete", "complete"}));
  EXPECT_TRUE(std::regex_match(view["timeLine"].get<std::string>(), std::regex(R"(Total analysis time: \d+\.\ds)")))
      << view["timeLine"];
  EXPECT_EQ(view["cursor"], false);
  EXPECT_EQ(view["form"], true);
  // For a person to look at, once the journey's transitions (up to a second) have settled.
  std::this_thread::sleep_for(1500ms);
  desktop_->save_picture("page_e2e_report.png");

  // The user switches to French: the analysis on screen stays as it is, the next answer is asked
  // for in French.
  wd.click(wd.find("#lang-select option[value=fr]"));
  ASSERT_TRUE(wait_for_script("document.documentElement.lang === 'fr'", 10s)) << "the language did not switch";
  view = wd.execute(kReadView);
  EXPECT_EQ(view["items"], json({"Your haemoglobin is within the usual range.", "Iron is fine."}));
  EXPECT_TRUE(has(view["buttons"], "Envoyer")) << view["buttons"];
  const json analysis_time = view["timeLine"];

  // A follow-up question, typed and sent as a user does, once the interaction is seeded.
  ASSERT_TRUE(wait_for_script("window.__interaction === 'interaction-1'", 30s)) << "no interaction was seeded";
  std::string input = wd.find("[data-testid=report-screen] form input");
  wd.click(input);
  wd.send_keys(input, "Is my iron level ok?");
  wd.click(wd.find("[data-testid=report-screen] form button[type=submit]"));

  view = wait_for_view([](const json& v) { return v["chat"].size() == 2 && !v["chat"][1]["strong"].empty() && v["form"] == true; },
                       60s);
  ASSERT_EQ(view["chat"].size(), 2u) << view.dump();
  EXPECT_EQ(view["chat"][0]["role"], "user");
  EXPECT_EQ(view["chat"][0]["text"], "Is my iron level ok?");
  EXPECT_EQ(view["chat"][1]["role"], "assistant");
  EXPECT_EQ(view["chat"][1]["strong"], json({"normal"}));
  EXPECT_TRUE(std::regex_match(view["chat"][1]["text"].get<std::string>(),
                               std::regex(R"(Your iron level is normal\.Temps total d’analyse : \d+\.\d s)")))
      << view["chat"][1]["text"];
  EXPECT_EQ(view["chat"][1]["cursor"], false);
  EXPECT_EQ(view["headings"], json({"Key findings", "What to do at home"})) << "the answer went into the analysis";
  EXPECT_EQ(view["timeLine"], analysis_time) << "the reply's time replaced the analysis's";

  auto asked = gemini.wait_for_bodies("/v1beta/interactions", 2, 10s);
  ASSERT_EQ(asked.size(), 2u) << "the question did not go to the seeded interaction";
  EXPECT_EQ(asked[1]["previous_interaction_id"], "interaction-1");
  const json& input_items = asked[1]["input"];
  ASSERT_FALSE(input_items.empty());
  EXPECT_EQ(input_items.back()["text"], "Regarding this medical report: Is my iron level ok?");
  EXPECT_EQ(asked[1].dump().find("Jane"), std::string::npos);
  EXPECT_NE(asked[1].value("system_instruction", "").find("\n\nRespond entirely in French."), std::string::npos)
      << asked[1].value("system_instruction", "");
  EXPECT_EQ(analyses[0]["system_instruction"]["parts"][0].value("text", "").find("French"), std::string::npos)
      << "the analysis was asked for in English";
}

TEST_F(PageTest, FailedAnalysisShowsTheErrorAndTryAgainSendsTheSameRedactedContent) {
  test::FakeGemini gemini({.port = kGeminiPort});
  ASSERT_TRUE(gemini.listening()) << "port " << kGeminiPort << " is taken";
  answer_as_the_service(gemini, sse_text("## Summary\nAll values are within range.\n"), sse_text("", "STOP"), "", 1);
  gemini.release();
  OcrFiles ocr;
  ASSERT_TRUE(ocr.start()) << "port " << kOcrPort << " is taken";
  ASSERT_NO_FATAL_FAILURE(start_app());
  ASSERT_NO_FATAL_FAILURE(choose_report(desktop_->home() / "bloods.pdf"));

  json view = wait_for_view([](const json& v) { return has(v["buttons"], "Try again"); }, 180s);
  ASSERT_TRUE(has(view["buttons"], "Try again")) << view.dump();
  json screen = desktop_->driver().execute(
      "return document.querySelector('[data-testid=report-screen]').textContent;");
  EXPECT_NE(screen.get<std::string>().find("Analysis was interrupted. Partial result shown below."), std::string::npos)
      << screen;
  EXPECT_NE(screen.get<std::string>().find("Error: Gemini API error (500 Internal Server Error): overloaded"),
            std::string::npos)
      << screen;
  EXPECT_EQ(view["badge"], nullptr) << "the journey still shows after the failure";
  EXPECT_FALSE(has(view["buttons"], "Export to PDF"));

  desktop_->driver().execute(
      "[...document.querySelectorAll('button')].find((b) => b.textContent.includes('Try again')).click();");
  view = wait_for_view([](const json& v) { return has(v["buttons"], "Export to PDF"); }, 60s);
  EXPECT_TRUE(has(view["buttons"], "Export to PDF")) << view.dump();
  EXPECT_FALSE(has(view["buttons"], "Try again"));
  EXPECT_EQ(view["headings"], json({"Summary"}));
  EXPECT_EQ(view["badge"], "100%");

  auto analyses = gemini.wait_for_bodies("/v1beta/models/", 2, 10s);
  ASSERT_EQ(analyses.size(), 2u);
  // Try again sends what the first attempt sent: the blacked-out page and the text, never the
  // raw file.
  EXPECT_EQ(analyses[1]["contents"], analyses[0]["contents"]);
  const json& parts = analyses[1]["contents"][0]["parts"];
  ASSERT_EQ(parts.size(), 3u) << parts.dump();
  EXPECT_EQ(parts[0]["inline_data"]["mime_type"], "image/jpeg");
  EXPECT_NE(parts[1].value("text", "").find("Hemoglobin 13.5 g/dL"), std::string::npos) << parts[1];
  EXPECT_EQ(analyses[1].dump().find("Jane"), std::string::npos);
}

TEST_F(PageTest, LanguageAndFontSizeSurviveARestart) {
  test::TempDir home;
  const char* kReadSettings = R"JS(
    const root = document.documentElement;
    return {
      lang: root.lang,
      select: document.getElementById('lang-select')?.value ?? null,
      label: document.querySelector('label[for=lang-select]')?.textContent ?? null,
      size: document.querySelector('[data-testid=font-size]')?.textContent ?? null,
      variable: root.style.getPropertyValue('--base-font-size'),
      rootFont: getComputedStyle(root).fontSize,
      upload: document.querySelector('[data-testid=home-screen] button')?.textContent.trim() ?? null,
    };
  )JS";
  json english;
  {
    desktop_.emplace(DesktopOptions{.binary = VANTREL_E2E_APP, .home = home.path()});
    desktop_->wait_for_page();
    ASSERT_TRUE(wait_for_script("document.getElementById('lang-select')", 30s)) << "the header never showed";
    auto& wd = desktop_->driver();
    english = wd.execute(kReadSettings);
    EXPECT_EQ(english["select"], "en");
    EXPECT_EQ(english["size"], "16");

    // Clicking the option chooses it; a click on the closed list would open GTK's popup.
    wd.click(wd.find("#lang-select option[value=fr]"));
    auto increase = wd.find("button[aria-label='Increase font size']");
    wd.click(increase);
    wd.click(increase);
    ASSERT_TRUE(wait_for_script("document.documentElement.lang === 'fr'", 10s)) << "the language did not switch";
    json french = wd.execute(kReadSettings);
    EXPECT_EQ(french["label"], "Langue");
    EXPECT_EQ(french["size"], "20");
    EXPECT_EQ(french["rootFont"], "20px");
    EXPECT_NE(french["upload"], english["upload"]) << "the home screen stayed in English";
    // Closing the window ends the app, as a user closes it.
    wd.request("DELETE", "/session/" + wd.session() + "/window");
    desktop_.reset();
  }

  desktop_.emplace(DesktopOptions{.binary = VANTREL_E2E_APP, .home = home.path()});
  desktop_->wait_for_page();
  ASSERT_TRUE(wait_for_script("document.getElementById('lang-select') && document.querySelector('[data-testid=home-screen] button')", 30s));
  json again = desktop_->driver().execute(kReadSettings);
  EXPECT_EQ(again["lang"], "fr");
  EXPECT_EQ(again["select"], "fr");
  EXPECT_EQ(again["label"], "Langue");
  EXPECT_NE(again["upload"], english["upload"]);
  EXPECT_EQ(again["size"], "20");
  EXPECT_EQ(again["variable"], "20px");
  EXPECT_EQ(again["rootFont"], "20px");
  desktop_.reset();
}

}  // namespace
}  // namespace vantrel::e2e
