/*
 * Reads a file into a JSON object for upload and writes decoded base64 back to disk, both over raw
 * POSIX calls. Reading classifies the path by its extension, loads the bytes, then fills either
 * the base64 or the text field and leaves the other null. Writing decodes first, fills a temporary
 * file in the target's directory and renames it over the target as the last step. Failed opens,
 * reads and writes carry their errno through os_error_text.
 */
#include "src/lib/commands/file_commands.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include "src/lib/base64/base64.h"
#include "src/lib/text/utf8.h"

namespace vantrel::commands {
namespace {

constexpr std::string_view kReadFailed = "Failed to read file: ";
constexpr std::string_view kWriteFailed = "Failed to write file: ";
constexpr std::string_view kNulInPath = "file name contained an unexpected NUL byte";

// Closes the descriptor on every path out.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closes now and reports the error of close itself.
  int close() {
    int rc = ::close(fd_);
    // Marks the descriptor as gone, so the destructor does not close a number that may have been
    // reused.
    fd_ = -1;
    return rc == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

// The whole file; the error number on failure.
Expected<std::string> read_all(const std::string& path) {
  // Non-blocking open so that a FIFO without a writer cannot hang the window;
  // blocking reads afterwards, so a FIFO with one is read to its end.
  Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd.get() < 0) return Expected<std::string>::failure(os_error_text(errno));
  int flags = ::fcntl(fd.get(), F_GETFL);
  if (flags >= 0) ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);

  std::string data;
  struct stat st{};
  // The size is only a hint for the reserve: the loop below reads to end of file, so a file that
  // grows or reports size 0 is still read whole.
  if (::fstat(fd.get(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
    data.reserve(static_cast<std::size_t>(st.st_size));
  }
  char buffer[1 << 16];
  for (;;) {
    ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      return Expected<std::string>::failure(os_error_text(errno));
    }
    if (n == 0) break;
    data.append(buffer, static_cast<std::size_t>(n));
  }
  return data;
}

bool write_all(int fd, std::span<const std::uint8_t> bytes, int* error) {
  std::size_t done = 0;
  // write may take fewer bytes than offered: if 4096 of 10000 go through, done becomes 4096 and
  // the next call offers the remaining 5904.
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      *error = errno;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// The process umask without changing it (umask(2) would, racing other threads).
mode_t current_umask() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    // The value is octal text: "0022" becomes 18, the same bits as 022. strtoul skips the blank
    // after the colon.
    if (line.starts_with("Umask:")) return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
  }
  return 022;
}

}  // namespace

std::string os_error_text(int error) {
  char buffer[256];
  const char* text = strerror_r(error, buffer, sizeof buffer);
  return std::string(text) + " (os error " + std::to_string(error) + ")";
}

std::optional<std::string> file_extension(std::string_view path) {
  // The last component, ignoring trailing separators and "." components.
  while (true) {
    while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
    // "a/b.pdf/./" loses its last slash, then "/.", and the next round stops at "a/b.pdf".
    if (path.ends_with("/.")) {
      path.remove_suffix(2);
      continue;
    }
    break;
  }
  std::string_view name = path.substr(path.rfind('/') == std::string_view::npos ? 0 : path.rfind('/') + 1);
  if (name.empty() || name == "." || name == "..") return std::nullopt;
  auto dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return std::nullopt;
  std::string ext(name.substr(dot + 1));
  if (!text::is_valid_utf8(ext)) return std::string();
  for (auto& c : ext) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return ext;
}

Expected<nlohmann::json> read_upload_file(const std::string& path) {
  using Result = Expected<nlohmann::json>;
  struct stat st{};
  // c_str() ends at a NUL, so a path holding one would make stat look at a different, shorter
  // path.
  if (path.find('\0') != std::string::npos || ::stat(path.c_str(), &st) != 0) return Result::failure("File not found");

  std::string ext = file_extension(path).value_or("");
  bool is_pdf = ext == "pdf";
  bool is_image = ext == "png" || ext == "jpg" || ext == "jpeg" || ext == "webp";

  auto data = read_all(path);
  if (!data) return Result::failure(std::string(kReadFailed) + data.error());

  nlohmann::json file = nlohmann::json::object();
  if (is_pdf || is_image) {
    file["base64"] = base64::encode(std::string_view(*data));
    file["text"] = nullptr;
  } else {
    // JSON strings must be UTF-8, and nlohmann's dump throws on invalid bytes by default, so such
    // text is refused here.
    if (!text::is_valid_utf8(*data)) return Result::failure(std::string(kReadFailed) + "stream did not contain valid UTF-8");
    file["base64"] = nullptr;
    file["text"] = std::move(*data);
  }
  file["isImage"] = is_image;
  file["isPdf"] = is_pdf;
  return file;
}

std::optional<std::string> write_pdf_file(const std::string& path, std::string_view base64_content) {
  auto bytes = base64::decode(base64_content);
  if (!bytes) return "Invalid base64: " + bytes.error();
  auto failed = [](int error) { return std::string(kWriteFailed) + os_error_text(error); };
  if (path.find('\0') != std::string::npos) return std::string(kWriteFailed) + std::string(kNulInPath);
  if (path.empty()) return failed(ENOENT);

  // Through a link, replace the file it names, as writing through it would.
  std::string target = path;
  struct stat st{};
  if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved)) target = resolved;
  }
  bool exists = ::stat(target.c_str(), &st) == 0;
  if (exists && S_ISDIR(st.st_mode)) return failed(EISDIR);
  // mkostemp creates the file as 0600, so the final mode is worked out here: an existing 0640 is
  // kept, a new file under umask 022 gets 0644.
  mode_t mode = exists ? (st.st_mode & 07777) : (0666 & ~current_umask());

  auto slash = target.rfind('/');
  std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : target.substr(0, slash));
  std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  // Staying in the target's directory keeps the rename within one file system. "/a.pdf" gives
  // "/.a.pdf.XXXXXX", and "a.pdf" gives "./.a.pdf.XXXXXX".
  std::string temp = (dir == "/" ? "" : dir) + "/." + base + ".XXXXXX";
  // mkostemp overwrites the X's in place, so temp then holds the real name that rename and unlink
  // need.
  Fd fd(::mkostemp(temp.data(), O_CLOEXEC));
  if (fd.get() < 0) return failed(errno);

  int error = 0;
  bool ok = write_all(fd.get(), *bytes, &error);
  // Each step runs only while ok holds, so error keeps the first failure. The data is synced and
  // closed before the rename, so an error in either leaves the target untouched.
  if (ok && ::fchmod(fd.get(), mode) != 0) ok = false, error = errno;
  if (ok && ::fsync(fd.get()) != 0) ok = false, error = errno;
  if (int close_error = fd.close(); ok && close_error != 0) ok = false, error = close_error;
  if (ok && ::rename(temp.c_str(), target.c_str()) != 0) ok = false, error = errno;
  if (!ok) {
    ::unlink(temp.c_str());
    // Uses the saved error, since unlink may have changed errno.
    return failed(error);
  }
  return std::nullopt;
}

}  // namespace vantrel::commands
