// Where the processing journey stands for a phase.
import type { Phase } from '../state/types';

export const journeySteps = [
  { phase: 'scanning', icon: '🔍', labelKey: 'report.phaseScanning' },
  { phase: 'scrubbed', icon: '🛡️', labelKey: 'report.phaseScrubbed' },
  { phase: 'analyzing', icon: '🧠', labelKey: 'report.phaseAnalyzing' },
  { phase: 'done', icon: '✅', labelKey: 'report.phaseDone' },
] as const;

export type StepState = 'complete' | 'current' | 'later';

export interface JourneyView {
  index: number;
  badge: string;
  // Width of the coloured bar, in percent of the track.
  barPercent: number;
  steps: StepState[];
}

export function journeyView(phase: Exclude<Phase, null>): JourneyView {
  const index = journeySteps.findIndex((s) => s.phase === phase);
  const done = phase === 'done';
  return {
    index,
    badge: done ? '100%' : `${Math.round(((index + 1) / 4) * 100)}%`,
    barPercent: done ? 100 : (index / 3) * 100,
    steps: journeySteps.map((_, k) => (k < index || done ? 'complete' : k === index ? 'current' : 'later')),
  };
}

export function journeyVisible(phase: Phase, scanning: boolean, busy: boolean, messageCount: number): boolean {
  if (phase === null) return false;
  return scanning || busy || (phase === 'done' && messageCount === 0);
}
