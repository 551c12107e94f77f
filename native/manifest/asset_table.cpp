// Lookup and decompression of the embedded page assets.
#include "manifest/asset_table.h"

#include <brotli/decode.h>

#include <array>
#include <memory>

#include "manifest/siphash.h"

namespace vantrel::manifest {

// Finds a key in the perfect-hash map and unpacks the brotli stream stored for it. One 128-bit
// hash gives three 32-bit numbers: one picks a displacement pair, the other two are combined with
// that pair into a slot. Absent keys land on some slot too, so only the final key comparison tells
// a hit from a miss. get chains the lookup and the decompression, while iterate and digests read
// the table directly and leave the streams packed.
std::optional<std::size_t> PerfectHashMap::find(std::string_view key) const {
  // Both sizes are used as divisors below, so an empty span has to leave here.
  if (entries.empty() || displacements.empty()) return std::nullopt;
  const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(key.data()), key.size());
  const Hash128 h = siphash13_128(0, hash_key, bytes);
  const auto f1 = static_cast<std::uint32_t>(h.h1);
  const auto g = static_cast<std::uint32_t>(h.h1 >> 32);
  const auto f2 = static_cast<std::uint32_t>(h.h2);
  const auto& [d1, d2] = displacements[g % displacements.size()];
  const std::uint32_t mixed = d2 + f1 * d1 + f2;  // wraps modulo 2^32 by design
  const std::size_t pos = mixed % entries.size();
  if (entries[pos].key != key) return std::nullopt;
  return pos;
}

namespace {

struct DecoderDeleter {
  void operator()(BrotliDecoderState* s) const { BrotliDecoderDestroyInstance(s); }
};

// Feeds the stream through two fixed buffers and collects the output. Empty input also ends as
// none: the decoder asks for more on the first pass and there is nothing left to give.
std::optional<std::vector<std::uint8_t>> decompress(std::span<const std::uint8_t> data) {
  std::unique_ptr<BrotliDecoderState, DecoderDeleter> dec(BrotliDecoderCreateInstance(nullptr, nullptr, nullptr));
  if (!dec) return std::nullopt;
  constexpr std::size_t kBuf = 4096;
  std::vector<std::uint8_t> out;
  out.reserve(data.size());
  std::array<std::uint8_t, kBuf> in_buf{};
  std::array<std::uint8_t, kBuf> out_buf{};
  std::size_t consumed = 0;
  std::size_t avail_in = 0;
  const std::uint8_t* next_in = in_buf.data();
  for (;;) {
    // Refills only once the decoder has used up the buffer; copying earlier would overwrite input
    // it has not read yet.
    if (avail_in == 0 && consumed < data.size()) {
      const std::size_t take = std::min(kBuf, data.size() - consumed);
      std::copy_n(data.begin() + static_cast<std::ptrdiff_t>(consumed), take, in_buf.begin());
      consumed += take;
      avail_in = take;
      next_in = in_buf.data();
    }
    std::size_t avail_out = kBuf;
    std::uint8_t* next_out = out_buf.data();
    const BrotliDecoderResult r =
        BrotliDecoderDecompressStream(dec.get(), &avail_in, &next_in, &avail_out, &next_out, nullptr);
    // Comes before the result is examined because the call that reports success can also deliver
    // the last bytes.
    out.insert(out.end(), out_buf.data(), next_out);
    switch (r) {
      case BROTLI_DECODER_RESULT_SUCCESS:
        // Bytes after the end of the stream mean the data is not one stream.
        if (avail_in != 0 || consumed != data.size()) return std::nullopt;
        return out;
      // Input may still be waiting in in_buf; the next pass goes on from next_in with an emptied
      // output buffer.
      case BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT:
        break;
      case BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT:
        if (consumed == data.size()) return std::nullopt;  // truncated stream
        break;
      case BROTLI_DECODER_RESULT_ERROR:
      default:
        return std::nullopt;
    }
  }
}

}  // namespace

// Decompresses anew on each call and keeps no cache, so the caller owns the returned bytes.
std::optional<std::vector<std::uint8_t>> EmbeddedAssetTable::get(std::string_view key) const {
  const auto pos = assets.find(key);
  if (!pos) return std::nullopt;
  return decompress(assets.entries[*pos].data);
}

void EmbeddedAssetTable::iterate(
    const std::function<void(std::string_view, std::span<const std::uint8_t>)>& fn) const {
  for (const auto& e : assets.entries) fn(e.key, e.data);
}

// A path without an entry in per_page gets just the global list.
std::vector<Digest> EmbeddedAssetTable::digests(std::string_view html_path) const {
  std::vector<Digest> out(global_digests.begin(), global_digests.end());
  for (const auto& page : per_page) {
    if (page.path == html_path) out.insert(out.end(), page.digests.begin(), page.digests.end());
  }
  return out;
}

}  // namespace vantrel::manifest
