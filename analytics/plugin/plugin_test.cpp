/*
 * Drives the plugin the way the shell does: setup, then commands through handle or a Router, then
 * run events. FakeApp supplies the state registry in which setup leaves the client, and the tests
 * read that client's queue directly or look at what the fake ingest server received. With the
 * default interval of one hour the periodic task stays out of the way, so what reaches the server
 * comes from the exit flush.
 */
#include "analytics/plugin/plugin.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "json/bounded_parse.h"
#include "shell/router.h"
#include "analytics/testing/fake_ingest_server.h"

namespace vantrel::analytics {
namespace {

using namespace std::chrono_literals;
using testing::FakeIngestServer;

// The smallest app handle the plugin can be set up with: a fixed version, a state registry and a
// runtime. Emitted events are discarded.
class FakeApp : public shell::AppHandle {
 public:
  FakeApp() {
    package_.version_text = "1.2.0";
    package_.version = manifest::SemVer{1, 2, 0, "", ""};
  }
  void emit(std::string_view, const nlohmann::ordered_json&) override {}
  shell::StateRegistry& state() override { return state_; }
  runtime::Runtime& async_runtime() override { return runtime_; }
  const manifest::PackageInfo& package_info() const override { return package_; }

  manifest::PackageInfo package_;
  shell::StateRegistry state_;
  runtime::Runtime runtime_{2};
};

// `answered` is kept apart from `ok`, so a command that got no reply can be told from one that was
// rejected.
struct Reply {
  bool answered = false;
  bool ok = false;
  nlohmann::json value;
};

class PluginTest : public ::testing::Test {
 protected:
  // A plugin set up against the fake server, with a long interval: only the exit flush sends.
  std::unique_ptr<shell::Plugin> set_up(std::string key, std::chrono::nanoseconds interval = 1h) {
    AnalyticsOptions options;
    // The host option and both region URLs point at the fake server, so requests stay on this
    // machine whichever of them the key selects.
    options.host = server_.base_url();
    options.flush_interval = interval;
    options.engine_version = [] { return std::string("2.44.3"); };
    AnalyticsPlatform platform;
    platform.region_urls = RegionUrls{server_.base_url(), server_.base_url()};
    // Shows LANG and no other variable, so the locale does not depend on the machine running the
    // test. The value fr_FR.UTF-8 is expected to become fr-FR.
    platform.client.system.env = [](const std::string& name) -> std::optional<std::string> {
      if (name == "LANG") return "fr_FR.UTF-8";
      return std::nullopt;
    };
    // An empty list keeps the machine's own release file out of the result.
    platform.client.system.os_release_paths = {};
    // Naming a runtime here means setup neither looks for a current one nor starts its own.
    platform.runtime = &rt_;
    auto plugin = build_analytics_plugin(analytics_builder_with_platform(
        analytics_builder_with_options(analytics_builder_new(std::move(key)), std::move(options)),
        std::move(platform)));
    plugin->setup(app_);
    return plugin;
  }

  Reply call(shell::Plugin& plugin, nlohmann::json args, std::string command = "track_event", bool* handled = nullptr) {
    // Shared with the responder, which may be kept longer than this call; a reference to a local
    // could then dangle.
    auto box = std::make_shared<Reply>();
    shell::Invoke inv;
    inv.key = "plugin:analytics|" + command;
    inv.command = command;
    inv.args = std::move(args);
    inv.window_label = "main";
    inv.app = &app_;
    // Stands in for the page: it records whether the command was resolved or rejected, and with
    // what value.
    inv.responder = shell::Responder([box](bool ok, nlohmann::json value) {
      box->answered = true;
      box->ok = ok;
      box->value = std::move(value);
    });
    const bool h = plugin.handle(inv);
    if (handled) *handled = h;
    // Only what the handler answered before returning counts: the command is synchronous.
    Reply out = *box;
    return out;
  }

  std::shared_ptr<AnalyticsClient> client() { return app_.state().get<AnalyticsClient>(); }

  // The order of these members matters. They are destroyed in reverse, so the app and the client
  // in its registry go first, then the runtime that the client's network hook points to, and the
  // server last.
  FakeIngestServer server_;
  runtime::Runtime rt_{2};
  FakeApp app_;
};

TEST_F(PluginTest, NamedAnalyticsAndRegistersTheClient) {
  auto plugin = set_up("A-SH-1");
  EXPECT_EQ(plugin->name(), "analytics");
  // The plugin adds no script to the page.
  EXPECT_EQ(plugin->page_script(), "");
  ASSERT_TRUE(client());
  EXPECT_TRUE(client()->is_enabled);
  EXPECT_EQ(client()->app_version, "1.2.0");
  EXPECT_EQ(client()->system_info.locale, "fr-FR");
  EXPECT_EQ(client()->system_info.engine_version, "2.44.3");
}

TEST_F(PluginTest, TrackEventReplies) {
  auto plugin = set_up("A-SH-1");
  struct Case {
    nlohmann::json args;
    bool ok;
    std::string error_part;  // a piece of the rejection text
    // Whether the call left a record in the queue; a rejected call must not.
    bool queued;
  };
  // Covers missing, null and object props, an unknown extra argument, props of a wrong type (an
  // empty array counts as one) and a missing or non-string name. In the last case both arguments
  // are wrong and the name is the one reported.
  const std::vector<Case> cases = {
      {{{"name", "app_started"}, {"props", nlohmann::json::object()}}, true, "", true},
      {{{"name", "analysis_requested"}}, true, "", true},
      {{{"name", "n"}, {"props", nullptr}}, true, "", true},
      {{{"name", "n"}, {"props", {{"a", 1}}}, {"extra", 5}}, true, "", true},
      {{{"name", "n"}, {"props", nlohmann::json::array()}}, false, std::string(kPropsErrorText), false},
      {{{"name", "n"}, {"props", 3}}, false, std::string(kPropsErrorText), false},
      {{{"props", {{"a", 1}}}}, false, "name", false},
      {{{"name", 7}, {"props", "not examined"}}, false, "name", false},
  };
  for (const auto& c : cases) {
    const auto reply = call(*plugin, c.args);
    ASSERT_TRUE(reply.answered) << c.args;
    EXPECT_EQ(reply.ok, c.ok) << c.args;
    if (c.ok) {
      // Success carries no data, so the page receives null.
      EXPECT_TRUE(reply.value.is_null()) << c.args;
    } else {
      ASSERT_TRUE(reply.value.is_string()) << c.args;
      EXPECT_NE(reply.value.get<std::string>().find(c.error_part), std::string::npos) << reply.value;
      if (c.error_part == "name") {
        // The shell's argument error names the command as well as the key.
        EXPECT_NE(reply.value.get<std::string>().find("track_event"), std::string::npos) << reply.value;
      } else {
        // The props error is compared as a whole, not just as a part of the text.
        EXPECT_EQ(reply.value.get<std::string>(), c.error_part);
      }
    }
    // Taking the batch also empties the queue, so the count belongs to this case alone.
    EXPECT_EQ(dispatcher_take_batch(*client()->dispatcher, 100).size(), c.queued ? 1u : 0u) << c.args;
  }
}

TEST_F(PluginTest, NullPropsGiveTheSameRecordAsNone) {
  auto plugin = set_up("A-SH-1");
  ASSERT_TRUE(call(*plugin, {{"name", "e"}, {"props", nullptr}}).ok);
  ASSERT_TRUE(call(*plugin, {{"name", "e"}}).ok);
  const auto batch = dispatcher_take_batch(*client()->dispatcher, 100);
  ASSERT_EQ(batch.size(), 2u);
  // The record keeps its props member with the value null; it is not left out.
  EXPECT_TRUE(batch[0]["props"].is_null());
  EXPECT_TRUE(batch[1]["props"].is_null());
}

TEST_F(PluginTest, OtherCommandsAreLeftToTheShell) {
  auto plugin = set_up("A-SH-1");
  // Starts as true, so the false below can only come from the handler. The command name differs
  // from the real one by its final letter.
  bool handled = true;
  const auto reply = call(*plugin, {{"name", "e"}}, "track_events", &handled);
  EXPECT_FALSE(handled);
  EXPECT_FALSE(reply.answered);
}

TEST_F(PluginTest, MissingClientIsRejectedNamingTheState) {
  auto plugin = build_analytics_plugin(analytics_builder_new("A-SH-1"));  // never set up
  const auto reply = call(*plugin, {{"name", "e"}});
  ASSERT_TRUE(reply.answered);
  EXPECT_FALSE(reply.ok);
  EXPECT_NE(reply.value.get<std::string>().find("client"), std::string::npos);
  EXPECT_NE(reply.value.get<std::string>().find("track_event"), std::string::npos);
}

TEST_F(PluginTest, DisabledTrackingAnswersNullAndRecordsNothing) {
  // A key in this form still gives a registered client, but one with tracking off. Commands
  // therefore find it and succeed instead of failing for lack of state.
  auto plugin = set_up("not-a-key-at-all");
  ASSERT_TRUE(client());
  EXPECT_FALSE(client()->is_enabled);
  // Array props are rejected while tracking is on. Here they get the same null answer as an
  // object, so a disabled client does not complain about them.
  for (auto props : {nlohmann::json::object(), nlohmann::json::array()}) {
    const auto reply = call(*plugin, {{"name", "e"}, {"props", props}});
    EXPECT_TRUE(reply.ok);
    EXPECT_TRUE(reply.value.is_null());
  }
  // Even the exit flush has nothing to send.
  plugin->on_run_event(app_, shell::RunEvent::Exit);
  EXPECT_TRUE(server_.seen().empty());
}

TEST_F(PluginTest, OnlyTheExitEventFlushes) {
  auto plugin = set_up("A-SH-1");
  // 30 events are more than one batch of 25, so the exit flush has to make a second request with
  // the other 5.
  for (int i = 0; i < 30; ++i) ASSERT_TRUE(call(*plugin, {{"name", "e" + std::to_string(i)}}).ok);

  plugin->on_run_event(app_, shell::RunEvent::Ready);
  plugin->on_run_event(app_, shell::RunEvent::ExitRequested);
  // Checked before Exit is sent, so a flush on one of the earlier events would show up here.
  EXPECT_TRUE(server_.seen().empty());
  EXPECT_FALSE(dispatcher_is_empty(*client()->dispatcher));

  plugin->on_run_event(app_, shell::RunEvent::Exit);
  const auto seen = server_.seen();  // the exit flush has returned: everything is answered
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].records().size(), 25u);
  EXPECT_EQ(seen[1].records().size(), 5u);
  // The oldest record leads the first batch, and it carries the version and engine name fixed at
  // setup.
  const auto first = seen[0].records()[0];
  EXPECT_EQ(first["eventName"], "e0");
  EXPECT_EQ(first["systemProps"]["appVersion"], "1.2.0");
  EXPECT_EQ(first["systemProps"]["engineName"], "WebKitGTK");
  EXPECT_EQ(seen[0].header("App-Key"), "A-SH-1");
  EXPECT_TRUE(dispatcher_is_empty(*client()->dispatcher));
}

TEST_F(PluginTest, PeriodicTaskStartsAtSetup) {
  // With 50ms between flushes the record goes out without an exit event, which shows that setup
  // itself started the task.
  auto plugin = set_up("A-SH-1", 50ms);
  ASSERT_TRUE(call(*plugin, {{"name", "app_started"}, {"props", nlohmann::json::object()}}).ok);
  // Waits for the request, because the periodic flush runs on the runtime's threads and not on
  // this one.
  const auto seen = server_.wait_for(1);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].records()[0]["eventName"], "app_started");
}

TEST_F(PluginTest, AnEarlierClientStaysManaged) {
  auto first = set_up("A-SH-1");
  auto earlier = client();
  auto second = set_up("A-SH-2");
  // Both plugins share one app. The second setup finds a client already registered and leaves it
  // there.
  EXPECT_EQ(client(), earlier);
  // The call goes through the second plugin but reaches the first client, which is why the request
  // below carries the key A-SH-1.
  ASSERT_TRUE(call(*second, {{"name", "e"}}).ok);
  second->on_run_event(app_, shell::RunEvent::Exit);
  ASSERT_EQ(server_.seen().size(), 1u);
  EXPECT_EQ(server_.seen()[0].header("App-Key"), "A-SH-1");
}

// Props arrive as the page's request text; the deepest the bridge lets through still flush.
TEST_F(PluginTest, DeepPropsAreRefusedAtTheBridgeAndTheExitFlushSendsTheRest) {
  auto plugin = set_up("A-SH-1");
  // The access check allows everything, so a refusal in this test comes from parsing the request.
  shell::Router router(
      [](std::string_view, std::string_view, bool) { return shell::AclDecision{true, "", nullptr}; }, nullptr, &app_);
  router.add_plugin(*plugin);
  // Builds arrays inside one another: nested(2) gives "[[]]", which is two levels deep.
  const auto nested = [](std::size_t levels) { return std::string(levels, '[') + std::string(levels, ']'); };
  const auto send = [&](const std::string& props) {
    auto box = std::make_shared<Reply>();
    // The props text is pasted in unparsed, so the router meets the depth just as it would in a
    // page's request.
    router.dispatch(R"({"cmd":"plugin:analytics|track_event","args":{"name":"e","props":{"p":)" + props + "}}}",
                    "main", true, shell::Responder([box](bool ok, nlohmann::json value) {
                      box->answered = true;
                      box->ok = ok;
                      box->value = std::move(value);
                    }));
    return *box;
  };
  // 100000 levels are refused while the request is parsed, so the plugin never sees the call and
  // no record is queued.
  const Reply deep = send(nested(100'000));
  ASSERT_TRUE(deep.answered);
  EXPECT_FALSE(deep.ok);
  EXPECT_EQ(deep.value, "invalid request: not JSON");
  // Envelope, args and props take three levels.
  const Reply deepest = send(nested(vantrel::json::kMaxJsonDepth - 3));
  EXPECT_TRUE(deepest.ok) << deepest.value;

  plugin->on_run_event(app_, shell::RunEvent::Exit);
  const auto seen = server_.seen();
  ASSERT_EQ(seen.size(), 1u);
  const auto records = seen[0].records();
  // Just the accepted call left a record; the refused one has no trace in the batch.
  ASSERT_EQ(records.size(), 1u);
  // The deepest accepted value comes through queueing, serialising and sending unchanged.
  EXPECT_EQ(records[0]["props"]["p"].dump(), nested(vantrel::json::kMaxJsonDepth - 3));
}

// Goes from a plain version to one with both suffixes, then sets the ready-made text.
TEST(VersionText, FromPackageInformation) {
  manifest::PackageInfo p;
  p.version = manifest::SemVer{1, 2, 0, "", ""};
  EXPECT_EQ(version_text(p), "1.2.0");
  p.version = manifest::SemVer{2, 0, 1, "rc.1", "build.5"};
  EXPECT_EQ(version_text(p), "2.0.1-rc.1+build.5");
  // The fields still say 2.0.1 with its suffixes, so the result shows that the text takes
  // precedence.
  p.version_text = "1.2.0";
  EXPECT_EQ(version_text(p), "1.2.0");
}

}  // namespace
}  // namespace vantrel::analytics
