import { afterEach, describe, expect, it, vi } from 'vitest';
import { initialState, reducer, type Action, type AppState } from '../state/appState';
import { buildFollowUpRequest } from './followUp';
import { askFollowUp, type AskDeps } from './followUpRun';

describe('ask_question arguments', () => {
  it.each([
    [
      'a PDF report',
      '  What is HbA1c?  ',
      'Page one',
      '## Summary',
      'fr',
      {
        question: 'Regarding this medical report:   What is HbA1c?  ',
        context: 'ORIGINAL REPORT TEXT:\nPage one\n\nANALYSIS:\n## Summary',
        extractedText: 'Page one',
        responseLanguage: 'fr',
      },
    ],
    [
      'an image report',
      'Why?',
      null,
      'Error: Failed to send request',
      'en',
      { question: 'Regarding this medical report: Why?', context: 'ANALYSIS:\nError: Failed to send request', extractedText: null, responseLanguage: 'en' },
    ],
    [
      'a PDF without text',
      'Why?',
      '',
      'Text',
      'es',
      { question: 'Regarding this medical report: Why?', context: 'ANALYSIS:\nText', extractedText: '', responseLanguage: 'es' },
    ],
    [
      'nothing to give',
      'Why?',
      null,
      '',
      'hi',
      { question: 'Regarding this medical report: Why?', context: null, extractedText: null, responseLanguage: 'hi' },
    ],
  ])('%s', (_, question, pdfText, analysis, language, expected) => {
    expect(buildFollowUpRequest(question, pdfText, analysis, language)).toEqual(expected);
  });
});

// A tiny store like App's: the latest state is readable at once.
function harness(start: Partial<AppState>, invoke: AskDeps['invoke']) {
  let state: AppState = { ...initialState, ...start };
  const deps: AskDeps & { alerts: string[]; errors: [string, unknown][] } = {
    alerts: [],
    errors: [],
    getState: () => state,
    dispatch: (a: Action) => (state = reducer(state, a)),
    invoke,
    now: () => 5000,
    language: () => 'zh-TW',
    logError: (scope, error) => deps.errors.push([scope, error]),
    alert: (m) => deps.alerts.push(m),
  };
  return { deps, state: () => state };
}

const ready: Partial<AppState> = { filePath: '/r.png', analysis: 'An analysis', question: 'Is it bad?', phase: 'done', elapsedMs: 4100 };

describe('askFollowUp', () => {
  afterEach(() => vi.restoreAllMocks());

  it('sends the question once, with the context of the report, and waits for the events', async () => {
    const invoke = vi.fn(() => new Promise<unknown>(() => {}));
    const { deps, state } = harness(ready, invoke);
    void askFollowUp(deps);
    void askFollowUp(deps); // a second submit before any reply
    await new Promise((r) => setTimeout(r, 0));
    expect(invoke.mock.calls).toEqual([
      [
        'ask_question',
        { question: 'Regarding this medical report: Is it bad?', context: 'ANALYSIS:\nAn analysis', extractedText: null, responseLanguage: 'zh-TW', requestId: state().run },
      ],
    ]);
    expect(state().messages).toEqual([
      { role: 'user', content: 'Is it bad?' },
      { role: 'assistant', content: '' },
    ]);
    expect(state()).toMatchObject({ busy: true, followUp: true, question: '', startTime: 5000 });
  });

  it.each([
    ['blanks only', { question: '   ' }],
    ['while busy', { busy: true }],
  ])('does nothing for %s', async (_, patch) => {
    const invoke = vi.fn(() => Promise.resolve(null));
    const { deps, state } = harness({ ...ready, ...patch }, invoke);
    await askFollowUp(deps);
    expect(invoke).not.toHaveBeenCalled();
    expect(state().messages).toEqual([]);
  });

  it.each([
    ['an error text', 'Failed to send request: connection refused', 'Failed: Failed to send request: connection refused'],
    ['an Error', new Error('The native bridge is not available.'), 'Failed: The native bridge is not available.'],
  ])('a call that fails with %s is logged, shown and ends the question', async (_, error, shown) => {
    const { deps, state } = harness(ready, () => Promise.reject(error));
    await askFollowUp(deps);
    expect(deps.errors).toEqual([['ask_question', error]]);
    expect(deps.alerts).toEqual([shown]);
    // The time line keeps the analysis's time.
    expect(state()).toMatchObject({ busy: false, followUp: false, startTime: null, elapsedMs: 4100, interrupted: false });
    expect(state().messages).toHaveLength(2);
  });

  it('a question whose report was cleared fails quietly and leaves the page as Clear left it', async () => {
    let fail: (reason: unknown) => void = () => {};
    const { deps, state } = harness(ready, () => new Promise((_, reject) => (fail = reject)));
    const asked = askFollowUp(deps);
    await new Promise((r) => setTimeout(r, 0));
    deps.dispatch({ type: 'clear', now: 6000 });
    const cleared = state();
    fail('Analysis cancelled');
    await asked;
    expect(deps.alerts).toEqual([]);
    expect(state()).toEqual(cleared);
  });

  it('treats a bridge that throws like a failed call', async () => {
    const { deps, state } = harness(ready, () => {
      throw new Error('boom');
    });
    await expect(askFollowUp(deps)).resolves.toBeUndefined();
    expect(deps.alerts).toEqual(['Failed: boom']);
    expect(state().busy).toBe(false);
  });
});
