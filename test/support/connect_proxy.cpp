/*
 * Listens on a free loopback port and gives each accepted connection its own thread, which reads
 * the request head, records its first line and then either answers with an error status or
 * connects to the IPv4 address named there and copies bytes both ways. Shutdown relies on the
 * eventfd: it is written once and never read, so it stays readable and wakes every tunnel's poll.
 * The mutex guards the recorded lines, which tunnel threads append while a test may be reading
 * them.
 */
#include "support/connect_proxy.h"

#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vantrel::test {
namespace {

bool send_all(int fd, std::string_view data) {
  while (!data.empty()) {
    // send() may take only part of the data, hence the loop. MSG_NOSIGNAL turns a write to a
    // closed peer into an error return instead of a SIGPIPE that would end the test process.
    ssize_t n = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
    if (n <= 0) return false;
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Takes dotted IPv4 only, since inet_pton resolves no names: "localhost:80" gives -1. The caller
// owns the returned descriptor.
int connect_to(const std::string& authority) {
  auto colon = authority.rfind(':');
  if (colon == std::string::npos) return -1;
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<uint16_t>(std::stoi(authority.substr(colon + 1))));
  if (::inet_pton(AF_INET, authority.substr(0, colon).c_str(), &addr.sin_addr) != 1) return -1;
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

ConnectProxy::ConnectProxy(int refuse_status) : refuse_status_(refuse_status) {
  listen_fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  stop_fd_ = ::eventfd(0, EFD_CLOEXEC);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  // sin_port is still 0 here, so the kernel picks a free port, and getsockname reads it back into
  // addr.
  if (listen_fd_ < 0 || stop_fd_ < 0 || ::bind(listen_fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      ::listen(listen_fd_, 16) != 0 || ::getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    throw std::runtime_error("the test proxy could not listen");
  }
  port_ = ntohs(addr.sin_port);
  acceptor_ = std::thread([this] {
    for (;;) {
      int client = ::accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
      // Shutting down the listening socket makes accept4 fail; the flag catches a connection
      // accepted just as the destructor starts.
      if (client < 0 || stopping_) {
        if (client >= 0) ::close(client);
        return;
      }
      std::lock_guard lock(mutex_);
      tunnels_.emplace_back([this, client] { serve(client); });
    }
  });
}

ConnectProxy::~ConnectProxy() {
  stopping_ = true;
  uint64_t one = 1;
  (void)!::write(stop_fd_, &one, sizeof one);
  ::shutdown(listen_fd_, SHUT_RDWR);
  // The acceptor ends first so that tunnels_ can no longer grow while it is walked, and the
  // descriptors are closed only once no thread uses them.
  acceptor_.join();
  for (auto& t : tunnels_) t.join();
  ::close(listen_fd_);
  ::close(stop_fd_);
}

std::vector<std::string> ConnectProxy::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

void ConnectProxy::serve(int client) {
  std::string head;
  char buffer[16384];
  // Searches the whole head after each read, so an end marker split across two reads is still
  // found.
  while (head.find("\r\n\r\n") == std::string::npos) {
    ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
    if (n <= 0) {
      ::close(client);
      return;
    }
    head.append(buffer, static_cast<std::size_t>(n));
  }
  std::string line = head.substr(0, head.find("\r\n"));
  {
    std::lock_guard lock(mutex_);
    requests_.push_back(line);
  }
  // Bytes after the head (a client that does not wait) belong to the tunnel.
  std::string early = head.substr(head.find("\r\n\r\n") + 4);

  int upstream = -1;
  if (refuse_status_ == 0 && line.starts_with("CONNECT ")) {
    upstream = connect_to(line.substr(8, line.find(' ', 8) - 8));
  }
  if (upstream < 0) {
    int status = refuse_status_ ? refuse_status_ : 502;
    send_all(client, "HTTP/1.1 " + std::to_string(status) +
                         " Refused\r\nProxy-Authenticate: Basic realm=\"test\"\r\nContent-Length: 0\r\n"
                         "Connection: close\r\n\r\n");
    ::close(client);
    return;
  }
  bool open = send_all(client, "HTTP/1.1 200 Connection established\r\n\r\n") && send_all(upstream, early);
  while (open) {
    pollfd fds[3] = {{client, POLLIN, 0}, {upstream, POLLIN, 0}, {stop_fd_, POLLIN, 0}};
    if (::poll(fds, 3, -1) < 0 || fds[2].revents) break;
    for (int i = 0; i < 2 && open; ++i) {
      if (!fds[i].revents) continue;
      ssize_t n = ::recv(fds[i].fd, buffer, sizeof buffer, 0);
      // End of stream or an error on either side ends both directions. The test of n comes first
      // because a negative n would turn into a huge length.
      open = n > 0 && send_all(fds[1 - i].fd, std::string_view(buffer, static_cast<std::size_t>(n)));
    }
  }
  ::close(upstream);
  ::close(client);
}

}  // namespace vantrel::test
