// A name written in Latin letters in one place and in Devanagari in another (Vijay / विजय): words
// of the two scripts compared by their consonants, as the backend scrubber compares them.
import { fold } from './piiPatterns';

const isDevanagariLetter = (c: number) => (c >= 0x900 && c <= 0x963) || (c >= 0x966 && c <= 0x97f);
const isAsciiLetter = (c: number) => (c >= 0x61 && c <= 0x7a) || (c >= 0x41 && c <= 0x5a);

// क (U+0915) to स (U+0938); ह stands for nothing, as Latin's h.
const consonants = 'kkggnccjjnttddnttddnnpfbbmyrrlllvsss';
const more: Record<number, string> = {
  0x902: 'n', 0x901: 'n', 0x90b: 'r', 0x943: 'r', 0x958: 'k', 0x959: 'k', 0x95a: 'g', 0x95b: 'j', 0x95c: 'r', 0x95d: 'r', 0x95e: 'f', 0x95f: 'y',
};
const devanagariConsonant = (c: number) => (c >= 0x915 && c <= 0x938 ? consonants[c - 0x915] : (more[c] ?? ''));
const isPlainConsonant = (c: number) => c >= 0x915 && c <= 0x939;

function devanagariVowel(c: number): string {
  if ([0x905, 0x906, 0x93e].includes(c)) return 'a';
  if ([0x907, 0x908, 0x93f, 0x940].includes(c)) return 'i';
  if ([0x909, 0x90a, 0x941, 0x942].includes(c)) return 'u';
  if ([0x90f, 0x910, 0x947, 0x948].includes(c)) return 'e';
  if ([0x913, 0x914, 0x94b, 0x94c].includes(c)) return 'o';
  return '';
}

// Doubled letters count once (Pooja, पप्पू).
function push(key: string[], c: string): void {
  if (key.length > 0 && key[key.length - 1] === c) return;
  key.push(c);
}

function devanagariKey(cps: number[]): string {
  let vowel = '';
  const key: string[] = [];
  cps.forEach((c, i) => {
    if (c === 0x93c) {
      // A nukta turns ड ढ into an r.
      if (i > 0 && (cps[i - 1] === 0x921 || cps[i - 1] === 0x922) && key.length > 0) key[key.length - 1] = 'r';
      return;
    }
    if (!vowel) {
      const v = devanagariVowel(c);
      // A consonant before anything but a vowel sign or the virama holds an "a".
      if (v) vowel = v;
      else if (i > 0 && isPlainConsonant(cps[i - 1]) && c !== 0x94d) vowel = 'a';
    }
    const k = devanagariConsonant(c);
    if (k) push(key, k);
  });
  if (!vowel && cps.length > 0 && isPlainConsonant(cps[cps.length - 1])) vowel = 'a';
  return (vowel || '-') + key.join('');
}

function latinKey(word: string): string {
  const w = word.toLowerCase();
  let vowel = '';
  const key: string[] = [];
  for (let i = 0; i < w.length; i++) {
    const c = w[i];
    const next = w[i + 1] ?? '';
    if ('aeiou'.includes(c)) {
      // ee and ii are a long i, oo a long u; ai and au as their letters write them.
      if (!vowel) vowel = c === 'e' && next === 'e' ? 'i' : c === 'o' && next === 'o' ? 'u' : c === 'a' && next === 'i' ? 'e' : c === 'a' && next === 'u' ? 'o' : c;
      continue;
    }
    if (c === 'h') continue;
    if (c === 'p') push(key, next === 'h' ? 'f' : 'p');
    else if (c === 'c') push(key, next === 'h' ? 'c' : 'k');
    else if (c === 'w') push(key, 'v');
    else if (c === 'z') push(key, 'j');
    else if (c === 'q') push(key, 'k');
    else if (c === 'x') (push(key, 'k'), push(key, 's'));
    else push(key, c);
  }
  return (vowel || '-') + key.join('');
}

// The first vowel and the consonants of a Latin (ASCII) or Devanagari word: Sunita and सुनीता give
// "usnt"; empty for any other word.
export function consonantKey(word: string): string {
  const cps = [...word].map((c) => c.codePointAt(0)!);
  if (cps.length === 0) return '';
  if (cps.every(isAsciiLetter)) return latinKey(word);
  if (cps.every(isDevanagariLetter)) return devanagariKey(cps);
  return '';
}

// A key names a word only with three consonants or more: fewer match too many words.
const minKey = 4;

// The words of `lines` that spell a name part of `names` in the other script, folded as the parts
// are: Devanagari words for Latin parts, capitalised Latin words for Devanagari ones.
export function otherScriptParts(lines: readonly string[], names: ReadonlySet<string>): string[] {
  const latin = new Set<string>();
  const devanagari = new Set<string>();
  for (const part of names) {
    const key = consonantKey(part);
    if (key.length < minKey) continue;
    (isAsciiLetter(part.codePointAt(0)!) ? latin : devanagari).add(key);
  }
  if (latin.size === 0 && devanagari.size === 0) return [];
  const out = new Set<string>();
  for (const text of lines) {
    for (const m of text.matchAll(/[\u0900-\u0963\u0966-\u097f]+|(?<![A-Za-z\u00c0-\u024f])[A-Z][A-Za-z]*(?![\u00c0-\u024f])/gu)) {
      const key = consonantKey(m[0]);
      if (key.length < minKey) continue;
      if ((isAsciiLetter(m[0].codePointAt(0)!) ? devanagari : latin).has(key)) out.add(fold(m[0]));
    }
  }
  return [...out];
}
