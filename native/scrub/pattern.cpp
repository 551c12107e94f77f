/*
 * Wraps PCRE2 behind Pattern: compiling, replacing all matches, and finding one match in part of a
 * text. Errors of the engine come back as text in Expected, except through must_compile and
 * must_compile_anchored, which end the process. replace_all and check_utf8 let the engine validate
 * the subject, while find skips that for speed, so a text has to pass one of them before find sees
 * it.
 */
#include "scrub/pattern.h"

// Must stand before the include: it maps the generic pcre2_ names to the 8-bit library, whose
// pcre2_code_8 the header declares.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <cstdio>
#include <cstdlib>

namespace vantrel::scrub {
namespace {

constexpr std::string_view kScrubFailed = "Failed to scrub report text: ";

// The engine returns the message's length without its terminating zero, or a negative number for a
// code it does not know.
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

// The view need not end in a zero, so every call that takes this pointer passes the length too.
PCRE2_SPTR as_sptr(std::string_view s) { return reinterpret_cast<PCRE2_SPTR>(s.data()); }

}  // namespace

Expected<Pattern> Pattern::compile(std::string_view pattern) { return compile_with(pattern, 0); }

Expected<Pattern> Pattern::compile_anchored(std::string_view pattern) { return compile_with(pattern, PCRE2_ANCHORED); }

Expected<Pattern> Pattern::compile_with(std::string_view pattern, uint32_t options) {
  std::unique_ptr<pcre2_compile_context, CompileContextDeleter> context(pcre2_compile_context_create(nullptr));
  if (!context) return Expected<Pattern>::failure("out of memory");
  // Set here so that the meaning of . and $ does not depend on how the library was built; a
  // carriage return is then an ordinary character.
  pcre2_set_newline(context.get(), PCRE2_NEWLINE_LF);

  int error = 0;
  PCRE2_SIZE offset = 0;
  pcre2_code* code = pcre2_compile(as_sptr(pattern), pattern.size(), PCRE2_UTF | PCRE2_UCP | options, &error, &offset,
                                   context.get());
  if (!code) {
    return Expected<Pattern>::failure(engine_message(error) + " at offset " + std::to_string(offset));
  }
  Pattern p;
  // The last copy of the Pattern frees the code. Ownership is taken before the source is copied,
  // so an exception there leaks nothing.
  p.code_.reset(code, [](pcre2_code* c) { pcre2_code_free(c); });
  p.source_ = std::string(pattern);
  // Without JIT the interpreter gives the same results, only slower.
  (void)pcre2_jit_compile(code, PCRE2_JIT_COMPLETE);
  return p;
}

Expected<std::string> Pattern::replace_all(std::string_view subject, std::string_view replacement,
                                           std::size_t* count) const {
  // LITERAL keeps a $ in the replacement as it is. OVERFLOW_LENGTH makes a call whose buffer is
  // too small go on and report the size it needs, which the second attempt relies on.
  const uint32_t options = PCRE2_SUBSTITUTE_GLOBAL | PCRE2_SUBSTITUTE_LITERAL | PCRE2_SUBSTITUTE_OVERFLOW_LENGTH;
  std::unique_ptr<pcre2_match_data, MatchDataDeleter> match(pcre2_match_data_create_from_pattern(code_.get(), nullptr));
  if (!match) return Expected<std::string>::failure(std::string(kScrubFailed) + "out of memory");

  std::string out(subject.size() + 64, '\0');
  for (int attempt = 0; attempt < 2; ++attempt) {
    // Goes in as the buffer's size and comes out as the result's length. For a subject of 10 bytes
    // the buffer has 74; a result of 100 bytes fails with 101 here, and the second attempt fits.
    PCRE2_SIZE length = out.size();
    int rc = pcre2_substitute(code_.get(), as_sptr(subject), subject.size(), 0, options, match.get(), nullptr,
                              as_sptr(replacement), replacement.size(),
                              reinterpret_cast<PCRE2_UCHAR*>(out.data()), &length);
    // The code is the number of replacements; 0 means the output equals the subject. On failure
    // count stays untouched.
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

Expected<std::optional<Span>> Pattern::find(std::string_view subject, std::size_t from, std::size_t end) const {
  using Result = Expected<std::optional<Span>>;
  if (end > subject.size()) end = subject.size();
  // An empty range is not refused here: with from == end a pattern that matches nothing but a
  // position can still match.
  if (from > end) return std::optional<Span>();
  // find runs several times per word of a report: one block per thread serves every call. It
  // holds the whole match only; a pattern with groups then answers 0, which is still a match.
  thread_local std::unique_ptr<pcre2_match_data, MatchDataDeleter> match(pcre2_match_data_create(1, nullptr));
  if (!match) return Result::failure(std::string(kScrubFailed) + "out of memory");
  // Passing end as the length hides what follows it, while the pointer stays at the text's start,
  // so a look-behind sees what precedes from. With the UTF check off, from and end must fall on
  // character boundaries.
  int rc = pcre2_match(code_.get(), as_sptr(subject), end, from, PCRE2_NO_UTF_CHECK, match.get(), nullptr);
  if (rc == PCRE2_ERROR_NOMATCH) return std::optional<Span>();
  if (rc < 0) return Result::failure(std::string(kScrubFailed) + engine_message(rc));
  // The offsets live in the thread's shared block and the next find overwrites them, hence the
  // copy into a Span.
  PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(match.get());
  return std::optional<Span>(Span{ovector[0], ovector[1]});
}

namespace {

Pattern compiled_or_abort(Expected<Pattern> p, std::string_view source) {
  if (!p) {
    std::fprintf(stderr, "[vantrel] scrub pattern does not compile: %s: %.*s\n", p.error().c_str(),
                 static_cast<int>(source.size()), source.data());
    std::abort();
  }
  return *p;
}

}  // namespace

Pattern must_compile(std::string_view pattern) { return compiled_or_abort(Pattern::compile(pattern), pattern); }

Pattern must_compile_anchored(std::string_view pattern) {
  return compiled_or_abort(Pattern::compile_anchored(pattern), pattern);
}

Expected<bool> check_utf8(std::string_view text) {
  static const Pattern start = must_compile("\\A");
  std::unique_ptr<pcre2_match_data, MatchDataDeleter> match(pcre2_match_data_create_from_pattern(start.get(), nullptr));
  if (!match) return Expected<bool>::failure(std::string(kScrubFailed) + "out of memory");
  // The engine validates the whole subject before matching, as no option turns that off; \A then
  // matches at once, even in an empty text.
  int rc = pcre2_match(start.get(), as_sptr(text), text.size(), 0, 0, match.get(), nullptr);
  if (rc < 0 && rc != PCRE2_ERROR_NOMATCH) return Expected<bool>::failure(std::string(kScrubFailed) + engine_message(rc));
  return true;
}

}  // namespace vantrel::scrub
