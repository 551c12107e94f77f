// The key that marks a request as sent by the bridge script of the app's top
// frame. Every frame sees the message handler; only that script knows the key.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantrel::shell {

class BridgeKey {
 public:
  // 32 bytes from the system's random source, as 64 hex digits. Throws
  // std::runtime_error when no random bytes can be had.
  static BridgeKey random();
  explicit BridgeKey(std::string text) : text_(std::move(text)) {}

  const std::string& text() const { return text_; }

  // The request that follows the key when `message` starts with it; none when
  // it does not. Compares in constant time for messages of any content.
  std::optional<std::string_view> strip(std::string_view message) const;

 private:
  std::string text_;
};

}  // namespace vantrel::shell
