// Removing personal data (dates, phone numbers, address lines, names) from report text.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "src/lib/expected.h"

typedef struct pcre2_real_code_8 pcre2_code_8;

namespace vantrel::scrub {

inline constexpr std::string_view DOB_PATTERN = R"re((?ix)
        \b\d{1,2}[/\-]\d{1,2}[/\-]\d{2,4}\b
        | \b\d{4}[/\-]\d{2}[/\-]\d{2}\b
        | \b\d{1,2}\s+(?:Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec)[a-z]*\.?\s+\d{4}\b
        | \b(?:Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec)[a-z]*\.?\s+\d{1,2},?\s+\d{4}\b
        )re";

inline constexpr std::string_view PHONE_PATTERN = R"re((?ix)
        \(?\d{3}\)?[\s\-\.]\d{3}[\s\-\.]\d{4}
        | \+\d{1,3}[\s\-]?\(?\d{1,4}\)?[\s\-]?\d{3,5}[\s\-]?\d{3,5}
        | \b\d{4}[\s\-]\d{4}\b
        )re";

inline constexpr std::string_view ADDRESS_PATTERN =
    R"re((?i)(?:address|street|city|zip|postal\s+code)\s*[:\-]\s*.*)re";

// Group 1 is the name phrase: two to five words of two or more letters (any
// script), each later word after blanks on the same line, optionally after a
// comma, with at most one single-letter initial (dot optional) before it. The
// phrase never crosses a line break, so the next line's label stays out of it.
inline constexpr std::string_view NAME_LABEL_PATTERN =
    R"re((?i)(?:patient\s+name|patient|name|full\s+name)\s*[:\-]\s*(\p{L}[\p{L}\p{M}]+(?:,?\h+(?:\p{L}\.?\h+)?\p{L}[\p{L}\p{M}]+){1,4}))re";

inline constexpr std::string_view DOB_TAG = "[DOB]";
inline constexpr std::string_view PHONE_TAG = "[PHONE]";
inline constexpr std::string_view ADDRESS_TAG = "[ADDRESS]";
inline constexpr std::string_view NAME_TAG = "[NAME]";

// A compiled pattern (UTF, Unicode properties, LF newlines, JIT when available).
// Copies share the compiled code. Safe to use from several threads at once.
class Pattern {
 public:
  // The error is the engine's description, with the offset in the pattern.
  static Expected<Pattern> compile(std::string_view pattern);

  // Every match replaced by `replacement`, taken literally. Fails when the engine
  // reports an error while matching (invalid UTF-8, resource limits).
  // `count`, when given, receives the number of replacements.
  Expected<std::string> replace_all(std::string_view subject, std::string_view replacement,
                                    std::size_t* count = nullptr) const;

  pcre2_code_8* get() const { return code_.get(); }
  const std::string& source() const { return source_; }

 private:
  std::shared_ptr<pcre2_code_8> code_;
  std::string source_;
};

// "(?i)\b<phrase>\b" with the phrase quoted so that it stands for itself.
std::string name_pattern_text(std::string_view phrase);

// One pattern per name phrase found after a name label, in order (duplicates
// kept). A phrase whose pattern does not compile is dropped. Fails only when
// matching itself fails, so that no name slips through unnoticed.
Expected<std::vector<Pattern>> build_name_patterns(std::string_view text);

// Dates, then phone numbers, then address lines, then each name pattern in turn.
// Fails when any step fails; the caller must then send nothing.
Expected<std::string> scrub_personal_data(std::string_view text, const Pattern& dob, const Pattern& phone,
                                          const Pattern& address, const std::vector<Pattern>& names);

// The whole sequence: compile the three fixed patterns, find the names, scrub.
Expected<std::string> scrub_report_text(std::string_view text);

}  // namespace vantrel::scrub
