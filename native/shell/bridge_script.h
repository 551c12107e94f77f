// The page side of the bridge: the script that defines window.__VANTREL_IPC__.
#pragma once

#include <string>
#include <string_view>

namespace vantrel::shell {

// Name of the script message handler the bridge posts to.
inline constexpr std::string_view kBridgeHandlerName = "vantrel";

// Injected at document start into the top frame only, before the plugins'
// scripts. Defines window.__VANTREL_IPC__ = {invoke, listen} over the message
// handler; each message is `key` (hex digits, see BridgeKey) followed by the
// request's JSON text; every reply is a JSON envelope {ok, value} / {ok: false, error}.
std::string bridge_script(std::string_view key);

// Body of the function the shell calls (with the argument `message`, a JSON
// text {event, payload, listeners: [[handler, id], ...]}) to deliver one event.
std::string event_delivery_body();

}  // namespace vantrel::shell
