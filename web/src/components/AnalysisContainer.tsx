import type { Ref } from 'react';
import type { Phase, Translate } from '../state/types';
import MarkdownView from './MarkdownView';
import ProcessingJourney from './ProcessingJourney';
import TypingCursor from './TypingCursor';

interface Props {
  ref?: Ref<HTMLDivElement>;
  analysis: string;
  phase: Phase;
  showJourney: boolean;
  journeyActive: boolean;
  showCursor: boolean;
  onOpenUrl(url: string): void;
  t: Translate;
}

export default function AnalysisContainer({ ref, analysis, phase, showJourney, journeyActive, showCursor, onOpenUrl, t }: Props) {
  return (
    <div ref={ref} className="text-slate-800" data-testid="analysis-container">
      {showJourney && phase !== null && <ProcessingJourney phase={phase} active={journeyActive} t={t} />}
      <MarkdownView text={analysis} onOpenUrl={onOpenUrl} />
      {showCursor && <TypingCursor />}
    </div>
  );
}
