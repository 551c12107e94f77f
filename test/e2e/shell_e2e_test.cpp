// The desktop shell end to end: the fixture app under WebKitWebDriver on a
// private X display — page origin and serving, the request bridge, events,
// the permission set, the navigation lock, window and native dialogs.
#include <gtest/gtest.h>

#include <sched.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <memory>
#include <thread>

#include "desktop.h"
#include "support/temp_dir.h"

namespace vantrel::e2e {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;

// The TEST_F cases share one running app and one page, so whatever a test leaves behind meets the
// next one. They therefore unlisten what they listened to, close the boxes they opened and hand
// the focus back to the main window.
class Shell : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    desktop_ = std::make_unique<Desktop>(DesktopOptions{.binary = VANTREL_SHELL_FIXTURE});
    desktop_->wait_for_page();
    auto main = desktop_->wait_for_window("^Vantrel$");
    // A failed ASSERT returns from this function alone, with main_window_ still empty.
    ASSERT_TRUE(main) << "no window named Vantrel";
    main_window_ = *main;
  }
  // An inline static would otherwise live until static destruction; resetting it ends the app
  // while the test framework is still running.
  static void TearDownTestSuite() { desktop_.reset(); }

  void TearDown() override {
    // The app outlives the single test, so the display still shows the state the test failed in.
    // The null check covers a suite whose Desktop was never made.
    if (HasFailure() && desktop_) {
      // A picture is a courtesy; the failure is already recorded.
      std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
      // The test's name is part of the file name, so two failing tests in one run do not overwrite
      // each other's picture.
      desktop_->save_picture(std::filesystem::temp_directory_path() / ("shell-e2e-" + name + ".png"));
    }
  }

  static WebDriver& wd() { return desktop_->driver(); }

  static json invoke(const std::string& cmd, const json& args) { return desktop_->invoke(cmd, args); }
  // For commands that answer when a native box closes: a plain invoke would wait for the answer
  // while the test still has to press the key that brings it. The slot name ties this call to the
  // later wait_pending.
  static void start_invoke(const std::string& slot, const std::string& cmd, const json& args) {
    desktop_->start_invoke(slot, cmd, args);
  }
  static json wait_pending(const std::string& slot) { return desktop_->wait_for_invoke(slot); }

  // A window other than the main one whose name matches.
  static std::optional<std::string> wait_for_other_window(const std::string& name) {
    // A message box can carry the same title as the main window, so a search by name may list
    // both. With main_window_ "111" and the output "111\n222\n", the first id is passed over,
    // start moves to 4, and "222" is returned. After 20 seconds without another id the result is
    // empty.
    auto deadline = std::chrono::steady_clock::now() + 20s;
    while (std::chrono::steady_clock::now() < deadline) {
      RunResult r = run({"xdotool", "search", "--onlyvisible", "--name", name}, desktop_->env());
      std::size_t start = 0;
      while (start < r.out.size()) {
        std::size_t end = r.out.find('\n', start);
        std::string id = r.out.substr(start, end - start);
        // The ids are compared as text, so main_window_ has to be in the form xdotool prints.
        if (!id.empty() && id != main_window_) return id;
        // The last line may lack its newline. Going on from npos would wrap start round to 0 and
        // scan the same output again without end.
        if (end == std::string::npos) break;
        start = end + 1;
      }
      std::this_thread::sleep_for(200ms);
    }
    return std::nullopt;
  }

  static inline std::unique_ptr<Desktop> desktop_;
  static inline std::string main_window_;
};

TEST_F(Shell, PageComesFromTheAppOriginInASecureContext) {
  EXPECT_EQ(wd().url(), "vantrel://localhost/index.html");
  // The relative address resolves against the page's own origin, so this fetch also shows that the
  // app serves more than its start page. A rejected fetch calls done as well; the checks below
  // then fail on missing fields instead of waiting for the script timeout.
  json page = wd().execute_async(R"JS(
    const done = arguments[0];
    fetch('./data.json').then(async (r) => done({
      title: document.title,
      module: window.__fixtureModuleLoaded === true,
      secure: window.isSecureContext,
      subtle: typeof crypto.subtle === 'object',
      status: r.status,
      type: r.headers.get('content-type'),
      body: await r.json(),
    }), (e) => done({ error: String(e) }));
  )JS");
  EXPECT_EQ(page["title"], "Shell fixture");
  EXPECT_EQ(page["module"], true) << "module script not run: wrong content type?";
  EXPECT_EQ(page["secure"], true);
  // Browsers expose crypto.subtle in secure contexts alone, so this checks the effect as well as
  // the flag.
  EXPECT_EQ(page["subtle"], true);
  EXPECT_EQ(page["status"], 200);
  EXPECT_EQ(page["type"], "application/json");
  EXPECT_EQ(page["body"], json({{"fixture", true}}));
}

TEST_F(Shell, WindowHasItsTitleAndSize) {
  RunResult geometry = run({"xdotool", "getwindowgeometry", main_window_}, desktop_->env());
  // Searched for as a part of the output, because xdotool prints the window's id and position
  // around it.
  EXPECT_NE(geometry.out.find("Geometry: 800x1080"), std::string::npos) << geometry.out;
}

TEST_F(Shell, InvokeAnswersWithTheCommandsValueOrItsErrorText) {
  struct Case {
    const char* cmd;
    json args;
    json expected;  // {"ok": value} or {"error": text}
  };
  // The refusals differ in kind: some commands are refused by name, others pass that gate and are
  // refused for their path, program or address, and one is unknown. The texts are compared word
  // for word, so a refusal from the wrong gate fails too. The echo case sends bytes above 0x7f
  // both ways.
  const std::vector<Case> cases = {
      {"echo", {{"n", 1}, {"text", "caf\xc3\xa9 \xe2\x9c\x93"}},
       {{"ok", {{"n", 1}, {"text", "caf\xc3\xa9 \xe2\x9c\x93"}}}}},
      {"plugin:app|version", json::object(), {{"ok", "1.2.0"}}},
      {"plugin:app|identifier", json::object(), {{"ok", "org.mossbrooklabs.vantrel"}}},
      {"plugin:sentry|breadcrumb", json::object(), {{"error", "Command plugin:sentry|breadcrumb not allowed by ACL"}}},
      {"plugin:shell|spawn", {{"program", "/bin/sh"}}, {{"error", "Command plugin:shell|spawn not allowed by ACL"}}},
      {"plugin:fs|write_file", {{"path", "/tmp/x"}}, {{"error", "Command plugin:fs|write_file not allowed by ACL"}}},
      {"plugin:fs|read_file", {{"path", "/etc/hostname"}}, {{"error", "forbidden path: /etc/hostname"}}},
      {"plugin:shell|execute", {{"program", "/bin/sh"}, {"args", json::array()}},
       {{"error", "program not allowed on the configured shell scope: /bin/sh"}}},
      {"plugin:opener|open_url", {{"url", "file:///etc/hostname"}},
       {{"error", "Not allowed to open url file:///etc/hostname"}}},
      {"no_such_command", json::object(), {{"error", "command no_such_command not found"}}},
  };
  // EXPECT lets the remaining commands run after a mismatch, and the command's name tells which
  // one it was.
  for (const auto& c : cases) EXPECT_EQ(invoke(c.cmd, c.args), c.expected) << c.cmd;
}

TEST_F(Shell, ListenReceivesEmittedEventsUntilUnlistened) {
  // The first listener is removed before the second is added, then echo runs again. The script
  // does not take the answer to invoke as proof that the event has arrived: it polls for the first
  // event and awaits a promise that the second listener resolves.
  json result = wd().execute_async(R"JS(
    const done = arguments[0];
    const ipc = window.__VANTREL_IPC__;
    const first = [], second = [];
    (async () => {
      const unlistenFirst = await ipc.listen('echoed', (e) => first.push(e));
      let gotSecond;
      const secondArrived = new Promise((r) => { gotSecond = r; });
      await ipc.invoke('echo', { n: 1 });
      while (first.length < 1) await new Promise((r) => setTimeout(r, 20));
      await unlistenFirst();
      await unlistenFirst();  // twice is harmless
      const unlistenSecond = await ipc.listen('echoed', (e) => { second.push(e); gotSecond(); });
      await ipc.invoke('echo', { n: 2 });
      await secondArrived;
      await unlistenSecond();
      done({ first, second });
    })().catch((e) => done({ error: String(e) }));
  )JS");
  ASSERT_FALSE(result.contains("error")) << result.dump();
  // Still one entry after two echoes: the event with n = 2 did not reach the removed listener.
  ASSERT_EQ(result["first"].size(), 1u) << result.dump();
  EXPECT_EQ(result["first"][0]["event"], "echoed");
  EXPECT_EQ(result["first"][0]["payload"], json({{"n", 1}}));
  ASSERT_EQ(result["second"].size(), 1u) << result.dump();
  EXPECT_EQ(result["second"][0]["payload"], json({{"n", 2}}));
}

TEST_F(Shell, AReloadDropsThePreviousPagesListeners) {
  // The new page numbers its handlers from 1 again: a listener left over from
  // the old page would make every event arrive twice.
  wd().execute_async(R"JS(
    const done = arguments[0];
    window.__VANTREL_IPC__.listen('echoed', () => {}).then(() => done(true), (e) => done(String(e)));
  )JS");
  // The listener above is left registered on purpose. wait_for_page has to come before the next
  // script, which needs the new page's bridge.
  wd().execute("location.reload();");
  desktop_->wait_for_page();
  json count = wd().execute_async(R"JS(
    const done = arguments[0];
    const ipc = window.__VANTREL_IPC__;
    let seen = 0;
    (async () => {
      const unlisten = await ipc.listen('echoed', () => { seen++; });
      await ipc.invoke('echo', { after: 'reload' });
      while (seen < 1) await new Promise((r) => setTimeout(r, 20));
      await new Promise((r) => setTimeout(r, 0));  // every listener of one event is called in one go
      await unlisten();
      done(seen);
    })().catch((e) => done(String(e)));
  )JS");
  // A leftover listener would make this 2. On an error the script hands back its text, which is
  // unequal to 1 and is printed with the failure.
  EXPECT_EQ(count, 1);
  EXPECT_EQ(wd().url(), "vantrel://localhost/index.html");
}

TEST_F(Shell, EventsFromThePageArriveInOrder) {
  // The 200 calls are sent without awaiting one before the next, so many are under way together.
  // Promise.all covers their answers, not the events, hence the second wait. A lost event keeps
  // that loop going, so it shows up as a WebDriver timeout and not as a short list.
  json result = wd().execute_async(R"JS(
    const done = arguments[0];
    const ipc = window.__VANTREL_IPC__;
    const seen = [];
    (async () => {
      const unlisten = await ipc.listen('ordered', (e) => seen.push(e.payload));
      const sends = [];
      for (let i = 0; i < 200; i++) sends.push(ipc.invoke('plugin:event|emit', { event: 'ordered', payload: i }));
      await Promise.all(sends);
      while (seen.length < 200) await new Promise((r) => setTimeout(r, 20));
      await unlisten();
      done(seen);
    })().catch((e) => done({ error: String(e) }));
  )JS");
  ASSERT_TRUE(result.is_array()) << result.dump();
  ASSERT_EQ(result.size(), 200u);
  for (int i = 0; i < 200; ++i) EXPECT_EQ(result[i], i);
}

TEST_F(Shell, EmitsFromWorkerThreadsArriveInEachThreadsOrder) {
  // Four threads with 250 events apiece make the 1000 the loop waits for.
  json result = wd().execute_async(R"JS(
    const done = arguments[0];
    const ipc = window.__VANTREL_IPC__;
    const seen = [];
    (async () => {
      const unlisten = await ipc.listen('burst', (e) => seen.push(e.payload));
      await ipc.invoke('burst', { threads: 4, each: 250 });
      while (seen.length < 1000) await new Promise((r) => setTimeout(r, 20));
      await unlisten();
      done(seen);
    })().catch((e) => done({ error: String(e) }));
  )JS");
  ASSERT_TRUE(result.is_array()) << result.dump();
  ASSERT_EQ(result.size(), 1000u);
  // The next number expected from each thread; a thread seen for the first time starts at 0.
  // Arrivals (0,0), (1,0), (0,1), written as thread and seq, pass, since threads may interleave.
  // (0,0), (0,2) fails, because next[0] is 1 by then.
  std::map<int, int> next;
  for (const auto& p : result) {
    int thread = p["thread"], seq = p["seq"];
    ASSERT_EQ(seq, next[thread]) << "thread " << thread;
    next[thread] = seq + 1;
  }
}

TEST_F(Shell, NavigationAwayFromTheAppIsStopped) {
  // A mark on the window object lasts as long as the document does, so it tells a page that stayed
  // from one that was loaded again.
  wd().execute("window.__stillHere = true;");
  // Three ways out: a click on a link, a script changing to another host of the app's own scheme,
  // and a new window on a local file. The page and its mark carry over from one to the next.
  for (const char* how : {"click", "location", "open"}) {
    SCOPED_TRACE(how);
    if (std::string(how) == "click")
      wd().click(wd().find("#outside"));
    else if (std::string(how) == "location")
      wd().execute("location.href = 'vantrel://elsewhere/index.html';");
    else
      wd().execute("window.open('file:///etc/hostname', '_blank');");
    // A round trip through the shell: the navigation request went first.
    EXPECT_EQ(invoke("echo", {{"after", how}}), json({{"ok", {{"after", how}}}}));
    EXPECT_EQ(wd().url(), "vantrel://localhost/index.html");
    // The address alone would look right after a reload of the same page; the mark would be gone.
    EXPECT_EQ(wd().execute("return window.__stillHere === true;"), true);
  }
}

TEST_F(Shell, AlertShowsANativeMessageBoxWithoutBlockingThePage) {
  // An alert that blocked the page would hold up the return statement, and this call with it.
  json returned = wd().execute("alert('Hello from the page'); return 'went on';");
  EXPECT_EQ(returned, "went on");
  // The box has the main window's title, so a search by name alone could find the wrong one.
  auto box = wait_for_other_window("^Vantrel$");
  ASSERT_TRUE(box) << "no message box";
  desktop_->focus(*box);
  desktop_->key("Return");
  // Later tests send keys to whichever window has the focus.
  desktop_->focus(main_window_);
}

TEST_F(Shell, MessageAndConfirmAnswerWhenTheBoxCloses) {
  start_invoke("confirm", "plugin:dialog|confirm", {{"message", "Proceed?"}, {"title", "Fixture confirm"}});
  auto box = desktop_->wait_for_window("^Fixture confirm$");
  ASSERT_TRUE(box);
  // With the box still open the slot must hold no answer; otherwise the command replied before the
  // user did.
  EXPECT_EQ(wd().execute("return (window.__pendingInvokes || {}).confirm === undefined;"), true);
  desktop_->focus(*box);
  desktop_->key("Escape");
  // Dismissing the box counts as the answer false, not as an error.
  EXPECT_EQ(wait_pending("confirm"), json({{"ok", false}}));
  desktop_->focus(main_window_);

  start_invoke("ask", "plugin:dialog|ask", {{"message", "Really?"}, {"title", "Fixture ask"}});
  // The title differs from the first box's, so a window that is slow to close is not taken for
  // this one.
  box = desktop_->wait_for_window("^Fixture ask$");
  ASSERT_TRUE(box);
  desktop_->focus(*box);
  desktop_->key("Return");
  EXPECT_EQ(wait_pending("ask"), json({{"ok", true}}));
  desktop_->focus(main_window_);
}

TEST_F(Shell, OpenDialogGivesTheChosenPath) {
  auto file = desktop_->home() / "report.PDF";
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // dialog opens. Its extension is in capitals while the filter lists small letters.
  std::ofstream(file) << "%PDF-1.4\n";
  start_invoke("open", "plugin:dialog|open",
               {{"options", {{"multiple", false},
                             {"filters", {{{"name", "Report"}, {"extensions", {"pdf", "png", "jpg", "jpeg", "webp"}}}}}}}});
  auto dialog = desktop_->wait_for_window("^Open File$");
  ASSERT_TRUE(dialog) << "no open dialog";
  desktop_->choose_in_open_dialog(*dialog, file.string());
  EXPECT_EQ(wait_pending("open"), json({{"ok", file.string()}}));
  desktop_->focus(main_window_);

  start_invoke("cancelled", "plugin:dialog|open", {{"options", {{"multiple", false}}}});
  dialog = desktop_->wait_for_window("^Open File$");
  ASSERT_TRUE(dialog);
  desktop_->focus(*dialog);
  // One Escape may not close the dialog, so it is pressed up to three times, with 300 ms for the
  // window to go before it is looked for again. The loop does not fail by itself; the wait below
  // decides.
  for (int i = 0; i < 3 && !desktop_->window_gone(*dialog); ++i) {
    desktop_->key("Escape");
    std::this_thread::sleep_for(300ms);
  }
  // A cancelled dialog is a successful call whose value is null, so the page can tell it from a
  // refusal.
  EXPECT_EQ(wait_pending("cancelled"), json({{"ok", nullptr}}));
  desktop_->focus(main_window_);
}

TEST_F(Shell, SaveDialogGivesTheChosenPath) {
  // The file is not created here: the command gives back a path, and the test checks that path,
  // not a written file.
  auto target = desktop_->home() / "Vantrel-Report.pdf";
  start_invoke("save", "plugin:dialog|save",
               {{"options", {{"defaultPath", "Vantrel-Report.pdf"}, {"filters", {{{"name", "PDF"}, {"extensions", {"pdf"}}}}}}}});
  auto dialog = desktop_->wait_for_window("^Save File$");
  ASSERT_TRUE(dialog) << "no save dialog";
  desktop_->choose_in_save_dialog(*dialog, target.string());
  EXPECT_EQ(wait_pending("save"), json({{"ok", target.string()}}));
  desktop_->focus(main_window_);
}

// The page sees the cores the app may run on, not every core of the machine: it sizes its pool
// of OCR workers by that figure. The app inherits this test's affinity; pinned to one core, it
// says 1.
TEST(ShellCores, HardwareConcurrencyCountsTheCoresTheAppMayRunOn) {
  cpu_set_t mine;
  ASSERT_EQ(sched_getaffinity(0, sizeof mine, &mine), 0);
  // A running thread has at least one core in its mask, so the search ends. With the mask {2, 3},
  // first becomes 2, the plain binary must report 2 cores and the pinned one 1.
  int first = 0;
  while (!CPU_ISSET(first, &mine)) ++first;
  const vantrel::test::TempDir temp;
  const auto pinned = temp.path() / "pinned";
  // exec puts the app in the shell's place, so the process Desktop starts becomes the app itself,
  // and "$@" passes its arguments on. The stream must be closed before the launch, as Linux
  // refuses to execute a file still open for writing; the temporary sees to that.
  std::ofstream(pinned) << "#!/bin/sh\nexec taskset -c " << first << " '" << VANTREL_SHELL_FIXTURE << "' \"$@\"\n";
  // A newly written file has no execute permission.
  std::filesystem::permissions(pinned, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace);
  const struct {
    std::string binary;
    int cores;
  } cases[] = {{VANTREL_SHELL_FIXTURE, CPU_COUNT(&mine)}, {pinned.string(), 1}};
  for (const auto& c : cases) {
    // Declared inside the loop, so one app has ended before the next starts.
    Desktop desktop(DesktopOptions{.binary = c.binary});
    desktop.wait_for_page();
    EXPECT_EQ(desktop.driver().execute("return navigator.hardwareConcurrency;"), c.cores) << c.binary;
  }
}

// Closing the window ends the loop; the plugins' exit hooks run before the process ends.
TEST(ShellExit, ClosingTheWindowRunsTheExitHooks) {
  auto marker = std::filesystem::temp_directory_path() / ("shell-exit-" + std::to_string(::getpid()));
  // A marker left by an earlier process with the same id would end the wait below at once.
  std::filesystem::remove(marker);
  {
    Desktop desktop(DesktopOptions{.binary = VANTREL_SHELL_FIXTURE, .env = {{"SHELL_FIXTURE_EXIT_FILE", marker.string()}}});
    desktop.wait_for_page();
    // WebDriver's Close Window command, sent as a raw request.
    desktop.driver().request("DELETE", "/session/" + desktop.driver().session() + "/window");
    // The wait stays inside the block because leaving it destroys the Desktop, which could end the
    // app before its hooks have run.
    auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!std::filesystem::exists(marker) && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(100ms);
  }
  std::ifstream in(marker);
  // A marker that was never written gives an empty text, so a missing hook fails the comparison
  // below.
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "exit");
  std::filesystem::remove(marker);
}

// Web data lives under the XDG data folder: local storage survives a restart,
// also when the window closes right after the write; a cleared folder starts empty.
TEST(ShellWebData, LocalStorageSurvivesARestart) {
  std::string tmpl = (std::filesystem::temp_directory_path() / "shell-web-data-XXXXXX").string();
  // mkdtemp replaces the X's in the string's own buffer, so the path is built from tmpl after this
  // call and not before.
  ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
  std::filesystem::path home(tmpl);
  // Starts a fresh app on the same home folder and ends it on return, so the folder can be removed
  // between two calls.
  auto read_back = [&] {
    Desktop desktop(DesktopOptions{.binary = VANTREL_SHELL_FIXTURE, .home = home});
    desktop.wait_for_page();
    return desktop.driver().execute("return localStorage.getItem('vantrel_lang');");
  };
  {
    Desktop desktop(DesktopOptions{.binary = VANTREL_SHELL_FIXTURE, .home = home});
    desktop.wait_for_page();
    desktop.driver().execute("localStorage.setItem('vantrel_lang', 'fr');");
    // Follows the write directly, with no pause for the data to reach the disk.
    desktop.driver().request("DELETE", "/session/" + desktop.driver().session() + "/window");
  }
  EXPECT_TRUE(std::filesystem::exists(home / "data" / "org.mossbrooklabs.vantrel"));
  EXPECT_EQ(read_back(), "fr");

  std::filesystem::remove_all(home / "data" / "org.mossbrooklabs.vantrel");
  // getItem gives null for a key that does not exist, which arrives here as a JSON null.
  EXPECT_EQ(read_back(), nullptr);
  std::filesystem::remove_all(home);
}

}  // namespace
}  // namespace vantrel::e2e
