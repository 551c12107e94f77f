// The libcurl transport every client of the backend sends through: http and https only, a
// proxy's CONNECT reply kept from the answer, no "Expect: 100-continue", deadlines and a
// cancel that end a wait at once, and a body read as it arrives.
// Never verbose; failure texts never hold the request URL.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "core/cancel.h"
#include "net/request.h"

namespace vantrel::net {

using Clock = std::chrono::steady_clock;

// What a client chooses about how its requests travel.
struct Options {
  // Off: a 3xx is the answer. On: at most 10 in a row, each to the origin of the request (its
  // headers may carry a credential); a redirect elsewhere is stopped before it is sent.
  bool follow_redirects = false;
  // Empty: libcurl's own choice from the environment (https_proxy and the like). Otherwise every
  // request is tunnelled through this proxy with CONNECT.
  std::string proxy;
  bool http1_only = false;
  std::optional<std::chrono::milliseconds> timeout;          // the whole exchange, body included
  std::optional<std::chrono::milliseconds> connect_timeout;  // making the connection
};

// What ends a wait for a response head before it arrives.
struct WaitLimits {
  std::optional<Clock::time_point> deadline;  // passing it counts as a time-out
  CancelReceiver* cancel = nullptr;           // firing it ends the wait at once
};

// Why a request produced no response head.
struct Failure {
  enum class Kind {
    Setup,         // not sent: the URL does not parse, its scheme is not http(s), or set-up failed
    NotHttp,       // the peer's answer does not begin like HTTP
    Redirect,      // a redirect was refused, or more than 10 came in a row
    NoConnection,  // the name did not resolve, the connection or the TLS handshake failed
    TimedOut,      // a time-out of the options or the deadline of the limits
    Cancelled,     // the cancel of the limits fired
    Other,         // anything else while sending or waiting for the head
  };
  Kind kind = Kind::Other;
  std::string text;  // one line, libcurl's wording where it has one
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

// A response whose head has arrived and whose body is still on the wire. Dropping it ends the
// transfer; a body nobody asks for is never read.
class Response : public BodyStream {
 public:
  ~Response() override;
  long status() const { return status_; }
  const std::string& reason() const { return reason_; }  // the status line's reason phrase
  BodyItem next(std::optional<Clock::time_point> deadline, const std::function<bool()>& interrupted) override;
  std::function<void()> waker() override;

  struct Impl;

 private:
  friend std::variant<std::unique_ptr<Response>, Failure> open(const Request&, const Options&, const WaitLimits&);
  explicit Response(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
  long status_ = 0;
  std::string reason_;
};

// Sends the request and waits for the head of the final response within the limits; 1xx heads,
// and redirects that are followed, come before it. A cancel that has already fired sends nothing.
std::variant<std::unique_ptr<Response>, Failure> open(const Request& request, const Options& options,
                                                      const WaitLimits& limits = {});

struct WholeResponse {
  long status = 0;
  std::string reason;
  std::string body;
  std::optional<std::string> body_failure;  // the head arrived but the body did not, whole
};

// True when libcurl is initialised and can make a transfer.
bool can_send();

// open(), then the whole body within the same limits; a cancel while reading is a Failure.
std::variant<WholeResponse, Failure> read_whole(const Request& request, const Options& options,
                                                const WaitLimits& limits = {});

}  // namespace vantrel::net
