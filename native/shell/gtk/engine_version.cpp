/*
 * Joins the version numbers reported by the loaded WebKitGTK library, not its headers, as
 * major.minor.micro.
 */
#include "shell/engine_version.h"

#include <webkit2/webkit2.h>

namespace vantrel::shell {

std::string web_engine_version() {
  return std::to_string(webkit_get_major_version()) + "." + std::to_string(webkit_get_minor_version()) + "." +
         std::to_string(webkit_get_micro_version());
}

}  // namespace vantrel::shell
