import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { IntakeHost } from '../state/seams';
import { dialogOptions, handleUploadClick, type UploadedFile } from './handleUploadClick';
import type { ImageScanner, IntakeIo } from './intakeIo';
import { UnreadablePageError } from './readablePage';
import { ImageDecodeError, RecognitionError } from './scrubImagePii';

type Step = [string, unknown];

// A host that writes every state change into one log, and records what runAnalysis got.
function fakeHost(log: Step[]) {
  const state = { scanning: false, phase: null as unknown };
  const runs: unknown[][] = [];
  let intake = 0;
  const host: IntakeHost = {
    watchIntake: () => {
      const seen = intake;
      return () => intake === seen;
    },
    beginIntake: () => {
      const mine = ++intake;
      log.push(['beginIntake', mine]);
      return () => intake === mine;
    },
    setFilePath: (v) => log.push(['filePath', v]),
    setAnalysis: (v) => log.push(['analysis', v]),
    setMessages: (v) => log.push(['messages', v]),
    setInterrupted: (v) => log.push(['interrupted', v]),
    setElapsedMs: (v) => log.push(['elapsedMs', v]),
    setPdfText: (v) => log.push(['pdfText', v]),
    setPhase: (v) => {
      state.phase = v;
      log.push(['phase', v]);
    },
    setScanning: (v) => {
      state.scanning = v;
      log.push(['scanning', v]);
    },
    setBusy: (v) => log.push(['busy', v]),
    runAnalysis: async (...args) => {
      runs.push(args);
      log.push(['runAnalysis', { scanning: state.scanning }]);
    },
    logError: (scope, error) => log.push(['logError', [scope, String(error)]]),
    t: (key) => key,
    getLanguage: () => 'en',
  };
  // What Clear, or the next intake, does to this one.
  const replace = () => void ++intake;
  return { host, runs, replace };
}

interface Setup {
  chosen?: unknown;
  dialogFails?: boolean;
  file?: UploadedFile;
  readFails?: string;
  scrub?: (base64: string, type: string) => Promise<string>;
  // Page images in order; an Error in the list fails rendering at that page.
  pages?: (string | Error)[] | Error;
  text?: string;
}

function setup(s: Setup) {
  const log: Step[] = [];
  const { host, runs, replace } = fakeHost(log);
  const calls: [string, unknown][] = [];
  const scans: [string, string][] = [];
  let inFlight = 0;
  let maxInFlight = 0;
  let disposed = 0;
  let rendering = false;
  let scansDuringRendering = 0;
  let textReadWhileScanning = false;
  // As the real scanner, a page paints only once the last page has been given.
  let pagesGiven: number | null = null;
  let giveAll: () => void = () => {};
  const allGiven = new Promise<void>((resolve) => (giveAll = resolve));
  const io: IntakeIo = {
    invoke: async <T,>(cmd: string, args?: Record<string, unknown>) => {
      calls.push([cmd, args]);
      if (cmd === 'plugin:dialog|open') {
        if (s.dialogFails) throw 'dialog broke';
        return (s.chosen === undefined ? null : s.chosen) as T;
      }
      if (cmd === 'read_upload_file') {
        if (s.readFails) throw s.readFails;
        return (s.file ?? null) as T;
      }
      throw new Error(`unexpected ${cmd}`);
    },
    alert: (text) => log.push(['alert', text]),
    sleep: async (ms) => {
      log.push(['sleep', ms]);
    },
    createScanner: (): ImageScanner => ({
      scrubImagePii: async (base64, type) => {
        scans.push([base64, type]);
        if (rendering) scansDuringRendering++;
        inFlight++;
        maxInFlight = Math.max(maxInFlight, inFlight);
        try {
          await allGiven;
          return await (s.scrub ?? (async (b) => `redacted(${b})`))(base64, type);
        } finally {
          inFlight--;
        }
      },
      allPagesGiven: () => {
        pagesGiven ??= scans.length;
        giveAll();
      },
      dispose: () => {
        disposed++;
        giveAll();
      },
    }),
    renderPdfPages: async (_, onPage) => {
      log.push(['renderPdfPages', null]);
      if (s.pages instanceof Error) throw s.pages;
      rendering = true;
      try {
        for (const page of s.pages ?? []) {
          await new Promise((resolve) => setTimeout(resolve, 1));
          if (page instanceof Error) throw page;
          onPage(page);
        }
      } finally {
        rendering = false;
      }
    },
    extractPdfText: async () => {
      log.push(['extractPdfText', null]);
      if (inFlight > 0) textReadWhileScanning = true;
      return s.text ?? '';
    },
  };
  return { host, io, log, runs, calls, scans, replace, stats: () => ({ maxInFlight, disposed, scansDuringRendering, textReadWhileScanning, pagesGiven }) };
}

const reset: Step[] = [['beginIntake', 1]];
const started = (path: string): Step[] => [
  ['filePath', path],
  ['scanning', true],
  ['phase', 'scanning'],
];

beforeEach(() => {
  vi.spyOn(console, 'log').mockImplementation(() => {});
  vi.spyOn(console, 'warn').mockImplementation(() => {});
});
afterEach(() => vi.restoreAllMocks());

describe('handleUploadClick: choosing and reading', () => {
  it('opens the dialog with one "Report" filter and reads the chosen path', async () => {
    const t = setup({ chosen: '/r/a.png', file: { base64: 'QQ==', isImage: true, isPdf: false } });
    await handleUploadClick(t.host, t.io);
    expect(t.calls[0]).toEqual([
      'plugin:dialog|open',
      { options: { multiple: false, filters: [{ name: 'Report', extensions: ['pdf', 'png', 'jpg', 'jpeg', 'webp'] }] } },
    ]);
    expect(dialogOptions.multiple).toBe(false);
    expect(t.calls[1]).toEqual(['read_upload_file', { path: '/r/a.png' }]);
  });

  it.each([
    ['cancelled', { chosen: null }],
    ['a list of paths', { chosen: ['/a.pdf', '/b.pdf'] }],
    ['the dialog failing', { dialogFails: true }],
  ] as [string, Setup][])('changes nothing after %s', async (_, s) => {
    const t = setup(s);
    await handleUploadClick(t.host, t.io);
    expect(t.log).toEqual([]);
    expect(t.calls.map(([cmd]) => cmd)).toEqual(['plugin:dialog|open']);
  });

  // The report on screen stays as it is: nothing is reset before a file has been read and found
  // to be a PDF or an image.
  it.each<[string, Setup, string]>([
    ['a failed read', { chosen: '/r/gone.pdf', readFails: 'File not found' }, 'Failed: File not found'],
    ['a text file (no base64)', { chosen: '/r/notes.txt', file: { base64: null, isImage: false, isPdf: false, text: 'hello' } }, 'Failed: intake.notAReport'],
    ['base64 for a file neither PDF nor image', { chosen: '/r/x.bin', file: { base64: 'QQ==', isImage: false, isPdf: false } }, 'Failed: intake.notAReport'],
    ['an empty image', { chosen: '/r/empty.png', file: { base64: '', isImage: true, isPdf: false } }, 'Failed: intake.emptyFile'],
    ['a null result', { chosen: '/r/odd', file: undefined }, 'Failed: intake.notAReport'],
  ])('after %s: resets nothing, sends nothing and says why', async (_, s, message) => {
    const t = setup(s);
    await handleUploadClick(t.host, t.io);
    const logged = s.readFails ? [['logError', ['upload_report', s.readFails]]] : [];
    expect(t.log).toEqual([...logged, ['alert', message]]);
    expect(t.runs).toEqual([]);
  });
});

describe('handleUploadClick: hand-over after a completed scan', () => {
  it('an image: scanned with the type of its extension, paused, then sent as the one image', async () => {
    const t = setup({ chosen: '/r/SCAN.PNG', file: { base64: 'IMG', isImage: true, isPdf: false } });
    await handleUploadClick(t.host, t.io);
    expect(t.scans).toEqual([['IMG', 'image/png']]);
    expect(t.log).toEqual([
      ...reset,
      ...started('/r/SCAN.PNG'),
      ['phase', 'scrubbed'],
      ['sleep', 1000],
      ['runAnalysis', { scanning: true }],
      ['scanning', false],
    ]);
    expect(t.runs).toEqual([['/r/SCAN.PNG', null, ['redacted(IMG)'], null, null]]);
    expect(t.stats().disposed).toBe(1);
    expect(t.stats().pagesGiven).toBe(1);
  });

  it('a PDF: pages scanned as JPEG while later ones render, several at once, its text read meanwhile, sent in page order with the text', async () => {
    const pages = Array.from({ length: 10 }, (_, i) => `P${i + 1}`);
    // Earlier pages take longer, so the scans finish in reverse order.
    const scrub = async (b: string) => {
      await new Promise((resolve) => setTimeout(resolve, 40 - 3 * Number(b.slice(1))));
      return `redacted(${b})`;
    };
    const t = setup({ chosen: '/r/lab.pdf', file: { base64: 'PDF', isImage: false, isPdf: true }, pages, scrub, text: 'page one\npage two' });
    await handleUploadClick(t.host, t.io);
    expect(t.scans).toEqual(pages.map((p) => [p, 'image/jpeg']));
    expect(t.stats().maxInFlight).toBeGreaterThan(1);
    expect(t.stats().scansDuringRendering).toBeGreaterThan(0);
    expect(t.stats().textReadWhileScanning).toBe(true);
    expect(t.stats().disposed).toBe(1);
    // The scanner hears of the last page once every page has been handed to it.
    expect(t.stats().pagesGiven).toBe(10);
    expect(t.log).toEqual([
      ...reset,
      ...started('/r/lab.pdf'),
      ['renderPdfPages', null],
      ['extractPdfText', null],
      ['phase', 'scrubbed'],
      ['pdfText', 'page one\npage two'],
      ['sleep', 1000],
      ['runAnalysis', { scanning: true }],
      ['scanning', false],
    ]);
    expect(t.runs).toEqual([['/r/lab.pdf', 'page one\npage two', pages.map((p) => `redacted(${p})`), null, null]]);
  });

  it('a PDF without a text layer goes with its images and the text ""', async () => {
    const t = setup({ chosen: '/r/scan.pdf', file: { base64: 'PDF', isPdf: true, isImage: false }, pages: ['P1'], text: '' });
    await handleUploadClick(t.host, t.io);
    expect(t.runs).toEqual([['/r/scan.pdf', '', ['redacted(P1)'], null, null]]);
  });

  it('a PDF that yields neither page images nor text is not sent', async () => {
    const t = setup({ chosen: '/r/empty.pdf', file: { base64: 'PDF', isPdf: true, isImage: false }, pages: [], text: ' \n \n' });
    await handleUploadClick(t.host, t.io);
    expect(t.runs).toEqual([]);
    expect(t.log.slice(-7)).toEqual([
      ['pdfText', ' \n \n'],
      ['scanning', false],
      ['phase', null],
      ['pdfText', null],
      ['filePath', null],
      ['alert', 'Failed: Nothing could be read from this report.'],
      ['scanning', false],
    ]);
  });
});

describe('handleUploadClick: a failed scan never sends what was not scanned', () => {
  const recognitionFails = async () => {
    throw new RecognitionError(new Error('The OCR worker script does not match its recorded digest.'));
  };
  const undecodable = async () => {
    throw new ImageDecodeError('The image could not be decoded.');
  };

  it.each([
    ['recognition fails', recognitionFails, 'Failed: Privacy scan failed: The OCR worker script does not match its recorded digest.'],
    ['the image cannot be decoded', undecodable, 'Failed: The image could not be decoded.'],
  ])('an image whose %s: nothing sent, "scrubbed" never shown, home screen', async (_, scrub, alert) => {
    const t = setup({ chosen: '/r/a.jpg', file: { base64: 'IMG', isImage: true, isPdf: false }, scrub });
    await handleUploadClick(t.host, t.io);
    expect(t.runs).toEqual([]);
    expect(t.log).toEqual([
      ...reset,
      ...started('/r/a.jpg'),
      ['phase', null],
      ['scanning', false],
      ['phase', null],
      ['pdfText', null],
      ['filePath', null],
      ['alert', alert],
      ['scanning', false],
    ]);
    expect(t.stats().disposed).toBe(1);
  });

  it.each([
    ['rendering fails', { pages: new Error('Invalid PDF structure.') }],
    ['page 3 of 4 cannot be recognised', { pages: ['P1', 'P2', 'P3', 'P4'], scrub: async (b: string) => (b === 'P3' ? recognitionFails() : `r(${b})`) }],
    // The last page fails at once, while the earlier ones are still being scanned.
    [
      'page 4 of 4 fails first',
      {
        pages: ['P1', 'P2', 'P3', 'P4'],
        scrub: async (b: string) => (b === 'P4' ? recognitionFails() : new Promise((resolve) => setTimeout(() => resolve(`r(${b})`), 30))),
      },
    ],
    ['rendering fails at page 3, after two pages went to the scanner', { pages: ['P1', 'P2', new Error('Bad page.')] }],
  ] as [string, Setup][])('a PDF whose %s goes on with its text alone, at once and without pdfText', async (_, s) => {
    const t = setup({ chosen: '/r/lab.pdf', file: { base64: 'PDF', isPdf: true, isImage: false }, text: 'Sodium 140', ...s });
    await handleUploadClick(t.host, t.io);
    expect(t.runs).toEqual([['/r/lab.pdf', 'Sodium 140', null, null, null]]);
    const after = t.log.slice(t.log.findIndex(([k, v]) => k === 'phase' && v === 'scanning') + 1);
    // The text is read once, whether the scan had started reading it or not.
    expect(after.filter(([k]) => k === 'extractPdfText')).toHaveLength(1);
    expect(after.findIndex(([k]) => k === 'extractPdfText')).toBeLessThan(after.findIndex(([k]) => k === 'runAnalysis'));
    expect(after.filter(([k]) => k !== 'renderPdfPages' && k !== 'extractPdfText')).toEqual([
      ['phase', null],
      ['runAnalysis', { scanning: true }],
      ['scanning', false],
    ]);
  });

  it.each([
    ['no text', ''],
    ['only white space', '\n\n  \n'],
  ])('a PDF whose scan failed and that has %s is not sent', async (_, text) => {
    const t = setup({ chosen: '/r/lab.pdf', file: { base64: 'PDF', isPdf: true, isImage: false }, pages: new Error('Invalid PDF structure.'), text });
    await handleUploadClick(t.host, t.io);
    expect(t.runs).toEqual([]);
    expect(t.log).toContainEqual(['alert', 'Failed: Invalid PDF structure.']);
    expect(t.log).toContainEqual(['filePath', null]);
    expect(t.log.at(-1)).toEqual(['scanning', false]);
    expect(t.log).not.toContainEqual(['sleep', 1000]);
  });
});

describe('handleUploadClick: an intake replaced by Clear or another intake', () => {
  const pdf = { chosen: '/r/lab.pdf', file: { base64: 'PDF', isPdf: true, isImage: false }, text: 'Sodium 140' };
  it.each<[string, Setup, (t: ReturnType<typeof setup>) => Setup['scrub']]>([
    ['while its pages are scanned', { ...pdf, pages: ['P1', 'P2', 'P3'] }, (t) => async (b) => {
      if (b === 'P2') t.replace();
      return `r(${b})`;
    }],
    ['before its scan fails', { ...pdf, pages: ['P1'] }, (t) => async () => {
      t.replace();
      throw new RecognitionError(new Error('no engine'));
    }],
    ['before an image scan fails', { chosen: '/r/a.png', file: { base64: 'IMG', isImage: true, isPdf: false } }, (t) => async () => {
      t.replace();
      throw new ImageDecodeError('The image could not be decoded.');
    }],
  ])('%s: starts nothing, alerts nothing, changes nothing more', async (_, s, scrub) => {
    const t = setup(s);
    t.io.createScanner = ((make) => () => ({ ...make(), scrubImagePii: (b: string, type: string) => scrub(t)!(b, type) }))(t.io.createScanner);
    await handleUploadClick(t.host, t.io);
    expect(t.runs).toEqual([]);
    const replacedAt = t.log.findIndex(([k]) => k === 'phase') + 1;
    expect(t.log.slice(replacedAt).filter(([k]) => k !== 'renderPdfPages')).toEqual([]);
  });

  it.each<[string, Setup]>([
    ['a read that fails', { chosen: '/r/gone.pdf', readFails: 'File not found' }],
    ['a text file read', { chosen: '/r/notes.txt', file: { base64: null, isImage: false, isPdf: false, text: 'hi' } }],
    ['a PDF read', { chosen: '/r/lab.pdf', file: { base64: 'PDF', isPdf: true, isImage: false }, pages: ['P1'] }],
  ])('%s after Clear or another intake: no alert, no reset, nothing started', async (_, s) => {
    const t = setup(s);
    const invoke = t.io.invoke;
    t.io.invoke = (async (cmd: string, args?: Record<string, unknown>) => {
      if (cmd === 'read_upload_file') t.replace();
      return invoke(cmd, args);
    }) as IntakeIo['invoke'];
    await handleUploadClick(t.host, t.io);
    expect(t.log).toEqual(s.readFails ? [['logError', ['upload_report', s.readFails]]] : []);
    expect(t.runs).toEqual([]);
  });
});

describe('handleUploadClick: a page the scan could not read is not sent, and the patient is told', () => {
  const unreadable = async () => {
    throw new UnreadablePageError(0.2);
  };
  const told = ['alert', 'intake.pageUnreadable'];

  it('an image: nothing sent, told why in the interface language, home screen', async () => {
    const t = setup({ chosen: '/r/photo.jpg', file: { base64: 'IMG', isImage: true, isPdf: false }, scrub: unreadable });
    await handleUploadClick(t.host, t.io);
    expect(t.runs).toEqual([]);
    expect(t.log.slice(-6)).toEqual([['scanning', false], ['phase', null], ['pdfText', null], ['filePath', null], ['alert', `Failed: intake.pageUnreadable`], ['scanning', false]]);
  });

  it.each([
    ['page 2 of 3 unreadable: the others go with the text', ['P1', 'P2', 'P3'], ['P2'], 'Sodium 140', [['/r/lab.pdf', 'Sodium 140', ['r(P1)', 'r(P3)'], null, null]]],
    ['every page unreadable: the text goes alone', ['P1', 'P2'], ['P1', 'P2'], 'Sodium 140', [['/r/lab.pdf', 'Sodium 140', [], null, null]]],
    ['every page unreadable and no text: nothing goes', ['P1'], ['P1'], ' ', []],
  ])('a PDF, %s', async (_, pages, unreadablePages, text, runs) => {
    const scrub = async (b: string) => (unreadablePages.includes(b) ? unreadable() : `r(${b})`);
    const t = setup({ chosen: '/r/lab.pdf', file: { base64: 'PDF', isPdf: true, isImage: false }, pages, text, scrub });
    await handleUploadClick(t.host, t.io);
    expect(t.runs).toEqual(runs);
    const alerts = t.log.filter(([k]) => k === 'alert');
    expect(alerts).toEqual(runs.length ? [told] : [['alert', 'Failed: intake.pageUnreadable']]);
    // Told before the analysis starts, so the patient knows what the answer is based on.
    if (runs.length) expect(t.log.findIndex(([k]) => k === 'alert')).toBeLessThan(t.log.findIndex(([k]) => k === 'runAnalysis'));
  });

  it('a PDF whose pages were all read says nothing more', async () => {
    const t = setup({ chosen: '/r/lab.pdf', file: { base64: 'PDF', isPdf: true, isImage: false }, pages: ['P1', 'P2'], text: 'Sodium 140' });
    await handleUploadClick(t.host, t.io);
    expect(t.runs).toEqual([['/r/lab.pdf', 'Sodium 140', ['redacted(P1)', 'redacted(P2)'], null, null]]);
    expect(t.log.filter(([k]) => k === 'alert')).toEqual([]);
  });
});
