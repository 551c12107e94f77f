// Hand-over of work to the GTK main thread.
#include <functional>

#include "shell/gtk/gobject_ptr.h"

namespace vantrel::shell::gtk {

namespace {
gboolean run_once(gpointer data) {
  std::unique_ptr<std::function<void()>> fn(static_cast<std::function<void()>*>(data));
  (*fn)();
  return G_SOURCE_REMOVE;
}
}  // namespace

void run_on_main(std::function<void()> fn) {
  g_main_context_invoke(nullptr, run_once, new std::function<void()>(std::move(fn)));
}

}  // namespace vantrel::shell::gtk
