// Reading a .env file into the environment: KEY=value lines, quotes, $VAR substitution.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vantrel::startup {

// A longer value, or more text brought in by $VAR substitution in one file,
// makes its line faulty.
inline constexpr std::size_t kMaxDotenvValueBytes = 64 * 1024;
inline constexpr std::size_t kMaxDotenvSubstitutedBytes = 1024 * 1024;

using EnvGet = std::function<std::optional<std::string>(const std::string& name)>;

struct DotenvParse {
  std::vector<std::pair<std::string, std::string>> vars;  // in file order, up to the first fault
  bool complete = true;                                    // false: a line could not be read or parsed
};

// Pure. `process_env` answers $VAR substitutions before the file's own earlier values.
DotenvParse parse_dotenv(std::string_view content, const EnvGet& process_env);

// Parses `content` and sets each variable that the process does not already hold
// as valid UTF-8. Variables before a faulty line stay set. Call before any
// thread starts: setenv is not safe while others read the environment.
void load_dotenv(std::string_view content);

}  // namespace vantrel::startup
