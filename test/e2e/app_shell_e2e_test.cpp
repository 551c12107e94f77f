// The shell inside the real app (vantrel-e2e): the page from the app origin,
// application and plugin commands through the bridge, the permission set,
// events and the navigation lock.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "desktop.h"

namespace vantrel::e2e {
namespace {

using nlohmann::json;

// All tests of the suite share one app and one page, so globals, files or listeners that one
// leaves behind are there for the next. desktop_ is null outside set-up and tear-down, and ends
// with the suite, not at process exit.
class AppShell : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    desktop_ = std::make_unique<Desktop>(DesktopOptions{.binary = VANTREL_E2E_APP});
    desktop_->wait_for_page();
  }
  static void TearDownTestSuite() { desktop_.reset(); }
  static WebDriver& wd() { return desktop_->driver(); }
  static inline std::unique_ptr<Desktop> desktop_;
};

TEST_F(AppShell, WindowShowsThePageFromTheAppOrigin) {
  EXPECT_EQ(wd().url(), "vantrel://localhost/index.html");
  // Browsers offer crypto.subtle only in a secure context, so the app's own scheme has to count as
  // one.
  EXPECT_EQ(wd().execute("return window.isSecureContext && typeof crypto.subtle === 'object';"), true);
  auto window = desktop_->wait_for_window("^Vantrel$");
  ASSERT_TRUE(window);
  // Runs with the desktop's environment so that xdotool looks at the display the app is on.
  RunResult geometry = run({"xdotool", "getwindowgeometry", *window}, desktop_->env());
  EXPECT_NE(geometry.out.find("Geometry: 800x1080"), std::string::npos) << geometry.out;
}

TEST_F(AppShell, CommandsAnswerThroughTheBridge) {
  // The same file serves two cases below: read_upload_file returns its text, while the file system
  // plugin refuses its path.
  auto notes = desktop_->home() / "notes.txt";
  std::ofstream(notes) << "caf\xc3\xa9";
  struct Case {
    std::string cmd;
    json args;
    json expected;  // {"ok": value} or {"error": text}
  };
  // The refusals differ on purpose: a command outside the permission set, a path outside the
  // allowed scope, and a name that is unknown because command names are case-sensitive.
  const std::vector<Case> cases = {
      {"cancel_analysis", json::object(), {{"ok", nullptr}}},
      {"read_upload_file",
       {{"path", notes.string()}},
       {{"ok", {{"base64", nullptr}, {"isImage", false}, {"isPdf", false}, {"text", "caf\xc3\xa9"}}}}},
      {"plugin:app|version", json::object(), {{"ok", "1.2.0"}}},
      {"plugin:sentry|breadcrumb", json::object(), {{"error", "Command plugin:sentry|breadcrumb not allowed by ACL"}}},
      {"plugin:sentry|envelope", json::object(), {{"error", "Command plugin:sentry|envelope not allowed by ACL"}}},
      {"plugin:shell|spawn", json::object(), {{"error", "Command plugin:shell|spawn not allowed by ACL"}}},
      {"plugin:fs|read_file", {{"path", notes.string()}}, {{"error", "forbidden path: " + notes.string()}}},
      {"Analyze_Report", json::object(), {{"error", "command Analyze_Report not found"}}},
  };
  for (const auto& c : cases) EXPECT_EQ(desktop_->invoke(c.cmd, c.args), c.expected) << c.cmd;

  // A string where a boolean belongs. Only the start of the message is compared, so the detail
  // after it may vary.
  json bad = desktop_->invoke("set_error_reporting_allowed", {{"allowed", "yes"}});
  ASSERT_TRUE(bad.contains("error")) << bad.dump();
  EXPECT_TRUE(bad["error"].get<std::string>().starts_with(
      "invalid args `allowed` for command `set_error_reporting_allowed`"))
      << bad.dump();
}

TEST_F(AppShell, ListenReceivesAnEmittedEvent) {
  // No arguments are passed, so the completion callback is arguments[0]. listen is awaited before
  // the emit, otherwise the event could pass before anyone hears it. The final catch turns a
  // failure into a reply instead of a script timeout.
  json result = wd().execute_async(R"JS(
    const done = arguments[0];
    const ipc = window.__VANTREL_IPC__;
    (async () => {
      let got;
      const arrived = new Promise((r) => { got = r; });
      const unlisten = await ipc.listen('shell_check', (e) => got(e));
      await ipc.invoke('plugin:event|emit', { event: 'shell_check', payload: { n: 7 } });
      const e = await arrived;
      await unlisten();
      done({ event: e.event, payload: e.payload });
    })().catch((e) => done({ error: String(e) }));
  )JS");
  EXPECT_EQ(result, json({{"event", "shell_check"}, {"payload", {{"n", 7}}}}));
}

TEST_F(AppShell, NavigationAwayFromTheAppIsStopped) {
  // The marker lives on the window object, so it tells an untouched page from one that was
  // reloaded at the same address.
  wd().execute("window.__stillHere = true; location.href = 'file:///etc/hostname';");
  // A round trip through the shell: the navigation request went first.
  EXPECT_EQ(desktop_->invoke("cancel_analysis"), json({{"ok", nullptr}}));
  EXPECT_EQ(wd().url(), "vantrel://localhost/index.html");
  EXPECT_EQ(wd().execute("return window.__stillHere === true;"), true);
}

}  // namespace
}  // namespace vantrel::e2e
