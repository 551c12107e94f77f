// The shared table of cases (pii_cases.json), run against the page's privacy scan: each case's
// lines are laid out as recognised lines of a page, and what the scan would black out must cover
// what the case removes and no character of what it keeps. The backend scrubber runs
// the same file, so the two matchers cannot drift apart.
import { describe, expect, it } from 'vitest';
import file from '../../../native/scrub/pii_cases.json';
import { redactionRects, type OcrLine, type Rect } from './redaction';

interface Case {
  what: string;
  lang: string;
  lines: string[];
  remove: string[];
  keep: string[];
}

const charWidth = 10;
const columnGap = 60;
const lineHeight = 20;
const lineStep = 30;

// A character's place on the page: the middle of its cell, or null for blanks.
type Place = { x: number; y: number } | null;

// The lines as a page shows them: a character 10 px wide, a blank 10 px, a tab or a run of two
// blanks or more a column gap; an empty line leaves a line's height free.
function page(lines: readonly string[]): { ocr: OcrLine[]; places: Place[][] } {
  const ocr: OcrLine[] = [];
  const places: Place[][] = [];
  lines.forEach((text, row) => {
    const y = row * lineStep;
    const words: NonNullable<OcrLine['words']> = [];
    const place: Place[] = [];
    let x = 0;
    for (const m of text.matchAll(/[^\s\u3000]+|\t|\u3000|[^\S\t\u3000]{2,}|[^\S\t\u3000]/gu)) {
      const part = m[0];
      if (/^[\s\u3000]+$/u.test(part)) {
        const width = part.length > 1 || part === '\t' || part === '\u3000' ? columnGap : charWidth;
        for (let k = 0; k < part.length; k++) place.push(null);
        x += width;
        continue;
      }
      words.push({ text: part, x0: x, x1: x + charWidth * part.length });
      for (let k = 0; k < part.length; k++, x += charWidth) place.push({ x: x + charWidth / 2, y: y + lineHeight / 2 });
    }
    places.push(place);
    if (words.length > 0) ocr.push({ text: words.map((w) => w.text).join(' '), x0: words[0].x0, y0: y, x1: words.at(-1)!.x1, y1: y + lineHeight, words });
  });
  return { ocr, places };
}

const inside = (p: { x: number; y: number }, r: Rect) => p.x > r.x && p.x < r.x + r.width && p.y > r.y && p.y < r.y + r.height;

// Every occurrence of `part` in the lines, as the places of its characters (blanks left out).
function occurrences(lines: readonly string[], places: Place[][], part: string): { x: number; y: number }[][] {
  const found: { x: number; y: number }[][] = [];
  lines.forEach((line, row) => {
    for (let at = line.indexOf(part); at >= 0; at = line.indexOf(part, at + 1)) {
      found.push(places[row].slice(at, at + part.length).filter((p): p is { x: number; y: number } => p !== null));
    }
  });
  return found;
}

// The characters of an occurrence split into its words, by the gaps between their places.
function wordsOf(chars: { x: number; y: number }[]): { x: number; y: number }[][] {
  const words: { x: number; y: number }[][] = [];
  chars.forEach((c, k) => {
    if (k === 0 || c.x - chars[k - 1].x > charWidth) words.push([]);
    words[words.length - 1].push(c);
  });
  return words;
}

const cases = (file as { cases: Case[] }).cases;

describe('the shared cases on the page', () => {
  it('has cases', () => {
    expect(cases.length).toBeGreaterThan(0);
  });

  it.each(cases.map((c) => [`${c.lang}: ${c.what}`, c] as const))('%s', (_, c) => {
    const { ocr, places } = page(c.lines);
    const rects = redactionRects(ocr);
    const painted = (p: { x: number; y: number }) => rects.some((r) => inside(p, r));
    for (const part of c.remove) {
      const found = occurrences(c.lines, places, part);
      expect(found.length, `"${part}" is not on one line of the case`).toBeGreaterThan(0);
      // A part of one word must go whole; a part of several words pins where a name stands
      // ("Grace was"), and goes when one of its words does.
      const words = part.trim().split(/[\s\u3000]+/u);
      for (const chars of found) {
        const gone = words.length === 1 ? chars.every(painted) : wordsOf(chars).some((w) => w.every(painted));
        expect(gone, `"${part}" is left readable`).toBe(true);
      }
    }
    for (const part of c.keep) {
      const found = occurrences(c.lines, places, part);
      expect(found.length, `"${part}" is not on one line of the case`).toBeGreaterThan(0);
      for (const chars of found) expect(chars.some(painted), `"${part}" is blacked out`).toBe(false);
    }
  });
});
