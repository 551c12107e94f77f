// The page that ships, as the build embedded it.
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <array>
#include <set>

#include "manifest/asset_server.h"
#include "manifest/asset_table.h"

namespace vantrel::manifest {
namespace {

// Gives the digest in the quoted form a content security policy uses, such as 'sha256-...='. The
// 32 bytes become 44 base64 characters, and EVP_EncodeBlock also writes a closing NUL that its
// return value leaves out, so the buffer needs at least 45 bytes and n cuts the text cleanly.
std::string digest_text(const std::vector<std::uint8_t>& data) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> md{};
  SHA256(data.data(), data.size(), md.data());
  std::array<unsigned char, 64> b64{};
  const int n = EVP_EncodeBlock(b64.data(), md.data(), static_cast<int>(md.size()));
  return "'sha256-" + std::string(reinterpret_cast<char*>(b64.data()), static_cast<std::size_t>(n)) + "'";
}

TEST(EmbeddedPage, EveryAssetIsFoundAndDecompresses) {
  const auto table = embedded_asset_table();
  ASSERT_FALSE(table.assets.entries.empty());
  std::set<std::string_view> keys;
  for (std::size_t i = 0; i < table.assets.entries.size(); ++i) {
    const auto key = table.assets.entries[i].key;
    EXPECT_TRUE(key.starts_with("/")) << key;
    EXPECT_TRUE(keys.insert(key).second) << "duplicate " << key;
    // Looking up a key must lead back to the very slot it was read from, which ties the hash
    // lookup to the order of the entries.
    EXPECT_EQ(table.assets.find(key), i) << key;
    const auto bytes = table.get(key);
    ASSERT_TRUE(bytes) << key;
    EXPECT_FALSE(bytes->empty()) << key;
  }
  EXPECT_TRUE(keys.contains("/index.html"));
}

TEST(EmbeddedPage, DigestsCoverEveryScriptInKeyOrder) {
  const auto table = embedded_asset_table();
  std::vector<std::string> scripts;
  for (const auto& e : table.assets.entries) {
    if (e.key.ends_with(".js") || e.key.ends_with(".mjs")) scripts.emplace_back(e.key);
  }
  // The digests are expected in sorted key order, whatever order the table's entries have.
  std::sort(scripts.begin(), scripts.end());
  // Asserted rather than expected, because the loop indexes both lists with the same i.
  ASSERT_EQ(table.global_digests.size(), scripts.size());
  for (std::size_t i = 0; i < scripts.size(); ++i) {
    EXPECT_EQ(table.global_digests[i].kind, DigestKind::Script);
    EXPECT_EQ(table.global_digests[i].text, digest_text(*table.get(scripts[i]))) << scripts[i];
  }
}

TEST(EmbeddedPage, DocumentAndScriptsServeWithTheirTypes) {
  const auto table = embedded_asset_table();
  const auto doc = std::get<AssetResponse>(serve(table, "/", "vantrel://localhost"));
  EXPECT_EQ(doc.content_type, "text/html");
  EXPECT_EQ(doc.body, *table.get("/index.html"));
  for (const auto& e : table.assets.entries) {
    if (!e.key.ends_with(".js") && !e.key.ends_with(".mjs")) continue;
    EXPECT_EQ(std::get<AssetResponse>(serve(table, e.key, "vantrel://localhost")).content_type, "text/javascript")
        << e.key;
    std::string upper(e.key);
    for (auto& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    if (upper == e.key) continue;
    // Matching is case-sensitive: the upper-cased path misses the script, and a miss is answered
    // with the index document.
    EXPECT_EQ(std::get<AssetResponse>(serve(table, upper, "vantrel://localhost")).body, doc.body) << upper;
  }
}

}  // namespace
}  // namespace vantrel::manifest
