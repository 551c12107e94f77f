#include "scrub/pii_table.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <utility>

#include "text/utf8.h"

namespace vantrel::scrub {
namespace {

using nlohmann::ordered_json;

constexpr std::string_view kBlanks = "[^\\S\\r\\n]*";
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

// Han text has no blanks between words, so a Han label inside a run of it may be a word of a
// sentence (患者家属已知情): a personal one counts where a field starts (the line's start, after a
// blank, a tab or a table's bar), anywhere with its separator after it (姓名：王小明性别：男), or
// where it ends its run before a blank and more Han text (死者姓名 杨丽娟).
constexpr std::string_view kHanFieldStart = "(?<![^\\s|｜│])";
constexpr std::string_view kHanAhead = "(?=[\\x{2E80}-\\x{2FDF}\\x{3400}-\\x{4DBF}\\x{4E00}-\\x{9FFF}\\x{F900}-\\x{FAFF}\\x{20000}-\\x{3FFFF}])";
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

std::string separator_pattern(const std::vector<std::string>& separators, bool han_gloss) {
  std::string cls;
  for (const auto& s : separators) {
    if (s == "\\" || s == "]" || s == "-" || s == "^") cls.push_back('\\');
    cls += s;
  }
  // A tab or a wide gap separates a label from its value as a colon does (table cells), a note
  // between them too (Name (PRINT)      BRENDA MOON).
  // A short note in brackets may stand between a label and its colon: "Date of Birth (dd/mm/yyyy):";
  // after a label of another script, so may its Han gloss ("Surname 姓:", "Given Name 名:").
  // Forms also write the colon with a dash after it ("Name:- ").
  const std::string note = han_gloss ? "(?:\\([^()\\r\\n]{1,40}\\)|\\p{Han}{1,4})" : "\\([^()\\r\\n]{1,40}\\)";
  // A hyphen glued between a label's letters and a letter or digit joins a code (HC-889123): it
  // separates nothing.
  return "(?:(?:" + std::string(kBlanks) + note + ")?" + std::string(kBlanks) + "(?:(?<=\\h)|(?![\\-–][\\p{L}\\p{N}]))[" + cls +
         "](?:[\\-–](?!\\p{N}))?" +
         "|(?:" + std::string(kBlanks) + note + ")?(?=[\\t\\x{3000}]|\\h{2}))";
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
  table.surname_particles = j.value("surnameParticles", std::vector<std::string>{});
  table.name_stops = j.at("nameStops").get<std::vector<std::string>>();
  table.honorifics = j.at("honorifics").get<std::vector<std::string>>();
  sort_longest_first(table.honorifics);
  table.name_abbreviations = j.at("nameAbbreviations").get<std::vector<std::string>>();
  table.post_nominals = j.at("postNominals").get<std::vector<std::string>>();
  table.relative_words = j.value("relativeWords", std::vector<std::string>{});
  sort_longest_first(table.relative_words);
  table.relative_owners = j.value("relativeOwners", std::vector<std::string>{});
  table.name_followers = j.value("nameFollowers", std::vector<std::string>{});
  table.lot_labels = j.value("lotLabels", std::vector<std::string>{});
  table.given_names = j.value("givenNames", std::vector<std::string>{});
  sort_longest_first(table.given_names);
  table.han_compound_surnames = j.at("hanCompoundSurnames").get<std::vector<std::string>>();
  table.han_titles = j.value("hanTitles", std::vector<std::string>{});
  table.postpositions = j.value("postpositions", std::vector<std::string>{});
  table.address_stops = j.value("addressStops", std::vector<std::string>{});
  table.eponyms = j.value("eponyms", std::vector<std::string>{});
  table.relation_words = j.value("relationWords", std::vector<std::string>{});
  table.family_words = j.value("familyWords", std::vector<std::string>{});
  table.han_name_leads = j.value("hanNameLeads", std::vector<std::string>{});
  table.han_name_followers = j.value("hanNameFollowers", std::vector<std::string>{});
  table.han_surnames = j.value("hanSurnames", std::vector<std::string>{});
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
  table.address_ends = j.value("addressEnds", std::vector<std::string>{});
  sort_longest_first(table.address_ends);
  for (const auto& [key, entry] : j.at("kinds").items()) {
    PiiKind kind;
    kind.key = key;
    kind.tag = entry.at("tag").get<std::string>();
    kind.value = shape_of(entry.at("value").get<std::string>());
    kind.max_words = entry.value("maxWords", 0);
    kind.not_after = entry.value("notAfter", std::vector<std::string>{});
    kind.bare_labels = entry.value("bareLabels", std::vector<std::string>{});
    sort_longest_first(kind.bare_labels);
    kind.surname_first_labels = entry.value("surnameFirstLabels", std::vector<std::string>{});
    sort_longest_first(kind.surname_first_labels);
    std::set<std::string> seen;
    for (const auto& [lang, labels] : entry.at("labels").items()) {
      for (const auto& label : labels) {
        if (seen.insert(label.get<std::string>()).second) kind.labels.push_back(label.get<std::string>());
      }
    }
    sort_longest_first(kind.labels);
    auto letter_labels = entry.value("letterLabels", std::vector<std::string>{});
    auto address_labels = entry.value("nameAndAddressLabels", std::vector<std::string>{});
    table.kinds.push_back(std::move(kind));
    // Labels that name a person in their own way become a kind of their own after the entry's.
    auto name_kind = [&table](std::vector<std::string> labels) -> PiiKind* {
      if (labels.empty()) return nullptr;
      PiiKind kind;
      kind.key = table.kinds.back().key;
      kind.tag = table.kinds.back().tag;
      kind.value = ValueShape::Name;
      kind.labels = std::move(labels);
      sort_longest_first(kind.labels);
      return &table.kinds.emplace_back(std::move(kind));
    };
    if (auto* both = name_kind(std::move(address_labels))) both->address_after = true;
    if (auto* letter = name_kind(std::move(letter_labels))) letter->needs_capitals = true;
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
    // The number sign may stand between them (Processo nº 33820). Labels of an address's parts
    // also stand bare before a capitalised word (Bairro Pituba, Freguesia Arroios).
    // Inside a run of words the labels of its parts are words (Residência: Bairro Cazenga, Rua ...):
    // before a capitalised word only where a field starts.
    std::string out = "(?<!" + std::string(kWordChar) + ")(?i:" + labels + ")(?!" + std::string(kWordChar) +
                      ")\\h+(?=(?:(?i:n\\.?[º°]|no|nr|num|número|numéro|numero)\\.?\\h*[.:]?\\h*)?\\+?\\(?\\p{N})";
    // An address's own label (Adresse, Endereço) stands in no address: anywhere before a capital.
    // Not where it says "at home" (chute à domicile, atendido en domicilio).
    if (kind.value == ValueShape::Line && kind.key == "address") {
      out += "|(?<!" + std::string(kWordChar) + ")(?<!(?<!" + std::string(kWordChar) + ")(?i:à|a)\\h)(?<!(?<!" + std::string(kWordChar) + ")(?i:en)\\h)(?i:" + labels + ")(?!" +
             std::string(kWordChar) + ")\\h+(?=\\p{Lu})";
      // Or goes on in small letters up to its colon (Full postal address of the patient with
      // contact number, if any: Vill. Barhaj, ...).
      out += "|(?<!" + std::string(kWordChar) + ")(?i:" + labels + ")(?!" + std::string(kWordChar) +
             ")(?=\\h+(?:\\p{Ll}[\\p{L}\\p{M}'’]*,?\\h+){0,9}\\p{Ll}[\\p{L}\\p{M}'’]*,?\\h*:)";
    } else if (kind.value == ValueShape::Line) {
      // A place's name may follow its small word (Município de Luanda, Província do Bengo). The label
      // also stands after a comma (Município de Cacuaco, Província de Luanda; ..., bairro Centro).
      const std::string small = "(?:de|do|da|dos|das|del)\\h+";
      out += "|(?:(?<![^\\n\\t\\x{3000}])|(?<=\\h\\h))(?i:" + labels + ")(?!" + std::string(kWordChar) + ")\\h+(?=(?:" + small +
             ")?\\p{Lu})|(?<=,\\h)(?i:" + labels + ")(?!" + std::string(kWordChar) + ")\\h+(?=(?:" + small + ")?\\p{Lu})";
    }
    return out;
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
  // Words too common to stand bare before any capital (Patient Information) label a name only
  // before a surname in capitals and its comma.
  if (!kind.surname_first_labels.empty()) {
    out += std::string(out.empty() ? "" : "|") + "(?<!" + std::string(kWordChar) + ")(?=\\p{Lu})(?i:" +
           literal_alternatives(kind.surname_first_labels) + ")(?!" + std::string(kWordChar) +
           ")\\h+(?=\\p{Lu}[\\p{Lu}'’\\-]+,\\h*\\p{Lu})";
  }
  if (!han.empty()) out += std::string(out.empty() ? "" : "|") + std::string(kHanFieldStart) + "(?:" + han + ")\\h+(?=\\p{Han})";
  // Scripts without case (नाम सुनीता): a letter of the same script follows, but no postposition
  // (रोगी को दो सप्ताह बाद बुलाया गया is a sentence).
  if (!uncased.empty()) {
    const std::string postpositions = literal_alternatives(pii_table().postpositions);
    out += std::string(out.empty() ? "" : "|") + "(?<!" + std::string(kWordChar) + ")(?:" + uncased + ")(?!" + std::string(kWordChar) +
           ")\\h(?=\\p{Devanagari}|[\\p{Lu}\\p{Lt}])" +
           (postpositions.empty() ? "" : "(?!(?:" + postpositions + ")(?!" + std::string(kWordChar) + "))");
  }
  return out;
}

namespace {

// One label as the pieces of a pattern: its characters and the blanks between its words, then
// what must follow it (an end of word, the separator).
struct Piece {
  std::string text;
  bool character = true;  // else the blanks between two words
  bool raw = false;       // text is a pattern of its own
};
struct Alternative {
  std::vector<Piece> pieces;
  std::string tail;
};

// The character's case class under case-insensitive matching, named by one member, for the
// scripts of the table; none for a character whose class may hold a character of another key.
std::optional<char32_t> case_class(char32_t c) {
  if (c < 0x80) return c >= 'A' && c <= 'Z' ? c + 0x20 : c;
  // Latin-1 letters pair, 0x20 apart; the other members of a class (K, ſ, Å, ẞ, Ÿ, μ) are never keys.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  if (c < 0x100) return c;
  if (c >= 0xFF21 && c <= 0xFF3A) return c + 0x20;  // full-width capitals
  const bool uncased = (c >= 0x0900 && c <= 0x097F) || (c >= 0x2000 && c <= 0x206F) || (c >= 0x3000 && c <= 0x30FF) ||
                       (c >= 0xFF00 && c <= 0xFFEF) || is_han(c);
  if (uncased) return c;
  return std::nullopt;
}

std::optional<char32_t> key_at(const Alternative& a, std::size_t at) {
  if (at >= a.pieces.size() || !a.pieces[at].character) return std::nullopt;
  // The pattern pieces are all the same one (the number sign): they share a branch.
  if (a.pieces[at].raw) return U'\xE000';
  return case_class(first_code_point(a.pieces[at].text));
}

// With `any_order`, any white space stands for the blanks: the engine writes \s much shorter than
// the class, and the pattern of every label must stay within the engine's size.
std::string rest_of(const Alternative& a, std::size_t at, bool any_order, std::size_t depth) {
  const std::size_t end = any_order ? std::min(a.pieces.size(), depth) : a.pieces.size();
  std::string out;
  for (std::size_t i = at; i < end; ++i) {
    out += a.pieces[i].raw         ? a.pieces[i].text
           : a.pieces[i].character ? escape_text(a.pieces[i].text)
           : any_order             ? "\\s*"
                                   : std::string(kBlanks);
  }
  // A label cut short stands for itself whatever follows.
  return end < a.pieces.size() ? out : out + a.tail;
}

// The alternatives from piece `at` on, as a prefix tree: those that start with the same character
// share it, so the engine tries a handful of branches at each place instead of every label.
// Alternatives that start with different characters never match at the same place, so only their
// order among each other changes: the first alternative that matches still wins, as in the list.
// With `any_order` only whether some alternative matches counts, not which: all that start with
// the same character share it, and none goes deeper than `depth`.
std::string prefix_tree(const std::vector<const Alternative*>& alternatives, std::size_t at, bool any_order,
                        std::size_t depth = SIZE_MAX) {
  // A label that ends here matches whatever the longer ones would add.
  if (any_order && (at >= depth || std::any_of(alternatives.begin(), alternatives.end(), [&](const Alternative* a) {
                      return at == a->pieces.size() && a->tail.empty();
                    }))) {
    return "";
  }
  std::vector<std::string> branches;
  for (std::size_t i = 0; i < alternatives.size();) {
    if (!key_at(*alternatives[i], at)) {
      branches.push_back(rest_of(*alternatives[i], at, any_order, depth));
      ++i;
      continue;
    }
    std::vector<std::pair<char32_t, std::vector<const Alternative*>>> groups;
    for (; i < alternatives.size(); ++i) {
      const auto key = key_at(*alternatives[i], at);
      if (!key) {
        if (!any_order) break;
        branches.push_back(rest_of(*alternatives[i], at, any_order, depth));
        continue;
      }
      auto g = std::find_if(groups.begin(), groups.end(), [&](const auto& group) { return group.first == *key; });
      if (g == groups.end()) {
        groups.push_back({*key, {alternatives[i]}});
      } else {
        g->second.push_back(alternatives[i]);
      }
    }
    for (const auto& [key, members] : groups) {
      branches.push_back(members.size() == 1 ? rest_of(*members[0], at, any_order, depth)
                                             : (members[0]->pieces[at].raw ? members[0]->pieces[at].text : escape_text(members[0]->pieces[at].text)) +
                                                   prefix_tree(members, at + 1, any_order, depth));
    }
  }
  if (branches.size() == 1) return branches[0];
  std::string out = "(?:";
  for (std::size_t i = 0; i < branches.size(); ++i) out += (i ? "|" : "") + branches[i];
  return out + ")";
}

// What follows the "n" of a number sign; written once, called by each label that holds one. In any
// letter case: a subroutine keeps the options of where it is defined (Nº DO PRONTUÁRIO).
constexpr std::string_view kNumberSignRest =
    R"((?i:(?:\.?[º°]\.?|o\.?|\.|r\.?|um\.?|uméro|umero|úmero)(?:\h*(?:(?:de\h+la|des|de|du|da|das|do|dos|del)(?![\p{L}\p{M}])|de\h+l['’]|d['’]))?))";

// A label's characters, and the blanks between its words (between each character of a Han label).
Alternative pieces_of(std::string_view label) {
  Alternative alt;
  for (const auto& word : is_han(first_code_point(label)) ? han_characters(label) : split_blanks(label)) {
    if (!alt.pieces.empty()) alt.pieces.push_back({"", false});
    // The number sign as forms write it: nº, n°, n.º, No, N., Nr, Num., Numéro, Número; and the
    // particle after it, written or not (N° de dossier, Nº do processo, N° d'épisode).
    if (word == "nº" || word == "n°" || word == "n.º" || word == "n.°") {
      alt.pieces.push_back({"n", true});
      alt.pieces.push_back({"(?&nrest)", true, true});
      continue;
    }
    for (std::size_t i = 0; i < word.size();) {
      const std::size_t n = text::decode(word, i).length;
      alt.pieces.push_back({word.substr(i, n), true});
      i += n;
    }
  }
  return alt;
}

// The labels of the kind, those of blank-separated scripts and Han ones apart.
// With `any_order` the alternatives only tell whether a label may start at a place: what may
// follow a label (an end of word, an optional separator) is left out.
// Han labels of personal kinds without their separator go to `han_free`: they count only where a
// field starts (with `any_order`, they join the other Han labels).
void add_label_alternatives(const PiiKind& kind, bool any_order, std::vector<Alternative>& others,
                            std::vector<Alternative>& han_labels, std::vector<Alternative>& han_free) {
  // The separator is written once and called by each label: written out after each of hundreds
  // of labels it makes the pattern too large for the engine.
  const std::string separator = "(?&sep)";
  const std::string glossed = "(?&glossed)";
  for (const auto& label : kind.labels) {
    const bool needs_separator = label.ends_with(':');
    std::string_view core(label);
    if (needs_separator) core.remove_suffix(1);
    const bool han = is_han(first_code_point(label));
    Alternative alt = pieces_of(core);
    const std::string& label_separator = !han && last_code_point(core) < 0x250 ? glossed : separator;
    if (needs_separator) {
      alt.tail = label_separator;
    } else if (han && kind.value != ValueShape::None) {
      (any_order ? han_labels : han_free).push_back(std::move(alt));
      continue;
    } else {
      if (!any_order) {
        if (!han && ends_in_word_char(core)) alt.tail = "(?!" + std::string(kWordChar) + ")";
        alt.tail += "(?:" + label_separator + ")?";
      }
    }
    (han ? han_labels : others).push_back(std::move(alt));
  }
}

// The labels as one case-insensitive alternation, without the separator's definition.
// With `before_digits` a Han label of a number counts inside a run of Han text too where a digit
// follows it: no word of a sentence is glued to a number (，住院号20264471，).
std::string label_alternation(const std::vector<Alternative>& others, const std::vector<Alternative>& han_labels,
                              const std::vector<Alternative>& han_free, bool any_order, std::size_t depth = SIZE_MAX,
                              bool before_digits = false) {
  auto tree = [any_order, depth](const std::vector<Alternative>& alternatives) {
    std::vector<const Alternative*> list;
    for (const auto& a : alternatives) list.push_back(&a);
    return "(?:" + prefix_tree(list, 0, any_order, depth) + ")";
  };
  // The labels of other scripts share one look-behind: a look-behind in front of each of hundreds
  // of alternatives keeps the engine from skipping ahead to where a label can start. A Han label
  // and another never start at the same place, so the grouping keeps the order that matters.
  std::string pattern = "(?i)(?:";
  if (!others.empty()) pattern += "(?<!" + std::string(kWordChar) + ")" + tree(others);
  // Every Han label starts with a Han character: one test of that spares trying each of them.
  if (!han_labels.empty()) pattern += std::string(others.empty() ? "" : "|") + std::string(kHanAhead) + tree(han_labels);
  // Written once: the list twice (at a field start, and with a separator) makes the pattern too
  // large for the engine. The groups record where it stands and whether a separator follows.
  if (!han_free.empty()) {
    pattern += std::string(others.empty() && han_labels.empty() ? "" : "|") + std::string(kHanAhead) + "(?:" +
               std::string(kHanFieldStart) + "(?<hanstart>))?" + tree(han_free) +
               "(?:(?&sep)(?<hansep>))?(?(<hanstart>)|(?(<hansep>)|" + (before_digits ? "(?=\\h*\\p{N})" : "(?=\\h+\\p{Han})") + "))";
  }
  return pattern + ")";
}

// Defined after the labels, so that the engine still sees where a label can start.
std::string separator_definition(const PiiTable& table) {
  return "(?(DEFINE)(?<sep>" + separator_pattern(table.separators, false) + ")(?<glossed>" +
         separator_pattern(table.separators, true) + ")(?<nrest>" + std::string(kNumberSignRest) + "))";
}

}  // namespace

bool is_name_abbreviation(const PiiTable& table, std::string_view word) {
  std::string lower(word);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return std::find(table.name_abbreviations.begin(), table.name_abbreviations.end(), lower) != table.name_abbreviations.end();
}

std::string literal_alternatives(const std::vector<std::string>& words) {
  if (words.empty()) return "";
  std::vector<Alternative> alternatives;
  for (const auto& w : words) {
    Alternative& a = alternatives.emplace_back();
    for (std::size_t i = 0; i < w.size();) {
      const std::size_t n = text::decode(w, i).length;
      a.pieces.push_back({w.substr(i, n), true});
      i += n;
    }
  }
  std::vector<const Alternative*> list;
  for (const auto& a : alternatives) list.push_back(&a);
  return prefix_tree(list, 0, false);
}

std::size_t label_alternative_count(const PiiKind& kind) {
  std::vector<Alternative> others, han_labels, han_free;
  add_label_alternatives(kind, false, others, han_labels, han_free);
  return others.size() + han_labels.size() + han_free.size();
}

std::string label_pattern_text(const PiiTable& table, const PiiKind& kind, std::size_t first, std::size_t last) {
  std::vector<Alternative> others, han_labels, han_free;
  add_label_alternatives(kind, false, others, han_labels, han_free);
  // The alternatives in the order in which they are tried: a label of another script and a Han one
  // never start at the same place, and a Han label with its separator goes before one without.
  std::size_t index = 0;
  auto keep_range = [&](std::vector<Alternative>& list) {
    std::vector<Alternative> kept;
    for (auto& a : list) {
      if (index >= first && index < last) kept.push_back(std::move(a));
      ++index;
    }
    list = std::move(kept);
  };
  keep_range(others);
  keep_range(han_labels);
  keep_range(han_free);
  const bool number = kind.value == ValueShape::Code || kind.value == ValueShape::Phone || kind.value == ValueShape::Date ||
                      kind.value == ValueShape::Postcode;
  return label_alternation(others, han_labels, han_free, false, SIZE_MAX, number) + separator_definition(table);
}

std::string any_label_pattern_text(const PiiTable& table, const std::vector<const PiiKind*>& kinds, std::size_t depth) {
  std::vector<Alternative> others, han_labels, han_free;
  for (const PiiKind* kind : kinds) {
    add_label_alternatives(*kind, true, others, han_labels, han_free);
    // A bare label stands where its words do, whatever follows them.
    for (const auto& label : kind->bare_labels) {
      (is_han(first_code_point(label)) ? han_labels : others).push_back(pieces_of(label));
    }
    for (const auto& label : kind->surname_first_labels) others.push_back(pieces_of(label));
  }
  // Inside a word of these scripts no label starts (a Han one starts at a Han character, the others
  // after a character that is no letter, mark or digit): the search skips the rest of the word
  // instead of trying each of its characters.
  constexpr std::string_view kRestOfWord =
      "[0-9A-Za-z\\x{C0}-\\x{D6}\\x{D8}-\\x{F6}\\x{F8}-\\x{24F}\\x{900}-\\x{963}\\x{966}-\\x{96F}\\x{971}-\\x{97F}]++(*SKIP)(*FAIL)";
  return "(?:" + label_alternation(others, han_labels, han_free, true, depth) + "|" + std::string(kRestOfWord) + ")" +
         separator_definition(table);
}

}  // namespace vantrel::scrub
