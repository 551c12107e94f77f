// Plugin "dialog": decodes the page's options and answers from the backend's callbacks.
#include "shell/plugins/dialog_plugin.h"

#include <cctype>
#include <utility>

namespace vantrel::shell {

namespace {

using nlohmann::json;

// Turns a page command into a dialog request and the backend's callback into the page's answer.
// The handler picks a branch by command, and a decoder checks the arguments, throwing ArgError
// before the backend is called. Each callback holds its own copy of the responder, so the answer
// may come after the handler has returned. The decoders read from one object, either the nested
// options or the flat arguments, and that object is a reference into the Invoke, which has to stay
// alive while they run.
const json& options_of(const Invoke& inv) {
  // An "options" value that is not an object is passed over, and the flat arguments are read
  // instead.
  if (auto it = inv.args.find("options"); it != inv.args.end() && it->is_object()) return *it;
  return inv.args;
}

[[noreturn]] void fail(const Invoke& inv, const char* key, const char* why) {
  throw ArgError{arg_error_text(inv.command, key, why)};
}

// Absent and null both give nullopt, an empty string is kept as a value, and any other type
// throws.
std::optional<std::string> opt_string(const Invoke& inv, const json& o, const char* key) {
  auto it = o.find(key);
  if (it == o.end() || it->is_null()) return std::nullopt;
  if (!it->is_string()) fail(inv, key, "expected a string");
  return it->get<std::string>();
}

bool opt_bool(const Invoke& inv, const json& o, const char* key) {
  auto it = o.find(key);
  if (it == o.end() || it->is_null()) return false;
  if (!it->is_boolean()) fail(inv, key, "expected a boolean");
  return it->get<bool>();
}

// Builds the whole list or throws, so one bad entry rejects the call instead of being skipped.
// Errors name the key "filters" however deep the bad value sits.
std::vector<FileFilter> filters_of(const Invoke& inv, const json& o) {
  std::vector<FileFilter> out;
  auto it = o.find("filters");
  if (it == o.end() || it->is_null()) return out;
  if (!it->is_array()) fail(inv, "filters", "expected a list of {name, extensions}");
  for (const json& f : *it) {
    if (!f.is_object()) fail(inv, "filters", "expected a list of {name, extensions}");
    FileFilter filter;
    auto name = f.find("name");
    if (name != f.end() && !name->is_null()) {
      if (!name->is_string()) fail(inv, "filters", "a filter's name must be a string");
      filter.name = name->get<std::string>();
    }
    auto ext = f.find("extensions");
    // Unlike the name, extensions has no default: absent or null throws, while an empty list
    // passes.
    if (ext == f.end() || !ext->is_array()) fail(inv, "filters", "a filter needs a list of extensions");
    for (const json& e : *ext) {
      if (!e.is_string()) fail(inv, "filters", "extensions must be strings");
      filter.extensions.push_back(e.get<std::string>());
    }
    out.push_back(std::move(filter));
  }
  return out;
}

// "Warning" is lowered to "warning" and matches. An unknown string falls back to Info, but a value
// that is not a string throws in opt_string.
MessageKind kind_of(const Invoke& inv, const json& o) {
  auto k = opt_string(inv, o, "kind");
  if (!k) return MessageKind::Info;
  std::string lower;
  // std::tolower is undefined for negative values other than EOF, hence the cast to unsigned char
  // first.
  for (char c : *k) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  if (lower == "warning") return MessageKind::Warning;
  if (lower == "error") return MessageKind::Error;
  return MessageKind::Info;
}

}  // namespace

OpenDialogOptions decode_open_options(const Invoke& inv) {
  const json& o = options_of(inv);
  OpenDialogOptions out;
  out.title = opt_string(inv, o, "title");
  out.filters = filters_of(inv, o);
  out.default_path = opt_string(inv, o, "defaultPath");
  out.multiple = opt_bool(inv, o, "multiple");
  out.directory = opt_bool(inv, o, "directory");
  return out;
}

SaveDialogOptions decode_save_options(const Invoke& inv) {
  const json& o = options_of(inv);
  SaveDialogOptions out;
  out.title = opt_string(inv, o, "title");
  out.filters = filters_of(inv, o);
  out.default_path = opt_string(inv, o, "defaultPath");
  return out;
}

MessageDialogOptions decode_message_options(const Invoke& inv, MessageButtons buttons) {
  const json& o = options_of(inv);
  MessageDialogOptions out;
  auto message = o.find("message");
  if (message == o.end()) fail(inv, "message", "missing required key");
  // A null message ends up here and throws, whereas null counts as absent for the optional keys.
  if (!message->is_string()) fail(inv, "message", "expected a string");
  out.message = message->get<std::string>();
  out.title = opt_string(inv, o, "title");
  out.kind = kind_of(inv, o);
  out.buttons = buttons;
  out.ok_label = opt_string(inv, o, "okLabel");
  out.cancel_label = opt_string(inv, o, "cancelLabel");
  return out;
}

std::string case_insensitive_pattern(std::string_view extension) {
  if (extension == "*") return "*";  // "all files"
  std::string out = "*.";
  for (char c : extension) {
    unsigned char u = static_cast<unsigned char>(c);
    // Letters become a two-case set and other characters are copied, so "mp4" gives "*.[mM][pP]4".
    if (std::isalpha(u)) {
      out += '[';
      out += static_cast<char>(std::tolower(u));
      out += static_cast<char>(std::toupper(u));
      out += ']';
    } else {
      out += c;
    }
  }
  return out;
}

DialogPlugin::DialogPlugin(std::shared_ptr<DialogBackend> backend) : backend_(std::move(backend)) {}

std::string DialogPlugin::page_script() const {
  // The page's alert does not wait for the box to close; confirm gives the box's answer as a promise.
  return R"JS((function () {
  var ipc = window.__VANTREL_IPC__;
  if (!ipc) return;
  window.alert = function (message) {
    var text = arguments.length ? String(message) : '';
    ipc.invoke('plugin:dialog|message', { message: text }).catch(function () {});
  };
  window.confirm = function (message) {
    var text = arguments.length ? String(message) : '';
    return ipc.invoke('plugin:dialog|confirm', { message: text });
  };
})();
)JS";
}

bool DialogPlugin::handle(Invoke& inv) {
  Responder r = inv.responder;
  if (inv.command == "open") {
    OpenDialogOptions o = decode_open_options(inv);
    // The callback can outlive o, so it captures this copy of the flag.
    bool multiple = o.multiple;
    backend_->open(o, [r, multiple](std::vector<std::string> paths) {
      // An empty list means cancelled. Testing it before multiple makes a cancelled multiple
      // choice null rather than [], and keeps front() below off an empty vector.
      if (paths.empty()) return r.resolve(nullptr);
      if (multiple) return r.resolve(paths);
      r.resolve(paths.front());
    });
  } else if (inv.command == "save") {
    backend_->save(decode_save_options(inv), [r](std::optional<std::string> path) {
      if (path) return r.resolve(*path);
      r.resolve(nullptr);
    });
  } else if (inv.command == "message") {
    // The box has one button, so the bool carries no choice and is dropped.
    backend_->message(decode_message_options(inv, MessageButtons::Ok), [r](bool) { r.resolve(nullptr); });
  } else if (inv.command == "confirm") {
    backend_->message(decode_message_options(inv, MessageButtons::OkCancel), [r](bool yes) { r.resolve(yes); });
  } else if (inv.command == "ask") {
    backend_->message(decode_message_options(inv, MessageButtons::YesNo), [r](bool yes) { r.resolve(yes); });
  } else {
    // Nothing has been answered here; false leaves the reply to the caller.
    return false;
  }
  return true;
}

}  // namespace vantrel::shell
