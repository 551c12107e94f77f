import { describe, expect, it } from 'vitest';
import { hasComplexScript } from './complexScript';

describe('hasComplexScript', () => {
  it.each([
    ['empty text', '', false],
    ['English', 'Your haemoglobin is within range.', false],
    ['French with accents', 'Résultats: élevé, à surveiller — cœur', false],
    ['Spanish and Portuguese', 'Año, señal, ação, não', false],
    ['Greek', 'αβγ Ωmega', false],
    ['Hebrew', 'שלום', false],
    ['Japanese kana', 'ひらがな カタカナ', false],
    ['CJK punctuation and full-width forms', '、。「」ＡＢＣ１２３', false],
    ['emoji', 'ok 👍🏽 🩺', false],
    ['Chinese', '血红蛋白正常', true],
    ['Hindi', 'रिपोर्ट', true],
    ['one Cyrillic letter in English', 'Normal rang\u0435', true], // a Cyrillic "e" that looks Latin
    ['Korean', '검사 결과', true],
    ['Arabic', 'تقرير', true],
    ['Thai', 'ผลตรวจ', true],
    ['first Cyrillic code point', '\u0400', true],
    ['last Cyrillic code point', '\u04ff', true],
    ['just past Cyrillic', '\u0500', false],
    ['first CJK ideograph', '\u4e00', true],
    ['last CJK ideograph', '\u9fff', true],
    ['just before CJK ideographs', '\u4dff', false],
    ['first Hangul syllable', '\uac00', true],
    ['last Hangul syllable', '\ud7af', true],
    ['just past Hangul syllables', '\ud7b0', false],
    ['Arabic bounds', '\u0600\u06ff', true],
    ['just past Arabic', '\u0700', false],
    ['Devanagari bounds', '\u0900', true],
    ['just past Devanagari', '\u0980', false],
    ['last Thai code point', '\u0e7f', true],
    ['just past Thai', '\u0e80', false],
  ])('%s', (_name, text, expected) => {
    expect(hasComplexScript(text)).toBe(expected);
  });
});
