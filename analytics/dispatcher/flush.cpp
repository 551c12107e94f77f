/*
 * Empties the queue batch by batch, sends each batch as one request and puts the records worth
 * retrying back when the pass ends. dispatcher_flush does the work; flush_blocking passes it a
 * SendVia that hands each send to client.network and waits for the result. A std::exception from a
 * send becomes status 0, like a transport error, so the same branch retries both.
 */
#include "analytics/dispatcher/flush.h"

#include <exception>
#include <future>
#include <memory>
#include <vector>

#include "analytics/client/client.h"
#include "analytics/dispatcher/ingest_request.h"
#include "analytics/log/logger.h"

namespace vantrel::analytics {
namespace {

void trace(const char* text) {
  log::write(log::Level::Trace, log::kDispatcherTarget, [&] { return std::string(text); });
}

// One mark per thread, so flushes on different threads do not refuse each other.
thread_local bool in_blocking_flush = false;

}  // namespace

void dispatcher_flush(Dispatcher& d, const SendVia& via) {
  trace("flushing tracking events");
  if (dispatcher_is_empty(d)) {
    trace("nothing to send");
    return;
  }

  // Held until the loop ends: records put back at once would be taken again by this same pass,
  // which would not end while the server is down.
  std::vector<nlohmann::json> retry;
  for (;;) {
    auto batch = dispatcher_take_batch(d, kBatchSize);
    // 60 queued records give batches of 25, 25 and 10, and the empty fourth take ends the loop.
    if (batch.empty()) break;
    const std::size_t count = batch.size();
    log::write(log::Level::Trace, log::kDispatcherTarget,
               [&] { return "preparing " + std::to_string(count) + " events to send"; });

    const net::Request request = build_ingest_request(d.ingest_url, batch);
    auto send = [&]() -> HttpOutcome {
      if (!d.http_client) return HttpOutcome{0, "", "no http client"};
      return d.http_client->send(request);
    };
    HttpOutcome outcome;
    try {
      outcome = via ? via(send) : send();
    } catch (const std::exception& e) {
      outcome = HttpOutcome{0, "", e.what()};
    }

    if (outcome.status == 0) {
      for (auto& r : batch) retry.push_back(std::move(r));
      log::write(log::Level::Debug, log::kDispatcherTarget,
                 [&] { return "failed to track_event: " + outcome.error; });
    } else if (outcome.status >= 200 && outcome.status <= 299) {
      log::write(log::Level::Trace, log::kDispatcherTarget,
                 [&] { return "sent " + std::to_string(count) + " tracking events"; });
    } else {
      log::write(log::Level::Debug, log::kDispatcherTarget, [&] {
        std::string status = std::to_string(outcome.status);
        if (!outcome.reason.empty()) status += " " + outcome.reason;
        return "failed to track_event with status code " + status;
      });
      // A 503 keeps the batch for a later pass, while a 404 or 302 lets it go here.
      if (outcome.status >= 500 && outcome.status <= 599)
        for (auto& r : batch) retry.push_back(std::move(r));
    }
  }
  dispatcher_requeue(d, std::move(retry));
}

std::optional<std::string> flush_blocking(const AnalyticsClient& client) {
  if (in_blocking_flush) return std::string("a blocking flush cannot run from within another one on the same thread");
  in_blocking_flush = true;
  // Clears the mark on an exception too. It is declared after the refusal, so a refused inner call
  // leaves the outer call's mark set.
  struct Unmark {
    ~Unmark() { in_blocking_flush = false; }
  } unmark;

  SendVia via;
  if (client.network) {
    via = [&client](const std::function<HttpOutcome()>& send) -> HttpOutcome {
      auto promise = std::make_shared<std::promise<HttpOutcome>>();
      auto result = promise->get_future();
      // The job alone owns the promise: a job dropped unrun breaks it.
      client.network([promise = std::move(promise), &send] {
        try {
          promise->set_value(send());
        } catch (...) {
          promise->set_exception(std::current_exception());
        }
      });
      // Waiting here keeps send, which the job holds by reference, alive until the job has run or
      // is gone. A broken promise throws std::future_error, which dispatcher_flush catches, so the
      // batch is retried.
      return result.get();  // a job dropped unrun surfaces as a broken promise
    };
  }
  dispatcher_flush(*client.dispatcher, via);
  return std::nullopt;
}

}  // namespace vantrel::analytics
