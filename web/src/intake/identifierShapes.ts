// National and health numbers found by their shape alone, on lines without a label: only forms
// whose check digit (or fixed layout) is verified, so that results and reference ranges stay.

type Check = (compact: string) => boolean;

const digitsOf = (s: string) => s.replace(/[^0-9A-Za-z]/g, '').toUpperCase();

// NHS and CHI numbers: ten digits, modulus 11 with weights 10..2.
const mod11Weighted: Check = (d) => {
  let sum = 0;
  for (let i = 0; i < 9; i++) sum += Number(d[i]) * (10 - i);
  const check = (11 - (sum % 11)) % 11;
  return check !== 10 && check === Number(d[9]);
};

// French NIR: thirteen digits (Corsica's 2A / 2B counted as 19 / 18) and a key of 97 - n mod 97.
const nir: Check = (d) => {
  const body = d.slice(0, 13).replace('2A', '19').replace('2B', '18');
  if (!/^\d{13}$/.test(body)) return false;
  return 97n - (BigInt(body) % 97n) === BigInt(d.slice(13));
};

// Brazilian CPF: two check digits, modulus 11.
const cpf: Check = (d) => {
  if (/^(\d)\1{10}$/.test(d)) return false;
  const digit = (n: number) => {
    let sum = 0;
    for (let i = 0; i < n; i++) sum += Number(d[i]) * (n + 1 - i);
    const r = (sum * 10) % 11;
    return r === 10 ? 0 : r;
  };
  return digit(9) === Number(d[9]) && digit(10) === Number(d[10]);
};

// Brazilian CNS (Cartão SUS): fifteen digits whose weighted sum (15..1) is a multiple of 11.
const cns: Check = (d) => {
  let sum = 0;
  for (let i = 0; i < 15; i++) sum += Number(d[i]) * (15 - i);
  return sum % 11 === 0;
};

// Aadhaar: twelve digits with a Verhoeff check digit.
const verhoeffD = [
  [0, 1, 2, 3, 4, 5, 6, 7, 8, 9], [1, 2, 3, 4, 0, 6, 7, 8, 9, 5], [2, 3, 4, 0, 1, 7, 8, 9, 5, 6], [3, 4, 0, 1, 2, 8, 9, 5, 6, 7],
  [4, 0, 1, 2, 3, 9, 5, 6, 7, 8], [5, 9, 8, 7, 6, 0, 4, 3, 2, 1], [6, 5, 9, 8, 7, 1, 0, 4, 3, 2], [7, 6, 5, 9, 8, 2, 1, 0, 4, 3],
  [8, 7, 6, 5, 9, 3, 2, 1, 0, 4], [9, 8, 7, 6, 5, 4, 3, 2, 1, 0],
];
const verhoeffP = [
  [0, 1, 2, 3, 4, 5, 6, 7, 8, 9], [1, 5, 7, 6, 2, 8, 3, 0, 9, 4], [5, 8, 0, 3, 7, 9, 6, 1, 4, 2], [8, 9, 1, 6, 0, 4, 3, 5, 2, 7],
  [9, 4, 5, 3, 1, 2, 6, 8, 7, 0], [4, 2, 8, 6, 5, 7, 3, 9, 0, 1], [2, 7, 9, 3, 8, 0, 6, 4, 1, 5], [7, 0, 4, 6, 9, 1, 3, 2, 5, 8],
];
const verhoeff: Check = (d) => {
  let c = 0;
  [...d].reverse().forEach((ch, i) => (c = verhoeffD[c][verhoeffP[i % 8][Number(ch)]]));
  return c === 0;
};

// Mainland resident identity number: seventeen digits and an ISO 7064 MOD 11-2 check (0-9, X).
const chinaId: Check = (d) => {
  const weights = [7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2];
  let sum = 0;
  for (let i = 0; i < 17; i++) sum += Number(d[i]) * weights[i];
  return '10X98765432'[sum % 11] === d[17];
};

// Taiwan national identity card (1 or 2 for the sex) and resident certificate (8 or 9, issued
// since 2021): a letter for the place, then nine digits, one check for both. The resident
// certificate issued before has a letter second (A to D), which counts with the last digit of its
// value (A = 10 -> 0).
const taiwanLetters = 'ABCDEFGHJKLMNPQRSTUVXYWZIO';
const taiwanId: Check = (d) => {
  const code = taiwanLetters.indexOf(d[0]) + 10;
  if (code < 10) return false;
  const second = /\d/.test(d[1]) ? Number(d[1]) : (taiwanLetters.indexOf(d[1]) + 10) % 10;
  const n = [Math.floor(code / 10), code % 10, second, ...[...d.slice(2)].map(Number)];
  const weights = [1, 9, 8, 7, 6, 5, 4, 3, 2, 1, 1];
  return n.reduce((s, v, i) => s + v * weights[i], 0) % 10 === 0;
};

// Hong Kong identity card: one or two letters, six digits, a check digit (or A) in brackets.
const hkid: Check = (d) => {
  const body = d.length === 8 ? ` ${d}` : d;
  const value = (c: string) => (c === ' ' ? 36 : /\d/.test(c) ? Number(c) : c.charCodeAt(0) - 55);
  let sum = 0;
  for (let i = 0; i < 8; i++) sum += value(body[i]) * (9 - i);
  const check = (11 - (sum % 11)) % 11;
  return (check === 10 ? 'A' : String(check)) === body[8];
};

// Spanish DNI and NIE: eight digits (NIE: X, Y or Z and seven) and a letter of the number mod 23.
const dni: Check = (d) => {
  const n = d.slice(0, -1).replace(/^X/, '0').replace(/^Y/, '1').replace(/^Z/, '2');
  return 'TRWAGMYFPDXBNJZSQVHLCKE'[Number(n) % 23] === d[d.length - 1];
};

// Mexican NSS: eleven digits with a Luhn check digit.
const luhn: Check = (d) => {
  let sum = 0;
  [...d].reverse().forEach((ch, i) => {
    let v = Number(ch) * (i % 2 === 1 ? 2 : 1);
    if (v > 9) v -= 9;
    sum += v;
  });
  return sum % 10 === 0;
};

// Belgian national number: 97 less the first nine digits modulo 97; for those born in 2000 or later
// a 2 leads them. The month is 0 to 12, or 20 or 40 more for a number given before birth data were known.
const nissBe: Check = (d) => {
  if (!/^\d{11}$/.test(d) || /^(\d)\1*$/.test(d)) return false;
  if (Number(d.slice(2, 4)) % 20 > 12 || Number(d.slice(4, 6)) > 31) return false;
  const body = BigInt(d.slice(0, 9));
  const check = BigInt(d.slice(9));
  return 97n - (body % 97n) === check || 97n - ((2000000000n + body) % 97n) === check;
};

const always: Check = () => true;

const edge = (p: string) => `(?<![\\p{L}\\p{N}])${p}(?![\\p{L}\\p{N}])`;

// Each form as it is written (groups of digits with blanks, dots or hyphens) and its check.
const forms: [RegExp, Check][] = [
  [/\d{3}[ -]?\d{3}[ -]?\d{4}/, mod11Weighted],
  [/[12][ ]?\d{2}[ ]?\d{2}[ ]?(?:\d{2}|2[AB])[ ]?\d{3}[ ]?\d{3}[ ]?\d{2}/, nir],
  [/\d{3}\.?\d{3}\.?\d{3}[-.]?\d{2}/, cpf],
  [/[1-9]\d{2}[ ]?\d{4}[ ]?\d{4}[ ]?\d{4}/, cns],
  [/[2-9]\d{3}[ -]?\d{4}[ -]?\d{4}/, verhoeff],
  [/\d{6}(?:19|20)\d{2}[01]\d[0-3]\d{4}[\dXx]/, chinaId],
  [/[A-Z][1289A-D]\d{8}/, taiwanId],
  [/[A-Z]{1,2}\d{6}[ ]?\(?[\dA]\)?/, hkid],
  [/(?:\d{8}|[XYZ]-?\d{7})-?[A-Z]/, dni],
  [/\d{11}/, luhn],
  [/\d{2}\.?\d{2}\.?\d{2}[ -]?\d{3}\.?\d{2}/, nissBe],
  // CURP and RFC have a fixed layout of letters and a birth date; ABHA and RG a fixed grouping.
  [/[A-Z]{4}\d{6}[HM][A-Z]{5}[A-Z\d]\d/, always],
  [/[A-ZÑ&]{4}\d{6}[A-Z\d]{3}/, always],
  [/\d{2}-\d{4}-\d{4}-\d{4}/, always],
  [/\d{2}\.\d{3}\.\d{3}-[\dXx]/, always],
].map(([re, check]) => [new RegExp(edge((re as RegExp).source), 'gu'), check as Check]);

// [start, end) of every identifier the line holds by shape.
export function identifierSpans(text: string): [number, number][] {
  const out: [number, number][] = [];
  for (const [re, check] of forms) {
    re.lastIndex = 0;
    for (let m = re.exec(text); m; m = re.exec(text)) {
      if (check(digitsOf(m[0]))) out.push([m.index, m.index + m[0].length]);
    }
  }
  return out;
}
