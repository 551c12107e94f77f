// The window never scrolls as a whole: a long answer scrolls inside the main area, and when an
// answer ends and focus goes back to the question box the header stays at the top.
import type { Page } from 'playwright-core';
import { beforeEach, describe, expect, it } from 'vitest';
import { emit, waitForCall } from './harness';
import { openReport, usePendingPage } from './pendingBackend';

// Far taller than the 1080 px window.
const LONG_ANSWER = Array.from({ length: 60 }, (_, i) => `Paragraph ${i + 1} of the explanation, long enough to wrap once or twice in the panel.\n\n`);

interface Geometry {
  documentTop: number;
  documentHeight: number;
  windowHeight: number;
  headerTop: number;
  mainScrolled: number;
  focused: string | null;
  focusedInView: boolean;
}

function geometry(page: Page): Promise<Geometry> {
  return page.evaluate(() => {
    const doc = document.scrollingElement!;
    const main = document.querySelector('main')!;
    const focused = document.activeElement;
    const box = focused?.getBoundingClientRect();
    const area = main.getBoundingClientRect();
    return {
      documentTop: doc.scrollTop,
      documentHeight: doc.scrollHeight,
      windowHeight: window.innerHeight,
      headerTop: document.querySelector('header')!.getBoundingClientRect().top,
      mainScrolled: main.scrollTop,
      focused: focused?.id || null,
      focusedInView: !!box && box.top >= area.top && box.bottom <= area.bottom,
    };
  });
}

const settle = (page: Page) => page.evaluate(() => (window as unknown as { __pageTest: { settle(): void } }).__pageTest.settle());

// Focus comes back to the question box after a frame or two; smooth scrolling takes longer.
async function afterAnswerEnd(page: Page): Promise<Geometry> {
  await page.waitForFunction(() => document.activeElement?.id === 'question-input', null, { timeout: 10_000 });
  await page.waitForTimeout(800);
  return geometry(page);
}

describe('scroll position of the window', () => {
  const suite = usePendingPage();
  let page: Page;
  beforeEach(() => {
    ({ page } = suite);
  });

  it('keeps the document still and the header on top after a long analysis and after a follow-up', async () => {
    await openReport(page);
    for (const [seq, text] of LONG_ANSWER.entries()) await emit(page, text, seq);
    await emit(page, '', LONG_ANSWER.length, true);
    await settle(page);

    const afterAnalysis = await afterAnswerEnd(page);
    expect(afterAnalysis).toMatchObject({ documentTop: 0, headerTop: 0, focused: 'question-input', focusedInView: true });
    expect(afterAnalysis.documentHeight).toBe(afterAnalysis.windowHeight);
    expect(afterAnalysis.mainScrolled).toBeGreaterThan(0);

    await page.getByPlaceholder('Ask a follow up question...').fill('Is paragraph 3 important?');
    await page.getByRole('button', { name: 'Send' }).click();
    await waitForCall(page, 'ask_question');
    for (const [seq, text] of LONG_ANSWER.slice(0, 20).entries()) await emit(page, text, seq);
    await emit(page, '', 20, true);
    await settle(page);

    const afterFollowUp = await afterAnswerEnd(page);
    expect(afterFollowUp).toMatchObject({ documentTop: 0, headerTop: 0, focused: 'question-input', focusedInView: true });
    expect(afterFollowUp.documentHeight).toBe(afterFollowUp.windowHeight);
  });
});
