// What the fuzz targets share: a property check that stops the run with the
// reason, and a reproducible way to cut an input into chunks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

// A broken property is a finding: say which one and stop, so the input is kept.
#define FUZZ_CHECK(condition)                                                               \
  do {                                                                                      \
    if (!(condition)) {                                                                     \
      std::fprintf(stderr, "property failed at %s:%d: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                         \
    }                                                                                       \
  } while (0)

namespace vantrel::fuzz {

// Cuts `text` into pieces of 1 to 16 bytes whose lengths follow from `seed`.
inline std::vector<std::string_view> chunks(std::string_view text, std::uint8_t seed) {
  std::vector<std::string_view> out;
  std::uint64_t state = seed * 0x9E3779B97F4A7C15ull + 1;
  while (!text.empty()) {
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    std::size_t n = 1 + (state * 0x2545F4914F6CDD1Dull >> 60);
    n = n < text.size() ? n : text.size();
    out.push_back(text.substr(0, n));
    text.remove_prefix(n);
  }
  return out;
}

}  // namespace vantrel::fuzz
