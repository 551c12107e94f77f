// The vantrel:// scheme: the page's files served from the embedded asset table.
#pragma once

#include <webkit2/webkit2.h>

#include "manifest/asset_table.h"

namespace vantrel::shell::gtk {

inline constexpr const char* kAppScheme = "vantrel";

// Registers the scheme on the context (secure and CORS-enabled, so the page has
// a secure context) and answers its requests from the table, which must outlive
// the context. Main thread.
void register_asset_scheme(WebKitWebContext* context, const manifest::EmbeddedAssetTable* table);

}  // namespace vantrel::shell::gtk
