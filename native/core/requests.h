// Arguments of the two long commands, as decoded by the command table.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vantrel {

struct ReportAnalysisRequest {
  std::string file_path;
  std::optional<std::string> extracted_text;
  std::optional<std::vector<std::string>> scrubbed_images;
  std::optional<std::string> raw_file_base64;
  std::optional<std::string> mime_type_hint;
  std::optional<std::string> response_language;
  std::optional<std::uint64_t> request_id;  // echoed in every event of this request
};

struct FollowUpRequest {
  std::string question;
  std::optional<std::string> context;
  std::optional<std::string> extracted_text;
  std::optional<std::string> response_language;
  std::optional<std::uint64_t> request_id;  // echoed in every event of this request
};

}  // namespace vantrel
