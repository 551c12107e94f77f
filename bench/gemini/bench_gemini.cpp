// Prints how fast streamed-generation bodies are parsed (MB/s, against a bare line split of the
// same bytes), and how long a stalled stream takes from cancel to its closing event (against a
// poll() wake-up through a pipe). Measures; never fails.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>
#include <unistd.h>

#include "common/timing.h"
#include "gemini/sse_parser.h"
#include "gemini/stream_reader.h"
#include "gemini/testing/recording_app.h"
#include "gemini/wire.h"
#include "support/fake_gemini.h"

namespace {

using Clock = std::chrono::steady_clock;
using vantrel::bench::median;
using vantrel::bench::median_run_time;
using vantrel::test::data_line;

volatile std::size_t g_sink;  // keeps the work from being optimised away

// A realistic answer: short Markdown fragments, CRLF line ends, some multi-byte text.
std::string make_body(std::size_t target_bytes) {
  std::string body;
  const std::vector<std::string> fragments = {"### What needs attention\n- \xF0\x9F\x9F\xA1 Cholesterol is ",
                                           "nearly double the limit (", "7.9 mmol/L). Caf\xC3\xA9 au lait is fine; ",
                                           "walk 30 minutes a day and sleep well.\n"};
  // Cycles through the four fragments, so i = 5 takes the second one. Size is checked before each
  // append, so the body ends on a whole line and may pass the target by part of one.
  for (std::size_t i = 0; body.size() < target_bytes; ++i) body += data_line({fragments[i % fragments.size()]}, "", "\r\n");
  return body;
}


void bench_parser() {
  const std::string body = make_body(16u << 20);
  constexpr std::size_t kChunk = 16 * 1024;
  const double mb = static_cast<double>(body.size()) / (1024.0 * 1024.0);

  const double split = median_run_time(5, [&] {
    std::size_t lines = 0;
    // memchr returns null once no line end is left, which ends the loop; stepping p past each hit
    // keeps the same one from being found again.
    for (const char* p = body.data(); (p = static_cast<const char*>(std::memchr(p, '\n', body.data() + body.size() - p)));) {
      ++lines;
      ++p;
    }
    g_sink = lines;
  });
  const double parse = median_run_time(5, [&] {
    // A fresh buffer for each run, so nothing left over from the previous run is parsed again.
    vantrel::gemini::LineBuffer buffer;
    std::size_t texts = 0;
    // Chunks are cut at fixed offsets regardless of line ends, so a line can arrive in two
    // appends; the inner loop drains whatever lines are complete before the next chunk. substr
    // shortens the last chunk to what remains.
    for (std::size_t at = 0; at < body.size(); at += kChunk) {
      buffer.append(std::string_view(body).substr(at, kChunk));
      while (auto line = buffer.take_line()) texts += vantrel::gemini::read_event_line(*line).texts.size();
    }
    g_sink = texts;
  });
  std::printf("parser: %.1f MB of events in 16 KiB chunks\n", mb);
  std::printf("  bare line split      %9.1f MB/s\n", mb / split);
  std::printf("  line buffer + JSON   %9.1f MB/s   (%.1fx the bare split's time)\n", mb / parse, parse / split);
}

// Notes when the closing event arrives.
class ClosingClock : public vantrel::gemini::testing::RecordingApp {
 public:
  // Runs on the reader's thread while the main thread waits, hence the mutex. The time is taken
  // before the base class records the event, so that work is not counted as cancel latency. A
  // payload without "is_done" counts as not closing.
  void emit(std::string_view event, const nlohmann::ordered_json& payload) override {
    if (payload.value("is_done", false)) {
      std::lock_guard lock(mutex_);
      closed_at_ = Clock::now();
    }
    RecordingApp::emit(event, payload);
  }
  Clock::time_point closed_at() {
    std::lock_guard lock(mutex_);
    return closed_at_;
  }

 private:
  std::mutex mutex_;
  Clock::time_point closed_at_;
};

// Takes the sample at the truncated rank, without interpolation: for 30 samples p = 0.95 gives
// 0.95 * 29 = 27.55, so index 27, and p = 1.0 gives index 29, the maximum. v must not be empty,
// since size() - 1 would wrap around.
double percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  return v[static_cast<std::size_t>(p * static_cast<double>(v.size() - 1))];
}

void bench_cancel() {
  using namespace vantrel::gemini;
  constexpr int kRounds = 30;
  vantrel::test::FakeGemini server;
  server.on_stream(server.stream({{data_line({"first"})}, vantrel::test::StreamScript::Ending::Stall}));
  std::vector<double> cancel_ms;
  for (int i = 0; i < kRounds; ++i) {
    auto opened = open_stream(stream_request(server.base_url(), "k", "{}"));
    auto* response = std::get_if<std::unique_ptr<vantrel::net::Response>>(&opened);
    if (response == nullptr) {
      std::printf("cancel: could not reach the fake server\n");
      return;
    }
    ClosingClock app;
    auto [tx, rx] = vantrel::make_cancel_channel();
    // The lambda owns rx but borrows app and response, so both must outlive the task; reader.get()
    // below sees to that within each round.
    auto reader = std::async(std::launch::async, [&, rx = std::move(rx)]() mutable {
      return stream_response(app, **response, std::move(rx), std::nullopt);
    });
    app.wait_for_event("inference_stream");  // the reader now waits on a silent socket
    // A short pause so that the reader can get from emitting the first event back to waiting
    // before the cancel fires.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const auto fired = Clock::now();
    tx.fire();
    // Returns only when stream_response has finished, so closed_at() is read after the last event
    // was emitted.
    reader.get();
    cancel_ms.push_back(std::chrono::duration<double, std::milli>(app.closed_at() - fired).count());
  }
  server.release();

  // Baseline: waking a thread blocked in poll() on a pipe, the mechanism under the cancel path.
  std::vector<double> wake_ms;
  for (int i = 0; i < kRounds; ++i) {
    int fds[2];
    if (::pipe(fds) != 0) return;
    // Needs no lock: the waiter writes it before it exits, and it is read only after join().
    Clock::time_point woke;
    std::thread waiter([&] {
      pollfd pfd{fds[0], POLLIN, 0};
      ::poll(&pfd, 1, -1);
      woke = Clock::now();
    });
    // Gives the waiter time to block in poll(); if the byte were there first, poll() would return
    // at once and no wake-up would be measured.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const auto fired = Clock::now();
    (void)!::write(fds[1], "x", 1);
    waiter.join();
    ::close(fds[0]);
    ::close(fds[1]);
    wake_ms.push_back(std::chrono::duration<double, std::milli>(woke - fired).count());
  }
  const double mid = median(cancel_ms), baseline = median(wake_ms);
  std::printf("cancel of a stalled loopback stream to its closing event (%d rounds)\n", kRounds);
  std::printf("  median %.3f ms, p95 %.3f ms, max %.3f ms\n", mid, percentile(cancel_ms, 0.95),
              percentile(cancel_ms, 1.0));
  // A baseline of zero prints the ratio as 0.00x instead of dividing by it.
  std::printf("  baseline poll() wake-up through a pipe: median %.3f ms   (ratio %.2fx)\n", baseline,
              baseline > 0 ? mid / baseline : 0.0);
}

}  // namespace

int main() {
  bench_parser();
  bench_cancel();
  return 0;
}
