/*
 * Walks a JSON value depth-first and joins its strings, each followed by a newline; object keys
 * and other scalars are left out.
 */
#include "support/json_texts.h"

namespace vantrel::test {
namespace {

void collect(const nlohmann::json& value, std::string& out) {
  if (value.is_string()) {
    out += value.get<std::string>();
    out += '\n';
  } else if (value.is_structured()) {
    for (const auto& item : value) collect(item, out);
  }
}

}  // namespace

std::string texts_of(const nlohmann::json& value) {
  std::string out;
  collect(value, out);
  return out;
}

}  // namespace vantrel::test
