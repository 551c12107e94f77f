// Plugin "fs".
#include "shell/plugins/fs_plugin.h"

#include <utility>

#include "shell/plugins/inert_plugin.h"

namespace vantrel::shell {

// Answers fs commands with an error text, using the path and its scope only to choose which one.
std::string forbidden_path_text(std::string_view path) {
  std::string text = "forbidden path: ";
  text += path;
  return text;
}

FsPlugin::FsPlugin(PathInScope in_scope) : in_scope_(std::move(in_scope)) {}

bool FsPlugin::handle(Invoke& inv) {
  auto path = inv.args.find("path");
  if (path != inv.args.end()) {
    std::string p = required_string(inv, "path");
    // An empty in_scope_ counts as out of scope; calling it would throw std::bad_function_call.
    if (!in_scope_ || !in_scope_(inv.scopes, p)) {
      inv.responder.reject(forbidden_path_text(p));
      return true;
    }
  }
  inv.responder.reject(unavailable_text(inv.key));
  return true;
}

}  // namespace vantrel::shell
