// Test doubles for the Gemini client: a fake service on 127.0.0.1 that records every request,
// raw TCP peers that misbehave below HTTP or stall, and a recording application handle.
// Header-only.
#pragma once

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "runtime/runtime.h"
#include "shell/app_handle.h"

namespace vantrel::gemini::testing {

struct RecordedRequest {
  std::string method;
  std::string path;
  std::string target;  // path with query, as sent
  std::multimap<std::string, std::string> headers;
  std::string body;

  std::string header(const std::string& name) const {
    for (const auto& [key, value] : headers)
      if (strcasecmp(key.c_str(), name.c_str()) == 0) return value;
    return "<absent>";
  }
  bool has_header(const std::string& name) const { return header(name) != "<absent>"; }
};

// Chunks of a streamed reply, sent one per write; an optional ending after them.
struct StreamScript {
  std::vector<std::string> chunks;
  enum class Ending { Finish, Reset, Stall } ending = Ending::Finish;
};

class FakeGemini {
 public:
  using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

  FakeGemini() {
    const auto record = [this](const httplib::Request& req, httplib::Response& res, const Handler& handler) {
      {
        std::lock_guard lock(mutex_);
        RecordedRequest r{req.method, req.path, req.target, {}, req.body};
        for (const auto& [k, v] : req.headers) r.headers.emplace(k, v);
        requests_.push_back(std::move(r));
      }
      cv_.notify_all();
      if (handler) handler(req, res);
    };
    server_.Post(R"(/v1beta/models/([^/]+):streamGenerateContent)",
                 [this, record](const httplib::Request& req, httplib::Response& res) {
                   record(req, res, handler_for(stream_handlers_, stream_count_));
                 });
    server_.Post("/v1beta/interactions", [this, record](const httplib::Request& req, httplib::Response& res) {
      record(req, res, handler_for(interaction_handlers_, interaction_count_));
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  ~FakeGemini() {
    released_ = true;
    server_.stop();
    thread_.join();
  }

  std::string base_url() const { return "http://127.0.0.1:" + std::to_string(port_); }

  // Handlers answer requests in turn; the last one answers every later request.
  void on_stream(Handler handler) {
    std::lock_guard lock(mutex_);
    stream_handlers_.push_back(std::move(handler));
  }
  void on_interactions(Handler handler) {
    std::lock_guard lock(mutex_);
    interaction_handlers_.push_back(std::move(handler));
  }

  std::vector<RecordedRequest> requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
  }
  std::vector<RecordedRequest> requests_to(const std::string& path_part) const {
    std::vector<RecordedRequest> out;
    for (auto& r : requests())
      if (r.path.find(path_part) != std::string::npos) out.push_back(r);
    return out;
  }

  bool wait_for_requests(std::size_t count, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    std::unique_lock lock(mutex_);
    return cv_.wait_for(lock, limit, [&] { return requests_.size() >= count; });
  }

  // Lets stalled handlers return (the destructor does it too).
  void release() { released_ = true; }
  const std::atomic<bool>& released() const { return released_; }

  // A streamed reply that follows the script.
  Handler stream(StreamScript script, int status = 200) {
    return [this, script = std::move(script), status](const httplib::Request&, httplib::Response& res) {
      res.status = status;
      auto index = std::make_shared<std::size_t>(0);
      res.set_chunked_content_provider(
          "text/event-stream", [this, script, index](std::size_t, httplib::DataSink& sink) {
            if (*index < script.chunks.size()) {
              const std::string& chunk = script.chunks[(*index)++];
              if (!sink.write(chunk.data(), chunk.size())) return false;
              std::this_thread::sleep_for(std::chrono::milliseconds(2));  // keeps chunks apart on the wire
              return true;
            }
            switch (script.ending) {
              case StreamScript::Ending::Finish:
                sink.done();
                return true;
              case StreamScript::Ending::Reset:
                return false;
              case StreamScript::Ending::Stall:
                while (!released_ && sink.is_writable()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
                return false;
            }
            return false;
          });
    };
  }

  // A whole reply.
  static Handler reply(int status, std::string body, std::string type = "application/json") {
    return [=](const httplib::Request&, httplib::Response& res) {
      res.status = status;
      res.set_content(body, type.c_str());
    };
  }

  // Answers only after release() (or the limit), to exercise time-outs.
  Handler stall(std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    return [this, limit](const httplib::Request&, httplib::Response& res) {
      const auto until = std::chrono::steady_clock::now() + limit;
      while (!released_ && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      res.status = 200;
      res.set_content("{\"id\":\"late\"}", "application/json");
    };
  }

 private:
  Handler handler_for(const std::vector<Handler>& handlers, std::size_t& count) {
    std::lock_guard lock(mutex_);
    if (handlers.empty()) return nullptr;
    const std::size_t i = std::min(count++, handlers.size() - 1);
    return handlers[i];
  }

  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::condition_variable cv_;
  std::vector<RecordedRequest> requests_;
  std::vector<Handler> stream_handlers_, interaction_handlers_;
  std::size_t stream_count_ = 0, interaction_count_ = 0;
  std::atomic<bool> released_{false};
};

// A TCP socket bound to a free port on 127.0.0.1.
struct LoopbackSocket {
  int fd;
  int port;
};
inline LoopbackSocket bind_loopback() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;
  ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  return {fd, ntohs(addr.sin_port)};
}

// A port on 127.0.0.1 with nothing listening: connections are refused.
inline int closed_port() {
  const LoopbackSocket bound = bind_loopback();
  ::close(bound.fd);
  return bound.port;
}

// Accepts connections on 127.0.0.1, one after the other on a thread of its own, and hands each
// to on_client (which owns it) until stop() or destruction.
class LoopbackAcceptor {
 public:
  explicit LoopbackAcceptor(std::function<void(int client)> on_client) : on_client_(std::move(on_client)) {
    const LoopbackSocket bound = bind_loopback();
    fd_ = bound.fd;
    port_ = bound.port;
    ::listen(fd_, 64);
    thread_ = std::thread([this] {
      for (;;) {
        const int client = ::accept(fd_, nullptr, nullptr);
        if (client < 0 || stopping_) {
          if (client >= 0) ::close(client);
          return;
        }
        on_client_(client);
      }
    });
  }
  ~LoopbackAcceptor() { stop(); }
  // After it returns, on_client is not called again.
  void stop() {
    if (stopping_.exchange(true)) return;
    ::shutdown(fd_, SHUT_RDWR);
    ::close(fd_);
    thread_.join();
  }
  std::string base_url() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  std::function<void(int)> on_client_;
  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

// A TCP peer below HTTP: it reads what each connection sends (until it goes quiet), records it,
// answers with the given raw bytes (none: it hangs up without a word) and closes.
class RawPeer {
 public:
  explicit RawPeer(std::string reply = "") : reply_(std::move(reply)) {}
  std::string base_url() const { return acceptor_.base_url(); }
  int accepted() const { return accepted_; }
  std::vector<std::string> received() const {
    std::lock_guard lock(mutex_);
    return received_;
  }

 private:
  void serve(int client) {
    ++accepted_;
    char buf[4096];
    timeval tv{0, 100000};
    ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    std::string got;
    for (ssize_t n; (n = ::recv(client, buf, sizeof buf, 0)) > 0;) got.append(buf, static_cast<std::size_t>(n));
    {
      std::lock_guard lock(mutex_);
      received_.push_back(got);
    }
    if (!reply_.empty()) (void)!::send(client, reply_.data(), reply_.size(), MSG_NOSIGNAL);
    ::close(client);
  }

  std::string reply_;
  std::atomic<int> accepted_{0};
  mutable std::mutex mutex_;
  std::vector<std::string> received_;
  LoopbackAcceptor acceptor_{[this](int client) { serve(client); }};  // last: starts serving
};

// A TCP peer that accepts every connection, writes `head` (none: not a byte) and then keeps the
// connection open and silent until it is destroyed: a server that stalls before or inside its
// answer.
class SilentPeer {
 public:
  explicit SilentPeer(std::string head = "") : head_(std::move(head)) {}
  ~SilentPeer() {
    acceptor_.stop();
    for (int client : clients_) ::close(client);
  }
  std::string base_url() const { return acceptor_.base_url(); }
  bool wait_for_accepted(std::size_t count, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    std::unique_lock lock(mutex_);
    return cv_.wait_for(lock, limit, [&] { return clients_.size() >= count; });
  }
  std::size_t accepted() const {
    std::lock_guard lock(mutex_);
    return clients_.size();
  }

 private:
  void hold(int client) {
    if (!head_.empty()) (void)!::send(client, head_.data(), head_.size(), MSG_NOSIGNAL);
    {
      std::lock_guard lock(mutex_);
      clients_.push_back(client);
    }
    cv_.notify_all();
  }

  std::string head_;
  mutable std::mutex mutex_;
  std::condition_variable cv_;
  std::vector<int> clients_;
  LoopbackAcceptor acceptor_{[this](int client) { hold(client); }};  // last: starts accepting
};

struct RecordedEvent {
  std::string name;
  nlohmann::json payload;
  std::string wire;  // the payload as the page receives it
};

// Records every emitted event; owns a small runtime for detached tasks.
class RecordingApp : public shell::AppHandle {
 public:
  RecordingApp() : runtime_(2) {}

  void emit(std::string_view event, const nlohmann::ordered_json& payload) override {
    {
      std::lock_guard lock(mutex_);
      events_.push_back({std::string(event), nlohmann::json(payload), payload.dump()});
    }
    cv_.notify_all();
  }
  shell::StateRegistry& state() override { return state_; }
  runtime::Runtime& async_runtime() override { return runtime_; }
  const manifest::PackageInfo& package_info() const override { return info_; }

  std::vector<RecordedEvent> events() const {
    std::lock_guard lock(mutex_);
    return events_;
  }
  std::vector<RecordedEvent> events_named(const std::string& name) const {
    std::vector<RecordedEvent> out;
    for (auto& e : events())
      if (e.name == name) out.push_back(e);
    return out;
  }
  bool wait_for_event(const std::string& name, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    std::unique_lock lock(mutex_);
    return cv_.wait_for(lock, limit, [&] {
      for (auto& e : events_)
        if (e.name == name) return true;
      return false;
    });
  }

 private:
  mutable std::mutex mutex_;
  std::condition_variable cv_;
  std::vector<RecordedEvent> events_;
  shell::StateRegistry state_;
  runtime::Runtime runtime_;
  manifest::PackageInfo info_;
};

// inference_stream payloads as (text, seq, is_done, is_error) rows.
struct Row {
  std::string text;
  std::uint64_t seq;
  bool is_done;
  bool is_error;
  bool operator==(const Row&) const = default;
};

inline std::vector<Row> inference_rows(const RecordingApp& app) {
  std::vector<Row> rows;
  for (auto& e : app.events_named("inference_stream"))
    rows.push_back({e.payload.at("text").get<std::string>(), e.payload.at("seq").get<std::uint64_t>(),
                    e.payload.at("is_done").get<bool>(), e.payload.at("is_error").get<bool>()});
  return rows;
}

inline std::ostream& operator<<(std::ostream& os, const Row& r) {
  return os << "{\"" << r.text << "\", " << r.seq << ", " << r.is_done << ", " << r.is_error << "}";
}

// One SSE data line carrying text parts (and a finish reason when given).
inline std::string data_line(const std::vector<std::string>& texts, const std::string& finish = "",
                             const std::string& eol = "\n") {
  nlohmann::json parts = nlohmann::json::array();
  for (auto& t : texts) parts.push_back({{"text", t}});
  nlohmann::json candidate{{"content", {{"parts", parts}, {"role", "model"}}}};
  if (!finish.empty()) candidate["finishReason"] = finish;
  return "data: " + nlohmann::json{{"candidates", nlohmann::json::array({candidate})}}.dump() + eol + eol;
}

}  // namespace vantrel::gemini::testing
