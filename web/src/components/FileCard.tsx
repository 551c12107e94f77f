import { displayFileName } from '../view/displayFileName';
import type { Translate } from '../state/types';
import Icon from './Icon';

export default function FileCard({ filePath, onClear, t }: { filePath: string; onClear(): void; t: Translate }) {
  return (
    <div className="flex items-center gap-3 rounded-xl border border-slate-200 bg-white p-4 shadow-sm" data-testid="file-card">
      <Icon name="file" className="h-6 w-6 shrink-0 text-indigo-600" />
      <span className="min-w-0 flex-1 truncate font-medium text-slate-800" title={filePath}>
        {displayFileName(filePath)}
      </span>
      <button type="button" onClick={onClear}
        className="shrink-0 rounded-md border border-slate-300 px-3 py-1 text-sm text-slate-600 hover:bg-slate-50">
        {t('report.clear')}
      </button>
    </div>
  );
}
