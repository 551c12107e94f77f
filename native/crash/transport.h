// Delivery of envelope requests from a thread of its own.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "crash/envelope.h"

namespace vantrel::crash {

// Sends one request and gives back the HTTP status, or 0 when no answer came.
using Sender = std::function<int(const net::Request&)>;

// One POST with short time-outs, the answer read whole. The status is the
// service's, also behind a proxy; a refused CONNECT gives 0. `proxy` empty:
// libcurl's own choice from the environment; otherwise a proxy that every
// request is tunnelled through.
int curl_send(const net::Request& request, const std::string& proxy);

// A Sender that calls curl_send with `proxy`.
Sender curl_sender(std::string proxy = {});

class Transport {
 public:
  virtual ~Transport() = default;
  // Never waits for the network. Safe from any thread.
  virtual void enqueue(net::Request request) = 0;
  // Waits until everything queued has been tried, at most `timeout`. True when done.
  virtual bool flush(std::chrono::milliseconds timeout) = 0;
};

// One worker thread drains a bounded queue. Nothing is retried: a failed
// delivery, and a 429 answer in particular, drops the report.
class BackgroundTransport final : public Transport {
 public:
  explicit BackgroundTransport(Sender sender, std::size_t capacity = 64);
  ~BackgroundTransport() override;

  void enqueue(net::Request request) override;
  bool flush(std::chrono::milliseconds timeout) override;

  std::size_t dropped() const;  // reports refused or lost

 private:
  void work();

  Sender sender_;
  std::size_t capacity_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<net::Request> queue_;
  bool busy_ = false;
  bool stopping_ = false;
  std::size_t dropped_ = 0;
  std::thread worker_;
};

}  // namespace vantrel::crash
