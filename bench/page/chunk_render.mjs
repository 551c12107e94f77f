// Time to apply one streamed chunk to the analysis view when the answer on screen is already 10,
// 30 or 60 KB long, in Debian's Chromium: to the React commit (Markdown parse included), to the
// laid-out page, and to the drawn frame that shows the chunk. "Drawn" runs from the chunk's arrival
// to the end of the main thread's work on that frame (style, layout, paint), less the time the
// page sat idle waiting for the display's next tick: at 60 Hz that wait alone is up to 16.7 ms
// whatever the chunk costs, and it is printed apart as "next tick" (arrival to the frame's start).
// Rasterisation on Chromium's worker threads is not included.
// The chunks are prose that ends a paragraph every few chunks, as a model's answer does.
// Baseline: the same chunks on a 1 KB answer. Prints figures; asserts nothing.
//
//   node bench/page/chunk_render.mjs            (reads web/dist; build it first with `npx vite build`)
//   VANTREL_WEB_DIST=/path/to/dist node bench/page/chunk_render.mjs
import { openChromium, serve } from '../common/browser.mjs';
import { fakeIpcScript } from '../common/fake_ipc.mjs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const { buildPdf } = await import(join(here, '..', '..', 'web', 'fixtures', 'pdf.mjs'));
const webDir = resolve(here, '..', '..', 'web');
const distDir = process.env.VANTREL_WEB_DIST ?? join(webDir, 'dist');

const SIZES_KB = [10, 30, 60];
const BASELINE_KB = 1;
const ROUNDS = Number(process.env.BENCH_ROUNDS ?? 200);


const fakeIpc = fakeIpcScript({
  state: { report: buildPdf([['Hemoglobin 15.1 g/dL']]).toString('base64') },
  handlers: {
    'plugin:dialog|open': () => '/bench/report.pdf',
    read_upload_file: (_args, fake) => ({ base64: fake.state.report, isImage: false, isPdf: true, text: null }),
    analyze_report: (_args, fake) => { fake.analyzing = true; return new Promise(() => {}); },
  },
});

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
  const at = (q) => s[Math.min(s.length - 1, Math.ceil(q * s.length) - 1)];
  return { median: at(0.5), p95: at(0.95), p99: at(0.99) };
}

async function measure(page, kb) {
  await page.goto(`${origin}/index.html`);
  await page.getByText('Choose your report (PDF or image)').click();
  await page.waitForFunction(() => window.__fakeIpc.analyzing, null, { timeout: 30_000 });
  await page.evaluate((text) => window.__fakeIpc.emit('inference_stream', { text, seq: 0, is_done: false, is_error: false }), answerOf(kb));
  await page.waitForFunction(() => document.querySelector('[data-testid="analysis-container"] table'));

  return page.evaluate(async (rounds) => {
    const container = document.querySelector('[data-testid="analysis-container"]');
    // A message task runs after the tasks queued before it: after React's effects of the commit,
    // and after the whole frame when posted from the frame's animation callback.
    const afterTasks = () => new Promise((resolve) => {
      const channel = new MessageChannel();
      channel.port1.onmessage = () => resolve(performance.now());
      channel.port2.postMessage(null);
    });
    const commit = [];
    const layout = [];
    const drawn = [];
    const tick = [];
    for (let i = 1; i <= rounds; i++) {
      const marker = `mark${i}x`;
      let settled;
      const seen = new Promise((resolve) => {
        const observer = new MutationObserver(() => {
          if (container.textContent.includes(marker)) {
            observer.disconnect();
            const committed = performance.now();
            void document.body.offsetHeight; // style and layout of the changed page, done now
            const laidOut = performance.now();
            settled = afterTasks();
            resolve([committed, laidOut]);
          }
        });
        observer.observe(container, { childList: true, subtree: true, characterData: true });
      });
      const t0 = performance.now();
      const text = ` and then some more words ${marker}` + (i % 8 === 0 ? '\n\n' : '');
      window.__fakeIpc.emit('inference_stream', { text, seq: i, is_done: false, is_error: false });
      const [t1, t2] = await seen;
      const [frameStart, frameDone] = await new Promise((resolve) =>
        requestAnimationFrame(() => {
          const start = performance.now();
          void afterTasks().then((done) => resolve([start, done]));
        }),
      );
      const idle = Math.max(0, frameStart - (await settled));
      commit.push(t1 - t0);
      layout.push(t2 - t0);
      drawn.push(frameDone - t0 - idle);
      tick.push(frameStart - t0);
      await new Promise((resolve) => setTimeout(resolve, 20));
    }
    return { commit, layout, drawn, tick };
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

  console.log(`chunk apply time in Chromium, ${ROUNDS} chunks per size (ms; median / p95 / p99)`);
  const fmt = (x) => `${x.median.toFixed(1).padStart(6)} /${x.p95.toFixed(1).padStart(6)} /${x.p99.toFixed(1).padStart(6)}`;
  const baseline = await measure(page, BASELINE_KB);
  const base = stats(baseline.drawn);
  const row = (label, r) => {
    const d = stats(r.drawn);
    console.log(
      `${label.padEnd(16)} commit ${fmt(stats(r.commit))}   laid out ${fmt(stats(r.layout))}   drawn ${fmt(d)}   ` +
        `next tick ${fmt(stats(r.tick))}   drawn vs ${BASELINE_KB} KB: p50 ${(d.median / base.median).toFixed(2)}x p99 ${(d.p99 / base.p99).toFixed(2)}x`,
    );
  };
  row(`${BASELINE_KB} KB (baseline)`, baseline);
  for (const kb of SIZES_KB) row(`${kb} KB answer`, await measure(page, kb));
  console.log('goal: drawn p99 < 16 ms at every length');
} finally {
  await browser.close();
  server.close();
}
