// Sends one follow-up question. The answer streams into the last chat message through events.
import { canAsk, type Action, type AppState } from '../state/appState';
import { describeError } from '../telemetry/errorLog';
import { buildFollowUpRequest } from './followUp';

export interface AskDeps {
  getState(): AppState;
  dispatch(action: Action): void;
  invoke(cmd: string, args: Record<string, unknown>): Promise<unknown>;
  now(): number;
  language(): string;
  logError(scope: string, error: unknown): void;
  alert(message: string): void;
}

export async function askFollowUp(deps: AskDeps): Promise<void> {
  const state = deps.getState();
  if (!canAsk(state)) return;
  const question = state.question;
  deps.dispatch({ type: 'questionAsked', question, now: deps.now() });
  const run = deps.getState().run;
  const request = buildFollowUpRequest(question, state.pdfText, state.analysis, deps.language());
  try {
    await Promise.resolve().then(() => deps.invoke('ask_question', { ...request, requestId: run }));
    deps.dispatch({ type: 'callSettled', run });
  } catch (error) {
    deps.logError('ask_question', error);
    // A question about a report that is no longer on screen fails quietly.
    if (deps.getState().run === run) deps.alert(`Failed: ${describeError(error).message}`);
    deps.dispatch({ type: 'questionFailed', run, now: deps.now() });
  }
}
