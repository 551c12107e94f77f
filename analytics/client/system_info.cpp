/*
 * Describes the machine for the event records: system name and version, language and engine.
 * collect_system_info takes its inputs through SystemSources, so tests can replace the environment
 * and the file paths. It parses an os-release file into a map and normalises the version found
 * there, while the language comes from the locale variables. Missing or unusable input gives a
 * fallback such as "Linux", "Unknown" or an empty text.
 */
#include "analytics/client/system_info.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "text/utf8.h"

namespace vantrel::analytics {
namespace {

// These helpers know ASCII only, so the result does not depend on the C locale, and non-ASCII
// bytes count as neither letter nor digit.
bool is_alpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
char to_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char to_upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// True for an empty text, so callers check for emptiness themselves.
bool all_of(std::string_view s, bool (*pred)(char)) {
  for (char c : s)
    if (!pred(c)) return false;
  return true;
}

std::string trim(std::string_view s) {
  // The carriage return is in the set, so lines ending in CR LF parse as well.
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r");
  return std::string(s.substr(first, last - first + 1));
}

// os-release values follow shell quoting: "..." with \-escapes, '...' literal, or bare.
std::string unquote(std::string_view v) {
  std::string out;
  // The quote character now open, or 0 outside quotes. Quoted and bare pieces join up: "a"'b'
  // gives ab.
  char quote = 0;
  for (std::size_t i = 0; i < v.size(); ++i) {
    const char c = v[i];
    if (quote == 0 && (c == '"' || c == '\'')) {
      quote = c;
    } else if (quote != 0 && c == quote) {
      quote = 0;
    } else if (c == '\\' && quote != '\'' && i + 1 < v.size()) {
      // Takes the next character as it is, so an escaped quote does not close the text. A
      // backslash at the very end has nothing to escape and is kept.
      out.push_back(v[++i]);
    } else {
      out.push_back(c);
    }
  }
  return out;
}

std::optional<std::string> read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream buf;
  buf << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return buf.str();
}

}  // namespace

std::map<std::string, std::string> parse_os_release(std::string_view text) {
  std::map<std::string, std::string> out;
  std::size_t pos = 0;
  // A pos equal to the size still gives one last, empty line, for text that ends in a newline;
  // size + 1 marks the end.
  while (pos <= text.size()) {
    const auto end = text.find('\n', pos);
    const std::string line = trim(text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos));
    pos = end == std::string_view::npos ? text.size() + 1 : end + 1;
    if (line.empty() || line[0] == '#') continue;
    const auto eq = line.find('=');
    if (eq == std::string::npos || eq == 0) continue;
    // A name given twice keeps its last value.
    out[line.substr(0, eq)] = unquote(std::string_view(line).substr(eq + 1));
  }
  return out;
}

// "22.04" becomes "22.4". If one part is empty or not all digits, as in "12." or "12-rc", the
// whole text is returned unchanged, even when earlier parts were already converted.
std::optional<std::string> os_version_text(std::string_view version_id) {
  if (version_id.empty()) return std::nullopt;
  // Plain version numbers: decimal, no leading zeros, joined by points.
  std::string out;
  std::size_t start = 0;
  for (;;) {
    const auto dot = version_id.find('.', start);
    std::string_view num = version_id.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    if (num.empty() || !all_of(num, is_digit)) return std::string(version_id);
    while (num.size() > 1 && num.front() == '0') num.remove_prefix(1);
    if (!out.empty()) out.push_back('.');
    out.append(num);
    if (dot == std::string_view::npos) return out;
    start = dot + 1;
  }
}

std::optional<std::string> posix_locale_to_bcp47(std::string_view value) {
  // Drop the codeset and the modifier: "sr_RS.UTF-8@latin" -> "sr_RS".
  const auto cut = value.find_first_of(".@");
  if (cut != std::string_view::npos) value = value.substr(0, cut);
  if (value.empty() || value == "C" || value == "POSIX") return std::nullopt;

  std::vector<std::string_view> subtags;
  std::size_t start = 0;
  for (;;) {
    const auto sep = value.find_first_of("_-", start);
    subtags.push_back(value.substr(start, sep == std::string_view::npos ? std::string_view::npos : sep - start));
    if (sep == std::string_view::npos) break;
    start = sep + 1;
  }
  const auto& lang = subtags[0];
  if (lang.size() < 2 || lang.size() > 8 || !all_of(lang, is_alpha)) return std::nullopt;

  std::string out;
  for (char c : lang) out.push_back(to_lower(c));
  // Case follows the form of each subtag: "zh_hant_tw" gives "zh-Hant-TW", and "es_419" gives
  // "es-419". An empty, overlong or non-alphanumeric subtag rejects the whole value.
  for (std::size_t i = 1; i < subtags.size(); ++i) {
    const auto& tag = subtags[i];
    if (tag.empty() || tag.size() > 8) return std::nullopt;
    for (char c : tag)
      if (!is_alpha(c) && !is_digit(c)) return std::nullopt;
    out.push_back('-');
    if (tag.size() == 2 && all_of(tag, is_alpha)) {  // region
      for (char c : tag) out.push_back(to_upper(c));
    } else if (tag.size() == 4 && all_of(tag, is_alpha)) {  // script
      out.push_back(to_upper(tag[0]));
      for (char c : tag.substr(1)) out.push_back(to_lower(c));
    } else {
      for (char c : tag) out.push_back(to_lower(c));
    }
  }
  return out;
}

std::string preferred_ui_language(const EnvReader& env) {
  std::vector<std::string> candidates;
  // LANGUAGE is a list in order of preference: "C:de_AT:en" yields three candidates, and de-AT
  // wins because C is skipped.
  if (auto language = env("LANGUAGE")) {
    std::size_t start = 0;
    for (;;) {
      const auto colon = language->find(':', start);
      candidates.push_back(language->substr(start, colon == std::string::npos ? std::string::npos : colon - start));
      if (colon == std::string::npos) break;
      start = colon + 1;
    }
  }
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (auto v = env(name)) candidates.push_back(std::move(*v));
  // Entries that are no language (empty, "C") are skipped, like invalid entries of a list.
  for (const auto& c : candidates)
    if (auto tag = posix_locale_to_bcp47(c)) return *tag;
  return "";
}

SystemSources default_system_sources() {
  SystemSources s;
  s.env = [](const std::string& name) -> std::optional<std::string> {
    const char* v = std::getenv(name.c_str());
    if (!v) return std::nullopt;
    return std::string(v);
  };
  s.os_release_paths = {"/etc/os-release", "/usr/lib/os-release"};
  return s;
}

SystemInfo collect_system_info(const SystemSources& sources) {
  std::map<std::string, std::string> release;
  for (const auto& path : sources.os_release_paths) {
    // The first readable file wins even if it lacks a name or version; the files are not merged.
    if (auto text = read_file(path)) {
      release = parse_os_release(*text);
      break;
    }
  }

  SystemInfo info;
  std::optional<std::string> container = sources.env ? sources.env("container") : std::nullopt;
  // What the value says does not matter, only that it is valid UTF-8; otherwise the variable
  // counts as not set.
  if (container && text::is_valid_utf8(*container)) {
    info.os_name = "Flatpak";
  } else if (auto it = release.find("NAME"); it != release.end() && !it->second.empty()) {
    info.os_name = it->second;
  } else {
    info.os_name = "Linux";
  }

  const auto version_id = release.find("VERSION_ID");
  // A missing VERSION_ID and an empty one both end as "Unknown".
  info.os_version = os_version_text(version_id == release.end() ? "" : version_id->second).value_or("Unknown");

  info.locale = sources.env ? preferred_ui_language(sources.env) : "";
  info.engine_name = std::string(kEngineName);
  info.engine_version = sources.engine_version ? sources.engine_version() : "";
  info.is_debug = false;
  return info;
}

}  // namespace vantrel::analytics
