// The permission decision over the resolved permission set.
#include "shell/acl.h"

#include "shell/scopes.h"

namespace vantrel::shell {

namespace {

// A key with this prefix names a plugin command and is decided by the grant lists whatever
// app_commands_checked says.
constexpr std::string_view kPluginPrefix = "plugin:";

std::string refusal_text(std::string_view key) {
  std::string text = "Command ";
  text.append(key);
  text.append(" not allowed by ACL");
  return text;
}

// Returns a pointer into obj, not a copy, so it is valid only while obj lives unchanged. A missing
// name and a value that is not an object both give null, which lets decide() chain lookups through
// an incomplete set without throwing.
const nlohmann::json* member(const nlohmann::json& obj, std::string_view name) {
  if (!obj.is_object()) return nullptr;
  const auto it = obj.find(name);
  return it == obj.end() ? nullptr : &*it;
}

// A missing or non-array windows list matches no window, and entries that are not strings are
// skipped. One matching pattern is enough.
bool grant_matches(const nlohmann::json& grant, std::string_view window_label, bool local_origin) {
  // Only pages served from the app's own origin are granted anything here.
  const auto* context = member(grant, "context");
  if (!context || *context != "local" || !local_origin) return false;
  const auto* windows = member(grant, "windows");
  if (!windows || !windows->is_array()) return false;
  for (const auto& pattern : *windows) {
    if (pattern.is_string() && glob_match(pattern.get_ref<const std::string&>(), window_label)) return true;
  }
  return false;
}

}  // namespace

Acl::Acl(nlohmann::json resolved) : resolved_(std::move(resolved)) {}

AclDecision Acl::decide(std::string_view key, std::string_view window_label, bool local_origin) const {
  if (!key.starts_with(kPluginPrefix)) {
    // The type is tested before get<bool>(), which throws on a value of another type.
    const auto* checked = member(resolved_, "app_commands_checked");
    // Application commands go to the command table; the set does not cover them.
    if (!checked || !checked->is_boolean() || !checked->get<bool>()) return AclDecision{true, {}, nullptr};
  }
  // Denials are read before the allow list, so a matching denial wins however many grants allow
  // the key. A remote page matches no denial, but it matches no allow grant below either, so a
  // listed command is still refused.
  const auto* denied = member(resolved_, "denied_commands");
  if (const auto* d = denied ? member(*denied, key) : nullptr) {
    for (const auto& grant : *d) {
      if (grant_matches(grant, window_label, local_origin)) return AclDecision{false, refusal_text(key), nullptr};
    }
  }
  const auto* allowed = member(resolved_, "allowed_commands");
  const auto* grants = allowed ? member(*allowed, key) : nullptr;
  if (!grants || !grants->is_array()) return AclDecision{false, refusal_text(key), nullptr};

  // The first matching grant settles the call: its scope alone is handed over, and scopes of later
  // matching grants are not merged in.
  for (const auto& grant : *grants) {
    if (!grant_matches(grant, window_label, local_origin)) continue;
    nlohmann::json command_scopes = nlohmann::json::array();
    if (const auto* scope_id = member(grant, "scope"); scope_id && !scope_id->is_null()) {
      const auto* all = member(resolved_, "command_scopes");
      // Object keys in JSON are strings, so a numeric id is turned into text for the lookup: 7
      // finds the entry "7".
      const std::string id = scope_id->is_string() ? scope_id->get<std::string>() : scope_id->dump();
      if (const auto* scope = all ? member(*all, id) : nullptr) command_scopes.push_back(*scope);
    }
    // Empty lists stand in when the plugin has no global scope; a scope that is found replaces
    // this whole object.
    nlohmann::json global = {{"allow", nlohmann::json::array()}, {"deny", nlohmann::json::array()}};
    const auto bar = key.find('|');
    if (key.starts_with(kPluginPrefix) && bar != std::string_view::npos) {
      // For "plugin:fs|read" the prefix is 7 characters and the bar is at 9, so substr(7, 2) gives
      // "fs".
      const auto plugin = key.substr(kPluginPrefix.size(), bar - kPluginPrefix.size());
      const auto* globals = member(resolved_, "global_scopes");
      if (const auto* g = globals ? member(*globals, plugin) : nullptr) global = *g;
    }
    return AclDecision{true, {}, {{"command", std::move(command_scopes)}, {"global", std::move(global)}}};
  }
  return AclDecision{false, refusal_text(key), nullptr};
}

}  // namespace vantrel::shell
