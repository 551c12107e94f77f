// The shared table of cases (pii_cases.json), run against the report-text scrubber; the page's
// privacy scan runs the same file, so the two matchers cannot drift apart.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "scrub/scrub.h"

namespace vantrel::scrub {
namespace {

// With exceptions off, bad JSON yields a discarded value. A file that cannot be opened gives an
// empty text and ends the same way, so the test's first assertion catches both.
nlohmann::json load_cases() {
  std::ifstream in(VANTREL_PII_CASES);
  std::stringstream text;
  text << in.rdbuf();
  return nlohmann::json::parse(text.str(), nullptr, false);
}

// The separator goes before each line but the first: "a" and "b" with a blank give "a b", and no
// lines give an empty string.
std::string joined(const std::vector<std::string>& lines, const char* between) {
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) out += (i ? between : "") + lines[i];
  return out;
}

TEST(PiiCases, EveryCaseRemovesWhatItMustAndKeepsTheRest) {
  const auto file = load_cases();
  ASSERT_FALSE(file.is_discarded()) << VANTREL_PII_CASES << " is not valid JSON";
  const auto& cases = file.at("cases");
  ASSERT_FALSE(cases.empty());
  for (const auto& c : cases) {
    const std::string what = c.at("lang").get<std::string>() + ": " + c.at("what").get<std::string>();
    const auto lines = c.at("lines").get<std::vector<std::string>>();
    const auto remove = c.at("remove").get<std::vector<std::string>>();
    const auto keep = c.at("keep").get<std::vector<std::string>>();
    // A case with both lists empty would pass whatever the scrubber did.
    ASSERT_FALSE(remove.empty() && keep.empty()) << what << ": checks nothing";
    std::vector<std::pair<const char*, std::string>> forms{{"lines", joined(lines, "\n")}};
    // The same lines joined by blanks test the labels without line breaks to mark where a value
    // ends.
    if (c.value("oneLine", false)) forms.emplace_back("one line", joined(lines, " "));
    for (const auto& [form, text] : forms) {
      // A misspelt string in remove would be absent from the output too and pass unnoticed, so
      // each must first be found in the input.
      for (const auto& s : remove) ASSERT_NE(text.find(s), std::string::npos) << what << ": not in the text: " << s;
      for (const auto& s : keep) ASSERT_NE(text.find(s), std::string::npos) << what << ": not in the text: " << s;
      auto out = scrub_report_text(text);
      ASSERT_TRUE(out.ok()) << what << ": " << out.error();
      // These checks do not stop the test, so one run reports every string left or lost, with the
      // form and the output.
      for (const auto& s : remove) {
        EXPECT_EQ(out->find(s), std::string::npos) << what << " (" << form << "): left " << s << "\n" << *out;
      }
      for (const auto& s : keep) {
        EXPECT_NE(out->find(s), std::string::npos) << what << " (" << form << "): lost " << s << "\n" << *out;
      }
    }
  }
}

}  // namespace
}  // namespace vantrel::scrub
