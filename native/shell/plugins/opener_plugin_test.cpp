// The opener plugin: only URLs in scope reach the system opener.
#include "shell/plugins/opener_plugin.h"

#include <gtest/gtest.h>

#include "shell/testing/reply_capture.h"

namespace vantrel::shell {
namespace {

using nlohmann::json;
using testing::Reply;

// Stands in for the scope check: allows what the global scope lists as a prefix + "*".
bool prefix_scope(const json& scopes, std::string_view url) {
  // Only the allow list is read, so the deny list in kScopes has no effect on these tests.
  for (const auto& entry : scopes["global"]["allow"]) {
    std::string pattern = entry["url"];
    if (url.starts_with(pattern.substr(0, pattern.size() - 1))) return true;
  }
  return false;
}

const json kScopes = {{"global", {{"allow", {{{"url", "https://*"}}, {{"url", "mailto:*"}}}}, {"deny", json::array()}}}};

struct Fixture {
  std::vector<std::string> launched;
  std::optional<std::string> launch_error;
  // Records the URL before returning, so a failed launch is counted too. An unset launch_error is
  // nullopt, which the plugin reads as success. The lambda captures this, so a Fixture must not be
  // moved.
  OpenerPlugin plugin{prefix_scope, [this](const std::string& url) {
                        launched.push_back(url);
                        return launch_error;
                      }};
  std::shared_ptr<Reply> reply;
  void call(const std::string& command, json args) {
    Invoke inv = testing::make_invoke("plugin:opener|" + command, std::move(args), reply, kScopes);
    // A rejected command still counts as handled, so true is expected for errors as well.
    EXPECT_TRUE(plugin.handle(inv));
  }
};

TEST(OpenerPlugin, OpenUrl) {
  struct {
    const char* name;
    json args;
    bool launched;
    const char* error;  // empty: success
  } cases[] = {
      {"https in scope", {{"url", "https://example.org/help"}}, true, ""},
      {"mailto in scope", {{"url", "mailto:a@example.org"}}, true, ""},
      {"file scheme", {{"url", "file:///etc/passwd"}}, false, "Not allowed to open url file:///etc/passwd"},
      {"plain http not in this scope", {{"url", "http://example.org"}}, false,
       "Not allowed to open url http://example.org"},
      {"a chosen program is never run", {{"url", "https://example.org"}, {"with", "/bin/sh"}}, false,
       "Not allowed to open url https://example.org with /bin/sh"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    f.call("open_url", c.args);
    // A count of 0 proves that the refusal came before the launcher, not after it.
    EXPECT_EQ(f.launched.size(), c.launched ? 1u : 0u);
    EXPECT_EQ(f.reply->error(), c.error);
    // Success is derived from the error column, so a row cannot expect both an error and ok.
    EXPECT_EQ(f.reply->ok, std::string(c.error).empty());
  }
}

TEST(OpenerPlugin, LaunchFailureIsReported) {
  Fixture f;
  // Must be set before the call, because the launcher returns it while the call runs.
  f.launch_error = "no handler for https";
  f.call("open_url", {{"url", "https://example.org"}});
  EXPECT_EQ(f.reply->error(), "Failed to open url https://example.org: no handler for https");
}

TEST(OpenerPlugin, OtherCommandsDoNothing) {
  Fixture f;
  f.call("reveal_item_in_dir", {{"path", "/home"}});
  EXPECT_TRUE(f.launched.empty());
  // The text carries the full key with its plugin prefix, not just the command name.
  EXPECT_EQ(f.reply->error(), "command plugin:opener|reveal_item_in_dir is not available in this application");
}

TEST(OpenerPlugin, MissingUrlIsAnArgumentError) {
  Fixture f;
  // The error leaves handle as an exception and is not turned into a rejected reply here.
  EXPECT_THROW(f.call("open_url", json::object()), ArgError);
  EXPECT_TRUE(f.launched.empty());
}

}  // namespace
}  // namespace vantrel::shell
