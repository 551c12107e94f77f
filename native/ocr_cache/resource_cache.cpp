/*
 * Keeps blobs of bytes as files in one folder, each a 64-digit digest, a line feed and the bytes.
 * Reading, writing and removing all check the key before they build a path from it. A write checks
 * size and digest, fills a temporary file beside the target and renames it into place, so a reader
 * opens either the old file or the new one. A read checks the shape of the file and treats a
 * misshapen one as a miss. The store takes no lock: concurrent calls rely on the file system's
 * rename.
 */
#include "ocr_cache/resource_cache.h"

#include <cerrno>
#include <string>

#include <fcntl.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>

#include "commands/file_commands.h"
#include "fd/unique_fd.h"

namespace vantrel::ocr_cache {
namespace {

constexpr std::size_t kDigestChars = 64;
// The digest and a line feed come before the bytes.
constexpr std::size_t kHeaderBytes = kDigestChars + 1;

// Serves both keys and digests. Upper case is refused, so a digest can be compared as text with
// what sha256_hex returns, and '/', '.' and zero bytes cannot get into a file name.
bool lower_hex(std::string_view text) {
  if (text.size() != kDigestChars) return false;
  for (char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

using Fd = fd::UniqueFd;

// Unlinks the temporary file unless it was renamed into place.
class TempFile {
 public:
  explicit TempFile(std::string path) : path_(std::move(path)) {}
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  ~TempFile() {
    if (!path_.empty()) ::unlink(path_.c_str());
  }
  const std::string& path() const { return path_; }
  // Call this once the rename has succeeded; with the path empty, the destructor unlinks nothing.
  void keep() { path_.clear(); }

 private:
  std::string path_;
};

// Returns 0 or the errno. One write may take fewer bytes than asked, so the loop moves on by n and
// tries again, also after a signal. With size 0 it writes nothing and succeeds, which leaves an
// empty entry as its 65-byte header.
int write_all(int fd, const std::uint8_t* data, std::size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return 0;
}

int make_folder(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return ec.value();
  ::chmod(folder.c_str(), 0700);
  return 0;
}

std::string failed(int error) { return "Failed to write cache entry: " + commands::os_error_text(error); }

}  // namespace

bool valid_key(std::string_view key) { return lower_hex(key); }

std::optional<std::filesystem::path> cache_folder(const char* xdg_cache_home, const char* home) {
  std::filesystem::path base;
  // A null, empty or relative value falls through to home: "relative/cache" with home "/home/u"
  // gives a folder under /home/u/.cache.
  if (xdg_cache_home && *xdg_cache_home == '/') {
    base = xdg_cache_home;
  } else if (home && *home == '/') {
    base = std::filesystem::path(home) / ".cache";
  } else {
    return std::nullopt;
  }
  return base / "org.mossbrooklabs.vantrel" / "ocr-resources";
}

std::string sha256_hex(std::span<const std::uint8_t> bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr);
  static const char* const kHex = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < length; ++i) {
    // The high half of the byte comes first: 0x5a becomes "5a".
    out += kHex[digest[i] >> 4];
    out += kHex[digest[i] & 15];
  }
  return out;
}

Expected<std::optional<Entry>> ResourceCache::read(std::string_view key) const {
  using Result = Expected<std::optional<Entry>>;
  if (!valid_key(key)) return Result::failure("Invalid cache key");
  const std::filesystem::path path = folder_ / std::string(key);
  // O_NOFOLLOW and the regular-file check: the entry is only ever a file this store wrote.
  Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
  if (fd.get() < 0) {
    // No file, a path part that is not a folder, and a link refused by O_NOFOLLOW (ELOOP) are
    // misses; other errors are reported.
    if (errno == ENOENT || errno == ENOTDIR || errno == ELOOP) return std::optional<Entry>();
    return Result::failure("Failed to read cache entry: " + commands::os_error_text(errno));
  }
  struct stat st{};
  if (::fstat(fd.get(), &st) != 0) return Result::failure("Failed to read cache entry: " + commands::os_error_text(errno));
  // A FIFO gets this far because O_NONBLOCK keeps the open from waiting for a writer; it is turned
  // away here.
  if (!S_ISREG(st.st_mode) || static_cast<std::uint64_t>(st.st_size) > kHeaderBytes + kMaxEntryBytes) {
    return std::optional<Entry>();
  }
  auto read = fd::read_all(fd.get(), kHeaderBytes + kMaxEntryBytes, static_cast<std::size_t>(st.st_size));
  if (read.error != 0) return Result::failure("Failed to read cache entry: " + commands::os_error_text(read.error));
  if (!read.data) return std::optional<Entry>();
  const std::string& data = *read.data;
  // The size test must come first, since it makes data[64] a valid index. Exactly 65 bytes pass
  // and give an empty entry.
  if (data.size() < kHeaderBytes || data[kDigestChars] != '\n' || !lower_hex(std::string_view(data).substr(0, kDigestChars))) {
    return std::optional<Entry>();
  }
  Entry entry;
  entry.sha256 = data.substr(0, kDigestChars);
  entry.bytes.assign(data.begin() + kHeaderBytes, data.end());
  return std::optional<Entry>(std::move(entry));
}

std::optional<std::string> ResourceCache::write(std::string_view key, std::string_view sha256,
                                                std::span<const std::uint8_t> bytes) const {
  if (!valid_key(key)) return "Invalid cache key";
  if (bytes.size() > kMaxEntryBytes) return "Cache entry is too large (the limit is 32 MiB)";
  // The checks up to here come before make_folder, so a refused write leaves no folder or file
  // behind, and the size test spares hashing an oversized entry.
  if (!lower_hex(sha256) || sha256_hex(bytes) != sha256) return "The digest does not match the entry";
  if (int error = make_folder(folder_)) return failed(error);

  // mkostemp replaces the X's in place, so pattern then holds the real name. The leading dot means
  // no valid key can name the file, and being in the same folder keeps the rename within one file
  // system.
  std::string pattern = (folder_ / ("." + std::string(key) + ".XXXXXX")).string();
  int raw = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (raw < 0) return failed(errno);
  Fd fd(raw);
  // From here on, each early return unlinks the temporary file.
  TempFile temp(pattern);
  std::string header(sha256);
  header += '\n';
  if (int error = write_all(fd.get(), reinterpret_cast<const std::uint8_t*>(header.data()), header.size())) {
    return failed(error);
  }
  if (int error = write_all(fd.get(), bytes.data(), bytes.size())) return failed(error);
  // On disk before it takes the entry's name: a crash leaves the old entry or the new one.
  if (::fsync(fd.get()) != 0) return failed(errno);
  // Closed by hand so that an error from close stops the write before the old entry is replaced.
  if (int error = fd.close()) return failed(error);
  const std::string target = (folder_ / std::string(key)).string();
  // A reader that already has the old file open goes on reading the old bytes to their end.
  if (::rename(temp.path().c_str(), target.c_str()) != 0) return failed(errno);
  temp.keep();
  // The rename itself is durable once the folder is flushed.
  Fd dir(::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) ::fsync(dir.get());
  return std::nullopt;
}

std::optional<std::string> ResourceCache::remove(std::string_view key) const {
  if (!valid_key(key)) return "Invalid cache key";
  const std::string path = (folder_ / std::string(key)).string();
  // Both errors mean that there was no entry to remove.
  if (::unlink(path.c_str()) != 0 && errno != ENOENT && errno != ENOTDIR) {
    return "Failed to remove cache entry: " + commands::os_error_text(errno);
  }
  return std::nullopt;
}

}  // namespace vantrel::ocr_cache
