// The raster layout: a picture of the analysis on screen, cut into strips of one page each.
import html2canvas from 'html2canvas';
import { flattenModernColors } from './cssColors';
import { CONTENT_HEIGHT_MM, CONTENT_WIDTH_MM, MARGIN_MM } from './page';

export const RASTER_BACKGROUND = '#eef2ff';
export const RASTER_SCALE = 2;

export interface Strip {
  y: number; // first picture row
  h: number; // rows in the strip
  heightMm: number; // height on the page at the full content width
}

// Rows of the picture that fit one page once the picture is scaled to the content width.
// Rounded down, so that a full strip never reaches past the bottom margin; the strip loop
// keeps going until every row is placed, so the last strip takes whatever is left.
export function stripRows(width: number): number {
  return Math.max(1, Math.floor((CONTENT_HEIGHT_MM * width) / CONTENT_WIDTH_MM));
}

export function planStrips(width: number, height: number): Strip[] {
  if (!(width >= 1 && height >= 1)) {
    throw new Error(`The picture of the analysis is empty (${width} x ${height} pixels).`);
  }
  const rows = stripRows(width);
  const strips: Strip[] = [];
  for (let y = 0; y < height; ) {
    const h = Math.min(rows, height - y);
    strips.push({ y, h, heightMm: (h / width) * CONTENT_WIDTH_MM });
    y += h;
  }
  return strips;
}

// The part of a PDF document that the raster layout uses.
export interface RasterDocument {
  addPage(): unknown;
  addImage(
    imageData: string,
    format: string,
    x: number,
    y: number,
    width: number,
    height: number,
    alias?: string,
    compression?: 'NONE' | 'FAST' | 'MEDIUM' | 'SLOW',
  ): unknown;
}

export type CanvasFactory = (width: number, height: number) => HTMLCanvasElement;

export const createCanvas: CanvasFactory = (width, height) => {
  const canvas = document.createElement('canvas');
  canvas.width = width;
  canvas.height = height;
  return canvas;
};

// The picture library finds the text baseline by lining up a 1 × 1 image of its own with a
// line of text in the live page; the page's stylesheet makes images blocks, which would drop
// every line of text in the picture by several pixels and cut the last one off. While the
// picture is taken, that one image is made inline again; nothing of the page matches it.
const PROBE_IMAGE_FIX = 'body > div > img[src^="data:image/gif;base64,R0lGODlhAQABAIAAAAAAAP"] { display: inline !important; }';

export async function takePicture(container: HTMLElement): Promise<HTMLCanvasElement> {
  const doc = container.ownerDocument;
  const fix = doc.createElement('style');
  fix.textContent = PROBE_IMAGE_FIX;
  doc.head.append(fix);
  try {
    return await html2canvas(container, {
      scale: RASTER_SCALE,
      useCORS: true,
      logging: false,
      backgroundColor: RASTER_BACKGROUND,
      onclone: (clone) => flattenModernColors(clone),
    });
  } finally {
    fix.remove();
  }
}

// The picture is painted on an opaque background from corner to corner. A canvas larger than the
// browser can hold is handed back all the same but stays empty: exporting it would write blank
// pages and report success.
export function assertPictureDrawn(picture: HTMLCanvasElement): void {
  const { width, height } = picture;
  let opaque = false;
  try {
    const ctx = picture.getContext('2d');
    opaque =
      ctx !== null &&
      width >= 1 &&
      height >= 1 &&
      ctx.getImageData(0, 0, 1, 1).data[3] === 255 &&
      ctx.getImageData(width - 1, height - 1, 1, 1).data[3] === 255;
  } catch {
    opaque = false;
  }
  if (!opaque) {
    throw new Error(`The picture of the analysis could not be drawn (${width} x ${height} pixels); it may be too long to export as a picture.`);
  }
}

// Places the picture on the document's pages, one strip canvas alive at a time.
export function layoutRaster(doc: RasterDocument, picture: HTMLCanvasElement, makeCanvas: CanvasFactory = createCanvas): void {
  assertPictureDrawn(picture);
  const width = picture.width;
  planStrips(width, picture.height).forEach((strip, index) => {
    if (index > 0) doc.addPage();
    const canvas = makeCanvas(width, strip.h);
    const ctx = canvas.getContext('2d');
    if (!ctx) throw new Error('No 2D canvas is available for the export picture.');
    ctx.fillStyle = RASTER_BACKGROUND;
    ctx.fillRect(0, 0, width, strip.h);
    ctx.drawImage(picture, 0, strip.y, width, strip.h, 0, 0, width, strip.h);
    const png = canvas.toDataURL('image/png');
    // Let the strip's pixels go before the next one is drawn.
    canvas.width = 0;
    canvas.height = 0;
    // Stored deflated: left raw, each full strip takes about 9 MB of the file.
    doc.addImage(png, 'PNG', MARGIN_MM, MARGIN_MM, CONTENT_WIDTH_MM, strip.heightMm, `strip-${index}`, 'FAST');
  });
}
