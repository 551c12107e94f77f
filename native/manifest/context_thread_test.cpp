// The context thread: stack, name, hand-over, and the two ways start-up ends with status 101.
#include "manifest/context_thread.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/resource.h>

#include <array>
#include <stdexcept>
#include <string>

#include "crash/client.h"
#include "support/fake_crash_service.h"

namespace vantrel::manifest {
namespace {

// Checks the context thread from both sides: entries that run on it record or throw, and the tests
// look at what comes back or how the process ends. The observing entry fills g_seen, which the
// test reads only after build_context_on_thread has joined the thread, so no lock is needed. Cases
// that end the process run inside EXPECT_EXIT, in a child whose status and stderr are matched.
struct Seen {
  std::size_t stack = 0;
  std::string name;
  bool on_other_thread = false;
  std::size_t entries = 0;
};
Seen g_seen;
pthread_t g_caller;

AppContext observing_entry(EmbeddedAssetTable assets) {
  pthread_attr_t attr;
  if (pthread_getattr_np(pthread_self(), &attr) == 0) {
    pthread_attr_getstacksize(&attr, &g_seen.stack);
    pthread_attr_destroy(&attr);
  }
  std::array<char, 32> name{};
  pthread_getname_np(pthread_self(), name.data(), name.size());
  g_seen.name = name.data();
  // g_caller must be set before the thread starts, or this compares against a zeroed handle.
  g_seen.on_other_thread = !pthread_equal(pthread_self(), g_caller);
  // Counted before the table is moved on to context_entry.
  g_seen.entries = assets.assets.entries.size();
  return context_entry(std::move(assets));
}

AppContext throwing_entry(EmbeddedAssetTable) { throw std::runtime_error("icon data broken"); }
// An int is not a std::exception, so this reaches the catch (...) branch, which has no message to
// print.
AppContext throwing_non_exception(EmbeddedAssetTable) { throw 7; }

TEST(ContextThread, RunsTheEntryOnAnEightMiBThreadAndHandsTheContextBack) {
  g_caller = pthread_self();
  const auto table = embedded_asset_table();
  const auto ctx = build_context_on_thread(table, observing_entry);
  EXPECT_TRUE(g_seen.on_other_thread);
  EXPECT_GE(g_seen.stack, 8u * 1024 * 1024);
  EXPECT_EQ(g_seen.name, "context-create");
  EXPECT_EQ(g_seen.entries, table.assets.entries.size());
  ASSERT_TRUE(ctx.assets);
  EXPECT_EQ(ctx.assets->assets.entries.size(), table.assets.entries.size());
  EXPECT_EQ(ctx.windows.at(0).label, "main");
}

TEST(ContextThread, DefaultEntryBuildsTheGeneratedContext) {
  const auto ctx = build_context_on_thread(embedded_asset_table());
  EXPECT_EQ(ctx.package_info.version_text, "1.2.0");
  EXPECT_TRUE(ctx.assets && ctx.assets->get("/index.html"));
}

// An address-space limit far below what the process already maps: no new stack fits.
void build_without_address_space() {
  rlimit lim{};
  // 1 << 20 is 1 MiB, less than the 8 MiB stack alone, so pthread_create fails. The hard limit
  // drops too, which an unprivileged process cannot undo, so call this only in a death test's
  // child.
  lim.rlim_cur = lim.rlim_max = 1 << 20;
  setrlimit(RLIMIT_AS, &lim);
  build_context_on_thread(EmbeddedAssetTable{}, context_entry);
}

using ContextThreadDeathTest = ::testing::Test;

TEST_F(ContextThreadDeathTest, AThrowingEntryEndsTheProcessWith101) {
  // The threadsafe style runs the test binary afresh for each child instead of continuing from a
  // plain fork.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(build_context_on_thread(EmbeddedAssetTable{}, throwing_entry), ::testing::ExitedWithCode(101),
              "thread 'context-create' panicked: icon data broken\n"
              "\\[vantrel\\] the generated application context panicked during creation");
  EXPECT_EXIT(build_context_on_thread(EmbeddedAssetTable{}, throwing_non_exception), ::testing::ExitedWithCode(101),
              "generated application context panicked during creation");
}

TEST_F(ContextThreadDeathTest, AThrowingEntryIsReportedToCrashReporting) {
  // Forked, so the child reports to this process's service.
  GTEST_FLAG_SET(death_test_style, "fast");
  // Lives in the parent and must outlast the child. A re-executed child would start a service of
  // its own, and the parent would wait in vain for the event.
  test::FakeCrashService service;
  const std::string dsn = service.dsn();
  EXPECT_EXIT(
      {
        auto guard = crash::init(crash::ClientOptions{.dsn = dsn});
        build_context_on_thread(EmbeddedAssetTable{}, throwing_entry);
      },
      ::testing::ExitedWithCode(101), "icon data broken");
  auto events = service.wait_for_events(1, std::chrono::seconds(10));
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["level"], "fatal");
  EXPECT_EQ(events[0]["exception"]["values"][0]["type"], "panic");
  EXPECT_EQ(events[0]["exception"]["values"][0]["value"], "icon data broken");
}

TEST_F(ContextThreadDeathTest, NoRoomForTheStackEndsTheProcessWith101) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer needs address space of its own to report anything";
#endif
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(build_without_address_space(), ::testing::ExitedWithCode(101),
              "unable to create thread with 8MiB stack: .+");
}

}  // namespace
}  // namespace vantrel::manifest
