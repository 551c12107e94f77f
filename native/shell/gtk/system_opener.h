// The system's handler for a URL (the desktop's default browser, mail or phone program).
#pragma once

#include <optional>
#include <string>

namespace vantrel::shell::gtk {

// Main thread. An error text when no handler could be started.
std::optional<std::string> open_with_system(const std::string& url);

}  // namespace vantrel::shell::gtk
