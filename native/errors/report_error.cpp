/*
 * Prints a failure to standard error and hands it, with user paths replaced, to the crash client
 * under a tag for its scope. SENTRY_DSN serves here only as a switch: its value is checked, not
 * passed on.
 */
#include "errors/report_error.h"

#include <array>
#include <cstdio>
#include <cstdlib>

#include "crash/client.h"
#include "text/utf8.h"

namespace vantrel::errors {
namespace {

constexpr std::array<std::string_view, 5> kPathPrefixes = {"/Users/", "/home/", "/tmp/", "C:\\", "c:\\"};
constexpr std::string_view kPathTag = "[path]";
constexpr std::size_t kMaxChars = 500;

// The code points of Unicode's White_Space property, independent of the locale; U+2000 to U+200A
// are handled by the default branch.
bool is_white_space(char32_t c) {
  switch (c) {
    case 0x09: case 0x0A: case 0x0B: case 0x0C: case 0x0D: case 0x20:
    case 0x85: case 0xA0: case 0x1680: case 0x2028: case 0x2029:
    case 0x202F: case 0x205F: case 0x3000:
      return true;
    default:
      return c >= 0x2000 && c <= 0x200A;
  }
}

// A colon does not end a path, so "C:\a.pdf: denied" becomes "[path] denied".
bool ends_path(char32_t c) { return is_white_space(c) || c == '"' || c == ')' || c == ','; }

std::optional<std::string> default_env(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  if (!value) return std::nullopt;
  return std::string(value);
}

}  // namespace

std::string scrub_user_paths(std::string_view text) {
  std::string copy(text);
  for (std::string_view prefix : kPathPrefixes) {
    // Searching again from the start comes to an end, because "[path]" contains none of the
    // prefixes and each pass removes at least one match.
    for (std::size_t start = copy.find(prefix); start != std::string::npos; start = copy.find(prefix)) {
      std::size_t end = start + prefix.size();
      while (end < copy.size()) {
        char32_t c;
        std::size_t n = text::next_char(copy, end, &c);
        if (ends_path(c)) break;
        end += n;
      }
      copy.replace(start, end - start, kPathTag);
    }
  }
  // Cut at a character boundary, never inside a UTF-8 sequence.
  std::size_t pos = 0;
  // Counting starts after the replacement, so a long path uses up six of the 500 characters and
  // not its full length.
  for (std::size_t chars = 0; pos < copy.size() && chars < kMaxChars; ++chars) {
    char32_t c;
    pos += text::next_char(copy, pos, &c);
  }
  copy.resize(pos);
  return copy;
}

void report_error_in_scope(std::string_view scope, std::string_view text) {
  try {
    // The guard bounds the tag's life: once it is destroyed, later messages no longer carry this
    // scope.
    crash::ScopeGuard guard;
    guard.set_tag("error_scope", std::string(scope));
    crash::capture_message(std::string(text), "error");
  } catch (...) {
    // Reporting is best effort; a failure here must not become the caller's.
  }
}

std::string report_error(std::string_view scope, std::string message, const EnvLookup& env) {
  std::string line = "[" + std::string(scope) + "] " + message + "\n";
  // One write for the whole line keeps lines from several threads from mixing.
  std::fwrite(line.data(), 1, line.size(), stderr);
  // An empty function is treated as an unset variable, so the call then only prints.
  auto dsn = env ? env("SENTRY_DSN") : std::nullopt;
  if (dsn && text::is_valid_utf8(*dsn)) report_error_in_scope(scope, scrub_user_paths(message));
  return message;
}

std::string report_error(std::string_view scope, std::string message) {
  return report_error(scope, std::move(message), default_env);
}

crash::Event scrub_event(crash::Event event) {
  if (event.message) event.message = scrub_user_paths(*event.message);
  return event;
}

}  // namespace vantrel::errors
