// UTF-8 for texts that arrive as bytes: decoding one character, checks, repair, trimming and
// cutting on character boundaries. Pure; safe from any thread.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vantrel::text {

// One character read from UTF-8 bytes.
struct Decoded {
  char32_t code_point;  // U+FFFD when the bytes there are not a valid sequence
  std::size_t length;   // bytes of the sequence; when invalid, of its maximal invalid subpart (at least 1)
  bool valid;
};

// Reads the character at `pos` (pos < s.size()). Overlong forms, surrogates, values above
// U+10FFFF and cut sequences are invalid.
Decoded decode(std::string_view s, std::size_t pos);

bool is_valid_utf8(std::string_view s);

// Decodes the character at `pos` and returns its length in bytes. A byte that does not start a
// valid sequence is one character of its own (U+FFFD).
std::size_t next_char(std::string_view s, std::size_t pos, char32_t* out);

// Every invalid sequence becomes U+FFFD (one per maximal invalid subpart).
std::string decode_lossy(std::string_view bytes);

inline bool is_continuation_byte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Where the character that ends at `end` starts: `end` - 1 stepped back over continuation bytes,
// never before `floor`. `end` > `floor`.
std::size_t char_start_before(std::string_view s, std::size_t end, std::size_t floor = 0);

// Number of Unicode scalar values in valid UTF-8 (bytes that are no continuation byte).
std::size_t count_chars(std::string_view text);

// The longest prefix of at most max_bytes bytes that ends on a character boundary.
std::string_view cut_at_char_boundary(std::string_view text, std::size_t max_bytes);

// The Unicode White_Space property.
bool is_white_space(char32_t c);

// Strips characters with the White_Space property from both ends.
std::string_view trim_white_space(std::string_view text);

}  // namespace vantrel::text
