// The edge of the window, end to end in the shell fixture: only the app's own
// top frame reaches the bridge, and a web process that dies brings the page
// back and is reported. (Downloads are not tried here: in a view under
// automation none starts, with or without the shell's refusal.)
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <thread>

#include "desktop.h"
#include "support/fake_crash_service.h"
#include "support/temp_dir.h"

namespace vantrel::e2e {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

// Every process below `root`, by walking the parent links in /proc.
std::map<pid_t, std::string> descendants_of(pid_t root) {
  std::map<pid_t, std::pair<pid_t, std::string>> all;  // pid -> (parent, command name)
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream in(entry.path() / "stat");
    std::string stat;
    std::getline(in, stat);
    auto open = stat.find('('), close = stat.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close + 4 >= stat.size()) continue;
    std::istringstream rest(stat.substr(close + 2));
    char state = 0;
    pid_t parent = 0;
    rest >> state >> parent;
    all[std::stoi(name)] = {parent, stat.substr(open + 1, close - open - 1)};
  }
  std::map<pid_t, std::string> out;
  std::set<pid_t> frontier = {root};
  while (!frontier.empty()) {
    std::set<pid_t> next;
    for (const auto& [pid, info] : all)
      if (frontier.contains(info.first) && !out.contains(pid)) {
        out[pid] = info.second;
        next.insert(pid);
      }
    frontier = std::move(next);
  }
  return out;
}

class PageBoundary : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    crash_ = std::make_unique<test::FakeCrashService>();
    home_ = std::make_unique<test::TempDir>();
    desktop_ = std::make_unique<Desktop>(DesktopOptions{
        .binary = VANTREL_SHELL_FIXTURE,
        .env = {{"SENTRY_DSN", crash_->dsn()},
                {"SHELL_FIXTURE_LOAD_FILE", (home_->path() / "loads.jsonl").string()}},
        .home = home_->path()});
    desktop_->wait_for_page();
  }
  static void TearDownTestSuite() {
    desktop_.reset();
    home_.reset();
    crash_.reset();
  }
  static WebDriver& wd() { return desktop_->driver(); }

  // What each start of the page reported, in order; waits (bounded) until there are `count`.
  static std::vector<json> wait_for_loads(std::size_t count) {
    std::vector<json> out;
    for (auto deadline = std::chrono::steady_clock::now() + 30s;;) {
      out.clear();
      std::ifstream in(home_->path() / "loads.jsonl");
      for (std::string line; std::getline(in, line);) out.push_back(json::parse(line, nullptr, false));
      if (out.size() >= count || std::chrono::steady_clock::now() > deadline) return out;
      std::this_thread::sleep_for(200ms);
    }
  }

  static inline std::unique_ptr<test::FakeCrashService> crash_;
  static inline std::unique_ptr<test::TempDir> home_;
  static inline std::unique_ptr<Desktop> desktop_;
};

TEST_F(PageBoundary, OnlyTheTopFrameOfTheAppReachesTheBridge) {
  // Each frame posts to the handler directly, as untrusted content would.
  json replies = wd().execute_async(R"JS(
    const done = arguments[0];
    const cases = [
      ['sandboxed version', 'allow-scripts', '', { cmd: 'plugin:app|version', args: {} }],
      ['sandboxed file read', 'allow-scripts', '', { cmd: 'read_upload_file', args: { path: '/etc/hostname' } }],
      ['same-origin frame', null, '', { cmd: 'echo', args: { from: 'frame' } }],
      ['guessed key', 'allow-scripts', '0'.repeat(64), { cmd: 'plugin:app|version', args: {} }],
    ];
    const replies = {};
    window.addEventListener('message', (e) => {
      replies[e.data.name] = e.data.reply;
      if (Object.keys(replies).length === cases.length) done(replies);
    });
    for (const [name, sandbox, prefix, request] of cases) {
      const frame = document.createElement('iframe');
      if (sandbox !== null) frame.setAttribute('sandbox', sandbox);
      frame.srcdoc = '<script>(' + String(function (name, message) {
        const answer = (reply) => parent.postMessage({ name, reply }, '*');
        try {
          window.webkit.messageHandlers.vantrel.postMessage(message).then(
            (r) => answer(typeof r === 'string' ? JSON.parse(r) : r), (e) => answer('rejected: ' + e));
        } catch (e) {
          answer('threw: ' + e);
        }
      }) + ')(' + JSON.stringify(name) + ', ' + JSON.stringify(prefix + JSON.stringify(request)) + ');<\/script>';
      document.body.appendChild(frame);
    }
    setTimeout(() => done(replies), 20000);
  )JS");
  auto refused = [](const std::string& key) { return json({{"ok", false}, {"error", "Command " + key + " not allowed by ACL"}}); };
  EXPECT_EQ(replies["sandboxed version"], refused("plugin:app|version")) << replies.dump();
  EXPECT_EQ(replies["sandboxed file read"], refused("read_upload_file")) << replies.dump();
  EXPECT_EQ(replies["same-origin frame"], refused("echo")) << replies.dump();
  // Without the key the text is no request at all.
  EXPECT_EQ(replies["guessed key"], json({{"ok", false}, {"error", "invalid request: not JSON"}})) << replies.dump();
  // The page itself is still served.
  EXPECT_EQ(desktop_->invoke("plugin:app|version"), json({{"ok", "1.2.0"}}));
}

TEST_F(PageBoundary, AWebProcessThatDiesBringsThePageBackAndIsReported) {
  // Last in the suite: the automation session ends with the web process.
  wd().execute("localStorage.setItem('boundary-setting', 'kept');");
  const std::size_t before = wait_for_loads(1).size();
  ASSERT_GE(before, 1u);
  std::vector<pid_t> killed;
  for (const auto& [pid, name] : descendants_of(getpid()))
    if (name.starts_with("WebKitWebProces")) {
      kill(pid, SIGKILL);
      killed.push_back(pid);
    }
  ASSERT_FALSE(killed.empty()) << "no web process below the test";

  // The page tells the app itself that it started again, and what its storage holds.
  std::vector<json> loads = wait_for_loads(before + 1);
  ASSERT_EQ(loads.size(), before + 1) << "the page did not come back";
  EXPECT_EQ(loads.back(), json({{"setting", "kept"}}));

  // One report for the crash, once the page has stayed up a while (the crash ended its burst).
  auto events = crash_->wait_for_events(1, 45s);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["level"], "error");
  EXPECT_EQ(events[0]["message"], "the web process crashed; the page was loaded again");
  EXPECT_EQ(events[0]["tags"]["error_scope"], "web_process");
  EXPECT_EQ(events[0]["tags"]["crash_count"], "1");
}

}  // namespace
}  // namespace vantrel::e2e
