/*
 * Resolves a key from the environment or the settings, swaps the cancel sender held in a shared
 * slot under its mutex, and turns an error body into text.
 */
#include "src/lib/gemini/command_support.h"

#include <mutex>
#include <utility>

#include "src/lib/gemini/utf8.h"

namespace vantrel::gemini {

std::string choose_api_key(const Settings& settings) {
  if (settings.env) {
    std::optional<std::string> value = settings.env("GEMINI_API_KEY");
    if (value && utf8::is_valid(*value)) return *value;
  }
  return settings.default_api_key;
}

CancelReceiver install_cancel(AnalysisCancel& slot) {
  auto [sender, receiver] = make_cancel_channel();
  std::optional<CancelSender> replaced;
  {
    std::lock_guard lock(slot.mutex);
    replaced = std::exchange(slot.sender, std::move(sender));
  }
  // Dropped outside the lock: dropping wakes the older stream's reader.
  replaced.reset();
  // A structured binding is not moved implicitly on return, so the move is written out.
  return std::move(receiver);
}

std::string read_error_body(StreamedResponse& response) {
  std::optional<std::string> body = response.read_all();
  return body ? utf8::decode_lossy(*body) : std::string();
}

}  // namespace vantrel::gemini
