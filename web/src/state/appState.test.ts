import { describe, expect, it } from 'vitest';
import { tryAgainInput } from '../analysis/analysisRun';
import { canAsk, initialState, reducer, type Action, type AppState } from './appState';
import type { AnalysisInput } from './types';
import { readStreamPayload, type InferenceStreamPayload } from '../bridge/streamEvent';

// An event without an id belongs to the request that is current when it arrives (run() marks it).
type Event = Omit<InferenceStreamPayload, 'request_id'> & { request_id?: number | null };
const chunk = (seq: number, text: string, request_id?: number | null): Event => ({ text, seq, is_done: false, is_error: false, request_id });
const closing = (seq: number, text = '', request_id?: number | null): Event => ({ text, seq, is_done: true, is_error: false, request_id });
const failure = (seq: number, text = 'stream failed', request_id?: number | null): Event => ({ text, seq, is_done: true, is_error: true, request_id });

function run(state: AppState, ...actions: Action[]): AppState {
  return actions.reduce((s, a) => {
    const current = a.type === 'stream' && a.event.request_id === undefined;
    return reducer(s, current ? { ...a, event: { ...a.event, request_id: s.run } } : a);
  }, state);
}

const stream = (event: Event, now = 0): Action => ({ type: 'stream', event: event as InferenceStreamPayload, now });

// A state as it is while an analysis streams: started at t = 1000.
const report = { filePath: '/r.pdf', extractedText: 'Sodium 140', scrubbedImages: ['IMG'] };
const start = (now: number, input: AnalysisInput = report): Action => ({ type: 'analysisStarted', input, now });
const analysing = run(initialState, { type: 'set', patch: { filePath: '/r.pdf' } }, start(1000));
const failed = (state: AppState, error: string, now: number, settled = true): Action => ({ type: 'analysisFailed', run: state.run, error, settled, now });

describe('stream handler: sequence rules', () => {
  it.each([
    ['in order', [[1, 'a'], [2, 'b'], [3, 'c']], 'abc'],
    ['a repeated seq is dropped', [[1, 'a'], [2, 'b'], [2, 'B'], [3, 'c']], 'abc'],
    ['a gap is taken', [[1, 'a'], [3, 'b'], [5, 'c']], 'abc'],
    ['an older seq after a newer is dropped', [[3, 'a'], [5, 'b'], [4, 'c']], 'ab'],
    ['seq 0 is always taken', [[0, 'a'], [5, 'b'], [0, 'c'], [0, 'd']], 'abcd'],
    ['the first event may start anywhere', [[7, 'a'], [8, 'b']], 'ab'],
  ] as const)('%s', (_, events, expected) => {
    const s = run(analysing, ...events.map(([seq, text]) => stream(chunk(seq, text))));
    expect(s.analysis).toBe(expected);
  });

  it('remembers the seq of the last taken event, also of a seq 0 after a larger one', () => {
    expect(run(analysing, stream(chunk(4, 'a'))).lastSeq).toBe(4);
    expect(run(analysing, stream(chunk(4, 'a')), stream(chunk(0, 'b'))).lastSeq).toBe(0);
    expect(run(analysing, stream(chunk(4, 'a')), stream(chunk(3, 'b'))).lastSeq).toBe(4);
  });

  it('ignores empty texts without dropping their seq', () => {
    const s = run(analysing, stream(chunk(1, '')), stream(chunk(1, 'x')), stream(chunk(2, 'y')));
    expect(s.analysis).toBe('y');
    expect(s.lastSeq).toBe(2);
  });
});

describe('stream handler: closing event', () => {
  it('ends an analysis: never adds its text, stops the timer, phase done', () => {
    const s = run(analysing, stream(chunk(0, 'Hello')), stream(closing(1, 'IGNORED'), 13_300));
    expect(s).toMatchObject({ analysis: 'Hello', busy: false, phase: 'done', startTime: null, elapsedMs: 12_300, followUp: false });
  });

  it('is dropped like any event when its seq is stale', () => {
    const s = run(analysing, stream(chunk(3, 'a')), stream(closing(2), 5000));
    expect(s).toMatchObject({ busy: true, phase: 'analyzing', startTime: 1000 });
  });

  it('keeps the interrupted banner of a give-up and still completes the journey', () => {
    const s = run(
      analysing,
      stream(chunk(0, 'part')),
      failed(analysing, 'Analysis timed out.', 131_000, false),
      stream(chunk(1, ' more')),
      stream(closing(2), 140_000),
    );
    expect(s.analysis).toBe('part\n\nError: Analysis timed out. more');
    expect(s).toMatchObject({ interrupted: true, phase: 'done', busy: false, elapsedMs: 130_000 });
  });
});

describe('stream handler: error event', () => {
  it.each([0, 3, 99, 18446744073709551615])('with seq %d leaves lastSeq and shows none of its text', (seq) => {
    const before = run(analysing, stream(chunk(2, 'partial')));
    const s = run(before, stream(failure(seq, 'SECRET'), 4000));
    expect(s).toMatchObject({ analysis: 'partial', lastSeq: 2, busy: false, interrupted: true, phase: null, followUp: false });
    expect(s.elapsedMs).toBe(3000);
    expect(s.startTime).toBeNull();
  });

  it('changes nothing when no request is listening', () => {
    expect(run(initialState, stream(failure(0)))).toEqual(initialState);
    const ended = run(analysing, stream(closing(1), 2000));
    expect(run(ended, stream(failure(2)), stream(chunk(3, 'late')))).toEqual(ended);
  });
});

describe('stream handler: follow-up mode', () => {
  const done = run(analysing, stream(chunk(0, 'Analysis')), stream(closing(1), 5000));
  const asking = run(done, { type: 'set', patch: { question: '  Is it bad?  ' } }, { type: 'questionAsked', question: '  Is it bad?  ', now: 10_000 });

  it('sends streamed text to the reply bubble, never to the analysis', () => {
    const s = run(asking, stream(chunk(0, 'No, ')), stream(chunk(1, 'it is mild.')));
    expect(s.analysis).toBe('Analysis');
    expect(s.messages).toEqual([
      { role: 'user', content: '  Is it bad?  ' },
      { role: 'assistant', content: 'No, it is mild.' },
    ]);
  });

  it('adds the closing text to the reply, times it and keeps the phase', () => {
    const s = run(asking, stream(chunk(0, 'Mild')), stream(closing(1, '.'), 14_200));
    expect(s.messages[1]).toEqual({ role: 'assistant', content: 'Mild.', timing_ms: 4200 });
    expect(s).toMatchObject({ busy: false, followUp: false, phase: 'done', startTime: null });
  });

  it('keeps the analysis time on the time line while a reply runs, ends or fails', () => {
    expect(done.elapsedMs).toBe(4000);
    const ticked = run(asking, { type: 'tick', now: 12_000 });
    const answered = run(ticked, stream(chunk(0, 'Mild')), stream(closing(1), 14_200));
    const failed = run(ticked, stream(failure(0), 13_000));
    const refused = run(ticked, { type: 'questionFailed', run: ticked.run, now: 12_500 });
    for (const s of [asking, ticked, answered, failed, refused]) expect(s.elapsedMs).toBe(4000);
    // The next analysis times itself again.
    expect(run(answered, start(20_000), { type: 'tick', now: 21_500 }).elapsedMs).toBe(1500);
  });

  it('an error event keeps the partial reply and shows the banner', () => {
    const s = run(asking, stream(chunk(0, 'Mil')), stream(failure(1), 11_000));
    expect(s.messages[1]).toEqual({ role: 'assistant', content: 'Mil' });
    expect(s).toMatchObject({ busy: false, followUp: false, interrupted: true, phase: null });
  });

  it('starts its own sequence: seq 0 and 1 are taken after an analysis that ended at 1', () => {
    expect(asking.lastSeq).toBe(-1);
    const s = run(asking, stream(chunk(1, 'x')));
    expect(s.messages[1].content).toBe('x');
  });

  it('asking clears the question and the banner, and starts the reply timer', () => {
    const interrupted = run(done, { type: 'set', patch: { interrupted: true } });
    const s = run(interrupted, { type: 'questionAsked', question: 'Why?', now: 20_000 });
    expect(s).toMatchObject({ question: '', interrupted: false, busy: true, followUp: true, startTime: 20_000 });
  });

  it('a failed call stops the timer and ends the question, leaving its bubbles and the banner state', () => {
    const s = run(asking, { type: 'questionFailed', run: asking.run, now: 12_500 });
    expect(s).toMatchObject({ busy: false, followUp: false, startTime: null, interrupted: false });
    expect(s.messages).toHaveLength(2);
  });
});

describe('analysis run state', () => {
  it('starting resets the view and starts the timer', () => {
    const dirty = run(initialState, {
      type: 'set',
      patch: { analysis: 'old', messages: [{ role: 'user', content: 'q' }], interrupted: true, elapsedMs: 5 },
    });
    const s = run(dirty, start(777));
    expect(s).toMatchObject({ analysis: '', messages: [], interrupted: false, busy: true, phase: 'analyzing', lastSeq: -1, startTime: 777, elapsedMs: 0 });
  });

  it.each([
    ['with no text so far', '', 'Error: boom'],
    ['after partial text', 'partial', 'partial\n\nError: boom'],
  ])('a failure %s appends the error as its own paragraph', (_, analysis, expected) => {
    const s = run(analysing, { type: 'set', patch: { analysis } }, failed(analysing, 'boom', 3000));
    expect(s).toMatchObject({ analysis: expected, busy: false, interrupted: true, phase: 'analyzing', elapsedMs: 2000 });
  });

  it('ticks only while the timer runs', () => {
    expect(run(analysing, { type: 'tick', now: 13_300 }).elapsedMs).toBe(12_300);
    const stopped = run(analysing, stream(closing(0), 2000));
    expect(run(stopped, { type: 'tick', now: 99_000 }).elapsedMs).toBe(1000);
  });

  it('Clear empties the report and ends the scan, but keeps phase, text of the PDF and the stream filter', () => {
    const s0 = run(analysing, { type: 'set', patch: { pdfText: 'txt', scanning: true } }, stream(chunk(4, 'a')), { type: 'clear', now: 2000 });
    expect(s0).toMatchObject({
      filePath: null, analysis: '', messages: [], interrupted: false, busy: false, elapsedMs: null, startTime: null,
      phase: 'analyzing', pdfText: 'txt', scanning: false, lastSeq: 4, followUp: false, sent: null,
    });
  });
});

describe('an earlier request never touches the current one', () => {
  const streaming = run(analysing, stream(chunk(1, 'old ')));
  const cleared = run(streaming, { type: 'clear', now: 3000 });
  const old = streaming.run;

  it('applies only the events that carry the current request\'s id', () => {
    for (const id of [old - 1, old + 1, null]) {
      const s = run(streaming, stream(chunk(2, 'other', id)), stream(closing(3, '', id)), stream(failure(4, '', id)));
      expect(s).toEqual(streaming);
    }
  });

  it('after Clear, the cleared run\'s late error event and failed call change nothing', () => {
    const s = run(cleared, stream(failure(2, '', old)), failed(streaming, 'Analysis cancelled', 3100));
    expect(s).toMatchObject({ interrupted: false, busy: false, analysis: '' });
  });

  it('a new intake after Clear resets the report and leaves the old run\'s failure out', () => {
    const s = run(cleared, { type: 'intakeStarted' }, failed(streaming, 'Analysis cancelled', 3100), stream(failure(2, '', old)));
    expect(s).toMatchObject({ interrupted: false, filePath: null, pdfText: null, sent: null, intake: cleared.intake + 1 });
  });

  it.each<[string, Action[], string]>([
    ['in-flight chunks and the closing error of the replaced stream', [stream(chunk(2, 'stale ', old)), stream(failure(3, '', old)), stream(chunk(1, 'new'))], 'new'],
    ['a replaced call that ends without any event', [failed(streaming, 'Gemini request failed', 2600), stream(chunk(1, 'new'))], 'new'],
    ['a replaced stream that closes normally', [stream(closing(2, '', old)), stream(chunk(1, 'new')), stream(chunk(2, ' text'))], 'new text'],
  ])('a new run drops %s', (_, actions, expected) => {
    const gaveUp = run(streaming, failed(streaming, 'Analysis timed out.', 131_000, false));
    const s = run(gaveUp, start(132_000), ...actions);
    expect(s).toMatchObject({ analysis: expected, busy: true, interrupted: false, phase: 'analyzing' });
  });

  // A question about report A still waits when the patient clears A and report B streams; its
  // late events, whenever they come, are A's question's, never B's.
  const done = run(analysing, stream(chunk(1, 'A')), stream(closing(2)));
  const asking = run(done, { type: 'set', patch: { question: 'Why?' } }, { type: 'questionAsked', question: 'Why?', now: 5000 });
  const q = asking.run;
  const b = (seq: number) => stream(chunk(seq, `b${seq} `));
  const bText = 'b1 b2 b3 b4 ';
  it.each<[string, Action[]]>([
    ['its call fails while B streams (the question closes as cancelled)', [b(1), b(2), stream(failure(1, '', q)), b(3), b(4), stream(closing(5))]],
    ['its call answers while B streams', [b(1), stream(chunk(0, 'About A', q)), stream(closing(1, '', q)), b(2), b(3), b(4), stream(closing(5))]],
    ['its call outlasts B\'s stream', [b(1), b(2), b(3), b(4), stream(closing(5)), stream(chunk(0, 'About A', q)), stream(closing(1, '', q))]],
    ['its answer comes before B\'s first chunk', [stream(chunk(0, 'About A', q)), stream(closing(1, '', q)), b(1), b(2), b(3), b(4), stream(closing(5))]],
  ])('B streams whole and completes when the pending question about A %s', (_, events) => {
    const s = run(asking, { type: 'clear', now: 6000 }, { type: 'set', patch: { filePath: '/b.pdf' } }, start(7000), ...events);
    expect(s).toMatchObject({ analysis: bText, busy: false, phase: 'done', interrupted: false, followUp: false, messages: [] });
    expect(s.elapsedMs).not.toBeNull();
  });

  it('a late follow-up answer goes nowhere once a new analysis has started', () => {
    const s = run(asking, start(6000), stream(chunk(0, ' late', q)), stream(closing(1, '', q)), stream(chunk(1, 'B')));
    expect(s).toMatchObject({ analysis: 'B', followUp: false, messages: [], busy: true });
    expect(run(s, { type: 'questionFailed', run: q, now: 7000 })).toMatchObject({ busy: true, startTime: 6000 });
  });
});

describe('Try again', () => {
  const images = { filePath: '/r.png', extractedText: null, scrubbedImages: ['IMG'] };
  it.each<[string, Partial<AppState>, AnalysisInput | null]>([
    ['what the report sent', { filePath: '/r.png', sent: images }, images],
    ['the PDF text when another file sent', { filePath: '/r.pdf', sent: images, pdfText: 'Sodium 140' }, { filePath: '/r.pdf', extractedText: 'Sodium 140' }],
    ['nothing for a report with nothing sent and no text', { filePath: '/r.png', sent: null, pdfText: null }, null],
    ['nothing for an empty text', { filePath: '/r.pdf', sent: { filePath: '/r.pdf', extractedText: '' }, pdfText: '' }, null],
    ['nothing after Clear', { filePath: null, sent: null, pdfText: 'Sodium 140' }, null],
  ])('sends %s', (_, patch, expected) => {
    expect(tryAgainInput({ ...initialState, ...patch })).toEqual(expected);
  });

  it('a new intake forgets what the previous report sent', () => {
    const s = run(analysing, stream(failure(1)), { type: 'intakeStarted' }, { type: 'set', patch: { filePath: '/r.pdf' } });
    expect(tryAgainInput(s)).toBeNull();
  });
});

describe('double-submit guard', () => {
  it.each([
    ['', false, false],
    ['   ', false, false],
    ['Why?', false, true],
    ['Why?', true, false],
  ])('question %j while busy %s: may ask %s', (question, busy, expected) => {
    expect(canAsk({ ...initialState, question, busy })).toBe(expected);
  });
});

describe('reading an event payload', () => {
  it.each([
    ['a full record', { text: 'a', seq: 1, is_done: false, is_error: false, request_id: 7 }, { text: 'a', seq: 1, is_done: false, is_error: false, request_id: 7 }],
    ['an error marks the event closing', { text: '', seq: 9, is_done: false, is_error: true, request_id: 0 }, { text: '', seq: 9, is_done: true, is_error: true, request_id: 0 }],
    ['an error needs no seq', { is_error: true, request_id: 3 }, { text: '', seq: -1, is_done: true, is_error: true, request_id: 3 }],
    ['a text that is not text counts as empty', { text: 5, seq: 2, is_done: true }, { text: '', seq: 2, is_done: true, is_error: false, request_id: null }],
    ['an id that is no whole number is none', { text: 'a', seq: 1, request_id: '7' }, { text: 'a', seq: 1, is_done: false, is_error: false, request_id: null }],
    ['an id past exact numbers is none', { text: 'a', seq: 1, request_id: 2 ** 64 - 1 }, { text: 'a', seq: 1, is_done: false, is_error: false, request_id: null }],
    ['no seq', { text: 'a' }, null],
    ['a seq that is text', { text: 'a', seq: '3' }, null],
    ['null', null, null],
    ['a string', 'chunk', null],
  ])('%s', (_, raw, expected) => {
    expect(readStreamPayload(raw)).toEqual(expected);
  });
});
