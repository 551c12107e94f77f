// Where the OCR worker script, engine and English model come from, and the digests the worker
// script and the engine must match. Chosen when the page is built.

export interface OcrSettings {
  workerUrl: string;
  // Folder of the engine builds (tesseract-core-*.js and tesseract-core-*.wasm).
  coreUrl: string;
  // Folder of eng.traineddata.gz.
  langUrl: string;
  workerSha256: string;
  // Engine file name -> SHA-256 in lower-case hex.
  engineSha256: Record<string, string>;
}

declare const __VANTREL_OCR__: OcrSettings | undefined;

// Null where the page was not built by Vite with its settings (unit tests inject their own).
export function builtOcrSettings(): OcrSettings | null {
  return typeof __VANTREL_OCR__ === 'undefined' ? null : __VANTREL_OCR__;
}
