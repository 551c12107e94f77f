// The six system properties every event carries, gathered once per process.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::analytics {

struct SystemInfo {
  std::string os_name;
  std::string os_version;
  std::string locale;
  std::string engine_name;
  std::string engine_version;
  bool is_debug = false;
};

inline constexpr std::string_view kEngineName = "WebKitGTK";

// Reads one environment variable; nullopt when it is not set.
using EnvReader = std::function<std::optional<std::string>(const std::string& name)>;

struct SystemSources {
  EnvReader env;
  // os-release candidates, first readable one wins.
  std::vector<std::filesystem::path> os_release_paths;
  std::function<std::string()> engine_version;  // may be empty: no engine version known
};

// The process environment and the standard os-release places.
SystemSources default_system_sources();

// Never fails: every query that has no answer leaves its fallback.
SystemInfo collect_system_info(const SystemSources& sources);

// Pure helpers, exposed for tests.
std::map<std::string, std::string> parse_os_release(std::string_view text);
// "12" -> "12", "22.04" -> "22.4"; other forms as given; nullopt when empty.
std::optional<std::string> os_version_text(std::string_view version_id);
// "en_US.UTF-8" -> "en-US"; nullopt for "C", "POSIX" and what is no language tag.
std::optional<std::string> posix_locale_to_bcp47(std::string_view value);
// The first language of LANGUAGE, LC_ALL, LC_MESSAGES, LANG; "" when none.
std::string preferred_ui_language(const EnvReader& env);

}  // namespace vantrel::analytics
