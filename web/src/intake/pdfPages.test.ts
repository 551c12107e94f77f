import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { labReportResults, labReportText } from '../../fixtures/labReport.mjs';
import { extractPdfText, pageText, renderPdfPages, type PdfLib, type PdfPage, type PdfTextItem } from './pdfPages';

const fixture = (name: string) => readFileSync(resolve(__dirname, '../../fixtures', name)).toString('base64');

// pdf.js for Node, as the page's loader would hand it over.
async function legacyPdfjs(): Promise<PdfLib> {
  const lib = await import('pdfjs-dist/legacy/build/pdf.mjs');
  lib.GlobalWorkerOptions.workerSrc = resolve(__dirname, '../../node_modules/pdfjs-dist/legacy/build/pdf.worker.mjs');
  return lib as unknown as PdfLib;
}

beforeEach(() => {
  vi.spyOn(console, 'warn').mockImplementation(() => {});
  vi.spyOn(console, 'log').mockImplementation(() => {});
});
afterEach(() => vi.restoreAllMocks());

describe('extractPdfText with pdf.js', () => {
  it('takes the text of every page line by line, pages joined by a line feed', async () => {
    const lines = (await extractPdfText(fixture('twelve-pages.pdf'), legacyPdfjs)).split('\n');
    expect(lines).toHaveLength(24);
    expect(lines.slice(0, 2)).toEqual(['Page 1 of 12', 'Result line 1: Hemoglobin 13.5 g/dL']);
    expect(lines.slice(22)).toEqual(['Page 12 of 12', 'Result line 12: Hemoglobin 13.5 g/dL']);
  }, 20_000); // the first test loads pdf.js, slow on a busy machine

  it('keeps a report\'s lines: each label line and each table row on a line of its own', async () => {
    const text = await extractPdfText(fixture('lab-report.pdf'), legacyPdfjs);
    expect(text).toBe(labReportText);
    const lines = text.split('\n');
    expect(lines).toEqual(expect.arrayContaining(['Address: 27 Kestrel Lane', 'City: Dunedin 9010', 'Phone: 021 555 0142']));
    expect(lines).toEqual(expect.arrayContaining(['Test Result Units Reference range Flag', ...labReportResults]));
    expect(lines.at(-1)).toBe('End of report');
  }, 20_000);

  it('drops white space such as line breaks from the base64 text', async () => {
    const wrapped = fixture('twelve-pages.pdf').replace(/(.{76})/g, '$1\r\n');
    expect((await extractPdfText(wrapped, legacyPdfjs)).split('\n')).toHaveLength(24);
  });

  it.each([
    ['a corrupt PDF', fixture('corrupt.pdf')],
    ['an encrypted PDF', fixture('encrypted.pdf')],
    ['an image', fixture('report.png')],
    ['characters outside the alphabet', 'JVBE*Ri0x'],
    ['nothing', ''],
  ])('gives "" and a warning for %s', async (_, base64) => {
    await expect(extractPdfText(base64, legacyPdfjs)).resolves.toBe('');
    expect(console.warn).toHaveBeenCalledWith('[extractPdfText] failed:', expect.anything());
  });

  it('gives "" when pdf.js itself cannot be loaded', async () => {
    await expect(extractPdfText(fixture('twelve-pages.pdf'), () => Promise.reject(new Error('chunk failed')))).resolves.toBe('');
  });
});

describe('pageText', () => {
  const at = (str: string, y: number, more: Partial<PdfTextItem> = {}): PdfTextItem => ({
    str,
    transform: [10, 0, 0, 10, 72, y],
    height: 10,
    ...more,
  });
  it.each<[string, PdfTextItem[], string]>([
    ['items of one baseline joined by a blank', [at('Glucose', 700), at('5.4', 700), at('mmol/L', 700)], 'Glucose 5.4 mmol/L'],
    ['a line end marked by pdf.js', [at('Address: 1 Main St', 700, { hasEOL: true }), at('Glucose 5.4', 700)], 'Address: 1 Main St\nGlucose 5.4'],
    ['a new baseline without a mark', [at('Address: 1 Main St', 700), at('Glucose 5.4', 686)], 'Address: 1 Main St\nGlucose 5.4'],
    ['a superscript stays on its line', [at('Platelets 250 x10', 700), at('9', 704, { height: 6 }), at('/L', 700)], 'Platelets 250 x10 9 /L'],
    ['empty items that only end lines', [at('A', 700), at('', 700, { hasEOL: true }), at('', 686, { hasEOL: true }), at('B', 672)], 'A\nB'],
    ['the blank items pdf.js puts into gaps', [at('Sodium', 700), at(' ', 700, { height: 0 }), at('139', 700), at('  ', 700), at('mmol/L', 700)], 'Sodium 139 mmol/L'],
    ['items without position or text', [{ str: 'A' }, {} as PdfTextItem, { str: 'B', hasEOL: true }, { str: 'C' }], 'A B\nC'],
    ['no items', [], ''],
  ])('%s', (_, items, expected) => {
    expect(pageText(items)).toBe(expected);
  });
});

// A document of `count` pages whose page `noContext` gets a canvas without a 2-D context.
function fakePdf(count: number, opts: { noContext?: number; openFails?: boolean } = {}) {
  const rendered: number[] = [];
  const scales: number[] = [];
  let destroyed = 0;
  let opened: Uint8Array | null = null;
  const canvases: { width: number; height: number; page: number }[] = [];
  let current = 0;
  const lib: PdfLib = {
    getDocument: ({ data }) => {
      opened = data;
      return {
        promise: opts.openFails
          ? Promise.reject(new Error('Invalid PDF structure.'))
          : Promise.resolve({
              numPages: count,
              getPage: async (n: number): Promise<PdfPage> => {
                current = n;
                return {
                  getViewport: ({ scale }) => {
                    scales.push(scale);
                    return { width: 306 * scale, height: 396 * scale };
                  },
                  render: () => {
                    rendered.push(n);
                    return { promise: Promise.resolve() };
                  },
                  getTextContent: async () => ({ items: [] }),
                };
              },
              destroy: async () => {
                destroyed++;
              },
            }),
        destroy: async () => {
          destroyed++;
        },
      };
    },
  };
  const createCanvas = () => {
    const page = current;
    const canvas = {
      width: 0,
      height: 0,
      getContext: () => (page === opts.noContext ? null : {}),
      toDataURL: (type: string, quality: number) => `data:${type};base64,${page}@${quality}:${canvas.width}x${canvas.height}`,
    };
    canvases.push(Object.defineProperty(canvas, 'page', { value: page }) as never);
    return canvas as unknown as HTMLCanvasElement;
  };
  return { lib, createCanvas, rendered, scales, destroyed: () => destroyed, opened: () => opened };
}

describe('renderPdfPages', () => {
  it('renders at most the first ten pages at scale 2 as JPEG 0.9, in page order, and closes the document', async () => {
    const f = fakePdf(12);
    const images = await renderPdfPages('JVBE\nRi0x', { loadPdf: async () => f.lib, createCanvas: f.createCanvas });
    expect(images).toEqual(Array.from({ length: 10 }, (_, i) => `${i + 1}@0.9:612x792`));
    expect(f.rendered).toEqual([1, 2, 3, 4, 5, 6, 7, 8, 9, 10]);
    expect(new Set(f.scales)).toEqual(new Set([2]));
    expect(Array.from(f.opened()!)).toEqual(Array.from(new TextEncoder().encode('%PDF-1')));
    expect(f.destroyed()).toBe(1);
  });

  it('hands each page over as soon as it is ready, before the next one renders, leaving out a page without a 2-D context', async () => {
    const f = fakePdf(4, { noContext: 2 });
    const handed: [string, number[]][] = [];
    const images = await renderPdfPages('JVBE', { loadPdf: async () => f.lib, createCanvas: f.createCanvas }, (image) =>
      handed.push([image.split('@')[0], [...f.rendered]]),
    );
    expect(images.map((i) => i.split('@')[0])).toEqual(['1', '3', '4']);
    expect(handed).toEqual([
      ['1', [1]],
      ['3', [1, 3]],
      ['4', [1, 3, 4]],
    ]);
  });

  it('fails with the decoder message on undecodable base64', async () => {
    const f = fakePdf(1);
    await expect(renderPdfPages('abcde', { loadPdf: async () => f.lib, createCanvas: f.createCanvas })).rejects.toThrow(
      /^Failed to decode base64: /,
    );
  });

  it('fails when the document cannot be opened', async () => {
    const f = fakePdf(1, { openFails: true });
    await expect(renderPdfPages('JVBE', { loadPdf: async () => f.lib, createCanvas: f.createCanvas })).rejects.toThrow(
      'Invalid PDF structure.',
    );
    expect(f.destroyed()).toBe(1);
  });
});
