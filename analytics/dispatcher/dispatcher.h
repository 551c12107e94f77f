// The record queue and the HTTP client that delivers it.
#pragma once

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstddef>
#include <deque>
#include <memory>
#include <shared_mutex>
#include <string>
#include <vector>

#include "analytics/client/system_info.h"
#include "analytics/config/app_key.h"
#include "analytics/config/url.h"
#include "analytics/dispatcher/http_client.h"

namespace vantrel::analytics {

// Shared by the client and the periodic task; lives as long as the process.
struct Dispatcher {
  Url ingest_url;
  mutable std::shared_mutex queue_lock;  // held for one in-memory operation only
  std::deque<nlohmann::json> queue;      // oldest first; no size limit
  std::shared_ptr<const HttpClient> http_client;  // null only in a dispatcher that never sends
};

struct DispatcherResult {
  std::shared_ptr<Dispatcher> dispatcher;  // null on failure
  std::string error;                       // "failed to define App Key header value: ..." and the like
};

// Headers App-Key and Content-Type, the User-Agent from info, one time-out.
DispatcherResult dispatcher_new(const AnalyticsConfig& config, const SystemInfo& info,
                                std::chrono::milliseconds timeout = kRequestTimeout);

// A dispatcher with no HTTP client, for a client whose header values were
// refused: tracking is off then, so nothing ever reaches its queue.
std::shared_ptr<Dispatcher> dispatcher_without_client(Url ingest_url);

bool dispatcher_is_empty(const Dispatcher& d);
void dispatcher_enqueue(Dispatcher& d, nlohmann::json record);
void dispatcher_requeue(Dispatcher& d, std::vector<nlohmann::json> records);
std::vector<nlohmann::json> dispatcher_take_batch(Dispatcher& d, std::size_t max);

}  // namespace vantrel::analytics
