// Crash-report DSNs: a text is refused with a reason, or gives a DSN whose
// parts are well formed and which reads back the same from its own text.
#include <cctype>
#include <string>

#include "crash/dsn.h"
#include "fuzz/check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using vantrel::crash::parse_dsn;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string why;
  auto dsn = parse_dsn(text, &why);
  if (!dsn) {
    FUZZ_CHECK(!why.empty());
    return 0;
  }
  FUZZ_CHECK(dsn->scheme == "http" || dsn->scheme == "https");
  FUZZ_CHECK(!dsn->public_key.empty() && !dsn->host.empty() && !dsn->project_id.empty());
  for (char c : dsn->project_id) FUZZ_CHECK(std::isdigit(static_cast<unsigned char>(c)));
  for (char c : dsn->host) FUZZ_CHECK(!(c >= 'A' && c <= 'Z'));
  FUZZ_CHECK(dsn->envelope_url().ends_with("/api/" + dsn->project_id + "/envelope/"));
  auto again = parse_dsn(dsn->text);
  FUZZ_CHECK(again && again->envelope_url() == dsn->envelope_url() && again->public_key == dsn->public_key);
  return 0;
}
