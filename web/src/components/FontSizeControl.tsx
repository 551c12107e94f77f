import { canDecrease, canIncrease } from '../settings/fontSize';
import type { Translate } from '../state/types';
import Icon from './Icon';

interface Props {
  fontSize: number;
  onDecrease(): void;
  onIncrease(): void;
  t: Translate;
}

const buttonClass =
  'flex h-8 w-8 items-center justify-center rounded-md border border-slate-300 bg-white text-slate-700 ' +
  'hover:bg-slate-50 disabled:cursor-not-allowed disabled:opacity-40';

export default function FontSizeControl({ fontSize, onDecrease, onIncrease, t }: Props) {
  return (
    <div className="flex items-center gap-2" role="group" aria-labelledby="font-size-label">
      <span id="font-size-label" className="text-sm font-medium text-slate-600">
        {t('settings.fontSize')}
      </span>
      <button type="button" className={buttonClass} aria-label="Decrease font size"
        disabled={!canDecrease(fontSize)} onClick={onDecrease}>
        <Icon name="minus" className="h-4 w-4" />
      </button>
      <span className="w-8 text-center text-sm tabular-nums text-slate-800" data-testid="font-size">
        {fontSize}
      </span>
      <button type="button" className={buttonClass} aria-label="Increase font size"
        disabled={!canIncrease(fontSize)} onClick={onIncrease}>
        <Icon name="plus" className="h-4 w-4" />
      </button>
    </div>
  );
}
