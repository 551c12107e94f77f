// The envelope request that carries one event to the crash-report service.
#pragma once

#include <string>

#include "crash/dsn.h"
#include "crash/event.h"
#include "net/request.h"

namespace vantrel::crash {

inline constexpr const char* kClientName = "vantrel.crash/0.1.0";

// Pure: the URL, headers and body bytes of the POST for this event.
net::Request build_envelope_request(const Dsn& dsn, const Event& event,
                                    std::chrono::system_clock::time_point sent_at);

}  // namespace vantrel::crash
