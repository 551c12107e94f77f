// System prompts of the model requests and the response-language lines appended to them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantrel::prompts {

extern const std::string_view ANALYSIS_PROMPT;
extern const std::string_view ANSWER_PROMPT;

// The instruction for one of en, fr, es, pt, hi, zh-CN, zh-TW (exact match), else none.
std::optional<std::string_view> response_language_instruction(std::string_view code);

// prompt, a blank line and the language instruction; the prompt alone when the
// language is absent or has no instruction.
std::string system_text(std::string_view prompt, const std::optional<std::string>& response_language);

}  // namespace vantrel::prompts
