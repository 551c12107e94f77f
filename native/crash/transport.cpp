/*
 * Delivers requests from one worker thread fed by a bounded queue, so callers take a lock but do
 * not wait for the network. Queueing wakes the worker through wake_; the worker sends with the
 * mutex released and signals idle_ once the queue is empty, which is what flush waits for. The
 * mutex guards the queue, the flags and the drop count.
 */
#include "crash/transport.h"

#include <pthread.h>

#include "net/transport.h"

namespace vantrel::crash {

int curl_send(const net::Request& request, const std::string& proxy) {
  net::Options options;
  options.proxy = proxy;
  options.connect_timeout = std::chrono::seconds(10);
  options.timeout = std::chrono::seconds(30);
  auto result = net::read_whole(request, options);
  const auto* whole = std::get_if<net::WholeResponse>(&result);
  // A body that failed part-way counts as no answer, even though a status had arrived.
  if (whole == nullptr || whole->body_failure) return 0;
  return static_cast<int>(whole->status);
}

Sender curl_sender(std::string proxy) {
  return [proxy = std::move(proxy)](const net::Request& request) { return curl_send(request, proxy); };
}

// The worker uses the mutex and the queue at once, so worker_ must stay the last member declared
// and be constructed after them.
BackgroundTransport::BackgroundTransport(Sender sender, std::size_t capacity)
    : sender_(std::move(sender)), capacity_(capacity), worker_([this] { work(); }) {}

BackgroundTransport::~BackgroundTransport() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  // A send in progress is waited for; requests still queued are dropped by the worker.
  worker_.join();
}

void BackgroundTransport::enqueue(net::Request request) {
  {
    std::lock_guard lock(mutex_);
    // When full, the new request is refused and the older ones keep their places.
    if (queue_.size() >= capacity_) {
      ++dropped_;
      return;
    }
    queue_.push_back(std::move(request));
  }
  wake_.notify_one();
}

bool BackgroundTransport::flush(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  // busy_ covers the request that has left the queue but is still being sent.
  return idle_.wait_for(lock, timeout, [this] { return queue_.empty() && !busy_; });
}

std::size_t BackgroundTransport::dropped() const {
  std::lock_guard lock(mutex_);
  return dropped_;
}

void BackgroundTransport::work() {
  pthread_setname_np(pthread_self(), "crash-transport");
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) return;  // stopping with nothing left
    if (stopping_) {
      // Reports still queued at shut-down are not waited for.
      dropped_ += queue_.size();
      queue_.clear();
      idle_.notify_all();
      return;
    }
    net::Request request = std::move(queue_.front());
    queue_.pop_front();
    busy_ = true;
    lock.unlock();
    int status = 0;
    // An exception that left the thread function would end the process, so it becomes a failed
    // delivery.
    try {
      status = sender_(request);
    } catch (...) {
      status = 0;
    }
    lock.lock();
    busy_ = false;
    if (status < 200 || status > 299) ++dropped_;  // 429 included: never retried
    if (queue_.empty()) idle_.notify_all();
  }
}

}  // namespace vantrel::crash
