#include "scrub/national_ids.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "scrub/pattern.h"

namespace vantrel::scrub {
namespace {

struct Scheme {
  const char* name;
  const char* shape;  // blanks, dots, hyphens and brackets as forms print them
};

// A check digit catches most numbers that only look like one; numbers whose check leaves many
// false matches (Portuguese NIF, Mexican NSS) are taken only after their labels.
constexpr std::array<Scheme, 13> kSchemes{{
    {"nhs", R"([0-9]{3}[ \-]?[0-9]{3}[ \-]?[0-9]{4})"},
    {"nir", R"([12] ?[0-9]{2} ?[0-9]{2} ?(?:[0-9]{2}|2[AB]) ?[0-9]{3} ?[0-9]{3} ?[0-9]{2})"},
    {"cpf", R"([0-9]{3}\.?[0-9]{3}\.?[0-9]{3}-?[0-9]{2})"},
    {"cns", R"([1-27-9][0-9]{2} ?[0-9]{4} ?[0-9]{4} ?[0-9]{4})"},
    {"curp", R"([A-Z]{4}[0-9]{6}[HMX][A-Z]{5}[A-Z0-9][0-9])"},
    {"dni", R"([0-9]{8}-?[A-Z]|[XYZ]-?[0-9]{7}-?[A-Z])"},
    {"nuss", R"([0-9]{2}[ /\-]?[0-9]{8}[ /\-]?[0-9]{2})"},
    {"aadhaar", R"([2-9][0-9]{3}[ \-]?[0-9]{4}[ \-]?[0-9]{4})"},
    {"resident", R"([0-9]{17}[0-9Xx])"},
    // Identity cards carry 1 or 2 for the sex; resident certificates issued since 2021, 8 or 9.
    {"taiwan", R"([A-Z][1289][0-9]{8})"},
    // Resident certificates issued before 2021: a second letter, A to D, for the sex.
    {"taiwan_old", R"([A-Z][A-D][0-9]{8})"},
    {"hkid", R"([A-Z]{1,2}[0-9]{6} ?(?:\([0-9A]\)|[0-9A]))"},
    // Belgian national number: birth date, serial, check (67.03.24-520.91).
    {"niss_be", R"([0-9]{2}\.?[0-9]{2}\.?[0-9]{2}[ \-]?[0-9]{3}\.?[0-9]{2})"},
}};

int digit(char c) { return c >= '0' && c <= '9' ? c - '0' : -1; }

bool all_digits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return digit(c) >= 0; });
}

bool all_same(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [&](char c) { return c == s[0]; });
}

// Mod 11 with weights 10..2 over nine digits: NHS and CHI numbers.
bool nhs(std::string_view n) {
  if (n.size() != 10 || !all_digits(n) || all_same(n)) return false;
  int sum = 0;
  for (int i = 0; i < 9; ++i) sum += digit(n[i]) * (10 - i);
  int check = 11 - sum % 11;
  if (check == 11) check = 0;
  return check != 10 && check == digit(n[9]);
}

bool nir(std::string_view n) {
  if (n.size() != 15) return false;
  std::string body(n.substr(0, 13));
  // Corsica: the departments 2A and 2B count as 19 and 18.
  if (body[6] == 'A' || body[6] == 'B') body.replace(5, 2, body[6] == 'A' ? "19" : "18");
  if (!all_digits(body) || !all_digits(n.substr(13))) return false;
  const std::uint64_t v = std::strtoull(body.c_str(), nullptr, 10);
  return 97 - static_cast<int>(v % 97) == std::atoi(std::string(n.substr(13)).c_str());
}

bool cpf(std::string_view n) {
  if (n.size() != 11 || !all_digits(n) || all_same(n)) return false;
  for (int len : {9, 10}) {
    int sum = 0;
    for (int i = 0; i < len; ++i) sum += digit(n[i]) * (len + 1 - i);
    int rest = sum % 11;
    if ((rest < 2 ? 0 : 11 - rest) != digit(n[len])) return false;
  }
  return true;
}

bool cns(std::string_view n) {
  if (n.size() != 15 || !all_digits(n)) return false;
  int sum = 0;
  for (int i = 0; i < 15; ++i) sum += digit(n[i]) * (15 - i);
  return sum % 11 == 0;
}

bool curp(std::string_view n) {
  static constexpr std::string_view kDict = "0123456789ABCDEFGHIJKLMN?OPQRSTUVWXYZ";  // ? stands for Ñ
  if (n.size() != 18) return false;
  int sum = 0;
  for (int i = 0; i < 17; ++i) {
    auto at = kDict.find(n[i]);
    if (at == std::string_view::npos) return false;
    sum += static_cast<int>(at) * (18 - i);
  }
  return (10 - sum % 10) % 10 == digit(n[17]);
}

bool dni(std::string_view n) {
  static constexpr std::string_view kLetters = "TRWAGMYFPDXBNJZSQVHLCKE";
  if (n.size() != 9) return false;
  std::string digits(n.substr(0, 8));
  if (digits[0] == 'X' || digits[0] == 'Y' || digits[0] == 'Z') digits[0] = static_cast<char>('0' + (digits[0] - 'X'));
  if (!all_digits(digits)) return false;
  return kLetters[std::strtoul(digits.c_str(), nullptr, 10) % 23] == n[8];
}

bool nuss(std::string_view n) {
  if (n.size() != 12 || !all_digits(n) || all_same(n)) return false;
  const std::uint64_t v = std::strtoull(std::string(n.substr(0, 10)).c_str(), nullptr, 10);
  return static_cast<int>(v % 97) == std::atoi(std::string(n.substr(10)).c_str());
}

// 97 less the first nine digits modulo 97; for those born in 2000 or later a 2 leads them. The
// month is 0 to 12, or 20 or 40 more for a number given before birth data were known.
bool niss_be(std::string_view n) {
  if (n.size() != 11 || !all_digits(n) || all_same(n)) return false;
  const int month = std::atoi(std::string(n.substr(2, 2)).c_str()) % 20;
  const int day = std::atoi(std::string(n.substr(4, 2)).c_str());
  if (month > 12 || day > 31) return false;
  const std::uint64_t body = std::strtoull(std::string(n.substr(0, 9)).c_str(), nullptr, 10);
  const int check = std::atoi(std::string(n.substr(9)).c_str());
  return static_cast<int>(97 - body % 97) == check || static_cast<int>(97 - (2000000000ULL + body) % 97) == check;
}

bool aadhaar(std::string_view n) {
  static constexpr int d[10][10] = {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 2, 3, 4, 0, 6, 7, 8, 9, 5},
                                    {2, 3, 4, 0, 1, 7, 8, 9, 5, 6}, {3, 4, 0, 1, 2, 8, 9, 5, 6, 7},
                                    {4, 0, 1, 2, 3, 9, 5, 6, 7, 8}, {5, 9, 8, 7, 6, 0, 4, 3, 2, 1},
                                    {6, 5, 9, 8, 7, 1, 0, 4, 3, 2}, {7, 6, 5, 9, 8, 2, 1, 0, 4, 3},
                                    {8, 7, 6, 5, 9, 3, 2, 1, 0, 4}, {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}};
  static constexpr int p[8][10] = {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 5, 7, 6, 2, 8, 3, 0, 9, 4},
                                   {5, 8, 0, 3, 7, 9, 6, 1, 4, 2}, {8, 9, 1, 6, 0, 4, 3, 5, 2, 7},
                                   {9, 4, 5, 3, 1, 2, 6, 8, 7, 0}, {4, 2, 8, 6, 5, 7, 3, 9, 0, 1},
                                   {2, 7, 9, 3, 8, 0, 6, 4, 1, 5}, {7, 0, 4, 6, 9, 1, 3, 2, 5, 8}};
  if (n.size() != 12 || !all_digits(n)) return false;
  int c = 0;
  for (std::size_t i = 0; i < n.size(); ++i) c = d[c][p[i % 8][digit(n[n.size() - 1 - i])]];
  return c == 0;
}

// ISO 7064 MOD 11-2.
bool resident(std::string_view n) {
  static constexpr int w[17] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
  if (n.size() != 18 || !all_digits(n.substr(0, 17))) return false;
  int sum = 0;
  for (int i = 0; i < 17; ++i) sum += digit(n[i]) * w[i];
  return "10X98765432"[sum % 11] == (n[17] == 'x' ? 'X' : n[17]);
}

constexpr std::string_view kTaiwanLetters = "ABCDEFGHJKLMNPQRSTUVXYWZIO";  // 10, 11, ...

// A letter for the place, then nine digits; the old resident certificate has a letter second,
// which counts with the last digit of its value (A = 10 -> 0).
bool taiwan(std::string_view n) {
  if (n.size() != 10 || !all_digits(n.substr(2))) return false;
  auto at = kTaiwanLetters.find(n[0]);
  if (at == std::string_view::npos) return false;
  const int v = static_cast<int>(at) + 10;
  int second = digit(n[1]);
  if (second < 0) {
    auto s = kTaiwanLetters.find(n[1]);
    if (s == std::string_view::npos) return false;
    second = static_cast<int>(s + 10) % 10;
  }
  int sum = v / 10 + (v % 10) * 9 + second * 8;
  for (int i = 2; i < 9; ++i) sum += digit(n[i]) * (9 - i);
  return (10 - sum % 10) % 10 == digit(n[9]);
}

bool hkid(std::string_view n) {
  if (n.size() != 8 && n.size() != 9) return false;
  const bool two = n.size() == 9;
  int sum = two ? (n[0] - 'A' + 10) * 9 + (n[1] - 'A' + 10) * 8 : 36 * 9 + (n[0] - 'A' + 10) * 8;
  std::string_view digits = n.substr(two ? 2 : 1, 6);
  if (!all_digits(digits)) return false;
  for (int i = 0; i < 6; ++i) sum += digit(digits[i]) * (7 - i);
  const int check = (11 - sum % 11) % 11;
  const char last = n.back();
  return check == 10 ? last == 'A' : digit(last) == check;
}

// The number's own characters: separators and brackets dropped, letters as written.
std::string compact(std::string_view s) {
  std::string out;
  for (char c : s) {
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) out.push_back(c);
  }
  return out;
}

const std::vector<std::pair<const Scheme*, Pattern>>& scheme_patterns() {
  static const std::vector<std::pair<const Scheme*, Pattern>> patterns = [] {
    std::vector<std::pair<const Scheme*, Pattern>> out;
    for (const auto& scheme : kSchemes) {
      // Not a part of a longer run of digits, nor of a longer grouped number; a run of nine digits
      // or more is a number of its own after any group (F 24.03.1967 67032452091).
      out.emplace_back(&scheme, must_compile(std::string(R"((?<![\p{L}\p{N}])(?:(?<!\p{N}[ \-./])|(?=[0-9]{9,}(?![0-9]))))") + "(?:" + scheme.shape +
                                             ")" + R"((?![\p{L}\p{N}])(?![ \-./]\p{N}))"));
    }
    return out;
  }();
  return patterns;
}

}  // namespace

bool id_check_passes(std::string_view scheme, std::string_view n) {
  if (scheme == "nhs") return nhs(n);
  if (scheme == "nir") return nir(n);
  if (scheme == "cpf") return cpf(n);
  if (scheme == "cns") return cns(n);
  if (scheme == "curp") return curp(n);
  if (scheme == "dni") return dni(n);
  if (scheme == "nuss") return nuss(n);
  if (scheme == "aadhaar") return aadhaar(n);
  if (scheme == "resident") return resident(n);
  if (scheme == "taiwan" || scheme == "taiwan_old") return taiwan(n);
  if (scheme == "hkid") return hkid(n);
  if (scheme == "niss_be") return niss_be(n);
  return false;
}

Expected<std::string> replace_checked_ids(std::string_view text, std::string_view tag) {
  std::vector<Span> found;
  for (const auto& [scheme, pattern] : scheme_patterns()) {
    for (std::size_t from = 0; from < text.size();) {
      auto m = pattern.find(text, from, text.size());
      if (!m) return Expected<std::string>::failure(m.error());
      if (!*m) break;
      const Span s = **m;
      if (id_check_passes(scheme->name, compact(text.substr(s.start, s.end - s.start)))) found.push_back(s);
      from = s.end > s.start ? s.end : s.start + 1;
    }
  }
  if (found.empty()) return std::string(text);
  std::sort(found.begin(), found.end(), [](const Span& a, const Span& b) {
    return a.start != b.start ? a.start < b.start : a.end > b.end;
  });
  std::string out;
  out.reserve(text.size());
  std::size_t at = 0;
  for (const auto& s : found) {
    if (s.start < at) continue;  // inside a number already replaced
    out.append(text.substr(at, s.start - at));
    out.append(tag);
    at = s.end;
  }
  out.append(text.substr(at));
  return out;
}

}  // namespace vantrel::scrub
