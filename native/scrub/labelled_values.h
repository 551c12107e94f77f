// Personal data that stands after a label of the shared table: where each value is, and the
// names among them, word by word.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/expected.h"
#include "scrub/pattern.h"
#include "scrub/pii_table.h"

namespace vantrel::scrub {

enum class NameToken { Word, Initial, Particle };

// A name as written after a name label.
struct FoundName {
  std::vector<std::string> tokens;  // in order, as written
  std::vector<NameToken> kinds;     // one per token
};

struct LabelledValue {
  Span label;  // the label with its separator
  Span value;  // what the kind's tag replaces
  const PiiKind* kind = nullptr;
};

struct Findings {
  std::vector<LabelledValue> values;  // in text order, never overlapping
  std::vector<FoundName> names;       // the values of name labels, in text order
};

// Labels match as in the page; a value stays on its label's line (or on the next line when
// the label ends its own), stops where the next label starts, and must have its kind's shape:
// a label whose value has not is left alone. The text must be valid UTF-8.
Expected<Findings> find_labelled_values(std::string_view text);

// Whether the words at `at` head a field whose label the table does not know: up to three words
// and a colon, no known label among them (a result's name: लाल रक्त कोशिकाएं : शून्य).
Expected<bool> heads_unknown_field(std::string_view text, std::size_t at);

}  // namespace vantrel::scrub
