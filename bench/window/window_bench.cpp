// Measurements in the real window: vantrel-e2e on a private Xvfb display, driven by
// WebKitWebDriver, against loopback fake services (Gemini on 18731, the OCR files on 18734 from
// web/node_modules). Prints figures and ratios to a baseline; asserts nothing.
//
//   stream  A streamed analysis of 1,000 paced chunks: from the fake server's write of each chunk
//           to the page's inference_stream listener (and to the next animation frame), against
//           the page's own fetch to the same server. Both sides are put on the bench's steady
//           clock by an offset taken from the fastest of many fetch round trips. Then
//           cancel_analysis to the closing event of a stalled stream, against a bare invoke.
//   scan    The privacy scan of the report image, of a sparse 10-page PDF and of a dense one (60
//           result lines a page), chosen in the native open dialog: from the dialog's answer to
//           the analysis request reaching the fake Gemini service, with the app on all cores and
//           pinned to two (taskset -c 0,1). Baseline: native tesseract 5 (Debian's tesseract-ocr,
//           installed here with apt-get when missing) recognising the same PDF pages rendered at
//           the same scale (pdftoppm, 144 dpi), two at a time on the same two cores.
//   reports The same one-page scan (the report image) for a first report and a second one, and
//           for the first report after a restart, with the OCR files served from a loopback
//           server that shares 20 Mbit/s among its responses and holds each for 40 ms before it
//           answers: from the dialog's answer to the analysis request, and the bytes the OCR
//           server sent for each. Baseline: the first report, which downloads the OCR files.
//   frames  Intervals between animation frames while an answer streams into the report view
//           with about 48 KB of Markdown on screen, against the same window idle afterwards,
//           watched by the bench the same way; pooled over a few rounds of a fresh window.
//
//   cmake --build build-bench --target bench_window
//   build-bench/bench/window/bench_window [stream|scan|reports|frames|all]
//   BENCH_CHUNKS=1000 BENCH_CHUNK_MS=5 BENCH_ROUNDS=3 BENCH_APP=<vantrel-e2e> (defaults shown)
//   scan: BENCH_SCAN_UPLOADS=<word of the label, e.g. dense> BENCH_SCAN_ALL_CORES=1
//   reports: BENCH_ROUNDS=3 (each round starts from an empty cache)
//   frames: BENCH_FRAME_CHUNKS=320 BENCH_FRAME_CHUNK_MS=25 BENCH_FRAME_ROUNDS=6
//
// The fake services use fixed ports: run it while no desktop test or other vantrel-e2e runs.
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

#include "common/statistics.h"
#include "desktop.h"
#include "loopback.h"
#include "support/fake_gemini.h"
#include "support/inline_images.h"
#include "support/temp_dir.h"
#include "text_pdf.h"

namespace {

using namespace vantrel::e2e;
using vantrel::bench::median;
using nlohmann::json;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The figures; the app's own stdout (it inherits ours through the driver) goes to /dev/null.
FILE* g_out = stdout;

double now_ms() { return std::chrono::duration<double, std::milli>(Clock::now().time_since_epoch()).count(); }

int env_int(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::atoi(v) : fallback;
}

// ---------- figures ----------

struct Summary {
  std::size_t n = 0;
  double mean = NAN, p50 = NAN, p99 = NAN, max = NAN;
};

Summary summarize(std::vector<double> v) {
  Summary s;
  s.n = v.size();
  if (v.empty()) return s;
  std::sort(v.begin(), v.end());
  const auto at = [&](double q) {
    const auto rank = static_cast<std::size_t>(std::ceil(q * static_cast<double>(v.size())));
    return v[std::min(v.size() - 1, rank == 0 ? 0 : rank - 1)];
  };
  s.p50 = at(0.50);
  s.p99 = at(0.99);
  s.max = v.back();
  double sum = 0;
  for (double x : v) sum += x;
  s.mean = sum / static_cast<double>(v.size());
  return s;
}

void print_row(const char* label, const Summary& s) {
  std::fprintf(g_out, "  %-44s n=%4zu  mean %7.2f  p50 %7.2f  p99 %7.2f  max %7.2f ms\n", label, s.n, s.mean, s.p50,
               s.p99, s.max);
}

// ---------- the fake Gemini service ----------

// What the next streamed-generation request is answered with.
struct StreamPlan {
  int chunks = 1;
  std::chrono::microseconds interval{0};
  bool stall = false;  // after the chunks, hold the stream open until release()
  std::vector<std::string> texts;  // the chunks' texts when given, else chunk_text(i)
};

std::string sse_text(const std::string& text, bool finish) {
  return vantrel::test::data_line({text}, finish ? "STOP" : "", "\r\n");
}

// The chunk text carries its index, so receipts match writes even if chunks were merged.
std::string chunk_text(int i) {
  char mark[16];
  std::snprintf(mark, sizeof mark, "[#%d]", i);
  return std::string(mark) + " Your haemoglobin is **within** the usual range. ";
}

// Streams as planned and notes, on the bench's clock, when each chunk was written, when each
// analysis request arrived and when each ping from the page was answered.
class BenchGemini {
 public:
  BenchGemini() {
    server_.on_stream([this](const httplib::Request& req, httplib::Response& res) {
      const double arrived = now_ms();
      const int images = static_cast<int>(vantrel::test::inline_images_of(json::parse(req.body, nullptr, false)).size());
      StreamPlan plan;
      {
        std::lock_guard lock(mutex_);
        plan = plan_;
        arrivals_.push_back({arrived, images});
      }
      changed_.notify_all();
      server_.stream(script_of(plan))(req, res);
    });
    server_.on_interactions(vantrel::test::FakeGemini::reply(200, R"({"id":"bench-interaction","outputs":[]})"));
  }

  bool listening() const { return server_.listening(); }

  // A stalled stream of an earlier plan waits for the next release().
  void plan(StreamPlan p) {
    server_.hold();
    std::lock_guard lock(mutex_);
    plan_ = p;
    arrivals_.clear();
    written_.assign(static_cast<std::size_t>(p.chunks), NAN);
  }
  void release() { server_.release(); }
  std::vector<double> written() {
    std::lock_guard lock(mutex_);
    return written_;
  }
  std::map<int, double> pings() {
    std::lock_guard lock(mutex_);
    return pings_;
  }
  struct Arrival {
    double at;
    int images;
  };
  std::optional<Arrival> wait_for_request(std::chrono::seconds timeout) {
    std::unique_lock lock(mutex_);
    if (!changed_.wait_for(lock, timeout, [this] { return !arrivals_.empty(); })) return std::nullopt;
    return arrivals_.front();
  }

 private:
  vantrel::test::StreamScript script_of(const StreamPlan& plan) {
    vantrel::test::StreamScript script{.ending = plan.stall ? vantrel::test::StreamScript::Ending::Stall
                                                            : vantrel::test::StreamScript::Ending::Finish,
                                       .gap = 0us,
                                       .interval = plan.interval,
                                       .closing = sse_text("", true)};
    for (int i = 0; i < plan.chunks; ++i) {
      const auto ui = static_cast<std::size_t>(i);
      script.chunks.push_back(sse_text(ui < plan.texts.size() ? plan.texts[ui] : chunk_text(i), false));
    }
    // A chunk's time is taken just before its write and kept once the write went through.
    auto before = std::make_shared<double>(0);
    script.before_write = [before](std::size_t) { *before = now_ms(); };
    script.after_write = [this, before, chunks = static_cast<std::size_t>(plan.chunks)](std::size_t i, bool ok) {
      std::lock_guard lock(mutex_);
      if (ok && i < chunks && i < written_.size()) written_[i] = *before;
    };
    return script;
  }

  void answer_ping(const httplib::Request& req, httplib::Response& res) {
    const double t = now_ms();
    const int id = std::atoi(req.get_param_value("i").c_str());
    {
      std::lock_guard lock(mutex_);
      pings_[id] = t;
    }
    res.set_header("Access-Control-Allow-Origin", "*");
    res.set_header("Cache-Control", "no-store");
    res.set_content("ok", "text/plain");
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  StreamPlan plan_;
  std::vector<double> written_;
  std::map<int, double> pings_;
  std::vector<Arrival> arrivals_;
  // Last: stops before what its handlers use. No Nagle delay, so that chunks leave as written.
  vantrel::test::FakeGemini server_{{.port = kGeminiPort,
                                     .no_delay = true,
                                     .more_routes = [this](httplib::Server& http) {
                                       http.Get("/bench/ping", [this](const httplib::Request& req, httplib::Response& res) {
                                         answer_ping(req, res);
                                       });
                                     }}};
};

// ---------- part 1: stream latency and cancel ----------

// Every inference_stream event the page hears, with performance.now() at receipt and at the next
// animation frame; when armed, the first chunk of a stream triggers cancel_analysis.
constexpr const char* kListen = R"JS(
  const done = arguments[0];
  const b = window.__bench = { recv: [], frames: [], cancel: null };
  window.__VANTREL_IPC__.listen('inference_stream', (e) => {
    const t = performance.now();
    const p = e.payload || {};
    const k = b.recv.length;
    b.recv.push([t, p.text || '', !!p.is_done, !!p.is_error]);
    requestAnimationFrame(() => b.frames.push([k, performance.now()]));
    const c = b.cancel;
    if (!c) return;
    if (!p.is_done && c.call === undefined) {
      c.call = performance.now();
      window.__VANTREL_IPC__.invoke('cancel_analysis', {}).then(
        () => { c.resolved = performance.now(); }, (err) => { c.failed = String(err); });
    } else if (p.is_done && c.close === undefined) {
      c.close = t;
      c.closing = p;
    }
  }).then(() => done(true), (err) => done(String(err)));
)JS";

// Sequential fetches to the bench server: [id, sent, answered] in page milliseconds.
constexpr const char* kPings = R"JS(
  const [from, count, port, done] = arguments;
  (async () => {
    const out = [];
    for (let i = from; i < from + count; i++) {
      const t0 = performance.now();
      const r = await fetch(`http://127.0.0.1:${port}/bench/ping?i=${i}`, { cache: 'no-store' });
      await r.text();
      out.push([i, t0, performance.now()]);
    }
    return out;
  })().then(done, (err) => done(String(err)));
)JS";

struct Ping {
  double sent, answered, served;  // page, page, bench
};

// The page's performance.now() is floored to whole milliseconds, so a ping sent at page time t0
// and read at t1 was served by the bench at some moment within [t0, t1 + 1) + offset. Every ping
// bounds the offset (bench = page + offset) from both sides; the bounds of many pings together
// pin it down to a fraction of a millisecond.
constexpr double kPageTick = 1.0;

struct Calibration {
  std::vector<Ping> pings;
  double low = -std::numeric_limits<double>::infinity();
  double high = std::numeric_limits<double>::infinity();
  double best_rtt = NAN;
  double best_offset = NAN;  // midpoint of the fastest round trip, should the bounds not meet
  bool consistent() const { return low <= high; }
  double offset() const { return consistent() ? (low + high) / 2 : best_offset; }
};

Calibration calibrate(WebDriver& wd, BenchGemini& gemini, int& next_id, int count) {
  json out = wd.execute_async(kPings, json::array({next_id, count, kGeminiPort}));
  next_id += count;
  if (!out.is_array()) throw std::runtime_error("page fetch failed: " + out.dump());
  auto served = gemini.pings();
  Calibration c;
  for (const auto& row : out) {
    auto it = served.find(row[0].get<int>());
    if (it == served.end()) continue;
    c.pings.push_back({row[1].get<double>(), row[2].get<double>(), it->second});
  }
  for (const auto& p : c.pings) {
    c.low = std::max(c.low, p.served - (p.answered + kPageTick));
    c.high = std::min(c.high, p.served - p.sent);
    const double rtt = p.answered - p.sent;
    if (std::isnan(c.best_rtt) || rtt < c.best_rtt) {
      c.best_rtt = rtt;
      c.best_offset = p.served - (p.sent + p.answered + kPageTick) / 2;
    }
  }
  return c;
}

Calibration merge(const Calibration& a, const Calibration& b) {
  Calibration c = a;
  c.pings.insert(c.pings.end(), b.pings.begin(), b.pings.end());
  c.low = std::max(a.low, b.low);
  c.high = std::min(a.high, b.high);
  if (b.best_rtt < a.best_rtt) {
    c.best_rtt = b.best_rtt;
    c.best_offset = b.best_offset;
  }
  return c;
}

json analysis_args() {
  return {{"filePath", "/tmp/bench/report.txt"},
          {"extractedText", "City Hospital Laboratory\nHemoglobin 13.5 g/dL\nFerritin 80 ng/mL"}};
}

template <typename Pred>
bool poll_page(WebDriver& wd, const std::string& expr, std::chrono::seconds timeout, Pred until) {
  const auto deadline = Clock::now() + timeout;
  for (;;) {
    if (until(wd.execute("return " + expr + ";"))) return true;
    if (Clock::now() > deadline) return false;
    std::this_thread::sleep_for(100ms);
  }
}

struct StreamRun {
  std::vector<double> written;  // bench ms per chunk
  json recv, frames;            // page receipts
};

StreamRun run_stream(Desktop& desktop, BenchGemini& gemini, int chunks, std::chrono::microseconds interval,
                     const std::string& slot) {
  auto& wd = desktop.driver();
  wd.execute("window.__bench.recv = []; window.__bench.frames = []; window.__bench.cancel = null;");
  gemini.plan({chunks, interval, false, {}});
  desktop.start_invoke(slot, "analyze_report", analysis_args());
  const auto budget = std::chrono::duration_cast<std::chrono::seconds>(interval * chunks) + 60s;
  const bool closed = poll_page(wd, "window.__bench.recv.some((r) => r[2])", budget, [](const json& v) { return v == true; });
  json reply = desktop.wait_for_invoke(slot, 30s);
  if (!closed || reply != json({{"ok", nullptr}})) throw std::runtime_error("the stream did not end well: " + reply.dump());
  std::this_thread::sleep_for(200ms);  // the last animation frames
  json b = wd.execute("return { recv: window.__bench.recv, frames: window.__bench.frames };");
  return {gemini.written(), b["recv"], b["frames"]};
}

// The chunk indices an event's text carries.
std::vector<int> marks_in(const std::string& text) {
  std::vector<int> out;
  for (std::size_t at = text.find("[#"); at != std::string::npos; at = text.find("[#", at + 2))
    out.push_back(std::atoi(text.c_str() + at + 2));
  return out;
}

void bench_stream(const std::string& app) {
  const int chunks = env_int("BENCH_CHUNKS", 1000);
  const auto interval = std::chrono::microseconds(env_int("BENCH_CHUNK_MS", 5) * 1000);
  BenchGemini gemini;
  if (!gemini.listening()) throw std::runtime_error("port " + std::to_string(kGeminiPort) + " is taken");
  Desktop desktop({.binary = app, .env = {{"GEMINI_API_KEY", "bench-key"}}});
  desktop.wait_for_page();
  auto& wd = desktop.driver();
  if (wd.execute_async(kListen) != true) throw std::runtime_error("cannot listen");

  int ping_id = 0;
  calibrate(wd, gemini, ping_id, 50);  // warm the connection
  run_stream(desktop, gemini, 50, interval, "warm-up");

  Calibration before = calibrate(wd, gemini, ping_id, 500);
  StreamRun run = run_stream(desktop, gemini, chunks, interval, "stream");
  Calibration after = calibrate(wd, gemini, ping_id, 500);
  const Calibration both = merge(before, after);
  // A floored page time stands for the middle of its millisecond.
  const double offset = both.offset() + kPageTick / 2;
  std::vector<double> to_listener, to_frame, gaps;
  std::vector<double> receipt(static_cast<std::size_t>(chunks), NAN);
  std::map<std::size_t, double> frame_of;
  for (const auto& f : run.frames) frame_of.emplace(f[0].get<std::size_t>(), f[1].get<double>());
  std::size_t events = 0, merged = 0;
  for (std::size_t k = 0; k < run.recv.size(); ++k) {
    const json& r = run.recv[k];
    if (r[2].get<bool>()) continue;
    ++events;
    auto marks = marks_in(r[1].get<std::string>());
    if (marks.size() > 1) merged += marks.size() - 1;
    for (int i : marks) {
      if (i < 0 || i >= chunks) continue;
      const auto ui = static_cast<std::size_t>(i);
      const double written = run.written[ui];
      if (std::isnan(written)) continue;
      receipt[ui] = r[0].get<double>() + offset;
      to_listener.push_back(receipt[ui] - written);
      if (auto f = frame_of.find(k); f != frame_of.end()) to_frame.push_back(f->second + offset - written);
    }
  }
  for (std::size_t i = 1; i < receipt.size(); ++i)
    if (!std::isnan(receipt[i]) && !std::isnan(receipt[i - 1])) gaps.push_back(receipt[i] - receipt[i - 1]);

  std::vector<double> rtt, one_way;
  for (const auto& p : both.pings) {
    rtt.push_back(p.answered - p.sent);
    one_way.push_back(p.answered + offset - p.served);
  }

  std::fprintf(g_out, "stream: %d chunks, one every %.1f ms, in the real window\n", chunks,
              static_cast<double>(interval.count()) / 1000.0);
  if (both.consistent()) {
    std::fprintf(g_out, "  page clock (1 ms steps) put on the bench clock from %zu fetches: offset known to +-%.2f ms; "
                 "before/after the stream alone: +-%.2f / +-%.2f ms\n",
                 both.pings.size(), (both.high - both.low) / 2, (before.high - before.low) / 2,
                 (after.high - after.low) / 2);
  } else {
    std::fprintf(g_out, "  page clock bounds do not meet (the page clock is not floored?); offset from the fastest "
                 "round trip, %.0f ms: +-%.1f ms\n", both.best_rtt, (both.best_rtt + kPageTick) / 2);
  }
  std::fprintf(g_out, "  %zu of %d chunks heard, in %zu events (%zu chunks arrived merged with another)\n",
              to_listener.size(), chunks, events, merged);
  const Summary chunk = summarize(to_listener);
  const Summary frame = summarize(to_frame);
  const Summary trip = summarize(rtt);
  const Summary way = summarize(one_way);
  print_row("server write -> inference_stream listener", chunk);
  print_row("server write -> next animation frame", frame);
  print_row("gap between receipts (paced at the interval)", summarize(gaps));
  std::fprintf(g_out, "  baseline, the page's own fetch to the same loopback server:\n");
  print_row("fetch round trip", trip);
  print_row("server answer -> fetch body read in the page", way);
  std::fprintf(g_out, "  ratio chunk latency / fetch round trip: p50 %.2f, p99 %.2f\n", chunk.p50 / trip.p50, chunk.p99 / trip.p99);
  std::fprintf(g_out, "  ratio chunk latency / fetch answer->page: p50 %.2f, p99 %.2f\n", chunk.p50 / way.p50, chunk.p99 / way.p99);

  // Cancel of a stalled stream: one chunk, then nothing; the listener cancels on that chunk.
  const int rounds = env_int("BENCH_CANCEL_ROUNDS", 20);
  std::vector<double> to_close, to_resolve;
  std::string closing;
  for (int round = 0; round < rounds; ++round) {
    wd.execute("window.__bench.recv = []; window.__bench.frames = []; window.__bench.cancel = {};");
    gemini.plan({1, 0us, true, {}});
    const std::string slot = "cancel-" + std::to_string(round);
    desktop.start_invoke(slot, "analyze_report", analysis_args());
    const bool closed = poll_page(wd, "window.__bench.cancel", 30s, [](const json& c) {
      return c.is_object() && c.contains("close") && c.contains("resolved");
    });
    json c = wd.execute("return window.__bench.cancel;");
    gemini.release();
    json reply = desktop.wait_for_invoke(slot, 30s);
    if (!closed) {
      std::fprintf(g_out, "  cancel round %d: no closing event within 30 s (%s)\n", round, c.dump().c_str());
      continue;
    }
    to_close.push_back(c["close"].get<double>() - c["call"].get<double>());
    to_resolve.push_back(c["resolved"].get<double>() - c["call"].get<double>());
    if (closing.empty()) closing = c["closing"].dump() + ", invoke: " + reply.dump();
  }
  std::vector<double> bare;
  json trips = wd.execute_async(R"JS(
    const done = arguments[0];
    (async () => {
      const out = [];
      for (let i = 0; i < 50; i++) {
        const t0 = performance.now();
        await window.__VANTREL_IPC__.invoke('cancel_analysis', {});
        out.push(performance.now() - t0);
      }
      return out;
    })().then(done, (err) => done(String(err)));
  )JS");
  if (trips.is_array())
    for (const auto& t : trips) bare.push_back(t.get<double>());
  std::fprintf(g_out, "cancel of a stalled stream, %d rounds (page clock)\n", rounds);
  std::fprintf(g_out, "  closing event: %s\n", closing.c_str());
  const Summary close = summarize(to_close);
  const Summary bare_trip = summarize(bare);
  print_row("cancel_analysis call -> closing event", close);
  print_row("cancel_analysis call -> its reply", summarize(to_resolve));
  print_row("baseline: bare cancel_analysis round trip", bare_trip);
  // Page times are whole milliseconds: the means carry the sub-millisecond part.
  std::fprintf(g_out, "  ratio cancel-to-close / bare invoke: mean %.1f\n", close.mean / bare_trip.mean);
}

// ---------- part 2: privacy scan from the open dialog ----------

struct Upload {
  std::string label;
  std::filesystem::path file;
  int pages;
};

// One measured upload: from the Return that answers the dialog to the analysis request.
std::optional<BenchGemini::Arrival> choose_and_wait(Desktop& desktop, BenchGemini& gemini, const std::string& main_window,
                                                    const std::string& home_url, const Upload& upload, double& answered,
                                                    StreamPlan answer = {1, 0us, false, {}}) {
  desktop.driver().navigate(home_url);  // back to the home screen, with the page's listeners dropped
  gemini.plan(std::move(answer));
  desktop.choose_in_open_dialog(desktop.open_report_dialog(), upload.file.string());
  // Taken before the focus goes back: the Return that answers the dialog is the start.
  answered = now_ms();
  desktop.focus(main_window);
  return gemini.wait_for_request(600s);
}

struct ScanFigures {
  std::map<std::string, std::vector<double>> ms;  // per upload label
  std::map<std::string, int> images;
};

ScanFigures scan_all(const std::string& binary, BenchGemini& gemini, const std::vector<Upload>& uploads, int rounds) {
  Desktop desktop({.binary = binary, .env = {{"GEMINI_API_KEY", "bench-key"}}});
  desktop.wait_for_page();
  auto main_window = desktop.wait_for_window("^Vantrel$");
  if (!main_window) throw std::runtime_error("no main window");
  const std::string home_url = desktop.driver().url();
  ScanFigures out;
  for (const auto& upload : uploads) {
    for (int round = -1; round < rounds; ++round) {  // round -1 warms the caches
      double answered = 0;
      auto arrival = choose_and_wait(desktop, gemini, *main_window, home_url, upload, answered);
      if (!arrival) {
        std::fprintf(g_out, "  %s: no analysis request within 600 s\n", upload.label.c_str());
        continue;
      }
      if (round < 0) continue;
      out.ms[upload.label].push_back(arrival->at - answered);
      out.images[upload.label] = arrival->images;
    }
  }
  return out;
}

// ---------- part 2b: first and second report over a slow line ----------

// web/node_modules over a patient's home line: every response waits 40 ms before its head, and
// all bodies share one 20 Mbit/s link, sent in 16 KiB slices each given its turn on the link.
class SlowOcrFiles {
 public:
  static constexpr double kBitsPerSecond = 20e6;
  static constexpr auto kLatency = 40ms;

  SlowOcrFiles() : server_(kOcrPort) {
    server_.http().Get(R"(/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
      const std::string rel = req.matches[1];
      res.set_header("Access-Control-Allow-Origin", "*");
      const auto file = kWebDir / "node_modules" / rel;
      if (rel.find("..") != std::string::npos || !std::filesystem::is_regular_file(file)) {
        res.status = 404;
        return;
      }
      std::this_thread::sleep_for(kLatency);
      auto body = std::make_shared<std::string>();
      {
        std::ifstream in(file, std::ios::binary);
        body->assign(std::istreambuf_iterator<char>(in), {});
      }
      const std::string ext = file.extension().string();
      const char* type = ext == ".js" ? "text/javascript" : ext == ".wasm" ? "application/wasm" : "application/octet-stream";
      {
        std::lock_guard lock(mutex_);
        ++responses_;
      }
      res.set_content_provider(body->size(), type, [this, body](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
        const std::size_t n = std::min<std::size_t>(length, 16 << 10);
        Clock::time_point turn;
        {
          std::lock_guard lock(mutex_);
          const auto slot = std::chrono::duration_cast<Clock::duration>(
              std::chrono::duration<double>(static_cast<double>(n) * 8 / kBitsPerSecond));
          link_free_ = std::max(link_free_, Clock::now()) + slot;
          turn = link_free_;
          bytes_ += n;
        }
        std::this_thread::sleep_until(turn);
        return sink.write(body->data() + offset, n);
      });
    });
  }
  bool start() { return server_.start(); }
  // Bytes and responses since the last reset.
  std::pair<std::uint64_t, int> take() {
    std::lock_guard lock(mutex_);
    auto out = std::make_pair(bytes_, responses_);
    bytes_ = 0;
    responses_ = 0;
    return out;
  }

 private:
  LoopbackServer server_;
  std::mutex mutex_;
  Clock::time_point link_free_{};
  std::uint64_t bytes_ = 0;
  int responses_ = 0;
};

void bench_reports(const std::string& app) {
  const int rounds = env_int("BENCH_ROUNDS", 3);
  BenchGemini gemini;
  if (!gemini.listening()) throw std::runtime_error("port " + std::to_string(kGeminiPort) + " is taken");
  SlowOcrFiles ocr;
  if (!ocr.start()) throw std::runtime_error("port " + std::to_string(kOcrPort) + " is taken");
  const vantrel::test::TempDir temp;
  const Upload upload{"report image 1000x420", temp.path() / "report.png", 1};
  std::filesystem::copy_file(kWebDir / "fixtures" / "report.png", upload.file);

  const char* labels[] = {"first report", "second report", "first report after a restart"};
  std::map<std::string, std::vector<double>> ms, bytes, responses;
  std::map<std::string, int> images;
  for (int round = 0; round < rounds; ++round) {
    // A fresh home each round: the first report starts from an empty cache.
    const vantrel::test::TempDir home;
    for (int start = 0; start < 2; ++start) {
      Desktop desktop({.binary = app, .env = {{"GEMINI_API_KEY", "bench-key"}}, .home = home.path()});
      desktop.wait_for_page();
      auto main_window = desktop.wait_for_window("^Vantrel$");
      if (!main_window) throw std::runtime_error("no main window");
      const std::string home_url = desktop.driver().url();
      for (int report = 0; report < (start == 0 ? 2 : 1); ++report) {
        const std::string label = labels[start == 0 ? report : 2];
        ocr.take();
        double answered = 0;
        auto arrival = choose_and_wait(desktop, gemini, *main_window, home_url, upload, answered);
        const auto [sent, count] = ocr.take();
        if (!arrival) {
          std::fprintf(g_out, "  %s: no analysis request within 600 s\n", label.c_str());
          continue;
        }
        ms[label].push_back(arrival->at - answered);
        bytes[label].push_back(static_cast<double>(sent));
        responses[label].push_back(count);
        images[label] = arrival->images;
      }
      // The files are written while the scan goes on; give the last write time to land.
      std::this_thread::sleep_for(2s);
    }
  }

  std::fprintf(g_out, "one-page scan over a 20 Mbit/s line with 40 ms per response, dialog answer -> analysis request\n");
  std::fprintf(g_out, "median of %d rounds, each from an empty OCR cache; includes the intake's 1000 ms pause\n", rounds);
  for (const char* label : labels) {
    std::fprintf(g_out, "  %-30s %8.0f ms  %10.0f bytes fetched in %.0f responses  (%d redacted images sent)\n", label,
                 median(ms[label]), median(bytes[label]), median(responses[label]), images[label]);
  }
  const double first = median(ms[labels[0]]);
  const double download_ms = median(bytes[labels[0]]) * 8 / SlowOcrFiles::kBitsPerSecond * 1000 +
                             std::chrono::duration<double, std::milli>(SlowOcrFiles::kLatency).count();
  std::fprintf(g_out, "  download time of the first report's files on this line: %.0f ms (bytes at 20 Mbit/s + 40 ms)\n",
               download_ms);
  for (const char* label : {labels[1], labels[2]}) {
    std::fprintf(g_out, "  %-30s %8.0f ms faster than the first report (ratio %.2f; download time %.0f ms)\n", label,
                 first - median(ms[label]), median(ms[label]) / first, download_ms);
  }
  for (const char* label : labels) {
    std::fprintf(g_out, "  runs %-30s", label);
    for (double v : ms[label]) std::fprintf(g_out, " %7.0f", v);
    std::fprintf(g_out, " ms\n");
  }
}

// ---------- the native baseline ----------

bool have_program(const std::string& name) { return run({"sh", "-c", "command -v " + name}, {}).status == 0; }

// Debian's tesseract-ocr, for this measurement only: the app never uses it.
bool ensure_native_tesseract() {
  if (have_program("tesseract")) return true;
  std::fprintf(g_out, "installing tesseract-ocr for the native baseline (apt-get)\n");
  run({"sh", "-c",
       "DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends tesseract-ocr tesseract-ocr-eng "
       ">/dev/null 2>&1"},
      {});
  return have_program("tesseract");
}

// The first ten pages as PNG at 144 dpi, the scale at which the app renders them.
std::vector<std::filesystem::path> native_pages(const std::filesystem::path& pdf, const std::filesystem::path& dir) {
  std::filesystem::create_directories(dir);
  if (run({"pdftoppm", "-r", "144", "-l", "10", "-png", pdf.string(), (dir / "page").string()}, {}).status != 0)
    throw std::runtime_error("pdftoppm failed on " + pdf.string());
  std::vector<std::filesystem::path> pages;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    if (entry.path().extension() == ".png") pages.push_back(entry.path());
  std::sort(pages.begin(), pages.end());
  return pages;
}

// Milliseconds for native tesseract to read every page, two processes at a time, one thread
// each, on cores 0 and 1. NaN when a page fails.
double native_scan_ms(const std::vector<std::filesystem::path>& pages, const std::vector<std::string>& model_args) {
  std::atomic<std::size_t> next{0};
  std::atomic<bool> failed{false};
  const auto start = Clock::now();
  std::vector<std::thread> lanes;
  for (int lane = 0; lane < 2; ++lane) {
    lanes.emplace_back([&] {
      for (std::size_t i; (i = next++) < pages.size();) {
        std::vector<std::string> argv = {"taskset", "-c", "0,1", "tesseract", pages[i].string(), "stdout"};
        argv.insert(argv.end(), model_args.begin(), model_args.end());
        argv.insert(argv.begin(), {"sh", "-c", "exec \"$@\" 2>/dev/null", "sh"});
        if (run(argv, {{"OMP_THREAD_LIMIT", "1"}}).status != 0) failed = true;
      }
    });
  }
  for (auto& lane : lanes) lane.join();
  return failed ? NAN : std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void bench_scan(const std::string& app) {
  const int rounds = env_int("BENCH_ROUNDS", 3);
  constexpr double kPauseMs = 1000;  // the intake waits this long between scan and analysis
  BenchGemini gemini;
  if (!gemini.listening()) throw std::runtime_error("port " + std::to_string(kGeminiPort) + " is taken");
  OcrFiles ocr;
  if (!ocr.start()) throw std::runtime_error("port " + std::to_string(kOcrPort) + " is taken");

  const vantrel::test::TempDir temp;
  const std::filesystem::path& dir = temp.path();

  std::filesystem::copy_file(kWebDir / "fixtures" / "report.png", dir / "report.png");
  const std::string make_pdf =
      "const [pdf, sparse, dense] = process.argv.slice(1);"
      "const { buildPdf, numberedPages, denseResultPages } = await import(pdf);"
      "const { writeFileSync } = await import('node:fs');"
      "writeFileSync(sparse, buildPdf(numberedPages(10)));"
      "writeFileSync(dense, buildPdf(denseResultPages(10, 60), { fontSize: 10 }));";
  RunResult made = run({"node", "--input-type=module", "-e", make_pdf, "--", (kWebDir / "fixtures" / "pdf.mjs").string(),
                        (dir / "ten-pages.pdf").string(), (dir / "dense-pages.pdf").string()},
                       {});
  if (made.status != 0) throw std::runtime_error("cannot write the 10-page PDFs");

  // The app and everything it starts (WebKit's helper processes) on cores 0 and 1.
  const auto pinned = dir / "vantrel-pinned";
  std::ofstream(pinned) << "#!/bin/sh\nexec taskset -c 0,1 '" << app << "' \"$@\"\n";
  std::filesystem::permissions(pinned, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace);

  std::vector<Upload> uploads = {{"report image 1000x420", dir / "report.png", 1},
                                 {"10-page PDF", dir / "ten-pages.pdf", 10},
                                 {"dense 10-page PDF", dir / "dense-pages.pdf", 10}};
  // Faster iteration: BENCH_SCAN_UPLOADS picks uploads by a word of their label ("dense").
  if (const char* pick = std::getenv("BENCH_SCAN_UPLOADS"); pick && *pick)
    std::erase_if(uploads, [&](const Upload& u) { return u.label.find(pick) == std::string::npos; });

  // The baseline first, with the same rounds: a warm-up, then the median.
  struct Native {
    std::string label;
    double debian_model = NAN, app_model = NAN;
  };
  std::vector<Native> native;
  if (!ensure_native_tesseract() || !have_program("pdftoppm")) {
    std::fprintf(g_out, "no native tesseract or pdftoppm: the native baseline is left out\n");
  } else {
    // The app's own model (4.0.0_best_int) as well, for a like-for-like reading.
    const auto app_model = dir / "tessdata-app";
    std::filesystem::create_directories(app_model);
    const auto model_gz = kWebDir / "node_modules" / "@tesseract.js-data" / "eng" / "4.0.0_best_int" / "eng.traineddata.gz";
    const bool have_app_model =
        run({"sh", "-c", "gzip -dc \"$0\" > \"$1\"", model_gz.string(), (app_model / "eng.traineddata").string()}, {})
            .status == 0;
    for (const auto& upload : uploads) {
      if (upload.pages < 2) continue;
      const auto pages = native_pages(upload.file, dir / ("native-" + upload.file.stem().string()));
      Native n{upload.label};
      std::vector<double> debian, app_data;
      for (int round = -1; round < rounds; ++round) {
        const double a = native_scan_ms(pages, {});
        const double b = have_app_model ? native_scan_ms(pages, {"--tessdata-dir", app_model.string()}) : NAN;
        if (round < 0) continue;
        debian.push_back(a);
        app_data.push_back(b);
      }
      n.debian_model = median(debian);
      n.app_model = median(app_data);
      native.push_back(n);
    }
  }

  // BENCH_SCAN_ALL_CORES=0 skips the unpinned run, which disturbs other measurements on the machine.
  const ScanFigures all = env_int("BENCH_SCAN_ALL_CORES", 1) ? scan_all(app, gemini, uploads, rounds) : ScanFigures{};
  const ScanFigures two = scan_all(pinned.string(), gemini, uploads, rounds);

  std::fprintf(g_out, "privacy scan in the real window, dialog answer -> analysis request at the fake service\n");
  std::fprintf(g_out, "median of %d after a warm-up; %u cores vs 2 cores (taskset -c 0,1); the intake's own\n"
              "1000 ms pause before the request is shown apart\n",
              rounds, std::thread::hardware_concurrency());
  std::fprintf(g_out, "  %-38s %12s %12s %8s\n", "", "all cores", "2 cores", "2/all");
  for (const auto& upload : uploads) {
    const double a = median(all.ms.count(upload.label) ? all.ms.at(upload.label) : std::vector<double>{});
    const double b = median(two.ms.count(upload.label) ? two.ms.at(upload.label) : std::vector<double>{});
    const auto& sent = all.images.count(upload.label) ? all.images : two.images;
    const int images = sent.count(upload.label) ? sent.at(upload.label) : 0;
    std::fprintf(g_out, "  %-38s %9.0f ms %9.0f ms %8.2f   (%d redacted images sent)\n", upload.label.c_str(), a, b, b / a,
                images);
    std::fprintf(g_out, "  %-38s %9.0f ms %9.0f ms %8.2f\n", "  less the 1000 ms pause", a - kPauseMs, b - kPauseMs,
                (b - kPauseMs) / (a - kPauseMs));
    if (upload.pages > 1) {
      const double pa = (a - kPauseMs) / upload.pages, pb = (b - kPauseMs) / upload.pages;
      std::fprintf(g_out, "  %-38s %9.0f ms %9.0f ms %8.2f\n", "  per page, less the pause", pa, pb, pb / pa);
    }
  }
  for (const auto* f : {&all, &two})
    for (const auto& [label, v] : f->ms) {
      std::fprintf(g_out, "  runs %-10s %-24s", f == &all ? "all cores" : "2 cores", label.c_str());
      for (double ms : v) std::fprintf(g_out, " %7.0f", ms);
      std::fprintf(g_out, " ms\n");
    }

  if (native.empty()) return;
  std::fprintf(g_out, "against native tesseract 5 on the same pages (pdftoppm at 144 dpi), two processes at a time with\n"
              "one thread each, taskset -c 0,1; median of %d after a warm-up. The app figure is its 2-core time,\n"
              "dialog answer to analysis request, with and without its 1000 ms pause\n", rounds);
  std::fprintf(g_out, "  %-22s %10s %10s %12s %7s %7s %12s %7s\n", "", "app", "app-pause", "native/deb", "ratio", "-pause",
              "native/app", "ratio");
  for (const auto& n : native) {
    const double b = median(two.ms.count(n.label) ? two.ms.at(n.label) : std::vector<double>{});
    std::fprintf(g_out, "  %-22s %7.0f ms %7.0f ms %9.0f ms %7.2f %7.2f %9.0f ms %7.2f\n", n.label.c_str(), b,
                b - kPauseMs, n.debian_model, b / n.debian_model, (b - kPauseMs) / n.debian_model, n.app_model,
                b / n.app_model);
  }
  std::fprintf(g_out, "  (native/deb: Debian's English model; native/app: the app's model, 4.0.0_best_int)\n");
  std::fprintf(g_out, "  goals: dense 10-page PDF at most 2x native; 10-page PDF on 2 cores at most 8000 ms\n");
}

// ---------- part 3: frame intervals while an answer streams ----------

// Markdown of the kind the model writes: headings, paragraphs, a table, lists.
std::string answer_markdown(std::size_t bytes, int from) {
  std::string text;
  for (int i = from; text.size() < bytes; ++i) {
    text += "## Finding " + std::to_string(i) + "\n\n";
    text += "Your **haemoglobin** is within the usual range, and the *LDL cholesterol* is a little above it. "
            "This is common and usually improves with diet and exercise.\n\n";
    text += "| Test | Result | Range |\n|---|---|---|\n| Hemoglobin | 15.1 g/dL | 13.5-17.5 |\n"
            "| LDL | 162 mg/dL | < 130 |\n\n";
    text += "- Drink enough water\n- Walk 30 minutes a day\n- ~~Skip breakfast~~ eat regularly\n\n";
  }
  return text;
}

// Frame start times of a requestAnimationFrame loop, kept while window.__frames.on holds.
constexpr const char* kFrameLoop = R"JS(
  const b = window.__frames = { t: [], on: true };
  const tick = (t) => { if (!b.on) return; b.t.push(t); requestAnimationFrame(tick); };
  requestAnimationFrame(tick);
)JS";

std::vector<double> frame_intervals(const json& times) {
  std::vector<double> out;
  for (std::size_t i = 1; i < times.size(); ++i) out.push_back(times[i].get<double>() - times[i - 1].get<double>());
  return out;
}

void bench_frames(const std::string& app) {
  const int chunks = env_int("BENCH_FRAME_CHUNKS", 320);
  const auto interval = std::chrono::microseconds(env_int("BENCH_FRAME_CHUNK_MS", 25) * 1000);
  constexpr std::size_t kLeadBytes = 38 * 1024, kChunkBytes = 60;
  BenchGemini gemini;
  if (!gemini.listening()) throw std::runtime_error("port " + std::to_string(kGeminiPort) + " is taken");

  const vantrel::test::TempDir temp;
  const std::filesystem::path& dir = temp.path();
  std::ofstream(dir / "report.pdf", std::ios::binary) << make_text_pdf({"Hemoglobin 15.1 g/dL", "LDL 162 mg/dL"});

  // The answer: about 38 KB at once, then the rest in small paced chunks, cut anywhere.
  StreamPlan answer{0, interval, false, {answer_markdown(kLeadBytes, 0)}};
  const std::string rest = answer_markdown(kChunkBytes * static_cast<std::size_t>(chunks), 1000);
  for (int i = 0; i < chunks; ++i) answer.texts.push_back(rest.substr(static_cast<std::size_t>(i) * kChunkBytes, kChunkBytes));
  answer.chunks = static_cast<int>(answer.texts.size());

  // Each round is a fresh window; the intervals of all rounds are pooled, so that p99 rests on
  // about two thousand frames rather than a few hundred. With three rounds the pooled p99 of one
  // build still ranged over 2x between runs on a shared machine.
  const int rounds = std::max(1, env_int("BENCH_FRAME_ROUNDS", 6));
  std::vector<double> busy_all, idle_all;
  json chars;
  for (int round = 0; round < rounds; ++round) {
    Desktop desktop({.binary = app, .env = {{"GEMINI_API_KEY", "bench-key"}}});
    desktop.wait_for_page();
    auto main_window = desktop.wait_for_window("^Vantrel$");
    if (!main_window) throw std::runtime_error("no main window");
    auto& wd = desktop.driver();
    double answered = 0;
    if (!choose_and_wait(desktop, gemini, *main_window, wd.url(), {"report", dir / "report.pdf", 1}, answered, answer))
      throw std::runtime_error("no analysis request");
    const std::string on_screen = "(document.querySelector('[data-testid=\"analysis-container\"]')?.textContent.length ?? 0)";
    if (!poll_page(wd, on_screen, 60s, [&](const json& v) { return v.is_number() && v.get<double>() > 30'000; }))
      throw std::runtime_error("the answer never showed");
    wd.execute(kFrameLoop);
    const auto streaming_from = Clock::now();
    const char* done = "[...document.querySelectorAll('button')].some((b) => b.textContent.includes('Export to PDF'))";
    if (!poll_page(wd, done, 120s, [](const json& v) { return v == true; })) throw std::runtime_error("the answer never ended");
    const auto streamed_for = Clock::now() - streaming_from;
    const std::vector<double> busy = frame_intervals(wd.execute("window.__frames.on = false; return window.__frames.t;"));
    chars = wd.execute("return " + on_screen + ";");

    std::this_thread::sleep_for(1s);
    wd.execute(kFrameLoop);
    // The idle window is asked the same question as often as the streaming one was, so that both
    // sides carry the same cost of being watched.
    const auto idle_until = Clock::now() + streamed_for;
    poll_page(wd, done, std::chrono::duration_cast<std::chrono::seconds>(streamed_for) + 1s,
              [&](const json&) { return Clock::now() >= idle_until; });
    const std::vector<double> idle = frame_intervals(wd.execute("window.__frames.on = false; return window.__frames.t;"));
    const Summary b = summarize(busy), i = summarize(idle);
    std::fprintf(g_out, "  round %d: streaming p50 %.0f p99 %.0f ms, idle p50 %.0f p99 %.0f ms\n", round + 1, b.p50, b.p99,
                 i.p50, i.p99);
    busy_all.insert(busy_all.end(), busy.begin(), busy.end());
    idle_all.insert(idle_all.end(), idle.begin(), idle.end());
  }

  const Summary during = summarize(busy_all);
  const Summary still = summarize(idle_all);
  std::fprintf(g_out, "frame intervals in the real window, %d rounds: %d chunks of %zu bytes every %.0f ms after a %zu KB lead; "
              "%s characters on screen at the end\n",
              rounds, chunks, kChunkBytes, static_cast<double>(interval.count()) / 1000.0, kLeadBytes / 1024, chars.dump().c_str());
  print_row("while the answer streams", during);
  print_row("baseline: the same window idle afterwards", still);
  std::fprintf(g_out, "  ratio streaming / idle: p50 %.2f, p99 %.2f (goal: p99 at most 2)\n", during.p50 / still.p50,
               during.p99 / still.p99);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string what = argc > 1 ? argv[1] : "all";
  const char* app_env = std::getenv("BENCH_APP");
  const std::string app = app_env && *app_env ? app_env : VANTREL_E2E_APP;
  if (what != "stream" && what != "scan" && what != "reports" && what != "frames" && what != "all") {
    std::fprintf(stderr, "usage: %s [stream|scan|reports|frames|all]\n", argv[0]);
    return 2;
  }
  if (!std::filesystem::exists(app)) {
    std::fprintf(stderr, "no app at %s (build the vantrel-e2e target)\n", app.c_str());
    return 1;
  }
  // Children inherit descriptor 1: the app's console chatter goes to /dev/null, the figures to
  // a copy of our stdout.
  std::fflush(stdout);
  const int figures = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0);
  const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (figures < 0 || null < 0 || dup2(null, STDOUT_FILENO) < 0 || !(g_out = fdopen(figures, "w"))) {
    std::fprintf(stderr, "cannot set up stdout\n");
    return 1;
  }
  close(null);
  setvbuf(g_out, nullptr, _IOLBF, 0);
  try {
    if (what == "stream" || what == "all") bench_stream(app);
    if (what == "scan" || what == "all") bench_scan(app);
    if (what == "reports" || what == "all") bench_reports(app);
    if (what == "frames" || what == "all") bench_frames(app);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench_window: %s\n", e.what());
    return 1;
  }
  return 0;
}
