// The built page in Chromium with a fake bridge: settings, languages, the streamed answer, the
// chat and what the answer may not do (load images, move the window).
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { beforeEach, describe, expect, it } from 'vitest';
import { calls, emit, waitForCall, type Browser, type StaticServer } from './harness';
import { openReport, usePendingPage } from './pendingBackend';

const shotsDir = process.env.VANTREL_SCREENSHOTS;

async function shot(page: Page, name: string) {
  if (!shotsDir) return;
  mkdirSync(shotsDir, { recursive: true });
  // Let the journey's transitions settle so the picture shows the final state.
  await page.waitForTimeout(1200);
  await page.screenshot({ path: join(shotsDir, `${name}.png`), fullPage: true });
}

const TABLE_ANSWER = [
  '## Key findings\n\n',
  '| Test | Result | Range |\n|---|---|---|\n| Hemo',
  'globin | 15.1 g/dL | 13.5–17.5 |\n| LDL | **162** mg/dL | < 130 |\n\n',
  '- [x] ~~Fasting~~ done\n- [ ] Book a follow-up\n\nSee https://example.org/ldl for more.',
];

describe('built page in Chromium', () => {
  const suite = usePendingPage();
  let server: StaticServer;
  let browser: Browser;
  let page: Page;
  beforeEach(() => {
    ({ server, browser, page } = suite);
  });

  it('starts on the home screen, reports its start and subscribes to the stream', async () => {
    await expect(page.title()).resolves.toBe('Vantrel');
    expect(await page.getAttribute('html', 'lang')).toBe('en');
    expect((await calls(page, 'plugin:analytics|track_event')).map((c) => c.args)).toEqual([{ name: 'app_started', props: {} }]);
    expect(await calls(page, 'set_error_reporting_allowed')).toEqual([]);
    expect(await page.evaluate(() => (window as unknown as { __fakeIpc: { listenerCount(e: string): number } }).__fakeIpc.listenerCount('inference_stream'))).toBe(1);
    await shot(page, 'home');
  });

  it('switches language: relabels the page, sets html[lang] and keeps the choice', async () => {
    await page.selectOption('#lang-select', 'fr');
    await page.getByText('Pourquoi Vantrel a-t-il été créé ?').waitFor();
    expect(await page.getAttribute('html', 'lang')).toBe('fr');
    expect(await page.getByText('Langue', { exact: true }).count()).toBe(1);
    expect(await page.evaluate(() => localStorage.getItem('vantrel_lang'))).toBe('fr');
    expect(server.requests).toContain('/locales/fr.json');

    await page.reload();
    await page.getByText('Pourquoi Vantrel a-t-il été créé ?').waitFor();
    expect(await page.inputValue('#lang-select')).toBe('fr');

    await page.selectOption('#lang-select', 'zh-TW');
    await page.getByText('語言', { exact: true }).waitFor();
    expect(await page.getAttribute('html', 'lang')).toBe('zh-TW');
    await shot(page, 'home-zh-TW');

    // A stored code that is not one of ours is ignored: the browser's English wins.
    await page.evaluate(() => localStorage.setItem('vantrel_lang', 'de'));
    await page.reload();
    await page.getByText('Why was Vantrel created?').waitFor();
    expect(await page.inputValue('#lang-select')).toBe('en');
  });

  it('keeps the font size across a reload and reads garbage as the default', async () => {
    const rootSize = () => page.evaluate(() => getComputedStyle(document.documentElement).fontSize);
    await page.getByRole('button', { name: 'Increase font size' }).click();
    await page.getByRole('button', { name: 'Increase font size' }).click();
    expect(await rootSize()).toBe('20px');
    await page.reload();
    await page.getByTestId('font-size').waitFor();
    expect(await page.getByTestId('font-size').textContent()).toBe('20');
    expect(await rootSize()).toBe('20px');

    for (const [stored, shown, upDisabled] of [['abc', '16', false], ['30', '24', true], ['15', '15', false]] as const) {
      await page.evaluate((v) => localStorage.setItem('vantrel_font_size', v), stored);
      await page.reload();
      await page.getByTestId('font-size').waitFor();
      expect(await page.getByTestId('font-size').textContent()).toBe(shown);
      expect(await page.getByRole('button', { name: 'Increase font size' }).isDisabled()).toBe(upDisabled);
    }
    await page.getByRole('button', { name: 'Decrease font size' }).click();
    expect(await page.getByTestId('font-size').textContent()).toBe('14');
    expect(await page.getByRole('button', { name: 'Decrease font size' }).isDisabled()).toBe(true);
  });

  it('renders a streamed answer with a GFM table, then offers the actions and the chat', async () => {
    await openReport(page);
    const [call] = await calls(page, 'analyze_report');
    expect(call.args).toMatchObject({ filePath: '/home/patient/report.pdf', responseLanguage: 'en', rawFileBase64: null, mimeTypeHint: null });
    expect(String(call.args.extractedText)).toContain('Hemoglobin');
    expect(await page.getByTestId('file-card').textContent()).toContain('report.pdf');

    for (const [seq, text] of TABLE_ANSWER.slice(0, 2).entries()) await emit(page, text, seq);
    await page.getByText('Key findings').waitFor();
    await page.getByText(/Analyzing… \d+\.\ds/).waitFor();
    await shot(page, 'report-streaming');

    for (const [i, text] of TABLE_ANSWER.slice(2).entries()) await emit(page, text, i + 2);
    await emit(page, '', TABLE_ANSWER.length, true);
    await page.evaluate(() => (window as unknown as { __pageTest: { settle(): void } }).__pageTest.settle());

    const table = page.locator('[data-testid="analysis-container"] table');
    await table.waitFor();
    expect(await table.locator('th').allTextContents()).toEqual(['Test', 'Result', 'Range']);
    expect(await table.locator('tbody tr').count()).toBe(2);
    expect(await table.locator('tbody tr').first().locator('td').allTextContents()).toEqual(['Hemoglobin', '15.1 g/dL', '13.5–17.5']);
    expect(await page.locator('[data-testid="analysis-container"] del').textContent()).toBe('Fasting');
    expect(await page.locator('[data-testid="analysis-container"] input[type="checkbox"]').count()).toBe(2);
    await page.getByTestId('time-line').getByText(/^Total analysis time: \d+\.\ds$/).waitFor();
    expect(await page.getByTestId('journey-badge').textContent()).toBe('100%');
    await page.getByText('Export to PDF').waitFor();
    await shot(page, 'report-done');

    // An autolink is opened by the system opener; the window stays where it is.
    const before = page.url();
    await page.getByText('https://example.org/ldl').click();
    expect((await waitForCall(page, 'plugin:opener|open_url')).map((c) => c.args)).toEqual([{ url: 'https://example.org/ldl' }]);
    expect(page.url()).toBe(before);

    // A follow-up question streams into its own bubble and is timed.
    await page.getByPlaceholder('Ask a follow up question...').fill('Is the LDL bad?');
    await page.getByRole('button', { name: 'Send' }).click();
    const [ask] = await waitForCall(page, 'ask_question');
    // The scan could not run, so the intake kept no page text: only the analysis is context.
    expect(ask.args).toMatchObject({ question: 'Regarding this medical report: Is the LDL bad?', extractedText: null, responseLanguage: 'en' });
    expect(String(ask.args.context)).toMatch(/^ANALYSIS:\n## Key findings/);
    await emit(page, 'It is **above** the range.', 0);
    await emit(page, '', 1, true);
    await page.evaluate(() => (window as unknown as { __pageTest: { settle(): void } }).__pageTest.settle());
    await page.locator('[data-role="assistant"]').getByText('above').waitFor();
    await page.locator('[data-role="assistant"]').getByText(/Total analysis time: \d+\.\ds/).waitFor();
    expect(await page.locator('[data-role="user"]').textContent()).toBe('Is the LDL bad?');
    await shot(page, 'report-chat');
  });

  it('shows the interrupted banner and Try again sends the same request again', async () => {
    await openReport(page);
    await emit(page, 'Partial **answer**', 0);
    await emit(page, 'timed out', 1, true, true);
    await page.evaluate(() => (window as unknown as { __pageTest: { settle(e: string): void } }).__pageTest.settle('Stream cancelled'));
    await page.getByTestId('interrupted-banner').getByText('Analysis was interrupted. Partial result shown below.').waitFor();
    await page.getByText('Error: Stream cancelled').waitFor();
    expect(await page.getByText('Export to PDF').count()).toBe(0);
    await shot(page, 'report-interrupted');

    await page.getByRole('button', { name: 'Try again' }).click();
    const [first, second] = await waitForCall(page, 'analyze_report', 2);
    const { requestId: firstId, ...firstArgs } = first.args;
    const { requestId: secondId, ...secondArgs } = second.args;
    expect(secondArgs).toEqual(firstArgs);
    expect(secondId).not.toBe(firstId);
    expect(await page.getByTestId('interrupted-banner').count()).toBe(0);
  });

  it('puts quote marks around a quoted answer, with no style rule that restyles the whole answer per block', async () => {
    await openReport(page);
    await emit(page, 'Before\n\n> First line\n>\n> Middle\n>\n> Last line\n\nAfter', 0);
    await page.getByText('After').waitFor();
    const marks = await page.evaluate(() =>
      [...document.querySelectorAll('[data-testid="analysis-container"] p')].map((p) => [
        p.textContent,
        getComputedStyle(p, '::before').content,
        getComputedStyle(p, '::after').content,
      ]),
    );
    expect(marks).toEqual([
      ['Before', 'none', 'none'],
      ['First line', 'open-quote', 'none'],
      ['Middle', 'none', 'none'],
      ['Last line', 'none', 'close-quote'],
      ['After', 'none', 'none'],
    ]);

    // A rule that counts siblings from the end makes WebKit restyle every earlier sibling, the
    // whole answer, whenever a block is appended to it.
    const fromTheEnd = await page.evaluate(() => {
      const found: string[] = [];
      const visit = (rules: CSSRuleList) => {
        for (const rule of rules) {
          if (rule instanceof CSSStyleRule && /:(last-of-type|only-of-type|nth-last-)/.test(rule.selectorText)) found.push(rule.selectorText);
          if ('cssRules' in rule) visit((rule as CSSGroupingRule).cssRules);
        }
      };
      for (const sheet of document.styleSheets) visit(sheet.cssRules);
      return found;
    });
    expect(fromTheEnd).toEqual([]);
  });

  it('never requests an image of the answer and shows its alt text instead', async () => {
    await openReport(page);
    const local = `${server.url}/tracker.png`;
    await emit(page, `Before\n\n![LDL chart](${local})\n\n![remote](https://tracker.example/p.png)\n\n<img src="${server.url}/raw.png">\n\nAfter`, 0);
    await emit(page, '', 1, true);
    await page.getByText('After').waitFor();
    // Give a stray fetch time to show up before looking.
    await page.waitForTimeout(500);
    expect(await page.locator('[data-testid="analysis-container"] img').count()).toBe(0);
    expect(await page.getByTestId('analysis-container').textContent()).toContain(`LDL chart (${local})`);
    expect(server.requests.filter((r) => r.endsWith('.png'))).toEqual([]);
    expect(browser.blocked.filter((u) => u.includes('tracker.example'))).toEqual([]);
  });
});
