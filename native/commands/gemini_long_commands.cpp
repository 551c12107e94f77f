// Binds the command table's long commands to the Gemini bodies with the build's settings.
#include "commands/app_invoke_handler.h"
#include "gemini/long_commands.h"

namespace vantrel::commands {

LongCommands gemini_long_commands() {
  auto settings = std::make_shared<const gemini::Settings>(gemini::Settings::from_build());
  LongCommands bodies;
  bodies.analyze_report = [settings](shell::AppHandle& window, ReportAnalysisRequest request,
                                     std::shared_ptr<AnalysisCancel> cancel, std::shared_ptr<InteractionState> interaction) {
    return gemini::analyze_report(window, std::move(request), std::move(cancel), std::move(interaction), *settings);
  };
  bodies.ask_question = [settings](shell::AppHandle& window, FollowUpRequest request,
                                   std::shared_ptr<AnalysisCancel> cancel, std::shared_ptr<InteractionState> interaction) {
    return gemini::ask_question(window, std::move(request), std::move(cancel), std::move(interaction), *settings);
  };
  return bodies;
}

}  // namespace vantrel::commands
