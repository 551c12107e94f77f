/*
 * Walks a JSON value depth-first and gathers the "data" string of each inline part; an object's
 * own images come before those nested deeper.
 */
#include "support/inline_images.h"

namespace vantrel::test {
namespace {

void collect(const nlohmann::json& node, std::vector<std::string>& out) {
  if (node.is_object()) {
    for (const char* key : {"inline_data", "inlineData"}) {
      auto part = node.find(key);
      if (part != node.end() && part->is_object() && part->contains("data") && (*part)["data"].is_string())
        out.push_back((*part)["data"].get<std::string>());
    }
    // A matched part is walked as well; values that are neither object nor array end the
    // recursion.
    for (const auto& [_, value] : node.items()) collect(value, out);
  } else if (node.is_array()) {
    for (const auto& value : node) collect(value, out);
  }
}

}  // namespace

std::vector<std::string> inline_images_of(const nlohmann::json& body) {
  std::vector<std::string> out;
  collect(body, out);
  return out;
}

}  // namespace vantrel::test
