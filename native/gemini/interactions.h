// The Interactions request and reply format. Pure: no I/O.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace vantrel::gemini {

// "models/gemini-3-flash-preview"
std::string interactions_model();

// One input item per request part, same order; never drops one.
nlohmann::json parts_to_interaction_input(const std::vector<nlohmann::json>& parts);

// Input items for a JSON array of request parts; anything else gives none.
nlohmann::json interaction_input(const nlohmann::json& parts);

nlohmann::json text_item(std::string text);

// {"input":…,"model":…,["previous_interaction_id":…,]"system_instruction":"…"}
nlohmann::json interactions_body(nlohmann::json input, const std::string& system_text,
                                 const std::optional<std::string>& previous_interaction_id);

// Texts of output objects: "text", else the "text" of the first "content" element.
std::vector<std::string> collect_texts(const nlohmann::json& outputs);

// The answer of a follow-up reply: "outputs", else "steps" of type "model_output",
// else "output", else "candidates"; empty when none holds text.
std::string answer_text(const nlohmann::json& reply);

// The reply's string "id", if it has one (an empty string counts).
std::optional<std::string> reply_id(const nlohmann::json& reply);

// The reply's JSON text cut to whole characters of at most max_bytes bytes.
std::string quote_reply(const nlohmann::json& reply, std::size_t max_bytes = 300);

}  // namespace vantrel::gemini
