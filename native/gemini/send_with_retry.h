// Sends one streamed-generation request; retries once, after a pause, when no connection
// was made or a time-out struck. Every wait has a deadline and ends at once on a cancel.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "core/cancel.h"
#include "gemini/http_transport.h"
#include "gemini/wire.h"

namespace vantrel::gemini {

// Prints and reports a failure under a scope and gives the message back.
using ErrorReporter = std::function<std::string(std::string_view scope, std::string message)>;

using Opener = std::function<std::variant<std::unique_ptr<net::Response>, TransferFailure>(const net::Request&,
                                                                                             const WaitLimits&)>;

struct SendOptions {
  std::chrono::milliseconds retry_delay{1'000};
  // Each attempt: connecting, sending and waiting for the response head.
  std::chrono::milliseconds head_timeout{60'000};
  CancelReceiver* cancel = nullptr;  // ends the attempt or the pause at once when it fires
};

// The cancel signal fired before a response head arrived. Nothing was printed or reported.
struct SendCancelled {};

// The response of the first attempt that got one, whatever its status; or an error text
// that has already passed through report; or the cancel.
using SendResult = std::variant<std::unique_ptr<net::Response>, std::string, SendCancelled>;

SendResult send_with_retry(const net::Request& request, std::string_view operation, const SendOptions& options,
                           const ErrorReporter& report, const Opener& open = open_stream);

}  // namespace vantrel::gemini
