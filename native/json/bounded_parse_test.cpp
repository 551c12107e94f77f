/*
 * Tests the nesting bound from both sides, then ordinary syntax errors and a wide but shallow
 * document. Two small generators build text of an exact depth, so the cases can sit right at the
 * limit and one level past it.
 */
#include "json/bounded_parse.h"

#include <gtest/gtest.h>

#include <string>

namespace vantrel::json {
namespace {

// n arrays inside each other around a number.
std::string nested_arrays(std::size_t n) { return std::string(n, '[') + "1" + std::string(n, ']'); }

// n objects inside each other: {"a":{"a":…{}…}}.
std::string nested_objects(std::size_t n) {
  std::string text;
  for (std::size_t i = 0; i + 1 < n; ++i) text += "{\"a\":";
  return text + "{}" + std::string(n - 1, '}');
}

TEST(ParseBoundedJson, AcceptsNestingUpToTheBoundAndTheValueIsUsable) {
  for (const std::string& text : {nested_arrays(kMaxJsonDepth), nested_objects(kMaxJsonDepth)}) {
    ParsedJson parsed = parse_bounded_json(text);
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    // Dumping, copying and comparing each recurse per level, so this exercises them at the
    // greatest accepted depth.
    EXPECT_EQ(parsed.value.dump(), text);
    nlohmann::json copy = parsed.value;
    EXPECT_EQ(copy, parsed.value);
  }
}

TEST(ParseBoundedJson, RefusesDeeperNestingWhileParsing) {
  // The run of unclosed brackets must report depth, not a syntax error: the bound is hit long
  // before the text ends.
  for (const std::string& text :
       {nested_arrays(kMaxJsonDepth + 1), nested_objects(kMaxJsonDepth + 1), nested_arrays(100'000),
        nested_objects(100'000), std::string(100'000, '['), "{\"error\": " + nested_arrays(100'000) + "}"}) {
    ParsedJson parsed = parse_bounded_json(text);
    EXPECT_FALSE(parsed.ok());
    EXPECT_EQ(parsed.error, "nested deeper than 512 levels");
    EXPECT_TRUE(parsed.value.is_null());
  }
}

TEST(ParseBoundedJson, OtherFaultsAreOneLineDescriptions) {
  // The last two inputs contain line breaks themselves, which must not reach the message.
  for (const char* text : {"", "{", "1 2", "{\"a\":1,}", "[1]\n\nx", "\"\n\""}) {
    ParsedJson parsed = parse_bounded_json(text);
    EXPECT_FALSE(parsed.ok()) << text;
    EXPECT_NE(parsed.error.find("parse error"), std::string::npos) << parsed.error;
    EXPECT_EQ(parsed.error.find('\n'), std::string::npos) << parsed.error;
  }
  // Width is not depth.
  std::string wide = " [[]";
  // One empty array plus 99,999 more gives 100,000 elements, yet the nesting is only two levels.
  for (int i = 1; i < 100'000; ++i) wide += ",[]";
  ParsedJson parsed = parse_bounded_json(wide + "] \n");
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  EXPECT_EQ(parsed.value.size(), 100'000u);
}

}  // namespace
}  // namespace vantrel::json
