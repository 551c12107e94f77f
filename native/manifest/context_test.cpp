// The generated context: identity, package info, window, icon, and the table handed over.
#include "manifest/context.h"

#include <gtest/gtest.h>

#include "manifest/semver.h"

namespace vantrel::manifest {
namespace {

// Tests the version parser first and then the finished context, since generated_context aborts if
// its own version text does not parse. The context tests compare each part with literals written
// out here, so a deliberate change to the configuration has to be repeated in them. Tests of the
// permissions and the icon pass an empty table, which shows that neither depends on the assets.
TEST(SemVer, ParsesAndRefuses) {
  struct Case {
    const char* text;
    bool ok;
    std::uint64_t major, minor, patch;
    const char* pre;
    const char* build;
  };
  // A leading zero is refused in the version numbers and in numeric pre-release parts, as are
  // empty parts. Only the first hyphen separates the pre-release, so "alpha-beta" stays whole. The
  // last number has 20 digits and exceeds the 64-bit maximum of 18446744073709551615, so it is
  // refused instead of wrapping.
  const Case cases[] = {
      {"1.2.0", true, 1, 2, 0, "", ""},
      {"0.1.0", true, 0, 1, 0, "", ""},
      {"10.20.30", true, 10, 20, 30, "", ""},
      {"2.0.0-rc.1+build.5", true, 2, 0, 0, "rc.1", "build.5"},
      {"1.0.0-alpha-beta", true, 1, 0, 0, "alpha-beta", ""},
      {"1.0.0+001", true, 1, 0, 0, "", "001"},  // build identifiers may have leading zeros
      {"1.2", false, 0, 0, 0, "", ""},
      {"1.2.0.0", false, 0, 0, 0, "", ""},
      {"01.2.0", false, 0, 0, 0, "", ""},
      {"1.2.0-01", false, 0, 0, 0, "", ""},
      {"1.2.0-", false, 0, 0, 0, "", ""},
      {"1.2.0-a..b", false, 0, 0, 0, "", ""},
      {"1.2.x", false, 0, 0, 0, "", ""},
      {"v1.2.0", false, 0, 0, 0, "", ""},
      {"", false, 0, 0, 0, "", ""},
      {"99999999999999999999.0.0", false, 0, 0, 0, "", ""},
  };
  for (const auto& c : cases) {
    const auto v = parse_semver(c.text);
    ASSERT_EQ(v.has_value(), c.ok) << c.text;
    // Refused texts have no value to look at; the zeros in their rows only fill the columns.
    if (!v) continue;
    EXPECT_EQ(v->major, c.major) << c.text;
    EXPECT_EQ(v->minor, c.minor) << c.text;
    EXPECT_EQ(v->patch, c.patch) << c.text;
    EXPECT_EQ(v->pre, c.pre) << c.text;
    EXPECT_EQ(v->build, c.build) << c.text;
  }
}

TEST(GeneratedContext, IdentityPackageAndWindow) {
  const auto ctx = generated_context(embedded_asset_table());
  EXPECT_EQ(ctx.product_name, "Vantrel");
  EXPECT_EQ(ctx.identifier, "org.mossbrooklabs.vantrel");
  EXPECT_EQ(ctx.dev_url, "http://localhost:1420/");

  const auto& p = ctx.package_info;
  EXPECT_EQ(p.name, "Vantrel");
  EXPECT_EQ(p.version_text, "1.2.0");
  EXPECT_EQ(p.version.major, 1u);
  EXPECT_EQ(p.version.minor, 2u);
  EXPECT_EQ(p.version.patch, 0u);
  EXPECT_TRUE(p.version.pre.empty());
  EXPECT_TRUE(p.version.build.empty());
  EXPECT_EQ(p.authors, "you");
  EXPECT_EQ(p.package_name, "vantrel-app");
  EXPECT_FALSE(p.description.empty());

  // Must stop on failure, because the next line takes the first element.
  ASSERT_EQ(ctx.windows.size(), 1u);
  const auto& w = ctx.windows[0];
  EXPECT_EQ(w.label, "main");
  EXPECT_EQ(w.title, "Vantrel");
  EXPECT_EQ(w.url, "index.html");
  // Exact comparison is fine here, as both sizes are whole numbers that a double holds without
  // rounding.
  EXPECT_EQ(w.width, 800.0);
  EXPECT_EQ(w.height, 1080.0);
  // main_window sets none of these flags, so this pins the defaults of WindowConfig; changing a
  // default there changes the real window.
  EXPECT_TRUE(w.resizable && w.decorations && w.visible && w.focus && w.drag_drop_enabled);
  EXPECT_FALSE(w.incognito);
  EXPECT_FALSE(w.zoom_hotkeys_enabled);

  const std::vector<std::string> icons = {"icons/32x32.png", "icons/128x128.png", "icons/128x128@2x.png",
                                          "icons/icon.png",  "app-icon.png",      "icons/icon.icns",
                                          "icons/icon.ico"};
  EXPECT_EQ(ctx.bundle_icons, icons);
}

TEST(GeneratedContext, TakesTheTableOver) {
  const auto table = embedded_asset_table();
  // Passes a copy, which leaves table usable for the comparison below.
  const auto ctx = generated_context(table);
  ASSERT_TRUE(ctx.assets);
  // Equal addresses show that the context refers to the same entries and that handing the table
  // over duplicated no asset data.
  EXPECT_EQ(ctx.assets->assets.entries.data(), table.assets.entries.data());
  EXPECT_TRUE(ctx.assets->get("/index.html"));
}

TEST(GeneratedContext, PermissionSetIsCompiledIn) {
  const auto ctx = generated_context(EmbeddedAssetTable{});
  // Comes first because indexing a const JSON value by name requires an object that has that key.
  ASSERT_TRUE(ctx.permissions.is_object());
  // A plain count of the commands, to be updated whenever the permission set gains or loses one.
  EXPECT_EQ(ctx.permissions["allowed_commands"].size(), 110u);
}

TEST(DefaultWindowIcon, OpaqueBlueSquareWhiteLetterWhiteCorners) {
  const auto ctx = generated_context(EmbeddedAssetTable{});
  const auto& icon = ctx.default_window_icon;
  ASSERT_EQ(icon.width, 32u);
  ASSERT_EQ(icon.height, 32u);
  // 32 rows of 32 pixels with 4 bytes each. The check has to stop the test, since px indexes
  // without bounds checks.
  ASSERT_EQ(icon.rgba.size(), 4096u);
  // Pixels are stored row by row from the top, four bytes each in the order red, green, blue,
  // alpha. px(3, 16) starts at (16 * 32 + 3) * 4 = 2060. The result is widened to int so that a
  // failure prints numbers instead of characters.
  auto px = [&](int x, int y) {
    const auto at = static_cast<std::size_t>((y * 32 + x) * 4);
    return std::array<int, 4>{icon.rgba[at], icon.rgba[at + 1], icon.rgba[at + 2], icon.rgba[at + 3]};
  };
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) EXPECT_EQ(px(x, y)[3], 255) << x << "," << y;
  }
  const std::array<int, 4> white{255, 255, 255, 255}, blue{0x0B, 0x34, 0x68, 255};
  for (auto [x, y] : {std::pair{0, 0}, {31, 0}, {0, 31}, {31, 31}}) EXPECT_EQ(px(x, y), white) << x << "," << y;
  // The samples sit inside flat areas of the picture; if the icon is redrawn, these coordinates
  // have to be chosen again.
  EXPECT_EQ(px(3, 16), blue);    // left edge of the square
  EXPECT_EQ(px(16, 4), blue);    // above the letter
  EXPECT_EQ(px(16, 28), blue);   // below the letter's point
  EXPECT_EQ(px(16, 23), white);  // the point of the V
  EXPECT_EQ(px(10, 10), white);  // its left stroke
  EXPECT_EQ(px(22, 10), white);  // its right stroke
  EXPECT_EQ(px(16, 12), blue);   // between the strokes
}

}  // namespace
}  // namespace vantrel::manifest
