// A compiled PCRE2 pattern with the few operations the scrubber needs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/expected.h"

typedef struct pcre2_real_code_8 pcre2_code_8;

namespace vantrel::scrub {

struct Span {
  std::size_t start = 0;
  std::size_t end = 0;
};

// UTF, Unicode properties, LF newlines, JIT when available. Copies share the
// compiled code. Safe to use from several threads at once.
class Pattern {
 public:
  // The error is the engine's description, with the offset in the pattern.
  static Expected<Pattern> compile(std::string_view pattern);
  // A pattern whose matches start only where the search starts: find(subject, at, end) tells
  // whether it matches at `at`.
  static Expected<Pattern> compile_anchored(std::string_view pattern);

  // Every match replaced by `replacement`, taken literally. Fails when the engine
  // reports an error while matching (invalid UTF-8, resource limits).
  // `count`, when given, receives the number of replacements.
  Expected<std::string> replace_all(std::string_view subject, std::string_view replacement,
                                    std::size_t* count = nullptr) const;

  // The first match at or after `from` in subject[0, end) (lookarounds see no further
  // than `end`), or none. Fails like replace_all. The subject must be valid UTF-8
  // (checked by the caller once, e.g. through replace_all).
  Expected<std::optional<Span>> find(std::string_view subject, std::size_t from, std::size_t end) const;

  pcre2_code_8* get() const { return code_.get(); }
  const std::string& source() const { return source_; }

 private:
  static Expected<Pattern> compile_with(std::string_view pattern, uint32_t options);

  std::shared_ptr<pcre2_code_8> code_;
  std::string source_;
};

// For patterns fixed in the code or built from the embedded label table: one that does not compile
// is a fault of the build, and a scrubber that silently matches nothing must not run. Reports the
// engine's description and the pattern on standard error and ends the process.
Pattern must_compile(std::string_view pattern);
Pattern must_compile_anchored(std::string_view pattern);

// Fails with the engine's description when the text is not valid UTF-8.
Expected<bool> check_utf8(std::string_view text);

}  // namespace vantrel::scrub
