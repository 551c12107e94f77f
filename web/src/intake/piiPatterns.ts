// The privacy scan's rules: personal-data labels from the table the backend scrubber reads too,
// and the date forms that black out a whole line.
import table from '../../../native/src/lib/scrub/pii_labels.json';

export type PiiKind = keyof typeof table.kinds;

// A label found in a line: [start, end) covers the label and its separator, so the value
// starts at `end` (the blanks after the separator included in the value).
export interface LabelMatch {
  kind: PiiKind;
  start: number;
  end: number;
}

const blanks = '[^\\S\\r\\n]*';
const wordChar = '[\\p{L}\\p{M}\\p{N}]';
const separator = `${blanks}[${table.separators.map(escapeInClass).join('')}]`;

function escapeInClass(c: string): string {
  return /[\\\]\-^]/.test(c) ? `\\${c}` : c;
}

function escapeText(text: string): string {
  return text.replace(/[\\^$.*+?()[\]{}|/]/g, '\\$&');
}

const hanStart = /^\p{Script=Han}/u;
const wordCharAtStart = new RegExp(`^${wordChar}`, 'u');
const wordCharAtEnd = new RegExp(`${wordChar}$`, 'u');
const lastWord = new RegExp(`(${wordChar}+)${blanks}$`, 'u');

// One label of a kind. The word-boundary checks are made here rather than as lookarounds in the
// pattern: a Unicode letter class repeated in hundreds of alternatives made each pattern take
// about a third of a second to compile, and the engine compiles each one several times.
interface Label {
  pattern: RegExp; // sticky: the label's words in group 1, then its separator
  boundaryBefore: boolean;
  boundaryAfter: boolean;
}

// Matches what the backend's pattern for the label matches.
function makeLabel(label: string): { core: string; label: Label } {
  const needsSeparator = label.endsWith(':');
  const words = (needsSeparator ? label.slice(0, -1) : label).trim().split(/\s+/);
  const core = words.map(escapeText).join(blanks);
  const han = hanStart.test(label);
  const tail = needsSeparator ? separator : `(?:${separator})?`;
  return {
    core,
    label: {
      pattern: new RegExp(`(${core})${tail}`, 'iuy'),
      boundaryBefore: !han,
      boundaryAfter: !needsSeparator && !han && wordCharAtEnd.test(label),
    },
  };
}

interface KindRules {
  // Where any of the kind's labels may start; lookaround-free so that it compiles fast.
  start: RegExp;
  // Longer labels first, so that "patient name" wins over "patient:" at the same place.
  labels: Label[];
  notAfter: Set<string>;
}

function kindRules(kind: PiiKind): KindRules {
  const entry = table.kinds[kind] as { labels: Record<string, string[]>; notAfter?: string[] };
  const all = [...new Set(Object.values(entry.labels).flat())];
  all.sort((a, b) => b.length - a.length || a.localeCompare(b));
  const made = all.map(makeLabel);
  return {
    start: new RegExp(made.map((m) => m.core).join('|'), 'giu'),
    labels: made.map((m) => m.label),
    notAfter: new Set(entry.notAfter ?? []),
  };
}

const kinds = Object.keys(table.kinds) as PiiKind[];
const rules = new Map<PiiKind, KindRules>(kinds.map((k) => [k, kindRules(k)]));

// The two code units on either side cover a whole code point, surrogate pairs included.
function wordCharBefore(text: string, at: number): boolean {
  return at > 0 && wordCharAtEnd.test(text.slice(Math.max(0, at - 2), at));
}

function wordCharAfter(text: string, at: number): boolean {
  return wordCharAtStart.test(text.slice(at, at + 2));
}

// The first of the kind's labels that stands at `at`, as [start, end), or null.
function labelAt(text: string, at: number, labels: readonly Label[]): [number, number] | null {
  const before = wordCharBefore(text, at);
  for (const label of labels) {
    if (label.boundaryBefore && before) continue;
    label.pattern.lastIndex = at;
    const m = label.pattern.exec(text);
    if (!m) continue;
    if (label.boundaryAfter && m[0].length === m[1].length && wordCharAfter(text, at + m[1].length)) continue;
    return [at, at + m[0].length];
  }
  return null;
}

function precededByExcludedWord(text: string, start: number, words: ReadonlySet<string>): boolean {
  if (words.size === 0) return false;
  const previous = lastWord.exec(text.slice(0, start));
  return previous !== null && words.has(previous[1].toLowerCase());
}

function firstOfKind(text: string, kind: PiiKind): LabelMatch | null {
  const { start, labels, notAfter } = rules.get(kind)!;
  start.lastIndex = 0;
  for (let m = start.exec(text); m; m = start.exec(text)) {
    const found = labelAt(text, m.index, labels);
    if (!found) {
      start.lastIndex = m.index + (text.codePointAt(m.index)! > 0xffff ? 2 : 1);
      continue;
    }
    if (!precededByExcludedWord(text, found[0], notAfter)) return { kind, start: found[0], end: found[1] };
    start.lastIndex = found[1];
  }
  return null;
}

// The first personal-data label in the text (the earliest; at equal starts the longest), or null.
export function findLabel(text: string): LabelMatch | null {
  let best: LabelMatch | null = null;
  for (const kind of kinds) {
    const m = firstOfKind(text, kind);
    if (m && (!best || m.start < best.start || (m.start === best.start && m.end > best.end))) best = m;
  }
  return best;
}

export const emailPattern = new RegExp(table.emailPattern, 'u');

// Words that may stand in a name without being part of it (particles, titles), lower-cased.
export const nameParticles: ReadonlySet<string> = new Set(table.nameParticles.map((p) => p.toLowerCase()));

// Plain (non-unicode) expressions on purpose: \d and \b are ASCII-only here.
export const datePatterns: readonly RegExp[] = [
  /\b\d{1,2}[/\-]\d{1,2}[/\-]\d{2,4}\b/,
  /\b\d{4}[/\-]\d{2}[/\-]\d{2}\b/,
];
