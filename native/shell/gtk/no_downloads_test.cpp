// The context menu keeps its other entries and loses every download and
// new-window entry, wherever it stands.
#include "shell/gtk/no_downloads.h"

#include <gtest/gtest.h>

#include <vector>

namespace vantrel::shell::gtk {
namespace {

// Lists the actions in menu order, so comparing the result checks the order of the surviving
// entries as well as which ones survive.
std::vector<WebKitContextMenuAction> actions_of(WebKitContextMenu* menu) {
  std::vector<WebKitContextMenuAction> out;
  for (GList* i = webkit_context_menu_get_items(menu); i; i = i->next)
    out.push_back(webkit_context_menu_item_get_stock_action(WEBKIT_CONTEXT_MENU_ITEM(i->data)));
  return out;
}

TEST(ContextMenu, LosesDownloadAndNewWindowEntries) {
  WebKitContextMenu* menu = webkit_context_menu_new();
  // Thirteen entries, nine to be removed and four to stay. The first entry must go, and so must
  // several that stand next to each other, such as the five between the copy-image entry and the
  // final copy; a loop that lost its place after a removal would leave one of those behind.
  for (auto action : {WEBKIT_CONTEXT_MENU_ACTION_DOWNLOAD_LINK_TO_DISK, WEBKIT_CONTEXT_MENU_ACTION_OPEN_LINK,
                      WEBKIT_CONTEXT_MENU_ACTION_OPEN_LINK_IN_NEW_WINDOW, WEBKIT_CONTEXT_MENU_ACTION_COPY_LINK_TO_CLIPBOARD,
                      WEBKIT_CONTEXT_MENU_ACTION_OPEN_IMAGE_IN_NEW_WINDOW, WEBKIT_CONTEXT_MENU_ACTION_DOWNLOAD_IMAGE_TO_DISK,
                      WEBKIT_CONTEXT_MENU_ACTION_COPY_IMAGE_TO_CLIPBOARD, WEBKIT_CONTEXT_MENU_ACTION_OPEN_FRAME_IN_NEW_WINDOW,
                      WEBKIT_CONTEXT_MENU_ACTION_DOWNLOAD_VIDEO_TO_DISK, WEBKIT_CONTEXT_MENU_ACTION_OPEN_VIDEO_IN_NEW_WINDOW,
                      WEBKIT_CONTEXT_MENU_ACTION_DOWNLOAD_AUDIO_TO_DISK, WEBKIT_CONTEXT_MENU_ACTION_OPEN_AUDIO_IN_NEW_WINDOW,
                      WEBKIT_CONTEXT_MENU_ACTION_COPY})
    webkit_context_menu_append(menu, webkit_context_menu_item_new_from_stock_action(action));
  strip_download_entries(menu);
  EXPECT_EQ(actions_of(menu),
            (std::vector<WebKitContextMenuAction>{WEBKIT_CONTEXT_MENU_ACTION_OPEN_LINK,
                                                  WEBKIT_CONTEXT_MENU_ACTION_COPY_LINK_TO_CLIPBOARD,
                                                  WEBKIT_CONTEXT_MENU_ACTION_COPY_IMAGE_TO_CLIPBOARD,
                                                  WEBKIT_CONTEXT_MENU_ACTION_COPY}));
  // The menu came from webkit_context_menu_new with a reference owned here. The appended items
  // belong to the menu, so they need no release of their own.
  g_object_unref(menu);
}

}  // namespace
}  // namespace vantrel::shell::gtk
