#include "shell/engine_version.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <webkit2/webkit2.h>

// The run-time library, not the headers, decides; on this platform they agree on the major version.
TEST(WebEngineVersion, IsTheLibrarysDottedVersion) {
  const std::string v = vantrel::shell::web_engine_version();
  EXPECT_EQ(v.rfind(std::to_string(WEBKIT_MAJOR_VERSION) + ".", 0), 0u) << v;
  EXPECT_EQ(std::count(v.begin(), v.end(), '.'), 2) << v;
  EXPECT_TRUE(std::all_of(v.begin(), v.end(), [](char c) { return c == '.' || (c >= '0' && c <= '9'); })) << v;
}
