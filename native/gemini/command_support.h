// Steps both long commands take: choosing the key, installing the cancel signal,
// sending, reading an error body; and the cancel_analysis command that fires that signal.
#pragma once

#include <cstddef>
#include <string>

#include "core/cancel.h"
#include "gemini/http_transport.h"
#include "gemini/send_with_retry.h"
#include "gemini/settings.h"
#include "core/managed_state.h"

namespace vantrel::gemini {

// GEMINI_API_KEY when it is set and valid UTF-8 (empty counts as set), else the build's default.
std::string choose_api_key(const Settings& settings);

// Puts a fresh sender into the slot; the sender it replaces is dropped, which cancels its stream.
CancelReceiver install_cancel(AnalysisCancel& slot);

// The cancel_analysis command: takes the sender out of the slot and fires it; an empty slot is no error.
void cancel_analysis(AnalysisCancel& slot);

// How a streamed request is sent: the settings' limits, and the cancel that ends every wait.
SendOptions send_options(const Settings& settings, CancelReceiver& cancel);

// More of an error body says nothing the first part does not.
inline constexpr std::size_t kErrorBodyLimit = 64 * 1024;

struct ErrorBody {
  std::string text;        // invalid UTF-8 replaced; empty when the body could not be read in time
  bool cancelled = false;  // the cancel fired while reading
};

// The body of a non-success status, cut to kErrorBodyLimit bytes (whole characters).
ErrorBody read_error_body(net::Response& response, Clock::time_point deadline, CancelReceiver& cancel);

}  // namespace vantrel::gemini
