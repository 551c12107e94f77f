// Absolute URLs parsed with libcurl's URL API, host lower-cased.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantrel::analytics {

struct Url {
  std::string href;    // the whole normalised URL
  std::string scheme;  // lower case
  std::string host;    // lower case
  std::string port;    // empty when absent or the scheme's default
  std::string path;    // at least "/"
};

// Absolute URLs only; nullopt when the text does not parse.
std::optional<Url> parse_url(std::string_view text);

}  // namespace vantrel::analytics
