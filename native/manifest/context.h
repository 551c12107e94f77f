// The application context the shell is built from: compiled configuration plus the page's assets.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "manifest/asset_table.h"

namespace vantrel::manifest {

struct SemVer {
  std::uint64_t major = 0, minor = 0, patch = 0;
  std::string pre, build;
};

struct PackageInfo {
  std::string name;         // product name
  SemVer version;
  std::string version_text; // "1.2.0"
  std::string authors;
  std::string description;
  std::string package_name; // "vantrel-app"
};

struct WindowConfig {
  std::string label;
  std::string title;
  std::string url;  // relative to the asset origin
  double width = 0, height = 0;
  bool resizable = true, decorations = true, visible = true, focus = true;
  bool incognito = false, zoom_hotkeys_enabled = false, drag_drop_enabled = true;
};

struct Icon {
  std::uint32_t width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
};

struct AppContext {
  std::string product_name;
  std::string identifier;
  std::vector<WindowConfig> windows;
  std::string dev_url;
  std::vector<std::string> bundle_icons;
  std::unique_ptr<EmbeddedAssetTable> assets;
  Icon default_window_icon;
  PackageInfo package_info;
  nlohmann::json permissions;  // the resolved permission set (native/capabilities/main.json)
};

// Builds the context from the compiled configuration; takes the table over.
AppContext generated_context(EmbeddedAssetTable assets);
// The body of the context thread: forwards to generated_context.
AppContext context_entry(EmbeddedAssetTable assets);

}  // namespace vantrel::manifest
