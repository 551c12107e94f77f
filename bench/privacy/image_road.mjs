// What the page's privacy scan hides on report images, on the generated corpora (tuning, review:
// an older held-out set now read while tuning, review2 to review5: sets written blind by other hands,
// and held-out). Each report is rendered as a page image (plain scans as PNG; every third one as a
// phone photo: turned slightly, grainy, JPEG; every fourth an image-only PDF of a JPEG scan),
// chosen through the built page in Chromium with a
// fake bridge, and the image the page would send is read back with native tesseract (Debian's
// tesseract-ocr, for this measurement only: the app never uses it). Prints per language and kind
// of personal item the share no longer readable, and the share of result lines still readable;
// the baseline is the same image read back unredacted, in the same run. Chinese and Hindi pages,
// which the scan's Latin-script model cannot read, are counted apart: a page refused by the scan
// is sent as nothing. Asserts nothing.
//
//   node bench/privacy/image_road.mjs        (reads web/dist; build it first with `npx vite build`)
//   VANTREL_WEB_DIST=build/web-dist BENCH_PER_LANGUAGE=10 BENCH_REVIEW_PER_LANGUAGE=10 BENCH_HELDOUT_PER_LANGUAGE=20 \
//     BENCH_REVIEW2_PER_LANGUAGE=0 BENCH_REVIEW3_PER_LANGUAGE=0 BENCH_REVIEW4_PER_LANGUAGE=0 BENCH_REVIEW5_PER_LANGUAGE=0 \
//     BENCH_OTHER_SCRIPTS_PER_LANGUAGE=5 BENCH_CONCURRENCY=3 node bench/privacy/image_road.mjs
//   (reports per language of each corpus; Chinese and Hindi ones; reports scanned side by side)
//   ... --misses          also lists what stayed readable or was lost, on the tuning and review pages only
//   BENCH_KEEP=dir ...    keeps the tuning and review pages there as drawn and as sent, for a look
//   BENCH_LANGUAGES=es,pt ...   only the reports of these languages
//   BENCH_RENDERINGS=scan,photo2,lowres,faint ...   renders the reports in these ways in turn
//                         (see RENDERINGS below) and adds the figures by rendering
import { execFile, spawnSync } from 'node:child_process';
import { copyFileSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { distDir, openChromium, serve, webDir } from '../common/browser.mjs';
import { fakeIpcScript } from '../common/fake_ipc.mjs';
import { squeeze, standsIn } from './corpus_common.mjs';
import { generateHeldOut } from './heldout_corpus.mjs';
import { generateReview } from './review_corpus.mjs';
import { generateReview2 } from './review2_corpus.mjs';
import { generateReview3 } from './review3_corpus.mjs';
import { generateReview4 } from './review4_corpus.mjs';
import { generateReview5 } from './review5_corpus.mjs';
import { generateTuning } from './tuning_corpus.mjs';

const PER_LANGUAGE = Number(process.env.BENCH_PER_LANGUAGE ?? 10);
const REVIEW_PER_LANGUAGE = Number(process.env.BENCH_REVIEW_PER_LANGUAGE ?? 10);
const HELDOUT_PER_LANGUAGE = Number(process.env.BENCH_HELDOUT_PER_LANGUAGE ?? 20);
// The second review set, written blind; left out unless asked for.
const REVIEW2_PER_LANGUAGE = Number(process.env.BENCH_REVIEW2_PER_LANGUAGE ?? 0);
// The third review set, written blind; left out unless asked for.
const REVIEW3_PER_LANGUAGE = Number(process.env.BENCH_REVIEW3_PER_LANGUAGE ?? 0);
// The fourth review set, written blind; left out unless asked for.
const REVIEW4_PER_LANGUAGE = Number(process.env.BENCH_REVIEW4_PER_LANGUAGE ?? 0);
// The fifth review set, written blind; left out unless asked for.
const REVIEW5_PER_LANGUAGE = Number(process.env.BENCH_REVIEW5_PER_LANGUAGE ?? 0);
// Chinese and Hindi pages only count refusals: fewer of them.
const OTHER_PER_LANGUAGE = Number(process.env.BENCH_OTHER_SCRIPTS_PER_LANGUAGE ?? 5);
// Reports scanned side by side, each in a page of its own.
const CONCURRENCY = Number(process.env.BENCH_CONCURRENCY ?? 3);
// Per-page findings and images are shown for the tuning and review corpora only: the held-out one is
// measured, never looked into.
const MISSES = process.argv.includes('--misses');
const KEEP = process.env.BENCH_KEEP ?? '';
const LATIN = ['en', 'fr', 'es', 'pt'];
const ONLY = (process.env.BENCH_LANGUAGES ?? '').split(',').filter(Boolean);
const KINDS = ['name', 'id', 'phone', 'address', 'dob', 'email'];
const modules = join(webDir, 'node_modules');
const uploadButton = 'Choose your report (PDF or image)';

function ensureTesseract() {
  const has = () => spawnSync('sh', ['-c', 'command -v tesseract'], { encoding: 'utf8' }).status === 0;
  if (has()) return true;
  console.log('installing tesseract-ocr for reading the images back (apt-get)');
  spawnSync('sh', ['-c', 'DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends tesseract-ocr tesseract-ocr-eng >/dev/null 2>&1']);
  return has();
}

// Read as one block of rows (page segmentation mode 6): in its automatic layout the read-back
// takes a table whose header cells carry black boxes for columns, and loses whole columns of it;
// both the sent image and the unredacted one are read the same way.
function readBack(file) {
  return new Promise((done) =>
    execFile('tesseract', [file, 'stdout', '-l', 'eng', '--psm', '6'], { encoding: 'utf8', env: { ...process.env, OMP_THREAD_LIMIT: '1' }, maxBuffer: 1 << 24 }, (error, stdout) =>
      done(error ? '' : stdout),
    ),
  );
}

// Same rule as the text bench: fragments of scripts with blanks between words count only as
// whole words; anything else wherever it stands.
function leftIn(out, fragment) {
  const f = squeeze(fragment);
  return f !== '' && standsIn(out, f);
}
// A result line is readable when its text stands in what was read, blanks and letter case aside,
// and with the signs that the model reads as their look-alikes (µ as u, × as x, dashes) taken as read.
const compact = (s) =>
  s.toLowerCase().replace(/[\s\u3000]+/gu, '').replace(/[–—−]/gu, '-').replace(/µ/gu, 'u').replace(/×/gu, 'x').replace(/º/gu, 'o').replace(/,/gu, '.');
const lineReadable = (ocr, clinical) => clinical.keep.every((k) => ocr.includes(compact(k)));

// The fair measure of a result line: its words one by one, each folded over the confusions the
// read-back makes next to a black edge as much as anywhere (l, I, 1, | and !; O and 0; rn and m),
// and counted only where the unredacted read-back read that word too. Words are whole tokens
// (a range's dash splits them, as the read-back spaces it either way); in the redacted read-back
// a token may carry up to two signs more, the edge of a box read as ink beside the word. Each
// token of a read-back serves one line only, so a word lost on one line is not found on another.
const foldWord = (w) =>
  w
    .replace(/[I|!1]/gu, 'l')
    .toLowerCase()
    .replace(/rn/gu, 'm')
    .replace(/0/gu, 'o')
    .replace(/µ/gu, 'u')
    .replace(/×/gu, 'x')
    .replace(/º/gu, 'o')
    .replace(/,/gu, '.')
    .replace(/[–—−]/gu, '-')
    .replace(/^[\s"'“”‘’()[\]{}:;.]+|[\s"'“”‘’()[\]{}:;.]+$/gu, '');
const splitWords = (text) => text.split(/[\s–—−]+|(?<=\d)-(?=\d)|\s-|-\s/u);
const foldedTokens = (text) => {
  const bag = new Map();
  for (const t of splitWords(text)) {
    const f = foldWord(t);
    if (f) bag.set(f, (bag.get(f) ?? 0) + 1);
  }
  return bag;
};
// The character ranges of a result line that must stay readable (the line less its date).
function keepRanges(c) {
  const ranges = [];
  let from = 0;
  for (const k of c.keep) {
    const at = c.text.indexOf(k, from);
    if (at < 0) continue;
    ranges.push([at, at + k.length]);
    from = at + k.length;
  }
  return ranges;
}
function clinicalWords(c) {
  const out = [];
  for (const [s, e] of keepRanges(c)) for (const m of c.text.slice(s, e).matchAll(/\S+/gu)) out.push({ start: s + m.index, end: s + m.index + m[0].length, text: m[0] });
  return out;
}
// A token of the redacted read-back for a word: the word itself, else one that holds it at its
// start or end with at most two signs more.
function takeToken(bag, word) {
  if (bag.get(word)) {
    bag.set(word, bag.get(word) - 1);
    return true;
  }
  for (const [t, n] of bag) {
    if (n > 0 && t.length > word.length && t.length <= word.length + 2 && (t.startsWith(word) || t.endsWith(word))) {
      bag.set(t, n - 1);
      return true;
    }
  }
  return false;
}
// Each line in turn takes from both read-backs the tokens of the words it needs.
function fairKept(lines, base, sent) {
  const b = foldedTokens(base);
  const s = foldedTokens(sent);
  return lines.map((c) => {
    const read = [];
    for (const f of clinicalWords(c).flatMap((w) => splitWords(w.text)).map(foldWord)) {
      if (!f || !b.get(f)) continue;
      b.set(f, b.get(f) - 1);
      read.push(f);
    }
    const missing = read.filter((f) => !takeToken(s, f));
    return { read: read.length > 0, kept: missing.length === 0, missing };
  });
}

// Whether a black rectangle the page painted lies on a clinical word: the word's ink box as drawn,
// sampled on a grid, carried into the scanned canvas (a photo's turn, a PDF's render scale), and
// counted covered when more than a tenth of it is under black.
function coveredShare(word, rects, place) {
  let inside = 0;
  let all = 0;
  for (let y = word.y0 + 0.5; y < word.y1; y += 2) {
    for (let x = word.x0 + 0.5; x < word.x1; x += 2) {
      const [px, py] = place(x, y);
      all++;
      if (rects.some((r) => px >= r.x && px < r.x + r.w && py >= r.y && py < r.y + r.h)) inside++;
    }
  }
  return all ? inside / all : 0;
}

async function routeOcr(context) {
  const fulfil = (file, type) => (route) =>
    route.fulfill({ status: 200, body: readFileSync(file), headers: { 'Content-Type': type, 'Access-Control-Allow-Origin': '*' } });
  await context.route(/\/worker\.min\.js(\?.*)?$/, fulfil(join(modules, 'tesseract.js/dist/worker.min.js'), 'text/javascript'));
  await context.route(/\/(tesseract-core[a-z-]*\.(js|wasm))(\?.*)?$/, (route) => {
    const name = new URL(route.request().url()).pathname.split('/').pop();
    return fulfil(join(modules, 'tesseract.js-core', name), name.endsWith('.wasm') ? 'application/wasm' : 'text/javascript')(route);
  });
  await context.route(/\/eng\.traineddata\.gz(\?.*)?$/, fulfil(join(modules, '@tesseract.js-data/eng/4.0.0_best_int/eng.traineddata.gz'), 'application/gzip'));
}

// How a report reaches the scan. The default mix: plain scans as PNG, every third a phone photo,
// every fourth an image-only PDF. BENCH_RENDERINGS=a,b,... cycles through the named ones instead:
//   scan     PNG at 150 dpi            photo   turned up to 1.5 degrees, grain, JPEG
//   pdf      an image-only PDF         photo2  turned 2 to 3.5 degrees, softer, lit unevenly
//   lowres   100 dpi, JPEG             faint   grey ink on grey paper (worn toner), PNG
const RENDERINGS = {
  scan: { scale: 1, ink: '#111', paper: '#fff', angle: null, jpeg: false },
  photo: { scale: 1, ink: '#111', paper: '#fff', angle: [0, 1.5], blur: 0.5, grain: 40, shade: 0, quality: 0.85, jpeg: true },
  pdf: { scale: 1, ink: '#111', paper: '#fff', angle: null, jpeg: true, pdf: true },
  photo2: { scale: 1, ink: '#1a1a1a', paper: '#fff', angle: [2, 3.5], blur: 0.8, grain: 50, shade: 0.22, quality: 0.75, jpeg: true },
  lowres: { scale: 2 / 3, ink: '#111', paper: '#fff', angle: null, jpeg: true },
  faint: { scale: 1, ink: '#8c8c8c', paper: '#ececec', angle: null, blur: 0.4, jpeg: false },
};
const RENDER_CYCLE = (process.env.BENCH_RENDERINGS ?? '').split(',').filter(Boolean);
for (const name of RENDER_CYCLE) if (!RENDERINGS[name]) throw new Error(`unknown rendering ${name}`);
function renderingOf(n) {
  if (RENDER_CYCLE.length) return RENDER_CYCLE[n % RENDER_CYCLE.length];
  return n % 3 === 2 ? 'photo' : n % 4 === 3 ? 'pdf' : 'scan';
}

// Draws a report on an A4-shaped page at 150 dpi (times the rendering's scale): tabs jump to the
// next 260-pixel stop. Word boxes and the returned size are at 150 dpi whatever the scale, so the
// page's rectangles map onto them by the canvas's size.
function renderInPage({ text, lang, style, seed }) {
  const font = lang === 'hi' ? '"Lohit Devanagari", sans-serif' : lang.startsWith('zh') ? '"Noto Sans CJK SC", sans-serif' : '"DejaVu Sans", sans-serif';
  const width = 1240;
  const lineHeight = 34;
  const lines = text.split('\n');
  const height = Math.max(900, 120 + lines.length * lineHeight);
  const [W, H] = [Math.round(width * style.scale), Math.round(height * style.scale)];
  const page = document.createElement('canvas');
  page.width = W;
  page.height = H;
  const g = page.getContext('2d');
  g.fillStyle = style.paper;
  g.fillRect(0, 0, W, H);
  g.scale(W / width, H / height);
  g.fillStyle = style.ink;
  g.font = `22px ${font}`;
  g.textBaseline = 'alphabetic';
  // Where each word's ink stands, with its place in the line's text.
  const words = [];
  lines.forEach((line, i) => {
    let x = 60;
    let offset = 0;
    line.split('\t').forEach((cell, c) => {
      if (c > 0) x = 60 + (Math.floor((x - 60) / 260) + 1) * 260;
      const baseline = 80 + i * lineHeight;
      g.fillText(cell, x, baseline);
      for (const m of cell.matchAll(/\S+/gu)) {
        const left = x + g.measureText(cell.slice(0, m.index)).width;
        const ink = g.measureText(m[0]);
        words.push({
          line: i,
          start: offset + m.index,
          end: offset + m.index + m[0].length,
          x0: left - ink.actualBoundingBoxLeft,
          x1: left + ink.actualBoundingBoxRight,
          y0: baseline - ink.actualBoundingBoxAscent,
          y1: baseline + ink.actualBoundingBoxDescent,
        });
      }
      offset += cell.length + 1;
      x += g.measureText(cell).width + 8;
    });
  });
  let s = seed;
  const rand = () => ((s = (s * 1103515245 + 12345) % 2147483648) / 2147483648);
  let angle = 0;
  if (style.angle) {
    const [lo, hi] = style.angle;
    const r = rand() * 2 - 1;
    angle = (Math.sign(r || 1) * (lo + Math.abs(r) * (hi - lo)) * Math.PI) / 180;
  }
  if (!style.angle && !style.blur && !style.grain) return { base64: page.toDataURL(style.jpeg ? 'image/jpeg' : 'image/png', 0.9).split(',')[1], words, angle, width, height };
  const out = document.createElement('canvas');
  out.width = W;
  out.height = H;
  const o = out.getContext('2d');
  o.fillStyle = style.angle ? '#f4f1ea' : style.paper;
  o.fillRect(0, 0, W, H);
  o.translate(W / 2, H / 2);
  o.rotate(angle);
  o.translate(-W / 2, -H / 2);
  if (style.blur) o.filter = `blur(${style.blur}px)`;
  o.drawImage(page, 0, 0);
  o.setTransform(1, 0, 0, 1, 0, 0);
  o.filter = 'none';
  if (style.grain || style.shade) {
    const px = o.getImageData(0, 0, W, H);
    for (let i = 0; i < px.data.length; i += 4) {
      const n = (rand() - 0.5) * (style.grain ?? 0);
      // Lit from one side: the far edge darker by the shade's share.
      const light = 1 - (style.shade ?? 0) * ((i / 4) % W) / W;
      for (let k = 0; k < 3; k++) px.data[i + k] = Math.max(0, Math.min(255, px.data[i + k] * light + n));
    }
    o.putImageData(px, 0, 0);
  }
  return { base64: out.toDataURL(style.jpeg ? 'image/jpeg' : 'image/png', style.quality ?? 0.9).split(',')[1], words, angle, width, height };
}

// A one-page PDF holding nothing but the JPEG, at 150 dpi, as a scanner without OCR makes it.
function imagePdf(jpeg, width, height) {
  const w = (width * 72) / 150;
  const h = (height * 72) / 150;
  const content = `q ${w.toFixed(2)} 0 0 ${h.toFixed(2)} 0 0 cm /Im0 Do Q`;
  const objects = [
    Buffer.from('<< /Type /Catalog /Pages 2 0 R >>'),
    Buffer.from('<< /Type /Pages /Kids [3 0 R] /Count 1 >>'),
    Buffer.from(`<< /Type /Page /Parent 2 0 R /MediaBox [0 0 ${w.toFixed(2)} ${h.toFixed(2)}] /Resources << /XObject << /Im0 4 0 R >> >> /Contents 5 0 R >>`),
    Buffer.concat([
      Buffer.from(`<< /Type /XObject /Subtype /Image /Width ${width} /Height ${height} /ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /DCTDecode /Length ${jpeg.length} >>\nstream\n`),
      jpeg,
      Buffer.from('\nendstream'),
    ]),
    Buffer.from(`<< /Length ${content.length} >>\nstream\n${content}\nendstream`),
  ];
  const parts = [Buffer.from('%PDF-1.4\n')];
  let size = parts[0].length;
  const offsets = objects.map((body, i) => {
    const at = size;
    const chunk = Buffer.concat([Buffer.from(`${i + 1} 0 obj\n`), body, Buffer.from('\nendobj\n')]);
    parts.push(chunk);
    size += chunk.length;
    return at;
  });
  const xref = `xref\n0 ${objects.length + 1}\n0000000000 65535 f \n${offsets.map((o) => `${String(o).padStart(10, '0')} 00000 n \n`).join('')}`;
  parts.push(Buffer.from(`${xref}trailer\n<< /Size ${objects.length + 1} /Root 1 0 R >>\nstartxref\n${size}\n%%EOF\n`));
  return Buffer.concat(parts);
}

async function scanThroughPage(page, url, upload) {
  await page.goto(url);
  await page.getByRole('button', { name: uploadButton }).waitFor();
  const alerts = [];
  const onDialog = (d) => {
    alerts.push(d.message());
    void d.dismiss();
  };
  page.on('dialog', onDialog);
  try {
    await page.evaluate((u) => {
      const fake = window.__fakeIpc;
      fake.calls.length = 0;
      fake.handlers['plugin:dialog|open'] = () => u.path;
      fake.handlers['read_upload_file'] = () => u.file;
    }, upload);
    await page.getByRole('button', { name: uploadButton }).click();
    for (const deadline = Date.now() + 900_000; Date.now() < deadline; await page.waitForTimeout(150)) {
      const images = await page.evaluate(() => window.__fakeIpc.calls.find((c) => c.cmd === 'analyze_report')?.args.scrubbedImages ?? null);
      if (images) return { images, alerts, rects: await page.evaluate(() => window.__blackRects) };
      if (alerts.length) return { images: [], alerts, rects: [] };
    }
    throw new Error('the scan neither sent nor alerted');
  } finally {
    page.off('dialog', onDialog);
  }
}

function tally() {
  return { items: 0, hidden: 0, readable: 0, hiddenOfReadable: 0, lines: 0, kept: 0, readableLines: 0, keptOfReadable: 0, fairLines: 0, fairKept: 0, words: 0, covered: 0, kinds: {}, baseKinds: {} };
}

// The black rectangles the page paints, with the size of the canvas they land on.
const recordBlackRects = `(() => {
  window.__blackRects = [];
  const fill = CanvasRenderingContext2D.prototype.fillRect;
  CanvasRenderingContext2D.prototype.fillRect = function (x, y, w, h) {
    if (this.fillStyle === '#000000') window.__blackRects.push({ x, y, w, h, cw: this.canvas.width, ch: this.canvas.height });
    return fill.call(this, x, y, w, h);
  };
})();`;

async function main() {
  if (!ensureTesseract()) throw new Error('tesseract is not available');
  const take = (reports, n) =>
    reports.filter((r, _, all) => (ONLY.length === 0 || ONLY.includes(r.lang)) && all.filter((x) => x.lang === r.lang).indexOf(r) < (LATIN.includes(r.lang) ? n : Math.min(n, OTHER_PER_LANGUAGE)));
  const corpora = {
    tuning: take(generateTuning({ perLanguage: 40 }), PER_LANGUAGE),
    review: take(generateReview({ perLanguage: 20 }), REVIEW_PER_LANGUAGE),
    heldout: take(generateHeldOut({ perLanguage: 20 }), HELDOUT_PER_LANGUAGE),
    ...(REVIEW2_PER_LANGUAGE > 0 ? { review2: take(generateReview2({ perLanguage: 20 }), REVIEW2_PER_LANGUAGE) } : {}),
    ...(REVIEW3_PER_LANGUAGE > 0 ? { review3: take(generateReview3({ perLanguage: 20 }), REVIEW3_PER_LANGUAGE) } : {}),
    ...(REVIEW4_PER_LANGUAGE > 0 ? { review4: take(generateReview4({ perLanguage: 20 }), REVIEW4_PER_LANGUAGE) } : {}),
    ...(REVIEW5_PER_LANGUAGE > 0 ? { review5: take(generateReview5({ perLanguage: 20 }), REVIEW5_PER_LANGUAGE) } : {}),
  };
  const server = await serve(distDir);
  const url = `http://127.0.0.1:${server.address().port}/index.html`;
  const browser = await openChromium('vantrel-image-road-');
  await routeOcr(browser.context);
  await browser.context.addInitScript(fakeIpcScript({ recordCalls: true }));
  await browser.context.addInitScript(recordBlackRects);
  const pages = [browser.context.pages()[0] ?? (await browser.context.newPage())];
  while (pages.length < CONCURRENCY) pages.push(await browser.context.newPage());
  const painter = await browser.context.newPage();
  await painter.goto(url);
  const dir = mkdtempSync(join(tmpdir(), 'vantrel-image-road-'));
  const results = {};
  // The same figures by rendering, all Latin-script languages together.
  const byRendering = {};
  try {
    const jobs = [];
    for (const [corpus, reports] of Object.entries(corpora)) {
      results[corpus] = {};
      byRendering[corpus] = {};
      reports.forEach((r, n) => jobs.push({ corpus, r, n }));
    }
    const one = async (page, { corpus, r, n }) => {
      const byLang = results[corpus];
      const rendering = renderingOf(n);
      const style = RENDERINGS[rendering];
      const asPdf = style.pdf === true;
      const drawn = await painter.evaluate(renderInPage, { text: r.text, lang: r.lang, style, seed: n * 7919 });
      const base64 = drawn.base64;
      const ext = style.jpeg ? 'jpg' : 'png';
      const original = join(dir, `${r.id}.${ext}`);
      writeFileSync(original, Buffer.from(base64, 'base64'));
      let upload = { path: `/home/me/${r.id}.${ext}`, file: { base64, isImage: true, isPdf: false, text: null } };
      if (asPdf) {
        const size = await painter.evaluate(async (b) => {
          const im = new Image();
          im.src = `data:image/jpeg;base64,${b}`;
          await im.decode();
          return [im.naturalWidth, im.naturalHeight];
        }, base64);
        const pdf = imagePdf(Buffer.from(base64, 'base64'), size[0], size[1]);
        upload = { path: `/home/me/${r.id}.pdf`, file: { base64: pdf.toString('base64'), isImage: false, isPdf: true, text: null } };
      }
      const { images, alerts, rects } = await scanThroughPage(page, url, upload);
      const t = (byLang[r.lang] ??= { ...tally(), refused: 0, pages: 0 });
      const rt = LATIN.includes(r.lang) ? (byRendering[corpus][rendering] ??= { readable: 0, hiddenOfReadable: 0, fairLines: 0, fairKept: 0, words: 0, covered: 0, pages: 0 }) : {};
      rt.pages = (rt.pages ?? 0) + 1;
      const look = corpus !== 'heldout';
      t.pages++;
      if (!images.length) {
        t.refused++;
        if (MISSES && look) console.log(`[${corpus} ${r.id}] refused: ${alerts[0] ?? ''}`);
      }
      if (!LATIN.includes(r.lang)) return;
      const redactedFile = join(dir, `${r.id}.sent.${ext}`);
      if (images.length) writeFileSync(redactedFile, Buffer.from(images[0], 'base64'));
      if (KEEP && look) {
        mkdirSync(KEEP, { recursive: true });
        copyFileSync(original, join(KEEP, `${r.id}.${ext}`));
        if (images.length) copyFileSync(redactedFile, join(KEEP, `${r.id}.sent.${ext}`));
        writeFileSync(join(KEEP, `${r.id}.txt`), r.text);
      }
      const [sent, base] = await Promise.all([images.length ? readBack(redactedFile) : '', readBack(original)]);
      const out = squeeze(sent);
      const baseOut = squeeze(base);
      for (const item of r.items) {
        const left = item.pieces.find((p) => leftIn(out, p));
        const readable = item.pieces.some((p) => leftIn(baseOut, p));
        t.items++;
        t.hidden += !left;
        t.readable += readable;
        t.hiddenOfReadable += readable && !left;
        rt.readable += readable;
        rt.hiddenOfReadable += readable && !left;
        const k = (t.kinds[item.kind] ??= { n: 0, hidden: 0, readable: 0, hiddenOfReadable: 0 });
        k.n++;
        k.hidden += !left;
        k.readable += readable;
        k.hiddenOfReadable += readable && !left;
        if (MISSES && look && left && readable) console.log(`[${corpus} ${r.id}${rendering === 'scan' ? '' : ` ${rendering}`}] readable ${item.kind} "${left}" (of "${item.text}")`);
      }
      const sentCompact = compact(sent);
      const baseCompact = compact(base);
      const tag = `[${corpus} ${r.id}${rendering === 'scan' ? '' : ` ${rendering}`}]`;
      fairKept(r.clinical, base, sent).forEach((f, i) => {
        if (!f.read) return;
        t.fairLines++;
        t.fairKept += f.kept;
        rt.fairLines++;
        rt.fairKept += f.kept;
        if (MISSES && look && !f.kept) console.log(`${tag} lost words ${JSON.stringify(f.missing)} of result line "${r.clinical[i].text}"`);
      });
      // Rectangles in the drawn page's pixels; a photo's words turned as the photo was.
      const black = rects.map((q) => ({ x: (q.x * drawn.width) / q.cw, y: (q.y * drawn.height) / q.ch, w: (q.w * drawn.width) / q.cw, h: (q.h * drawn.height) / q.ch }));
      const [cx, cy, cos, sin] = [drawn.width / 2, drawn.height / 2, Math.cos(drawn.angle), Math.sin(drawn.angle)];
      const place = (x, y) => [cx + (x - cx) * cos - (y - cy) * sin, cy + (x - cx) * sin + (y - cy) * cos];
      const textLines = r.text.split('\n');
      let from = 0;
      for (const c of r.clinical) {
        const at = textLines.indexOf(c.text, from);
        if (at < 0) continue;
        from = at + 1;
        for (const w of clinicalWords(c)) {
          const ink = drawn.words.find((d) => d.line === at && d.start === w.start && d.end === w.end);
          if (!ink || !images.length) continue;
          const under = coveredShare(ink, black, place);
          t.words++;
          t.covered += under > 0.1;
          rt.words++;
          rt.covered += under > 0.1;
          if (MISSES && look && under > 0.1) console.log(`${tag} covered clinical word "${w.text}" (${Math.round(under * 100)}%) of "${c.text}"`);
        }
      }
      for (const c of r.clinical) {
        const kept = lineReadable(sentCompact, c);
        const readable = lineReadable(baseCompact, c);
        t.lines++;
        t.kept += kept;
        t.readableLines += readable;
        t.keptOfReadable += readable && kept;
        if (MISSES && look && readable && !kept) console.log(`${tag} read-back lost result line "${c.text}"`);
      }
    };
    let next = 0;
    await Promise.all(pages.map(async (page) => {
      while (next < jobs.length) await one(page, jobs[next++]);
    }));
  } finally {
    await browser.close();
    server.close();
    rmSync(dir, { recursive: true, force: true });
  }
  print(results, byRendering);
}

const share = (a, b) => (b ? (a / b).toFixed(3) : '    -');
function print(results, byRendering) {
  console.log('privacy of the report images: the page\'s scan in Chromium, the sent image read back with native tesseract');
  console.log('refused = pages the scan would not send (counted as hidden, their lines as lost)');
  console.log('hidden = share of personal items no longer readable; of readable = among items the baseline (unredacted image) reads');
  console.log('lines = share of result lines still readable whole; of readable = among lines the baseline reads whole');
  console.log('words = share of result lines whose every word the baseline read is still read, OCR look-alikes folded; goal >= 0.99');
  console.log('covered = result words with more than a tenth of their ink under a painted rectangle, of all result words; goal 0');
  for (const [corpus, byLang] of Object.entries(results)) {
    console.log(`\n${corpus} corpus (${RENDER_CYCLE.length ? `renderings in turn: ${RENDER_CYCLE.join(', ')}` : 'every third page a photo, every fourth an image-only PDF'})`);
    console.log(`${'lang'.padEnd(6)} ${'pages'.padStart(5)} ${'refused'.padStart(7)} ${'hidden'.padStart(7)} ${'base'.padStart(6)} ${'of read'.padStart(8)}  ${KINDS.map((k) => k.padStart(7)).join(' ')}  ${'lines'.padStart(6)} ${'base'.padStart(6)} ${'of read'.padStart(8)} ${'words'.padStart(6)} ${'covered'.padStart(10)}`);
    const all = { ...tally(), pages: 0, refused: 0 };
    for (const lang of LATIN) {
      const t = byLang[lang];
      if (!t) continue;
      all.pages += t.pages;
      all.refused += t.refused;
      for (const key of ['items', 'hidden', 'readable', 'hiddenOfReadable', 'lines', 'kept', 'readableLines', 'keptOfReadable', 'fairLines', 'fairKept', 'words', 'covered']) all[key] += t[key];
      for (const [k, v] of Object.entries(t.kinds)) {
        const a = (all.kinds[k] ??= { n: 0, hidden: 0, readable: 0, hiddenOfReadable: 0 });
        for (const key of Object.keys(a)) a[key] += v[key];
      }
      row(lang, t);
    }
    row('all', all);
    for (const lang of ['hi', 'zh-CN', 'zh-TW']) {
      const t = byLang[lang];
      if (t) console.log(`${lang.padEnd(6)} ${String(t.pages).padStart(5)}  pages refused as unreadable (not sent): ${share(t.refused, t.pages)}`);
    }
    if (RENDER_CYCLE.length) {
      console.log('by rendering (Latin-script pages): pages, hidden of read, words, covered');
      for (const [name, r] of Object.entries(byRendering[corpus] ?? {})) {
        console.log(`  ${name.padEnd(7)} ${String(r.pages).padStart(5)} ${share(r.hiddenOfReadable, r.readable).padStart(8)} ${share(r.fairKept, r.fairLines).padStart(6)} ${`${r.covered}/${r.words}`.padStart(10)}`);
      }
    }
  }
}
function row(lang, t) {
  const kinds = KINDS.map((k) => (t.kinds[k] ? share(t.kinds[k].hiddenOfReadable, t.kinds[k].readable) : '    -').padStart(7)).join(' ');
  console.log(
    `${lang.padEnd(6)} ${String(t.pages).padStart(5)} ${String(t.refused).padStart(7)} ${share(t.hidden, t.items).padStart(7)} ${share(t.items - t.readable, t.items).padStart(6)} ${share(t.hiddenOfReadable, t.readable).padStart(8)}  ${kinds}  ${share(t.kept, t.lines).padStart(6)} ${share(t.readableLines, t.lines).padStart(6)} ${share(t.keptOfReadable, t.readableLines).padStart(8)} ${share(t.fairKept, t.fairLines).padStart(6)} ${`${t.covered}/${t.words}`.padStart(10)}`,
  );
}

await main();
