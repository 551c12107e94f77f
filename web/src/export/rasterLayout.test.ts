import { describe, expect, it } from 'vitest';
import { assertPictureDrawn, layoutRaster, planStrips, stripRows, RASTER_BACKGROUND, type RasterDocument } from './rasterLayout';

describe('strip arithmetic', () => {
  it.each([
    // width, rows a page
    [180, 267],
    [1, 1],
    [2, 2], // 2.97 rounded down
    [1600, 2373], // 2373.33…
    [1599, 2371], // 2371.85
  ])('a picture %i pixels wide takes %i rows a page', (width, rows) => {
    expect(stripRows(width)).toBe(rows);
  });

  it.each([
    ['exactly two strips', 180, 534, [267, 267]],
    ['less than one strip', 180, 100, [100]],
    ['one row over two strips', 180, 535, [267, 267, 1]],
    ['a fractional strip height', 1600, 5000, [2373, 2373, 254]],
    ['a single row', 1600, 1, [1]],
  ])('%s', (_name, width, height, heights) => {
    const strips = planStrips(width, height);
    expect(strips.map((s) => s.h)).toEqual(heights);
    // The strips cover every row once, in order.
    let next = 0;
    for (const strip of strips) {
      expect(strip.y).toBe(next);
      next += strip.h;
    }
    expect(next).toBe(height);
    // No strip reaches past the 267 mm of content height.
    for (const strip of strips) {
      expect(strip.heightMm).toBeCloseTo((strip.h / width) * 180, 9);
      expect(strip.heightMm).toBeLessThanOrEqual(267);
    }
  });

  it('places a picture shorter than one strip at less than 267 mm', () => {
    const [only] = planStrips(1600, 1000);
    expect(only.heightMm).toBeCloseTo(112.5, 9);
  });

  it.each([
    [0, 100],
    [100, 0],
    [Number.NaN, 10],
  ])('refuses an empty picture of %s x %s pixels', (width, height) => {
    expect(() => planStrips(width, height)).toThrow(/picture of the analysis is empty/);
  });
});

type Op = [string, ...unknown[]];

// Canvases and a document that record what is done to them.
function fakeCanvas(width: number, height: number, ops: Op[]) {
  const ctx = {
    set fillStyle(value: string) {
      ops.push(['fillStyle', value]);
    },
    fillRect: (...args: number[]) => ops.push(['fillRect', ...args]),
    drawImage: (_src: unknown, ...args: number[]) => ops.push(['drawImage', ...args]),
  };
  const canvas = {
    width,
    height,
    getContext: () => ctx,
    toDataURL: (type: string) => {
      ops.push(['toDataURL', type, canvas.width, canvas.height]);
      return `data:image/png;strip-${ops.filter((o) => o[0] === 'toDataURL').length}`;
    },
  };
  return canvas as unknown as HTMLCanvasElement;
}

// A taken picture whose corner pixels have the given alpha (255: painted).
function fakePicture(width: number, height: number, alpha = 255, readable = true) {
  return {
    width,
    height,
    getContext: () => ({
      getImageData: () => {
        if (!readable) throw new DOMException('The source width is 0.', 'IndexSizeError');
        return { data: new Uint8ClampedArray([238, 242, 255, alpha]) };
      },
    }),
  } as unknown as HTMLCanvasElement;
}

describe('a taken picture', () => {
  it('passes when its corners are painted', () => {
    expect(() => assertPictureDrawn(fakePicture(1436, 29196))).not.toThrow();
  });

  it.each([
    ['left empty by the browser', fakePicture(1436, 108396, 0)],
    ['unreadable', fakePicture(1436, 108396, 255, false)],
    ['without a 2D context', { width: 10, height: 10, getContext: () => null } as unknown as HTMLCanvasElement],
  ])('fails when %s', (_name, picture) => {
    expect(() => assertPictureDrawn(picture)).toThrow(/could not be drawn/);
  });
});

describe('raster layout', () => {
  function run(width: number, height: number) {
    const ops: Op[] = [];
    const doc: RasterDocument = {
      addPage: () => ops.push(['addPage']),
      addImage: (...args: unknown[]) => ops.push(['addImage', ...args]),
    };
    const canvases: HTMLCanvasElement[] = [];
    const picture = fakePicture(width, height);
    layoutRaster(doc, picture, (w, h) => {
      ops.push(['createCanvas', w, h]);
      const canvas = fakeCanvas(w, h, ops);
      canvases.push(canvas);
      return canvas;
    });
    return { ops, canvases };
  }

  it('draws one strip a page, each on a fresh canvas filled with the panel colour', () => {
    const { ops, canvases } = run(180, 534);
    expect(ops).toEqual([
      ['createCanvas', 180, 267],
      ['fillStyle', RASTER_BACKGROUND],
      ['fillRect', 0, 0, 180, 267],
      ['drawImage', 0, 0, 180, 267, 0, 0, 180, 267],
      ['toDataURL', 'image/png', 180, 267],
      ['addImage', 'data:image/png;strip-1', 'PNG', 15, 15, 180, 267, 'strip-0', 'FAST'],
      ['addPage'],
      ['createCanvas', 180, 267],
      ['fillStyle', RASTER_BACKGROUND],
      ['fillRect', 0, 0, 180, 267],
      ['drawImage', 0, 267, 180, 267, 0, 0, 180, 267],
      ['toDataURL', 'image/png', 180, 267],
      ['addImage', 'data:image/png;strip-2', 'PNG', 15, 15, 180, 267, 'strip-1', 'FAST'],
    ]);
    // Each strip's pixels are let go once its image has been taken.
    for (const canvas of canvases) expect([canvas.width, canvas.height]).toEqual([0, 0]);
  });

  it('gives a short picture one page with a shorter image', () => {
    const { ops } = run(1600, 1000);
    expect(ops.filter((o) => o[0] === 'addPage')).toHaveLength(0);
    const images = ops.filter((o) => o[0] === 'addImage');
    expect(images).toHaveLength(1);
    expect(images[0].slice(3, 6)).toEqual([15, 15, 180]);
    expect(images[0][6]).toBeCloseTo(112.5, 9);
  });

  it('takes the last rows of the picture into a shorter last strip', () => {
    const { ops } = run(1600, 5000);
    const draws = ops.filter((o) => o[0] === 'drawImage');
    expect(draws.map((d) => [d[2], d[4]])).toEqual([
      [0, 2373],
      [2373, 2373],
      [4746, 254],
    ]);
  });
});
