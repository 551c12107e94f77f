// Privacy-scan time in Debian's Chromium on the built page: OCR worker start-up (the scan of a
// blank 32x32 image, where start-up is nearly all of it), one report image (1000x420), and a
// 10-page PDF (pages rendered at 1224x1584), each on all cores and pinned to 2 cores (taskset).
// The OCR files are answered from web/node_modules. Prints figures; asserts nothing.
//
//   node bench/intake/privacy_scan.mjs        (reads web/dist; build it first with `npx vite build`)
//   VANTREL_WEB_DIST=/path/to/dist BENCH_ROUNDS=5 node bench/intake/privacy_scan.mjs
import { distDir, openChromium, serve, webDir } from '../common/browser.mjs';
import { fakeIpcScript } from '../common/fake_ipc.mjs';
import { median } from '../common/statistics.mjs';
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { cpus } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

const modules = join(webDir, 'node_modules');
const ROUNDS = Number(process.env.BENCH_ROUNDS ?? 3);
const PAUSE_MS = 1000; // the intake's pause between scan and analysis
const uploadButton = 'Choose your report (PDF or image)';

// The intake's handlers are set per upload; the calls are kept for the analysis request's images.
const fakeIpc = fakeIpcScript({ recordCalls: true });

async function routeOcr(context) {
  const fulfil = (file, type) => (route) =>
    route.fulfill({ status: 200, body: readFileSync(file), headers: { 'Content-Type': type, 'Access-Control-Allow-Origin': '*' } });
  await context.route(/\/worker\.min\.js(\?.*)?$/, fulfil(join(modules, 'tesseract.js/dist/worker.min.js'), 'text/javascript'));
  await context.route(/\/tesseract-core[a-z-]*\.wasm\.js(\?.*)?$/, (route) =>
    fulfil(join(modules, 'tesseract.js-core', new URL(route.request().url()).pathname.split('/').pop()), 'text/javascript')(route));
  await context.route(/\/eng\.traineddata\.gz(\?.*)?$/, fulfil(join(modules, '@tesseract.js-data/eng/4.0.0_best_int/eng.traineddata.gz'), 'application/gzip'));
}

// Milliseconds from the file read to the analysis call, less the pause.
async function scanOnce(page, url, upload) {
  await page.goto(url);
  await page.getByRole('button', { name: uploadButton }).waitFor();
  await page.evaluate((u) => {
    const fake = window.__fakeIpc;
    fake.handlers['plugin:dialog|open'] = () => u.path;
    fake.handlers['read_upload_file'] = () => u.file;
  }, upload);
  await page.getByRole('button', { name: uploadButton }).click();
  await page.waitForFunction(() => window.__fakeIpc.marks.analyze_report !== undefined, null, { timeout: 600_000 });
  const { read, analyze, images } = await page.evaluate(() => ({
    read: window.__fakeIpc.marks.read_upload_file,
    analyze: window.__fakeIpc.marks.analyze_report,
    images: window.__fakeIpc.calls.find((c) => c.cmd === 'analyze_report').args.scrubbedImages?.length ?? 0,
  }));
  return { ms: analyze - read - PAUSE_MS, images };
}

async function measure() {
  const { buildPdf, numberedPages } = await import(join(webDir, 'fixtures', 'pdf.mjs'));
  const { whitePng } = await import(join(webDir, 'fixtures', 'png.mjs'));
  const server = await serve(distDir);
  const url = `http://127.0.0.1:${server.address().port}/index.html`;
  const browser = await openChromium('vantrel-bench-');
  const context = browser.context;
  await routeOcr(context);
  await context.addInitScript(fakeIpc);
  const page = context.pages()[0] ?? (await context.newPage());
  const image = (path, bytes) => ({ path, file: { base64: bytes.toString('base64'), isImage: true, isPdf: false, text: null } });
  const cases = {
    startup: image('/bench/blank.png', whitePng(32, 32)),
    image: image('/bench/report.png', readFileSync(join(webDir, 'fixtures', 'report.png'))),
    pdf10: { path: '/bench/ten.pdf', file: { base64: buildPdf(numberedPages(10)).toString('base64'), isImage: false, isPdf: true, text: null } },
  };
  const out = {};
  try {
    for (const [name, upload] of Object.entries(cases)) {
      await scanOnce(page, url, upload); // warm-up: caches, JIT
      const runs = [];
      for (let i = 0; i < ROUNDS; i++) runs.push(await scanOnce(page, url, upload));
      out[name] = { median: median(runs.map((r) => r.ms)), images: runs[0].images };
    }
  } finally {
    await browser.close();
    server.close();
  }
  return out;
}

if (process.argv.includes('--child')) {
  process.stdout.write(JSON.stringify(await measure()));
} else {
  const self = fileURLToPath(import.meta.url);
  const run = (cmd, args) => {
    const r = spawnSync(cmd, args, { encoding: 'utf8', env: process.env, maxBuffer: 1 << 20 });
    if (r.status !== 0) throw new Error(`${cmd} failed: ${r.stderr}`);
    return JSON.parse(r.stdout);
  };
  const all = run(process.execPath, [self, '--child']);
  const pinned = run('taskset', ['-c', '0,1', process.execPath, self, '--child']);
  const f = (ms) => `${ms.toFixed(0).padStart(7)} ms`;
  console.log(`privacy scan, median of ${ROUNDS} after a warm-up; ${cpus().length} cores vs 2 cores (taskset -c 0,1)`);
  console.log(`                                  all cores     2 cores   ratio 2/all`);
  const row = (label, a, b) => console.log(`${label.padEnd(34)}${f(a)}  ${f(b)}   ${(b / a).toFixed(2)}`);
  row('worker start-up (blank 32x32)', all.startup.median, pinned.startup.median);
  row('report image 1000x420', all.image.median, pinned.image.median);
  row(`10-page PDF (${all.pdf10.images} pages scanned)`, all.pdf10.median, pinned.pdf10.median);
  row('  per page', all.pdf10.median / 10, pinned.pdf10.median / 10);
  row('  per page less start-up', all.pdf10.median / 10 - all.startup.median, pinned.pdf10.median / 10 - pinned.startup.median);
}
