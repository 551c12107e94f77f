// Nothing from the page is ever saved to disk by the web view: no download
// entries in the context menu, and every download that starts anyway is cancelled.
#pragma once

#include <webkit2/webkit2.h>

namespace vantrel::shell::gtk {

// Removes the entries that download a link or media, or open one in a new
// window. Main thread.
void strip_download_entries(WebKitContextMenu* menu);

// Cancels each download of the context as it starts. Main thread, once per context.
void refuse_downloads(WebKitWebContext* context);

}  // namespace vantrel::shell::gtk
