// TCP peers for the Gemini client's tests that misbehave below HTTP or stall: a refused port,
// a peer that answers raw bytes, one that holds connections open in silence. Header-only.
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vantrel::gemini::testing {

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

}  // namespace vantrel::gemini::testing
