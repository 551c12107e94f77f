/*
 * Checks, repairs, trims and cuts UTF-8 held in byte strings. Validation and lossy decoding both
 * walk the input through one strict sequence check, so they agree on what is well formed. Trimming
 * and counting skip that check and expect valid input, so bytes from outside need decoding or
 * validating first. Nothing is shared between calls, and the functions that return a view point
 * into the caller's buffer.
 */
#include "gemini/utf8.h"

#include <cstdint>

namespace vantrel::gemini::utf8 {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Length of the well-formed sequence starting at i, or 0 when it is not one.
// On failure, *consumed is the length of the maximal invalid subpart (at least 1).
std::size_t sequence_length(std::string_view s, std::size_t i, std::size_t* consumed) {
  // Plain char may be signed; without the cast a byte such as 0xC3 would compare as negative.
  const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(s[k]); };
  const std::uint8_t b = byte(i);
  *consumed = 1;
  if (b < 0x80) return 1;
  std::size_t len = 0;
  // These bounds apply to the second byte only. Narrowing them shuts out overlong forms (after E0
  // and F0), surrogates (after ED) and values above U+10FFFF (after F4).
  std::uint8_t lo = 0x80, hi = 0xBF;
  // C0 and C1 are left out because they could only start overlong forms of ASCII.
  if (b >= 0xC2 && b <= 0xDF) {
    len = 2;
  } else if (b >= 0xE0 && b <= 0xEF) {
    len = 3;
    if (b == 0xE0) lo = 0xA0;
    if (b == 0xED) hi = 0x9F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    len = 4;
    if (b == 0xF0) lo = 0x90;
    if (b == 0xF4) hi = 0x8F;
  } else {
    return 0;
  }
  for (std::size_t k = 1; k < len; ++k) {
    if (i + k >= s.size()) return 0;
    const std::uint8_t c = byte(i + k);
    const std::uint8_t min = k == 1 ? lo : 0x80;
    const std::uint8_t max = k == 1 ? hi : 0xBF;
    // The rejected byte is not counted in *consumed, so the caller looks at it afresh: E2 82 41
    // gives one replacement mark, then "A".
    if (c < min || c > max) return 0;
    *consumed = k + 1;
  }
  return len;
}

// Decodes the character at i of valid UTF-8; sets *len.
char32_t decode_at(std::string_view s, std::size_t i, std::size_t* len) {
  const auto b = static_cast<std::uint8_t>(s[i]);
  if (b < 0x80) {
    *len = 1;
    return b;
  }
  std::size_t n = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
  // Keeps the payload bits of the lead byte: the mask is 0x1F, 0x0F or 0x07 for n = 2, 3 or 4. C3
  // A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
  char32_t cp = b & (0x7F >> n);
  for (std::size_t k = 1; k < n && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<std::uint8_t>(s[i + k]) & 0x3F);
  *len = n;
  return cp;
}

bool is_white_space(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

bool is_continuation(char c) { return (static_cast<std::uint8_t>(c) & 0xC0) == 0x80; }

}  // namespace

std::string decode_lossy(std::string_view bytes) {
  std::string out;
  // Only a starting size: one invalid byte grows to three.
  out.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    std::size_t consumed = 0;
    const std::size_t len = sequence_length(bytes, i, &consumed);
    if (len == 0) {
      out += kReplacement;
      i += consumed;
    } else {
      out.append(bytes.substr(i, len));
      i += len;
    }
  }
  return out;
}

bool is_valid(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    std::size_t consumed = 0;
    const std::size_t len = sequence_length(bytes, i, &consumed);
    if (len == 0) return false;
    i += len;
  }
  return true;
}

std::string_view trim_white_space(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size()) {
    std::size_t len = 0;
    if (!is_white_space(decode_at(text, begin, &len))) break;
    begin += len;
  }
  // For text that is all white space begin is already at the end, so this loop does not run and
  // the result is empty.
  std::size_t end = text.size();
  while (end > begin) {
    // Steps back over continuation bytes to the lead byte, since decode_at must start on one.
    std::size_t start = end - 1;
    while (start > begin && is_continuation(text[start])) --start;
    std::size_t len = 0;
    if (!is_white_space(decode_at(text, start, &len))) break;
    end = start;
  }
  return text.substr(begin, end - begin);
}

std::size_t count_chars(std::string_view text) {
  std::size_t n = 0;
  for (char c : text)
    if (!is_continuation(c)) ++n;
  return n;
}

std::string_view cut_at_char_boundary(std::string_view text, std::size_t max_bytes) {
  if (text.size() <= max_bytes) return text;
  // text[cut] is in range because the text is longer than max_bytes. It is the first byte left
  // out: if it continues a character, that whole character goes. Cutting 61 C3 A9 at 2 leaves just
  // 61.
  std::size_t cut = max_bytes;
  while (cut > 0 && is_continuation(text[cut])) --cut;
  return text.substr(0, cut);
}

}  // namespace vantrel::gemini::utf8
