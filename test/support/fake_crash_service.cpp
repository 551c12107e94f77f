/*
 * Runs an HTTP server on its own thread, whose handler stores each posted envelope under the mutex
 * and answers with the fixed status. Tests read copies of that list, or poll it until enough
 * envelopes have come and get the event of each one parsed.
 */
#include "support/fake_crash_service.h"

#include <sys/socket.h>

#include <sstream>

namespace vantrel::test {

FakeCrashService::FakeCrashService(int status, int port) : status_(status) {
  server_.Post(R"(/api/(\d+)/envelope/)", [this](const httplib::Request& req, httplib::Response& res) {
    std::lock_guard lock(mutex_);
    requests_.push_back(req);
    res.status = status_;
  });
  // The port is held alone: httplib's default SO_REUSEPORT would let another server share a fixed one.
  server_.set_socket_options([](int sock) {
    int yes = 1;
    ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  if (port == 0) {
    port_ = server_.bind_to_any_port("127.0.0.1");
  } else if (server_.bind_to_port("127.0.0.1", port)) {
    port_ = port;
  }
  // Without a port no thread is started, which is why the destructor checks joinable().
  if (!listening()) return;
  // The wait below keeps an early destructor from calling stop() before the loop runs, which would
  // leave join() waiting.
  thread_ = std::thread([this] { server_.listen_after_bind(); });
  while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

FakeCrashService::~FakeCrashService() {
  server_.stop();
  if (thread_.joinable()) thread_.join();
}

std::string FakeCrashService::dsn() const { return "http://abcdef@127.0.0.1:" + std::to_string(port_) + "/42"; }

std::vector<httplib::Request> FakeCrashService::requests() {
  std::lock_guard lock(mutex_);
  return requests_;
}

// Each pass copies the list and sleeps without the lock, so the handler can go on recording. The
// result may hold fewer events than `count` after a time-out, or more.
std::vector<nlohmann::json> FakeCrashService::wait_for_events(std::size_t count, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    std::vector<httplib::Request> got = requests();
    if (got.size() >= count || std::chrono::steady_clock::now() >= deadline) {
      std::vector<nlohmann::json> events;
      for (const auto& r : got) events.push_back(event_of(r));
      return events;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

nlohmann::json FakeCrashService::event_of(const httplib::Request& req) {
  std::istringstream lines(req.body);
  std::string line;
  for (int i = 0; i < 3; ++i) std::getline(lines, line);
  // With exceptions off, a line that is not JSON gives a discarded value.
  return nlohmann::json::parse(line, nullptr, false);
}

}  // namespace vantrel::test
