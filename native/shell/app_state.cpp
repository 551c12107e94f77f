// The shell's AppHandle.
#include "shell/app_state.h"

#include <string>
#include <utility>

namespace vantrel::shell {

ShellAppHandle::ShellAppHandle(EventHub& hub, std::shared_ptr<StateRegistry> state, manifest::PackageInfo package)
    : hub_(hub), state_(std::move(state)), package_(std::move(package)) {}

// The queued event outlives this call, so the name is copied out of the view.
void ShellAppHandle::emit(std::string_view event, const nlohmann::ordered_json& payload) {
  hub_.emit(std::string(event), payload);
}

// call_once makes racing first callers share one Runtime. If its constructor throws, the flag
// stays unset and the next call tries again.
runtime::Runtime& ShellAppHandle::async_runtime() {
  std::call_once(runtime_once_, [this] { runtime_ = std::make_unique<runtime::Runtime>(); });
  return *runtime_;
}

}  // namespace vantrel::shell
