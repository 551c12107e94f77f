import { describe, expect, it } from 'vitest';
import { toSrgbNotation } from './cssColors';

function channels(value: string): number[] {
  const m = /^rgba?\(([^)]*)\)$/.exec(value);
  expect(m, value).not.toBeNull();
  return m![1].split(',').map(Number);
}

describe('toSrgbNotation', () => {
  // Colours of the page's palette with their sRGB values.
  it.each([
    ['oklch(1 0 0)', [255, 255, 255]],
    ['oklch(0 0 0)', [0, 0, 0]],
    ['oklch(0.984 0.003 247.858)', [248, 250, 252]], // page background
    ['oklch(96.2% 0.018 272.314)', [238, 242, 255]], // report panel
    ['oklch(0.511 0.262 276.966)', [79, 57, 246]], // send button, clipped to sRGB
    ['oklch(0.279 0.041 260.031 / 0.5)', [29, 41, 61, 0.5]],
    ['oklab(0.62796 0.22486 0.12585)', [255, 0, 0]],
    ['oklab(0 0 0 / 10%)', [0, 0, 0, 0.1]],
    ['lab(54.2905 80.8049 69.891)', [255, 0, 0]],
    ['lch(54.2905 106.839 40.8526)', [255, 0, 0]],
    ['lab(100% 0% 0%)', [255, 255, 255]],
    ['color(srgb 1 0.5 0 / 0.25)', [255, 128, 0, 0.25]],
    ['color(srgb-linear 0.214 0.214 0.214)', [128, 128, 128]],
    ['oklch(none none none)', [0, 0, 0]],
    ['oklch(0.6 0.4 0.5turn)', null], // out of gamut: clipped, checked for range below
  ])('%s', (input, expected) => {
    const got = channels(toSrgbNotation(input));
    if (expected === null) {
      for (const v of got) expect(v >= 0 && v <= 255).toBe(true);
      return;
    }
    expect(got).toHaveLength(expected.length);
    got.forEach((v, i) => expect(Math.abs(v - expected[i])).toBeLessThanOrEqual(i === 3 ? 0.001 : 1));
  });

  it('rewrites every colour inside a longer value and leaves the rest alone', () => {
    const shadow = 'oklab(0 0 0 / 0.1) 0px 1px 3px 0px, rgba(0, 0, 0, 0.1) 0px 1px 2px -1px';
    expect(toSrgbNotation(shadow)).toBe('rgba(0, 0, 0, 0.1) 0px 1px 3px 0px, rgba(0, 0, 0, 0.1) 0px 1px 2px -1px');
  });

  it.each([
    ['rgb(1, 2, 3)'],
    ['none'],
    ['color(display-p3 1 0 0)'], // not converted: left for the caller to see
    ['oklch(0.5 0.1)'],
    ['linear-gradient(rgb(0, 0, 0), transparent)'],
  ])('leaves %s unchanged', (value) => {
    expect(toSrgbNotation(value)).toBe(value);
  });
});
