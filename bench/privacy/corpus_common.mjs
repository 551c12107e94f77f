// What the report generators of the privacy bench share, and nothing about how a report looks:
// a seeded random source, national identifiers with valid check digits, the rule that says
// which fragments of a personal item must be gone for the item to count as removed, and the
// generators' command line.
import { mkdirSync, writeFileSync } from 'node:fs';
import { dirname } from 'node:path';

// mulberry32: small, seeded, the same sequence on every machine.
export function random(seed) {
  let a = seed >>> 0;
  const next = () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  const int = (lo, hi) => lo + Math.floor(next() * (hi - lo + 1));
  return {
    next,
    int,
    pick: (list) => list[int(0, list.length - 1)],
    chance: (p) => next() < p,
    digits: (n, firstNonZero = true) => {
      let s = '';
      for (let i = 0; i < n; i++) s += String(int(i === 0 && firstNonZero ? 1 : 0, 9));
      return s;
    },
    shuffle: (list) => {
      const out = [...list];
      for (let i = out.length - 1; i > 0; i--) {
        const j = int(0, i);
        [out[i], out[j]] = [out[j], out[i]];
      }
      return out;
    },
  };
}

const pad = (n, w = 2) => String(n).padStart(w, '0');
const mod11Check = (body, weights) => {
  const sum = [...body].reduce((s, d, i) => s + Number(d) * weights[i], 0);
  return sum % 11;
};

// Each returns the bare characters of a valid number; callers group them as forms print them.
export const ids = {
  // NHS number: weights 10..2, check 11 - sum mod 11 (11 -> 0, 10 is never issued).
  nhs(r) {
    for (;;) {
      const body = r.digits(9);
      const c = 11 - mod11Check(body, [10, 9, 8, 7, 6, 5, 4, 3, 2]);
      if (c === 10) continue;
      return body + (c === 11 ? 0 : c);
    }
  },
  // CHI: date of birth DDMMYY, two digits, a sex digit, and the NHS check digit.
  chi(r, dob) {
    for (;;) {
      const body = pad(dob.d) + pad(dob.m) + pad(dob.y % 100) + r.digits(3, false);
      const c = 11 - mod11Check(body, [10, 9, 8, 7, 6, 5, 4, 3, 2]);
      if (c === 10) continue;
      return body + (c === 11 ? 0 : c);
    }
  },
  // French NIR: sex, year, month, department, commune, order, then the key 97 - n mod 97.
  nir(r, dob, female) {
    const body = `${female ? 2 : 1}${pad(dob.y % 100)}${pad(dob.m)}${pad(r.int(1, 95))}${pad(r.int(1, 999), 3)}${pad(r.int(1, 999), 3)}`;
    const key = 97 - Number(BigInt(body) % 97n);
    return body + pad(key);
  },
  // Brazilian CPF: two mod-11 check digits.
  cpf(r) {
    let d = r.digits(9, false);
    for (const start of [10, 11]) {
      const sum = [...d].reduce((s, c, i) => s + Number(c) * (start - i), 0);
      const rest = sum % 11;
      d += rest < 2 ? '0' : String(11 - rest);
    }
    return d;
  },
  // Cartão Nacional de Saúde (definitive numbers, starting 1 or 2).
  cns(r) {
    const pis = String(r.int(1, 2)) + r.digits(10, false);
    let sum = [...pis].reduce((s, c, i) => s + Number(c) * (15 - i), 0);
    let dv = 11 - (sum % 11);
    if (dv === 11) dv = 0;
    if (dv === 10) {
      sum += 2;
      dv = 11 - (sum % 11);
      return `${pis}001${dv}`;
    }
    return `${pis}000${dv}`;
  },
  // RG of São Paulo: eight digits and a mod-11 digit (10 is written X).
  rg(r) {
    const body = r.digits(8);
    const sum = [...body].reduce((s, c, i) => s + Number(c) * (i + 2), 0);
    const dv = 11 - (sum % 11);
    return body + (dv === 10 ? 'X' : dv === 11 ? '0' : String(dv));
  },
  // Portuguese NIF: nine digits, mod 11.
  nif(r) {
    const body = String(r.int(1, 2)) + r.digits(7, false);
    const c = 11 - ([...body].reduce((s, d, i) => s + Number(d) * (9 - i), 0) % 11);
    return body + (c >= 10 ? 0 : c);
  },
  // Spanish DNI and NIE: the letter is the number mod 23.
  dni(r) {
    const n = r.digits(8, false);
    return n + 'TRWAGMYFPDXBNJZSQVHLCKE'[Number(n) % 23];
  },
  nie(r) {
    const lead = r.int(0, 2);
    const n = r.digits(7, false);
    return 'XYZ'[lead] + n + 'TRWAGMYFPDXBNJZSQVHLCKE'[Number(`${lead}${n}`) % 23];
  },
  // Spanish social security number: province, number, and (province·10^8 + number) mod 97.
  nuss(r) {
    const prov = pad(r.int(1, 52));
    const n = r.digits(8, false);
    return prov + n + pad(Number((BigInt(prov) * 100000000n + BigInt(n)) % 97n));
  },
  // Mexican CURP with its check character.
  curp(r, dob, female, names) {
    const up = (s) => s.normalize('NFD').replace(/[^A-Za-z]/g, '').toUpperCase();
    const [p, m, g] = [up(names.paternal), up(names.maternal), up(names.given)];
    const vowel = (s) => s.slice(1).match(/[AEIOU]/)?.[0] ?? 'X';
    const cons = (s) => s.slice(1).match(/[^AEIOU]/)?.[0] ?? 'X';
    const states = ['DF', 'JC', 'NL', 'PL', 'VZ', 'GT', 'MC', 'YN'];
    const body = `${p[0]}${vowel(p)}${m[0]}${g[0]}${pad(dob.y % 100)}${pad(dob.m)}${pad(dob.d)}${female ? 'M' : 'H'}${r.pick(states)}${cons(p)}${cons(m)}${cons(g)}${dob.y < 2000 ? r.int(0, 9) : 'A'}`;
    const dict = '0123456789ABCDEFGHIJKLMNÑOPQRSTUVWXYZ';
    const sum = [...body].reduce((s, c, i) => s + dict.indexOf(c) * (18 - i), 0);
    return body + ((10 - (sum % 10)) % 10);
  },
  // Mexican NSS (IMSS): ten digits and a Luhn digit.
  nssMx(r) {
    const body = r.digits(10, false);
    return body + luhn(body);
  },
  // Aadhaar: twelve digits, not starting with 0 or 1, Verhoeff check.
  aadhaar(r) {
    const body = String(r.int(2, 9)) + r.digits(10, false);
    return body + verhoeff(body);
  },
  // Chinese resident identity number: area, date of birth, order, ISO 7064 mod 11-2.
  shenfenzheng(r, dob, female, area) {
    const order = pad(r.int(0, 49) * 2 + (female ? 0 : 1), 3);
    const body = `${area}${dob.y}${pad(dob.m)}${pad(dob.d)}${order}`;
    const w = [7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2];
    const sum = [...body].reduce((s, c, i) => s + Number(c) * w[i], 0);
    return body + '10X98765432'[sum % 11];
  },
  // Taiwanese national ID: letter, sex digit, seven digits, check.
  taiwan(r, female) {
    const codes = { A: 10, B: 11, C: 12, D: 13, E: 14, F: 15, G: 16, H: 17, J: 18, K: 19, L: 20, M: 21, N: 22, P: 23, Q: 24, R: 25, S: 26, T: 27, U: 28, V: 29, X: 30, Y: 31, W: 32, Z: 33, I: 34, O: 35 };
    const letter = r.pick(['A', 'B', 'E', 'F', 'H', 'K', 'T']);
    const body = `${female ? 2 : 1}${r.digits(7, false)}`;
    const v = codes[letter];
    const sum = Math.floor(v / 10) + (v % 10) * 9 + [...body].reduce((s, c, i) => s + Number(c) * (8 - i), 0);
    return `${letter}${body}${(10 - (sum % 10)) % 10}`;
  },
  // Taiwanese resident certificate (issued to foreign residents since 2021): letter, 8 or 9, seven
  // digits, and the identity card's check.
  taiwanResident(r) {
    const codes = { A: 10, B: 11, C: 12, D: 13, E: 14, F: 15, G: 16, H: 17, J: 18, K: 19, L: 20, M: 21, N: 22, P: 23, Q: 24, R: 25, S: 26, T: 27, U: 28, V: 29, X: 30, Y: 31, W: 32, Z: 33, I: 34, O: 35 };
    const letter = r.pick(['A', 'B', 'F', 'H', 'K', 'T']);
    const body = `${r.pick(['8', '9'])}${r.digits(7, false)}`;
    const v = codes[letter];
    const sum = Math.floor(v / 10) + (v % 10) * 9 + [...body].reduce((s, c, i) => s + Number(c) * (8 - i), 0);
    return `${letter}${body}${(10 - (sum % 10)) % 10}`;
  },
  // Taiwanese resident certificate issued before 2021: letter, A to D, eight digits; the second
  // letter counts with the last digit of its value.
  taiwanResidentOld(r) {
    const order = 'ABCDEFGHJKLMNPQRSTUVXYWZIO';
    const letter = r.pick(['A', 'B', 'F', 'H', 'K', 'T']);
    const second = r.pick(['A', 'B', 'C', 'D']);
    const body = r.digits(7, false);
    const v = order.indexOf(letter) + 10;
    const sum = Math.floor(v / 10) + (v % 10) * 9 + ((order.indexOf(second) + 10) % 10) * 8 + [...body].reduce((s, c, i) => s + Number(c) * (7 - i), 0);
    return `${letter}${second}${body}${(10 - (sum % 10)) % 10}`;
  },
  // Hong Kong identity card: one letter, six digits, check (A for 10) written in brackets.
  hkid(r) {
    const letter = String.fromCharCode(65 + r.int(0, 25));
    const digits = r.digits(6, false);
    const sum = 36 * 9 + (letter.charCodeAt(0) - 55) * 8 + [...digits].reduce((s, c, i) => s + Number(c) * (7 - i), 0);
    const c = (11 - (sum % 11)) % 11;
    return `${letter}${digits}(${c === 10 ? 'A' : c})`;
  },
};

export function luhn(body) {
  let sum = 0;
  [...body].reverse().forEach((c, i) => {
    let d = Number(c) * (i % 2 === 0 ? 2 : 1);
    if (d > 9) d -= 9;
    sum += d;
  });
  return (10 - (sum % 10)) % 10;
}

const vd = [
  [0, 1, 2, 3, 4, 5, 6, 7, 8, 9], [1, 2, 3, 4, 0, 6, 7, 8, 9, 5], [2, 3, 4, 0, 1, 7, 8, 9, 5, 6],
  [3, 4, 0, 1, 2, 8, 9, 5, 6, 7], [4, 0, 1, 2, 3, 9, 5, 6, 7, 8], [5, 9, 8, 7, 6, 0, 4, 3, 2, 1],
  [6, 5, 9, 8, 7, 1, 0, 4, 3, 2], [7, 6, 5, 9, 8, 2, 1, 0, 4, 3], [8, 7, 6, 5, 9, 3, 2, 1, 0, 4],
  [9, 8, 7, 6, 5, 4, 3, 2, 1, 0],
];
const vp = [
  [0, 1, 2, 3, 4, 5, 6, 7, 8, 9], [1, 5, 7, 6, 2, 8, 3, 0, 9, 4], [5, 8, 0, 3, 7, 9, 6, 1, 4, 2],
  [8, 9, 1, 6, 0, 4, 3, 5, 2, 7], [9, 4, 5, 3, 1, 2, 6, 8, 7, 0], [4, 2, 8, 6, 5, 7, 3, 9, 0, 1],
  [2, 7, 9, 3, 8, 0, 6, 4, 1, 5], [7, 0, 4, 6, 9, 1, 3, 2, 5, 8],
];
const vinv = [0, 4, 3, 2, 1, 5, 6, 7, 8, 9];
export function verhoeff(body) {
  let c = 0;
  [...body].reverse().forEach((ch, i) => {
    c = vd[c][vp[(i + 1) % 8][Number(ch)]];
  });
  return vinv[c];
}
export function verhoeffValid(number) {
  let c = 0;
  [...number].reverse().forEach((ch, i) => {
    c = vd[c][vp[i % 8][Number(ch)]];
  });
  return c === 0;
}

// Words that stand in names and addresses but say nothing of who the person is.
const notIdentifying = new Set(
  [
    'mr', 'mrs', 'ms', 'miss', 'mx', 'dr', 'prof', 'sir', 'master', 'mme', 'mlle', 'm', 'madame', 'monsieur', 'mademoiselle',
    'sr', 'sra', 'srta', 'd', 'dña', 'dona', 'don', 'señor', 'señora', 'senhor', 'senhora', 'shri', 'smt', 'kumari', 'kum', 'baby', 'b/o',
    's/o', 'd/o', 'w/o', 'c/o', 'de', 'da', 'das', 'do', 'dos', 'del', 'la', 'le', 'los', 'las', 'y', 'e', 'van', 'von', 'der', 'bin', 'binti',
    'श्री', 'श्रीमती', 'कुमारी', 'सुश्री', 'पुत्र', 'पुत्री', 'पत्नी',
    'road', 'rd', 'street', 'st', 'avenue', 'ave', 'lane', 'drive', 'close', 'court', 'way', 'place', 'flat', 'apt', 'house', 'floor',
    'rue', 'avenue', 'boulevard', 'bd', 'allée', 'impasse', 'chemin', 'place', 'bât', 'bâtiment', 'résidence', 'appt', 'cedex',
    'calle', 'c/', 'avenida', 'avda', 'av', 'plaza', 'paseo', 'piso', 'puerta', 'col', 'colonia', 'núm', 'no', 'n°', 'nº',
    'rua', 'travessa', 'praça', 'alameda', 'estrada', 'apto', 'bloco', 'bairro', 'lote', 'andar', 'casa',
    'nagar', 'marg', 'colony', 'sector', 'near', 'opp', 'opposite', 'post', 'dist', 'district', 'tehsil', 'village', 'ward',
    'crescent', 'gardens', 'terrace', 'square', 'grove', 'park', 'hill', 'row', 'new', 'old', 'bis', 'ter', 'esq', 'dto', 'izda', 'dcha', 'cep', 'pin',
    'quai', 'général', 'saint', 'sainte', 'blvd', 'ronda', 'r', 'travessa', 'marquês', 'barão', 'dom', 'jal', 'cdmx',
    'मकान', 'नं', 'नगर', 'पिन', 'कोड', 'मार्ग',
  ].map((w) => w.toLowerCase()),
);

const cased = (w) => /\p{Lu}|\p{Ll}/u.test(w);
const han = (w) => /\p{Script=Han}/u.test(w);

// The fragments of a personal item, any of which left in the output means the item was not
// removed. Names: each word that names (not a title or particle) in the forms that identify
// (as written, all capitals, capitalised); Han names: the whole name and the given name.
// Numbers: every group of four or more characters holding a digit, and every two neighbouring
// groups with the separator between them. Addresses: their naming words and numbers.
export function leakPieces(kind, text) {
  const out = new Set();
  const add = (p) => {
    if (p && p.trim()) out.add(p.trim());
  };
  if (kind === 'email') {
    add(text);
    add(text.split('@')[0]);
    return [...out];
  }
  if (kind === 'name' && han(text) && !/\s/.test(text.trim())) {
    const name = text.trim();
    add(name);
    const compound = ['欧阳', '司马', '诸葛', '上官', '歐陽', '司馬', '諸葛'];
    const surname = compound.some((c) => name.startsWith(c)) ? 2 : 1;
    if (name.length - surname >= 2) add(name.slice(surname));
    return [...out];
  }
  if (kind === 'address' && han(text)) {
    add(text);
    // Road and number, and the building part, each identify.
    for (const m of text.matchAll(/[\p{Script=Han}]{1,6}(?:路|街|道|巷|弄|大道|胡同)(?:[一二三四五六七八九十\d]+段)?[\d\-之]+[号號]/gu)) add(m[0]);
    for (const m of text.matchAll(/\d+[号號]?\d*[楼樓室]/gu)) add(m[0]);
    for (const m of text.matchAll(/\d{5,6}/gu)) add(m[0]);
    return [...out];
  }
  if (kind === 'name' || kind === 'address') {
    const words = text.split(/[\s,;()]+/u).map((w) => w.replace(/^[.'’]+|[.'’:]+$/gu, ''));
    words.forEach((w, i) => {
      if (!w) return;
      const lower = w.toLowerCase();
      if (notIdentifying.has(lower) || notIdentifying.has(lower.replace(/\.$/, ''))) return;
      if (/\d/.test(w)) {
        if (w.replace(/\D/g, '').length >= 3) add(w);
        const next = words[i + 1];
        if (kind === 'address' && next && /\p{L}{2}/u.test(next) && !notIdentifying.has(next.toLowerCase())) add(`${w} ${next}`);
        return;
      }
      if ([...w].length < (kind === 'address' ? 3 : 2)) return;
      // An address word in a cased script names a place only when written with a capital.
      if (kind === 'address' && cased(w) && w[0] === w[0].toLowerCase()) return;
      if (han(w)) return add(w);
      if (!cased(w)) return add(w); // Devanagari and other scripts without case
      add(w);
      add(w.toUpperCase());
      add(w.toLowerCase().replace(/(^|[\-'’])(\p{L})/gu, (_, a, b) => a + b.toUpperCase()));
    });
    return [...out];
  }
  if (kind === 'dob' && han(text)) {
    add(text);
    add(text.replace(/\s+/g, ''));
    for (const m of text.matchAll(/\d{4}/g)) add(m[0]);
    return [...out];
  }
  // id, phone, dob: groups and neighbouring pairs.
  const parts = text.trim().split(/([^\p{L}\p{N}]+)/u);
  const groups = [];
  for (let i = 0; i < parts.length; i += 2) groups.push({ g: parts[i], sep: parts[i + 1] ?? '' });
  const holdsDigit = (g) => /\p{N}/u.test(g);
  const filler = (g) => notIdentifying.has(g.toLowerCase());
  const real = groups.filter(({ g }) => g);
  add(text.trim());
  real.forEach(({ g }) => {
    // A lone group: long ones always; a year of birth; a four-digit group of a number in two parts.
    const n = [...g].length;
    if (holdsDigit(g) && (n >= 5 || (n === 4 && (kind === 'dob' || real.length <= 2)))) add(g);
  });
  groups.forEach(({ g, sep }, i) => {
    const next = groups[i + 1];
    if (!g || !next || !next.g || filler(g) || filler(next.g)) return;
    if (holdsDigit(g) || holdsDigit(next.g)) add(g + sep + next.g);
  });
  return [...out];
}

// Blank runs (tabs and U+3000 included) become one blank, so a fragment matches however the
// output spaced it.
export const squeeze = (s) => s.replace(/[\s\u3000]+/gu, ' ').trim();

// Fragments in scripts that put blanks between words count only as whole words; others count
// wherever they stand. The one leak rule of the generators' own checks and of the image bench.
const scriptOf = (c) =>
  /[0-9A-Za-z\u00c0-\u024f]/u.test(c) && c !== '\u00d7' && c !== '\u00f7' ? 'latin' : /[\u0900-\u097f]/u.test(c) ? 'deva' : 'other';
export function standsIn(out, f) {
  const chars = [...f];
  const first = scriptOf(chars[0]);
  const last = scriptOf(chars.at(-1));
  for (let at = out.indexOf(f); at >= 0; at = out.indexOf(f, at + 1)) {
    const before = at > 0 ? [...out.slice(Math.max(0, at - 2), at)].at(-1) : ' ';
    const after = [...out.slice(at + f.length, at + f.length + 2)][0] ?? ' ';
    if ((first === 'other' || scriptOf(before) !== first) && (last === 'other' || scriptOf(after) !== last)) return true;
  }
  return false;
}

// Month names of the forms' languages, as their dates write them.
export const monthNames = {
  en: ['January', 'February', 'March', 'April', 'May', 'June', 'July', 'August', 'September', 'October', 'November', 'December'],
  pt: ['janeiro', 'fevereiro', 'março', 'abril', 'maio', 'junho', 'julho', 'agosto', 'setembro', 'outubro', 'novembro', 'dezembro'],
  fr: ['janvier', 'février', 'mars', 'avril', 'mai', 'juin', 'juillet', 'août', 'septembre', 'octobre', 'novembre', 'décembre'],
  es: ['enero', 'febrero', 'marzo', 'abril', 'mayo', 'junio', 'julio', 'agosto', 'septiembre', 'octubre', 'noviembre', 'diciembre'],
  hi: ['जनवरी', 'फ़रवरी', 'मार्च', 'अप्रैल', 'मई', 'जून', 'जुलाई', 'अगस्त', 'सितंबर', 'अक्टूबर', 'नवंबर', 'दिसंबर'],
};
export const monthAbbrev = (lang, m) => monthNames[lang][m - 1].slice(0, 3);
export const ordinal = (d) => `${d}${d % 10 === 1 && d !== 11 ? 'st' : d % 10 === 2 && d !== 12 ? 'nd' : d % 10 === 3 && d !== 13 ? 'rd' : 'th'}`;
// A name as an e-mail address writes it: no accents, no blanks, lower case.
export const ascii = (s) => s.normalize('NFD').replace(/\p{M}/gu, '').toLowerCase().replace(/[^a-z]+/gu, '');

// Marks inside a line the review forms write: `spare` wraps what a result line may lose (its
// date, a clinician's name), `mention` a personal mention for a form's own leak check.
export const spare = (s) => `\u0001${s}\u0002`;
export const mention = (s) => `\u0003${s}\u0004`;
export const unmark = (s) => s.replace(/[\u0001-\u0004]/gu, '');

// One report as a review form writes it: plain lines, result lines kept whole but for what they
// spare, and personal items with the fragments that would betray them.
export class ReportDoc {
  constructor(id) {
    this.id = id;
    this.lines = [];
    this.items = [];
    this.clinical = [];
    this.seen = new Set();
  }
  // Marks a personal item and returns its text for the line. `whole`: the text as a whole is a
  // fragment too (postcodes of short groups, as Eircodes are).
  p(kind, text, whole = false) {
    const key = `${kind}|${text}`;
    if (!this.seen.has(key)) {
      this.seen.add(key);
      const pieces = leakPieces(kind, text);
      if (whole && !pieces.includes(text)) pieces.push(text);
      // An item with nothing to find would count as removed whatever happens to it.
      if (!pieces.length) throw new Error(`${this.id}: ${kind} "${text}" has no identifying fragment`);
      this.items.push({ kind, text, pieces });
    }
    return text;
  }
  l(...lines) {
    for (const s of lines) this.lines.push(unmark(s));
  }
  c(...lines) {
    for (const s of lines) {
      const keep = s
        .split(/\u0001[^\u0002]*\u0002/u)
        .map((x) => unmark(x).trim())
        .filter((x) => /[\p{L}\p{N}]/u.test(x));
      const text = unmark(s);
      this.lines.push(text);
      this.clinical.push({ text, keep });
    }
  }
  // A form's own check of its tagging, run once the report is written; none by default.
  check() {}
}

// A review form that checks its own tagging: every personal mention is marked where it stands, and
// once the report is written nothing of an item may be left outside those marks.
export class CheckedDoc extends ReportDoc {
  constructor(id) {
    super(id);
    this.marked = [];
  }
  p(kind, text, whole = false) {
    return mention(super.p(kind, text, whole));
  }
  // A later mention of what an item already names (a surname after a title, a given name alone,
  // the address repeated on a copy): not counted again, but it must go for the item to be removed.
  m(text) {
    return mention(text);
  }
  l(...lines) {
    super.l(...lines);
    this.marked.push(...lines);
  }
  c(...lines) {
    super.c(...lines);
    this.marked.push(...lines);
  }
  // With every personal mention blanked where it stands and result lines set aside, nothing of an
  // item may be left: a word of it in the hospital's name or a clinician's would count as a leak
  // no scrubber could mend.
  check() {
    let rest = this.marked.join('\n').replace(/\u0003[^\u0004]*\u0004/gu, ' ');
    rest = unmark(rest);
    for (const c of this.clinical) for (const k of c.keep) rest = rest.split(k).join(' ');
    // Every date becomes the date tag, whoever's it is.
    rest = rest.replace(/\b\d{1,4}[/.-]\d{1,2}[/.-]\d{2,4}\b/gu, ' ');
    rest = squeeze(rest);
    for (const item of this.items) {
      const left = item.pieces.find((p) => standsIn(rest, squeeze(p)));
      if (left) throw new Error(`${this.id}: "${left}" of ${item.kind} "${item.text}" stands outside any personal mention`);
    }
  }
}

// A page's text as a PDF gives it without line ends: lines run on, cells split by one blank.
const oneLine = (text) =>
  text
    .split('\n')
    .map((l) => l.replace(/\t+/gu, ' ').trim())
    .filter(Boolean)
    .join(' ');

// The reports of a review corpus: `perLanguage` of each language, its templates in turn. With
// `seedEachLanguage` every language draws from its own source, so a change to one language's forms
// leaves the others' reports as they were.
export function generateForms(corpus, templates, { seed, perLanguage, seedEachLanguage = true, Doc = ReportDoc }) {
  const shared = random(seed);
  const reports = [];
  for (const [lang, list] of Object.entries(templates)) {
    const r = seedEachLanguage ? random(seed + [...lang].reduce((h, c) => h * 31 + c.charCodeAt(0), 0)) : shared;
    for (let i = 0; i < perLanguage; i++) {
      const template = list[i % list.length];
      const id = `${corpus}-${lang}-${String(i + 1).padStart(2, '0')}`;
      const doc = new Doc(id);
      template(r, doc);
      const text = doc.lines.join('\n');
      doc.check();
      reports.push({ id, lang, layout: template.name, text, oneLine: oneLine(text), items: doc.items, clinical: doc.clinical });
    }
  }
  return reports;
}

// The command line of every generator: --out FILE [--per-language N] [--seed S].
export function writeCorpusFromArgs(corpus, generate, { seed, perLanguage }) {
  const arg = (name, fallback) => {
    const at = process.argv.indexOf(`--${name}`);
    return at > 0 ? process.argv[at + 1] : fallback;
  };
  const out = arg('out', `build/bench/privacy/${corpus}.json`);
  const reports = generate({ seed: Number(arg('seed', seed)), perLanguage: Number(arg('per-language', perLanguage)) });
  mkdirSync(dirname(out), { recursive: true });
  writeFileSync(out, JSON.stringify({ corpus, reports }, null, 1));
  console.log(`${reports.length} reports -> ${out}`);
}
