/*
 * Builds the request's text parts from plain values, without sending anything.
 */
#include "analytics/dispatcher/ingest_request.h"

namespace vantrel::analytics {

std::string json_text(const nlohmann::json& value) {
  // The indent of -1 gives compact output. With `replace`, invalid UTF-8 becomes U+FFFD instead of
  // making dump throw.
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// An empty batch gives "[]".
std::string batch_body(const std::vector<nlohmann::json>& batch) {
  std::string out = "[";
  for (std::size_t i = 0; i < batch.size(); ++i) {
    if (i != 0) out.push_back(',');
    out += json_text(batch[i]);
  }
  out.push_back(']');
  return out;
}

net::Request build_ingest_request(const Url& ingest_url, const std::vector<nlohmann::json>& batch) {
  net::Request request;
  request.method = "POST";
  request.url = ingest_url.href;
  request.headers.emplace_back("Content-Type", "application/json");
  request.body = batch_body(batch);
  return request;
}

std::string user_agent_text(const SystemInfo& info) {
  // The blank before the locale stays when the locale is empty.
  return info.os_name + "/" + info.os_version + " " + info.engine_name + "/" + info.engine_version + " " +
         info.locale;
}

}  // namespace vantrel::analytics
