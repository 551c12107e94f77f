// What the built page fetches at start: only what the home screen needs. pdf.js, the OCR library,
// jsPDF and html2canvas arrive with the first intake or export that uses them.
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { distDir, openBrowser, serveStatic, waitForCall, type Browser, type StaticServer } from './harness';
import { pickReportScript } from './pendingBackend';

// A string each library carries in its own code, whatever the bundler names its files.
const libraries: Record<string, string> = {
  'pdf.js': 'PDFWorker',
  'the OCR library': 'Pure Javascript Multilingual OCR',
  jsPDF: 'jsPDF',
  html2canvas: 'html2canvas',
};

const backendScript = `
(() => {
  ${pickReportScript}
  const h = window.__fakeIpc.handlers;
  // As the backend does: the stream's events, then the command's answer.
  h['analyze_report'] = async () => {
    await new Promise((r) => setTimeout(r, 0));
    window.__fakeIpc.emit('inference_stream', { text: 'Your results are fine.', seq: 0, is_done: false, is_error: false });
    window.__fakeIpc.emit('inference_stream', { text: '', seq: 1, is_done: true, is_error: false });
    return null;
  };
  h['plugin:dialog|save'] = () => null;
})();
`;

const scriptFiles = readdirSync(join(distDir, 'assets')).filter((f) => /\.m?js$/.test(f));
const scriptText = (file: string) => readFileSync(join(distDir, 'assets', file), 'utf8');

// Which libraries the scripts requested so far carry.
function librariesIn(requested: string[]): string[] {
  const files = new Set(requested.map((url) => new URL(url).pathname.split('/').pop()!));
  return Object.entries(libraries)
    .filter(([, marker]) => scriptFiles.some((f) => files.has(f) && scriptText(f).includes(marker)))
    .map(([name]) => name);
}

async function settle(page: Page) {
  await page.waitForLoadState('networkidle');
}

describe('start-up of the built page', () => {
  let server: StaticServer;
  let browser: Browser;
  const requested: string[] = [];

  beforeAll(async () => {
    server = await serveStatic(distDir);
    browser = await openBrowser({ initScripts: [backendScript] });
    browser.page.on('request', (request) => requested.push(request.url()));
    browser.page.on('dialog', (dialog) => void dialog.dismiss());
  });
  afterAll(async () => {
    await browser?.close();
    await server?.close();
  });

  it('every library marker is found in the built scripts', () => {
    for (const [name, marker] of Object.entries(libraries)) {
      expect(scriptFiles.filter((f) => scriptText(f).includes(marker)), name).not.toEqual([]);
    }
  });

  it('loads no heavy library at start, and each one with the first intake or export that needs it', async () => {
    const { page } = browser;
    await page.goto(`${server.url}/index.html`);
    await page.getByText('Choose your report (PDF or image)').waitFor();
    await settle(page);
    expect(librariesIn(requested)).toEqual([]);
    const atStart = requested.filter((url) => /\.m?js$/.test(url));
    expect(atStart).toHaveLength(1);

    await page.getByText('Choose your report (PDF or image)').click();
    await waitForCall(page, 'analyze_report');
    await settle(page);
    expect(librariesIn(requested)).toEqual(['pdf.js', 'the OCR library']);

    await page.getByText('Export to PDF').click();
    await waitForCall(page, 'plugin:dialog|save');
    expect(librariesIn(requested)).toEqual(Object.keys(libraries));
  });
});
