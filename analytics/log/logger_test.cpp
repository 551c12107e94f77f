/*
 * Checks that the text of a line is built just when its level is enabled, by counting calls to the
 * maker.
 */
#include "analytics/log/logger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantrel::analytics::log {
namespace {

TEST(Logger, FormatsNothingAboveTheInstalledLevel) {
  int made = 0;
  auto make = [&] {
    ++made;
    return std::string("line");
  };
  write(Level::Debug, kDispatcherTarget, make);
  write(Level::Trace, kDispatcherTarget, make);
  EXPECT_EQ(made, 0) << "off by default";

  std::vector<std::string> lines;
  {
    ScopedSink sink(Level::Debug, [&](Level, std::string_view target, std::string_view line) {
      lines.push_back(std::string(target) + " " + std::string(line));
    });
    // Trace is 2 and the installed maximum is Debug, 1, so this line is refused before make runs.
    write(Level::Trace, kDispatcherTarget, make);
    EXPECT_EQ(made, 0) << "trace lines stay unformatted at debug";
    write(Level::Debug, kConfigTarget, make);
  }
  EXPECT_EQ(made, 1);
  EXPECT_EQ(lines, std::vector<std::string>{"vantrel_analytics::config line"});

  // The guard's destructor has set the level back to Off, so the count stays at 1.
  write(Level::Debug, kConfigTarget, make);
  EXPECT_EQ(made, 1) << "off again once the sink is gone";
}

}  // namespace
}  // namespace vantrel::analytics::log
