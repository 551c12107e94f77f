/*
 * Connects the analytics client to the shell. setup turns the builder's values into a client,
 * picks a runtime for its network jobs, starts the periodic flush and registers the client in the
 * app's state. handle and on_run_event later look the client up there, so they work with whichever
 * client was registered first, not with one the plugin holds itself.
 */
#include "analytics/plugin/plugin.h"

#include <exception>
#include <utility>

#include "analytics/client/flush_loop.h"
#include "config/build_config.h"
#include "analytics/dispatcher/flush.h"
#include "analytics/log/logger.h"

namespace vantrel::analytics {
namespace {

constexpr std::string_view kCommand = "track_event";

std::string missing_client_text() {
  return "command `track_event` needs the managed state `client`, which is not registered";
}

class AnalyticsPlugin final : public shell::Plugin {
 public:
  explicit AnalyticsPlugin(AnalyticsBuilder builder) : builder_(std::move(builder)) {}

  std::string name() const override { return "analytics"; }

  // Moves the key and the client platform out of builder_, so it is meant to run once per plugin
  // object.
  void setup(shell::AppHandle& app) override {
    RegionUrls regions = builder_.platform.region_urls.value_or(
        RegionUrls{std::string(config::build_config().analytics_eu_url), std::string(config::build_config().analytics_us_url)});
    const AnalyticsConfig config =
        analytics_config_new(std::move(builder_.app_key), builder_.options, regions);

    ClientPlatform platform = std::move(builder_.platform.client);
    // A version source given in the options takes precedence over the platform's own.
    if (builder_.options.engine_version) platform.system.engine_version = builder_.options.engine_version;
    auto client = analytics_client_new(config, version_text(app.package_info()), std::move(platform));

    runtime::Runtime* rt = builder_.platform.runtime ? builder_.platform.runtime : runtime::Runtime::current();
    std::shared_ptr<runtime::Runtime> own;
    if (!rt) {
      own = std::make_shared<runtime::Runtime>(2);
      rt = own.get();
    }
    // The hook keeps a bare pointer. A runtime started here lives on through keep_alive; one
    // supplied from outside must outlive the client, as `own` is then null.
    client->network = [rt](std::function<void()> job) { rt->spawn(std::move(job)); };
    client->keep_alive = own;

    spawn_flush_loop(*client, config.flush_interval, *rt);

    // An earlier client stays; this one is dropped (its task keeps only the dispatcher).
    if (!app.state().get<AnalyticsClient>()) app.state().manage<AnalyticsClient>(std::move(client));
  }

  bool handle(shell::Invoke& inv) override {
    // False leaves the command to the shell. From here on each path answers the responder once and
    // returns true, rejections included.
    if (inv.command != kCommand) return false;
    auto client = inv.app ? inv.app->state().get<AnalyticsClient>() : nullptr;
    if (!client) {
      inv.responder.reject(missing_client_text());
      return true;
    }
    std::string event_name;
    try {
      // The name is checked before props, so a call with both wrong is rejected for its name.
      event_name = shell::required_string(inv, "name");
    } catch (const shell::ArgError& e) {
      inv.responder.reject(e.text);
      return true;
    }
    std::optional<nlohmann::json> props;
    if (inv.args.is_object()) {
      auto it = inv.args.find("props");
      // Explicit null and a missing key both leave props empty and give the same record. Other
      // types are passed on for the client to judge.
      if (it != inv.args.end() && !it->is_null()) props = *it;
    }
    if (auto error = track_event_command(*client, event_name, std::move(props))) {
      inv.responder.reject(std::move(*error));
    } else {
      inv.responder.resolve(nullptr);
    }
    return true;
  }

  void on_run_event(shell::AppHandle& app, shell::RunEvent event) override {
    // ExitRequested is ignored too; the blocking flush waits for the final Exit event.
    if (event != shell::RunEvent::Exit) return;
    auto client = app.state().get<AnalyticsClient>();
    if (!client) return;
    // A failed flush must not stop the program from exiting, so the exception ends here as a debug
    // line.
    try {
      (void)flush_blocking(*client);
    } catch (const std::exception& e) {
      log::write(log::Level::Debug, log::kDispatcherTarget,
                 [&] { return std::string("exit flush failed: ") + e.what(); });
    }
  }

 private:
  AnalyticsBuilder builder_;
};

}  // namespace

AnalyticsBuilder analytics_builder_new(std::string app_key) {
  AnalyticsBuilder builder;
  builder.app_key = std::move(app_key);
  return builder;
}

// The builder is taken and returned by value, so calls can be nested and the caller's own copy
// stays as it was unless it is moved in.
AnalyticsBuilder analytics_builder_with_options(AnalyticsBuilder builder, AnalyticsOptions options) {
  builder.options = std::move(options);
  return builder;
}

AnalyticsBuilder analytics_builder_with_platform(AnalyticsBuilder builder, AnalyticsPlatform platform) {
  builder.platform = std::move(platform);
  return builder;
}

std::unique_ptr<shell::Plugin> build_analytics_plugin(AnalyticsBuilder builder) {
  return std::make_unique<AnalyticsPlugin>(std::move(builder));
}

std::optional<std::string> track_event_command(AnalyticsClient& client, std::string_view name,
                                               std::optional<nlohmann::json> props) {
  return client_track_event(client, name, std::move(props));
}

std::string version_text(const manifest::PackageInfo& package) {
  // A ready-made text wins over the numbers. Without one, 2.0.1 with pre "rc.1" and build
  // "build.5" gives "2.0.1-rc.1+build.5".
  if (!package.version_text.empty()) return package.version_text;
  const auto& v = package.version;
  std::string text = std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.patch);
  if (!v.pre.empty()) text += "-" + v.pre;
  if (!v.build.empty()) text += "+" + v.build;
  return text;
}

}  // namespace vantrel::analytics
