/*
 * Sorts context menu entries by their stock action and cancels downloads from a signal handler on
 * the web context. The two halves share no state: the first edits only the menu it is given, so it
 * has to run on each menu, while the second is connected once and then acts by itself.
 */
#include "shell/gtk/no_downloads.h"

#include <cstdio>

namespace vantrel::shell::gtk {

namespace {

bool is_download_or_new_window(WebKitContextMenuAction action) {
  switch (action) {
    case WEBKIT_CONTEXT_MENU_ACTION_DOWNLOAD_LINK_TO_DISK:
    case WEBKIT_CONTEXT_MENU_ACTION_DOWNLOAD_IMAGE_TO_DISK:
    case WEBKIT_CONTEXT_MENU_ACTION_DOWNLOAD_VIDEO_TO_DISK:
    case WEBKIT_CONTEXT_MENU_ACTION_DOWNLOAD_AUDIO_TO_DISK:
    case WEBKIT_CONTEXT_MENU_ACTION_OPEN_LINK_IN_NEW_WINDOW:
    case WEBKIT_CONTEXT_MENU_ACTION_OPEN_IMAGE_IN_NEW_WINDOW:
    case WEBKIT_CONTEXT_MENU_ACTION_OPEN_FRAME_IN_NEW_WINDOW:
    case WEBKIT_CONTEXT_MENU_ACTION_OPEN_VIDEO_IN_NEW_WINDOW:
    case WEBKIT_CONTEXT_MENU_ACTION_OPEN_AUDIO_IN_NEW_WINDOW:
      return true;
    default:
      return false;
  }
}

void on_download_started(WebKitWebContext*, WebKitDownload* download, gpointer) {
  std::fprintf(stderr, "[shell] a download was refused\n");
  webkit_download_cancel(download);
}

}  // namespace

void strip_download_entries(WebKitContextMenu* menu) {
  // Removing an entry changes the menu's own list, so the loop walks a shallow copy. Its nodes
  // stay valid after a removal, and since the copy only borrows the items, g_list_free releases
  // the nodes alone.
  GList* items = g_list_copy(webkit_context_menu_get_items(menu));
  for (GList* i = items; i; i = i->next) {
    auto* item = WEBKIT_CONTEXT_MENU_ITEM(i->data);
    if (is_download_or_new_window(webkit_context_menu_item_get_stock_action(item)))
      webkit_context_menu_remove(menu, item);
  }
  g_list_free(items);
}

void refuse_downloads(WebKitWebContext* context) {
  g_signal_connect(context, "download-started", G_CALLBACK(on_download_started), nullptr);
}

}  // namespace vantrel::shell::gtk
