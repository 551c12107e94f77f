// The accept loop every raw test peer needs: a socket on a free port of 127.0.0.1 whose
// connections go, one after the other, to a function of the test's. Header-only.
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>

namespace vantrel::test {

struct LoopbackSocket {
  int fd;
  int port;
};

// A TCP socket bound to a free port on 127.0.0.1, not yet listening.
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

// Accepts connections on its own thread and hands each to on_client, which owns the socket,
// until stop() or destruction.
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
  LoopbackAcceptor(const LoopbackAcceptor&) = delete;
  LoopbackAcceptor& operator=(const LoopbackAcceptor&) = delete;
  ~LoopbackAcceptor() { stop(); }

  // After it returns, on_client is not called again.
  void stop() {
    if (stopping_.exchange(true)) return;
    ::shutdown(fd_, SHUT_RDWR);
    ::close(fd_);
    thread_.join();
  }
  int port() const { return port_; }
  std::string base_url() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  std::function<void(int)> on_client_;
  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

}  // namespace vantrel::test
