// Takes one raw request of the page and answers it: permission check, then the
// plugin named in the key or the application's command handler.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "shell/acl.h"
#include "shell/builder.h"
#include "shell/invoke.h"
#include "shell/plugin.h"

namespace vantrel::shell {

// The permission decision for a "plugin:" key (Acl::decide in the application).
using AclCheck = std::function<AclDecision(std::string_view key, std::string_view window_label, bool local_origin)>;

// "plugin:dialog|open" -> {"dialog", "open"}; keys without the prefix give an empty plugin.
struct CommandKey {
  std::string plugin;
  std::string command;
};
CommandKey split_command_key(std::string_view key);

class Router {
 public:
  Router(AclCheck acl, CommandHandler handler, AppHandle* app);

  // The router does not own the plugin; it must outlive the router. Main thread,
  // before the first dispatch.
  void add_plugin(Plugin& plugin);

  // Main thread. message is the page's JSON text {"cmd": "...", "args": {...}}.
  // local_origin: it comes from the app's own page in its top frame; when not,
  // every command is refused. Every outcome is answered through responder; nothing throws.
  void dispatch(std::string_view message, std::string_view window_label, bool local_origin,
                Responder responder) const;

  // The same for a request that is already decoded.
  void dispatch(std::string key, nlohmann::json args, std::string_view window_label, bool local_origin,
                Responder responder) const;

 private:
  AclCheck acl_;
  CommandHandler handler_;
  AppHandle* app_;
  std::map<std::string, Plugin*, std::less<>> plugins_;
};

}  // namespace vantrel::shell
