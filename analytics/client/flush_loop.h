// The periodic flush task: wait one interval, flush, start over, for the life of the process.
#pragma once

#include <chrono>

#include "analytics/client/client.h"
#include "runtime/runtime.h"

namespace vantrel::analytics {

// Detached. Each wait starts when the previous pass has ended; a pass that
// throws ends there and the next wait starts all the same.
void spawn_flush_loop(const AnalyticsClient& client, std::chrono::nanoseconds interval, runtime::Runtime& rt);

}  // namespace vantrel::analytics
