// What a screen reader is told when an analysis or a reply has ended: once per run, never per
// chunk. A run ends when `busy` falls while a report is on screen (Clear leaves none).
import type { AppState } from '../state/appState';
import { formatSeconds } from '../view/timeText';
import type { Translate } from '../state/types';

type EndView = Pick<AppState, 'busy' | 'filePath' | 'interrupted' | 'elapsedMs' | 'messages'>;

export function answerEnded(before: Pick<AppState, 'busy'>, after: EndView): boolean {
  return before.busy && !after.busy && after.filePath !== null;
}

// The lines to announce for a run that has just ended.
export function endAnnouncement(after: EndView, t: Translate): string[] {
  if (after.interrupted) return [t('error.analysisInterrupted')];
  const last = after.messages[after.messages.length - 1];
  let ms = after.elapsedMs;
  if (last && last.role === 'assistant') {
    // A reply without a time was refused by the backend; its message box says so.
    if (last.timing_ms === undefined) return [];
    ms = last.timing_ms;
  }
  const lines = [t('report.phaseDone')];
  if (ms !== null) lines.push(t('report.analysisTime', { time: formatSeconds(ms) }));
  return lines;
}
