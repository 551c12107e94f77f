/*
 * Runs analyze_report against local HTTP servers and a recording window, and compares what it
 * sends, prints, emits and returns. A Harness bundles server, window, cancel handle, interaction
 * and settings, and every case makes a fresh one so that no state carries over. Replies are set up
 * before the call; failures come from stalls, resets, a closed port and peers that answer with raw
 * bytes. Seeding runs in the background, so tests that depend on it wait for an event or a
 * request, or destroy the window, which waits for its tasks.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <future>
#include <thread>

#include "gemini/command_support.h"
#include "gemini/testing/command_harness.h"
#include "gemini/testing/raw_peers.h"
#include "gemini/long_commands.h"
#include "prompts/prompts.h"
#include "scrub/scrub.h"
#include "support/temp_dir.h"

namespace vantrel::gemini {
namespace {

using gemini::testing::Console;
using test::data_line;
using test::FakeGemini;
using gemini::testing::Harness;
using gemini::testing::RawPeer;
using gemini::testing::SilentPeer;
using gemini::testing::Row;
using test::StreamScript;
using nlohmann::json;
using namespace std::chrono_literals;

// The largest 64-bit value, used as the number of the closing event after an HTTP error or a
// time-out. Rows of a stream count from 1 instead.
constexpr std::uint64_t kMax = 18446744073709551615ull;
constexpr const char* kClosing = "Please analyze this report and explain the results to me.";
// Only the beginning of these two strings matters here: it decides between image/png and
// image/jpeg.
const std::string kPng = "iVBORw0KGgoAAAANSUhEUg==";
const std::string kJpeg = "/9j/4AAQSkZJRg==";

// Runs the call on this thread and captures both output streams. It returns when analyze_report
// does, so a seeding it started may still be running. Without a console the output is discarded.
std::optional<std::string> analyze(Harness& h, ReportAnalysisRequest request, Console* console = nullptr) {
  Console ignored;
  return Harness::captured(console ? *console : ignored, [&] {
    return analyze_report(*h.app, std::move(request), h.cancel, h.interaction, h.settings);
  });
}

ReportAnalysisRequest request_for(std::string path) {
  ReportAnalysisRequest r;
  r.file_path = std::move(path);
  return r;
}

// Gives the text as a JSON string with its quotes and escapes, ready to be set into an expected
// body.
std::string quoted(const std::string& text) { return json(text).dump(); }

// The language line follows the prompt after one blank line; null stands for a request without a
// language.
std::string analysis_system_text(const char* language_line) {
  std::string text(prompts::ANALYSIS_PROMPT);
  if (language_line != nullptr) text += std::string("\n\n") + language_line;
  return text;
}

// The complete successful course with images, text and a language, compared byte for byte wherever
// the output is fixed.
TEST(AnalyzeReport, ImagesAndTextStreamAndSeed) {
  Harness h;
  h.server.on_stream(h.server.stream({{data_line({"Hello "}), data_line({"there"}, "STOP")}}));
  h.server.on_interactions(FakeGemini::reply(200, R"({"id":"int-1"})"));
  const std::string text = "Patient Name: John Smith\nDOB 01/02/1990\nHemoglobin 10 g/dL";
  ReportAnalysisRequest r = request_for("/home/ann/report.pdf");
  // Two types in this order show that each image gets its own type and that the order of pages is
  // kept.
  r.scrubbed_images = std::vector<std::string>{kJpeg, kPng};
  r.extracted_text = text;
  // Must have no effect: the exact comparison of the body would show it.
  r.raw_file_base64 = "ignored==";
  r.response_language = "en";
  Console console;
  EXPECT_EQ(analyze(h, r, &console), std::nullopt);

  // A row holds the text, its number, whether it ends the stream, and whether it ends it by error
  // or cancel. The closing row has no text and takes the next number.
  EXPECT_EQ(h.rows(), (std::vector<Row>{{"Hello ", 1, false, false}, {"there", 2, false, false}, {"", 3, true, false}}));

  const std::string scrubbed = *scrub::scrub_report_text(text);
  const std::string system = analysis_system_text("Respond in English.");
  // Keys are written in alphabetical order because nlohmann::json sorts them, which makes an exact
  // text comparison possible.
  const std::string parts = R"([{"inline_data":{"data":")" + kJpeg + R"(","mime_type":"image/jpeg"}},)" +
                            R"({"inline_data":{"data":")" + kPng + R"(","mime_type":"image/png"}},)" +
                            R"({"text":)" + quoted("Here is the text content of the report for reference:\n\n" + scrubbed) + "}," +
                            R"({"text":")" + kClosing + R"("}])";
  const std::string body = R"({"contents":[{"parts":)" + parts + R"(,"role":"user"}],)" +
                           R"("generationConfig":{"maxOutputTokens":8192,"temperature":1.0},)" +
                           R"("system_instruction":{"parts":[{"text":)" + quoted(system) + "}]}}";
  const auto streamed = h.server.requests_to("streamGenerateContent");
  ASSERT_EQ(streamed.size(), 1u);
  EXPECT_EQ(streamed[0].body, body);
  EXPECT_EQ(streamed[0].header("x-goog-api-key"), "test-key");
  // The key goes in the header checked above and must not show up in the URL, where it could end
  // up in logs.
  EXPECT_EQ(streamed[0].target.find("key="), std::string::npos);
  // The body has just been found equal to the one sent, so this shows that the patient's name did
  // not leave in it.
  EXPECT_EQ(body.find("John"), std::string::npos);

  // Compared whole, so a successful call may print nothing else to standard error.
  EXPECT_EQ(console.err, "[vantrel] analyze_report: start (path=/home/ann/report.pdf)\n");
  // The two images, the text and the closing instruction make the four parts.
  const std::string expected_out = "[scrub/image] adding 2 pages to payload\n[scrub/text] adding " +
                                   std::to_string(scrubbed.size()) +  // ASCII: bytes are characters
                                   " chars to payload\n\n========== GEMINI REQUEST ==========\n"
                                   "Model : gemini-3-flash-preview\nFile  : /home/ann/report.pdf\nParts : 4\n" +
                                   std::string(37, '=') + "\n\n[vantrel] request body size: " +
                                   std::to_string(body.size() / 1024) + " KB\n";
  EXPECT_EQ(console.out, expected_out);

  // Seeding: the same parts and system text, then the id stored and announced.
  ASSERT_TRUE(h.app->wait_for_event("interaction_ready"));
  const auto seeded = h.server.requests_to("interactions");
  ASSERT_EQ(seeded.size(), 1u);
  const json seed_body = json::parse(seeded[0].body);
  EXPECT_EQ(seed_body["system_instruction"], system);
  // The seed keeps the order of the parts but has a flat form with a type in each item: images at
  // 0 and 1, the report text at 2 and the instruction at 3.
  ASSERT_EQ(seed_body["input"].size(), 4u);
  EXPECT_EQ(seed_body["input"][1], (json{{"data", kPng}, {"mime_type", "image/png"}, {"type", "image"}}));
  EXPECT_EQ(seed_body["input"][3], (json{{"text", kClosing}, {"type", "text"}}));
  EXPECT_EQ(seeded[0].header("x-goog-api-key"), "test-key");
  EXPECT_EQ(h.interaction->id, "int-1");
}

// A refusal must come before anything changes, so the checks go through all that the call could
// have touched: requests, events, the running stream, the stored id and standard output.
TEST(AnalyzeReport, RefusesARequestWithNothingOfTheReport) {
  test::TempDir dir;
  const std::string pdf = (dir.path() / "report.pdf").string();
  // The file exists and can be read, so the first case shows that a path alone does not make the
  // call send its contents.
  std::ofstream(pdf, std::ios::binary) << "%PDF-1.4 Patient Name: Jane Doe";
  const std::string refused = "Nothing of this report can be sent: it has no scanned images and no text.";
  struct Case {
    const char* name;
    ReportAnalysisRequest request;
  } cases[] = {
      {"only a path to a readable file", request_for(pdf)},
      {"empty image list and empty text", [&] { auto r = request_for(pdf); r.scrubbed_images = std::vector<std::string>{}; r.extracted_text = ""; return r; }()},
      {"the file's bytes given with a type", [&] { auto r = request_for(pdf); r.raw_file_base64 = "JVBERg=="; r.mime_type_hint = "application/pdf"; return r; }()},
      // Blanks, tab, line feeds, no-break space, ideographic space, line separator.
      {"text of white space only", [&] { auto r = request_for(pdf); r.extracted_text = " \t\r\n\u00a0\u3000\u2028\n"; return r; }()},
      {"white space text and an empty image list", [&] { auto r = request_for(pdf); r.extracted_text = "\u2003\n"; r.scrubbed_images = std::vector<std::string>{}; return r; }()},
  };
  for (auto& c : cases) {
    Harness h;
    // The server is ready to answer, so an empty request list can only come from the refusal.
    h.server.on_stream(h.server.stream({{data_line({"ok"}, "STOP")}}));
    h.interaction->id = "current-report";
    // The stream of the report on screen, still running: the refusal must not end it.
    CancelReceiver running = gemini::install_cancel(*h.cancel);
    Console console;
    EXPECT_EQ(analyze(h, c.request, &console), refused) << c.name;
    EXPECT_TRUE(h.server.requests_to("streamGenerateContent").empty()) << c.name;
    EXPECT_TRUE(h.app->events().empty()) << c.name;
    EXPECT_FALSE(running.cancelled()) << c.name;
    EXPECT_EQ(h.interaction->id, "current-report") << c.name;
    EXPECT_EQ(console.out, "") << c.name;
    // Searched for and not compared whole, because the start line is printed before it.
    EXPECT_NE(console.err.find("[vantrel] analyze_report: " + refused + "\n"), std::string::npos) << console.err;
  }
}

// A key from the environment wins whenever it is set to valid UTF-8, even to an empty string;
// otherwise the default from the settings is used.
TEST(AnalyzeReport, KeyChoice) {
  struct Case {
    std::optional<std::string> env_value;
    std::string key;
  } cases[] = {
      {std::nullopt, "default-key"},
      {"env-key", "env-key"},
      {"", ""},                   // set but empty: sent empty
      {"bad\xFF", "default-key"},  // not valid UTF-8: as if unset
  };
  for (const auto& c : cases) {
    Harness h;
    // The raw peer keeps the request bytes, which shows the header line exactly as it was sent.
    // Its empty 200 answer counts as a complete stream, so the call succeeds.
    RawPeer peer("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
    h.settings.base_url = peer.base_url();
    if (c.env_value) {
      (*h.env)["GEMINI_API_KEY"] = *c.env_value;
    } else {
      h.env->erase("GEMINI_API_KEY");
    }
    ReportAnalysisRequest r = request_for("x");
    r.extracted_text = "t";
    Console console;
    EXPECT_EQ(analyze(h, r, &console), std::nullopt);
    ASSERT_FALSE(peer.received().empty());
    // With an empty key the header is still sent, with nothing after the colon.
    const std::string line = c.key.empty() ? "\r\nx-goog-api-key:\r\n" : "\r\nx-goog-api-key: " + c.key + "\r\n";
    EXPECT_NE(peer.received()[0].find(line), std::string::npos) << peer.received()[0];
    EXPECT_EQ(peer.received()[0].find("key="), std::string::npos);
    // An empty string is found in any text, so this check makes sense only for a key that has
    // characters.
    if (!c.key.empty()) {
      EXPECT_EQ(console.out.find(c.key), std::string::npos);
      EXPECT_EQ(console.err.find(c.key), std::string::npos);
    }
  }
}

// 299 and 300 lie on either side of the upper bound of success. The others show how the status,
// its standard phrase and the body are put together.
TEST(AnalyzeReport, StatusOutsideSuccess) {
  struct Case {
    int status;
    std::optional<std::string> error;
  } cases[] = {
      {404, "Gemini API error (404 Not Found): x"},
      {429, "Gemini API error (429 Too Many Requests): x"},
      {300, "Gemini API error (300 Multiple Choices): x"},
      {299, std::nullopt},
  };
  for (const auto& c : cases) {
    Harness h;
    h.server.on_stream([&](const httplib::Request&, httplib::Response& res) {
      res.status = c.status;
      res.set_content(c.status == 299 ? data_line({"fine"}) : "x", "text/plain");
    });
    // Reached only by the 299 case. A failed seeding does not change the result of the analysis.
    h.server.on_interactions(FakeGemini::reply(500, "no"));
    ReportAnalysisRequest r = request_for("x");
    r.extracted_text = "text";
    Console console;
    EXPECT_EQ(analyze(h, r, &console), c.error) << c.status;
    if (c.error) {
      EXPECT_EQ(h.rows(), (std::vector<Row>{{"", kMax, true, true}}));
      // The error is printed twice on purpose: once as a log line, and once by report_error under
      // the operation's name.
      EXPECT_NE(console.err.find("[vantrel] " + *c.error + "\n"), std::string::npos) << console.err;
      EXPECT_NE(console.err.find("[analyze_report] " + *c.error + "\n"), std::string::npos) << console.err;
      EXPECT_TRUE(h.server.requests_to("interactions").empty());
    } else {
      EXPECT_EQ(h.rows(), (std::vector<Row>{{"fine", 1, false, false}, {"", 2, true, false}}));
    }
  }
}

// In each case one piece of text arrives before the failure and must stay as the first row. A
// time-out is closed with kMax, whereas a broken stream is closed with the next number, 2.
TEST(AnalyzeReport, StreamFailuresEndTheCallWithoutSeeding) {
  struct Case {
    const char* name;
    StreamScript script;
    std::chrono::milliseconds deadline;
    std::string error;
    Row closing;
  } cases[] = {
      {"deadline while stalled", {{data_line({"a"})}, StreamScript::Ending::Stall}, 300ms, "Analysis timed out.", {"", kMax, true, true}},
      {"reset mid-stream", {{data_line({"a"})}, StreamScript::Ending::Reset}, 10s, "Stream read error: ", {"", 2, true, true}},
      {"error in the stream", {{data_line({"a"}), "data: {\"error\":{\"message\":\"Overloaded\"}}\r\n\r\n"}}, 10s,
       "Stream read error: Overloaded", {"", 2, true, true}},
  };
  for (auto& c : cases) {
    Harness h;
    h.settings.analysis_deadline = c.deadline;
    h.server.on_stream(h.server.stream(c.script));
    // An id left from an earlier report; it must be gone afterwards even though this analysis
    // fails.
    h.interaction->id = "stale";
    ReportAnalysisRequest r = request_for("x");
    r.extracted_text = "text";
    Console console;
    const auto result = analyze(h, r, &console);
    // Ends the stall of the first case, now that the result is in.
    h.server.release();
    ASSERT_TRUE(result) << c.name;
    // Only the beginning is compared, because the reset case gives just the fixed start of its
    // message.
    EXPECT_EQ(result->rfind(c.error, 0), 0u) << c.name << ": " << *result;
    const auto rows = h.rows();
    ASSERT_EQ(rows.size(), 2u) << c.name;
    EXPECT_EQ(rows[0], (Row{"a", 1, false, false})) << c.name;
    EXPECT_EQ(rows[1], c.closing) << c.name;
    EXPECT_EQ(console.err, "[vantrel] analyze_report: start (path=x)\n") << c.name;  // never through report_error
    EXPECT_EQ(h.interaction->id, std::nullopt) << c.name;
    h.app.reset();  // waits for any task the call started
    EXPECT_TRUE(h.server.requests_to("interactions").empty()) << c.name;
  }
}

// Nested too deep to parse: skipped like any line that does not parse.
TEST(AnalyzeReport, DeeplyNestedStreamLineIsSkipped) {
  Harness h;
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  // The deep value sits under "error", so a line taken for an error would fail the call. A skipped
  // line uses up no number either: "fine" still gets 1.
  h.server.on_stream(h.server.stream({{"data: {\"error\": " + deep + "}\r\n\r\n", data_line({"fine"}, "STOP")}}));
  h.server.on_interactions(FakeGemini::reply(500, "no"));
  ReportAnalysisRequest r = request_for("x");
  r.extracted_text = "t";
  EXPECT_EQ(analyze(h, r), std::nullopt);
  EXPECT_EQ(h.rows(), (std::vector<Row>{{"fine", 1, false, false}, {"", 2, true, false}}));
}

// Nothing listens on the port, so both attempts fail while connecting. The first failure gives a
// retry notice and the second the final error, which is printed and returned.
TEST(AnalyzeReport, NoConnectionFailsAfterOneRetry) {
  Harness h;
  h.settings.base_url = "http://127.0.0.1:" + std::to_string(gemini::testing::closed_port());
  ReportAnalysisRequest r = request_for("x");
  r.extracted_text = "t";
  Console console;
  EXPECT_EQ(analyze(h, r, &console), "Gemini request failed after retry: error sending request");
  // Without any response no closing event is sent; the failure is known from the returned text
  // alone.
  EXPECT_TRUE(h.app->events().empty());
  EXPECT_NE(console.err.find("[analyze_report] network error, retrying in 1s: error sending request\n"), std::string::npos);
  EXPECT_NE(console.err.find("[analyze_report] Gemini request failed after retry: error sending request\n"), std::string::npos);
}

// A second analysis on the same cancel handle and the cancel command must look the same to the
// first call. When a new analysis does it, that one must also run to its end undisturbed.
TEST(AnalyzeReport, SecondAnalysisOrCancelCommandEndsAStreamingOne) {
  for (bool by_new_analysis : {true, false}) {
    Harness h;
    h.server.on_stream(h.server.stream({{data_line({"first"})}, StreamScript::Ending::Stall}));
    // Stream replies are handed out in order: the first call gets the stalling one and a second
    // call this one.
    h.server.on_stream(h.server.stream({{data_line({"second"}, "STOP")}}));
    h.server.on_interactions(FakeGemini::reply(500, "no"));
    // A window of its own keeps the rows of the second analysis apart from those of the first.
    gemini::testing::RecordingApp second_window;
    ReportAnalysisRequest r = request_for("x");
    r.extracted_text = "t";
    auto first = std::async(std::launch::async, [&] {
      return analyze_report(*h.app, r, h.cancel, h.interaction, h.settings);
    });
    // The first text must be out before the cancel, or the call could end before its stream began
    // and close with number 1 instead of 2.
    ASSERT_TRUE(h.app->wait_for_event("inference_stream"));
    if (by_new_analysis) {
      EXPECT_EQ(analyze_report(second_window, r, h.cancel, h.interaction, h.settings), std::nullopt);
      EXPECT_EQ(gemini::testing::inference_rows(second_window),
                (std::vector<Row>{{"second", 1, false, false}, {"", 2, true, false}}));
    } else {
      h.cancel_analysis();
    }
    EXPECT_EQ(first.get(), "Analysis cancelled");
    EXPECT_EQ(h.rows(), (std::vector<Row>{{"first", 1, false, false}, {"", 2, true, true}}));
    h.server.release();
  }
}

// Before any body is read the call still ends at once, with the closing event of a cancelled
// stream, and nothing is reported: waiting for the head, pausing to retry, reading an error body.
TEST(AnalyzeReport, CancelEndsTheCallInEveryWaitBeforeTheStream) {
  SilentPeer silent;
  // Announces 100 bytes and sends 7, so whoever reads the error body is left waiting.
  SilentPeer error_body_stalls("HTTP/1.1 500 Internal Server Error\r\nContent-Length: 100\r\n\r\npartial");
  struct Case {
    const char* name;
    std::string base_url;
    SilentPeer* peer;  // waited for before the cancel; none: the wait is the pause
  } cases[] = {
      {"response head", silent.base_url(), &silent},
      {"retry pause", "http://127.0.0.1:" + std::to_string(gemini::testing::closed_port()), nullptr},
      {"error body", error_body_stalls.base_url(), &error_body_stalls},
  };
  for (const auto& c : cases) {
    Harness h;
    h.settings.base_url = c.base_url;
    // All three waits last 60 seconds, so a call that is back within 20 was ended by the cancel
    // and not by a time-out.
    h.settings.head_timeout = 60s;
    h.settings.retry_delay = 60s;
    h.settings.error_body_timeout = 60s;
    ReportAnalysisRequest r = request_for("x");
    r.extracted_text = "t";
    Console console;
    const auto start = std::chrono::steady_clock::now();
    auto call = std::async(std::launch::async, [&] { return analyze(h, r, &console); });
    if (c.peer) {
      ASSERT_TRUE(c.peer->wait_for_accepted(1)) << c.name;
    }
    // Gives the call time to move on from connecting into the wait that the case is about.
    std::this_thread::sleep_for(200ms);
    h.cancel_analysis();
    EXPECT_EQ(call.get(), "Analysis cancelled") << c.name;
    EXPECT_LT(std::chrono::steady_clock::now() - start, 20s) << c.name;
    // No text came before it, so the closing event has number 1, and not kMax as after an HTTP
    // error.
    EXPECT_EQ(h.rows(), (std::vector<Row>{{"", 1, true, true}})) << c.name;
    // Reported failures begin with "Gemini" after the scope. The retry notice of the pause case
    // does not, and is allowed.
    EXPECT_EQ(console.err.find("[analyze_report] Gemini"), std::string::npos) << c.name << ": " << console.err;
  }
}

// An error body is read for a bounded time and up to a bounded size.
TEST(AnalyzeReport, ErrorBodyIsBoundedInTimeAndSize) {
  SilentPeer stalls("HTTP/1.1 500 Internal Server Error\r\nContent-Length: 100\r\n\r\npartial");
  FakeGemini long_body;
  // One byte of room is left before the limit and the next character takes two, so the cut must
  // leave that character out whole.
  long_body.on_stream(FakeGemini::reply(500, std::string(gemini::kErrorBodyLimit - 1, 'e') + "\xC3\xA9" + "tail"));
  struct Case {
    std::string base_url;
    std::string error;
  } cases[] = {
      {stalls.base_url(), "Gemini API error (500 Internal Server Error): "},
      {long_body.base_url(), "Gemini API error (500 Internal Server Error): " + std::string(gemini::kErrorBodyLimit - 1, 'e')},
  };
  for (const auto& c : cases) {
    Harness h;
    h.settings.base_url = c.base_url;
    h.settings.error_body_timeout = 200ms;
    ReportAnalysisRequest r = request_for("x");
    r.extracted_text = "t";
    // For the stalled body the expected text ends after the colon: what had arrived by the
    // time-out, "partial", is not used.
    EXPECT_EQ(analyze(h, r), c.error);
    EXPECT_EQ(h.rows(), (std::vector<Row>{{"", kMax, true, true}}));
  }
}

// Makes the first seeding finish after the second analysis has begun, so that its id belongs to a
// generation that is no longer current.
TEST(AnalyzeReport, LateSeedingOfAnEarlierAnalysisStoresNothing) {
  Harness h;
  h.server.on_stream(h.server.stream({{data_line({"ok"}, "STOP")}}));
  h.server.on_interactions(h.server.stall());                      // the first analysis's seeding answers late
  h.server.on_interactions(FakeGemini::reply(503, "unavailable"));  // the second one's fails
  ReportAnalysisRequest r = request_for("x");
  r.extracted_text = "t";
  EXPECT_EQ(analyze(h, r), std::nullopt);
  // Without this wait the second seeding could reach the server first and get the stalled reply
  // meant for the first.
  ASSERT_TRUE(h.server.wait_for_requests(2));  // the stream and the first seeding
  EXPECT_EQ(analyze(h, r), std::nullopt);
  // Two streams and two seedings; from here on the second failure is on its way and only the first
  // seeding is held back.
  ASSERT_TRUE(h.server.wait_for_requests(4));
  h.server.release();  // now the first seeding gets its id
  h.app.reset();       // waits for both seeding tasks
  // The first id came too late to count and the second seeding got none, so nothing is stored,
  // while the generation shows both analyses.
  EXPECT_EQ(h.interaction->id, std::nullopt);
  EXPECT_EQ(h.interaction->generation, 2u);
}

}  // namespace
}  // namespace vantrel::gemini
