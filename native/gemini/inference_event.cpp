/*
 * Turns the progress of a request into JSON events for the window. RequestEvents::emit adds the
 * stored request id to each payload, and the interaction_ready event takes the same way out
 * through emit_quietly, which swallows whatever the window's emit throws.
 */
#include "gemini/inference_event.h"

namespace vantrel::gemini {
namespace {

void emit_quietly(shell::AppHandle& window, const char* event, const nlohmann::ordered_json& payload) {
  try {
    window.emit(event, payload);
  } catch (...) {
    // A lost event must not end the stream or change its numbering.
  }
}

}  // namespace

nlohmann::ordered_json InferenceStreamPayload::to_json() const {
  // ordered_json keeps the order of these assignments; plain json would sort the names and put
  // is_done first.
  nlohmann::ordered_json out;
  out["text"] = text;
  out["seq"] = seq;
  out["is_done"] = is_done;
  out["is_error"] = is_error;
  out["request_id"] = request_id ? nlohmann::ordered_json(*request_id) : nlohmann::ordered_json(nullptr);
  return out;
}

void RequestEvents::emit(std::string text, std::uint64_t seq, bool is_done, bool is_error) const {
  emit_quietly(window, kInferenceStreamEvent,
               InferenceStreamPayload{std::move(text), seq, is_done, is_error, request_id}.to_json());
}

void RequestEvents::request_error() const { emit("", kRequestErrorSeq, true, true); }

void emit_interaction_ready(shell::AppHandle& window, const std::string& interaction_id) {
  emit_quietly(window, kInteractionReadyEvent, nlohmann::ordered_json(interaction_id));
}

}  // namespace vantrel::gemini
