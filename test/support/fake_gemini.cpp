/*
 * Serves two POST routes from a background httplib server. Each request is recorded first and then
 * passed to the next scripted handler of its route, so a test can see a request whose answer is
 * still held back. One mutex guards the requests, handlers and call counters, and a condition
 * variable wakes tests that wait for requests. The gate has a lock of its own and is what held
 * streams and stalled replies wait on.
 */
#include "support/fake_gemini.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <strings.h>
#include <sys/socket.h>

#include <algorithm>
#include <memory>

namespace vantrel::test {

using Clock = std::chrono::steady_clock;

// The first eol ends the data line and the second makes the blank line. dump() escapes newlines
// inside strings, so the JSON stays on one line.
std::string sse_event(const nlohmann::json& event, std::string_view eol) {
  std::string out = "data: " + event.dump();
  out += eol;
  out += eol;
  return out;
}

// Texts {"a"} with finish "STOP" give
// {"candidates":[{"content":{"parts":[{"text":"a"}],"role":"model"},"finishReason":"STOP"}]}; an
// empty finish leaves the key out.
std::string data_line(const std::vector<std::string>& texts, const std::string& finish, const std::string& eol) {
  nlohmann::json parts = nlohmann::json::array();
  for (const auto& t : texts) parts.push_back({{"text", t}});
  nlohmann::json candidate{{"content", {{"parts", parts}, {"role", "model"}}}};
  if (!finish.empty()) candidate["finishReason"] = finish;
  return sse_event({{"candidates", nlohmann::json::array({candidate})}}, eol);
}

// Header names are compared without regard to case, as HTTP requires; of repeated headers the
// first match is given.
std::string RecordedRequest::header(const std::string& name) const {
  for (const auto& [key, value] : headers)
    if (strcasecmp(key.c_str(), name.c_str()) == 0) return value;
  return "<absent>";
}

void Gate::open() {
  {
    std::lock_guard lock(mutex_);
    open_ = true;
    ++openings_;
  }
  changed_.notify_all();
}

void Gate::close() {
  std::lock_guard lock(mutex_);
  open_ = false;
}

bool Gate::is_open() const {
  std::lock_guard lock(mutex_);
  return open_;
}

bool Gate::wait_for(std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  // If a waiter starts at 3 openings and the gate opens and closes before it wakes, it finds 4 and
  // still passes; open_ alone would miss that.
  const std::uint64_t seen = openings_;
  return changed_.wait_for(lock, limit, [&] { return open_ || openings_ != seen; });
}

FakeGemini::FakeGemini(FakeGeminiOptions options) {
  // Only SO_REUSEADDR: httplib's default SO_REUSEPORT would let another server share a fixed
  // port silently.
  server_.set_socket_options([no_delay = options.no_delay](int sock) {
    int yes = 1;
    ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    if (no_delay) ::setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
  });
  server_.Post(R"(/v1beta/models/([^/]+):streamGenerateContent)",
               [this](const httplib::Request& req, httplib::Response& res) {
                 record(req);
                 if (const Handler handler = next_handler(stream_handlers_, stream_count_)) handler(req, res);
               });
  server_.Post("/v1beta/interactions", [this](const httplib::Request& req, httplib::Response& res) {
    record(req);
    if (const Handler handler = next_handler(interaction_handlers_, interaction_count_)) handler(req, res);
  });
  if (options.more_routes) options.more_routes(server_);

  if (options.port == 0) {
    port_ = server_.bind_to_any_port("127.0.0.1");
  } else if (server_.bind_to_port("127.0.0.1", options.port)) {
    port_ = options.port;
  }
  // A failed bind leaves a port of 0 or below; it is stored as 0 and no thread starts.
  if (port_ <= 0) {
    port_ = 0;
    return;
  }
  thread_ = std::thread([this] { server_.listen_after_bind(); });
  // A stop() before the loop runs would be lost, and the loop would wait for ever.
  while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

FakeGemini::~FakeGemini() {
  // Opening the gate first lets waiting handlers finish; otherwise the join could last until their
  // limits ran out.
  gate_.open();
  server_.stop();
  if (thread_.joinable()) thread_.join();
}

void FakeGemini::on_stream(Handler handler) {
  std::lock_guard lock(mutex_);
  stream_handlers_.push_back(std::move(handler));
}

void FakeGemini::on_interactions(Handler handler) {
  std::lock_guard lock(mutex_);
  interaction_handlers_.push_back(std::move(handler));
}

void FakeGemini::record(const httplib::Request& req) {
  // Copying and parsing happen before the lock is taken, so a large body does not hold up other
  // threads.
  RecordedRequest r{req.method, req.path, req.target, {}, req.body, nlohmann::json::parse(req.body, nullptr, false)};
  for (const auto& [k, v] : req.headers) r.headers.emplace(k, v);
  {
    std::lock_guard lock(mutex_);
    requests_.push_back(std::move(r));
  }
  arrived_.notify_all();
}

// Hands out a copy, so the handler runs without the lock and may block. With two handlers, calls
// one to four get indexes 0, 1, 1, 1; while there are none, the count stays put.
FakeGemini::Handler FakeGemini::next_handler(const std::vector<Handler>& handlers, std::size_t& count) {
  std::lock_guard lock(mutex_);
  if (handlers.empty()) return nullptr;
  const std::size_t i = std::min(count++, handlers.size() - 1);
  return handlers[i];
}

std::vector<RecordedRequest> FakeGemini::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

std::vector<RecordedRequest> FakeGemini::requests_to(const std::string& path_part) const {
  std::vector<RecordedRequest> out;
  for (auto& r : requests())
    if (r.path.find(path_part) != std::string::npos) out.push_back(r);
  return out;
}

bool FakeGemini::wait_for_requests(std::size_t count, std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  return arrived_.wait_for(lock, limit, [&] { return requests_.size() >= count; });
}

std::vector<nlohmann::json> FakeGemini::wait_for_bodies(std::string_view path_prefix, std::size_t count,
                                                        std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  // Reads requests_ and so needs the lock held, which is true both in the wait's predicate and for
  // the final result.
  const auto matching = [&] {
    std::vector<nlohmann::json> out;
    for (const auto& r : requests_)
      if (r.path.starts_with(path_prefix)) out.push_back(r.body_json);
    return out;
  };
  arrived_.wait_for(lock, limit, [&] { return matching().size() >= count; });
  return matching();
}

std::vector<RecordedRequest> FakeGemini::take_requests(std::size_t count, std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  arrived_.wait_for(lock, limit, [&] { return requests_.size() >= count; });
  // Emptied under the same lock as the wait, so no request can slip in between the copy and the
  // clearing.
  return std::exchange(requests_, {});
}

FakeGemini::Handler FakeGemini::stream(StreamScript script, int status) {
  // The script is shared and constant because one handler may answer several requests, even at the
  // same time.
  auto shared = std::make_shared<const StreamScript>(std::move(script));
  return [this, shared, status](const httplib::Request&, httplib::Response& res) {
    res.status = status;
    // Position and start time belong to one response, so each request plays the script from its
    // first chunk.
    auto next = std::make_shared<std::size_t>(0);
    auto began = std::make_shared<std::optional<Clock::time_point>>();
    res.set_chunked_content_provider(
        "text/event-stream", [this, shared, next, began](std::size_t, httplib::DataSink& sink) {
          const StreamScript& s = *shared;
          if (!*began) *began = Clock::now();
          const std::size_t i = *next;
          const auto write = [&](const std::string& chunk) {
            if (s.before_write) s.before_write(i);
            const bool written = sink.write(chunk.data(), chunk.size());
            if (s.after_write) s.after_write(i, written);
            return written;
          };
          if (i < s.chunks.size()) {
            // An unset hold_before equals no index, so nothing is held. The stream goes on after
            // the limit even if the gate stayed closed.
            if (s.hold_before == i) gate_.wait_for(s.hold_limit);
            // Due times count from the start, so delays do not add up: with a 20 ms interval chunk
            // 3 is due at 60 ms, and a late chunk goes out at once.
            if (s.interval.count() > 0) std::this_thread::sleep_until(**began + s.interval * static_cast<std::int64_t>(i));
            if (!write(s.chunks[i])) return false;
            ++*next;
            if (s.gap.count() > 0) std::this_thread::sleep_for(s.gap);
            return true;
          }
          switch (s.ending) {
            case StreamScript::Ending::Finish:
              if (!s.closing.empty() && !write(s.closing)) return false;
              sink.done();
              return true;
            case StreamScript::Ending::Reset:
              // Returning false without done() drops the connection before the body's end marker,
              // so the client sees a truncated reply.
              return false;
            case StreamScript::Ending::Stall:
              // Waits in 5 ms slices so that a client that has gone is noticed too. An already
              // open gate ends the stall at once.
              while (!gate_.wait_for(std::chrono::milliseconds(5)) && sink.is_writable()) {
              }
              return false;
          }
          return false;
        });
  };
}

FakeGemini::Handler FakeGemini::reply(int status, std::string body, std::string type) {
  return [=](const httplib::Request&, httplib::Response& res) {
    res.status = status;
    res.set_content(body, type.c_str());
  };
}

FakeGemini::Handler FakeGemini::stall(std::chrono::milliseconds limit) {
  return [this, limit](const httplib::Request&, httplib::Response& res) {
    // The result is ignored: release and time-out lead to the same answer.
    gate_.wait_for(limit);
    res.status = 200;
    res.set_content("{\"id\":\"late\"}", "application/json");
  };
}

}  // namespace vantrel::test
