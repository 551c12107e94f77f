#include "scrub/scrub.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <utility>

#include "scrub/name_scripts.h"
#include "scrub/national_ids.h"
#include "scrub/pii_table.h"
#include "text/utf8.h"

namespace vantrel::scrub {
namespace {

constexpr std::string_view kScrubFailed = "Failed to scrub report text: ";
constexpr std::string_view kBefore = R"((?<![\p{L}\p{M}\p{N}]))";
constexpr std::string_view kAfter = R"((?![\p{L}\p{M}\p{N}]))";

const std::string& tag_of(std::string_view kind) {
  for (const auto& k : pii_table().kinds) {
    if (k.key == kind) return k.tag;
  }
  static const std::string none;
  return none;
}

// A result within the next few words: a number with a unit or a range after it.
constexpr std::string_view kNotHeadingAResult =
    R"((?!(?:\h+\S+){0,3}\h+[<>≤≥]?\p{N}+(?:[.,]\p{N}+)?(?:\h*\S*[/%µ]|\h*[-–]\h*\p{N})))";

bool is_uncased_word(std::string_view w) {
  static const Pattern cased_or_han = must_compile(R"([\p{Lu}\p{Ll}\p{Lt}\p{Han}])");
  auto m = cased_or_han.find(w, 0, w.size());
  return m && !*m;
}

// Letters of a cased script must start with a capital; letters of other scripts stand as they are.
constexpr std::string_view kAsName = R"((?!\p{Ll}))";

std::size_t first_character_size(std::string_view s) { return s.empty() ? 0 : text::decode(s, 0).length; }

bool starts_with_han(std::string_view s) {
  static const Pattern han = must_compile(R"(\A\p{Han})");
  auto m = han.find(s, 0, s.size());
  return m && *m;
}

// A name word as a pattern: quoted, with either apostrophe standing for both.
std::string word_pattern(std::string_view word) {
  std::string out;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (word[i] == '\'') {
      out += "['’]";
    } else if (word.substr(i).starts_with("’")) {
      out += "['’]";
      i += std::string_view("’").size() - 1;
    } else {
      auto u = static_cast<unsigned char>(word[i]);
      if (u < 0x80 && !std::isalnum(u)) out.push_back('\\');
      out.push_back(word[i]);
    }
  }
  return out;
}

// The parts of a word that are names on their own: the word, the pieces between its hyphens,
// and the word after a glued particle (d’Almeida), each of two letters or more.
std::vector<std::string> word_parts(const std::string& word) {
  std::vector<std::string> parts{word};
  std::string rest = word;
  for (const auto& prefix : pii_table().name_prefixes) {
    // The prefixes are lower case; a name may start with a capital one (D’Almeida).
    if (rest.size() > prefix.size() && std::tolower(static_cast<unsigned char>(rest[0])) == prefix[0] &&
        rest.compare(1, prefix.size() - 1, prefix, 1) == 0) {
      rest = rest.substr(prefix.size());
      parts.push_back(rest);
      break;
    }
  }
  if (rest.find('-') != std::string::npos) {
    std::size_t start = 0;
    for (std::size_t dash = rest.find('-'); ; dash = rest.find('-', start)) {
      parts.push_back(rest.substr(start, dash == std::string::npos ? std::string::npos : dash - start));
      if (dash == std::string::npos) break;
      start = dash + 1;
    }
  }
  std::vector<std::string> kept;
  for (auto& p : parts) {
    static const Pattern two_letters = must_compile(R"(\p{L}\p{M}*['’]?\p{L})");
    auto m = two_letters.find(p, 0, p.size());
    if (m && *m && std::find(kept.begin(), kept.end(), p) == kept.end()) kept.push_back(std::move(p));
  }
  return kept;
}

// Dates written with a month word in any of the languages, Han dates (the ROC calendar too) and
// dates with dots, wherever they stand.
std::string worded_date_pattern() {
  const std::string month = "(?:" + literal_alternatives(pii_table().months) + R"()\.?(?![\p{L}\p{M}]))";
  // Han text has no blanks between words: its dates stand right after a letter (生于1985年3月).
  return R"((?i)(?:(?<![\p{L}\p{M}\p{N}])(?:)"
         // The month word may stand glued to its numbers (12MAR1961), the day after it may be an
         // ordinal (March 12th, 1961).
         R"(\p{N}{1,2}(?:st|nd|rd|th|er|º|°)?\.?(?:\h*(?:de|of))?[\h\-/.]*)" + month + R"((?:\h*de)?[\h\-/.,]*\p{N}{4})"
         R"(|)" + month + R"(\h+\p{N}{1,2}(?:st|nd|rd|th)?,?\h+\p{N}{4})"
         // A two-digit year with the month between hyphens or slashes (12-Mar-61), and the year first
         // (1961-Mar-12, 1961 March 12).
         R"(|\p{N}{1,2}[\-/])" + month + R"([\-/]\p{N}{2}(?![\p{N}\-/]))"
         R"(|(?:19|20)\p{N}{2}[\h\-/]+)" + month + R"([\h\-/]+\p{N}{1,2}(?![\p{N}\-/]))"
         R"(|\p{N}{1,2}\.\p{N}{1,2}\.(?:19|20)\p{N}{2}))"
         R"(|(?<!\p{N})(?:(?:民國|民国)\h*\p{N}{1,3}\h*年\h*\p{N}{1,2}\h*月(?:\h*\p{N}{1,2}\h*日)?)"
         R"(|\p{N}{4}\h*年\h*\p{N}{1,2}\h*月(?:\h*\p{N}{1,2}\h*日)?)"
         // A year of birth alone (1985年生), and dates with full-width separators.
         R"(|\p{N}{4}\h*年(?=\h*(?:出生|生(?![化物理]))))"
         R"(|\p{N}{4}[／－]\p{N}{1,2}[／－]\p{N}{1,2}|\p{N}{1,2}[／－]\p{N}{1,2}[／－]\p{N}{4})"
         R"(|[〇零一二三四五六七八九]{4}年[一二三四五六七八九十]{1,2}月(?:[一二三四五六七八九十]{1,3}日)?))(?!\p{N}))";
}

// An extension goes with the number before it (ext. 671).
constexpr std::string_view kExtension =
    R"((?:\h*,?\h*(?:(?i:ext|extn|x|poste|ramal)\.?|分機|分机|轉|转|#)\h*\p{N}{1,5}(?!\p{N}))?)";

// Phone numbers in the national shapes, without a label; not inside a longer run of digits.
std::string phone_shapes_pattern() {
  std::string alternatives;
  for (const auto& shape : pii_table().phone_shapes) alternatives += (alternatives.empty() ? "" : "|") + shape;
  return R"((?<![\p{L}\p{N}+])(?:)" + alternatives + R"()(?!\p{N}))" + std::string(kExtension);
}

// A reference range after a result's unit (/mm³ 1800-7000) has a phone number's shape: a pair of
// numbers joined by a dash or a blank, the first below the second, right after a unit, is kept. A
// phone number has no unit before it and seldom ascends.
Expected<bool> is_reference_range(std::string_view text, Span s) {
  static const Pattern pair = must_compile(R"(\A(\p{Nd}+)(?:\h?[-–]\h?|\h)(\p{Nd}+)\z)");
  static const Pattern low = must_compile(R"(\A\p{Nd}+)");
  static const Pattern unit_before = must_compile(R"((?<!\S)\S*(?:\p{L}/|/\p{L}|µ|%|\^)\S*\h+\z)");
  const std::string_view value = text.substr(s.start, s.end - s.start);
  auto m = pair.find(value, 0, value.size());
  if (!m) return Expected<bool>::failure(m.error());
  if (!*m) return false;
  auto first = low.find(value, 0, value.size());
  if (!first || !*first) return Expected<bool>::failure(first ? std::string("no number") : first.error());
  std::string_view a = value.substr(0, (*first)->end);
  std::string_view b = value.substr(value.find_last_not_of("0123456789") + 1);
  while (a.size() > 1 && a.front() == '0') a.remove_prefix(1);
  while (b.size() > 1 && b.front() == '0') b.remove_prefix(1);
  if (!(a.size() < b.size() || (a.size() == b.size() && a < b))) return false;
  const std::size_t line_start = text.find_last_of('\n', s.start == 0 ? 0 : s.start - 1);
  const std::size_t from = line_start == std::string_view::npos || s.start == 0 ? 0 : line_start + 1;
  auto unit = unit_before.find(text.substr(0, s.start), from, s.start);
  if (!unit) return Expected<bool>::failure(unit.error());
  return unit->has_value();
}

// Every match of the pattern replaced by the tag, but where stays(text, match) says it stays.
template <typename Stays>
Expected<std::string> replace_matches(const Pattern& pattern, const std::string& text, const std::string& tag, Stays stays) {
  std::string out;
  std::size_t kept = 0;
  for (std::size_t from = 0; from < text.size();) {
    auto m = pattern.find(text, from, text.size());
    if (!m) return Expected<std::string>::failure(m.error());
    if (!*m) break;
    const Span s = **m;
    from = s.end > s.start ? s.end : s.start + 1;
    if (s.end == s.start) continue;
    auto stay = stays(text, s);
    if (!stay) return Expected<std::string>::failure(stay.error());
    if (*stay) continue;
    out.append(text, kept, s.start - kept);
    out += tag;
    kept = s.end;
  }
  out.append(text, kept);
  return out;
}

// Scores written with slashes after their name (Apgar 9/10/10) have a date's shape: three numbers
// of ten or less after the score's name are kept.
Expected<bool> is_score(std::string_view text, Span s) {
  static const Pattern name_before = must_compile(R"((?i)(?<![\p{L}\p{N}])apgar\h*(?:[:=]\h*)?\z)");
  const std::string_view value = text.substr(s.start, s.end - s.start);
  int parts = 0;
  for (std::size_t at = 0; at <= value.size(); ++parts) {
    const std::size_t end = std::min(value.find_first_of("/-", at), value.size());
    const std::string_view part = value.substr(at, end - at);
    const bool digits = !part.empty() && part.size() <= 2 && std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits || std::stoi(std::string(part)) > 10) return false;
    at = end + 1;
  }
  if (parts != 3) return false;
  const std::size_t from = s.start > 24 ? s.start - 24 : 0;
  auto name = name_before.find(text.substr(0, s.start), from, s.start);
  if (!name) return Expected<bool>::failure(name.error());
  return name->has_value();
}

// Every phone number the pattern finds, but reference ranges, replaced by the tag.
Expected<std::string> replace_phones(const Pattern& phone, const std::string& text, const std::string& tag) {
  return replace_matches(phone, text, tag, is_reference_range);
}

// A name's word in a script without case, replaced wherever it stands but where it heads a field
// the table does not know: that is a result's name (लाल रक्त कोशिकाएं : शून्य, for किशन लाल).
Expected<std::string> replace_uncased_name_word(const Pattern& word, const std::string& text, const std::string& tag) {
  return replace_matches(word, text, tag, [](const std::string& t, Span s) { return heads_unknown_field(t, s.start); });
}

// Words that stand before a name without being a given name: titles, particles, heading words,
// the words that lead a street, bare name labels, and the names of diseases (maladie de Parkinson).
const std::string& not_given_names() {
  static const std::string words = [] {
    const auto& t = pii_table();
    std::vector<std::string> all;
    for (const auto* list : {&t.honorifics, &t.name_particles, &t.name_stops, &t.street_first_words, &t.eponyms}) all.insert(all.end(), list->begin(), list->end());
    // And the name labels that stand bare (Nom MERCIER on a page without its tabs).
    for (const auto& kind : t.kinds) {
      if (kind.value != ValueShape::Name) continue;
      for (const auto& label : kind.bare_labels) {
        if (label.find(' ') == std::string::npos) all.push_back(label);
      }
    }
    return literal_alternatives(all);
  }();
  return words;
}

constexpr std::string_view kClinicianWords =
    "(?:nurse|sister|midwife|matron|doctor|dr|consultant|registrar|physician|surgeon|therapist|physio|physiotherapist|pharmacist|gp|dietitian|"
    "radiographer|sonographer|paramedic|practitioner|visitor|worker|clinician|counsellor|counselor|psychologist|optometrist|dentist|hygienist)";

std::string given_names_pattern() {
  std::string names;
  for (const auto& n : pii_table().given_names) names += (names.empty() ? "" : "|") + word_pattern(n);
  if (names.empty()) return "(?!)";
  // After a word all in lower case (not Queen Mary, St Thomas); not a place named after a person
  // (Mary Seacole Ward) nor a disease (Wilson disease).
  // Nor a clinician's name after their title (nurse Emily, midwife Grace): not the patient's.
  return R"((?<![\p{L}\p{M}\p{N}'’\-])(?!)" + std::string(kClinicianWords) + R"(\h)\p{Ll}[\p{Ll}\p{M}]*\h\K(?:)" + names + R"()(?![\p{L}\p{M}\p{N}\-]))"
         R"((?!(?:['’]s)?\h+(?i:disease|syndrome|sign|test|palsy|lymphoma|sarcoma|tumou?r|ulcer|node|triad|reflex|criteria|score|phenomenon|procedure|operation|law|stain|stage|classification)(?![\p{L}])))"
         R"((?!['’]?s?(?:\h+\p{Lu}[\p{L}\p{M}'’\-]*){0,2}\h+(?i:hospital|ward|house|street|road|clinic|centre|center|infirmary|unit|building|surgery|practice|medical|college|university|school|health|hospice|court|lodge|wing)(?![\p{L}])))";
}

}  // namespace

std::vector<std::string> name_pattern_texts(const FoundName& name) {
  std::vector<std::string> patterns;
  if (name.tokens.size() == 1 && starts_with_han(name.tokens[0])) {
    const std::string& han = name.tokens[0];
    patterns.push_back(word_pattern(han));
    // The given name stands alone in running text too; a one-character one is too common to replace.
    std::size_t surname = first_character_size(han);
    for (const auto& compound : pii_table().han_compound_surnames) {
      if (han.starts_with(compound)) surname = compound.size();
    }
    const std::string given = han.substr(surname);
    if (given.size() > first_character_size(given)) patterns.push_back(word_pattern(given));
    // Later a letter calls the patient by the surname and a title (王先生, 陳小姐).
    if (!given.empty()) patterns.push_back(word_pattern(han.substr(0, surname)) + "(?=" + literal_alternatives(pii_table().han_titles) + ")");
    return patterns;
  }
  std::string phrase;
  for (std::size_t i = 0; i < name.tokens.size(); ++i) {
    if (i > 0) phrase += R"((?:\h*,\h*|\h+))";
    std::string token = name.tokens[i];
    if (name.kinds[i] == NameToken::Initial && token.ends_with('.')) token.pop_back();
    phrase += word_pattern(token);
    // An initial or an abbreviated word (Mohd. Deshpande) may keep its dot where it stands again.
    if (name.kinds[i] == NameToken::Initial || is_name_abbreviation(pii_table(), token)) phrase += R"(\.?)";
  }
  // A name of one word stands for itself only as a name stands, like any single word of a name.
  const bool one_word = name.tokens.size() == 1;
  patterns.push_back(std::string(kBefore) + (one_word ? std::string(kAsName) : "") + "(?i)" + phrase + std::string(kAfter));
  std::vector<std::string> words;
  for (std::size_t i = 0; i < name.tokens.size(); ++i) {
    if (name.kinds[i] != NameToken::Word) continue;
    // "MD" elsewhere is a doctor, not the Md. of Md. Irfan.
    if (is_name_abbreviation(pii_table(), name.tokens[i])) continue;
    for (auto& part : word_parts(name.tokens[i])) words.push_back(std::move(part));
  }
  // Longer words first, so that a hyphenated name goes whole before its pieces.
  std::stable_sort(words.begin(), words.end(), [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  std::set<std::string> seen;
  for (const auto& w : words) {
    // A single word is replaced only as a name stands: capitalised or in capitals, so that a name
    // that is also a word ("Rose", "Ward") leaves the word alone.
    // In a script without case a name's word cannot be told from the same word in a test's name
    // (लाल, red: किशन लाल and लाल रक्त कोशिकाएं); a word that heads a result stays.
    if (seen.insert(w).second) {
      patterns.push_back(std::string(kBefore) + std::string(kAsName) + "(?i)" + word_pattern(w) + std::string(kAfter) +
                         (is_uncased_word(w) ? std::string(kNotHeadingAResult) : ""));
    }
  }
  // A relative's given name before the family's name (sa sœur, Awa Favre): a capitalised word
  // right before one of the name's words, that is no title, particle or heading word. Only the
  // given name is taken here; the family's name goes by its own pattern.
  std::string family;
  for (const auto& w : seen) {
    if (!is_uncased_word(w) && !starts_with_han(w)) family += (family.empty() ? "" : "|") + word_pattern(w);
  }
  // The family's particles may stand between them (Robin van der Berg).
  if (!family.empty()) {
    patterns.push_back(std::string(kBefore) + R"((?!(?i:)" + not_given_names() + R"()(?![\p{L}\p{M}]))\p{Lu}[\p{L}\p{M}]+(?:['’\-][\p{L}\p{M}]+)*(?=(?: (?i:)" +
                       literal_alternatives(pii_table().name_particles) + R"())* (?!\p{Ll})(?i:)" + family + ")" + std::string(kAfter) + ")");
  }
  // So in Devanagari, after a relative's word (उनकी बेटी गंगा वर्मा), where no case tells a name.
  std::string uncased_family, relatives;
  for (const auto& w : seen) {
    if (is_uncased_word(w)) uncased_family += (uncased_family.empty() ? "" : "|") + word_pattern(w);
  }
  // Each alternative of a look-behind has its own fixed length.
  for (const auto& w : pii_table().family_words) relatives += (relatives.empty() ? "" : "|") + word_pattern(w) + R"(\h)";
  if (!uncased_family.empty() && !relatives.empty()) {
    patterns.push_back("(?<=" + relatives + R"()[\x{0900}-\x{0963}\x{0966}-\x{097F}]+(?=\h+(?:)" + uncased_family + ")" + std::string(kAfter) + ")");
  }
  return patterns;
}

Expected<std::vector<FoundName>> find_names(std::string_view text) {
  auto utf = check_utf8(text);
  if (!utf) return Expected<std::vector<FoundName>>::failure(utf.error());
  auto findings = find_labelled_values(text);
  if (!findings) return Expected<std::vector<FoundName>>::failure(findings.error());
  return std::move(findings->names);
}

Expected<std::string> scrub_report_text(std::string_view text, const std::vector<FoundName>& more_names) {
  using Result = Expected<std::string>;
  auto utf = check_utf8(text);
  if (!utf) return Result::failure(utf.error());
  auto findings = find_labelled_values(text);
  if (!findings) return Result::failure(findings.error());

  std::string out;
  out.reserve(text.size());
  std::size_t at = 0;
  for (const auto& v : findings->values) {
    out.append(text.substr(at, v.value.start - at));
    out += v.kind->tag;
    at = v.value.end;
  }
  out.append(text.substr(at));

  static const Pattern dob = must_compile(DOB_PATTERN);
  // A phone number inside a longer run of digits, or of digit groups, takes the whole run: a
  // value goes whole or not at all, never leaving its first digits behind.
  static const Pattern phone =
      must_compile(R"((?<![\p{L}\p{N}])(?:\p{N}+[\-.]|\p{N}{2,}\h)*\p{N}*(?:)" + std::string(PHONE_PATTERN) +
                   R"()(?:[\-.]?\p{N}+|\h\p{N}{2,}(?![.,]?\p{N}))*)" + std::string(kExtension));
  static const Pattern email = must_compile(pii_table().email_pattern);
  static const Pattern worded_date = must_compile(worded_date_pattern());
  static const Pattern phone_shapes = must_compile(phone_shapes_pattern());
  // Numbers with a check digit first: a date or phone pattern would take a part of one.
  Result result = replace_checked_ids(out, tag_of("id"));
  if (!result) return result;
  result = replace_matches(dob, *result, tag_of("dob"), is_score);
  if (!result) return result;
  result = worded_date.replace_all(*result, tag_of("dob"));
  if (!result) return result;
  // The national shapes before the loose pattern: its four-digit groups would take a Brazilian
  // mobile's last eight digits and leave its area code and leading 9 ((41) 9 3499 8784).
  result = replace_phones(phone_shapes, *result, tag_of("phone"));
  if (!result) return result;
  result = replace_phones(phone, *result, tag_of("phone"));
  if (!result) return result;
  result = email.replace_all(*result, tag_of("email"));
  if (!result) return result;

  // Each pattern once (a name found at several labels included); whole names before single
  // words, so that "John Smith" elsewhere becomes one tag.
  // A report repeats its patient's name on every page: each distinct name is worked out once.
  std::vector<std::vector<std::string>> per_name;
  std::vector<bool> whole_names;
  std::set<std::pair<std::vector<std::string>, std::vector<NameToken>>> names_seen;
  // A name found in one script stands elsewhere in the other (Vijay Sahu, then विजय को ...).
  std::vector<const FoundName*> found;
  for (const std::vector<FoundName>* names : {&std::as_const(findings->names), &more_names}) {
    for (const auto& name : *names) found.push_back(&name);
  }
  const std::vector<FoundName> other_script = other_script_names(text, found);
  for (const std::vector<FoundName>* names : {&std::as_const(findings->names), &more_names, &other_script}) {
    for (const auto& name : *names) {
      if (names_seen.emplace(name.tokens, name.kinds).second) {
        per_name.push_back(name_pattern_texts(name));
        whole_names.push_back(name.tokens.size() > 1);
      }
    }
  }
  // Names of several words first; then single words, longer before shorter, so that a
  // hyphenated name found at one place goes whole before a part of it found at another.
  std::vector<std::string> sources;
  std::vector<std::string> words;
  for (std::size_t n = 0; n < per_name.size(); ++n) {
    auto& patterns = per_name[n];
    for (std::size_t i = 0; i < patterns.size(); ++i) {
      (i == 0 && whole_names[n] ? sources : words).push_back(std::move(patterns[i]));
    }
  }
  std::stable_sort(words.begin(), words.end(), [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  sources.insert(sources.end(), std::make_move_iterator(words.begin()), std::make_move_iterator(words.end()));
  std::set<std::string> seen;
  sources.erase(std::remove_if(sources.begin(), sources.end(), [&](const std::string& p) { return !seen.insert(p).second; }),
                sources.end());
  for (const auto& source : sources) {
    auto pattern = Pattern::compile(source);
    if (!pattern) return Result::failure(std::string(kScrubFailed) + pattern.error());
    result = source.ends_with(kNotHeadingAResult) ? replace_uncased_name_word(*pattern, *result, tag_of("name"))
                                                  : pattern->replace_all(*result, tag_of("name"));
    if (!result) return result;
  }
  // A person named by their given name alone (You mentioned that Ewan had noticed...): a common
  // given name written as a name after a word in lower case, not a disease's eponym.
  static const Pattern given_names = must_compile(given_names_pattern());
  if (!pii_table().given_names.empty()) result = given_names.replace_all(*result, tag_of("name"));
  return result;
}

}  // namespace vantrel::scrub
