/*
 * Builds a Dispatcher and guards its queue. dispatcher_new checks the key, then builds the HTTP
 * client, and creates the Dispatcher only when both succeed, so its result holds either a
 * dispatcher or an error text. The queue functions take queue_lock once per call, shared for the
 * emptiness check and exclusive for changes.
 */
#include "analytics/dispatcher/dispatcher.h"

#include <algorithm>
#include <mutex>

#include "analytics/dispatcher/ingest_request.h"

namespace vantrel::analytics {

DispatcherResult dispatcher_new(const AnalyticsConfig& config, const SystemInfo& info,
                                std::chrono::milliseconds timeout) {
  DispatcherResult result;
  if (!is_valid_header_value(config.app_key)) {
    result.error = "failed to define App Key header value: the App Key holds a forbidden byte";
    return result;
  }
  HttpClientSettings settings;
  settings.timeout = timeout;
  settings.default_headers = {{"App-Key", config.app_key}, {"Content-Type", "application/json"}};
  settings.user_agent = user_agent_text(info);

  std::string why;
  auto client = HttpClient::build(std::move(settings), why);
  if (!client) {
    result.error = "could not build http client: " + why;
    return result;
  }
  auto d = std::make_shared<Dispatcher>();
  d->ingest_url = config.ingest_url;
  d->http_client = std::move(client);
  result.dispatcher = std::move(d);
  return result;
}

std::shared_ptr<Dispatcher> dispatcher_without_client(Url ingest_url) {
  auto d = std::make_shared<Dispatcher>();
  d->ingest_url = std::move(ingest_url);
  return d;
}

// The answer can be out of date once the lock is released, so a caller must still expect an empty
// batch from dispatcher_take_batch.
bool dispatcher_is_empty(const Dispatcher& d) {
  std::shared_lock lock(d.queue_lock);
  return d.queue.empty();
}

void dispatcher_enqueue(Dispatcher& d, nlohmann::json record) {
  std::unique_lock lock(d.queue_lock);
  d.queue.push_back(std::move(record));
}

// One lock covers the whole group, so no other record lands between its members.
void dispatcher_requeue(Dispatcher& d, std::vector<nlohmann::json> records) {
  std::unique_lock lock(d.queue_lock);
  for (auto& r : records) d.queue.push_back(std::move(r));
}

std::vector<nlohmann::json> dispatcher_take_batch(Dispatcher& d, std::size_t max) {
  std::unique_lock lock(d.queue_lock);
  // Counted under the same lock as the removal, so front is never called on an empty queue: 3
  // records and a max of 25 give 3.
  const std::size_t n = std::min(max, d.queue.size());
  std::vector<nlohmann::json> batch;
  // Reserving before the first pop means that a failed allocation leaves the queue whole.
  batch.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    batch.push_back(std::move(d.queue.front()));
    d.queue.pop_front();
  }
  return batch;
}

}  // namespace vantrel::analytics
