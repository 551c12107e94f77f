// Plugin "event": the page's listen/unlisten and its own emits.
#pragma once

#include <string>

#include "shell/event_hub.h"
#include "shell/plugin.h"

namespace vantrel::shell {

class EventPlugin final : public Plugin {
 public:
  // window_label: the one window whose page receives events.
  EventPlugin(EventHub& hub, std::string window_label);
  std::string name() const override { return "event"; }
  // listen {event, handler} -> listener id; unlisten {event, eventId} -> null;
  // emit {event, payload?} -> null; emit_to {target, event, payload?} -> null.
  bool handle(Invoke& inv) override;

 private:
  EventHub& hub_;
  std::string window_label_;
};

}  // namespace vantrel::shell
