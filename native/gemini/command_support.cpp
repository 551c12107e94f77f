/*
 * Small steps shared by commands that talk to the Gemini service: pick the key, put a new cancel
 * sender in the slot, build the send options and read the body of a failed reply. The slot's mutex
 * covers only the exchange of the sender; dropping or firing it comes after the lock is released.
 * SendOptions holds just the address of the CancelReceiver, so the receiver must outlive the
 * options.
 */
#include "gemini/command_support.h"

#include <mutex>
#include <utility>

#include "text/utf8.h"

namespace vantrel::gemini {

std::string choose_api_key(const Settings& settings) {
  if (settings.env) {
    std::optional<std::string> value = settings.env("GEMINI_API_KEY");
    if (value && text::is_valid_utf8(*value)) return *value;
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
  // receiver is a structured binding, which a return statement does not move from by itself, hence
  // the explicit std::move.
  return std::move(receiver);
}

void cancel_analysis(AnalysisCancel& slot) {
  std::optional<CancelSender> sender;
  {
    std::lock_guard lock(slot.mutex);
    sender = std::exchange(slot.sender, std::nullopt);
  }
  // Fired outside the lock, as install_cancel drops: firing wakes the stream's reader.
  if (sender) sender->fire();
}

SendOptions send_options(const Settings& settings, CancelReceiver& cancel) {
  return SendOptions{settings.retry_delay, settings.head_timeout, &cancel};
}

ErrorBody read_error_body(net::Response& response, Clock::time_point deadline, CancelReceiver& cancel) {
  // Registered before the first read, so that a cancel fired during a wait can wake the response.
  cancel.on_cancel(response.waker());
  const std::function<bool()> interrupted = [&] { return cancel.cancelled(); };
  std::string bytes;
  for (;;) {
    BodyItem item = response.next(deadline, interrupted);
    switch (item.kind) {
      case BodyItem::Kind::Chunk:
        bytes += item.bytes;
        // Checked after the append, so bytes can pass the limit by part of a chunk: 65,530 bytes
        // plus a chunk of 100 makes 65,630, cut back to 65,536 or slightly less if a character
        // straddles that point.
        if (bytes.size() >= kErrorBodyLimit)
          return ErrorBody{text::decode_lossy(text::cut_at_char_boundary(bytes, kErrorBodyLimit)), false};
        break;
      case BodyItem::Kind::End:
        return ErrorBody{text::decode_lossy(bytes), false};
      case BodyItem::Kind::Interrupted:
        return ErrorBody{{}, true};
      case BodyItem::Kind::Failed:
      case BodyItem::Kind::DeadlinePassed:
        // Chunks read so far are discarded; cancelled stays false, which tells this case from a
        // cancel.
        return ErrorBody{};
    }
  }
}

}  // namespace vantrel::gemini
