// The rule every plugin name must follow before the shell accepts the plugin.
#pragma once

#include <string_view>

namespace vantrel::shell {

// Non-empty; lower-case ASCII letters, digits and '-' only.
bool valid_plugin_name(std::string_view name);

// Names of the plugins the shell carries itself; an added plugin may not take one.
bool builtin_plugin_name(std::string_view name);

}  // namespace vantrel::shell
