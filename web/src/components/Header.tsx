import type { Translate } from '../state/types';
import FontSizeControl from './FontSizeControl';
import LanguageSelector from './LanguageSelector';

interface Props {
  t: Translate;
  language: string;
  onLanguageChange(code: string): void;
  fontSize: number;
  onDecrease(): void;
  onIncrease(): void;
}

export default function Header(props: Props) {
  const { t } = props;
  return (
    <header className="shrink-0 border-b border-slate-200 bg-white px-4 py-3">
      <div className="mx-auto flex max-w-4xl flex-col items-center gap-3 sm:flex-row sm:justify-between">
        <h1 className="text-2xl font-bold text-slate-900">{t('app.title')}</h1>
        <div className="flex flex-col items-center gap-3 sm:flex-row sm:gap-6">
          <LanguageSelector language={props.language} onChange={props.onLanguageChange} t={t} />
          <FontSizeControl fontSize={props.fontSize} onDecrease={props.onDecrease} onIncrease={props.onIncrease} t={t} />
        </div>
      </div>
    </header>
  );
}
