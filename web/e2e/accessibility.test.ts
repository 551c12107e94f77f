// The built page for keyboard and screen-reader users: axe-core over each screen state, and
// walks that use the keyboard alone.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import type { Page } from 'playwright-core';
import { beforeEach, describe, expect, it } from 'vitest';
import { calls, distDir, emit, waitForCall } from './harness';
import { openReport, usePendingPage } from './pendingBackend';

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

interface Violation {
  id: string;
  help: string;
  nodes: { target: string[]; failureSummary?: string }[];
}

// Every WCAG 2.1 A/AA rule and axe's best practices; a violation is listed with where it is.
async function axeViolations(page: Page): Promise<string[]> {
  if (!(await page.evaluate(() => 'axe' in window))) await page.addScriptTag({ content: axeSource });
  const violations = await page.evaluate(async () => {
    const axe = (window as unknown as { axe: { run(ctx: Document, opts: unknown): Promise<{ violations: Violation[] }> } }).axe;
    const result = await axe.run(document, {
      runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'best-practice'] },
    });
    return result.violations;
  });
  return violations.flatMap((v: Violation) => v.nodes.map((n) => `${v.id}: ${n.target.join(' ')} ${n.failureSummary ?? ''}`));
}

// Animations end before a check, so contrast is measured on the colours that stay.
const stillAnimations = '*, *::before, *::after { animation: none !important; transition: none !important; }';

const focused = (page: Page) =>
  page.evaluate(() => {
    const el = document.activeElement as HTMLElement | null;
    if (!el || el === document.body) return 'body';
    return el.getAttribute('aria-label') ?? (el.id ? `#${el.id}` : (el.textContent ?? '').trim());
  });

const liveText = (page: Page) => page.getByTestId('live-region').textContent();

describe('accessibility of the built page', () => {
  const suite = usePendingPage();
  let page: Page;
  beforeEach(async () => {
    page = suite.page;
    await page.addStyleTag({ content: stillAnimations });
  });

  it('passes axe on the home screen, a streaming analysis, a finished one with a chat and the interrupted banner', async () => {
    expect(await axeViolations(page)).toEqual([]);

    await openReport(page);
    await emit(page, '## Key findings\n\n| Test | Result | Range |\n|---|---|---|\n| LDL | **162** | < 130 |\n\n', 0);
    await emit(page, '- Drink water\n\n> See your doctor if it gets worse.\n\nMore at https://example.org/ldl', 1);
    await page.getByTestId('time-line').waitFor();
    expect(await axeViolations(page)).toEqual([]);

    await emit(page, '', 2, true);
    await page.evaluate(() => (window as unknown as { __pageTest: { settle(): void } }).__pageTest.settle());
    await page.getByRole('textbox', { name: 'Ask a follow up question...' }).fill('Is it bad?');
    await page.keyboard.press('Enter');
    await waitForCall(page, 'ask_question');
    await emit(page, 'It is **above** the range.', 0);
    await emit(page, '', 1, true);
    await page.getByTestId('chat-messages').getByText(/Total analysis time/).waitFor();
    expect(await axeViolations(page)).toEqual([]);

    // A second report whose stream breaks: its closing event, then the command's error.
    await page.evaluate(() => (window as unknown as { __pageTest: { settle(): void } }).__pageTest.settle());
    await page.getByRole('button', { name: 'Clear' }).click();
    await page.getByText('Choose your report (PDF or image)').click();
    await waitForCall(page, 'analyze_report', 2);
    await emit(page, '', 0, true, true);
    await page.evaluate(() =>
      (window as unknown as { __pageTest: { settle(e: string): void } }).__pageTest.settle('Stream read error: connection reset'),
    );
    await page.getByTestId('interrupted-banner').waitFor();
    expect(await axeViolations(page)).toEqual([]);
  });

  it('names the question box in every language', async () => {
    await openReport(page);
    await emit(page, 'All fine.', 0);
    await emit(page, '', 1, true);
    const locales = ['en', 'zh-TW', 'zh-CN', 'es', 'hi', 'pt', 'fr'];
    for (const code of locales) {
      await page.selectOption('#lang-select', code);
      const strings = JSON.parse(readFileSync(`${distDir}/locales/${code}.json`, 'utf8')) as Record<string, string>;
      const name = strings['chat.placeholder'];
      expect(name.trim(), code).not.toBe('');
      await page.getByRole('textbox', { name, exact: true }).waitFor({ timeout: 5000 });
    }
  });

  it('walks a report by keyboard alone: upload, ask, hear each end once, clear', async () => {
    // From the top: language, font size down and up, then the upload zone.
    const order: string[] = [];
    for (let i = 0; i < 4; i++) {
      await page.keyboard.press('Tab');
      order.push(await focused(page));
    }
    expect(order).toEqual(['#lang-select', 'Decrease font size', 'Increase font size', 'Choose your report (PDF or image)']);
    await page.keyboard.press('Enter');
    await waitForCall(page, 'analyze_report');

    await emit(page, 'All ', 0);
    await emit(page, 'fine.', 1);
    expect(await liveText(page)).toBe('');
    await emit(page, '', 2, true);
    await page.evaluate(() => (window as unknown as { __pageTest: { settle(): void } }).__pageTest.settle());
    // The upload zone went away with the home screen; the finished answer hands focus to the question box.
    await expect.poll(() => focused(page)).toBe('#question-input');
    expect(await liveText(page)).toMatch(/^CompleteTotal analysis time: \d+\.\ds$/);

    await page.keyboard.type('Is it bad?');
    await page.keyboard.press('Enter');
    await waitForCall(page, 'ask_question');
    expect(await focused(page)).toBe('body');
    await emit(page, 'No.', 0);
    expect(await liveText(page)).toBe('');
    await emit(page, '', 1, true);
    await expect.poll(() => focused(page)).toBe('#question-input');
    expect(await liveText(page)).toMatch(/^CompleteTotal analysis time: \d+\.\ds$/);
    await page.evaluate(() => (window as unknown as { __pageTest: { settle(): void } }).__pageTest.settle());

    // Back up to Clear, past the actions row, and press it: focus lands on the upload zone.
    for (let i = 0; i < 10 && (await focused(page)) !== 'Clear'; i++) await page.keyboard.press('Shift+Tab');
    expect(await focused(page)).toBe('Clear');
    await page.keyboard.press('Enter');
    await page.getByText('Why was Vantrel created?').waitFor();
    expect(await focused(page)).toBe('Choose your report (PDF or image)');
    expect((await calls(page, 'cancel_analysis')).length).toBe(1);
  });

  it('reaches Try again by keyboard after a failed run, which is announced', async () => {
    await page.getByRole('button', { name: 'Choose your report (PDF or image)' }).focus();
    await page.keyboard.press('Enter');
    await waitForCall(page, 'analyze_report');
    await emit(page, 'Partial', 0);
    await emit(page, 'timed out', 1, true, true);
    await page.getByTestId('interrupted-banner').waitFor();
    expect(await liveText(page)).toBe('Analysis was interrupted. Partial result shown below.');
    for (let i = 0; i < 10 && (await focused(page)) !== 'Try again'; i++) await page.keyboard.press('Tab');
    expect(await focused(page)).toBe('Try again');
    await page.keyboard.press('Enter');
    await waitForCall(page, 'analyze_report', 2);
  });
});
