import { effectiveLanguage, supportedLanguages } from '../settings/languages';
import type { Translate } from '../state/types';

interface Props {
  language: string;
  onChange(code: string): void;
  t: Translate;
}

export default function LanguageSelector({ language, onChange, t }: Props) {
  return (
    <div className="flex items-center gap-2">
      <label htmlFor="lang-select" className="text-sm font-medium text-slate-600">
        {t('settings.language')}
      </label>
      <select
        id="lang-select"
        className="rounded-md border border-slate-300 bg-white px-2 py-1 text-sm text-slate-800"
        value={effectiveLanguage(language)}
        onChange={(e) => onChange(e.target.value)}
      >
        {supportedLanguages.map((l) => (
          <option key={l.code} value={l.code}>
            {l.name}
          </option>
        ))}
      </select>
    </div>
  );
}
