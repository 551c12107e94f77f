// Shell plugins: a named command handler with set-up, page script and run-event hooks.
#pragma once

#include <string>

#include "shell/app_handle.h"
#include "shell/invoke.h"

namespace vantrel::shell {

enum class RunEvent { Ready, ExitRequested, Exit };

class Plugin {
 public:
  virtual ~Plugin() = default;

  // Lower-case letters, digits and '-' only; checked when the plugin is added.
  virtual std::string name() const = 0;

  // Script injected into the page at document start (empty: none).
  virtual std::string page_script() const { return {}; }

  // Runs once on the main thread while the shell builds the application.
  virtual void setup(AppHandle&) {}

  // A granted "plugin:<name>|<command>" request. Answer through inv.responder
  // (now or later, from any thread) and return true; return false when the
  // command is not this plugin's, and the shell answers command-not-found.
  virtual bool handle(Invoke&) { return false; }

  // Main thread. RunEvent::Exit comes once, after the event loop has ended.
  virtual void on_run_event(AppHandle&, RunEvent) {}
};

}  // namespace vantrel::shell
