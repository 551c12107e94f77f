// Test helpers: a fake ingest server on 127.0.0.1 and a raw socket server for broken replies.
#pragma once

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "test/support/loopback_acceptor.h"
#include "test/support/raw_request.h"

namespace vantrel::analytics::testing {

struct SeenRequest {
  std::string method;
  std::string path;
  httplib::Headers headers;
  std::string body;
  std::chrono::steady_clock::time_point arrived;
  std::chrono::steady_clock::time_point answered;

  nlohmann::json records() const { return nlohmann::json::parse(body); }
  std::size_t header_count(const std::string& name) const { return headers.count(name); }
  std::string header(const std::string& name) const {
    auto it = headers.find(name);
    return it == headers.end() ? std::string() : it->second;
  }
};

// Answers POST /api/v0/events. Each request takes the next planned status
// (200 once the plan is used up); a plan entry may also stall the answer.
class FakeIngestServer {
 public:
  struct Answer {
    int status = 200;
    std::chrono::milliseconds delay{0};    // before the head is written
    std::chrono::milliseconds body_stall{0};  // after the head and a first chunk
  };

  FakeIngestServer() {
    server_.Post("/api/v0/events", [this](const httplib::Request& req, httplib::Response& res) {
      Answer answer;
      {
        std::lock_guard lock(mutex_);
        if (!plan_.empty()) {
          answer = plan_.front();
          plan_.pop_front();
        }
      }
      SeenRequest seen{req.method, req.path, req.headers, req.body, std::chrono::steady_clock::now(), {}};
      if (answer.delay.count() > 0) std::this_thread::sleep_for(answer.delay);
      res.status = answer.status;
      if (answer.body_stall.count() > 0) {
        const auto stall = answer.body_stall;
        res.set_chunked_content_provider("text/plain", [stall](std::size_t, httplib::DataSink& sink) {
          sink.write("partial", 7);
          std::this_thread::sleep_for(stall);
          sink.done();
          return true;
        });
      } else {
        res.set_content(std::string(4096, 'x'), "text/plain");
      }
      seen.answered = std::chrono::steady_clock::now();
      std::lock_guard lock(mutex_);
      seen_.push_back(std::move(seen));
      cv_.notify_all();
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // The socket is bound already; connections wait in its backlog until the loop runs.
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  ~FakeIngestServer() {
    server_.stop();
    thread_.join();
  }

  std::string base_url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  std::string ingest_url() const { return base_url() + "/api/v0/events"; }

  void plan(std::vector<Answer> answers) {
    std::lock_guard lock(mutex_);
    for (auto& a : answers) plan_.push_back(a);
  }
  void plan_statuses(std::vector<int> statuses) {
    std::lock_guard lock(mutex_);
    for (int s : statuses) plan_.push_back(Answer{s, {}, {}});
  }

  // Waits (generously) until n requests have been answered; returns what arrived.
  std::vector<SeenRequest> wait_for(std::size_t n, std::chrono::seconds limit = std::chrono::seconds(10)) {
    std::unique_lock lock(mutex_);
    cv_.wait_for(lock, limit, [&] { return seen_.size() >= n; });
    return seen_;
  }

  std::vector<SeenRequest> seen() const {
    std::lock_guard lock(mutex_);
    return seen_;
  }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::condition_variable cv_;
  std::deque<Answer> plan_;
  std::vector<SeenRequest> seen_;
};

// Accepts connections on 127.0.0.1 and hands each one to a function that
// reads and writes the socket as it likes (garbage, a closed connection).
class RawServer {
 public:
  explicit RawServer(std::function<void(int fd)> on_connection) : on_connection_(std::move(on_connection)) {}

  std::string ingest_url() const { return acceptor_.base_url() + "/api/v0/events"; }
  int connections() const { return connections_; }

  static std::string read_request(int fd) { return test::read_raw_request(fd); }

  static void write_all(int fd, const std::string& text) {
    std::size_t off = 0;
    while (off < text.size()) {
      const ssize_t n = ::send(fd, text.data() + off, text.size() - off, MSG_NOSIGNAL);
      if (n <= 0) return;
      off += static_cast<std::size_t>(n);
    }
  }

 private:
  void serve(int fd) {
    ++connections_;
    on_connection_(fd);
    ::close(fd);
  }

  std::function<void(int)> on_connection_;
  std::atomic<int> connections_{0};
  test::LoopbackAcceptor acceptor_{[this](int fd) { serve(fd); }};  // last: starts accepting
};

using test::closed_port;

}  // namespace vantrel::analytics::testing
