// Bodies of analyze_report and ask_question. Both run as tasks on the shell's
// runtime; they emit inference_stream events on the way and return an error
// text on failure (none on success).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "shell/app_handle.h"
#include "gemini/settings.h"
#include "core/managed_state.h"
#include "core/requests.h"

namespace vantrel::gemini {

std::optional<std::string> analyze_report(shell::AppHandle& window, ReportAnalysisRequest request,
                                          std::shared_ptr<AnalysisCancel> cancel,
                                          std::shared_ptr<InteractionState> interaction,
                                          const gemini::Settings& settings);

std::optional<std::string> ask_question(shell::AppHandle& window, FollowUpRequest request,
                                        std::shared_ptr<AnalysisCancel> cancel,
                                        std::shared_ptr<InteractionState> interaction,
                                        const gemini::Settings& settings);

}  // namespace vantrel::gemini
