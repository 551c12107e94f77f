// The on-disk store of the page's OCR resources: one file per entry, named by a key the page
// derives from the resource's address, each holding the SHA-256 of its bytes and the bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/expected.h"

namespace vantrel::ocr_cache {

// Worker script, engine and model are a few MiB each; anything far larger is not one of them.
inline constexpr std::size_t kMaxEntryBytes = 32u << 20;

// A key is exactly 64 lower-case hex digits (a SHA-256), so no page text ever shapes a path.
bool valid_key(std::string_view key);

// <cache>/org.mossbrooklabs.vantrel/ocr-resources, where <cache> is XDG_CACHE_HOME when that
// is an absolute path, else HOME/.cache; none when neither gives an absolute path.
std::optional<std::filesystem::path> cache_folder(const char* xdg_cache_home, const char* home);

struct Entry {
  std::string sha256;  // as written with the entry; the reader checks the bytes against it
  std::vector<std::uint8_t> bytes;
};

// Safe from any thread; several writers of one key leave one whole entry.
class ResourceCache {
 public:
  explicit ResourceCache(std::filesystem::path folder) : folder_(std::move(folder)) {}
  const std::filesystem::path& folder() const { return folder_; }

  // None when there is no entry, or the file is not a well-formed one (a later write replaces
  // it). The bytes are not checked against the digest here: the page checks them before use.
  Expected<std::optional<Entry>> read(std::string_view key) const;
  // Replaces the entry as a whole: written to a temporary file in the folder, flushed to disk,
  // then renamed over the old one. The digest must be the bytes' own SHA-256. None on success.
  std::optional<std::string> write(std::string_view key, std::string_view sha256,
                                   std::span<const std::uint8_t> bytes) const;
  // Removing a missing entry succeeds.
  std::optional<std::string> remove(std::string_view key) const;

 private:
  std::filesystem::path folder_;
};

std::string sha256_hex(std::span<const std::uint8_t> bytes);

}  // namespace vantrel::ocr_cache
