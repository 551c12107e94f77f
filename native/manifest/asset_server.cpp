// Serving the embedded assets: path normalisation, fallbacks and content types.
#include "manifest/asset_server.h"

#include <array>
#include <cstring>

#include "text/utf8.h"

namespace vantrel::manifest {

namespace {

// Returns -1 for anything but a hex digit, as 0 is a real value.
int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Looks for the last dot in the whole path, not just the last segment: "/a.b/c" gives "b/c", which
// matches no table entry.
std::string_view extension_of(std::string_view path) {
  const auto dot = path.rfind('.');
  return dot == std::string_view::npos ? path : path.substr(dot + 1);
}

std::string type_by_extension(std::string_view path) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 16> kTypes{{
      {"js", "text/javascript"},
      {"mjs", "text/javascript"},
      {"css", "text/css"},
      {"less", "text/css"},
      {"sass", "text/css"},
      {"styl", "text/css"},
      {"csv", "text/csv"},
      {"html", "text/html"},
      {"ico", "image/vnd.microsoft.icon"},
      {"json", "application/json"},
      {"jsonld", "application/ld+json"},
      {"mp4", "video/mp4"},
      {"rtf", "application/rtf"},
      {"svg", "image/svg+xml"},
      {"txt", "text/plain"},
      {"bin", "application/octet-stream"},
  }};
  // The match is case-sensitive, and an unlisted extension ends up as text/html.
  const auto ext = extension_of(path);
  for (const auto& [e, type] : kTypes) {
    if (e == ext) return std::string(type);
  }
  return "text/html";
}

// The size check comes first, so a file shorter than the signature is a plain mismatch and is not
// read past its end.
bool starts_with(std::span<const std::uint8_t> bytes, std::size_t at, std::string_view sig) {
  return bytes.size() >= at + sig.size() && std::memcmp(bytes.data() + at, sig.data(), sig.size()) == 0;
}

// Binary formats recognised by their leading bytes. Only signatures that no text file starts
// with are listed, so a script or stylesheet is never taken for something else.
std::string_view sniff(std::span<const std::uint8_t> b) {
  using namespace std::string_view_literals;
  if (starts_with(b, 0, "\x89PNG\r\n\x1A\n"sv)) return "image/png";
  if (starts_with(b, 0, "\xFF\xD8\xFF"sv)) return "image/jpeg";
  if (starts_with(b, 0, "GIF87a"sv) || starts_with(b, 0, "GIF89a"sv)) return "image/gif";
  // RIFF is a container shared with other formats; bytes 4 to 7 hold a size, and the name at byte
  // 8 tells WebP apart.
  if (starts_with(b, 0, "RIFF"sv) && starts_with(b, 8, "WEBP"sv)) return "image/webp";
  if (starts_with(b, 0, "%PDF-"sv)) return "application/pdf";
  // The sv suffix keeps the leading zero byte. As a plain C string this signature would have
  // length 0 and match every file.
  if (starts_with(b, 0, "\0asm"sv)) return "application/wasm";
  if (starts_with(b, 0, "\x1F\x8B"sv)) return "application/gzip";
  if (starts_with(b, 0, "PK\x03\x04"sv)) return "application/zip";
  if (starts_with(b, 0, "wOFF"sv)) return "font/woff";
  if (starts_with(b, 0, "wOF2"sv)) return "font/woff2";
  if (starts_with(b, 4, "ftyp"sv)) return "video/mp4";
  if (starts_with(b, 0, "\0\0\1\0"sv)) return "image/vnd.microsoft.icon";
  return {};
}

// "/a\b//c" -> "/a/b/c": both separators split, empty segments vanish.
std::string key_from(std::string_view path) {
  std::string key;
  std::size_t start = 0;
  // At the end of the path start becomes size + 1, which ends the loop; start equal to size is
  // just an empty last segment.
  while (start <= path.size()) {
    auto end = path.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = path.size();
    if (end > start) {
      key += '/';
      key.append(path.substr(start, end - start));
    }
    start = end + 1;
  }
  if (key.empty()) key.push_back('/');  // push_back: GCC 12 warns falsely (-Wrestrict) on assign
  return key;
}

}  // namespace

std::string percent_decode_lossy(std::string_view text) {
  std::string raw;
  raw.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Needs two characters after the percent sign. A cut-off or non-hex escape such as "%4" or
    // "%zz" is copied as it stands.
    if (text[i] == '%' && i + 2 < text.size()) {
      const int hi = hex_value(text[i + 1]), lo = hex_value(text[i + 2]);
      if (hi >= 0 && lo >= 0) {
        raw += static_cast<char>(hi * 16 + lo);
        // Skips both digits, so decoding happens once: "%2541" becomes "%41", not "A".
        i += 2;
        continue;
      }
    }
    raw += text[i];
  }
  // UTF-8 is repaired only after all escapes are decoded, since one character can span several:
  // "%C3%A9" is a single character.
  return vantrel::text::decode_lossy(raw);
}

std::string content_type_for(std::string_view path, std::span<const std::uint8_t> bytes) {
  if (path.ends_with(".svg")) return type_by_extension(path);
  // The leading bytes win over the name: PNG data stored under a .txt key is served as image/png.
  const auto sniffed = sniff(bytes);
  if (!sniffed.empty()) return std::string(sniffed);
  return type_by_extension(path);
}

std::variant<AssetResponse, AssetError> serve(const EmbeddedAssetTable& table, std::string_view uri_path,
                                              std::string_view origin) {
  // Cut before decoding, so an escaped "%3F" stays part of the path instead of starting a query.
  if (const auto cut = uri_path.find_first_of("?#"); cut != std::string_view::npos) {
    uri_path = uri_path.substr(0, cut);
  }
  // "/" becomes empty and so leads to index.html; "/docs/" is looked up like "/docs".
  if (uri_path.ends_with('/')) uri_path.remove_suffix(1);
  const std::string decoded = percent_decode_lossy(uri_path);
  // substr(1) drops the first character, so a path that is not empty is expected to start with a
  // slash.
  const std::string path = decoded.empty() ? std::string("index.html") : decoded.substr(1);

  // Built with append: GCC 12 warns falsely (-Wrestrict) on std::string operator+ here.
  std::string with_html = path, with_index = path;
  with_html.append(".html");
  with_index.append("/index.html");
  // Tried in order, first hit wins: "/docs" looks for /docs, /docs.html, /docs/index.html and then
  // /index.html. The last one gives unknown paths the start page, so page routes without a file of
  // their own still load.
  const std::array<std::string, 4> candidates{key_from(path), key_from(with_html), key_from(with_index),
                                               key_from("index.html")};
  for (const auto& key : candidates) {
    auto bytes = table.get(key);
    if (!bytes) continue;
    AssetResponse res;
    // Typed by the key that matched, not the requested path, and before the bytes are moved into
    // the body.
    res.content_type = content_type_for(key, *bytes);
    res.headers = {{"Content-Type", res.content_type}, {"Access-Control-Allow-Origin", std::string(origin)}};
    res.body = std::move(*bytes);
    return res;
  }
  // Reached only when the table has no /index.html either; the message shows the decoded path
  // without its leading slash.
  std::string error = "asset not found: ";
  error.append(path);
  return AssetError{std::move(error)};
}

}  // namespace vantrel::manifest
