#include "src/lib/scrub/labelled_values.h"

#include <algorithm>
#include <cstdlib>
#include <map>

namespace vantrel::scrub {
namespace {

// Up to this many tokens (words, initials, particles), of which this many words.
constexpr int kMaxNameTokens = 8;
constexpr int kMaxNameWords = 4;
constexpr std::size_t kMinPhoneDigits = 6;

Pattern must_compile(const std::string& source) {
  auto p = Pattern::compile(source);
  if (!p) {
    // The patterns are fixed or built from the embedded table: a failure is a build fault.
    std::fprintf(stderr, "[vantrel] scrub pattern does not compile: %s: %s\n", p.error().c_str(), source.c_str());
    std::abort();
  }
  return *p;
}

const std::string kCodeToken = R"([A-Za-z\p{N}\-/.#]*\p{N}[A-Za-z\p{N}\-/.#]*)";

struct Rules {
  const PiiTable& table = pii_table();
  std::vector<Pattern> labels;  // one per kind, in table order
  Pattern blanks = must_compile(R"(\G\h*)");
  Pattern line_break = must_compile(R"(\G\r?\n)");
  Pattern date = must_compile(
      R"((?i)\G(?:\p{N}{1,4}[/.\-]\p{N}{1,2}[/.\-]\p{N}{1,4})"
      R"(|\p{N}{4}\h*年\h*\p{N}{1,2}\h*月(?:\h*\p{N}{1,2}\h*日?)?)"
      R"(|\p{N}{1,2}(?:er|º|°)?\.?\h+(?:de\h+)?[\p{L}\p{M}]+\.?,?\h+(?:de\h+)?\p{N}{4})"
      R"(|[\p{L}\p{M}]+\.?\h+\p{N}{1,2},?\h+\p{N}{4})"
      R"(|\p{N}{8})(?!\p{N}))");
  Pattern code = must_compile(R"(\G(?:[.#:ºª°]\h*)?\K(?:[A-Z]{1,4}\h+(?=)" + kCodeToken + R"())?)" + kCodeToken +
                              R"((?:\h+)" + kCodeToken + R"(){0,7})");
  Pattern phone = must_compile(
      R"(\G(?:[.:]\h*)?\K\+?\(?\p{N}{1,5}\)?(?:(?:\h?[\-./]\h?|\h)\(?\p{N}{1,5}\)?){0,6}(?!\p{N}))");
  Pattern email = must_compile(R"(\G(?:)" + table.email_pattern + R"(|\S+))");
  std::map<int, Pattern> line_words;
  // Han text has no blanks between words: an address is one or two runs of it.
  Pattern han_line = must_compile(R"(\G\p{Han}\S*(?:\h+(?!\S*\p{N}[.,]\p{N})\S+)?)");
  Pattern han_name = must_compile(R"(\G\p{Han}{2,4})");
  Pattern han_start = must_compile(R"(\G\p{Han})");
  Pattern initial = must_compile(R"(\G\p{Lu}\p{M}*(?![\p{L}\p{M}\p{N}'’\-])\.?)");
  Pattern word;
  Pattern particle;
  Pattern name_separator = must_compile(R"(\G(?:\h*,\h*|\h+))");
  Pattern followed_by_colon = must_compile(R"(\G\h*[:：])");
  Pattern digit = must_compile(R"(\p{N})");

  Pattern other_fields = must_compile(label_pattern_text(table, table.other_fields));
  // A tab or a wide gap ends a field's value, as a table cell does.
  Pattern field_gap = must_compile(R"([\t\x{3000}]|\h{2,})");

  Rules() {
    for (const auto& kind : table.kinds) {
      labels.push_back(must_compile(label_pattern_text(table, kind)));
      if (kind.value == ValueShape::Line) {
        int n = std::max(1, kind.max_words);
        // A decimal number is a result, never part of an address: where a page has lost its
        // line ends, the value stops before it.
        line_words.emplace(n, must_compile(R"(\G\S+(?:\h+(?!\S*\p{N}[.,]\p{N})\S+){0,)" + std::to_string(n - 1) + "}"));
      }
    }
    auto alternatives = [](const std::vector<std::string>& words) {
      std::string out;
      for (const auto& w : words) out += (out.empty() ? "" : "|") + w;
      return out;
    };
    // A capital (or a letter of a script without case) starts a name word; a glued particle
    // (d’Almeida) may stand before it.
    word = must_compile(R"(\G(?:(?i:)" + alternatives(table.name_prefixes) +
                        R"())?[\p{Lu}\p{Lt}\p{Lo}][\p{L}\p{M}]*(?:['’\-]\p{L}[\p{L}\p{M}]*)*(?![\p{L}\p{M}\p{N}]))");
    particle = must_compile(R"((?i)\G(?:)" + alternatives(table.name_particles) + R"()(?![\p{L}\p{M}\p{N}])\.?)");
  }
};

const Rules& rules() {
  static const Rules r;
  return r;
}

struct Hit {
  Span span;
  const PiiKind* kind;
};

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

Expected<std::vector<Hit>> find_hits(std::string_view text, const Rules& r) {
  using Result = Expected<std::vector<Hit>>;
  std::vector<Hit> hits;
  for (std::size_t k = 0; k <= r.table.kinds.size(); ++k) {
    const bool other = k == r.table.kinds.size();
    const PiiKind& kind = other ? r.table.other_fields : r.table.kinds[k];
    const Pattern& label = other ? r.other_fields : r.labels[k];
    std::size_t from = 0;
    while (from <= text.size()) {
      auto m = label.find(text, from, text.size());
      if (!m) return Result::failure(m.error());
      if (!*m) break;
      Span s = **m;
      const bool excluded = !kind.not_after.empty() &&
                            std::find(kind.not_after.begin(), kind.not_after.end(), previous_word(text, s.start)) !=
                                kind.not_after.end();
      if (!excluded) hits.push_back({s, &kind});
      from = s.end > s.start ? s.end : s.start + 1;
    }
  }
  // The earliest label wins; at equal starts the longest.
  std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
    return a.span.start != b.span.start ? a.span.start < b.span.start : a.span.end > b.span.end;
  });
  std::vector<Hit> kept;
  for (const auto& h : hits) {
    if (kept.empty() || h.span.start >= kept.back().span.end) kept.push_back(h);
  }
  return kept;
}

std::size_t line_end(std::string_view text, std::size_t from) {
  std::size_t e = text.find_first_of("\r\n", from);
  return e == std::string_view::npos ? text.size() : e;
}

std::size_t count_digits(std::string_view s, const Rules& r) {
  std::size_t n = 0, from = 0;
  while (true) {
    auto m = r.digit.find(s, from, s.size());
    if (!m || !*m) return n;
    ++n;
    from = (*m)->end;
  }
}

// The name at `from`, within [from, end): tokens and where it ends (== from when none).
Expected<std::size_t> take_name(std::string_view text, std::size_t from, std::size_t end, const Rules& r,
                                FoundName& name) {
  auto han = r.han_start.find(text, from, end);
  if (!han) return Expected<std::size_t>::failure(han.error());
  if (*han) {
    auto m = r.han_name.find(text, from, end);
    if (!m) return Expected<std::size_t>::failure(m.error());
    if (!*m) return from;
    name.tokens.emplace_back(text.substr(from, (*m)->end - from));
    name.kinds.push_back(NameToken::Word);
    return (*m)->end;
  }

  std::size_t pos = from;
  std::vector<std::size_t> ends;
  int words = 0;
  while (static_cast<int>(name.tokens.size()) < kMaxNameTokens) {
    std::size_t at = pos;
    if (!name.tokens.empty()) {
      auto sep = r.name_separator.find(text, pos, end);
      if (!sep) return Expected<std::size_t>::failure(sep.error());
      if (!*sep) break;
      at = (*sep)->end;
    }
    // Particles and titles first: "De" or "Dr" would pass for a word.
    NameToken kind = NameToken::Particle;
    auto m = r.particle.find(text, at, end);
    if (m && !*m) {
      kind = NameToken::Initial;
      m = r.initial.find(text, at, end);
    }
    if (m && !*m) {
      kind = NameToken::Word;
      m = r.word.find(text, at, end);
    }
    if (!m) return Expected<std::size_t>::failure(m.error());
    if (!*m) break;
    if (kind == NameToken::Word &&
        std::find(r.table.name_stops.begin(), r.table.name_stops.end(), text.substr(at, (*m)->end - at)) !=
            r.table.name_stops.end()) {
      break;
    }
    // A capitalised word with a colon after it is the next field's label.
    auto colon = r.followed_by_colon.find(text, (*m)->end, end);
    if (!colon) return Expected<std::size_t>::failure(colon.error());
    if (*colon && kind != NameToken::Initial) break;
    if (kind == NameToken::Word && ++words > kMaxNameWords) break;
    name.tokens.emplace_back(text.substr(at, (*m)->end - at));
    name.kinds.push_back(kind);
    ends.push_back((*m)->end);
    pos = (*m)->end;
  }
  // A name ends in a word or an initial, never in a particle, and holds at least one word.
  while (!name.kinds.empty() && name.kinds.back() == NameToken::Particle) {
    name.kinds.pop_back();
    name.tokens.pop_back();
    ends.pop_back();
  }
  if (std::find(name.kinds.begin(), name.kinds.end(), NameToken::Word) == name.kinds.end()) {
    name = FoundName{};
    return from;
  }
  return ends.back();
}

}  // namespace

Expected<Findings> find_labelled_values(std::string_view text) {
  using Result = Expected<Findings>;
  const Rules& r = rules();
  auto hits = find_hits(text, r);
  if (!hits) return Result::failure(hits.error());

  Findings findings;
  for (std::size_t i = 0; i < hits->size(); ++i) {
    const Hit& hit = (*hits)[i];
    auto b = r.blanks.find(text, hit.span.end, text.size());
    if (!b || !*b) return Result::failure(b ? std::string("no blanks") : b.error());
    std::size_t start = (*b)->end;
    std::size_t end = line_end(text, start);
    bool next_line = false;
    // A label that ends its line takes its value from the next line.
    if (start == end && end < text.size()) {
      next_line = true;
      auto nl = r.line_break.find(text, end, text.size());
      if (!nl) return Result::failure(nl.error());
      if (*nl) {
        auto b2 = r.blanks.find(text, (*nl)->end, text.size());
        if (!b2 || !*b2) return Result::failure(b2 ? std::string("no blanks") : b2.error());
        start = (*b2)->end;
        end = line_end(text, start);
      }
    }
    if (hit.kind->value == ValueShape::None) continue;
    if (i + 1 < hits->size()) end = std::min(end, std::max(start, (*hits)[i + 1].span.start));
    auto gap = r.field_gap.find(text, start, end);
    if (!gap) return Result::failure(gap.error());
    if (*gap) end = (*gap)->start;
    if (start >= end) continue;

    std::size_t value_end = start;
    FoundName name;
    switch (hit.kind->value) {
      case ValueShape::Name: {
        auto e = take_name(text, start, end, r, name);
        if (!e) return Result::failure(e.error());
        value_end = *e;
        // One capitalised word on the next line is as likely a heading as a name.
        if (next_line && name.tokens.size() < 2) {
          auto han = r.han_start.find(text, start, end);
          if (!han) return Result::failure(han.error());
          if (!*han) value_end = start;
        }
        break;
      }
      case ValueShape::None:
        break;
      case ValueShape::Line:
      case ValueShape::Date:
      case ValueShape::Code:
      case ValueShape::Phone:
      case ValueShape::Email: {
        auto han = r.han_start.find(text, start, end);
        if (!han) return Result::failure(han.error());
        const Pattern& p = hit.kind->value == ValueShape::Line    ? (*han ? r.han_line : r.line_words.at(std::max(1, hit.kind->max_words)))
                           : hit.kind->value == ValueShape::Date  ? r.date
                           : hit.kind->value == ValueShape::Code  ? r.code
                           : hit.kind->value == ValueShape::Phone ? r.phone
                                                                  : r.email;
        auto m = p.find(text, start, end);
        if (!m) return Result::failure(m.error());
        // A lead such as the dot of "No. 5512" stays with the label.
        if (*m) start = (*m)->start, value_end = (*m)->end;
        if (hit.kind->value == ValueShape::Phone && count_digits(text.substr(start, value_end - start), r) < kMinPhoneDigits) {
          value_end = start;
        }
        break;
      }
    }
    if (value_end <= start) continue;
    findings.values.push_back({hit.span, Span{start, value_end}, hit.kind});
    if (hit.kind->value == ValueShape::Name) findings.names.push_back(std::move(name));
  }
  return findings;
}

}  // namespace vantrel::scrub
