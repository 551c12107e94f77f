import { journeySteps, journeyView } from '../view/journey';
import type { Phase, Translate } from '../state/types';
import Icon from './Icon';

interface Props {
  phase: Exclude<Phase, null>;
  active: boolean;
  t: Translate;
}

export default function ProcessingJourney({ phase, active, t }: Props) {
  const view = journeyView(phase);
  return (
    <div className="mb-5 rounded-lg border border-indigo-100 bg-white/70 p-4" data-testid="processing-journey">
      <div className="mb-4 flex items-center justify-between">
        <div className="flex items-center gap-2">
          <span className="relative flex h-2 w-2">
            {active && <span className="absolute inline-flex h-full w-full animate-ping rounded-full bg-indigo-400 opacity-75" />}
            <span className="relative inline-flex h-2 w-2 rounded-full bg-indigo-500" />
          </span>
          <span className="text-[10px] font-bold uppercase tracking-wider text-indigo-900">{t('report.processingJourney')}</span>
        </div>
        <span className="rounded-full bg-indigo-100 px-2 py-0.5 text-[10px] font-bold text-indigo-700" data-testid="journey-badge">
          {view.badge}
        </span>
      </div>
      <div className="relative">
        <div className="absolute left-5 right-5 top-5 h-0.5 bg-slate-200" />
        <div className="absolute left-5 right-5 top-5 h-0.5">
          <div className="h-full bg-indigo-500 transition-all duration-1000 ease-in-out"
            style={{ width: `${view.barPercent}%` }} data-testid="journey-bar" />
        </div>
        <ol className="relative flex justify-between">
          {journeySteps.map((step, k) => {
            const state = view.steps[k];
            const current = k === view.index;
            const circle =
              state === 'complete'
                ? 'bg-indigo-600 border-indigo-600 text-white'
                : state === 'current'
                  ? 'bg-white border-indigo-600 scale-110'
                  : 'bg-white border-slate-300 text-slate-300 grayscale';
            const label =
              current ? 'text-slate-900' : state === 'complete' ? 'text-indigo-600' : 'text-slate-600';
            return (
              <li key={step.phase} className="flex w-20 flex-col items-center gap-2" data-step-state={state}>
                <span className={`flex h-10 w-10 items-center justify-center rounded-full border-2 transition-all duration-700 ${circle}`}>
                  {state === 'complete' ? (
                    <Icon name="check" className="h-5 w-5" />
                  ) : (
                    <span className={state === 'current' ? 'animate-pulse' : 'opacity-50'} aria-hidden="true">{step.icon}</span>
                  )}
                </span>
                <span className={`text-center text-[9px] font-bold uppercase tracking-wide transition-colors duration-500 ${label}`}>
                  {t(step.labelKey)}
                </span>
              </li>
            );
          })}
        </ol>
      </div>
    </div>
  );
}
