// Plugins whose granted commands answer an error text: fs, shell, app's
// unused commands and the inert ones. None of them may touch anything.
#include <gtest/gtest.h>

#include "shell/plugins/app_plugin.h"
#include "shell/plugins/fs_plugin.h"
#include "shell/plugins/inert_plugin.h"
#include "shell/plugins/shell_plugin.h"
#include "shell/testing/reply_capture.h"

namespace vantrel::shell {
namespace {

using nlohmann::json;
using testing::Reply;

// Runs commands through plugins that refuse them and compares the error texts. This helper builds
// an Invoke with a new reply, checks that the command was taken, answered exactly once and
// rejected, and returns the text for the caller to compare. The fs and shell tests also record
// their scope callback, so the number of questions shows which commands consulted the scope. The
// app commands that succeed are checked by calling handle directly.
std::string answer_error(Plugin& plugin, const std::string& key, json args, json scopes = nullptr) {
  std::shared_ptr<Reply> reply;
  Invoke inv = testing::make_invoke(key, std::move(args), reply, std::move(scopes));
  EXPECT_TRUE(plugin.handle(inv)) << key;
  EXPECT_EQ(reply->calls, 1) << key;
  EXPECT_FALSE(reply->ok) << key;
  return reply->error();
}

TEST(FsPlugin, PathsOutsideTheScopeAreForbiddenAndNothingIsRead) {
  std::vector<std::string> asked;
  FsPlugin fs([&](const json&, std::string_view path) {
    asked.emplace_back(path);
    // One path is in scope, so the read_dir row gets past the check and receives the "not
    // available" text instead of "forbidden path".
    return path == "/allowed";
  });
  struct {
    const char* key;
    json args;
    const char* error;
  } cases[] = {
      {"plugin:fs|read_file", {{"path", "/etc/passwd"}}, "forbidden path: /etc/passwd"},
      {"plugin:fs|read_text_file", {{"path", "/home/u/report.pdf"}}, "forbidden path: /home/u/report.pdf"},
      {"plugin:fs|exists", {{"path", "/tmp"}}, "forbidden path: /tmp"},
      {"plugin:fs|mkdir", {{"path", "/tmp/x"}}, "forbidden path: /tmp/x"},
      {"plugin:fs|read_dir", {{"path", "/allowed"}}, "command plugin:fs|read_dir is not available in this application"},
      {"plugin:fs|read_text_file_lines_next", {{"rid", 1}},
       "command plugin:fs|read_text_file_lines_next is not available in this application"},
  };
  for (const auto& c : cases) EXPECT_EQ(answer_error(fs, c.key, c.args), c.error);
  // Five of the six rows carry a path. The one with only "rid" must not ask the scope at all.
  EXPECT_EQ(asked.size(), 5u);
}

TEST(ShellPlugin, NoProgramIsEverStarted) {
  std::vector<std::pair<std::string, bool>> asked;
  ShellPlugin shell([&](const json&, std::string_view program, bool sidecar) {
    asked.emplace_back(std::string(program), sidecar);
    // Both the name and the sidecar flag have to match. The same program without the flag is
    // refused by the scope, and with it the answer is that the program is not shipped.
    return program == "bin/llama-server" && sidecar;
  });
  struct {
    const char* key;
    json args;
    const char* error;
  } cases[] = {
      {"plugin:shell|execute", {{"program", "/bin/sh"}, {"args", {"-c", "true"}}},
       "program not allowed on the configured shell scope: /bin/sh"},
      {"plugin:shell|execute", {{"program", "bin/llama-server"}},
       "program not allowed on the configured shell scope: bin/llama-server"},
      {"plugin:shell|execute", {{"program", "bin/llama-server"}, {"options", {{"sidecar", true}}}},
       "program bin/llama-server is not shipped with this application"},
      {"plugin:shell|open", {{"path", "https://example.org"}},
       "command plugin:shell|open is not available in this application"},
  };
  for (const auto& c : cases) EXPECT_EQ(answer_error(shell, c.key, c.args), c.error);
  // The three execute rows ask the scope and the open row does not, although it has a path.
  EXPECT_EQ(asked.size(), 3u);
}

TEST(AppPlugin, IdentityAndErrorsForTheRest) {
  manifest::PackageInfo info;
  info.name = "Vantrel";
  info.version_text = "1.2.0";
  AppPlugin app(info, "org.mossbrooklabs.vantrel");
  struct {
    const char* key;
    json value;
  } ok[] = {{"plugin:app|name", "Vantrel"},
            {"plugin:app|version", "1.2.0"},
            {"plugin:app|identifier", "org.mossbrooklabs.vantrel"}};
  // These commands resolve, so answer_error, which expects a rejection, cannot be used for them.
  for (const auto& c : ok) {
    std::shared_ptr<Reply> reply;
    Invoke inv = testing::make_invoke(c.key, json::object(), reply);
    EXPECT_TRUE(app.handle(inv));
    EXPECT_TRUE(reply->ok);
    EXPECT_EQ(reply->value, c.value) << c.key;
  }
  for (const char* key : {"plugin:app|bundle_type", "plugin:app|register_listener", "plugin:app|remove_listener"})
    EXPECT_EQ(answer_error(app, key, json::object()),
              std::string("command ") + key + " is not available in this application");
}

// The command name "anything" is made up, which shows that the plugin does not look at it.
TEST(InertPlugin, AnswersEveryCommandWithAnErrorText) {
  for (const char* name : {"menu", "tray", "window", "webview", "image", "path", "resources"}) {
    InertPlugin p(name);
    // The expected text is built from this full key, the same one handed to the plugin, so the
    // name given to the constructor does not decide the answer.
    std::string key = std::string("plugin:") + name + "|anything";
    EXPECT_EQ(answer_error(p, key, json::object()), "command " + key + " is not available in this application");
  }
}

}  // namespace
}  // namespace vantrel::shell
