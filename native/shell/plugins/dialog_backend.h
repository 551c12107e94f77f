// What the dialog plugin needs from the desktop: file choosers and message boxes.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vantrel::shell {

struct FileFilter {
  std::string name;
  std::vector<std::string> extensions;  // without the dot: "pdf"
};

struct OpenDialogOptions {
  std::optional<std::string> title;
  std::vector<FileFilter> filters;
  std::optional<std::string> default_path;
  bool multiple = false;
  bool directory = false;
};

struct SaveDialogOptions {
  std::optional<std::string> title;
  std::vector<FileFilter> filters;
  std::optional<std::string> default_path;  // a file name, or a path whose folder the dialog opens in
};

enum class MessageKind { Info, Warning, Error };
enum class MessageButtons { Ok, OkCancel, YesNo };

struct MessageDialogOptions {
  std::string message;
  std::optional<std::string> title;
  MessageKind kind = MessageKind::Info;
  MessageButtons buttons = MessageButtons::Ok;
  std::optional<std::string> ok_label;
  std::optional<std::string> cancel_label;
};

// Every method is called on the main thread, shows its dialog and returns at
// once; the callback comes later, on the main thread, exactly once.
class DialogBackend {
 public:
  virtual ~DialogBackend() = default;
  // The chosen paths; empty when the user cancels.
  virtual void open(const OpenDialogOptions& options, std::function<void(std::vector<std::string>)> done) = 0;
  // The chosen path; none when the user cancels.
  virtual void save(const SaveDialogOptions& options, std::function<void(std::optional<std::string>)> done) = 0;
  // True for OK/Yes; false for Cancel/No or a closed box.
  virtual void message(const MessageDialogOptions& options, std::function<void(bool)> done) = 0;
};

}  // namespace vantrel::shell
