import { describe, expect, it } from 'vitest';
import { inkOnPaper } from './inkOnPaper';

// A page lit from the left: the paper falls from 250 to 150 across it, darker at the right than
// the ink at the left; two strokes 3 px wide, each 60 levels under the paper beside it.
function litPage(width: number, height: number) {
  const rgba = new Uint8ClampedArray(width * height * 4);
  const paper = (x: number) => 250 - (100 * x) / (width - 1);
  const stroke = (x: number) => (x >= 20 && x < 23) || (x >= 180 && x < 183);
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      const v = stroke(x) && y >= 10 && y < 30 ? paper(x) - 60 : paper(x);
      rgba.set([v, v, v, 255], 4 * (y * width + x));
    }
  }
  return rgba;
}

describe('inkOnPaper', () => {
  it('keeps the strokes as black and the paper as white, however the light falls', () => {
    const [w, h] = [200, 40];
    const out = inkOnPaper(litPage(w, h), w, h);
    const at = (x: number, y: number) => out[4 * (y * w + x)];
    // The left stroke (190 levels) is lighter than the paper at the right (150): a single
    // threshold could not keep both.
    expect([at(21, 20), at(181, 20)]).toEqual([0, 0]);
    expect([at(5, 20), at(100, 20), at(195, 20), at(21, 35)]).toEqual([255, 255, 255, 255]);
    expect(out[3]).toBe(255);
  });

  it('takes a transparent pixel for the paper', () => {
    const rgba = new Uint8ClampedArray(40 * 40 * 4); // all transparent black
    const out = inkOnPaper(rgba, 40, 40);
    expect(out.every((v) => v === 255)).toBe(true);
  });
});
