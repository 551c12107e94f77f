/*
 * Checks that a pattern that does not compile stops the process with a usable report, and that an
 * anchored one matches at the given offset or not at all.
 */
#include "scrub/pattern.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace vantrel::scrub {
namespace {

TEST(MustCompile, ABadPatternEndsTheProcessWithItsReport) {
  // The expected text is itself a regular expression, so the pattern's backslash is escaped once
  // for it and once more for C++.
  EXPECT_DEATH(must_compile(R"(\d{2)(x)"), "scrub pattern does not compile: .*\\\\d\\{2\\)\\(x");
  EXPECT_DEATH(must_compile_anchored("[a-"), "scrub pattern does not compile");
  EXPECT_TRUE(must_compile(R"(\d{2})").find("ab12", 0, 4).ok());
}

TEST(CompileAnchored, MatchesOnlyWhereTheSearchStarts) {
  const Pattern p = must_compile_anchored(R"((?<![\p{L}])name:)");
  struct Case {
    std::string subject;
    // Offsets count bytes: é takes two, so in "é name:" the label starts at 3 and ends at 8.
    std::size_t at;
    std::optional<Span> expected;
  };
  const Case cases[] = {
      {"name: x", 0, Span{0, 5}},
      {"x name: y", 0, std::nullopt},  // an unanchored search would go on to 2
      {"x name: y", 2, Span{2, 7}},
      {"surname: y", 3, std::nullopt},  // the look-behind still sees what stands before
      {"é name:", 3, Span{3, 8}},
  };
  for (const auto& c : cases) {
    auto m = p.find(c.subject, c.at, c.subject.size());
    ASSERT_TRUE(m.ok()) << m.error();
    ASSERT_EQ(m->has_value(), c.expected.has_value()) << c.subject << " at " << c.at;
    if (c.expected) {
      EXPECT_EQ((*m)->start, c.expected->start) << c.subject;
      EXPECT_EQ((*m)->end, c.expected->end) << c.subject;
    }
  }
}

}  // namespace
}  // namespace vantrel::scrub
