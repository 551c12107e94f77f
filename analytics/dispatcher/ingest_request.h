// The ingest request: batch body, headers and the User-Agent text. Pure.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analytics/client/system_info.h"
#include "analytics/config/url.h"

namespace vantrel::analytics {

using Headers = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  std::string method;
  std::string url;
  Headers headers;  // the request's own headers; client defaults are added when sent
  std::string body;
};

// Compact UTF-8 JSON, members in byte order of their names.
std::string json_text(const nlohmann::json& value);

// One JSON array of the batch's records, in batch order.
std::string batch_body(const std::vector<nlohmann::json>& batch);

// POST to the ingest URL with the batch as a JSON body.
HttpRequest build_ingest_request(const Url& ingest_url, const std::vector<nlohmann::json>& batch);

// "{osName}/{osVersion} {engineName}/{engineVersion} {locale}", nothing trimmed.
std::string user_agent_text(const SystemInfo& info);

}  // namespace vantrel::analytics
