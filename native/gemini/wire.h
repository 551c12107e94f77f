// The streamed-generation request format and the requests of both Gemini endpoints.
// Pure: builds values, sends nothing.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

#include "net/request.h"

namespace vantrel::gemini {

inline constexpr std::string_view kModelName = "gemini-3-flash-preview";

nlohmann::json text_part(std::string text);
nlohmann::json inline_part(std::string base64_data, std::string mime_type);
nlohmann::json content(std::string_view role, nlohmann::json parts);

// {"contents":…,"generationConfig":{"maxOutputTokens":…,"temperature":1.0},"system_instruction":{"parts":[{"text":…}]}}
nlohmann::json stream_body(const std::string& system_text, nlohmann::json contents, int max_output_tokens);

// Compact, members in byte order of their names, invalid UTF-8 replaced.
std::string dump_body(const nlohmann::json& body);

// A POST with a JSON body. The key goes in a header, never in the URL: URLs end up in logs.
net::Request stream_request(std::string_view base_url, const std::string& api_key, std::string body);
net::Request interactions_request(std::string_view base_url, const std::string& api_key, std::string body);

}  // namespace vantrel::gemini
