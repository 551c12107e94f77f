// The seven interface languages and the choice of the starting one.

export interface Language {
  code: string;
  name: string;
}

export const supportedLanguages: readonly Language[] = [
  { code: 'en', name: 'English' },
  { code: 'zh-TW', name: '繁體中文' },
  { code: 'zh-CN', name: '简体中文' },
  { code: 'es', name: 'Español' },
  { code: 'hi', name: 'हिन्दी' },
  { code: 'pt', name: 'Português' },
  { code: 'fr', name: 'Français' },
];

export const languageCodes: readonly string[] = supportedLanguages.map((l) => l.code);

export const LANGUAGE_STORAGE_KEY = 'vantrel_lang';

export function isSupportedLanguage(code: unknown): code is string {
  return typeof code === 'string' && languageCodes.includes(code);
}

// The language requests ask answers in, and the one the selector shows.
export function effectiveLanguage(code: string | null | undefined): string {
  return isSupportedLanguage(code) ? code : 'en';
}

function primarySubtag(tag: string): string {
  return tag.split(/[-_]/)[0].toLowerCase();
}

const traditionalChinese = /^zh-(hant|tw|hk|mo)/i;

function matchBrowserLanguage(entry: string): string | null {
  if (isSupportedLanguage(entry)) return entry;
  const sub = primarySubtag(entry);
  if (sub === 'zh') return traditionalChinese.test(entry) ? 'zh-TW' : 'zh-CN';
  for (const code of languageCodes) {
    if (code.startsWith(sub) || primarySubtag(code) === sub) return code;
  }
  return null;
}

// `stored` is what storage holds under vantrel_lang; `preferred` and `list` are the browser's
// navigator.language and navigator.languages.
export function detectInitialLanguage(
  stored: string | null | undefined,
  preferred: string | null | undefined,
  list: readonly string[] | null | undefined,
): string {
  if (isSupportedLanguage(stored)) return stored;
  const entries = [preferred, ...(list ?? [])];
  for (const raw of entries) {
    if (typeof raw !== 'string') continue;
    const entry = raw.trim();
    if (!entry) continue;
    const code = matchBrowserLanguage(entry);
    if (code) return code;
  }
  return 'en';
}
