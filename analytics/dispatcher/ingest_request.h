// The ingest request: batch body, headers and the User-Agent text. Pure.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "analytics/client/system_info.h"
#include "analytics/config/url.h"
#include "net/request.h"

namespace vantrel::analytics {

using net::Headers;

// Compact UTF-8 JSON, members in byte order of their names.
std::string json_text(const nlohmann::json& value);

// One JSON array of the batch's records, in batch order.
std::string batch_body(const std::vector<nlohmann::json>& batch);

// POST to the ingest URL with the batch as a JSON body; the request's own headers, to which the
// client's defaults are added when it is sent.
net::Request build_ingest_request(const Url& ingest_url, const std::vector<nlohmann::json>& batch);

// "{osName}/{osVersion} {engineName}/{engineVersion} {locale}", nothing trimmed.
std::string user_agent_text(const SystemInfo& info);

}  // namespace vantrel::analytics
