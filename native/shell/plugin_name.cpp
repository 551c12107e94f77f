// The plugin-name rule.
#include "shell/plugin_name.h"

#include <array>

namespace vantrel::shell {

bool valid_plugin_name(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name) {
    // Explicit ranges keep the test independent of the locale. They also exclude ':' and '|', the
    // separators in "plugin:<name>|<command>".
    bool ok = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
    if (!ok) return false;
  }
  return true;
}

bool builtin_plugin_name(std::string_view name) {
  static constexpr std::array<std::string_view, 10> kBuiltin = {
      "app", "event", "image", "menu", "path", "resources", "tray", "webview", "window", "core"};
  // Whole names are compared: "app" is taken, "app2" is not.
  for (auto b : kBuiltin)
    if (b == name) return true;
  return false;
}

}  // namespace vantrel::shell
