// Routing of raw page requests: validation, the permission check, hand-over.
#include "shell/router.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "shell/testing/reply_capture.h"

namespace vantrel::shell {
namespace {

using nlohmann::json;
using testing::Reply;

// Answers every command with what it was given, so a test sees what arrived.
class EchoPlugin final : public Plugin {
 public:
  explicit EchoPlugin(std::string name) : name_(std::move(name)) {}
  std::string name() const override { return name_; }
  // Covers three outcomes of a plugin: declining, throwing and answering at once. The reply
  // carries the label and the scopes too, so a test can check what the router filled in besides
  // the page's own arguments.
  bool handle(Invoke& inv) override {
    if (inv.command == "unknown") return false;
    if (inv.command == "boom") throw std::runtime_error("exploded");
    inv.responder.resolve({{"plugin", name_}, {"command", inv.command}, {"args", inv.args},
                           {"label", inv.window_label}, {"scopes", inv.scopes}});
    return true;
  }

 private:
  std::string name_;
};

// Grants a fixed set of keys to window "main" on the local origin.
AclDecision fake_acl(std::string_view key, std::string_view label, bool local) {
  // "plugin:ghost|open" is granted although no test adds a plugin of that name, so a request can
  // pass the check and still find nobody to take it. The "unknown" and "boom" keys are granted
  // because otherwise they would be refused before reaching EchoPlugin.
  static const std::set<std::string, std::less<>> granted = {"plugin:dialog|open", "plugin:event|listen",
                                                             "plugin:dialog|unknown", "plugin:dialog|boom",
                                                             "plugin:ghost|open"};
  // Key, window and origin must all fit; the refused plugin cases in the table each break one of
  // the three.
  if (granted.contains(key) && label == "main" && local)
    return {true, "", {{"global", {{"allow", json::array({{{"url", "https://*"}}})}}}}};
  return {false, "Command " + std::string(key) + " not allowed by ACL", nullptr};
}

// Compares keys exactly, so "echo " with a trailing blank reaches the final return and is reported
// as not found.
bool app_handler(Invoke& inv) {
  if (inv.key == "echo") {
    inv.responder.resolve(inv.args);
    return true;
  }
  if (inv.key == "read_upload_file") {
    // The argument is decoded before resolve is called, so a bad path throws while the request is
    // still unanswered and the router's error becomes the reply.
    inv.responder.resolve(required_string(inv, "path"));
    return true;
  }
  if (inv.key == "throws") throw std::runtime_error("bad");
  return false;
}

// One request and the reply it must get; label and local stand for what the shell knows about the
// sender, not for anything in the message.
struct Case {
  const char* name;
  std::string message;
  std::string label;
  bool local;
  bool ok;
  json value;  // the success value, or the exact error text
};

TEST(Router, Decisions) {
  EchoPlugin dialog("dialog");
  EchoPlugin event("event");
  // The null application pointer is enough because neither EchoPlugin nor app_handler uses
  // inv.app.
  Router router(fake_acl, app_handler, nullptr);
  router.add_plugin(dialog);
  router.add_plugin(event);

  // Must repeat the scope that fake_acl returns: the JSON comparison covers nested values, so a
  // change there needs the same change here.
  json open_echo = {{"plugin", "dialog"},
                    {"command", "open"},
                    {"args", {{"multiple", false}}},
                    {"label", "main"},
                    {"scopes", {{"global", {{"allow", json::array({{{"url", "https://*"}}})}}}}}};
  // Some rows depend on the order of checks. "plugin:dialog" splits into an empty command but is
  // refused before any plugin is looked up. "echo" from window "other" succeeds because the label
  // plays no part for application keys. The reply for "echo " has two blanks in a row, one from
  // the key and one from the text around it.
  const std::vector<Case> cases = {
      {"granted plugin command reaches its plugin with scopes",
       R"({"cmd":"plugin:dialog|open","args":{"multiple":false}})", "main", true, true, open_echo},
      {"application command reaches the handler", R"({"cmd":"echo","args":{"a":1}})", "main", true, true,
       json{{"a", 1}}},
      {"application commands skip the permission set", R"({"cmd":"echo"})", "other", true, true,
       json::object()},
      {"application command from a foreign origin or frame", R"({"cmd":"read_upload_file","args":{"path":"/etc/hostname"}})",
       "main", false, false, "Command read_upload_file not allowed by ACL"},
      {"missing args become an empty object", R"({"cmd":"echo","args":null})", "main", true, true,
       json::object()},
      {"refused key", R"({"cmd":"plugin:sentry|breadcrumb","args":{}})", "main", true, false,
       "Command plugin:sentry|breadcrumb not allowed by ACL"},
      {"granted key from another window", R"({"cmd":"plugin:dialog|open"})", "second", true, false,
       "Command plugin:dialog|open not allowed by ACL"},
      {"granted key from a foreign origin", R"({"cmd":"plugin:dialog|open"})", "main", false, false,
       "Command plugin:dialog|open not allowed by ACL"},
      {"key without a command", R"({"cmd":"plugin:dialog"})", "main", true, false,
       "Command plugin:dialog not allowed by ACL"},
      {"granted key of a plugin that is not there", R"({"cmd":"plugin:ghost|open"})", "main", true, false,
       "command plugin:ghost|open not found"},
      {"plugin declines the command", R"({"cmd":"plugin:dialog|unknown"})", "main", true, false,
       "command plugin:dialog|unknown not found"},
      {"plugin throws", R"({"cmd":"plugin:dialog|boom"})", "main", true, false,
       "command plugin:dialog|boom failed: exploded"},
      {"unknown application command", R"({"cmd":"Analyze_Report"})", "main", true, false,
       "command Analyze_Report not found"},
      {"trailing blank is another command", R"({"cmd":"echo "})", "main", true, false,
       "command echo  not found"},
      {"handler's argument error", R"({"cmd":"read_upload_file","args":{"path":7}})", "main", true, false,
       "invalid args `path` for command `read_upload_file`: invalid type: integer `7`, expected a string"},
      {"handler throws", R"({"cmd":"throws"})", "main", true, false, "command throws failed: bad"},
      {"not JSON", "{cmd", "main", true, false, "invalid request: not JSON"},
      {"not an object", R"(["echo"])", "main", true, false, "invalid request: expected an object"},
      {"command missing", R"({"args":{}})", "main", true, false, "invalid request: missing command name"},
      {"command not a string", R"({"cmd":5})", "main", true, false, "invalid request: missing command name"},
      {"command empty", R"({"cmd":""})", "main", true, false, "invalid request: missing command name"},
      {"args not an object", R"({"cmd":"echo","args":[1]})", "main", true, false,
       "invalid args for command echo: expected an object"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Declared inside the loop so that each case gets a capture of its own and the call count
    // starts afresh.
    std::shared_ptr<Reply> reply;
    router.dispatch(c.message, c.label, c.local, testing::capture(reply));
    // Stops the test here if no reply came, since the two comparisons below would then mean
    // nothing. It also shows that these requests are answered before dispatch returns.
    ASSERT_EQ(reply->calls, 1);
    EXPECT_EQ(reply->ok, c.ok);
    EXPECT_EQ(reply->value, c.value);
  }
}

// The null handler becomes an empty std::function, which the router skips. The request is local
// and its path is a valid string, so neither the origin check nor argument decoding could explain
// the error.
TEST(Router, WithoutHandlerEveryApplicationCommandIsUnknown) {
  Router router(fake_acl, nullptr, nullptr);
  std::shared_ptr<Reply> reply;
  router.dispatch(R"({"cmd":"read_upload_file","args":{"path":"/x"}})", "main", true, testing::capture(reply));
  EXPECT_EQ(reply->error(), "command read_upload_file not found");
}

TEST(Router, AclThatThrowsRefuses) {
  EchoPlugin dialog("dialog");
  // The return type has to be spelled out: a body that only throws would be deduced as void, which
  // does not convert to AclCheck.
  Router router([](std::string_view, std::string_view, bool) -> AclDecision { throw std::runtime_error("x"); },
                nullptr, nullptr);
  // With the plugin present, a wrongly granted request would be answered by it and not by the
  // refusal text expected below.
  router.add_plugin(dialog);
  std::shared_ptr<Reply> reply;
  router.dispatch(R"({"cmd":"plugin:dialog|open"})", "main", true, testing::capture(reply));
  EXPECT_EQ(reply->error(), "Command plugin:dialog|open not allowed by ACL");
}

TEST(Router, ApplicationHandlerMayAnswerLater) {
  // Captured by reference in the handler, so it has to be declared outside it and live until the
  // late answer.
  Responder kept;
  Router router(fake_acl,
                [&](Invoke& inv) {
                  // Copies share one channel, so this one still reaches the page's reply after the
                  // Invoke is gone.
                  kept = inv.responder;
                  // Claims the request without answering it; returning false would make the router
                  // reply at once, and the later resolve would no longer count.
                  return true;
                },
                nullptr);
  std::shared_ptr<Reply> reply;
  router.dispatch(R"({"cmd":"analyze_report","args":{}})", "main", true, testing::capture(reply));
  EXPECT_FALSE(reply->answered());
  kept.resolve(nullptr);
  EXPECT_TRUE(reply->ok);
}

TEST(SplitCommandKey, Table) {
  // "plugin:a|b|c" shows the split at the first bar. "Plugin:dialog|open" shows that the prefix is
  // case-sensitive: the whole key, bar included, becomes an application command.
  struct {
    const char* key;
    const char* plugin;
    const char* command;
  } cases[] = {
      {"plugin:dialog|open", "dialog", "open"},
      {"plugin:fs|scope-app-index", "fs", "scope-app-index"},
      {"plugin:a|b|c", "a", "b|c"},
      {"plugin:dialog", "dialog", ""},
      {"read_upload_file", "", "read_upload_file"},
      {"Plugin:dialog|open", "", "Plugin:dialog|open"},
  };
  for (const auto& c : cases) {
    CommandKey k = split_command_key(c.key);
    EXPECT_EQ(k.plugin, c.plugin) << c.key;
    EXPECT_EQ(k.command, c.command) << c.key;
  }
}

}  // namespace
}  // namespace vantrel::shell
