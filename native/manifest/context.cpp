// The application context built from the compiled configuration.
#include "manifest/context.h"

#include <cstdlib>

#include "manifest/permission_set.h"
#include "manifest/semver.h"
#include "manifest/window_icon.h"

namespace vantrel::manifest {

namespace {

// Assembles the application context from constants compiled into the program, the icon pixels, the
// permission set and the asset table passed in. The version exists once, as this text, and is both
// parsed into numbers and stored verbatim, so the two forms cannot drift apart. context_entry only
// forwards to generated_context, which does all the work and returns a context owning its table.
constexpr std::string_view kVersion = "1.2.0";

WindowConfig main_window() {
  WindowConfig w;
  w.label = "main";
  w.title = "Vantrel";
  w.url = "index.html";
  w.width = 800.0;
  w.height = 1080.0;
  return w;  // every other key keeps the record's default
}

SemVer fixed_version() {
  auto v = parse_semver(kVersion);
  if (!v) std::abort();  // a constant that does not parse is a build mistake
  return *v;
}

}  // namespace

AppContext generated_context(EmbeddedAssetTable assets) {
  AppContext ctx;
  ctx.product_name = "Vantrel";
  ctx.identifier = "org.mossbrooklabs.vantrel";
  ctx.windows.push_back(main_window());
  ctx.dev_url = "http://localhost:1420/";
  ctx.bundle_icons = {"icons/32x32.png", "icons/128x128.png", "icons/128x128@2x.png", "icons/icon.png",
                      "app-icon.png",    "icons/icon.icns",   "icons/icon.ico"};
  // Moves the table record to the heap. Its members are views, so the asset bytes stay where they
  // are and must outlive the context.
  ctx.assets = std::make_unique<EmbeddedAssetTable>(std::move(assets));
  const auto& rgba = default_window_icon_rgba();
  // One constant gives both sides because the icon is square; the pixels are copied, so the
  // context owns them.
  ctx.default_window_icon = Icon{kWindowIconSize, kWindowIconSize, {rgba.begin(), rgba.end()}};
  ctx.package_info = PackageInfo{
      .name = "Vantrel",
      .version = fixed_version(),
      .version_text = std::string(kVersion),
      .authors = "you",
      .description = "Explains a medical report in plain language, with personal data removed first",
      .package_name = "vantrel-app",
  };
  ctx.permissions = resolved_permission_set();
  return ctx;
}

AppContext context_entry(EmbeddedAssetTable assets) { return generated_context(std::move(assets)); }

}  // namespace vantrel::manifest
