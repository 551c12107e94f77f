// Settings chosen when the program is built (CMake cache variables).
#pragma once

#include <string_view>

namespace vantrel::config {

struct BuildConfig {
  std::string_view gemini_base_url;          // origin of the Gemini API, no trailing slash
  std::string_view default_api_key;          // used when GEMINI_API_KEY is not set
  std::string_view built_in_dsn;             // crash-report DSN of the build
  std::string_view built_in_app_key;         // analytics App Key; empty turns tracking off
  std::string_view built_in_analytics_host;  // self-hosted analytics base URL
  std::string_view analytics_eu_url;
  std::string_view analytics_us_url;
  std::string_view project_dir;              // the backend's folder (native/); its parent holds the first .env candidate
};

// The settings linked into this executable. Safe from any thread.
const BuildConfig& build_config();

}  // namespace vantrel::config
