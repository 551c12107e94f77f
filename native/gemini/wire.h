// The streamed-generation request format and the HTTP request record both Gemini endpoints use.
// Pure: builds values, sends nothing.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace vantrel::gemini {

inline constexpr std::string_view kModelName = "gemini-3-flash-preview";

// A POST with a JSON body, ready for the transport.
struct HttpRequest {
  std::string url;
  std::vector<std::string> headers;  // "Name: value" lines
  std::string body;
};

nlohmann::json text_part(std::string text);
nlohmann::json inline_part(std::string base64_data, std::string mime_type);
nlohmann::json content(std::string_view role, nlohmann::json parts);

// {"contents":…,"generationConfig":{"maxOutputTokens":…,"temperature":1.0},"system_instruction":{"parts":[{"text":…}]}}
nlohmann::json stream_body(const std::string& system_text, nlohmann::json contents, int max_output_tokens);

// Compact, members in byte order of their names, invalid UTF-8 replaced.
std::string dump_body(const nlohmann::json& body);

// The key goes in a header, never in the URL: URLs end up in logs.
HttpRequest stream_request(std::string_view base_url, const std::string& api_key, std::string body);
HttpRequest interactions_request(std::string_view base_url, const std::string& api_key, std::string body);

}  // namespace vantrel::gemini
