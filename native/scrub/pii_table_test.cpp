#include "scrub/pii_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scrub/pattern.h"

namespace vantrel::scrub {
namespace {

// Where the pattern matches, and how far, at each place of the text.
std::vector<std::pair<std::size_t, std::size_t>> matches_at_each_place(const Pattern& p, std::string_view text) {
  std::vector<std::pair<std::size_t, std::size_t>> out;
  for (std::size_t at = 0; at <= text.size(); ++at) {
    if (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) continue;
    auto m = p.find(text, at, text.size());
    EXPECT_TRUE(m.ok()) << m.error();
    if (m.ok() && *m && (*m)->start == at) out.emplace_back(at, (*m)->end);
  }
  return out;
}

// The words share their first characters in the pattern, yet the first word in the list that
// matches still wins, as in a plain list of alternatives: shorter words before longer ones, letter
// case and accents, and characters whose case partners lie elsewhere (ſ for s, K for k).
TEST(LiteralAlternatives, MatchAsThePlainListDoes) {
  struct Case {
    std::vector<std::string> words;
    std::string text;
  };
  const Case cases[] = {
      {{"mr", "mrs", "ms", "miss"}, "Mrs Hale, MISS Ray, mr. Lee, Ms Bo"},
      {{"september", "sept", "sep", "se"}, "SEPT sep September se"},
      {{"sep", "sept", "september"}, "SEPT sep September"},
      {{"Nom", "nom de naissance", "NOM"}, "nom de naissance NOM"},
      {{"élan", "Élan", "el", "éla"}, "ÉLAN élan ela"},
      {{"ſab", "s", "sa"}, "sab SA ſab"},
      {{"\u212Ab", "k", "kb"}, "kb KB \u212Ab"},
      {{"c/", "c.", "ca", "c"}, "C/ c. ca cx"},
      {{"श्री", "श्रीमती", "श"}, "श्रीमती श्री श"},
      {{"民國", "民国", "民"}, "民國 民国 民"},
  };
  for (const auto& c : cases) {
    std::string plain;
    for (const auto& w : c.words) {
      std::string quoted;
      for (char ch : w) {
        if (ch == '/' || ch == '.') quoted.push_back('\\');
        quoted.push_back(ch);
      }
      plain += (plain.empty() ? "" : "|") + quoted;
    }
    const Pattern tree = must_compile("(?i)(?:" + literal_alternatives(c.words) + ")");
    const Pattern list = must_compile("(?i)(?:" + plain + ")");
    EXPECT_EQ(matches_at_each_place(tree, c.text), matches_at_each_place(list, c.text)) << c.text;
  }
}

}  // namespace
}  // namespace vantrel::scrub
