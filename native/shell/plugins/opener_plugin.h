// Plugin "opener": hands URLs within its scope to the system opener; runs nothing else.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "shell/plugin.h"

namespace vantrel::shell {

// Whether a URL is allowed by the scopes the permission set gives the command.
using UrlInScope = std::function<bool(const nlohmann::json& scopes, std::string_view url)>;
// Opens a URL with the system's default handler; an error text on failure. Main thread.
using UrlLauncher = std::function<std::optional<std::string>(const std::string& url)>;

std::string url_not_allowed_text(std::string_view url);

class OpenerPlugin final : public Plugin {
 public:
  OpenerPlugin(UrlInScope in_scope, UrlLauncher launch);
  std::string name() const override { return "opener"; }
  // open_url {url} -> null once handed to the system; other commands an error text.
  bool handle(Invoke& inv) override;

 private:
  UrlInScope in_scope_;
  UrlLauncher launch_;
};

}  // namespace vantrel::shell
