#include "crash/dsn.h"

#include <curl/curl.h>

#include <cctype>
#include <memory>

namespace vantrel::crash {
namespace {

struct UrlDeleter {
  void operator()(CURLU* u) const { curl_url_cleanup(u); }
};
struct CurlString {
  char* p = nullptr;
  ~CurlString() { curl_free(p); }
};

std::optional<std::string> part(CURLU* url, CURLUPart which) {
  CurlString s;
  if (curl_url_get(url, which, &s.p, 0) != CURLUE_OK || !s.p) return std::nullopt;
  return std::string(s.p);
}

std::optional<Dsn> fail(std::string* why, const char* reason) {
  if (why) *why = reason;
  return std::nullopt;
}

}  // namespace

std::string Dsn::envelope_url() const { return scheme + "://" + host + path + "/api/" + project_id + "/envelope/"; }

std::optional<Dsn> parse_dsn(std::string_view text, std::string* why) {
  if (text.empty()) return fail(why, "empty DSN");
  std::unique_ptr<CURLU, UrlDeleter> url(curl_url());
  if (!url) return fail(why, "out of memory");
  std::string owned(text);
  // Without a scheme curl would guess one; a DSN must name it.
  if (owned.find("://") == std::string::npos) return fail(why, "missing scheme");
  if (curl_url_set(url.get(), CURLUPART_URL, owned.c_str(), 0) != CURLUE_OK) return fail(why, "not a URL");

  Dsn dsn;
  dsn.text = owned;
  auto scheme = part(url.get(), CURLUPART_SCHEME);
  if (!scheme || (*scheme != "http" && *scheme != "https")) return fail(why, "unsupported scheme");
  dsn.scheme = *scheme;

  auto user = part(url.get(), CURLUPART_USER);
  if (!user || user->empty()) return fail(why, "missing public key");
  dsn.public_key = *user;

  auto host = part(url.get(), CURLUPART_HOST);
  if (!host || host->empty()) return fail(why, "missing host");
  for (auto& c : *host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  dsn.host = *host;
  if (auto port = part(url.get(), CURLUPART_PORT)) dsn.host += ":" + *port;

  std::string path = part(url.get(), CURLUPART_PATH).value_or("/");
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  auto slash = path.rfind('/');
  std::string project = path.substr(slash + 1);
  if (project.empty()) return fail(why, "missing project id");
  for (char c : project) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return fail(why, "project id is not a number");
  }
  dsn.project_id = project;
  dsn.path = path.substr(0, slash);
  return dsn;
}

}  // namespace vantrel::crash
