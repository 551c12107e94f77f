// Plugin "app".
#include "shell/plugins/app_plugin.h"

#include <utility>

#include "shell/plugins/inert_plugin.h"

namespace vantrel::shell {

AppPlugin::AppPlugin(manifest::PackageInfo package, std::string identifier)
    : package_(std::move(package)), identifier_(std::move(identifier)) {}

// Each branch answers before returning, so even an unknown command counts as handled: the page
// gets the text from unavailable_text, not the shell's command-not-found reply.
bool AppPlugin::handle(Invoke& inv) {
  if (inv.command == "name")
    inv.responder.resolve(package_.name);
  else if (inv.command == "version")
    inv.responder.resolve(package_.version_text);
  else if (inv.command == "identifier")
    inv.responder.resolve(identifier_);
  else
    inv.responder.reject(unavailable_text(inv.key));
  return true;
}

}  // namespace vantrel::shell
