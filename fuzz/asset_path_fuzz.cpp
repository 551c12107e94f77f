// Asset paths: whatever the web view asks for, the body served is one of the
// table's own files, and the window's origin is echoed back unchanged.
#include <set>
#include <variant>
#include <vector>

#include "fuzz/check.h"
#include "manifest/asset_server.h"

namespace {

using namespace vantrel::manifest;

const EmbeddedAssetTable& table() {
  static const EmbeddedAssetTable t = embedded_asset_table();
  return t;
}

const std::set<std::vector<std::uint8_t>>& bodies() {
  static const auto all = [] {
    std::set<std::vector<std::uint8_t>> out;
    table().iterate([&](std::string_view key, std::span<const std::uint8_t>) {
      if (auto bytes = table().get(key)) out.insert(std::move(*bytes));
    });
    return out;
  }();
  return all;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view path(reinterpret_cast<const char*>(data), size);
  constexpr std::string_view kOrigin = "vantrel://localhost";
  auto result = serve(table(), path, kOrigin);
  if (const auto* response = std::get_if<AssetResponse>(&result)) {
    FUZZ_CHECK(bodies().count(response->body) == 1);
    FUZZ_CHECK(!response->content_type.empty());
    bool echoed = false;
    for (const auto& [name, value] : response->headers)
      echoed = echoed || (name == "Access-Control-Allow-Origin" && value == kOrigin);
    FUZZ_CHECK(echoed);
  } else {
    FUZZ_CHECK(std::get<AssetError>(result).text.starts_with("asset not found: "));
  }
  return 0;
}
