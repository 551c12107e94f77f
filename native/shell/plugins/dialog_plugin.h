// Plugin "dialog": open, save, message, confirm and ask through a DialogBackend.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "shell/plugin.h"
#include "shell/plugins/dialog_backend.h"

namespace vantrel::shell {

// Options as the page sends them: either wrapped as {"options": {...}} or flat.
// Throw ArgError naming the offending key.
OpenDialogOptions decode_open_options(const Invoke& inv);
SaveDialogOptions decode_save_options(const Invoke& inv);
// buttons: Ok for message, OkCancel for confirm, YesNo for ask.
MessageDialogOptions decode_message_options(const Invoke& inv, MessageButtons buttons);

// GTK's filter patterns are case-sensitive: "pdf" -> "*.[pP][dD][fF]".
std::string case_insensitive_pattern(std::string_view extension);

class DialogPlugin final : public Plugin {
 public:
  explicit DialogPlugin(std::shared_ptr<DialogBackend> backend);
  std::string name() const override { return "dialog"; }
  std::string page_script() const override;
  // open -> path, list of paths (multiple) or null; save -> path or null;
  // message -> null once closed; confirm and ask -> boolean.
  bool handle(Invoke& inv) override;

 private:
  std::shared_ptr<DialogBackend> backend_;
};

}  // namespace vantrel::shell
