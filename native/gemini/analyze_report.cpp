// The body of analyze_report: one streamed-generation request for a report, its answer
// streamed to the page, then an interaction seeded for follow-up questions.
#include <cstdio>
#include <memory>
#include <mutex>

#include "errors/report_error.h"
#include "gemini/command_support.h"
#include "gemini/inference_event.h"
#include "gemini/seed_interactions.h"
#include "gemini/send_with_retry.h"
#include "gemini/status_text.h"
#include "gemini/stream_reader.h"
#include "text/utf8.h"
#include "gemini/wire.h"
#include "gemini/long_commands.h"
#include "prompts/prompts.h"
#include "scrub/scrub.h"

namespace vantrel::gemini {
namespace {

constexpr const char* kOperation = "analyze_report";
constexpr const char* kClosingInstruction = "Please analyze this report and explain the results to me.";
constexpr int kMaxOutputTokens = 8192;
// The page sends only what it has redacted or what is scrubbed here; the report file itself never
// leaves the machine.
constexpr const char* kNothingToSend = "Nothing of this report can be sent: it has no scanned images and no text.";

// The page sends a PNG report's blacked-out image as PNG and every other page as JPEG.
std::string image_mime_type(const std::string& base64_data) {
  // Only the start of the base64 text is compared and nothing is decoded; whatever does not match
  // is declared JPEG.
  return base64_data.rfind("iVBORw0KGgo", 0) == 0 ? "image/png" : "image/jpeg";
}

}  // namespace

// Returns an error text, or nullopt once the answer has streamed completely. The order of steps
// matters: refuse, forget the old interaction, build the parts, install the cancel, send, check
// the status, stream, and only then seed. Failures that go through `report` are also printed and
// may be sent as crash reports; cancels, time-outs and stream errors are just returned.
std::optional<std::string> analyze_report(shell::AppHandle& window, ReportAnalysisRequest request,
                                          std::shared_ptr<AnalysisCancel> cancel,
                                          std::shared_ptr<InteractionState> interaction,
                                          const gemini::Settings& settings) {
  using namespace gemini;
  // Binds the environment lookup of the settings, so the reporting switch is read there.
  // send_with_retry gets it too and reports its own final failure.
  const auto report = [&](std::string_view scope, std::string message) {
    return errors::report_error(scope, std::move(message), settings.env);
  };

  const RequestEvents events(window, request.request_id);
  const std::string api_key = choose_api_key(settings);
  std::fprintf(stderr, "[vantrel] analyze_report: start (path=%s)\n", request.file_path.c_str());
  const bool has_images = request.scrubbed_images && !request.scrubbed_images->empty();
  // Text of white space alone says nothing about the report.
  const bool has_text = request.extracted_text && !text::trim_white_space(*request.extracted_text).empty();
  if (!has_images && !has_text) {
    // Refused before anything changes: the follow-up of the report on screen stays usable.
    std::fprintf(stderr, "[vantrel] analyze_report: %s\n", kNothingToSend);
    return std::string(kNothingToSend);
  }

  std::uint64_t generation = 0;
  {
    // The old id goes and the number rises under one lock, so a seeding still running for an
    // earlier analysis can be told apart. If that one carries 1 and this call makes it 2, its late
    // id is not stored.
    std::unique_lock lock(interaction->mutex);
    interaction->id.reset();
    generation = ++interaction->generation;
  }

  nlohmann::json parts = nlohmann::json::array();
  if (has_images) {
    std::printf("[scrub/image] adding %zu pages to payload\n", request.scrubbed_images->size());
    for (std::string& image : *request.scrubbed_images) {
      // The type is found first, because the next line moves the image's text away.
      std::string mime = image_mime_type(image);
      parts.push_back(inline_part(std::move(image), std::move(mime)));
    }
  }
  if (has_text) {
    Expected<std::string> scrubbed = scrub::scrub_report_text(*request.extracted_text);
    // Unscrubbed text must never leave the machine.
    if (!scrubbed) return report(kOperation, "Failed to scrub report text: " + scrubbed.error());
    std::printf("[scrub/text] adding %zu chars to payload\n", text::count_chars(*scrubbed));
    parts.push_back(text_part("Here is the text content of the report for reference:\n\n" + *scrubbed));
  }
  parts.push_back(text_part(kClosingInstruction));

  std::printf("\n========== GEMINI REQUEST ==========\nModel : %s\nFile  : %s\nParts : %zu\n%s\n\n",
              std::string(kModelName).c_str(), request.file_path.c_str(), parts.size(), std::string(37, '=').c_str());

  const std::string system_text = prompts::system_text(prompts::ANALYSIS_PROMPT, request.response_language);
  // Takes the parts now, since the next statement moves them into the request body. The seeding
  // thus repeats exactly what was sent.
  SeedJob seed{api_key, system_text, parts, generation};

  const std::string body = dump_body(stream_body(system_text, nlohmann::json::array({content("user", std::move(parts))}), kMaxOutputTokens));
  std::printf("[vantrel] request body size: %zu KB\n", body.size() / 1024);
  std::fflush(stdout);

  // Installing a new receiver ends an analysis still streaming on the same handle, so this must
  // come after the refusal above, which has to leave that stream alone.
  CancelReceiver cancelled = install_cancel(*cancel);
  auto sent = send_with_retry(stream_request(settings.base_url, api_key, body), kOperation,
                              send_options(settings, cancelled), report);
  // A cancel still gets its closing event. An error text has already been reported by
  // send_with_retry, so it is returned as it is and not reported twice.
  if (std::holds_alternative<SendCancelled>(sent)) return close_cancelled_before_body(events);
  if (auto* error = std::get_if<std::string>(&sent)) return std::move(*error);
  // The variant keeps ownership, so `sent` must live until the streaming below is over.
  net::Response& response = *std::get<std::unique_ptr<net::Response>>(sent);

  if (response.status() < 200 || response.status() > 299) {
    // The time allowed starts here, after the head has arrived, so waiting and retrying do not use
    // it up.
    const ErrorBody error_body = read_error_body(response, Clock::now() + settings.error_body_timeout, cancelled);
    if (error_body.cancelled) return close_cancelled_before_body(events);
    const std::string message = "Gemini API error (" + describe_status(response.status()) + "): " + error_body.text;
    std::fprintf(stderr, "[vantrel] %s\n", message.c_str());
    // No stream was opened, so the event that ends it for the window has to be sent here.
    events.request_error();
    return report(kOperation, message);
  }

  const StreamResult streamed =
      stream_response(events, response, std::move(cancelled), Clock::now() + settings.analysis_deadline);
  // Only the time-out needs a closing event from here; for Failed, which includes a cancel during
  // the stream, stream_response has sent one.
  switch (streamed.kind) {
    case StreamResult::Kind::TimedOut:
      events.request_error();
      return "Analysis timed out.";
    case StreamResult::Kind::Failed:
      return streamed.error;
    case StreamResult::Kind::Success:
      break;
  }
  // Seeding goes on after this call has returned. The job, the settings and the shared interaction
  // are held by the task itself, but the window is held by reference and must outlive it.
  window.async_runtime().spawn_blocking([&window, seed = std::move(seed), interaction, settings] {
    seed_interactions(window, seed, interaction, settings);
  });
  return std::nullopt;
}

}  // namespace vantrel::gemini
