// The shell's desktop plugins, as start-up adds them: shell, opener, dialog, fs.
// Their scopes come from the permission set; the page reaches them as
// "plugin:<name>|<command>".
#pragma once

#include <memory>

#include "shell/plugin.h"

namespace vantrel::shell {

std::unique_ptr<Plugin> make_shell_plugin();   // never starts a program
std::unique_ptr<Plugin> make_opener_plugin();  // URLs in scope go to the system's handler
std::unique_ptr<Plugin> make_dialog_plugin();  // native open/save dialogs and message boxes
std::unique_ptr<Plugin> make_fs_plugin();      // refuses every path outside its (empty) scope

}  // namespace vantrel::shell
