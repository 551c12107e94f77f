/*
 * Runs a pull loop: the next body item is fetched, chunks are gathered into lines, and the texts
 * of a line go out as events numbered from 1. The sequence counter lives for one call, and the
 * closing event takes the number after the last text. Cancellation, read errors, a finish reason
 * and the body's end close the stream; a passed deadline returns without closing it.
 */
#include "gemini/stream_reader.h"

#include <cstdint>
#include <random>

#include "gemini/inference_event.h"
#include "gemini/sse_parser.h"

namespace vantrel::gemini {
namespace {

// Which wait to look at first when both are ready, so neither starves the other.
bool cancel_first() {
  thread_local std::minstd_rand engine{std::random_device{}()};
  return (engine() & 1u) != 0;
}

}  // namespace

StreamResult stream_response(const RequestEvents& events, BodyStream& body, CancelReceiver cancel,
                             std::optional<Clock::time_point> deadline) {
  // Registered before the first wait, so that a cancel can wake a reader blocked in body.next.
  cancel.on_cancel(body.waker());
  LineBuffer lines;
  std::uint64_t seq = 0;
  // seq itself stays unchanged: after texts 1 and 2 the closing event carries 3.
  const auto close = [&](bool is_error) { events.emit("", seq + 1, true, is_error); };
  const auto cancelled = [&] {
    close(true);
    return StreamResult{StreamResult::Kind::Failed, std::string(kCancelledError)};
  };
  const auto read_error = [&](const std::string& description) {
    close(true);
    return StreamResult{StreamResult::Kind::Failed, "Stream read error: " + description};
  };
  const std::function<bool()> interrupted = [&] { return cancel.cancelled(); };

  for (;;) {
    if (deadline && Clock::now() >= *deadline) return StreamResult{StreamResult::Kind::TimedOut, {}};
    if (cancel_first() && cancel.cancelled()) return cancelled();
    BodyItem item = body.next(deadline, interrupted);
    switch (item.kind) {
      case BodyItem::Kind::Interrupted:
        return cancelled();
      case BodyItem::Kind::DeadlinePassed:
        return StreamResult{StreamResult::Kind::TimedOut, {}};
      case BodyItem::Kind::Failed:
        return read_error(item.description);
      case BodyItem::Kind::End:
        // A last line without a line feed is still in the buffer here and is dropped.
        close(false);
        return StreamResult{};
      case BodyItem::Kind::Chunk:
        break;
    }
    lines.append(item.bytes);
    while (std::optional<std::string> line = lines.take_line()) {
      LineOutcome outcome = read_event_line(*line);
      // An error wins over texts of the same line, which are then not emitted.
      if (outcome.error) return read_error(*outcome.error);
      for (std::string& text : outcome.texts) events.emit(std::move(text), ++seq, false, false);
      if (outcome.finished) {
        close(false);
        return StreamResult{};
      }
    }
  }
}

std::string close_cancelled_before_body(const RequestEvents& events) {
  events.emit("", 1, true, true);
  return std::string(kCancelledError);
}

}  // namespace vantrel::gemini
