// The seven locale files carry the same keys in the same order, and the texts the page relies on.
import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { describe, expect, it } from 'vitest';
import { supportedLanguages } from '../settings/languages';

function load(code: string): Record<string, unknown> {
  return JSON.parse(readFileSync(resolve(__dirname, '../..', 'public', 'locales', `${code}.json`), 'utf8'));
}

describe('locale files', () => {
  const en = load('en');
  const enKeys = Object.keys(en);

  it('English has the 49 keys', () => {
    expect(enKeys).toHaveLength(49);
    expect(enKeys.slice(0, 5)).toEqual(['app.title', 'disclaimer.text', 'disclaimer.accept', 'settings.language', 'settings.fontSize']);
    expect(enKeys[45]).toBe('report.analysisTime');
    expect(en['report.analysisTime']).toBe('Total analysis time: {{time}}s');
    expect(en['home.analyzing']).toBe('Analyzing\u2026');
    expect(en['chat.placeholder']).toBe('Ask a follow up question...');
  });

  it.each(supportedLanguages.map((l) => [l.code, l.name]))('%s matches English key for key', (code, name) => {
    const file = load(code);
    expect(Object.keys(file)).toEqual(enKeys);
    for (const [key, value] of Object.entries(file)) {
      expect(typeof value, key).toBe('string');
      expect((value as string).trim(), key).not.toBe('');
      const placeholders = (value as string).match(/\{\{[^}]*\}\}/g) ?? [];
      expect(placeholders, key).toEqual(key === 'report.analysisTime' ? ['{{time}}'] : []);
    }
    expect(file['app.title']).toBe('Vantrel');
    expect(file['language.name']).toBe(name);
  });

  it.each([
    ['zh-TW', '語言', '總分析時間：{{time}} 秒', '新報告'],
    ['zh-CN', '语言', '总分析时间：{{time}} 秒', '新报告'],
    ['es', 'Idioma', 'Tiempo total de análisis: {{time}} s', 'Nuevo informe'],
    ['hi', 'भाषा', 'कुल विश्लेषण समय: {{time}} सेकंड', 'नई रिपोर्ट'],
    ['pt', 'Idioma', 'Tempo total de análise: {{time}} s', 'Novo laudo'],
    ['fr', 'Langue', 'Temps total d’analyse : {{time}} s', 'Nouveau compte rendu'],
  ])('%s carries the fixed translations', (code, language, time, newReport) => {
    const file = load(code);
    expect(file['settings.language']).toBe(language);
    expect(file['report.analysisTime']).toBe(time);
    expect(file['home.newReport']).toBe(newReport);
  });
});
