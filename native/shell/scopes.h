// Scope checks of the granted plugin commands: which URLs, paths and programs a command may touch.
// Pure. `scopes` is what Acl::decide gives a granted command:
// {"command": [{"allow": [...], "deny": [...]}...], "global": {"allow": [...], "deny": [...]}}.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace vantrel::shell {

// Shell-style glob: "*" matches any run of characters ("/" included), "?" any one character.
bool glob_match(std::string_view pattern, std::string_view text);

// Opener: the URL matches a global {"url": pattern} allow entry and no deny entry.
bool url_in_opener_scope(const nlohmann::json& scopes, std::string_view url);
// File system: the path matches a global {"path": pattern} allow entry and no deny entry.
bool path_in_fs_scope(const nlohmann::json& scopes, std::string_view path);
// Shell: a command-scope allow entry names this program with the same sidecar flag.
bool program_in_shell_scope(const nlohmann::json& scopes, std::string_view program, bool sidecar);

// The same checks as the refusal texts the plugins answer, or none when in scope.
std::optional<std::string> opener_url_refusal(const nlohmann::json& scopes, std::string_view url);  // "Not allowed to open url <url>"
std::optional<std::string> fs_path_refusal(const nlohmann::json& scopes, std::string_view path);     // "forbidden path: <path>"
std::optional<std::string> shell_program_refusal(const nlohmann::json& scopes, std::string_view program,
                                                 bool sidecar);  // "program not allowed on the configured shell scope: <program>"

}  // namespace vantrel::shell
