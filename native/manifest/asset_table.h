// The page's files, compiled in as brotli streams behind a perfect-hash lookup.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vantrel::manifest {

struct AssetEntry {
  std::string_view key;                // "/index.html"
  std::span<const std::uint8_t> data;  // one brotli stream
};

struct PerfectHashMap {
  std::uint64_t hash_key = 0;
  std::span<const std::pair<std::uint32_t, std::uint32_t>> displacements;
  std::span<const AssetEntry> entries;

  // Index of the entry with exactly this key, or none.
  std::optional<std::size_t> find(std::string_view key) const;
};

enum class DigestKind { Script, Style };
struct Digest {
  DigestKind kind;
  std::string_view text;  // "'sha256-<base64>'"
};

struct PageDigests {
  std::string_view path;
  std::span<const Digest> digests;
};

struct EmbeddedAssetTable {
  PerfectHashMap assets;
  std::span<const Digest> global_digests;
  std::uint64_t per_page_hash_key = 0;
  std::span<const PageDigests> per_page;  // empty in this build

  // Decompressed bytes, or none when the key is absent or the stream is broken.
  std::optional<std::vector<std::uint8_t>> get(std::string_view key) const;
  // Every (key, compressed data) pair in table order.
  void iterate(const std::function<void(std::string_view, std::span<const std::uint8_t>)>& fn) const;
  // The global script digests, then the page's own.
  std::vector<Digest> digests(std::string_view html_path) const;
};

// The table generated from web/dist at build time.
EmbeddedAssetTable embedded_asset_table();

}  // namespace vantrel::manifest
