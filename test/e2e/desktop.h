// A desktop for end-to-end tests: a private Xvfb display (1920x1080), an
// in-memory GSettings backend, fresh XDG folders, WebKitWebDriver on a free
// port and one session running the app with --automation. Native dialogs are
// answered with xdotool, as a user would.
//
//   vantrel::e2e::Desktop desktop({.binary = VANTREL_E2E_APP});
//   auto& wd = desktop.driver();
//   wd.execute_async("const done = arguments[0]; ...");
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "process.h"
#include "webdriver.h"

namespace vantrel::e2e {

struct DesktopOptions {
  std::string binary;                              // the app executable
  std::vector<std::string> args = {"--automation"};
  Env env;                                         // extra environment for the app
  // The folder for the app's XDG data, cache and config; empty: a fresh one,
  // removed afterwards. A given folder is kept (runs can share web data).
  std::filesystem::path home;
  std::chrono::seconds session_timeout{90};
};

class Desktop {
 public:
  // Throws std::runtime_error (or WebDriverError) when any part cannot start.
  explicit Desktop(DesktopOptions options);
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;
  // Ends the session (the app closes), then the driver and the display.
  ~Desktop();

  WebDriver& driver() { return driver_; }
  const std::string& display() const { return display_; }
  // The fresh folder holding the app's XDG data, cache and config folders.
  const std::filesystem::path& home() const { return home_; }
  // The environment the app and xdotool see (DISPLAY, GSETTINGS_BACKEND, XDG_*).
  const Env& env() const { return env_; }

  // Waits until the page's document has loaded and window.__VANTREL_IPC__ is there.
  void wait_for_page(std::chrono::seconds timeout = std::chrono::seconds(30));

  // --- the page's bridge ---
  // Calls window.__VANTREL_IPC__.invoke and waits: {"ok": value} or {"error": text}.
  nlohmann::json invoke(const std::string& cmd, const nlohmann::json& args = nlohmann::json::object());
  // Starts a call without waiting (for calls a native dialog holds open); its
  // outcome, in the same form, is collected by wait_for_invoke(slot).
  void start_invoke(const std::string& slot, const std::string& cmd,
                    const nlohmann::json& args = nlohmann::json::object());
  // Null when the call has not ended within the timeout.
  nlohmann::json wait_for_invoke(const std::string& slot, std::chrono::seconds timeout = std::chrono::seconds(30));

  // --- native windows (xdotool) ---
  // Polls for a visible window whose name matches; gives its id, or none after timeout.
  std::optional<std::string> wait_for_window(const std::string& name,
                                             std::chrono::milliseconds timeout = std::chrono::seconds(20));
  bool window_gone(const std::string& id);
  void focus(const std::string& window);
  // xdotool key names: "ctrl+l", "Return", "Escape".
  void key(const std::string& keys);
  void type(const std::string& text);
  // Open dialog: ctrl+l, ctrl+a, the absolute path, a short pause, Return.
  void choose_in_open_dialog(const std::string& window, const std::string& path);
  // Save dialog: the name field has focus; ctrl+a, the path, Return.
  void choose_in_save_dialog(const std::string& window, const std::string& path);
  // The app's home screen: waits (30 s) for the "Choose your report" button, clicks it and gives
  // the open dialog's window. Throws std::runtime_error naming what never showed.
  std::string open_report_dialog();
  // open_report_dialog, the dialog answered with `report`, the focus given back to `main_window`.
  void choose_report(const std::filesystem::path& report, const std::string& main_window);
  // The page itself ignores interaction_ready: from now on its payload is kept in
  // window.__interaction for the test to wait on. Throws std::runtime_error when the listener
  // cannot be installed.
  void record_interaction_ready();
  // A PNG of the whole display as it shows now (ImageMagick's import). The web view draws
  // without composited layers, and WebKit's own snapshot for WebDriver then never answers.
  bool save_picture(const std::filesystem::path& file);

 private:
  RunResult xdotool(std::vector<std::string> args);

  std::filesystem::path home_;
  bool own_home_ = true;
  std::string display_;
  Env env_;
  Child xvfb_;
  Child webdriver_process_;
  WebDriver driver_{""};
};

}  // namespace vantrel::e2e
