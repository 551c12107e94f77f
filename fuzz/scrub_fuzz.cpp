// The report-text scrubber: any text is either scrubbed or refused (then the
// caller sends nothing), and text that was UTF-8 stays UTF-8.
#include <string>

#include "fuzz/check.h"
#include "scrub/scrub.h"
#include "text/utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vantrel;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto scrubbed = scrub::scrub_report_text(text);
  if (scrubbed && text::is_valid_utf8(text)) FUZZ_CHECK(text::is_valid_utf8(*scrubbed));
  return 0;
}
