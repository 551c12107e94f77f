import { describe, expect, it } from 'vitest';
import { detectInitialLanguage, effectiveLanguage } from './languages';

describe('detectInitialLanguage', () => {
  it.each([
    // stored, preferred, list, expected
    ['fr', 'en-US', ['en-US'], 'fr'],
    ['zh-TW', null, [], 'zh-TW'],
    ['de', 'de-DE', ['de-DE', 'es-MX'], 'es'],
    ['de', 'de-DE', ['de-DE'], 'en'],
    ['FR', 'de', [], 'en'], // stored codes match in their exact case only
    ['zh-tw', 'de', [], 'en'],
    [null, 'zh-HK', [], 'zh-TW'],
    [null, 'zh-Hant-TW', [], 'zh-TW'],
    [null, 'ZH-mo', [], 'zh-TW'],
    [null, 'zh-Hans-CN', [], 'zh-CN'],
    [null, 'zh-SG', [], 'zh-CN'],
    [null, 'zh', [], 'zh-CN'],
    [null, 'zh_TW', [], 'zh-CN'], // only the hyphenated forms name traditional Chinese
    [null, 'pt-BR', [], 'pt'],
    [null, 'fr-CA', [], 'fr'],
    [null, 'EN-gb', [], 'en'],
    [null, 'hi_IN', [], 'hi'],
    [null, '  es  ', [], 'es'],
    [null, '', ['   ', 'fr-FR'], 'fr'],
    [null, 'ja-JP', ['ja-JP', 'ko', 'pt-PT'], 'pt'],
    [null, 'ja', ['ko'], 'en'],
    [null, null, null, 'en'],
  ] as const)('stored %j, browser %j %j gives %s', (stored, preferred, list, expected) => {
    expect(detectInitialLanguage(stored, preferred, list)).toBe(expected);
  });

  it('skips browser entries that are not text', () => {
    const list = [42, undefined, 'es'] as unknown as string[];
    expect(detectInitialLanguage(undefined, undefined, list)).toBe('es');
  });
});

describe('effectiveLanguage', () => {
  it.each([
    ['zh-CN', 'zh-CN'],
    ['', 'en'],
    [undefined, 'en'],
    ['de', 'en'],
  ] as const)('%j gives %s', (code, expected) => {
    expect(effectiveLanguage(code)).toBe(expected);
  });
});
