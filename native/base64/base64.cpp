/*
 * Turns bytes into padded base64 text and back, where decoding accepts just the text that encoding
 * would give. Encoding packs three bytes into four symbols and pads a rest of one or two bytes.
 * Decoding looks bytes up in a reverse table built at compile time, converts the quads before the
 * last in a plain loop and treats the tail apart, since padding and leftover bits may occur there.
 * A fault comes back as a text instead of a partial result.
 */
#include "base64/base64.h"

#include <array>
#include <string>

namespace vantrel::base64 {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Cannot clash with a real entry, as symbol values end at 63.
constexpr std::uint8_t kInvalid = 0xFF;
constexpr std::uint8_t kPad = '=';

constexpr std::array<std::uint8_t, 256> make_table() {
  std::array<std::uint8_t, 256> table{};
  for (auto& v : table) v = kInvalid;
  for (std::uint8_t i = 0; i < 64; ++i) table[static_cast<std::uint8_t>(kAlphabet[i])] = i;
  return table;
}
constexpr auto kTable = make_table();

std::string invalid_symbol(std::size_t offset, std::uint8_t byte) {
  return "Invalid symbol " + std::to_string(byte) + ", offset " + std::to_string(offset) + ".";
}

}  // namespace

std::string encode(std::span<const std::uint8_t> bytes) {
  std::string out;
  // Rounds up to whole quads: 4 bytes give (4 + 2) / 3 * 4 = 8 symbols.
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    std::uint32_t n = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
    out.push_back(kAlphabet[(n >> 18) & 63]);
    out.push_back(kAlphabet[(n >> 12) & 63]);
    out.push_back(kAlphabet[(n >> 6) & 63]);
    out.push_back(kAlphabet[n & 63]);
  }
  std::size_t rest = bytes.size() - i;
  // The four low bits of the second symbol stay zero, as decode demands: "f" is 0x66, giving the
  // values 25 and 32, "Zg==".
  if (rest == 1) {
    std::uint32_t n = std::uint32_t{bytes[i]} << 16;
    out.push_back(kAlphabet[(n >> 18) & 63]);
    out.push_back(kAlphabet[(n >> 12) & 63]);
    out.append("==");
  } else if (rest == 2) {
    std::uint32_t n = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8);
    out.push_back(kAlphabet[(n >> 18) & 63]);
    out.push_back(kAlphabet[(n >> 12) & 63]);
    out.push_back(kAlphabet[(n >> 6) & 63]);
    out.push_back('=');
  }
  return out;
}

std::string encode(std::string_view bytes) {
  return encode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

// The faults are found in a fixed order so that the same input always gets the
// same description: a stray last byte first, then the body from the left, then
// the final (possibly padded) quad.
Expected<std::vector<std::uint8_t>> decode(std::string_view text) {
  using Result = Expected<std::vector<std::uint8_t>>;
  const auto* in = reinterpret_cast<const std::uint8_t*>(text.data());
  const std::size_t len = text.size();
  const std::size_t rem = len % 4;

  // A trailing '=' passes here and is judged in place by the loops below.
  if (rem == 1) {
    std::uint8_t last = in[len - 1];
    if (last != kPad && kTable[last] == kInvalid) return Result::failure(invalid_symbol(len - 1, last));
  }

  // Every complete quad but the last one (which may carry padding).
  std::size_t body = len - rem;
  // Holds back a full last quad: 8 symbols give a body of 4. The test for 4 keeps empty text from
  // wrapping below zero.
  if (rem == 0) body = body >= 4 ? body - 4 : 0;

  std::vector<std::uint8_t> out;
  out.reserve(len / 4 * 3 + 3);
  for (std::size_t i = 0; i < body; i += 4) {
    std::uint32_t n = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      std::uint8_t v = kTable[in[i + k]];
      if (v == kInvalid) return Result::failure(invalid_symbol(i + k, in[i + k]));
      n = (n << 6) | v;
    }
    out.push_back(static_cast<std::uint8_t>(n >> 16));
    out.push_back(static_cast<std::uint8_t>(n >> 8));
    out.push_back(static_cast<std::uint8_t>(n));
  }

  std::size_t morsel_count = 0, padding = 0, first_padding = 0;
  std::uint8_t last_symbol = 0;
  std::array<std::uint8_t, 4> morsels{};
  for (std::size_t k = 0; body + k < len; ++k) {
    std::uint8_t b = in[body + k];
    if (b == kPad) {
      // A byte needs two symbols, so padding can start at the third position at the earliest.
      if (k < 2) return Result::failure(invalid_symbol(body + k, b));
      if (padding == 0) first_padding = k;
      ++padding;
      continue;
    }
    // Blames the first '=' and not the symbol after it: "QQ=A" reports offset 2.
    if (padding > 0) return Result::failure(invalid_symbol(body + first_padding, kPad));
    last_symbol = b;
    std::uint8_t v = kTable[b];
    if (v == kInvalid) return Result::failure(invalid_symbol(body + k, b));
    morsels[morsel_count++] = v;
  }
  if (len != 0 && morsel_count < 2) {
    return Result::failure("Invalid input length: " + std::to_string(body + morsel_count));
  }
  if ((padding + morsel_count) % 4 != 0) return Result::failure("Invalid padding");

  // Two, three or four symbols carry one, two or three bytes; empty text carries none.
  std::size_t tail_bytes = morsel_count * 6 / 8;
  std::uint32_t n = (std::uint32_t{morsels[0]} << 26) | (std::uint32_t{morsels[1]} << 20) |
                    (std::uint32_t{morsels[2]} << 14) | (std::uint32_t{morsels[3]} << 8);
  // Masks the bits below the last whole byte. "QR==" gives n = 0x41100000 and one byte, so the
  // mask 0x00FFFFFF finds 0x00100000 and the text is refused; otherwise "QQ==" and "QR==" would
  // both decode to "A".
  std::uint32_t unused = tail_bytes >= 4 ? 0 : (~std::uint32_t{0} >> (tail_bytes * 8));
  if ((n & unused) != 0) {
    return Result::failure("Invalid last symbol " + std::to_string(last_symbol) + ", offset " +
                           std::to_string(body + morsel_count - 1) + ".");
  }
  for (std::size_t k = 0; k < tail_bytes; ++k) out.push_back(static_cast<std::uint8_t>(n >> (24 - 8 * k)));
  return out;
}

}  // namespace vantrel::base64
