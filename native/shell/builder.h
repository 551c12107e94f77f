// Assembling and running the desktop shell.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "manifest/context.h"
#include "shell/plugin.h"

namespace vantrel::shell {

// The application's handler for requests that name no plugin. Returns false
// when it does not know the command (the shell then answers command-not-found).
using CommandHandler = std::function<bool(Invoke&)>;
using SetupStep = std::function<void(AppHandle&)>;

class App {
 public:
  virtual ~App() = default;
  // Runs the event loop on the calling (main) thread until the window closes,
  // runs the plugins' exit hooks, flushes stdout/stderr and ends the process
  // with the loop's exit code without running static destructors.
  [[noreturn]] virtual void run() = 0;
};

class ShellBuilder {
 public:
  ShellBuilder();
  ~ShellBuilder();

  // Throws std::invalid_argument when the name breaks the plugin-name rule.
  ShellBuilder& plugin(std::unique_ptr<Plugin> plugin);

  template <class T>
  ShellBuilder& manage(std::shared_ptr<T> value) {
    state_->manage<T>(std::move(value));
    return *this;
  }

  ShellBuilder& invoke_handler(CommandHandler handler);
  ShellBuilder& setup(SetupStep step);

  // Builds the window and web view from the context. Main thread only.
  // Throws std::runtime_error when the shell cannot be built.
  std::unique_ptr<App> build(manifest::AppContext context, int argc, char** argv);

 private:
  std::shared_ptr<StateRegistry> state_;
  std::vector<std::unique_ptr<Plugin>> plugins_;
  CommandHandler handler_;
  SetupStep setup_;
};

}  // namespace vantrel::shell
