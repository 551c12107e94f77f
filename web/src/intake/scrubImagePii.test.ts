import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { UnreadablePageError } from './readablePage';
import { ImageDecodeError, RecognitionError, nameMemory, scrubImagePii, type ImageScanIo } from './scrubImagePii';

// A canvas that records what is drawn on it and how it is encoded.
function fakeCanvas(encoded = 'data:image/x;base64,ENCODED', png: Blob | null = new Blob(['png'])) {
  const ops: unknown[][] = [];
  const context = {
    fillStyle: '',
    fillRect: (x: number, y: number, w: number, h: number) => ops.push(['fillRect', context.fillStyle, x, y, w, h]),
    drawImage: (_: unknown, x: number, y: number) => ops.push(['drawImage', x, y]),
    getImageData: (x: number, y: number, w: number, h: number) => {
      ops.push(['getImageData', x, y, w, h]);
      if (!png) throw new RangeError('out of memory');
      return { data: new Uint8ClampedArray(w * h * 4).fill(200) };
    },
  };
  const canvas = {
    width: 0,
    height: 0,
    getContext: (kind: string) => (kind === '2d' ? context : null),
    toBlob: (done: (blob: Blob | null) => void, type: string) => {
      ops.push(['toBlob', type]);
      setTimeout(() => done(png), 0);
    },
    toDataURL: (type: string, quality?: number) => {
      ops.push(['toDataURL', type, quality]);
      return encoded;
    },
  };
  return { canvas: canvas as unknown as HTMLCanvasElement, ops };
}

function io(overrides: Partial<ImageScanIo> & { canvas?: HTMLCanvasElement } = {}) {
  const sources: string[] = [];
  const recognized: unknown[] = [];
  const fake = fakeCanvas();
  const canvas = overrides.canvas ?? fake.canvas;
  const value: ImageScanIo = {
    loadImage: async (src) => {
      sources.push(src);
      return { naturalWidth: 1000, naturalHeight: 420 } as HTMLImageElement;
    },
    createCanvas: () => canvas,
    recognize: async (image) => {
      recognized.push(image);
      return [
      { paragraphs: [{ lines: [{
        text: 'Name: John Smith\n',
        bbox: { x0: 100, y0: 200, x1: 500, y1: 230 },
        words: [
          { text: 'Name:', confidence: 95, bbox: { x0: 100, y0: 200, x1: 190, y1: 230 } },
          { text: 'John', confidence: 93, bbox: { x0: 205, y0: 200, x1: 330, y1: 230 } },
          { text: 'Smith', confidence: 96, bbox: { x0: 345, y0: 200, x1: 500, y1: 230 } },
        ],
      }] }] },
      ];
    },
    ...overrides,
  };
  return { io: value, sources, recognized, ops: fake.ops, canvas };
}

beforeEach(() => {
  vi.spyOn(console, 'warn').mockImplementation(() => {});
});
afterEach(() => vi.restoreAllMocks());

describe('scrubImagePii', () => {
  it('decodes the data URL, draws it at natural size, paints the name after its label and re-encodes', async () => {
    const t = io();
    await expect(scrubImagePii('AAAA', 'image/jpeg', t.io)).resolves.toBe('ENCODED');
    expect(t.sources).toEqual(['data:image/jpeg;base64,AAAA']);
    // Recognition reads the pixels of the drawn canvas as an RGB PNG, since it is opaque.
    expect(t.recognized).toHaveLength(1);
    const pixels = new DataView(await (t.recognized[0] as Blob).arrayBuffer());
    expect([pixels.getUint32(16), pixels.getUint32(20), pixels.getUint8(24), pixels.getUint8(25)]).toEqual([1000, 420, 8, 2]);
    expect(t.canvas.width).toBe(1000);
    expect(t.canvas.height).toBe(420);
    expect(t.ops).toEqual([
      ['fillRect', '#ffffff', 0, 0, 1000, 420],
      ['drawImage', 0, 0],
      ['getImageData', 0, 0, 1000, 420],
      ['fillRect', '#000000', 200, 195, 305, 40],
      ['toDataURL', 'image/jpeg', 0.8],
    ]);
  });

  it('hands a PNG report, which may be transparent, to recognition as the PNG of the canvas', async () => {
    const t = io();
    await scrubImagePii('AAAA', 'image/png', t.io);
    await expect((t.recognized[0] as Blob).text()).resolves.toBe('png');
    expect(t.ops.slice(0, 2)).toEqual([
      ['drawImage', 0, 0],
      ['toBlob', 'image/png'],
    ]);
  });

  it.each([
    ['image/png', ['image/png', undefined], false],
    ['image/jpeg', ['image/jpeg', 0.8], true],
    ['image/webp', ['image/jpeg', 0.8], true],
  ] as const)('encodes a %s report as %j, on white when JPEG', async (type, [encoding, quality], onWhite) => {
    const t = io();
    await scrubImagePii('AAAA', type, t.io);
    expect(t.ops.at(-1)).toEqual(['toDataURL', encoding, quality]);
    expect(t.ops[0][0]).toBe(onWhite ? 'fillRect' : 'drawImage');
  });

  it('fails the scan when recognition fails, and logs it', async () => {
    const t = io({ recognize: async () => Promise.reject(new Error('engine unreachable')) });
    const failure = scrubImagePii('AAAA', 'image/png', t.io);
    await expect(failure).rejects.toBeInstanceOf(RecognitionError);
    await expect(failure).rejects.toThrow('Privacy scan failed: engine unreachable');
    expect(console.warn).toHaveBeenCalledWith('[scrubImagePii] failed:', expect.any(Error));
    expect(t.ops.some(([op]) => op === 'toDataURL')).toBe(false);
  });

  it('refuses a page it could not read, unpainted and not encoded, and lets the next page go on', async () => {
    // As the English model reads a line of a Chinese report: the name and labels unsure, the number read.
    const chinese = [{ paragraphs: [{ lines: [{
      text: 'GRRER WFD 4328631',
      bbox: { x0: 0, y0: 0, x1: 400, y1: 30 },
      words: [
        { text: 'GRRER', confidence: 0, bbox: { x0: 0, y0: 0, x1: 150, y1: 30 } },
        { text: 'WFD', confidence: 35, bbox: { x0: 160, y0: 0, x1: 280, y1: 30 } },
        { text: '4328631', confidence: 94, bbox: { x0: 290, y0: 0, x1: 400, y1: 30 } },
      ],
    }] }] }];
    const names = nameMemory();
    const t = io({ recognize: async () => chinese });
    const refused = scrubImagePii('P1', 'image/jpeg', t.io, names);
    const next = scrubImagePii('P2', 'image/jpeg', io().io, names);
    names.allPagesGiven();
    await expect(refused).rejects.toBeInstanceOf(UnreadablePageError);
    expect(t.ops.some(([op, colour]) => op === 'toDataURL' || colour === '#000000')).toBe(false);
    await expect(next).resolves.toBe('ENCODED');
  });

  it('reads a page it could not read a second time as ink on paper, and paints what that finds', async () => {
    const unreadable = [{ paragraphs: [{ lines: [{ text: 'GRRER', bbox: { x0: 0, y0: 0, x1: 150, y1: 30 }, words: [{ text: 'GRRER', confidence: 9, bbox: { x0: 0, y0: 0, x1: 150, y1: 30 } }] }] }] }];
    const t = io();
    const readable = t.io.recognize;
    const images: Blob[] = [];
    const scan = scrubImagePii('P1', 'image/jpeg', {
      ...t.io,
      recognize: async (image) => (images.push(image), images.length === 1 ? unreadable : readable(image)),
    });
    await expect(scan).resolves.toBe('ENCODED');
    expect(images).toHaveLength(2);
    // The second image is the page as black and white pixels, stored uncompressed.
    expect(images[1].type).toBe('image/png');
    expect(t.ops).toContainEqual(['fillRect', '#000000', 205 - 5, 195, 500 - 205 + 10, 40]);
  });

  it.each([
    ['an image that does not decode', { loadImage: () => Promise.reject(new Event('error')) }],
    ['an image without pixels', { loadImage: async () => ({ naturalWidth: 0, naturalHeight: 0 }) as HTMLImageElement }],
    ['a canvas without a 2-D context', { canvas: { getContext: () => null } as unknown as HTMLCanvasElement }],
    ['a canvas too large to encode', { canvas: fakeCanvas('data:,').canvas }],
    ['a canvas too large to hand to recognition', { canvas: fakeCanvas(undefined, null).canvas }],
  ])('fails with a decoding error for %s', async (_, overrides) => {
    for (const type of ['image/jpeg', 'image/png'] as const) {
      const t = io(overrides as Partial<ImageScanIo>);
      await expect(scrubImagePii('AAAA', type, t.io)).rejects.toBeInstanceOf(ImageDecodeError);
    }
  });

  describe('the names of a report, from all its pages', () => {
    const line = (text: string, words: [string, number, number][]) => ({
      text,
      bbox: { x0: words[0][1], y0: 100, x1: words.at(-1)![2], y1: 120 },
      words: words.map(([w, x0, x1]) => ({ text: w, confidence: 90, bbox: { x0, y0: 100, x1, y1: 120 } })),
    });
    const page = (l: ReturnType<typeof line>) => [{ paragraphs: [{ lines: [l] }] }];
    // A name known only from the labelled page: no common given name, which any page blacks on its own.
    const labelled = page(line('Name: Zora Doe', [['Name:', 0, 90], ['Zora', 100, 180], ['Doe', 190, 260]]));
    const mention = page(line('Seen with Zora today', [['Seen', 0, 80], ['with', 90, 155], ['Zora', 170, 250], ['today', 265, 350]]));
    const nameInMention = ['fillRect', '#000000', 165, 95, 90, 30];
    const painted = (ops: unknown[][]) => ops.some(([op, colour]) => op === 'fillRect' && colour === '#000000');

    it.each([
      ['an earlier page', [labelled, mention], 1],
      ['a later page', [mention, labelled], 0],
    ])('blacks a name found on %s, and paints nothing before the last page is given', async (_, blocks, mentionPage) => {
      const names = nameMemory();
      const scans = blocks.map((b) => io({ recognize: async () => b }));
      const pages = scans.map((t, i) => scrubImagePii(`P${i + 1}`, 'image/jpeg', t.io, names));
      await new Promise((r) => setTimeout(r, 20));
      expect(scans.some((t) => painted(t.ops))).toBe(false);
      names.allPagesGiven();
      await Promise.all(pages);
      expect(scans[mentionPage].ops).toContainEqual(nameInMention);
    });

    it('goes on without the pages that failed or could not be read', async () => {
      const unreadable = [{ paragraphs: [{ lines: [{ text: 'GRRER', bbox: { x0: 0, y0: 0, x1: 150, y1: 30 }, words: [{ text: 'GRRER', confidence: 0, bbox: { x0: 0, y0: 0, x1: 150, y1: 30 } }] }] }] }];
      const names = nameMemory();
      const failing = scrubImagePii('P1', 'image/jpeg', io({ recognize: () => Promise.reject(new Error('worker died')) }).io, names);
      const refused = scrubImagePii('P2', 'image/jpeg', io({ recognize: async () => unreadable }).io, names);
      const last = io({ recognize: async () => mention });
      const good = scrubImagePii('P3', 'image/jpeg', last.io, names);
      names.allPagesGiven();
      await expect(failing).rejects.toBeInstanceOf(RecognitionError);
      await expect(refused).rejects.toBeInstanceOf(UnreadablePageError);
      await expect(good).resolves.toBe('ENCODED');
      expect(painted(last.ops)).toBe(false);
    });
  });

  it('lets the next page go on when a page fails', async () => {
    const names = nameMemory();
    const failing = scrubImagePii('P1', 'image/jpeg', io({ loadImage: () => Promise.reject(new Event('error')) }).io, names);
    const next = scrubImagePii('P2', 'image/jpeg', io().io, names);
    names.allPagesGiven();
    await expect(failing).rejects.toBeInstanceOf(ImageDecodeError);
    await expect(next).resolves.toBe('ENCODED');
  });
});
