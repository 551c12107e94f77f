// Plugin "shell": never starts a program; answers every command with an error text.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "shell/plugin.h"

namespace vantrel::shell {

// Whether the command's scopes allow this program (sidecar: shipped beside the executable).
using ProgramInScope = std::function<bool(const nlohmann::json& scopes, std::string_view program, bool sidecar)>;

std::string program_not_allowed_text(std::string_view program);

class ShellPlugin final : public Plugin {
 public:
  explicit ShellPlugin(ProgramInScope in_scope);
  std::string name() const override { return "shell"; }
  // execute {program, args, options: {sidecar}}: out of scope ->
  // "program not allowed on the configured shell scope: <program>"; in scope
  // -> an error text too, since no program ships with the application.
  bool handle(Invoke& inv) override;

 private:
  ProgramInScope in_scope_;
};

}  // namespace vantrel::shell
