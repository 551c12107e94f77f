#include "scrub/label_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantrel::scrub {
namespace {

PiiKind& kind_named(PiiTable& table, const std::string& key) {
  for (auto& k : table.kinds) {
    if (k.key == key) return k;
  }
  ADD_FAILURE() << "no kind " << key;
  return table.kinds.front();
}

// Words that share few first letters with each other, as the labels of many languages do.
std::string made_up_word(unsigned& seed) {
  static const char* kSyllables[] = {"ka", "lo", "mi", "ru", "te", "vo", "zan", "pel", "dor", "qui", "sha", "fen", "gir", "bux"};
  std::string word;
  for (int i = 0; i < 3; ++i) {
    seed = seed * 1103515245u + 12345u;
    word += kSyllables[(seed >> 16) % (sizeof kSyllables / sizeof *kSyllables)];
  }
  return word;
}

// The table grown to several times its size: the identifier kind's labels no longer fit the engine
// as one pattern, nor the search for where any label starts at its full depth.
PiiTable grown_table() {
  PiiTable table = pii_table();
  PiiKind& id = kind_named(table, "id");
  unsigned seed = 7;
  std::vector<std::string> more{"vorpal record number:"};  // first: it must win over the shorter one last
  for (int i = 0; i < 3000; ++i) more.push_back(made_up_word(seed) + " " + made_up_word(seed) + " no:");
  more.insert(more.end(), id.labels.begin(), id.labels.end());
  more.push_back("vorpal record");
  more.push_back("岚峰编码");
  id.labels = std::move(more);
  return table;
}

std::string label_of(const std::string& text, const LabelHit& hit) {
  return text.substr(hit.span.start, hit.span.end - hit.span.start);
}

TEST(LabelSearch, ATableSeveralTimesLargerStillFindsEveryLabelInOrder) {
  const PiiTable table = grown_table();
  const PiiKind* id = nullptr;
  for (const auto& k : table.kinds) {
    if (k.key == "id") id = &k;
  }
  ASSERT_NE(id, nullptr);
  ASSERT_FALSE(Pattern::compile_anchored(label_pattern_text(table, *id)).ok()) << "the table must outgrow one pattern";
  std::vector<const PiiKind*> kinds{&table.other_fields};
  for (const auto& k : table.kinds) kinds.push_back(&k);
  ASSERT_FALSE(Pattern::compile(any_label_pattern_text(table, kinds)).ok()) << "and the search for where labels start";

  const LabelSearch search(table);
  struct Case {
    std::string text;
    std::string label;  // the first personal label found, with its separator
    std::string kind;
  };
  const Case cases[] = {
      // The last label of the list, alone in the last part.
      {"Ward 4  vorpal record 55120931", "vorpal record", "id"},
      {"岚峰编码：88123", "岚峰编码：", "id"},
      // A longer label early in the list wins over a shorter one of a later part.
      {"vorpal record number: 55120931", "vorpal record number:", "id"},
      // The table's own labels, of this kind and of others.
      {"NHS Number: 943 476 5919", "NHS Number:", "id"},
      {"Date of birth: 03/09/1971", "Date of birth:", "dob"},
  };
  for (const auto& c : cases) {
    auto hits = search.find(c.text);
    ASSERT_TRUE(hits.ok()) << hits.error();
    ASSERT_FALSE(hits->empty()) << c.text;
    const LabelHit* hit = nullptr;
    for (const auto& h : *hits) {
      if (h.kind != &table.other_fields) {
        hit = &h;
        break;
      }
    }
    ASSERT_NE(hit, nullptr) << c.text;
    EXPECT_EQ(label_of(c.text, *hit), c.label) << c.text;
    EXPECT_EQ(hit->kind->key, c.kind) << c.text;
  }
}

}  // namespace
}  // namespace vantrel::scrub
