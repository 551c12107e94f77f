// Sends one streamed-generation request; retries once, after a pause, when no connection
// was made or a time-out struck.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "src/lib/gemini/http_transport.h"
#include "src/lib/gemini/wire.h"

namespace vantrel::gemini {

// Prints and reports a failure under a scope and gives the message back.
using ErrorReporter = std::function<std::string(std::string_view scope, std::string message)>;

using Opener = std::function<std::variant<std::unique_ptr<StreamedResponse>, TransferFailure>(const HttpRequest&)>;

// The response of the first attempt that got one, whatever its status, or an error text that
// has already passed through report. Blocks the calling worker for the pause.
std::variant<std::unique_ptr<StreamedResponse>, std::string> send_with_retry(
    const HttpRequest& request, std::string_view operation, std::chrono::milliseconds retry_delay,
    const ErrorReporter& report, const Opener& open = open_stream);

}  // namespace vantrel::gemini
