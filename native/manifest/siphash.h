// SipHash with 128-bit output, the hash behind the asset table's perfect-hash lookup.
#pragma once

#include <cstdint>
#include <span>

namespace vantrel::manifest {

struct Hash128 {
  std::uint64_t h1 = 0, h2 = 0;
};

// SipHash-c-d, 128-bit form. The asset table uses c = 1, d = 3; 2-4 is there so the
// rounds can be checked against the published reference vectors.
template <int C, int D>
Hash128 siphash128(std::uint64_t k0, std::uint64_t k1, std::span<const std::uint8_t> bytes) {
  auto rotl = [](std::uint64_t x, int b) { return (x << b) | (x >> (64 - b)); };
  std::uint64_t v0 = k0 ^ 0x736f6d6570736575ULL;
  std::uint64_t v1 = k1 ^ 0x646f72616e646f6dULL ^ 0xee;
  std::uint64_t v2 = k0 ^ 0x6c7967656e657261ULL;
  std::uint64_t v3 = k1 ^ 0x7465646279746573ULL;
  auto round = [&] {
    v0 += v1; v1 = rotl(v1, 13); v1 ^= v0; v0 = rotl(v0, 32);
    v2 += v3; v3 = rotl(v3, 16); v3 ^= v2;
    v0 += v3; v3 = rotl(v3, 21); v3 ^= v0;
    v2 += v1; v1 = rotl(v1, 17); v1 ^= v2; v2 = rotl(v2, 32);
  };
  const std::size_t n = bytes.size();
  const std::size_t whole = n - n % 8;
  for (std::size_t i = 0; i < whole; i += 8) {
    std::uint64_t m = 0;
    for (int j = 7; j >= 0; --j) m = (m << 8) | bytes[i + static_cast<std::size_t>(j)];
    v3 ^= m;
    for (int r = 0; r < C; ++r) round();
    v0 ^= m;
  }
  std::uint64_t b = static_cast<std::uint64_t>(n & 0xff) << 56;
  for (std::size_t j = 0; j < n - whole; ++j) b |= static_cast<std::uint64_t>(bytes[whole + j]) << (8 * j);
  v3 ^= b;
  for (int r = 0; r < C; ++r) round();
  v0 ^= b;
  v2 ^= 0xee;
  for (int r = 0; r < D; ++r) round();
  Hash128 out;
  out.h1 = v0 ^ v1 ^ v2 ^ v3;
  v1 ^= 0xdd;
  for (int r = 0; r < D; ++r) round();
  out.h2 = v0 ^ v1 ^ v2 ^ v3;
  return out;
}

inline Hash128 siphash13_128(std::uint64_t k0, std::uint64_t k1, std::span<const std::uint8_t> bytes) {
  return siphash128<1, 3>(k0, k1, bytes);
}

}  // namespace vantrel::manifest
