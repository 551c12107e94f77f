// Opening URLs with the desktop's default handler through GIO.
#include "shell/gtk/system_opener.h"

#include <gio/gio.h>

#include "shell/gtk/gobject_ptr.h"

namespace vantrel::shell::gtk {

std::optional<std::string> open_with_system(const std::string& url) {
  GError* raw = nullptr;
  if (g_app_info_launch_default_for_uri(url.c_str(), nullptr, &raw)) return std::nullopt;
  GErrorPtr error(raw);
  return std::string(error ? error->message : "no handler");
}

}  // namespace vantrel::shell::gtk
