// Where the labels of the personal-data table stand in a text: one pass over the text finds the
// labels of every kind, however long the table grows.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/expected.h"
#include "scrub/pattern.h"
#include "scrub/pii_table.h"

namespace vantrel::scrub {

struct LabelHit {
  Span span;  // the label with its separator
  const PiiKind* kind = nullptr;
};

// Built once from a table that must outlive it. Safe to use from several threads at once.
class LabelSearch {
 public:
  // Ends the process when a label pattern does not compile even split into parts (a fault of the
  // build, as for must_compile).
  explicit LabelSearch(const PiiTable& table);

  // The labels of the text, earliest first; at equal starts the longest wins, and a label that
  // overlaps one before it is dropped. The text must be valid UTF-8.
  Expected<std::vector<LabelHit>> find(std::string_view text) const;

  // The label of the kind (one of the table's, or its other fields) that stands at `at`, seen no
  // further than `end`.
  Expected<std::optional<Span>> label_at(const PiiKind& kind, std::string_view text, std::size_t at, std::size_t end) const;

  // Whether a label of any kind, bare or of the other fields, starts in [from, end), seen no
  // further than `end`.
  Expected<bool> any_label_between(std::string_view text, std::size_t from, std::size_t end) const;
  // Whether a label's words of any kind (other fields included) start at `at`, whatever stands
  // around them: 家属住址 holds 住址 after 家属.
  Expected<bool> label_word_at(std::string_view text, std::size_t at) const;

 private:
  const PiiTable& table_;
  // Each kind's labels in parts tried in turn, anchored: they tell what stands where any_ matched.
  std::vector<std::vector<Pattern>> labels_;         // one entry per kind, in table order
  std::vector<std::optional<Pattern>> bare_labels_;  // one per kind
  std::vector<Pattern> other_fields_;
  Pattern any_;  // where a label of any kind, or of the other fields, may start
};

}  // namespace vantrel::scrub
