import { describe, expect, it, vi } from 'vitest';
import type { ExportHost } from '../state/seams';
import { defaultDeps, exportPdf, NO_PICTURE, type ExportDeps, type PdfDocument } from './exportPdf';

function host(analysis: string, container: HTMLElement | null = null) {
  const logged: [string, unknown][] = [];
  const h: ExportHost = {
    getAnalysis: () => analysis,
    getAnalysisContainer: () => container,
    logError: (scope, error) => logged.push([scope, error]),
    t: (key) => key,
    getLanguage: () => 'en',
  };
  return { host: h, logged };
}

// The real document builder with fake dialogs, picture and backend, recording the order of steps.
function deps(overrides: Partial<ExportDeps> = {}) {
  const steps: string[] = [];
  const alerts: string[] = [];
  const writes: { path: string; base64: string }[] = [];
  const d: ExportDeps = {
    createDocument: () => {
      steps.push('document');
      return defaultDeps.createDocument();
    },
    takePicture: vi.fn(async () => {
      throw new Error('no picture expected');
    }),
    createCanvas: defaultDeps.createCanvas,
    saveDialog: async () => {
      steps.push('dialog');
      return '/tmp/out/report.pdf';
    },
    writePdfFile: async (path, base64) => {
      steps.push('write');
      writes.push({ path, base64 });
    },
    alert: (message) => alerts.push(message),
    ...overrides,
  };
  return { deps: d, steps, alerts, writes };
}

const pdfText = (base64: string) => Buffer.from(base64, 'base64').toString('latin1');

describe('exportPdf', () => {
  it.each([[''], ['   '], [' \n\t\r\n  ']])('says there is nothing to export for %j and does nothing more', async (analysis) => {
    const h = host(analysis);
    const d = deps();
    await exportPdf(h.host, d.deps);
    expect(d.alerts).toEqual(['No analysis to export yet.']);
    expect(d.steps).toEqual([]);
    expect(h.logged).toEqual([]);
  });

  it('builds the document before the dialog opens and writes it to the chosen path', async () => {
    const h = host('## Summary\nAll values are in range.\n- Keep drinking water');
    const d = deps();
    await exportPdf(h.host, d.deps);
    expect(d.steps).toEqual(['document', 'dialog', 'write']);
    expect(d.writes).toHaveLength(1);
    expect(d.writes[0].path).toBe('/tmp/out/report.pdf');
    const bytes = pdfText(d.writes[0].base64);
    expect(bytes.startsWith('%PDF-')).toBe(true);
    // A4 portrait: 210 × 297 mm in points.
    const box = /\/MediaBox \[0 0 ([\d.]+) ([\d.]+)\]/.exec(bytes);
    expect(box).not.toBeNull();
    expect(Number(box![1])).toBeCloseTo(595.28, 2);
    expect(Number(box![2])).toBeCloseTo(841.89, 2);
    expect(d.alerts).toEqual([]);
    expect(h.logged).toEqual([]);
  });

  it('writes nothing and shows nothing when the dialog is cancelled', async () => {
    const h = host('Some analysis');
    const d = deps({ saveDialog: async () => null });
    await exportPdf(h.host, d.deps);
    expect(d.writes).toEqual([]);
    expect(d.alerts).toEqual([]);
    expect(h.logged).toEqual([]);
  });

  it.each([
    ['the write fails with a plain text', { writePdfFile: () => Promise.reject('Failed to write file: Permission denied (os error 13)') },
      'Failed to write file: Permission denied (os error 13)'],
    ['the dialog fails', { saveDialog: () => Promise.reject(new Error('dialog unavailable')) }, 'dialog unavailable'],
    ['the document cannot be built', { createDocument: () => { throw new TypeError('out of memory'); } }, 'out of memory'],
  ] as [string, Partial<ExportDeps>, string][])('logs and reports when %s', async (_name, overrides, message) => {
    const h = host('Some analysis');
    const d = deps(overrides);
    await exportPdf(h.host, d.deps);
    expect(d.alerts).toEqual([`Export failed: ${message}`]);
    expect(h.logged).toHaveLength(1);
    expect(h.logged[0][0]).toBe('export_pdf');
    const logged = h.logged[0][1];
    expect(logged instanceof Error ? logged.message : logged).toBe(message);
  });

  it('fails rather than write text Helvetica cannot draw when the container is not on screen', async () => {
    const h = host('eGFR ≥ 60', null);
    const d = deps();
    await exportPdf(h.host, d.deps);
    expect(d.deps.takePicture).not.toHaveBeenCalled();
    expect(d.writes).toEqual([]);
    expect(d.alerts).toEqual([`Export failed: ${NO_PICTURE}`]);
    expect(h.logged.map(([scope]) => scope)).toEqual(['export_pdf']);
  });

  it.each([
    ['a Chinese analysis', '血红蛋白正常'],
    ['an English analysis with a sign Helvetica lacks', 'eGFR ≥ 60 mL/min'],
    ['an English analysis with an emoji', 'All fine 👍'],
  ])('takes the picture road for %s', async (_name, analysis) => {
    const container = document.createElement('div');
    document.body.append(container);
    const d = deps({ takePicture: vi.fn(() => Promise.reject(new Error('picture taken'))) });
    await exportPdf(host(analysis, container).host, d.deps);
    expect(d.deps.takePicture).toHaveBeenCalledWith(container);
    expect(d.alerts).toEqual(['Export failed: picture taken']);
    container.remove();
  });

  it('keeps the text layout for WinAnsi text while the container is on screen', async () => {
    const container = document.createElement('div');
    document.body.append(container);
    const d = deps();
    await exportPdf(host('Résumé – “normal” • 5 €', container).host, d.deps);
    expect(d.deps.takePicture).not.toHaveBeenCalled();
    expect(pdfText(d.writes[0].base64)).toContain('Tj');
    container.remove();
  });

  it('takes a picture of the container for a complex script and reports a failed picture', async () => {
    const container = document.createElement('div');
    document.body.append(container);
    const h = host('Normal rang\u0435', container);
    const d = deps({ takePicture: vi.fn(() => Promise.reject(new Error('Unable to find element in cloned iframe'))) });
    await exportPdf(h.host, d.deps);
    expect(d.deps.takePicture).toHaveBeenCalledWith(container);
    expect(d.steps).toEqual(['document']);
    expect(d.alerts).toEqual(['Export failed: Unable to find element in cloned iframe']);
    container.remove();
  });

  it('places the picture in strips when it can be taken', async () => {
    const container = document.createElement('div');
    document.body.append(container);
    const picture = {
      width: 180,
      height: 534,
      getContext: () => ({ getImageData: () => ({ data: [238, 242, 255, 255] }) }),
    } as unknown as HTMLCanvasElement;
    const added: unknown[][] = [];
    let pages = 1;
    const fakeDoc = {
      addPage: () => { pages += 1; },
      addImage: (...args: unknown[]) => { added.push(args); },
      output: () => new TextEncoder().encode('%PDF-fake').buffer,
    } as unknown as PdfDocument;
    const strip = { width: 0, height: 0, getContext: () => ({ fillRect() {}, drawImage() {} }), toDataURL: () => 'data:image/png;base64,AA==' };
    const d = deps({
      createDocument: () => fakeDoc,
      takePicture: vi.fn(async () => picture),
      createCanvas: () => strip as unknown as HTMLCanvasElement,
    });
    await exportPdf(host('检查结果', container).host, d.deps);
    expect(pages).toBe(2);
    expect(added).toHaveLength(2);
    expect(d.writes.map((w) => pdfText(w.base64))).toEqual(['%PDF-fake']);
    container.remove();
  });

  it('exports a 200 KB analysis and a 5,000-character line without a blank as text', async () => {
    const paragraph = 'The haemoglobin value is slightly above the usual range for adults. ';
    const big = Array.from({ length: Math.ceil(200_000 / (paragraph.length * 4)) }, () => paragraph.repeat(4)).join('\n');
    for (const analysis of [big, 'y'.repeat(5000)]) {
      const d = deps();
      await exportPdf(host(analysis).host, d.deps);
      expect(d.alerts).toEqual([]);
      expect(pdfText(d.writes[0].base64).startsWith('%PDF-')).toBe(true);
    }
  });
});

describe('the native side of the export', () => {
  it('asks the save dialog with the default name and the PDF filter, then hands the base64 to write_pdf_file', async () => {
    const calls: { cmd: string; args: unknown }[] = [];
    window.__VANTREL_IPC__ = {
      invoke: async (cmd, args) => {
        calls.push({ cmd, args });
        return cmd === 'plugin:dialog|save' ? '/home/u/Vantrel-Report.pdf' : null;
      },
      listen: async () => async () => {},
    };
    try {
      await expect(defaultDeps.saveDialog()).resolves.toBe('/home/u/Vantrel-Report.pdf');
      await defaultDeps.writePdfFile('/home/u/Vantrel-Report.pdf', 'JVBERg==');
      expect(calls).toEqual([
        { cmd: 'plugin:dialog|save', args: { options: { defaultPath: 'Vantrel-Report.pdf', filters: [{ name: 'PDF', extensions: ['pdf'] }] } } },
        { cmd: 'write_pdf_file', args: { path: '/home/u/Vantrel-Report.pdf', base64Content: 'JVBERg==' } },
      ]);
    } finally {
      delete window.__VANTREL_IPC__;
    }
  });

  it('treats a dialog that gives no path as cancelled', async () => {
    window.__VANTREL_IPC__ = { invoke: async () => null, listen: async () => async () => {} };
    try {
      await expect(defaultDeps.saveDialog()).resolves.toBeNull();
    } finally {
      delete window.__VANTREL_IPC__;
    }
  });
});
