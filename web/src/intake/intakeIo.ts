// The intake's real surroundings: the bridge, the page's alert, pdf.js and the OCR scanner.
import { invoke } from '../bridge/bridge';
import { loadOcrResources, browserResourceIo, type OcrResources } from '../ocr/ocrResources';
import { builtOcrSettings, type OcrSettings } from '../ocr/ocrSettings';
import { PoolClosed, poolSize, recognizerPool, type RecognizerPool } from '../ocr/recognizerPool';
import { startTesseractEngine } from '../ocr/tesseractEngine';
import { engineBuildForThisRuntime } from '../ocr/wasmFeatures';
import type { ImageScanner, IntakeIo } from './handleUploadClick';
import { extractPdfText, loadPdfjs, renderPdfPages } from './pdfPages';
import { loadImageElement, nameMemory, scrubImagePii } from './scrubImagePii';

function createCanvas(): HTMLCanvasElement {
  return document.createElement('canvas');
}

// One scanner per intake: the OCR resources are fetched and checked once, when the first engine
// starts; the OCR workers are started as images wait, each once, and everything is released when
// the intake's scan is over.
export function createOcrScanner(settings: OcrSettings | null): ImageScanner {
  let resources: Promise<OcrResources> | null = null;
  const load = () => {
    if (!settings) return Promise.reject(new Error('The OCR resources are not configured in this build.'));
    resources ??= loadOcrResources(settings, browserResourceIo(engineBuildForThisRuntime()));
    return resources;
  };
  let pool: RecognizerPool | null = recognizerPool(
    async () => startTesseractEngine(await load()),
    poolSize(navigator.hardwareConcurrency),
  );
  // A scanner is made only when an image or PDF waits: the first engine's start-up overlaps the
  // decoding and rendering of the report.
  pool.warm();
  const recognize = (image: Blob) => (pool ? pool.recognize(image) : Promise.reject(new PoolClosed()));
  // A name found on one page is blacked out on every page of the report.
  const names = nameMemory();
  return {
    scrubImagePii: (base64, type) => scrubImagePii(base64, type, { recognize, loadImage: loadImageElement, createCanvas }, names),
    allPagesGiven: () => names.allPagesGiven(),
    dispose() {
      // Pages still waiting for the others' names go on, and their results are dropped.
      names.allPagesGiven();
      pool?.close();
      pool = null;
      resources?.then((r) => r.dispose()).catch(() => {});
      resources = null;
    },
  };
}

export function browserIntakeIo(): IntakeIo {
  return {
    invoke,
    alert: (text) => window.alert(text),
    sleep: (ms) => new Promise((resolve) => setTimeout(resolve, ms)),
    createScanner: () => createOcrScanner(builtOcrSettings()),
    renderPdfPages: async (base64, onPage) => {
      await renderPdfPages(base64, { loadPdf: loadPdfjs, createCanvas }, onPage);
    },
    extractPdfText: (base64) => extractPdfText(base64, loadPdfjs),
  };
}
