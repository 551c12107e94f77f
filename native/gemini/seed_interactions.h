// Opens an interaction after a successful analysis, so follow-up questions can continue it.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>

#include "shell/app_handle.h"
#include "gemini/settings.h"
#include "core/managed_state.h"

namespace vantrel::gemini {

// Copies taken by the analysis before it sent its own request.
struct SeedJob {
  std::string api_key;
  std::string system_text;
  nlohmann::json parts;          // the analysis's request parts, closing instruction included
  std::uint64_t generation = 0;  // of InteractionState when the analysis cleared it
};

// One Interactions request. On success stores the id (unless a newer analysis has begun
// since) and emits interaction_ready; on failure prints one line to standard error.
void seed_interactions(shell::AppHandle& window, const SeedJob& job, const std::shared_ptr<InteractionState>& state,
                       const Settings& settings);

// Parses a whole reply body; the error is a one-line description.
struct ParsedReply {
  nlohmann::json value;
  std::string error;  // empty on success
};
ParsedReply parse_reply(const std::string& body);

}  // namespace vantrel::gemini
