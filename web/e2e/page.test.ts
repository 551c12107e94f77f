import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { distDir, openBrowser, serveStatic, type Browser, type StaticServer } from './harness';

describe('built page in Chromium', () => {
  let server: StaticServer;
  let browser: Browser;

  beforeAll(async () => {
    server = await serveStatic(distDir);
    browser = await openBrowser();
  });
  afterAll(async () => {
    await browser?.close();
    await server?.close();
  });

  it('loads, shows the product name and reaches the bridge', async () => {
    const { page } = browser;
    await page.goto(`${server.url}/index.html`);
    await expect(page.title()).resolves.toBe('Vantrel');
    await page.getByText('Vantrel', { exact: true }).first().waitFor();
    const calls = await page.evaluate(() => (window as unknown as { __fakeIpc: { calls: unknown[] } }).__fakeIpc.calls);
    expect(calls.length).toBeGreaterThan(0);
  });
});
