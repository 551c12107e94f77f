/*
 * Prepares the process environment and starts the crash-report client. process_places collects the
 * paths, env_candidates turns them into an ordered list of files, and load_first_env_file loads
 * the first that exists. configure_process runs these steps and must load the file before it reads
 * SENTRY_DSN, since the file may be what sets it. Environment values that are not valid UTF-8 are
 * treated here as unset.
 */
#include "startup/configure.h"

#include <cstdlib>
#include <cerrno>

#include <fcntl.h>

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include "startup/dotenv.h"
#include "text/utf8.h"

namespace vantrel::startup {
namespace {

// Works on the text alone and does not touch the file system. "/a/b/" gives "/a", "/a" gives "/",
// and neither "/" nor a name without a slash has a parent.
std::optional<std::string> parent(const std::string& path) {
  if (path.empty() || path == "/") return std::nullopt;
  std::string p = path;
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  auto slash = p.rfind('/');
  if (slash == std::string::npos) return std::nullopt;
  // A slash at index 0 means the parent is the root; substr would give an empty string there.
  return slash == 0 ? std::string("/") : p.substr(0, slash);
}

std::optional<std::string> env_utf8(const char* name) {
  const char* v = std::getenv(name);
  if (!v || !text::is_valid_utf8(v)) return std::nullopt;
  return std::string(v);
}

// None on any error: a folder of that name, say, loads nothing.
std::optional<std::string> read_whole(const std::string& path) {
  // Opening a folder read-only succeeds on Linux; it is the read below that fails and gives none.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string content;
  char buffer[8192];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    // A signal may interrupt the read before any byte arrives, which is no reason to give up on
    // the file.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    content.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return content;
}

}  // namespace

Places process_places(std::string project_dir) {
  Places places;
  places.project_dir = std::move(project_dir);
  char buffer[PATH_MAX];
  ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  // readlink writes no terminating zero, so the length has to come from n. The copy is made before
  // getcwd reuses the buffer.
  if (n > 0) places.exe_path = std::string(buffer, static_cast<std::size_t>(n));
  if (::getcwd(buffer, sizeof buffer)) places.cwd = std::string(buffer);
  return places;
}

std::string join(const std::string& base, const std::string& rel) {
  // An empty base gets no slash either, so the result stays relative instead of pointing at the
  // root.
  if (base.empty() || base.back() == '/') return base + rel;
  return base + "/" + rel;
}

std::vector<std::string> env_candidates(const Places& places) {
  std::vector<std::string> list{join(places.project_dir, "../.env")};
  if (places.exe_path) {
    // Each step needs the one before it. "/opt/apps/vantrel/bin/vantrel" goes through its bin
    // folder and "/opt/apps/vantrel" to "/opt/apps"; a path with too few folders adds no
    // candidate.
    auto a1 = parent(*places.exe_path);
    auto a2 = a1 ? parent(*a1) : std::nullopt;
    auto a3 = a2 ? parent(*a2) : std::nullopt;
    if (a3) list.push_back(join(*a3, "../.env"));
  }
  if (places.cwd) list.push_back(join(*places.cwd, ".env"));
  return list;
}

std::string debug_list(const std::vector<std::string>& items) {
  std::string out = "[";
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i) out += ", ";
    out += '"';
    for (char c : items[i]) {
      switch (c) {
        case '\\': out += "\\\\"; break;
        case '"': out += "\\\""; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
          if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            char hex[12];
            std::snprintf(hex, sizeof hex, "\\u{%x}", static_cast<unsigned char>(c));
            out += hex;
          } else {
            out += c;
          }
      }
    }
    out += '"';
  }
  return out + "]";
}

bool load_first_env_file(const std::vector<std::string>& candidates) {
  for (const auto& path : candidates) {
    struct stat st{};
    // A path that cannot be examined, for whatever reason, counts as absent and the next one is
    // tried.
    if (::stat(path.c_str(), &st) != 0) continue;
    // Existence alone ends the walk. An unreadable or faulty file still returns true, so later
    // candidates stay unread and no warning follows.
    if (auto content = read_whole(path)) load_dotenv(*content);
    return true;
  }
  return false;
}

std::optional<crash::ClientGuard> configure_process(const Places& places, std::FILE* err) {
  auto candidates = env_candidates(places);
  // The load runs first, and the key is looked up just when no file existed. A file that lacks the
  // key therefore gives no warning.
  if (!load_first_env_file(candidates) && !env_utf8("GEMINI_API_KEY")) {
    std::string line = "[vantrel] GEMINI_API_KEY not set; tried .env at: " + debug_list(candidates) + "\n";
    std::fwrite(line.data(), 1, line.size(), err);
  }
  auto dsn = env_utf8("SENTRY_DSN");
  // An empty SENTRY_DSN counts as set and still reaches crash::init.
  if (!dsn) return std::nullopt;
  crash::ClientOptions options;
  options.dsn = *dsn;
  options.release = kReleaseName;
  return crash::init(std::move(options));
}

}  // namespace vantrel::startup
