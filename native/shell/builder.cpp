// ShellBuilder: collecting plugins, state, the command handler and the set-up
// step. Building the window lives with the GTK code.
#include "shell/builder.h"

#include <stdexcept>

#include "shell/plugin_name.h"

namespace vantrel::shell {

// The registry exists from the start because manage() writes to it before build() is called.
ShellBuilder::ShellBuilder() : state_(std::make_shared<StateRegistry>()) {}
ShellBuilder::~ShellBuilder() = default;

// The plugin is stored only after every check has passed, so a throw leaves the list as it was and
// destroys the refused plugin.
ShellBuilder& ShellBuilder::plugin(std::unique_ptr<Plugin> plugin) {
  if (!plugin) throw std::invalid_argument("plugin is null");
  std::string name = plugin->name();
  if (!valid_plugin_name(name))
    throw std::invalid_argument("plugin name `" + name +
                                "` is invalid: use lower-case letters, digits and '-' only");
  if (builtin_plugin_name(name)) throw std::invalid_argument("plugin name `" + name + "` is taken by the shell");
  // Names must be unique because requests pick their plugin by name, as in "plugin:fs|read".
  for (const auto& p : plugins_)
    if (p->name() == name) throw std::invalid_argument("plugin `" + name + "` is already added");
  plugins_.push_back(std::move(plugin));
  return *this;
}

// Holds one handler: a second call replaces the first.
ShellBuilder& ShellBuilder::invoke_handler(CommandHandler handler) {
  handler_ = std::move(handler);
  return *this;
}

// As with the handler, the last step given is the one kept.
ShellBuilder& ShellBuilder::setup(SetupStep step) {
  setup_ = std::move(step);
  return *this;
}

}  // namespace vantrel::shell
