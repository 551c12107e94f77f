// The dispatcher's HTTP client: default headers, a user agent and one whole-request time-out.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "analytics/dispatcher/ingest_request.h"

namespace vantrel::analytics {

inline constexpr std::chrono::milliseconds kRequestTimeout{10'000};

// Either a status (a response arrived) or a transport error text.
struct HttpOutcome {
  int status = 0;          // 0: no response
  std::string reason;      // the status line's reason phrase
  std::string error;       // set when status is 0
};

struct HttpClientSettings {
  std::chrono::milliseconds timeout = kRequestTimeout;
  Headers default_headers;
  std::string user_agent;
  // Empty: libcurl's own choice from the environment (https_proxy and the like).
  // Otherwise every request is tunnelled through this proxy with CONNECT.
  std::string proxy;
};

// Header values may not hold 0x00-0x08, 0x0A-0x1F or 0x7F; a tab and bytes from 0x80 up pass.
bool is_valid_header_value(std::string_view value);

// What goes out: the request's own headers, then each client default whose
// name the request lacks (names compared without case), then User-Agent and Accept.
Headers effective_headers(const net::Request& request, const HttpClientSettings& settings);

class HttpClient {
 public:
  // Fails when a default header value or the user agent breaks the byte rule.
  static std::shared_ptr<HttpClient> build(HttpClientSettings settings, std::string& error);

  // Blocks until the status line and headers of the response arrive, or an
  // error or the time-out ends the exchange. The body is never read. Safe from any thread.
  HttpOutcome send(const net::Request& request) const;

  const HttpClientSettings& settings() const { return settings_; }

 private:
  explicit HttpClient(HttpClientSettings settings) : settings_(std::move(settings)) {}
  HttpClientSettings settings_;
};

}  // namespace vantrel::analytics
