// PDF export of the analysis on screen: build the document, ask where to save it, hand the
// bytes to the backend. Runs without a busy state and changes nothing of the page.
import { jsPDF } from 'jspdf';
import { invoke } from '../bridge/bridge';
import { describeError } from '../telemetry/errorLog';
import type { ExportHost } from '../state/seams';
import { bytesToBase64 } from './base64';
import { helveticaCanDraw } from './helveticaCoverage';
import { createCanvas, layoutRaster, takePicture, type CanvasFactory, type RasterDocument } from './rasterLayout';
import { layoutText, type TextDocument } from './textLayout';

export const DEFAULT_FILE_NAME = 'Vantrel-Report.pdf';
export const NOTHING_TO_EXPORT = 'No analysis to export yet.';
export const EXPORT_FAILED = 'Export failed: ';
export const LOG_SCOPE = 'export_pdf';
export const NO_PICTURE = 'The analysis holds characters that need a picture of it, and it is not on screen.';

export interface PdfDocument extends TextDocument, RasterDocument {
  output(type: 'arraybuffer'): ArrayBuffer;
}

// The outside world of the export, swapped out by tests.
export interface ExportDeps {
  createDocument(): PdfDocument;
  takePicture(container: HTMLElement): Promise<HTMLCanvasElement>;
  createCanvas: CanvasFactory;
  // The chosen path, or null when the user cancels.
  saveDialog(): Promise<string | null>;
  writePdfFile(path: string, base64Content: string): Promise<void>;
  // Shown without waiting for it to be closed.
  alert(message: string): void;
}

export const defaultDeps: ExportDeps = {
  createDocument: () => new jsPDF({ orientation: 'portrait', unit: 'mm', format: 'a4' }) as unknown as PdfDocument,
  takePicture,
  createCanvas,
  saveDialog: async () => {
    const chosen = await invoke<unknown>('plugin:dialog|save', {
      options: { defaultPath: DEFAULT_FILE_NAME, filters: [{ name: 'PDF', extensions: ['pdf'] }] },
    });
    return typeof chosen === 'string' ? chosen : null;
  },
  writePdfFile: async (path, base64Content) => {
    await invoke<null>('write_pdf_file', { path, base64Content });
  },
  alert: (message) => window.alert(message),
};

function onScreen(container: HTMLElement | null): container is HTMLElement {
  return container !== null && container.isConnected;
}

// Builds the whole document and gives its bytes as base64.
export async function buildPdfBase64(analysis: string, container: HTMLElement | null, deps: ExportDeps): Promise<string> {
  const doc = deps.createDocument();
  if (helveticaCanDraw(analysis)) {
    layoutText(doc, analysis);
  } else if (onScreen(container)) {
    const picture = await deps.takePicture(container);
    layoutRaster(doc, picture, deps.createCanvas);
  } else {
    // Helvetica would write such lines as junk: no document rather than a garbled one.
    throw new Error(NO_PICTURE);
  }
  return bytesToBase64(new Uint8Array(doc.output('arraybuffer')));
}

export async function exportPdf(host: ExportHost, deps: ExportDeps = defaultDeps): Promise<void> {
  const analysis = host.getAnalysis();
  if (analysis.trim() === '') {
    deps.alert(NOTHING_TO_EXPORT);
    return;
  }
  try {
    const base64 = await buildPdfBase64(analysis, host.getAnalysisContainer(), deps);
    const path = await deps.saveDialog();
    if (path === null) return;
    await deps.writePdfFile(path, base64);
  } catch (error) {
    host.logError(LOG_SCOPE, error);
    deps.alert(EXPORT_FAILED + describeError(error).message);
  }
}
