// Scope checks of the granted plugin commands.
#include "shell/scopes.h"

#include <cctype>

namespace vantrel::shell {

namespace {

// Decides whether the scopes of a granted command allow a URL, a path or a program, and words the
// refusals. URLs and paths share one route, which matches patterns from the lists under "global";
// programs are compared by exact name and sidecar flag with the lists under "command". On both
// routes a matching deny entry beats an allow entry, and a missing or misshapen list counts as
// empty, so nothing is allowed without a matching allow entry.
const nlohmann::json& empty_array() {
  static const nlohmann::json kEmpty = nlohmann::json::array();
  return kEmpty;
}

const nlohmann::json& list_of(const nlohmann::json& scope, const char* which) {
  if (!scope.is_object()) return empty_array();
  const auto it = scope.find(which);
  // Both branches are const lvalues, so this returns a reference into the scope or to the static
  // array and copies nothing; the scope must outlive the result.
  return it != scope.end() && it->is_array() ? *it : empty_array();
}

const nlohmann::json& global_scope(const nlohmann::json& scopes) {
  static const nlohmann::json kNone = nlohmann::json::object();
  if (!scopes.is_object()) return kNone;
  const auto it = scopes.find("global");
  return it != scopes.end() ? *it : kNone;
}

// Entries that are not objects, or have no string under the field, match nothing.
bool any_pattern_matches(const nlohmann::json& entries, const char* field, std::string_view text) {
  for (const auto& entry : entries) {
    if (!entry.is_object()) continue;
    const auto it = entry.find(field);
    if (it != entry.end() && it->is_string() && glob_match(it->get_ref<const std::string&>(), text)) return true;
  }
  return false;
}

bool in_global_scope(const nlohmann::json& scopes, const char* field, std::string_view text) {
  const auto& g = global_scope(scopes);
  if (any_pattern_matches(list_of(g, "deny"), field, text)) return false;
  return any_pattern_matches(list_of(g, "allow"), field, text);
}

// Schemes are case-insensitive: "HTTPS://x" is the same address as "https://x".
std::string with_lowercase_scheme(std::string_view url) {
  std::string out(url);
  const auto colon = out.find(':');
  if (colon == std::string::npos) return out;
  for (std::size_t i = 0; i < colon; ++i) {
    // The cast matters: isalnum and tolower are undefined for negative char values.
    const auto c = static_cast<unsigned char>(out[i]);
    // Such a character cannot belong to a scheme, so the untouched input is returned, not the
    // partly lowered copy: "Docs/a:b" stops at the slash and keeps its capital D.
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return std::string(url);
    out[i] = static_cast<char>(std::tolower(c));
  }
  return out;
}

std::string joined(std::string_view head, std::string_view tail) {
  std::string s(head);
  s.append(tail);
  return s;
}

}  // namespace

bool glob_match(std::string_view pattern, std::string_view text) {
  // Iterative match with one backtrack point for the last "*".
  std::size_t p = 0, t = 0, star = std::string_view::npos, mark = 0;
  while (t < text.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == text[t])) {
      ++p;
      ++t;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      mark = t;
    } else if (star != std::string_view::npos) {
      // Lets the last star take one more character and retries from there. With "*ab" and "aab",
      // the "b" fails against the second "a", the star takes the first "a", and "ab" then matches
      // the rest.
      p = star + 1;
      t = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // The whole pattern must be used up: "abc" fails on "ab" because "c" is left over.
  return p == pattern.size();
}

// Only the URL's scheme is folded, not the patterns, so a pattern has to write its scheme in lower
// case.
bool url_in_opener_scope(const nlohmann::json& scopes, std::string_view url) {
  return in_global_scope(scopes, "url", with_lowercase_scheme(url));
}

bool path_in_fs_scope(const nlohmann::json& scopes, std::string_view path) {
  return in_global_scope(scopes, "path", path);
}

bool program_in_shell_scope(const nlohmann::json& scopes, std::string_view program, bool sidecar) {
  if (!scopes.is_object()) return false;
  const auto it = scopes.find("command");
  if (it == scopes.end() || !it->is_array()) return false;
  auto names = [&](const nlohmann::json& entry) {
    if (!entry.is_object()) return false;
    const auto name = entry.find("name");
    if (name == entry.end() || !name->is_string() || *name != program) return false;
    const auto flag = entry.find("sidecar");
    // A missing or non-boolean flag counts as false, so such an entry names only the non-sidecar
    // program.
    const bool entry_sidecar = flag != entry.end() && flag->is_boolean() && flag->get<bool>();
    return entry_sidecar == sidecar;
  };
  bool allowed = false;
  // No early return on an allow, because a later scope may still deny the same program.
  for (const auto& scope : *it) {
    for (const auto& entry : list_of(scope, "deny")) {
      if (names(entry)) return false;
    }
    for (const auto& entry : list_of(scope, "allow")) allowed = allowed || names(entry);
  }
  return allowed;
}

// No value means the URL is allowed; the refusal quotes it as given, without the lowered scheme.
std::optional<std::string> opener_url_refusal(const nlohmann::json& scopes, std::string_view url) {
  if (url_in_opener_scope(scopes, url)) return std::nullopt;
  return joined("Not allowed to open url ", url);
}

std::optional<std::string> fs_path_refusal(const nlohmann::json& scopes, std::string_view path) {
  if (path_in_fs_scope(scopes, path)) return std::nullopt;
  return joined("forbidden path: ", path);
}

std::optional<std::string> shell_program_refusal(const nlohmann::json& scopes, std::string_view program,
                                                 bool sidecar) {
  if (program_in_shell_scope(scopes, program, sidecar)) return std::nullopt;
  return joined("program not allowed on the configured shell scope: ", program);
}

}  // namespace vantrel::shell
