#include "commands/file_commands.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base64/base64.h"
#include "fd/unique_fd.h"
#include "text/utf8.h"

namespace vantrel::commands {
namespace {

constexpr std::string_view kReadFailed = "Failed to read file: ";
constexpr std::string_view kWriteFailed = "Failed to write file: ";
constexpr std::string_view kNulInPath = "file name contained an unexpected NUL byte";
constexpr std::string_view kNotRegular = "not a regular file";
constexpr std::string_view kTooLarge = "file is too large (the limit is 512 MiB)";
constexpr int kMaxLinkHops = 40;

using Fd = fd::UniqueFd;

// The whole file when it is a regular one of at most kMaxUploadBytes.
Expected<std::string> read_regular_file(const std::string& path) {
  using Result = Expected<std::string>;
  // Devices, pipes and sockets are refused: reading one would hold the window
  // for as long as its writer lives, or for ever. The caller has looked at the
  // path already; the opened descriptor is looked at again in case the path
  // changed in between. O_NONBLOCK: opening a FIFO never waits for a writer.
  Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd.get() < 0) return Result::failure(os_error_text(errno));
  struct stat st{};
  if (::fstat(fd.get(), &st) != 0) return Result::failure(os_error_text(errno));
  if (S_ISDIR(st.st_mode)) return Result::failure(os_error_text(EISDIR));
  if (!S_ISREG(st.st_mode)) return Result::failure(std::string(kNotRegular));
  if (static_cast<std::uint64_t>(st.st_size) > kMaxUploadBytes) return Result::failure(std::string(kTooLarge));

  auto read = fd::read_all(fd.get(), kMaxUploadBytes, static_cast<std::size_t>(st.st_size));
  if (read.error != 0) return Result::failure(os_error_text(read.error));
  if (!read.data) return Result::failure(std::string(kTooLarge));
  return std::move(*read.data);
}

bool write_all(int fd, std::span<const std::uint8_t> bytes, int* error) {
  std::size_t done = 0;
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
    if (line.starts_with("Umask:")) return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
  }
  return 022;
}

// The file that `path` names after following links, one hop at a time (a link
// that points nowhere yet gives the place where its file would be).
Expected<std::string> link_target(std::string path) {
  using Result = Expected<std::string>;
  for (int hops = 0; hops < kMaxLinkHops; ++hops) {
    struct stat st{};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char buffer[PATH_MAX];
    ssize_t n = ::readlink(path.c_str(), buffer, sizeof buffer);
    if (n < 0) return Result::failure(os_error_text(errno));
    if (static_cast<std::size_t>(n) == sizeof buffer) return Result::failure(os_error_text(ENAMETOOLONG));
    std::string next(buffer, static_cast<std::size_t>(n));
    if (!next.starts_with('/')) {
      auto slash = path.rfind('/');
      if (slash != std::string::npos) next = path.substr(0, slash + 1) + next;
    }
    path = std::move(next);
  }
  return Result::failure(os_error_text(ELOOP));
}

// "." + as much of `base` as fits + "." + six random letters: never longer
// than `name_max`, so it fits wherever the target's own name does.
std::string temporary_name(std::string_view base, long name_max) {
  static constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  constexpr std::size_t kExtra = 8;
  std::size_t room = name_max > static_cast<long>(kExtra) ? static_cast<std::size_t>(name_max) - kExtra : 0;
  std::size_t cut = std::min(base.size(), room);
  // Cut between characters, not inside one.
  while (cut > 0 && cut < base.size() && (static_cast<unsigned char>(base[cut]) & 0xC0) == 0x80) --cut;
  thread_local std::mt19937 random{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
  std::string name = "." + std::string(base.substr(0, cut)) + ".";
  for (int i = 0; i < 6; ++i) name += kLetters[pick(random)];
  return name;
}

// Writes a new file beside the target and renames it over the target, so a
// failed write leaves an existing file as it was. The error number, or 0.
int write_replacing(const std::string& target, std::span<const std::uint8_t> bytes, mode_t mode) {
  auto slash = target.rfind('/');
  std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : target.substr(0, slash));
  std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  // Names relative to the folder: a target near the longest path still works.
  Fd folder(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.get() < 0) return errno;
  long name_max = ::fpathconf(folder.get(), _PC_NAME_MAX);
  if (name_max <= 0) name_max = NAME_MAX;

  std::string temp;
  int fd_number = -1;
  for (int attempt = 0; attempt < 100 && fd_number < 0; ++attempt) {
    temp = temporary_name(base, name_max);
    fd_number = ::openat(folder.get(), temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd_number < 0 && errno != EEXIST) return errno;
  }
  if (fd_number < 0) return EEXIST;
  Fd fd(fd_number);

  int error = 0;
  bool ok = write_all(fd.get(), bytes, &error);
  if (ok && ::fchmod(fd.get(), mode) != 0) ok = false, error = errno;
  if (ok && ::fsync(fd.get()) != 0) ok = false, error = errno;
  if (int close_error = fd.close(); ok && close_error != 0) ok = false, error = close_error;
  if (ok && ::renameat(folder.get(), temp.c_str(), folder.get(), base.c_str()) != 0) ok = false, error = errno;
  if (!ok) ::unlinkat(folder.get(), temp.c_str(), 0);
  return ok ? 0 : error;
}

// Truncates the file and writes the bytes into it. The error number, or 0.
int write_in_place(const std::string& target, std::span<const std::uint8_t> bytes) {
  Fd fd(::open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
  if (fd.get() < 0) return errno;
  int error = 0;
  if (!write_all(fd.get(), bytes, &error)) return error;
  if (::fsync(fd.get()) != 0) return errno;
  return fd.close();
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
  if (path.find('\0') != std::string::npos || ::stat(path.c_str(), &st) != 0) return Result::failure("File not found");
  if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) {
    return Result::failure(std::string(kReadFailed) + std::string(kNotRegular));
  }

  std::string ext = file_extension(path).value_or("");
  bool is_pdf = ext == "pdf";
  bool is_image = ext == "png" || ext == "jpg" || ext == "jpeg" || ext == "webp";

  auto data = read_regular_file(path);
  if (!data) return Result::failure(std::string(kReadFailed) + data.error());

  nlohmann::json file = nlohmann::json::object();
  if (is_pdf || is_image) {
    file["base64"] = base64::encode(std::string_view(*data));
    file["text"] = nullptr;
  } else {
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

  // Through links, write the file they name (created when it does not exist
  // yet, as opening through a link would); the links stay as they are.
  auto target = link_target(path);
  if (!target) return std::string(kWriteFailed) + target.error();
  struct stat st{};
  bool exists = ::stat(target->c_str(), &st) == 0;
  if (exists && S_ISDIR(st.st_mode)) return failed(EISDIR);
  int error = 0;
  if (exists && S_ISREG(st.st_mode) && st.st_nlink > 1) {
    // Other names share this file: replacing it by a new one would part them.
    error = write_in_place(*target, *bytes);
  } else {
    mode_t mode = exists ? (st.st_mode & 07777) : (0666 & ~current_umask());
    error = write_replacing(*target, *bytes, mode);
  }
  if (error != 0) return failed(error);
  return std::nullopt;
}

}  // namespace vantrel::commands
