// A CONNECT proxy on 127.0.0.1 for tests: tunnels each connection to the
// host:port it asks for, or refuses every CONNECT with a fixed status.
#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vantrel::test {

class ConnectProxy {
 public:
  // refuse_status 0 tunnels; any other status (407, say) is the answer to every CONNECT.
  explicit ConnectProxy(int refuse_status = 0);
  ConnectProxy(const ConnectProxy&) = delete;
  ConnectProxy& operator=(const ConnectProxy&) = delete;
  ~ConnectProxy();

  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  // The request lines received, "CONNECT 127.0.0.1:1234 HTTP/1.1" for instance.
  std::vector<std::string> requests() const;

 private:
  void serve(int client);

  int refuse_status_;
  int listen_fd_ = -1;
  int stop_fd_ = -1;  // an eventfd that ends every tunnel
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::vector<std::string> requests_;
  std::vector<std::thread> tunnels_;
  std::thread acceptor_;
};

}  // namespace vantrel::test
