/*
 * Holds the script that reports a page's uncaught errors and fills in its debug switch. In the
 * page, an error or rejection event becomes an envelope of three lines, which goes out through the
 * page's IPC object; without that object the event is dropped. Errors raised before the first
 * refusal comes back may still send their own calls, but the `stopped` flag lets only one refusal
 * be logged.
 */
#include "sentry_bridge/sentry_bridge.h"

namespace vantrel::sentry_bridge {

// Forwards uncaught errors and rejections as envelopes to plugin:sentry|envelope.
// A refused call means the page may not forward: say so once, then stay quiet.
const char* const kSentryPageScriptTemplate = R"js((function () {
  var debug = __DEBUG__;
  var stopped = false;
  function hex32() {
    var out = '';
    for (var i = 0; i < 32; i++) out += Math.floor(Math.random() * 16).toString(16);
    return out;
  }
  function envelope(type, value) {
    var id = hex32();
    var now = new Date().toISOString();
    var event = JSON.stringify({
      event_id: id, timestamp: now, level: 'error', platform: 'javascript',
      exception: { values: [{ type: type, value: value, mechanism: { type: 'onerror', handled: false } }] }
    });
    // No item length: the event ends at its line feed (a length would have to count UTF-8 bytes).
    return JSON.stringify({ event_id: id, sent_at: now }) + '\n' +
      JSON.stringify({ type: 'event' }) + '\n' + event + '\n';
  }
  function forward(type, value) {
    if (stopped) return;
    var ipc = window.__VANTREL_IPC__;
    if (!ipc || typeof ipc.invoke !== 'function') return;
    ipc.invoke('plugin:sentry|envelope', { envelope: envelope(type, String(value)) }).catch(function (err) {
      if (stopped) return;
      stopped = true;
      console.error('[sentry] forwarding page errors stopped: ' + String(err));
    });
  }
  window.addEventListener('error', function (e) {
    forward(e && e.error && e.error.name ? e.error.name : 'Error', e && e.message ? e.message : 'unknown error');
  });
  window.addEventListener('unhandledrejection', function (e) {
    var reason = e ? e.reason : undefined;
    forward('UnhandledRejection', reason && reason.message ? reason.message : reason);
  });
  if (debug) console.log('[sentry] page error forwarding is on');
})();
)js";

// Works on a copy, so the shared template keeps its token for the next call.
std::string SentryBridgePlugin::page_script() const {
  std::string script = kSentryPageScriptTemplate;
  static constexpr std::string_view kToken = "__DEBUG__";
  for (auto pos = script.find(kToken); pos != std::string::npos; pos = script.find(kToken, pos)) {
    // The token stands as bare code, so `var debug = __DEBUG__;` becomes a real boolean rather
    // than a string. Searching again from the same position ends, because "false" does not contain
    // the token.
    script.replace(pos, kToken.size(), "false");
  }
  return script;
}

}  // namespace vantrel::sentry_bridge
