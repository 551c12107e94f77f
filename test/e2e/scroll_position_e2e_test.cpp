// The real window keeps still: when a long analysis ends, and again when a follow-up reply ends,
// focus goes back to the question box and only the main area scrolls; the document itself stays
// at the top with the header on screen.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <fstream>
#include <optional>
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

std::string sse_text(const std::string& text, const std::string& finish = "") {
  return test::data_line({text}, finish, "\r\n");
}

// Several window heights of Markdown.
std::string long_text(int paragraphs) {
  // The blank line after each sentence makes it a Markdown paragraph of its own. Numbering starts
  // at 1 on every call.
  std::string text;
  for (int i = 1; i <= paragraphs; ++i)
    text += "Paragraph " + std::to_string(i) + " of the explanation, long enough to wrap once or twice in the panel.\n\n";
  return text;
}

// Streams a long analysis at once, seeds "interaction-1" and answers a follow-up through it.
void answer_at_length(test::FakeGemini& gemini) {
  // The analysis comes as two events, 40 paragraphs and then 20, and only the second carries the
  // finish reason "STOP". The reply is one ready-made body, so nothing paces the events.
  gemini.on_stream(
      test::FakeGemini::reply(200, sse_text(long_text(40)) + sse_text(long_text(20), "STOP"), "text/event-stream"));
  gemini.on_interactions([](const httplib::Request& req, httplib::Response& res) {
    // Parsing without exceptions turns a malformed body into a discarded value, which is not an
    // object and so gets the seeding answer.
    json body = json::parse(req.body, nullptr, false);
    // A follow-up names the interaction it continues, and seeding does not. The field therefore
    // decides between the 15-paragraph reply and the bare id.
    if (body.is_object() && body.contains("previous_interaction_id")) {
      res.set_content(json({{"id", "interaction-2"}, {"outputs", json::array({{{"text", long_text(15)}}})}}).dump(),
                      "application/json");
    } else {
      res.set_content(R"({"id":"interaction-1"})", "application/json");
    }
  });
}

// Takes all measurements in one script call, so they describe the same moment. The null check in
// focused matters because a missing input would otherwise equal a null activeElement. inputInView
// needs the whole box inside main: with main from 60 to 1000, an input from 950 to 990 counts, and
// one from 980 to 1020 does not.
constexpr const char* kGeometry = R"JS(
  const doc = document.scrollingElement;
  const main = document.querySelector('main');
  const input = document.getElementById('question-input');
  const box = input ? input.getBoundingClientRect() : null;
  const area = main.getBoundingClientRect();
  return {
    documentTop: doc.scrollTop,
    documentHeight: doc.scrollHeight,
    windowHeight: window.innerHeight,
    headerTop: document.querySelector('header').getBoundingClientRect().top,
    mainScrolled: main.scrollTop,
    focused: document.activeElement === input && input !== null,
    inputInView: !!box && box.top >= area.top && box.bottom <= area.bottom,
  };
)JS";

// Holds the desktop and the checks used after both answers. The desktop is optional so that the
// test body can start it late, once the fake services are listening on their ports.
class ScrollPosition : public ::testing::Test {
 protected:
  bool wait_for_script(const std::string& condition, std::chrono::seconds timeout) {
    // The condition is a JavaScript expression, reduced to a plain boolean by "!!" so that it
    // compares with true. The deadline is looked at only after a failed try, so the condition is
    // evaluated at least once, and then about every 100 ms.
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (desktop_->driver().execute("return !!(" + condition + ");") != true) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(100ms);
    }
    return true;
  }

  // Once focus is back in the question box, and the smooth scrolling of the main area is over.
  json geometry_after_answer_end(const char* what) {
    // A timeout is recorded as a failure but does not stop the function, so the geometry is still
    // read and shows up in the messages of expect_still.
    EXPECT_TRUE(wait_for_script("document.activeElement && document.activeElement.id === 'question-input'", 90s))
        << "focus never came back to the question box after " << what;
    // Focus can return while the smooth scroll is still running, and measuring then would catch
    // positions in between.
    std::this_thread::sleep_for(1500ms);
    return desktop_->driver().execute(kGeometry);
  }

  void expect_still(const json& g, const char* what) {
    EXPECT_EQ(g["documentTop"], 0) << what << ": the document scrolled " << g.dump();
    EXPECT_EQ(g["headerTop"], 0) << what << ": the header left the top " << g.dump();
    // A document exactly as tall as the window has nothing to scroll, so this catches overflow
    // even while documentTop is still 0.
    EXPECT_EQ(g["documentHeight"], g["windowHeight"]) << what << ": the document grew taller than the window";
    EXPECT_EQ(g["focused"], true) << what;
    EXPECT_EQ(g["inputInView"], true) << what << ": the question box is out of sight " << g.dump();
    // Guards against an empty success: if the answer fitted on the screen, nothing would need to
    // scroll and the checks above would prove little.
    EXPECT_GT(g["mainScrolled"].get<double>(), 0) << what << ": the main area did not scroll to the question box";
  }

  std::optional<Desktop> desktop_;
};

TEST_F(ScrollPosition, DocumentStaysAtTheTopAfterAnAnalysisAndAFollowUp) {
  test::FakeGemini gemini({.port = kGeminiPort});
  ASSERT_TRUE(gemini.listening()) << "port " << kGeminiPort << " is taken";
  // The answers are registered before the application starts, so they are ready for its first
  // request.
  answer_at_length(gemini);
  OcrFiles ocr;
  ASSERT_TRUE(ocr.start()) << "port " << kOcrPort << " is taken";

  desktop_.emplace(DesktopOptions{.binary = VANTREL_E2E_APP, .env = {{"GEMINI_API_KEY", "e2e-key"}}});
  desktop_->wait_for_page();
  auto main_window = desktop_->wait_for_window("^Vantrel$");
  ASSERT_TRUE(main_window) << "no main window";
  // Has to come before the report is chosen, so that the recording is in place when the
  // conversation is seeded; the wait for window.__interaction below depends on it.
  ASSERT_NO_THROW(desktop_->record_interaction_ready());

  auto report = desktop_->home() / "bloods.pdf";
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the open dialog picks it.
  std::ofstream(report, std::ios::binary) << make_text_pdf({"City Hospital Laboratory", "Hemoglobin 13.5 g/dL"});
  ASSERT_NO_THROW(desktop_->choose_report(report, *main_window));

  expect_still(geometry_after_answer_end("the analysis"), "after the analysis");

  auto& wd = desktop_->driver();
  // Focus returning does not show that seeding is done. Waiting for the id lets the question
  // continue interaction-1 and so draw the long reply from answer_at_length.
  ASSERT_TRUE(wait_for_script("window.__interaction === 'interaction-1'", 30s)) << "no interaction was seeded";
  std::string input = wd.find("#question-input");
  wd.click(input);
  wd.send_keys(input, "Which paragraph matters most?");
  wd.click(wd.find("[data-testid=report-screen] form button[type=submit]"));
  // Counts the chat entries before looking at focus, so that the second measurement belongs to the
  // follow-up and not to the state left by the analysis.
  ASSERT_TRUE(wait_for_script("document.querySelectorAll('[data-testid=chat-messages] [data-role]').length === 2", 30s))
      << "the question was not sent";

  expect_still(geometry_after_answer_end("the follow-up"), "after the follow-up");
}

}  // namespace
}  // namespace vantrel::e2e
