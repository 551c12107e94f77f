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
const wordEnd = /[\p{L}\p{M}\p{N}]$/u;

// One alternative of a kind's pattern; the same construction as the backend's.
function labelSource(label: string): string {
  const needsSeparator = label.endsWith(':');
  const words = (needsSeparator ? label.slice(0, -1) : label).trim().split(/\s+/);
  const core = words.map(escapeText).join(blanks);
  const before = hanStart.test(label) ? '' : `(?<!${wordChar})`;
  if (needsSeparator) return `${before}${core}${separator}`;
  const after = !hanStart.test(label) && wordEnd.test(label) ? `(?!${wordChar})` : '';
  return `${before}${core}${after}(?:${separator})?`;
}

function kindPattern(labels: Record<string, string[]>): RegExp {
  const all = [...new Set(Object.values(labels).flat())];
  // Longer labels first, so that "patient name" wins over "patient:" at the same place.
  all.sort((a, b) => b.length - a.length || a.localeCompare(b));
  return new RegExp(all.map(labelSource).join('|'), 'giu');
}

const kinds = Object.keys(table.kinds) as PiiKind[];
const kindPatterns = new Map<PiiKind, RegExp>(kinds.map((k) => [k, kindPattern(table.kinds[k].labels)]));
const notAfter = new Map<PiiKind, Set<string>>(
  kinds.map((k) => [k, new Set<string>((table.kinds[k] as { notAfter?: string[] }).notAfter ?? [])]),
);

function precededByExcludedWord(text: string, start: number, kind: PiiKind): boolean {
  const words = notAfter.get(kind)!;
  if (words.size === 0) return false;
  const previous = /([\p{L}\p{M}\p{N}]+)[^\S\r\n]*$/u.exec(text.slice(0, start));
  return previous !== null && words.has(previous[1].toLowerCase());
}

function firstOfKind(text: string, kind: PiiKind): LabelMatch | null {
  for (const m of text.matchAll(kindPatterns.get(kind)!)) {
    if (precededByExcludedWord(text, m.index, kind)) continue;
    return { kind, start: m.index, end: m.index + m[0].length };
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
