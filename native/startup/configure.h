// Process configuration before anything else runs: the .env candidates, the
// missing-key warning and the crash-report client of the process entry.
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "crash/client.h"

namespace vantrel::startup {

inline constexpr const char* kReleaseName = "vantrel-app@0.1.0";

struct Places {
  std::string project_dir;              // the source directory recorded at build time
  std::optional<std::string> exe_path;  // none when it cannot be obtained
  std::optional<std::string> cwd;       // none when it cannot be obtained
};

// The running process's executable and current directory.
Places process_places(std::string project_dir);

// Appends "/" unless `base` ends with one, then `rel` as it stands.
std::string join(const std::string& base, const std::string& rel);

// Pure: project_dir/../.env; the executable's third ancestor/../.env (when it has
// one); cwd/.env (when known).
std::vector<std::string> env_candidates(const Places& places);

// Pure: ["a", "b\"c"] with '\' and '"' escaped, as a debugging list.
std::string debug_list(const std::vector<std::string>& items);

// Loads the first candidate that exists (errors ignored) and stops there.
// Returns whether one existed.
bool load_first_env_file(const std::vector<std::string>& candidates);

// Steps 1-4 of the process entry. Writes the warning to `err` when no candidate
// exists and GEMINI_API_KEY is unset or not UTF-8. Starts a crash-report client
// from SENTRY_DSN when that is set; throws crash::InvalidDsn when it is not a DSN.
std::optional<crash::ClientGuard> configure_process(const Places& places, std::FILE* err);

}  // namespace vantrel::startup
