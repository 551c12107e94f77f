// One delivery pass over the queue, in batches of 25, and its blocking form for exit.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "analytics/dispatcher/dispatcher.h"
#include "analytics/dispatcher/http_client.h"

namespace vantrel::analytics {

struct AnalyticsClient;

inline constexpr std::size_t kBatchSize = 25;

// Runs one request's send and returns its outcome; lets the caller choose the thread.
using SendVia = std::function<HttpOutcome(const std::function<HttpOutcome()>& send)>;

// 2xx: delivered. 5xx and transport errors: back to the queue at the end of
// the pass. Any other status: dropped. Never fails; sends on the calling thread
// unless via says otherwise.
void dispatcher_flush(Dispatcher& dispatcher, const SendVia& via = {});

// Runs a pass on the calling thread while the client's runtime carries the
// requests. Refuses (and sends nothing) when this thread is already inside one;
// returns that refusal's text.
std::optional<std::string> flush_blocking(const AnalyticsClient& client);

}  // namespace vantrel::analytics
