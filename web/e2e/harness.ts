// Serves the built page (web/dist) on 127.0.0.1 and opens it in Debian's Chromium with a fake
// __VANTREL_IPC__. Every request that is not to 127.0.0.1, blob: or data: is aborted.
import { createServer, type Server } from 'node:http';
import { mkdtempSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { extname, join, normalize, resolve } from 'node:path';
import { chromium, type BrowserContext, type Page } from 'playwright-core';

// test.sh points this at the page that CMake built; by default the page built with `vite build`.
export const distDir = process.env.VANTREL_WEB_DIST ?? resolve(__dirname, '..', 'dist');

const types: Record<string, string> = {
  '.html': 'text/html',
  '.js': 'text/javascript',
  '.mjs': 'text/javascript',
  '.css': 'text/css',
  '.json': 'application/json',
  '.svg': 'image/svg+xml',
  '.wasm': 'application/wasm',
  '.gz': 'application/gzip',
  '.png': 'image/png',
  '.jpg': 'image/jpeg',
  '.pdf': 'application/pdf',
};

export interface StaticServer {
  url: string;
  close(): Promise<void>;
  requests: string[];
}

// A static file server on 127.0.0.1. `routes` maps URL prefixes to folders; the rest comes from root.
export async function serveStatic(root: string, routes: Record<string, string> = {}): Promise<StaticServer> {
  const requests: string[] = [];
  const server: Server = createServer((req, res) => {
    const path = decodeURIComponent(new URL(req.url ?? '/', 'http://x').pathname);
    requests.push(path);
    let base = root;
    let rel = path;
    for (const [prefix, dir] of Object.entries(routes)) {
      if (path.startsWith(prefix)) {
        base = dir;
        rel = path.slice(prefix.length);
        break;
      }
    }
    let file = normalize(join(base, rel));
    if (!file.startsWith(normalize(base))) {
      res.writeHead(403).end();
      return;
    }
    try {
      if (statSync(file).isDirectory()) file = join(file, 'index.html');
      const body = readFileSync(file);
      res.writeHead(200, {
        'Content-Type': types[extname(file)] ?? 'application/octet-stream',
        'Access-Control-Allow-Origin': '*',
      });
      res.end(body);
    } catch {
      res.writeHead(404).end();
    }
  });
  await new Promise<void>((ok) => server.listen(0, '127.0.0.1', ok));
  const address = server.address();
  const port = typeof address === 'object' && address ? address.port : 0;
  return {
    url: `http://127.0.0.1:${port}`,
    requests,
    close: () => new Promise((ok) => server.close(() => ok())),
  };
}

export interface Browser {
  context: BrowserContext;
  page: Page;
  blocked: string[];
  close(): Promise<void>;
}

// The fake bridge: answers commands from window.__fakeIpc.handlers (set by the test with
// page.evaluate or an init script), records every call in window.__fakeIpc.calls, and lets the
// test deliver events with window.__fakeIpc.emit(name, payload). Like the backend, it marks an
// inference_stream event with the id of the latest analysis or question, unless it has one.
export const fakeIpcScript = `
(() => {
  const listeners = new Map();
  let requestId = null;
  const fake = {
    calls: [],
    handlers: {},
    emit(event, payload) {
      if (event === 'inference_stream' && payload && typeof payload === 'object' && !('request_id' in payload)) {
        payload = { ...payload, request_id: requestId };
      }
      for (const h of [...(listeners.get(event) || [])]) h({ event, payload });
    },
    listenerCount(event) { return (listeners.get(event) || new Set()).size; },
  };
  window.__fakeIpc = fake;
  window.__VANTREL_IPC__ = {
    invoke(cmd, args) {
      fake.calls.push({ cmd, args: args ?? {} });
      if (cmd === 'analyze_report' || cmd === 'ask_question') requestId = args?.requestId ?? null;
      const h = fake.handlers[cmd];
      if (!h) return Promise.resolve(null);
      try { return Promise.resolve(h(args ?? {})); } catch (e) { return Promise.reject(e); }
    },
    listen(event, handler) {
      if (!listeners.has(event)) listeners.set(event, new Set());
      listeners.get(event).add(handler);
      return Promise.resolve(async () => { listeners.get(event)?.delete(handler); });
    },
  };
})();
`;

export interface Call {
  cmd: string;
  args: Record<string, unknown>;
}

// The calls of one command that reached the fake bridge so far.
export function calls(page: Page, cmd: string): Promise<Call[]> {
  return page.evaluate(
    (c) => (window as unknown as { __fakeIpc: { calls: Call[] } }).__fakeIpc.calls.filter((x) => x.cmd === c),
    cmd,
  );
}

export async function waitForCall(page: Page, cmd: string, count = 1): Promise<Call[]> {
  await page.waitForFunction(
    ([c, n]) => (window as unknown as { __fakeIpc: { calls: Call[] } }).__fakeIpc.calls.filter((x) => x.cmd === c).length >= n,
    [cmd, count] as const,
    { timeout: 20_000 },
  );
  return calls(page, cmd);
}

// Delivers one event of the answer's stream.
export function emit(page: Page, text: string, seq: number, isDone = false, isError = false) {
  return page.evaluate(
    (p) => (window as unknown as { __fakeIpc: { emit(e: string, p: unknown): void } }).__fakeIpc.emit('inference_stream', p),
    { text, seq, is_done: isDone, is_error: isError },
  );
}

export async function openBrowser(options: { initScripts?: string[] } = {}): Promise<Browser> {
  const userDir = mkdtempSync(join(tmpdir(), 'vantrel-chromium-'));
  const context = await chromium.launchPersistentContext(userDir, {
    executablePath: '/usr/bin/chromium',
    args: [
      '--headless',
      '--no-sandbox',
      '--disable-gpu',
      '--disable-quic',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
    ],
    viewport: { width: 800, height: 1080 },
  });
  const blocked: string[] = [];
  await context.route('**/*', (route) => {
    const url = route.request().url();
    if (url.startsWith('http://127.0.0.1') || url.startsWith('blob:') || url.startsWith('data:')) {
      return route.continue();
    }
    blocked.push(url);
    return route.abort();
  });
  await context.addInitScript(fakeIpcScript);
  for (const script of options.initScripts ?? []) await context.addInitScript(script);
  const page = context.pages()[0] ?? (await context.newPage());
  return {
    context,
    page,
    blocked,
    close: async () => {
      await context.close();
      rmSync(userDir, { recursive: true, force: true });
    },
  };
}
