// The page side of the bridge.
#include "shell/bridge_script.h"

namespace vantrel::shell {

// The script keeps two tables apart: the page's functions live in its handlers map under ids it
// counts itself, while the shell answers a listen with an id of its own. Unlisten sends the
// shell's id; delivery looks functions up by the page's id. A second run in the same window
// returns early, so existing handlers are kept.
std::string bridge_script(std::string_view key) {
  // The message handler and JSON are captured before any page script runs,
  // so the page cannot swap the transport underneath its own calls. The key
  // lives only in this closure: no function's source text holds it.
  std::string script = R"JS((function () {
  'use strict';
  if (window.__VANTREL_IPC__) return;
  var key = ')JS";
  // The key goes unescaped into a single-quoted JavaScript string, so it must hold no quote,
  // backslash or line break. Hex digits meet this.
  script += key;
  // Begins with the quote that closes the key's string. listen stores the function before it calls
  // the shell, so an event that arrives ahead of the reply still finds it, and a refused listen
  // takes it out again. unlisten drops the function at once and tells the shell only the first
  // time. deliver catches what each handler throws, so one failing handler does not keep the event
  // from the rest.
  script += R"JS(';
  var handler = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.vantrel;
  if (!handler) return;
  var send = handler.postMessage.bind(handler);
  var post = function (message) { return send(key + message); };
  var stringify = JSON.stringify, parse = JSON.parse;
  var handlers = new Map();
  var nextHandler = 1;

  function invoke(cmd, args) {
    var message;
    try {
      message = stringify({ cmd: cmd, args: args === undefined ? {} : args });
    } catch (e) {
      return Promise.reject(String(e));
    }
    return post(message).then(function (reply) {
      var envelope = typeof reply === 'string' ? parse(reply) : reply;
      if (envelope && envelope.ok === true) return envelope.value;
      throw envelope && typeof envelope.error === 'string' ? envelope.error : 'no reply from the shell';
    });
  }

  function listen(event, fn) {
    var id = nextHandler++;
    handlers.set(id, fn);
    return invoke('plugin:event|listen', { event: event, handler: id }).then(
      function (eventId) {
        var done = false;
        return function unlisten() {
          handlers.delete(id);
          if (done) return Promise.resolve();
          done = true;
          return invoke('plugin:event|unlisten', { event: event, eventId: eventId }).then(function () {});
        };
      },
      function (error) {
        handlers.delete(id);
        throw error;
      });
  }

  function deliver(message) {
    var m = parse(message);
    for (var i = 0; i < m.listeners.length; i++) {
      var fn = handlers.get(m.listeners[i][0]);
      if (!fn) continue;
      try {
        fn({ event: m.event, id: m.listeners[i][1], payload: m.payload });
      } catch (e) {
        console.error(e);
      }
    }
  }

  var ipc = Object.freeze({ invoke: invoke, listen: listen });
  Object.defineProperty(window, '__VANTREL_IPC__', { value: ipc, enumerable: false, configurable: false, writable: false });
  Object.defineProperty(window, '__VANTREL_DELIVER__', { value: deliver, enumerable: false, configurable: false, writable: false });
})();
)JS";
  return script;
}

// The test covers documents where the script returned before defining the function; there the
// event is dropped without an error. The name message must match the argument the shell passes.
std::string event_delivery_body() {
  return "if (window.__VANTREL_DELIVER__) window.__VANTREL_DELIVER__(message);";
}

}  // namespace vantrel::shell
