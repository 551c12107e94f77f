// Steps both long commands take: choosing the key, installing the cancel signal,
// reading an error body.
#pragma once

#include <string>

#include "src/lib/cancel.h"
#include "src/lib/gemini/http_transport.h"
#include "src/lib/gemini/settings.h"
#include "src/lib/managed_state.h"

namespace vantrel::gemini {

// GEMINI_API_KEY when it is set and valid UTF-8 (empty counts as set), else the build's default.
std::string choose_api_key(const Settings& settings);

// Puts a fresh sender into the slot; the sender it replaces is dropped, which cancels its stream.
CancelReceiver install_cancel(AnalysisCancel& slot);

// The whole body as text, invalid UTF-8 replaced; empty when it cannot be read.
std::string read_error_body(StreamedResponse& response);

}  // namespace vantrel::gemini
