// The shell's AppHandle: event hub, managed state, lazily created runtime, package info.
#pragma once

#include <memory>
#include <mutex>

#include "shell/app_handle.h"
#include "shell/event_hub.h"

namespace vantrel::shell {

class ShellAppHandle final : public AppHandle {
 public:
  ShellAppHandle(EventHub& hub, std::shared_ptr<StateRegistry> state, manifest::PackageInfo package);

  void emit(std::string_view event, const nlohmann::ordered_json& payload) override;
  StateRegistry& state() override { return *state_; }
  runtime::Runtime& async_runtime() override;
  const manifest::PackageInfo& package_info() const override { return package_; }

 private:
  // Not owned: the hub must outlive this handle.
  EventHub& hub_;
  std::shared_ptr<StateRegistry> state_;
  manifest::PackageInfo package_;
  // Guards the creation of runtime_, since async_runtime() may be first called from several
  // threads.
  std::once_flag runtime_once_;
  // Null until async_runtime() is first called. Declared last, so it is destroyed first, while
  // state_ and package_ still exist.
  std::unique_ptr<runtime::Runtime> runtime_;
};

}  // namespace vantrel::shell
