// How an HTTP status is written in error texts: "429 Too Many Requests".
#pragma once

#include <string>

namespace vantrel::gemini {

// The code, one blank, and its canonical reason phrase or "<unknown status code>".
std::string describe_status(long code);

}  // namespace vantrel::gemini
