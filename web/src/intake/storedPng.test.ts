import { crc32, inflateSync } from 'node:zlib';
import { describe, expect, it } from 'vitest';
import { storedPngOf } from './storedPng';

interface Chunk {
  type: string;
  body: Buffer;
}

// An independent reading: every chunk's CRC checked by zlib, the image data inflated by zlib
// (which also checks the Adler-32).
function readPng(bytes: Buffer): Chunk[] {
  expect(Array.from(bytes.subarray(0, 8))).toEqual([137, 80, 78, 71, 13, 10, 26, 10]);
  const chunks: Chunk[] = [];
  for (let at = 8; at < bytes.length; ) {
    const length = bytes.readUInt32BE(at);
    const typeAndBody = bytes.subarray(at + 4, at + 8 + length);
    expect(bytes.readUInt32BE(at + 8 + length)).toBe(crc32(typeAndBody));
    chunks.push({ type: typeAndBody.subarray(0, 4).toString('latin1'), body: Buffer.from(typeAndBody.subarray(4)) });
    at += 12 + length;
  }
  return chunks;
}

function rgbaOf(width: number, height: number): Uint8ClampedArray {
  const rgba = new Uint8ClampedArray(width * height * 4);
  for (let i = 0; i < rgba.length; i++) rgba[i] = (i * 7 + (i >> 10)) & 0xff;
  return rgba;
}

describe('storedPngOf', () => {
  // 3x2 fits one stored block; 200x150 (90,150 bytes of rows) needs two, the first ending inside
  // a row; 28x771 (65,535 bytes) fills one block exactly and 28x1542 two.
  it.each([
    [3, 2],
    [200, 150],
    [28, 771],
    [28, 1542],
  ])('%ix%i: an RGB PNG whose rows are the pixels without alpha, each with filter "none"', async (width, height) => {
    const rgba = rgbaOf(width, height);
    const chunks = readPng(Buffer.from(await storedPngOf(rgba, width, height).arrayBuffer()));
    expect(chunks.map((c) => c.type)).toEqual(['IHDR', 'IDAT', 'IEND']);
    const ihdr = chunks[0].body;
    expect([ihdr.readUInt32BE(0), ihdr.readUInt32BE(4), ...ihdr.subarray(8)]).toEqual([width, height, 8, 2, 0, 0, 0]);
    const rows = inflateSync(chunks[1].body);
    const expected = Buffer.alloc((1 + width * 3) * height);
    for (let y = 0; y < height; y++) {
      for (let x = 0; x < width; x++) {
        const i = (y * width + x) * 4;
        expected.set([rgba[i], rgba[i + 1], rgba[i + 2]], y * (1 + width * 3) + 1 + x * 3);
      }
    }
    expect(rows.equals(expected)).toBe(true);
  });

  it('refuses pixels that do not fill the size', () => {
    expect(() => storedPngOf(new Uint8ClampedArray(8), 3, 2)).toThrow(RangeError);
    expect(() => storedPngOf(new Uint8ClampedArray(0), 0, 0)).toThrow(RangeError);
  });
});
