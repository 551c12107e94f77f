/*
 * Checks the plugin from both sides: its C++ answers directly, and its page script by running it
 * in Node against a stubbed window. The script test writes a harness file, runs it through the
 * shell and reads back what it printed, where "ok" alone means success.
 */
#include "sentry_bridge/sentry_bridge.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "shell/testing/reply_capture.h"
#include "support/temp_dir.h"

namespace vantrel::sentry_bridge {
namespace {

TEST(SentryBridge, NamedSentryWithDebugOffAndAnsweringNothing) {
  auto guard = crash::init(crash::ClientOptions{.dsn = ""});
  SentryBridgePlugin plugin(guard.client());
  EXPECT_EQ(plugin.name(), "sentry");
  // Shared pointers compare by address, so the plugin must hold this very client.
  EXPECT_EQ(plugin.client(), guard.client());
  std::string script = plugin.page_script();
  EXPECT_EQ(script.find("__DEBUG__"), std::string::npos);
  EXPECT_NE(script.find("var debug = false;"), std::string::npos);

  std::shared_ptr<shell::testing::Reply> reply;
  auto inv = shell::testing::make_invoke("plugin:sentry|envelope", {{"envelope", "x"}}, reply);
  // Both checks are needed: a handler could return false and still have sent a reply.
  EXPECT_FALSE(plugin.handle(inv));
  EXPECT_FALSE(reply->answered());
}

// Runs the page script in Node with a bridge that refuses every call, raises
// three errors and checks: one call, one console error line, nothing after.
TEST(SentryBridge, PageScriptStopsAfterTheFirstRefusal) {
  const char* node = nullptr;
  for (const char* candidate : {"/usr/bin/node", "/usr/local/bin/node"}) {
    // There is no break, so /usr/local/bin/node wins when both exist.
    if (std::filesystem::exists(candidate)) node = candidate;
  }
  if (!node) GTEST_SKIP() << "node is not installed";

  test::TempDir dir;
  auto auth = crash::init(crash::ClientOptions{.dsn = ""});
  // The stubs come before the page script because it registers its listeners on window as it
  // loads. The zero timeout after the first error lets the rejection handler run, so `stopped` is
  // set before the next two errors arrive. The console.log stub throws, so a debug switch left on
  // ends Node with an error.
  std::string harness = R"js(
const listeners = {};
const calls = [];
const errors = [];
globalThis.window = {
  addEventListener: (name, fn) => { (listeners[name] ||= []).push(fn); },
  __VANTREL_IPC__: { invoke: (cmd, args) => { calls.push([cmd, args]); return Promise.reject('Command ' + cmd + ' not allowed by ACL'); } },
};
console.error = (line) => errors.push(line);
console.log = () => { throw new Error('debug output while off'); };
)js" + SentryBridgePlugin(auth.client()).page_script() + R"js(
(async () => {
  listeners.error[0]({ message: 'first', error: new TypeError('first') });
  await new Promise((r) => setTimeout(r, 0));
  listeners.error[0]({ message: 'second' });
  listeners.unhandledrejection[0]({ reason: new Error('third') });
  await new Promise((r) => setTimeout(r, 0));
  const envelope = calls[0][1].envelope.split('\n');
  const event = JSON.parse(envelope[2]);
  const ok = calls.length === 1 && calls[0][0] === 'plugin:sentry|envelope' && errors.length === 1 &&
    errors[0].startsWith('[sentry] ') && errors[0].includes('not allowed by ACL') &&
    event.exception.values[0].type === 'TypeError' && event.exception.values[0].value === 'first' &&
    JSON.parse(envelope[1]).type === 'event';
  process.stdout.write(ok ? 'ok' : JSON.stringify({ calls, errors }));
})();
)js";
  auto script = dir.path() / "harness.js";
  // The temporary stream closes at the end of this statement, so the file is complete before Node
  // reads it.
  std::ofstream(script) << harness;
  auto out = dir.path() / "out.txt";
  // Error output goes to the same file, so a stray warning also breaks the comparison with "ok".
  std::string command = std::string(node) + " " + script.string() + " > " + out.string() + " 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ifstream in(out);
  // A failed check inside the harness still exits with 0 and prints the recorded calls and errors,
  // which then appear in this mismatch.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "ok");
}

}  // namespace
}  // namespace vantrel::sentry_bridge
