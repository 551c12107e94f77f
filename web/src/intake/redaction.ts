// Where the privacy scan paints: a pure function of the lines that text recognition found.
import { personalSpans, type FieldLine, type PiiSpan } from './piiFields';
import { findLabels } from './piiPatterns';
import { confidentWord } from './readablePage';

// One recognised word: its text, its left and right edges (and top and bottom, when given) in
// image pixels, and how sure the recogniser was of it (0 to 100), when it said.
export interface OcrWord {
  text: string;
  x0: number;
  x1: number;
  y0?: number;
  y1?: number;
  confidence?: number;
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
    const confidence = field(word, 'confidence');
    if (typeof text === 'string' && text !== '' && box) {
      words.push({ text, x0: box.x0, x1: box.x1, y0: box.y0, y1: box.y1, ...(typeof confidence === 'number' ? { confidence } : {}) });
    }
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

// A line's text as the field logic reads it, rebuilt from its word boxes: a gap between two
// words much wider than a blank is a column gap and reads as a tab. Each word keeps its place in
// the text, so that a range of the text is a range of the image.
interface Piece {
  start: number;
  end: number;
  x0: number;
  x1: number;
  y0?: number;
  y1?: number;
}

interface Layout {
  text: string;
  pieces: Piece[] | null; // null: no usable word boxes, positions are shares of the line box
  // Ranges of the words the recogniser could not read (script it has no model for, smudges).
  unsure: [number, number][];
}

function median(values: number[]): number {
  const v = [...values].sort((a, b) => a - b);
  return v.length === 0 ? 0 : v[Math.floor(v.length / 2)];
}

// `blank` is the page's usual blank between words (0: unknown).
export function lineLayout(line: OcrLine, blank = 0): Layout {
  const height = Math.max(1, line.y1 - line.y0);
  const all = (line.words ?? []).filter((w) => w.text.trim() !== '');
  const words = all.filter((w, i) => !specks(w, all[i - 1], all[i + 1], height));
  if (words.length === 0) return { text: line.text.trim(), pieces: null, unsure: [] };
  const gaps = words.slice(1).map((w, i) => w.x0 - words[i].x1);
  // A blank is narrower than the line is high; where the line gives enough gaps, a column gap is
  // also well beyond its usual blank.
  const columnGap = gaps.length >= 3 ? Math.max(Math.min(2.2 * median(gaps), 0.9 * height), 0.45 * height) : 0.9 * height;
  let text = '';
  const pieces: Piece[] = [];
  const unsure: [number, number][] = [];
  // Blanks about twice the page's usual one, as typed forms put two between a label and its value.
  const wide: number[] = [];
  words.forEach((w, i) => {
    if (i > 0) {
      if (gaps[i - 1] <= columnGap && blank > 0 && gaps[i - 1] >= doubleBlank * blank) wide.push(text.length);
      text += gaps[i - 1] > columnGap ? '\t' : ' ';
    }
    const t = w.text.trim();
    pieces.push({ start: text.length, end: text.length + t.length, x0: w.x0, x1: w.x1, y0: w.y0, y1: w.y1 });
    if (w.confidence !== undefined && w.confidence < confidentWord) unsure.push([text.length, text.length + t.length]);
    text += t;
  });
  // A label written without its separator before such a blank (Woman's name  Harriet NOWAK) ends
  // its cell there. Elsewhere the blank stays one: a wide blank misread inside a name would cut it.
  for (const at of wide) {
    const cell = `${text.slice(0, at)}\t${text.slice(at + 1)}`;
    if (findLabels(cell).some((l) => l.end === at)) text = cell;
  }
  return { text, pieces, unsure };
}

// A speck or a rule read as a word ("~~") between two words read well: noise in the gap between
// two cells, which would hide the gap and join the cells.
const confident = (w?: OcrWord) => w !== undefined && (w.confidence === undefined || w.confidence >= confidentWord);
function specks(w: OcrWord, before: OcrWord | undefined, after: OcrWord | undefined, height: number): boolean {
  return /^[~_]{1,3}$/u.test(w.text.trim()) && !confident(w) && w.x1 - w.x0 < 1.2 * height && confident(before) && confident(after);
}

// Two blanks read as one gap measure at least this many of the page's usual blanks; one blank
// seldom reaches it, even on a photo.
const doubleBlank = 1.45;

// The page's usual blank between two words of a line.
function usualBlank(lines: readonly OcrLine[]): number {
  const gaps: number[] = [];
  for (const l of lines) {
    const words = (l.words ?? []).filter((w) => w.text.trim() !== '');
    words.slice(1).forEach((w, i) => {
      const gap = w.x0 - words[i].x1;
      if (gap > 0) gaps.push(gap);
    });
  }
  return median(gaps);
}

function pageLayouts(lines: readonly OcrLine[]): Layout[] {
  const blank = usualBlank(lines);
  return lines.map((l) => lineLayout(l, blank));
}

function codePoints(text: string): number {
  let n = 0;
  for (const _ of text) n++;
  return n;
}

// The x of a position in a line: inside a word by its share of the word's characters; without
// word boxes by its share of the line's.
function xAt(layout: Layout, line: OcrLine, at: number, side: 'start' | 'end'): number {
  const share = (from: number, to: number, x0: number, x1: number) => {
    const whole = codePoints(layout.text.slice(from, to));
    return whole === 0 ? x0 : x0 + ((x1 - x0) * codePoints(layout.text.slice(from, at))) / whole;
  };
  if (!layout.pieces) return share(0, layout.text.length, line.x0, line.x1);
  const pieces = layout.pieces;
  for (const p of pieces) {
    if (at < p.start) return side === 'start' ? p.x0 : (pieces[pieces.indexOf(p) - 1]?.x1 ?? p.x0);
    if (at <= p.end) return share(p.start, p.end, p.x0, p.x1);
  }
  return pieces[pieces.length - 1].x1;
}

// Lines that stand beside each other: the next cell of a row is the nearest line to the right
// whose middle lies within this line's height.
function valueLineOf(lines: readonly OcrLine[], i: number): number | undefined {
  const a = lines[i];
  const height = a.y1 - a.y0;
  let best: number | undefined;
  lines.forEach((b, j) => {
    const middle = (b.y0 + b.y1) / 2;
    if (j === i || middle < a.y0 || middle > a.y1 || b.x0 < a.x1 - 2) return;
    if (best === undefined || b.x0 < lines[best].x0) best = j;
  });
  if (best !== undefined) return best;
  const below = lines[i + 1];
  return below && below.y0 >= (a.y0 + a.y1) / 2 && below.y0 - a.y1 < 1.5 * height ? i + 1 : undefined;
}

// A paragraph's gap: the step from the line before is well beyond the page's usual line step
// (a blank line), or the line does not stand below the one before (a new column or block).
function gapsBefore(lines: readonly OcrLine[]): boolean[] {
  const middle = (l: OcrLine) => (l.y0 + l.y1) / 2;
  const steps = lines.slice(1).map((b, i) => middle(b) - middle(lines[i]));
  const usual = median(steps.filter((s, i) => s > 0 && s < 3 * Math.max(1, lines[i + 1].y1 - lines[i + 1].y0)));
  return lines.map((b, i) => {
    if (i === 0) return true;
    const step = steps[i - 1];
    const height = Math.max(1, b.y1 - b.y0);
    return step <= 0 || step > (usual > 0 ? 1.5 * usual : 2 * height);
  });
}

// The height of the words a span covers, where recognition gave their boxes: on a photographed
// page the line leans, and its whole box, as high as the lean, would reach into the lines above
// and below beside the words.
function heightOf(layout: Layout, line: OcrLine, span: PiiSpan): [number, number] {
  const covered = (layout.pieces ?? []).filter((p) => p.start < span.end && p.end > span.start);
  if (covered.length === 0 || covered.some((p) => p.y0 === undefined || p.y1 === undefined || p.y1 <= p.y0)) return [line.y0, line.y1];
  return [Math.min(...covered.map((p) => p.y0!)), Math.max(...covered.map((p) => p.y1!))];
}

// How far a box may reach up and down: 5 px, but it stops 2 px short of the words of another
// line above or below it. On a tilted photo the lines' ink comes within a few pixels of each
// other, and a box's padding would cut the top off the result below.
function verticalRoom(lines: readonly OcrLine[], own: number, x0: number, x1: number, top: number, bottom: number): [number, number] {
  let up = 5;
  let down = 5;
  lines.forEach((l, i) => {
    if (i === own) return;
    for (const w of l.words ?? []) {
      if (w.y0 === undefined || w.y1 === undefined || w.x1 <= x0 || w.x0 >= x1 || w.text.trim() === '') continue;
      if (w.y0 + w.y1 > top + bottom) down = Math.min(down, Math.max(1, w.y0 - bottom - 2));
      else up = Math.min(up, Math.max(1, top - w.y1 - 2));
    }
  });
  return [up, down];
}

// Padded by 5 px, but sideways never more than a third of the way to a word that stays: a box
// that touches the next word makes it unreadable ("el" before a blacked date).
function rectOf(layout: Layout, line: OcrLine, span: PiiSpan, lines: readonly OcrLine[] = [line], own = 0): Rect {
  const x0 = xAt(layout, line, span.start, 'start');
  const x1 = Math.max(x0, xAt(layout, line, span.end, 'end'));
  const pieces = layout.pieces ?? [];
  const before = pieces.filter((p) => p.end <= span.start).at(-1);
  const after = pieces.find((p) => p.start >= span.end);
  // Inside a word ("(21/06/2026)"), the characters that stay are a letter's width away.
  const within = (at: number) => pieces.find((p) => at > p.start && at < p.end);
  const letter = (p: Piece) => (p.x1 - p.x0) / Math.max(1, codePoints(layout.text.slice(p.start, p.end)));
  const inStart = within(span.start);
  const inEnd = within(span.end);
  const left = inStart ? Math.min(5, letter(inStart) / 4) : before ? Math.min(5, Math.max(1, (x0 - before.x1) / 3)) : 5;
  const right = inEnd ? Math.min(5, letter(inEnd) / 4) : after ? Math.min(5, Math.max(1, (after.x0 - x1) / 3)) : 5;
  const [top, bottom] = heightOf(layout, line, span);
  const [up, down] = verticalRoom(lines, own, x0 - left, x1 + right, top, bottom);
  return { x: x0 - left, y: top - up, width: x1 - x0 + left + right, height: bottom - top + up + down };
}

function fieldLines(lines: readonly OcrLine[], layouts: readonly Layout[]): FieldLine[] {
  const gaps = gapsBefore(lines);
  return lines.map((_, i) => ({ text: layouts[i].text, valueLine: valueLineOf(lines, i), gapBefore: gaps[i], unsure: layouts[i].unsure }));
}

// A name in a script the recogniser has no model for (Han on a page of English labels) comes
// back as different garbage wherever it stands, so its text cannot be looked for again. What is
// remembered of it is its shape: its width over its height, carried with the report's names
// behind this mark.
const unreadableNameMark = '\u{FFFC}';

function pieceAspect(p: Piece, line: OcrLine): number {
  const height = p.y0 !== undefined && p.y1 !== undefined && p.y1 > p.y0 ? p.y1 - p.y0 : line.y1 - line.y0;
  return (p.x1 - p.x0) / Math.max(1, height);
}

// The unreadable values of name labels on one line, as the aspects of their words. A name whose
// first word was read is no unreadable name: one smudged word of it ("Pinto" on a photo) would
// otherwise take every unsure word of the report's result lines with it.
const latinNameWord = /^(?=\p{Lu})\p{Script=Latin}\p{Ll}{3,}[.,;]?$/u;

function unreadableNameAspects(layout: Layout, line: OcrLine): number[] {
  if (!layout.pieces || layout.unsure.length === 0) return [];
  const labels = findLabels(layout.text);
  const out: number[] = [];
  labels.forEach((label, k) => {
    if (label.kind !== 'name' || label.letter) return;
    const tab = layout.text.indexOf('\t', label.end);
    const end = Math.min(labels[k + 1]?.start ?? layout.text.length, tab < 0 ? layout.text.length : tab);
    const valueStart = layout.pieces!.find((p) => p.start >= label.end && p.start < end)?.start;
    const first = layout.unsure.find(([s]) => s === valueStart);
    // Nor is a Latin name the model was unsure of for an accent ("Esperanca"): it reads as a
    // capitalised word, is remembered as such, and its shape would match any unsure result word.
    if (first && latinNameWord.test(layout.text.slice(first[0], first[1]))) return;
    const piece = first && layout.pieces!.find((p) => p.start === first[0]);
    if (piece) out.push(pieceAspect(piece, line));
  });
  return out;
}

// A result line's marks: a unit, a percent, a decimal, a range. Such a line keeps its words.
const resultMark = /[%‰µ]|\p{L}\/\p{L}|\/\p{L}|\d[.,]\d|\d\s*[-–]\s*\d/u;

// Where a name label's value could not be read, the words recognition could not read elsewhere
// on the report's pages, shaped like that name or its given part (at least half as wide), on
// lines that hold no result; neither labels nor what is already blacked.
function unreadableNameSpans(lines: readonly OcrLine[], layouts: readonly Layout[], aspects: readonly number[], taken: readonly PiiSpan[]): PiiSpan[] {
  if (aspects.length === 0) return [];
  const out: PiiSpan[] = [];
  layouts.forEach((layout, i) => {
    if (!layout.pieces || layout.unsure.length === 0) return;
    let readable = '';
    let at = 0;
    for (const [s, e] of layout.unsure) {
      readable += `${layout.text.slice(at, s)} `;
      at = e;
    }
    if (resultMark.test(readable + layout.text.slice(at))) return;
    const labels = findLabels(layout.text);
    const overlaps = (r: { start: number; end: number }, s: number, e: number) => r.start < e && r.end > s;
    for (const [s, e] of layout.unsure) {
      const piece = layout.pieces.find((p) => p.start === s);
      if (!piece || labels.some((l) => overlaps(l, s, e)) || taken.some((t) => t.line === i && overlaps(t, s, e))) continue;
      const aspect = pieceAspect(piece, lines[i]);
      if (aspects.some((a) => aspect >= 0.5 * a && aspect <= 1.3 * a)) out.push({ line: i, start: s, end: e });
    }
  });
  return out;
}

// The parts of the names that one page's labels, titles and letter lines give: the first of the
// scan's two passes over a report's pages.
export function pageNames(lines: readonly OcrLine[]): Set<string> {
  const names = new Set<string>();
  const layouts = pageLayouts(lines);
  personalSpans(fieldLines(lines, layouts), names);
  layouts.forEach((layout, i) => {
    for (const aspect of unreadableNameAspects(layout, lines[i])) names.add(`${unreadableNameMark}${aspect}`);
  });
  return names;
}

// What to black out on one page: the values after personal-data labels up to the next field,
// and dates, phone numbers, e-mail addresses, identifiers and the patient's names wherever they
// stand, each by its own words. `names` holds the name parts found on the report's other pages.
export function redactionRects(lines: readonly OcrLine[], names: ReadonlySet<string> = new Set()): Rect[] {
  const layouts = pageLayouts(lines);
  const plain = new Set<string>();
  const aspects: number[] = [];
  for (const n of names) {
    if (n.startsWith(unreadableNameMark)) aspects.push(Number(n.slice(unreadableNameMark.length)));
    else plain.add(n);
  }
  layouts.forEach((layout, i) => aspects.push(...unreadableNameAspects(layout, lines[i])));
  const spans = personalSpans(fieldLines(lines, layouts), plain);
  spans.push(...unreadableNameSpans(lines, layouts, aspects, spans));
  return spans.map((span) => rectOf(layouts[span.line], lines[span.line], span, lines, span.line));
}
