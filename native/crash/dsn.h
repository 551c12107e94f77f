// Crash-report DSNs: "{scheme}://{public_key}[:secret]@{host}[:port][/path]/{project_id}".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantrel::crash {

struct Dsn {
  std::string scheme;      // "http" or "https"
  std::string public_key;
  std::string host;        // lower case, with ":port" when one is given
  std::string path;        // prefix before the project id, "" or "/sub"
  std::string project_id;
  std::string text;        // the DSN as given

  // Where envelopes are posted.
  std::string envelope_url() const;
};

// Pure. `why` receives a short reason when the text is not a DSN.
std::optional<Dsn> parse_dsn(std::string_view text, std::string* why = nullptr);

}  // namespace vantrel::crash
