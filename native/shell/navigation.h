// The navigation lock: what the main frame may show, and what goes to the system opener.
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "shell/plugins/opener_plugin.h"

namespace vantrel::shell {

inline constexpr std::string_view kAppOrigin = "vantrel://localhost";

// vantrel://localhost, alone or followed by a path, query or fragment.
bool is_app_origin(std::string_view uri);

enum class NavigationAction { Allow, Block, OpenExternally };

// The page stays on the app origin; an http, https, mailto or tel address that
// the opener's scope allows is handed to the system opener, everything else is
// stopped. WebKit asks about frames too without saying which frame, so
// about:blank and about:srcdoc (documents with nothing from outside, which
// page libraries build in frames) are allowed as well.
NavigationAction decide_navigation(std::string_view uri, const UrlInScope& in_scope,
                                   const nlohmann::json& opener_scopes);

}  // namespace vantrel::shell
