/*
 * Parses JSON through a callback that stops at the first container past the depth bound, and turns
 * each parse failure into an error string with a null value.
 */
#include "json/bounded_parse.h"

namespace vantrel::json {
namespace {

// Not derived from nlohmann's exception, so it gets its own catch and message.
struct TooDeep {};

}  // namespace

ParsedJson parse_bounded_json(std::string_view text) {
  // depth counts the containers around the one that starts.
  const nlohmann::json::parser_callback_t bound = [](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
    // The outermost container has depth 0, so the 512th arrives with 511 and passes; the 513th
    // arrives with 512 and throws.
    if ((event == nlohmann::json::parse_event_t::object_start || event == nlohmann::json::parse_event_t::array_start) &&
        static_cast<std::size_t>(depth) >= kMaxJsonDepth)
      throw TooDeep{};
    return true;
  };
  try {
    return ParsedJson{nlohmann::json::parse(text, bound), {}};
  } catch (const TooDeep&) {
    return ParsedJson{nullptr, "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels"};
  } catch (const nlohmann::json::exception& e) {
    return ParsedJson{nullptr, e.what()};
  }
}

}  // namespace vantrel::json
