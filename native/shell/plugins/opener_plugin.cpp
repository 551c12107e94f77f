// Plugin "opener".
#include "shell/plugins/opener_plugin.h"

#include <utility>

#include "shell/plugins/inert_plugin.h"

namespace vantrel::shell {

// Hands a page's URL to the launcher and answers with null or an error text. Each check that fails
// rejects and returns, so the launcher is reached only after the scope check has accepted the URL.
std::string url_not_allowed_text(std::string_view url) {
  std::string text = "Not allowed to open url ";
  text += url;
  return text;
}

OpenerPlugin::OpenerPlugin(UrlInScope in_scope, UrlLauncher launch)
    : in_scope_(std::move(in_scope)), launch_(std::move(launch)) {}

bool OpenerPlugin::handle(Invoke& inv) {
  if (inv.command != "open_url") {
    inv.responder.reject(unavailable_text(inv.key));
    return true;
  }
  std::string url = required_string(inv, "url");
  // Choosing the program would run something other than the system's handler.
  if (auto with = optional_string(inv, "with"); with && !with->empty()) {
    // An empty "with" counts as absent and does not get here.
    inv.responder.reject(url_not_allowed_text(url) + " with " + *with);
    return true;
  }
  if (!in_scope_ || !in_scope_(inv.scopes, url)) {
    inv.responder.reject(url_not_allowed_text(url));
    return true;
  }
  // A missing launcher becomes an ordinary launch failure; nullopt means success.
  std::optional<std::string> error = launch_ ? launch_(url) : std::optional<std::string>("no system opener");
  if (error)
    inv.responder.reject("Failed to open url " + url + ": " + *error);
  else
    inv.responder.resolve(nullptr);
  return true;
}

}  // namespace vantrel::shell
