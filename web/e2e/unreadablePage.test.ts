// A photographed report in a script the privacy scan cannot read (Chinese, Hindi) is not sent,
// and the patient is told why; an English photo goes out as before. The built page in Chromium,
// with real recognition: the OCR files are answered from the npm packages.
import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import type { Page, Route } from 'playwright-core';
import { afterAll, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { distDir, openBrowser, serveStatic, type Browser, type StaticServer } from './harness';

const webDir = resolve(__dirname, '..');
const modules = resolve(webDir, 'node_modules');
const english = JSON.parse(readFileSync(resolve(webDir, 'public', 'locales', 'en.json'), 'utf8')) as Record<string, string>;

async function serveOcrFromPackages(page: Page): Promise<void> {
  const fulfil = (file: string, type: string) => (route: Route) =>
    route.fulfill({ status: 200, body: readFileSync(file), headers: { 'Content-Type': type, 'Access-Control-Allow-Origin': '*' } });
  await page.route(/\/worker\.min\.js(\?.*)?$/, fulfil(resolve(modules, 'tesseract.js/dist/worker.min.js'), 'text/javascript'));
  await page.route(/\/(tesseract-core[a-z-]*\.(js|wasm))(\?.*)?$/, (route) => {
    const name = new URL(route.request().url()).pathname.split('/').pop()!;
    return fulfil(resolve(modules, 'tesseract.js-core', name), name.endsWith('.wasm') ? 'application/wasm' : 'text/javascript')(route);
  });
  await page.route(/\/eng\.traineddata\.gz(\?.*)?$/, fulfil(resolve(modules, '@tesseract.js-data/eng/4.0.0_best_int/eng.traineddata.gz'), 'application/gzip'));
}

interface FakeIpc {
  calls: { cmd: string; args: Record<string, unknown> }[];
  handlers: Record<string, (args: unknown) => unknown>;
  emit(event: string, payload: unknown): void;
}

// Chooses the photo through the fake dialog and waits for the analysis call or an alert.
async function choosePhoto(page: Page, name: string): Promise<{ analyze: Record<string, unknown> | null; alerts: string[] }> {
  const alerts: string[] = [];
  const onDialog = (dialog: { message(): string; dismiss(): Promise<void> }) => {
    alerts.push(dialog.message());
    void dialog.dismiss();
  };
  page.on('dialog', onDialog);
  try {
    const file = { base64: readFileSync(resolve(webDir, 'fixtures', name)).toString('base64'), isImage: true, isPdf: false, text: null };
    await page.evaluate(
      ({ path, file }) => {
        const fake = (window as unknown as { __fakeIpc: FakeIpc }).__fakeIpc;
        fake.calls.length = 0;
        fake.handlers['plugin:dialog|open'] = () => path;
        fake.handlers['read_upload_file'] = () => file;
        fake.handlers['analyze_report'] = async () => {
          fake.emit('inference_stream', { text: '', seq: 1, is_done: true, is_error: false });
          return null;
        };
      },
      { path: `/home/me/${name}`, file },
    );
    await page.getByRole('button', { name: 'Choose your report (PDF or image)' }).click();
    for (const deadline = Date.now() + 240_000; Date.now() < deadline; await page.waitForTimeout(200)) {
      const analyze = await page.evaluate(
        () => (window as unknown as { __fakeIpc: FakeIpc }).__fakeIpc.calls.find((c) => c.cmd === 'analyze_report')?.args ?? null,
      );
      if (analyze || alerts.length > 0) return { analyze, alerts };
    }
    throw new Error('the intake neither sent nor alerted');
  } finally {
    page.off('dialog', onDialog);
  }
}

let server: StaticServer;
let browser: Browser;
let page: Page;

beforeAll(async () => {
  server = await serveStatic(distDir);
  browser = await openBrowser();
  page = browser.page;
  await serveOcrFromPackages(page);
});

afterAll(async () => {
  await browser?.close();
  await server?.close();
});

beforeEach(async () => {
  await page.goto(`${server.url}/index.html`);
  await page.getByRole('button', { name: 'Choose your report (PDF or image)' }).waitFor();
});

describe('a photographed report the scan cannot read', () => {
  it.each(['photo-zh.jpg', 'photo-hi.jpg'])('%s is not sent, and the patient is told why', async (name) => {
    const { analyze, alerts } = await choosePhoto(page, name);
    expect(analyze).toBeNull();
    expect(alerts).toEqual([`Failed: ${english['intake.pageUnreadable']}`]);
    // Back on the home screen, with nothing of the report kept.
    await page.getByRole('button', { name: 'Choose your report (PDF or image)' }).waitFor();
    const sent = await page.evaluate(() => (window as unknown as { __fakeIpc: FakeIpc }).__fakeIpc.calls.map((c) => c.cmd));
    expect(sent).not.toContain('analyze_report');
  });

  it('an English photo goes out as one redacted image, with nothing to tell', async () => {
    const { analyze, alerts } = await choosePhoto(page, 'photo-en.jpg');
    expect(alerts).toEqual([]);
    expect(analyze!.scrubbedImages as string[]).toHaveLength(1);
  });
});
