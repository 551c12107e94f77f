// App's state and every change to it, as one pure reducer. Times come in with the actions.
import type { InferenceStreamPayload } from '../bridge/streamEvent';
import type { AnalysisInput, ChatMessage, Phase } from './types';

export interface AppState {
  filePath: string | null;
  analysis: string;
  busy: boolean;
  elapsedMs: number | null;
  interrupted: boolean;
  pdfText: string | null;
  question: string;
  messages: ChatMessage[];
  scanning: boolean;
  phase: Phase;
  // Not shown: the stream filter, the kind of the running request and the timer's start.
  lastSeq: number;
  followUp: boolean;
  startTime: number | null;
  // Generations: `run` counts requests (and Clear and new intakes, which end the current one),
  // `intake` counts intakes and Clear. A routine that finds its generation gone leaves the state alone.
  run: number;
  intake: number;
  // Whether the current request's events may still arrive. Each request carries `run` as its id,
  // and the backend marks every event with it: events of any other request are dropped.
  live: boolean;
  // What the report on screen sent, so that Try again sends the same and nothing else.
  sent: AnalysisInput | null;
}

export const initialState: AppState = {
  filePath: null,
  analysis: '',
  busy: false,
  elapsedMs: null,
  interrupted: false,
  pdfText: null,
  question: '',
  messages: [],
  scanning: false,
  phase: null,
  lastSeq: -1,
  followUp: false,
  startTime: null,
  run: 0,
  intake: 0,
  live: false,
  sent: null,
};

export type SettableField =
  | 'filePath'
  | 'analysis'
  | 'busy'
  | 'elapsedMs'
  | 'interrupted'
  | 'pdfText'
  | 'question'
  | 'messages'
  | 'scanning'
  | 'phase';

export type Action =
  | { type: 'set'; patch: Partial<Pick<AppState, SettableField>> }
  | { type: 'intakeStarted' }
  | { type: 'analysisStarted'; input: AnalysisInput; now: number }
  // `settled`: the command itself has answered, so none of its events is still to come.
  | { type: 'analysisFailed'; run: number; error: string; settled: boolean; now: number }
  | { type: 'callSettled'; run: number }
  | { type: 'stream'; event: InferenceStreamPayload; now: number }
  | { type: 'tick'; now: number }
  | { type: 'clear'; now: number }
  | { type: 'questionAsked'; question: string; now: number }
  | { type: 'questionFailed'; run: number; now: number };

// `elapsedMs` is the analysis's own time: a follow-up's timer only measures its reply, whose
// duration goes to the reply's message.
function startTimer(s: AppState, now: number): AppState {
  return s.followUp ? { ...s, startTime: now } : { ...s, startTime: now, elapsedMs: 0 };
}

function stopTimer(s: AppState, now: number): AppState {
  if (s.startTime === null) return s;
  return s.followUp ? { ...s, startTime: null } : { ...s, elapsedMs: now - s.startTime, startTime: null };
}

// Ends the current request's claim on events: whatever of it still arrives carries its old id.
function supersede(s: AppState): AppState {
  return { ...s, run: s.run + 1, live: false, followUp: false };
}

function settle(s: AppState, run: number): AppState {
  return run === s.run ? { ...s, live: false } : s;
}

function applyStreamEvent(state: AppState, event: InferenceStreamPayload, now: number): AppState {
  if (!state.live || event.request_id !== state.run) return state;
  if (event.is_error) {
    return { ...stopTimer(state, now), busy: false, interrupted: true, followUp: false, phase: null, live: false };
  }
  if (event.seq !== 0 && event.seq <= state.lastSeq) return state;

  let s: AppState = { ...state, lastSeq: event.seq };
  const closing = event.is_done;
  if (!closing && event.text && !s.followUp) s.analysis = s.analysis + event.text;

  let duration: number | undefined;
  if (closing) {
    if (s.startTime !== null) duration = now - s.startTime;
    s = { ...stopTimer(s, now), busy: false, live: false };
    if (!s.followUp) s.phase = 'done';
    s.followUp = false;
  }

  const last = s.messages[s.messages.length - 1];
  if (last && last.role !== 'user') {
    const updated: ChatMessage = { ...last, content: last.content + event.text };
    if (closing && duration !== undefined) updated.timing_ms = duration;
    s.messages = [...s.messages.slice(0, -1), updated];
  }
  return s;
}

export function reducer(state: AppState, action: Action): AppState {
  switch (action.type) {
    case 'set':
      return { ...state, ...action.patch };
    case 'intakeStarted':
      return {
        ...supersede(state),
        intake: state.intake + 1,
        filePath: null,
        analysis: '',
        messages: [],
        interrupted: false,
        elapsedMs: null,
        pdfText: null,
        phase: null,
        sent: null,
      };
    case 'analysisStarted':
      return startTimer(
        {
          ...supersede(state),
          live: true,
          sent: action.input,
          interrupted: false,
          analysis: '',
          messages: [],
          elapsedMs: null,
          lastSeq: -1,
          busy: true,
          phase: 'analyzing',
        },
        action.now,
      );
    case 'analysisFailed': {
      const settled = action.settled ? settle(state, action.run) : state;
      if (action.run !== state.run) return settled;
      const s = stopTimer(settled, action.now);
      const analysis = s.analysis === '' ? `Error: ${action.error}` : `${s.analysis}\n\nError: ${action.error}`;
      return { ...s, busy: false, interrupted: true, analysis };
    }
    case 'callSettled':
      return settle(state, action.run);
    case 'stream':
      return applyStreamEvent(state, action.event, action.now);
    case 'tick':
      return state.startTime === null || state.followUp ? state : { ...state, elapsedMs: action.now - state.startTime };
    case 'clear':
      return {
        ...supersede(stopTimer(state, action.now)),
        intake: state.intake + 1,
        sent: null,
        // The intake that was scanning is over: nothing it still does reaches the page.
        scanning: false,
        elapsedMs: null,
        filePath: null,
        analysis: '',
        messages: [],
        interrupted: false,
        busy: false,
      };
    case 'questionAsked':
      return startTimer(
        {
          ...supersede(state),
          live: true,
          question: '',
          messages: [...state.messages, { role: 'user', content: action.question }, { role: 'assistant', content: '' }],
          lastSeq: -1,
          busy: true,
          interrupted: false,
          followUp: true,
        },
        action.now,
      );
    case 'questionFailed': {
      const s = settle(state, action.run);
      if (action.run !== state.run) return s;
      return { ...stopTimer(s, action.now), busy: false, followUp: false };
    }
  }
}

// askFollowUp's guard: a question of blanks, or one sent while a request runs, does nothing.
export function canAsk(state: AppState): boolean {
  return state.question.trim() !== '' && !state.busy;
}
