// New Report with a file that cannot be used: the analysis on screen stays as it was and the
// reason is shown.
import type { Page } from 'playwright-core';
import { beforeEach, describe, expect, it } from 'vitest';
import { calls, emit, waitForCall } from './harness';
import { openReport, usePendingPage } from './pendingBackend';

interface Reply {
  label: string;
  path: string;
  read: { fails: string } | { file: Record<string, unknown> };
  alert: string;
}

const REPLIES: Reply[] = [
  { label: 'a text file', path: '/home/patient/notes.txt', read: { file: { base64: null, isImage: false, isPdf: false, text: 'my notes' } },
    alert: 'Failed: This file is neither a PDF nor an image (PNG, JPG, WEBP).' },
  { label: 'a dangling link', path: '/home/patient/gone.pdf', read: { fails: 'File not found' }, alert: 'Failed: File not found' },
  { label: 'a pipe', path: '/home/patient/pipe.pdf', read: { fails: 'Failed to read file: not a regular file' },
    alert: 'Failed: Failed to read file: not a regular file' },
];

async function screen(page: Page) {
  return page.evaluate(() => ({
    file: document.querySelector('[data-testid=file-card]')?.textContent ?? null,
    analysis: document.querySelector('[data-testid=analysis-container]')?.textContent ?? null,
    chat: [...document.querySelectorAll('[data-testid=chat-messages] [data-role]')].map((m) => m.textContent),
    home: !!document.querySelector('[data-testid=home-screen]'),
  }));
}

describe('a chosen file that cannot be used', () => {
  const suite = usePendingPage();
  let page: Page;
  beforeEach(() => {
    ({ page } = suite);
  });

  it.each(REPLIES)('$label leaves the analysis and the chat on screen and shows why', async ({ path, read, alert }) => {
    await openReport(page);
    await emit(page, '## Key findings\n\nAll fine.', 0);
    await emit(page, '', 1, true);
    await page.evaluate(() => (window as unknown as { __pageTest: { settle(): void } }).__pageTest.settle());
    await page.getByPlaceholder('Ask a follow up question...').fill('Is it fine?');
    await page.getByRole('button', { name: 'Send' }).click();
    await waitForCall(page, 'ask_question');
    await emit(page, 'Yes.', 0);
    await emit(page, '', 1, true);
    await page.evaluate(() => (window as unknown as { __pageTest: { settle(): void } }).__pageTest.settle());
    await page.getByText('New Report').waitFor();
    const before = await screen(page);
    expect(before.chat).toHaveLength(2);

    const alerts: string[] = [];
    const onDialog = (dialog: { message(): string }) => void alerts.push(dialog.message());
    page.on('dialog', onDialog);
    try {
      await page.evaluate(
        ({ path, read }) => {
          const h = (window as unknown as { __fakeIpc: { handlers: Record<string, () => unknown> } }).__fakeIpc.handlers;
          h['plugin:dialog|open'] = () => path;
          h['read_upload_file'] = () => ('fails' in read ? Promise.reject(read.fails) : read.file);
        },
        { path, read },
      );
      await page.getByText('New Report').click();
      await waitForCall(page, 'read_upload_file', 2);
      await expect.poll(() => alerts, { timeout: 10_000 }).toEqual([alert]);
    } finally {
      page.off('dialog', onDialog);
    }
    expect(await screen(page)).toEqual(before);
    expect(await calls(page, 'analyze_report')).toHaveLength(1);
  });
});
