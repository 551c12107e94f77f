/*
 * Runs ask_question end to end against a scripted local server and compares what the page
 * receives, what goes over the wire, what is returned and which conversation id stays stored. Each
 * test sets the stored id, settings and server handlers on a Harness first, because the call reads
 * them as it runs. The harness's cancel and interaction objects are handed to the call and, in
 * some tests, to analyze_report as well, so the two commands meet through that shared state. The
 * row index shows which path answered: an Interactions answer starts at 0, a streamed one at 1.
 * The later tests run calls on other threads and wait for a request or an event before they
 * interfere.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

#include "gemini/testing/command_harness.h"
#include "gemini/testing/raw_peers.h"
#include "gemini/long_commands.h"
#include "prompts/prompts.h"

namespace vantrel::gemini {
namespace {

using gemini::testing::Console;
using test::data_line;
using test::FakeGemini;
using gemini::testing::Harness;
using gemini::testing::Row;
using test::StreamScript;
using nlohmann::json;
using namespace std::chrono_literals;

// The largest 64-bit unsigned value, 2^64 - 1. It is the index expected on the closing row of a
// failed request, where a finished or cancelled request carries the next index in sequence
// instead.
constexpr std::uint64_t kMax = 18446744073709551615ull;

// Without a console the captured output goes to a local one and is dropped, so a test that cares
// about stderr must pass its own. The cancel and interaction objects stay in the harness, which
// lets the test inspect them after the call.
std::optional<std::string> ask(Harness& h, FollowUpRequest request, Console* console = nullptr) {
  Console ignored;
  return Harness::captured(console ? *console : ignored, [&] {
    return ask_question(*h.app, std::move(request), h.cancel, h.interaction, h.settings);
  });
}

// Leaves context and extracted text unset, and ask_question treats unset differently from empty,
// so a test that needs either must assign it.
FollowUpRequest question(std::string q) {
  FollowUpRequest r;
  r.question = std::move(q);
  return r;
}

// Builds the expected prompt by hand rather than through prompts::system_text, so a changed
// language line or separator shows up as a mismatch. Null gives the bare prompt.
std::string answer_system_text(const char* language_line) {
  std::string text(prompts::ANSWER_PROMPT);
  if (language_line != nullptr) text += std::string("\n\n") + language_line;
  return text;
}

TEST(AskQuestion, WithoutIdStreamsWithTheScrubbedContext) {
  Harness h;
  h.server.on_stream(h.server.stream({{data_line({"Because"}, "STOP")}}));
  FollowUpRequest r = question("Q: why?");
  // Two names reach the scrubber by different ways. John Smith has a label in the context itself,
  // while Jane Doe stands there without one and is known only from the "Name:" line of the
  // extracted text below. Both must come out as [NAME].
  r.context = "Report: Patient Name: John Smith\nSeen 01/02/2020. Jane Doe agreed.\n\nAnalysis: fine";
  r.extracted_text = "Name: Jane Doe";
  r.response_language = "zh-TW";
  Console console;
  EXPECT_EQ(ask(h, r, &console), std::nullopt);
  // The stream counts from 1 and the closing row takes the next index, here 2, with empty text.
  EXPECT_EQ(h.rows(), (std::vector<Row>{{"Because", 1, false, false}, {"", 2, true, false}}));
  EXPECT_TRUE(h.server.requests_to("interactions").empty());
  EXPECT_EQ(console.out, "");
  EXPECT_EQ(console.err, "");

  const auto streamed = h.server.requests_to("streamGenerateContent");
  ASSERT_EQ(streamed.size(), 1u);
  const std::string system = answer_system_text(
      "Respond entirely in Traditional Chinese (繁體中文). Use Traditional Chinese for the three section headings too "
      "(e.g. 需要關注的事項, 您在家可以做的事, 需留意的警訊), not the English titles.");
  const std::string context = "Report: Patient Name: [NAME]\nSeen [DOB]. [NAME] agreed.\n\nAnalysis: fine";
  // Compared as a string, not as parsed JSON, so the order of keys counts too: nlohmann::json
  // sorts object keys, hence contents, generationConfig, system_instruction. Going through dump()
  // escapes the line breaks in the texts just as the sent body does.
  EXPECT_EQ(streamed[0].body,
            R"({"contents":[{"parts":[{"text":"Please analyze this medical report."}],"role":"user"},)"
            R"({"parts":[{"text":)" + json(context).dump() + R"(}],"role":"model"},)"
            R"({"parts":[{"text":"Q: why?"}],"role":"user"}],)"
            R"("generationConfig":{"maxOutputTokens":4096,"temperature":1.0},)"
            R"("system_instruction":{"parts":[{"text":)" + json(system).dump() + "}]}}");
  // The sender outlives the call, since ask_question installs it and does not take it back when it
  // finishes.
  EXPECT_TRUE(h.cancel->sender.has_value());
}

TEST(AskQuestion, ContentsOfTheFallback) {
  struct Case {
    const char* name;
    // Unset and empty take different branches, because the code asks whether a context exists and
    // not whether it has text. Unset gives one turn; empty still gives three, with an empty model
    // turn in the middle.
    std::optional<std::string> context;
    json contents;
  } cases[] = {
      {"no context: the question alone", std::nullopt, json::array({{{"parts", {{{"text", ""}}}}, {"role", "user"}}})},
      {"empty context: three turns", "",
       json::array({{{"parts", {{{"text", "Please analyze this medical report."}}}}, {"role", "user"}},
                    {{"parts", {{{"text", ""}}}}, {"role", "model"}},
                    {{"parts", {{{"text", ""}}}}, {"role", "user"}}})},
  };
  for (const auto& c : cases) {
    Harness h;
    h.server.on_stream(h.server.stream({{data_line({"a"})}}));
    FollowUpRequest r = question("");  // an empty question is sent as it is
    r.context = c.context;
    EXPECT_EQ(ask(h, r), std::nullopt) << c.name;
    const auto streamed = h.server.requests_to("streamGenerateContent");
    ASSERT_EQ(streamed.size(), 1u);
    EXPECT_EQ(json::parse(streamed[0].body)["contents"], c.contents) << c.name;
  }
}

TEST(AskQuestion, StoredIdContinuesTheInteraction) {
  Harness h;
  h.interaction->id = "int-1";
  // Two outputs check that their texts are joined with nothing between them: "Yes" and "No" arrive
  // as the single row "YesNo".
  h.server.on_interactions(FakeGemini::reply(200, R"({"id":"int-2","outputs":[{"text":"Yes"},{"text":"No"}]})"));
  FollowUpRequest r = question("Is it bad?");
  r.extracted_text = "DOB 01/02/1990 glucose 7";
  r.context = "never sent on this path";
  r.response_language = "en";
  Console console;
  EXPECT_EQ(ask(h, r, &console), std::nullopt);
  EXPECT_EQ(h.rows(), (std::vector<Row>{{"YesNo", 0, false, false}, {"", 1, true, false}}));
  // The request continues int-1, but the reply's own id replaces it, so the next question
  // continues from this answer.
  EXPECT_EQ(h.interaction->id, "int-2");
  EXPECT_TRUE(h.server.requests_to("streamGenerateContent").empty());
  EXPECT_TRUE(h.cancel->sender.has_value());  // Clear reaches this path too
  EXPECT_EQ(console.err, "");

  const auto sent = h.server.requests_to("interactions");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].header("x-goog-api-key"), "test-key");
  // The report text comes before the question, with the date of birth masked and the glucose value
  // kept. The context is absent, as the stored conversation takes its place.
  EXPECT_EQ(sent[0].body,
            R"({"input":[{"text":"REPORT TEXT (exact values for reference):\nDOB [DOB] glucose 7","type":"text"},)"
            R"({"text":"Is it bad?","type":"text"}],"model":"models/gemini-3-flash-preview",)"
            R"("previous_interaction_id":"int-1","system_instruction":)" +
                json(answer_system_text("Respond in English.")).dump() + "}");
}

TEST(AskQuestion, InteractionReplyShapes) {
  struct Case {
    const char* name;
    std::optional<std::string> extracted_text;
    std::string reply;
    // Two when extracted text is set, even to an empty string, since the lead-in line is sent
    // regardless; one when it is unset and only the question goes out.
    std::size_t input_items;
    std::string answer;
    // The new id if the reply has one as a string, otherwise the id that was sent. A numeric 5 and
    // a missing id both leave int-1 in place.
    std::string stored_id;
  } cases[] = {
      {"empty report text still leads in", "", R"({"id":"n","outputs":[{"text":"A"}]})", 2, "A", "n"},
      {"no report text", std::nullopt, R"({"id":"n","outputs":[{"content":[{"text":"B"}]}]})", 1, "B", "n"},
      {"no string id keeps the sent one", std::nullopt, R"({"id":5,"outputs":[{"text":"C"}]})", 1, "C", "int-1"},
      {"output parts", std::nullopt, R"({"output":{"parts":[{"text":"D"}]}})", 1, "D", "int-1"},
      {"steps of the current reply shape", std::nullopt,
       R"({"id":"n","steps":[{"type":"model_output","content":[{"type":"text","text":"E"},{"type":"text","text":"F"}]}]})", 1, "EF", "n"},
  };
  for (const auto& c : cases) {
    Harness h;
    h.interaction->id = "int-1";
    h.server.on_interactions(FakeGemini::reply(200, c.reply));
    FollowUpRequest r = question("q");
    r.extracted_text = c.extracted_text;
    EXPECT_EQ(ask(h, r), std::nullopt) << c.name;
    EXPECT_EQ(h.rows(), (std::vector<Row>{{c.answer, 0, false, false}, {"", 1, true, false}})) << c.name;
    EXPECT_EQ(h.interaction->id, c.stored_id) << c.name;
    const auto sent = h.server.requests_to("interactions");
    ASSERT_EQ(sent.size(), 1u);
    const json input = json::parse(sent[0].body)["input"];
    EXPECT_EQ(input.size(), c.input_items) << c.name;
    if (c.extracted_text && c.extracted_text->empty()) {
      EXPECT_EQ(input[0]["text"], "REPORT TEXT (exact values for reference):\n");
    }
  }
}

TEST(AskQuestion, AnyInteractionFailureFallsBackSilently) {
  struct Case {
    const char* name;
    // Null marks the time-out case. Its stalling handler has to come from the server of the
    // harness, which does not exist until the loop body runs.
    FakeGemini::Handler handler;
  } cases[] = {
      {"404", FakeGemini::reply(404, R"({"error":"unknown id"})")},
      {"not JSON", FakeGemini::reply(200, "<html>")},
      {"empty outputs, output ignored", FakeGemini::reply(200, R"({"id":"x","outputs":[],"output":{"text":"T"}})")},
      {"no answer at all", FakeGemini::reply(200, R"({"id":"x"})")},
      {"time-out", nullptr},
  };
  for (auto& c : cases) {
    Harness h;
    // Short, so that the stalled case gives up quickly; the stall itself lasts until release()
    // below.
    h.settings.follow_up_timeout = 150ms;
    h.interaction->id = "int-1";
    h.server.on_interactions(c.handler ? c.handler : h.server.stall());
    h.server.on_stream(h.server.stream({{data_line({"fallback"}, "STOP")}}));
    Console console;
    EXPECT_EQ(ask(h, question("q"), &console), std::nullopt) << c.name;
    h.server.release();
    // No row with index 0 appears, which shows that the failed attempt sent nothing to the page
    // before the stream began.
    EXPECT_EQ(h.rows(), (std::vector<Row>{{"fallback", 1, false, false}, {"", 2, true, false}})) << c.name;
    EXPECT_EQ(h.interaction->id, "int-1") << c.name;  // tried again next time
    EXPECT_EQ(console.err, "") << c.name;
    EXPECT_EQ(h.server.requests_to("streamGenerateContent").size(), 1u) << c.name;
  }
}

TEST(AskQuestion, FallbackFailures) {
  struct Case {
    const char* name;
    FakeGemini::Handler handler;
    // Both the return value and, for the status error, the tail of the stderr line. The status
    // error goes through report and is logged under the operation's name; the time-out is returned
    // directly and leaves stderr empty.
    std::string error;
    std::vector<Row> rows;
    std::string stderr_text;
  } cases[] = {
      {"status 500", FakeGemini::reply(500, "boom"), "Gemini API error: boom", {{"", kMax, true, true}},
       "[ask_question] Gemini API error: boom\n"},
      {"deadline", nullptr, "Request timed out.", {{"a", 1, false, false}, {"", kMax, true, true}}, ""},
  };
  for (auto& c : cases) {
    Harness h;
    h.settings.answer_deadline = 300ms;
    // The stalled stream sends one chunk and then goes quiet, so the 300 ms deadline strikes in
    // the middle of an answer. The row already shown stays, and the error row follows it.
    h.server.on_stream(c.handler ? c.handler : h.server.stream({{data_line({"a"})}, StreamScript::Ending::Stall}));
    Console console;
    EXPECT_EQ(ask(h, question("q"), &console), c.error) << c.name;
    h.server.release();
    EXPECT_EQ(h.rows(), c.rows) << c.name;
    EXPECT_EQ(console.err, c.stderr_text) << c.name;
  }
}

TEST(AskQuestion, FallbackCancelsAStreamingAnalysis) {
  Harness h;
  // Stream scripts are used in order: this one for the analysis, the next for the question. The
  // analysis must therefore have its request out before the question starts.
  h.server.on_stream(h.server.stream({{data_line({"analysis"})}, StreamScript::Ending::Stall}));
  h.server.on_stream(h.server.stream({{data_line({"answer"}, "STOP")}}));
  // A window of its own keeps the question's rows apart from those of the analysis, which go to
  // the harness's app.
  gemini::testing::RecordingApp question_window;
  ReportAnalysisRequest analysis;
  analysis.file_path = "x";
  analysis.extracted_text = "t";
  auto running = std::async(std::launch::async, [&] {
    return analyze_report(*h.app, analysis, h.cancel, h.interaction, h.settings);
  });
  // Once an event has arrived the analysis is streaming and its cancel is installed. The question
  // then installs its own on the same object, and that ends the analysis.
  ASSERT_TRUE(h.app->wait_for_event("inference_stream"));
  EXPECT_EQ(ask_question(question_window, question("q"), h.cancel, h.interaction, h.settings), std::nullopt);
  EXPECT_EQ(running.get(), "Analysis cancelled");
  // A cancelled stream closes with the next index, 2 after the one chunk, and with both flags set.
  EXPECT_EQ(h.rows(), (std::vector<Row>{{"analysis", 1, false, false}, {"", 2, true, true}}));
  EXPECT_EQ(gemini::testing::inference_rows(question_window),
            (std::vector<Row>{{"answer", 1, false, false}, {"", 2, true, false}}));
  h.server.release();
}

TEST(AskQuestion, CancelEndsAFallbackThatWaitsForItsHead) {
  Harness h;
  gemini::testing::SilentPeer silent;
  h.settings.base_url = silent.base_url();
  // Far longer than the test should take, so a prompt return can only come from the cancel.
  h.settings.head_timeout = 60s;
  auto call = std::async(std::launch::async, [&] { return ask(h, question("q")); });
  ASSERT_TRUE(silent.wait_for_accepted(1));
  // The connection is accepted before the request is fully under way; the pause lets the call
  // settle into waiting for the response head.
  std::this_thread::sleep_for(100ms);
  h.cancel_analysis();
  EXPECT_EQ(call.get(), "Analysis cancelled");
  EXPECT_EQ(h.rows(), (std::vector<Row>{{"", 1, true, true}}));
}

TEST(AskQuestion, AnswerArrivingAfterANewAnalysisBeganIsNotStored) {
  Harness h;
  h.interaction->id = "int-1";
  // The handler runs while ask_question waits for the reply, so the change falls between its
  // copying of id and generation and its attempt to store the new id.
  h.server.on_interactions([&](const httplib::Request&, httplib::Response& res) {
    {
      // What analyze_report does when it starts meanwhile.
      std::unique_lock lock(h.interaction->mutex);
      h.interaction->id.reset();
      ++h.interaction->generation;
    }
    res.set_content(R"({"id":"int-2","outputs":[{"text":"late"}]})", "application/json");
  });
  EXPECT_EQ(ask(h, question("q")), std::nullopt);
  // The answer is still shown, because no cancel was raised; only the storing depends on the
  // generation. With the counter one ahead of the copied value, int-2 is dropped and the id stays
  // reset.
  EXPECT_EQ(h.rows(), (std::vector<Row>{{"late", 0, false, false}, {"", 1, true, false}}));
  EXPECT_EQ(h.interaction->id, std::nullopt);
}

std::vector<json> request_ids(const gemini::testing::RecordingApp& app) {
  std::vector<json> ids;
  // at() throws when the field is missing, so an event without an id fails the test instead of
  // being passed over.
  for (const auto& e : app.events_named("inference_stream")) ids.push_back(e.payload.at("request_id"));
  return ids;
}

// Every event of a question, whatever path it took, carries the id the page gave the question.
TEST(AskQuestion, EveryEventCarriesTheQuestionsId) {
  struct Case {
    const char* name;
    bool stored_id;
    // A null handler is not installed, so each case sets up just the endpoints its path should
    // reach.
    FakeGemini::Handler interactions;
    FakeGemini::Handler stream;
    std::size_t events;
  } cases[] = {
      {"Interactions answer", true, FakeGemini::reply(200, R"({"id":"n","outputs":[{"text":"A"}]})"), nullptr, 2},
      {"fallback stream", false, nullptr, FakeGemini::reply(200, data_line({"B"}, "STOP"), "text/event-stream"), 2},
      {"fallback after a failed Interactions call", true, FakeGemini::reply(404, "{}"),
       FakeGemini::reply(200, data_line({"C"}, "STOP"), "text/event-stream"), 2},
      {"fallback status error", false, nullptr, FakeGemini::reply(500, "boom"), 1},
  };
  for (auto& c : cases) {
    Harness h;
    if (c.stored_id) h.interaction->id = "int-1";
    if (c.interactions) h.server.on_interactions(c.interactions);
    if (c.stream) h.server.on_stream(c.stream);
    FollowUpRequest r = question("q");
    r.request_id = 12;
    // The result is ignored, since the status error case returns a message and the others do not;
    // only the events matter here.
    ask(h, r);
    const auto ids = request_ids(*h.app);
    // The count is checked as well because the loop below would pass on an empty list. An answer
    // gives two events, text and closing; the status error gives the closing one alone.
    EXPECT_EQ(ids.size(), c.events) << c.name;
    for (const auto& id : ids) EXPECT_EQ(id, 12) << c.name;
  }
}

// Clear while the Interactions call waits: the call ends at once with the closing event of a
// cancelled request, and nothing of the question goes out afterwards.
TEST(AskQuestion, ClearEndsAWaitingInteractionsCallWithoutFallback) {
  Harness h;
  h.interaction->id = "int-1";
  h.settings.follow_up_timeout = 60s;
  h.server.on_interactions(h.server.stall(60s));
  // Never expected to be used. It is there so that a wrongly sent fallback would succeed and leave
  // visible rows and a request.
  h.server.on_stream(h.server.stream({{data_line({"fallback"}, "STOP")}}));
  FollowUpRequest r = question("q");
  r.context = "ORIGINAL REPORT TEXT:\nreport A";
  r.request_id = 5;
  auto call = std::async(std::launch::async, [&] { return ask(h, r); });
  ASSERT_TRUE(h.server.wait_for_requests(1));
  std::this_thread::sleep_for(50ms);
  h.cancel_analysis();
  ASSERT_EQ(call.wait_for(5s), std::future_status::ready) << "the Interactions call did not hear the cancel";
  EXPECT_EQ(call.get(), "Analysis cancelled");
  EXPECT_EQ(h.rows(), (std::vector<Row>{{"", 1, true, true}}));
  EXPECT_EQ(request_ids(*h.app), std::vector<json>{5});
  EXPECT_TRUE(h.server.requests_to("streamGenerateContent").empty()) << "a fallback went out after Clear";
  // A cancelled attempt leaves the stored id as it was; clearing it is not part of this signal.
  EXPECT_EQ(h.interaction->id, "int-1");
  h.server.release();
}

// The three timings of a question still waiting when a new analysis starts: its Interactions
// call fails, answers, or outlasts the analysis. The analysis streams whole, nothing of the
// question reaches the page or the service afterwards, and the new analysis keeps its cancel.
TEST(AskQuestion, ANewAnalysisEndsAWaitingQuestion) {
  // Fails and Answers let the question's call end while report B is streaming; Outlasts holds it
  // back until the analysis has returned.
  enum class Late { Fails, Answers, Outlasts };
  for (Late late : {Late::Fails, Late::Answers, Late::Outlasts}) {
    Harness h;
    h.interaction->id = "int-1";
    h.settings.follow_up_timeout = 60s;
    std::atomic<bool> answer_now{false};
    h.server.on_interactions([&](const httplib::Request& req, httplib::Response& res) {
      // Only a question's body names a previous interaction, so its absence identifies the seeding
      // call. Failing that call means no id for report B is stored, and any id found at the end
      // could only be report A's.
      if (req.body.find("previous_interaction_id") == std::string::npos) {  // report B's seeding
        res.status = 500;
        return;
      }
      while (!answer_now && !h.server.released()) std::this_thread::sleep_for(5ms);
      if (late == Late::Fails) {
        res.status = 503;
        res.set_content("overloaded", "text/plain");
      } else {
        res.set_content(R"({"id":"int-A2","outputs":[{"text":"About report A"}]})", "application/json");
      }
    });
    // Report B: forty chunks, held after the tenth until the question's call has ended.
    std::atomic<bool> hold{true};
    StreamScript b_stream{.gap = 0ms, .closing = data_line({}, "STOP")};
    for (int i = 1; i <= 40; ++i) b_stream.chunks.push_back(data_line({"b" + std::to_string(i) + " "}));
    // At chunk 10 the question's reply is let go and the stream pauses until hold is cleared, but
    // for no more than 100 waits of 5 ms, about half a second. This places the late reply in the
    // middle of report B's stream.
    b_stream.before_write = [&](std::size_t chunk) {
      if (chunk == 10 && late != Late::Outlasts) {
        answer_now = true;
        for (int i = 0; i < 100 && hold; ++i) std::this_thread::sleep_for(5ms);
      }
    };
    h.server.on_stream(h.server.stream(std::move(b_stream)));

    gemini::testing::RecordingApp question_window;
    FollowUpRequest q = question("q");
    q.context = "ORIGINAL REPORT TEXT:\nreport A";
    q.request_id = 3;
    auto asking = std::async(std::launch::async, [&] {
      return ask_question(question_window, q, h.cancel, h.interaction, h.settings);
    });
    // The question must have read int-1 and be waiting on its call before the analysis starts;
    // otherwise it would not be the one that gets cancelled.
    ASSERT_TRUE(h.server.wait_for_requests(1));

    ReportAnalysisRequest b;
    b.file_path = "b.pdf";
    b.extracted_text = "report B";
    b.request_id = 5;
    auto analysing = std::async(std::launch::async, [&] {
      Console ignored;
      return Harness::captured(ignored, [&] { return analyze_report(*h.app, b, h.cancel, h.interaction, h.settings); });
    });
    ASSERT_EQ(asking.wait_for(5s), std::future_status::ready) << "the question outlived the new analysis's start";
    EXPECT_EQ(asking.get(), "Analysis cancelled");
    // Cleared only after the question has returned, so the remaining chunks also test that nothing
    // of it arrives later.
    hold = false;
    EXPECT_EQ(analysing.get(), std::nullopt);
    answer_now = true;

    std::vector<Row> expected;
    // Chunks are numbered 1 to 40 and the closing row is 41; a row from the question, or a lost
    // chunk, would break the sequence.
    for (std::uint64_t i = 1; i <= 40; ++i) expected.push_back({"b" + std::to_string(i) + " ", i, false, false});
    expected.push_back({"", 41, true, false});
    EXPECT_EQ(h.rows(), expected) << static_cast<int>(late);
    for (const auto& id : request_ids(*h.app)) EXPECT_EQ(id, 5);
    EXPECT_EQ(gemini::testing::inference_rows(question_window), (std::vector<Row>{{"", 1, true, true}}));
    EXPECT_EQ(request_ids(question_window), std::vector<json>{3});
    const auto streamed = h.server.requests_to("streamGenerateContent");
    ASSERT_EQ(streamed.size(), 1u) << "a fallback went out for report A";
    EXPECT_EQ(streamed[0].body.find("report A"), std::string::npos);
    // The question ends after the analysis has installed its sender, and must not remove it on the
    // way out, or Clear could no longer stop the analysis.
    EXPECT_TRUE(h.cancel->sender.has_value()) << "the analysis's cancel was taken";
    EXPECT_EQ(h.interaction->id, std::nullopt) << "report A's conversation came back";
    h.server.release();
  }
}

}  // namespace
}  // namespace vantrel::gemini
