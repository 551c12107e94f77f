// Native dialogs: GtkFileChooserNative for open/save, GtkMessageDialog for message boxes.
#pragma once

#include <gtk/gtk.h>

#include "shell/plugins/dialog_backend.h"

namespace vantrel::shell::gtk {

// Main thread only, as every DialogBackend method.
class GtkDialogs final : public DialogBackend {
 public:
  void open(const OpenDialogOptions& options, std::function<void(std::vector<std::string>)> done) override;
  void save(const SaveDialogOptions& options, std::function<void(std::optional<std::string>)> done) override;
  void message(const MessageDialogOptions& options, std::function<void(bool)> done) override;
};

// A GTK filter of the page's filter; its patterns match any letter case. Floating reference.
GtkFileFilter* make_file_filter(const FileFilter& filter);

// The window dialogs are transient for; set by the shell when it opens the window. Main thread.
void set_dialog_parent(GtkWindow* window);

}  // namespace vantrel::shell::gtk
