import { describe, expect, it } from 'vitest';
import { engineBuildFor } from './wasmFeatures';

describe('engineBuildFor', () => {
  // The relaxed-SIMD probe is the longer one (36 bytes), the SIMD probe 31 bytes.
  it.each([
    [[true, true], 'tesseract-core-relaxedsimd-lstm'],
    [[false, true], 'tesseract-core-simd-lstm'],
    [[false, false], 'tesseract-core-lstm'],
  ])('relaxed SIMD / SIMD %j -> %s', ([relaxed, simd], file) => {
    expect(engineBuildFor((bytes) => (bytes.length === 36 ? relaxed : simd))).toBe(file);
  });

  it('falls back to the plain engine when validation throws', () => {
    expect(engineBuildFor(() => { throw new Error('no wasm'); })).toBe('tesseract-core-lstm');
  });

  it('probes are valid modules for this runtime (SIMD is supported by Node)', () => {
    expect(engineBuildFor((bytes) => WebAssembly.validate(bytes as BufferSource))).not.toBe('tesseract-core-lstm');
  });
});
