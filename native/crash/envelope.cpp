/*
 * Builds the HTTP request for one event: a header line, an item line and the event JSON, each
 * ended by a line feed.
 */
#include "crash/envelope.h"

namespace vantrel::crash {

net::Request build_envelope_request(const Dsn& dsn, const Event& event, std::chrono::system_clock::time_point sent_at) {
  using nlohmann::json;
  // The replace handler writes U+FFFD for invalid UTF-8, where the default one would throw.
  const auto dump = [](const json& j) { return j.dump(-1, ' ', false, json::error_handler_t::replace); };
  std::string payload = dump(event_to_json(event));
  json header = {{"event_id", event.event_id}, {"dsn", dsn.text}, {"sent_at", rfc3339(sent_at)}};
  // The length counts bytes of the dumped text, so the payload is serialised before this.
  json item = {{"type", "event"}, {"length", payload.size()}};

  net::Request request;
  request.url = dsn.envelope_url();
  request.headers = {
      {"Content-Type", "application/x-sentry-envelope"},
      {"X-Sentry-Auth", std::string("Sentry sentry_version=7, sentry_client=") + kClientName +
                            ", sentry_key=" + dsn.public_key},
  };
  request.body = dump(header) + "\n" + dump(item) + "\n" + payload + "\n";
  return request;
}

}  // namespace vantrel::crash
