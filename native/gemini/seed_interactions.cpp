/*
 * Sends a single request that opens an interaction from an analysis's parts and system text, then
 * tests the outcome in a fixed order: transfer, status, body, JSON, id. A test that fails prints
 * one line and returns before the shared state is touched. An id that passes is stored under the
 * state's mutex, and the event goes out only after that lock is released.
 */
#include "gemini/seed_interactions.h"

#include <cstdio>
#include <mutex>
#include <optional>

#include "json/bounded_parse.h"
#include "gemini/http_transport.h"
#include "gemini/inference_event.h"
#include "gemini/interactions.h"
#include "gemini/status_text.h"
#include "text/utf8.h"
#include "gemini/wire.h"

namespace vantrel::gemini {
namespace {

void print_failure(const std::string& text) {
  std::fprintf(stderr, "[vantrel] interactions seed failed: %s\n", text.c_str());
}

}  // namespace

ParsedReply parse_reply(const std::string& body) {
  vantrel::json::ParsedJson parsed = vantrel::json::parse_bounded_json(body);
  // The fixed prefix keeps error non-empty on failure even if the parser gave no text, so callers
  // can rely on error.empty() to mean success.
  if (!parsed.ok()) return ParsedReply{nullptr, "error decoding response body: " + parsed.error};
  return ParsedReply{std::move(parsed.value), {}};
}

void seed_interactions(shell::AppHandle& window, const SeedJob& job, const std::shared_ptr<InteractionState>& state,
                       const Settings& settings) {
  const nlohmann::json body = interactions_body(interaction_input(job.parts), job.system_text, std::nullopt);
  const net::Request request = interactions_request(settings.base_url, job.api_key, dump_body(body));

  auto outcome = post_whole(request, settings.seed_timeout);
  if (const auto* failure = std::get_if<TransferFailure>(&outcome)) {
    print_failure("seed_interactions: network error: " + failure->description);
    return;
  }
  const WholeResponse& response = std::get<WholeResponse>(outcome);
  // The status is judged before body_failure, so an error status whose body broke off is still
  // reported as an API error, with empty text after the colon.
  if (response.status < 200 || response.status > 299) {
    const std::string text = response.body_failure ? std::string() : text::decode_lossy(response.body);
    print_failure("seed_interactions: API error (" + describe_status(response.status) + "): " + text);
    return;
  }
  if (response.body_failure) {
    print_failure("seed_interactions: parse error: " + *response.body_failure);
    return;
  }
  const ParsedReply reply = parse_reply(response.body);
  if (!reply.error.empty()) {
    print_failure("seed_interactions: parse error: " + reply.error);
    return;
  }
  const std::optional<std::string> id = reply_id(reply.value);
  // Tests whether an id exists, not whether it has characters: an empty string is stored and
  // announced like any other.
  if (!id) {
    print_failure("seed_interactions: no id in response: " + quote_reply(reply.value));
    return;
  }

  bool current = false;
  {
    // Comparing and storing under one lock leaves no gap in which another holder of the mutex
    // could change the generation. A job of generation 1 against a state at 2 leaves the id alone.
    std::unique_lock lock(state->mutex);
    current = state->generation == job.generation;
    if (current) state->id = *id;
  }
  // An id of an earlier analysis must not continue a conversation about a newer report.
  if (current) emit_interaction_ready(window, *id);
}

}  // namespace vantrel::gemini
