// One analysis run: reset the view, start the timer, call `analyze_report` and give up on our
// side after 130 s. The explanation itself arrives only through `inference_stream` events.
import type { Action } from './appState';
import { fileTypeOf } from './analytics';
import { describeError } from './errorLog';
import type { AnalysisInput } from './types';

export const ANALYSIS_TIME_LIMIT_MS = 130_000;
export const ANALYSIS_TIMEOUT_TEXT = 'Analysis timed out. Check network and GEMINI_API_KEY (set in .env).';

export interface RunDeps {
  invoke(cmd: string, args: Record<string, unknown>): Promise<unknown>;
  dispatch(action: Action): void;
  now(): number;
  language(): string;
  track(name: string, props: Record<string, unknown>): void;
  setTimeout(fn: () => void, ms: number): unknown;
  clearTimeout(handle: unknown): void;
  limitMs?: number;
}

// Never rejects: every failure ends in the view.
export async function runAnalysis(deps: RunDeps, input: AnalysisInput): Promise<void> {
  const extractedText = input.extractedText ?? null;
  console.log('[runAnalysis] starting:', input.filePath, 'extractedTextLen:', extractedText?.length ?? 0);
  deps.dispatch({ type: 'analysisStarted', now: deps.now() });
  deps.track('analysis_requested', { file_type: fileTypeOf(input.filePath) });

  let limitHandle: unknown;
  const limit = new Promise<never>((_, reject) => {
    limitHandle = deps.setTimeout(() => reject(ANALYSIS_TIMEOUT_TEXT), deps.limitMs ?? ANALYSIS_TIME_LIMIT_MS);
  });
  try {
    console.log('[runAnalysis] invoking analyze_report');
    const call = Promise.resolve().then(() =>
      deps.invoke('analyze_report', {
        filePath: input.filePath,
        extractedText,
        scrubbedImages: input.scrubbedImages ?? null,
        rawFileBase64: input.rawFileBase64 ?? null,
        mimeTypeHint: input.mimeTypeHint ?? null,
        responseLanguage: deps.language(),
      }),
    );
    await Promise.race([call, limit]);
    console.log('[runAnalysis] invoke resolved');
  } catch (error) {
    console.error('[runAnalysis] error:', error);
    deps.dispatch({ type: 'analysisFailed', error: describeError(error).message, now: deps.now() });
  } finally {
    deps.clearTimeout(limitHandle);
  }
}
