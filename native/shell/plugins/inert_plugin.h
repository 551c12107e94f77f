// Plugins whose granted commands nothing here uses: every command answers an
// error text and does nothing.
#pragma once

#include <string>
#include <string_view>

#include "shell/plugin.h"

namespace vantrel::shell {

// The error text of a granted command that this shell does not carry out.
std::string unavailable_text(std::string_view key);

class InertPlugin final : public Plugin {
 public:
  explicit InertPlugin(std::string name) : name_(std::move(name)) {}
  std::string name() const override { return name_; }
  bool handle(Invoke& inv) override;

 private:
  std::string name_;
};

}  // namespace vantrel::shell
