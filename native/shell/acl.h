// The page's permission boundary: may this window's page call this command key?
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace vantrel::shell {

struct AclDecision {
  bool allowed = false;
  std::string error;      // "Command <key> not allowed by ACL" when refused
  nlohmann::json scopes;  // {"command": [...allow/deny pairs], "global": {"allow": [...], "deny": [...]}}
};

class Acl {
 public:
  // From the resolved permission set (native/capabilities/main.json).
  explicit Acl(nlohmann::json resolved);

  // Pure. key is the whole request key; local_origin: the page comes from the app's own origin.
  AclDecision decide(std::string_view key, std::string_view window_label, bool local_origin) const;

 private:
  nlohmann::json resolved_;
};

}  // namespace vantrel::shell
