import { describe, expect, it } from 'vitest';
import { ppmOf } from './ppm';

describe('ppmOf', () => {
  it('writes the P6 header and the RGB bytes row by row, without alpha', async () => {
    const rgba = new Uint8ClampedArray([1, 2, 3, 255, 4, 5, 6, 255, 7, 8, 9, 255, 10, 11, 12, 255, 13, 14, 15, 255, 16, 17, 18, 255]);
    const bytes = new Uint8Array(await ppmOf(rgba, 3, 2).arrayBuffer());
    const head = 'P6\n3 2\n255\n';
    expect(new TextDecoder().decode(bytes.subarray(0, head.length))).toBe(head);
    expect(Array.from(bytes.subarray(head.length))).toEqual([1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18]);
  });

  it('refuses pixels that do not fill the size', () => {
    expect(() => ppmOf(new Uint8ClampedArray(8), 3, 2)).toThrow(RangeError);
  });
});
