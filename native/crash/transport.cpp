#include "crash/transport.h"

#include <curl/curl.h>

#include <pthread.h>

namespace vantrel::crash {
namespace {

struct EasyDeleter {
  void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct ListDeleter {
  void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

size_t discard(char*, size_t size, size_t count, void*) { return size * count; }

}  // namespace

int curl_send(const HttpRequest& request, const std::string& proxy) {
  std::unique_ptr<CURL, EasyDeleter> curl(curl_easy_init());
  if (!curl) return 0;
  std::unique_ptr<curl_slist, ListDeleter> headers;
  for (const auto& [name, value] : request.headers) {
    std::string line = name + ": " + value;
    curl_slist* next = curl_slist_append(headers.get(), line.c_str());
    if (!next) return 0;
    headers.release();
    headers.reset(next);
  }
  // curl adds "Expect: 100-continue" to large bodies; the service does not need it.
  curl_slist* next = curl_slist_append(headers.get(), "Expect:");
  if (!next) return 0;
  headers.release();
  headers.reset(next);

  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(c, CURLOPT_POST, 1L);
  curl_easy_setopt(c, CURLOPT_POSTFIELDS, request.body.data());
  curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, discard);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, 10'000L);
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, 30'000L);
  curl_easy_setopt(c, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
  if (!proxy.empty()) {
    curl_easy_setopt(c, CURLOPT_PROXY, proxy.c_str());
    curl_easy_setopt(c, CURLOPT_HTTPPROXYTUNNEL, 1L);
  }
  if (curl_easy_perform(c) != CURLE_OK) return 0;
  long status = 0;
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
  return static_cast<int>(status);
}

Sender curl_sender(std::string proxy) {
  return [proxy = std::move(proxy)](const HttpRequest& request) { return curl_send(request, proxy); };
}

BackgroundTransport::BackgroundTransport(Sender sender, std::size_t capacity)
    : sender_(std::move(sender)), capacity_(capacity), worker_([this] { work(); }) {}

BackgroundTransport::~BackgroundTransport() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  worker_.join();
}

void BackgroundTransport::enqueue(HttpRequest request) {
  {
    std::lock_guard lock(mutex_);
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
    HttpRequest request = std::move(queue_.front());
    queue_.pop_front();
    busy_ = true;
    lock.unlock();
    int status = 0;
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
