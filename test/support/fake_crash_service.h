// A crash-report service on 127.0.0.1 that records the envelopes it receives.
#pragma once

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vantrel::test {

class FakeCrashService {
 public:
  // Answers every envelope with `status`; listens on `port`, or on a free one when it is 0.
  explicit FakeCrashService(int status = 200, int port = 0);
  FakeCrashService(const FakeCrashService&) = delete;
  FakeCrashService& operator=(const FakeCrashService&) = delete;
  ~FakeCrashService();

  // A DSN (key "abcdef", project 42) that points here.
  std::string dsn() const;
  int port() const { return port_; }
  // False when the port could not be had (a fixed port that another server holds).
  bool listening() const { return port_ > 0; }
  std::vector<httplib::Request> requests();
  // The events received so far; waits up to `timeout` for at least `count`.
  std::vector<nlohmann::json> wait_for_events(std::size_t count, std::chrono::milliseconds timeout);
  // The event line (the third) of an envelope.
  static nlohmann::json event_of(const httplib::Request& req);

 private:
  int status_;
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::vector<httplib::Request> requests_;
};

}  // namespace vantrel::test
