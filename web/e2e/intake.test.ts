// The report intake on the built page in Chromium: the native dialog and read_upload_file come
// from the fake bridge, the OCR worker script, engine and English model are served from the npm
// packages, and recognition is real.
import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import type { Page, Route } from 'playwright-core';
import { afterAll, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { buildPdf, numberedPages } from '../fixtures/pdf.mjs';
import { whitePng } from '../fixtures/png.mjs';
import { distDir, openBrowser, serveStatic, waitForCall, type Browser, type StaticServer } from './harness';

const webDir = resolve(__dirname, '..');
const modules = resolve(webDir, 'node_modules');
const fixture = (name: string) => readFileSync(resolve(webDir, 'fixtures', name));
const makePdf = buildPdf as (pages: string[][], options?: { encrypted?: boolean }) => Buffer;
const pages = numberedPages as (count: number) => string[][];

interface OcrServing {
  requests: string[];
  tamperWorker: boolean;
}

// Whatever locations the page was built with, the OCR files are answered from node_modules.
async function serveOcrFromPackages(page: Page, serving: OcrServing): Promise<void> {
  const fulfil = (file: string, type: string, tamper = false) => async (route: Route) => {
    serving.requests.push(route.request().url());
    let body = readFileSync(file);
    if (tamper) body = Buffer.concat([body, Buffer.from('\n;self.tampered = true;\n')]);
    await route.fulfill({ status: 200, body, headers: { 'Content-Type': type, 'Access-Control-Allow-Origin': '*' } });
  };
  await page.route(/\/worker\.min\.js(\?.*)?$/, (route) =>
    fulfil(resolve(modules, 'tesseract.js/dist/worker.min.js'), 'text/javascript', serving.tamperWorker)(route),
  );
  await page.route(/\/(tesseract-core[a-z-]*\.(js|wasm))(\?.*)?$/, (route) => {
    const name = new URL(route.request().url()).pathname.split('/').pop()!;
    return fulfil(resolve(modules, 'tesseract.js-core', name), name.endsWith('.wasm') ? 'application/wasm' : 'text/javascript')(route);
  });
  await page.route(/\/eng\.traineddata\.gz(\?.*)?$/, (route) =>
    fulfil(resolve(modules, '@tesseract.js-data/eng/4.0.0_best_int/eng.traineddata.gz'), 'application/gzip')(route),
  );
}

interface Upload {
  path: string;
  file: { base64: string | null; isImage: boolean; isPdf: boolean; text: string | null };
}

interface IntakeResult {
  analyze: Record<string, unknown> | null;
  alerts: string[];
}

// Answers the dialog and the read, clicks the upload zone, and waits for either the analysis
// call or an alert.
async function runIntake(page: Page, upload: Upload, timeout = 240_000, streamEnd: 'done' | 'error' = 'done'): Promise<IntakeResult> {
  const alerts: string[] = [];
  const onDialog = (dialog: { message(): string; dismiss(): Promise<void> }) => {
    alerts.push(dialog.message());
    void dialog.dismiss();
  };
  page.on('dialog', onDialog);
  try {
    await page.evaluate(
      ({ u, streamEnd }) => {
        const fake = (window as unknown as { __fakeIpc: FakeIpc }).__fakeIpc;
        fake.calls.length = 0;
        fake.handlers['plugin:dialog|open'] = () => u.path;
        fake.handlers['read_upload_file'] = () => u.file;
        // As the backend does: the events of the stream, then the command's answer.
        fake.handlers['analyze_report'] = async () => {
          const isError = streamEnd === 'error';
          await new Promise((r) => setTimeout(r, 0));
          fake.emit('inference_stream', { text: 'Partial', seq: 1, is_done: false, is_error: false });
          await new Promise((r) => setTimeout(r, 10));
          fake.emit('inference_stream', { text: '', seq: 2, is_done: true, is_error: isError });
          if (isError) throw 'Stream read error: connection reset';
          return null;
        };
      },
      { u: upload, streamEnd },
    );
    await page.getByRole('button', { name: 'Choose your report (PDF or image)' }).click();
    const deadline = Date.now() + timeout;
    for (;;) {
      const analyze = await page.evaluate(() => {
        const fake = (window as unknown as { __fakeIpc: FakeIpc }).__fakeIpc;
        const call = fake.calls.find((c) => c.cmd === 'analyze_report');
        return call ? call.args : null;
      });
      if (analyze || alerts.length > 0) return { analyze, alerts };
      if (Date.now() > deadline) throw new Error('the intake neither sent nor alerted');
      await page.waitForTimeout(200);
    }
  } finally {
    page.off('dialog', onDialog);
  }
}

interface FakeIpc {
  calls: { cmd: string; args: Record<string, unknown> }[];
  handlers: Record<string, (args: unknown) => unknown>;
  emit(event: string, payload: unknown): void;
}

type Region = [x0: number, y0: number, x1: number, y1: number];

// Share of dark pixels in each region of a base64 image, measured in the page.
async function darkShare(page: Page, base64: string, type: string, regions: Region[]): Promise<number[]> {
  return page.evaluate(
    async ({ base64, type, regions }) => {
      const image = new Image();
      image.src = `data:${type};base64,${base64}`;
      await image.decode();
      const canvas = document.createElement('canvas');
      canvas.width = image.naturalWidth;
      canvas.height = image.naturalHeight;
      const context = canvas.getContext('2d')!;
      // As a viewer shows it: transparent pixels over white.
      context.fillStyle = '#ffffff';
      context.fillRect(0, 0, canvas.width, canvas.height);
      context.drawImage(image, 0, 0);
      return regions.map(([x0, y0, x1, y1]) => {
        const { data } = context.getImageData(x0, y0, x1 - x0, y1 - y0);
        let dark = 0;
        for (let i = 0; i < data.length; i += 4) {
          if (0.299 * data[i] + 0.587 * data[i + 1] + 0.114 * data[i + 2] < 80) dark++;
        }
        return dark / (data.length / 4);
      });
    },
    { base64, type, regions },
  );
}

// The fixture report (1000x420, DejaVu Sans 40 pt): what must be black and what must stay. Each
// value's region starts in the blank between its label and its first character.
const janeDoe: Region = [332, 72, 510, 98];
const birthDate: Region = [150, 152, 375, 178];
const phoneNumber: Region = [182, 232, 460, 258];
const resultLine: Region = [40, 305, 480, 352];
const nameLabel: Region = [40, 72, 280, 98];

let server: StaticServer;
let browser: Browser;
let page: Page;
const serving: OcrServing = { requests: [], tamperWorker: false };

beforeAll(async () => {
  server = await serveStatic(distDir);
  browser = await openBrowser();
  page = browser.page;
  await serveOcrFromPackages(page, serving);
});

afterAll(async () => {
  await browser?.close();
  await server?.close();
});

beforeEach(async () => {
  serving.requests.length = 0;
  serving.tamperWorker = false;
  await page.goto(`${server.url}/index.html`);
  await page.getByRole('button', { name: 'Choose your report (PDF or image)' }).waitFor();
});

const image = (path: string, bytes: Buffer): Upload => ({
  path,
  file: { base64: bytes.toString('base64'), isImage: true, isPdf: false, text: null },
});
const pdf = (path: string, bytes: Buffer): Upload => ({
  path,
  file: { base64: bytes.toString('base64'), isImage: false, isPdf: true, text: null },
});

describe('privacy scan of report images', () => {
  it.each([
    ['report.png', 'image/png', 'iVBORw0KGgo'],
    ['report.jpg', 'image/jpeg', '/9j/'],
    // Transparent pixels must not hide the text from recognition.
    ['report-transparent.png', 'image/png', 'iVBORw0KGgo'],
  ])('%s: the values after the labels are black, the result line is untouched', async (name, type, magic) => {
    const { analyze, alerts } = await runIntake(page, image(`/home/me/${name}`, fixture(name)));
    expect(alerts).toEqual([]);
    expect(analyze).not.toBeNull();
    expect(analyze!.rawFileBase64).toBeNull();
    expect(analyze!.mimeTypeHint).toBeNull();
    expect(analyze!.extractedText).toBeNull();
    const images = analyze!.scrubbedImages as string[];
    expect(images).toHaveLength(1);
    expect(images[0].startsWith(magic)).toBe(true);
    const [jane, dob, phone, result, label] = await darkShare(page, images[0], type, [janeDoe, birthDate, phoneNumber, resultLine, nameLabel]);
    expect(jane).toBeGreaterThan(0.97);
    expect(dob).toBeGreaterThan(0.97);
    expect(phone).toBeGreaterThan(0.97);
    expect(result).toBeGreaterThan(0.03);
    expect(result).toBeLessThan(0.4);
    expect(label).toBeLessThan(0.5);
    // The OCR files were fetched by the page, never cached in IndexedDB.
    expect(serving.requests.some((u) => u.endsWith('/worker.min.js'))).toBe(true);
    const stored = await page.evaluate(async () => (await indexedDB.databases()).map((d) => d.name));
    expect(stored).toEqual([]);
  });

  it('a scanned lab report: every value after a label is black, the result cells are not', async () => {
    const { scan } = JSON.parse(fixture('lab-report.json').toString('utf8')) as {
      scan: { values: [string, ...Region][]; results: [string, ...Region][] };
    };
    const { analyze, alerts } = await runIntake(page, image('/home/me/lab-scan.png', fixture('lab-report-scan.png')));
    expect(alerts).toEqual([]);
    const [sent] = analyze!.scrubbedImages as string[];
    const regions = [...scan.values, ...scan.results].map(([, ...box]) => box as Region);
    const shares = await darkShare(page, sent, 'image/png', regions);
    const named = (list: [string, ...Region][], from: number) => Object.fromEntries(list.map(([text], i) => [text, shares[from + i]]));
    for (const [text, share] of Object.entries(named(scan.values, 0))) expect(share, text).toBeGreaterThan(0.95);
    for (const [text, share] of Object.entries(named(scan.results, scan.values.length))) expect(share, text).toBeLessThan(0.6);
  }, 300_000);

  it('refuses a tampered OCR worker script: nothing is sent and the home screen shows', async () => {
    serving.tamperWorker = true;
    const { analyze, alerts } = await runIntake(page, image('/home/me/report.png', fixture('report.png')));
    expect(analyze).toBeNull();
    expect(alerts).toEqual(['Failed: Privacy scan failed: The OCR worker script does not match its recorded digest.']);
    await page.getByRole('button', { name: 'Choose your report (PDF or image)' }).waitFor();
  });

  it.each([
    ['a PNG', 'report.png'],
    // JPEG has no alpha: transparent pixels must come out as the white page, not black.
    ['a transparent PNG', 'report-transparent.png'],
  ])('scans %s whose name says JPEG, and sends it as JPEG', async (_, name) => {
    const { analyze } = await runIntake(page, image('/home/me/scan.jpg', fixture(name)));
    const images = analyze!.scrubbedImages as string[];
    expect(images[0].startsWith('/9j/')).toBe(true);
    const [jane, result] = await darkShare(page, images[0], 'image/jpeg', [janeDoe, resultLine]);
    expect(jane).toBeGreaterThan(0.97);
    expect(result).toBeGreaterThan(0.03);
    expect(result).toBeLessThan(0.4);
  });

  it.each([
    ['a PDF named as an image', () => image('/home/me/report.png', fixture('twelve-pages.pdf')), 'Failed: The image could not be decoded.'],
    ['bytes that are no image', () => image('/home/me/scan.webp', Buffer.from('not an image at all')), 'Failed: The image could not be decoded.'],
  ])('does not send %s', async (_, upload, alert) => {
    const { analyze, alerts } = await runIntake(page, upload());
    expect(analyze).toBeNull();
    expect(alerts).toEqual([alert]);
    await page.getByRole('button', { name: 'Choose your report (PDF or image)' }).waitFor();
  });

  it('does not send an image too large for a canvas', async () => {
    const { analyze, alerts } = await runIntake(page, image('/home/me/huge.png', whitePng(20000, 20000) as Buffer));
    expect(analyze).toBeNull();
    expect(alerts).toHaveLength(1);
    expect(alerts[0]).toMatch(/^Failed: ./);
    await page.getByRole('button', { name: 'Choose your report (PDF or image)' }).waitFor();
  });

  it('Try again sends the redacted image of the first attempt again', async () => {
    const { analyze } = await runIntake(page, image('/home/me/report.png', fixture('report.png')), 240_000, 'error');
    const first = analyze!.scrubbedImages as string[];
    await page.getByRole('button', { name: 'Try again' }).click();
    const [, { args: second }, ...more] = await waitForCall(page, 'analyze_report', 2);
    expect(more).toEqual([]);
    expect(second.scrubbedImages).toEqual(first);
    expect(second.rawFileBase64).toBeNull();
    expect(second.filePath).toBe('/home/me/report.png');
  });

  it('an empty file sends nothing, says so and leaves the home screen as it was', async () => {
    const result = await runIntake(page, { path: '/home/me/empty.png', file: { base64: '', isImage: true, isPdf: false, text: null } });
    expect(result).toEqual({ analyze: null, alerts: ['Failed: This file is empty.'] });
    await page.getByRole('button', { name: 'Choose your report (PDF or image)' }).waitFor();
  });
});

describe('PDF reports', () => {
  it('a 12-page PDF gives 10 scanned page images and the text of all 12 pages', async () => {
    // Line breaks in the base64 text are tolerated by both readers.
    const upload = pdf('/home/me/twelve.pdf', fixture('twelve-pages.pdf'));
    upload.file.base64 = upload.file.base64!.replace(/(.{76})/g, '$1\n');
    const { analyze, alerts } = await runIntake(page, upload);
    expect(alerts).toEqual([]);
    const images = analyze!.scrubbedImages as string[];
    expect(images).toHaveLength(10);
    for (const img of images) expect(img.startsWith('/9j/')).toBe(true);
    const size = await page.evaluate(async (b) => {
      const i = new Image();
      i.src = `data:image/jpeg;base64,${b}`;
      await i.decode();
      return [i.naturalWidth, i.naturalHeight];
    }, images[0]);
    expect(size).toEqual([1224, 1584]);
    const text = (analyze!.extractedText as string).split('\n');
    expect(text).toHaveLength(24);
    expect(text.slice(22)).toEqual(['Page 12 of 12', 'Result line 12: Hemoglobin 13.5 g/dL']);
  });

  it('pages scanned side by side come back in page order, each with the date of its dated line blacked out', async () => {
    // Page k carries its date on line k (0-based), so each image shows which page it is.
    const dated = Array.from({ length: 4 }, (_, i) => [
      `Page ${i + 1} of 4`,
      ...Array.from({ length: i }, () => 'Hemoglobin 13.5 g/dL'),
      'Collected 03/04/2023',
    ]);
    const { analyze, alerts } = await runIntake(page, pdf('/home/me/dated.pdf', makePdf(dated)));
    expect(alerts).toEqual([]);
    const images = analyze!.scrubbedImages as string[];
    expect(images).toHaveLength(4);
    // Line j of a page rendered at scale 2: 24-point Helvetica from 72 pt, 28 pt apart; on the
    // dated line "Collected " ends at about x 357 and the date at about 597.
    const word = (j: number): Region => [150, 144 + 56 * j - 28, 330, 144 + 56 * j];
    const date = (j: number): Region => [370, 144 + 56 * j - 28, 585, 144 + 56 * j];
    for (const [i, image] of images.entries()) {
      const shares = await darkShare(page, image, 'image/jpeg', [...[1, 2, 3, 4].map(date), word(i + 1)]);
      shares.slice(0, 4).forEach((share, j) => (j === i ? expect(share).toBeGreaterThan(0.95) : expect(share).toBeLessThan(0.6)));
      expect(shares[4], 'the word before the date').toBeLessThan(0.6);
    }
  });

  it('a PDF of 500 pages sends 10 page images and 500 pages of text', async () => {
    const { analyze } = await runIntake(page, pdf('/home/me/long.pdf', makePdf(pages(500))), 400_000);
    expect(analyze!.scrubbedImages as string[]).toHaveLength(10);
    expect((analyze!.extractedText as string).split('\n')).toHaveLength(1000);
  }, 420_000);

  it('a PDF whose recognition fails goes on with its text alone', async () => {
    serving.tamperWorker = true;
    const { analyze, alerts } = await runIntake(page, pdf('/home/me/two.pdf', makePdf(pages(2))));
    expect(alerts).toEqual([]);
    expect(analyze!.scrubbedImages).toBeNull();
    expect(analyze!.extractedText).toBe('Page 1 of 2\nResult line 1: Hemoglobin 13.5 g/dL\nPage 2 of 2\nResult line 2: Hemoglobin 13.5 g/dL');
  });

  it.each([
    ['corrupt', 'corrupt.pdf'],
    ['encrypted', 'encrypted.pdf'],
  ])('a %s PDF is not sent', async (_, name) => {
    const { analyze, alerts } = await runIntake(page, pdf(`/home/me/${name}`, fixture(name)));
    expect(analyze).toBeNull();
    expect(alerts).toHaveLength(1);
    expect(alerts[0]).toMatch(/^Failed: ./);
    await page.getByRole('button', { name: 'Choose your report (PDF or image)' }).waitFor();
  });

  it('an image named .pdf is not sent', async () => {
    const { analyze, alerts } = await runIntake(page, pdf('/home/me/scan.pdf', fixture('report.png')));
    expect(analyze).toBeNull();
    expect(alerts).toHaveLength(1);
  });
});
