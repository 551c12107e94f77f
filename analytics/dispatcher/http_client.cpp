/*
 * Turns one request into one outcome, a status or an error text, on top of net::open. build checks
 * the settings once, and the client then keeps them unchanged. send merges them with the request's
 * headers and options, and gives up the response as soon as its status is known.
 */
#include "analytics/dispatcher/http_client.h"

#include <cctype>
#include <memory>

#include "net/transport.h"

namespace vantrel::analytics {
namespace {

bool same_name(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // The casts matter: std::tolower is undefined for negative values, which a plain char can hold.
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

bool has_header(const Headers& headers, std::string_view name) {
  for (const auto& [n, v] : headers)
    if (same_name(n, name)) return true;
  return false;
}

}  // namespace

bool is_valid_header_value(std::string_view value) {
  for (char ch : value) {
    const auto c = static_cast<unsigned char>(ch);
    if ((c <= 0x08) || (c >= 0x0A && c <= 0x1F) || c == 0x7F) return false;
  }
  return true;
}

Headers effective_headers(const net::Request& request, const HttpClientSettings& settings) {
  // The request's headers go in first, so a client default never replaces one of them; the final
  // two apply when neither source named them.
  Headers out = request.headers;
  for (const auto& [name, value] : settings.default_headers)
    if (!has_header(out, name)) out.emplace_back(name, value);
  if (!has_header(out, "User-Agent")) out.emplace_back("User-Agent", settings.user_agent);
  if (!has_header(out, "Accept")) out.emplace_back("Accept", "*/*");
  return out;
}

std::shared_ptr<HttpClient> HttpClient::build(HttpClientSettings settings, std::string& error) {
  for (const auto& [name, value] : settings.default_headers) {
    if (!is_valid_header_value(value)) {
      error = "header " + name + " holds a forbidden byte";
      return nullptr;
    }
  }
  if (!is_valid_header_value(settings.user_agent)) {
    error = "the User-Agent text holds a forbidden byte";
    return nullptr;
  }
  if (!net::can_send()) {
    error = "libcurl could not be initialised";
    return nullptr;
  }
  // std::make_shared cannot reach the private constructor, hence the plain new.
  return std::shared_ptr<HttpClient>(new HttpClient(std::move(settings)));
}

HttpOutcome HttpClient::send(const net::Request& request) const {
  net::Options options;
  options.http1_only = true;
  options.timeout = settings_.timeout;
  options.proxy = settings_.proxy;
  net::Request sent = request;
  sent.headers = effective_headers(request, settings_);
  // Only the final status is used: the response is dropped, its body unread, once the head is in.
  auto result = net::open(sent, options);
  HttpOutcome outcome;
  if (const auto* failure = std::get_if<net::Failure>(&result)) {
    outcome.error = failure->text;
    return outcome;
  }
  const net::Response& response = *std::get<std::unique_ptr<net::Response>>(result);
  // A number below 100 is no HTTP status, so it is reported as an error. This keeps the rule that
  // a status of 0 comes with an error text.
  if (response.status() < 100) {
    outcome.error = "no response status";
    return outcome;
  }
  outcome.status = static_cast<int>(response.status());
  outcome.reason = response.reason();
  return outcome;
}

}  // namespace vantrel::analytics
