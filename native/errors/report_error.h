// Making backend failures known: a console line, and a crash report with user paths removed.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "crash/event.h"

namespace vantrel::errors {

// Reads one environment variable; none when it is not set.
using EnvLookup = std::function<std::optional<std::string>(const std::string& name)>;

// Writes "[scope] message" to standard error and, while SENTRY_DSN is set to
// valid UTF-8 (read at each call, an empty value counts), sends the message with
// user paths removed as an error report tagged error_scope. Returns the message
// unchanged. Safe from any thread.
std::string report_error(std::string_view scope, std::string message);
std::string report_error(std::string_view scope, std::string message, const EnvLookup& env);

// Sends `text` (already scrubbed) as one error-level report tagged
// error_scope=scope through the current client; nothing without an active client.
void report_error_in_scope(std::string_view scope, std::string_view text);

// Replaces every path that starts with /Users/, /home/, /tmp/, C:\ or c:\ by
// "[path]" (a path ends at white space, '"', ')' or ','), then keeps the first
// 500 characters. Pure.
std::string scrub_user_paths(std::string_view text);

// Before-send hook: scrubs the event's message; everything else goes as it is.
crash::Event scrub_event(crash::Event event);

}  // namespace vantrel::errors
