// The fake Gemini service of every C++ test and bench: streamed generation and the Interactions
// endpoint on 127.0.0.1, every request recorded, answers scripted per call, and streamed answers
// written as server-sent events by one writer (chunk gaps and pacing, holds, stalls, resets).
#pragma once

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace vantrel::test {

// One server-sent event: "data: <JSON>" and the blank line that ends it.
std::string sse_event(const nlohmann::json& event, std::string_view eol);

// A streamed-generation event carrying text parts (and a finish reason when given).
std::string data_line(const std::vector<std::string>& texts, const std::string& finish = "",
                      const std::string& eol = "\n");

struct RecordedRequest {
  std::string method;
  std::string path;
  std::string target;  // path with query, as sent
  std::multimap<std::string, std::string> headers;
  std::string body;
  nlohmann::json body_json;  // the body parsed; discarded when it is no JSON

  std::string header(const std::string& name) const;  // "<absent>" when missing
  bool has_header(const std::string& name) const { return header(name) != "<absent>"; }
};

// Closed until open(), open until close(). Whoever waits when it opens passes, even when it
// closes again before the waiter wakes.
class Gate {
 public:
  void open();
  void close();
  bool is_open() const;
  // True once it is open or was opened during the wait; false when `limit` ran out first.
  bool wait_for(std::chrono::milliseconds limit);

 private:
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  bool open_ = false;
  std::uint64_t openings_ = 0;
};

// A streamed reply: the chunks, one per write, then the ending.
struct StreamScript {
  std::vector<std::string> chunks;
  // Finish: `closing` (when given) and the end of the body; Reset: the connection drops;
  // Stall: silence until release() or until the client goes, then the connection drops.
  enum class Ending { Finish, Reset, Stall } ending = Ending::Finish;
  // A pause after each chunk, which keeps chunks apart on the wire.
  std::chrono::microseconds gap = std::chrono::milliseconds(2);
  // Chunk i is written no earlier than i intervals after the stream began (0: no pacing).
  std::chrono::microseconds interval{0};
  // Before chunk `hold_before`, the stream waits for release(), at most `hold_limit`.
  std::optional<std::size_t> hold_before;
  std::chrono::milliseconds hold_limit = std::chrono::seconds(120);
  std::string closing;  // written without a gap after the chunks when the stream finishes
  // Called just before and just after each write; `closing` counts as chunk chunks.size().
  std::function<void(std::size_t chunk)> before_write;
  std::function<void(std::size_t chunk, bool written)> after_write;
};

struct FakeGeminiOptions {
  int port = 0;  // 0: a free port; a fixed one is held alone (no SO_REUSEPORT sharing)
  // TCP_NODELAY: httplib writes a reply's head and body apart, and with delayed ACKs the body
  // can wait some 40 ms; for measurements.
  bool no_delay = false;
  // Routes of the caller's own, added before the server starts.
  std::function<void(httplib::Server&)> more_routes;
};

class FakeGemini {
 public:
  using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

  explicit FakeGemini(FakeGeminiOptions options = {});
  FakeGemini(const FakeGemini&) = delete;
  FakeGemini& operator=(const FakeGemini&) = delete;
  // Releases whatever waits, then stops.
  ~FakeGemini();

  // False when the port could not be had (a fixed port that another server holds).
  bool listening() const { return port_ > 0; }
  int port() const { return port_; }
  std::string base_url() const { return "http://127.0.0.1:" + std::to_string(port_); }

  // Handlers answer requests in turn; the last one answers every later request. With none the
  // request is only recorded (an empty 200).
  void on_stream(Handler handler);
  void on_interactions(Handler handler);

  std::vector<RecordedRequest> requests() const;
  // The requests whose path contains `path_part`.
  std::vector<RecordedRequest> requests_to(const std::string& path_part) const;
  bool wait_for_requests(std::size_t count, std::chrono::milliseconds limit = std::chrono::seconds(10));
  // The parsed bodies of the requests whose path starts with `path_prefix`, once `count` have
  // come or `limit` ran out.
  std::vector<nlohmann::json> wait_for_bodies(std::string_view path_prefix, std::size_t count,
                                              std::chrono::milliseconds limit);
  // Takes the requests recorded so far (once `count` have come, or what came within `limit`);
  // taken requests are no longer counted.
  std::vector<RecordedRequest> take_requests(std::size_t count = 0, std::chrono::milliseconds limit = {});

  // Lets held and stalled answers go on, now and later, until hold().
  void release() { gate_.open(); }
  void hold() { gate_.close(); }
  bool released() const { return gate_.is_open(); }

  // A streamed reply that follows the script.
  Handler stream(StreamScript script, int status = 200);
  // A whole reply.
  static Handler reply(int status, std::string body, std::string type = "application/json");
  // Answers {"id":"late"} only after release() (or the limit), to exercise time-outs.
  Handler stall(std::chrono::milliseconds limit = std::chrono::seconds(10));

 private:
  void record(const httplib::Request& req);
  Handler next_handler(const std::vector<Handler>& handlers, std::size_t& count);

  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::condition_variable arrived_;
  std::vector<RecordedRequest> requests_;
  std::vector<Handler> stream_handlers_, interaction_handlers_;
  std::size_t stream_count_ = 0, interaction_count_ = 0;
  Gate gate_;
};

}  // namespace vantrel::test
