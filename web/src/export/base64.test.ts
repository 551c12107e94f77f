import { describe, expect, it } from 'vitest';
import { BASE64_PIECE_BYTES, bytesToBase64 } from './base64';

// Deterministic bytes covering every value, so high bytes and zeros are both exercised.
function bytes(length: number): Uint8Array {
  const out = new Uint8Array(length);
  let state = 0x2545f491;
  for (let i = 0; i < length; i++) {
    state = (state * 1103515245 + 12345) >>> 0;
    out[i] = (state >>> 16) & 0xff;
  }
  return out;
}

describe('bytesToBase64', () => {
  it.each([0, 1, 2, 3, BASE64_PIECE_BYTES - 1, BASE64_PIECE_BYTES, BASE64_PIECE_BYTES + 1, 3 * BASE64_PIECE_BYTES + 2])(
    'matches the reference encoder for %i bytes',
    (length) => {
      const data = bytes(length);
      const encoded = bytesToBase64(data);
      expect(encoded).toBe(Buffer.from(data).toString('base64'));
      expect(encoded.length % 4).toBe(0);
    },
  );

  it('keeps every byte value', () => {
    const all = Uint8Array.from({ length: 256 }, (_, i) => i);
    expect(Buffer.from(bytesToBase64(all), 'base64')).toEqual(Buffer.from(all));
  });

  it('encodes a view into a larger buffer by its own bytes only', () => {
    const backing = bytes(BASE64_PIECE_BYTES * 2);
    const view = backing.subarray(100, 100 + BASE64_PIECE_BYTES + 5);
    expect(bytesToBase64(view)).toBe(Buffer.from(view).toString('base64'));
  });
});
