/*
 * Wraps the network layer's open and read_whole, giving both the same redirect setting and turning
 * their failures into TransferFailure. Each entry point sends its failures through describe, so
 * callers see only the fixed texts written there. The two post_whole forms differ in how they
 * bound time: one sets a timeout option, the other passes a deadline together with the cancel
 * receiver.
 */
#include "gemini/http_transport.h"

namespace vantrel::gemini {
namespace {

net::Options gemini_options() {
  net::Options options;
  options.follow_redirects = true;
  return options;
}

// The two flags are retryable, then cancelled. NoConnection and TimedOut are the retryable kinds;
// Other shares their text but not the flag, so decide on a retry by the flag, not by the
// description.
TransferFailure describe(const net::Failure& failure) {
  using Kind = net::Failure::Kind;
  switch (failure.kind) {
    case Kind::Setup:
      return TransferFailure{"builder error", false, false};
    case Kind::NotHttp:
      return TransferFailure{"not an HTTP response", false, false};
    case Kind::Redirect:
      return TransferFailure{"error following redirect", false, false};
    case Kind::NoConnection:
    case Kind::TimedOut:
      return TransferFailure{"error sending request", true, false};
    case Kind::Cancelled:
      return TransferFailure{"cancelled", false, true};
    case Kind::Other:
      break;
  }
  return TransferFailure{"error sending request", false, false};
}

std::variant<WholeResponse, TransferFailure> whole_of(std::variant<net::WholeResponse, net::Failure> result) {
  if (const auto* failure = std::get_if<net::Failure>(&result)) return describe(*failure);
  net::WholeResponse& whole = std::get<net::WholeResponse>(result);
  // The status is not judged here: an error status, or a head whose body broke off, still comes
  // back as a WholeResponse, so callers must look at status and body_failure.
  return WholeResponse{whole.status, std::move(whole.body), std::move(whole.body_failure)};
}

}  // namespace

std::variant<std::unique_ptr<net::Response>, TransferFailure> open_stream(const net::Request& request,
                                                                          const WaitLimits& limits) {
  auto opened = net::open(request, gemini_options(), limits);
  if (const auto* failure = std::get_if<net::Failure>(&opened)) return describe(*failure);
  return std::move(std::get<std::unique_ptr<net::Response>>(opened));
}

std::variant<WholeResponse, TransferFailure> post_whole(const net::Request& request,
                                                         std::chrono::milliseconds timeout) {
  net::Options options = gemini_options();
  options.timeout = timeout;
  return whole_of(net::read_whole(request, options));
}

std::variant<WholeResponse, TransferFailure> post_whole(const net::Request& request, std::chrono::milliseconds timeout,
                                                         CancelReceiver& cancel) {
  // The timeout becomes a fixed point in time at the call: with 5000 ms, the limit is five seconds
  // from now.
  return whole_of(net::read_whole(request, gemini_options(), WaitLimits{Clock::now() + timeout, &cancel}));
}

}  // namespace vantrel::gemini
