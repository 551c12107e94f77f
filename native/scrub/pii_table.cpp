#include "scrub/pii_table.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <set>

#include "text/utf8.h"

namespace vantrel::scrub {
namespace {

using nlohmann::ordered_json;

constexpr std::string_view kBlanks = "[^\\S\\r\\n]*";
// Han text has no blanks between words, so a Han label inside a run of it may be a word of a
// sentence (患者家属已知情): a personal one counts where a field starts (the line's start, after a
// blank, a tab or a table's bar), or anywhere with its separator after it (姓名：王小明性别：男).
constexpr std::string_view kHanFieldStart = "(?<![^\\s|｜│])";
constexpr std::string_view kWordChar = "[\\p{L}\\p{M}\\p{N}]";

// The code point at the start of a UTF-8 text (0 when empty or malformed).
char32_t first_code_point(std::string_view s) {
  if (s.empty()) return 0;
  const text::Decoded d = text::decode(s, 0);
  return d.valid ? d.code_point : 0;
}

char32_t last_code_point(std::string_view s) {
  return s.empty() ? 0 : first_code_point(s.substr(text::char_start_before(s, s.size())));
}

bool is_han(char32_t c) {
  return (c >= 0x2E80 && c <= 0x2FDF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// Whether a label ends in a letter, mark or digit, so that a longer word must not go on from it.
// Labels end in ASCII letters or digits, Latin letters with accents, or letters and signs of
// other scripts; ASCII punctuation is the only thing that ends one otherwise.
bool ends_in_word_char(std::string_view label) {
  char32_t c = last_code_point(label);
  if (c < 0x80) return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  return c != 0x2019 && c != 0xB0 && c != 0xBA && c != 0xAA;  // ’ ° º ª
}

std::string escape_text(std::string_view text) {
  static constexpr std::string_view kSpecial = "\\^$.*+?()[]{}|/";
  std::string out;
  for (char c : text) {
    if (kSpecial.find(c) != std::string_view::npos) out.push_back('\\');
    out.push_back(c);
  }
  return out;
}

std::string separator_pattern(const std::vector<std::string>& separators) {
  std::string cls;
  for (const auto& s : separators) {
    if (s == "\\" || s == "]" || s == "-" || s == "^") cls.push_back('\\');
    cls += s;
  }
  // A tab or a wide gap separates a label from its value as a colon does (table cells).
  // A short note in brackets may stand between a label and its colon: "Date of Birth (dd/mm/yyyy):".
  return "(?:(?:" + std::string(kBlanks) + "\\([^()\\r\\n]{1,40}\\))?" + std::string(kBlanks) + "[" + cls +
         "]|(?=[\\t\\x{3000}]|\\h{2}))";
}

// Han labels are written with blanks between their characters too (姓　　名).
std::vector<std::string> han_characters(std::string_view s) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t n = text::decode(s, i).length;
    if (s[i] != ' ') out.emplace_back(s.substr(i, n));
    i += n;
  }
  return out;
}

std::vector<std::string> split_blanks(std::string_view s) {
  std::vector<std::string> words;
  std::string word;
  for (char c : s) {
    if (c == ' ' || c == '\t') {
      if (!word.empty()) words.push_back(std::move(word)), word.clear();
    } else {
      word.push_back(c);
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

ValueShape shape_of(const std::string& value) {
  if (value == "name") return ValueShape::Name;
  if (value == "date") return ValueShape::Date;
  if (value == "code") return ValueShape::Code;
  if (value == "postcode") return ValueShape::Postcode;
  if (value == "phone") return ValueShape::Phone;
  if (value == "email") return ValueShape::Email;
  return ValueShape::Line;
}

// Longer labels first, so that "patient name" wins over "patient:" at the same place.
void sort_longest_first(std::vector<std::string>& labels) {
  std::stable_sort(labels.begin(), labels.end(), [](const std::string& a, const std::string& b) {
    std::size_t na = text::count_chars(a), nb = text::count_chars(b);
    return na != nb ? na > nb : a < b;
  });
}

PiiTable parse_table(std::string_view json_text) {
  auto j = ordered_json::parse(json_text);
  PiiTable table;
  table.separators = j.at("separators").get<std::vector<std::string>>();
  table.email_pattern = j.at("emailPattern").get<std::string>();
  for (auto& p : j.at("nameParticles").get<std::vector<std::string>>()) {
    (p.ends_with('\'') || p.ends_with("’") ? table.name_prefixes : table.name_particles).push_back(std::move(p));
  }
  table.name_stops = j.at("nameStops").get<std::vector<std::string>>();
  table.honorifics = j.at("honorifics").get<std::vector<std::string>>();
  sort_longest_first(table.honorifics);
  table.name_abbreviations = j.at("nameAbbreviations").get<std::vector<std::string>>();
  table.han_compound_surnames = j.at("hanCompoundSurnames").get<std::vector<std::string>>();
  table.han_titles = j.value("hanTitles", std::vector<std::string>{});
  for (const auto& [lang, words] : j.at("months").items()) {
    for (const auto& w : words) table.months.push_back(w.get<std::string>());
  }
  sort_longest_first(table.months);
  table.phone_shapes = j.at("phoneShapes").get<std::vector<std::string>>();
  for (const auto& shape : j.at("addressShapes")) {
    table.address_shapes.push_back({shape.at("pattern").get<std::string>(), shape.value("fieldStart", false)});
  }
  table.street_words = j.at("streetWords").get<std::vector<std::string>>();
  sort_longest_first(table.street_words);
  table.street_first_words = j.value("streetFirstWords", std::vector<std::string>{});
  sort_longest_first(table.street_first_words);
  for (const auto& [key, entry] : j.at("kinds").items()) {
    PiiKind kind;
    kind.key = key;
    kind.tag = entry.at("tag").get<std::string>();
    kind.value = shape_of(entry.at("value").get<std::string>());
    kind.max_words = entry.value("maxWords", 0);
    kind.not_after = entry.value("notAfter", std::vector<std::string>{});
    kind.bare_labels = entry.value("bareLabels", std::vector<std::string>{});
    sort_longest_first(kind.bare_labels);
    std::set<std::string> seen;
    for (const auto& [lang, labels] : entry.at("labels").items()) {
      for (const auto& label : labels) {
        if (seen.insert(label.get<std::string>()).second) kind.labels.push_back(label.get<std::string>());
      }
    }
    sort_longest_first(kind.labels);
    auto letter_labels = entry.value("letterLabels", std::vector<std::string>{});
    table.kinds.push_back(std::move(kind));
    if (!letter_labels.empty()) {
      PiiKind letter;
      letter.key = table.kinds.back().key;
      letter.tag = table.kinds.back().tag;
      letter.value = ValueShape::Name;
      letter.labels = std::move(letter_labels);
      letter.needs_capitals = true;
      sort_longest_first(letter.labels);
      table.kinds.push_back(std::move(letter));
    }
  }
  table.other_fields.key = "other";
  table.other_fields.value = ValueShape::None;
  std::set<std::string> seen;
  for (const auto& [lang, labels] : j.at("otherFields").items()) {
    for (const auto& label : labels) {
      if (seen.insert(label.get<std::string>()).second) table.other_fields.labels.push_back(label.get<std::string>());
    }
  }
  sort_longest_first(table.other_fields.labels);
  return table;
}

}  // namespace

const PiiTable& pii_table() {
  static const PiiTable table = [] {
    try {
      return parse_table(pii_table_json());
    } catch (const std::exception& e) {
      std::fprintf(stderr, "[vantrel] the embedded personal-data table is broken: %s\n", e.what());
      std::abort();
    }
  }();
  return table;
}

std::string bare_label_pattern_text(const PiiKind& kind) {
  // Labels of numbers stand bare before a number only, in any script.
  if (kind.value != ValueShape::Name) {
    std::string labels;
    for (const auto& label : kind.bare_labels) {
      std::string body;
      for (const auto& word : is_han(first_code_point(label)) ? han_characters(label) : split_blanks(label)) {
        if (!body.empty()) body += kBlanks;
        body += escape_text(word);
      }
      labels += (labels.empty() ? "" : "|") + body;
    }
    if (labels.empty()) return "";
    return "(?<!" + std::string(kWordChar) + ")(?i:" + labels + ")(?!" + std::string(kWordChar) + ")\\h+(?=\\+?\\(?\\p{N})";
  }
  std::string latin, han, uncased;
  for (const auto& label : kind.bare_labels) {
    const bool is_han_label = is_han(first_code_point(label));
    const bool is_latin_label = first_code_point(label) < 0x250;
    std::string body;
    for (const auto& word : is_han_label ? han_characters(label) : split_blanks(label)) {
      if (!body.empty()) body += kBlanks;
      body += escape_text(word);
    }
    std::string& to = is_han_label ? han : is_latin_label ? latin : uncased;
    to += (to.empty() ? "" : "|") + body;
  }
  std::string out;
  if (!latin.empty()) out += "(?<!" + std::string(kWordChar) + ")(?=\\p{Lu})(?i:" + latin + ")(?!" + std::string(kWordChar) + ")\\h(?=[\\p{Lu}\\p{Lt}]|\\p{Devanagari})";
  if (!han.empty()) out += std::string(out.empty() ? "" : "|") + std::string(kHanFieldStart) + "(?:" + han + ")\\h+(?=\\p{Han})";
  // Scripts without case (नाम सुनीता): a letter of the same script follows.
  if (!uncased.empty()) {
    out += std::string(out.empty() ? "" : "|") + "(?<!" + std::string(kWordChar) + ")(?:" + uncased + ")(?!" + std::string(kWordChar) +
           ")\\h(?=\\p{Devanagari}|[\\p{Lu}\\p{Lt}])";
  }
  return out;
}

std::string literal_alternatives(const std::vector<std::string>& words) {
  std::string out;
  for (const auto& w : words) out += (out.empty() ? "" : "|") + escape_text(w);
  return out;
}

std::string label_pattern_text(const PiiTable& table, const PiiKind& kind) {
  // The separator is written once and called by each label: written out after each of hundreds
  // of labels it makes the pattern too large for the engine.
  const std::string separator = "(?&sep)";
  // The labels of other scripts share one look-behind: a look-behind in front of each of hundreds
  // of alternatives keeps the engine from skipping ahead to where a label can start. A Han label
  // and another never start at the same place, so the grouping keeps the order that matters.
  std::string others, han_labels, han_free;
  for (const auto& label : kind.labels) {
    const bool needs_separator = label.ends_with(':');
    std::string_view core(label);
    if (needs_separator) core.remove_suffix(1);
    std::string body;
    const bool han = is_han(first_code_point(label));
    for (const auto& word : han ? han_characters(core) : split_blanks(core)) {
      if (!body.empty()) body += kBlanks;
      body += escape_text(word);
    }
    std::string alt = body;
    if (needs_separator) {
      alt += separator;
    } else if (han && kind.value != ValueShape::None) {
      han_free += (han_free.empty() ? "" : "|") + body;
      continue;
    } else {
      if (!han && ends_in_word_char(core)) alt += "(?!" + std::string(kWordChar) + ")";
      alt += "(?:" + separator + ")?";
    }
    std::string& to = han ? han_labels : others;
    to += (to.empty() ? "" : "|") + alt;
  }
  std::string pattern = "(?i)(?:";
  if (!others.empty()) pattern += "(?<!" + std::string(kWordChar) + ")(?:" + others + ")";
  if (!han_labels.empty()) pattern += std::string(others.empty() ? "" : "|") + "(?:" + han_labels + ")";
  // Written once: the list twice (at a field start, and with a separator) makes the pattern too
  // large for the engine. The groups record where it stands and whether a separator follows.
  if (!han_free.empty()) {
    pattern += std::string(others.empty() && han_labels.empty() ? "" : "|") + "(?:" + std::string(kHanFieldStart) +
               "(?<hanstart>))?(?:" + han_free + ")(?:" + separator + "(?<hansep>))?(?(<hanstart>)|(?(<hansep>)|(*FAIL)))";
  }
  pattern += ")";
  // Defined after the labels, so that the engine still sees where a label can start.
  pattern += "(?(DEFINE)(?<sep>" + separator_pattern(table.separators) + "))";
  return pattern;
}

}  // namespace vantrel::scrub
