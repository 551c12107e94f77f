// Plugin "shell".
#include "shell/plugins/shell_plugin.h"

#include <utility>

#include "shell/plugins/inert_plugin.h"

namespace vantrel::shell {

// Turns every request into an error text and starts nothing. For execute, the arguments and the
// scope predicate only decide which text the page gets; other commands are turned away before
// their arguments are read.
std::string program_not_allowed_text(std::string_view program) {
  std::string text = "program not allowed on the configured shell scope: ";
  text += program;
  return text;
}

ShellPlugin::ShellPlugin(ProgramInScope in_scope) : in_scope_(std::move(in_scope)) {}

bool ShellPlugin::handle(Invoke& inv) {
  if (inv.command != "execute") {
    inv.responder.reject(unavailable_text(inv.key));
    return true;
  }
  // Throws ArgError on a fault; nothing here catches it, so the router's guard turns it into the
  // reply.
  std::string program = required_string(inv, "program");
  bool sidecar = false;
  if (auto o = inv.args.find("options"); o != inv.args.end() && o->is_object())
    if (auto s = o->find("sidecar"); s != o->end() && s->is_boolean()) sidecar = s->get<bool>();
  // An empty predicate counts as out of scope.
  if (!in_scope_ || !in_scope_(inv.scopes, program, sidecar)) {
    inv.responder.reject(program_not_allowed_text(program));
    return true;
  }
  inv.responder.reject("program " + program + " is not shipped with this application");
  return true;
}

}  // namespace vantrel::shell
