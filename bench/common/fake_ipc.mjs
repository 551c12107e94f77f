// The fake __VANTREL_IPC__ that the page benchmarks install before the page loads (as an init
// script). In the page it is window.__fakeIpc:
//   handlers  command name -> (args, fake) => result; a command without one answers null
//   emit(event, payload)  delivers an event to the page's listeners; like the backend, it marks an
//             inference_stream event with the id of the latest analysis or question
//   marks     performance.now() of the latest call of each command
//   calls     every call as {cmd, args}, when asked for with recordCalls (they keep their
//             arguments, large ones too, alive in the page)
//   state     the bench's own values, starting as a copy of `state`
// The handlers given here are sent as their source text: they see only their arguments and
// the page's globals, never a variable of the bench.
export function fakeIpcScript({ handlers = {}, state = {}, recordCalls = false } = {}) {
  const entries = Object.entries(handlers).map(([cmd, fn]) => {
    const source = String(fn);
    // A method's shorthand (`open() {}`) is no expression: catch it here, not as a silent page error.
    new Function(`return (${source});`);
    return `${JSON.stringify(cmd)}: (${source})`;
  });
  return `(() => {
  const recordCalls = ${JSON.stringify(recordCalls)};
  const listeners = new Map();
  let requestId = null;
  const fake = {
    handlers: { ${entries.join(',\n    ')} },
    marks: {},
    calls: [],
    state: ${JSON.stringify(state)},
    emit(event, payload) {
      if (event === 'inference_stream' && payload && typeof payload === 'object' && !('request_id' in payload)) {
        payload = { ...payload, request_id: requestId };
      }
      for (const h of [...(listeners.get(event) || [])]) h({ event, payload });
    },
  };
  window.__fakeIpc = fake;
  window.__VANTREL_IPC__ = {
    invoke(cmd, args) {
      fake.marks[cmd] = performance.now();
      if (cmd === 'analyze_report' || cmd === 'ask_question') requestId = args?.requestId ?? null;
      if (recordCalls) fake.calls.push({ cmd, args: args ?? {} });
      const h = fake.handlers[cmd];
      try { return Promise.resolve(h ? h(args ?? {}, fake) : null); } catch (e) { return Promise.reject(e); }
    },
    listen(event, handler) {
      if (!listeners.has(event)) listeners.set(event, new Set());
      listeners.get(event).add(handler);
      return Promise.resolve(async () => { listeners.get(event)?.delete(handler); });
    },
  };
})();`;
}
