/*
 * Tests the stream reader twice over: first against scripted bodies held in memory, then against a
 * fake HTTP server on a real socket. A run feeds chunks to stream_response, records what it emits,
 * and compares the rows of text, sequence number, done flag and error flag with the expected ones.
 * Together the cases pin down the numbering, the single closing event, the ways a stream can fail
 * or be cancelled, and the missing closing event after a deadline. The cancel sender has to
 * outlive an undisturbed run, because dropping it counts as a cancel.
 */
#include "gemini/stream_reader.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <deque>
#include <thread>

#include "gemini/inference_event.h"
#include "gemini/testing/recording_app.h"
#include "gemini/wire.h"
#include "support/fake_gemini.h"

namespace vantrel::gemini {
namespace {

using test::data_line;
using test::FakeGemini;
using testing::inference_rows;
using testing::RecordingApp;
using testing::Row;
using test::StreamScript;
using Kind = StreamResult::Kind;
using namespace std::chrono_literals;

// A body that hands out scripted items, then either ends or waits like a silent server.
class ScriptedBody : public BodyStream {
 public:
  // With stall_after set, the body blocks once its items are used up; otherwise it reports End.
  explicit ScriptedBody(std::vector<std::string> chunks, bool stall_after = false) : stall_(stall_after) {
    for (auto& c : chunks) items_.push_back(BodyItem{BodyItem::Kind::Chunk, std::move(c), {}});
  }
  // Queued behind the chunks, so the failure surfaces only after they have been read.
  void then_fail(std::string description) {
    items_.push_back(BodyItem{BodyItem::Kind::Failed, {}, std::move(description)});
  }
  // Scripted items are handed out first, without a look at the deadline or at interrupted; both
  // count only once the queue is empty and the body stalls.
  BodyItem next(std::optional<Clock::time_point> deadline, const std::function<bool()>& interrupted) override {
    if (!items_.empty()) {
      BodyItem item = std::move(items_.front());
      items_.pop_front();
      return item;
    }
    if (!stall_) return BodyItem{BodyItem::Kind::End, {}, {}};
    // The lock is held from the interrupted check until the wait releases it. The waker takes the
    // same mutex, so its notification cannot fall into the gap between the two and be lost.
    std::unique_lock lock(*mutex_);
    for (;;) {
      if (interrupted && interrupted()) return BodyItem{BodyItem::Kind::Interrupted, {}, {}};
      if (deadline && Clock::now() >= *deadline) return BodyItem{BodyItem::Kind::DeadlinePassed, {}, {}};
      // A wake-up proves nothing by itself, spurious ones included, so the loop goes round and
      // checks both conditions again.
      if (deadline) cv_->wait_until(lock, *deadline);
      else cv_->wait(lock);
    }
  }
  std::function<void()> waker() override {
    // The lambda holds its own shared pointers, so it can still be called after the body has been
    // destroyed.
    return [m = mutex_, cv = cv_] {
      std::lock_guard lock(*m);
      cv->notify_all();
    };
  }

 private:
  std::deque<BodyItem> items_;
  bool stall_;
  std::shared_ptr<std::mutex> mutex_ = std::make_shared<std::mutex>();
  std::shared_ptr<std::condition_variable> cv_ = std::make_shared<std::condition_variable>();
};

struct ChunkRun {
  StreamResult result;
  std::vector<Row> rows;
};

// Runs the reader over the chunks with no deadline and no cancel, and gives both its result and
// the recorded rows.
ChunkRun run_chunks(std::vector<std::string> chunks) {
  RecordingApp app;
  ScriptedBody body(std::move(chunks));
  // tx stays in scope until the function returns; letting it go earlier would cancel the run.
  auto [tx, rx] = make_cancel_channel();
  // The rows are filled in afterwards, since they are complete only when the reader has returned.
  ChunkRun run{stream_response(app, body, std::move(rx), std::nullopt), {}};
  run.rows = inference_rows(app);
  return run;
}

// A part flagged as a thought: its text must not show up as an event, nor use up a sequence
// number.
const std::string kThought =
    R"(data: {"candidates":[{"content":{"parts":[{"text":"hidden","thought":true}]}}]})"
    "\r\n\r\n";

// CRLF and LF lines, multi-byte characters, a comment, a thought, a broken line, and text after
// the finish reason that must never be read.
const std::string kFixture = ": keep-alive\r\n" + data_line({"Caf\xC3\xA9 ", "\xF0\x9F\x94\xB4 high"}, "", "\r\n") +
                             kThought + "data: {\"candidates\":[{\"content\"\n\n" + data_line({"\xE7\xAE\x80\xE4\xBD\x93"}) +
                             data_line({"end"}, "STOP", "\r\n") + data_line({"never"});

// The first data line holds two texts and yields 1 and 2. The comment, the thought and the broken
// line take no number, so the next text is 3 and "end" is 4. Its finish reason then closes the
// stream with 5, and "never" does not appear.
const std::vector<Row> kFixtureRows = {
    {"Caf\xC3\xA9 ", 1, false, false}, {"\xF0\x9F\x94\xB4 high", 2, false, false}, {"\xE7\xAE\x80\xE4\xBD\x93", 3, false, false},
    {"end", 4, false, false},          {"", 5, true, false},
};

// Where the network cuts the body must not matter. The cuts run from 1 to size - 1, so both halves
// are non-empty, and they fall between CR and LF, inside multi-byte characters and inside the
// JSON.
TEST(StreamReader, FixtureGivesTheSameEventsSplitAtEveryByteOffset) {
  const ChunkRun whole = run_chunks({kFixture});
  ASSERT_EQ(whole.rows, kFixtureRows);
  for (std::size_t cut = 1; cut < kFixture.size(); ++cut) {
    const ChunkRun split = run_chunks({kFixture.substr(0, cut), kFixture.substr(cut)});
    // ASSERT ends the test at the first bad cut and names it, instead of reporting a failure for
    // many offsets.
    ASSERT_EQ(split.rows, kFixtureRows) << "cut at " << cut;
    ASSERT_EQ(split.result.kind, Kind::Success);
  }
  // The extreme case: one chunk per byte, so a line is complete only after many appends.
  std::vector<std::string> bytes;
  for (char c : kFixture) bytes.emplace_back(1, c);
  EXPECT_EQ(run_chunks(bytes).rows, kFixtureRows);
}

// A table of whole streams with their expected rows. The closing row's number is one more than the
// count of texts emitted: texts x and y give 1 and 2, so the close is 3; with no text at all it is
// 1.
TEST(StreamReader, EndingsAndNumbering) {
  struct Case {
    const char* name;
    std::vector<std::string> chunks;
    std::vector<Row> rows;
    Kind kind;
    std::string error;
  } cases[] = {
      {"no data line", {"event: ping\n\n: comment\n"}, {{"", 1, true, false}}, Kind::Success, ""},
      {"empty body", {}, {{"", 1, true, false}}, Kind::Success, ""},
      {"text after the last line feed is dropped", {data_line({"a"}) + "data: {\"candidates\":[{\"content\":{\"parts\":[{\"text\":\"b\"}]}}]}"},
       {{"a", 1, false, false}, {"", 2, true, false}}, Kind::Success, ""},
      {"two texts and a finish reason in one line; later lines unread", {data_line({"x", "y"}, "MAX_TOKENS") + data_line({"z"})},
       {{"x", 1, false, false}, {"y", 2, false, false}, {"", 3, true, false}}, Kind::Success, ""},
      {"OTHER does not close", {data_line({"x"}, "OTHER") + data_line({"y"})},
       {{"x", 1, false, false}, {"y", 2, false, false}, {"", 3, true, false}}, Kind::Success, ""},
      {"finish reason before any text", {data_line({}, "SAFETY")}, {{"", 1, true, false}}, Kind::Success, ""},
      {"broken line skipped, numbering unbroken", {data_line({"a"}) + "data: {oops\n" + data_line({"b"})},
       {{"a", 1, false, false}, {"b", 2, false, false}, {"", 3, true, false}}, Kind::Success, ""},
      {"empty text does not advance seq", {data_line({"", "a"})}, {{"a", 1, false, false}, {"", 2, true, false}}, Kind::Success, ""},
      {"error member is a read error", {data_line({"a"}) + "data: {\"error\":{\"code\":429,\"message\":\"Quota exceeded\"}}\n" + data_line({"b"})},
       {{"a", 1, false, false}, {"", 2, true, true}}, Kind::Failed, "Stream read error: Quota exceeded"},
  };
  // EXPECT with the case name lets the remaining cases run after one has failed.
  for (const auto& c : cases) {
    const ChunkRun run = run_chunks(c.chunks);
    EXPECT_EQ(run.rows, c.rows) << c.name;
    EXPECT_EQ(run.result.kind, c.kind) << c.name;
    EXPECT_EQ(run.result.error, c.error) << c.name;
  }
}

// Texts that arrived before the failure stay emitted. Three of them take 1 to 3, so the closing
// event is number 4, flagged as both done and error.
TEST(StreamReader, ReadErrorAfterThreeChunks) {
  RecordingApp app;
  ScriptedBody body({data_line({"1"}), data_line({"2"}), data_line({"3"})});
  body.then_fail("connection reset");
  auto [tx, rx] = make_cancel_channel();
  const StreamResult result = stream_response(app, body, std::move(rx), std::nullopt);
  EXPECT_EQ(result.kind, Kind::Failed);
  EXPECT_EQ(result.error, "Stream read error: connection reset");
  ASSERT_EQ(inference_rows(app).size(), 4u);
  EXPECT_EQ(inference_rows(app).back(), (Row{"", 4, true, true}));
}

// The cancel is already in place when the reader starts. Its random choice of what to look at
// first may catch it before the body is asked or leave it to the body's interrupted check; the
// outcome must be the same.
TEST(StreamReader, CancelByFiringOrDroppingBeforeAnyChunk) {
  for (bool drop : {false, true}) {
    RecordingApp app;
    // It has to stall: a body that ended here could report End before the cancel was noticed, and
    // the run would count as a success.
    ScriptedBody body({}, true);
    auto [tx, rx] = make_cancel_channel();
    if (drop) {
      // Moving the sender into this block destroys it at the closing brace, which is the drop
      // under test.
      CancelSender gone = std::move(tx);
    } else {
      tx.fire();
    }
    const StreamResult result = stream_response(app, body, std::move(rx), std::nullopt);
    EXPECT_EQ(result.error, "Analysis cancelled");
    EXPECT_EQ(inference_rows(app), (std::vector<Row>{{"", 1, true, true}})) << "drop=" << drop;
  }
}

// Covers a cancel from another thread while the reader has nothing left to read.
TEST(StreamReader, CancelWakesAWaitingReader) {
  RecordingApp app;
  ScriptedBody body({data_line({"a"})}, true);
  auto [tx, rx] = make_cancel_channel();
  // Fires only after the first event has been recorded, so the row for "a" is certain to come
  // before the closing one.
  std::thread canceller([&] {
    while (app.events().empty()) std::this_thread::sleep_for(1ms);
    tx.fire();
  });
  const StreamResult result = stream_response(app, body, std::move(rx), std::nullopt);
  canceller.join();
  EXPECT_EQ(result.error, "Analysis cancelled");
  EXPECT_EQ(inference_rows(app), (std::vector<Row>{{"a", 1, false, false}, {"", 2, true, true}}));
}

// The chunk is delivered at once, then the body waits until the 300 ms are over. The only row is
// the text: closing the stream is left to the caller.
TEST(StreamReader, DeadlineAbandonsTheReaderWithoutAClosingEvent) {
  RecordingApp app;
  ScriptedBody body({data_line({"a"})}, true);
  auto [tx, rx] = make_cancel_channel();
  const StreamResult result = stream_response(app, body, std::move(rx), Clock::now() + 300ms);
  EXPECT_EQ(result.kind, Kind::TimedOut);
  EXPECT_EQ(inference_rows(app), (std::vector<Row>{{"a", 1, false, false}}));
}

TEST(StreamReader, DeadlineCutsAStreamThatKeepsDelivering) {
  // A body that never runs dry: only the check on every cycle can end it.
  class Endless : public BodyStream {
   public:
    // Ignores both arguments and always has another chunk, so it never reports DeadlinePassed or
    // Interrupted itself.
    BodyItem next(std::optional<Clock::time_point>, const std::function<bool()>&) override {
      std::this_thread::sleep_for(1ms);
      return BodyItem{BodyItem::Kind::Chunk, data_line({"more"}), {}};
    }
    // Nothing here waits on a condition, so there is nothing to wake.
    std::function<void()> waker() override { return [] {}; }
  } body;
  RecordingApp app;
  auto [tx, rx] = make_cancel_channel();
  const StreamResult result = stream_response(app, body, std::move(rx), Clock::now() + 30ms);
  EXPECT_EQ(result.kind, Kind::TimedOut);
  const std::vector<Row> rows = inference_rows(app);  // chunks only: no closing event
  // How many chunks fit into 30 ms depends on timing, so the count is left open. Row i must carry
  // number i + 1, and a closing event would fail the comparison by its empty text and done flag.
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i], (Row{"more", i + 1, false, false}));
}

// Compares the serialized text, because parsed rows would hide the field order. The largest
// unsigned 64-bit id must keep all its digits, and a missing id must be written as null rather
// than left out.
TEST(StreamReader, EveryEventCarriesTheRequestIdInItsWireOrder) {
  struct Case {
    const char* name;
    std::optional<std::uint64_t> request_id;
    const char* id_text;
  } cases[] = {{"the page's id", 41, "41"}, {"the largest id", 18446744073709551615ull, "18446744073709551615"}, {"no id", std::nullopt, "null"}};
  for (const auto& c : cases) {
    RecordingApp app;
    ScriptedBody body({data_line({"a"})});
    auto [tx, rx] = make_cancel_channel();
    ASSERT_EQ(stream_response(RequestEvents(app, c.request_id), body, std::move(rx), std::nullopt).kind, Kind::Success);
    const auto events = app.events();
    ASSERT_EQ(events.size(), 2u) << c.name;
    EXPECT_EQ(events[0].wire, std::string(R"({"text":"a","seq":1,"is_done":false,"is_error":false,"request_id":)") + c.id_text + "}") << c.name;
    EXPECT_EQ(events[1].wire, std::string(R"({"text":"","seq":2,"is_done":true,"is_error":false,"request_id":)") + c.id_text + "}") << c.name;
  }
}

// An exception from the event sink must neither end the stream nor disturb the numbering.
TEST(StreamReader, FailingEmitsChangeNothing) {
  class Throwing : public RecordingApp {
   public:
    void emit(std::string_view event, const nlohmann::ordered_json& payload) override {
      // Recorded before the throw, so the rows show every attempted emit, the closing one
      // included.
      RecordingApp::emit(event, payload);
      throw std::runtime_error("no listener");
    }
  } app;
  ScriptedBody body({data_line({"a", "b"})});
  auto [tx, rx] = make_cancel_channel();
  EXPECT_EQ(stream_response(app, body, std::move(rx), std::nullopt).kind, Kind::Success);
  EXPECT_EQ(inference_rows(app), (std::vector<Row>{{"a", 1, false, false}, {"b", 2, false, false}, {"", 3, true, false}}));
}

// Checks the payload on its own, without a reader: the field order, the escaped quote in the text,
// the largest sequence number and the null id.
TEST(InferenceStreamPayload, FixedFieldOrder) {
  EXPECT_EQ((InferenceStreamPayload{"a\"b", 4, true, false, 3}.to_json().dump()),
            R"({"text":"a\"b","seq":4,"is_done":true,"is_error":false,"request_id":3})");
  EXPECT_EQ((InferenceStreamPayload{"", 18446744073709551615ull, true, true, std::nullopt}.to_json().dump()),
            R"({"text":"","seq":18446744073709551615,"is_done":true,"is_error":true,"request_id":null})");
}

// The same reader over a real socket.
struct NetRun {
  StreamResult result;
  std::vector<Row> rows;
};

// Opens a real request, runs the reader on its response and collects the rows. When after_open is
// given, it runs on a second thread and receives the cancel sender, so that it can act while the
// reader is blocked.
NetRun run_over_http(FakeGemini& server, std::optional<Clock::time_point> deadline = std::nullopt,
                     std::function<void(CancelSender&)> after_open = nullptr) {
  net::Request request = stream_request(server.base_url(), "k", "{}");
  auto opened = open_stream(request);
  auto* response = std::get_if<std::unique_ptr<net::Response>>(&opened);
  EXPECT_NE(response, nullptr);
  // The function returns a value, so ASSERT cannot be used; the failed expectation is recorded
  // above and this return avoids a null dereference.
  if (response == nullptr) return {};
  RecordingApp app;
  auto [tx, rx] = make_cancel_channel();
  std::thread helper;
  // The sender moves into the thread and is destroyed with it, so the helper's end also cancels.
  // Without a helper, tx stays in this scope and the run is left alone.
  if (after_open) helper = std::thread([&, tx = std::move(tx)]() mutable { after_open(tx); });
  NetRun run{stream_response(app, **response, std::move(rx), deadline), {}};
  // Destroying a joinable std::thread would terminate the program.
  if (helper.joinable()) helper.join();
  run.rows = inference_rows(app);
  return run;
}

TEST(StreamReaderOverHttp, ChunksSplitInsideLinesAndCharacters) {
  FakeGemini server;
  const std::string body = data_line({"Caf\xC3\xA9"}, "", "\r\n") + data_line({"fin"}, "STOP", "\r\n");
  // Position of the second byte of the two-byte "é". The chunks are then "data: {", which is 7
  // bytes, the text up to and including \xC3, and the rest from \xA9 on.
  const std::size_t in_char = body.find("\xA9");
  server.on_stream(server.stream({{body.substr(0, 7), body.substr(7, in_char - 7), body.substr(in_char)}}));
  const NetRun run = run_over_http(server);
  EXPECT_EQ(run.result.kind, Kind::Success);
  EXPECT_EQ(run.rows, (std::vector<Row>{{"Caf\xC3\xA9", 1, false, false}, {"fin", 2, false, false}, {"", 3, true, false}}));
}

// A body that simply ends counts as complete, so the closing event has no error flag.
TEST(StreamReaderOverHttp, BodyEndWithoutFinishReasonClosesNormally) {
  FakeGemini server;
  server.on_stream(server.stream({{data_line({"a"}), data_line({"b"})}}));
  const NetRun run = run_over_http(server);
  EXPECT_EQ(run.result.kind, Kind::Success);
  EXPECT_EQ(run.rows.back(), (Row{"", 3, true, false}));
}

TEST(StreamReaderOverHttp, ResetMidStreamIsAReadError) {
  FakeGemini server;
  server.on_stream(server.stream({{data_line({"1"}), data_line({"2"}), data_line({"3"})}, StreamScript::Ending::Reset}));
  const NetRun run = run_over_http(server);
  EXPECT_EQ(run.result.kind, Kind::Failed);
  // Only the prefix is fixed, as the rest of the text comes from the transport. It must not give
  // away the server's address, which the next check looks for.
  EXPECT_EQ(run.result.error.rfind("Stream read error: ", 0), 0u) << run.result.error;
  EXPECT_EQ(run.result.error.find("127.0.0.1"), std::string::npos);
  EXPECT_EQ(run.rows.back(), (Row{"", 4, true, true}));
}

TEST(StreamReaderOverHttp, StalledStreamEndsByCancelFiredOrDropped) {
  for (bool drop : {false, true}) {
    FakeGemini server;
    server.on_stream(server.stream({{data_line({"a"})}, StreamScript::Ending::Stall}));
    const NetRun run = run_over_http(server, std::nullopt, [drop](CancelSender& tx) {
      // Gives the reader time to emit "a" and block on the silent server; a cancel that came
      // sooner could leave the closing event as the only row.
      std::this_thread::sleep_for(50ms);
      if (drop) {
        CancelSender gone = std::move(tx);
      } else {
        tx.fire();
      }
    });
    EXPECT_EQ(run.result.error, "Analysis cancelled") << "drop=" << drop;
    EXPECT_EQ(run.rows, (std::vector<Row>{{"a", 1, false, false}, {"", 2, true, true}})) << "drop=" << drop;
  }
}

TEST(StreamReaderOverHttp, StalledStreamEndsAtTheDeadline) {
  FakeGemini server;
  server.on_stream(server.stream({{data_line({"a"})}, StreamScript::Ending::Stall}));
  // The deadline is an absolute time taken before the request is opened, so connecting uses up
  // part of the 300 ms.
  const NetRun run = run_over_http(server, Clock::now() + 300ms);
  EXPECT_EQ(run.result.kind, Kind::TimedOut);
  EXPECT_EQ(run.rows, (std::vector<Row>{{"a", 1, false, false}}));
}

}  // namespace
}  // namespace vantrel::gemini
