import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import './styles/index.css';
import App from './App';
import { initI18n } from './i18n/i18n';
import { detectInitialLanguage, LANGUAGE_STORAGE_KEY } from './settings/languages';
import { readSetting } from './settings/storage';

function browserLanguages(): { preferred: string | null; list: readonly string[] } {
  try {
    return { preferred: navigator.language ?? null, list: navigator.languages ?? [] };
  } catch {
    return { preferred: null, list: [] };
  }
}

const { preferred, list } = browserLanguages();
const language = detectInitialLanguage(readSetting(LANGUAGE_STORAGE_KEY), preferred, list);

// The first frame waits for the strings; if they cannot be had, keys show rather than nothing.
initI18n(language)
  .catch((error: unknown) => console.error('[i18n] start failed:', error))
  .finally(() => {
    createRoot(document.getElementById('root')!).render(
      <StrictMode>
        <App />
      </StrictMode>,
    );
  });
