// Where the privacy scan paints: a pure function of the lines that text recognition found.
import { datePatterns, emailPattern, findLabel } from './piiPatterns';

// One recognised line; the box is in image pixels, x1/y1 being the right and bottom edges.
export interface OcrLine {
  text: string;
  x0: number;
  y0: number;
  x1: number;
  y1: number;
}

export interface Rect {
  x: number;
  y: number;
  width: number;
  height: number;
}

interface Bbox {
  x0: number;
  y0: number;
  x1: number;
  y1: number;
}

function list(value: unknown): unknown[] {
  return Array.isArray(value) ? value : [];
}

function field(value: unknown, key: string): unknown {
  return typeof value === 'object' && value !== null ? (value as Record<string, unknown>)[key] : undefined;
}

// Lines of the recognition result in reading order: block by block, paragraph by paragraph.
// Missing lists count as empty; a line without a usable box is skipped.
export function collectOcrLines(blocks: unknown): OcrLine[] {
  const lines: OcrLine[] = [];
  for (const block of list(blocks)) {
    for (const paragraph of list(field(block, 'paragraphs'))) {
      for (const line of list(field(paragraph, 'lines'))) {
        const text = field(line, 'text');
        const box = field(line, 'bbox') as Partial<Bbox> | undefined;
        if (typeof text !== 'string' || !box) continue;
        const { x0, y0, x1, y1 } = box;
        if (![x0, y0, x1, y1].every((n) => typeof n === 'number' && Number.isFinite(n))) continue;
        lines.push({ text, x0: x0!, y0: y0!, x1: x1!, y1: y1! });
      }
    }
  }
  return lines;
}

function codePoints(text: string): number {
  let n = 0;
  for (const _ of text) n++;
  return n;
}

// The rectangle after a personal-data label, or null when no label occurs on the line.
function labelRect(text: string, line: OcrLine): Rect | null {
  const label = findLabel(text);
  if (!label) return null;
  const fraction = codePoints(text.slice(0, label.end)) / codePoints(text);
  const endX = line.x0 + (line.x1 - line.x0) * fraction;
  return {
    x: endX + 10,
    y: line.y0 - 5,
    width: Math.max(800, line.x1 - endX + 400),
    height: line.y1 - line.y0 + 10,
  };
}

// A date or an e-mail address without a label blacks out the whole line.
function wholeLineRect(text: string, line: OcrLine): Rect | null {
  if (!emailPattern.test(text) && !datePatterns.some((pattern) => pattern.test(text))) return null;
  return {
    x: line.x0 - 5,
    y: line.y0 - 5,
    width: line.x1 - line.x0 + 10,
    height: line.y1 - line.y0 + 10,
  };
}

// A line with a label is blacked out from just after the label onwards; a line without one is
// blacked out whole when it holds a date or an e-mail address.
export function redactionRects(lines: readonly OcrLine[]): Rect[] {
  const rects: Rect[] = [];
  for (const line of lines) {
    const text = line.text.trim();
    if (text === '') continue;
    const rect = labelRect(text, line) ?? wholeLineRect(text, line);
    if (rect) rects.push(rect);
  }
  return rects;
}
