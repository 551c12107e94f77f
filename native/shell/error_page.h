// The page the shell shows in place of the app's page once its web process keeps dying.
#pragma once

#include <string>
#include <string_view>

namespace vantrel::shell {

// Static HTML, no script: the error and a "Try again" link to `page_url` (the app's own page,
// so the navigation lock lets it through).
std::string web_process_error_page(std::string_view page_url);

}  // namespace vantrel::shell
