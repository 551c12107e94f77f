// Stream lines: however the body is cut into chunks, the same lines come out,
// and every line reads without a fault. Input: one seed byte, then the body.
#include <optional>
#include <string>
#include <vector>

#include "fuzz/check.h"
#include "gemini/sse_parser.h"

namespace {

std::vector<std::string> lines_of(const std::vector<std::string_view>& pieces) {
  vantrel::gemini::LineBuffer buffer;
  std::vector<std::string> lines;
  for (auto piece : pieces) {
    buffer.append(piece);
    while (auto line = buffer.take_line()) lines.push_back(std::move(*line));
  }
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::string_view body(reinterpret_cast<const char*>(data) + 1, size - 1);
  auto whole = lines_of({body});
  FUZZ_CHECK(lines_of(vantrel::fuzz::chunks(body, data[0])) == whole);
  for (const auto& line : whole) {
    FUZZ_CHECK(line.find('\n') == std::string::npos);
    auto outcome = vantrel::gemini::read_event_line(line);
    for (const auto& text : outcome.texts) FUZZ_CHECK(!text.empty());
  }
  return 0;
}
