/*
 * Makes the bridge key by spelling random bytes as hex text, and later checks and removes that
 * text from the front of each message.
 */
#include "shell/bridge_key.h"

#include <sys/random.h>

#include <array>
#include <cerrno>
#include <cstddef>
#include <stdexcept>

namespace vantrel::shell {

BridgeKey BridgeKey::random() {
  std::array<unsigned char, 32> bytes{};
  std::size_t got = 0;
  // getrandom may give fewer bytes than asked or be interrupted by a signal, so the loop goes on
  // from where it got to.
  while (got < bytes.size()) {
    ssize_t n = getrandom(bytes.data() + got, bytes.size() - got, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw std::runtime_error("no random bytes for the bridge key");
    got += static_cast<std::size_t>(n);
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  for (unsigned char b : bytes) {
    // High half first: 0x3f becomes "3f".
    text.push_back(kHex[b >> 4]);
    text.push_back(kHex[b & 0xf]);
  }
  return BridgeKey(std::move(text));
}

std::optional<std::string_view> BridgeKey::strip(std::string_view message) const {
  // An empty key would be a prefix of every message, so it matches none.
  if (text_.empty() || message.size() < text_.size()) return std::nullopt;
  unsigned char diff = 0;
  for (std::size_t i = 0; i < text_.size(); ++i)
    diff |= static_cast<unsigned char>(message[i] ^ text_[i]);
  if (diff != 0) return std::nullopt;
  return message.substr(text_.size());
}

}  // namespace vantrel::shell
