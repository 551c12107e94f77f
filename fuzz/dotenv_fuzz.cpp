// The .env reader: no file makes it fail, and no value, however it was
// substituted, outgrows its bound.
#include <optional>
#include <string>

#include "fuzz/check.h"
#include "startup/dotenv.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vantrel::startup;
  std::string_view content(reinterpret_cast<const char*>(data), size);
  auto env = [](const std::string& name) -> std::optional<std::string> {
    if (name == "HOME") return std::string("/home/ann");
    if (name == "BIG") return std::string(4096, 'b');
    return std::nullopt;
  };
  auto parsed = parse_dotenv(content, env);
  std::size_t total = 0;
  for (const auto& [key, value] : parsed.vars) {
    FUZZ_CHECK(!key.empty());
    FUZZ_CHECK(value.size() <= kMaxDotenvValueBytes);
    total += value.size();
  }
  FUZZ_CHECK(total <= content.size() + kMaxDotenvSubstitutedBytes);
  return 0;
}
