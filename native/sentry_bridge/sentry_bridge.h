// The crash-report bridge plugin "sentry": holds the process's client and gives
// the page a script that forwards its errors until the first refused call.
#pragma once

#include <memory>
#include <string>

#include "crash/client.h"
#include "shell/plugin.h"

namespace vantrel::sentry_bridge {

class SentryBridgePlugin final : public shell::Plugin {
 public:
  explicit SentryBridgePlugin(std::shared_ptr<crash::Client> client) : client_(std::move(client)) {}
  std::string name() const override { return "sentry"; }
  // The page script with its debug switch off.
  std::string page_script() const override;
  // The permission set grants none of this plugin's commands, so none is answered here.
  bool handle(shell::Invoke&) override { return false; }
  const std::shared_ptr<crash::Client>& client() const { return client_; }

 private:
  std::shared_ptr<crash::Client> client_;
};

// The script template; "__DEBUG__" stands for the debug switch.
extern const char* const kSentryPageScriptTemplate;

}  // namespace vantrel::sentry_bridge
