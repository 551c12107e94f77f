import type { Translate } from '../state/types';
import Icon from './Icon';

export default function ActionsRow({ t, onNewReport, onExport }: { t: Translate; onNewReport(): void; onExport(): void }) {
  return (
    <div className="mb-5 flex flex-wrap items-center justify-between gap-3">
      <h2 className="text-lg font-semibold text-indigo-900">{t('home.actions.title')}</h2>
      <div className="flex gap-2">
        <button type="button" onClick={onNewReport}
          className="rounded-lg border border-indigo-200 bg-white px-3 py-1.5 text-sm font-medium text-indigo-700 hover:bg-indigo-50">
          {t('home.newReport')}
        </button>
        <button type="button" onClick={onExport}
          className="flex items-center gap-1.5 rounded-lg bg-indigo-600 px-3 py-1.5 text-sm font-medium text-white hover:bg-indigo-700">
          <Icon name="download" className="h-4 w-4" />
          {t('export.pdf')}
        </button>
      </div>
    </div>
  );
}
