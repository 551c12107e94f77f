import { describe, expect, it } from 'vitest';
import { answerEnded, endAnnouncement } from './answerEnd';
import { initialState, reducer, type Action, type AppState } from '../state/appState';

const t = (key: string, values?: Record<string, string | number>) => (values ? `${key}:${JSON.stringify(values)}` : key);
// Events of the request that is current when they arrive.
const run = (state: AppState, ...actions: Action[]) =>
  actions.reduce((s, a) => reducer(s, a.type === 'stream' ? { ...a, event: { ...a.event, request_id: s.run } } : a), state);
const event = (seq: number, text: string, is_done = false, is_error = false) =>
  ({ type: 'stream', event: { text, seq, is_done, is_error, request_id: null }, now: 0 }) as Action;

const opened = run(initialState, { type: 'set', patch: { filePath: '/r.pdf' } });
const analysing = run(opened, { type: 'analysisStarted', input: { filePath: '/r.pdf', extractedText: 'Sodium 140' }, now: 1000 });
const gaveUp: Action = { type: 'analysisFailed', run: analysing.run, error: 'x', settled: false, now: 2000 };
const analysed = run(analysing, event(0, 'Fine'), { ...event(1, '', true), now: 5100 } as Action);
const asking = run(analysed, { type: 'set', patch: { question: 'Why?' } }, { type: 'questionAsked', question: 'Why?', now: 6000 });

describe('the end of an answer', () => {
  it.each([
    ['a chunk of the analysis', analysing, run(analysing, event(0, 'x')), false],
    ['the closing event of the analysis', analysing, analysed, true],
    ['a reply', asking, run(asking, { ...event(0, 'ok', true), now: 9300 } as Action), true],
    ['an error event', analysing, run(analysing, event(0, '', true, true)), true],
    ['Clear while streaming', analysing, run(analysing, { type: 'clear', now: 2000 }), false],
    ['a late event after the run gave up', run(analysing, gaveUp), run(analysing, gaveUp, event(0, '', true)), false],
  ])('%s', (_name, before, after, expected) => {
    expect(answerEnded(before, after)).toBe(expected);
  });

  it.each([
    ['a finished analysis says it is complete, with its time', analysed,
      ['report.phaseDone', 'report.analysisTime:{"time":"4.1"}']],
    ['a finished reply gives the reply its own time', run(asking, { ...event(0, 'ok', true), now: 9300 } as Action),
      ['report.phaseDone', 'report.analysisTime:{"time":"3.3"}']],
    ['a failed run says it was interrupted', run(asking, event(0, '', true, true)), ['error.analysisInterrupted']],
    ['a refused question leaves it to its message box', run(asking, { type: 'questionFailed', run: asking.run, now: 7000 }), []],
  ])('%s', (_name, after, lines) => {
    expect(endAnnouncement(after, t)).toEqual(lines);
  });
});
