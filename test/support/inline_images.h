// The images a request to the Gemini service carries: the base64 data of every inline-data part,
// in either spelling of its key, wherever it stands in the body.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace vantrel::test {

std::vector<std::string> inline_images_of(const nlohmann::json& body);

}  // namespace vantrel::test
