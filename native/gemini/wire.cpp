/*
 * Builds the JSON pieces, bodies and POST requests for the two Gemini endpoints. Parts go into a
 * content entry, contents into a stream body, and dump_body turns the body into the string that a
 * request carries. The request builders take that string as it is and do not check it.
 */
#include "gemini/wire.h"

namespace vantrel::gemini {
namespace {

// An empty key is sent as an empty header, not left out.
net::Headers json_post_headers(const std::string& api_key) {
  return {{"Content-Type", "application/json"}, {"x-goog-api-key", api_key}};
}

}  // namespace

nlohmann::json text_part(std::string text) { return nlohmann::json{{"text", std::move(text)}}; }

nlohmann::json inline_part(std::string base64_data, std::string mime_type) {
  return nlohmann::json{
      {"inline_data", nlohmann::json{{"data", std::move(base64_data)}, {"mime_type", std::move(mime_type)}}}};
}

nlohmann::json content(std::string_view role, nlohmann::json parts) {
  return nlohmann::json{{"parts", std::move(parts)}, {"role", role}};
}

nlohmann::json stream_body(const std::string& system_text, nlohmann::json contents, int max_output_tokens) {
  nlohmann::json body;
  body["contents"] = std::move(contents);
  body["generationConfig"] = nlohmann::json{{"maxOutputTokens", max_output_tokens}, {"temperature", 1.0}};
  // json::array is spelled out because a braced list holding one JSON value can be taken as a copy
  // of that value instead of an array.
  body["system_instruction"] = nlohmann::json{{"parts", nlohmann::json::array({text_part(system_text)})}};
  return body;
}

std::string dump_body(const nlohmann::json& body) {
  // With the default handler, dump throws on invalid UTF-8; replace puts U+FFFD there instead.
  return body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

net::Request stream_request(std::string_view base_url, const std::string& api_key, std::string body) {
  std::string url(base_url);
  // The path brings its own leading slash, so base_url is expected without a trailing one.
  url += "/v1beta/models/";
  url += kModelName;
  url += ":streamGenerateContent?alt=sse";
  return net::Request{std::move(url), json_post_headers(api_key), std::move(body)};
}

net::Request interactions_request(std::string_view base_url, const std::string& api_key, std::string body) {
  std::string url(base_url);
  url += "/v1beta/interactions";
  return net::Request{std::move(url), json_post_headers(api_key), std::move(body)};
}

}  // namespace vantrel::gemini
