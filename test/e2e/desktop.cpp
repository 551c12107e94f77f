// The desktop for end-to-end tests.
#include "desktop.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace vantrel::e2e {

namespace {

using namespace std::chrono_literals;

// An empty path gets a new unique folder under the system temp directory, while a given path is
// used as it stands. Subfolders that already exist are accepted, so several runs can use the same
// home.
std::filesystem::path make_home(std::filesystem::path home) {
  if (home.empty()) {
    // mkdtemp replaces the six X characters in place, so the template has to be a writable string
    // and holds the real folder name afterwards.
    std::string tmpl = (std::filesystem::temp_directory_path() / "vantrel-e2e-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    home = tmpl;
  }
  for (const char* sub : {"data", "cache", "config", "runtime"}) std::filesystem::create_directories(home / sub);
  // A runtime directory must belong to its user alone (mode 0700); replace drops whatever group
  // and other bits the umask left.
  std::filesystem::permissions(home / "runtime", std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::replace);
  return home;
}

}  // namespace

// Ownership is read from options.home, since home_ is never empty once make_home has returned.
Desktop::Desktop(DesktopOptions options) : home_(make_home(options.home)), own_home_(options.home.empty()) {
  // The display has to exist first: its name goes into env_, which the driver process is started
  // with.
  display_ = start_xvfb(xvfb_);
  env_ = {
      {"DISPLAY", display_},
      {"GSETTINGS_BACKEND", "memory"},
      {"XDG_DATA_HOME", (home_ / "data").string()},
      {"XDG_CACHE_HOME", (home_ / "cache").string()},
      {"XDG_CONFIG_HOME", (home_ / "config").string()},
      {"XDG_RUNTIME_DIR", (home_ / "runtime").string()},
      {"NO_AT_BRIDGE", "1"},
  };
  // Applied after the defaults, so an entry from the caller wins over one with the same name.
  for (const auto& [k, v] : options.env) env_[k] = v;

  int port = free_port();
  webdriver_process_ = Child({"WebKitWebDriver", "--host=127.0.0.1", "--port=" + std::to_string(port)}, env_);
  driver_ = WebDriver("http://127.0.0.1:" + std::to_string(port));
  auto deadline = std::chrono::steady_clock::now() + 20s;
  while (!driver_.ready()) {
    // A driver process that has exited ends the wait at once instead of using up the 20 seconds.
    if (std::chrono::steady_clock::now() > deadline || !webdriver_process_.running())
      throw std::runtime_error("WebKitWebDriver did not become ready");
    std::this_thread::sleep_for(100ms);
  }
  driver_.new_session(options.binary, options.args, static_cast<long>(options.session_timeout.count()));
  // In milliseconds, and set after new_session because WebDriver timeouts belong to a session. It
  // bounds scripts such as the one in invoke, which end only when the page calls done.
  driver_.set_script_timeout(60000);
}

Desktop::~Desktop() {
  driver_.delete_session();
  webdriver_process_.stop();
  xvfb_.stop();
  std::error_code ec;
  // Removed last, once the processes using the folder have been stopped. The error_code overload
  // keeps a failed removal from throwing out of the destructor.
  if (own_home_) std::filesystem::remove_all(home_, ec);
}

void Desktop::wait_for_page(std::chrono::seconds timeout) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    try {
      if (driver_.execute("return document.readyState === 'complete' && !!window.__VANTREL_IPC__;") == true) return;
    } catch (const WebDriverError&) {
      // The page may be between documents.
    }
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the page did not load");
    std::this_thread::sleep_for(100ms);
  }
}

// WebDriver appends its completion callback after the given arguments, hence done in third place.
// An undefined result becomes null because JSON would drop the key, leaving {} instead of {"ok":
// null}. A rejected call comes back as a value, not as an exception.
nlohmann::json Desktop::invoke(const std::string& cmd, const nlohmann::json& args) {
  return driver_.execute_async(R"JS(
    const [cmd, args, done] = arguments;
    window.__VANTREL_IPC__.invoke(cmd, args).then(
      (value) => done({ ok: value === undefined ? null : value }),
      (error) => done({ error: String(error) }));
  )JS",
                               nlohmann::json::array({cmd, args}));
}

// Outcomes live on the page's window object, so loading a new document loses them. Reading one
// does not remove it, so give each call its own slot.
void Desktop::start_invoke(const std::string& slot, const std::string& cmd, const nlohmann::json& args) {
  driver_.execute(R"JS(
    const [slot, cmd, args] = arguments;
    window.__pendingInvokes = window.__pendingInvokes || {};
    window.__VANTREL_IPC__.invoke(cmd, args).then(
      (value) => { window.__pendingInvokes[slot] = { ok: value === undefined ? null : value }; },
      (error) => { window.__pendingInvokes[slot] = { error: String(error) }; });
  )JS",
                  nlohmann::json::array({slot, cmd, args}));
}

nlohmann::json Desktop::wait_for_invoke(const std::string& slot, std::chrono::seconds timeout) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    // Null can only mean "not ended yet": a stored outcome is an object, which is truthy even as
    // {"ok": null}.
    nlohmann::json v = driver_.execute("return (window.__pendingInvokes || {})[arguments[0]] || null;",
                                       nlohmann::json::array({slot}));
    if (!v.is_null()) return v;
    if (std::chrono::steady_clock::now() > deadline) return nullptr;
    std::this_thread::sleep_for(100ms);
  }
}

void Desktop::record_interaction_ready() {
  // Waits for listen to resolve, so the listener is in place on return; a failure arrives as its
  // text instead of true.
  nlohmann::json listening = driver().execute_async(R"JS(
    const done = arguments[0];
    window.__VANTREL_IPC__.listen('interaction_ready', (e) => { window.__interaction = e.payload; })
      .then(() => done(true), (e) => done(String(e)));
  )JS");
  if (listening != true) throw std::runtime_error("interaction_ready listener: " + listening.dump());
}

std::string Desktop::open_report_dialog() {
  // The page draws once its strings have loaded; the click runs after the script returns, since
  // it opens a native dialog that holds the click until it closes.
  const char* click_upload = R"JS(
    const button = [...document.querySelectorAll('button')].find((b) => b.textContent.includes('Choose your report'));
    if (!button) return false;
    setTimeout(() => button.click(), 0);
    return true;
  )JS";
  // The script returns true only after scheduling a click, which ends the loop, so the button is
  // clicked once.
  for (auto deadline = std::chrono::steady_clock::now() + 30s; driver_.execute(click_upload) != true;) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("no upload zone on the home screen");
    std::this_thread::sleep_for(200ms);
  }
  auto dialog = wait_for_window("^Open File$");
  if (!dialog) throw std::runtime_error("no open dialog");
  return *dialog;
}

void Desktop::choose_report(const std::filesystem::path& report, const std::string& main_window) {
  choose_in_open_dialog(open_report_dialog(), report.string());
  focus(main_window);
}

bool Desktop::save_picture(const std::filesystem::path& file) {
  return run({"import", "-window", "root", file.string()}, env_).status == 0;
}

// Running with env_ points xdotool at this object's DISPLAY.
RunResult Desktop::xdotool(std::vector<std::string> args) {
  args.insert(args.begin(), "xdotool");
  return run(args, env_);
}

std::optional<std::string> Desktop::wait_for_window(const std::string& name, std::chrono::milliseconds timeout) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    RunResult r = xdotool({"search", "--onlyvisible", "--name", name});
    if (r.status == 0) {
      // The search prints one id a line and the first is taken: "123\n456\n" gives "123".
      std::string id = r.out.substr(0, r.out.find('\n'));
      if (!id.empty()) return id;
    }
    if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
    std::this_thread::sleep_for(200ms);
  }
}

// Checks once, without waiting. The newlines around both strings make whole lines match, so id
// "12" is not found in "123".
bool Desktop::window_gone(const std::string& id) {
  RunResult r = xdotool({"search", "--onlyvisible", "--name", ".*"});
  return ("\n" + r.out).find("\n" + id + "\n") == std::string::npos;
}

// With --sync, xdotool returns only once the window has focus, so keys sent next go there.
void Desktop::focus(const std::string& window) { xdotool({"windowfocus", "--sync", window}); }

void Desktop::key(const std::string& keys) { xdotool({"key", "--clearmodifiers", keys}); }

void Desktop::type(const std::string& text) { xdotool({"type", "--delay", "20", text}); }

void Desktop::choose_in_open_dialog(const std::string& window, const std::string& path) {
  focus(window);
  key("ctrl+l");
  // Selects what the location field already holds, so the typed path replaces it.
  key("ctrl+a");
  type(path);
  std::this_thread::sleep_for(300ms);
  key("Return");
}

// Does not answer an overwrite prompt; a caller replacing an existing file confirms that itself.
void Desktop::choose_in_save_dialog(const std::string& window, const std::string& path) {
  focus(window);
  key("ctrl+a");
  type(path);
  key("Return");
}

}  // namespace vantrel::e2e
