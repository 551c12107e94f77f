// A file descriptor that is closed on every path out, and a bounded read of all it holds.
#pragma once

#include <cerrno>
#include <cstddef>
#include <optional>
#include <string>

#include <unistd.h>

namespace vantrel::fd {

class UniqueFd {
 public:
  explicit UniqueFd(int fd) : fd_(fd) {}
  UniqueFd(const UniqueFd&) = delete;
  UniqueFd& operator=(const UniqueFd&) = delete;
  ~UniqueFd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closes now and reports the error of close itself: a write may only fail there.
  int close() {
    int rc = ::close(fd_);
    fd_ = -1;
    return rc == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

// Reads to the end. Nothing when the data grows past `limit` (a file may grow while it is read);
// the errno of a failed read as the error.
struct ReadAll {
  std::optional<std::string> data;  // nothing: over the limit
  int error = 0;
};

inline ReadAll read_all(int fd, std::size_t limit, std::size_t expected_size) {
  ReadAll out;
  std::string data;
  data.reserve(expected_size);
  char buffer[1 << 16];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      out.error = errno;
      return out;
    }
    if (n == 0) break;
    data.append(buffer, static_cast<std::size_t>(n));
    if (data.size() > limit) return out;
  }
  out.data = std::move(data);
  return out;
}

}  // namespace vantrel::fd
