// A photographed page as black ink on white paper, for a second reading when the first could not
// read it: grain, uneven light and a steeper angle leave the recogniser unsure of nearly every
// word, while a threshold against each pixel's own neighbourhood keeps the letters and drops the
// light's gradient. The geometry is unchanged, so boxes found on it fit the original image.

// Side of the neighbourhood a pixel is compared with: a few letters' height at 150 dpi.
const window = 31;
// Ink is darker than its neighbourhood's mean by this share of full white.
const darker = 0.06;

// RGBA in, RGBA out (opaque, each pixel 0 or 255).
export function inkOnPaper(rgba: Uint8ClampedArray, width: number, height: number): Uint8ClampedArray {
  const n = width * height;
  const gray = new Float32Array(n);
  // A transparent pixel is the white paper under it.
  for (let i = 0; i < n; i++) {
    const a = rgba[4 * i + 3] / 255;
    gray[i] = a * (0.299 * rgba[4 * i] + 0.587 * rgba[4 * i + 1] + 0.114 * rgba[4 * i + 2]) + (1 - a) * 255;
  }
  // A 3x3 mean first: the grain of a photo is finer than a stroke.
  const smooth = boxMean(gray, width, height, 1);
  const local = boxMean(smooth, width, height, window >> 1);
  const out = new Uint8ClampedArray(4 * n);
  for (let i = 0; i < n; i++) {
    const v = smooth[i] < local[i] - darker * 255 ? 0 : 255;
    out[4 * i] = out[4 * i + 1] = out[4 * i + 2] = v;
    out[4 * i + 3] = 255;
  }
  return out;
}

// The mean of each pixel's (2r+1)-square, clipped at the edges, from a summed-area table.
function boxMean(values: Float32Array, width: number, height: number, r: number): Float32Array {
  const w1 = width + 1;
  const sums = new Float64Array(w1 * (height + 1));
  for (let y = 0; y < height; y++) {
    let row = 0;
    for (let x = 0; x < width; x++) {
      row += values[y * width + x];
      sums[(y + 1) * w1 + x + 1] = sums[y * w1 + x + 1] + row;
    }
  }
  const out = new Float32Array(width * height);
  for (let y = 0; y < height; y++) {
    const y0 = Math.max(0, y - r);
    const y1 = Math.min(height, y + r + 1);
    for (let x = 0; x < width; x++) {
      const x0 = Math.max(0, x - r);
      const x1 = Math.min(width, x + r + 1);
      const sum = sums[y1 * w1 + x1] - sums[y0 * w1 + x1] - sums[y1 * w1 + x0] + sums[y0 * w1 + x0];
      out[y * width + x] = sum / ((x1 - x0) * (y1 - y0));
    }
  }
  return out;
}
