/*
 * Pins the prompts and language lines by byte count, line count and chosen pieces of text, then
 * checks how system_text joins them. A change of wording in the prompts therefore usually needs
 * new numbers here, both in the size checks and in the sums for the joined text.
 */
#include "prompts/prompts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace vantrel::prompts {
namespace {

// Adds one for the last line, which has no line feed after it.
std::size_t count_lines(std::string_view s) { return std::count(s.begin(), s.end(), '\n') + 1; }

TEST(Prompts, HaveTheirExactSizeAndShape) {
  // Sizes count UTF-8 bytes, not characters: an em dash takes 3 and each of the emoji 4.
  EXPECT_EQ(ANALYSIS_PROMPT.size(), 1671u);
  EXPECT_EQ(count_lines(ANALYSIS_PROMPT), 27u);
  EXPECT_EQ(ANSWER_PROMPT.size(), 715u);
  EXPECT_EQ(count_lines(ANSWER_PROMPT), 9u);
  EXPECT_NE(ANALYSIS_PROMPT.back(), '\n');
  EXPECT_NE(ANSWER_PROMPT.back(), '\n');
  EXPECT_TRUE(ANALYSIS_PROMPT.starts_with("You are a friendly health guide"));
  EXPECT_TRUE(ANALYSIS_PROMPT.ends_with("skip the other sections."));
  EXPECT_NE(ANALYSIS_PROMPT.find("- \xF0\x9F\x94\xB4 ONLY"), std::string_view::npos);  // U+1F534
  EXPECT_NE(ANALYSIS_PROMPT.find("- \xF0\x9F\x9F\xA1 for"), std::string_view::npos);   // U+1F7E1
  EXPECT_NE(ANALYSIS_PROMPT.find("concise \xE2\x80\x94 use"), std::string_view::npos);  // em dash

  // The answer prompt shares its first eight lines with the analysis prompt.
  auto eighth_line_end = [](std::string_view s) {
    std::size_t pos = 0;
    // Each round moves pos to the start of the next line, so eight rounds end at the ninth. With
    // fewer than eight line feeds, npos + 1 would wrap to 0 and start again from the top.
    for (int i = 0; i < 8; ++i) pos = s.find('\n', pos) + 1;
    return pos;
  };
  std::size_t head = eighth_line_end(ANSWER_PROMPT);
  EXPECT_EQ(ANSWER_PROMPT.substr(0, head), ANALYSIS_PROMPT.substr(0, eighth_line_end(ANALYSIS_PROMPT)));
  EXPECT_TRUE(ANSWER_PROMPT.substr(head).starts_with("Answer the patient's follow-up question directly."));
}

TEST(Prompts, LanguageInstructionsMatchCodesExactly) {
  struct Case {
    const char* code;
    std::size_t bytes;
    const char* starts;
  } known[] = {
      {"en", 19, "Respond in English."},
      {"fr", 182, "Respond entirely in French."},
      {"es", 180, "Respond entirely in Spanish."},
      {"pt", 180, "Respond entirely in Portuguese."},
      {"hi", 96, "Respond entirely in Hindi."},
      {"zh-CN", 212, "Respond entirely in Simplified Chinese (\xE7\xAE\x80\xE4\xBD\x93\xE4\xB8\xAD\xE6\x96\x87)."},
      {"zh-TW", 214, "Respond entirely in Traditional Chinese (\xE7\xB9\x81\xE9\xAB\x94\xE4\xB8\xAD\xE6\x96\x87)."},
  };
  for (const auto& c : known) {
    auto line = response_language_instruction(c.code);
    // Must stop the test on a miss, because the next lines dereference the result.
    ASSERT_TRUE(line) << c.code;
    EXPECT_EQ(line->size(), c.bytes) << c.code;
    EXPECT_TRUE(line->starts_with(c.starts)) << c.code;
  }
  EXPECT_NE(response_language_instruction("fr")->find("pouvez fare chez vous"), std::string_view::npos);
  // The Hindi line names no sample headings, unlike the other lines that ask for translated ones.
  EXPECT_EQ(response_language_instruction("hi")->find("e.g."), std::string_view::npos);

  // Near misses in case, region and spacing, and a language without a row: none may fall back to a
  // similar code.
  for (const char* other : {"EN", "zh-cn", "en-US", "pt-BR", "", " en", "de"}) {
    EXPECT_FALSE(response_language_instruction(other)) << other;
  }
}

TEST(Prompts, SystemTextAppendsTheLanguageLineAfterABlankLine) {
  EXPECT_EQ(system_text(ANALYSIS_PROMPT, "en").size(), 1692u);
  EXPECT_EQ(system_text(ANALYSIS_PROMPT, "en"), std::string(ANALYSIS_PROMPT) + "\n\nRespond in English.");
  std::string tw = system_text(ANSWER_PROMPT, "zh-TW");
  EXPECT_EQ(tw.size(), 715u + 2 + 214);
  // Offset 715 is the first byte after ANSWER_PROMPT.
  EXPECT_EQ(tw.substr(715, 2), "\n\n");
  for (auto lang : {std::optional<std::string>{}, std::optional<std::string>{"EN"}, std::optional<std::string>{""}}) {
    EXPECT_EQ(system_text(ANSWER_PROMPT, lang), ANSWER_PROMPT);
  }
}

}  // namespace
}  // namespace vantrel::prompts
