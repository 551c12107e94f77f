// libcurl transport for the Gemini client: streamed responses on a multi handle that a
// cancel or a deadline can interrupt at once, and whole requests with a time-out.
// Descriptions of failures are one line and never hold the request URL.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "core/cancel.h"
#include "gemini/wire.h"

namespace vantrel::gemini {

using Clock = std::chrono::steady_clock;

// Why a request produced no response head.
struct TransferFailure {
  std::string description;
  bool retryable = false;  // no connection was made, or a time-out
  bool cancelled = false;  // the cancel signal ended the wait
};

// What ends a wait for a response head before it arrives.
struct WaitLimits {
  std::optional<Clock::time_point> deadline;  // passing it counts as a time-out
  CancelReceiver* cancel = nullptr;           // firing it ends the wait at once
};

// One step of reading a body.
struct BodyItem {
  enum class Kind { Chunk, End, Failed, Interrupted, DeadlinePassed };
  Kind kind = Kind::End;
  std::string bytes;        // Chunk
  std::string description;  // Failed
};

// A response body read as it arrives.
class BodyStream {
 public:
  virtual ~BodyStream() = default;

  // Returns buffered data at once; otherwise waits for data, the end, a failure, the deadline,
  // or for interrupted() to turn true. Call from one thread at a time.
  virtual BodyItem next(std::optional<Clock::time_point> deadline, const std::function<bool()>& interrupted) = 0;

  // A callable that makes a waiting next() look at interrupted() again. Safe from any thread,
  // also after the stream is gone.
  virtual std::function<void()> waker() = 0;
};

// A response whose head has arrived and whose body is still on the wire.
class StreamedResponse : public BodyStream {
 public:
  ~StreamedResponse() override;
  long status() const { return status_; }
  BodyItem next(std::optional<Clock::time_point> deadline, const std::function<bool()>& interrupted) override;
  std::function<void()> waker() override;

  struct Impl;

 private:
  friend std::variant<std::unique_ptr<StreamedResponse>, TransferFailure> open_stream(const HttpRequest&,
                                                                                     const WaitLimits&);
  explicit StreamedResponse(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
  long status_ = 0;
};

// Sends the request and waits for the response head within the limits.
// Redirects are followed, at most 10 in a row.
std::variant<std::unique_ptr<StreamedResponse>, TransferFailure> open_stream(const HttpRequest& request,
                                                                             const WaitLimits& limits = {});

struct WholeResponse {
  long status = 0;
  std::string body;
  std::optional<std::string> body_failure;  // the head arrived but the body did not, whole
};

// One request whose whole exchange is bounded by timeout.
std::variant<WholeResponse, TransferFailure> post_whole(const HttpRequest& request, std::chrono::milliseconds timeout);

// The same, ended at once, wherever it waits, when cancel fires (TransferFailure::cancelled);
// a cancel that has already fired sends nothing.
std::variant<WholeResponse, TransferFailure> post_whole(const HttpRequest& request, std::chrono::milliseconds timeout,
                                                         CancelReceiver& cancel);

}  // namespace vantrel::gemini
