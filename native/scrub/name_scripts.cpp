#include "scrub/name_scripts.h"

#include <set>

#include "text/utf8.h"

namespace vantrel::scrub {
namespace {

bool is_devanagari_letter(char32_t c) { return (c >= 0x900 && c <= 0x963) || (c >= 0x966 && c <= 0x97F); }
bool is_ascii_letter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }

// The consonant a Devanagari letter stands for in the key, 0 for none (vowels, signs, ह).
char devanagari_consonant(char32_t c) {
  static constexpr std::string_view kConsonants =  // क (U+0915) to ह (U+0939)
      "kkggnccjjnttddnttddnnpfbbmyrrlllvsss";
  if (c >= 0x915 && c <= 0x938) return kConsonants[c - 0x915];
  switch (c) {
    case 0x902: case 0x901: return 'n';  // the nasal signs
    case 0x90B: case 0x943: return 'r';  // ऋ and its sign
    case 0x958: case 0x959: return 'k';
    case 0x95A: return 'g';
    case 0x95B: return 'j';
    case 0x95C: case 0x95D: return 'r';  // ड़ ढ़
    case 0x95E: return 'f';
    case 0x95F: return 'y';
    default: return 0;
  }
}

// The first vowel as a class: a, i, u, e or o.
char devanagari_vowel(char32_t c) {
  switch (c) {
    case 0x905: case 0x906: case 0x93E: return 'a';
    case 0x907: case 0x908: case 0x93F: case 0x940: return 'i';
    case 0x909: case 0x90A: case 0x941: case 0x942: return 'u';
    case 0x90F: case 0x910: case 0x947: case 0x948: return 'e';
    case 0x913: case 0x914: case 0x94B: case 0x94C: return 'o';
    default: return 0;
  }
}

void push_consonant(std::string& key, char c) {
  if (key.size() > 1 && key.back() == c) return;  // doubled letters count once (Pooja, पप्पू)
  key.push_back(c);
}

std::string devanagari_key(const std::vector<char32_t>& cps) {
  char vowel = 0;
  std::string consonants = " ";
  for (std::size_t i = 0; i < cps.size(); ++i) {
    const char32_t c = cps[i];
    if (c == 0x93C) {  // a nukta turns ड ढ into an r
      if (i > 0 && (cps[i - 1] == 0x921 || cps[i - 1] == 0x922) && consonants.size() > 1) consonants.back() = 'r';
      continue;
    }
    if (!vowel) {
      if (const char v = devanagari_vowel(c)) {
        vowel = v;
      } else if (i > 0 && cps[i - 1] >= 0x915 && cps[i - 1] <= 0x939 && c != 0x94D) {
        vowel = 'a';  // a consonant before anything but a vowel sign or the virama holds an "a"
      }
    }
    if (const char k = devanagari_consonant(c)) push_consonant(consonants, k);
  }
  if (!vowel && !cps.empty() && cps.back() >= 0x915 && cps.back() <= 0x939) vowel = 'a';
  consonants[0] = vowel ? vowel : '-';
  return consonants;
}

std::string latin_key(const std::vector<char32_t>& cps) {
  char vowel = 0;
  std::string consonants = " ";
  for (std::size_t i = 0; i < cps.size(); ++i) {
    const char c = static_cast<char>(cps[i] | 0x20);  // lower case
    const char next = i + 1 < cps.size() ? static_cast<char>(cps[i + 1] | 0x20) : 0;
    if (c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u') {
      if (!vowel) {
        // ee and ii are a long i, oo a long u; ai and au as their letters write them.
        vowel = (c == 'e' && next == 'e') ? 'i' : (c == 'o' && next == 'o') ? 'u' : (c == 'a' && next == 'i') ? 'e' : (c == 'a' && next == 'u') ? 'o' : c;
      }
      continue;
    }
    switch (c) {
      case 'h': break;  // aspiration, and ह
      case 'p': push_consonant(consonants, next == 'h' ? 'f' : 'p'); break;
      case 'c': push_consonant(consonants, next == 'h' ? 'c' : 'k'); break;
      case 'w': push_consonant(consonants, 'v'); break;
      case 'z': push_consonant(consonants, 'j'); break;
      case 'q': push_consonant(consonants, 'k'); break;
      case 'x': push_consonant(consonants, 'k'), push_consonant(consonants, 's'); break;
      default: push_consonant(consonants, c);
    }
  }
  consonants[0] = vowel ? vowel : '-';
  return consonants;
}

std::vector<char32_t> code_points(std::string_view word) {
  std::vector<char32_t> out;
  for (std::size_t at = 0; at < word.size();) {
    const auto d = text::decode(word, at);
    out.push_back(d.valid ? d.code_point : 0);
    at += d.length;
  }
  return out;
}

// A key names a word only with three consonants or more: fewer match too many words.
constexpr std::size_t kMinKey = 4;

}  // namespace

std::string consonant_key(std::string_view word) {
  const auto cps = code_points(word);
  if (cps.empty()) return "";
  bool latin = true, devanagari = true;
  for (char32_t c : cps) {
    latin = latin && is_ascii_letter(c);
    devanagari = devanagari && is_devanagari_letter(c);
  }
  if (latin) return latin_key(cps);
  if (devanagari) return devanagari_key(cps);
  return "";
}

std::vector<FoundName> other_script_names(std::string_view text, const std::vector<const FoundName*>& names) {
  std::set<std::string> latin_keys, devanagari_keys;
  for (const FoundName* name : names) {
    for (std::size_t i = 0; i < name->tokens.size(); ++i) {
      if (name->kinds[i] != NameToken::Word) continue;
      const std::string key = consonant_key(name->tokens[i]);
      if (key.size() < kMinKey) continue;
      (is_ascii_letter(text::decode(name->tokens[i], 0).code_point) ? latin_keys : devanagari_keys).insert(key);
    }
  }
  std::vector<FoundName> out;
  if (latin_keys.empty() && devanagari_keys.empty()) return out;
  std::set<std::string> seen;
  // One walk over the text's words: runs of Devanagari letters, and of ASCII letters.
  for (std::size_t at = 0; at < text.size();) {
    const auto first = text::decode(text, at);
    const bool deva = first.valid && is_devanagari_letter(first.code_point);
    const bool latin = first.valid && is_ascii_letter(first.code_point);
    if (!deva && !latin) {
      at += first.length;
      continue;
    }
    const bool starts_word = at == 0 || !is_ascii_letter(static_cast<unsigned char>(text[at - 1]));
    std::size_t end = at;
    while (end < text.size()) {
      const auto d = text::decode(text, end);
      if (!d.valid || !(deva ? is_devanagari_letter(d.code_point) : is_ascii_letter(d.code_point))) break;
      end += d.length;
    }
    const std::string_view word = text.substr(at, end - at);
    // A Latin word counts as names stand, capitalised; and only whole (not the tail of "José").
    const bool as_name = deva || (starts_word && first.code_point <= U'Z' && (end >= text.size() || static_cast<unsigned char>(text[end]) < 0x80));
    if (as_name && !seen.count(std::string(word))) {
      const std::string key = consonant_key(word);
      if (key.size() >= kMinKey && (deva ? latin_keys : devanagari_keys).count(key)) {
        seen.insert(std::string(word));
        out.push_back(FoundName{{std::string(word)}, {NameToken::Word}});
      }
    }
    at = end;
  }
  return out;
}

}  // namespace vantrel::scrub
