// One analysis run: reset the view, start the timer, call `analyze_report` and give up on our
// side after 130 s. The explanation itself arrives only through `inference_stream` events.
import type { Action, AppState } from '../state/appState';
import { fileTypeOf } from '../telemetry/analytics';
import { describeError } from '../telemetry/errorLog';
import type { AnalysisInput } from '../state/types';

export const ANALYSIS_TIME_LIMIT_MS = 130_000;
export const ANALYSIS_TIMEOUT_TEXT = 'Analysis timed out. Check network and GEMINI_API_KEY (set in .env).';
export const NOTHING_TO_SEND_TEXT = 'Nothing of this report can be sent: it has no scanned images and no text.';

export interface RunDeps {
  invoke(cmd: string, args: Record<string, unknown>): Promise<unknown>;
  dispatch(action: Action): void;
  getState(): AppState;
  now(): number;
  language(): string;
  track(name: string, props: Record<string, unknown>): void;
  setTimeout(fn: () => void, ms: number): unknown;
  clearTimeout(handle: unknown): void;
  limitMs?: number;
}

// Unicode White_Space, as the backend counts it: `trim()` differs (it keeps U+0085 and drops U+FEFF).
const BLANK = /^\p{White_Space}*$/u;

// Only the report's redacted images and its text ever go out; without either there is nothing
// to send (the backend would otherwise fall back to the file itself). White space is no text.
export function hasContent(input: AnalysisInput): boolean {
  return (input.scrubbedImages?.length ?? 0) > 0 || !BLANK.test(input.extractedText ?? '');
}

// What Try again sends: what the report on screen sent, else the PDF's text; null when the
// report has nothing that may be sent.
export function tryAgainInput(state: AppState): AnalysisInput | null {
  if (state.filePath === null) return null;
  if (state.sent && state.sent.filePath === state.filePath && hasContent(state.sent)) return state.sent;
  return state.pdfText ? { filePath: state.filePath, extractedText: state.pdfText } : null;
}

// Never rejects: every failure ends in the view.
export async function runAnalysis(deps: RunDeps, input: AnalysisInput): Promise<void> {
  const extractedText = input.extractedText ?? null;
  console.log('[runAnalysis] starting:', input.filePath, 'extractedTextLen:', extractedText?.length ?? 0);
  if (!hasContent(input)) {
    console.error('[runAnalysis] error:', NOTHING_TO_SEND_TEXT);
    deps.dispatch({ type: 'analysisFailed', run: deps.getState().run, error: NOTHING_TO_SEND_TEXT, settled: false, now: deps.now() });
    return;
  }
  deps.dispatch({ type: 'analysisStarted', input, now: deps.now() });
  const run = deps.getState().run;
  deps.track('analysis_requested', { file_type: fileTypeOf(input.filePath) });

  let limitHandle: unknown;
  let gaveUp = false;
  const limit = new Promise<'limit'>((resolve) => {
    limitHandle = deps.setTimeout(() => resolve('limit'), deps.limitMs ?? ANALYSIS_TIME_LIMIT_MS);
  });
  console.log('[runAnalysis] invoking analyze_report');
  // The call's reply comes after its last event, so its settling also ends its events.
  const call = Promise.resolve()
    .then(() =>
      deps.invoke('analyze_report', {
        filePath: input.filePath,
        extractedText,
        scrubbedImages: input.scrubbedImages ?? null,
        rawFileBase64: input.rawFileBase64 ?? null,
        mimeTypeHint: input.mimeTypeHint ?? null,
        responseLanguage: deps.language(),
        requestId: run,
      }),
    )
    .then(
      () => {
        if (!gaveUp) console.log('[runAnalysis] invoke resolved');
        deps.dispatch({ type: 'callSettled', run });
      },
      (error: unknown) => {
        if (gaveUp) {
          deps.dispatch({ type: 'callSettled', run });
          return;
        }
        console.error('[runAnalysis] error:', error);
        deps.dispatch({ type: 'analysisFailed', run, error: describeError(error).message, settled: true, now: deps.now() });
      },
    );
  try {
    if ((await Promise.race([call.then(() => 'settled' as const), limit])) === 'limit') {
      gaveUp = true;
      console.error('[runAnalysis] error:', ANALYSIS_TIMEOUT_TEXT);
      deps.dispatch({ type: 'analysisFailed', run, error: ANALYSIS_TIMEOUT_TEXT, settled: false, now: deps.now() });
    }
  } finally {
    deps.clearTimeout(limitHandle);
  }
}
