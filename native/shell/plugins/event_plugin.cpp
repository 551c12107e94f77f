// Plugin "event".
#include "shell/plugins/event_plugin.h"

#include <cstdint>
#include <utility>

namespace vantrel::shell {

namespace {
// Maps the page's event commands onto an EventHub. Arguments are checked first and a bad one
// throws ArgError, so the hub is not touched by a malformed call. The hub is held by reference and
// has to outlive the plugin. A targeted emit goes to the hub only if its target matches the window
// label kept here.
std::uint64_t required_id(const Invoke& inv, const char* key) {
  auto it = inv.args.find(key);
  if (it == inv.args.end()) throw ArgError{arg_error_text(inv.command, key, "missing required key")};
  // The library may hold a non-negative integer as signed or unsigned, so both forms are accepted;
  // -1, 1.0 and "1" are refused.
  if (!it->is_number_unsigned() && !(it->is_number_integer() && it->get<std::int64_t>() >= 0))
    throw ArgError{arg_error_text(inv.command, key, "expected a non-negative integer")};
  return it->get<std::uint64_t>();
}

nlohmann::json payload_of(const Invoke& inv) {
  auto it = inv.args.find("payload");
  // An absent payload becomes JSON null.
  return it == inv.args.end() ? nlohmann::json() : *it;
}

// emit_to targets: a window label, or {"label": ...}, or {"kind": "Any"}.
bool targets_window(const nlohmann::json& target, const std::string& label) {
  if (target.is_string()) return target.get_ref<const std::string&>() == label;
  if (target.is_object()) {
    // Tested before the label, so "Any" matches even beside another window's label. Other kinds
    // are decided by the label alone.
    if (auto k = target.find("kind"); k != target.end() && *k == "Any") return true;
    if (auto l = target.find("label"); l != target.end() && l->is_string()) return *l == label;
  }
  return false;
}
}  // namespace

EventPlugin::EventPlugin(EventHub& hub, std::string window_label)
    : hub_(hub), window_label_(std::move(window_label)) {}

bool EventPlugin::handle(Invoke& inv) {
  if (inv.command == "listen") {
    std::string event = required_string(inv, "event");
    std::uint64_t handler = required_id(inv, "handler");
    inv.responder.resolve(hub_.listen(std::move(event), handler));
  } else if (inv.command == "unlisten") {
    std::string event = required_string(inv, "event");
    std::uint64_t id = required_id(inv, "eventId");
    hub_.unlisten(event, id);  // unlistening twice is harmless
    inv.responder.resolve(nullptr);
  } else if (inv.command == "emit") {
    std::string event = required_string(inv, "event");
    hub_.emit(std::move(event), payload_of(inv));
    inv.responder.resolve(nullptr);
  } else if (inv.command == "emit_to") {
    auto target = inv.args.find("target");
    if (target == inv.args.end()) throw ArgError{arg_error_text(inv.command, "target", "missing required key")};
    std::string event = required_string(inv, "event");
    if (targets_window(*target, window_label_)) hub_.emit(std::move(event), payload_of(inv));
    // An event for another window is dropped, yet the page still gets null.
    inv.responder.resolve(nullptr);
  } else {
    return false;
  }
  return true;
}

}  // namespace vantrel::shell
