/*
 * Checks the UTF-8 functions against byte sequences written out by hand and against a small
 * encoder kept here. The encoder drives decode through the whole code point range, while tables
 * cover broken input, where the length consumed matters as much as the refusal. The remaining
 * tests fix how repair, stepping, trimming, cutting and the backward search treat character
 * boundaries.
 */
#include "text/utf8.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace vantrel::text {
namespace {

constexpr const char* kFffd = "\xEF\xBF\xBD";

// Picks the sequence length from the size of the value and fills six bits per continuation byte:
// U+20AC gives E2 82 AC. Surrogates are encoded like other three-byte values, which gives the
// decode test its invalid input.
std::string encode(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

TEST(Utf8, DecodesEveryScalarValueAndRefusesSurrogates) {
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    const std::string bytes = encode(c);
    // The extra byte shows that decode stops at the end of the sequence. The temporary string may
    // go away after the call, since Decoded holds no view of it.
    const Decoded d = decode(bytes + "x", 0);
    const bool surrogate = c >= 0xD800 && c <= 0xDFFF;
    ASSERT_EQ(d.valid, !surrogate) << std::hex << static_cast<std::uint32_t>(c);
    ASSERT_EQ(d.code_point, surrogate ? 0xFFFD : c) << std::hex << static_cast<std::uint32_t>(c);
    // A surrogate starts with ED and a second byte of A0 or more, above the 9F allowed there, so
    // only the lead byte is consumed.
    ASSERT_EQ(d.length, surrogate ? 1u : bytes.size()) << std::hex << static_cast<std::uint32_t>(c);
  }
}

// Literals such as "\xE2\x82" "A" are split because a hex escape takes in every hex digit that
// follows, and A is one.
TEST(Utf8, DecodeTakesTheMaximalInvalidSubpart) {
  struct Case {
    std::string bytes;
    std::size_t pos;
    std::size_t length;
  } cases[] = {
      {"\x80", 0, 1},                  // a continuation byte alone
      {"\xFF" "a", 0, 1},
      {"\xC0\x80", 0, 1},              // overlong: the lead byte can never start a sequence
      {"\xE0\x80\x80", 0, 1},          // overlong three-byte form: the second byte is out of range
      {"\xED\xA0\x80", 0, 1},          // surrogate
      {"\xF4\x90\x80\x80", 0, 1},      // above U+10FFFF
      {"\xC3", 0, 1},                  // cut after the lead byte
      {"\xE2\x82", 0, 2},              // cut after a valid prefix
      {"\xE2\x82" "A", 0, 2},          // broken after a valid prefix
      {"\xF0\x9F\x94", 0, 3},
      {"ab\xF0\x9F\x94" "c", 2, 3},
  };
  for (const auto& c : cases) {
    const Decoded d = decode(c.bytes, c.pos);
    EXPECT_FALSE(d.valid) << c.bytes;
    EXPECT_EQ(d.code_point, 0xFFFDu) << c.bytes;
    EXPECT_EQ(d.length, c.length) << c.bytes;
  }
}

TEST(Utf8, ValidityOfWholeTexts) {
  // The last text is U+FFFD properly encoded. It is valid input, so a caller has to look at the
  // valid flag and not at the code point to detect damage.
  for (std::string good : {"", "plain", "flatpak \xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80", "\xEF\xBF\xBD"})
    EXPECT_TRUE(is_valid_utf8(good)) << good;
  for (std::string bad : {"\xff", "\xc3", "\xc0\xaf", "\xed\xa0\x80", "\xe2\x82", "\xf4\x90\x80\x80", "ok\x80"})
    EXPECT_FALSE(is_valid_utf8(bad)) << bad;
}

TEST(Utf8, DecodeLossyReplacesEachMaximalInvalidSubpart) {
  struct Case {
    std::string input;
    std::string expected;
  } cases[] = {
      {"plain", "plain"},
      {"caf\xC3\xA9", "caf\xC3\xA9"},
      {"\xF0\x9F\x94\xB4", "\xF0\x9F\x94\xB4"},
      {"a\xFF" "b", std::string("a") + kFffd + "b"},
      {"\xC3", kFffd},                                     // cut after the lead byte
      {"\xE2\x82", kFffd},                                 // valid prefix of three, one mark
      {"\xE2\x82" "A", std::string(kFffd) + "A"},
      {"\xC0\x80", std::string(kFffd) + kFffd},            // overlong: each byte on its own
      {"\xED\xA0\x80", std::string(kFffd) + kFffd + kFffd},  // surrogate
      {"\xF4\x90\x80\x80", std::string(kFffd) + kFffd + kFffd + kFffd},  // above U+10FFFF
  };
  for (const auto& c : cases) {
    EXPECT_EQ(decode_lossy(c.input), c.expected) << c.input;
    // Repair changes a text exactly when it is invalid, so comparing input with expected output
    // also gives the expected validity.
    EXPECT_EQ(is_valid_utf8(c.input), c.input == c.expected) << c.input;
  }
}

TEST(Utf8, NextCharStepsOneByteOverWhatIsNotACharacter) {
  // Counting characters this way, "\xE2\x82" is two of them, not one.
  const std::string s = "\xE2\x82" "\xC3\xA9";
  char32_t c = 0;
  EXPECT_EQ(next_char(s, 0, &c), 1u);
  EXPECT_EQ(c, 0xFFFDu);
  // Position 1 is the 82 left over from the broken sequence, a continuation byte that cannot start
  // a character.
  EXPECT_EQ(next_char(s, 1, &c), 1u);
  EXPECT_EQ(c, 0xFFFDu);
  EXPECT_EQ(next_char(s, 2, &c), 2u);
  EXPECT_EQ(c, 0xE9u);
}

TEST(Utf8, TrimRemovesUnicodeWhiteSpaceOnly) {
  EXPECT_EQ(trim_white_space(" \t\r\ndata: x\r"), "data: x");
  EXPECT_EQ(trim_white_space("\xC2\xA0" "a b" "\xE3\x80\x80"), "a b");  // no-break space, ideographic space
  EXPECT_EQ(trim_white_space("\xE2\x80\x8B" "a"), "\xE2\x80\x8B" "a");   // zero-width space is not white space
  EXPECT_EQ(trim_white_space("\xE3\x80\x80" "\xE4\xB8\xAD" "\xE2\x80\xA8"), "\xE4\xB8\xAD");
  EXPECT_EQ(trim_white_space(" \r\n "), "");
}

TEST(Utf8, CutKeepsWholeCharacters) {
  const std::string two_byte = std::string(299, 'a') + "\xC3\xA9" + "zz";  // bytes 300 and 301 form one character
  // Counted from 0, C3 is byte 299 and A9 is byte 300. The cut at 300 would fall before A9, so it
  // moves back to 299 and drops the whole character.
  EXPECT_EQ(cut_at_char_boundary(two_byte, 300).size(), 299u);
  const std::string ends_clean = std::string(298, 'a') + "\xC3\xA9" + "zz";
  // Here the character fills bytes 298 and 299, and byte 300 is a z, so the full limit can be
  // used.
  EXPECT_EQ(cut_at_char_boundary(ends_clean, 300).size(), 300u);
  EXPECT_EQ(cut_at_char_boundary("short", 300), "short");
  EXPECT_EQ(count_chars("a\xC3\xA9\xF0\x9F\x94\xB4"), 3u);
}

TEST(Utf8, CharStartBeforeFindsTheLeadByte) {
  const std::string s = "a\xC3\xA9\xF0\x9F\x94\xB4";
  EXPECT_EQ(char_start_before(s, s.size()), 3u);
  EXPECT_EQ(char_start_before(s, 3), 1u);
  EXPECT_EQ(char_start_before(s, 1), 0u);
  // Byte 5 is itself a continuation byte of the last character; the search stops there only
  // because of the floor.
  EXPECT_EQ(char_start_before(s, s.size(), 5), 5u);  // never before the floor
}

}  // namespace
}  // namespace vantrel::text
