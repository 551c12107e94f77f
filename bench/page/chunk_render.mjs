// Time to apply one streamed chunk to the analysis view (Markdown parse + React commit, and the
// next frame) when the answer on screen is already 10, 30 or 60 KB long, in Debian's Chromium.
// Baseline: the same chunk on a 1 KB answer. Prints figures; asserts nothing.
//
//   node bench/page/chunk_render.mjs            (reads web/dist; build it first with `npx vite build`)
//   VANTREL_WEB_DIST=/path/to/dist node bench/page/chunk_render.mjs
import { openChromium, serve } from '../common/browser.mjs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const { buildPdf } = await import(join(here, '..', '..', 'web', 'fixtures', 'pdf.mjs'));
const webDir = resolve(here, '..', '..', 'web');
const distDir = process.env.VANTREL_WEB_DIST ?? join(webDir, 'dist');

const SIZES_KB = [10, 30, 60];
const BASELINE_KB = 1;
const ROUNDS = Number(process.env.BENCH_ROUNDS ?? 30);


const fakeIpc = `
(() => {
  const listeners = new Map();
  window.__fakeIpc = {
    emit(event, payload) { for (const h of [...(listeners.get(event) || [])]) h({ event, payload }); },
    analyzing: false,
  };
  const handlers = {
    'plugin:dialog|open': () => '/bench/report.pdf',
    'read_upload_file': () => ({ base64: '${buildPdf([['Hemoglobin 15.1 g/dL']]).toString('base64')}', isImage: false, isPdf: true, text: null }),
    'analyze_report': () => { window.__fakeIpc.analyzing = true; return new Promise(() => {}); },
  };
  window.__VANTREL_IPC__ = {
    invoke(cmd, args) { const h = handlers[cmd]; return Promise.resolve(h ? h(args) : null); },
    listen(event, handler) {
      if (!listeners.has(event)) listeners.set(event, new Set());
      listeners.get(event).add(handler);
      return Promise.resolve(async () => listeners.get(event)?.delete(handler));
    },
  };
})();
`;

// Markdown of the kind the model writes: headings, paragraphs, lists, a table.
function answerOf(kb) {
  const block = [
    '## Key findings\n\n',
    'Your **haemoglobin** is within the usual range, and the *LDL cholesterol* is a little above it. ',
    'This is common and usually improves with diet and exercise.\n\n',
    '| Test | Result | Range |\n|---|---|---|\n| Hemoglobin | 15.1 g/dL | 13.5–17.5 |\n| LDL | 162 mg/dL | < 130 |\n\n',
    '- Drink enough water\n- Walk 30 minutes a day\n- ~~Skip breakfast~~ eat regularly\n\n',
  ].join('');
  let text = '';
  while (text.length < kb * 1024) text += block;
  return text.slice(0, kb * 1024);
}

function stats(samples) {
  const s = [...samples].sort((a, b) => a - b);
  const at = (q) => s[Math.min(s.length - 1, Math.floor(q * s.length))];
  return { median: at(0.5), p95: at(0.95) };
}

async function measure(page, kb) {
  await page.goto(`${origin}/index.html`);
  await page.getByText('Choose your report (PDF or image)').click();
  await page.waitForFunction(() => window.__fakeIpc.analyzing, null, { timeout: 30_000 });
  await page.evaluate((text) => window.__fakeIpc.emit('inference_stream', { text, seq: 0, is_done: false, is_error: false }), answerOf(kb));
  await page.waitForFunction(() => document.querySelector('[data-testid="analysis-container"] table'));

  return page.evaluate(async (rounds) => {
    const container = document.querySelector('[data-testid="analysis-container"]');
    const commit = [];
    const frame = [];
    for (let i = 1; i <= rounds; i++) {
      const marker = `mark${i}x`;
      const seen = new Promise((resolve) => {
        const observer = new MutationObserver(() => {
          if (container.textContent.includes(marker)) {
            observer.disconnect();
            resolve(performance.now());
          }
        });
        observer.observe(container, { childList: true, subtree: true, characterData: true });
      });
      const t0 = performance.now();
      window.__fakeIpc.emit('inference_stream', { text: ` and then some more words ${marker}`, seq: i, is_done: false, is_error: false });
      const t1 = await seen;
      const t2 = await new Promise((resolve) => requestAnimationFrame(() => resolve(performance.now())));
      commit.push(t1 - t0);
      frame.push(t2 - t0);
      await new Promise((resolve) => setTimeout(resolve, 20));
    }
    return { commit, frame };
  }, ROUNDS);
}

const server = await serve(distDir);
const origin = `http://127.0.0.1:${server.address().port}`;
const browser = await openChromium('vantrel-bench-');
const context = browser.context;
try {
  await context.addInitScript(fakeIpc);
  const page = context.pages()[0] ?? (await context.newPage());
  page.on('dialog', (d) => void d.dismiss());

  console.log(`chunk apply time in Chromium, ${ROUNDS} chunks per size (ms; median / p95)`);
  const base = await measure(page, BASELINE_KB);
  const baseCommit = stats(base.commit);
  const baseFrame = stats(base.frame);
  const row = (label, c, f) =>
    console.log(
      `${label.padEnd(16)} parse+commit ${c.median.toFixed(2).padStart(7)} / ${c.p95.toFixed(2).padStart(7)}   to next frame ${f.median.toFixed(2).padStart(7)} / ${f.p95.toFixed(2).padStart(7)}   ratio to ${BASELINE_KB} KB ${(c.median / baseCommit.median).toFixed(2)}x`,
    );
  row(`${BASELINE_KB} KB (baseline)`, baseCommit, baseFrame);
  for (const kb of SIZES_KB) {
    const r = await measure(page, kb);
    row(`${kb} KB answer`, stats(r.commit), stats(r.frame));
  }
} finally {
  await browser.close();
  server.close();
}
