// The strict base64 decoder: whatever it accepts is the one canonical text of
// its bytes, and every encoding it is given back decodes to the same bytes.
#include <string>

#include "fuzz/check.h"
#include "base64/base64.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vantrel;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  if (auto decoded = base64::decode(text)) {
    FUZZ_CHECK(base64::encode(*decoded) == text);
  } else {
    FUZZ_CHECK(!decoded.error().empty());
  }
  auto again = base64::decode(base64::encode(text));
  FUZZ_CHECK(again && std::string(again->begin(), again->end()) == text);
  return 0;
}
