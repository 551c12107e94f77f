/*
 * Opens a request and, on a retryable failure, sleeps and opens it once more; the result is either
 * the response or the text that report returned.
 */
#include "src/lib/gemini/send_with_retry.h"

#include <cstdio>
#include <thread>

namespace vantrel::gemini {

std::variant<std::unique_ptr<StreamedResponse>, std::string> send_with_retry(
    const HttpRequest& request, std::string_view operation, std::chrono::milliseconds retry_delay,
    const ErrorReporter& report, const Opener& open) {
  auto first = open(request);
  if (auto* response = std::get_if<std::unique_ptr<StreamedResponse>>(&first)) return std::move(*response);
  const TransferFailure& failure = std::get<TransferFailure>(first);
  if (!failure.retryable) return report(operation, "Gemini request failed: " + failure.description);

  // operation is a string_view with no promised NUL at its end, so its length is passed.
  std::fprintf(stderr, "[%.*s] network error, retrying in 1s: %s\n", static_cast<int>(operation.size()),
               operation.data(), failure.description.c_str());
  std::this_thread::sleep_for(retry_delay);

  auto second = open(request);
  if (auto* response = std::get_if<std::unique_ptr<StreamedResponse>>(&second)) return std::move(*response);
  // The second failure is final, even if it is retryable too.
  return report(operation, "Gemini request failed after retry: " + std::get<TransferFailure>(second).description);
}

}  // namespace vantrel::gemini
