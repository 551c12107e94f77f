// The Gemini client inside the real app (vantrel-e2e), driven through the page's bridge against
// a loopback Gemini service: a streamed analysis reaches the page's listeners chunk by chunk, the
// report text leaves the machine scrubbed and the key never stands in a URL; after the analysis an
// interaction is seeded, follow-up questions continue it, and when it fails they fall back to a
// streamed request.
#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/socket.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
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

constexpr const char* kApiKey = "e2e-secret-key-0123";
constexpr const char* kStreamPath = "/v1beta/models/gemini-3-flash-preview:streamGenerateContent";
constexpr const char* kFrenchLine =
    "Respond entirely in French. Use French for the three section headings too (e.g. Ce qu'il faut surveiller, "
    "Ce que vous pouvez fare chez vous, Signes d'alerte), not the English titles.";
const std::string kReportText = "Patient Name: Jane Doe\nDOB: 01/02/1980\nHemoglobin 13.5 g/dL";

using test::RecordedRequest;

struct Scripted {
  int status;
  std::string body;
};

// The Gemini service: streamed generation answers with the current list of pieces, written as
// separate chunks; the Interactions endpoint answers from a script, then with 500.
class ScriptedGemini {
 public:
  ScriptedGemini() {
    server_.on_stream([this](const httplib::Request& req, httplib::Response& res) {
      // Separate writes, so that the pieces reach the app as separate reads.
      test::StreamScript script{.gap = 20ms};
      {
        std::lock_guard lock(mutex_);
        script.chunks = stream_pieces_;
      }
      server_.stream(std::move(script))(req, res);
    });
    server_.on_interactions([this](const httplib::Request& req, httplib::Response& res) {
      Scripted answer{500, R"({"error":{"code":500,"message":"overloaded"}})"};
      {
        std::lock_guard lock(mutex_);
        if (!interactions_.empty()) {
          answer = interactions_.front();
          interactions_.pop_front();
        }
      }
      test::FakeGemini::reply(answer.status, answer.body)(req, res);
    });
  }
  bool listening() const { return server_.listening(); }

  void set_stream(std::vector<std::string> pieces) {
    std::lock_guard lock(mutex_);
    stream_pieces_ = std::move(pieces);
  }
  void script_interaction(int status, std::string body) {
    std::lock_guard lock(mutex_);
    interactions_.push_back({status, std::move(body)});
  }
  // Takes the requests once `count` have come, or what came within the timeout.
  std::vector<RecordedRequest> take_requests(std::size_t count = 0, std::chrono::seconds timeout = {}) {
    return server_.take_requests(count, timeout);
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> stream_pieces_;
  std::deque<Scripted> interactions_;
  test::FakeGemini server_{{.port = kGeminiPort}};  // last: stops before what its handlers use
};

std::string sse(const json& event) { return test::sse_event(event, "\r\n"); }

json part(const std::string& text) { return json::object({{"text", text}}); }

json text_event(const std::vector<json>& parts, const std::string& finish = "") {
  json candidate = {{"content", {{"parts", parts}, {"role", "model"}}}};
  if (!finish.empty()) candidate["finishReason"] = finish;
  return {{"candidates", json::array({candidate})}};
}

class Gemini : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    gemini_ = std::make_unique<ScriptedGemini>();
    if (!gemini_->listening()) {
      gemini_.reset();
      return;
    }
    desktop_ = std::make_unique<Desktop>(DesktopOptions{.binary = VANTREL_E2E_APP, .env = {{"GEMINI_API_KEY", kApiKey}}});
    desktop_->wait_for_page();
    // Every event the page hears, in order.
    json listening = desktop_->driver().execute_async(R"JS(
      const done = arguments[0];
      const ipc = window.__VANTREL_IPC__;
      window.__heard = [];
      const keep = (name) => (e) => window.__heard.push({
        name, payload: e.payload,
        keys: e.payload && typeof e.payload === 'object' ? Object.keys(e.payload) : null });
      Promise.all([ipc.listen('inference_stream', keep('inference_stream')),
                   ipc.listen('interaction_ready', keep('interaction_ready'))])
        .then(() => done(true), (e) => done(String(e)));
    )JS");
    if (listening != true) throw std::runtime_error("cannot listen: " + listening.dump());
  }
  static void TearDownTestSuite() {
    desktop_.reset();
    gemini_.reset();
  }
  void SetUp() override {
    ASSERT_TRUE(gemini_) << "port " << kGeminiPort << " is taken";
    gemini_->take_requests();
  }

  // Runs a command with nothing heard before it; gives its reply once the reply and the
  // closing inference_stream event are both in.
  json run(const std::string& cmd, const json& args) {
    desktop_->driver().execute("window.__heard = [];");
    json reply = desktop_->invoke(cmd, args);
    wait_for([](const json& heard) {
      for (const auto& e : heard)
        if (e["name"] == "inference_stream" && e["payload"].value("is_done", false)) return true;
      return false;
    });
    return reply;
  }

  // Polls what the page heard until `enough` holds or 30 s have passed; gives what it heard.
  template <typename Pred>
  json wait_for(Pred enough) {
    auto deadline = std::chrono::steady_clock::now() + 30s;
    for (;;) {
      json heard = desktop_->driver().execute("return window.__heard;");
      if (enough(heard) || std::chrono::steady_clock::now() > deadline) return heard;
      std::this_thread::sleep_for(50ms);
    }
  }

  static json stream_events(const json& heard) {
    json out = json::array();
    for (const auto& e : heard)
      if (e["name"] == "inference_stream") {
        // Every payload reaches the page with its fields in their wire order.
        EXPECT_EQ(e["keys"], json({"text", "seq", "is_done", "is_error", "request_id"})) << e.dump();
        out.push_back({{"name", e["name"]}, {"payload", e["payload"]}});
      }
    return out;
  }

  static void expect_key_only_in_header(const RecordedRequest& r) {
    EXPECT_TRUE(r.has_header("x-goog-api-key")) << r.target;
    EXPECT_EQ(r.header("x-goog-api-key"), kApiKey) << r.target;
    EXPECT_EQ(r.target.find(kApiKey), std::string::npos) << "the key is in the URL";
    EXPECT_EQ(r.target.find("key="), std::string::npos) << r.target;
  }

  json analysis_args(const std::string& language) {
    return {{"filePath", "/tmp/reports/bloods.pdf"}, {"extractedText", kReportText}, {"responseLanguage", language},
            {"requestId", 21}};
  }

  static inline std::unique_ptr<ScriptedGemini> gemini_;
  static inline std::unique_ptr<Desktop> desktop_;
};

TEST_F(Gemini, AnalysisStreamsToThePageAndSendsOnlyScrubbedText) {
  // CRLF line ends; a comment line; one data line cut in two, inside a two-byte character; a
  // thought part that is never shown; lines after the finish reason that are never read.
  const std::string line2 = sse(text_event({part("Votre h\xc3\xa9moglobine est normale.")}));
  const std::size_t cut = line2.find("\xc3\xa9") + 1;
  gemini_->set_stream({
      ": connected\r\n\r\n",
      sse(text_event({part("## R\xc3\xa9sum\xc3\xa9\n")})),
      line2.substr(0, cut),
      line2.substr(cut),
      sse(text_event({json::object({{"text", "Let me think."}, {"thought", true}}), part("\n- Fer : bien.")})),
      sse(text_event({part("\n- Rien d'urgent.")}, "STOP")),
      sse(text_event({part("never shown")})),
  });

  json reply = run("analyze_report", analysis_args("fr"));
  EXPECT_EQ(reply, json({{"ok", nullptr}}));

  json events = stream_events(desktop_->driver().execute("return window.__heard;"));
  const std::vector<std::string> texts = {"## R\xc3\xa9sum\xc3\xa9\n", "Votre h\xc3\xa9moglobine est normale.",
                                          "\n- Fer : bien.", "\n- Rien d'urgent."};
  ASSERT_EQ(events.size(), texts.size() + 1) << events.dump(1);
  for (std::size_t i = 0; i < events.size(); ++i) {
    const json& p = events[i]["payload"];
    EXPECT_EQ(p["seq"], i + 1);
    EXPECT_EQ(p["is_error"], false);
    EXPECT_EQ(p["is_done"], i == texts.size());
    EXPECT_EQ(p["text"], i < texts.size() ? texts[i] : "");
    EXPECT_EQ(p["request_id"], 21) << "not marked as the analysis's own";
  }

  // The stream ended well, so an interaction is seeded next (the service turns it down here).
  auto requests = gemini_->take_requests(2, 30s);
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[1].target, "/v1beta/interactions");
  const RecordedRequest& r = requests[0];
  EXPECT_EQ(r.path, kStreamPath);
  EXPECT_EQ(r.target, std::string(kStreamPath) + "?alt=sse");
  expect_key_only_in_header(r);
  ASSERT_TRUE(r.body_json.is_object());
  const json& parts = r.body_json["contents"][0]["parts"];
  EXPECT_EQ(r.body_json["contents"].size(), 1u);
  EXPECT_EQ(r.body_json["contents"][0]["role"], "user");
  ASSERT_EQ(parts.size(), 2u) << parts.dump();
  const std::string text = parts[0].value("text", "");
  EXPECT_TRUE(text.starts_with("Here is the text content of the report for reference:\n\n")) << text;
  EXPECT_NE(text.find("[NAME]"), std::string::npos) << text;
  EXPECT_NE(text.find("[DOB]"), std::string::npos) << text;
  EXPECT_NE(text.find("Hemoglobin 13.5 g/dL"), std::string::npos) << text;
  EXPECT_EQ(r.body_json.dump().find("Jane"), std::string::npos) << text;
  EXPECT_EQ(r.body_json.dump().find("01/02/1980"), std::string::npos) << text;
  EXPECT_EQ(parts[1], part("Please analyze this report and explain the results to me."));
  const std::string system = r.body_json["system_instruction"]["parts"][0].value("text", "");
  EXPECT_TRUE(system.starts_with("You are a friendly health guide")) << system;
  EXPECT_TRUE(system.ends_with(std::string("\n\n") + kFrenchLine)) << system;
  EXPECT_EQ(r.body_json["generationConfig"], json({{"maxOutputTokens", 8192}, {"temperature", 1.0}}));
}

TEST_F(Gemini, FollowUpsContinueTheSeededInteractionAndFallBackWhenItFails) {
  gemini_->set_stream({sse(text_event({part("## Summary\nAll fine.")}, "STOP"))});
  gemini_->script_interaction(200, R"({"id":"interaction-1","outputs":[]})");
  ASSERT_EQ(run("analyze_report", analysis_args("fr")), json({{"ok", nullptr}}));

  // The seeding, after the stream: the id reaches the page, and the seeding request carries
  // the analysis's parts and system text.
  json heard = wait_for([](const json& h) {
    for (const auto& e : h)
      if (e["name"] == "interaction_ready") return true;
    return false;
  });
  json ready = json::array();
  for (const auto& e : heard)
    if (e["name"] == "interaction_ready") ready.push_back(e["payload"]);
  EXPECT_EQ(ready, json({"interaction-1"}));
  auto requests = gemini_->take_requests();
  ASSERT_EQ(requests.size(), 2u);
  // Copies: `requests` is reassigned below.
  const json analysis = requests[0].body_json;
  const RecordedRequest seed = requests[1];
  EXPECT_EQ(seed.target, "/v1beta/interactions");
  expect_key_only_in_header(seed);
  EXPECT_EQ(seed.body_json["model"], "models/gemini-3-flash-preview");
  EXPECT_FALSE(seed.body_json.contains("previous_interaction_id"));
  EXPECT_EQ(seed.body_json["system_instruction"], analysis["system_instruction"]["parts"][0]["text"]);
  json seeded_texts = json::array();
  for (const auto& part : analysis["contents"][0]["parts"]) seeded_texts.push_back({{"text", part["text"]}, {"type", "text"}});
  EXPECT_EQ(seed.body_json["input"], seeded_texts);

  // A question answered through the interaction: the whole answer in one event, then the close.
  const std::string context = "ORIGINAL REPORT TEXT:\n" + kReportText + "\n\nANALYSIS:\n## Summary\nAll fine.";
  const json question = {{"question", "Regarding this medical report: Is my iron ok?"},
                         {"context", context},
                         {"extractedText", kReportText},
                         {"responseLanguage", "fr"},
                         {"requestId", 22}};
  gemini_->script_interaction(
      200, R"({"id":"interaction-2","outputs":[{"text":"Votre fer est "},{"content":[{"text":"normal."}]}]})");
  EXPECT_EQ(run("ask_question", question), json({{"ok", nullptr}}));
  json events = stream_events(desktop_->driver().execute("return window.__heard;"));
  EXPECT_EQ(events, json::parse(R"([
    {"name":"inference_stream","payload":{"text":"Votre fer est normal.","seq":0,"is_done":false,"is_error":false,"request_id":22}},
    {"name":"inference_stream","payload":{"text":"","seq":1,"is_done":true,"is_error":false,"request_id":22}}])"));
  requests = gemini_->take_requests();
  ASSERT_EQ(requests.size(), 1u) << "the answer came from the interaction alone";
  const RecordedRequest& follow_up = requests[0];
  EXPECT_EQ(follow_up.target, "/v1beta/interactions");
  expect_key_only_in_header(follow_up);
  EXPECT_EQ(follow_up.body_json["previous_interaction_id"], "interaction-1");
  ASSERT_EQ(follow_up.body_json["input"].size(), 2u) << follow_up.body_json.dump();
  const std::string report_item = follow_up.body_json["input"][0].value("text", "");
  EXPECT_TRUE(report_item.starts_with("REPORT TEXT (exact values for reference):\n")) << report_item;
  EXPECT_NE(report_item.find("[NAME]"), std::string::npos) << report_item;
  EXPECT_EQ(follow_up.body_json["input"][1], json({{"text", question["question"]}, {"type", "text"}}));
  const std::string answer_system = follow_up.body_json.value("system_instruction", "");
  EXPECT_TRUE(answer_system.ends_with(std::string("\n\n") + kFrenchLine)) << answer_system;
  EXPECT_NE(answer_system, seed.body_json["system_instruction"]) << "questions have a prompt of their own";
  EXPECT_EQ(follow_up.body_json.dump().find("Jane"), std::string::npos);

  // The interaction fails: the same question streams from a request that carries the context.
  gemini_->set_stream({sse(text_event({part("Le fer ")})), sse(text_event({part("est normal.")})),
                       sse(text_event({}, "STOP"))});
  EXPECT_EQ(run("ask_question", question), json({{"ok", nullptr}}));
  events = stream_events(desktop_->driver().execute("return window.__heard;"));
  json payloads = json::array();
  for (const auto& e : events) payloads.push_back(e["payload"]);
  EXPECT_EQ(payloads, json::parse(R"([
    {"text":"Le fer ","seq":1,"is_done":false,"is_error":false,"request_id":22},
    {"text":"est normal.","seq":2,"is_done":false,"is_error":false,"request_id":22},
    {"text":"","seq":3,"is_done":true,"is_error":false,"request_id":22}])"));
  requests = gemini_->take_requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].target, "/v1beta/interactions");
  EXPECT_EQ(requests[0].body_json["previous_interaction_id"], "interaction-2") << "the id of the last answer";
  const RecordedRequest& fallback = requests[1];
  EXPECT_EQ(fallback.target, std::string(kStreamPath) + "?alt=sse");
  expect_key_only_in_header(fallback);
  const json& contents = fallback.body_json["contents"];
  ASSERT_EQ(contents.size(), 3u) << fallback.body_json.dump();
  EXPECT_EQ(contents[0], json({{"parts", json::array({part("Please analyze this medical report.")})}, {"role", "user"}}));
  EXPECT_EQ(contents[1]["role"], "model");
  const std::string sent_context = contents[1]["parts"][0].value("text", "");
  EXPECT_TRUE(sent_context.starts_with("ORIGINAL REPORT TEXT:\n")) << sent_context;
  EXPECT_NE(sent_context.find("ANALYSIS:\n## Summary\nAll fine."), std::string::npos) << sent_context;
  EXPECT_EQ(sent_context.find("Jane"), std::string::npos) << "the report text in the context left unscrubbed";
  EXPECT_EQ(contents[2], json({{"parts", json::array({part(question["question"])})}, {"role", "user"}}));
  EXPECT_EQ(fallback.body_json["system_instruction"]["parts"][0]["text"], answer_system);
  EXPECT_EQ(fallback.body_json["generationConfig"], json({{"maxOutputTokens", 4096}, {"temperature", 1.0}}));
}

}  // namespace
}  // namespace vantrel::e2e
