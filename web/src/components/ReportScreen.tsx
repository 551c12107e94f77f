import type { Ref } from 'react';
import type { AppState } from '../state/appState';
import { journeyVisible } from '../view/journey';
import type { Translate } from '../state/types';
import ActionsRow from './ActionsRow';
import AnalysisContainer from './AnalysisContainer';
import ChatMessages from './ChatMessages';
import FileCard from './FileCard';
import InterruptedBanner from './InterruptedBanner';
import QuestionForm from './QuestionForm';
import TimeLine from './TimeLine';

interface Props {
  state: AppState;
  t: Translate;
  analysisRef: Ref<HTMLDivElement>;
  anchorRef: Ref<HTMLDivElement>;
  questionRef: Ref<HTMLInputElement>;
  onClear(): void;
  onNewReport(): void;
  onExport(): void;
  onTryAgain(): void;
  onQuestionChange(text: string): void;
  onAsk(): void;
  onOpenUrl(url: string): void;
}

export default function ReportScreen({ state, t, analysisRef, anchorRef, questionRef, ...on }: Props) {
  const { filePath, analysis, busy, interrupted, scanning, phase, messages, elapsedMs } = state;
  const hasAnalysis = analysis !== '';
  return (
    <div className="mx-auto flex w-full max-w-4xl flex-col gap-4 px-4 py-6" data-testid="report-screen">
      {filePath !== null && <FileCard filePath={filePath} onClear={on.onClear} t={t} />}
      <section className="rounded-xl border border-indigo-200 bg-indigo-50 p-6 shadow-sm">
        {!busy && hasAnalysis && !interrupted && (
          <ActionsRow t={t} onNewReport={on.onNewReport} onExport={on.onExport} />
        )}
        {interrupted && <InterruptedBanner t={t} onTryAgain={on.onTryAgain} />}
        {(busy || hasAnalysis || scanning) && (
          <AnalysisContainer
            ref={analysisRef}
            analysis={analysis}
            phase={phase}
            showJourney={journeyVisible(phase, scanning, busy, messages.length)}
            journeyActive={busy || scanning}
            showCursor={busy && messages.length === 0}
            onOpenUrl={on.onOpenUrl}
            t={t}
          />
        )}
        {elapsedMs !== null && <TimeLine elapsedMs={elapsedMs} running={busy && !state.followUp} t={t} />}
        {messages.length > 0 && <ChatMessages messages={messages} busy={busy} onOpenUrl={on.onOpenUrl} t={t} />}
        {!busy && hasAnalysis && (
          <QuestionForm
            question={state.question}
            onQuestionChange={on.onQuestionChange}
            onSubmit={on.onAsk}
            inputRef={questionRef}
            t={t}
          />
        )}
        <div ref={anchorRef} />
      </section>
    </div>
  );
}
