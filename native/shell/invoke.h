// One request of the page: command, arguments, and the one-shot reply channel.
#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::shell {

class AppHandle;

// The reply channel of one request. Copies share one channel; only the first
// resolve or reject counts. Safe from any thread.
class Responder {
 public:
  using Sink = std::function<void(bool ok, nlohmann::json value)>;
  Responder() = default;
  explicit Responder(Sink sink);

  void resolve(nlohmann::json value) const;  // success: null or a value
  void reject(std::string error) const;      // failure: the page's promise rejects with this text
  bool answered() const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

struct Invoke {
  std::string key;           // as the page sent it: "read_upload_file" or "plugin:dialog|open"
  std::string command;       // without the plugin prefix
  nlohmann::json args;       // always an object
  std::string window_label;  // the window whose page sent it
  AppHandle* app = nullptr;  // lives as long as the process
  Responder responder;
  // Scopes that apply to a granted plugin command: {"command": [allow-lists], "global": {...}}.
  nlohmann::json scopes;
};

// The shell's argument error: names the command and the key.
struct ArgError {
  std::string text;
};
std::string arg_error_text(std::string_view command, std::string_view key, std::string_view why);

// Argument decoding. Each throws ArgError with arg_error_text(...) on a fault.
std::string required_string(const Invoke& inv, const char* key);
std::optional<std::string> optional_string(const Invoke& inv, const char* key);
std::optional<std::vector<std::string>> optional_string_list(const Invoke& inv, const char* key);
bool required_bool(const Invoke& inv, const char* key);

// The shell's reply when nothing handles a command.
std::string command_not_found_text(std::string_view key);

}  // namespace vantrel::shell
