import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { initialState, reducer, type Action, type AppState } from '../state/appState';
import { ANALYSIS_TIMEOUT_TEXT, NOTHING_TO_SEND_TEXT, runAnalysis, type RunDeps } from './analysisRun';
import type { AnalysisInput } from '../state/types';

function harness(invoke: RunDeps['invoke']) {
  let state: AppState = { ...initialState, filePath: '/home/me/scan.pdf' };
  const tracked: [string, Record<string, unknown>][] = [];
  const deps: RunDeps = {
    invoke,
    dispatch: (a: Action) => (state = reducer(state, a)),
    getState: () => state,
    now: () => Date.now(),
    language: () => 'pt',
    track: (name, props) => tracked.push([name, props]),
    setTimeout: (fn, ms) => setTimeout(fn, ms),
    clearTimeout: (h) => clearTimeout(h as ReturnType<typeof setTimeout>),
  };
  return { deps, tracked, state: () => state, dispatch: deps.dispatch };
}

beforeEach(() => {
  vi.useFakeTimers({ now: 1_000_000 });
  vi.spyOn(console, 'log').mockImplementation(() => {});
  vi.spyOn(console, 'error').mockImplementation(() => {});
});
afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

describe('runAnalysis', () => {
  it.each<[string, AnalysisInput, Record<string, unknown>, string]>([
    [
      'a scanned PDF',
      { filePath: '/home/me/scan.PDF', extractedText: 'text', scrubbedImages: ['AAA', 'BBB'] },
      { filePath: '/home/me/scan.PDF', extractedText: 'text', scrubbedImages: ['AAA', 'BBB'], rawFileBase64: null, mimeTypeHint: null, responseLanguage: 'pt', requestId: 1 },
      'pdf',
    ],
    [
      'an image with its redacted picture',
      { filePath: '/home/me/scan.webp', scrubbedImages: ['AAA'] },
      { filePath: '/home/me/scan.webp', extractedText: null, scrubbedImages: ['AAA'], rawFileBase64: null, mimeTypeHint: null, responseLanguage: 'pt', requestId: 1 },
      'image',
    ],
  ])('sends %s with every argument and reports the request', async (_, input, args, fileType) => {
    const invoke = vi.fn(() => Promise.resolve(null));
    const h = harness(invoke);
    await runAnalysis(h.deps, input);
    expect(invoke.mock.calls).toEqual([['analyze_report', args]]);
    expect(h.tracked).toEqual([['analysis_requested', { file_type: fileType }]]);
    // The answer only ever arrives through events: a resolved call leaves the run going.
    expect(h.state()).toMatchObject({ busy: true, phase: 'analyzing', interrupted: false, analysis: '' });
  });

  it('shows the command error after the text so far and stops the timer', async () => {
    const h = harness(async () => {
      await new Promise((r) => setTimeout(r, 2500));
      throw 'Gemini API error (status 500)';
    });
    const done = runAnalysis(h.deps, { filePath: '/r.pdf', extractedText: 'Sodium 140' });
    h.dispatch({ type: 'stream', event: { text: 'partial', seq: 0, is_done: false, is_error: false, request_id: h.state().run }, now: Date.now() });
    await vi.advanceTimersByTimeAsync(2500);
    await done;
    expect(h.state()).toMatchObject({
      analysis: 'partial\n\nError: Gemini API error (status 500)',
      busy: false,
      interrupted: true,
      elapsedMs: 2500,
      startTime: null,
    });
  });

  it('gives up after 130 s without cancelling, and later events still land', async () => {
    const invoke = vi.fn((cmd: string, args: Record<string, unknown>) => {
      void args;
      void cmd;
      return new Promise<unknown>(() => {});
    });
    const h = harness(invoke);
    let settled = false;
    void runAnalysis(h.deps, { filePath: '/r.pdf', extractedText: 'Sodium 140' }).then(() => (settled = true));
    await vi.advanceTimersByTimeAsync(129_999);
    expect(settled).toBe(false);
    expect(h.state().busy).toBe(true);
    await vi.advanceTimersByTimeAsync(1);
    expect(settled).toBe(true);
    expect(h.state()).toMatchObject({ analysis: `Error: ${ANALYSIS_TIMEOUT_TEXT}`, busy: false, interrupted: true, elapsedMs: 130_000 });
    expect(invoke.mock.calls.map((c) => c[0])).toEqual(['analyze_report']);

    h.dispatch({ type: 'stream', event: { text: ' late', seq: 3, is_done: false, is_error: false, request_id: h.state().run }, now: Date.now() });
    h.dispatch({ type: 'stream', event: { text: '', seq: 4, is_done: true, is_error: false, request_id: h.state().run }, now: Date.now() });
    expect(h.state()).toMatchObject({ analysis: `Error: ${ANALYSIS_TIMEOUT_TEXT} late`, phase: 'done', interrupted: true });
  });

  it.each<[string, AnalysisInput]>([
    ['only a path', { filePath: '/home/me/scan.webp' }],
    ['an empty list of images and an empty text', { filePath: '/r.pdf', extractedText: '', scrubbedImages: [] }],
    ['a text of blanks, tabs and line feeds', { filePath: '/r.pdf', extractedText: ' \t\r\n \n' }],
    ['a text of no-break, ideographic and other Unicode spaces', { filePath: '/r.pdf', extractedText: '\u00a0\u3000\u2028\u0085\u2003', scrubbedImages: [] }],
  ])('with %s sends nothing and only shows why', async (_, input) => {
    const invoke = vi.fn(() => Promise.resolve(null));
    const h = harness(invoke);
    h.dispatch({ type: 'set', patch: { analysis: 'Earlier partial answer' } });
    await runAnalysis(h.deps, input);
    expect(invoke).not.toHaveBeenCalled();
    expect(h.tracked).toEqual([]);
    expect(h.state()).toMatchObject({ analysis: `Earlier partial answer\n\nError: ${NOTHING_TO_SEND_TEXT}`, interrupted: true, busy: false });
  });

  it('after the give-up, the late failure of the call adds nothing and ends its events', async () => {
    let fail: (reason: unknown) => void = () => {};
    const h = harness(() => new Promise((_, reject) => (fail = reject)));
    void runAnalysis(h.deps, { filePath: '/r.pdf', extractedText: 'Sodium 140' });
    await vi.advanceTimersByTimeAsync(130_000);
    fail('Analysis cancelled');
    await vi.advanceTimersByTimeAsync(0);
    h.dispatch({ type: 'stream', event: { text: 'late', seq: 1, is_done: false, is_error: false, request_id: h.state().run }, now: Date.now() });
    expect(h.state()).toMatchObject({ analysis: `Error: ${ANALYSIS_TIMEOUT_TEXT}`, live: false });
  });

  it('a call that settles in time leaves no pending give-up behind', async () => {
    const h = harness(() => Promise.resolve(null));
    await runAnalysis(h.deps, { filePath: '/r.pdf', extractedText: 'Sodium 140' });
    expect(vi.getTimerCount()).toBe(0);
  });

  it.each([
    ['throws', () => {
      throw new Error('The native bridge is not available.');
    }],
    ['rejects with an Error', () => Promise.reject(new Error('The native bridge is not available.'))],
  ])('never fails when the bridge %s', async (_, invoke) => {
    const h = harness(invoke as RunDeps['invoke']);
    await expect(runAnalysis(h.deps, { filePath: '/r.pdf', extractedText: 'Sodium 140' })).resolves.toBeUndefined();
    expect(h.state()).toMatchObject({ analysis: 'Error: The native bridge is not available.', interrupted: true, busy: false });
  });
});
