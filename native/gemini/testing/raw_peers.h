// TCP peers for the Gemini client's tests that misbehave below HTTP or stall: a refused port,
// a peer that answers raw bytes, one that holds connections open in silence. Header-only.
#pragma once

#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "test/support/loopback_acceptor.h"

namespace vantrel::gemini::testing {

using test::closed_port;
using test::LoopbackAcceptor;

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
