// The resolved permission set of the main window, compiled in from native/capabilities/main.json.
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

namespace vantrel::manifest {

// The file's text as it was at build time.
std::string_view permission_set_text();
// Parsed; the build checks that the file is JSON, so this cannot fail at run time.
nlohmann::json resolved_permission_set();

}  // namespace vantrel::manifest
