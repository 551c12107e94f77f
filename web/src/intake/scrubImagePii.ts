// The privacy scan of one image: recognise its lines, black out what follows a personal-data
// label and every line holding a date, and re-encode it. A page the recognition could not read,
// as it is or as ink on paper, is refused (UnreadablePageError), never handed back unpainted.
import { dataUrlPayload } from './base64';
import type { ImageType } from './imageType';
import { inkOnPaper } from './inkOnPaper';
import { assertReadable, isReadable, UnreadablePageError } from './readablePage';
import { collectOcrLines, pageNames, redactionRects, type Rect } from './redaction';
import { storedPngOf } from './storedPng';

export interface ImageScanIo {
  // Recognition of the image (the canvas as PNG, stored uncompressed when opaque); resolves to the
  // library's block list.
  recognize(image: Blob): Promise<unknown>;
  loadImage(src: string): Promise<HTMLImageElement>;
  createCanvas(): HTMLCanvasElement;
}

// The image itself could not be used (not decodable, or too large for a canvas).
export class ImageDecodeError extends Error {
  constructor(message: string, options?: { cause?: unknown }) {
    super(message, options);
    this.name = 'ImageDecodeError';
  }
}

// Recognition did not complete, so nothing is known about what the image shows.
export class RecognitionError extends Error {
  constructor(cause: unknown) {
    super(`Privacy scan failed: ${cause instanceof Error ? cause.message : String(cause)}`, { cause });
    this.name = 'RecognitionError';
  }
}

export function loadImageElement(src: string): Promise<HTMLImageElement> {
  return new Promise((resolve, reject) => {
    const image = new Image();
    image.onload = () => resolve(image);
    image.onerror = () => reject(new ImageDecodeError('The image could not be decoded.'));
    image.src = src;
  });
}

export function paintRects(context: CanvasRenderingContext2D, rects: readonly Rect[]): void {
  context.fillStyle = '#000000';
  for (const r of rects) context.fillRect(r.x, r.y, r.width, r.height);
}

// A canvas beyond the browser's limits draws nothing and encodes to nothing; the recogniser
// would wait for ever on it.
async function pngPixels(canvas: HTMLCanvasElement): Promise<Blob> {
  const png = await new Promise<Blob | null>((resolve) => canvas.toBlob(resolve, 'image/png'));
  if (!png || png.size === 0) throw new ImageDecodeError(`The image (${canvas.width}x${canvas.height}) is too large to scan.`);
  return png;
}

// Drawn on white, so opaque: recognition can take the RGB pixels as they are.
function opaquePixels(context: CanvasRenderingContext2D, width: number, height: number): Blob {
  try {
    return storedPngOf(context.getImageData(0, 0, width, height).data, width, height);
  } catch (error) {
    throw new ImageDecodeError(`The image (${width}x${height}) is too large to scan.`, { cause: error });
  }
}

// The names of one report, gathered from all its pages before any page is painted, so that a
// name found on page 2 is blacked on page 1 too. Each page takes a turn when its scan starts;
// the report's last page is announced with `allPagesGiven`.
export interface NameMemory {
  take(): NameTurn;
  allPagesGiven(): void;
}

export interface NameTurn {
  // Adds this page's names; resolves with those of the whole report once every page has added
  // its own or left, and the last page has been given.
  share(names: ReadonlySet<string>): Promise<ReadonlySet<string>>;
  // This page adds nothing (it failed, or could not be read). Harmless after `share`.
  leave(): void;
}

export function nameMemory(): NameMemory {
  const names = new Set<string>();
  let open = 0;
  let allGiven = false;
  const waiting: (() => void)[] = [];
  const settle = () => {
    if (allGiven && open === 0) for (const wake of waiting.splice(0)) wake();
  };
  return {
    take() {
      open++;
      let over = false;
      const leave = () => {
        if (over) return;
        over = true;
        open--;
        settle();
      };
      return {
        share(found) {
          for (const n of found) names.add(n);
          const all = new Promise<ReadonlySet<string>>((resolve) => waiting.push(() => resolve(names)));
          leave();
          return all;
        },
        leave,
      };
    },
    allPagesGiven() {
      allGiven = true;
      settle();
    },
  };
}

// The second reading; when it cannot be made, the first one stands and the page is refused.
async function readAsInk(io: ImageScanIo, context: CanvasRenderingContext2D, width: number, height: number): Promise<unknown> {
  try {
    return await io.recognize(storedPngOf(inkOnPaper(context.getImageData(0, 0, width, height).data, width, height), width, height));
  } catch (error) {
    console.warn('[scrubImagePii] second reading failed:', error);
    return null;
  }
}

export async function scrubImagePii(base64: string, type: ImageType, io: ImageScanIo, names?: NameMemory): Promise<string> {
  const turn = names?.take();
  try {
    return await scan(base64, type, io, turn);
  } finally {
    turn?.leave();
  }
}

async function scan(base64: string, type: ImageType, io: ImageScanIo, turn?: NameTurn): Promise<string> {
  let image: HTMLImageElement;
  try {
    image = await io.loadImage(`data:${type};base64,${base64}`);
  } catch (error) {
    throw error instanceof ImageDecodeError ? error : new ImageDecodeError('The image could not be decoded.', { cause: error });
  }
  const width = image.naturalWidth;
  const height = image.naturalHeight;
  if (width === 0 || height === 0) throw new ImageDecodeError('The image has no pixels.');
  const canvas = io.createCanvas();
  canvas.width = width;
  canvas.height = height;
  const context = canvas.getContext('2d');
  if (!context) throw new ImageDecodeError(`The image (${width}x${height}) is too large to scan.`);
  // JPEG has no alpha: its encoder turns transparent pixels black, which would send a black
  // page. Under a JPEG they stand for the white paper.
  if (type !== 'image/png') {
    context.fillStyle = '#ffffff';
    context.fillRect(0, 0, width, height);
  }
  context.drawImage(image, 0, 0);

  const pixels = type === 'image/png' ? await pngPixels(canvas) : opaquePixels(context, width, height);

  try {
    let blocks = await io.recognize(pixels);
    if (!isReadable(blocks)) {
      // A photo the recogniser could not read (grain, uneven light, a steeper angle) may read as
      // ink on paper; its boxes fit the original, which is what is painted and sent.
      const again = await readAsInk(io, context, width, height);
      if (isReadable(again)) blocks = again;
    }
    assertReadable(blocks);
    const lines = collectOcrLines(blocks);
    // Two passes over the report: every page's names first, then the painting.
    const own = pageNames(lines);
    paintRects(context, redactionRects(lines, turn ? await turn.share(own) : own));
  } catch (error) {
    if (error instanceof UnreadablePageError) throw error;
    console.warn('[scrubImagePii] failed:', error);
    throw new RecognitionError(error);
  }

  const dataUrl = type === 'image/png' ? canvas.toDataURL('image/png') : canvas.toDataURL('image/jpeg', 0.8);
  const payload = dataUrlPayload(dataUrl);
  // A canvas beyond the browser's limits encodes as "data:,".
  if (payload === '') throw new ImageDecodeError(`The image (${width}x${height}) is too large to encode.`);
  return payload;
}
