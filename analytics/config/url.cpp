/*
 * Parses a URL with a CURLU handle and copies its parts into plain strings. parse_url sets the
 * text, writes the lower-cased host back, then reads each part from that same handle; a failure in
 * a needed step gives nullopt. unique_ptr owns the handle and libcurl's strings, so each early
 * return frees them.
 */
#include "analytics/config/url.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

namespace vantrel::analytics {
namespace {

struct UrlDeleter {
  void operator()(CURLU* u) const { curl_url_cleanup(u); }
};
struct CurlStrDeleter {
  void operator()(char* s) const { curl_free(s); }
};
using UrlHandle = std::unique_ptr<CURLU, UrlDeleter>;

// nullopt also covers a part the URL lacks, as libcurl reports a missing port as an error. raw
// gets its owner before the copy, so it is freed even if the copy throws.
std::optional<std::string> get_part(CURLU* u, CURLUPart part, unsigned flags) {
  char* raw = nullptr;
  if (curl_url_get(u, part, &raw, flags) != CURLUE_OK) return std::nullopt;
  std::unique_ptr<char, CurlStrDeleter> owned(raw);
  return std::string(raw);
}

// Changes only A to Z, whatever the process locale; bytes from 0x80 up pass unchanged.
std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
  });
  return s;
}

}  // namespace

std::optional<Url> parse_url(std::string_view text) {
  UrlHandle u(curl_url());
  if (!u) return std::nullopt;
  // CURLU needs a terminated string; the text may hold a NUL, which no URL does.
  const std::string owned(text);
  if (owned.find('\0') != std::string::npos) return std::nullopt;
  // No flag lets libcurl guess a scheme, so "stats.example.test" is refused here.
  if (curl_url_set(u.get(), CURLUPART_URL, owned.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
    return std::nullopt;

  auto host = get_part(u.get(), CURLUPART_HOST, 0);
  if (!host || host->empty()) return std::nullopt;
  // libcurl keeps the host's case; the URL standard lower-cases it.
  const std::string host_lower = lower(*host);
  // Must come before href is read, or href would keep the host's old case.
  if (curl_url_set(u.get(), CURLUPART_HOST, host_lower.c_str(), 0) != CURLUE_OK) return std::nullopt;

  auto href = get_part(u.get(), CURLUPART_URL, CURLU_NO_DEFAULT_PORT);
  auto scheme = get_part(u.get(), CURLUPART_SCHEME, 0);
  auto path = get_part(u.get(), CURLUPART_PATH, 0);
  if (!href || !scheme || !path) return std::nullopt;
  auto port = get_part(u.get(), CURLUPART_PORT, CURLU_NO_DEFAULT_PORT);

  Url url;
  url.href = std::move(*href);
  url.scheme = lower(std::move(*scheme));
  url.host = host_lower;
  url.port = port.value_or("");
  url.path = path->empty() ? "/" : std::move(*path);
  return url;
}

}  // namespace vantrel::analytics
