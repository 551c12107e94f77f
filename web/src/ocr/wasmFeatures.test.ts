import { describe, expect, it } from 'vitest';
import { engineFileFor } from './wasmFeatures';

describe('engineFileFor', () => {
  // The relaxed-SIMD probe is the longer one (36 bytes), the SIMD probe 31 bytes.
  it.each([
    [[true, true], 'tesseract-core-relaxedsimd-lstm.wasm.js'],
    [[false, true], 'tesseract-core-simd-lstm.wasm.js'],
    [[false, false], 'tesseract-core-lstm.wasm.js'],
  ])('relaxed SIMD / SIMD %j -> %s', ([relaxed, simd], file) => {
    expect(engineFileFor((bytes) => (bytes.length === 36 ? relaxed : simd))).toBe(file);
  });

  it('falls back to the plain engine when validation throws', () => {
    expect(engineFileFor(() => { throw new Error('no wasm'); })).toBe('tesseract-core-lstm.wasm.js');
  });

  it('probes are valid modules for this runtime (SIMD is supported by Node)', () => {
    expect(engineFileFor((bytes) => WebAssembly.validate(bytes as BufferSource))).not.toBe('tesseract-core-lstm.wasm.js');
  });
});
