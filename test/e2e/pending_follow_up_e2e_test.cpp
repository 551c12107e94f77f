// A follow-up question still waiting when the patient clears the report and chooses another, in
// the real window (vantrel-e2e): report A is analysed, a question about it goes to an
// Interactions call that stalls, Clear, report B streams forty chunks; the stalled call then
// fails or answers while B streams, or only after B has ended. Whatever its timing, nothing of
// the question reaches the service or the screen afterwards: no fallback with A's text, B's
// stream is not cut, B's text stands whole on screen and its run ends as complete.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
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

namespace vantrel::e2e {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

constexpr int kBChunks = 40;
constexpr int kBHeldAfter = 10;  // B's stream waits here while the late call fails or answers

std::string sse_text(const std::string& text, const std::string& finish = "") {
  return test::data_line({text}, finish, "\r\n");
}

// The words of B's answer, one per chunk.
std::string b_word(int i) { return "b" + std::to_string(i) + " "; }

enum class Late { Fails, Answers };

// The Gemini service. Report A (its text holds "Hemoglobin") is answered at once and seeded as
// "interaction-1". A question continuing it stalls until answer_question(), then fails with 503
// or answers. Report B ("Ferritin") streams kBChunks chunks and, when held, waits after
// kBHeldAfter of them until let_b_go(). Anything else on the streaming path is a fallback.
class FakeGemini {
 public:
  explicit FakeGemini(Late late) : late_(late) {
    server_.release();  // B is not held unless hold_b() says so
    server_.on_stream([this](const httplib::Request& req, httplib::Response& res) {
      if (req.body.find("Ferritin") != std::string::npos && req.body.find("Please analyze this medical report.") == std::string::npos) {
        server_.stream(b_script())(req, res);
      } else if (req.body.find("Hemoglobin") != std::string::npos && req.body.find("Please analyze this medical report.") == std::string::npos) {
        res.set_content(sse_text("Report A is fine.") + sse_text("", "STOP"), "text/event-stream");
      } else {
        res.set_content(sse_text("A fallback answer.") + sse_text("", "STOP"), "text/event-stream");
      }
    });
    server_.on_interactions([this](const httplib::Request& req, httplib::Response& res) {
      const json body = json::parse(req.body, nullptr, false);
      if (!body.is_object() || !body.contains("previous_interaction_id")) {
        const bool a = req.body.find("Hemoglobin") != std::string::npos;
        res.set_content(json({{"id", a ? "interaction-1" : "interaction-b"}}).dump(), "application/json");
        return;
      }
      question_may_end_.wait_for(120s);
      if (late_ == Late::Fails) {
        res.status = 503;
        res.set_content(R"({"error":"overloaded"})", "application/json");
      } else {
        res.set_content(R"({"id":"interaction-2","outputs":[{"text":"About report A: all fine."}]})", "application/json");
      }
      set([this] { question_ended_ = true; });
    });
  }
  // Whatever still waits goes on before the service stops.
  ~FakeGemini() { answer_question(); }
  bool listening() const { return server_.listening(); }

  void hold_b() { server_.hold(); }
  void let_b_go() { server_.release(); }
  void answer_question() { question_may_end_.open(); }

  // Each false when the wait ran out.
  bool wait_for_b_chunks(int count, std::chrono::seconds timeout) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return b_written_ >= count; });
  }
  bool wait_for_question_ended(std::chrono::seconds timeout) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [this] { return question_ended_; });
  }
  bool wait_for_b_end(std::chrono::seconds timeout) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [this] { return b_ended_; });
  }
  // B's stream went out whole: every chunk and its end were written to an open connection.
  bool b_complete() {
    std::lock_guard lock(mutex_);
    return b_ended_ && !b_cut_;
  }
  int b_written() {
    std::lock_guard lock(mutex_);
    return b_written_;
  }

  std::vector<json> wait_for(const std::string& prefix, std::size_t count, std::chrono::seconds timeout) {
    return server_.wait_for_bodies(prefix, count, timeout);
  }

 private:
  template <class Fn>
  void set(Fn fn) {
    {
      std::lock_guard lock(mutex_);
      fn();
    }
    changed_.notify_all();
  }

  // B's words, held before chunk kBHeldAfter while the service holds; the chunks kept apart on
  // the wire, as a real stream's are; which of them reached an open connection noted.
  test::StreamScript b_script() {
    test::StreamScript script{.gap = 20ms, .hold_before = kBHeldAfter, .closing = sse_text("", "STOP")};
    for (int i = 1; i <= kBChunks; ++i) script.chunks.push_back(sse_text(b_word(i)));
    script.after_write = [this](std::size_t chunk, bool written) {
      const bool last = chunk == static_cast<std::size_t>(kBChunks);
      set([&] {
        if (!written) {
          b_cut_ = true;
          b_ended_ = true;
        } else if (last) {
          b_ended_ = true;
        } else {
          ++b_written_;
        }
      });
    };
    return script;
  }

  const Late late_;
  std::mutex mutex_;
  std::condition_variable changed_;
  test::Gate question_may_end_;
  bool question_ended_ = false;
  int b_written_ = 0;
  bool b_ended_ = false;
  bool b_cut_ = false;
  test::FakeGemini server_{{.port = kGeminiPort}};  // last: stops before what its handlers use
};

// What the report screen shows, read from the page.
constexpr const char* kReadView = R"JS(
  const q = (s) => document.querySelector(s);
  const analysis = q('[data-testid=analysis-container]');
  return {
    file: q('[data-testid=file-card] span')?.textContent ?? null,
    analysis: analysis ? (analysis.querySelector('p')?.textContent ?? '') : null,
    timeLine: q('[data-testid=time-line]')?.textContent ?? null,
    badge: q('[data-testid=journey-badge]')?.textContent ?? null,
    interrupted: !!q('[data-testid=interrupted-banner]'),
    chat: [...document.querySelectorAll('[data-testid=chat-messages] [data-role]')].map((b) => b.textContent),
    form: !!q('[data-testid=report-screen] form input'),
  };
)JS";

class PendingFollowUp : public ::testing::Test {
 protected:
  template <typename Pred>
  json wait_for_view(Pred ready, std::chrono::seconds timeout) {
    return desktop_->driver().poll(kReadView, ready, timeout);
  }

  bool wait_for_script(const std::string& condition, std::chrono::seconds timeout) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (desktop_->driver().execute("return !!(" + condition + ");") != true) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(100ms);
    }
    return true;
  }

  static std::string whole_b() {
    std::string text;
    for (int i = 1; i <= kBChunks; ++i) text += b_word(i);
    return text.substr(0, text.size() - 1);  // Markdown drops the trailing blank
  }

  // Report A analysed and seeded, a question about it waiting on the Interactions call, Clear,
  // and report B chosen.
  void ask_about_a_then_clear_and_choose_b(FakeGemini& gemini) {
    desktop_.emplace(DesktopOptions{.binary = VANTREL_E2E_APP, .env = {{"GEMINI_API_KEY", "e2e-key"}}});
    desktop_->wait_for_page();
    const auto main_window = desktop_->wait_for_window("^Vantrel$");
    ASSERT_TRUE(main_window) << "no main window";
    auto& wd = desktop_->driver();
    ASSERT_NO_THROW(desktop_->record_interaction_ready());

    const auto report_a = desktop_->home() / "report-a.pdf";
    std::ofstream(report_a, std::ios::binary) << make_text_pdf({"City Hospital Laboratory", "Hemoglobin 13.5 g/dL"});
    ASSERT_NO_THROW(desktop_->choose_report(report_a, *main_window));
    json view = wait_for_view([](const json& v) { return v["form"] == true; }, 180s);
    ASSERT_EQ(view["form"], true) << "report A was not analysed: " << view.dump();
    ASSERT_TRUE(wait_for_script("window.__interaction === 'interaction-1'", 30s)) << "no interaction was seeded";

    const std::string input = wd.find("[data-testid=report-screen] form input");
    wd.click(input);
    wd.send_keys(input, "Is my haemoglobin ok?");
    wd.click(wd.find("[data-testid=report-screen] form button[type=submit]"));
    auto asked = gemini.wait_for("/v1beta/interactions", 2, 30s);
    ASSERT_EQ(asked.size(), 2u) << "the question did not go to the interaction";
    ASSERT_TRUE(asked[1].contains("previous_interaction_id"));

    wd.click(wd.find("[data-testid=file-card] button"));
    const auto report_b = desktop_->home() / "report-b.pdf";
    std::ofstream(report_b, std::ios::binary) << make_text_pdf({"City Hospital Laboratory", "Ferritin 80 ng/mL"});
    ASSERT_NO_THROW(desktop_->choose_report(report_b, *main_window));
  }

  // What reached the service after Clear: B's analysis and its seeding, never a fallback for A.
  void expect_nothing_of_the_question_went_out(FakeGemini& gemini) {
    const auto streamed = gemini.wait_for("/v1beta/models/", 2, 1s);
    ASSERT_EQ(streamed.size(), 2u) << "a fallback went out after Clear";
    for (const auto& body : streamed) {
      EXPECT_EQ(body.dump().find("Please analyze this medical report."), std::string::npos) << body.dump();
    }
    EXPECT_NE(streamed[1].dump().find("Ferritin"), std::string::npos);
    EXPECT_EQ(streamed[1].dump().find("Hemoglobin"), std::string::npos) << "report A's text went out after Clear";
  }

  // B on screen as a finished analysis: its whole text, complete, no banner, no chat.
  void expect_b_complete_on_screen() {
    json view = wait_for_view(
        [](const json& v) { return v["timeLine"].is_string() && v["timeLine"].get<std::string>().starts_with("Total"); }, 30s);
    EXPECT_EQ(view["file"], "report-b.pdf");
    EXPECT_EQ(view["analysis"], whole_b()) << "B's text is not whole on screen";
    ASSERT_TRUE(view["timeLine"].is_string()) << view.dump();
    EXPECT_TRUE(std::regex_match(view["timeLine"].get<std::string>(), std::regex(R"(Total analysis time: \d+\.\ds)")))
        << "still analysing: " << view["timeLine"];
    EXPECT_EQ(view["badge"], "100%");
    EXPECT_EQ(view["interrupted"], false);
    EXPECT_EQ(view["chat"], json::array()) << "the answer about A came onto B's screen";
  }

  std::optional<Desktop> desktop_;
};

TEST_F(PendingFollowUp, InteractionsCallFailsOrAnswersWhileTheNextReportStreams) {
  for (Late late : {Late::Fails, Late::Answers}) {
    SCOPED_TRACE(late == Late::Fails ? "the call fails" : "the call answers");
    FakeGemini gemini(late);
    ASSERT_TRUE(gemini.listening()) << "port " << kGeminiPort << " is taken";
    OcrFiles ocr;
    ASSERT_TRUE(ocr.start()) << "port " << kOcrPort << " is taken";
    gemini.hold_b();
    ASSERT_NO_FATAL_FAILURE(ask_about_a_then_clear_and_choose_b(gemini));

    ASSERT_TRUE(gemini.wait_for_b_chunks(kBHeldAfter, 180s)) << "B's analysis did not stream";
    gemini.answer_question();
    ASSERT_TRUE(gemini.wait_for_question_ended(30s));
    // Room for whatever the question still does (a fallback, a late answer) before B goes on.
    std::this_thread::sleep_for(2s);
    gemini.let_b_go();
    ASSERT_TRUE(gemini.wait_for_b_end(30s));
    EXPECT_TRUE(gemini.b_complete()) << "B's stream was cut after " << gemini.b_written() << " chunks";
    expect_b_complete_on_screen();
    expect_nothing_of_the_question_went_out(gemini);
    desktop_.reset();
  }
}

TEST_F(PendingFollowUp, InteractionsCallOutlastsTheNextReportsStream) {
  FakeGemini gemini(Late::Answers);
  ASSERT_TRUE(gemini.listening()) << "port " << kGeminiPort << " is taken";
  OcrFiles ocr;
  ASSERT_TRUE(ocr.start()) << "port " << kOcrPort << " is taken";
  ASSERT_NO_FATAL_FAILURE(ask_about_a_then_clear_and_choose_b(gemini));

  ASSERT_TRUE(gemini.wait_for_b_end(180s)) << "B's analysis did not stream";
  EXPECT_TRUE(gemini.b_complete()) << "B's stream was cut after " << gemini.b_written() << " chunks";
  // B ends as complete while the question's call still waits.
  expect_b_complete_on_screen();
  gemini.answer_question();
  ASSERT_TRUE(gemini.wait_for_question_ended(30s));
  std::this_thread::sleep_for(2s);
  expect_b_complete_on_screen();
  expect_nothing_of_the_question_went_out(gemini);
}

}  // namespace
}  // namespace vantrel::e2e
