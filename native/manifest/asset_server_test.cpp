// Serving requests from the fixture table: path rules, fallbacks, content types, headers.
#include "manifest/asset_server.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace vantrel::manifest {
namespace {

namespace fs = std::filesystem;

// Drives serve, percent_decode_lossy and content_type_for through tables of cases and compares
// what they return with fixed expectations. The serve cases answer from the embedded table, while
// the expected bodies are read here straight from the fixture directory on disk, so the table has
// to be generated from that same directory. A matching body therefore shows that path resolution
// picked the right entry and that its stream decompressed to the original bytes. A file that
// cannot be opened reads as empty, so a misspelled fixture name shows up as a body mismatch.
std::vector<std::uint8_t> fixture(const std::string& rel) {
  std::ifstream in(fs::path(VANTREL_FIXTURE_PAGE) / rel, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Used where the origin plays no part in the check; the header test passes a different one to show
// that the value is echoed.
constexpr std::string_view kOrigin = "vantrel://localhost";

// A path that matches nothing still succeeds, because the table holds an index document to fall
// back on. A new case for an absent file must therefore expect index.html with text/html, not an
// error.
TEST(Serve, RequestPathsGiveTheRightAssetAndType) {
  struct Case {
    std::string request;
    std::string served;  // fixture file whose bytes come back
    std::string type;
  };
  const Case cases[] = {
      {"/index.html", "index.html", "text/html"},
      {"/", "index.html", "text/html"},
      {"", "index.html", "text/html"},
      {"/index.html/", "index.html", "text/html"},
      {"/locales/de.json", "index.html", "text/html"},             // a language the page lacks
      {"/ASSETS/INDEX-AB9-X.JS", "index.html", "text/html"},       // keys keep their case
      {"/assets/index-Ab9%2Dx.js", "assets/index-Ab9-x.js", "text/javascript"},
      {"/assets/index-Ab9-x.js", "assets/index-Ab9-x.js", "text/javascript"},
      {"/assets/worker-Zz.mjs", "assets/worker-Zz.mjs", "text/javascript"},
      {"/assets/index-Q1.css", "assets/index-Q1.css", "text/css"},
      {"/locales/en.json", "locales/en.json", "application/json"},
      {"/locales/fr.json", "locales/fr.json", "application/json"},
      {"/icon.svg", "icon.svg", "image/svg+xml"},
      {"/assets/looks-like.svg", "assets/looks-like.svg", "image/svg+xml"},  // svg never sniffed
      {"/assets/pixel.bin", "assets/pixel.bin", "image/png"},                // signature wins
      {"/assets/engine.wasm", "assets/engine.wasm", "application/wasm"},
      {"/notes.txt", "notes.txt", "text/plain"},
      {"/about", "about.html", "text/html"},            // + ".html"
      {"/docs", "docs/index.html", "text/html"},        // + "/index.html"
      {"/docs/", "docs/index.html", "text/html"},
      {"\\assets\\index-Q1.css", "assets/index-Q1.css", "text/css"},  // either separator
      {"/assets//index-Q1.css", "assets/index-Q1.css", "text/css"},   // empty segments vanish
      {"/assets%2Findex-Q1.css", "assets/index-Q1.css", "text/css"},  // decoded before splitting
      {"/assets/index-Q1.css?v=2#top", "assets/index-Q1.css", "text/css"},
      {"/%E9", "index.html", "text/html"},  // not UTF-8: replaced, then not found
      {"/index.html//", "index.html", "text/html"},
  };
  for (const auto& c : cases) {
    const auto result = serve(embedded_asset_table(), c.request, kOrigin);
    // Has to stop the test here: std::get below would throw if the variant held an AssetError.
    ASSERT_TRUE(std::holds_alternative<AssetResponse>(result)) << c.request;
    const auto& res = std::get<AssetResponse>(result);
    // Fallback answers carry 200 as well, so the status does not tell a direct hit from a
    // fallback; only the body and type do.
    EXPECT_EQ(res.status, 200) << c.request;
    EXPECT_EQ(res.content_type, c.type) << c.request;
    EXPECT_EQ(res.body, fixture(c.served)) << c.request;
  }
}

// The vectors are compared element by element, so this fixes the order and the number of headers
// as well as their values.
TEST(Serve, HeadersCarryTypeAndTheWindowOrigin) {
  // No holds_alternative check comes first: if serve returned an error, std::get would throw and
  // the test would fail there.
  const auto res = std::get<AssetResponse>(serve(embedded_asset_table(), "/locales/en.json", "http://x.test"));
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Content-Type", "application/json"}, {"Access-Control-Allow-Origin", "http://x.test"}};
  EXPECT_EQ(res.headers, expected);
}

// The fallback only works when the table has a document to give, so an empty table is the way to
// reach AssetError.
TEST(Serve, TableWithoutADocumentAnswersNotFound) {
  // Default-constructed spans are empty, and find returns none for them before it does any
  // hashing.
  EmbeddedAssetTable empty;
  const auto result = serve(empty, "/missing.js", kOrigin);
  ASSERT_TRUE(std::holds_alternative<AssetError>(result));
  // The leading slash is gone from the message: a request for "/missing.js" is reported as
  // "missing.js".
  EXPECT_EQ(std::get<AssetError>(result).text, "asset not found: missing.js");
}

// Decoding takes two steps: escapes become bytes, then the bytes are checked as UTF-8. An escape
// takes exactly two hex digits, so "%41b" gives 0x41 and a plain "b"; a malformed one stays as
// literal text.
TEST(PercentDecode, EscapesAndBrokenUtf8) {
  struct Case {
    std::string in, out;
  };
  // The number of U+FFFD marks matters. F0 9F 98 is a valid start of a longer sequence and
  // collapses into one mark, while ED A0 80 breaks the rules at its second byte and gives one mark
  // for each of its three bytes. The split literal before "b" keeps the compiler from reading that
  // letter as another hex digit of \xBD.
  const Case cases[] = {
      {"%41b", "Ab"},
      {"%2d%2D", "--"},
      {"%zz", "%zz"},          // not an escape
      {"%4", "%4"},            // cut short
      {"100%", "100%"},
      {"%C3%A9", "\xC3\xA9"},  // é
      {"\xC3\xA9", "\xC3\xA9"},
      {"%E9", "\xEF\xBF\xBD"},
      {"a%E9b", "a\xEF\xBF\xBD" "b"},
      {"%F0%9F%98", "\xEF\xBF\xBD"},                                  // truncated 4-byte sequence
      {"%ED%A0%80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},          // surrogate
      {"%C0%AF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                         // overlong
      {"%F0%9F%98%80", "\xF0\x9F\x98\x80"},
  };
  for (const auto& c : cases) EXPECT_EQ(percent_decode_lossy(c.in), c.out) << c.in;
}

TEST(ContentType, ByExtensionWhenNoSignature) {
  // Two plain letters match no signature, which leaves the path alone to decide the type.
  const std::vector<std::uint8_t> text = {'h', 'i'};
  struct Case {
    const char* path;
    const char* type;
  };
  // Both an extension without a mapping and a path without one end as text/html, whereas .bin has
  // its own mapping to application/octet-stream. A dot in a directory name does not change the
  // result for a file without an extension.
  const Case cases[] = {
      {"a.js", "text/javascript"},      {"a.mjs", "text/javascript"},
      {"a.css", "text/css"},            {"a.less", "text/css"},
      {"a.sass", "text/css"},           {"a.styl", "text/css"},
      {"a.csv", "text/csv"},            {"a.html", "text/html"},
      {"a.ico", "image/vnd.microsoft.icon"}, {"a.json", "application/json"},
      {"a.jsonld", "application/ld+json"},   {"a.mp4", "video/mp4"},
      {"a.rtf", "application/rtf"},     {"a.svg", "image/svg+xml"},
      {"a.txt", "text/plain"},          {"a.bin", "application/octet-stream"},
      {"a.woff2", "text/html"},         {"no-extension", "text/html"},
      {"/dir.v2/file", "text/html"},
  };
  for (const auto& c : cases) EXPECT_EQ(content_type_for(c.path, text), c.type) << c.path;
}

// The path is x.js in every case, so text/javascript in the result means that no signature matched
// and the extension decided.
TEST(ContentType, SignaturesBeforeExtension) {
  struct Case {
    std::string bytes;
    const char* type;
  };
  using namespace std::string_literals;
  // The s suffix keeps embedded NUL bytes, since it takes the literal's full length. Built from a
  // plain char pointer, "\0asm" would end at its first byte and become an empty string.
  const Case cases[] = {
      {"\x89PNG\r\n\x1A\n...."s, "image/png"},
      {"\xFF\xD8\xFF\xE0"s, "image/jpeg"},
      {"GIF89a.."s, "image/gif"},
      {"RIFF\x10\0\0\0WEBPVP8 "s, "image/webp"},
      {"%PDF-1.7"s, "application/pdf"},
      {"\0asm\1\0\0\0"s, "application/wasm"},
      {"\x1F\x8B\x08\0"s, "application/gzip"},
      {"wOF2...."s, "font/woff2"},
      {"RIFF\x10\0\0\0WAVE"s, "text/javascript"},  // not WebP: falls to the extension
      {"GIF8"s, "text/javascript"},                // too short to be a GIF
      {""s, "text/javascript"},
  };
  for (const auto& c : cases) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(c.bytes.data());
    // The length is passed explicitly because the samples contain NUL bytes and may be empty.
    EXPECT_EQ(content_type_for("x.js", std::span(p, c.bytes.size())), c.type) << c.bytes;
  }
}

}  // namespace
}  // namespace vantrel::manifest
