// The page's commands of the plugin "ocr-cache", as the router hands them over.
#include "ocr_cache/ocr_cache_plugin.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "shell/testing/reply_capture.h"
#include "base64/base64.h"
#include "support/temp_dir.h"

namespace vantrel::ocr_cache {
namespace {

using nlohmann::json;
using shell::testing::Reply;

// These are 64 lower-case hex digits, the form valid_key takes, so a refusal in a case that uses
// this key comes from something else in the request.
const std::string kKey = "9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08";

// make_invoke sets reply, and the answer must be there as soon as handle returns, since the tests
// enter no runtime and nothing here waits. A command the plugin does not take fails both checks,
// so it has to be tried without this helper.
std::shared_ptr<Reply> call(OcrCachePlugin& plugin, const std::string& command, json args) {
  std::shared_ptr<Reply> reply;
  auto inv = shell::testing::make_invoke("plugin:ocr-cache|" + command, std::move(args), reply);
  EXPECT_TRUE(plugin.handle(inv)) << command;
  EXPECT_TRUE(reply->answered()) << command;
  return reply;
}

std::string digest_of(const std::string& text) {
  return sha256_hex(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

TEST(OcrCachePlugin, WriteReadRemove) {
  test::TempDir dir;
  OcrCachePlugin plugin(dir.path() / "ocr");
  EXPECT_EQ(plugin.name(), "ocr-cache");

  auto missing = call(plugin, "read", {{"key", kKey}});
  EXPECT_TRUE(missing->ok);
  EXPECT_EQ(missing->value, nullptr);

  // The length is given because the text starts with a zero byte, where a plain C string would
  // end.
  const std::string model("\x00\x01model\xff", 8);
  auto written = call(plugin, "write", {{"key", kKey}, {"sha256", digest_of(model)}, {"base64Content", base64::encode(model)}});
  ASSERT_TRUE(written->ok) << written->error();
  EXPECT_EQ(written->value, nullptr);

  auto read = call(plugin, "read", {{"key", kKey}});
  ASSERT_TRUE(read->ok) << read->error();
  EXPECT_EQ(read->value, (json{{"base64", base64::encode(model)}, {"sha256", digest_of(model)}}));

  EXPECT_TRUE(call(plugin, "remove", {{"key", kKey}})->ok);
  EXPECT_EQ(call(plugin, "read", {{"key", kKey}})->value, nullptr);
}

TEST(OcrCachePlugin, RefusesBadRequests) {
  test::TempDir dir;
  OcrCachePlugin plugin(dir.path());
  const std::string ok64 = base64::encode(std::string_view("x"));
  struct Case {
    const char* command;
    json args;
    const char* error_part;
  };
  // In the size case, kMaxEntryBytes / 3 + 2 = 11184812 groups of four characters decode to
  // 33554436 bytes, 4 over the limit. Its digest is that of "x", so the expected error also shows
  // that size is judged before the digest. "eA" is the valid "eA==" without its padding.
  const Case cases[] = {
      {"read", json::object(), "key"},
      {"read", {{"key", 7}}, "key"},
      {"read", {{"key", "../../.bashrc"}}, "Invalid cache key"},
      {"remove", {{"key", std::string(64, 'A')}}, "Invalid cache key"},
      {"write", {{"key", kKey}, {"base64Content", ok64}}, "sha256"},
      {"write", {{"key", kKey}, {"sha256", digest_of("x")}}, "base64Content"},
      {"write", {{"key", kKey}, {"sha256", digest_of("x")}, {"base64Content", "eA"}}, "Invalid base64: "},
      {"write", {{"key", kKey}, {"sha256", digest_of("y")}, {"base64Content", ok64}}, "The digest does not match"},
      {"write", {{"key", "x"}, {"sha256", digest_of("x")}, {"base64Content", ok64}}, "Invalid cache key"},
      {"write",
       {{"key", kKey}, {"sha256", digest_of("x")}, {"base64Content", std::string((kMaxEntryBytes / 3 + 2) * 4, 'A')}},
       "too large"},
  };
  for (const auto& c : cases) {
    auto reply = call(plugin, c.command, c.args);
    EXPECT_FALSE(reply->ok) << c.command << " " << c.args.dump();
    EXPECT_NE(reply->error().find(c.error_part), std::string::npos) << reply->error();
  }
  // The cache folder is the temporary folder itself, so an entry or temporary file left by a
  // refused write would show here.
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));

  std::shared_ptr<Reply> reply;
  // For a command it does not know, handle returns false and leaves the invoke unanswered.
  auto other = shell::testing::make_invoke("plugin:ocr-cache|list", json::object(), reply);
  EXPECT_FALSE(plugin.handle(other));
  EXPECT_FALSE(reply->answered());
}

TEST(OcrCachePlugin, WithoutAFolderEveryReadMissesAndWritesFail) {
  OcrCachePlugin plugin(std::nullopt);
  EXPECT_EQ(call(plugin, "read", {{"key", kKey}})->value, nullptr);
  EXPECT_TRUE(call(plugin, "remove", {{"key", kKey}})->ok);
  // "eA==" is the base64 of "x", so key, digest and content agree and the lack of a folder is what
  // fails the write.
  auto write = call(plugin, "write", {{"key", kKey}, {"sha256", digest_of("x")}, {"base64Content", "eA=="}});
  EXPECT_EQ(write->error(), "No cache folder is available");
}

}  // namespace
}  // namespace vantrel::ocr_cache
