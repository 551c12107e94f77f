// How the Gemini client uses the network layer: redirects followed, and each failure
// described in one line that never holds the request URL, with whether it may be retried.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "core/cancel.h"
#include "net/transport.h"

namespace vantrel::gemini {

using net::BodyItem;
using net::BodyStream;
using net::Clock;
using net::WaitLimits;

// Why a request produced no response head.
struct TransferFailure {
  std::string description;
  bool retryable = false;  // no connection was made, or a time-out
  bool cancelled = false;  // the cancel signal ended the wait
};

// Sends the request and waits for the response head within the limits.
// Redirects are followed, at most 10 in a row, never to another origin.
std::variant<std::unique_ptr<net::Response>, TransferFailure> open_stream(const net::Request& request,
                                                                          const WaitLimits& limits = {});

struct WholeResponse {
  long status = 0;
  std::string body;
  std::optional<std::string> body_failure;  // the head arrived but the body did not, whole
};

// One request whose whole exchange is bounded by timeout.
std::variant<WholeResponse, TransferFailure> post_whole(const net::Request& request, std::chrono::milliseconds timeout);

// The same, ended at once, wherever it waits, when cancel fires (TransferFailure::cancelled);
// a cancel that has already fired sends nothing.
std::variant<WholeResponse, TransferFailure> post_whole(const net::Request& request, std::chrono::milliseconds timeout,
                                                         CancelReceiver& cancel);

}  // namespace vantrel::gemini
