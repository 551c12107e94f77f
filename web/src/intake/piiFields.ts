// Which characters of a report's lines are personal: a line is a sequence of fields, and a
// label's value ends where the next field begins (the next label, personal or not, or a column
// gap). Names found after name labels are then found again wherever they stand.
import {
  alternatives,
  addressShapes,
  beforeRelation,
  cellGap,
  hanCompoundSurnames,
  hanSurnames,
  streetPattern,
  streetFirstPattern,
  streetFirstStart,
  streetLeads,
  compactDate,
  datePattern,
  emailPatternAll,
  findLabels,
  fold,
  gluedHanName,
  hanTitles,
  honorifics,
  nameParticles,
  namedBefore,
  lotBefore,
  lotHeading,
  nameStops,
  postNominals,
  nameAbbreviations,
  numberSignRead,
  ordinalReading,
  phonePattern,
  relationMarker,
  relativeOwners,
  relativeWords,
  shortHonorifics,
  type LabelMatch,
  type PiiKind,
} from './piiPatterns';
import { identifierSpans } from './identifierShapes';
import { otherScriptParts } from './nameScripts';
import table from '../../../native/scrub/pii_labels.json';

export interface FieldLine {
  text: string;
  // The line that holds the value of a label standing last on this one (the next cell of the
  // row, else the line below), or undefined.
  valueLine?: number;
  // Whether a blank line or a paragraph's gap stands before this line.
  gapBefore?: boolean;
  // [start, end) of the words that recognition could not read.
  unsure?: readonly (readonly [number, number])[];
}

// [start, end) of the personal text in line `line`.
export interface PiiSpan {
  line: number;
  start: number;
  end: number;
}

type Range = [number, number];

const valueShape = (kind: PiiKind) => (table.kinds[kind] as { value: string }).value;

// A foreign name in Han may hold a middle dot between its parts (瑪麗亞‧桑托斯).
const hanRun = /\p{Script=Han}+(?:[·‧・]\p{Script=Han}+)*/gu;
const isHan = (c: string) => /\p{Script=Han}/u.test(c);
const upperStart = /^[\p{Lu}\p{Lt}]/u;
const caselessStart = /^\p{Lo}/u;
const hasLetter = /[\p{L}]/u;

interface Token {
  start: number;
  end: number;
  text: string;
}

function tokens(text: string, from: number, to: number): Token[] {
  const out: Token[] = [];
  const re = /\S+/gu;
  re.lastIndex = from;
  for (let m = re.exec(text); m && m.index < to; m = re.exec(text)) {
    const end = Math.min(to, m.index + m[0].length);
    out.push({ start: m.index, end, text: text.slice(m.index, end) });
  }
  return out;
}

// Column gaps of a line as [start, end) ranges.
function gapsOf(text: string): Range[] {
  const out: Range[] = [];
  cellGap.lastIndex = 0;
  for (let m = cellGap.exec(text); m; m = cellGap.exec(text)) out.push([m.index, m.index + m[0].length]);
  return out;
}

function skipBlanks(text: string, at: number, end = text.length): number {
  while (at < end && /\s/u.test(text[at])) at++;
  return at;
}

function trimEnd(text: string, start: number, end: number): number {
  while (end > start && /\s/u.test(text[end - 1])) end--;
  return end;
}

// The end of the field that starts at `from`: the next label or column gap, or the line's end.
function fieldEnd(from: number, labels: readonly LabelMatch[], gaps: readonly Range[], length: number): number {
  let end = length;
  for (const l of labels) if (l.start >= from) { end = Math.min(end, l.start); break; }
  for (const g of gaps) if (g[0] >= from) { end = Math.min(end, g[0]); break; }
  return end;
}

// --- names -------------------------------------------------------------------------------------

const bare = (word: string) => fold(word).replace(/[.,;]+$/u, '');

// A title with a small a raised (Dª, Sra.ª, D.ª) as the recogniser reads it: the a as 2, @ or ?.
// With a dot before it no vitamin or grade reads so; "D2." only leads a value or follows a title
// (Sra. D2. Ascensión), not a sentence's vitamin (vitamina D2. Control...).
const ordinalTitleRead = /^(?:D|Sr|Sra|Exm|Ilm)\.[29@?©®]\.?$/u;
const ordinalTitleReadLoose = /^(?:D|Sr|Sra|Exm|Ilm)[29@?©®]\.$/u;

// A title before `next`. In capitals and without a dot it is an abbreviation ("MR Brain",
// "MS Relapsing") unless the name after it is in capitals too.
function isTitle(word: string, first: boolean, next?: string, afterTitle = false): boolean {
  // Forms print the titles for either sex, to be struck through: D./Dña., Sr./Sra., Don/Doña.
  const pair = /^([^/]+)\/([^/]+)$/u.exec(word);
  if (pair && !/^\p{L}\/\p{L}$/u.test(word)) return isTitle(pair[1], true) && isTitle(pair[2], true, next);
  if (ordinalTitleRead.test(word) || ((first || afterTitle) && ordinalTitleReadLoose.test(word))) return true;
  const b = bare(word);
  if (/^\p{Lu}{2,}$/u.test(word) && next !== undefined && !/^\p{Lu}[\p{Lu}'’\-]+[,;.]?$/u.test(next)) return false;
  return honorifics.has(b) || (first && shortHonorifics.has(b) && word.endsWith('.'));
}

// A word of a name as it stands: capitalised or all capitals, or a letter of a script without
// case; a dot (Mohd.) or a comma (SMITH, John) may follow it.
function isNameWord(word: string): boolean {
  const w = word.replace(/[.,;]+$/u, '');
  if (!/^[\p{L}\p{M}'’\-]+$/u.test(w) || !hasLetter.test(w)) return false;
  if (nameStops.has(fold(w)) || streetLeads.has(fold(w))) return false;
  return upperStart.test(w) || caselessStart.test(w) || accentedIRead.test(w);
}

// The recogniser reads a capital I with an acute accent as a small i: ÍÑIGO as "iNIGO", Íñigo as
// "ifiigo", Ítalo as "italo". In capitals the word is plainly a name's; in lower case only
// before another name word (misreadINameWord).
const accentedIRead = /^i\p{Lu}{2,}$/u;
const accentedIReadLower = /^i\p{Ll}{3,}[.,;]?$/u;

// Where the parts of a name are found again: letter runs of two or more outside particles,
// titles and abbreviations (Md.), folded; a Han name whole, and its given name.
export function nameParts(name: string): string[] {
  const parts: string[] = [];
  // A padded Han name (王　明) is the name without its blanks.
  for (const run of fold(name.replace(/(?<=^\p{Script=Han}(?:[^\S\r\n]+\p{Script=Han})*)[^\S\r\n]+(?=\p{Script=Han}(?!\p{Script=Han}))/gu, '')).match(/[\p{L}\p{M}]{2,}/gu) ?? []) {
    if (/^\p{Script=Han}/u.test(run)) {
      parts.push(run);
      const surname = hanCompoundSurnames.some((c) => run.startsWith(c)) || run.length === 4 ? 2 : 1;
      if (run.length - surname >= 2) parts.push(run.slice(surname));
      // Later a letter calls the patient by the surname and a title (王先生, 陳小姐).
      if (run.length > surname) for (const t of hanTitles) parts.push(run.slice(0, surname) + t);
    } else if (!nameParticles.has(run) && !honorifics.has(run) && !nameAbbreviations.has(run)) {
      parts.push(run);
    }
  }
  return [...new Set(parts)];
}

// Hospital systems print a surname and its given names with no blank after the comma
// (RUIZ PÉREZ,ANA BELÉN): two words, as if the blank were there.
function gluedComma(t: Token): Token[] {
  const m = /^([\p{L}\p{M}'’\-]+,)(\p{L}[\p{L}\p{M}'’\-]*[.,;]?)$/u.exec(t.text);
  if (!m) return [t];
  const at = t.start + m[1].length;
  return [
    { start: t.start, end: at, text: m[1] },
    { start: at, end: t.end, text: m[2] },
  ];
}

// The name that starts at `from` in [from, end): its range, or null. Titles lead it; a relation
// marker (S/o) brings a second person's name, which is kept too. With `commaEnds` a comma ends it:
// after a title the next words are a sentence's (Dear Mr Ogilvie, Your results...).
function takeName(text: string, from: number, end: number, afterLabel: boolean, commaEnds = false): Range | null {
  const start = skipBlanks(text, from, end);
  if (start >= end) return null;
  if (isHan(text[start])) {
    // A label right after a label is one label of two (家属住址: the relative's address), no name.
    if (findLabels(text.slice(start, start + 12)).some((l) => l.start === 0)) return null;
    hanRun.lastIndex = start;
    const m = hanRun.exec(text);
    if (!m || m.index !== start) return null;
    let stop = Math.min(end, start + m[0].length);
    // A blank may stand after a one-character surname (林 美玲), or between every character where a
    // form pads a short name to its column's width (王　明, 黃 美 玲), across the gap that would end
    // its field; the sex after the name is no part of it.
    const padded = m[0].length === 1 ? /^(?:[^\S\r\n]+(?![男女](?!\p{Script=Han}))\p{Script=Han}(?!\p{Script=Han})){1,3}/u.exec(text.slice(stop)) : null;
    if (padded) {
      stop += padded[0].length;
      end = Math.max(end, stop);
    } else if (m[0].length === 1) {
      const rest = /^[^\S\r\n](\p{Script=Han}{2})(?!\p{Script=Han})/u.exec(text.slice(stop, end));
      if (rest) stop += rest[0].length;
    }
    for (const t of hanTitles) {
      const at = text.indexOf(t, start + 1);
      if (at > start && at < stop) stop = at;
    }
    const letters = text.slice(start, stop).replace(/\s/gu, '').length;
    // A name written in Han for a foreign one (西蒂阿米娜) is longer: it runs to its field's end or
    // its closing bracket.
    const foreign = (letters <= 8 && /^[^\S\r\n]*(?:[)）]|$)/u.test(text.slice(stop, end))) || /[·‧・]/u.test(text.slice(start, stop));
    if (letters > 4 && !foreign) stop = start + (letters === 5 ? 3 : 4);
    if (letters < 2) return null;
    // A romanised form may follow (黃美玲 WONG Mei Ling), also in brackets.
    // Not a result's name that follows it (黃小明 Haemoglobin 13.1 g/dL).
    const rest = resultHead.test(text.slice(skipBlanks(text, stop, end))) ? null : (takeName(text, stop, end, false) ?? otherForm(text, stop, end, 1));
    return rest && !isHan(text[skipBlanks(text, stop, end)]) ? [start, rest[1]] : [start, stop];
  }
  let last = -1;
  let words = 0;
  let firstUncased = false;
  let first = true;
  // The name starts after its titles, which stay readable.
  let begin = -1;
  const toks = tokens(text, start, end).flatMap(gluedComma);
  for (const [k, t] of toks.entries()) {
    // A word with a colon after it is the next field's label.
    if (/[:：]$/u.test(t.text)) break;
    const b = bare(t.text);
    if (begin < 0 && (isTitle(t.text, first && afterLabel, toks[k + 1]?.text, true) || (first && shortHonorifics.has(b) && t.text.endsWith('.')))) {
      first = false;
      continue;
    }
    first = false;
    if (begin < 0) begin = t.start;
    if (relationMarker.test(b)) {
      if (words === 0) break;
      continue;
    }
    if (nameParticles.has(b) && words > 0) {
      // A title that also stands as a surname after a given name is the name's (पूजा कुमारी).
      if (surnameParticles.has(b)) last = /[,;]$/u.test(t.text) ? t.end - 1 : t.end;
      continue;
    }
    // A title glued to the name by its dot (Mr.Rajesh, Smt.Kamla).
    const titled = /^([\p{L}]+)\.(\p{Lu}[\p{L}\p{M}'’\-]*[,;]?)$/u.exec(t.text);
    if (titled && honorifics.has(fold(titled[1])) && isNameWord(titled[2])) {
      if (begin < 0 || words === 0) begin = t.start + titled[1].length + 1;
      words++;
      last = /[,;]$/u.test(t.text) ? t.end - 1 : t.end;
      continue;
    }
    // A degree after a name is the writer's, not a word of the name (Ashok Venkataraman MD).
    if (words > 0 && postNominals.has(b)) break;
    // Initials, also glued to each other or to the name after them (R.K. SHARMA, R.K.Sharma). In a
    // script without case an initial is a letter or two with a dot (आर.एस. यादव): Hindi ends its
    // sentences with a danda.
    if (/^(?:\p{Lu}\.){1,3}\p{Lu}?\.?$/u.test(t.text) || /^\p{Lu}\.?$/u.test(t.text) || (k + 1 < toks.length && devanagariInitials.test(t.text))) {
      last = t.end;
      continue;
    }
    const initialled = /^(?:\p{Lu}\.){1,3}(\p{Lu}[\p{L}\p{M}'’\-]+)[,;]?$/u.exec(t.text) ?? /^(?:\p{Lo}\p{M}*(?:\p{Lo}\p{M}*)?[.०॰]){1,3}(\p{Lo}[\p{L}\p{M}]+)[,;]?$/u.exec(t.text);
    if (initialled && isNameWord(initialled[1])) {
      words++;
      last = /[,;]$/u.test(t.text) ? t.end - 1 : t.end;
      continue;
    }
    // An age or a sex after a slash ends it (Sunita Devi/F/45, सुनीता देवी/45 वर्ष).
    const slashed = /^([\p{L}\p{M}'’\-]+)\/(?:\p{N}|(?:[MF]|पु|म|स्त्री)(?![\p{L}\p{M}]))/u.exec(t.text);
    if (slashed && isNameWord(slashed[1])) {
      words++;
      last = t.start + slashed[1].length;
      break;
    }
    // A bracket glued to a word ends the name there: "(CHAN Chi Ming)", "LAU Ka Yee（劉嘉儀）".
    const glued = /^([^()（）]+)[()（）]/u.exec(t.text);
    if (glued && isNameWord(glued[1])) {
      words++;
      last = t.start + glued[1].length;
      break;
    }
    // A stop word of a script without case is also a given name (सीमा, range, and Seema): as the
    // first word of a name it is the name.
    const uncasedFirst = words === 0 && caselessStart.test(t.text) && /^[\p{L}\p{M}]+[.,;]?$/u.test(t.text);
    const readAsSmallI = accentedIReadLower.test(t.text) && toks[k + 1] !== undefined && isNameWord(toks[k + 1].text) && !/[,;]$/u.test(t.text);
    if (!isNameWord(t.text) && !uncasedFirst && !readAsSmallI) break;
    // A word before "का नाम" or "का X :" opens the next field's label (गुड्डी बच्चे का नाम : आरव, आरव
    // बच्चे का वजन : 2.6 किग्रा), where a page lost its line ends.
    if (words > 0 && /^[^\S\r\n]+(?:का|की|के)[^\S\r\n]+(?:(?:नाम|हस्ताक्षर|पता)(?![\p{L}\p{M}])|[^\s:：]+[^\S\r\n]*[:：])/u.test(text.slice(t.end))) break;
    // Nor changes script: a cased word after a Devanagari one is the next field's, where a page lost
    // its line ends (Sarita Devi / सरिता Mother Hb 8.9 g/dL).
    const uncased = caselessStart.test(t.text) && !isHan(t.text[0]);
    if (words > 0 && uncased !== firstUncased && !isHan(t.text[0])) break;
    if (words === 0) firstUncased = uncased;
    // After two words of a name, a word that heads a result ends it (a page without line ends).
    if (words >= 2 && resultHead.test(text.slice(t.start))) break;
    if (++words > 8) break;
    last = /[,;]$/u.test(t.text) ? t.end - 1 : t.end;
    if (t.text.endsWith(';') || (commaEnds && t.text.endsWith(','))) break;
  }
  if (words === 0) return null;
  // Its Han form may follow in brackets (LAU Ka Yee (劉嘉儀)).
  const other = otherForm(text, last, end, scriptOf(text[begin]));
  return [begin, other ? other[1] : last];
}

const surnameParticles: ReadonlySet<string> = new Set(((table as { surnameParticles?: string[] }).surnameParticles ?? []).map((w) => fold(w)));

// A name's form in the other script, in brackets after it: 陳大文 (CHAN Tai Man), LAU Ka Yee (劉嘉儀),
// Geeta Pandey (गीता पाण्डेय). A bracket in the same script names something else (林美玲（女儿）), and a
// form in Devanagari has two words at least: (पत्नी) is a relation.
const scriptOf = (c: string) => (isHan(c) ? 1 : /[\p{Lu}\p{Ll}\p{Lt}]/u.test(c) ? 0 : 2);
function otherForm(text: string, from: number, end: number, nameScript: number): Range | null {
  // Or after a slash, as bilingual forms print it (राजेश शर्मा / RAJESH SHARMA, Sarita Devi / सरिता).
  const slash = /^[^\S\r\n]*\/[^\S\r\n]*/u.exec(text.slice(from, end));
  if (slash) {
    const at = from + slash[0].length;
    if (at >= end || scriptOf(text[at]) === nameScript) return null;
    return takeName(text, at, end, false);
  }
  const open = /^[^\S\r\n]*[(（][^\S\r\n]*/u.exec(text.slice(from, end));
  if (!open) return null;
  const at = from + open[0].length;
  if (at >= end || scriptOf(text[at]) === nameScript) return null;
  const r = takeName(text, at, end, false);
  if (!r || !/^[^\S\r\n]*[)）]/u.test(text.slice(r[1], end))) return null;
  if (scriptOf(text[at]) === 2 && tokens(text, r[0], r[1]).length < 2) return null;
  return r;
}

const capitalsWord = /^\p{Lu}[\p{Lu}'’\-]+[,;.]?$/u;
// Hindi also marks an abbreviation with a zero or the abbreviation sign (आर०के० शर्मा).
const devanagariInitials = /^(?:\p{Lo}\p{M}*(?:\p{Lo}\p{M}*)?[.०॰]){1,3}$/u;

// Two name words or more, one of them in capitals (Re: Eleanor WHITFIELD), not a subject line.
// With `mixed` also one that is not (BLACKWOOD, Nigel R), so that a heading in capitals is no name.
function letterName(text: string, r: Range, mixed = false): boolean {
  const words = tokens(text, r[0], r[1]).filter((t) => isNameWord(t.text) && !nameParticles.has(bare(t.text)));
  return words.length >= 2 && words.some((t) => capitalsWord.test(t.text)) && (!mixed || words.some((t) => !capitalsWord.test(t.text) && upperStart.test(t.text)));
}

// --- values ------------------------------------------------------------------------------------

const addressEnds: ReadonlySet<string> = new Set((table as { addressEnds?: string[] }).addressEnds ?? []);
// Words that end an address wherever they stand, as a danda does: a Devanagari sentence goes on
// after the place (निवासी लालबाग, सीतापुर, को आपके पास ...).
const addressStops: ReadonlySet<string> = new Set((table as { addressStops?: string[] }).addressStops ?? []);

const decimal = /\d[.,]\d/u;
const ordinalRead = /^\d{1,2}[.,]?[2-9ºª°@?]\.?,?$/u;
const addressGoesOn = (rest: string) => /^[^\S\r\n]+\p{Lu}\p{Ll}{1,4}\.,?(?:\s|$)/u.test(rest) || postcode.test(rest);
// A result's name of one word to three, the later ones in lower case or short abbreviations (Colesterol
// total, Colesterol HDL, Tempo de protrombina), its value, then a unit or a percent; an age (45 Y/M) is no unit. A flag
// may follow the value (2,55 H mmol/L); a unit without a slash counts with its range (VGM 82 fL 80 - 100).
// A comma after the number makes a list (nº 798, 3800-200 Aveiro), not a result and its range.
const resultHead =
  /^[\p{L}\p{M}][\p{L}\p{M}\p{N}\-()]*(?:\s+(?:[\p{Ll}(][\p{L}\p{M}\p{N}\-(),]*|\p{Lu}{2,4}(?![\p{L}\p{M}]))){0,2}\s+[<>≤≥]?\p{N}+(?:[.,]\p{N}+)?(?:\s+[HLhl*↑↓]{1,2}(?![\p{L}\p{M}]))?\s*(?:\S*(?:\p{Ll}\/|\/\p{Ll}|µ|\^)|%|(?:[^\s\p{N},;]\S*)?\s+[<>≤≥]?\p{N}+(?:[.,]\p{N}+)?\s*[-–]\s*\p{N})/u;
// Identifier tokens: a digit, or an O the recogniser read for a zero, among digits.
const codeToken = /^[(\[#]?[A-Za-z\p{N}\-/.#(),]*\p{N}[A-Za-z\p{N}\-/.#(),]*[)\]]?[.,;]?$/u;

// A birthplace after a birth date (Né le 03/09/1971 à Lyon, born on 3 March 1965 in Cork, nacido el
// 3 de junio de 1985 en Sevilla): the town's capitalised words, and its department's number.
const birthplace =
  /^,?[^\S\r\n]+(?:à|a|in|en|em|na|no)[^\S\r\n]+\p{Lu}[\p{L}\p{M}'’\-]*(?:[^\S\r\n]+(?:(?:de|du|des|la|le|les|sur|en|upon|on|del|da|do|dos|das)[^\S\r\n]+)?\p{Lu}[\p{L}\p{M}'’\-]*){0,2}(?:[^\S\r\n]*\(\p{N}{2,3}\))?/u;

function valueRange(kind: PiiKind, text: string, start: number, end: number, names: Set<string>): Range | null {
  start = skipBlanks(text, start, end);
  // A lead such as the dot of "No. 5512" stays with the label.
  while (start < end && /[.#:ºª°]/u.test(text[start])) start = skipBlanks(text, start + 1, end);
  // So does the word for number ("UHID No. : UH9298118").
  const numberWord =
    numberSignRead.exec(text.slice(start, end)) ?? /^(?:n(?=\s*\.?\s*[º°]|\.)|(?:no|nr|num|number|numéro|numero|número)(?![\p{L}\p{N}]))\.?/iu.exec(text.slice(start, end));
  if (numberWord && valueShape(kind) === 'code') {
    start = skipBlanks(text, start + numberWord[0].length, end);
    while (start < end && /[.#:ºª°]/u.test(text[start])) start = skipBlanks(text, start + 1, end);
  }
  end = trimEnd(text, start, end);
  if (start >= end) return null;
  switch (valueShape(kind)) {
    case 'name': {
      const r = takeName(text, start, end, true);
      if (r) for (const part of nameParts(text.slice(r[0], r[1]))) names.add(part);
      return r;
    }
    case 'date': {
      const folded = fold(text.slice(start, end));
      datePattern.lastIndex = 0;
      const m = datePattern.exec(folded) ?? compactDate.exec(folded);
      if (!m) return [start, end];
      const dateEnd = start + m.index + m[0].length;
      const place = birthplace.exec(text.slice(dateEnd, end));
      return [start + m.index, dateEnd + (place ? place[0].length : 0)];
    }
    case 'code':
    case 'postcode': {
      let last = -1;
      let first = true;
      let town = 0;
      for (const t of tokens(text, start, end)) {
        // A number printed masked but for its last digits (XXXX XXXX 4821) goes with its mask.
        if (town === 0 && valueShape(kind) === 'code' && /^[Xx*•]{2,}-?$/u.test(t.text)) continue;
        // A Han comma or full stop after the number ends it (身份证号330106…，联系电话…).
        const bare = t.text.replace(/[，。；、]$/u, '');
        // A reference may open with its writer's initials and the system's name (JT/kl/RiO 2847307).
        if (town === 0 && (codeToken.test(bare) || (first && /^(?:[A-Za-z]{1,6}\/){0,3}[A-Za-z\d]{1,4}$/u.test(bare)))) {
          last = t.start + bare.length;
          first = false;
          continue;
        }
        // A postcode's town goes with it (C.P. 46002 Valencia, 03020 Ciudad de México); a result never does.
        if (valueShape(kind) === 'postcode' && last > start && town > 0 && town < 3 && /^(?:de|del|da|do|dos|la|le|sur|upon)$/u.test(t.text)) continue;
        // Nor a result's name that follows it where a page lost its line ends and cells (Calcio 9,4 mg/dL).
        if (valueShape(kind) === 'postcode' && last > start && town < 3 && isNameWord(t.text) && !decimal.test(text.slice(t.start, end)) && !resultHead.test(text.slice(t.start))) {
          last = /[,;]$/u.test(t.text) ? t.end - 1 : t.end;
          town++;
          continue;
        }
        break;
      }
      return last > start ? [start, last] : null;
    }
    case 'phone': {
      // An extension goes with its number.
      const m = /^\+?[\s(]*\p{Nd}[\p{Nd}\s().\-/]*\p{Nd}(?:\s*,?\s*(?:(?:ext|extn|x|poste|ramal)\.?|分機|分机|轉|转|#)\s*\p{Nd}{1,5}(?!\p{Nd}))?/iu.exec(text.slice(start, end).replace(/[Oo](?=[\dOo\s\-.)]*\d)/gu, '0'));
      if (!m || (m[0].match(/\p{Nd}/gu) ?? []).length < 6) return null;
      return [start, start + m[0].length];
    }
    case 'email': {
      const t = tokens(text, start, end)[0];
      return t ? [t.start, t.end] : null;
    }
    default: {
      // An address: the rest of the field; a decimal number is a result, never part of one, and a
      // word of a sentence after a comma ends it (12 Mill Lane, who lives alone). A floor as the
      // recogniser reads its ordinal ("5.º Dto." as "5.2 Dto.") is no decimal where the address
      // goes on after it.
      let last = -1;
      for (const t of tokens(text, start, end)) {
        // Nor the next field's label, known or not, of up to two more words in lower case
        // (Antécédents familiaux :); its first word included: a field left empty (Domicile :
        // Allergies : ...) has no value.
        if (/^[^\s:：]*(?:[^\S\r\n]+\p{Ll}[\p{L}\p{M}'’]*){0,2}[^\S\r\n]?[:：](?:\s|$)/u.test(text.slice(t.start))) break;
        const floor = ordinalRead.test(t.text) && addressGoesOn(text.slice(t.end, end));
        if (((decimal.test(t.text) && !floor) || resultHead.test(text.slice(t.start))) && last >= 0) break;
        if (last >= 0 && text[last - 1] === ',' && addressEnds.has(t.text.replace(/[.,;]+$/u, ''))) break;
        // Nor a date written with words (Born in Dublin on 3 March 1965): the date goes as a date.
        if (last >= 0 && /^\p{N}{1,2}(?:st|nd|rd|th)?\s+(?:of\s+)?\p{L}{3,}\.?,?\s+\p{N}{4}(?!\p{N})/u.test(text.slice(t.start))) break;
        if (last >= 0 && (text[last - 1] === '।' || addressStops.has(t.text.replace(/[।.,;]+$/u, '')))) break;
        last = t.end;
      }
      return last > start ? [start, last] : null;
    }
  }
}

// The cell after a name (past a Han title and the gap) when it holds nothing but the name's form in
// the other script: 黃淑芬 小姐      HUANG, SHU-FEN.
function otherFormInNextCell(text: string, name: Range, facts: LineFacts): Range | null {
  let at = name[1];
  let gap = facts.gaps.find((g) => g[0] === at);
  if (!gap) {
    while (at < text.length && /[^\S\r\n\u3000]/u.test(text[at])) at++;
    const title = hanTitles.find((t) => text.startsWith(t, at));
    if (title) at += title.length;
    gap = facts.gaps.find((g) => g[0] === at);
  }
  if (!gap) return null;
  let cell = gap[1];
  if (cell >= text.length || facts.labels.some((l) => l.start === cell)) return null;
  let end = trimEnd(text, cell, fieldEnd(cell, facts.labels, facts.gaps, text.length));
  // The other form may stand in brackets (CHAN Wing Yee  (陳詠儀)).
  if (/^[(（]/u.test(text[cell]) && /[)）]$/u.test(text[end - 1] ?? '')) {
    cell++;
    end--;
  }
  const r = takeName(text, cell, end, false);
  if (!r || r[0] !== cell || r[1] !== end || isHan(text[cell]) === isHan(text[name[0]])) return null;
  return isHan(text[cell]) || letterName(text, r) ? r : null;
}

// A Han name right before its title, without a label (茲證明梁詠詩女士): two to four Han characters
// that start with a common surname and go on with a given name.
function titledHanNames(i: number, text: string, names: Set<string>, out: PiiSpan[]): void {
  for (const title of hanTitles) {
    for (let found = text.indexOf(title); found >= 0; found = text.indexOf(title, found + title.length)) {
      // A letter's addressee may stand with blanks before the title (李建宏　先生　收).
      let at = found;
      while (at > 0 && /[ \t\u3000]/u.test(text[at - 1])) at--;
      let first = at;
      while (first > 0 && at - first < 4 && isHan(text[first - 1])) first--;
      for (let start = first; at - start >= 2; start++) {
        const han = text.slice(start, at);
        // A surname, then a given name of one or two characters; or two surnames (張簡美玲, and a
        // married name in Hong Kong: 陳林美玲).
        const surnameThen = (rest: string) => hanSurnames.some((s) => rest.startsWith(s) && rest.length > s.length && rest.length - s.length <= 2);
        if (!hanSurnames.some((s) => han.startsWith(s) && (surnameThen(han) || surnameThen(han.slice(s.length))))) continue;
        out.push({ line: i, start, end: at });
        for (const part of nameParts(han)) names.add(part);
        break;
      }
    }
  }
}

// A name before a relation word in a Devanagari sentence (प्रमाणित किया जाता है कि सूरज प्रसाद पुत्र श्री मोहन
// लाल ...): the words right before it, back to a stop word (कि), an honorific or a label.
function namesBeforeRelations(i: number, text: string, labels: readonly LabelMatch[], names: Set<string>, out: PiiSpan[]): void {
  for (const m of text.matchAll(beforeRelation)) {
    const words = [...m[0].matchAll(/[\u0900-\u0963\u0966-\u097F]+/gu)].map((w) => [m.index + w.index, m.index + w.index + w[0].length] as Range);
    let first = words.length;
    while (first > 0) {
      const [ws, we] = words[first - 1];
      const word = fold(text.slice(ws, we));
      if (labels.some((l) => l.start < we && l.end > ws) || nameStops.has(word) || honorifics.has(word)) break;
      first--;
    }
    if (first === words.length) continue;
    out.push({ line: i, start: words[first][0], end: words[words.length - 1][1] });
    for (const part of nameParts(text.slice(words[first][0], words[words.length - 1][1]))) names.add(part);
  }
}

// A Han name glued to the word before it in a sentence (患者王小明，男，45岁; 由家属张丽华陪同).
function gluedHanNames(i: number, text: string, names: Set<string>, out: PiiSpan[]): void {
  for (const m of text.matchAll(gluedHanName)) {
    out.push({ line: i, start: m.index, end: m.index + m[0].length });
    for (const part of nameParts(m[0])) names.add(part);
  }
}

// A name up to its comma, then the person's address in the rest of the field (नाम व पता: सुनीता देवी,
// ग्राम रामपुर).
function nameThenAddress(text: string, from: number, end: number, names: Set<string>, address: (r: Range) => void): Range | null {
  const r = takeName(text, from, end, true, true);
  if (!r) return null;
  for (const part of nameParts(text.slice(r[0], r[1]))) names.add(part);
  let rest = r[1];
  while (rest < end && /[\s,]/u.test(text[rest])) rest++;
  const place = rest < end ? valueRange('address' as PiiKind, text, rest, end, names) : null;
  if (place) address(place);
  return r;
}

function letterValue(text: string, from: number, end: number, names: Set<string>): Range | null {
  const r = takeName(text, from, end, true);
  if (!r || !letterName(text, r)) return null;
  for (const part of nameParts(text.slice(r[0], r[1]))) names.add(part);
  return r;
}

interface LineFacts {
  labels: LabelMatch[];
  gaps: Range[];
}

// The start of the first field of a line: its text up to its first label or gap.
function firstField(text: string, facts: LineFacts): Range {
  const start = skipBlanks(text, 0);
  return [start, fieldEnd(start, facts.labels, facts.gaps, text.length)];
}

// A label followed by more label words (聯絡人 Contact:, Tel 電話:) is one label; the value after
// them is read as the first's kind, else as the second's ("contact" also labels a phone).
function joinLabelPairs(text: string, labels: readonly LabelMatch[]): (LabelMatch & { alt?: PiiKind })[] {
  const out: (LabelMatch & { alt?: PiiKind })[] = [];
  for (let k = 0; k < labels.length; k++) {
    const l = labels[k];
    const next = labels[k + 1];
    if (next && l.kind !== null && next.kind !== null && !l.letter && !next.letter && /^ ?$/u.test(text.slice(l.end, next.start)) && !/[:：\-–]\s*$/u.test(text.slice(l.start, l.end))) {
      out.push({ ...l, end: next.end, alt: next.kind });
      k++;
    } else {
      out.push(l);
    }
  }
  return out;
}

// A surname in capitals that fills its cell up to a gap, with a given name alone at the line's end
// beyond it: a wide blank read as a column gap (Madame JOUBERT⇥Aurélie), not a new field.
const sexWord = /^(?:fe)?male|^(?:masculin|f[eé]minin|femenin|feminin)|^(?:homme|femme|hombre|mujer|homem|mulher)$/iu;
function nameAcrossGap(text: string, r: Range, facts: LineFacts, names: Set<string>): Range {
  const gap = facts.gaps.find((g) => g[0] >= r[1]);
  if (!gap || text.slice(r[1], gap[0]).trim() !== '' || facts.labels.some((l) => l.start >= r[1])) return r;
  if (!tokens(text, r[0], r[1]).some((t) => capitalsWord.test(t.text))) return r;
  const end = trimEnd(text, gap[1], text.length);
  const words = tokens(text, gap[1], end);
  if (words.length !== 1 || facts.gaps.some((g) => g[0] >= gap[1] && g[0] < end)) return r;
  const word = words[0].text;
  if (!isNameWord(word) || capitalsWord.test(word) || sexWord.test(word) || !/[\p{L}\p{M}]$/u.test(word)) return r;
  for (const part of nameParts(words[0].text)) names.add(part);
  return [r[0], end];
}

// Two headings of a name's parts or more (Last First Middle, Surname Given Names).
const namePart = '(?:last|first|middle|given|family|surname|forenames?|mi|m\\.i\\.|initial|suffix)(?:[^\\S\\r\\n]+(?:names?|initial))?(?![\\p{L}\\p{M}\\p{N}])';
const namePartHeadings = new RegExp(`^(?:[^\\S\\r\\n]+${namePart}){2,}`, 'iu');

// Nothing but a field's number (10 - Nome).
const fieldNumberOnly = /^(?:\p{N}{1,3}\s*[-–.)]?)?$/u;
const labelTail = /^(?:\p{Ll}[\p{L}\p{M}'’]*,?[^\S\r\n]+){0,9}\p{Ll}[\p{L}\p{M}'’]*,?[^\S\r\n]*[:：][^\S\r\n]*/u;

function labelledValues(lines: readonly FieldLine[], facts: readonly LineFacts[], names: Set<string>, out: PiiSpan[]): void {
  lines.forEach(({ text, valueLine }, i) => {
    const { labels, gaps } = facts[i];
    const joined = joinLabelPairs(text, labels);
    joined.forEach((label, k) => {
      if (label.kind === null) return;
      let line = i;
      let from = skipBlanks(text, label.end);
      // The dot of an abbreviated label before its cell's gap (सी.आर. नं.⇥2026/56336).
      const dotGap = /^[.:]+(?:\t|\u3000|[^\S\r\n]{2,})[^\S\r\n]*/u.exec(text.slice(from));
      if (dotGap) from += dotGap[0].length;
      // A note in brackets after a label without its separator (Patient name (Last, First, MI) SMITH, John).
      const note = /^\([^()\p{N}\r\n]{1,40}\)[^\S\r\n]*/u.exec(text.slice(from));
      if (note) from += note[0].length;
      // An address label that goes on in small letters up to its colon (Full postal address of the
      // patient with contact number, if any: Vill. Barhaj, ...): a label inside that tail ends nothing.
      let fieldLabels = labels;
      const tail = valueShape(label.kind) === 'line' ? labelTail.exec(text.slice(from)) : null;
      if (tail) {
        const to = from + tail[0].length;
        fieldLabels = labels.filter((l) => l.start >= to || l.end <= from);
        from = to;
      }
      // A name's title followed by the headings of its parts (Student's Name Last First Middle): each
      // part's value is a cell of the next line, in their order; the title has none of its own.
      const parts = valueShape(label.kind) === 'name' ? namePartHeadings.exec(text.slice(label.end)) : null;
      if (parts && i + 1 < lines.length) {
        const count = parts[0].trim().split(/\s+/u).filter((w) => !/^(?:names?|initial)$/iu.test(w)).length;
        const below = cellsOf(lines[i + 1].text, facts[i + 1].gaps).slice(0, count);
        for (const [s, e] of below) {
          const r = takeName(lines[i + 1].text, s, e, true);
          if (!r) break;
          out.push({ line: i + 1, start: r[0], end: r[1] });
          for (const part of nameParts(lines[i + 1].text.slice(r[0], r[1]))) names.add(part);
        }
        return;
      }
      let end = fieldEnd(from, fieldLabels, gaps, text.length);
      // A label that ends its cell takes the next cell; one that ends its line, the next line's.
      if (end <= from) {
        const nextLabel = labels.find((l) => l.start >= from);
        if (from < text.length && (!nextLabel || nextLabel.start > from)) {
          end = fieldEnd(from, labels, gaps.filter((g) => g[0] > from), text.length);
        } else if (
          from >= text.length &&
          valueLine !== undefined &&
          lines[valueLine] &&
          // It opens its line or ends a row of labels; after a cell that is no field of the table it is
          // that cell's value (Relationship  spouse).
          fieldNumberOnly.test(text.slice(k > 0 ? joined[k - 1].end : 0, label.start).trim())
        ) {
          line = valueLine;
          [from, end] = firstField(lines[line].text, facts[line]);
        }
      }
      let r = label.letter
        ? letterValue(lines[line].text, from, end, names)
        : label.address
          ? nameThenAddress(lines[line].text, from, end, names, (a) => out.push({ line, start: a[0], end: a[1] }))
          : (valueRange(label.kind, lines[line].text, from, end, names) ?? (label.alt ? valueRange(label.alt, lines[line].text, from, end, names) : null));
      if (r && !label.letter && valueShape(label.kind) === 'name') r = nameAcrossGap(lines[line].text, r, facts[line], names);
      if (r) out.push({ line, start: r[0], end: r[1] });
      // An address that opens with the person it goes to (Address: C/o Suraj Sharma, House No. 118,
      // Aonla): after the name, the rest of the field is the address.
      const before = joined[k - 1];
      if (r && line === i && valueShape(label.kind) === 'name' && before?.kind === 'address' && text.slice(before.end, label.start).trim() === '') {
        let rest = r[1];
        while (rest < end && /[\s,]/u.test(text[rest])) rest++;
        const restEnd = trimEnd(text, rest, end);
        if (restEnd > rest) out.push({ line, start: rest, end: restEnd });
      }
      if (r && valueShape(label.kind) === 'name') {
        const other = otherFormInNextCell(lines[line].text, r, facts[line]);
        if (other) {
          out.push({ line, start: other[0], end: other[1] });
          for (const part of nameParts(lines[line].text.slice(other[0], other[1]))) names.add(part);
        }
      }
      // A value that recognition could not read (a Han name on a page of English labels) may be
      // anything: the whole field goes.
      if (!label.letter && lines[line].unsure?.some(([s, e]) => s < end && e > from)) {
        const start = skipBlanks(lines[line].text, from, end);
        out.push({ line, start, end: trimEnd(lines[line].text, start, end) });
      }
      // An address that fills its line may go on under it ("1200-109 Lisboa"), or in the next
      // cell of its row where recognition split the row.
      if (r && valueShape(label.kind) === 'line' && trimEnd(lines[line].text, 0, lines[line].text.length) === r[1]) {
        const next = [line + 1, lines[line].valueLine].filter((j): j is number => j !== undefined && j !== line && !!lines[j]);
        const addressField = (j: number): boolean => {
          const [fs, fe] = firstField(lines[j].text, facts[j]);
          const words = tokens(lines[j].text, fs, fe);
          const field = lines[j].text.slice(fs, fe);
          if (words.length === 0 || words.length > 8) return false;
          // A row of cells that are no fields of their own is a table's, not the address's town; but
          // a town with its postcode in the next cell (Arnold  NG5 8XT), or a postcode with its town
          // (13270-946  Valinhos - SP), is the address's.
          const rest = skipBlanks(lines[j].text, fe);
          const restText = lines[j].text.slice(rest);
          const postcodeFirst = postcodeAlone.test(field.trim()) && townCell.test(restText);
          if (!addressLike(field) && !townLike(field) && !postcodeFirst) return false;
          const postcodeCell = postcodeAlone.test(restText) || postcodeFirst;
          if (rest < lines[j].text.length && !postcodeCell && !facts[j].labels.some((l) => l.start === rest)) return false;
          out.push({ line: j, start: fs, end: trimEnd(lines[j].text, fs, postcodeCell ? lines[j].text.length : fe) });
          return true;
        };
        for (const j of new Set(next)) {
          if (j !== line + 1) addressField(j);
        }
        // The lines under it, up to a gap: the town, the postcode.
        for (let j = line + 1; j <= line + 3 && lines[j] && !lines[j].gapBefore; j++) {
          if (!addressField(j)) break;
        }
      }
    });
  });
}

// A relative's full name after their word: no disease nor place named after a person follows it.
const notAPersonAfter = ['disease', 'syndrome', 'sign', 'palsy', 'lymphoma', 'hospital', 'ward', 'clinic', 'centre', 'center', 'unit', 'house', 'home', 'street', 'road', 'surgery', 'practice'];
const notAPerson = `(?:${notAPersonAfter.map((w) => `[${w[0].toUpperCase()}${w[0]}]${w.slice(1)}`).join('|')})(?![\\p{L}\\p{M}])`;
const relativeNamed = new RegExp(
  `^\\p{Lu}\\p{Ll}+[^\\S\\r\\n]+(?!${notAPerson})\\p{Lu}[\\p{L}\\p{M}'’\\-]*\\p{L}(?![\\p{L}\\p{M}'’\\-])(?!['’]s?\\s|[^\\S\\r\\n]+${notAPerson})`,
  'u',
);

// Titled names without a label (an addressee, "Re: Mrs Eleanor WHITFIELD"), a name after a
// relation marker (D/o, W/o), and a name that leads a line of personal fields. Returns the lines
// whose first field is a name, under which an address may stand.
function unlabelledNames(lines: readonly FieldLine[], facts: readonly LineFacts[], spans: readonly PiiSpan[], names: Set<string>, out: PiiSpan[]): Set<number> {
  const nameLines = new Set<number>();
  lines.forEach(({ text }, i) => {
    const { labels, gaps } = facts[i];
    const [fs, fe] = firstField(text, facts[i]);
    const add = (start: number, end: number, nameStart: number) => {
      out.push({ line: i, start, end });
      for (const part of nameParts(text.slice(nameStart, end))) names.add(part);
    };
    const all = tokens(text, 0, text.length);
    // A relative named in running text (His daughter, Margaret Ní Bhriain-Moss, usually comes...): the
    // name after the comma, up to the next comma; not another relative's word (Mother, Father).
    all.forEach((t, k) => {
      const next = all[k + 1];
      if (!t.text.endsWith(',') || !relativeWords.has(bare(t.text)) || !next || !upperStart.test(next.text) || relativeWords.has(bare(next.text))) return;
      const r = takeName(text, next.start, fieldEnd(next.start, labels, gaps, text.length), false, true);
      if (r) add(r[0], r[1], r[0]);
    });
    // Or, owned by a person, without the comma (her husband John), before words in mixed case.
    all.forEach((t, k) => {
      const next = all[k + 1];
      if (k === 0 || !relativeOwners.has(fold(all[k - 1].text)) || !relativeWords.has(fold(t.text)) || !next) return;
      if (!/^\p{Lu}\p{Ll}+(?:[^\S\r\n]+\p{Lu}\p{Ll}+)*(?![\p{L}\p{M}'’])(?![^\S\r\n]*\p{N})/u.test(text.slice(next.start))) return;
      const r = takeName(text, next.start, fieldEnd(next.start, labels, gaps, text.length), false, true);
      if (r) add(r[0], r[1], r[0]);
    });
    // A consent or declaration in the first person (I, Margaret Ellen Hughes, consent to ...): the
    // name between its commas.
    all.forEach((t, k) => {
      const next = all[k + 1];
      if (t.text !== 'I,' || !next || !upperStart.test(next.text)) return;
      if (k > 0 && !/[.!?:]$/u.test(all[k - 1].text) && text.slice(all[k - 1].end, t.start).length < 2) return;
      const r = takeName(text, next.start, fieldEnd(next.start, labels, gaps, text.length), false, true);
      if (r && text[r[1]] === ',' && tokens(text, r[0], r[1]).filter((w) => !/^\p{Lu}\.?,?$/u.test(w.text)).length >= 2) add(r[0], r[1], r[0]);
    });
    // Or right before a full name, without a comma or an owner (lives alone; neighbor Hope Rich checks
    // in daily): a given name in mixed case and a family name, not a disease or a place named after a
    // person.
    all.forEach((t, k) => {
      const next = all[k + 1];
      if (!relativeWords.has(fold(t.text)) || !next) return;
      const full = relativeNamed.exec(text.slice(next.start));
      if (!full) return;
      const fullEnd = next.start + full[0].length;
      const stop = fieldEnd(next.start, labels, gaps, text.length);
      if (stop < fullEnd) return;
      const r = takeName(text, next.start, stop, false, true);
      add(next.start, r && r[1] > fullEnd ? r[1] : fullEnd, next.start);
    });
    // A person named before what the sentence says of them (…, irmã do paciente; …, portador do RG).
    for (const m of text.matchAll(namedBefore)) {
      const r = takeName(text, m.index, m.index + m[0].length, false, true);
      if (r && /\s/u.test(text.slice(r[0], r[1]).trim())) add(r[0], r[1], r[0]);
    }
    all.forEach((t, k) => {
      // A title may open a bracket: "(Mme Sylvie MARCHAL)".
      const word = t.text.replace(/^[(（[]/u, '');
      const marker = relationMarker.test(bare(word));
      // "D." for Don also where a clause starts (Yo, D. Ángel Romero Pardo), before a given name and a
      // family name or a name in capitals.
      const prev = all[k - 1]?.text ?? '';
      const don =
        word === 'D.' && (prev.endsWith(',') || /^(?:yo|que)$/iu.test(prev)) && /^(?:\p{Lu}\p{Ll}+[^\S\r\n]+\p{Lu}|(?:\p{Lu}[\p{L}\p{M}'’\-]*[^\S\r\n]+)?\p{Lu}{2})/u.test(text.slice(skipBlanks(text, t.end)));
      if (!marker && !don && !isTitle(word, k === 0, all[k + 1]?.text)) return;
      // A title that opens the value of a field that is not personal leads a health worker's name
      // (आशा कार्यकर्ता: श्रीमती रीता, Consultant: Mr J Patel), not the patient's.
      if (!marker && labels.some((l) => l.kind === null && l.end <= t.start && /^[\s:：\-–]*$/u.test(text.slice(l.end, t.start)))) return;
      const r = takeName(text, t.end, fieldEnd(t.end, labels, gaps, text.length), false, true);
      if (!r) return;
      add(r[0], r[1], r[0]);
      // "cc: Mr Hamish Hargreaves, 100 Beechwood Avenue, Bristol BS7 8PL": the address after it.
      const rest = skipBlanks(text, r[1] + (text[r[1]] === ',' ? 1 : 0));
      const restEnd = trimEnd(text, rest, fieldEnd(rest, labels, gaps, text.length));
      if (restEnd > rest && (addressLike(text.slice(rest, restEnd)) || (text[r[1]] === ',' && eircodeLast.test(text.slice(rest, restEnd)) && !decimal.test(text.slice(rest, restEnd))))) {
        out.push({ line: i, start: rest, end: restEnd });
      }
      // "Re: Mr Hamish HARGREAVES": a title that opens the line, or follows its first word's colon.
      if (t.start === fs || (k === 1 && /[:：]$/u.test(text.slice(fs, t.start).trim()))) nameLines.add(i);
    });
    // A title alone on its line leads the name on the next (Monsieur / Yvan Carron / Rue du Scex 58).
    const nextLine = lines[i + 1];
    if (all.length === 1 && honorifics.has(bare(all[0].text)) && nextLine && !nextLine.gapBefore) {
      const bs = skipBlanks(nextLine.text, 0);
      const r = /^\p{Lu}/u.test(nextLine.text.slice(bs)) ? takeName(nextLine.text, bs, fieldEnd(bs, facts[i + 1].labels, facts[i + 1].gaps, nextLine.text.length), false, true) : null;
      if (r) {
        out.push({ line: i + 1, start: r[0], end: r[1] });
        for (const part of nameParts(nextLine.text.slice(r[0], r[1]))) names.add(part);
        nameLines.add(i + 1);
      }
    }
    // A cell that holds nothing but a name written in both scripts (CHAN, TAI MAN 陳大文, 陳大文 (CHAN
    // TAI MAN)), as a hospital's patient label prints it: nothing else writes a name twice.
    for (let cs = skipBlanks(text, 0); cs < text.length; ) {
      const ce = trimEnd(text, cs, fieldEnd(cs, labels, gaps, text.length));
      if (ce > cs && !labels.some((l) => l.start >= cs && l.start < ce)) {
        const r = takeName(text, cs, ce, false);
        const cell = text.slice(cs, ce);
        const latin = tokens(text, cs, ce).filter((t) => /^[(（]?\p{Lu}/u.test(t.text));
        if (r && r[0] === cs && r[1] === ce && /\p{Script=Han}{2}/u.test(cell) && latin.length >= 2 && latin.some((t) => capitalsWord.test(t.text.replace(/^[(（]/u, '')))) {
          add(cs, ce, cs);
        } else if (r && r[0] === cs && r[1] === ce && !/\p{Script=Han}/u.test(cell) && letterName(text, r)) {
          // Or in two cells, the Han form across the gap (HO, KA FAI⇥何家輝), with a common surname.
          const other = otherFormInNextCell(text, r, facts[i]);
          if (other && hanSurnames.some((h) => text.startsWith(h, other[0]))) {
            add(cs, ce, cs);
            add(other[0], other[1], other[0]);
          }
        }
      }
      const next = fieldEnd(cs, labels, gaps, text.length);
      const label = labels.find((l) => l.start === next);
      const gap = gaps.find((g) => g[0] === next);
      cs = skipBlanks(text, label ? label.end : gap ? gap[1] : Math.max(next, cs + 1));
    }
    // A name label's value in the first field also heads an address block.
    const first = labels[0];
    if (first && first.start === fs && first.kind === 'name' && spans.some((s) => s.line === i && s.start < fieldEnd(skipBlanks(text, first.end), labels.slice(1), gaps, text.length) + 1)) {
      nameLines.add(i);
    }
    // "WONG Mei Ling   DOB: 03/04/1971": a name before a personal label on the same line. Before a
    // field that is not personal (Age:), only with a surname of four capitals or more (not Serum ALT).
    const personal = labels.find((l) => l.kind !== null);
    const after = labels.find((l) => l.start >= fe);
    const beforeOther = after !== undefined && after.kind === null;
    if (((personal && fe <= personal.start) || beforeOther) && fe > fs && !labels.some((l) => l.start < fe && l.start >= fs)) {
      let r = takeName(text, fs, fe, false);
      // A middle initial that reads as a particle (Gwendolyn M) still ends the cell's name.
      if (r && /^ \p{Lu}\.?$/u.test(text.slice(r[1], trimEnd(text, fs, fe)))) r = [r[0], trimEnd(text, fs, fe)];
      const words = tokens(text, fs, fe);
      // A patient's banner opens with the name, in any case, before the date of birth (Dean E.
      // D'Souza      DOB: 4/18/1978      MRN: ...); so does a surname written first with its comma,
      // all in capitals, before a personal field (MACDONALD, ROYSTON MICHAEL      MRN E0589150).
      const banner = (r: Range) => personal?.kind === 'dob' && after === personal && tokens(text, r[0], r[1]).filter((t) => !/^\p{Lu}\.?$/u.test(t.text)).length <= 4;
      const fits = (r: Range) =>
        personal && fe <= personal.start
          ? isHan(text[fs]) || letterName(text, r, true) || banner(r) || (words.length <= 4 && /^\p{Lu}[\p{Lu}\p{M}'’\-]+,\s+\p{Lu}/u.test(text.slice(fs)))
          : letterName(text, r, true) && words.some((t) => /^\p{Lu}[\p{Lu}'’\-]{3,}[,;.]?$/u.test(t.text));
      if (r && r[0] === fs && trimEnd(text, fs, fe) === r[1] && words.length >= 2 && words.length <= 6 && fits(r)) {
        add(r[0], r[1], r[0]);
        nameLines.add(i);
      }
    }
    // A name alone on its line over a line that opens with a personal field (WHITFIELD, Eleanor
    // Jane, then DOB: ... NHS No: ...).
    const below = facts[i + 1]?.labels[0];
    if (labels.length === 0 && below && below.kind !== null && below.start === skipBlanks(lines[i + 1].text, 0)) {
      const end = trimEnd(text, fs, text.length);
      const r = takeName(text, fs, end, false);
      const words = tokens(text, fs, end).length;
      if (r && r[0] === fs && r[1] === end && words >= 2 && words <= 5 && letterName(text, r, true)) add(r[0], r[1], r[0]);
    }
  });
  return nameLines;
}

// A line as an address writes it: a house number before a street's name, or a postcode; never
// a result with its unit.
const streetStart = /^\d{1,5}[A-Za-z]?,?\s+(?:bis\s+|ter\s+)?\p{L}{3,}/u;
// Not a date's year before a table's cell (24-May-2006⇥Hypothyroidism).
const postcode = /(?<![\p{L}\p{N}])(?:[A-Z]{1,2}\d[A-Z\d]?\s?\d[A-Z]{2}(?![\p{L}\p{N}])|(?<![\p{L}\p{N}][\-/.])\d{4,6}(?:-\d{3})?[^\S\t\r\n]+\p{Lu}|\d{5}-\d{3}(?![\p{L}\p{N}]))/u;
// An Eircode after a comma ends an address written after a name in a letter's line (Re: Mr
// Ciarán Mac Carthaigh, Apt 1 The Maltings, Midleton, Co. Cork, P25 E6N0.).
// No Eircode holds an O: one read there is the recogniser's reading of a zero (P25 E6NO).
const eircodeLast = /,\s(?:[AC-FHKNPRTV-Y][\dO]{2}|D6W)\s(?=[0-9O]{0,3}[AC-FHKNPRTV-Y])[0-9OAC-FHKNPRTV-Y]{4}(?![\p{L}\p{N}])[.,]?$/u;
// A town alone in its cell, its state or province after a dash or in brackets (Valinhos - SP).
const townCell =
  /^\p{Lu}[\p{L}\p{M}'’.\-]*(?:[^\S\r\n]+(?:\p{Lu}[\p{L}\p{M}'’.\-]*|de|da|do|dos|das|del|la|le|les|sur|upon|on))*(?:[^\S\r\n]*[-–/][^\S\r\n]*\p{Lu}{2}|[^\S\r\n]*\(\p{Lu}{2,3}\))?[^\S\r\n]*$/u;
const postcodeAlone = /^(?:[A-Z]{1,2}\d[A-Z\d]?\s?\d[A-Z]{2}|\d{4,6}(?:-\d{3})?)\s*$/u;
const measurement = /[%‰]|\p{L}\/\p{L}|\/\p{L}|\d\s*[-–]\s*\d+(?:[.,]\d+)?\s*$/u;

// A town and its Indian PIN, in any script (जयपुर - 302015, Lucknow-226010 (U.P.)).
const pinLine = /^[\p{L}\p{M}][\p{L}\p{M}.,()'’\s]*?[,\-–]?\s*[1-8१-८]\p{N}{2}\s?\p{N}{3}(?:\s*\([\p{L}\p{M}.\s]{1,16}\))?$/u;

function addressLike(text: string): boolean {
  const t = text.trim();
  if (measurement.test(t) || decimal.test(t)) return false;
  if (streetStart.test(t) || streetFirstStart.test(t) || postcode.test(t) || pinLine.test(t)) return true;
  return [streetPattern, streetFirstPattern].some((p) => {
    p.lastIndex = 0;
    return p.test(t);
  });
}

// A town's line of an address block: capitalised words (Newcastle upon Tyne, Co. Cork, Dublin 6).
// A table's heading is no town (Test Result Units).
const townLike = (text: string) => townLine.test(text.trim()) && !text.trim().split(/\s+/u).some((w) => nameStops.has(fold(w.replace(/[.,]+$/u, ''))));
// Its postcode of four digits may end it (Auckland 2025, Christchurch 8042).
const townLine = /^(?=\p{Lu})(?:(?:\p{Lu}[\p{L}\p{M}'’\-.]*|\p{N}{1,2}|upon|on|the|de|du|des|la|le|les|del|da|do|das|dos|sur|en)(?:,?[^\S\r\n]+|,?$)){1,5}(?:(?<=[^\S\r\n])\p{N}{4})?$/u;

// The street and postcode lines under line `i`, up to the block's end; null when no street or
// postcode stands among them.
function addressBlock(lines: readonly FieldLine[], facts: readonly LineFacts[], i: number): PiiSpan[] | null {
  const block: PiiSpan[] = [];
  let street = false;
  for (let j = i + 1; j < lines.length && j <= i + 5; j++) {
    const { text, gapBefore } = lines[j];
    const words = tokens(text, 0, text.length);
    if (gapBefore || words.length === 0 || words.length > 10 || facts[j].labels.length > 0) break;
    datePattern.lastIndex = 0;
    if (datePattern.test(fold(text))) break;
    // Running text under the name ends the block.
    const address = addressLike(text);
    if (!address && !townLike(text)) break;
    street ||= address;
    block.push({ line: j, start: words[0].start, end: words[words.length - 1].end });
  }
  return street ? block : null;
}

// The address under each line that names the patient.
function addressBlocks(lines: readonly FieldLine[], facts: readonly LineFacts[], nameLines: Set<number>, out: PiiSpan[]): void {
  for (const i of nameLines) out.push(...(addressBlock(lines, facts, i) ?? []));
}

// A form's numbered box that names a person, its heading listing the parts of the field (12.
// Policyholder/Subscriber Name (Last, First, Middle Initial, Suffix), Address, City, State, Zip
// Code; 6. Patient's Name and Address): not a firm's, a clinician's or a plan's name.
const nameBox = new RegExp(
  `(?<![\\p{L}\\p{M}\\p{N}.,/#])\\p{N}{1,3}[A-Za-z]?\\.[^\\S\\r\\n]+` +
    `(?!(?:[\\p{L}'’/]+[^\\S\\r\\n]+){0,2}?(?:employer|provider|physician|doctor|dentist|facility|company|plan|practice|clinic|hospital|insurance|billing|referring|agency|school|program|drug|test|product|carrier|payer|lab|laboratory|pharmacy)(?![\\p{L}\\p{M}]))` +
    `(?:[\\p{L}'’/]+[^\\S\\r\\n]+){0,2}?names?(?![\\p{L}\\p{M}])(?:[^\\S\\r\\n]*\\([^()\\r\\n]{1,48}\\))?` +
    `(?:[^\\S\\r\\n]*(?:,|and|&)?[^\\S\\r\\n]*(?:address|city|state|zip[^\\S\\r\\n]+code|zip|postcode|post[^\\S\\r\\n]+code|telephone[^\\S\\r\\n]+number|telephone|phone[^\\S\\r\\n]+number|phone|country)(?![\\p{L}\\p{M}]))*`,
  'giu',
);

// A numbered box's name: under its heading, in the next line's cell of the same place in its row,
// or right after the heading where the page's lines run on.
function nameBoxes(lines: readonly FieldLine[], facts: readonly LineFacts[], names: Set<string>, out: PiiSpan[]): void {
  lines.forEach(({ text }, i) => {
    for (const m of text.matchAll(nameBox)) {
      const boxEnd = m.index + m[0].length;
      const cells = cellsOf(text, facts[i].gaps);
      const k = cells.findIndex(([s, e]) => s <= m.index && m.index < e);
      let line = i;
      let [from, stop] = [skipBlanks(text, boxEnd), fieldEnd(boxEnd, facts[i].labels, facts[i].gaps, text.length)];
      if (from >= stop && k >= 0 && cells[k][0] === m.index && i + 1 < lines.length) {
        const below = cellsOf(lines[i + 1].text, facts[i + 1].gaps);
        if (k > 0 && below.length !== cells.length) continue;
        if (below[k] === undefined) continue;
        line = i + 1;
        [from, stop] = below[k];
      }
      const lineText = lines[line].text;
      const r = takeName(lineText, from, Math.min(stop, fieldEnd(from, facts[line].labels, facts[line].gaps, lineText.length)), false);
      if (!r || tokens(lineText, r[0], r[1]).filter((t) => !/^\p{Lu}\.?,?$/u.test(t.text)).length < 2) continue;
      out.push({ line, start: r[0], end: r[1] });
      for (const part of nameParts(lineText.slice(r[0], r[1]))) names.add(part);
    }
  });
}

// An addressee without a title (Eleanor Whitfield, then the street and town under it): a line that
// opens a block and holds only a name is the patient's when an address with a street follows it.
function untitledAddressees(lines: readonly FieldLine[], facts: readonly LineFacts[], names: Set<string>, out: PiiSpan[]): void {
  lines.forEach(({ text, gapBefore }, i) => {
    if (!(i === 0 || gapBefore || lines[i - 1].text.trim() === '') || facts[i].labels.length > 0) return;
    const start = skipBlanks(text, 0);
    const end = trimEnd(text, start, text.length);
    const r = takeName(text, start, end, false);
    const words = tokens(text, start, end).filter((t) => !nameParticles.has(bare(t.text)) && !/^\p{Lu}\.?$/u.test(t.text));
    if (!r || r[0] !== start || r[1] !== end || words.length < 2 || words.length > 4) return;
    const block = addressBlock(lines, facts, i);
    if (!block) return;
    out.push({ line: i, start, end }, ...block);
    for (const part of nameParts(text.slice(start, end))) names.add(part);
  });
}

// Whether `at` starts the line or a field: only blanks before it, or a column gap.
function atFieldStart(text: string, at: number, gaps: readonly Range[]): boolean {
  return text.slice(0, at).trim() === '' || gaps.some((g) => g[1] === at);
}

// Addresses without a label: a street with its town, a postcode with its town.
function addressShapeSpans(i: number, text: string, facts: LineFacts, out: PiiSpan[]): void {
  const shapes = [...addressShapes, { pattern: streetPattern, fieldStart: false }, { pattern: streetFirstPattern, fieldStart: false }];
  for (const { pattern, fieldStart } of shapes) {
    pattern.lastIndex = 0;
    for (let m = pattern.exec(text); m; m = pattern.exec(text)) {
      if (m[0].length === 0) {
        pattern.lastIndex++;
        continue;
      }
      if (fieldStart && !atFieldStart(text, m.index, facts.gaps)) continue;
      // Written across a gap or into the next label, the shape ends where its field does.
      const end = fieldEnd(m.index + 1, facts.labels, facts.gaps, text.length);
      let stop = Math.min(m.index + m[0].length, end);
      // A postcode's town stops before a result's name (06700 Hierro 10 µg/dL).
      if (!(pattern === streetPattern || pattern === streetFirstPattern)) {
        for (let at = text.indexOf(' ', m.index); at >= 0 && at < stop; at = text.indexOf(' ', at + 1)) {
          if (text[at + 1] !== ' ' && resultHead.test(text.slice(at + 1))) {
            stop = at;
            break;
          }
        }
      }
      while (stop > m.index && /[\s,]/u.test(text[stop - 1])) stop--;
      if (stop > m.index) out.push({ line: i, start: m.index, end: stop });
    }
  }
}

// A reference range after a result's unit ("/mm³ 1800-7000") has a phone's shape: a pair of
// numbers joined by a dash or a blank, the first below the second, right after a unit, is kept. A
// phone number has no unit before it and seldom ascends.
const unitBefore = /(?<!\S)\S*(?:\p{L}\/|\/\p{L}|µ|%|\^)\S*[^\S\r\n]+$/u;
function referenceRange(text: string, start: number, end: number): boolean {
  const range = /^(\d+)(?:[^\S\r\n]?[-–][^\S\r\n]?|[^\S\r\n])(\d+)$/u.exec(text.slice(start, end));
  return range !== null && Number(range[1]) < Number(range[2]) && unitBefore.test(text.slice(0, start));
}

// Scores written with slashes after their name (Apgar 9/10/10) have a date's shape: three numbers
// of ten or less after the score's name are kept.
function score(text: string, start: number, end: number): boolean {
  const parts = /^(\d{1,2})[/-](\d{1,2})[/-](\d{1,2})$/u.exec(text.slice(start, end));
  return parts !== null && parts.slice(1).every((p) => Number(p) <= 10) && /(?<![\p{L}\p{N}])apgar[^\S\r\n]*(?:[:=][^\S\r\n]*)?$/iu.test(text.slice(Math.max(0, start - 24), start));
}

function shapeSpans(i: number, text: string, out: PiiSpan[]): void {
  const folded = fold(text);
  for (const re of [emailPatternAll, datePattern, phonePattern]) {
    re.lastIndex = 0;
    for (let m = re.exec(folded); m; m = re.exec(folded)) {
      if (m[0].length === 0) {
        re.lastIndex++;
        continue;
      }
      if (re === phonePattern && referenceRange(text, m.index, m.index + m[0].length)) continue;
      if (re === datePattern && score(text, m.index, m.index + m[0].length)) continue;
      out.push({ line: i, start: m.index, end: m.index + m[0].length });
    }
  }
  for (const [start, end] of identifierSpans(text)) out.push({ line: i, start, end });
  // A field the table does not know that numbers something (Booking ref: BK123456, DVA No:
  // NX123456): its code, of four digits or more, is some record's; not a result's value.
  for (const m of text.matchAll(numberField)) {
    const value = m[1] ?? m[2];
    const start = m.index + m[0].length - value.length;
    out.push({ line: i, start, end: start + value.length });
  }
  // The tail of a longer number in a phone's shape takes the whole number with it, so that its
  // first digits are not left readable ("12-555-123-4567", "1234567 890 1234").
  for (const m of text.matchAll(/\(?\d{3}\)?[\s\-.]\d{3}[\s\-.]\d{4}/gu)) {
    let start = m.index;
    while (start > 0 && (/\d/u.test(text[start - 1]) || (/[\-./]/u.test(text[start - 1]) && start > 1 && /\d/u.test(text[start - 2])))) start--;
    let end = m.index + m[0].length;
    while (end < text.length && /\d/u.test(text[end])) end++;
    out.push({ line: i, start, end });
  }
}

// Not a vaccine's batch or lot. Or a Medicare beneficiary's identifier in its printed groups
// (1EG4-TE5-MK73).
const numberField =
  /(?<![\p{L}\p{M}\p{N}])\p{Lu}[\p{L}\p{M}&'’.\-]*(?:[^\S\r\n/][\p{L}\p{M}&'’.\-]+|\/[\p{L}\p{M}&'’.\-]+){0,2}(?<!(?:[Bb]atch|BATCH|[Ll]ot|LOT))[^\S\r\n](?:[Nn][Oo]\.?|[Nn]umber|NUMBER|[Nn]um\.?|I[Dd]|id|[Rr]ef\.?|REF\.?|[Rr]eference)(?![\p{L}\p{M}\p{N}])[^\S\r\n]*[:#]?[^\S\r\n]*((?=(?:[A-Za-z\-/]*\p{N}){4})[A-Za-z\p{N}][A-Za-z\p{N}\-/]{3,})(?![\p{L}\p{M}\p{N}])(?![^\S\r\n]*(?:\S*(?:\p{L}\/|\/\p{L}|µ|%|\^)|[-–][^\S\r\n]*\p{N}|\(|[x×][^\S\r\n]?10))|(?<![\p{L}\p{M}\p{N}\-/.])([1-9][AC-HJKMNP-RT-Y][AC-HJKMNP-RT-Y0-9]\p{N}-[AC-HJKMNP-RT-Y][AC-HJKMNP-RT-Y0-9]\p{N}-[AC-HJKMNP-RT-Y]{2}\p{N}{2})(?![\p{L}\p{M}\p{N}\-/])/gu;

// A hospital's number without a label, in a letter's header or a patient's banner: letters then six
// digits or more (K123456, RXH1234567), or an Indian admission, outpatient or record number with its
// parts (IPD/2026/01234, IP/10555/26). The shape is a guess: a vaccine's lot has it too, after a
// lot's label or under a Lot column in its block of lines (Date⇥Vaccin⇥Lot⇥Site, then the rows).
const loneNumber =
  /(?<![\p{L}\p{M}\p{N}\-/.])(?:[A-Z]{1,3}\p{N}{6,10}|(?:IPD|OPD|IP|OP|UHID|CR|MRD|MLC|ADM)[/\-]\p{N}{2,6}(?:[/\-]\p{N}{2,6}){1,2})(?![\p{L}\p{M}\p{N}\-/]|[.,]\p{N})/gu;
function loneNumbers(lines: readonly FieldLine[], out: PiiSpan[]): void {
  let lotColumn = false;
  lines.forEach(({ text, gapBefore }, i) => {
    if (gapBefore) lotColumn = false;
    for (const m of text.matchAll(loneNumber)) {
      if (lotColumn || lotHeading.test(text.slice(0, m.index)) || lotBefore.test(text.slice(0, m.index))) continue;
      out.push({ line: i, start: m.index, end: m.index + m[0].length });
    }
    lotColumn = lotColumn || lotHeading.test(text);
  });
}

// A person named by their given name alone (You mentioned that Ewan had noticed...): a common given
// name written as a name after a word all in lower case (not Queen Mary, St Thomas), not a disease
// (Wilson disease) nor a place named after a person (Mary Seacole Ward).
const givenNames = (table as { givenNames?: string[] }).givenNames ?? [];
const clinicianWords =
  '(?:nurse|sister|midwife|matron|doctor|dr|consultant|registrar|physician|surgeon|therapist|physio|physiotherapist|pharmacist|gp|dietitian|radiographer|sonographer|paramedic|practitioner|visitor|worker|clinician|counsellor|counselor|psychologist|optometrist|dentist|hygienist)';
const givenName =
  givenNames.length === 0
    ? null
    : new RegExp(
        // Nor a clinician's name after their title (nurse Emily, midwife Grace): not the patient's.
        `(?<=(?<![\\p{L}\\p{M}\\p{N}'’\\-])(?!${clinicianWords}[^\\S\\r\\n])\\p{Ll}[\\p{Ll}\\p{M}]*[^\\S\\r\\n])(?:${alternatives(givenNames)})(?![\\p{L}\\p{M}\\p{N}\\-])` +
          `(?!(?:['’]s)?[^\\S\\r\\n]+(?:[Dd]isease|[Ss]yndrome|[Ss]ign|[Tt]est|[Pp]alsy|[Ll]ymphoma|[Ss]arcoma|[Tt]umou?r|[Uu]lcer|[Nn]ode|[Tt]riad|[Rr]eflex|[Cc]riteria|[Ss]core|[Pp]henomenon|[Pp]rocedure|[Oo]peration|[Ll]aw|[Ss]tain|[Ss]tage|[Cc]lassification)(?![\\p{L}]))` +
          `(?!['’]?s?(?:[^\\S\\r\\n]+\\p{Lu}[\\p{L}\\p{M}'’\\-]*){0,2}[^\\S\\r\\n]+(?:[Hh]ospital|[Ww]ard|[Hh]ouse|[Ss]treet|[Rr]oad|[Cc]linic|[Cc]entre|[Cc]enter|[Ii]nfirmary|[Uu]nit|[Bb]uilding|[Ss]urgery|[Pp]ractice|[Mm]edical|[Cc]ollege|[Uu]niversity|[Ss]chool|[Hh]ealth|[Hh]ospice|[Cc]ourt|[Ll]odge|[Ww]ing)(?![\\p{L}]))`,
        'gu',
      );

// Name labels that stand bare (Nom MERCIER on a page without its tabs): no given name.
const bareNameLabels: ReadonlySet<string> = new Set(
  ((table.kinds as Record<string, { bareLabels?: string[] }>).name?.bareLabels ?? []).filter((l) => !/\s/u.test(l)).map((l) => fold(l)),
);

// A result within the next few words: a number with a unit or a range after it.
const resultAhead = /^(?:\s+\S+){0,3}\s+[<>≤≥]?\p{N}+(?:[.,]\p{N}+)?(?:\s*\S*[/%µ]|\s*[-–]\s*\p{N})/u;

// The words that hold a remembered name part, as names stand: capitalised or all capitals in
// cased scripts; Han names inside any run of Han text.
// A field's label the table does not know, up to three words (a gloss in brackets after them
// allowed) and a colon: a result's name (लाल रक्त कोशिकाएं (RBC) : शून्य), not a person's.
const fieldHead = /^[^\s:：]+(?:[^\S\r\n]+[^\s:：(]+){0,2}(?:[^\S\r\n]*\([^()\n]{1,20}\))?[^\S\r\n]*[:：]/u;

// Persons' names that name a disease, a sign or a test (maladie de Parkinson): no relative's given name.
const eponyms: ReadonlySet<string> = new Set(((table as { eponyms?: string[] }).eponyms ?? []).map((w) => fold(w)));

// A capitalised word right before a family name, its particles between them.
const familyBefore = new RegExp(`(?<![\\p{L}\\p{M}\\p{N}])(\\p{Lu}[\\p{L}\\p{M}]+(?:['’\\-][\\p{L}\\p{M}]+)*)(?: (?:${alternatives([...nameParticles].flatMap((w) => [w, w.toUpperCase(), w[0].toUpperCase() + w.slice(1)]))}))* $`, 'u');

const familyWords = (table as { familyWords?: string[] }).familyWords ?? [];
const familyWordBefore =
  familyWords.length === 0 ? null : new RegExp(`(?<![\\u0900-\\u097f])(?:${alternatives(familyWords)}) ([\\u0900-\\u0963\\u0966-\\u097f]+) $`, 'u');

function rememberedNameSpans(i: number, text: string, labels: readonly LabelMatch[], names: ReadonlySet<string>, out: PiiSpan[]): void {
  if (names.size === 0) return;
  const han = [...names].filter((n) => isHan(n[0]));
  // A name's word with its hyphens and apostrophes (O’Connor-Lindqvist), not the punctuation
  // or label glued to it ("Name:Jo").
  for (const m of text.matchAll(/[\p{L}\p{M}]+(?:['’\-][\p{L}\p{M}]+)*/gu)) {
    // In a script without case a name's word cannot be told from the same word in a test's name
    // (लाल, red: किशन लाल and लाल रक्त कोशिकाएं); a word that heads a result stays.
    const headsResult = () => {
      if (resultAhead.test(text.slice(m.index + m[0].length))) return true;
      const head = fieldHead.exec(text.slice(m.index));
      return head !== null && !labels.some((l) => l.start >= m.index && l.start < m.index + head[0].length);
    };
    const hit = [...m[0].matchAll(/[\p{L}\p{M}]+/gu)].some(
      ([run]) =>
        !isHan(run[0]) &&
        names.has(fold(run)) &&
        (upperStart.test(run) || accentedIRead.test(run) || accentedIReadLower.test(run) || (caselessStart.test(run) && !headsResult())),
    );
    if (!hit) continue;
    out.push({ line: i, start: m.index, end: m.index + m[0].length });
    // A relative's given name before the family's name (sa sœur, Awa Favre): a capitalised word
    // right before it that is no title, particle, heading word or disease's name.
    // The family's particles may stand between them (Robin van der Berg).
    // So in Devanagari, after a relative's word (उनकी बेटी गंगा वर्मा), where no case tells a name.
    const deva = familyWordBefore?.exec(text.slice(0, m.index));
    if (deva && caselessStart.test(m[0])) out.push({ line: i, start: deva.index + deva[0].length - deva[1].length - 1, end: deva.index + deva[0].length - 1 });
    const before = familyBefore.exec(text.slice(0, m.index));
    if (before) {
      const w = fold(before[1]);
      if (!nameParticles.has(w) && !honorifics.has(w) && !nameStops.has(w) && !streetLeads.has(w) && !bareNameLabels.has(w) && !eponyms.has(w)) {
        out.push({ line: i, start: before.index, end: before.index + before[1].length });
      }
    }
  }
  for (const name of han) {
    for (let at = text.indexOf(name); at >= 0; at = text.indexOf(name, at + name.length)) {
      out.push({ line: i, start: at, end: at + name.length });
    }
  }
}

// The word for number as forms write it, "nº" also as the recogniser reads it ("n?", "N2"), then the value.
const numberAfterLabel = new RegExp(
  `^[^\\S\\t]?(?:(?:n\\.?${ordinalReading}(?![\\p{L}\\p{N}])|numéro|numero|número|no|nr|num|number|n(?=\\.))\\.?[^\\S\\t]*[:：\\-]?[^\\S\\t]*)?(\\S+)`,
  'iu',
);

// A label of a number or a date written without a separator ("CHI", "IPP", "DNI") is a word
// like any other unless a number follows it: "WONG Chi Ming" holds no label.
function plausible(text: string, label: LabelMatch): boolean {
  if (label.kind === null || valueShape(label.kind) === 'name' || valueShape(label.kind) === 'line') return true;
  if (/[:：\-–]\s*$/u.test(text.slice(label.start, label.end))) return true;
  const next = numberAfterLabel.exec(text.slice(label.end));
  return !next || /[\p{N}]/u.test(next[1]) || /^[#.ºª°(]/u.test(next[1]);
}

// Everything personal in the lines of one page. `names` holds the name parts found so far (on
// earlier pages) and gathers this page's.
export function personalSpans(lines: readonly FieldLine[], names: Set<string> = new Set()): PiiSpan[] {
  const facts: LineFacts[] = lines.map(({ text }) => ({ labels: findLabels(text).filter((l) => plausible(text, l)), gaps: gapsOf(text) }));
  const out: PiiSpan[] = [];
  labelledValues(lines, facts, names, out);
  columnValues(lines, facts, names, out);
  const nameLines = unlabelledNames(lines, facts, [...out], names, out);
  nameBoxes(lines, facts, names, out);
  addressBlocks(lines, facts, nameLines, out);
  lines.forEach(({ text }, i) => {
    titledHanNames(i, text, names, out);
    gluedHanNames(i, text, names, out);
    namesBeforeRelations(i, text, facts[i].labels, names, out);
  });
  untitledAddressees(lines, facts, names, out);
  // A name found in one script stands elsewhere in the other (Vijay Sahu, then विजय को ...).
  for (const part of otherScriptParts(lines.map((l) => l.text), names)) names.add(part);
  loneNumbers(lines, out);
  lines.forEach(({ text }, i) => {
    shapeSpans(i, text, out);
    addressShapeSpans(i, text, facts[i], out);
    rememberedNameSpans(i, text, facts[i].labels, names, out);
    if (givenName) for (const m of text.matchAll(givenName)) out.push({ line: i, start: m.index, end: m.index + m[0].length });
  });
  return merge(out);
}

// The cells of a line: the text between its gaps, without their blanks.
function cellsOf(text: string, gaps: readonly Range[]): Range[] {
  const out: Range[] = [];
  let at = 0;
  for (const [gs, ge] of [...gaps, [text.length, text.length] as Range]) {
    const start = skipBlanks(text, at, gs);
    const end = trimEnd(text, start, gs);
    if (end > start) out.push([start, end]);
    at = ge;
  }
  return out;
}

// A field's number may stand before a label (10 - Nome, 8 Nome do Paciente), and a note in
// brackets (28 (DDD) Telefone).
const cellFieldNumber = /^\p{N}{1,3}(?:\s*[-–.)]|\s(?=\s*[\p{Lu}(]))\s*/u;
const cellLeadNote = /^\([^()\p{N}\r\n]{1,20}\)\s*/u;

// The kind of a cell that holds one label and nothing else (read with a colon after it): a kind,
// null for a field that is not personal, undefined for no label.
function cellLabel(cell: string): PiiKind | null | undefined {
  const text = `${cell.replace(cellFieldNumber, '').replace(cellLeadNote, '')}:`;
  const found = findLabels(text);
  if (found.length !== 1 || found[0].start !== 0 || found[0].end !== text.length || found[0].letter) return undefined;
  return found[0].kind;
}

// A row of results: a unit, a percent or a decimal number (not the parts of a date, 12.03.1961).
// "s/n" (no house number) is no unit.
const resultRow = /[%‰µ]|(?![sS]\/[nN](?![\p{L}\p{N}]))\p{L}\/\p{L}|(?<!(?<![\p{L}\p{N}])[sS])\/\p{L}|(?<![\p{N}.,])\p{N}+[.,]\p{N}+(?![.,]?\p{N})/u;

// A row of labels over a row of values, cell under cell (Endereço⇥Número⇥Bairro⇥CEP, then the
// values): each value takes the kind of the label above it. A heading that is no label of the table
// may stand among two personal ones (Patient Name  Date of Birth  MRN  Visit Date); the row lines up
// only when each value under a personal heading starts as its kind's value does, and a row of
// results or of labels under the headings is none of theirs.
function columnValues(lines: readonly FieldLine[], facts: readonly LineFacts[], names: Set<string>, out: PiiSpan[]): void {
  for (let i = 0; i + 1 < lines.length; i++) {
    const heads = cellsOf(lines[i].text, facts[i].gaps);
    if (heads.length < 2) continue;
    // A row may open with the title of its group of headings (Student's Name  Last  First  Middle,
    // Address  Street  City  Zip Code), which has no value of its own.
    if (heads.length >= 4 && cellsOf(lines[i + 1].text, facts[i + 1].gaps).length + 1 === heads.length) heads.shift();
    const kinds = heads.map(([s, e]) => cellLabel(lines[i].text.slice(s, e)));
    const labelled = kinds.filter((k) => k !== undefined).length;
    const personal = kinds.filter((k) => k !== undefined && k !== null).length;
    // A field's own number is no value (24 Geo campo).
    const valuesAmongHeads = heads.some(([s, e], c) => kinds[c] === undefined && /\p{N}/u.test(lines[i].text.slice(s, e).replace(cellFieldNumber, '')));
    if (valuesAmongHeads || personal === 0 || (personal < 2 && labelled < heads.length) || 2 * labelled < heads.length) continue;
    const below = lines[i + 1].text;
    const values = cellsOf(below, facts[i + 1].gaps);
    if (values.length !== heads.length || resultRow.test(below)) continue;
    // Nor is a row of fields with their labels (Nom de naissance  DUPUIS  Sexe  F); a value under a
    // field that is not personal may be a label's word (Parentesco: Esposa).
    if (values.some(([s, e], c) => kinds[c] !== null && cellLabel(below.slice(s, e)) !== undefined)) continue;
    const row: { range: Range; name: boolean }[] = [];
    const fits = values.every(([s, e], c) => {
      const kind = kinds[c];
      if (!kind) return true;
      const shape = valueShape(kind);
      if (shape === 'name') {
        const r = takeName(below, s, e, true);
        if (!r) return false;
        row.push({ range: [s, e], name: true });
        return true;
      }
      if (shape === 'date') {
        datePattern.lastIndex = 0;
        const folded = fold(below.slice(s, e));
        const m = datePattern.exec(folded) ?? compactDate.exec(folded);
        if (!m || m.index !== 0) return false;
      } else if ((shape === 'code' || shape === 'phone' || shape === 'postcode') && !/\p{N}/u.test(below.slice(s, e))) {
        return false;
      }
      row.push({ range: [s, e], name: false });
      return true;
    });
    if (!fits) continue;
    for (const { range: [s, e], name } of row) {
      out.push({ line: i + 1, start: s, end: e });
      // A name stands elsewhere in the report too.
      if (name) {
        const r = takeName(below, s, e, true);
        if (r) for (const part of nameParts(below.slice(r[0], r[1]))) names.add(part);
      }
    }
  }
}

// Sorted by line and start, overlapping and touching spans joined.
function merge(spans: PiiSpan[]): PiiSpan[] {
  spans.sort((a, b) => a.line - b.line || a.start - b.start);
  const out: PiiSpan[] = [];
  for (const s of spans) {
    if (s.end <= s.start) continue;
    const last = out[out.length - 1];
    if (last && last.line === s.line && s.start <= last.end) last.end = Math.max(last.end, s.end);
    else out.push({ ...s });
  }
  return out;
}
