// Request routing: validation, permission check, hand-over.
#include "shell/router.h"

#include <exception>
#include <utility>

#include "json/bounded_parse.h"

namespace vantrel::shell {

namespace {
// Takes a page request from raw text to a reply. The text overload of dispatch checks the JSON
// envelope and passes key and arguments to the decoded overload, which picks the route by the
// key's prefix: plain keys go to the application handler, prefixed ones through the permission
// check and then to the plugin registered under that name. Both routes run their handler inside
// run_guarded, and a request that nobody takes gets the command-not-found reply.
constexpr std::string_view kPluginPrefix = "plugin:";

// Runs a handler and turns whatever it throws into the request's error reply.
// Returns whether the handler took the request.
template <class F>
bool run_guarded(const Responder& responder, const std::string& key, F&& f) {
  try {
    return f();
  } catch (const ArgError& e) {
    // ArgError does not derive from std::exception, so without its own clause it would fall to the
    // catch-all and lose its text.
    responder.reject(e.text);
  } catch (const std::exception& e) {
    responder.reject("command " + key + " failed: " + e.what());
  } catch (...) {
    responder.reject("command " + key + " failed");
  }
  // A handler that threw still counts as having taken the request, which keeps the caller from
  // reporting the command as not found.
  return true;
}
}  // namespace

CommandKey split_command_key(std::string_view key) {
  if (!key.starts_with(kPluginPrefix)) return {"", std::string(key)};
  std::string_view rest = key.substr(kPluginPrefix.size());
  // Only the first bar separates; later ones stay in the command.
  auto bar = rest.find('|');
  if (bar == std::string_view::npos) return {std::string(rest), ""};
  return {std::string(rest.substr(0, bar)), std::string(rest.substr(bar + 1))};
}

Router::Router(AclCheck acl, CommandHandler handler, AppHandle* app)
    : acl_(std::move(acl)), handler_(std::move(handler)), app_(app) {}

// The name is read once, here; a second plugin with the same name replaces the first.
void Router::add_plugin(Plugin& plugin) { plugins_[plugin.name()] = &plugin; }

void Router::dispatch(std::string_view message, std::string_view window_label, bool local_origin,
                      Responder responder) const {
  vantrel::json::ParsedJson parsed = vantrel::json::parse_bounded_json(message);
  if (!parsed.ok()) return responder.reject("invalid request: not JSON");
  nlohmann::json& request = parsed.value;
  if (!request.is_object()) return responder.reject("invalid request: expected an object");
  auto cmd = request.find("cmd");
  if (cmd == request.end() || !cmd->is_string() || cmd->get_ref<const std::string&>().empty())
    return responder.reject("invalid request: missing command name");
  nlohmann::json args = nlohmann::json::object();
  if (auto a = request.find("args"); a != request.end() && !a->is_null()) {
    if (!a->is_object())
      return responder.reject("invalid args for command " + cmd->get<std::string>() + ": expected an object");
    // Moves only the value under "args"; the object keeps its keys, so the cmd iterator is still
    // valid below.
    args = std::move(*a);
  }
  dispatch(cmd->get<std::string>(), std::move(args), window_label, local_origin, std::move(responder));
}

void Router::dispatch(std::string key, nlohmann::json args, std::string_view window_label, bool local_origin,
                      Responder responder) const {
  CommandKey parts = split_command_key(key);
  // Lives only for this call: a handler that answers later must keep a copy of the responder, not
  // a reference to this object.
  Invoke inv;
  inv.key = key;
  inv.command = parts.command;
  inv.args = args.is_object() ? std::move(args) : nlohmann::json::object();
  inv.window_label = std::string(window_label);
  inv.app = app_;
  inv.responder = responder;

  bool taken = false;
  if (!key.starts_with(kPluginPrefix)) {
    // Application commands are outside the permission set, but only the app's
    // own page may call them.
    if (!local_origin) return responder.reject("Command " + key + " not allowed by ACL");
    if (handler_) taken = run_guarded(responder, key, [&] { return handler_(inv); });
  } else {
    AclDecision decision;
    if (acl_) {
      try {
        decision = acl_(key, window_label, local_origin);
      } catch (...) {
        // A permission check that throws is treated as a refusal, so the exception never leaves
        // dispatch.
        decision = AclDecision{false, "Command " + key + " not allowed by ACL", {}};
      }
    } else {
      decision.error = "Command " + key + " not allowed by ACL";
    }
    if (!decision.allowed) {
      responder.reject(decision.error.empty() ? "Command " + key + " not allowed by ACL" : decision.error);
      return;
    }
    inv.scopes = std::move(decision.scopes);
    // Looked up only after the grant, so a refused key gets the same reply whether or not its
    // plugin exists.
    auto it = plugins_.find(parts.plugin);
    if (it != plugins_.end()) taken = run_guarded(responder, key, [&] { return it->second->handle(inv); });
  }
  if (!taken) responder.reject(command_not_found_text(key));
}

}  // namespace vantrel::shell
