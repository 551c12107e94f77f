// Fake services of the end-to-end build: their fixed loopback ports, and one httplib
// server per port that holds its port alone.
#pragma once

#include <sys/socket.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

namespace vantrel::e2e {

// The ports vantrel-e2e is built to talk to.
constexpr int kGeminiPort = 18731;
constexpr int kCrashReportPort = 18732;
constexpr int kIngestPort = 18733;
constexpr int kOcrPort = 18734;

// The page project: its node_modules serves the OCR files on kOcrPort.
inline const std::filesystem::path kWebDir = std::filesystem::path(__FILE__).parent_path() / ".." / ".." / "web";

// One httplib server on a fixed loopback port, run on a thread of its own. The port is held
// alone: httplib's default SO_REUSEPORT would let another test's server share it silently.
class LoopbackServer {
 public:
  explicit LoopbackServer(int port) : port_(port) {
    server_.set_socket_options([](int sock) {
      int yes = 1;
      ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;
  ~LoopbackServer() { stop(); }

  httplib::Server& http() { return server_; }

  bool start() {
    if (!server_.bind_to_port("127.0.0.1", port_)) return false;
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() before the loop runs would be lost, and the loop would wait for ever.
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return true;
  }

  void stop() {
    server_.stop();
    if (thread_.joinable()) thread_.join();
  }

 private:
  int port_;
  httplib::Server server_;
  std::thread thread_;
};

// web/node_modules over HTTP, where the end-to-end page fetches its OCR files.
class OcrFiles {
 public:
  OcrFiles() : server_(kOcrPort) {
    server_.http().set_mount_point("/", (kWebDir / "node_modules").string());
    server_.http().set_file_extension_and_mimetype_mapping("js", "text/javascript");
    server_.http().set_file_extension_and_mimetype_mapping("gz", "application/gzip");
    server_.http().set_default_headers({{"Access-Control-Allow-Origin", "*"}});
    server_.http().set_logger([this](const httplib::Request& req, const httplib::Response& res) {
      std::lock_guard lock(mutex_);
      served_.push_back(std::to_string(res.status) + " " + req.path);
    });
  }
  bool start() { return server_.start(); }
  // "<status> <path>" of every request answered so far.
  std::vector<std::string> served() {
    std::lock_guard lock(mutex_);
    return served_;
  }

 private:
  LoopbackServer server_;
  std::mutex mutex_;
  std::vector<std::string> served_;
};

}  // namespace vantrel::e2e
