// The compiled permission set and the decision the shell asks for every page request.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "manifest/permission_set.h"
#include "shell/acl.h"

namespace vantrel::shell {
namespace {

using nlohmann::json;

// Built on the first call and then shared by the tests that use the compiled set, so the JSON is
// turned into an Acl once.
const Acl& acl() {
  static const Acl instance(manifest::resolved_permission_set());
  return instance;
}

// The exact text decide() has to put in error. The key goes in unchanged, even when it is
// malformed or ends in a space.
std::string refusal(const std::string& key) { return "Command " + key + " not allowed by ACL"; }

// Compares the compiled set with a hand-written table in both directions: a command added to the
// JSON fails this test just as a removed one does. A deliberate change to the permissions
// therefore needs the table and the count below changed with it.
TEST(PermissionSet, GrantsExactlyTheListedCommands) {
  const std::map<std::string, std::vector<std::string>> granted = {
      {"app", {"bundle_type", "identifier", "name", "register_listener", "remove_listener", "version", "shell_version"}},
      {"analytics", {"track_event"}},
      {"dialog", {"ask", "confirm", "message", "open", "save"}},
      {"event", {"emit", "emit_to", "listen", "unlisten"}},
      {"fs", {"exists", "mkdir", "read_dir", "read_file", "read_text_file", "read_text_file_lines",
              "read_text_file_lines_next", "scope-app-index", "scope-app-recursive"}},
      {"image", {"from_bytes", "from_path", "new", "rgba", "size"}},
      {"menu", {"append", "create_default", "get", "insert", "is_checked", "is_enabled", "items", "new", "popup",
                "prepend", "remove", "remove_at", "set_accelerator", "set_as_app_menu", "set_as_help_menu_for_nsapp",
                "set_as_window_menu", "set_as_windows_menu_for_nsapp", "set_checked", "set_enabled", "set_icon",
                "set_text", "text"}},
      {"ocr-cache", {"read", "remove", "write"}},
      {"opener", {"open_url", "reveal_item_in_dir"}},
      {"path", {"basename", "dirname", "extname", "is_absolute", "join", "normalize", "resolve", "resolve_directory"}},
      {"resources", {"close"}},
      {"shell", {"execute", "open"}},
      {"tray", {"get_by_id", "new", "remove_by_id", "set_icon", "set_icon_as_template", "set_menu",
                "set_show_menu_on_left_click", "set_temp_dir_path", "set_title", "set_tooltip", "set_visible"}},
      {"webview", {"get_all_webviews", "internal_toggle_devtools", "webview_position", "webview_size"}},
      {"window", {"available_monitors", "current_monitor", "cursor_position", "get_all_windows", "inner_position",
                  "inner_size", "internal_toggle_maximize", "is_always_on_top", "is_closable", "is_decorated",
                  "is_enabled", "is_focused", "is_fullscreen", "is_maximizable", "is_maximized", "is_minimizable",
                  "is_minimized", "is_resizable", "is_visible", "monitor_from_point", "outer_position", "outer_size",
                  "primary_monitor", "scale_factor", "theme", "title"}},
  };
  // Keys take the form the shell asks about: plugin "dialog" and command "open" give
  // "plugin:dialog|open".
  std::set<std::string> expected;
  for (const auto& [plugin, commands] : granted) {
    for (const auto& c : commands) expected.insert("plugin:" + plugin + "|" + c);
  }
  // Guards the table itself. A command typed twice under one plugin collapses in the set and makes
  // the count fall short.
  ASSERT_EQ(expected.size(), 110u);

  const json set = manifest::resolved_permission_set();
  std::set<std::string> listed;
  for (const auto& [key, grants] : set["allowed_commands"].items()) {
    listed.insert(key);
    // One grant per command, asserted because the checks below read grants[0].
    ASSERT_EQ(grants.size(), 1u) << key;
    EXPECT_EQ(grants[0]["windows"], json::array({"main"})) << key;
    EXPECT_EQ(grants[0]["context"], "local") << key;
    // Compares two booleans, so it fails both when execute lacks its scope and when another
    // command gains one.
    EXPECT_EQ(grants[0].contains("scope"), key == "plugin:shell|execute") << key;
  }
  EXPECT_EQ(listed, expected);
  EXPECT_TRUE(set["denied_commands"].empty());
  // With this flag false, the compiled set lets application commands such as analyze_report
  // through without listing them. Acl.Decisions relies on it.
  EXPECT_EQ(set["app_commands_checked"], false);

  // Being listed is not enough: each key must also pass the decision itself, for the main window
  // and a local page, with no error text.
  for (const auto& key : expected) {
    const auto d = acl().decide(key, "main", true);
    EXPECT_TRUE(d.allowed) << key;
    EXPECT_TRUE(d.error.empty()) << key;
  }
}

TEST(Acl, Decisions) {
  // One question to the Acl, made of key, window label and whether the page is local, with the
  // expected answer.
  struct Case {
    std::string key;
    std::string window;
    bool local;
    bool allowed;
  };
  // The refused rows vary one thing at a time from a granted row: window label, its letter case,
  // page origin, command name. The last three hold keys that are cut short or carry a trailing
  // space, which must not match by prefix or after trimming.
  const Case cases[] = {
      {"analyze_report", "main", true, true},  // application commands are outside the set
      {"read_upload_file", "other", true, true},
      {"set_error_reporting_allowed", "main", false, true},
      {"plugin:dialog|open", "main", true, true},
      {"plugin:dialog|open", "other", true, false},
      {"plugin:dialog|open", "Main", true, false},
      {"plugin:dialog|open", "main", false, false},  // a page from elsewhere gets nothing
      {"plugin:event|listen", "main", true, true},
      {"plugin:analytics|track_event", "main", true, true},
      {"plugin:ocr-cache|write", "main", true, true},
      {"plugin:ocr-cache|read", "other", true, false},
      {"plugin:ocr-cache|write", "main", false, false},
      {"plugin:ocr-cache|list", "main", true, false},
      {"plugin:sentry|breadcrumb", "main", true, false},
      {"plugin:sentry|envelope", "main", true, false},
      {"plugin:shell|spawn", "main", true, false},
      {"plugin:shell|kill", "main", true, false},
      {"plugin:fs|write_file", "main", true, false},
      {"plugin:opener|open_path", "main", true, false},
      {"plugin:app|default_window_icon", "main", true, false},
      {"plugin:window|close", "main", true, false},
      {"plugin:window|set_title", "main", true, false},
      {"plugin:webview|print", "main", true, false},
      {"plugin:dialog|", "main", true, false},
      {"plugin:", "main", true, false},
      {"plugin:dialog|open ", "main", true, false},
  };
  for (const auto& c : cases) {
    const auto d = acl().decide(c.key, c.window, c.local);
    EXPECT_EQ(d.allowed, c.allowed) << c.key << " from " << c.window;
    // Checks the error in both outcomes: empty when allowed, the full refusal when not.
    EXPECT_EQ(d.error, c.allowed ? "" : refusal(c.key)) << c.key << " from " << c.window;
  }
}

// Pins down the shape of the scopes that come with a decision: "command" is a list of scope
// objects, empty when the grant has none, while "global" is one object with "allow" and "deny"
// lists.
TEST(Acl, ScopesOfGrantedCommands) {
  // What "global" looks like when nothing is configured for the plugin: both lists are present and
  // empty, rather than missing.
  const json none = {{"allow", json::array()}, {"deny", json::array()}};
  const auto execute = acl().decide("plugin:shell|execute", "main", true);
  ASSERT_TRUE(execute.allowed);
  const json llama = {{"name", "bin/llama-server"}, {"sidecar", true}, {"cmd", ""}, {"args", true}};
  // The single grant for execute carries a scope, so the list holds one object, and that object
  // allows one program.
  EXPECT_EQ(execute.scopes["command"], json::array({{{"allow", json::array({llama})}, {"deny", json::array()}}}));
  EXPECT_EQ(execute.scopes["global"], none);

  const auto open_url = acl().decide("plugin:opener|open_url", "main", true);
  ASSERT_TRUE(open_url.allowed);
  EXPECT_EQ(open_url.scopes["command"], json::array());
  // JSON arrays compare in order, so reordering these patterns in the capability file fails the
  // test even though the same addresses would match.
  EXPECT_EQ(open_url.scopes["global"]["allow"],
            json::array({{{"url", "mailto:*"}}, {{"url", "tel:*"}}, {{"url", "http://*"}}, {{"url", "https://*"}}}));

  const auto read_file = acl().decide("plugin:fs|read_file", "main", true);
  ASSERT_TRUE(read_file.allowed);
  EXPECT_EQ(read_file.scopes["global"], none);

  const auto dialog = acl().decide("plugin:dialog|save", "main", true);
  EXPECT_EQ(dialog.scopes["command"], json::array());
  EXPECT_EQ(dialog.scopes["global"], none);
}

TEST(Acl, DeniedCommandsWinAndAppCommandsCanBeChecked) {
  // The pattern "ma*" covers "main" and "mars" but not "other", so one grant serves for both the
  // matching and the refusing window below.
  const json grant = json::array({{{"windows", {"ma*"}}, {"webviews", json::array()}, {"context", "local"}}});
  // The save command is both allowed and denied by the same grant, which leaves the denial as the
  // sole reason for refusing it. The open command is only allowed.
  const json set = {{"allowed_commands", {{"plugin:dialog|open", grant}, {"plugin:dialog|save", grant}}},
                    {"denied_commands", {{"plugin:dialog|save", grant}}},
                    {"command_scopes", json::object()},
                    {"global_scopes", json::object()},
                    {"app_commands_checked", true}};
  const Acl strict(set);
  EXPECT_TRUE(strict.decide("plugin:dialog|open", "main", true).allowed);
  EXPECT_TRUE(strict.decide("plugin:dialog|open", "mars", true).allowed);  // window patterns are globs
  EXPECT_FALSE(strict.decide("plugin:dialog|open", "other", true).allowed);
  EXPECT_EQ(strict.decide("plugin:dialog|save", "main", true).error, refusal("plugin:dialog|save"));
  // With app_commands_checked true, an application command has to be listed like a plugin command.
  // The same key passes under the compiled set, where the flag is false.
  EXPECT_EQ(strict.decide("analyze_report", "main", true).error, refusal("analyze_report"));
}

// A set of the wrong shape must neither throw nor grant anything to a plugin. The inputs go from
// null and an array, through a number in place of the command map, to a grant whose windows is a
// string and one that has no context. None of them sets app_commands_checked, so application
// commands still pass.
TEST(Acl, MalformedSetRefusesPluginCommands) {
  for (const json& set : {json(nullptr), json::array(), json::parse(R"({"allowed_commands": 3})"),
                          json::parse(R"({"allowed_commands": {"plugin:dialog|open": [{"windows": "main"}]}})"),
                          json::parse(R"({"allowed_commands": {"plugin:dialog|open": [{"windows": ["main"]}]}})")}) {
    const Acl broken(set);
    EXPECT_FALSE(broken.decide("plugin:dialog|open", "main", true).allowed) << set.dump();
    EXPECT_TRUE(broken.decide("analyze_report", "main", true).allowed) << set.dump();
  }
}

}  // namespace
}  // namespace vantrel::shell
