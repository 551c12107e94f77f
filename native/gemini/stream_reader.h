// Turns a streamed-generation body into inference_stream events.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shell/app_handle.h"
#include "core/cancel.h"
#include "gemini/http_transport.h"
#include "gemini/inference_event.h"

namespace vantrel::gemini {

inline constexpr std::string_view kCancelledError = "Analysis cancelled";

struct StreamResult {
  enum class Kind { Success, Failed, TimedOut };
  Kind kind = Kind::Success;
  std::string error;  // Failed: "Analysis cancelled" or "Stream read error: …"
};

// Emits one event per answer text and exactly one closing event, except when the deadline
// passes first: then it stops where it waits, emits nothing more, and answers TimedOut so
// the caller can close the stream its own way. The deadline is checked on every cycle.
StreamResult stream_response(const RequestEvents& events, BodyStream& body, CancelReceiver cancel,
                             std::optional<Clock::time_point> deadline);

// For a cancel that fired before the body was read: emits the closing event of a reader
// cancelled at its start and gives its error text.
std::string close_cancelled_before_body(const RequestEvents& events);

}  // namespace vantrel::gemini
