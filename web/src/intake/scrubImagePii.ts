// The privacy scan of one image: recognise its lines, black out what follows a personal-data
// label and every line holding a date, and re-encode it. A page the recognition could not read
// is refused (UnreadablePageError), never handed back unpainted.
import { dataUrlPayload } from './base64';
import type { ImageType } from './imageType';
import { assertReadable, UnreadablePageError } from './readablePage';
import { collectOcrLines, redactionRects, type Rect } from './redaction';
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

// The patient's name as the pages of one report have found it so far. Pages are recognised
// side by side but painted in page order, so each page knows the names of the pages before it.
export interface NameMemory {
  // Taken when a page's scan starts, in page order: `ready` gives the names once the pages
  // before have been painted; `done` lets the next page go on.
  take(): { ready: Promise<Set<string>>; done(): void };
}

export function nameMemory(): NameMemory {
  const names = new Set<string>();
  let previous: Promise<void> = Promise.resolve();
  return {
    take() {
      const before = previous;
      let done: () => void = () => {};
      previous = new Promise<void>((resolve) => (done = resolve));
      return { ready: before.then(() => names), done };
    },
  };
}

export async function scrubImagePii(base64: string, type: ImageType, io: ImageScanIo, names?: NameMemory): Promise<string> {
  const turn = names?.take();
  try {
    return await scan(base64, type, io, turn?.ready);
  } finally {
    turn?.done();
  }
}

async function scan(base64: string, type: ImageType, io: ImageScanIo, names?: Promise<Set<string>>): Promise<string> {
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
    const blocks = await io.recognize(pixels);
    assertReadable(blocks);
    paintRects(context, redactionRects(collectOcrLines(blocks), await names));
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
