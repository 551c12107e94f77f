// The body of ask_question: continue the stored interaction when there is one, else (or when
// that fails in any way) a streamed request with the page's context as earlier conversation.
#include <mutex>
#include <shared_mutex>

#include "errors/report_error.h"
#include "gemini/command_support.h"
#include "gemini/inference_event.h"
#include "gemini/interactions.h"
#include "gemini/seed_interactions.h"
#include "gemini/send_with_retry.h"
#include "gemini/stream_reader.h"
#include "gemini/wire.h"
#include "gemini/long_commands.h"
#include "prompts/prompts.h"
#include "scrub/scrub.h"

namespace vantrel::gemini {
namespace {


constexpr const char* kOperation = "ask_question";
constexpr int kMaxOutputTokens = 4096;

// The page puts the raw report text into the context, so it is scrubbed like the report text,
// with the names found both there and in the extracted text.
Expected<std::string> scrub_context(const std::string& context, const std::optional<std::string>& extracted_text) {
  auto names = scrub::find_names(extracted_text.value_or(std::string()));
  if (!names) return Expected<std::string>::failure(names.error());
  return scrub::scrub_report_text(context, *names);
}

enum class InteractionOutcome { Delivered, Failed, Cancelled };

// Every failure is silent: the caller falls back. A cancel ends the attempt at once, and an
// answer that arrives after it is neither shown nor kept.
InteractionOutcome answer_from_interaction(const RequestEvents& events, const FollowUpRequest& request,
                                           const std::string& api_key, const std::string& system_text,
                                           const std::string& interaction_id, std::uint64_t generation,
                                           InteractionState& interaction, CancelReceiver& cancelled,
                                           const Settings& settings) {
  nlohmann::json input = nlohmann::json::array();
  if (request.extracted_text) {
    Expected<std::string> scrubbed = scrub::scrub_report_text(*request.extracted_text);
    if (!scrubbed) return InteractionOutcome::Failed;
    input.push_back(text_item("REPORT TEXT (exact values for reference):\n" + *scrubbed));
  }
  input.push_back(text_item(request.question));
  const std::string body = dump_body(interactions_body(std::move(input), system_text, interaction_id));

  auto outcome = post_whole(interactions_request(settings.base_url, api_key, body), settings.follow_up_timeout, cancelled);
  if (cancelled.cancelled()) return InteractionOutcome::Cancelled;
  const auto* response = std::get_if<WholeResponse>(&outcome);
  if (response == nullptr || response->status < 200 || response->status > 299 || response->body_failure)
    return InteractionOutcome::Failed;
  const ParsedReply reply = parse_reply(response->body);
  if (!reply.error.empty()) return InteractionOutcome::Failed;
  std::string answer = answer_text(reply.value);
  if (answer.empty()) return InteractionOutcome::Failed;

  const std::string new_id = reply_id(reply.value).value_or(interaction_id);
  events.emit(std::move(answer), 0, false, false);
  events.emit("", 1, true, false);
  std::unique_lock lock(interaction.mutex);
  // A newer analysis has begun: this conversation is about an earlier report.
  if (interaction.generation == generation) interaction.id = new_id;
  return InteractionOutcome::Delivered;
}

}  // namespace

std::optional<std::string> ask_question(shell::AppHandle& window, FollowUpRequest request,
                                        std::shared_ptr<AnalysisCancel> cancel,
                                        std::shared_ptr<InteractionState> interaction,
                                        const gemini::Settings& settings) {
  const auto report = [&](std::string_view scope, std::string message) {
    return errors::report_error(scope, std::move(message), settings.env);
  };
  const RequestEvents events(window, request.request_id);
  const std::string api_key = choose_api_key(settings);
  const std::string system_text = prompts::system_text(prompts::ANSWER_PROMPT, request.response_language);

  std::optional<std::string> interaction_id;
  std::uint64_t generation = 0;
  {
    std::shared_lock lock(interaction->mutex);
    interaction_id = interaction->id;
    generation = interaction->generation;
  }
  // One cancel signal for the whole question, the Interactions attempt included: Clear or a newer
  // analysis ends it wherever it waits, and nothing of it runs afterwards (no fallback with the
  // earlier report's text, no late answer, no sender of theirs replaced).
  CancelReceiver cancelled = install_cancel(*cancel);
  if (interaction_id) {
    switch (answer_from_interaction(events, request, api_key, system_text, *interaction_id, generation, *interaction,
                                    cancelled, settings)) {
      case InteractionOutcome::Delivered:
        return std::nullopt;
      case InteractionOutcome::Cancelled:
        return close_cancelled_before_body(events);
      case InteractionOutcome::Failed:
        break;
    }
  }
  if (cancelled.cancelled()) return close_cancelled_before_body(events);

  nlohmann::json contents = nlohmann::json::array();
  if (request.context) {
    Expected<std::string> context = scrub_context(*request.context, request.extracted_text);
    if (!context) return report(kOperation, "Failed to scrub report text: " + context.error());
    contents.push_back(content("user", nlohmann::json::array({text_part("Please analyze this medical report.")})));
    contents.push_back(content("model", nlohmann::json::array({text_part(std::move(*context))})));
  }
  contents.push_back(content("user", nlohmann::json::array({text_part(request.question)})));
  const std::string body = dump_body(stream_body(system_text, std::move(contents), kMaxOutputTokens));

  auto sent = send_with_retry(stream_request(settings.base_url, api_key, body), kOperation,
                              send_options(settings, cancelled), report);
  if (std::holds_alternative<SendCancelled>(sent)) return close_cancelled_before_body(events);
  if (auto* error = std::get_if<std::string>(&sent)) return std::move(*error);
  net::Response& response = *std::get<std::unique_ptr<net::Response>>(sent);

  if (response.status() < 200 || response.status() > 299) {
    const ErrorBody error_body = read_error_body(response, Clock::now() + settings.error_body_timeout, cancelled);
    if (error_body.cancelled) return close_cancelled_before_body(events);
    events.request_error();
    return report(kOperation, "Gemini API error: " + error_body.text);
  }

  const StreamResult streamed =
      stream_response(events, response, std::move(cancelled), Clock::now() + settings.answer_deadline);
  switch (streamed.kind) {
    case StreamResult::Kind::TimedOut:
      events.request_error();
      return "Request timed out.";
    case StreamResult::Kind::Failed:
      return streamed.error;
    case StreamResult::Kind::Success:
      break;
  }
  return std::nullopt;
}

}  // namespace vantrel::gemini
