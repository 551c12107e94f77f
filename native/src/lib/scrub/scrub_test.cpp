/*
 * Checks the scrubber from its fixed pattern texts up to the full pass over a report. Most
 * expectations go through scrub_report_text, which finds the names in the untouched text and then
 * replaces dates, phone numbers, address lines and names in that order. The remaining tests call
 * build_name_patterns, name_pattern_text and Pattern directly. Several expected results pin down
 * matches that look too broad, so a change to a pattern shows up here even when it seems an
 * improvement.
 */
#include "src/lib/scrub/scrub.h"

#include <gtest/gtest.h>

#include <string>

namespace vantrel::scrub {
namespace {

// Gives a marker string on failure, so a failed scrub is reported with its error and the caller's
// comparison then fails too, without reading a value that is not there.
std::string scrubbed(std::string_view text) {
  auto result = scrub_report_text(text);
  EXPECT_TRUE(result.ok()) << result.error();
  return result.ok() ? *result : std::string("<failed>");
}

TEST(ScrubPatterns, AreTheFixedTexts) {
  // The sizes pin the texts down to their white space. Extended mode ignores the layout while
  // matching, so a reindented pattern would still work but fail here.
  EXPECT_EQ(DOB_PATTERN.size(), 286u);
  EXPECT_EQ(PHONE_PATTERN.size(), 159u);
  EXPECT_EQ(ADDRESS_PATTERN.size(), 58u);
  EXPECT_TRUE(DOB_PATTERN.ends_with("\n        "));
  EXPECT_TRUE(PHONE_PATTERN.ends_with("\n        "));
  // The label pattern has no size check above; for it this test asks just that it compiles.
  for (auto text : {DOB_PATTERN, PHONE_PATTERN, ADDRESS_PATTERN, NAME_LABEL_PATTERN}) {
    auto p = Pattern::compile(text);
    EXPECT_TRUE(p.ok()) << p.error();
  }
}

// The name is printed when a comparison fails and takes no part in the scrub.
struct Case {
  const char* name;
  std::string in;
  std::string out;
};

TEST(ScrubPersonalData, ReplacesDatesPhonesAddressesAndNames) {
  // Some results follow from missing word boundaries. The first phone form may start inside a
  // number, so "1234567 890 1234" matches from "567" and leaves "1234" in front of the tag. The
  // address labels have no boundary either, so "city" matches inside "Ethnicity". The white space
  // after a label's colon may cross a line break, while the words of a name may not.
  const Case cases[] = {
      {"nothing to replace", "Hemoglobin 13.5 g/dL (ref 12-16), all normal.", "Hemoglobin 13.5 g/dL (ref 12-16), all normal."},
      {"four date forms", "Seen 3 March 2021, next visit Mar. 5, 2022 and 2021/03/04 or 12-31-99",
       "Seen [DOB], next visit [DOB] and [DOB] or [DOB]"},
      {"year-first date needs two-digit month and day", "on 1990-1-2", "on 1990-1-2"},
      {"no-break spaces inside a date", "Born 3\u00A0March\u00A02021.", "Born [DOB]."},
      {"Unicode digits", "DOB \u0661\u0662/\u0660\u0663/\u0661\u0669\u0668\u0660", "DOB [DOB]"},
      {"phone with parentheses", "Tel (555) 123-4567", "Tel [PHONE]"},
      {"phone at the tail of a digit run", "id 1234567 890 1234", "id 1234[PHONE]"},
      {"two years side by side", "Dates 2019 2020", "Dates [PHONE]"},
      {"international phone", "Call +44 20 7946 0958 now", "Call [PHONE] now"},
      {"label inside a longer word", "Ethnicity: unknown", "Ethni[ADDRESS]"},
      {"address value on the next line", "Address:\n12 Main St\nGlucose 5.1", "[ADDRESS]\nGlucose 5.1"},
      {"postal code", "Postal  Code - 90210 CA", "[ADDRESS]"},
      {"name in capitals, repeated in lower case",
       "PATIENT NAME: JOHN SMITH.\nSeen john smith today, not Smithers.",
       "PATIENT NAME: [NAME].\nSeen [NAME] today, not Smithers."},
      {"name label over-scrubs a test name", "Test name: Complete Blood Count.\nComplete blood count is normal.",
       "Test name: [NAME].\n[NAME] is normal."},
      {"same name twice", "Name: Jane Doe.\nFull Name: Jane Doe.", "Name: [NAME].\nFull Name: [NAME]."},
      {"name then date", "Name: Jane Doe 01/02/1990", "Name: [NAME] [DOB]"},
      {"comma between surname and first name", "Patient: Doe, Jane\nJane reported pain", "Patient: [NAME]\nJane reported pain"},
      // The name phrase stays on its line, so the next line's label is not swallowed.
      {"name does not run over a line break", "Patient Name: John Smith\nAddress: 1 Main St",
       "Patient Name: [NAME]\n[ADDRESS]"},
      {"name before a CRLF line end", "Patient Name: John Smith\r\nAddress: 1 Main St",
       "Patient Name: [NAME]\r\n[ADDRESS]"},
      // A single-letter initial between the words belongs to the name.
      {"initial with a dot", "Patient Name: John A. Smith\nJohn A. Smith was seen.",
       "Patient Name: [NAME]\n[NAME] was seen."},
      {"initial without a dot", "Patient Name: John A Smith", "Patient Name: [NAME]"},
      // Letters outside A-Z belong to names too.
      {"accented name", "Name: Jos\u00E9 Garc\u00EDa\nJOS\u00C9 GARC\u00CDA signed", "Name: [NAME]\n[NAME] signed"},
      {"umlauts", "Name: Zo\u00EB M\u00FCller", "Name: [NAME]"},
      {"label value on the next line", "Name:\nJane Doe", "Name:\n[NAME]"},
  };
  for (const auto& c : cases) EXPECT_EQ(scrubbed(c.in), c.out) << c.name;
}

TEST(ScrubPersonalData, NamePatternsComeFromTheTextBeforeReplacement) {
  // Both labels yield the same phrase, and each find is pushed even though the compiled pattern is
  // shared, hence two entries.
  auto names = build_name_patterns("Name: Jane Doe.\nFull Name: Jane Doe.\nnothing else");
  ASSERT_TRUE(names.ok());
  EXPECT_EQ(names->size(), 2u);

  // A text without a label is a success with an empty list, which callers must be able to tell
  // from a failed search.
  auto none = build_name_patterns("Glucose 5.1 mmol/L");
  ASSERT_TRUE(none.ok());
  EXPECT_TRUE(none->empty());

  // A phrase that a date replacement breaks up no longer occurs afterwards.
  EXPECT_EQ(scrubbed("Name: Ann March\nDr Ann March 5, 2021"), "Name: [NAME]\nDr Ann [DOB]");
}

TEST(ScrubPersonalData, QuotesThePhraseInItsPattern) {
  // The backslashes are doubled for C++; the pattern itself holds one before the dot. The comma is
  // escaped by the same punctuation rule, which does not alter what it matches.
  EXPECT_EQ(name_pattern_text("John A. Smith"), "(?i)\\bJohn A\\. Smith\\b");
  EXPECT_EQ(name_pattern_text("Doe, Jane"), "(?i)\\bDoe\\, Jane\\b");
  auto p = Pattern::compile(name_pattern_text("John A. Smith"));
  ASSERT_TRUE(p.ok());
  // An unescaped dot would match the "X" and replace the second name as well. The first name
  // matches in lower case because the pattern starts with (?i).
  auto out = p->replace_all("john a. smith / John AX Smith", "[NAME]");
  ASSERT_TRUE(out.ok());
  EXPECT_EQ(*out, "[NAME] / John AX Smith");
}

TEST(ScrubPersonalData, FailsInsteadOfPassingTextThrough) {
  // The three inputs hold a byte that UTF-8 does not use, a two-byte sequence cut short and an
  // encoded surrogate. In the first, a valid name label stands before the bad byte, yet the whole
  // scrub must fail, because the engine checks the full subject before it matches.
  for (std::string bad : {std::string("Name: Jane Doe \xff"), std::string("\xc3"), std::string("ok \xed\xa0\x80")}) {
    auto result = scrub_report_text(bad);
    ASSERT_FALSE(result.ok());
    EXPECT_TRUE(result.error().starts_with("Failed to scrub report text: ")) << result.error();
  }
}

TEST(ScrubPersonalData, HandlesLongInput) {
  std::string line = "Patient Name: Jane Doe\nDOB 01/02/1990, Tel 555-123-4567, Glucose 5.1\n";
  std::string text;
  // This yields 20000 equal name patterns. The first replaces every occurrence, the second finds
  // nothing and is remembered for that version of the text, and the other 19998 are skipped.
  // Without that skip each would scan the whole text again.
  for (int i = 0; i < 20000; ++i) text += line;
  text += "Address: " + std::string(1 << 20, 'x');  // one very long line
  auto result = scrub_report_text(text);
  ASSERT_TRUE(result.ok()) << result.error();
  std::string expected_line = "Patient Name: [NAME]\nDOB [DOB], Tel [PHONE], Glucose 5.1\n";
  std::string expected;
  for (int i = 0; i < 20000; ++i) expected += expected_line;
  expected += "[ADDRESS]";
  // Comparing the sizes first gives a short, readable message when the texts differ in length.
  EXPECT_EQ(result->size(), expected.size());
  EXPECT_TRUE(*result == expected);  // no diff print: the texts are megabytes long
}

}  // namespace
}  // namespace vantrel::scrub
