// Every string in a JSON value, decoded, one per line: what a service reading the value sees,
// with no JSON escape hiding a name from a search.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace vantrel::test {

std::string texts_of(const nlohmann::json& value);

}  // namespace vantrel::test
