// Export of a streamed analysis from the built page in Chromium: the PDF that reaches
// write_pdf_file is decoded to a file and read back with poppler.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { jsPDF } from 'jspdf';
import type { Dialog, Page } from 'playwright-core';
import { afterAll, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { distDir, openBrowser, serveStatic, type Browser, type StaticServer } from './harness';

// The report the fake backend "reads": a one-page PDF with a line of text.
function reportPdfBase64(): string {
  const doc = new jsPDF({ unit: 'mm', format: 'a4' });
  doc.text('Haemoglobin 15.8 g/dL', 20, 20);
  return Buffer.from(doc.output('arraybuffer')).toString('base64');
}

// The fake backend: the upload dialog picks a PDF report, analyze_report streams the analysis held
// in window.__exportTest.analysis, the save dialog answers window.__exportTest.savePath and
// write_pdf_file keeps what it is given.
const backendScript = (reportBase64: string) => `
(() => {
  const state = { analysis: '', savePath: null, writes: [] };
  window.__exportTest = state;
  const h = window.__fakeIpc.handlers;
  h['plugin:dialog|open'] = () => '/home/patient/report.pdf';
  h['read_upload_file'] = () => ({ base64: '${reportBase64}', isImage: false, isPdf: true, text: null });
  h['analyze_report'] = async () => {
    const chunks = state.analysis.match(/[\\s\\S]{1,400}/g) || [];
    let seq = 0;
    for (const text of chunks) {
      window.__fakeIpc.emit('inference_stream', { text, seq: seq++, is_done: false, is_error: false });
      await new Promise((r) => setTimeout(r, 5));
    }
    window.__fakeIpc.emit('inference_stream', { text: '', seq: seq++, is_done: true, is_error: false });
    return null;
  };
  h['plugin:dialog|save'] = () => state.savePath;
  h['write_pdf_file'] = (args) => { state.writes.push(args); return null; };
})();
`;

interface Written {
  path: string;
  base64Content: string;
}

const FRENCH = [
  '## Résumé de votre bilan',
  '',
  'Votre taux d’hémoglobine est légèrement élevé, sans gravité immédiate.',
  '',
  '## À faire à la maison',
  '- Buvez beaucoup d’eau',
  '  - Évitez l’effort intense pendant deux jours',
  '',
  '**Signes d’alerte :** fièvre, douleur thoracique.',
].join('\n');

const SIGNS = [
  '## Kidney function',
  '',
  '| Test | Result | Reference |',
  '|---|---|---|',
  '| eGFR | 72 | ≥ 60 |',
  '| LDL | 2.9 | ≤ 3.0 |',
  '',
  '- Creatinine: high → normal ✓',
  '- β-HCG: negative 👍',
].join('\n');

// Tall enough for several pages of strips.
const CHINESE = [
  '## 检查结果摘要',
  '',
  ...Array.from({ length: 40 }, (_, i) => `- 第${i + 1}项：血红蛋白略高，请多喝水，注意休息，如有不适请及时就医。`),
].join('\n');

describe('PDF export in Chromium', () => {
  let server: StaticServer;
  let browser: Browser;
  let work: string;
  let dialogs: string[];
  let errors: string[];

  beforeAll(async () => {
    server = await serveStatic(distDir);
    browser = await openBrowser({ initScripts: [backendScript(reportPdfBase64())] });
    work = mkdtempSync(join(tmpdir(), 'vantrel-export-'));
    browser.page.on('dialog', (dialog: Dialog) => {
      dialogs.push(dialog.message());
      void dialog.dismiss();
    });
    browser.page.on('console', (msg) => {
      if (msg.type() === 'error') errors.push(msg.text());
    });
  });
  afterAll(async () => {
    await browser?.close();
    await server?.close();
    if (work) rmSync(work, { recursive: true, force: true });
  });
  beforeEach(() => {
    dialogs = [];
    errors = [];
  });

  // Loads the page, runs an analysis of the given text and waits for the export button.
  async function showAnalysis(page: Page, analysis: string, savePath: string | null) {
    await page.goto(`${server.url}/index.html`);
    await page.evaluate(
      ([text, path]) => {
        const state = (window as unknown as { __exportTest: { analysis: string; savePath: string | null } }).__exportTest;
        state.analysis = text as string;
        state.savePath = path;
      },
      [analysis, savePath],
    );
    await page.getByText('Choose your report (PDF or image)').click();
    await page.getByRole('button', { name: 'Export to PDF' }).waitFor({ timeout: 60_000 });
  }

  async function exportAndRead(page: Page, name: string): Promise<string> {
    await page.getByRole('button', { name: 'Export to PDF' }).click();
    // A failed export shows a message box instead of writing: stop waiting and show its text.
    const writeCount = () => page.evaluate(() => (window as unknown as { __exportTest: { writes: unknown[] } }).__exportTest.writes.length);
    for (let tries = 0; (await writeCount()) === 0 && dialogs.length === 0; tries++) {
      if (tries > 600) throw new Error('the export neither wrote nor reported anything');
      await page.waitForTimeout(100);
    }
    expect(dialogs).toEqual([]);
    const writes = await page.evaluate(() => (window as unknown as { __exportTest: { writes: Written[] } }).__exportTest.writes);
    expect(writes).toHaveLength(1);
    const file = join(work, name);
    expect(writes[0].path).toBe(file);
    writeFileSync(file, Buffer.from(writes[0].base64Content, 'base64'));
    return file;
  }

  // The pixels of a binary PGM (P5, 8 bits).
  function grayPixels(pgm: Buffer): Uint8Array {
    const header = /^P5\s+(\d+)\s+(\d+)\s+255\s/.exec(pgm.subarray(0, 64).toString('latin1'));
    expect(header).not.toBeNull();
    return pgm.subarray(header![0].length, header![0].length + Number(header![1]) * Number(header![2]));
  }

  // For each CSS pixel row of a PNG shown `scale` times larger: does it hold dark (text) pixels?
  async function darkRows(page: Page, png: Buffer, scale: number): Promise<boolean[]> {
    return page.evaluate(
      async ([url, factor]) => {
        const img = new Image();
        img.src = url as string;
        await img.decode();
        const canvas = document.createElement('canvas');
        canvas.width = img.naturalWidth;
        canvas.height = img.naturalHeight;
        const ctx = canvas.getContext('2d')!;
        ctx.drawImage(img, 0, 0);
        const { data, width, height } = ctx.getImageData(0, 0, canvas.width, canvas.height);
        const rows: boolean[] = [];
        for (let y = 0; y < height; y++) {
          let dark = false;
          for (let x = 0; x < width && !dark; x++) {
            const i = (y * width + x) * 4;
            dark = 0.299 * data[i] + 0.587 * data[i + 1] + 0.114 * data[i + 2] < 110;
          }
          const row = Math.floor(y / (factor as number));
          rows[row] = (rows[row] ?? false) || dark;
        }
        return rows;
      },
      [`data:image/png;base64,${png.toString('base64')}`, scale],
    );
  }

  // The vertical shift, in CSS pixels, that best lines up the picture's text rows with the screen's.
  function bestShift(screen: boolean[], picture: boolean[]): number {
    let best = 0;
    let fewest = Infinity;
    for (let shift = -12; shift <= 12; shift++) {
      let mismatches = 0;
      for (let y = 12; y < screen.length - 12; y++) if (screen[y] !== (picture[y + shift] ?? false)) mismatches++;
      if (mismatches < fewest) [best, fewest] = [shift, mismatches];
    }
    return best;
  }

  const poppler = (tool: string, ...args: string[]) => execFileSync(tool, args, { encoding: 'utf8' });
  const pageCount = (file: string) => Number(/Pages:\s+(\d+)/.exec(poppler('pdfinfo', file))![1]);

  // Checks a document of the raster layout: no text at all, one image on every page, and a first
  // page that carries the drawn analysis rather than a blank panel. Gives the images' columns
  // (page, num, type, width, height, ...).
  function picturePages(file: string): string[][] {
    expect(poppler('pdftotext', file, '-').trim()).toBe('');
    // The document lists the standard fonts but never shows a string.
    expect(readFileSync(file, 'latin1')).not.toMatch(/\) Tj/);
    const pages = pageCount(file);
    const images = poppler('pdfimages', '-list', file).trim().split('\n').slice(2).map((line) => line.trim().split(/\s+/));
    expect(images.map((cols) => Number(cols[0]))).toEqual(Array.from({ length: pages }, (_, i) => i + 1));
    const prefix = `${file}-page`;
    execFileSync('pdftoppm', ['-r', '40', '-f', '1', '-l', '1', '-singlefile', '-gray', file, prefix]);
    expect(grayPixels(readFileSync(`${prefix}.pgm`)).filter((v) => v < 128).length).toBeGreaterThan(100);
    return images;
  }

  it('exports a French analysis as text that pdftotext reads back', async () => {
    const { page } = browser;
    const file = join(work, 'french.pdf');
    await showAnalysis(page, FRENCH, file);
    await exportAndRead(page, 'french.pdf');

    const text = poppler('pdftotext', '-layout', file, '-');
    expect(text).toContain('Résumé de votre bilan');
    expect(text).toContain('Votre taux d’hémoglobine est légèrement élevé');
    expect(text).toContain('• Buvez beaucoup d’eau');
    expect(text).toContain('• Évitez l’effort intense');
    // Markdown the layout does not read stays as written.
    expect(text).toContain('**Signes d’alerte :**');
    expect(text).not.toContain('## ');
    expect(poppler('pdffonts', file)).toMatch(/Helvetica-Bold/);
    expect(readFileSync(file, 'latin1')).toMatch(/\) Tj/);
    expect(poppler('pdfimages', '-list', file).trim().split('\n')).toHaveLength(2); // header lines only
    expect(poppler('pdfinfo', file)).toMatch(/Page size:\s+595\.2\d? x 841\.8\d? pts \(A4\)/);
    expect(dialogs).toEqual([]);
  });

  it('exports a tall Chinese analysis as one picture strip a page with no text layer', async () => {
    const { page } = browser;
    const file = join(work, 'chinese.pdf');
    await showAnalysis(page, CHINESE, file);
    await exportAndRead(page, 'chinese.pdf');

    const images = picturePages(file);
    expect(images.length).toBeGreaterThan(1);
    const widths = new Set(images.map((cols) => cols[3]));
    expect(widths.size).toBe(1);
    // The strips are stored compressed, not as raw pixels.
    const rawBytes = images.reduce((sum, cols) => sum + Number(cols[3]) * Number(cols[4]) * 3, 0);
    expect(statSync(file).size).toBeLessThan(rawBytes / 4);

    // The picture shows the text where the screen shows it (the strip is at scale 2). Hinting and
    // anti-aliasing differ a little at twice the size; a misplaced baseline drops text by ~9 px.
    execFileSync('pdfimages', ['-png', '-f', '1', '-l', '1', file, join(work, 'strip')]);
    const picture = await darkRows(page, readFileSync(join(work, 'strip-000.png')), 2);
    const screen = await darkRows(page, await page.getByTestId('analysis-container').screenshot(), 1);
    expect(screen.filter(Boolean).length).toBeGreaterThan(50);
    expect(Math.abs(bestShift(screen.slice(0, picture.length), picture))).toBeLessThanOrEqual(2);
    expect(dialogs).toEqual([]);
  });

  it('exports an English analysis with signs Helvetica lacks as pictures, never as junk text', async () => {
    const { page } = browser;
    const file = join(work, 'signs.pdf');
    await showAnalysis(page, SIGNS, file);
    await exportAndRead(page, 'signs.pdf');

    // No text layer that could be garbled: the pages are a picture of the analysis on screen.
    expect(picturePages(file).length).toBeGreaterThan(0);
  });

  it('writes nothing and shows nothing when the save dialog is cancelled', async () => {
    const { page } = browser;
    await showAnalysis(page, FRENCH, null);
    await page.getByRole('button', { name: 'Export to PDF' }).click();
    await page.waitForFunction(() =>
      (window as unknown as { __fakeIpc: { calls: { cmd: string }[] } }).__fakeIpc.calls.some((c) => c.cmd === 'plugin:dialog|save'),
    );
    // Let the export finish whatever it does after the dialog.
    await page.evaluate(() => new Promise((r) => setTimeout(r, 300)));
    const cmds = await page.evaluate(() =>
      (window as unknown as { __fakeIpc: { calls: { cmd: string }[] } }).__fakeIpc.calls.map((c) => c.cmd),
    );
    expect(cmds).not.toContain('write_pdf_file');
    expect(dialogs).toEqual([]);
    expect(errors.filter((e) => e.includes('[export_pdf]'))).toEqual([]);
  });

  it('reports an analysis too tall for one picture instead of writing blank pages', async () => {
    const { page } = browser;
    // About 54,000 CSS pixels high: twice that at scale 2 is more than a canvas can hold here.
    const tall = ['## 检查结果摘要', ...Array.from({ length: 1500 }, (_, i) => `- 第${i + 1}项：血红蛋白略高，请多喝水，注意休息，如有不适请及时就医。`)].join('\n');
    await showAnalysis(page, tall, join(work, 'too-tall.pdf'));
    await page.getByRole('button', { name: 'Export to PDF' }).click();
    await expect.poll(() => dialogs, { timeout: 90_000, interval: 250 }).toHaveLength(1);
    expect(dialogs[0]).toMatch(/^Export failed: The picture of the analysis could not be drawn/);
    const writes = await page.evaluate(() => (window as unknown as { __exportTest: { writes: unknown[] } }).__exportTest.writes.length);
    expect(writes).toBe(0);
    expect(errors.some((e) => e.includes('[export_pdf]'))).toBe(true);
  });

  it('reports a failed write with the backend text', async () => {
    const { page } = browser;
    await showAnalysis(page, FRENCH, join(work, 'unwritable', 'report.pdf'));
    await page.evaluate(() => {
      (window as unknown as { __fakeIpc: { handlers: Record<string, () => unknown> } }).__fakeIpc.handlers['write_pdf_file'] = () => {
        throw 'Failed to write file: No such file or directory (os error 2)';
      };
    });
    await page.getByRole('button', { name: 'Export to PDF' }).click();
    await expect.poll(() => dialogs).toEqual(['Export failed: Failed to write file: No such file or directory (os error 2)']);
    expect(errors.some((e) => e.includes('[export_pdf]') && e.includes('Failed to write file'))).toBe(true);
  });
});
