// Parsing JSON that comes from outside (the network, the page) with a bound on its nesting.
// nlohmann's parser is iterative, but writing, copying and comparing a value recurse once per
// level: a value nested deep enough ends the process wherever it is next used.
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <string_view>

namespace vantrel::json {

// The deepest nesting of arrays and objects accepted; far beyond any real message here.
inline constexpr std::size_t kMaxJsonDepth = 512;

struct ParsedJson {
  nlohmann::json value;  // null when the text was refused
  std::string error;     // empty on success; else a one-line description
  bool ok() const { return error.empty(); }
};

// One JSON document (white space around it allowed). Anything nested deeper than kMaxJsonDepth
// is refused while parsing, before it is built. Never throws for any input.
ParsedJson parse_bounded_json(std::string_view text);

}  // namespace vantrel::json
