// Native dialogs. GTK 3's filter patterns are case-sensitive, so every
// extension becomes a pattern that matches any letter case.
#include "shell/gtk/gtk_dialogs.h"

#include <filesystem>

#include "shell/gtk/gobject_ptr.h"
#include "shell/plugins/dialog_plugin.h"

namespace vantrel::shell::gtk {

namespace {

// Borrowed, with no reference held: whoever sets it must reset it to null when the window is
// destroyed. While null, dialogs open without a parent.
GtkWindow* g_parent = nullptr;

void add_filters(GtkFileChooser* chooser, const std::vector<FileFilter>& filters) {
  for (const auto& f : filters) gtk_file_chooser_add_filter(chooser, make_file_filter(f));  // takes the floating ref
}

// Opens the dialog in the folder of default_path, and for a save dialog
// proposes its file name.
void apply_default_path(GtkFileChooser* chooser, const std::optional<std::string>& default_path, bool save) {
  if (!default_path || default_path->empty()) return;
  namespace fs = std::filesystem;
  fs::path p(*default_path);
  std::error_code ec;
  // The error_code overloads return false for a missing or unreadable path instead of throwing.
  if (fs::is_directory(p, ec)) {
    gtk_file_chooser_set_current_folder(chooser, p.c_str());
    return;
  }
  // For /home/u/report.pdf the folder becomes /home/u, and a save dialog also proposes report.pdf.
  // A bare report.pdf has no parent, so only the name is used.
  if (p.has_parent_path() && fs::is_directory(p.parent_path(), ec))
    gtk_file_chooser_set_current_folder(chooser, p.parent_path().c_str());
  if (save && p.has_filename()) gtk_file_chooser_set_current_name(chooser, p.filename().c_str());
}

// Carries the caller's callback and the owning reference to the native chooser from open or save
// to the response handler, which releases both.
template <class Done>
struct ChooserCall {
  GtkFileChooserNative* native;
  Done done;
};

// Takes ownership of the call, so it must run once per dialog. Any response but accept passes an
// empty list to done.
void on_open_response(GtkNativeDialog* dialog, gint response, gpointer data) {
  std::unique_ptr<ChooserCall<std::function<void(std::vector<std::string>)>>> call(
      static_cast<ChooserCall<std::function<void(std::vector<std::string>)>>*>(data));
  std::vector<std::string> paths;
  if (response == GTK_RESPONSE_ACCEPT) {
    GSList* files = gtk_file_chooser_get_filenames(GTK_FILE_CHOOSER(dialog));
    // The caller owns both the list and its strings: each name is freed once copied, then the list
    // itself.
    for (GSList* it = files; it; it = it->next) {
      paths.emplace_back(static_cast<const char*>(it->data));
      g_free(it->data);
    }
    g_slist_free(files);
  }
  // Held until the handler returns, so the chooser outlives the done callback and is then
  // released.
  GObjectPtr<GtkFileChooserNative> owned(call->native);
  call->done(std::move(paths));
}

void on_save_response(GtkNativeDialog* dialog, gint response, gpointer data) {
  std::unique_ptr<ChooserCall<std::function<void(std::optional<std::string>)>>> call(
      static_cast<ChooserCall<std::function<void(std::optional<std::string>)>>*>(data));
  std::optional<std::string> path;
  if (response == GTK_RESPONSE_ACCEPT) {
    GCharPtr name(gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog)));
    // The name is null when the choice has no local path; done then gets nullopt, as it does on
    // cancel.
    if (name) path = name.get();
  }
  GObjectPtr<GtkFileChooserNative> owned(call->native);
  call->done(std::move(path));
}

struct MessageCall {
  std::function<void(bool)> done;
};

void on_message_response(GtkDialog* dialog, gint response, gpointer data) {
  std::unique_ptr<MessageCall> call(static_cast<MessageCall*>(data));
  // The dialog is gone before done runs. GTK owns this toplevel, so it is destroyed here, not
  // unreferenced like the choosers.
  gtk_widget_destroy(GTK_WIDGET(dialog));
  // Stock yes/no buttons answer YES; stock OK and custom confirm buttons answer OK. Everything
  // else, closing the dialog included, counts as false.
  call->done(response == GTK_RESPONSE_OK || response == GTK_RESPONSE_YES);
}

GtkMessageType message_type(MessageKind kind) {
  switch (kind) {
    case MessageKind::Warning: return GTK_MESSAGE_WARNING;
    case MessageKind::Error: return GTK_MESSAGE_ERROR;
    case MessageKind::Info: break;
  }
  return GTK_MESSAGE_INFO;
}

}  // namespace

void set_dialog_parent(GtkWindow* window) { g_parent = window; }

// Returns a floating reference: the chooser it is added to takes it, and any other caller must
// sink it.
GtkFileFilter* make_file_filter(const FileFilter& f) {
  GtkFileFilter* filter = gtk_file_filter_new();
  gtk_file_filter_set_name(filter, f.name.c_str());
  for (const auto& ext : f.extensions) gtk_file_filter_add_pattern(filter, case_insensitive_pattern(ext).c_str());
  return filter;
}

// Returns as soon as the dialog is shown; done runs later from the main loop, with the chosen
// paths.
void GtkDialogs::open(const OpenDialogOptions& options, std::function<void(std::vector<std::string>)> done) {
  std::string title = options.title.value_or(options.directory ? "Open Folder" : "Open File");
  GtkFileChooserNative* native = gtk_file_chooser_native_new(
      title.c_str(), g_parent,
      options.directory ? GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER : GTK_FILE_CHOOSER_ACTION_OPEN, "_Open", "_Cancel");
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(native);
  gtk_file_chooser_set_select_multiple(chooser, options.multiple);
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(native), TRUE);
  add_filters(chooser, options.filters);
  apply_default_path(chooser, options.default_path, false);
  // Freed by on_open_response, which also drops the chooser reference stored in it.
  auto* call = new ChooserCall<std::function<void(std::vector<std::string>)>>{native, std::move(done)};
  g_signal_connect(native, "response", G_CALLBACK(on_open_response), call);
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(native));
}

void GtkDialogs::save(const SaveDialogOptions& options, std::function<void(std::optional<std::string>)> done) {
  std::string title = options.title.value_or("Save File");
  GtkFileChooserNative* native =
      gtk_file_chooser_native_new(title.c_str(), g_parent, GTK_FILE_CHOOSER_ACTION_SAVE, "_Save", "_Cancel");
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(native);
  // GTK asks before an existing file is accepted, so the response arrives only after the user has
  // confirmed.
  gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(native), TRUE);
  add_filters(chooser, options.filters);
  apply_default_path(chooser, options.default_path, true);
  auto* call = new ChooserCall<std::function<void(std::optional<std::string>)>>{native, std::move(done)};
  g_signal_connect(native, "response", G_CALLBACK(on_save_response), call);
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(native));
}

void GtkDialogs::message(const MessageDialogOptions& options, std::function<void(bool)> done) {
  // One custom label is enough to leave out the stock buttons, whose texts are fixed; both buttons
  // are then added by hand.
  bool custom = options.ok_label || options.cancel_label;
  GtkButtonsType buttons = GTK_BUTTONS_OK;
  if (custom)
    buttons = GTK_BUTTONS_NONE;
  else if (options.buttons == MessageButtons::OkCancel)
    buttons = GTK_BUTTONS_OK_CANCEL;
  else if (options.buttons == MessageButtons::YesNo)
    buttons = GTK_BUTTONS_YES_NO;
  // The text goes through "%s", so a percent sign in the message is shown as it is and not read as
  // a format.
  GtkWidget* dialog = gtk_message_dialog_new(g_parent, static_cast<GtkDialogFlags>(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
                                             message_type(options.kind), buttons, "%s", options.message.c_str());
  if (custom) {
    // With MessageButtons::Ok there is a single button, and a cancel_label has no effect beyond
    // selecting the custom path.
    bool two = options.buttons != MessageButtons::Ok;
    if (two) {
      const char* no = options.buttons == MessageButtons::YesNo ? "_No" : "_Cancel";
      gtk_dialog_add_button(GTK_DIALOG(dialog), options.cancel_label ? options.cancel_label->c_str() : no,
                            GTK_RESPONSE_CANCEL);
    }
    const char* yes = options.buttons == MessageButtons::YesNo ? "_Yes" : "_OK";
    // YesNo with ok_label "Delete" and no cancel_label gives "_No" answering CANCEL and "Delete"
    // answering OK, never YES.
    gtk_dialog_add_button(GTK_DIALOG(dialog), options.ok_label ? options.ok_label->c_str() : yes, GTK_RESPONSE_OK);
  }
  // The default must name a response that a button really has: YES exists only on the stock yes/no
  // pair.
  gtk_dialog_set_default_response(
      GTK_DIALOG(dialog), !custom && options.buttons == MessageButtons::YesNo ? GTK_RESPONSE_YES : GTK_RESPONSE_OK);
  // Without a title of its own the dialog takes the parent's, or an empty one if there is no
  // parent or the parent has no title.
  const char* parent_title = g_parent ? gtk_window_get_title(g_parent) : nullptr;
  std::string title = options.title.value_or(parent_title ? parent_title : "");
  gtk_window_set_title(GTK_WINDOW(dialog), title.c_str());
  g_signal_connect(dialog, "response", G_CALLBACK(on_message_response), new MessageCall{std::move(done)});
  gtk_widget_show(dialog);
}

}  // namespace vantrel::shell::gtk
