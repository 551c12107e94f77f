/*
 * Pins the encoder and the strict decoder with tables of literal texts and with round trips. The
 * accepted rows fix the decoded bytes, while the refused rows fix the exact error wording and
 * offset, so a change in the order of the decoder's checks shows up here.
 */
#include "base64/base64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantrel::base64 {
namespace {

std::string as_text(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

TEST(Base64, EncodesWithPadding) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"\xff\xfe\xfd", "//79"}, {"\xfb\xff", "+/8="},
  };
  for (const auto& c : cases) EXPECT_EQ(encode(c.in), c.out) << c.in;
}

TEST(Base64, DecodeRoundTripsEveryByteValue) {
  std::string all;
  for (int i = 0; i < 256; ++i) all.push_back(static_cast<char>(i));
  // Lengths run 0, 37, 74 up to 222, and their remainders by 3 go 0, 1, 2 in turn, so encodings
  // with no, two and one '=' all occur.
  for (std::size_t len = 0; len <= all.size(); len += 37) {
    auto decoded = decode(encode(all.substr(0, len)));
    ASSERT_TRUE(decoded.ok()) << decoded.error();
    EXPECT_EQ(as_text(*decoded), all.substr(0, len));
  }
}

TEST(Base64, AcceptsCanonicalInput) {
  struct Case {
    std::string in, out;
  } cases[] = {{"", ""}, {"QQ==", "A"}, {"QUI=", "AB"}, {"QUJD", "ABC"}, {"QUJDRA==", "ABCD"}};
  for (const auto& c : cases) {
    auto decoded = decode(c.in);
    ASSERT_TRUE(decoded.ok()) << c.in << ": " << decoded.error();
    EXPECT_EQ(as_text(*decoded), c.out);
  }
}

// The numbers are decimal byte values: 10 is a line feed, 61 is '='. In "QQ==QUJD" the padding
// lies before the last quad, so the body loop reports it as a plain invalid symbol.
TEST(Base64, DescribesTheFirstFault) {
  struct Case {
    std::string in, error;
  } cases[] = {
      // Line breaks, blanks and the URL-safe letters are not in the alphabet.
      {"QUJD\nREVG", "Invalid symbol 10, offset 4."},
      {"QUJDREVG\n", "Invalid symbol 10, offset 8."},
      {"QUJD REVG", "Invalid symbol 32, offset 4."},
      {"ab-_", "Invalid symbol 45, offset 2."},
      {"QUJD_w==", "Invalid symbol 95, offset 4."},
      {"\xc3\xa9QUJ", "Invalid symbol 195, offset 0."},
      // Padding missing, short or in the wrong place.
      {"QQ", "Invalid padding"},
      {"QUI", "Invalid padding"},
      {"QQ=", "Invalid padding"},
      {"QQ===", "Invalid symbol 61, offset 2."},
      {"QQ==QUJD", "Invalid symbol 61, offset 2."},
      {"QQ=A", "Invalid symbol 61, offset 2."},
      {"Q===", "Invalid symbol 61, offset 1."},
      {"====", "Invalid symbol 61, offset 0."},
      // A lone symbol cannot carry a byte.
      {"Q", "Invalid input length: 1"},
      {"QUJDR", "Invalid input length: 5"},
      // Bits below the last byte must be zero.
      {"QR==", "Invalid last symbol 82, offset 1."},
      {"QUJ=", "Invalid last symbol 74, offset 2."},
  };
  for (const auto& c : cases) {
    auto decoded = decode(c.in);
    ASSERT_FALSE(decoded.ok()) << c.in;
    EXPECT_EQ(decoded.error(), c.error) << c.in;
  }
}

}  // namespace
}  // namespace vantrel::base64
