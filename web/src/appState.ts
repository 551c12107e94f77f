// App's state and every change to it, as one pure reducer. Times come in with the actions.
import type { InferenceStreamPayload } from './streamEvent';
import type { ChatMessage, Phase } from './types';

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
  | { type: 'analysisStarted'; now: number }
  | { type: 'analysisFailed'; error: string; now: number }
  | { type: 'stream'; event: InferenceStreamPayload; now: number }
  | { type: 'tick'; now: number }
  | { type: 'clear'; now: number }
  | { type: 'questionAsked'; question: string; now: number }
  | { type: 'questionFailed'; now: number };

// `elapsedMs` is the analysis's own time: a follow-up's timer only measures its reply, whose
// duration goes to the reply's message.
function startTimer(s: AppState, now: number): AppState {
  return s.followUp ? { ...s, startTime: now } : { ...s, startTime: now, elapsedMs: 0 };
}

function stopTimer(s: AppState, now: number): AppState {
  if (s.startTime === null) return s;
  return s.followUp ? { ...s, startTime: null } : { ...s, elapsedMs: now - s.startTime, startTime: null };
}

function applyStreamEvent(state: AppState, event: InferenceStreamPayload, now: number): AppState {
  if (event.is_error) {
    return { ...stopTimer(state, now), busy: false, interrupted: true, followUp: false, phase: null };
  }
  if (event.seq !== 0 && event.seq <= state.lastSeq) return state;

  let s: AppState = { ...state, lastSeq: event.seq };
  const closing = event.is_done;
  if (!closing && event.text && !s.followUp) s.analysis = s.analysis + event.text;

  let duration: number | undefined;
  if (closing) {
    if (s.startTime !== null) duration = now - s.startTime;
    s = { ...stopTimer(s, now), busy: false };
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
    case 'analysisStarted':
      return startTimer(
        {
          ...state,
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
      const s = stopTimer(state, action.now);
      const analysis = s.analysis === '' ? `Error: ${action.error}` : `${s.analysis}\n\nError: ${action.error}`;
      return { ...s, busy: false, interrupted: true, analysis };
    }
    case 'stream':
      return applyStreamEvent(state, action.event, action.now);
    case 'tick':
      return state.startTime === null || state.followUp ? state : { ...state, elapsedMs: action.now - state.startTime };
    case 'clear':
      return {
        ...stopTimer(state, action.now),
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
          ...state,
          question: '',
          messages: [...state.messages, { role: 'user', content: action.question }, { role: 'assistant', content: '' }],
          lastSeq: -1,
          busy: true,
          interrupted: false,
          followUp: true,
        },
        action.now,
      );
    case 'questionFailed':
      return { ...stopTimer(state, action.now), busy: false, followUp: false };
  }
}

// askFollowUp's guard: a question of blanks, or one sent while a request runs, does nothing.
export function canAsk(state: AppState): boolean {
  return state.question.trim() !== '' && !state.busy;
}
