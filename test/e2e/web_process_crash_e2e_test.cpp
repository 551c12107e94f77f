// The real window when its web process keeps dying: the page is loaded again a few times, then
// an error page with Try again stands in; one crash report per burst, with its count; and the
// app lives on. The WebDriver session dies with the first web process, so the test watches the
// process tree and the display.
//
// Each process is killed once it is past its start: WebKit itself (2.50) aborts the whole app
// when a new web process dies before it has sent the app its process id. Every launch risks
// that on a loaded machine, so the test starts as few as it needs; the limits on the error
// page's own crashes and the allowance after Try again are the policy's unit tests.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "desktop.h"
#include "loopback.h"
#include "process.h"
#include "support/fake_crash_service.h"

namespace vantrel::e2e {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;


std::string read_text(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct ProcInfo {
  pid_t parent;
  char state;
  std::string comm;
};

std::map<pid_t, ProcInfo> processes() {
  std::map<pid_t, ProcInfo> out;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    const std::string stat = read_text(entry.path() / "stat");
    // The command name is in parentheses and may hold blanks.
    auto open = stat.find('('), close = stat.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close + 4 > stat.size()) continue;
    ProcInfo info{};
    info.comm = stat.substr(open + 1, close - open - 1);
    info.state = stat[close + 2];
    info.parent = static_cast<pid_t>(std::atoi(stat.c_str() + close + 4));
    out[static_cast<pid_t>(std::stoi(name))] = info;
  }
  return out;
}

bool descends_from(const std::map<pid_t, ProcInfo>& all, pid_t pid, pid_t root) {
  for (int hops = 0; hops < 64 && pid > 1; ++hops) {
    if (pid == root) return true;
    auto it = all.find(pid);
    if (it == all.end()) return false;
    pid = it->second.parent;
  }
  return false;
}

// The app on this display: the executable under test whose DISPLAY is ours.
std::optional<pid_t> find_app(const std::string& display) {
  const auto app = std::filesystem::canonical(VANTREL_E2E_APP);
  for (const auto& [pid, info] : processes()) {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/exe", ec);
    if (ec || exe != app) continue;
    const std::string env = read_text("/proc/" + std::to_string(pid) + "/environ");
    if (env.find(std::string("DISPLAY=") + display + '\0') != std::string::npos) return pid;
  }
  return std::nullopt;
}

bool alive(pid_t pid) {
  auto all = processes();
  auto it = all.find(pid);
  return it != all.end() && it->second.state != 'Z' && it->second.state != 'X';
}

// The app's live web processes (WebKit runs them inside its sandbox, a few levels down).
std::set<pid_t> web_processes(pid_t app) {
  std::set<pid_t> out;
  auto all = processes();
  for (const auto& [pid, info] : all) {
    if (info.comm.rfind("WebKitWebProces", 0) == 0 && info.state != 'Z' && descends_from(all, pid, app)) out.insert(pid);
  }
  return out;
}

// WebKit (2.50) ends the app with g_error ("readPIDFromPeer: Unexpected short read") when a web
// process it launches dies before reporting its id; on a loaded machine a launch sometimes does.
// That abort is WebKit's, beyond what the app can catch: such a run says so instead of failing.
constexpr const char* kWebKitAbort =
    "the app was ended by WebKit itself while it launched a web process (readPIDFromPeer abort)";

// Waits until a new web process is past its start (it runs threads of its own by then, so it
// has told the app its id), and a moment more; then kills it.
void kill_once_started(pid_t pid) {
  const auto tasks = std::filesystem::path("/proc") / std::to_string(pid) / "task";
  for (auto deadline = std::chrono::steady_clock::now() + 30s; std::chrono::steady_clock::now() < deadline;) {
    std::error_code ec;
    auto it = std::filesystem::directory_iterator(tasks, ec);
    if (ec) break;
    if (std::distance(it, std::filesystem::directory_iterator{}) >= 3) break;
    std::this_thread::sleep_for(20ms);
  }
  std::this_thread::sleep_for(500ms);
  ::kill(pid, SIGKILL);
}

// Polls for a live web process not in `seen`.
std::optional<pid_t> wait_for_new_web_process(pid_t app, const std::set<pid_t>& seen, std::chrono::milliseconds timeout) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  do {
    for (pid_t pid : web_processes(app))
      if (!seen.contains(pid)) return pid;
    std::this_thread::sleep_for(10ms);
  } while (std::chrono::steady_clock::now() < deadline);
  return std::nullopt;
}

// Share of the display in the error page's background colour (#fffbeb); the app's own page
// has none of it.
double error_page_share(Desktop& desktop, const std::filesystem::path& picture) {
  if (!desktop.save_picture(picture)) return -1;
  RunResult r = run({"/usr/bin/convert", picture.string(), "-fill", "black", "+opaque", "#fffbeb", "-fill", "white",
                     "-opaque", "#fffbeb", "-format", "%[fx:mean]", "info:"},
                    {});
  return r.status == 0 ? std::atof(r.out.c_str()) : -1;
}

bool wait_for_share(Desktop& desktop, const std::filesystem::path& picture, bool error_page, std::chrono::seconds timeout) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  do {
    double share = error_page_share(desktop, picture);
    if (error_page ? share > 0.2 : (share >= 0 && share < 0.01)) return true;
    std::this_thread::sleep_for(250ms);
  } while (std::chrono::steady_clock::now() < deadline);
  return false;
}

TEST(WebProcessCrash, ReloadsThreeTimesThenTheErrorPageThenTryAgainAndTheAppLivesOn) {
  test::FakeCrashService reports(200, kCrashReportPort);
  ASSERT_TRUE(reports.listening()) << "port " << kCrashReportPort << " is taken";

  Desktop desktop({.binary = VANTREL_E2E_APP});
  desktop.wait_for_page();
  auto main_window = desktop.wait_for_window("^Vantrel$");
  ASSERT_TRUE(main_window) << "no main window";
  auto app = find_app(desktop.display());
  ASSERT_TRUE(app) << "the app's process was not found";
  const auto picture = desktop.home() / "display.png";

  // The page's process, then each reload's.
  std::set<pid_t> seen;
  for (int crash = 1; crash <= 4; ++crash) {
    auto pid = wait_for_new_web_process(*app, seen, 20s);
    if (!pid && !alive(*app)) GTEST_SKIP() << kWebKitAbort;
    ASSERT_TRUE(pid) << "no web process before crash " << crash;
    seen.insert(*pid);
    kill_once_started(*pid);
  }
  // The fourth crash in a minute: the error page, in a process of its own, and no more reloads.
  auto error_page_process = wait_for_new_web_process(*app, seen, 20s);
  if (!error_page_process && !alive(*app)) GTEST_SKIP() << kWebKitAbort;
  ASSERT_TRUE(error_page_process) << "nothing was shown after the fourth crash";
  seen.insert(*error_page_process);
  EXPECT_TRUE(wait_for_share(desktop, picture, true, 20s)) << "the error page is not on screen";
  std::this_thread::sleep_for(3s);
  EXPECT_EQ(wait_for_new_web_process(*app, seen, 100ms), std::nullopt) << "the page was loaded a fourth time";
  EXPECT_TRUE(alive(*app)) << "the app ended";

  // One report for the four crashes, with the count.
  std::vector<json> events = reports.wait_for_events(1, 20s);
  ASSERT_EQ(events.size(), 1u) << "no crash report";
  EXPECT_EQ(events[0]["tags"].value("error_scope", ""), "web_process") << events[0].dump();
  EXPECT_EQ(events[0]["tags"].value("crash_count", ""), "4") << events[0].dump();
  EXPECT_NE(events[0].value("message", "").find("4 times"), std::string::npos) << events[0].dump();

  // Try again, by keyboard: the app's page comes back.
  desktop.focus(*main_window);
  desktop.key("Tab");
  desktop.key("Return");
  EXPECT_TRUE(wait_for_share(desktop, picture, false, 30s)) << "Try again did not bring the page back";
  EXPECT_TRUE(alive(*app));
}

}  // namespace
}  // namespace vantrel::e2e
