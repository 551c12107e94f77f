/*
 * Drives seed_interactions against a local fake service and checks its three visible results: the
 * text on standard error, the id in the state, and the events recorded by the app. A success
 * prints nothing, stores the id and emits one event, while a failure prints one line and leaves
 * the other two empty. A stale generation is the third outcome: silent, yet nothing is stored or
 * emitted.
 */
#include "gemini/seed_interactions.h"

#include <gtest/gtest.h>

#include "gemini/testing/raw_peers.h"
#include "gemini/testing/recording_app.h"
#include "support/fake_gemini.h"
#include "gemini/wire.h"

namespace vantrel::gemini {
namespace {

using testing::closed_port;
using test::FakeGemini;
using testing::RecordingApp;
using namespace std::chrono_literals;

constexpr const char* kClosing = "Please analyze this report and explain the results to me.";

// The default generation matches state_at(1), so the id is accepted unless a test makes the two
// differ.
SeedJob job(std::uint64_t generation = 1) {
  return SeedJob{"seed-key", "SYS\n\nRespond in English.",
                 nlohmann::json::array({inline_part("AAAA", "image/jpeg"), text_part(kClosing)}), generation};
}

std::shared_ptr<InteractionState> state_at(std::uint64_t generation) {
  auto state = std::make_shared<InteractionState>();
  state->generation = generation;
  return state;
}

// Capture surrounds just the call, so an empty return value means that no failure line was
// printed. The app and state belong to the caller, which inspects them afterwards.
std::string run_seed(RecordingApp& app, const SeedJob& seed, const std::shared_ptr<InteractionState>& state,
                     const std::string& base_url, std::chrono::milliseconds timeout = 5s) {
  Settings settings;
  settings.base_url = base_url;
  settings.seed_timeout = timeout;
  ::testing::internal::CaptureStderr();
  seed_interactions(app, seed, state, settings);
  return ::testing::internal::GetCapturedStderr();
}

TEST(SeedInteractions, StoresTheIdAndAnnouncesIt) {
  FakeGemini server;
  server.on_interactions(FakeGemini::reply(200, R"({"id":"int-42","outputs":[{"text":"ignored"}]})"));
  RecordingApp app;
  auto state = state_at(1);
  EXPECT_EQ(run_seed(app, job(), state, server.base_url()), "");
  EXPECT_EQ(state->id, "int-42");
  const auto ready = app.events_named("interaction_ready");
  ASSERT_EQ(ready.size(), 1u);
  // dump() keeps the JSON quotes, which shows that the payload is a bare string and not an object
  // holding the id.
  EXPECT_EQ(ready[0].payload.dump(), R"("int-42")");

  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].target, "/v1beta/interactions");
  EXPECT_EQ(requests[0].header("x-goog-api-key"), "seed-key");
  EXPECT_EQ(requests[0].header("Content-Type"), "application/json");
  // The body is compared as text. The object keys stand in alphabetical order because
  // nlohmann::json sorts them by default, while the parts keep their array order.
  EXPECT_EQ(requests[0].body,
            R"({"input":[{"data":"AAAA","mime_type":"image/jpeg","type":"image"},)"
            R"({"text":"Please analyze this report and explain the results to me.","type":"text"}],)"
            R"("model":"models/gemini-3-flash-preview","system_instruction":"SYS\n\nRespond in English."})");
}

// Guards the difference between an empty id and none: an emptiness test in place of the optional
// check would fail here.
TEST(SeedInteractions, EmptyIdIsAnIdToo) {
  FakeGemini server;
  server.on_interactions(FakeGemini::reply(200, R"({"id":""})"));
  RecordingApp app;
  auto state = state_at(1);
  EXPECT_EQ(run_seed(app, job(), state, server.base_url()), "");
  EXPECT_EQ(state->id, "");
  EXPECT_EQ(app.events_named("interaction_ready").size(), 1u);
}

TEST(SeedInteractions, EachFailurePrintsOneLineAndTouchesNothing) {
  FakeGemini server;
  // The opening {"x":" takes 6 bytes and the letters 293, so the two-byte character fills bytes
  // 300 and 301. The expected quote stops after 299 bytes, in front of that character and not
  // halfway through it.
  const std::string long_reply = R"({"x":")" + std::string(293, 'a') + "\xC3\xA9" + R"("})";
  // The seven replies pair up by position with the first seven cases below, so a new case needs
  // its reply at the same place. The eighth case uses a closed port and takes no reply.
  server.on_interactions(FakeGemini::reply(429, "slow down"));
  server.on_interactions(FakeGemini::reply(200, R"({"id":7})"));
  server.on_interactions(FakeGemini::reply(200, "not json"));
  server.on_interactions(FakeGemini::reply(200, long_reply));
  // This byte is not valid UTF-8; the printed line must carry the replacement character, EF BF BD,
  // in its place.
  server.on_interactions(FakeGemini::reply(503, "\xFF"));
  // Nesting this deep must end in the parser's depth error, not in exhausted stack.
  server.on_interactions(FakeGemini::reply(200, std::string(100'000, '[') + std::string(100'000, ']')));
  server.on_interactions(server.stall());
  const std::string prefix = "[vantrel] interactions seed failed: ";
  struct Case {
    std::string base_url;
    std::string line;  // whole line, or its start when starts_only
    bool starts_only;
  } cases[] = {
      {server.base_url(), prefix + "seed_interactions: API error (429 Too Many Requests): slow down\n", false},
      {server.base_url(), prefix + "seed_interactions: no id in response: {\"id\":7}\n", false},
      {server.base_url(), prefix + "seed_interactions: parse error: ", true},
      {server.base_url(), prefix + "seed_interactions: no id in response: " + long_reply.substr(0, 299) + "\n", false},
      {server.base_url(), prefix + "seed_interactions: API error (503 Service Unavailable): \xEF\xBF\xBD\n", false},
      {server.base_url(),
       prefix + "seed_interactions: parse error: error decoding response body: nested deeper than 512 levels\n", false},
      {server.base_url(), prefix + "seed_interactions: network error: error sending request\n", false},  // time-out
      {"http://127.0.0.1:" + std::to_string(closed_port()), prefix + "seed_interactions: network error: error sending request\n", false},
  };
  for (const auto& c : cases) {
    RecordingApp app;
    auto state = state_at(1);
    // The short time-out is what ends the stalled case; the other replies have to arrive within it
    // too.
    const std::string err = run_seed(app, job(), state, c.base_url, 200ms);
    // The rest of this line is the JSON parser's own wording, so the test pins down the start and
    // the single line feed.
    if (c.starts_only) {
      EXPECT_EQ(err.rfind(c.line, 0), 0u) << err;
      EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    } else {
      EXPECT_EQ(err, c.line);
    }
    EXPECT_EQ(state->id, std::nullopt) << c.line;
    EXPECT_TRUE(app.events().empty()) << c.line;
    // No failure line may contain the API key.
    EXPECT_EQ(err.find("seed-key"), std::string::npos);
  }
  server.release();
}

// The request itself succeeds, so nothing is printed: a late id is dropped silently and is not
// treated as a failure.
TEST(SeedInteractions, IdOfAnEarlierAnalysisIsDropped) {
  FakeGemini server;
  server.on_interactions(FakeGemini::reply(200, R"({"id":"old-report"})"));
  RecordingApp app;
  auto state = state_at(2);  // a newer analysis has begun since generation 1
  EXPECT_EQ(run_seed(app, job(1), state, server.base_url()), "");
  EXPECT_EQ(state->id, std::nullopt);
  EXPECT_TRUE(app.events().empty());
}

}  // namespace
}  // namespace vantrel::gemini
