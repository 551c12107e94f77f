// The privacy scan's labels and shapes: the personal-data labels and the other fields' labels
// from the table the backend scrubber reads too, matched as the English recognition model reads
// them, and the shapes of dates, phone numbers and e-mail addresses.
import table from '../../../native/scrub/pii_labels.json';

export type PiiKind = keyof typeof table.kinds;

// A label found in a line: [start, end) covers the label and its separator, so the value starts
// at `end`. `kind` is null for a field that is not personal (sex, age, ward, ...): it only ends
// the value before it.
export interface LabelMatch {
  kind: PiiKind | null;
  start: number;
  end: number;
  letter?: boolean;
  // A name, then after its comma the person's address (नाम व पता: सुनीता देवी, ग्राम रामपुर).
  address?: boolean;
}

// How the English model reads the letters it has no glyphs for, beyond dropping the accent:
// "Endereço" comes back as "Enderego", "Dirección" as "Direccién" or "Direccidn", "Prontuário"
// as "Prontuério", "Cartão" as "Cartdo", "mãe" as "m&e". Each entry lists the folded letters a label's letter
// may be read as.
const ocrReadings: Record<string, string> = {
  ç: 'cg',
  ó: 'oed',
  ò: 'oe',
  ô: 'oe',
  õ: 'oe',
  é: 'e',
  è: 'e',
  ê: 'e',
  á: 'aed',
  à: 'ae',
  â: 'ae',
  ã: 'aed&',
  í: 'il1|',
  ì: 'il1|',
  ú: 'u',
  ñ: 'n',
  // The glyphs it confuses in any script: O and 0; l, I, 1 and the bar; a slash read as J or f
  // ("A/A" as "AJA", "C/o" as "Cfo").
  '/': '/jl1|f',
  o: 'o0',
  l: 'li1|',
  i: 'il1|',
};

// The ordinal sign of "Nº" comes back as one or two signs of its size: 2, 9, @, ©, ?, e, "92", "©@".
export const ordinalReading = '[o0°º29@©®?e]{1,2}';
// "Nº" standing before a number as the recogniser reads it ("n?", "N2", "n°"), over unfolded text.
export const numberSignRead = new RegExp(`^n\\.?${ordinalReading}\\.?(?=[^\\S\\r\\n]|$)`, 'iu');
// Over folded text (Numéro and Número fold to "numero"); the ordinal's readings hold the "o" of "No".
const numberSign =
  `n(?:\\.?(?:${ordinalReading})\\.?|\\.|r\\.?|um\\.?|umero)` +
  `(?:[^\\S\\r\\n]*(?:(?:de[^\\S\\r\\n]+la|des|de|du|da|das|do|dos|del)(?![\\p{L}\\p{M}])|de[^\\S\\r\\n]+l['’]|d['’]))?`;
// "rn" and "m" read as each other ("Sumame" for "Surname", "Nurn" for "Num").
const rnReading = '(?:rn|m)';

// Folds one UTF-16 unit: lower case without accents, one unit for one, so that positions in the
// folded text are positions in the text.
function foldUnit(c: string): string {
  const lower = c.toLowerCase();
  if (lower.length !== 1) return c;
  const base = lower.normalize('NFD')[0];
  return base < '\u0080' && /[a-z]/.test(base) ? base : lower;
}

const foldCache = new Map<string, string>();
export function fold(text: string): string {
  let out = '';
  for (let i = 0; i < text.length; i++) {
    const c = text[i];
    if (c < '\u0080') {
      out += c >= 'A' && c <= 'Z' ? c.toLowerCase() : c;
      continue;
    }
    let f = foldCache.get(c);
    if (f === undefined) foldCache.set(c, (f = foldUnit(c)));
    out += f;
  }
  return out;
}

const blanks = '[^\\S\\r\\n]*';
const wordChar = '[\\p{L}\\p{M}\\p{N}]';
// A column gap ends a cell: a tab, a run of two blanks or more, or an ideographic blank.
export const cellGap = /\t|\u3000|[^\S\r\n]{2,}/gu;
const gapAhead = `(?=${blanks}(?:\\t|\\u3000|[^\\S\\r\\n]{2,}|$))`;
// Forms also write the colon with a dash after it ("Name:- ").
const separator = `${blanks}[${table.separators.map(escapeInClass).join('')}](?:[\\-–](?!\\d))?`;

function escapeInClass(c: string): string {
  return /[\\\]\-^]/.test(c) ? `\\${c}` : c;
}

function escapeText(text: string): string {
  return text.replace(/[\\^$.*+?()[\]{}|/]/g, '\\$&');
}

// Words of the table as one alternation, each matched as written, the longest first.
export const alternatives = (words: readonly string[]) =>
  [...new Set(words)]
    .sort((a, b) => b.length - a.length)
    .map(escapeText)
    .join('|');

// One letter of a label as a pattern over folded text: the letter and its readings.
function letterPattern(c: string): string {
  if (c === 'º' || c === '°') return ordinalReading;
  const readings = new Set([fold(c), ...(ocrReadings[c] ?? ''), ...(ocrReadings[fold(c)] ?? '')]);
  if (readings.size === 1) return escapeText(fold(c));
  return `[${[...readings].map(escapeInClass).join('')}]`;
}

// A word of a label as a pattern: its letters, with "rn" and "m" taken for each other in words
// of four letters or more; in a shorter one the reading makes a unit of it ("MRN" as the "mm" of
// "/mm³").
function wordPattern(word: string, han: boolean): string {
  // The number sign as forms write it: nº, n°, n.º, No, N., Nr, Num., Numéro, Número; and the
  // particle after it, written or not (N° de dossier, Nº do processo, N° d'épisode).
  if (/^n\.?[º°]$/u.test(word)) return numberSign;
  const letters = [...word];
  const out: string[] = [];
  const readRn = !han && letters.length > 3;
  for (let i = 0; i < letters.length; i++) {
    const c = fold(letters[i]);
    if (readRn && (c === 'm' || (c === 'r' && fold(letters[i + 1] ?? '') === 'n'))) {
      out.push(rnReading);
      if (c === 'r') i++;
      continue;
    }
    // In a longer word, an accented letter may come back as one or two signs of any kind
    // ("Cidadão" as "Cidad&do"): the rest of the word still names the label.
    const accented = !han && letters.length > 4 && letters[i].toLowerCase() !== c && /^[a-z]$/u.test(c);
    out.push(accented ? `(?:${letterPattern(letters[i])}|[^\\s:：]{1,2})` : letterPattern(letters[i]));
  }
  return out.join(han ? blanks : '');
}

const hanChar = /\p{Script=Han}/u;
const wordCharAtStart = new RegExp(`^${wordChar}`, 'u');
const wordCharAtEnd = new RegExp(`${wordChar}$`, 'u');
const lastWord = new RegExp(`(${wordChar}+)${blanks}$`, 'u');

// One label. The word-boundary checks are made here rather than as lookarounds in the pattern:
// a Unicode letter class repeated in hundreds of alternatives made each pattern slow to compile.
interface Label {
  pattern: RegExp; // sticky, over folded text: the label's words in group 1, then its separator
  boundaryBefore: boolean;
  boundaryAfter: boolean;
  needsSeparator: boolean;
  // Han text has no blanks between words, so a Han label inside a run of it may be a word of a
  // sentence (患者家属已知情): a personal one counts where a field starts (the line's start, after
  // a blank, a tab or a table's bar), or anywhere with its separator after it (姓名：王小明性别：男).
  fieldStart: boolean;
  // A label of a number counts inside a run of Han text too where a digit follows it: no word of a
  // sentence is glued to a number (，住院号20264471，).
  beforeDigits: boolean;
}

function makeLabel(label: string, personal: boolean, number = false): { core: string; label: Label } {
  const needsSeparator = label.endsWith(':');
  const words = (needsSeparator ? label.slice(0, -1) : label).trim().split(/\s+/);
  const han = hanChar.test(label[0]);
  // Forms space out the letters of a Han label to fill a column ("姓　　名").
  const core = words.map((w) => wordPattern(w, han)).join(blanks);
  // A label that needs a separator may go without one where a column gap follows it.
  // A short note in brackets may stand between a label and its separator ("Date of Birth (dd.mm.yyyy):").
  // After a label of another script, so may its Han gloss ("Surname 姓:", "Given Name 名:").
  const gloss = !han && /[a-z.]$/u.test(fold(label.replace(/:$/, ''))) ? '|[\\u3400-\\u9fff\\uf900-\\ufaff]{1,4}' : '';
  const note = `(?:${blanks}(?:\\([^()\\n]{1,30}\\)${gloss})(?=${separator}))?`;
  // So may it before a column gap ("Name (PRINT)      BRENDA MOON").
  const tail = needsSeparator ? `(?:${note}${separator}|(?:${blanks}\\([^()\\n]{1,40}\\))?${gapAhead})` : `(?:${note}${separator})?`;
  return {
    core,
    label: {
      pattern: new RegExp(`(${core})${tail}`, 'uy'),
      boundaryBefore: !han,
      boundaryAfter: !needsSeparator && !han && wordCharAtEnd.test(label),
      needsSeparator,
      fieldStart: han && personal && !needsSeparator,
      beforeDigits: han && number,
    },
  };
}

interface KindRules {
  kind: PiiKind | null;
  // Where any of the kind's labels may start; lookaround-free so that it compiles fast.
  start: RegExp;
  // Longer labels first, so that "patient name" wins over "patient:" at the same place.
  labels: Label[];
  notAfter: Set<string>;
}

function labelList(labels: unknown): string[] {
  if (Array.isArray(labels)) return labels.filter((l): l is string => typeof l === 'string');
  if (typeof labels === 'object' && labels !== null) return Object.values(labels).flatMap(labelList);
  return [];
}

function rulesOf(kind: PiiKind | null, labels: string[], notAfter: string[]): KindRules {
  const all = [...new Set(labels.map((l) => l.toLowerCase()))];
  all.sort((a, b) => b.length - a.length || a.localeCompare(b));
  const number = kind !== null && ['code', 'phone', 'date', 'postcode'].includes((table.kinds[kind] as { value?: string }).value ?? '');
  const made = all.map((l) => makeLabel(l, kind !== null, number));
  return {
    kind,
    start: new RegExp(made.map((m) => m.core).join('|'), 'gu'),
    labels: made.map((m) => m.label),
    notAfter: new Set(notAfter.map((w) => fold(w))),
  };
}

export const kinds = Object.keys(table.kinds) as PiiKind[];

// The table's lists beyond the labels (honorifics, months, shapes), where it has them.
const extra = table as unknown as Record<string, unknown> & { addressShapes?: unknown };

// The fields that are not personal, kept in the table beside the personal ones.
function otherFieldLabels(): string[] {
  const t = table as unknown as Record<string, unknown>;
  return labelList(t.otherFields ?? t.otherLabels ?? t.fields);
}

interface NameEntry {
  bareLabels?: string[];
  surnameFirstLabels?: string[];
  letterLabels?: string[];
}
const nameEntry = (table.kinds as Record<string, unknown>).name as NameEntry | undefined;

// Name labels that also stand without a separator before a single blank and a capitalised word,
// where a form printed on one line lost its tabs ("NOM MERCIER").
const postpositions: ReadonlySet<string> = new Set(labelList(extra.postpositions));
const postpositionAhead = (text: string, at: number) => postpositions.has(/^[\p{L}\p{M}]*/u.exec(text.slice(at))![0]);
export const bareLabelRules = rulesOf(
  'name' as PiiKind,
  labelList(nameEntry?.bareLabels).map((l) => l.replace(/:$/, '')),
  labelList((nameEntry as { notAfter?: string[] } | undefined)?.notAfter),
);
// Words too common to stand bare before any capital (Patient Information) label a name only before
// a surname in capitals and its comma (Patient PRITCHARD, Eleanor Anne).
const surnameFirstRules = rulesOf('name' as PiiKind, labelList(nameEntry?.surnameFirstLabels), []);
const surnameFirstAhead = /^[^\S\r\n]+\p{Lu}[\p{Lu}'’\-]+,[^\S\r\n]*\p{Lu}/u;
const bareNumberRules: KindRules[] = (Object.keys(table.kinds) as PiiKind[])
  .filter((k) => k !== 'name')
  .map((k) => [k, labelList((table.kinds[k] as { bareLabels?: string[] }).bareLabels)] as const)
  .filter(([, labels]) => labels.length > 0)
  .map(([k, labels]) => rulesOf(k, labels, []));

// Lines of letters that may name the patient (Re:, cc:, Objet :): a name only with two name words,
// one of them in capitals.
const letterLabels = labelList(nameEntry?.letterLabels);

const allRules: KindRules[] = [
  ...kinds.map((k) => {
    const entry = table.kinds[k] as { labels: Record<string, string[]>; notAfter?: string[] };
    return rulesOf(k, labelList(entry.labels), entry.notAfter ?? []);
  }),
  ...(otherFieldLabels().length > 0 ? [rulesOf(null, otherFieldLabels(), [])] : []),
];

// The two code units on either side cover a whole code point, surrogate pairs included.
function wordCharBefore(text: string, at: number): boolean {
  return at > 0 && wordCharAtEnd.test(text.slice(Math.max(0, at - 2), at));
}

function wordCharAfter(text: string, at: number): boolean {
  return wordCharAtStart.test(text.slice(at, at + 2));
}

// A field's number may stand before its label at a line's start (10 - Nome, 8 Nome do Paciente).
const fieldNumber = /^[^\S\r\n]*\p{N}{1,3}(?:[^\S\r\n]*[-–.)]|[^\S\r\n])[^\S\r\n]*$/u;

function atCellStart(text: string, at: number): boolean {
  let k = at;
  while (k > 0 && /[^\S\r\n]/u.test(text[k - 1])) k--;
  const lineStart = Math.max(text.lastIndexOf('\n', at - 1), text.lastIndexOf('\r', at - 1)) + 1;
  if (fieldNumber.test(text.slice(lineStart, at))) return true;
  return k === 0 || text[k - 1] === '\n' || text[k - 1] === '\r' || at - k >= 2 || /[\t\u3000]/u.test(text.slice(k, at));
}

const hanFieldStart = (text: string, at: number) => at === 0 || /[\s|｜│]/u.test(text[at - 1]);
// A Han label that ends a run starting a field, before a single blank and more Han text (死者姓名 杨丽娟); at
// the end of a field's value (关系：配偶 陳大明) it is a word.
function endsHanField(text: string, at: number, end: number): boolean {
  if (!/^ \p{Script=Han}/u.test(text.slice(end, end + 3))) return false;
  let k = at;
  while (k > 0 && /\p{Script=Han}/u.test(text[k - 1])) k--;
  return hanFieldStart(text, k);
}
const digitAhead = (text: string, at: number) => /^[^\S\r\n]*\p{N}/u.test(text.slice(at, at + 8));
const gapAt = (text: string, at: number) => /^(?:\t|\u3000|[^\S\r\n]{2})/u.test(text.slice(at, at + 2));

function labelAt(folded: string, at: number, labels: readonly Label[]): [number, number] | null {
  const before = wordCharBefore(folded, at);
  for (const label of labels) {
    if (label.boundaryBefore && before) continue;
    label.pattern.lastIndex = at;
    const m = label.pattern.exec(folded);
    if (!m) continue;
    if (label.boundaryAfter && m[0].length === m[1].length && wordCharAfter(folded, at + m[1].length)) continue;
    // Without its separator, before a gap or the line's end, a label stands at the start of a cell:
    // inside a run of words it is a word ("Francisca Nascimento").
    if (label.needsSeparator && m[0].length === m[1].length && !atCellStart(folded, at)) continue;
    if (label.fieldStart && m[0].length === m[1].length && !hanFieldStart(folded, at) && !gapAt(folded, at + m[0].length) && !(label.beforeDigits && digitAhead(folded, at + m[0].length)) && !endsHanField(folded, at, at + m[0].length)) continue;
    // A hyphen glued between letters and digits joins a code (HC-889123), it separates no label.
    if (/^[\-–]$/u.test(m[0].slice(m[1].length)) && /^[\p{L}\p{N}]/u.test(folded.slice(at + m[0].length, at + m[0].length + 1))) continue;
    return [at, at + m[0].length];
  }
  return null;
}

function precededByExcludedWord(folded: string, start: number, words: ReadonlySet<string>): boolean {
  if (words.size === 0) return false;
  const previous = lastWord.exec(folded.slice(0, start));
  return previous !== null && words.has(previous[1]);
}

function allOfKind(folded: string, rules: KindRules, out: LabelMatch[]): void {
  const { start, labels, notAfter, kind } = rules;
  start.lastIndex = 0;
  for (let m = start.exec(folded); m; m = start.exec(folded)) {
    const found = labelAt(folded, m.index, labels);
    if (!found) {
      start.lastIndex = m.index + (folded.codePointAt(m.index)! > 0xffff ? 2 : 1);
      continue;
    }
    // A Han label stands for itself, whatever heading runs into it.
    if (hanChar.test(folded[found[0]]) || !precededByExcludedWord(folded, found[0], notAfter)) out.push({ kind, start: found[0], end: found[1] });
    start.lastIndex = Math.max(found[1], m.index + 1);
  }
}

const bareNumberAhead = new RegExp(`^[^\\S\\r\\n]+(?:(?:n\\.?${ordinalReading}|nr|num|número|numéro|numero)\\.?[^\\S\\r\\n]*[.:]?[^\\S\\r\\n]*)?\\+?\\(?\\p{Nd}`, 'iu');
const capitalAhead = /^[^\S\r\n]+\p{Lu}/u;
// A place's name may follow its small word (Município de Luanda, Província do Bengo). The label also
// stands after a comma (Município de Cacuaco, Província de Luanda; ..., bairro Centro).
const placeAhead = /^[^\S\r\n]+(?:de|do|da|dos|das|del)[^\S\r\n]+\p{Lu}/u;
const valueShapeOf = (kind: PiiKind): string => (table.kinds[kind] as { value?: string }).value ?? '';

const letterRules = letterLabels.length > 0 ? rulesOf('name' as PiiKind, letterLabels, []) : null;
const nameAddressLabels = labelList((nameEntry as { nameAndAddressLabels?: string[] } | undefined)?.nameAndAddressLabels);
const nameAddressRules = nameAddressLabels.length > 0 ? rulesOf('name' as PiiKind, nameAddressLabels, []) : null;

// Every label of the line, personal or not, from left to right without overlap (at equal
// starts the longest; a personal label before another field's of the same length). A letter's
// label (Re:, cc:) is marked `letter`: its value is a name only when it looks like one.
export function findLabels(text: string): LabelMatch[] {
  const folded = fold(text);
  const hits: LabelMatch[] = [];
  for (const rules of allRules) allOfKind(folded, rules, hits);
  if (letterRules) {
    const letters: LabelMatch[] = [];
    allOfKind(folded, letterRules, letters);
    for (const l of letters) hits.push({ ...l, letter: true });
  }
  if (nameAddressRules) {
    const both: LabelMatch[] = [];
    allOfKind(folded, nameAddressRules, both);
    for (const l of both) hits.push({ ...l, address: true });
  }
  const bare: LabelMatch[] = [];
  allOfKind(folded, bareLabelRules, bare);
  for (const l of bare) {
    // Followed by one blank and a capitalised (or Han, or Devanagari) word.
    // No postposition in a script without case: रोगी को दो सप्ताह बाद बुलाया गया is a sentence.
    if (/^ [\p{Lu}\p{Lt}\p{Script=Han}\p{Script=Devanagari}]/u.test(text.slice(l.end, l.end + 2)) && !/[:：]/u.test(text.slice(l.start, l.end)) && !postpositionAhead(text, l.end + 1)) hits.push(l);
  }
  const surnameFirst: LabelMatch[] = [];
  allOfKind(folded, surnameFirstRules, surnameFirst);
  for (const l of surnameFirst) if (/\p{Lu}/u.test(text[l.start]) && surnameFirstAhead.test(text.slice(l.end))) hits.push(l);
  // Labels of numbers and addresses stand bare before a number only (मोबाइल 9425012876).
  for (const rules of bareNumberRules) {
    const found: LabelMatch[] = [];
    allOfKind(folded, rules, found);
    // The number sign may stand between them (Processo nº 33820).
    // Labels of an address's parts also stand bare before a capitalised word (Bairro Pituba), where
    // a field starts: inside a run of words they are words (Residência: Bairro Cazenga, Rua ...).
    const part = rules.kind !== null && valueShapeOf(rules.kind) === 'line';
    for (const l of found) {
      // An address's own label (Adresse, Endereço) stands in no address: anywhere before a capital;
      // not where it says "at home" (chute à domicile, atendido en domicilio).
      const anywhere = rules.kind === ('address' as PiiKind) && !/(?<![\p{L}\p{M}\p{N}])(?:à|a|en)[^\S\r\n]$/iu.test(text.slice(0, l.start));
      const rest = text.slice(l.end);
      if (
        bareNumberAhead.test(rest) ||
        (part && capitalAhead.test(rest) && (anywhere || atCellStart(text, l.start))) ||
        (part && !anywhere && placeAhead.test(rest) && atCellStart(text, l.start)) ||
        (part && !anywhere && (placeAhead.test(rest) || capitalAhead.test(rest)) && /,[^\S\r\n]$/u.test(text.slice(0, l.start)))
      ) {
        hits.push(l);
      }
    }
  }
  hits.sort((a, b) => a.start - b.start || b.end - a.end || (a.kind === null ? 1 : 0) - (b.kind === null ? 1 : 0));
  const kept: LabelMatch[] = [];
  for (const h of hits) if (kept.length === 0 || h.start >= kept[kept.length - 1].end) kept.push(h);
  return kept;
}

// The first personal-data label in the text, or null.
export function findLabel(text: string): LabelMatch | null {
  return findLabels(text).find((l) => l.kind !== null) ?? null;
}

export const emailPattern = new RegExp(table.emailPattern, 'u');
export const emailPatternAll = new RegExp(table.emailPattern, 'gu');

// Words that may stand in a name without being part of it (particles, titles), folded.
export const nameParticles: ReadonlySet<string> = new Set(table.nameParticles.map((p) => fold(p)));
export const nameStops: ReadonlySet<string> = new Set(table.nameStops.map((w) => fold(w)));
// Degrees after a name (MD, MBBS): they end it.
export const postNominals: ReadonlySet<string> = new Set(table.postNominals.map((w) => fold(w)));
// Abbreviated name words (Md., Mohd., Jr.): nobody is named by one alone.
export const nameAbbreviations: ReadonlySet<string> = new Set(table.nameAbbreviations.map((w) => fold(w)));

// Titles that lead a name, also without a label ("Madame CHEVALIER Sandrine", "Re: Mrs Eleanor
// WHITFIELD"); folded, without their dot. The table's own list is used when it has one.
const leadingTitles: string[] = extra.honorifics
  ? labelList(extra.honorifics)
  : ['mr', 'mrs', 'ms', 'miss', 'mx', 'mme', 'mlle', 'madame', 'monsieur', 'mademoiselle', 'sr', 'sra', 'srta', 'senor', 'senora',
     'senorita', 'dna', 'dona', 'don', 'shri', 'sri', 'smt', 'kumari', 'श्री', 'श्रीमती', 'कुमारी', 'सुश्री'];
// The English recognition model reads ñ as "fi" or "i" ("Dña." comes back as "Dfia." or "Dia.").
const titleReadings = (t: string): string[] => (t.includes('ñ') ? ['fi', 'i'].map((r) => t.replaceAll('ñ', r)) : []);
export const honorifics: ReadonlySet<string> = new Set(
  leadingTitles.flatMap((t) => [t, ...titleReadings(t.toLowerCase())]).map((t) => fold(t).replace(/\.$/, '')),
);
// One-letter titles (M. for Monsieur, D. for Don) only count before a name at the start of a value.
export const shortHonorifics: ReadonlySet<string> = new Set(['m', 'd']);
// Another name of the patient or of a relative follows: son, daughter, wife of, care of; née.
// The slash as the recogniser may read it, as in the labels.
export const relationMarker = /^(?:[sdwc][/jl1|f]o\.?|nee)$/;
// A relative named in running text after a comma (his daughter, Margaret Ní Bhriain-Moss, ...).
export const relativeWords: ReadonlySet<string> = new Set(labelList(extra.relativeWords).map((w) => fold(w)));
export const relativeOwners: ReadonlySet<string> = new Set(labelList(extra.relativeOwners).map((w) => fold(w)));
// A person named before what the sentence says of them (Rosimeire Macedo Martins, irmã do paciente;
// Anselmo Siqueira, portador do RG): two capitalised words or more. A relation in brackets names a
// person only before a number, a contact's phone (Juan Carlos Castillo (hijo) 55 5872 8745): a family
// history writes a disease so (Diabetes Mellitus (mãe)).
const anyCase = (words: readonly string[]) => alternatives(words.flatMap((w) => [w, w[0].toUpperCase() + w.slice(1), w.toUpperCase()]));
const nameWord = "\\p{Lu}[\\p{L}\\p{M}'’\\-]*";
const relatives = anyCase(labelList(extra.relativeWords));
export const namedBefore = new RegExp(
  `(?<![\\p{L}\\p{M}\\p{N}])${nameWord}(?:[^\\S\\r\\n]+(?:(?:de|do|da|dos|das|del|la|y|e|van|von|le|di|du)[^\\S\\r\\n]+)?${nameWord}){1,4}` +
    `(?=[^\\S\\r\\n]*(?:,[^\\S\\r\\n]*(?:(?:${relatives})[^\\S\\r\\n]+(?:do|da|de|del|du|des|of)|(?:${anyCase(labelList(extra.nameFollowers))}))(?![\\p{L}\\p{M}])` +
    `|\\([^\\S\\r\\n]*(?:${relatives})[^\\S\\r\\n]*\\)[^\\S\\r\\n]*[:\\-–]?[^\\S\\r\\n]*\\+?\\(?\\p{N}))`,
  'gu',
);
// A lot's label right before a code (Lot: Y004512), and among a table's headings: capitalised or in
// capitals, after a gap or another heading's word, before a gap, another heading or the line's end.
const lots = alternatives(labelList(extra.lotLabels).flatMap((w) => [w[0].toUpperCase() + w.slice(1), w.toUpperCase()]));
export const lotBefore = new RegExp(`(?<![\\p{L}\\p{M}\\p{N}])(?:${lots}|${alternatives(labelList(extra.lotLabels))})(?![\\p{L}\\p{M}\\p{N}])[^\\S\\r\\n]*[:#.º°]*[^\\S\\r\\n]*$`, 'u');
export const lotHeading = new RegExp(
  `(?:^|\\t|[^\\S\\r\\n]{2}|\\p{Lu}[\\p{L}\\p{M}.]*[^\\S\\r\\n])(?:${lots})(?![\\p{L}\\p{M}\\p{N}])(?=[^\\S\\r\\n]*(?:\\t|[^\\S\\r\\n]{2}|$)|[^\\S\\r\\n]\\p{Lu})`,
  'u',
);
// Up to three Devanagari words before a relation word in a sentence (सूरज प्रसाद पुत्र श्री मोहन लाल): the
// danda ends a sentence, it is no letter of a word.
const devanagariLetters = '[\\u0900-\\u0963\\u0966-\\u097F]';
export const beforeRelation = new RegExp(
  `(?<!${devanagariLetters})(?:${devanagariLetters}+[^\\S\\r\\n]+){1,3}(?=(?:${alternatives(labelList(extra.relationWords))})(?!${devanagariLetters}))`,
  'gu',
);
// Han titles follow the name (王先生).
export const hanTitles: readonly string[] = labelList(extra.hanTitles);
// Common one-character surnames: a Han name that starts with one stands before a title (梁詠詩女士).
export const hanSurnames: readonly string[] = labelList(extra.hanSurnames);

// Month words of the interface languages, folded, so that accents and their loss read alike.
const months = labelList(extra.months).map((m) => fold(m));
const monthWord = `(?:${alternatives(months)})\\.?`;
const notInNumber = '(?<![\\p{N}.,/\\-])';
const notBeforeNumber = '(?![\\p{N}]|[.,/\\-]\\p{N})';

// Dates in the forms reports write them, matched over folded text.
export const datePattern = new RegExp(
  [
    // 03/04/2023, 3-4-23, 03.04.2023 (a dot needs a four-digit year: "1.2.3" is no date)
    `${notInNumber}\\d{1,2}([/\\-])\\d{1,2}\\1\\d{2,4}${notBeforeNumber}`,
    `${notInNumber}\\d{1,2}\\.\\d{1,2}\\.\\d{4}${notBeforeNumber}`,
    // 2023-03-04, 2023/3/4
    `${notInNumber}\\d{4}([/.\\-])\\d{1,2}\\2\\d{1,2}${notBeforeNumber}`,
    // 03-Sep-1971, 11/jun/1985, 3 de junio de 1985, 3 juin 1985, 1er mars 1990, 7th of March 1965
    `${notInNumber}\\d{1,2}(?:st|nd|rd|th|er|º|°)?[^\\S\\r\\n]*[\\-/.]?[^\\S\\r\\n]*(?:(?:de|of)[^\\S\\r\\n]+)?${monthWord}(?![\\p{L}\\p{M}])[^\\S\\r\\n]*[\\-/.,]?[^\\S\\r\\n]*(?:de[^\\S\\r\\n]+)?['’]?\\d{2,4}${notBeforeNumber}`,
    // 1971-Sep-03, 1971 September 3
    `(?<![\\p{N}.,/\\-])(?:19|20)\\d{2}(?:[^\\S\\r\\n]+|[\\-/])${monthWord}(?![\\p{L}\\p{M}])(?:[^\\S\\r\\n]+|[\\-/])\\d{1,2}(?![\\p{N}\\-/])`,
    // September 3, 1971
    `(?<![\\p{L}\\p{M}])${monthWord}(?![\\p{L}\\p{M}])[^\\S\\r\\n]+\\d{1,2}(?:st|nd|rd|th)?,?[^\\S\\r\\n]+\\d{4}${notBeforeNumber}`,
    // 1990年3月4日, 民國57年4月16日, with blanks between the parts; a year of birth alone (1985年生)
    `(?:民[^\\S\\r\\n]*[國国][^\\S\\r\\n]*)?\\p{Nd}{2,4}[^\\S\\r\\n]*年[^\\S\\r\\n]*\\p{Nd}{1,2}[^\\S\\r\\n]*月(?:[^\\S\\r\\n]*\\p{Nd}{1,2}[^\\S\\r\\n]*[日号號]?)?`,
    `(?<!\\p{Nd})\\p{Nd}{4}[^\\S\\r\\n]*年(?=[^\\S\\r\\n]*(?:出生|生(?![化物理])))`,
    // Full-width separators, and Chinese numerals (一九八五年三月四日)
    `(?<!\\p{Nd})(?:\\p{Nd}{4}[／－]\\p{Nd}{1,2}[／－]\\p{Nd}{1,2}|\\p{Nd}{1,2}[／－]\\p{Nd}{1,2}[／－]\\p{Nd}{4})(?!\\p{Nd})`,
    `[〇零一二三四五六七八九]{4}年[一二三四五六七八九十]{1,2}月(?:[一二三四五六七八九十]{1,3}日)?`,
  ].join('|'),
  'gu',
);

// A date as a labelled date of birth may also write it: eight digits in a row.
export const compactDate = /(?<!\d)\d{8}(?!\d)/u;

// An extension goes with the number before it (ext. 671); the text is folded, so lower case.
const extension = '(?:[^\\S\\r\\n]*,?[^\\S\\r\\n]*(?:ext|extn|x|poste|ramal)\\.?[^\\S\\r\\n]*\\d{1,5}(?!\\d))?';

// Phone numbers without a label: the text road's forms and the national shapes of the table,
// never inside a longer number.
export const phonePattern = new RegExp(
  [
    `\\(?\\d{3}\\)?[\\s\\-.]\\d{3}[\\s\\-.]\\d{4}`,
    `\\+\\d{1,3}[\\s\\-]?\\(?\\d{1,4}\\)?[\\s\\-]?\\d{3,5}[\\s\\-]?\\d{3,5}`,
    `\\d{4}[\\s\\-]\\d{4}`,
    ...labelList(extra.phoneShapes),
  ]
    .map((p) => `${notInNumber}(?:${p})${notBeforeNumber}${extension}`)
    .join('|'),
  'gu',
);

// Postcodes with their town, and UK postcodes, without a label; some only where a field starts.
export const addressShapes: { pattern: RegExp; fieldStart: boolean }[] = (Array.isArray(extra.addressShapes) ? extra.addressShapes : []).map(
  (shape: { pattern: string; fieldStart?: boolean }) => ({
    pattern: new RegExp(`(?<![\\p{L}\\p{N}])(?:${shape.pattern})(?!\\p{N})`, 'gu'),
    fieldStart: shape.fieldStart === true,
  }),
);

// A street: a house number, up to three of the street's own words, a street word ("12 Tennyson
// Road", "71 bis boulevard de la Croix-Rousse"), then the street's other words and its town and
// postcode. The year of a date (10/03/2026 Prescripteur Dr Roux) or the last digit of a decimal
// (16,0 Chemin des Vignes) is no house number, nor the third group of digits or a later one: a
// phone number's or an identifier's (+52 81 7835 1029 Domicilio Calle).
const capWord = "\\p{Lu}[\\p{L}\\p{M}'’\\-]*";
// Welsh and Irish streets hold their articles (Heol y Parc, Bóthar na Trá).
const smallWord = '(?:de|du|des|la|le|les|las|los|del|da|do|das|dos|of|the|upon|on|y|yr|na|an)(?![\\p{L}\\p{M}])';
const streetWords = labelList(extra.streetWords)
  .sort((x, y) => y.length - x.length)
  .map((w) => [...w].map((c) => (c.toLowerCase() !== c.toUpperCase() ? `[${c.toLowerCase()}${c.toUpperCase()}]` : escapeText(c))).join(''))
  .join('|');
// A town's district after it (Paris 15e, Lyon 1er) is no result's value.
const district = '\\p{N}{1,2}(?:e|er|ème)(?![\\p{L}\\p{M}\\p{N}])';
// A town's district number (Dublin 6, D06 X2Y3); last, a town with its postcode after it (Auckland
// 1011, Gardens 8001), no result's value and unit: the postcode ends the address.
const townPostcode = `(?:,?[^\\S\\r\\n]+${capWord}[^\\S\\r\\n]\\p{N}{4,5}(?![\\p{N}.,])(?![^\\S\\r\\n]*\\S*(?:\\p{L}\\/|\\/\\p{L}|µ|%)))?`;
const townDistrict = `${capWord}[^\\S\\r\\n]\\p{N}{1,2}W?(?=,[^\\S\\r\\n])`;
// An abbreviated word of an address (Col. Centro, Bº Norte) keeps its dot.
const abbreviatedWord = '\\p{Lu}\\p{L}{0,3}\\.(?=[^\\S\\r\\n]+\\p{Lu})';
// The flat, floor or door after the house number (apto 45, 3º B, 2º izq., Int. 4, bte 3, 4.º Dto.,
// r/c), and the parts of a plot (Bloco C, Casa nº 34, Lote 7, Sala 203).
const apartment =
  '(?:(?:[Aa]pto|[Aa]pt|[Aa]partamento|[Aa]pp|[Aa]ppt|[Pp]iso|[Dd]to|[Dd]pto|[Ii]nt|[Bb]te|[Ee]sc|[Bb]loco|[Bb]l|[Aa]ndar|[Pp]uerta|[Pp]ta|[Ff]lat|[Uu]nit|[Ss]uite|[Ss]ala|[Ll]oja|[Cc]asa|[Ll]ote|[Ll]t|[Cc]onjunto|[Cc]onj|[Qq]uadra|[Qq]d|[Mm]ódulo|[Kk]m|[Dd]epto|[Pp]ortal|[Bb]oîte|[Bb]ât|[Bb]at|[Bb]âtiment|[Mm]anzana|[Mm]z|[Mm]za)' +
  '\\.?[^\\S\\r\\n]*(?:[nN][º°oO]\\.?[^\\S\\r\\n]*)?(?:\\p{N}{1,4}[A-Za-z]?(?![\\p{N}.,]\\p{N})|[A-Z](?![\\p{L}\\p{M}\\p{N}]))' +
  '|\\p{N}{1,2}\\.?[º°ª]\\.?(?:[^\\S\\r\\n]*(?:[A-Z](?!\\p{L})|(?:[Ii]zq|[Ii]zda|[Dd]cha|[Dd]ch|[Dd]to|[Ee]sq|[Ff]rente|[Aa]ndar)\\.?))?' +
  '|(?:[rR]\\/[cC]|[sS]\\/[nN])(?:[^\\S\\r\\n]*(?:[Ee]sq|[Dd]to|[Dd]t)\\.?)?)';
// A result's value and its unit right after a word, or after a second word in lower case (Glucosa
// 92 mg/dL, Colesterol total 190 mg/dL): the word is the result's name.
const valueUnit = '[^\\S\\r\\n]+[<>≤≥]?\\p{N}+(?:[.,]\\p{N}+)?[^\\S\\r\\n]*(?:\\S*(?:\\p{Ll}\\/|\\/\\p{Ll}|µ|\\^)|%)';
const headsResult = `(?!${valueUnit}|[^\\S\\r\\n]+(?:\\p{Ll}[\\p{L}\\p{M}]*|\\p{Lu}{1,4}(?![\\p{L}\\p{M}]))${valueUnit})`;
// Nor a word that heads the next field (Tipagem sanguínea: O Rh negativo).
const headsField = '(?![^\\S\\r\\n]*[:：]|(?:[^\\S\\r\\n]+\\p{Ll}[\\p{L}\\p{M}]*){1,2}[^\\S\\r\\n]*[:：])';
// After the house number: the street's other words, then its flat, town and postcode. Brazilian
// forms part the district, the town and the state by dashes and slashes (apto 103 - Bela Vista -
// São Paulo/SP).
const streetTail =
  `(?:[^\\S\\r\\n]+(?:${apartment}|${smallWord}|${capWord}(?![\\p{L}\\p{M}\\p{N}'’\\-])${headsResult}${headsField})){0,5}` +
  `(?:(?:,?[^\\S\\r\\n]+|[^\\S\\r\\n]+[-–][^\\S\\r\\n]+|[^\\S\\r\\n]*\\/[^\\S\\r\\n]*)(?:${apartment}|${smallWord}(?=[^\\S\\r\\n]+\\p{Lu})|[A-Z]{1,2}\\p{N}[A-Z\\p{N}]?[^\\S\\r\\n]\\p{N}[A-Z]{2}|(?:[A-Z]{1,2}-)?\\p{N}{4,5}(?:-\\p{N}{3,4})?(?![.,]?\\p{N})|${townDistrict}|${district}|${abbreviatedWord}|${capWord}${headsField}(?![\\p{L}\\p{M}'’\\-])(?![^\\S\\r\\n]+(?!${district})[\\p{N}<>(]|[^\\S\\r\\n]+(?:\\p{Ll}[\\p{L}\\p{M}]*|\\p{Lu}{1,4}(?![\\p{L}\\p{M}]))[^\\S\\r\\n]+[<>≤≥]?\\p{N}+(?:[.,]\\p{N}+)?[^\\S\\r\\n]*(?:\\S*(?:\\p{Ll}\\/|\\/\\p{Ll}|µ|\\^)|%)))){0,8}` +
  townPostcode;
export const streetPattern = new RegExp(
  `(?<![\\p{L}\\p{N}])(?<!\\p{N}[/.,\\-])(?<!\\p{N}[^\\S\\r\\n]\\p{N}{2,4}[^\\S\\r\\n])(?:\\p{N}{1,4}/)?\\p{N}{1,4}(?:[^\\S\\r\\n]?(?:bis|ter|[A-Za-z])(?![\\p{L}]))?,?[^\\S\\r\\n]+(?:(?:${capWord}|${smallWord})[^\\S\\r\\n]+){0,3}` +
    `(?:${streetWords || '(?!)'})\\.?(?![\\p{L}\\p{M}])` +
    streetTail,
  'gu',
);

// A street whose word leads its name, capitalised, the house number after it ("C/ Mayor, 12",
// "Rua Augusta, nº 123", "Calle 72 # 10-34"), then the same tail as above. A street may be named
// after a date (Rua 7 de Setembro, Avenida 25 de Abril), a road's house number be its kilometre
// (Rodovia Anhanguera, Km 104) or none (s/n); a plot's number is followed by its other parts
// (Quadra 12 Lote 5, SQS 308 Bloco C, Quarteirão 12, Casa nº 34).
const streetFirstWords = labelList(extra.streetFirstWords)
  .sort((x, y) => y.length - x.length)
  .map((w) => [...w].map((c) => (c.toLowerCase() !== c.toUpperCase() ? `[${c.toLowerCase()}${c.toUpperCase()}]` : escapeText(c))).join(''))
  .join('|');
// The number sign before a house number, also as the recogniser reads it (n?, N2, n.2).
const streetNumberSign = '[nN]\\.?[oO0°º29@©®?eE]{1,2}';
const streetFirstSource =
  `(?<![\\p{L}\\p{N}])(?=\\p{Lu})(?:${streetFirstWords || '(?!)'})\\.?` +
  `(?:(?:[^\\S\\r\\n]+(?:${smallWord}|${capWord}\\.?|\\p{N}{1,2}[^\\S\\r\\n]+de[^\\S\\r\\n]+${capWord})){1,5},?[^\\S\\r\\n]+(?:(?:${streetNumberSign}|[nN][rR]|[nN][úu]m|[kK][mM])?\\.?[^\\S\\r\\n]*(?:\\p{N}{1,5}[A-Za-z]?|[sS]\\/[nN])|${apartment})` +
  `|[^\\S\\r\\n]+\\p{N}{1,3}[A-Za-z]?[^\\S\\r\\n]*(?:#|${streetNumberSign}\\.?)[^\\S\\r\\n]*\\p{N}{1,3}-\\p{N}{1,3}` +
  // A numbered street of a planned town, the streets it stands between after it (Calle 50 N° 1224 e/ 10 y 54).
  `|[^\\S\\r\\n]+\\p{N}{1,3}[A-Za-z]?[^\\S\\r\\n]+${streetNumberSign}\\.?[^\\S\\r\\n]*\\p{N}{1,5}(?:[^\\S\\r\\n]+(?:[eE]\\/|[eE]ntre)[^\\S\\r\\n]*\\p{N}{1,3}[A-Za-z]?[^\\S\\r\\n]+[yYeE][^\\S\\r\\n]+\\p{N}{1,3}[A-Za-z]?)?` +
  `|[^\\S\\r\\n]+\\p{N}{1,4}[A-Za-z]?(?=,?[^\\S\\r\\n]+${apartment}))(?!\\p{N}|[.,]\\p{N})` +
  streetTail;
// Folded, the words that lead a street: after a name they start its address (Rua, Calle).
export const streetLeads: ReadonlySet<string> = new Set(labelList(extra.streetFirstWords).map((w) => fold(w)));
export const streetFirstPattern = new RegExp(streetFirstSource, 'gu');
export const streetFirstStart = new RegExp(`^${streetFirstSource}`, 'u');

// Two-character Han surnames: the rest of a Han name is its given name.
export const hanCompoundSurnames: readonly string[] = labelList(extra.hanCompoundSurnames);
// A Han name glued to the word before it in a sentence (患者王小明，男，45岁; 由家属张丽华陪同): a
// common surname that is no title's first character, one or two more characters, then what ends a
// name there: a title, a word that follows names (陪同, 因), a comma before the sex, such a word or
// a number, a bracket, a blank or what is not Han.
const hanFollowers = alternatives(labelList(extra.hanNameFollowers));
export const gluedHanName = new RegExp(
  `(?<=${alternatives(labelList(extra.hanNameLeads))})(?:${alternatives([...hanCompoundSurnames, ...hanSurnames])})(?!${alternatives(hanTitles)})\\p{Script=Han}{1,2}` +
    `(?=${alternatives(hanTitles)}|${hanFollowers}|[，,、][^\\S\\r\\n]*(?:[男女]|${hanFollowers}|\\p{N})|[（(]|[^\\p{Script=Han}\\p{P}]|$)`,
  'gu',
);
