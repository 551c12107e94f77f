// Gemini settings of the shipped build.
#include "gemini/settings.h"

#include <cstdlib>

#include "config/build_config.h"

namespace vantrel::gemini {

std::optional<std::string> read_process_env(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  // Keeps "not set" apart from "set to nothing", which gives an empty string.
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

Settings Settings::from_build() {
  const config::BuildConfig& built = config::build_config();
  Settings settings;
  // The loop strips every trailing slash, so "host//" becomes "host". The empty check has to come
  // first, because back() on an empty string is undefined.
  settings.base_url = std::string(built.gemini_base_url);
  while (!settings.base_url.empty() && settings.base_url.back() == '/') settings.base_url.pop_back();
  settings.default_api_key = std::string(built.default_api_key);
  return settings;
}

}  // namespace vantrel::gemini
