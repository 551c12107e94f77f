// UTF-8 helpers for text that arrives from the network or the environment.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vantrel::gemini::utf8 {

// Every invalid sequence becomes U+FFFD (one per maximal invalid subpart).
std::string decode_lossy(std::string_view bytes);

bool is_valid(std::string_view bytes);

// Strips characters with the Unicode White_Space property from both ends; input is valid UTF-8.
std::string_view trim_white_space(std::string_view text);

// Number of Unicode scalar values in valid UTF-8.
std::size_t count_chars(std::string_view text);

// The longest prefix of at most max_bytes bytes that ends on a character boundary.
std::string_view cut_at_char_boundary(std::string_view text, std::size_t max_bytes);

}  // namespace vantrel::gemini::utf8
