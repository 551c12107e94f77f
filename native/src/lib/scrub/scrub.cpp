#include "src/lib/scrub/scrub.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <cctype>
#include <unordered_map>

namespace vantrel::scrub {
namespace {

constexpr std::string_view kScrubFailed = "Failed to scrub report text: ";

std::string engine_message(int code) {
  PCRE2_UCHAR buffer[256];
  int n = pcre2_get_error_message(code, buffer, sizeof buffer);
  if (n < 0) return "regular expression error " + std::to_string(code);
  return std::string(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(n));
}

struct CompileContextDeleter {
  void operator()(pcre2_compile_context* c) const { pcre2_compile_context_free(c); }
};
struct MatchDataDeleter {
  void operator()(pcre2_match_data* m) const { pcre2_match_data_free(m); }
};

PCRE2_SPTR as_sptr(std::string_view s) { return reinterpret_cast<PCRE2_SPTR>(s.data()); }

}  // namespace

Expected<Pattern> Pattern::compile(std::string_view pattern) {
  std::unique_ptr<pcre2_compile_context, CompileContextDeleter> context(pcre2_compile_context_create(nullptr));
  if (!context) return Expected<Pattern>::failure("out of memory");
  pcre2_set_newline(context.get(), PCRE2_NEWLINE_LF);

  int error = 0;
  PCRE2_SIZE offset = 0;
  pcre2_code* code = pcre2_compile(as_sptr(pattern), pattern.size(), PCRE2_UTF | PCRE2_UCP, &error, &offset,
                                   context.get());
  if (!code) {
    return Expected<Pattern>::failure(engine_message(error) + " at offset " + std::to_string(offset));
  }
  Pattern p;
  p.code_.reset(code, [](pcre2_code* c) { pcre2_code_free(c); });
  p.source_ = std::string(pattern);
  // Without JIT the interpreter gives the same results, only slower.
  (void)pcre2_jit_compile(code, PCRE2_JIT_COMPLETE);
  return p;
}

Expected<std::string> Pattern::replace_all(std::string_view subject, std::string_view replacement,
                                           std::size_t* count) const {
  const uint32_t options = PCRE2_SUBSTITUTE_GLOBAL | PCRE2_SUBSTITUTE_LITERAL | PCRE2_SUBSTITUTE_OVERFLOW_LENGTH;
  std::unique_ptr<pcre2_match_data, MatchDataDeleter> match(pcre2_match_data_create_from_pattern(code_.get(), nullptr));
  if (!match) return Expected<std::string>::failure(std::string(kScrubFailed) + "out of memory");

  std::string out(subject.size() + 64, '\0');
  for (int attempt = 0; attempt < 2; ++attempt) {
    PCRE2_SIZE length = out.size();
    int rc = pcre2_substitute(code_.get(), as_sptr(subject), subject.size(), 0, options, match.get(), nullptr,
                              as_sptr(replacement), replacement.size(),
                              reinterpret_cast<PCRE2_UCHAR*>(out.data()), &length);
    if (rc >= 0) {
      if (count) *count = static_cast<std::size_t>(rc);
      out.resize(length);
      return out;
    }
    if (rc != PCRE2_ERROR_NOMEMORY || attempt == 1) {
      return Expected<std::string>::failure(std::string(kScrubFailed) + engine_message(rc));
    }
    // The first pass measured the size the result needs (terminating zero included).
    out.assign(length, '\0');
  }
  return Expected<std::string>::failure(std::string(kScrubFailed) + "result size");
}

std::string name_pattern_text(std::string_view phrase) {
  std::string text = "(?i)\\b";
  for (char c : phrase) {
    auto u = static_cast<unsigned char>(c);
    // Any ASCII punctuation after a backslash is literal; letters, digits, blanks
    // and non-ASCII bytes stand for themselves already.
    if (u < 0x80 && std::ispunct(u)) text.push_back('\\');
    text.push_back(c);
  }
  text += "\\b";
  return text;
}

namespace {

bool is_ascii_space(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Trim Unicode white space at both ends. The phrase starts and ends with a
// letter by construction; this keeps the step for texts that come from elsewhere.
std::string_view trim(std::string_view s) {
  while (!s.empty() && is_ascii_space(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && is_ascii_space(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

}  // namespace

Expected<std::vector<Pattern>> build_name_patterns(std::string_view text) {
  using Result = Expected<std::vector<Pattern>>;
  static const std::string_view kLabel = NAME_LABEL_PATTERN;
  auto label = Pattern::compile(kLabel);
  if (!label) return Result::failure(std::string(kScrubFailed) + label.error());

  std::unique_ptr<pcre2_match_data, MatchDataDeleter> match(pcre2_match_data_create_from_pattern(label->get(), nullptr));
  if (!match) return Result::failure(std::string(kScrubFailed) + "out of memory");

  std::vector<Pattern> patterns;
  // A report repeats its patient's name on every page: compile each phrase once.
  std::unordered_map<std::string, Pattern> compiled;
  PCRE2_SIZE start = 0;
  uint32_t options = 0;
  while (start <= text.size()) {
    int rc = pcre2_match(label->get(), as_sptr(text), text.size(), start, options, match.get(), nullptr);
    if (rc == PCRE2_ERROR_NOMATCH) break;
    if (rc < 0) return Result::failure(std::string(kScrubFailed) + engine_message(rc));
    // The subject was checked by the first match; later ones need not repeat it.
    options = PCRE2_NO_UTF_CHECK;
    PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(match.get());
    if (ovector[2] != PCRE2_UNSET) {
      std::string_view phrase = trim(text.substr(ovector[2], ovector[3] - ovector[2]));
      std::string source = name_pattern_text(phrase);
      if (auto it = compiled.find(source); it != compiled.end()) {
        patterns.push_back(it->second);
      } else if (auto pattern = Pattern::compile(source)) {
        compiled.emplace(source, *pattern);
        patterns.push_back(std::move(*pattern));
      }
    }
    // A label match is never empty, so the search always moves on.
    start = ovector[1] > start ? ovector[1] : start + 1;
  }
  return patterns;
}

Expected<std::string> scrub_personal_data(std::string_view text, const Pattern& dob, const Pattern& phone,
                                          const Pattern& address, const std::vector<Pattern>& names) {
  auto result = dob.replace_all(text, DOB_TAG);
  if (!result) return result;
  result = phone.replace_all(*result, PHONE_TAG);
  if (!result) return result;
  result = address.replace_all(*result, ADDRESS_TAG);
  if (!result) return result;
  // Applying a pattern again to a text it found nothing in changes nothing, so
  // a repeated pattern is skipped until some other pattern has changed the text.
  std::size_t version = 0;
  std::unordered_map<std::string_view, std::size_t> found_nothing_at;
  for (const auto& name : names) {
    auto seen = found_nothing_at.find(name.source());
    if (seen != found_nothing_at.end() && seen->second == version) continue;
    std::size_t count = 0;
    result = name.replace_all(*result, NAME_TAG, &count);
    if (!result) return result;
    if (count > 0) {
      ++version;
    } else {
      found_nothing_at[name.source()] = version;
    }
  }
  return result;
}

Expected<std::string> scrub_report_text(std::string_view text) {
  auto dob = Pattern::compile(DOB_PATTERN);
  auto phone = Pattern::compile(PHONE_PATTERN);
  auto address = Pattern::compile(ADDRESS_PATTERN);
  for (const auto* p : {&dob, &phone, &address}) {
    if (!*p) return Expected<std::string>::failure(std::string(kScrubFailed) + p->error());
  }
  auto names = build_name_patterns(text);
  if (!names) return Expected<std::string>::failure(names.error());
  return scrub_personal_data(text, *dob, *phone, *address, *names);
}

}  // namespace vantrel::scrub
