// Standard base64 (RFC 4648 alphabet, "=" padding): encoder and strict decoder.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/expected.h"

namespace vantrel::base64 {

std::string encode(std::span<const std::uint8_t> bytes);
std::string encode(std::string_view bytes);

// Strict: canonical padding, zero trailing bits, nothing outside the alphabet
// (no blanks, line breaks or URL-safe letters). The error is the description of
// the first fault: "Invalid symbol {byte}, offset {pos}.", "Invalid input length: {n}",
// "Invalid last symbol {byte}, offset {pos}." or "Invalid padding".
Expected<std::vector<std::uint8_t>> decode(std::string_view text);

}  // namespace vantrel::base64
