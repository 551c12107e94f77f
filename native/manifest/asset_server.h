// Answers the web view's requests for the app origin from the embedded asset table. Pure.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "manifest/asset_table.h"

namespace vantrel::manifest {

struct AssetResponse {
  int status = 200;
  std::string content_type;
  // Content-Type (repeated, since a custom-scheme response that sets headers needs it there)
  // and Access-Control-Allow-Origin with the window's origin.
  std::vector<std::pair<std::string, std::string>> headers;
  std::vector<std::uint8_t> body;
};

struct AssetError {
  std::string text;  // "asset not found: <path>"
};

// uri_path: the path of the requested address (a query or fragment is ignored);
// origin: the window's origin, echoed as Access-Control-Allow-Origin.
std::variant<AssetResponse, AssetError> serve(const EmbeddedAssetTable& table, std::string_view uri_path,
                                              std::string_view origin);

// The content type for the asset at `path` with these bytes: a recognised signature first
// (never for .svg), else by the path's extension.
std::string content_type_for(std::string_view path, std::span<const std::uint8_t> bytes);

// Percent-decodes; byte sequences that are not UTF-8 become U+FFFD.
std::string percent_decode_lossy(std::string_view text);

}  // namespace vantrel::manifest
