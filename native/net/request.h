// The one HTTP request value every client of the backend builds and the transport sends.
// Pure: a record, no I/O.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace vantrel::net {

using Headers = std::vector<std::pair<std::string, std::string>>;

// A request that carries a body: POST unless `method` names another verb.
struct Request {
  std::string url;
  Headers headers;  // sent in this order; an empty value goes out as a header with no value
  std::string body;
  std::string method = "POST";
};

}  // namespace vantrel::net
