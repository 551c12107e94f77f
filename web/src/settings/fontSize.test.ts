import { describe, expect, it } from 'vitest';
import { canDecrease, canIncrease, decreaseFontSize, increaseFontSize, parseStoredFontSize } from './fontSize';

describe('stored font size', () => {
  it.each([
    [null, 16],
    ['', 16],
    ['abc', 16],
    ['px18', 16],
    ['   ', 16],
    ['16', 16],
    ['15', 15],
    ['18px', 18],
    ['  20', 20],
    ['+22', 22],
    ['-18', 14],
    ['30', 24],
    ['8', 14],
    ['0x10', 14],
    ['19.9', 19],
    ['99999999999999999999999', 24],
  ] as const)('%j reads as %d', (stored, expected) => {
    expect(parseStoredFontSize(stored)).toBe(expected);
  });
});

describe('font size buttons', () => {
  it.each([
    [16, 14, 18],
    [15, 14, 17],
    [14, 14, 16],
    [23, 21, 24],
    [24, 22, 24],
  ])('from %d: decrease gives %d, increase %d', (size, down, up) => {
    expect(decreaseFontSize(size)).toBe(down);
    expect(increaseFontSize(size)).toBe(up);
  });

  it('walks an odd stored value in steps of two until a bound clamps it', () => {
    const seen: number[] = [];
    let size = parseStoredFontSize('15');
    while (canIncrease(size)) seen.push((size = increaseFontSize(size)));
    expect(seen).toEqual([17, 19, 21, 23, 24]);
  });

  it.each([
    [14, false, true],
    [15, true, true],
    [23, true, true],
    [24, true, false],
  ])('at %d decrease enabled %s, increase enabled %s', (size, down, up) => {
    expect(canDecrease(size)).toBe(down);
    expect(canIncrease(size)).toBe(up);
  });
});
