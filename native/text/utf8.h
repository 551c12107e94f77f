// UTF-8 checks and character stepping for texts that arrive as bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vantrel::text {

bool is_valid_utf8(std::string_view s);

// Decodes the character at `pos` and returns its length in bytes. A byte that
// does not start a valid sequence is one character of its own (U+FFFD).
std::size_t next_char(std::string_view s, std::size_t pos, char32_t* out);

}  // namespace vantrel::text
