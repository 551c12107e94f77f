#include "gemini/wire.h"

namespace vantrel::gemini {
namespace {

std::vector<std::string> json_post_headers(const std::string& api_key) {
  return {
      "Content-Type: application/json",
      // "Name;" is how libcurl sends a header with an empty value ("Name:" would remove it).
      api_key.empty() ? std::string("x-goog-api-key;") : "x-goog-api-key: " + api_key,
      // libcurl would add "Expect: 100-continue" to large bodies and wait for the server.
      "Expect:",
  };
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
  body["system_instruction"] = nlohmann::json{{"parts", nlohmann::json::array({text_part(system_text)})}};
  return body;
}

std::string dump_body(const nlohmann::json& body) {
  return body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

HttpRequest stream_request(std::string_view base_url, const std::string& api_key, std::string body) {
  std::string url(base_url);
  url += "/v1beta/models/";
  url += kModelName;
  url += ":streamGenerateContent?alt=sse";
  return HttpRequest{std::move(url), json_post_headers(api_key), std::move(body)};
}

HttpRequest interactions_request(std::string_view base_url, const std::string& api_key, std::string body) {
  std::string url(base_url);
  url += "/v1beta/interactions";
  return HttpRequest{std::move(url), json_post_headers(api_key), std::move(body)};
}

}  // namespace vantrel::gemini
