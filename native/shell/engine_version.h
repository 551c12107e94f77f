// The version of the web engine the window runs on, e.g. "2.48.3".
#pragma once

#include <string>

namespace vantrel::shell {

// The engine's run-time version (not the one compiled against). Safe from any thread.
std::string web_engine_version();

}  // namespace vantrel::shell
