// PDF page images and page text with pdf.js. The library is loaded when a PDF first arrives.
import pdfWorkerUrl from 'pdfjs-dist/build/pdf.worker.min.mjs?url';
import { dataUrlPayload, decodeBase64IgnoringSpace, decodeBase64Lenient } from './base64';

// The part of pdf.js used here.
export interface PdfTextItem {
  str?: string;
  hasEOL?: boolean;
  // [a, b, c, d, x, y]: y is the baseline.
  transform?: number[];
  height?: number;
}
export interface PdfViewport {
  width: number;
  height: number;
}
export interface PdfPage {
  getViewport(params: { scale: number }): PdfViewport;
  render(params: { canvasContext: CanvasRenderingContext2D; viewport: PdfViewport }): { promise: Promise<void> };
  getTextContent(): Promise<{ items: PdfTextItem[] | ReadonlyArray<object> }>;
  cleanup?(): unknown;
}
export interface PdfDocument {
  numPages: number;
  getPage(pageNumber: number): Promise<PdfPage>;
  destroy(): Promise<void>;
}
export interface PdfLib {
  getDocument(params: { data: Uint8Array }): { promise: Promise<PdfDocument>; destroy(): Promise<void> };
}

export const maxRenderedPages = 10;
const renderScale = 2;
const pageJpegQuality = 0.9;

let pdfjs: Promise<PdfLib> | null = null;

// pdf.js and its worker are assets of the page, fetched on first use.
export function loadPdfjs(): Promise<PdfLib> {
  pdfjs ??= import('pdfjs-dist')
    .then((lib) => {
      lib.GlobalWorkerOptions.workerSrc = pdfWorkerUrl;
      return lib as unknown as PdfLib;
    })
    .catch((error: unknown) => {
      pdfjs = null;
      throw error;
    });
  return pdfjs;
}

async function openDocument(lib: PdfLib, data: Uint8Array): Promise<PdfDocument> {
  const task = lib.getDocument({ data });
  try {
    return await task.promise;
  } catch (error) {
    await task.destroy().catch(() => {});
    throw error;
  }
}

export interface PdfIo {
  loadPdf(): Promise<PdfLib>;
  createCanvas(): HTMLCanvasElement;
}

// The first pages (at most ten) as JPEG images in base64, in page order; each is also handed to
// onPage as soon as it is ready, so that work on it can start while the next one renders.
export async function renderPdfPages(base64: string, io: PdfIo, onPage?: (image: string) => void): Promise<string[]> {
  const lib = await io.loadPdf();
  const data = decodeBase64Lenient(base64);
  const doc = await openDocument(lib, data);
  try {
    const images: string[] = [];
    const count = Math.min(doc.numPages, maxRenderedPages);
    for (let number = 1; number <= count; number++) {
      const page = await doc.getPage(number);
      const viewport = page.getViewport({ scale: renderScale });
      const canvas = io.createCanvas();
      canvas.width = viewport.width;
      canvas.height = viewport.height;
      const context = canvas.getContext('2d');
      if (!context) continue;
      await page.render({ canvasContext: context, viewport }).promise;
      const image = dataUrlPayload(canvas.toDataURL('image/jpeg', pageJpegQuality));
      // A page too large for a canvas encodes as "data:,"; like a page without a context, it is left out.
      if (image !== '') {
        images.push(image);
        onPage?.(image);
      }
      page.cleanup?.();
      canvas.width = 0;
      canvas.height = 0;
    }
    return images;
  } finally {
    await doc.destroy().catch(() => {});
  }
}

// One page's text, line by line: items of a line joined by a blank, lines by a line feed. A line
// ends where pdf.js marks it or where the baseline moves, so that rules scoped to a line stay on it.
export function pageText(items: readonly PdfTextItem[]): string {
  const lines: string[] = [];
  let line: string[] = [];
  let baseline: number | null = null;
  let lineHeight = 0;
  const flush = () => {
    if (line.length) lines.push(line.join(' '));
    line = [];
    baseline = null;
    lineHeight = 0;
  };
  for (const item of items) {
    if (typeof item.str !== 'string') continue;
    const y = item.transform?.[5];
    if (typeof y === 'number' && Number.isFinite(y)) {
      // Superscripts and subscripts move a little; a new line moves by about a line's height.
      const height = Math.max(lineHeight, item.height ?? 0);
      if (baseline !== null && Math.abs(y - baseline) > Math.max(1, height / 2)) flush();
      if (item.str.trim() !== '' && baseline === null) baseline = y;
      lineHeight = Math.max(lineHeight, item.height ?? 0);
    }
    // pdf.js marks a gap between words with an item of blanks: the blank of the join.
    if (item.str.trim() !== '') line.push(item.str);
    if (item.hasEOL) flush();
  }
  flush();
  return lines.join('\n');
}

// The text of every page, pages joined by a line feed; "" after any error.
export async function extractPdfText(base64: string, loadPdf: () => Promise<PdfLib>): Promise<string> {
  let doc: PdfDocument | null = null;
  try {
    const lib = await loadPdf();
    doc = await openDocument(lib, decodeBase64IgnoringSpace(base64));
    const pages: string[] = [];
    for (let number = 1; number <= doc.numPages; number++) {
      const page = await doc.getPage(number);
      const content = await page.getTextContent();
      pages.push(pageText(content.items as PdfTextItem[]));
      page.cleanup?.();
    }
    return pages.join('\n');
  } catch (error) {
    console.warn('[extractPdfText] failed:', error);
    return '';
  } finally {
    await doc?.destroy().catch(() => {});
  }
}
