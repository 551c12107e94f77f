#include "scrub/label_search.h"

#include <algorithm>
#include <string>

#include "text/utf8.h"

namespace vantrel::scrub {
namespace {

// The engine bounds a compiled pattern's size: a kind's labels are compiled as one pattern while
// they fit, else as halves, each split again until it fits. The parts keep the list's order, and
// are tried in it, so the first label that matches still wins.
void compile_parts(const PiiTable& table, const PiiKind& kind, std::size_t first, std::size_t last,
                   std::vector<Pattern>& parts) {
  const std::string text = label_pattern_text(table, kind, first, last);
  if (last - first <= 1) {
    parts.push_back(must_compile_anchored(text));
    return;
  }
  auto whole = Pattern::compile_anchored(text);
  if (whole) {
    parts.push_back(*whole);
    return;
  }
  const std::size_t middle = first + (last - first) / 2;
  compile_parts(table, kind, first, middle, parts);
  compile_parts(table, kind, middle, last, parts);
}

std::vector<Pattern> compile_labels(const PiiTable& table, const PiiKind& kind) {
  std::vector<Pattern> parts;
  const std::size_t n = label_alternative_count(kind);
  if (n > 0) compile_parts(table, kind, 0, n, parts);
  return parts;
}

// Where a label may start only needs a label's first few characters: the kinds' own patterns tell
// the rest. Fewer make a smaller pattern that stops at more places in vain.
constexpr std::size_t kStartDepth = 6;

Pattern compile_any(const PiiTable& table, const std::vector<const PiiKind*>& kinds) {
  for (std::size_t depth = kStartDepth; depth > 1; --depth) {
    auto p = Pattern::compile(any_label_pattern_text(table, kinds, depth));
    if (p) return *p;
  }
  return must_compile(any_label_pattern_text(table, kinds, 1));
}

bool is_word_byte(unsigned char c) {
  return c >= 0x80 || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The word right before `at` (blanks between allowed), in ASCII lower case.
std::string previous_word(std::string_view text, std::size_t at) {
  std::size_t end = at;
  while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
  std::size_t start = end;
  while (start > 0 && is_word_byte(static_cast<unsigned char>(text[start - 1]))) --start;
  std::string word(text.substr(start, end - start));
  for (char& c : word) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return word;
}

bool starts_with_han_text(std::string_view s) {
  static const Pattern han = must_compile(R"(\A\p{Han})");
  auto m = han.find(s, 0, s.size());
  return m && *m;
}

// A Han label that ends its run before a single blank and more Han text counts only where the run starts
// a field (死者姓名 杨丽娟): at the end of a field's value (关系：配偶 陳大明已簽署) it is a word.
bool ends_han_value(std::string_view text, Span s) {
  // A tab or a wide gap after it is a separator of its own.
  if (s.start == 0 || s.end + 1 >= text.size() || text[s.end] != ' ') return false;
  if (!starts_with_han_text(text.substr(text::char_start_before(text, s.end)))) return false;
  if (!starts_with_han_text(text.substr(s.end + 1))) return false;
  std::size_t run = s.start;
  while (run > 0 && starts_with_han_text(text.substr(text::char_start_before(text, run)))) run = text::char_start_before(text, run);
  if (run == 0) return false;
  const char before = text[run - 1];
  return !(before == ' ' || before == '\t' || before == '\n' || before == '\r' || text.substr(0, run).ends_with("\u3000") ||
           text.substr(0, run).ends_with("|") || text.substr(0, run).ends_with("｜") || text.substr(0, run).ends_with("│"));
}

}  // namespace

LabelSearch::LabelSearch(const PiiTable& table) : table_(table) {
  std::vector<const PiiKind*> all_kinds{&table.other_fields};
  for (const auto& kind : table.kinds) {
    all_kinds.push_back(&kind);
    labels_.push_back(compile_labels(table, kind));
    const std::string bare = bare_label_pattern_text(kind);
    bare_labels_.push_back(bare.empty() ? std::nullopt : std::optional<Pattern>(must_compile_anchored(bare)));
  }
  other_fields_ = compile_labels(table, table.other_fields);
  any_ = compile_any(table, all_kinds);
}

namespace {

// The first part that matches at `at`.
Expected<std::optional<Span>> first_match(const std::vector<Pattern>& parts, std::string_view text, std::size_t at,
                                          std::size_t end) {
  for (const Pattern& part : parts) {
    auto m = part.find(text, at, end);
    if (!m || *m) return m;
  }
  return std::optional<Span>();
}

}  // namespace

Expected<std::optional<Span>> LabelSearch::label_at(const PiiKind& kind, std::string_view text, std::size_t at,
                                                    std::size_t end) const {
  if (&kind == &table_.other_fields) return first_match(other_fields_, text, at, end);
  return first_match(labels_[static_cast<std::size_t>(&kind - table_.kinds.data())], text, at, end);
}

Expected<bool> LabelSearch::any_label_between(std::string_view text, std::size_t from, std::size_t end) const {
  end = std::min(end, text.size());
  for (std::size_t at = from; at < end;) {
    auto candidate = any_.find(text, at, end);
    if (!candidate) return Expected<bool>::failure(candidate.error());
    if (!*candidate) return false;
    const std::size_t start = (*candidate)->start;
    for (std::size_t k = 0; k <= labels_.size(); ++k) {
      auto m = first_match(k < labels_.size() ? labels_[k] : other_fields_, text, start, end);
      if (!m) return Expected<bool>::failure(m.error());
      if (*m) return true;
      if (k < labels_.size() && bare_labels_[k]) {
        auto bare = bare_labels_[k]->find(text, start, end);
        if (!bare) return Expected<bool>::failure(bare.error());
        if (*bare) return true;
      }
    }
    at = start + text::decode(text, start).length;
  }
  return false;
}

Expected<bool> LabelSearch::label_word_at(std::string_view text, std::size_t at) const {
  // A label's first characters tell where one starts: a short window spares a search to the end.
  auto m = any_.find(text, at, std::min(text.size(), at + 32));
  if (!m) return Expected<bool>::failure(m.error());
  return m->has_value() && (*m)->start == at && (*m)->end > at;
}

Expected<std::vector<LabelHit>> LabelSearch::find(std::string_view text) const {
  using Result = Expected<std::vector<LabelHit>>;
  // Each kind's labels, then its bare labels, then the fields that are not personal.
  struct Search {
    const PiiKind* kind;
    const std::vector<Pattern>* parts;
    const Pattern* single;
    std::size_t from = 0;  // where this search goes on: after its previous label
  };
  std::vector<Search> searches;
  for (std::size_t k = 0; k < table_.kinds.size(); ++k) searches.push_back({&table_.kinds[k], &labels_[k], nullptr});
  for (std::size_t k = 0; k < table_.kinds.size(); ++k) {
    if (bare_labels_[k]) searches.push_back({&table_.kinds[k], nullptr, &*bare_labels_[k]});
  }
  searches.push_back({&table_.other_fields, &other_fields_, nullptr});

  // One pass over the text for every kind: any_ stops where some label may start, and there each
  // search whose previous label lies behind it tries its own. A kind's labels are found as a pass
  // of its own would find them, so overlaps between kinds resolve as below.
  std::vector<LabelHit> hits;
  for (std::size_t at = 0; at < text.size();) {
    auto candidate = any_.find(text, at, text.size());
    if (!candidate) return Result::failure(candidate.error());
    if (!*candidate) break;
    const std::size_t start = (*candidate)->start;
    for (auto& search : searches) {
      if (search.from > start) continue;
      auto m = search.single ? search.single->find(text, start, text.size()) : first_match(*search.parts, text, start, text.size());
      if (!m) return Result::failure(m.error());
      if (!*m) continue;
      const Span s = **m;
      const PiiKind& kind = *search.kind;
      // The words that make a label no label are words of cased scripts and Hindi: a Han label
      // stands for itself, whatever heading runs into it.
      const bool excluded = !kind.not_after.empty() && !starts_with_han_text(text.substr(s.start)) &&
                            std::find(kind.not_after.begin(), kind.not_after.end(), previous_word(text, s.start)) !=
                                kind.not_after.end();
      if (!excluded && (search.single || !ends_han_value(text, s))) hits.push_back({s, &kind});
      search.from = s.end > s.start ? s.end : s.start + 1;
    }
    at = start + text::decode(text, start).length;
  }
  // The earliest label wins; at equal starts the longest.
  std::stable_sort(hits.begin(), hits.end(), [](const LabelHit& a, const LabelHit& b) {
    return a.span.start != b.span.start ? a.span.start < b.span.start : a.span.end > b.span.end;
  });
  std::vector<LabelHit> kept;
  for (const auto& h : hits) {
    if (kept.empty() || h.span.start >= kept.back().span.end) kept.push_back(h);
  }
  return kept;
}

}  // namespace vantrel::scrub
