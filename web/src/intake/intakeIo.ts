// What the intake needs from its surroundings, and the real ones: the bridge, the page's alert,
// pdf.js and the OCR scanner.
import { invoke } from '../bridge/bridge';
import { loadOcrResources, browserResourceIo, type OcrResources } from '../ocr/ocrResources';
import { builtOcrSettings, type OcrSettings } from '../ocr/ocrSettings';
import { PoolClosed, poolSize, recognizerPool, type RecognizerPool } from '../ocr/recognizerPool';
import { startTesseractEngine } from '../ocr/tesseractEngine';
import { engineBuildForThisRuntime } from '../ocr/wasmFeatures';
import type { ImageType } from './imageType';
import { extractPdfText, loadPdfjs, renderPdfPages } from './pdfPages';
import { loadImageElement, nameMemory, scrubImagePii } from './scrubImagePii';

// The privacy scanner of one intake; `dispose` releases what it fetched for recognition.
export interface ImageScanner {
  scrubImagePii(base64: string, type: ImageType): Promise<string>;
  // No more pages follow: the pages given paint once the names of all of them are known.
  allPagesGiven(): void;
  dispose(): void;
}

export interface IntakeIo {
  invoke<T>(cmd: string, args?: Record<string, unknown>): Promise<T>;
  alert(text: string): void;
  sleep(ms: number): Promise<void>;
  createScanner(): ImageScanner;
  // Renders the page images in page order, handing each to onPage as soon as it is ready.
  renderPdfPages(base64: string, onPage: (image: string) => void): Promise<void>;
  extractPdfText(base64: string): Promise<string>;
}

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
