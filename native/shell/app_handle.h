// What commands, plugins and tasks see of the running application.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

#include "manifest/context.h"
#include "runtime/runtime.h"
#include "shell/state.h"

namespace vantrel::shell {

// Lives as long as the process; never destroyed while tasks run.
class AppHandle {
 public:
  virtual ~AppHandle() = default;

  // Delivers an event to every listener of that name, application-wide.
  // Safe from any thread; events emitted from one thread keep their order.
  // Ordered, so records with a fixed field order keep it on the wire.
  virtual void emit(std::string_view event, const nlohmann::ordered_json& payload) = 0;

  virtual StateRegistry& state() = 0;

  // The shell's own asynchronous runtime (long commands, seeding tasks),
  // created the first time it is asked for.
  virtual runtime::Runtime& async_runtime() = 0;

  virtual const manifest::PackageInfo& package_info() const = 0;
};

}  // namespace vantrel::shell
