// A fake backend whose analyze_report and ask_question stay pending until the test settles
// them, while the test streams the answer's events itself.
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, beforeEach } from 'vitest';
import { distDir, openBrowser, serveStatic, waitForCall, type Browser, type StaticServer } from './harness';
import { buildPdf } from '../fixtures/pdf.mjs';

// A one-page PDF with a text layer: the report the fake backend "reads". Its privacy scan cannot
// run here (the OCR files are not served), so the intake goes on with the page text alone.
const REPORT_PDF = buildPdf([['Hemoglobin 15.1 g/dL']]).toString('base64');

// Statements for an init script: the open dialog picks that report and the read gives it.
export const pickReportScript = `
  window.__fakeIpc.handlers['plugin:dialog|open'] = () => '/home/patient/report.pdf';
  window.__fakeIpc.handlers['read_upload_file'] = () => ({ base64: '${REPORT_PDF}', isImage: false, isPdf: true, text: null });
`;

// window.__pageTest.settle(error?) settles the oldest pending call.
export const backendScript = `
(() => {
  ${pickReportScript}
  const h = window.__fakeIpc.handlers;
  const pending = [];
  window.__pageTest = {
    settle(error) { const p = pending.shift(); if (p) error ? p.reject(error) : p.resolve(null); },
  };
  const wait = () => new Promise((resolve, reject) => pending.push({ resolve, reject }));
  h['analyze_report'] = wait;
  h['ask_question'] = wait;
})();
`;

export async function openReport(page: Page) {
  await page.getByText('Choose your report (PDF or image)').click();
  await waitForCall(page, 'analyze_report');
}

export interface PendingPage {
  server: StaticServer;
  browser: Browser;
  page: Page;
}

// The suite's hooks: one browser with this backend for the whole suite, message boxes dismissed,
// and a fresh home screen with empty storage before each test.
export function usePendingPage(): PendingPage {
  const suite = {} as PendingPage;
  beforeAll(async () => {
    suite.server = await serveStatic(distDir);
    suite.browser = await openBrowser({ initScripts: [backendScript] });
    suite.page = suite.browser.page;
    suite.page.on('dialog', (dialog) => void dialog.dismiss());
  });
  afterAll(async () => {
    await suite.browser?.close();
    await suite.server?.close();
  });
  beforeEach(async () => {
    const { page, server } = suite;
    await page.goto(`${server.url}/index.html`);
    await page.evaluate(() => localStorage.clear());
    await page.reload();
    await page.getByText('Why was Vantrel created?').waitFor();
  });
  return suite;
}
