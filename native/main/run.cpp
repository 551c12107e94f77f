#include "main/run.h"

#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "config/build_config.h"
#include "crash/client.h"
#include "manifest/context_thread.h"
#include "analytics/plugin/plugin.h"
#include "runtime/runtime.h"
#include "shell/builder.h"
#include "shell/desktop_plugins.h"
#include "shell/engine_version.h"
#include "commands/app_invoke_handler.h"
#include "errors/report_error.h"
#include "core/managed_state.h"
#include "ocr_cache/ocr_cache_plugin.h"
#include "sentry_bridge/sentry_bridge.h"
#include "startup/configure.h"

namespace vantrel {

void run(int argc, char** argv) {
  const config::BuildConfig& built = config::build_config();

  // 1. The start-up runtime, entered for good: work spawned from this thread
  //    without naming a runtime (the analytics flush task) lands on it.
  runtime::Runtime* startup_runtime = nullptr;
  try {
    startup_runtime = new runtime::Runtime();
  } catch (const std::exception& e) {
    throw std::runtime_error(std::string("failed to build the start-up runtime: ") + e.what());
  }
  new runtime::Runtime::EnterGuard(startup_runtime);

  // 2. The analytics plugin.
  auto analytics_builder = analytics::analytics_builder_new(std::string(built.built_in_app_key));
  analytics::AnalyticsOptions analytics_options;
  analytics_options.host = std::string(built.built_in_analytics_host);
  analytics_options.engine_version = shell::web_engine_version;
  analytics_builder = analytics::analytics_builder_with_options(std::move(analytics_builder), std::move(analytics_options));
  auto analytics_plugin = analytics::build_analytics_plugin(std::move(analytics_builder));

  // 3. The crash-report client every later report goes through; it replaces
  //    the one the process entry may have started.
  crash::ClientOptions crash_options;
  if (crash::parse_dsn(built.built_in_dsn)) crash_options.dsn = std::string(built.built_in_dsn);
  crash_options.release = startup::kReleaseName;
  crash_options.before_send = [](crash::Event event) -> std::optional<crash::Event> {
    return errors::scrub_event(std::move(event));
  };
  new crash::ClientGuard(crash::init(std::move(crash_options)));  // kept open until the process ends

  // 4.
  shell::ShellBuilder builder;
  // 5. The bridge first, then 6. analytics.
  if (auto client = crash::current_client()) builder.plugin(std::make_unique<sentry_bridge::SentryBridgePlugin>(client));
  builder.plugin(std::move(analytics_plugin));
  // 7.
  builder.manage(std::make_shared<AnalysisCancel>());
  builder.manage(std::make_shared<InteractionState>());
  // 8.
  builder.plugin(shell::make_shell_plugin());
  builder.plugin(shell::make_opener_plugin());
  builder.plugin(shell::make_dialog_plugin());
  builder.plugin(shell::make_fs_plugin());
  // The page's OCR resources, kept between scans and restarts.
  builder.plugin(std::make_unique<ocr_cache::OcrCachePlugin>(
      ocr_cache::cache_folder(std::getenv("XDG_CACHE_HOME"), std::getenv("HOME"))));
  // 9., 10.
  builder.invoke_handler(commands::make_app_invoke_handler(commands::gemini_long_commands()));
  builder.setup([](shell::AppHandle&) {});

  // 11. Ends the process with 101 itself when the thread fails.
  manifest::AppContext context = manifest::build_context_on_thread(manifest::embedded_asset_table());

  // 12.
  std::unique_ptr<shell::App> app;
  try {
    app = builder.build(std::move(context), argc, argv);
  } catch (const std::exception& e) {
    throw std::runtime_error(std::string("error while building the application: ") + e.what());
  }
  // 13. Nothing after this runs; the runtime and the client guards are never released.
  app->run();
  std::abort();  // App::run never returns
}

}  // namespace vantrel
