// Plugin "app": the application's name, version and identifier.
#pragma once

#include <string>

#include "manifest/context.h"
#include "shell/plugin.h"

namespace vantrel::shell {

class AppPlugin final : public Plugin {
 public:
  AppPlugin(manifest::PackageInfo package, std::string identifier);
  std::string name() const override { return "app"; }
  // name, version, identifier answer their text; every other command an error text.
  bool handle(Invoke& inv) override;

 private:
  manifest::PackageInfo package_;
  std::string identifier_;
};

}  // namespace vantrel::shell
