// RAII for the GLib/GObject resources the shell holds.
#pragma once

#include <glib-object.h>

#include <functional>
#include <memory>

namespace vantrel::shell::gtk {

struct GObjectUnref {
  void operator()(gpointer p) const {
    if (p) g_object_unref(p);
  }
};
template <class T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

struct GErrorFree {
  void operator()(GError* e) const {
    if (e) g_error_free(e);
  }
};
using GErrorPtr = std::unique_ptr<GError, GErrorFree>;

struct GFree {
  void operator()(gpointer p) const { g_free(p); }
};
using GCharPtr = std::unique_ptr<gchar, GFree>;

// Runs fn on the main thread: at once when called there, else from the main loop.
// Safe from any thread.
void run_on_main(std::function<void()> fn);

}  // namespace vantrel::shell::gtk
