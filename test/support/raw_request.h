// Reading one HTTP request off a raw socket, for test servers that answer byte by byte.
#pragma once

#include <sys/socket.h>

#include <string>

namespace vantrel::test {

// Reads until the end of the request head and the body length it announces (or the peer stops).
inline std::string read_raw_request(int fd) {
  std::string data;
  char buf[16384];
  for (;;) {
    const auto head_end = data.find("\r\n\r\n");
    if (head_end != std::string::npos) {
      std::size_t length = 0;
      const auto cl = data.find("Content-Length: ");
      if (cl != std::string::npos && cl < head_end) length = std::stoul(data.substr(cl + 16));
      if (data.size() >= head_end + 4 + length) return data;
    }
    const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n <= 0) return data;
    data.append(buf, static_cast<std::size_t>(n));
  }
}

}  // namespace vantrel::test
