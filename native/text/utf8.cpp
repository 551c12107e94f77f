/*
 * Decodes, checks, repairs, trims and cuts UTF-8 held in byte strings. The validity check, the
 * lossy repair, the single step and the trimming rest on decode, whose length is at least 1 even
 * for broken input, so loops that add it always move on. Counting and cutting look only at whether
 * a byte is a continuation byte. Positions are byte offsets, and returned views point into the
 * caller's buffer.
 */
#include "text/utf8.h"

#include <cstdint>

namespace vantrel::text {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

}  // namespace

Decoded decode(std::string_view s, std::size_t pos) {
  // char may be signed, so without the cast a byte such as 0xC3 could be negative and pass the
  // ASCII test.
  const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(s[k]); };
  const std::uint8_t b = byte(pos);
  if (b < 0x80) return {b, 1, true};
  std::size_t len = 0;
  char32_t cp = 0;
  // The second byte's range rules out overlong forms, surrogates and values above U+10FFFF.
  std::uint8_t lo = 0x80, hi = 0xBF;
  if (b >= 0xC2 && b <= 0xDF) {
    len = 2, cp = b & 0x1F;
  } else if (b >= 0xE0 && b <= 0xEF) {
    len = 3, cp = b & 0x0F;
    // E0 80 80 would spell U+0000 in three bytes; from A0 up the smallest result is U+0800.
    if (b == 0xE0) lo = 0xA0;
    if (b == 0xED) hi = 0x9F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    len = 4, cp = b & 0x07;
    if (b == 0xF0) lo = 0x90;
    if (b == 0xF4) hi = 0x8F;
  } else {
    return {0xFFFD, 1, false};
  }
  for (std::size_t k = 1; k < len; ++k) {
    // A cut or broken sequence: the bytes read so far are its maximal invalid subpart.
    if (pos + k >= s.size()) return {0xFFFD, k, false};
    const std::uint8_t c = byte(pos + k);
    // The narrowed range holds for the second byte only. E2 82 41 fails at k = 2, so the length is
    // 2 and 41 is read next.
    if (c < (k == 1 ? lo : 0x80) || c > (k == 1 ? hi : 0xBF)) return {0xFFFD, k, false};
    cp = (cp << 6) | (c & 0x3F);
  }
  return {cp, len, true};
}

bool is_valid_utf8(std::string_view s) {
  for (std::size_t pos = 0; pos < s.size();) {
    const Decoded d = decode(s, pos);
    if (!d.valid) return false;
    pos += d.length;
  }
  return true;
}

std::size_t next_char(std::string_view s, std::size_t pos, char32_t* out) {
  const Decoded d = decode(s, pos);
  *out = d.code_point;
  return d.valid ? d.length : 1;
}

std::string decode_lossy(std::string_view bytes) {
  std::string out;
  // A starting size, not a limit: one bad byte grows to three.
  out.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    const Decoded d = decode(bytes, i);
    if (d.valid) {
      out.append(bytes.substr(i, d.length));
    } else {
      out += kReplacement;
    }
    i += d.length;
  }
  return out;
}

std::size_t char_start_before(std::string_view s, std::size_t end, std::size_t floor) {
  std::size_t start = end - 1;
  while (start > floor && is_continuation_byte(s[start])) --start;
  return start;
}

std::size_t count_chars(std::string_view text) {
  std::size_t n = 0;
  for (char c : text)
    if (!is_continuation_byte(c)) ++n;
  return n;
}

std::string_view cut_at_char_boundary(std::string_view text, std::size_t max_bytes) {
  if (text.size() <= max_bytes) return text;
  // text[cut] is the first byte left out, and is in range because the text is longer than
  // max_bytes. For 61 C3 A9 and a limit of 2, it is A9, so cut steps back to 1.
  std::size_t cut = max_bytes;
  while (cut > 0 && is_continuation_byte(text[cut])) --cut;
  return text.substr(0, cut);
}

bool is_white_space(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

std::string_view trim_white_space(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size()) {
    const Decoded d = decode(text, begin);
    // Invalid bytes at the front decode to U+FFFD, which is not white space, so they end this
    // loop.
    if (!is_white_space(d.code_point)) break;
    begin += d.length;
  }
  std::size_t end = text.size();
  while (end > begin) {
    const std::size_t start = char_start_before(text, end, begin);
    if (!is_white_space(decode(text, start).code_point)) break;
    end = start;
  }
  return text.substr(begin, end - begin);
}

}  // namespace vantrel::text
