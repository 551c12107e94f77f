// The desktop application: one GtkWindow with one WebKitWebView showing the
// page from the vantrel:// origin, the request bridge, event delivery, the
// navigation lock, WebDriver automation and the exit path.
#include <gtk/gtk.h>
#include <unistd.h>
#include <webkit2/webkit2.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "crash/client.h"
#include "shell/acl.h"
#include "shell/app_state.h"
#include "shell/bridge_key.h"
#include "shell/bridge_script.h"
#include "shell/builder.h"
#include "shell/error_page.h"
#include "shell/event_hub.h"
#include "shell/gtk/asset_scheme.h"
#include "shell/gtk/gobject_ptr.h"
#include "shell/gtk/gtk_dialogs.h"
#include "shell/gtk/no_downloads.h"
#include "shell/gtk/system_opener.h"
#include "shell/navigation.h"
#include "shell/plugins/app_plugin.h"
#include "shell/plugins/event_plugin.h"
#include "shell/plugins/inert_plugin.h"
#include "shell/router.h"
#include "shell/scopes.h"
#include "shell/usable_cores.h"
#include "shell/web_process_recovery.h"

namespace vantrel::shell {

namespace gtk {
namespace {

using nlohmann::json;

constexpr const char* kWindowLabel = "main";
// How long the exit path waits for WebKit's helper processes to end.
constexpr std::chrono::microseconds kHelperShutdownLimit = std::chrono::seconds(2);
// How long the exit path lets the loop deliver what is already queued.
constexpr std::chrono::microseconds kQueueDrainLimit = std::chrono::milliseconds(500);

// One pending reply to the page. WebKit objects are released on the main thread.
struct PendingReply {
  WebKitScriptMessageReply* reply;
  JSCContext* context;

  PendingReply(WebKitScriptMessageReply* r, JSCContext* c)
      : reply(webkit_script_message_reply_ref(r)), context(JSC_CONTEXT(g_object_ref(c))) {}
  PendingReply(const PendingReply&) = delete;
  PendingReply& operator=(const PendingReply&) = delete;
  ~PendingReply() {
    run_on_main([r = reply, c = context] {
      webkit_script_message_reply_unref(r);
      g_object_unref(c);
    });
  }
};

std::string envelope(bool ok, const json& value) {
  json e = ok ? json{{"ok", true}, {"value", value}} : json{{"ok", false}, {"error", value}};
  return e.dump(-1, ' ', false, json::error_handler_t::replace);
}

// The window's URL from the window record: a path relative to the app origin.
std::string page_url(const manifest::WindowConfig& window) {
  std::string url = window.url.empty() ? "index.html" : window.url;
  if (is_app_origin(url)) return url;
  while (!url.empty() && url.front() == '/') url.erase(0, 1);
  return std::string(kAppOrigin) + "/" + url;
}

std::string data_folder(const char* base, const std::string& identifier) {
  GCharPtr path(g_build_filename(base, identifier.c_str(), nullptr));
  return path.get();
}

class DesktopApp final : public App {
 public:
  DesktopApp(manifest::AppContext context, std::vector<std::unique_ptr<Plugin>> plugins, CommandHandler handler,
             std::shared_ptr<StateRegistry> state, bool automation)
      : context_(std::move(context)),
        plugins_(std::move(plugins)),
        acl_(context_.permissions),
        hub_([this] { run_on_main([this] { hub_.drain(); }); },
             [this](const std::string& event, const nlohmann::ordered_json& payload, const std::vector<PageListener>& listeners) {
               deliver(event, payload, listeners);
             }),
        handle_(hub_, std::move(state), context_.package_info),
        event_plugin_(hub_, kWindowLabel),
        app_plugin_(context_.package_info, context_.identifier),
        router_([this](std::string_view key, std::string_view label,
                       bool local) { return acl_.decide(key, label, local); },
                std::move(handler), &handle_),
        automation_(automation) {
    router_.add_plugin(event_plugin_);
    router_.add_plugin(app_plugin_);
    for (const char* name : {"image", "menu", "path", "resources", "tray", "webview", "window"}) {
      inert_.push_back(std::make_unique<InertPlugin>(name));
      router_.add_plugin(*inert_.back());
    }
    for (auto& p : plugins_) router_.add_plugin(*p);
    opener_scopes_ = acl_.decide("plugin:opener|open_url", kWindowLabel, true).scopes;
  }

  // Main thread. Plugins' set-up, the application's set-up step, then the window.
  void start(const SetupStep& setup) {
    for (auto& p : plugins_) p->setup(handle_);
    if (setup) setup(handle_);
    create_window();
  }

  [[noreturn]] void run() override {
    for (auto& p : plugins_) run_event(*p, RunEvent::Ready);
    gtk_main();
    // The loop has ended: exit hooks on this (main) thread, then leave without
    // static destructors, whatever threads are still running.
    for (auto& p : plugins_) run_event(*p, RunEvent::Exit);
    shut_down_web_data();
    std::fflush(stdout);
    std::fflush(stderr);
    _exit(exit_code_);
  }

 private:
  // WebKit writes the page's storage (local storage: the page's settings) from
  // its helper processes, a little after the page changes it; ending the
  // process at once can lose a change made just before the window closed.
  // Releasing the web context ends the helpers cleanly, which commits what is
  // pending; wait for them, for a bounded time.
  // First let the loop deliver what is queued (an automation reply to the
  // closing of the window, for one) while everything it refers to is alive;
  // after the release the loop never runs again: queued work would reach
  // freed state.
  void shut_down_web_data() {
    if (!web_context_) return;
    const gint64 drain_deadline = g_get_monotonic_time() + kQueueDrainLimit.count();
    while (g_main_context_pending(nullptr) && g_get_monotonic_time() < drain_deadline)
      g_main_context_iteration(nullptr, FALSE);
    g_object_unref(web_context_);
    web_context_ = nullptr;
    const gint64 deadline = g_get_monotonic_time() + kHelperShutdownLimit.count();
    while (has_live_child_processes() && g_get_monotonic_time() < deadline) g_usleep(5000);
  }

  // Children that have not ended yet; one that has ended stays a zombie, as
  // nothing reaps it without the loop.
  static bool has_live_child_processes() {
    GDir* dir = g_dir_open("/proc/self/task", 0, nullptr);
    if (!dir) return false;
    bool any = false;
    while (const char* tid = g_dir_read_name(dir)) {
      GCharPtr path(g_build_filename("/proc/self/task", tid, "children", nullptr));
      gchar* text = nullptr;
      if (g_file_get_contents(path.get(), &text, nullptr, nullptr)) {
        GCharPtr owned(text);
        gchar** pids = g_strsplit(text, " ", -1);
        for (gchar** pid = pids; *pid && !any; ++pid) any = **pid && is_alive(*pid);
        g_strfreev(pids);
      }
      if (any) break;
    }
    g_dir_close(dir);
    return any;
  }

  static bool is_alive(const char* pid) {
    GCharPtr path(g_build_filename("/proc", pid, "stat", nullptr));
    gchar* text = nullptr;
    if (!g_file_get_contents(path.get(), &text, nullptr, nullptr)) return false;
    GCharPtr owned(text);
    // The state follows the parenthesised command name, which may hold blanks.
    const char* close = std::strrchr(text, ')');
    return close && close[1] == ' ' && close[2] != 'Z' && close[2] != 'X';
  }

  void run_event(Plugin& p, RunEvent event) {
    try {
      p.on_run_event(handle_, event);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "[shell] plugin %s failed on a run event: %s\n", p.name().c_str(), e.what());
    }
  }

  const manifest::WindowConfig& window_config() const {
    for (const auto& w : context_.windows)
      if (w.label == kWindowLabel) return w;
    throw std::runtime_error("the application context has no window \"main\"");
  }

  void create_window() {
    const manifest::WindowConfig& config = window_config();

    GObjectPtr<WebKitWebsiteDataManager> data(webkit_website_data_manager_new(
        "base-data-directory", data_folder(g_get_user_data_dir(), context_.identifier).c_str(),
        "base-cache-directory", data_folder(g_get_user_cache_dir(), context_.identifier).c_str(), nullptr));
    web_context_ = webkit_web_context_new_with_website_data_manager(data.get());
    webkit_web_context_set_sandbox_enabled(web_context_, TRUE);
    // One page from memory that never navigates: no back-forward cache, small memory caches.
    webkit_web_context_set_cache_model(web_context_, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
    if (automation_) {
      webkit_web_context_set_automation_allowed(web_context_, TRUE);
      g_signal_connect(web_context_, "automation-started", G_CALLBACK(on_automation_started), this);
    }
    if (!context_.assets) throw std::runtime_error("the application context carries no assets");
    register_asset_scheme(web_context_, context_.assets.get());
    refuse_downloads(web_context_);

    WebKitUserContentManager* content = webkit_user_content_manager_new();
    webkit_user_content_manager_register_script_message_handler_with_reply(content, kBridgeHandlerName.data(),
                                                                            nullptr);
    g_signal_connect(content, "script-message-with-reply-received::vantrel", G_CALLBACK(on_message), this);
    add_script(content, bridge_script(bridge_key_.text()));
    add_script(content, usable_cores_script(usable_cores()));
    for (auto& p : plugins_)
      if (std::string script = p->page_script(); !script.empty()) add_script(content, script);

    view_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", web_context_, "user-content-manager",
                                         content, "is-controlled-by-automation", automation_ ? TRUE : FALSE,
                                         nullptr));
    g_object_unref(content);  // the view holds it
    // A text page with small transitions gains nothing from composited layers; without them the
    // web process starts sooner and holds far less memory (no GL context and its buffers).
    webkit_settings_set_hardware_acceleration_policy(webkit_web_view_get_settings(view_),
                                                     WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    g_signal_connect(view_, "decide-policy", G_CALLBACK(on_decide_policy), this);
    g_signal_connect(view_, "load-changed", G_CALLBACK(on_load_changed), this);
    g_signal_connect(view_, "web-process-terminated", G_CALLBACK(on_web_process_terminated), this);
    g_signal_connect(view_, "context-menu", G_CALLBACK(on_context_menu), nullptr);
    if (automation_) g_signal_connect(view_, "close", G_CALLBACK(on_view_close), this);

    window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window_), config.title.c_str());
    gtk_window_set_default_size(GTK_WINDOW(window_), static_cast<gint>(config.width),
                                static_cast<gint>(config.height));
    gtk_window_set_resizable(GTK_WINDOW(window_), config.resizable);
    gtk_window_set_decorated(GTK_WINDOW(window_), config.decorations);
    set_icon();
    gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));
    g_signal_connect(window_, "delete-event", G_CALLBACK(on_delete), this);
    g_signal_connect(window_, "destroy", G_CALLBACK(on_destroy), this);
    set_dialog_parent(GTK_WINDOW(window_));

    page_url_ = page_url(config);
    webkit_web_view_load_uri(view_, page_url_.c_str());
    if (config.visible) gtk_widget_show_all(window_);
    if (config.focus) gtk_widget_grab_focus(GTK_WIDGET(view_));
  }

  static void add_script(WebKitUserContentManager* content, const std::string& source) {
    WebKitUserScript* script =
        webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(content, script);
    webkit_user_script_unref(script);
  }

  void set_icon() {
    const manifest::Icon& icon = context_.default_window_icon;
    if (icon.width == 0 || icon.height == 0 || icon.rgba.size() != std::size_t{icon.width} * icon.height * 4) return;
    GBytes* bytes = g_bytes_new(icon.rgba.data(), icon.rgba.size());
    GObjectPtr<GdkPixbuf> pixbuf(gdk_pixbuf_new_from_bytes(bytes, GDK_COLORSPACE_RGB, TRUE, 8,
                                                           static_cast<int>(icon.width), static_cast<int>(icon.height),
                                                           static_cast<int>(icon.width * 4)));
    g_bytes_unref(bytes);
    gtk_window_set_default_icon(pixbuf.get());
    gtk_window_set_icon(GTK_WINDOW(window_), pixbuf.get());
  }

  // --- requests -----------------------------------------------------------

  static gboolean on_message(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply,
                             gpointer data) {
    auto* self = static_cast<DesktopApp*>(data);
    auto pending = std::make_shared<PendingReply>(reply, jsc_value_get_context(value));
    Responder responder([pending](bool ok, json v) {
      std::string text = envelope(ok, v);
      run_on_main([pending, text = std::move(text)] {
        JSCValue* answer = jsc_value_new_string(pending->context, text.c_str());
        webkit_script_message_reply_return_value(pending->reply, answer);
        g_object_unref(answer);
      });
    });
    if (!jsc_value_is_string(value)) {
      responder.reject("invalid request: expected a JSON text");
      return TRUE;
    }
    GCharPtr text(jsc_value_to_string(value));
    // Every frame can post to the handler; the main frame's address says
    // nothing about the sender. Only the top frame's bridge script has the key.
    std::string_view message = text.get();
    std::optional<std::string_view> request = self->bridge_key_.strip(message);
    const char* uri = webkit_web_view_get_uri(self->view_);
    const bool own_page = request && uri && is_app_origin(uri);
    self->router_.dispatch(request.value_or(message), kWindowLabel, own_page, std::move(responder));
    return TRUE;
  }

  // --- events -------------------------------------------------------------

  void deliver(const std::string& event, const nlohmann::ordered_json& payload, const std::vector<PageListener>& listeners) {
    if (!view_) return;
    nlohmann::ordered_json pairs = nlohmann::ordered_json::array();
    for (const auto& l : listeners) pairs.push_back({l.handler, l.id});
    nlohmann::ordered_json message = {{"event", event}, {"payload", payload}, {"listeners", pairs}};
    std::string text = message.dump(-1, ' ', false, json::error_handler_t::replace);
    GVariantDict args;
    g_variant_dict_init(&args, nullptr);
    g_variant_dict_insert(&args, "message", "s", text.c_str());
    GVariant* arguments = g_variant_ref_sink(g_variant_dict_end(&args));
    static const std::string body = event_delivery_body();
    webkit_web_view_call_async_javascript_function(view_, body.c_str(), -1, arguments, nullptr, nullptr, nullptr,
                                                   nullptr, nullptr);
    g_variant_unref(arguments);
  }

  static void on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer data) {
    // A new document: the old page's listeners are gone with it.
    if (event == WEBKIT_LOAD_COMMITTED) static_cast<DesktopApp*>(data)->hub_.page_load_started();
  }

  // --- navigation lock ----------------------------------------------------

  static gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                   gpointer data) {
    if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) {
      // WebKit's own choice for a response it cannot show is a download.
      if (webkit_response_policy_decision_is_mime_type_supported(WEBKIT_RESPONSE_POLICY_DECISION(decision)))
        webkit_policy_decision_use(decision);
      else
        webkit_policy_decision_ignore(decision);
      return TRUE;
    }
    if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION)
      return FALSE;
    auto* self = static_cast<DesktopApp*>(data);
    WebKitNavigationAction* action =
        webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    NavigationAction verdict = decide_navigation(uri ? uri : "", url_in_opener_scope, self->opener_scopes_);
    // One window only: a new-window request never opens one here.
    if (verdict == NavigationAction::Allow && type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) {
      // Try again, clicked on the error page: the page gets its reloads back.
      if (self->recovery_.showing_error_page() &&
          webkit_navigation_action_get_navigation_type(action) == WEBKIT_NAVIGATION_TYPE_LINK_CLICKED) {
        self->recovery_.retry_requested();
        self->cancel_load_timer();
      }
      webkit_policy_decision_use(decision);
      return TRUE;
    }
    webkit_policy_decision_ignore(decision);
    if (verdict == NavigationAction::OpenExternally) {
      if (auto error = open_with_system(uri)) std::fprintf(stderr, "[shell] opening a link failed: %s\n", error->c_str());
    }
    return TRUE;
  }

  // --- automation ---------------------------------------------------------

  static void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer data) {
    auto* self = static_cast<DesktopApp*>(data);
    WebKitApplicationInfo* info = webkit_application_info_new();
    webkit_application_info_set_name(info, self->context_.product_name.c_str());
    const auto& v = self->context_.package_info.version;
    webkit_application_info_set_version(info, static_cast<guint64>(v.major), static_cast<guint64>(v.minor),
                                        static_cast<guint64>(v.patch));
    webkit_automation_session_set_application_info(session, info);
    webkit_application_info_unref(info);
    g_signal_connect(session, "create-web-view", G_CALLBACK(on_create_web_view), self);
  }

  static WebKitWebView* on_create_web_view(WebKitAutomationSession*, gpointer data) {
    return static_cast<DesktopApp*>(data)->view_;
  }

  static void on_view_close(WebKitWebView*, gpointer data) {
    auto* self = static_cast<DesktopApp*>(data);
    if (self->window_) gtk_widget_destroy(self->window_);
  }

  // --- window life --------------------------------------------------------

  static gboolean on_delete(GtkWidget*, GdkEvent*, gpointer data) {
    auto* self = static_cast<DesktopApp*>(data);
    for (auto& p : self->plugins_) self->run_event(*p, RunEvent::ExitRequested);
    return FALSE;  // let it close
  }

  static void on_destroy(GtkWidget*, gpointer data) {
    auto* self = static_cast<DesktopApp*>(data);
    self->window_ = nullptr;
    self->view_ = nullptr;
    self->cancel_load_timer();
    set_dialog_parent(nullptr);
    gtk_main_quit();
  }

  static gboolean on_context_menu(WebKitWebView*, WebKitContextMenu* menu, GdkEvent*, WebKitHitTestResult*,
                                  gpointer) {
    strip_download_entries(menu);
    return FALSE;  // show what is left
  }

  // --- web process crashes -----------------------------------------------

  // An unexpected end of the web process leaves a blank view. The page is loaded again after a
  // short pause (its stored settings live on disk; what was on screen is gone), a few times a
  // minute at most; then the error page stands in. Nothing is loaded from inside this signal:
  // the view is still tearing the dead process down.
  static void on_web_process_terminated(WebKitWebView*, WebKitWebProcessTerminationReason reason, gpointer data) {
    if (reason == WEBKIT_WEB_PROCESS_TERMINATED_BY_API) return;
    auto* self = static_cast<DesktopApp*>(data);
    const char* why = reason == WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT ? "exceeded its memory limit" : "crashed";
    const auto now = std::chrono::steady_clock::now();
    const WebProcessRecovery::Plan plan = self->recovery_.crashed(now);
    const char* next = "nothing more is loaded";
    switch (plan.step) {
      case WebProcessRecovery::Step::ReloadPage:
        next = "the page is loaded again";
        self->schedule_load(plan.delay, false);
        break;
      case WebProcessRecovery::Step::ShowErrorPage:
        next = "the error page is shown";
        self->schedule_load(plan.delay, true);
        break;
      case WebProcessRecovery::Step::Wait:
        self->cancel_load_timer();
        break;
    }
    std::fprintf(stderr, "[shell] the web process %s; %s\n", why, next);
    self->last_crash_reason_ = why;
    self->send_burst_reports(now);
  }

  void cancel_load_timer() {
    if (load_timer_ != 0) g_source_remove(load_timer_);
    load_timer_ = 0;
  }

  void schedule_load(WebProcessRecovery::Duration delay, bool error_page) {
    cancel_load_timer();
    load_error_page_ = error_page;
    load_timer_ = g_timeout_add(static_cast<guint>(delay.count()), on_load_timer, this);
  }

  static gboolean on_load_timer(gpointer data) {
    auto* self = static_cast<DesktopApp*>(data);
    self->load_timer_ = 0;
    if (!self->view_) return G_SOURCE_REMOVE;
    if (self->load_error_page_) {
      // Shown as the content of the app's own address, so the navigation lock holds.
      const std::string html = web_process_error_page(self->page_url_);
      webkit_web_view_load_alternate_html(self->view_, html.c_str(), self->page_url_.c_str(), nullptr);
    } else {
      webkit_web_view_load_uri(self->view_, self->page_url_.c_str());
    }
    return G_SOURCE_REMOVE;
  }

  // One crash report a burst, with its count; a burst still open is looked at again when it
  // would end.
  void send_burst_reports(WebProcessRecovery::TimePoint now) {
    for (const auto& burst : recovery_.take_burst_reports(now)) {
      // Appended piece by piece: GCC's -O3 misreads a chain of string + as overlapping copies.
      std::string message = "the web process ";
      message += last_crash_reason_;
      if (burst.crashes != 1) {
        message += ' ';
        message += std::to_string(burst.crashes);
        message += " times in a row";
      }
      message += burst.gave_up ? "; reloading stopped and the error page was shown" : "; the page was loaded again";
      std::fprintf(stderr, "[shell] %s\n", message.c_str());
      crash::ScopeGuard scope;
      scope.set_tag("error_scope", "web_process");
      scope.set_tag("crash_count", std::to_string(burst.crashes));
      crash::capture_message(message, "error");
    }
    if (report_timer_ != 0) g_source_remove(report_timer_);
    report_timer_ = 0;
    if (auto end = recovery_.burst_ends_at()) {
      auto wait = std::chrono::ceil<std::chrono::milliseconds>(*end - now);
      report_timer_ = g_timeout_add(static_cast<guint>(std::max<long long>(wait.count(), 0)), on_report_timer, this);
    }
  }

  static gboolean on_report_timer(gpointer data) {
    auto* self = static_cast<DesktopApp*>(data);
    self->report_timer_ = 0;
    self->send_burst_reports(std::chrono::steady_clock::now());
    return G_SOURCE_REMOVE;
  }

  manifest::AppContext context_;
  std::vector<std::unique_ptr<Plugin>> plugins_;
  Acl acl_;
  EventHub hub_;
  ShellAppHandle handle_;
  EventPlugin event_plugin_;
  AppPlugin app_plugin_;
  std::vector<std::unique_ptr<InertPlugin>> inert_;
  Router router_;
  json opener_scopes_;
  const BridgeKey bridge_key_ = BridgeKey::random();
  bool automation_;
  int exit_code_ = 0;

  std::string page_url_;
  WebProcessRecovery recovery_;
  guint load_timer_ = 0;
  guint report_timer_ = 0;
  bool load_error_page_ = false;
  const char* last_crash_reason_ = "crashed";
  WebKitWebContext* web_context_ = nullptr;
  WebKitWebView* view_ = nullptr;
  GtkWidget* window_ = nullptr;
};

bool take_flag(int& argc, char** argv, const char* flag) {
  bool found = false;
  int out = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], flag) == 0)
      found = true;
    else
      argv[out++] = argv[i];
  }
  if (argc > 0) argc = out;
  return found;
}

}  // namespace
}  // namespace gtk

std::unique_ptr<App> ShellBuilder::build(manifest::AppContext context, int argc, char** argv) {
  bool automation = gtk::take_flag(argc, argv, "--automation");
  if (!gtk_init_check(&argc, &argv)) throw std::runtime_error("cannot open the display");
  // Own the default main context from here on, so work handed over from other
  // threads before the loop runs still waits for the main thread.
  g_main_context_acquire(g_main_context_default());

  auto app = std::make_unique<gtk::DesktopApp>(std::move(context), std::move(plugins_), std::move(handler_), state_,
                                               automation);
  try {
    app->start(setup_);
  } catch (const std::exception& e) {
    throw std::runtime_error(std::string("the shell could not be built: ") + e.what());
  }
  return app;
}

}  // namespace vantrel::shell
