/*
 * Turns the raw bytes of a stream into lines and each line into texts, a finish flag or an error.
 * LineBuffer is the only part with state: bytes go in through append, and take_line is called
 * until it has no complete line left. read_event_line looks at one line by itself and remembers
 * nothing between calls.
 */
#include "gemini/sse_parser.h"

#include <nlohmann/json.hpp>

#include "json/bounded_parse.h"
#include "text/utf8.h"

namespace vantrel::gemini {

void LineBuffer::append(std::string_view bytes) {
  // Taken bytes are erased only once they fill half the buffer or more, so an erase never moves
  // more bytes than it frees. With 10 bytes held, a start_ of 5 triggers it and 4 does not.
  if (start_ > 0 && start_ >= bytes_.size() / 2) {
    bytes_.erase(0, start_);
    start_ = 0;
  }
  bytes_.append(bytes);
}

// An empty line comes back as an empty string, so callers must test the optional and not the text.
std::optional<std::string> LineBuffer::take_line() {
  const std::size_t lf = bytes_.find('\n', start_);
  if (lf == std::string::npos) return std::nullopt;
  std::string line = bytes_.substr(start_, lf - start_);
  start_ = lf + 1;
  return line;
}

namespace {

// Prefers a string "message", then an error that is itself a string, then the whole value as
// compact JSON. The replace handler keeps dump from throwing on invalid UTF-8.
std::string error_message(const nlohmann::json& error) {
  if (error.is_object()) {
    auto it = error.find("message");
    if (it != error.end() && it->is_string()) return it->get<std::string>();
  }
  if (error.is_string()) return error.get<std::string>();
  return error.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

LineOutcome read_event_line(std::string_view raw_line) {
  LineOutcome outcome;
  const std::string decoded = text::decode_lossy(raw_line);
  // Trimming also removes the carriage return of a CRLF ending, which LineBuffer leaves in place.
  const std::string_view line = text::trim_white_space(decoded);
  constexpr std::string_view kPrefix = "data: ";
  if (line.substr(0, kPrefix.size()) != kPrefix) return outcome;
  const vantrel::json::ParsedJson parsed = vantrel::json::parse_bounded_json(line.substr(kPrefix.size()));
  if (!parsed.ok()) return outcome;
  const nlohmann::json& value = parsed.value;

  // Looks for an error before any text, so an outcome that carries an error has no texts and is
  // not finished.
  if (value.is_object()) {
    auto error = value.find("error");
    if (error != value.end()) {
      outcome.error = error_message(*error);
      return outcome;
    }
  }

  // A pointer token such as 0 selects an array element but also matches an object key "0", so
  // candidates given as an object can still be read.
  static const nlohmann::json::json_pointer kParts("/candidates/0/content/parts");
  static const nlohmann::json::json_pointer kFinish("/candidates/0/finishReason");
  // contains() throws on an array index that is not a number; the pointers here are fixed,
  // but a value of another shape may still make at() throw, so each lookup is guarded.
  const auto lookup = [&](const nlohmann::json::json_pointer& pointer) -> const nlohmann::json* {
    try {
      if (!value.contains(pointer)) return nullptr;
      return &value.at(pointer);
    } catch (const nlohmann::json::exception&) {
      return nullptr;
    }
  };

  if (const nlohmann::json* parts = lookup(kParts); parts != nullptr && parts->is_array()) {
    for (const nlohmann::json& part : *parts) {
      if (!part.is_object()) continue;
      auto thought = part.find("thought");
      // Only a boolean true hides a part; the string "true" does not.
      if (thought != part.end() && thought->is_boolean() && thought->get<bool>()) continue;
      auto text = part.find("text");
      if (text == part.end() || !text->is_string()) continue;
      std::string fragment = text->get<std::string>();
      if (!fragment.empty()) outcome.texts.push_back(std::move(fragment));
    }
  }
  if (const nlohmann::json* finish = lookup(kFinish); finish != nullptr && finish->is_string()) {
    const std::string& reason = finish->get_ref<const std::string&>();
    // The comparison is exact, so "other" in lower case does count as finished.
    outcome.finished = !reason.empty() && reason != "OTHER";
  }
  return outcome;
}

}  // namespace vantrel::gemini
