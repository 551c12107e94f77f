// Export benchmark: time to export a 50 KB English analysis (text layout) and a tall Chinese
// one (raster layout) from the built page in Chromium, and the renderer's peak memory during
// the raster export. Prints figures; passes or fails nothing.
//
//   node bench/export/export_bench.mjs [--runs N] [--dist web/dist]
import { distDir as builtDist, openChromium, serve, webDir } from '../common/browser.mjs';
import { fakeIpcScript } from '../common/fake_ipc.mjs';
import { median } from '../common/statistics.mjs';
import { execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';
import { join, resolve } from 'node:path';

const requireWeb = createRequire(join(webDir, 'package.json'));
const { jsPDF } = requireWeb('jspdf');

// The report the fake backend hands over: a one-page PDF (an image would wait for recognition).
function reportPdfBase64() {
  const doc = new jsPDF({ unit: 'mm', format: 'a4' });
  doc.text('Haemoglobin 15.8 g/dL', 20, 20);
  return Buffer.from(doc.output('arraybuffer')).toString('base64');
}

const argv = process.argv.slice(2);
const option = (name, fallback) => {
  const i = argv.indexOf(name);
  return i >= 0 ? argv[i + 1] : fallback;
};
const runs = Number(option('--runs', '5'));
const distDir = resolve(option('--dist', builtDist));

// A fake backend: one picked PDF report, an analysis streamed in one event, a save dialog that
// always answers, and a write_pdf_file that only notes the time and the size.
const backend = (reportBase64) => fakeIpcScript({
  state: { report: reportBase64, analysis: '', writes: [] },
  handlers: {
    'plugin:dialog|open': () => '/bench/report.pdf',
    read_upload_file: (_args, fake) => ({ base64: fake.state.report, isImage: false, isPdf: true, text: null }),
    analyze_report: (_args, fake) => {
      fake.emit('inference_stream', { text: fake.state.analysis, seq: 0, is_done: false, is_error: false });
      fake.emit('inference_stream', { text: '', seq: 1, is_done: true, is_error: false });
      return null;
    },
    'plugin:dialog|save': () => '/bench/out.pdf',
    write_pdf_file: (args, fake) => { fake.state.writes.push({ at: performance.now(), length: args.base64Content.length }); return null; },
  },
});

function english(bytes) {
  const lines = [];
  let size = 0;
  for (let i = 0; size < bytes; i++) {
    const line = i % 12 === 0 ? `## Section ${i / 12 + 1}` : i % 3 === 0 ? '' : `${i % 2 ? '- ' : ''}The haemoglobin value ${i} is slightly above the usual range for adults; drink water and rest.`;
    lines.push(line);
    size += line.length + 1;
  }
  return lines.join('\n');
}

function chinese(lines) {
  return ['## 检查结果摘要', '', ...Array.from({ length: lines }, (_, i) => `- 第${i + 1}项：血红蛋白略高，请多喝水，注意休息，如有不适请及时就医。`)].join('\n');
}

// Resident memory of the Chromium renderer processes started by this script, in KiB.
function rendererRssKiB() {
  const out = execFileSync('ps', ['-eo', 'pid=,ppid=,rss=,args='], { encoding: 'utf8' });
  const procs = out.trim().split('\n').map((l) => {
    const m = /^\s*(\d+)\s+(\d+)\s+(\d+)\s+(.*)$/.exec(l);
    return { pid: Number(m[1]), ppid: Number(m[2]), rss: Number(m[3]), args: m[4] };
  });
  const ours = new Set([process.pid]);
  for (let grew = true; grew; ) {
    grew = false;
    for (const p of procs) if (!ours.has(p.pid) && ours.has(p.ppid)) { ours.add(p.pid); grew = true; }
  }
  return procs.filter((p) => ours.has(p.pid) && p.args.includes('--type=renderer')).reduce((s, p) => s + p.rss, 0);
}

async function showAnalysis(page, url, analysis) {
  await page.goto(url);
  await page.evaluate((text) => { window.__fakeIpc.state.analysis = text; }, analysis);
  await page.getByText('Choose your report (PDF or image)').click();
  await page.getByRole('button', { name: 'Export to PDF' }).waitFor({ timeout: 60_000 });
}

// Clicks export inside the page and gives the milliseconds until write_pdf_file was called.
async function timeExport(page, sampleMemory) {
  let peak = 0;
  let sampling = sampleMemory;
  const sampler = (async () => {
    while (sampling) {
      peak = Math.max(peak, rendererRssKiB());
      await new Promise((r) => setTimeout(r, 20));
    }
  })();
  const start = await page.evaluate(() => {
    window.__fakeIpc.state.writes = [];
    const button = [...document.querySelectorAll('button')].find((b) => b.textContent.includes('Export to PDF'));
    const t = performance.now();
    button.click();
    return t;
  });
  await page.waitForFunction(() => window.__fakeIpc.state.writes.length > 0, null, { timeout: 300_000 });
  const write = await page.evaluate(() => window.__fakeIpc.state.writes[0]);
  sampling = false;
  await sampler;
  return { ms: write.at - start, base64Length: write.length, peakKiB: peak };
}

async function main() {
  const server = await serve(distDir);
  const url = `http://127.0.0.1:${server.address().port}/index.html`;
  const browser = await openChromium('vantrel-bench-export-');
  const context = browser.context;
  try {
    await context.addInitScript(backend(reportPdfBase64()));
    await context.addInitScript(() => { window.alert = (m) => console.error('alert: ' + m); });
    const page = context.pages()[0] ?? (await context.newPage());
    page.on('console', (m) => { if (m.type() === 'error' && m.text().startsWith('alert: ')) console.log(m.text()); });

    const cases = [
      { name: 'text layout, one line (baseline)', analysis: 'All values are in range.', memory: false },
      { name: 'text layout, 50 KB English', analysis: english(50 * 1024), memory: false },
      { name: 'raster layout, one Chinese line (baseline)', analysis: '检查结果正常。', memory: true },
      { name: 'raster layout, tall Chinese (400 lines)', analysis: chinese(400), memory: true },
    ];
    const results = [];
    for (const c of cases) {
      await showAnalysis(page, url, c.analysis);
      const height = await page.evaluate(() => Math.round(document.querySelector('[data-testid="analysis-container"]')?.getBoundingClientRect().height ?? 0));
      const samples = [];
      for (let i = 0; i < runs; i++) {
        const idle = c.memory ? rendererRssKiB() : 0;
        const r = await timeExport(page, c.memory);
        samples.push({ ...r, growthKiB: c.memory ? r.peakKiB - idle : 0 });
      }
      const row = {
        name: c.name,
        analysisBytes: Buffer.byteLength(c.analysis),
        pageHeightPx: height,
        medianMs: median(samples.map((s) => s.ms)),
        pdfBytes: Math.round((samples[0].base64Length * 3) / 4),
        peakRendererMiB: c.memory ? Math.max(...samples.map((s) => s.peakKiB)) / 1024 : null,
        peakGrowthMiB: c.memory ? Math.max(...samples.map((s) => s.growthKiB)) / 1024 : null,
      };
      results.push(row);
      console.log(`${row.name}: ${row.analysisBytes} B analysis, analysis ${row.pageHeightPx} CSS px high, median ${row.medianMs.toFixed(1)} ms over ${runs} runs, PDF ${row.pdfBytes} B` +
        (c.memory ? `, renderer peak ${row.peakRendererMiB.toFixed(1)} MiB (+${row.peakGrowthMiB.toFixed(1)} MiB over idle)` : ''));
    }
    console.log(`ratio text 50 KB / text baseline: ${(results[1].medianMs / results[0].medianMs).toFixed(1)}x`);
    console.log(`ratio raster tall / raster baseline: ${(results[3].medianMs / results[2].medianMs).toFixed(1)}x time, ` +
      `${(results[3].peakGrowthMiB / Math.max(results[2].peakGrowthMiB, 0.1)).toFixed(1)}x memory growth`);
  } finally {
    await browser.close();
    server.close();
  }
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
