// Removing personal data from report text: labelled values of the shared label table, dates,
// phone numbers, e-mail addresses, and every word of the names found.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/expected.h"
#include "scrub/labelled_values.h"
#include "scrub/pattern.h"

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

// The patterns that replace every word of a name, the whole name first: whole words in any
// letter case, apostrophes ' and ’ alike. Han names match inside a run of Han text.
std::vector<std::string> name_pattern_texts(const FoundName& name);

// The names after the name labels of a text (which must be valid UTF-8).
Expected<std::vector<FoundName>> find_names(std::string_view text);

// The whole sequence: labelled values by their kind's tag, then dates, phone numbers and
// e-mail addresses anywhere, then the names found in the text (and `more_names`) wherever
// they stand. Fails, rather than passing text through, when the text is not valid UTF-8
// or the engine fails.
Expected<std::string> scrub_report_text(std::string_view text, const std::vector<FoundName>& more_names = {});

}  // namespace vantrel::scrub
