// The page's comparison of names across scripts, on the pairs the backend scrubber's test uses.
import { describe, expect, it } from 'vitest';
import { consonantKey, otherScriptParts } from './nameScripts';

describe('consonantKey', () => {
  it.each([
    ['Vijay', 'विजय'], ['Sunita', 'सुनीता'], ['Basant', 'बसंत'], ['Rajbhar', 'राजभर'], ['Heera', 'हीरा'], ['Irfan', 'इरफ़ान'],
    ['Priyanka', 'प्रियंका'], ['Bhagwan', 'भगवान'], ['Pakridayal', 'पकड़ीदयाल'], ['Chandra', 'चंद्र'], ['Laxmi', 'लक्ष्मी'], ['Pooja', 'पूजा'],
  ])('spells %s and %s alike', (latin, devanagari) => {
    expect(consonantKey(latin)).not.toBe('');
    expect(consonantKey(latin)).toBe(consonantKey(devanagari));
  });

  it.each([['Serum', 'शर्मा'], ['Kamal', 'कोमल'], ['Dinesh', 'दिनकर']])('tells %s from %s by the first vowel', (latin, devanagari) => {
    expect(consonantKey(latin)).not.toBe(consonantKey(devanagari));
  });

  it('has no key for other words', () => {
    expect(consonantKey('José')).toBe('');
    expect(consonantKey('王小明')).toBe('');
  });
});

describe('otherScriptParts', () => {
  it('finds the other form of a name part, and no short one', () => {
    expect(otherScriptParts(['विजय को दवा दी गई। Ram and राम; Vijayan'], new Set(['vijay', 'sahu', 'राम']))).toEqual(['विजय']);
  });
});
