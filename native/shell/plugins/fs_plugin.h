// Plugin "fs": the page reads no files through it; every granted command answers an error text.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "shell/plugin.h"

namespace vantrel::shell {

using PathInScope = std::function<bool(const nlohmann::json& scopes, std::string_view path)>;

std::string forbidden_path_text(std::string_view path);

class FsPlugin final : public Plugin {
 public:
  explicit FsPlugin(PathInScope in_scope);
  std::string name() const override { return "fs"; }
  // A path outside the scope: "forbidden path: <path>"; anything else: an error text.
  // Nothing touches the file system.
  bool handle(Invoke& inv) override;

 private:
  PathInScope in_scope_;
};

}  // namespace vantrel::shell
