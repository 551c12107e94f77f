import type { Translate } from '../state/types';
import Icon from './Icon';

export default function InterruptedBanner({ t, onTryAgain }: { t: Translate; onTryAgain(): void }) {
  return (
    <div data-testid="interrupted-banner" className="mb-5 flex flex-wrap items-center gap-3 rounded-lg border border-amber-200 bg-amber-50 p-3 text-amber-800">
      <Icon name="warning" className="h-5 w-5 shrink-0" />
      <span className="min-w-0 flex-1 text-sm">{t('error.analysisInterrupted')}</span>
      <button type="button" onClick={onTryAgain}
        className="rounded-md border border-amber-300 bg-white px-3 py-1 text-sm font-medium text-amber-800 hover:bg-amber-100">
        {t('error.tryAgain')}
      </button>
    </div>
  );
}
