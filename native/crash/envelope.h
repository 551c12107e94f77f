// The envelope request that carries one event to the crash-report service.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "crash/dsn.h"
#include "crash/event.h"

namespace vantrel::crash {

struct HttpRequest {
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
};

inline constexpr const char* kClientName = "vantrel.crash/0.1.0";

// Pure: the URL, headers and body bytes of the POST for this event.
HttpRequest build_envelope_request(const Dsn& dsn, const Event& event,
                                   std::chrono::system_clock::time_point sent_at);

}  // namespace vantrel::crash
