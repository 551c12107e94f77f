// The intake's real surroundings: the bridge, the page's alert, pdf.js and the OCR scanner.
import { invoke } from '../bridge';
import { loadOcrResources, browserResourceIo, type OcrResources } from '../ocr/ocrResources';
import { builtOcrSettings, type OcrSettings } from '../ocr/ocrSettings';
import { tesseractRecognizer } from '../ocr/tesseractRecognizer';
import { engineFileForThisRuntime } from '../ocr/wasmFeatures';
import type { ImageScanner, IntakeIo } from './handleUploadClick';
import { extractPdfText, loadPdfjs, renderPdfPages } from './pdfPages';
import { loadImageElement, scrubImagePii } from './scrubImagePii';

function createCanvas(): HTMLCanvasElement {
  return document.createElement('canvas');
}

// One scanner per intake: the OCR resources are fetched and checked once, when the first image
// needs them, and released when the intake's scan is over.
export function createOcrScanner(settings: OcrSettings | null): ImageScanner {
  let resources: Promise<OcrResources> | null = null;
  const load = () => {
    if (!settings) return Promise.reject(new Error('The OCR resources are not configured in this build.'));
    resources ??= loadOcrResources(settings, browserResourceIo(engineFileForThisRuntime()));
    return resources;
  };
  const recognize = tesseractRecognizer(load);
  return {
    scrubImagePii: (base64, type) => scrubImagePii(base64, type, { recognize, loadImage: loadImageElement, createCanvas }),
    dispose() {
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
    renderPdfPages: (base64) => renderPdfPages(base64, { loadPdf: loadPdfjs, createCanvas }),
    extractPdfText: (base64) => extractPdfText(base64, loadPdfjs),
  };
}
