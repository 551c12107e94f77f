// Where the privacy scan paints: a pure function of the lines that text recognition found.
import { datePatterns, emailPattern, findLabel, nameParticles, type LabelMatch } from './piiPatterns';

// One recognised word: its text and its left and right edges in image pixels.
export interface OcrWord {
  text: string;
  x0: number;
  x1: number;
}

// One recognised line; the box is in image pixels, x1/y1 being the right and bottom edges.
export interface OcrLine {
  text: string;
  x0: number;
  y0: number;
  x1: number;
  y1: number;
  // The line's words in reading order, when the recogniser gave them.
  words?: OcrWord[];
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

function usableBox(value: unknown): Bbox | null {
  const box = field(value, 'bbox') as Partial<Bbox> | undefined;
  if (!box) return null;
  const { x0, y0, x1, y1 } = box;
  if (![x0, y0, x1, y1].every((n) => typeof n === 'number' && Number.isFinite(n))) return null;
  return { x0: x0!, y0: y0!, x1: x1!, y1: y1! };
}

function collectWords(line: unknown): OcrWord[] {
  const words: OcrWord[] = [];
  for (const word of list(field(line, 'words'))) {
    const text = field(word, 'text');
    const box = usableBox(word);
    if (typeof text === 'string' && text !== '' && box) words.push({ text, x0: box.x0, x1: box.x1 });
  }
  return words;
}

// Lines of the recognition result in reading order: block by block, paragraph by paragraph.
// Missing lists count as empty; a line without a usable box is skipped.
export function collectOcrLines(blocks: unknown): OcrLine[] {
  const lines: OcrLine[] = [];
  for (const block of list(blocks)) {
    for (const paragraph of list(field(block, 'paragraphs'))) {
      for (const line of list(field(paragraph, 'lines'))) {
        const text = field(line, 'text');
        const box = usableBox(line);
        if (typeof text !== 'string' || !box) continue;
        lines.push({ text, ...box, words: collectWords(line) });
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

// Where the value after a label starts on the image: the right edge of the word in which the
// label ends, as the recogniser measured it. A label that ends inside a word ("Name:John") ends
// at its share of that word. Only without usable word boxes is the position estimated from the
// share of characters in the line.
export function valueStartX(text: string, line: OcrLine, labelEnd: number): number {
  let cursor = 0;
  let found: { start: number; end: number; word: OcrWord } | null = null;
  for (const word of line.words ?? []) {
    const start = text.indexOf(word.text, cursor);
    if (start < 0) {
      // The words no longer line up with the text; those before the label's end still do.
      if (cursor < labelEnd) found = null;
      break;
    }
    cursor = start + word.text.length;
    if (start < labelEnd) found = { start, end: cursor, word };
  }
  if (found) {
    const { start, end, word } = found;
    if (end <= labelEnd) return word.x1;
    const share = codePoints(text.slice(start, labelEnd)) / codePoints(text.slice(start, end));
    return word.x0 + (word.x1 - word.x0) * share;
  }
  const share = codePoints(text.slice(0, labelEnd)) / codePoints(text);
  return line.x0 + (line.x1 - line.x0) * share;
}

// The rectangle after a personal-data label, or null when no label occurs on the line.
function labelRect(text: string, line: OcrLine, label: LabelMatch | null): Rect | null {
  if (!label) return null;
  const x = valueStartX(text, line, label.end);
  return {
    x,
    y: line.y0 - 5,
    width: Math.max(800, line.x1 - x + 400),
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

// The parts of a name that identify its bearer wherever they stand: letter runs of two or more
// (a hyphen or an apostrophe splits "O’Connor-Lindqvist"), lower-cased, particles and titles aside.
export function nameParts(name: string): string[] {
  const parts = name.toLowerCase().match(/[\p{L}\p{M}]{2,}/gu) ?? [];
  return parts.filter((p) => !nameParticles.has(p));
}

// The name after a name label: the rest of the line up to the next label, at most five words.
function labelledName(text: string, start: number): string {
  const rest = text.slice(start);
  const next = findLabel(rest);
  return (next ? rest.slice(0, next.start) : rest).trim().split(/\s+/).slice(0, 5).join(' ');
}

// Boxes of the words that hold a part of a known name, on a line with no other rule.
function nameWordRects(line: OcrLine, names: ReadonlySet<string>): Rect[] {
  if (names.size === 0) return [];
  return (line.words ?? [])
    .filter((word) => nameParts(word.text).some((part) => names.has(part)))
    .map((word) => ({ x: word.x0 - 5, y: line.y0 - 5, width: word.x1 - word.x0 + 10, height: line.y1 - line.y0 + 10 }));
}

// A line with a label is blacked out from just after the label onwards; a line without one is
// blacked out whole when it holds a date or an e-mail address, and otherwise word by word where
// it names the patient again. `names` gathers the parts of the names found after name labels,
// and may carry them from one page of a report to the next.
export function redactionRects(lines: readonly OcrLine[], names: Set<string> = new Set()): Rect[] {
  const found = lines.map((line) => {
    const text = line.text.trim();
    return { line, text, label: text === '' ? null : findLabel(text) };
  });
  for (const { text, label } of found) {
    if (label?.kind === 'name') for (const part of nameParts(labelledName(text, label.end))) names.add(part);
  }
  const rects: Rect[] = [];
  for (const { line, text, label } of found) {
    if (text === '') continue;
    const rect = labelRect(text, line, label) ?? wholeLineRect(text, line);
    if (rect) rects.push(rect);
    else rects.push(...nameWordRects(line, names));
  }
  return rects;
}
