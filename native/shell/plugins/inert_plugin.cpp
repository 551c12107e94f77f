// Plugins that answer every command with an error text.
#include "shell/plugins/inert_plugin.h"

namespace vantrel::shell {

std::string unavailable_text(std::string_view key) {
  std::string text = "command ";
  text += key;
  text += " is not available in this application";
  return text;
}

bool InertPlugin::handle(Invoke& inv) {
  inv.responder.reject(unavailable_text(inv.key));
  return true;
}

}  // namespace vantrel::shell
