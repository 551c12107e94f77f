// The command table: the page's six commands that name no plugin.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "shell/builder.h"
#include "shell/invoke.h"
#include "core/managed_state.h"
#include "core/requests.h"

namespace vantrel::commands {

// The bodies of the two long commands; none on success, else the error text.
struct LongCommands {
  std::function<std::optional<std::string>(shell::AppHandle&, ReportAnalysisRequest, std::shared_ptr<AnalysisCancel>,
                                           std::shared_ptr<InteractionState>)>
      analyze_report;
  std::function<std::optional<std::string>(shell::AppHandle&, FollowUpRequest, std::shared_ptr<AnalysisCancel>,
                                           std::shared_ptr<InteractionState>)>
      ask_question;
};

// The bodies that talk to the Gemini API with the build's settings.
LongCommands gemini_long_commands();

// Takes one request: true for the six names (and replies, now for the quick
// commands or when its task ends for the long ones), false for any other name,
// leaving the request untouched. Main thread; the long commands run as detached
// tasks on the shell's runtime.
bool app_invoke_handler(shell::Invoke& inv, const LongCommands& bodies);

shell::CommandHandler make_app_invoke_handler(LongCommands bodies);

}  // namespace vantrel::commands
