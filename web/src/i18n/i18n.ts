// Localisation: flat locale files fetched from /locales/<code>.json on the page's own origin.
import i18next, { type i18n } from 'i18next';
import HttpBackend from 'i18next-http-backend';
import { initReactI18next } from 'react-i18next';
import { languageCodes } from '../settings/languages';

export async function initI18n(language: string): Promise<i18n> {
  await i18next
    .use(HttpBackend)
    .use(initReactI18next)
    .init({
      lng: language,
      fallbackLng: 'en',
      supportedLngs: [...languageCodes],
      load: 'currentOnly',
      ns: ['translation'],
      defaultNS: 'translation',
      keySeparator: false,
      nsSeparator: false,
      interpolation: { escapeValue: false },
      backend: { loadPath: '/locales/{{lng}}.json' },
      react: { useSuspense: false },
    });
  return i18next;
}
