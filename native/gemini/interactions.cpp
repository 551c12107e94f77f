/*
 * Converts request parts into Interactions input and reads answers back out of replies. On the way
 * out, each part becomes one item and interactions_body adds the model, the system text and the
 * optional earlier id. On the way back, answer_text tries several reply shapes through member,
 * first_element and string_member, which hand on a missing or mistyped value as nullptr, so an
 * unexpected shape ends in empty text, not an exception. The pointers these helpers return point
 * into the reply and are valid only while it lives unchanged.
 */
#include "gemini/interactions.h"

#include "text/utf8.h"
#include "gemini/wire.h"

namespace vantrel::gemini {
namespace {

nlohmann::json media_item(const nlohmann::json& inline_data) {
  nlohmann::json item;
  std::string mime_type = "application/octet-stream";
  std::string type = "image";
  if (inline_data.is_object()) {
    auto mime = inline_data.find("mime_type");
    if (mime != inline_data.end() && mime->is_string()) {
      mime_type = mime->get<std::string>();
      // An exact comparison: "APPLICATION/PDF" or "application/pdf; q=1" keeps the type "image".
      if (mime_type == "application/pdf") type = "document";
    }
    auto data = inline_data.find("data");
    // Copied whatever its JSON type, with null for an absent member, so that an item has data,
    // mime_type and type in every case.
    item["data"] = data != inline_data.end() ? *data : nlohmann::json(nullptr);
  } else {
    item["data"] = nullptr;
  }
  item["mime_type"] = mime_type;
  item["type"] = type;
  return item;
}

nlohmann::json input_item(const nlohmann::json& part) {
  if (part.is_object()) {
    // Looked up before text, so a part with both members becomes a media item and its text is not
    // sent.
    if (auto inline_data = part.find("inline_data"); inline_data != part.end()) return media_item(*inline_data);
    if (auto text = part.find("text"); text != part.end()) return nlohmann::json{{"text", *text}, {"type", "text"}};
  }
  // An empty item stands in for a part that has neither member, which keeps items and parts equal
  // in number and position.
  return text_item("");
}

// nullptr means the member is absent; a member that holds JSON null gives a pointer to that null.
const nlohmann::json* member(const nlohmann::json& value, const char* name) {
  if (!value.is_object()) return nullptr;
  auto it = value.find(name);
  return it == value.end() ? nullptr : &*it;
}

const nlohmann::json* first_element(const nlohmann::json* value) {
  if (value == nullptr || !value->is_array() || value->empty()) return nullptr;
  return &value->front();
}

// Accepts nullptr so that lookups can be chained without checks between them. An empty string is
// still a string and gives a non-null result.
const std::string* string_member(const nlohmann::json* value, const char* name) {
  if (value == nullptr) return nullptr;
  const nlohmann::json* m = member(*value, name);
  return m != nullptr && m->is_string() ? &m->get_ref<const std::string&>() : nullptr;
}

// The service's newer reply shape: steps of type "model_output" holding content items.
std::string steps_text(const nlohmann::json& steps) {
  std::string joined;
  for (const nlohmann::json& step : steps) {
    const std::string* type = string_member(&step, "type");
    // Keeps other steps, such as the user's own input or a thought, out of the answer.
    if (type == nullptr || *type != "model_output") continue;
    const nlohmann::json* items = member(step, "content");
    if (items == nullptr || !items->is_array()) continue;
    for (const nlohmann::json& item : *items) {
      const std::string* item_type = string_member(&item, "type");
      const std::string* text = string_member(&item, "text");
      if (item_type != nullptr && *item_type == "text" && text != nullptr) joined += *text;
    }
  }
  return joined;
}

}  // namespace

std::string interactions_model() { return "models/" + std::string(kModelName); }

nlohmann::json parts_to_interaction_input(const std::vector<nlohmann::json>& parts) {
  nlohmann::json items = nlohmann::json::array();
  for (const nlohmann::json& part : parts) items.push_back(input_item(part));
  return items;
}

nlohmann::json interaction_input(const nlohmann::json& parts) {
  if (!parts.is_array()) return nlohmann::json::array();
  return parts_to_interaction_input(parts.get<std::vector<nlohmann::json>>());
}

nlohmann::json text_item(std::string text) { return nlohmann::json{{"text", std::move(text)}, {"type", "text"}}; }

nlohmann::json interactions_body(nlohmann::json input, const std::string& system_text,
                                 const std::optional<std::string>& previous_interaction_id) {
  // json sorts members by name, so the order of the assignments below does not affect the text
  // that is sent.
  nlohmann::json body;
  body["input"] = std::move(input);
  body["model"] = interactions_model();
  // Without an earlier id the member is left out, not sent as null.
  if (previous_interaction_id) body["previous_interaction_id"] = *previous_interaction_id;
  body["system_instruction"] = system_text;
  return body;
}

std::vector<std::string> collect_texts(const nlohmann::json& outputs) {
  std::vector<std::string> texts;
  if (!outputs.is_array()) return texts;
  for (const nlohmann::json& output : outputs) {
    // Each output gives at most one text. Its own "text" wins even when empty; otherwise only the
    // first content element counts, so {"content":[{"text":"A"},{"text":"B"}]} gives just "A".
    if (const std::string* text = string_member(&output, "text")) {
      texts.push_back(*text);
    } else if (const std::string* inner = string_member(first_element(member(output, "content")), "text")) {
      texts.push_back(*inner);
    }
  }
  return texts;
}

std::string answer_text(const nlohmann::json& reply) {
  // An outputs array ends the search even if it holds no text:
  // {"outputs":[],"output":{"text":"x"}} gives "". A steps array without text, in contrast, lets
  // the search go on.
  if (const nlohmann::json* outputs = member(reply, "outputs"); outputs != nullptr && outputs->is_array()) {
    std::string joined;
    for (const std::string& text : collect_texts(*outputs)) joined += text;
    return joined;
  }
  if (const nlohmann::json* steps = member(reply, "steps"); steps != nullptr && steps->is_array()) {
    if (std::string joined = steps_text(*steps); !joined.empty()) return joined;
  }
  const nlohmann::json* output = member(reply, "output");
  if (output != nullptr) {
    // Only the first part is read, and an empty string there is returned as the answer without
    // trying output's own "text".
    if (const std::string* text = string_member(first_element(member(*output, "parts")), "text")) return *text;
    if (const std::string* text = string_member(output, "text")) return *text;
  }
  const nlohmann::json* candidate = first_element(member(reply, "candidates"));
  const nlohmann::json* content = candidate != nullptr ? member(*candidate, "content") : nullptr;
  const nlohmann::json* parts = content != nullptr ? member(*content, "parts") : nullptr;
  if (const std::string* text = string_member(first_element(parts), "text")) return *text;
  return {};
}

std::optional<std::string> reply_id(const nlohmann::json& reply) {
  if (const std::string* id = string_member(&reply, "id")) return *id;
  return std::nullopt;
}

std::string quote_reply(const nlohmann::json& reply, std::size_t max_bytes) {
  const std::string text = dump_body(reply);
  // The local variable text does not hide the namespace here, because a name before :: is looked
  // up only among namespaces, types and templates. The cut falls anywhere in the JSON, so the
  // quote may not parse.
  return std::string(text::cut_at_char_boundary(text, max_bytes));
}

}  // namespace vantrel::gemini
