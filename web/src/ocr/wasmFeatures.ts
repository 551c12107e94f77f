// Picks the engine build the OCR worker would pick for this web view (LSTM-only mode), so that the
// page can fetch and check exactly that build: its loader "<build>.js" and its module "<build>.wasm".

// (module (func (result v128) i32.const 0 i8x16.splat i8x16.popcnt))
const simdProbe = new Uint8Array([
  0, 97, 115, 109, 1, 0, 0, 0, 1, 5, 1, 96, 0, 1, 123, 3, 2, 1, 0, 10, 10, 1, 8, 0, 65, 0, 253, 15, 253, 98, 11,
]);
// (module (func (result v128) i32.const 0 i8x16.splat i32.const 0 i8x16.splat i8x16.relaxed_swizzle))
const relaxedSimdProbe = new Uint8Array([
  0, 97, 115, 109, 1, 0, 0, 0, 1, 5, 1, 96, 0, 1, 123, 3, 2, 1, 0, 10, 15, 1, 13, 0, 65, 0, 253, 15, 65, 0, 253,
  15, 253, 128, 2, 11,
]);

export type WasmValidate = (bytes: Uint8Array) => boolean;

function supports(validate: WasmValidate, probe: Uint8Array): boolean {
  try {
    return validate(probe);
  } catch {
    return false;
  }
}

export function engineBuildFor(validate: WasmValidate): string {
  if (supports(validate, relaxedSimdProbe)) return 'tesseract-core-relaxedsimd-lstm';
  if (supports(validate, simdProbe)) return 'tesseract-core-simd-lstm';
  return 'tesseract-core-lstm';
}

export function engineBuildForThisRuntime(): string {
  if (typeof WebAssembly === 'undefined') return 'tesseract-core-lstm';
  return engineBuildFor((bytes) => WebAssembly.validate(bytes as BufferSource));
}
