/*
 * Pins down the UTF-8 helpers with hand-written byte sequences, and the status descriptions with a
 * few codes. The decoding cases run from a table that checks repair and validation together; the
 * trimming and cutting cases sit on the edges where a byte-wise version would split or drop a
 * character.
 */
#include "gemini/utf8.h"

#include <gtest/gtest.h>

#include "gemini/status_text.h"

namespace vantrel::gemini::utf8 {
namespace {

constexpr const char* kFffd = "\xEF\xBF\xBD";

// Some literals are split in two because a hex escape swallows every hex digit after it: "\xFFb"
// would be read as one escape.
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
    // Input is valid exactly when decoding leaves it unchanged, so no second column of
    // expectations is needed.
    EXPECT_EQ(is_valid(c.input), c.input == c.expected) << c.input;
  }
}

TEST(Utf8, TrimRemovesUnicodeWhiteSpaceOnly) {
  EXPECT_EQ(trim_white_space(" \t\r\ndata: x\r"), "data: x");
  EXPECT_EQ(trim_white_space("\xC2\xA0" "a b" "\xE3\x80\x80"), "a b");  // no-break space, ideographic space
  EXPECT_EQ(trim_white_space("\xE2\x80\x8B" "a"), "\xE2\x80\x8B" "a");   // zero-width space is not white space
  EXPECT_EQ(trim_white_space(" \r\n "), "");
}

TEST(Utf8, CutKeepsWholeCharacters) {
  const std::string two_byte = std::string(299, 'a') + "\xC3\xA9" + "zz";  // bytes 300 and 301 form one character
  EXPECT_EQ(cut_at_char_boundary(two_byte, 300).size(), 299u);
  // Here the character fills bytes 298 and 299, so the cut at 300 falls just after it and nothing
  // more is dropped.
  const std::string ends_clean = std::string(298, 'a') + "\xC3\xA9" + "zz";
  EXPECT_EQ(cut_at_char_boundary(ends_clean, 300).size(), 300u);
  EXPECT_EQ(cut_at_char_boundary("short", 300), "short");
  // Seven bytes, of lengths 1, 2 and 4, make three characters.
  EXPECT_EQ(count_chars("a\xC3\xA9\xF0\x9F\x94\xB4"), 3u);
}

TEST(StatusText, CodeAndCanonicalReason) {
  EXPECT_EQ(describe_status(429), "429 Too Many Requests");
  EXPECT_EQ(describe_status(404), "404 Not Found");
  EXPECT_EQ(describe_status(503), "503 Service Unavailable");
  // A code without a canonical reason still gives its number, with a placeholder text.
  EXPECT_EQ(describe_status(299), "299 <unknown status code>");
}

}  // namespace
}  // namespace vantrel::gemini::utf8
