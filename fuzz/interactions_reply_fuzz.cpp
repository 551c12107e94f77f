// Interactions replies: any body parses or is refused with a description, and
// what is read out of a parsed one (answer, id, quoted reply) never fails.
#include <string>

#include "fuzz/check.h"
#include "gemini/interactions.h"
#include "gemini/seed_interactions.h"
#include "text/utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vantrel;
  const std::string body(reinterpret_cast<const char*>(data), size);
  auto reply = gemini::parse_reply(body);
  if (!reply.error.empty()) return 0;
  (void)gemini::answer_text(reply.value);
  (void)gemini::reply_id(reply.value);
  const std::size_t max = size % 512;
  const std::string quoted = gemini::quote_reply(reply.value, max);
  FUZZ_CHECK(quoted.size() <= max);
  FUZZ_CHECK(text::is_valid_utf8(quoted));
  return 0;
}
