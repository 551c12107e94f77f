/*
 * Makes at most two attempts through the given opener and turns the outcome into a response, a
 * reported error text or a cancel. A first failure is final unless the transport marks it
 * retryable; a second one is final in any case. A cancel is checked before any reporting, so it
 * stays silent.
 */
#include "gemini/send_with_retry.h"

#include <cstdio>
#include <thread>

namespace vantrel::gemini {
namespace {

// True when the cancel fired during the pause.
bool pause(const SendOptions& options) {
  // With no receiver nothing can cut the pause short, so a plain sleep is enough.
  if (options.cancel != nullptr) return options.cancel->wait_for(options.retry_delay);
  std::this_thread::sleep_for(options.retry_delay);
  return false;
}

}  // namespace

SendResult send_with_retry(const net::Request& request, std::string_view operation, const SendOptions& options,
                           const ErrorReporter& report, const Opener& open) {
  // The deadline is worked out inside the lambda, so the second attempt gets a full head_timeout
  // of its own. With the defaults, two attempts and the pause take about 60 + 1 + 60 seconds at
  // most.
  const auto attempt = [&] { return open(request, WaitLimits{Clock::now() + options.head_timeout, options.cancel}); };

  auto first = attempt();
  if (auto* response = std::get_if<std::unique_ptr<net::Response>>(&first)) return std::move(*response);
  const TransferFailure& failure = std::get<TransferFailure>(first);
  if (failure.cancelled) return SendCancelled{};
  if (!failure.retryable) return report(operation, "Gemini request failed: " + failure.description);

  // A string_view need not end in a null byte, so its length is passed as the precision.
  std::fprintf(stderr, "[%.*s] network error, retrying in 1s: %s\n", static_cast<int>(operation.size()),
               operation.data(), failure.description.c_str());
  if (pause(options)) return SendCancelled{};

  auto second = attempt();
  if (auto* response = std::get_if<std::unique_ptr<net::Response>>(&second)) return std::move(*response);
  const TransferFailure& last = std::get<TransferFailure>(second);
  if (last.cancelled) return SendCancelled{};
  return report(operation, "Gemini request failed after retry: " + last.description);
}

}  // namespace vantrel::gemini
