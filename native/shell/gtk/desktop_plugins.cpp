// The desktop plugins wired to GTK and to the permission set's scope checks.
#include "shell/desktop_plugins.h"

#include "shell/gtk/gtk_dialogs.h"
#include "shell/gtk/system_opener.h"
#include "shell/plugins/dialog_plugin.h"
#include "shell/plugins/fs_plugin.h"
#include "shell/plugins/opener_plugin.h"
#include "shell/plugins/shell_plugin.h"
#include "shell/scopes.h"

namespace vantrel::shell {

std::unique_ptr<Plugin> make_shell_plugin() { return std::make_unique<ShellPlugin>(program_in_shell_scope); }

// The plugin gets the same scope check and system opener that the desktop window's navigation lock
// uses, so a change to either function affects both paths.
std::unique_ptr<Plugin> make_opener_plugin() {
  return std::make_unique<OpenerPlugin>(url_in_opener_scope, gtk::open_with_system);
}

// A fresh GtkDialogs needs no window passed in: the parent is file-level state, set through
// set_dialog_parent.
std::unique_ptr<Plugin> make_dialog_plugin() { return std::make_unique<DialogPlugin>(std::make_shared<gtk::GtkDialogs>()); }

std::unique_ptr<Plugin> make_fs_plugin() { return std::make_unique<FsPlugin>(path_in_fs_scope); }

}  // namespace vantrel::shell
