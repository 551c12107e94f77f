// Held-out reports for the privacy bench: medical documents in the seven interface languages,
// laid out the way laboratories, hospitals, GP practices, imaging centres, pharmacies and
// insurers of real countries lay them out (several fields on a line, table cells, labels without
// colons, letters with an addressee block, relatives' names, national numbers with valid check
// digits, dates of birth in words). Written by other hands than the scrubber's rules, to measure
// them as a new user's reports would.
//
// DO NOT READ THIS FILE, or the JSON it writes, if you tune the report scrubber, its label tables
// or the image blackout: the figures it gives are only worth anything while nobody tuning has
// seen its forms. Look at the aggregate figures of bench_privacy and image_road only.
//
// What counts as personal: whatever identifies the patient or another private person named on
// the form (relatives, next of kin, a contact): names, numbers that lead to them (national,
// insurance, hospital, record, visit, specimen and accession numbers), phones, home addresses,
// dates of birth, e-mails. Clinicians (requesting, reporting, signing doctors, consultants and
// addressees of letters) are named as authors and professionals and are NOT marked personal;
// nor are the addresses and phones of the laboratory or hospital. Every result line is marked
// to be kept; a dated result line may lose its date only.
//
//   node bench/privacy/heldout_corpus.mjs --out build/bench/privacy/heldout.json [--per-language 20] [--seed 914207]
//   (cmake --build build --target bench_privacy regenerates it)
import { ids, leakPieces, luhn, random, squeeze, standsIn, writeCorpusFromArgs } from './corpus_common.mjs';

const SEED = 914207;
export const LANGUAGES = ['en', 'fr', 'es', 'pt', 'hi', 'zh-CN', 'zh-TW'];

const pad = (n, w = 2) => String(n).padStart(w, '0');
const group = (s, sizes, sep = ' ') => {
  const out = [];
  let at = 0;
  for (const n of sizes) {
    out.push(s.slice(at, at + n));
    at += n;
  }
  if (at < s.length) out.push(s.slice(at));
  return out.filter(Boolean).join(sep);
};

const months = {
  en: ['January', 'February', 'March', 'April', 'May', 'June', 'July', 'August', 'September', 'October', 'November', 'December'],
  fr: ['janvier', 'février', 'mars', 'avril', 'mai', 'juin', 'juillet', 'août', 'septembre', 'octobre', 'novembre', 'décembre'],
  es: ['enero', 'febrero', 'marzo', 'abril', 'mayo', 'junio', 'julio', 'agosto', 'septiembre', 'octubre', 'noviembre', 'diciembre'],
  pt: ['janeiro', 'fevereiro', 'março', 'abril', 'maio', 'junho', 'julho', 'agosto', 'setembro', 'outubro', 'novembro', 'dezembro'],
  hi: ['जनवरी', 'फ़रवरी', 'मार्च', 'अप्रैल', 'मई', 'जून', 'जुलाई', 'अगस्त', 'सितंबर', 'अक्टूबर', 'नवंबर', 'दिसंबर'],
};
const short = {
  en: ['Jan', 'Feb', 'Mar', 'Apr', 'May', 'Jun', 'Jul', 'Aug', 'Sep', 'Oct', 'Nov', 'Dec'],
  es: ['ene', 'feb', 'mar', 'abr', 'may', 'jun', 'jul', 'ago', 'sep', 'oct', 'nov', 'dic'],
  pt: ['jan', 'fev', 'mar', 'abr', 'mai', 'jun', 'jul', 'ago', 'set', 'out', 'nov', 'dez'],
  fr: ['janv.', 'févr.', 'mars', 'avr.', 'mai', 'juin', 'juil.', 'août', 'sept.', 'oct.', 'nov.', 'déc.'],
};

// A date of birth (1938-2004) and the dates of this year's visit, which never share a day and
// month with it, so a visit date cannot pass for a piece of the birth date.
function dates(r) {
  const birth = { y: r.int(1938, 2004), m: r.int(1, 12), d: r.int(1, 28) };
  const pick = () => {
    for (;;) {
      const v = { y: 2026, m: r.int(1, 11), d: r.int(1, 28) };
      if (v.m !== birth.m && v.d !== birth.d) return v;
    }
  };
  const seen = pick();
  const earlier = { y: 2025, m: r.int(1, 12), d: r.int(1, 28) };
  if (earlier.m === birth.m || earlier.d === birth.d) earlier.d = ((birth.d + 5) % 28) + 1, earlier.m = ((birth.m + 3) % 12) + 1;
  const admitted = { y: seen.y, m: seen.m, d: Math.max(1, seen.d - r.int(2, 9)) };
  const age = 2026 - birth.y - (birth.m > seen.m || (birth.m === seen.m && birth.d > seen.d) ? 1 : 0);
  return { birth, seen, earlier, admitted, age };
}
const dmy = (t, sep = '/') => `${pad(t.d)}${sep}${pad(t.m)}${sep}${t.y}`;
const mdy = (t) => `${pad(t.m)}/${pad(t.d)}/${t.y}`;
const ymd = (t, sep = '-') => `${t.y}${sep}${pad(t.m)}${sep}${pad(t.d)}`;
const time = (r) => `${pad(r.int(7, 17))}:${pad(r.int(0, 59))}`;

// Words of these forms' addresses and names that say what kind of place or particle stands
// there, not which: leaving one of them behind leaks nothing.
const generic = new Set(
  [
    'praceta', 'pasaje', 'barrio', 'vila', 'quartier', 'imm', 'chaussée', 'unit', 'pkwy', 'ouest', 'est', 'int', 'c.p', 'cra', 'jr', 'h.no', 'gali',
    'québec', 'qld', 'nsw', 'vic', 'caba', 'ni', 'ग्राम', 'पोस्ट', 'तहसील', 'वार्ड', 'कॉलोनी', 'मोहल्ला', 'म.प्र', 'उ.प्र', 'राज', 'बिहार',
  ].map((w) => w.toLowerCase()),
);

// One document being written: its lines, the personal items in it and the result lines.
function sheet(id, lang, layout) {
  const lines = [];
  const items = new Map();
  const clinical = [];
  const b = {
    // A personal value, as written on the form.
    p(kind, text) {
      const key = `${kind}\u0000${text}`;
      if (!items.has(key)) items.set(key, { kind, text, also: [] });
      return text;
    },
    // The same person or number written again in another form (a surname alone in the letter's
    // running text, a cc line): the item's fragments cover it, it only needs to be known here.
    again(kind, text, shown) {
      items.get(`${kind}\u0000${text}`).also.push(shown);
      return shown;
    },
    l(...more) {
      lines.push(...more);
    },
    // Running text as a printed page wraps it.
    para(text, width = 84) {
      let line = '';
      for (const word of text.split(' ')) {
        if (line && line.length + 1 + word.length > width) lines.push(line), (line = word);
        else line = line ? `${line} ${word}` : word;
      }
      if (line) lines.push(line);
    },
    // A result line to keep whole.
    res(text) {
      lines.push(text);
      clinical.push({ text, keep: [squeeze(text)] });
    },
    // A result line with a date in it: it may lose the date and nothing else.
    resd(before, date, after = '') {
      const text = `${before}${date}${after}`;
      lines.push(text);
      const keep = [before.replace(/[\s(（\[]+$/u, ''), after.replace(/^[\s)）\],.。]+/u, '')].map(squeeze).filter((k) => /[\p{L}\p{N}]/u.test(k));
      clinical.push({ text, keep });
    },
    done() {
      const text = lines.join('\n');
      const oneLine = lines
        .filter((l) => l.trim())
        .map((l) => l.replace(/\t/g, ' '))
        .join(' ');
      const report = {
        id,
        lang,
        layout,
        text,
        oneLine,
        items: [...items.values()].map(({ kind, text: t }) => ({ kind, text: t, pieces: leakPieces(kind, t).filter((p) => !generic.has(p.toLowerCase())) })),
        clinical,
      };
      check(report, [...items.values()]);
      return report;
    },
  };
  return b;
}

// The tagging must be right before anything is measured with it: every item is in the text, and
// once every personal value and result line is taken out, none of an item's fragments is left
// (a fragment also found in a clinician's name or the hospital's address would count as a leak
// that no scrubber could avoid).
class Collision extends Error {}
function check(report, items) {
  const text = squeeze(report.text);
  let rest = text;
  const spans = items.flatMap((i) => [i.text, ...i.also]).map(squeeze);
  for (const i of items) if (!text.includes(squeeze(i.text))) throw new Error(`${report.id}: "${i.text}" is not in the text`);
  for (const s of [...spans, ...report.clinical.flatMap((c) => c.keep)].sort((a, b) => b.length - a.length)) rest = rest.split(s).join(' | ');
  for (const c of report.clinical) for (const k of c.keep) if (!text.includes(k)) throw new Error(`${report.id}: result "${k}" is not in the text`);
  for (const i of report.items) {
    for (const p of i.pieces) if (standsIn(rest, squeeze(p))) throw new Collision(`${report.id}: "${p}" of ${i.kind} "${i.text}" stands outside it`);
  }
}

// Numbers the shared helpers do not make, each with its real check.
const more = {
  // Medicare (Australia): eight digits weighted 1,3,7,9,1,3,7,9 mod 10, then issue number; the
  // person's reference number follows on the card.
  medicareAu(r) {
    const body = String(r.int(2, 6)) + r.digits(7, false);
    const w = [1, 3, 7, 9, 1, 3, 7, 9];
    const c = [...body].reduce((s, d, i) => s + Number(d) * w[i], 0) % 10;
    return `${body}${c}${r.int(1, 5)}`;
  },
  // NHI (New Zealand, the letters-and-digits form): letters count 1-24 without I and O,
  // weights 7..2, check 11 - sum mod 11.
  nhi(r) {
    const letters = 'ABCDEFGHJKLMNPQRSTUVWXYZ';
    for (;;) {
      const l = [0, 1, 2].map(() => letters[r.int(0, 23)]);
      const d = r.digits(3, false);
      const sum = l.reduce((s, ch, i) => s + (letters.indexOf(ch) + 1) * (7 - i), 0) + [...d].reduce((s, ch, i) => s + Number(ch) * (4 - i), 0);
      const c = 11 - (sum % 11);
      if (c === 11) continue;
      return `${l.join('')}${d}${c === 10 ? 0 : c}`;
    }
  },
  // Ontario health card: ten digits, the last a Luhn digit of the nine before.
  ohip(r) {
    const body = r.digits(9);
    return body + luhn(body);
  },
  // Irish PPS number: seven digits and a letter, weights 8..2 mod 23.
  ppsn(r) {
    const d = r.digits(7, false);
    const sum = [...d].reduce((s, c, i) => s + Number(c) * (8 - i), 0);
    return d + 'WABCDEFGHIJKLMNOPQRSTUV'[sum % 23];
  },
  // Belgian national number: YYMMDD, order, and 97 - n mod 97 (2 prefixed for births from 2000).
  niss(r, dob, female) {
    const order = pad(r.int(0, 498) * 2 + (female ? 2 : 1), 3);
    const body = `${pad(dob.y % 100)}${pad(dob.m)}${pad(dob.d)}${order}`;
    const n = BigInt((dob.y >= 2000 ? '2' : '') + body);
    return body + pad(97 - Number(n % 97n));
  },
  // Swiss AHV/AVS number: 756, nine digits, EAN-13 check.
  avs(r) {
    const body = `756${r.digits(9, false)}`;
    const sum = [...body].reduce((s, c, i) => s + Number(c) * (i % 2 ? 3 : 1), 0);
    return body + ((10 - (sum % 10)) % 10);
  },
  // Chilean RUT: mod 11 with weights 2..7 from the right (10 is K).
  rut(r) {
    const body = String(r.int(6, 25)) + r.digits(6, false);
    let sum = 0;
    [...body].reverse().forEach((c, i) => (sum += Number(c) * (2 + (i % 6))));
    const v = 11 - (sum % 11);
    return { body, dv: v === 11 ? '0' : v === 10 ? 'K' : String(v) };
  },
  // Argentine CUIL: type, DNI, mod-11 check (weights 5,4,3,2,7,6,5,4,3,2).
  cuil(r, dni, female) {
    for (const type of female ? ['27', '23'] : ['20', '23']) {
      const body = type + dni;
      const w = [5, 4, 3, 2, 7, 6, 5, 4, 3, 2];
      const v = 11 - ([...body].reduce((s, c, i) => s + Number(c) * w[i], 0) % 11);
      if (v === 10) continue;
      return `${type}-${dni}-${v === 11 ? 0 : v}`;
    }
    return null;
  },
};
const dots = (n) => n.replace(/\B(?=(\d{3})+(?!\d))/g, '.');

// ---------------------------------------------------------------- English
const uk = {
  male: ['Gareth', 'Callum', 'Owen', 'Declan', 'Malcolm', 'Trevor', 'Rhys', 'Nigel', 'Ashok', 'Kwame'],
  female: ['Eleanor', 'Bethan', 'Siobhan', 'Joanne', 'Hollie', 'Margaret', 'Priya', 'Aileen', 'Gwen', 'Yasmin'],
  middleM: ['Wyn', 'James', 'Thomas', 'Alun'],
  middleF: ['Louise', 'Anne', 'Mair', 'Rose'],
  surname: ['PRITCHARD', 'WHITFIELD', 'HARGREAVES', 'McCRORY', 'OYELARAN', 'DUCKWORTH', 'FAIRBAIRN', 'CHAUDHRY', 'PENHALIGON', 'ASHWORTH', 'LLEWELLYN'],
  street: ['Albert Road', 'Kelvin Crescent', 'Tennyson Avenue', 'Blackthorn Close', 'Mill Lane', 'Prospect Terrace', 'Heathfield Drive', 'Orchard Way'],
  town: [['Chorlton', 'Manchester', 'M21 9PQ'], ['Headingley', 'Leeds', 'LS6 2QH'], ['Roath', 'Cardiff', 'CF24 3JL'], ['Jesmond', 'Newcastle upon Tyne', 'NE2 1XD'], ['Heaton Moor', 'Stockport', 'SK4 4HZ']],
  scot: [['Broughty Ferry', 'Dundee', 'DD5 2HG'], ['Dennistoun', 'Glasgow', 'G31 2NX'], ['Morningside', 'Edinburgh', 'EH10 5QD']],
};
const ukMobile = (r) => `07${r.int(400, 999)} ${r.digits(6, false)}`;
const title = (female, r) => (female ? r.pick(['Mrs', 'Ms', 'Miss']) : 'Mr');
const cap = (s) => s.charAt(0) + s.slice(1).toLowerCase().replace(/^(mc)(\w)/i, (_, a, b) => a + b.toUpperCase());

function ukTrustLab(r, id) {
  const b = sheet(id, 'en', 'uk-nhs-trust-pathology');
  const female = r.chance(0.5);
  const { birth, seen, earlier, age } = dates(r);
  const sur = r.pick(uk.surname);
  const given = `${r.pick(female ? uk.female : uk.male)} ${r.pick(female ? uk.middleF : uk.middleM)}`;
  const [area, city, pc] = r.pick(uk.town);
  const nhs = ids.nhs(r);
  b.l('Calderbrook Teaching Hospitals NHS Foundation Trust', 'Department of Blood Sciences - Clinical Biochemistry and Haematology', 'Enquiries 0300 555 0190', '');
  b.l(`Surname: ${b.p('name', sur)}          Forename(s): ${b.p('name', given)}`);
  b.l(`NHS No: ${b.p('id', group(nhs, [3, 3, 4]))}\tHospital No: ${b.p('id', `K${r.digits(7)}`)}`);
  b.l(`DOB: ${b.p('dob', `${pad(birth.d)}-${short.en[birth.m - 1]}-${birth.y}`)} (${age}y)   Sex: ${female ? 'F' : 'M'}   Location: Ward 14 (Acute Medical Unit)`);
  b.l(`Address: ${b.p('address', `${r.int(2, 188)} ${r.pick(uk.street)}, ${area}, ${city} ${pc}`)}`);
  b.l(`Requested by: Dr K Adeyemi (Consultant Physician)\tLab No: ${b.p('id', `26.${r.digits(4)}.${r.digits(4, false)}`)}`);
  b.l(`Collected ${dmy(seen)} ${time(r)}   Received ${dmy(seen)} ${time(r)}   Authorised ${dmy(seen)}`, '');
  b.l('FULL BLOOD COUNT');
  b.res(`Haemoglobin\t${r.int(96, 158)}\tg/L\t(${female ? '115 - 165' : '130 - 180'})`);
  b.res(`White cell count\t${(r.int(38, 142) / 10).toFixed(1)}\tx10^9/L\t(4.0 - 11.0)`);
  b.res(`Platelets\t${r.int(140, 420)}\tx10^9/L\t(150 - 400)`);
  b.l('', 'THYROID FUNCTION');
  b.res(`TSH\t<0.01\tmU/L\t(0.27 - 4.20)`);
  b.res(`Free T4\t${(r.int(290, 520) / 10).toFixed(1)}\tpmol/L\t(12.0 - 22.0)`);
  b.res(`TSH receptor antibody\t${(r.int(30, 140) / 10).toFixed(1)}\tIU/L\t(<1.8)`);
  b.res(`Comment: consistent with Graves' disease.`);
  b.resd(`Previous Free T4 ${(r.int(180, 280) / 10).toFixed(1)} pmol/L on `, dmy(earlier));
  b.l('', 'Reported by: Dr M Szymanska, Consultant Chemical Pathologist');
  return b.done();
}

function scotGpReferral(r, id) {
  const b = sheet(id, 'en', 'scottish-gp-referral-letter');
  const female = r.chance(0.6);
  const { birth, seen, earlier, age } = dates(r);
  const sur = r.pick(uk.surname);
  const first = r.pick(female ? uk.female : uk.male);
  const t = title(female, r);
  const [area, city, pc] = r.pick(uk.scot);
  const tel = ukMobile(r);
  b.l('Riverside Medical Practice', 'Tay Street Health Centre', 'Practice Tel 01382 555 210', '');
  b.l('Dr F Mackintosh', 'Consultant Gastroenterologist', 'Victoria Infirmary Outpatients', '');
  b.l(`${pad(seen.d)} ${months.en[seen.m - 1]} ${seen.y}`, '');
  b.l('Dear Dr Mackintosh', '');
  b.l(`Re: ${t} ${b.p('name', `${first} ${sur}`)}   DOB ${b.p('dob', dmy(birth))}   CHI ${b.p('id', ids.chi(r, birth))}`);
  b.l(`    ${b.p('address', `${r.int(3, 90)} ${r.pick(uk.street)}, ${area}, ${city} ${pc}`)}`);
  b.l(`    Tel ${b.p('phone', tel)}`, '');
  const kin = `${r.pick(female ? uk.male : uk.female)} ${cap(sur)}`;
  b.para(
    `I would be grateful if you could see ${t} ${b.again('name', `${first} ${sur}`, cap(sur))}, a ${age} year old with known Crohn's disease, who has had six weeks of loose stools and weight loss. ${female ? 'Her' : 'His'} ${female ? 'husband' : 'wife'}, ${b.p('name', kin)}, tells me the symptoms are worse than at any time since diagnosis.`,
  );
  b.l('', 'Recent bloods:');
  b.res(`CRP ${r.int(18, 96)} mg/L (<5)`);
  b.res(`Albumin ${r.int(26, 34)} g/L (35-50)`);
  b.resd(`Faecal calprotectin ${r.int(400, 1400)} ug/g (<50) on `, dmy(earlier));
  b.res(`Haemoglobin ${r.int(98, 122)} g/L, MCV ${r.int(72, 80)} fL`);
  b.l('', `Medication: mesalazine 2.4 g daily. Past history includes Bell's palsy (2019), resolved.`, '', 'Yours sincerely', '', 'Dr Hamish Rutherford', 'General Practitioner', '');
  b.l(`cc: ${t} ${b.again('name', `${first} ${sur}`, `${first[0]} ${cap(sur)}`)} (patient)`);
  return b.done();
}

const us = {
  female: ['MARIA', 'LATOYA', 'ROSALIND', 'MEGAN', 'CONSUELO'],
  male: ['DANIEL', 'KEVIN', 'TRAVIS', 'DWAYNE', 'BRANDON'],
  last: ['HERNANDEZ', 'KOWALSKI', 'WASHINGTON', 'NGUYEN', 'OKONKWO', 'SCHNEIDER', 'BLACKWELL', 'DELACRUZ', 'MORRISSEY'],
  place: [['N Kedzie Ave', 'Chicago, IL', '60618', '773'], ['Maple Hollow Dr', 'Pittsburgh, PA', '15237', '412'], ['E Camelback Rd', 'Phoenix, AZ', '85016', '602'], ['Peachtree Pkwy', 'Norcross, GA', '30092', '770']],
};
const usPhone = (r, area, style) => (style ? `(${area}) 555-0${r.digits(3, false)}` : `${area}.555.0${r.digits(3, false)}`);

function usDischarge(r, id) {
  const b = sheet(id, 'en', 'us-hospital-discharge-summary');
  const female = r.chance(0.5);
  const { birth, seen, admitted, age } = dates(r);
  const last = r.pick(us.last);
  const first = r.pick(female ? us.female : us.male);
  const [street, city, zip, area] = r.pick(us.place);
  const earlier = { ...admitted, y: 2025 };
  b.l('MERCY RIDGE REGIONAL MEDICAL CENTER', 'DISCHARGE SUMMARY', '');
  const nm = `${last}, ${first} ${String.fromCharCode(65 + r.int(0, 20))}`;
  b.l(`PATIENT: ${b.p('name', nm)}\tMRN: ${b.p('id', `00${r.digits(7)}`)}\tACCT#: ${b.p('id', r.digits(11))}`);
  b.l(`DOB: ${b.p('dob', mdy(birth))}   AGE: ${age}   SEX: ${female ? 'F' : 'M'}   UNIT: 4 West`);
  b.l(`ADMIT DATE: ${mdy(admitted)}   DISCHARGE DATE: ${mdy(seen)}`);
  b.l(`ADDRESS: ${b.p('address', `${r.int(100, 9999)} ${street} Apt ${r.int(1, 40)}, ${city} ${zip}`)}   HOME PHONE: ${b.p('phone', usPhone(r, area, true))}`);
  b.l(`SSN: ${b.p('id', `XXX-XX-${r.digits(4)}`)}\tINSURANCE: BlueCross PPO  MEMBER ID: ${b.p('id', `XOJ${r.digits(9)}`)}`);
  const kin = `${cap(r.pick(female ? us.male : us.female))} ${cap(last)}`;
  b.l(`EMERGENCY CONTACT: ${b.p('name', kin)} (${female ? 'husband' : 'daughter'}) ${b.p('phone', usPhone(r, area, false))}`);
  b.l('ATTENDING: Robert Kline, MD     PCP: Anita Desai, DO', '');
  b.l('DISCHARGE DIAGNOSES:', `1. Community-acquired pneumonia, right lower lobe.`, `2. Parkinson's disease, on carbidopa/levodopa.`, '3. Type 2 diabetes mellitus, uncontrolled.', '');
  b.l('HOSPITAL COURSE:', `${b.again('name', nm, `${cap(first)} ${cap(last)}`)} is a ${age}-year-old ${female ? 'woman' : 'man'} admitted with fever and productive cough.`);
  b.l('', 'PERTINENT LABS:');
  b.res(`Sodium 131 mmol/L (L) [136-145]`);
  b.res(`WBC ${(r.int(112, 189) / 10).toFixed(1)} K/uL (H) [4.0-10.5]`);
  b.res(`Procalcitonin ${(r.int(5, 40) / 10).toFixed(1)} ng/mL (H) [<0.5]`);
  b.resd(`Hemoglobin A1c ${(r.int(78, 110) / 10).toFixed(1)} % (prior ${(r.int(70, 95) / 10).toFixed(1)} % on `, mdy(earlier), ')');
  b.l('', 'Electronically signed by Robert Kline, MD');
  return b.done();
}

function usReferenceLab(r, id) {
  const b = sheet(id, 'en', 'us-reference-lab');
  const female = r.chance(0.5);
  const { birth, seen, earlier, age } = dates(r);
  const last = r.pick(us.last);
  const first = r.pick(female ? us.female : us.male);
  const [street, city, zip, area] = r.pick(us.place);
  b.l('Patient Information\t\tSpecimen Information');
  b.l(`${b.p('name', `${last}, ${first}`)}\t\tSpecimen: ${b.p('id', `WX${r.digits(6)}Q`)}`);
  b.l(`DOB: ${b.p('dob', ymd(birth))}  AGE: ${age}\t\tRequisition: ${b.p('id', r.digits(7))}`);
  b.l(`Gender: ${female ? 'F' : 'M'}\t\tCollected: ${mdy(seen)} / ${time(r)} EST`);
  b.l(`Phone: ${b.p('phone', usPhone(r, area, false))}\t\tReceived: ${mdy(seen)} / ${time(r)} EST`);
  b.l(`Patient ID: ${b.p('id', r.digits(8))}\t\tReported: ${mdy(seen)}`);
  b.l(b.p('address', `${r.int(100, 9999)} ${street}, ${city} ${zip}`), '');
  b.l('Client Information: SUMMIT FAMILY MEDICINE, Client #: 11483270, ATTN: Dr Paul Rendell', '');
  b.l('Test Name\tIn Range\tOut of Range\tReference Range\tLab');
  b.l('LIPID PANEL, STANDARD');
  b.res(`CHOLESTEROL, TOTAL\t\t${r.int(201, 289)} H\t<200 mg/dL\tEZ`);
  b.res(`HDL CHOLESTEROL\t${r.int(41, 70)}\t\t> OR = 40 mg/dL\tEZ`);
  b.res(`TRIGLYCERIDES\t\t${r.int(151, 320)} H\t<150 mg/dL\tEZ`);
  b.res(`LDL-CHOLESTEROL\t\t${r.int(131, 190)} H\tmg/dL (calc)\tEZ`);
  b.res(`TSH\t${(r.int(60, 380) / 100).toFixed(2)}\t\t0.40-4.50 mIU/L\tEZ`);
  b.res(`GLUCOSE\t\t${r.int(101, 140)} H\t65-99 mg/dL\tEZ`);
  b.resd(`  Previous result ${r.int(95, 130)} mg/dL collected `, mdy(earlier));
  return b.done();
}

const au = {
  female: ['Chloe', 'Matilda', 'Tahlia', 'Bronwyn', 'Aroha', 'Mereana'],
  male: ['Lachlan', 'Jarrah', 'Tane', 'Brodie', 'Callan'],
  last: ['McALLISTER', 'NGATA', 'PAPADOPOULOS', 'TRAN', 'FITZGERALD', 'WIREMU', 'KOVACEVIC', 'HENDERSON'],
  place: [['Banksia Street', 'Marrickville NSW', '2204'], ['Wattle Grove', 'Brunswick VIC', '3056'], ['Jacaranda Avenue', 'Toowong QLD', '4066'], ['Kookaburra Crescent', 'Morley WA', '6062']],
  nz: [['Kowhai Road', 'Mount Eden', 'Auckland', '1024'], ['Rimu Street', 'Riccarton', 'Christchurch', '8011'], ['Totara Avenue', 'Karori', 'Wellington', '6012']],
};

function auPathology(r, id) {
  const b = sheet(id, 'en', 'australian-pathology');
  const female = r.chance(0.5);
  const { birth, seen, earlier } = dates(r);
  const [street, suburb, pcode] = r.pick(au.place);
  const full = `${r.pick(female ? au.female : au.male)} ${r.pick(female ? uk.middleF : uk.middleM)} ${r.pick(au.last)}`;
  const mc = more.medicareAu(r);
  b.l('Southern Cross Pathology', 'NATA Accredited Laboratory 2871   ABN 47 102 330 518', '');
  b.l(`Patient:  ${female ? 'Ms' : 'Mr'} ${b.p('name', full)}`);
  b.l(`Address:  ${b.p('address', `Unit ${r.int(1, 12)}/${r.int(2, 140)} ${street}, ${suburb} ${pcode}`)}`);
  b.l(`D.O.B.:  ${b.p('dob', dmy(birth))}   Sex: ${female ? 'F' : 'M'}   Ph: ${b.p('phone', `04${r.digits(2, false)} ${r.digits(3, false)} ${r.digits(3, false)}`)}`);
  b.l(`Medicare No: ${b.p('id', `${mc.slice(0, 4)} ${mc.slice(4, 9)} ${mc.slice(9)}`)}  IRN ${r.int(1, 5)}    Lab No: ${b.p('id', `26-${r.digits(7)}`)}`);
  b.l('Referred by: Dr Genevieve Ostrowski, Newtown Family Practice     Copy to: Dr L Nguyen');
  b.l(`Collected: ${dmy(seen)}  ${time(r)}     Reported: ${dmy(seen)}`, '');
  b.l('IRON STUDIES');
  b.res(`Iron              ${r.int(4, 30)}  umol/L     (5 - 30)`);
  b.res(`Transferrin       ${(r.int(20, 40) / 10).toFixed(1)}  g/L       (2.0 - 3.6)`);
  b.res(`Ferritin          ${r.int(6, 300)}  ug/L      (30 - 500)`);
  b.l('', 'COELIAC SEROLOGY');
  b.res(`Tissue transglutaminase IgA   ${r.int(1, 90)} U/mL   (<15)`);
  b.resd(`Previous ferritin ${r.int(5, 60)} ug/L (`, dmy(earlier), ')');
  b.l('', 'Comment: Addison disease screen (morning cortisol) to follow on separate report.');
  return b.done();
}

function nzHealthLetter(r, id) {
  const b = sheet(id, 'en', 'new-zealand-outpatient-letter');
  const female = r.chance(0.5);
  const { birth, seen, earlier, age } = dates(r);
  const [street, suburb, city, pcode] = r.pick(au.nz);
  const first = r.pick(female ? au.female : au.male);
  const last = r.pick(au.last);
  b.l('Te Whatu Ora - Health New Zealand', 'Diabetes and Endocrine Service', '');
  b.l(`${pad(seen.d)} ${months.en[seen.m - 1]} ${seen.y}`, '');
  b.l('Dr Sione Taufa', 'Harbourview Medical Centre', '');
  b.l('Dear Sione', '');
  b.l(`${b.p('name', `${first} ${cap(last)}`)}, NHI ${b.p('id', more.nhi(r))}, DOB ${b.p('dob', `${birth.d} ${short.en[birth.m - 1]} ${birth.y}`)}`);
  b.l(b.p('address', `${r.int(2, 160)} ${street}, ${suburb}, ${city} ${pcode}`));
  b.l(`Mobile ${b.p('phone', `02${r.int(1, 2)} ${r.digits(3, false)} ${r.digits(4, false)}`)}   Email ${b.p('email', `${first.toLowerCase()}.${cap(last).toLowerCase()}${r.int(1, 99)}@xtra.co.nz`)}`, '');
  b.l(`I reviewed ${b.again('name', `${first} ${cap(last)}`, first)} today in clinic. ${female ? 'She' : 'He'} is ${age} and has had type 1 diabetes for twelve years.`, '');
  b.res(`HbA1c ${r.int(58, 95)} mmol/mol (target <53)`);
  b.resd(`HbA1c ${r.int(60, 100)} mmol/mol on `, dmy(earlier));
  b.res(`eGFR ${r.int(60, 110)} mL/min/1.73m2, urine ACR ${(r.int(5, 60) / 10).toFixed(1)} mg/mmol`);
  b.l('', 'Down syndrome is not relevant here; coeliac screen negative.', '', 'Nga mihi', 'Dr Rachel Whitcombe', 'Endocrinologist');
  return b.done();
}

const india = {
  families: [
    { last: 'Sharma', male: ['Rajesh Kumar', 'Anil'], female: ['Kavita', 'Sunita'], elder: ['Mohan Lal', 'Ramesh Chandra'] },
    { last: 'Ansari', male: ['Mohd. Irfan', 'Mohd. Salim'], female: ['Farzana', 'Rukhsar'], elder: ['Abdul Rashid'] },
    { last: 'Reddy', male: ['Venkatesh', 'Srinivas'], female: ['Lakshmi', 'Padmavathi'], elder: ['Narasimha'] },
    { last: 'Gill', male: ['Gurpreet Singh', 'Harjit Singh'], female: ['Manpreet Kaur'], elder: ['Harbhajan Singh'] },
    { last: 'Iyer', male: ['Ganesh', 'Karthik'], female: ['Meenakshi'], elder: ['Subramaniam'] },
    { last: 'Patil', male: ['Prakash', 'Sachin'], female: ['Sunanda'], elder: ['Vasant Rao'] },
  ],
  place: [['Zakir Nagar, Okhla', 'New Delhi', '110025'], ['Koramangala 5th Block', 'Bengaluru', '560095'], ['Shivaji Nagar', 'Pune', '411005'], ['Salt Lake Sector II', 'Kolkata', '700091']],
};

function indiaChainEnglish(r, id) {
  const b = sheet(id, 'en', 'indian-lab-chain-english');
  const female = r.chance(0.4);
  const { seen, earlier, age } = dates(r);
  const fam = r.pick(india.families);
  const last = fam.last;
  const first = r.pick(female ? fam.female : fam.male);
  const [area, city, pin] = r.pick(india.place);
  const aad = ids.aadhaar(r);
  b.l('MEDIPATH DIAGNOSTICS PVT. LTD.', 'NABL Accredited | Customer care 1800 123 4455', '');
  b.l(`Patient Name : ${female ? 'Mrs.' : 'Mr.'} ${b.p('name', `${first} ${last}`)}        Age/Sex : ${age} Y / ${female ? 'F' : 'M'}`);
  b.l(`${female ? 'W/o' : 'S/o'} : ${b.p('name', `${female ? r.pick(fam.male) : r.pick(fam.elder)} ${last}`)}`);
  b.l(`UHID : ${b.p('id', `MPD.${r.digits(10)}`)}   Visit No : ${b.p('id', `OPD/26/${r.digits(6)}`)}`);
  b.l(`Ref. Doctor : Dr. S. K. Bansal, MD      Sample Collected On : ${pad(seen.d)}/${short.en[seen.m - 1]}/${seen.y} ${time(r)}`);
  b.l(`Mobile No. : ${b.p('phone', `+91 ${r.int(70, 99)}${r.digits(3, false)} ${r.digits(5, false)}`)}   Aadhaar : ${b.p('id', group(aad, [4, 4, 4]))}`);
  b.l(`Address : ${b.p('address', `H.No. ${r.int(12, 480)}, Gali No. ${r.int(1, 9)}, ${area}, ${city} - ${pin}`)}`, '');
  b.l('Test Name\tResult\tUnit\tBio. Ref. Interval');
  b.res(`Glucose Fasting\t${r.int(96, 180)}\tmg/dL\t70 - 100`);
  b.res(`HbA1c\t${(r.int(58, 102) / 10).toFixed(1)}\t%\t4.0 - 5.6`);
  b.res(`Vitamin B12\t${r.int(120, 600)}\tpg/mL\t211 - 911`);
  b.res(`25-OH Vitamin D\t${(r.int(60, 380) / 10).toFixed(1)}\tng/mL\t30 - 100`);
  b.resd(`Previous HbA1c ${(r.int(60, 100) / 10).toFixed(1)} % dated `, `${pad(earlier.d)}/${short.en[earlier.m - 1]}/${earlier.y}`);
  b.l('', '*** End of Report ***', 'Dr. Nandini Kulkarni, MD (Pathology)');
  return b.done();
}

function ontarioLab(r, id) {
  const b = sheet(id, 'en', 'canadian-community-lab');
  const female = r.chance(0.5);
  const { birth, seen, earlier } = dates(r);
  const last = r.pick(['TREMBLAY', 'MacDONALD', 'SINGH', 'CHEUNG', 'OUELLETTE', 'BOATENG', 'PETRENKO']);
  const first = r.pick(female ? ['Brianna', 'Simran', 'Yvette', 'Olena'] : ['Connor', 'Ravi', 'Marcus', 'Dmytro']);
  const hc = more.ohip(r);
  b.l('LIFEMARK COMMUNITY LABORATORIES - ONTARIO', '');
  b.l(`Patient\t${b.p('name', `${last}, ${first}`)}`);
  b.l(`Health Card\t${b.p('id', `${hc.slice(0, 4)}-${hc.slice(4, 7)}-${hc.slice(7)}`)} ${String.fromCharCode(65 + r.int(0, 25))}${String.fromCharCode(65 + r.int(0, 25))}\tSex ${female ? 'F' : 'M'}`);
  b.l(`Date of Birth\t${b.p('dob', `${birth.y}-${short.en[birth.m - 1].toUpperCase()}-${pad(birth.d)}`)}`);
  b.l(`Address\t${b.p('address', `${r.int(10, 999)} ${r.pick(['Dundas St W', 'Bloor St E', 'Lakeshore Rd', 'Wellington St N'])}, ${r.pick(['Toronto', 'Mississauga', 'Hamilton'])} ON ${r.pick(['M6J 1V5', 'L5G 1E2', 'L8R 2K3'])}`)}`);
  b.l(`Home Phone\t${b.p('phone', `(${r.pick(['416', '905', '647'])}) ${r.int(200, 989)}-${r.digits(4, false)}`)}\tAccession ${b.p('id', `L${r.digits(8)}`)}`);
  b.l(`Ordering Provider\tDr. Ingrid Halvorsen\tCollected ${seen.y}-${pad(seen.m)}-${pad(seen.d)}`, '');
  b.res(`Creatinine          ${r.int(60, 140)}  umol/L    50-110`);
  b.res(`eGFR                ${r.int(40, 100)}  mL/min/1.73m2   >=60`);
  b.res(`Potassium           ${(r.int(35, 55) / 10).toFixed(1)}  mmol/L    3.5-5.0`);
  b.resd(`Creatinine previous ${r.int(60, 140)} umol/L  `, ymd(earlier));
  return b.done();
}

function irishRadiology(r, id) {
  const b = sheet(id, 'en', 'irish-hospital-radiology-report');
  const female = r.chance(0.5);
  const { birth, seen, earlier, age } = dates(r);
  const first = r.pick(female ? ['Siobhan', 'Aoife', 'Niamh', 'Orla'] : ['Cathal', 'Padraig', 'Eoin', 'Colm']);
  const last = r.pick(["O'Donoghue", 'Fitzpatrick', 'Ni Bhriain', 'Moynihan', "O'Sullivan", 'Brennan']);
  b.l('Beaumont Park University Hospital', 'Department of Radiology', '');
  b.l(`Patient: ${female ? 'Ms' : 'Mr'} ${b.p('name', `${first} ${last}`)}     MRN: ${b.p('id', r.digits(7, false))}     DOB: ${b.p('dob', dmy(birth))} (${age} yrs)`);
  b.l(`Address: ${b.p('address', `${r.int(2, 120)} ${r.pick(['Griffith Avenue', 'Collins Avenue', 'Iona Road'])}, ${r.pick(['Drumcondra', 'Glasnevin', 'Whitehall'])}, Dublin 9, D09 ${String.fromCharCode(65 + r.int(0, 20))}${r.int(1, 9)}${String.fromCharCode(65 + r.int(0, 20))}${r.int(1, 9)}`)}`);
  b.l(`PPSN: ${b.p('id', more.ppsn(r))}   Mobile: ${b.p('phone', `08${r.pick([3, 5, 6, 7])} ${r.digits(3, false)} ${r.digits(4, false)}`)}   Accession: ${b.p('id', `RAD${r.digits(8)}`)}`);
  b.l(`Referrer: Dr Fionnuala Kehoe, GP   Examination: US Abdomen   Date of exam: ${dmy(seen)}`, '');
  b.l('Clinical details: Deranged LFTs. ?Gallstones.', '', 'Findings:');
  b.res(`The liver measures ${(r.int(130, 190) / 10).toFixed(1)} cm in the midclavicular line.`);
  b.res('Increased echogenicity in keeping with fatty infiltration.');
  b.res(`Common bile duct ${r.int(3, 9)} mm.`);
  b.res(`Gallbladder contains multiple calculi, the largest ${r.int(5, 25)} mm. No wall thickening.`);
  b.res(`Right kidney ${(r.int(95, 120) / 10).toFixed(1)} cm, left kidney ${(r.int(95, 120) / 10).toFixed(1)} cm. No hydronephrosis.`);
  b.resd('Spleen normal in size, unchanged from the study of ', dmy(earlier), '.');
  b.l('', 'Reported by: Dr Conor Whelan, Consultant Radiologist');
  return b.done();
}

// ---------------------------------------------------------------- French
const fr = {
  female: ['Sandrine', 'Nathalie', 'Marie-Claude', 'Fatima-Zahra', 'Élodie', 'Geneviève', 'Aurélie', 'Nadia'],
  male: ['Julien', 'Thierry', 'Jean-Baptiste', 'Karim', 'Olivier', 'Grégoire', 'Mathieu', 'Youssef'],
  last: ['CHEVALIER', 'MERCIER', 'LEFEBVRE', 'DUMONTIER', 'BOUCHARD', 'VANDENBROUCKE', 'FAVRE', 'BENNANI', 'ROUSSEAU', 'GAUTHIER'],
  birthName: ['LEROY', 'DUVAL', 'PERRIN', 'MARCHAND', 'BLANCHET'],
  street: ['rue des Tanneurs', 'avenue Jean-Jaurès', 'impasse des Lilas', 'boulevard de la Croix-Rousse', 'chemin des Vignes', 'allée des Marronniers'],
  town: [['69004', 'LYON'], ['31500', 'TOULOUSE'], ['44000', 'NANTES'], ['67000', 'STRASBOURG'], ['13005', 'MARSEILLE']],
};
const frMobile = (r) => `0${r.int(6, 7)} ${r.digits(2, false)} ${r.digits(2, false)} ${r.digits(2, false)} ${r.digits(2, false)}`;
const frDate = (t) => `${t.d === 1 ? '1er' : t.d} ${months.fr[t.m - 1]} ${t.y}`;
const comma = (x, d = 1) => x.toFixed(d).replace('.', ',');

function frLabo(r, id) {
  const b = sheet(id, 'fr', 'france-laboratoire-compte-rendu');
  const female = r.chance(0.6);
  const { birth, seen, earlier, age } = dates(r);
  const last = r.pick(fr.last);
  const first = r.pick(female ? fr.female : fr.male);
  const [cp, town] = r.pick(fr.town);
  const street = `${r.int(2, 140)} ${r.pick(fr.street)}`;
  const nir = ids.nir(r, birth, female);
  b.l('LABORATOIRE DE BIOLOGIE MÉDICALE BIOVALLÉE', 'Site des Brotteaux - Tél. 04 78 55 01 20', '');
  b.l(`\t\t\t${female ? 'Madame' : 'Monsieur'} ${b.p('name', `${last} ${first}`)}`);
  const maiden = female ? r.pick(fr.birthName) : null;
  if (maiden) b.l(`\t\t\tnée ${b.p('name', maiden)}`);
  b.p('address', `${street} ${cp} ${town}`);
  b.l(`\t\t\t${street}`, `\t\t\t${cp} ${town}`, '');
  b.l(`Dossier N° ${b.p('id', `${pad(seen.m)}${pad(seen.d)}-${r.digits(4)}`)}   Prélevé le ${dmy(seen)} à ${time(r).replace(':', 'h')}   Prescripteur : Dr Anne-Sophie Kessler`);
  b.l(`Né${female ? 'e' : ''} le : ${b.p('dob', dmy(birth))} (${age} ans)   N° SS : ${b.p('id', group(nir, [1, 2, 2, 2, 3, 3, 2]))}   Tél : ${b.p('phone', frMobile(r))}`, '');
  b.l('HÉMATOLOGIE', 'Numération formule sanguine');
  b.res(`Hématies\t${comma(r.int(38, 55) / 10, 2)}\tT/L\t(3,80 - 5,90)`);
  b.res(`Hémoglobine\t${comma(r.int(105, 165) / 10)}\tg/dL\t(11,5 - 16,0)`);
  b.res(`Leucocytes\t${comma(r.int(35, 120) / 10)}\tG/L\t(4,0 - 10,0)`);
  b.resd(`Antériorité : ${comma(r.int(105, 160) / 10)} g/dL le `, dmy(earlier));
  b.l('', 'BIOCHIMIE');
  b.res(`Ferritine\t${r.int(8, 400)}\tµg/L\t(15 - 150)`);
  b.res(`TSH ultrasensible\t${comma(r.int(1, 600) / 100, 2)}\tmUI/L\t(0,27 - 4,20)`);
  b.l('', 'Biologiste responsable : Dr Pierre-Yves Castagné');
  return b.done();
}

function frChuCourrier(r, id) {
  const b = sheet(id, 'fr', 'france-chu-compte-rendu-hospitalisation');
  const female = r.chance(0.5);
  const { birth, seen, earlier, age } = dates(r);
  const last = r.pick(fr.last);
  const first = r.pick(female ? fr.female : fr.male);
  const [cp, town] = r.pick(fr.town);
  b.l('CENTRE HOSPITALIER UNIVERSITAIRE', 'Service de Neurologie - Pr Lambert', 'Secrétariat : 02 40 08 33 71', '');
  b.l(`NOM\t${b.p('name', last)}`);
  if (female) b.l(`Nom de naissance\t${b.p('name', r.pick(fr.birthName))}`);
  b.l(`Prénom\t${b.p('name', first)}`);
  b.l(`Date de naissance\t${b.p('dob', frDate(birth))}`);
  b.l(`IPP\t${b.p('id', r.digits(9))}\tN° de séjour\t${b.p('id', `S26${r.digits(6)}`)}`);
  b.l(`Adresse\t${b.p('address', `${r.int(2, 90)} ${r.pick(fr.street)} ${cp} ${town}`)}`);
  b.l(`Personne de confiance : ${b.p('name', `${r.pick(female ? fr.male : fr.female)} ${r.pick(fr.last.filter((x) => x !== last))}`)}`, `Tél. personne de confiance : ${b.p('phone', frMobile(r))}`, '');
  b.l(`Angers, le ${frDate(seen)}`, '', 'Cher Confrère,', '');
  b.para(
    `Votre patient${female ? 'e' : ''}, ${female ? 'Mme' : 'M.'} ${b.again('name', last, cap(last))}, âgé${female ? 'e' : ''} de ${age} ans, a été hospitalisé${female ? 'e' : ''} pour une paralysie faciale périphérique gauche évoquant une paralysie de Bell. Pas d'argument pour une maladie de Parkinson.`,
  );
  b.l('', 'Biologie d\'entrée :');
  b.res(`CRP : ${r.int(1, 30)} mg/L (N < 5)`);
  b.res(`Glycémie à jeun : ${comma(r.int(70, 140) / 100, 2)} g/L`);
  b.res(`Sérologie de Lyme : négative`);
  b.resd(`HbA1c : ${comma(r.int(55, 90) / 10)} % (contrôle du `, dmy(earlier), ')');
  b.l('', 'Bien confraternellement,', 'Dr Hélène Marchetti, Praticien hospitalier');
  return b.done();
}

function beLabo(r, id) {
  const b = sheet(id, 'fr', 'belgique-laboratoire');
  const female = r.chance(0.5);
  const { birth, seen, earlier } = dates(r);
  const last = r.pick(['VANDENBROUCKE', 'DUBOIS', 'PEETERS', 'LAMBRECHTS', 'JANSSENS', 'HENROTTE']);
  const first = r.pick(female ? ['Manon', 'Virginie', 'Océane', 'Anne-Françoise'] : ['Benoît', 'Arnaud', 'Quentin', 'Lucien']);
  const n = more.niss(r, birth, female);
  b.l('Clinique Saint-Luc Bouge - Laboratoire de biologie clinique', '');
  b.l(`Patient: ${b.p('name', `${last} ${first}`)}          Sexe: ${female ? 'F' : 'M'}          Né(e) le: ${b.p('dob', dmy(birth, '.'))}`);
  b.l(`N° national: ${b.p('id', `${n.slice(0, 2)}.${n.slice(2, 4)}.${n.slice(4, 6)}-${n.slice(6, 9)}.${n.slice(9)}`)}   Mutuelle: Solidaris 326`);
  b.l(`Domicile: ${b.p('address', `${r.pick(['Rue de Fer', 'Chaussée de Louvain', 'Rue des Wallons'])} ${r.int(2, 210)}, ${r.pick(['5000 Namur', '1348 Louvain-la-Neuve', '4020 Liège'])}`)}   GSM: ${b.p('phone', `04${r.int(70, 99)} ${r.digits(2, false)} ${r.digits(2, false)} ${r.digits(2, false)}`)}`);
  b.l('Prescripteur: Dr Koen Vermeulen (INAMI 1-23456-78-901)');
  b.l(`Demande n° ${b.p('id', `26${r.digits(8)}`)}   Prélèvement: ${dmy(seen, '.')} ${time(r)}`, '');
  b.res(`Créatinine                ${comma(r.int(6, 14) / 10, 2)}   mg/dl     0,51 - 0,95`);
  b.res(`eGFR (CKD-EPI)            ${r.int(45, 110)}     ml/min/1,73m²   > 90`);
  b.res(`Cortisol (8h)             ${r.int(20, 200)}    µg/l    62 - 194   (bilan maladie d'Addison)`);
  b.resd(`Créatinine antérieure     ${comma(r.int(6, 14) / 10, 2)} mg/dl  du `, dmy(earlier, '.'));
  return b.done();
}

function chLabo(r, id) {
  const b = sheet(id, 'fr', 'suisse-romande-laboratoire');
  const female = r.chance(0.5);
  const { birth, seen, earlier } = dates(r);
  const last = r.pick(['FAVRE', 'ROCHAT', 'PERRET', 'BOVET', 'MONNIER', 'JACCARD']);
  const first = r.pick(female ? ['Céline', 'Laetitia', 'Mélanie', 'Noémie'] : ['Cédric', 'Loïc', 'Yannick', 'Raphaël']);
  const avs = more.avs(r);
  b.l('Laboratoire Médical Léman SA', 'Av. de Rumine 12 - 1005 Lausanne - 021 555 40 40', '');
  b.l(`Nom/Prénom\t${b.p('name', `${last} ${first}`)}\tDate de naissance\t${b.p('dob', dmy(birth, '.'))}`);
  b.l(`No AVS\t${b.p('id', `${avs.slice(0, 3)}.${avs.slice(3, 7)}.${avs.slice(7, 11)}.${avs.slice(11)}`)}\tNo patient\t${b.p('id', `P${r.digits(7)}`)}`);
  b.l(`Adresse\t${b.p('address', `Chemin de ${r.pick(['Bellevue', 'Montolieu', 'Pierrefleur'])} ${r.int(2, 60)}, ${r.pick(['1110 Morges', '1202 Genève', '2000 Neuchâtel'])}`)}`);
  b.l(`Natel\t${b.p('phone', `07${r.pick([6, 8, 9])} ${r.digits(3, false)} ${r.digits(2, false)} ${r.digits(2, false)}`)}\tMédecin\tDr Urs Bachmann`);
  b.l(`Prélèvement\t${dmy(seen, '.')}\tNo échantillon\t${b.p('id', r.digits(10))}`, '');
  b.res(`TSH\t${comma(r.int(1, 900) / 100, 2)}\tmU/l\t0,27-4,20`);
  b.res(`T4 libre\t${comma(r.int(90, 400) / 10)}\tpmol/l\t12,0-22,0`);
  b.res(`Ac anti-récepteur TSH\t${comma(r.int(1, 200) / 10)}\tUI/l\t<1,8`);
  b.res('Commentaire : évocateur d\'une maladie de Basedow (Graves).');
  b.resd(`Valeur précédente TSH ${comma(r.int(1, 500) / 100, 2)} mU/l le `, dmy(earlier, '.'));
  return b.done();
}

function qcLabo(r, id) {
  const b = sheet(id, 'fr', 'quebec-rapport-laboratoire');
  const female = r.chance(0.5);
  const { birth, seen, earlier } = dates(r);
  const last = r.pick(['TREMBLAY', 'BOUCHARD', 'GAGNON', 'CÔTÉ', 'LAVOIE', 'PELLETIER']);
  const first = r.pick(female ? ['Marie-Ève', 'Josée', 'Chantal', 'Gabrielle'] : ['Jean-François', 'Sébastien', 'Réjean', 'Mathis']);
  const plain = (s) => s.normalize('NFD').replace(/[^A-Z]/gi, '').toUpperCase();
  const ram = `${plain(last).slice(0, 3)}${plain(first)[0]} ${pad(birth.y % 100)}${pad(birth.m + (female ? 50 : 0))} ${pad(birth.d)}${r.digits(2, false)}`;
  b.l('CISSS de Laval', 'Laboratoire de biochimie - Hôpital de la Cité-de-la-Santé', '');
  b.l(`Nom, prénom : ${b.p('name', `${last}, ${first}`)}    Sexe : ${female ? 'F' : 'M'}`);
  b.l(`Date de naissance : ${b.p('dob', `${birth.y}-${pad(birth.m)}-${pad(birth.d)}`)}    N° d'assurance maladie : ${b.p('id', ram)}`);
  b.l(`N° de dossier : ${b.p('id', r.digits(7))}    Tél. : ${b.p('phone', `${r.pick(['514', '438', '450'])}-${r.int(200, 989)}-${r.digits(4, false)}`)}`);
  b.l(`Adresse : ${b.p('address', `${r.int(100, 9999)}, rue ${r.pick(['Saint-Denis', 'Beaubien Est', 'Fleury Ouest'])}, app. ${r.int(1, 30)}, Montréal (Québec) ${r.pick(['H2J 2L1', 'H2S 1R5', 'H3L 1N9'])}`)}`);
  b.l(`Médecin requérant : Dre Isabelle Fortin    Prélevé le : ${ymd(seen)} ${time(r)}`, '');
  b.res(`Glucose à jeun          ${comma(r.int(40, 110) / 10)}   mmol/L   (3,6 - 6,0)`);
  b.res(`Hémoglobine glyquée     ${comma(r.int(50, 100) / 10)}   %        (4,0 - 6,0)`);
  b.res(`Cholestérol LDL         ${comma(r.int(15, 50) / 10, 2)}  mmol/L   (< 3,50)`);
  b.resd(`Résultat antérieur HbA1c ${comma(r.int(50, 100) / 10)} % le `, ymd(earlier));
  return b.done();
}

function maghrebClinique(r, id) {
  const b = sheet(id, 'fr', 'maroc-clinique-analyses');
  const female = r.chance(0.5);
  const { birth, seen, earlier, age } = dates(r);
  const last = r.pick(['BENNANI', 'EL IDRISSI', 'TAZI', 'OUAZZANI', 'BERRADA', 'CHRAIBI']);
  const first = r.pick(female ? ['Fatima-Zahra', 'Khadija', 'Salma', 'Imane'] : ['Youssef', 'Mehdi', 'Abdelilah', 'Hamza']);
  b.l('CLINIQUE AL AMAL - LABORATOIRE D\'ANALYSES MÉDICALES', 'Bd Zerktouni - Tél : 05 22 55 12 12', '');
  b.l(`Nom et prénom : ${female ? 'Mme' : 'M.'} ${b.p('name', `${last} ${first}`)}    Âge : ${age} ans`);
  b.l(`Date de naissance : ${b.p('dob', frDate(birth))}    CIN : ${b.p('id', `${r.pick(['BE', 'BK', 'BH', 'AB'])}${r.digits(6)}`)}`);
  b.l(`Adresse : ${b.p('address', `Résidence ${r.pick(['Yasmine', 'Al Manar', 'Les Jardins'])}, Imm ${r.int(1, 30)} Appt ${r.int(1, 20)}, Quartier ${r.pick(['Maârif', 'Oulfa', 'Hay Riad'])}, ${r.pick(['Casablanca', 'Rabat'])}`)}`);
  b.l(`GSM : ${b.p('phone', `06 ${r.digits(2, false)} ${r.digits(2, false)} ${r.digits(2, false)} ${r.digits(2, false)}`)}    Mutuelle : CNOPS  N° immatriculation : ${b.p('id', r.digits(9))}`);
  b.l(`Médecin traitant : Dr Rachid Amrani    Date du prélèvement : ${dmy(seen)}`, '');
  b.res(`Glycémie à jeun ............ ${comma(r.int(80, 200) / 100, 2)} g/l   (0,70 - 1,10)`);
  b.res(`Hémoglobine glyquée ......... ${comma(r.int(55, 110) / 10)} %     (< 6,5)`);
  b.res(`Créatininémie ............... ${r.int(5, 14)} mg/l   (6 - 12)`);
  b.resd(`Résultat antérieur : HbA1c ${comma(r.int(55, 110) / 10)} % le `, dmy(earlier));
  return b.done();
}

// ---------------------------------------------------------------- Spanish
const es = {
  female: ['María del Carmen', 'Lucía', 'Ximena', 'Valentina', 'Rosa Elena', 'Guadalupe', 'Antonella', 'Catalina'],
  male: ['José Antonio', 'Santiago', 'Joaquín', 'Diego Alejandro', 'Andrés Felipe', 'Mateo', 'Francisco Javier', 'Rodrigo'],
  last: ['GARCÍA', 'LÓPEZ', 'MARTÍNEZ', 'FERNÁNDEZ', 'SÁNCHEZ', 'RAMÍREZ', 'QUISPE', 'MUÑOZ', 'CASTAÑEDA', 'ECHEVERRÍA', 'VILLALOBOS', 'ORTIZ'],
};
const esDate = (t) => `${t.d} de ${months.es[t.m - 1]} de ${t.y}`;
const twoLast = (r) => {
  const a = r.pick(es.last);
  return `${a} ${r.pick(es.last.filter((x) => x !== a))}`;
};

function esHospital(r, id) {
  const b = sheet(id, 'es', 'espana-hospital-analisis');
  const female = r.chance(0.5);
  const { birth, seen, earlier, age } = dates(r);
  const surnames = twoLast(r);
  const given = r.pick(female ? es.female : es.male);
  const doc = r.chance(0.7) ? ids.dni(r) : ids.nie(r);
  b.l('SERVICIO MADRILEÑO DE SALUD', 'Hospital Universitario - Servicio de Análisis Clínicos', '');
  b.l(`Apellidos: ${b.p('name', surnames)}        Nombre: ${b.p('name', given)}`);
  b.l(`NHC: ${b.p('id', r.digits(7))}   CIP: ${b.p('id', `${surnames.slice(0, 2).normalize('NFD').replace(/[^A-Z]/g, '')}${surnames.split(' ')[1].normalize('NFD').replace(/[^A-Z]/g, '').slice(0, 2)}${r.digits(10)}`)}   DNI/NIE: ${b.p('id', doc)}`);
  b.l(`Fecha nac.: ${b.p('dob', `${pad(birth.d)}/${short.es[birth.m - 1]}/${birth.y}`)}   Edad: ${age} años   Sexo: ${female ? 'Mujer' : 'Hombre'}`);
  b.l(`Domicilio: ${b.p('address', `C/ ${r.pick(['Alcalá', 'Bravo Murillo', 'Princesa', 'Arturo Soria'])}, ${r.int(2, 250)}, ${r.int(1, 8)}º ${r.pick(['A', 'B', 'Izda.', 'Dcha.'])}, ${r.pick(['28028', '28020', '28043'])} Madrid`)}   Tfno.: ${b.p('phone', `6${r.digits(2, false)} ${r.digits(3, false)} ${r.digits(3, false)}`)}`);
  b.l(`Nº afiliación S.S.: ${b.p('id', group(ids.nuss(r), [2, 8, 2], '/'))}`);
  b.l('Peticionario: Dra. Inmaculada Rebollo (Endocrinología)');
  b.l(`Nº petición: ${b.p('id', r.digits(9))}   Extracción: ${dmy(seen)} ${time(r)}`, '');
  b.l('BIOQUÍMICA');
  b.res(`Glucosa\t${r.int(70, 180)}\tmg/dL\t[74 - 106]`);
  b.res(`Colesterol total\t${r.int(150, 290)}\tmg/dL\t[< 200]`);
  b.res(`Tirotropina (TSH)\t${(r.int(1, 900) / 100).toFixed(2).replace('.', ',')}\tµUI/mL\t[0,35 - 4,94]`);
  b.res(`Ac. anti-receptor TSH\t${(r.int(10, 200) / 10).toFixed(1).replace('.', ',')}\tUI/L\t[< 1,75]`);
  b.res('Comentario: compatible con enfermedad de Graves-Basedow.');
  b.resd(`Resultado anterior: glucosa ${r.int(70, 180)} mg/dL el `, dmy(earlier));
  b.l('', 'Facultativo responsable: Dr. Alberto Camacho Ruiz');
  return b.done();
}

function mxLaboratorio(r, id) {
  const b = sheet(id, 'es', 'mexico-laboratorio-clinico');
  const female = r.chance(0.5);
  const { birth, seen, earlier, age } = dates(r);
  const paternal = r.pick(es.last);
  const maternal = r.pick(es.last.filter((x) => x !== paternal));
  const given = r.pick(female ? es.female : es.male);
  const curp = ids.curp(r, birth, female, { paternal, maternal, given: given.replace(/^(María|José)( del)? /, '').split(' ')[0] });
  b.l('LABORATORIOS CLÍNICOS AZTECA', 'Sucursal Insurgentes Sur - Tel. 55 5555 0142', '');
  b.l(`Paciente: ${female ? 'Sra.' : 'Sr.'} ${b.p('name', `${given} ${paternal} ${maternal}`)}    Edad: ${age} años    Sexo: ${female ? 'Femenino' : 'Masculino'}`);
  b.l(`Fecha de nacimiento: ${b.p('dob', esDate(birth))}    CURP: ${b.p('id', curp)}`);
  b.l(`NSS: ${b.p('id', ids.nssMx(r))}    Folio: ${b.p('id', `${r.pick(['IN', 'CY', 'PO'])}-${r.digits(7)}`)}`);
  b.l(`Domicilio: ${b.p('address', `${r.pick(['Calle Medellín', 'Av. Coyoacán', 'Calle Durango', 'Calle Tehuantepec'])} ${r.int(10, 450)} Int. ${r.int(1, 12)}, Col. ${r.pick(['Roma Norte', 'Del Valle Centro', 'Narvarte Poniente'])}, C.P. ${r.pick(['06700', '03100', '03020'])}, ${r.pick(['Cuauhtémoc', 'Benito Juárez'])}, CDMX`)}`);
  b.l(`Celular: ${b.p('phone', `55 ${r.digits(4, false)} ${r.digits(4, false)}`)}    Correo: ${b.p('email', `${given.split(' ')[0].normalize('NFD').replace(/[^a-zA-Z]/g, '').toLowerCase()}.${paternal.normalize('NFD').replace(/[^A-Z]/g, '').toLowerCase()}${r.int(70, 99)}@gmail.com`)}`);
  b.l(`Médico solicitante: Dr. Ernesto Valdivia    Fecha de toma: ${dmy(seen)}`, '');
  b.l('QUÍMICA SANGUÍNEA\tRESULTADO\tUNIDADES\tVALORES DE REFERENCIA');
  b.res(`Glucosa\t${r.int(70, 200)}\tmg/dL\t70 - 100`);
  b.res(`Urea\t${r.int(15, 60)}\tmg/dL\t15 - 45`);
  b.res(`Ácido úrico\t${(r.int(30, 90) / 10).toFixed(1)}\tmg/dL\t2.4 - 5.7`);
  b.res(`Triglicéridos\t${r.int(80, 400)}\tmg/dL\t< 150`);
  b.resd(`Glucosa previa: ${r.int(70, 200)} mg/dL (`, dmy(earlier), ')');
  b.l('', 'Q.F.B. Liliana Orozco - Responsable sanitario');
  return b.done();
}

function arInforme(r, id) {
  const b = sheet(id, 'es', 'argentina-informe-laboratorio');
  const female = r.chance(0.5);
  const { birth, seen, earlier, age } = dates(r);
  const last = r.pick(['GONZÁLEZ', 'RODRÍGUEZ', 'ROMERO', 'BENÍTEZ', 'ACOSTA', 'SOSA']);
  const given = r.pick(female ? ['Antonella', 'Florencia', 'Micaela', 'Agustina'] : ['Facundo', 'Gonzalo', 'Lautaro', 'Ezequiel']);
  const dni = String(r.int(14, 45)) + r.digits(6, false);
  const cuil = more.cuil(r, dni, female);
  if (!cuil) throw new Collision('cuil');
  b.l('SANATORIO DE LA TRINIDAD - LABORATORIO CENTRAL', '');
  b.l(`Apellido y nombre: ${b.p('name', `${last}, ${given}`)}`);
  b.l(`DNI: ${b.p('id', dots(dni))}    CUIL: ${b.p('id', cuil)}    Edad: ${age} a`);
  b.l(`F. nac.: ${b.p('dob', dmy(birth))}    Obra social: OSDE 310    N° afiliado: ${b.p('id', `6 ${r.digits(7)} ${r.digits(1, false)} 0${r.int(1, 4)}`)}`);
  b.l(`Domicilio: ${b.p('address', `${r.pick(['Av. Cabildo', 'Güemes', 'Av. Rivadavia', 'Thames'])} ${r.int(100, 5900)} ${r.int(1, 12)}° ${r.pick(['A', 'B', 'C'])}, ${r.pick(['C1426', 'C1425', 'C1406'])} CABA`)}    Tel.: ${b.p('phone', `11 ${r.digits(4, false)}-${r.digits(4, false)}`)}`);
  b.l(`Solicitado por: Dr. Martín Iturralde    Protocolo: ${b.p('id', r.digits(8))}    Fecha: ${dmy(seen)}`, '');
  b.res(`HEMOGRAMA - Hematocrito ........ ${r.int(33, 50)} %      (37 - 47)`);
  b.res(`Hemoglobina .................... ${(r.int(105, 165) / 10).toFixed(1)} g/dl  (12 - 16)`);
  b.res(`Calprotectina fecal ............ ${r.int(50, 900)} µg/g   (< 50)  Enfermedad de Crohn en seguimiento`);
  b.resd(`Hemoglobina anterior ${(r.int(105, 165) / 10).toFixed(1)} g/dl (`, dmy(earlier), ')');
  return b.done();
}

function clLaboratorio(r, id) {
  const b = sheet(id, 'es', 'chile-laboratorio');
  const female = r.chance(0.5);
  const { birth, seen, earlier, age } = dates(r);
  const surnames = twoLast(r);
  const given = r.pick(female ? ['Catalina', 'Francisca', 'Javiera', 'Constanza'] : ['Benjamín', 'Vicente', 'Cristóbal', 'Matías']);
  const rut = more.rut(r);
  b.l('CLÍNICA LAS CONDES - Laboratorio Clínico', 'Informe de resultados', '');
  b.l(`Nombre\t${b.p('name', `${given} ${surnames}`)}`);
  b.l(`RUT\t${b.p('id', `${dots(rut.body)}-${rut.dv}`)}\tEdad\t${age} años ${r.int(0, 11)} meses`);
  b.l(`Fecha Nac.\t${b.p('dob', dmy(birth, '-'))}\tPrevisión\tFONASA B`);
  b.l(`Dirección\t${b.p('address', `Pasaje ${r.pick(['Los Aromos', 'El Roble', 'Las Violetas'])} ${r.int(100, 3000)}, ${r.pick(['Ñuñoa', 'Maipú', 'La Florida'])}`)}`);
  b.l(`Fono\t${b.p('phone', `+56 9 ${r.digits(4, false)} ${r.digits(4, false)}`)}`);
  b.l(`N° Orden\t${b.p('id', r.digits(9))}\tMédico\tDr. Felipe Aravena`);
  b.l(`Toma de muestra\t${dmy(seen, '-')}`, '');
  b.res(`Creatinina\t${(r.int(6, 15) / 10).toFixed(2)}\tmg/dL\t0.51 - 0.95`);
  b.res(`Nitrógeno ureico (BUN)\t${r.int(7, 30)}\tmg/dL\t6 - 20`);
  b.res(`Potasio\t${(r.int(34, 56) / 10).toFixed(1)}\tmEq/L\t3.5 - 5.1`);
  b.resd(`Creatinina anterior ${(r.int(6, 15) / 10).toFixed(2)} mg/dL del `, dmy(earlier, '-'));
  return b.done();
}

function coEpicrisis(r, id) {
  const b = sheet(id, 'es', 'colombia-epicrisis');
  const female = r.chance(0.5);
  const { birth, seen, earlier, age } = dates(r);
  const surnames = twoLast(r);
  const given = r.pick(female ? ['Luz Marina', 'Yuliana', 'Daniela', 'Martha Cecilia'] : ['Andrés Felipe', 'Jhon Jairo', 'Sebastián', 'Carlos Arturo']);
  const kin = `${r.pick(female ? ['Jorge Enrique', 'Wilson'] : ['Gloria Patricia', 'Sandra Milena'])} ${surnames.split(' ')[0]}`;
  b.l('FUNDACIÓN HOSPITAL SAN VICENTE - EPICRISIS', '');
  b.l(`Paciente: ${b.p('name', `${given} ${surnames}`)}   Identificación: C.C. ${b.p('id', dots(String(r.int(1000, 1144)) + r.digits(6, false)))}`);
  b.l(`Fecha de nacimiento: ${b.p('dob', esDate(birth))}   Edad: ${age} años   EPS: Sura   Cama: 412`);
  b.l(`Dirección: ${b.p('address', `Cra. ${r.int(7, 80)} # ${r.int(10, 150)}-${r.int(2, 90)} Apto ${r.int(101, 1204)}, Barrio ${r.pick(['Chapinero Alto', 'Laureles', 'El Poblado'])}`)}   Teléfono: ${b.p('phone', `3${r.int(0, 2)}${r.int(0, 9)} ${r.digits(3, false)} ${r.digits(4, false)}`)}`);
  b.l(`Acompañante: ${b.p('name', kin)} (${female ? 'esposo' : 'esposa'})   Ingreso: ${dmy(seen)}`, '');
  b.para(`Paciente de ${age} años con enfermedad de Parkinson conocida, ingresa por neumonía adquirida en la comunidad.`);
  b.l('', 'Paraclínicos:');
  b.res(`Leucocitos: ${r.int(11000, 19000)} /mm3 (4500 - 11000)`);
  b.res(`PCR: ${(r.int(30, 250) / 10).toFixed(1)} mg/dL (0 - 0.5)`);
  b.res(`Sodio: ${r.int(128, 146)} mEq/L (135 - 145)`);
  b.resd(`Control de PCR ${(r.int(5, 50) / 10).toFixed(1)} mg/dL el `, dmy(earlier));
  b.l('', 'Médico tratante: Dra. Paola Restrepo, Medicina Interna');
  return b.done();
}

function peResultados(r, id) {
  const b = sheet(id, 'es', 'peru-resultados-laboratorio');
  const female = r.chance(0.5);
  const { birth, seen, earlier, age } = dates(r);
  const surnames = `${r.pick(['QUISPE', 'HUAMÁN', 'MAMANI', 'CONDORI', 'FLORES'])} ${r.pick(['TICONA', 'CHOQUE', 'APAZA', 'YUPANQUI'])}`;
  const given = r.pick(female ? ['Rosa Elena', 'Yesenia', 'Milagros'] : ['Wilfredo', 'Edwin', 'Teodoro']);
  b.l('ESSALUD - HOSPITAL NACIONAL - DEPARTAMENTO DE PATOLOGÍA CLÍNICA', '');
  b.l(`APELLIDOS Y NOMBRES   ${b.p('name', `${surnames}, ${given.toUpperCase()}`)}`);
  b.l(`DNI   ${b.p('id', r.digits(8))}      H.C.   ${b.p('id', r.digits(6))}      EDAD   ${age}`);
  b.l(`FECHA DE NACIMIENTO   ${b.p('dob', dmy(birth))}      SERVICIO   Medicina Interna 3B`);
  b.l(`DIRECCIÓN   ${b.p('address', `Jr. ${r.pick(['Huallaga', 'Ucayali', 'Junín'])} ${r.int(100, 1400)}, ${r.pick(['Cercado de Lima', 'Breña', 'San Juan de Lurigancho'])}`)}      CELULAR   ${b.p('phone', `9${r.digits(2, false)} ${r.digits(3, false)} ${r.digits(3, false)}`)}`);
  b.l(`FECHA DE RECEPCIÓN   ${dmy(seen)}      MÉDICO   Dr. Hugo Salazar`, '');
  b.res(`Hemoglobina          ${(r.int(80, 160) / 10).toFixed(1)}  g/dL   12.0 - 16.0`);
  b.res(`Hierro sérico        ${r.int(20, 170)}  ug/dL  50 - 170`);
  b.res(`Ferritina            ${r.int(3, 200)}  ng/mL  13 - 150`);
  b.resd(`Hemoglobina anterior ${(r.int(80, 160) / 10).toFixed(1)} g/dL (`, dmy(earlier), ')');
  return b.done();
}

// ---------------------------------------------------------------- Portuguese
const pt = {
  female: ['Fernanda', 'Ana Paula', 'Luciana', 'Joana', 'Marta Sofia', 'Adriana', 'Inês', 'Francisca'],
  male: ['Rodrigo', 'João Pedro', 'Thiago', 'Nuno', 'Tiago Miguel', 'Rui', 'Leandro', 'Gonçalo'],
  last: ['GOMES', 'MARTINS', 'CARVALHO', 'RIBEIRO', 'FERREIRA', 'ALMEIDA', 'PEREIRA', 'CASTRO', 'CAVALCANTI', 'SARAIVA', 'TEIXEIRA'],
};
const ptDate = (t) => `${t.d} de ${months.pt[t.m - 1]} de ${t.y}`;
const brCell = (r) => `(${r.pick(['11', '21', '31', '51', '81'])}) 9${r.digits(4, false)}-${r.digits(4, false)}`;
const twoPt = (r) => {
  const a = r.pick(pt.last);
  return `${a} ${r.pick(pt.last.filter((x) => x !== a))}`;
};

function brLaudo(r, id) {
  const b = sheet(id, 'pt', 'brasil-laudo-laboratorial');
  const female = r.chance(0.5);
  const { birth, seen, earlier, age } = dates(r);
  const full = `${r.pick(female ? pt.female : pt.male)} ${twoPt(r)}`.toUpperCase();
  const cpf = ids.cpf(r);
  b.l('LABORATÓRIO DIAGNÓSTICO PAULISTA', 'Unidade Paraíso - Responsável técnico: Dr. Marcelo Tavares CRM-SP 84.219', '');
  b.l(`Nome\t${b.p('name', full)}`);
  if (r.chance(0.3)) b.l(`Nome social\t${b.p('name', r.pick(['Luna', 'Dandara', 'Kauã']))}`);
  b.l(`Data de Nascimento\t${b.p('dob', `${pad(birth.d)}/${short.pt[birth.m - 1]}/${birth.y}`)}\tIdade\t${age} anos`);
  b.l(`CPF\t${b.p('id', `${cpf.slice(0, 3)}.${cpf.slice(3, 6)}.${cpf.slice(6, 9)}-${cpf.slice(9)}`)}\tRG\t${b.p('id', (() => { const g = ids.rg(r); return `${g.slice(0, 2)}.${g.slice(2, 5)}.${g.slice(5, 8)}-${g.slice(8)}`; })())}`);
  b.l(`Cartão SUS\t${b.p('id', group(ids.cns(r), [3, 4, 4, 4]))}`);
  const street = `Rua ${r.pick(['Vergueiro', 'Haddock Lobo', 'Teodoro Sampaio', 'Cardeal Arcoverde'])}, ${r.int(10, 3000)} - Apto ${r.int(11, 184)} - ${r.pick(['Vila Mariana', 'Pinheiros', 'Cerqueira César'])}`;
  const city = `São Paulo/SP - CEP ${r.pick(['04101-300', '05414-000', '01414-001'])}`;
  b.p('address', `${street} ${city}`);
  b.l(`Endereço\t${street}`, `\t${city}`);
  b.l(`Celular\t${b.p('phone', brCell(r))}\tPedido\t${b.p('id', `${r.digits(4)}.${r.digits(6, false)}`)}`);
  b.l('Médico solicitante\tDra. Renata Okamoto CRM-SP 112.458', `Coleta\t${dmy(seen)} ${time(r)}`, '');
  b.res(`GLICOSE, plasma ............ ${r.int(70, 190)} mg/dL   Valor de referência: 70 a 99 mg/dL`);
  b.res(`HEMOGLOBINA GLICADA ........ ${(r.int(50, 110) / 10).toFixed(1).replace('.', ',')} %   Inferior a 5,7 %`);
  b.res(`TSH ........................ ${(r.int(10, 800) / 100).toFixed(2).replace('.', ',')} µUI/mL   0,45 a 4,50`);
  b.resd(`Resultado anterior: ${r.int(70, 250)} mg/dL em `, dmy(earlier));
  return b.done();
}

function brAlta(r, id) {
  const b = sheet(id, 'pt', 'brasil-resumo-de-alta');
  const female = r.chance(0.5);
  const { birth, seen, earlier, admitted, age } = dates(r);
  const sur = twoPt(r);
  const given = r.pick(female ? pt.female : pt.male);
  const mother = `${r.pick(pt.female.filter((x) => x !== given))} ${sur.split(' ')[0]}`;
  b.l('HOSPITAL MUNICIPAL - RESUMO DE ALTA HOSPITALAR', '');
  b.l(`Paciente: ${b.p('name', `${given} ${sur}`)}   Prontuário: ${b.p('id', r.digits(7))}   Leito: 214-B`);
  b.l(`Nome da mãe: ${b.p('name', mother)}   Nascimento: ${b.p('dob', ptDate(birth))} (${age} anos)`);
  b.l(`CNS: ${b.p('id', ids.cns(r))}   Telefone: ${b.p('phone', `(${r.pick(['21', '71', '85'])}) ${r.int(2, 3)}${r.digits(3, false)}-${r.digits(4, false)}`)}`);
  b.l(`Endereço: ${b.p('address', `Travessa ${r.pick(['São Jorge', 'Boa Vista', 'das Flores'])}, ${r.int(10, 900)}, Bairro ${r.pick(['Tijuca', 'Brotas', 'Aldeota'])}, CEP ${r.pick(['20511-170', '40285-000', '60150-160'])}`)}`);
  b.l(`Data da internação: ${dmy(admitted)}   Data da alta: ${dmy(seen)}`, 'Médico assistente: Dr. Caio Brandão', '');
  b.l(`${female ? 'A paciente' : 'O paciente'} ${b.again('name', `${given} ${sur}`, given)} foi ${female ? 'internada' : 'internado'} por pielonefrite aguda; antecedente de doença de Crohn.`, '', 'Exames:');
  b.res(`Creatinina: ${(r.int(7, 25) / 10).toFixed(1).replace('.', ',')} mg/dL (VR 0,6 - 1,2)`);
  b.res(`Leucócitos: ${r.int(4000, 18000)} /mm³ (VR 4.000 - 10.000)`);
  b.res(`Urocultura: Escherichia coli > 100.000 UFC/mL, sensível a ceftriaxona`);
  b.resd(`Creatinina na admissão: ${(r.int(12, 30) / 10).toFixed(1).replace('.', ',')} mg/dL em `, dmy(admitted));
  return b.done();
}

function ptHospital(r, id) {
  const b = sheet(id, 'pt', 'portugal-hospital-analises');
  const female = r.chance(0.5);
  const { birth, seen, earlier, age } = dates(r);
  const full = `${r.pick(female ? pt.female : pt.male)} ${twoPt(r)}`;
  b.l('SNS - Unidade Local de Saúde - Serviço de Patologia Clínica', '');
  b.l(`Utente: ${b.p('name', full)}    N.º Utente SNS: ${b.p('id', `${r.int(1, 3)}${r.digits(8, false)}`)}`);
  b.l(`Data de nasc.: ${b.p('dob', dmy(birth, '-'))}  (${age} anos)    NIF: ${b.p('id', ids.nif(r))}    Processo n.º ${b.p('id', r.digits(7))}`);
  b.l(`Morada: ${b.p('address', `Rua de ${r.pick(['Cedofeita', 'Santa Catarina', 'Costa Cabral'])}, n.º ${r.int(10, 900)}, ${r.int(1, 5)}.º Esq., ${r.pick(['4050-180', '4000-447', '4200-208'])} Porto`)}`);
  b.l(`Telemóvel: ${b.p('phone', `9${r.pick([1, 2, 3, 6])}${r.digits(1, false)} ${r.digits(3, false)} ${r.digits(3, false)}`)}    Serviço: Consulta de Endocrinologia`);
  b.l(`Colheita: ${dmy(seen, '-')} ${time(r)}    Episódio: ${b.p('id', r.digits(8))}    Requisitante: Dr.ª Filipa Meireles`, '');
  b.res(`Glicose ............. ${r.int(70, 200)} mg/dL     [70 - 110]`);
  b.res(`Hemoglobina A1c ...... ${(r.int(50, 110) / 10).toFixed(1)} %         [4,0 - 6,0]`);
  b.res(`Cortisol sérico (8h) . ${(r.int(10, 250) / 10).toFixed(1)} µg/dL     [6,2 - 19,4]  suspeita de doença de Addison`);
  b.resd(`Valor anterior de HbA1c: ${(r.int(50, 110) / 10).toFixed(1)} % (`, dmy(earlier, '-'), ')');
  return b.done();
}

function ptLabPrivado(r, id) {
  const b = sheet(id, 'pt', 'portugal-laboratorio-privado');
  const female = r.chance(0.5);
  const { birth, seen, earlier } = dates(r);
  const first = r.pick(female ? pt.female : pt.male);
  const sur = twoPt(r);
  b.l('Laboratório de Análises Clínicas Dr. Jorge Bastos, Lda.', 'Av. da República 41 - Lisboa - Tel. 217 555 100', '');
  b.l(`Exmo(a). Sr(a).`, `${b.p('name', `${first} ${sur}`)}`);
  const addr = `Praceta ${r.pick(['Almada Negreiros', 'José Régio', 'Fernando Namora'])}, ${r.int(1, 40)} - ${r.int(1, 9)}.º Dto.`;
  const town = r.pick(['2790-137 Carnaxide', '2675-292 Odivelas', '2745-010 Queluz']);
  b.p('address', `${addr} ${town}`);
  b.l(addr, town, '');
  b.l(`Data de nascimento\t${b.p('dob', ptDate(birth))}\tN.º de requisição\t${b.p('id', `R${r.digits(8)}`)}`);
  b.l(`Beneficiário ADSE\t${b.p('id', r.digits(9))}\tE-mail\t${b.p('email', `${first.split(' ')[0].normalize('NFD').replace(/[^a-zA-Z]/g, '').toLowerCase()}${sur.split(' ')[1].toLowerCase()}@sapo.pt`)}`);
  b.l(`Data da colheita\t${dmy(seen)}\tMédico\tDr. Henrique Valadares`, '');
  b.res(`Colesterol total\t${r.int(140, 290)}\tmg/dL\t< 190`);
  b.res(`Colesterol HDL\t${r.int(30, 90)}\tmg/dL\t> 40`);
  b.res(`Triglicéridos\t${r.int(60, 400)}\tmg/dL\t< 150`);
  b.resd(`Colesterol total anterior\t${r.int(140, 290)} mg/dL\t`, dmy(earlier));
  return b.done();
}

function aoClinica(r, id) {
  const b = sheet(id, 'pt', 'angola-clinica-analises');
  const female = r.chance(0.5);
  const { birth, seen, earlier, age } = dates(r);
  const full = `${r.pick(female ? ['Madalena', 'Luzia', 'Domingas', 'Teresa'] : ['Manuel', 'Domingos', 'Agostinho', 'Adão'])} ${r.pick(['Kiala', 'Mbala', 'Cassoma', 'Ngola', 'Bumba'])} ${r.pick(['Sebastião', 'Quintas', 'Cardoso', 'Chipenda'])}`;
  b.l('CLÍNICA SAGRADA ESPERANÇA', 'Laboratório de Análises Clínicas', '');
  b.l(`Nome: ${b.p('name', full)}   Idade: ${age} anos   Sexo: ${female ? 'F' : 'M'}`);
  b.l(`B.I. n.º ${b.p('id', `00${r.digits(7)}${r.pick(['LA', 'BE', 'HO'])}0${r.digits(2, false)}`)}   Data de nascimento: ${b.p('dob', dmy(birth))}`);
  b.l(`Residência: ${b.p('address', `Bairro ${r.pick(['Maculusso', 'Alvalade', 'Rangel'])}, Rua ${r.pick(['Cónego Manuel das Neves', 'Comandante Gika', 'Amílcar Cabral'])}, casa n.º ${r.int(10, 400)}, Luanda`)}`);
  b.l(`Contacto: ${b.p('phone', `+244 9${r.int(1, 4)}${r.digits(1, false)} ${r.digits(3, false)} ${r.digits(3, false)}`)}   N.º processo: ${b.p('id', `CSE-${r.digits(6)}`)}`);
  b.l(`Médico: Dr. Pedro Mingas   Data: ${dmy(seen)}`, '');
  b.res(`Pesquisa de Plasmodium (gota espessa): Positivo, P. falciparum ++`);
  b.res(`Hemoglobina: ${(r.int(70, 150) / 10).toFixed(1)} g/dL   (12,0 - 16,0)`);
  b.res(`Plaquetas: ${r.int(50, 400)} x10³/µL   (150 - 400)`);
  b.resd(`Hemoglobina anterior: ${(r.int(70, 150) / 10).toFixed(1)} g/dL em `, dmy(earlier));
  return b.done();
}

function mzHospital(r, id) {
  const b = sheet(id, 'pt', 'mocambique-hospital-requisicao');
  const female = r.chance(0.5);
  const { birth, seen, earlier } = dates(r);
  const last = r.pick(['MACUÁCUA', 'CHISSANO', 'NHANTUMBO', 'MUCAVELE', 'SITOE']);
  const first = r.pick(female ? ['Celeste', 'Graça', 'Amélia', 'Ilda'] : ['Armando', 'Celso', 'Hélder', 'Ernesto']);
  b.l('HOSPITAL CENTRAL - LABORATÓRIO DE BIOQUÍMICA', 'Requisição e resultados de análises', '');
  b.l(`Apelido\t${b.p('name', last)}\tNome\t${b.p('name', first)}`);
  b.l(`BI\t${b.p('id', `${r.digits(12)}${String.fromCharCode(65 + r.int(0, 25))}`)}\tNUIT\t${b.p('id', `1${r.digits(8, false)}`)}`);
  b.l(`Data nasc.\t${b.p('dob', `${pad(birth.d)}.${pad(birth.m)}.${birth.y}`)}\tEnfermaria\tMedicina 2`);
  b.l(`Morada\t${b.p('address', `Av. ${r.pick(['Eduardo Mondlane', 'Vladimir Lenine', 'Karl Marx'])} n.º ${r.int(100, 2000)}, ${r.pick(['Sommerschield', 'Polana Caniço A', 'Malhangalene'])}, Maputo`)}`);
  b.l(`Telefone\t${b.p('phone', `+258 8${r.int(2, 7)} ${r.digits(3, false)} ${r.digits(4, false)}`)}\tData\t${dmy(seen)}`, '');
  b.res(`Contagem de CD4\t${r.int(50, 900)}\tcél/µL\t(500 - 1500)`);
  b.res(`Carga viral VIH\t${r.int(40, 90000)}\tcópias/mL`);
  b.res(`ALT\t${r.int(10, 120)}\tU/L\t(< 41)`);
  b.resd(`CD4 anterior\t${r.int(50, 900)} cél/µL\t`, dmy(earlier));
  b.l('', 'Técnico: Dr. Joaquim Muianga');
  return b.done();
}

// ---------------------------------------------------------------- Hindi
const hi = {
  male: ['राजेश कुमार', 'सुरेश', 'विनोद', 'अनिल', 'दिनेश प्रसाद', 'संजय'],
  female: ['सुनीता', 'कविता', 'ममता', 'पूनम', 'सरोज', 'अंजलि'],
  last: ['शर्मा', 'यादव', 'चौहान', 'मिश्रा', 'वर्मा', 'पटेल', 'तिवारी', 'गुप्ता'],
  elder: ['रामस्वरूप', 'हरिशंकर', 'जगदीश', 'बलराम', 'शिवनारायण'],
  // Muslim families: given names and surnames that go together.
  mMale: ['मोहम्मद इरफ़ान', 'अब्दुल क़य्यूम', 'इमरान'],
  mFemale: ['फ़रज़ाना', 'शबनम', 'रुख़सार'],
  mLast: ['अंसारी', 'ख़ान', 'क़ुरैशी'],
  mElder: ['अब्दुल रशीद', 'मोहम्मद सलीम'],
  place: [['शास्त्री नगर', 'भोपाल (म.प्र.)', '462003'], ['गोमती नगर', 'लखनऊ (उ.प्र.)', '226010'], ['मालवीय नगर', 'जयपुर (राज.)', '302017'], ['कंकड़बाग', 'पटना (बिहार)', '800020'], ['लाजपत नगर', 'कानपुर (उ.प्र.)', '208005']],
};
const hiMobile = (r) => `${r.pick(['94', '98', '70', '88', '63'])}${r.digits(8, false)}`;
const hiName = (r, female) => {
  const m = r.chance(0.25);
  return `${r.pick(m ? (female ? hi.mFemale : hi.mMale) : female ? hi.female : hi.male)} ${r.pick(m ? hi.mLast : hi.last)}`;
};
// A relative's given name from the same family as the patient's surname.
const kinGiven = (r, name, role) => {
  const m = hi.mLast.includes(name.split(' ').at(-1));
  return r.pick({ male: m ? hi.mMale : hi.male, female: m ? hi.mFemale : hi.female, elder: m ? hi.mElder : hi.elder }[role]);
};
const surnameOf = (n) => n.split(' ').at(-1);

function hiLabChain(r, id) {
  const b = sheet(id, 'hi', 'bharat-pathology-chain-hindi');
  const female = r.chance(0.5);
  const { seen, earlier, age } = dates(r);
  const name = hiName(r, female);
  const rel = female ? `${kinGiven(r, name, 'male')} ${surnameOf(name)}` : `${kinGiven(r, name, 'elder')} ${surnameOf(name)}`;
  const [area, city, pin] = r.pick(hi.place);
  b.l('सर्वोदय पैथोलॉजी लैब', 'जाँच रिपोर्ट', '');
  b.l(`रोगी का नाम : ${female ? 'श्रीमती' : 'श्री'} ${b.p('name', name)}        आयु/लिंग : ${age} वर्ष / ${female ? 'महिला' : 'पुरुष'}`);
  b.l(`${female ? 'पति का नाम' : 'पिता का नाम'} : श्री ${b.p('name', rel)}`);
  b.l(`मोबाइल : ${b.p('phone', hiMobile(r))}    रजि. नं. : ${b.p('id', `SPL/${r.digits(6)}`)}`);
  b.l(`पता : ${b.p('address', `मकान नं. ${r.int(12, 480)}, ${area}, ${city} - ${pin}`)}`);
  b.l(`रेफ़र करने वाले डॉक्टर : डॉ. ए. के. श्रीवास्तव    नमूना लिया गया : ${dmy(seen)} ${time(r)}`, '');
  b.l('जाँच\tपरिणाम\tइकाई\tसामान्य सीमा');
  b.res(`हीमोग्लोबिन\t${(r.int(80, 160) / 10).toFixed(1)}\tg/dL\t12.0 - 15.0`);
  b.res(`कुल श्वेत रक्त कोशिकाएं\t${r.int(3500, 15000)}\t/cumm\t4000 - 11000`);
  b.res(`प्लेटलेट्स\t${(r.int(10, 45) / 10).toFixed(1)}\tलाख/cumm\t1.5 - 4.5`);
  b.res(`रक्त शर्करा (खाली पेट)\t${r.int(70, 220)}\tmg/dL\t70 - 110`);
  b.resd(`पिछला परिणाम : रक्त शर्करा ${r.int(70, 220)} mg/dL दिनांक `, dmy(earlier));
  b.l('', 'डॉ. नीलम सक्सेना, एम.डी. (पैथोलॉजी)');
  return b.done();
}

function hiGovtOpd(r, id) {
  const b = sheet(id, 'hi', 'sarkari-aspatal-opd-parchi');
  const female = r.chance(0.5);
  const { seen, earlier, age } = dates(r);
  const name = hiName(r, female);
  const father = `${kinGiven(r, name, 'elder')} ${surnameOf(name)}`;
  const [area, city, pin] = r.pick(hi.place);
  b.l('अखिल भारतीय आयुर्विज्ञान संस्थान / All India Institute of Medical Sciences', 'बाह्य रोगी विभाग / OPD Card', '');
  b.l(`सी.आर. नं. / CR No.\t${b.p('id', `${seen.y}${r.digits(9)}`)}\tदिनांक / Date\t${dmy(seen)}`);
  b.l(`नाम / Name\t${b.p('name', name)}\tआयु / Age\t${age} Y`);
  b.l(`पिता/पति का नाम / Father's/Husband's Name\t${b.p('name', father)}`);
  b.l(`लिंग / Sex\t${female ? 'F' : 'M'}\tविभाग / Department\tMedicine OPD, Room 12`);
  b.l(`पता / Address\t${b.p('address', `${r.int(12, 480)}, ${area}, ${city} ${pin}`)}`);
  b.l(`मोबाइल / Mobile\t${b.p('phone', `+91-${r.pick(['98', '94', '70'])}${r.digits(3, false)}-${r.digits(5, false)}`)}`);
  b.l(`आधार / Aadhaar\t${b.p('id', group(ids.aadhaar(r), [4, 4, 4]))}`, '');
  b.l('जाँच परिणाम / Investigations');
  b.res(`TSH\t${(r.int(1, 2000) / 100).toFixed(2)}\tµIU/mL\t0.35 - 5.50`);
  b.res(`सीरम क्रिएटिनिन / Serum Creatinine\t${(r.int(6, 30) / 10).toFixed(1)}\tmg/dL\t0.6 - 1.2`);
  b.res(`सीरम सोडियम / Serum Sodium\t${r.int(125, 148)}\tmEq/L\t135 - 145`);
  b.resd(`पिछला TSH ${(r.int(1, 2000) / 100).toFixed(2)} µIU/mL (`, dmy(earlier), ')');
  b.l('', 'परामर्श / Advice: पार्किंसन रोग के लिए न्यूरोलॉजी ओपीडी में दिखाएं।', 'Dr. R. Venkataraman, Senior Resident');
  return b.done();
}

function hiDischarge(r, id) {
  const b = sheet(id, 'hi', 'zila-aspatal-discharge-saransh');
  const female = r.chance(0.5);
  const { birth, seen, earlier, admitted, age } = dates(r);
  const name = hiName(r, female);
  const kin = female ? `${kinGiven(r, name, 'male')} ${surnameOf(name)}` : `${kinGiven(r, name, 'female')} ${surnameOf(name)}`;
  const [area, city, pin] = r.pick(hi.place);
  b.l('जिला चिकित्सालय', 'डिस्चार्ज सारांश', '');
  b.l(`आई.पी. नं. : ${b.p('id', `IP/${seen.y}/${r.digits(5)}`)}    वार्ड : ${female ? 'महिला' : 'पुरुष'} मेडिकल वार्ड    बेड नं. : ${r.int(1, 40)}`);
  b.l(`मरीज़ का नाम : ${female ? 'श्रीमती' : 'श्री'} ${b.p('name', name)}    जन्म तिथि : ${b.p('dob', `${birth.d} ${months.hi[birth.m - 1]} ${birth.y}`)} (${age} वर्ष)`);
  b.l(`परिजन : ${b.p('name', kin)} (${female ? 'पति' : 'पत्नी'})    संपर्क : ${b.p('phone', hiMobile(r))}`);
  b.l(`पता : ${b.p('address', `ग्राम ${r.pick(['रामपुर कलां', 'भैंसोदा', 'सुल्तानपुर'])}, पोस्ट ${r.pick(['बिलखेड़ा', 'सिरसौद', 'महुआखेड़ा'])}, तहसील ${r.pick(['बैरसिया', 'हुजूर', 'सीहोर'])}, ${city} ${pin}`)}`);
  b.l(`भर्ती दिनांक : ${dmy(admitted)}    छुट्टी दिनांक : ${dmy(seen)}    इलाज करने वाले डॉक्टर : डॉ. मनोज भार्गव`, '');
  b.l(`निदान : डेंगू बुखार, थ्रोम्बोसाइटोपेनिया के साथ।`, '', 'जाँच :');
  b.res(`प्लेटलेट काउंट : ${r.int(15, 90)} हज़ार/µL (150 - 450)`);
  b.res(`NS1 एंटीजन : पॉज़िटिव`);
  b.res(`हीमैटोक्रिट : ${r.int(36, 52)} % (36 - 46)`);
  b.resd(`भर्ती के समय प्लेटलेट ${r.int(10, 60)} हज़ार/µL, दिनांक `, dmy(admitted));
  b.l('', 'छुट्टी के समय सलाह : पर्याप्त तरल पदार्थ लें, बुखार होने पर तुरंत संपर्क करें।');
  return b.done();
}

function hiBilingualLab(r, id) {
  const b = sheet(id, 'hi', 'diagnostic-centre-hindi-english');
  const female = r.chance(0.5);
  const { birth, seen, earlier, age } = dates(r);
  const name = hiName(r, female);
  const [area, city, pin] = r.pick(hi.place);
  b.l('जीवन रेखा डायग्नोस्टिक सेंटर | JEEVAN REKHA DIAGNOSTIC CENTRE', '');
  b.l(`Patient Name / नाम\t${female ? 'कुमारी' : 'श्री'} ${b.p('name', name)}`);
  b.l(`Age/Sex\t${age} Yrs/${female ? 'F' : 'M'}\tDOB / जन्म तिथि\t${b.p('dob', dmy(birth, '-'))}`);
  b.l(`UHID\t${b.p('id', `JRD${r.digits(8)}`)}\tSample ID\t${b.p('id', r.digits(10))}`);
  b.l(`ABHA No.\t${b.p('id', `91-${r.digits(4, false)}-${r.digits(4, false)}-${r.digits(4, false)}`)}`);
  b.l(`Mobile\t${b.p('phone', hiMobile(r))}\tRef. By\tडॉ. सुधीर अग्रवाल`);
  b.l(`पता\t${b.p('address', `${r.int(12, 480)}/${r.int(1, 40)}, ${area}, ${city}, पिन ${pin}`)}`);
  b.l(`Collected\t${dmy(seen, '-')} ${time(r)}\tReported\t${dmy(seen, '-')}`, '');
  b.l('LIPID PROFILE / लिपिड प्रोफ़ाइल');
  b.res(`कुल कोलेस्ट्रॉल / Total Cholesterol\t${r.int(140, 300)}\tmg/dL\t< 200`);
  b.res(`ट्राइग्लिसराइड / Triglycerides\t${r.int(60, 400)}\tmg/dL\t< 150`);
  b.res(`एच.डी.एल. / HDL Cholesterol\t${r.int(25, 80)}\tmg/dL\t> 40`);
  b.resd(`पिछली रिपोर्ट (`, dmy(earlier, '-'), `) : Total Cholesterol ${r.int(140, 300)} mg/dL`);
  return b.done();
}

function hiReferral(r, id) {
  const b = sheet(id, 'hi', 'prathmik-swasthya-kendra-referral');
  const female = r.chance(0.6);
  const { birth, seen, earlier, age } = dates(r);
  const name = hiName(r, female);
  const rel = female ? `${kinGiven(r, name, 'male')} ${surnameOf(name)}` : `${kinGiven(r, name, 'elder')} ${surnameOf(name)}`;
  const [, city, pin] = r.pick(hi.place);
  b.l('प्राथमिक स्वास्थ्य केंद्र', 'रेफ़रल पत्र', '');
  b.l(`दिनांक : ${dmy(seen)}`, '');
  b.l('सेवा में,', 'चिकित्सा अधिकारी,', 'मेडिसिन विभाग, मेडिकल कॉलेज अस्पताल', '');
  b.l(`विषय : ${female ? 'श्रीमती' : 'श्री'} ${b.p('name', name)}, ${female ? 'पत्नी' : 'पुत्र'} ${b.p('name', rel)}, आयु ${age} वर्ष, को आगे की जाँच हेतु रेफ़र करने बाबत।`, '');
  b.l(`जन्म तिथि : ${b.p('dob', `${birth.d} ${months.hi[birth.m - 1]}, ${birth.y}`)}    मोबाइल : ${b.p('phone', hiMobile(r))}`);
  b.l(`निवास : ${b.p('address', `वार्ड नं. ${r.int(1, 30)}, ${r.pick(['नेहरू कॉलोनी', 'इंदिरा नगर', 'आज़ाद मोहल्ला'])}, ${city} ${pin}`)}`, '');
  b.l(`महोदय, उपरोक्त मरीज़ ${b.again('name', name, name.split(' ')[0])} पिछले दो सप्ताह से बुखार एवं कमज़ोरी से पीड़ित हैं। जाँच के परिणाम निम्नानुसार हैं :`);
  b.res(`हीमोग्लोबिन : ${(r.int(60, 110) / 10).toFixed(1)} g/dL`);
  b.res(`मलेरिया (RDT) : नेगेटिव`);
  b.res(`विडाल टेस्ट : TO 1:${r.pick([80, 160, 320])}, TH 1:${r.pick([80, 160])}`);
  b.resd(`हीमोग्लोबिन ${(r.int(60, 110) / 10).toFixed(1)} g/dL (जाँच दिनांक `, dmy(earlier), ')');
  b.l('', 'भवदीय,', 'डॉ. प्रमोद कुशवाहा, चिकित्सा अधिकारी');
  return b.done();
}

function hiPmjay(r, id) {
  const b = sheet(id, 'hi', 'ayushman-bharat-preauth');
  const female = r.chance(0.5);
  const { birth, seen, earlier, age } = dates(r);
  const name = hiName(r, female);
  const [area, city, pin] = r.pick(hi.place);
  b.l('आयुष्मान भारत - प्रधानमंत्री जन आरोग्य योजना', 'पूर्व-प्राधिकरण अनुरोध (Pre-authorization)', '');
  b.l(`लाभार्थी का नाम : ${b.p('name', name)}    PMJAY ID : ${b.p('id', `P${r.digits(8)}`)}`);
  b.l(`आयुष्मान कार्ड सं. : ${b.p('id', group(r.digits(14), [2, 4, 4, 4], '-'))}    आधार : ${b.p('id', group(ids.aadhaar(r), [4, 4, 4]))}`);
  b.l(`जन्म वर्ष : ${b.p('dob', String(birth.y))}    आयु : ${age}    लिंग : ${female ? 'स्त्री' : 'पुरुष'}`);
  b.l(`पता : ${b.p('address', `${r.int(12, 480)}, ${area}, ${city} - ${pin}`)}    मोबाइल नं. : ${b.p('phone', `+91 ${r.pick(['98', '94', '70'])}${r.digits(3, false)} ${r.digits(5, false)}`)}`);
  b.l(`अस्पताल : सिटी केयर मल्टीस्पेशलिटी अस्पताल    उपचार पैकेज : कोरोनरी एंजियोप्लास्टी    दिनांक : ${dmy(seen)}`, '');
  b.l('सहायक जाँच :');
  b.res(`ट्रोपोनिन I : ${(r.int(5, 900) / 100).toFixed(2)} ng/mL (< 0.04)`);
  b.res(`ईसीजी : V1-V4 में ST उन्नयन`);
  b.res(`इजेक्शन फ्रैक्शन (2D Echo) : ${r.int(30, 60)} %`);
  b.resd(`पिछला ट्रोपोनिन ${(r.int(1, 90) / 100).toFixed(2)} ng/mL दिनांक `, dmy(earlier));
  b.l('', 'उपचार करने वाले चिकित्सक : डॉ. अरविंद नायर, हृदय रोग विशेषज्ञ');
  return b.done();
}

// ---------------------------------------------------------------- Chinese (mainland)
const cn = {
  sur: ['王', '李', '张', '刘', '陈', '杨', '赵', '黄', '周', '吴', '欧阳', '徐', '孙', '马'],
  givenM: ['建国', '志强', '浩然', '晓东', '国栋', '子轩', '明辉', '卫东'],
  givenF: ['秀英', '丽娟', '雅琴', '晓燕', '思彤', '婷婷', '玉兰', '静怡'],
  place: [
    ['四川省成都市武侯区', '科华北路', '610041', '510107'],
    ['广东省深圳市南山区', '南海大道', '518052', '440305'],
    ['浙江省杭州市西湖区', '文三路', '310012', '330106'],
    ['湖北省武汉市洪山区', '珞喻路', '430074', '420111'],
    ['北京市海淀区', '学院路', '100083', '110108'],
  ],
};
const cnName = (r, female) => `${r.pick(cn.sur)}${r.pick(female ? cn.givenF : cn.givenM)}`;
const cnMobile = (r) => `1${r.pick(['35', '38', '39', '58', '86', '77'])}${r.digits(8, false)}`;
const cnAddress = (r, place) => `${place[0]}${place[1]}${r.int(1, 300)}号${r.int(1, 30)}栋${r.int(1, 6)}单元${r.int(1, 30)}0${r.int(1, 4)}室`;
const cnDate = (t, blanks) => (blanks ? `${t.y} 年 ${t.m} 月 ${t.d} 日` : `${t.y}年${t.m}月${t.d}日`);

function cnHospitalLab(r, id) {
  const b = sheet(id, 'zh-CN', 'sanjia-yiyuan-jianyan-baogaodan');
  const female = r.chance(0.5);
  const { seen, earlier, age } = dates(r);
  const name = cnName(r, female);
  b.l('四川大学华西医院检验科 检验报告单', '');
  b.l(`姓名：${b.p('name', name)}性别：${female ? '女' : '男'}年龄：${age}岁`);
  b.l(`病案号：${b.p('id', r.digits(10))}　科室：内分泌科　床号：${r.int(1, 60)}`);
  b.l(`标本种类：血清　条码号：${b.p('id', r.digits(12))}　临床诊断：甲状腺功能亢进症（格雷夫斯病）`);
  b.l(`送检医生：刘明远　采样时间：${ymd(seen)} ${time(r)}　接收时间：${ymd(seen)} ${time(r)}`, '');
  b.l('项目\t结果\t单位\t参考区间');
  b.res(`促甲状腺激素(TSH)\t${(r.int(1, 30) / 1000).toFixed(3)}\tmIU/L\t0.27-4.20\t↓`);
  b.res(`游离甲状腺素(FT4)\t${(r.int(250, 600) / 10).toFixed(1)}\tpmol/L\t12.0-22.0\t↑`);
  b.res(`促甲状腺素受体抗体(TRAb)\t${(r.int(30, 300) / 10).toFixed(1)}\tIU/L\t<1.75\t↑`);
  b.resd(`上次结果：FT4 ${(r.int(200, 400) / 10).toFixed(1)} pmol/L（`, ymd(earlier), '）');
  b.l('', '检验者：张敏　审核者：杨立新　报告时间：' + ymd(seen));
  return b.done();
}

function cnThirdPartyLab(r, id) {
  const b = sheet(id, 'zh-CN', 'disanfang-yixue-jianyan');
  const female = r.chance(0.5);
  const { birth, seen, earlier, age } = dates(r);
  const name = cnName(r, female);
  const place = r.pick(cn.place);
  b.l('金瑞医学检验实验室 检测报告', '');
  b.l(`姓　　名：${b.p('name', name)}\t性　　别：${female ? '女' : '男'}\t年　　龄：${age}岁`);
  b.l(`出生日期：${b.p('dob', cnDate(birth, true))}\t送检单位：社区卫生服务中心`);
  b.l(`样本编号：${b.p('id', `JR${r.digits(10)}`)}\t门诊号：${b.p('id', r.digits(8))}`);
  b.l(`联系电话：${b.p('phone', cnMobile(r))}\t送检日期：${ymd(seen, '/')}`);
  b.l(`地　　址：${b.p('address', cnAddress(r, place))}`, '');
  b.res(`丙氨酸氨基转移酶（ALT）　${r.int(10, 200)}　U/L　9-50`);
  b.res(`天门冬氨酸氨基转移酶（AST）　${r.int(10, 150)}　U/L　15-40`);
  b.res(`乙肝表面抗原（HBsAg）　${(r.int(0, 5000) / 100).toFixed(2)}　IU/mL　<0.05　阳性`);
  b.resd(`前次 ALT：${r.int(10, 200)} U/L（`, ymd(earlier, '/'), '）');
  b.l('', '本报告仅对所检测样本负责。');
  return b.done();
}

function cnDischarge(r, id) {
  const b = sheet(id, 'zh-CN', 'chuyuan-jilu');
  const female = r.chance(0.5);
  const { birth, seen, earlier, admitted, age } = dates(r);
  const name = cnName(r, female);
  const kin = cnName(r, !female);
  const place = r.pick(cn.place);
  const sfz = ids.shenfenzheng(r, birth, female, place[3]);
  b.l('出院记录', '');
  b.l(`姓名 ${b.p('name', name)}　性别 ${female ? '女' : '男'}　年龄 ${age}岁　住院号 ${b.p('id', r.digits(8))}`);
  b.l(`身份证号：${b.p('id', sfz)}`);
  b.l(`现住址：${b.p('address', cnAddress(r, place))}　邮编：${b.p('address', place[2])}`);
  b.l(`联系人：${b.p('name', kin)}（${female ? '丈夫' : '妻子'}）　联系电话：${b.p('phone', `${cnMobile(r).replace(/^(\d{3})(\d{4})(\d{4})$/, '$1 $2 $3')}`)}`);
  b.l(`入院日期：${cnDate(admitted)}　出院日期：${cnDate(seen)}　科室：消化内科`, '');
  b.l(`入院诊断：克罗恩病（活动期）`, `诊疗经过：患者${b.again('name', name, name)}因反复腹痛、腹泻入院，予美沙拉秦及营养支持治疗后好转。`, '');
  b.l('出院时检查：');
  b.res(`C反应蛋白 ${r.int(1, 60)} mg/L（0-10）`);
  b.res(`血红蛋白 ${r.int(85, 150)} g/L（115-150）`);
  b.res(`白蛋白 ${(r.int(280, 450) / 10).toFixed(1)} g/L（40-55）`);
  b.resd(`入院时C反应蛋白 ${r.int(40, 150)} mg/L（`, ymd(admitted), '）');
  b.l('', '主治医师：郑海峰');
  return b.done();
}

function cnOutpatient(r, id) {
  const b = sheet(id, 'zh-CN', 'menzhen-bingli');
  const female = r.chance(0.5);
  const { birth, seen, earlier, age } = dates(r);
  const name = cnName(r, female);
  const kin = cnName(r, r.chance(0.5));
  const place = r.pick(cn.place);
  b.l('门诊病历', '');
  b.l(`姓名：${b.p('name', name)}　　性别：${female ? '女' : '男'}　　出生日期：${b.p('dob', cnDate(birth))}（${age}岁）`);
  b.l(`门诊号：${b.p('id', `MZ${r.digits(9)}`)}　　医保卡号：${b.p('id', r.digits(10))}`);
  b.l(`家属：${b.p('name', kin)}　电话：${b.p('phone', cnMobile(r))}`);
  b.l(`家庭住址：${b.p('address', cnAddress(r, place))}`);
  b.l(`就诊日期：${ymd(seen)}　　科室：神经内科`, '');
  b.l('主诉：右手静止性震颤半年。', '初步诊断：帕金森病？', '');
  b.l('辅助检查：');
  b.res(`血清铜蓝蛋白　${(r.int(150, 400) / 1000).toFixed(3)}　g/L　0.2-0.6`);
  b.res(`甲状腺功能　TSH ${(r.int(50, 500) / 100).toFixed(2)} mIU/L　正常`);
  b.resd(`头颅MRI（`, ymd(earlier), '）：未见明显异常');
  b.l('', '医师签名：孙建华');
  return b.done();
}

function cnCheckup(r, id) {
  const b = sheet(id, 'zh-CN', 'tijian-zhongxin-baogao');
  const female = r.chance(0.5);
  const { birth, seen, earlier, age } = dates(r);
  const name = cnName(r, female);
  const place = r.pick(cn.place);
  const sfz = ids.shenfenzheng(r, birth, female, place[3]);
  b.l('美年健康体检中心 健康体检报告', '');
  b.l(`体检编号：${b.p('id', r.digits(11))}`);
  b.l(`姓名：${b.p('name', name)}${female ? '女士' : '先生'}　性别：${female ? '女' : '男'}　年龄：${age}`);
  b.l(`身份证：${b.p('id', `${sfz.slice(0, 6)} ${sfz.slice(6, 14)} ${sfz.slice(14)}`)}`);
  b.l(`手机：${b.p('phone', `${cnMobile(r).replace(/^(\d{3})(\d{4})(\d{4})$/, '$1-$2-$3')}`)}　单位：某某科技有限公司`);
  b.l(`电子邮箱：${b.p('email', `${r.pick(['wxm', 'lily', 'zhangsan88', 'chenhao'])}${r.digits(4)}@163.com`)}`);
  b.l(`体检日期：${cnDate(seen)}`, '');
  b.res(`空腹血糖　${(r.int(40, 90) / 10).toFixed(1)}　mmol/L　3.9-6.1`);
  b.res(`总胆固醇　${(r.int(30, 75) / 10).toFixed(2)}　mmol/L　<5.18`);
  b.res(`尿酸　${r.int(200, 600)}　μmol/L　208-428`);
  b.resd(`去年同期空腹血糖 ${(r.int(40, 90) / 10).toFixed(1)} mmol/L（`, cnDate(earlier), '）');
  b.l('', '总检医师：何立平');
  return b.done();
}

function cnImaging(r, id) {
  const b = sheet(id, 'zh-CN', 'yingxiang-jiancha-baogao');
  const female = r.chance(0.5);
  const { seen, earlier, age } = dates(r);
  const name = cnName(r, female);
  b.l('影像科 CT检查报告单', '');
  b.l(`姓名:${b.p('name', name)}  性别:${female ? '女' : '男'}  年龄:${age}岁  检查号:${b.p('id', `CT${r.digits(8)}`)}`);
  b.l(`住院号:${b.p('id', r.digits(7))}  病区:呼吸内科三病区  床号:${r.int(1, 50)}`);
  b.l(`检查部位:胸部CT平扫  检查日期:${ymd(seen)}`, '');
  b.l('影像所见：');
  b.res(`右肺上叶见一磨玻璃结节，大小约 ${r.int(5, 20)} mm × ${r.int(4, 15)} mm，边界清。`);
  b.res(`纵隔淋巴结短径约 ${r.int(4, 12)} mm。`);
  b.resd(`与 `, ymd(earlier), ` 片比较，结节大小无明显变化。`);
  b.l('', '诊断意见：右肺上叶磨玻璃结节，建议随访。', '报告医师：高志远　审核医师：唐文静');
  return b.done();
}

// ---------------------------------------------------------------- Chinese (Taiwan, Hong Kong)
const tw = {
  sur: ['陳', '林', '黃', '張', '李', '王', '吳', '劉', '蔡', '楊', '許', '鄭', '謝', '歐陽'],
  givenM: ['志明', '家豪', '俊傑', '冠宇', '建宏', '承翰', '宗翰'],
  givenF: ['美玲', '淑芬', '雅婷', '怡君', '佳穎', '欣怡', '麗華'],
  place: [
    ['臺北市大安區', '復興南路一段', '106'],
    ['新北市板橋區', '文化路二段', '220'],
    ['臺中市西屯區', '台灣大道三段', '407'],
    ['高雄市苓雅區', '四維三路', '802'],
  ],
  hk: [['九龍旺角', '彌敦道', 'Mong Kok, Kowloon', 'Nathan Road'], ['香港島北角', '英皇道', 'North Point, Hong Kong', "King's Road"], ['新界沙田', '大埔道', 'Sha Tin, New Territories', 'Tai Po Road']],
};
// Jyutping-style romanisations as Hong Kong cards write them.
const hkRoman = { 陳: 'CHAN', 林: 'LAM', 黃: 'WONG', 張: 'CHEUNG', 李: 'LEE', 王: 'WONG', 吳: 'NG', 劉: 'LAU', 蔡: 'CHOI', 楊: 'YEUNG', 許: 'HUI', 鄭: 'CHENG', 謝: 'TSE', 歐陽: 'AU YEUNG' };
const hkGiven = { 志明: 'Chi Ming', 家豪: 'Ka Ho', 俊傑: 'Chun Kit', 冠宇: 'Koon Yu', 建宏: 'Kin Wang', 承翰: 'Shing Hon', 宗翰: 'Chung Hon', 美玲: 'Mei Ling', 淑芬: 'Suk Fan', 雅婷: 'Nga Ting', 怡君: 'Yi Kwan', 佳穎: 'Kai Wing', 欣怡: 'Yan Yi', 麗華: 'Lai Wah' };
const twPick = (r, female) => {
  const sur = r.pick(tw.sur);
  const given = r.pick(female ? tw.givenF : tw.givenM);
  return { sur, given, name: sur + given };
};
const roc = (t, blanks) => (blanks ? `民國 ${t.y - 1911} 年 ${t.m} 月 ${t.d} 日` : `民國${t.y - 1911}年${t.m}月${t.d}日`);
const rocSlash = (t) => `${t.y - 1911}/${pad(t.m)}/${pad(t.d)}`;
const twMobile = (r) => `09${r.digits(2, false)}-${r.digits(3, false)}-${r.digits(3, false)}`;
const twAddress = (r, p) => `${p[0]}${p[1]}${r.int(1, 300)}號${r.int(2, 15)}樓`;

function twMedicalCentre(r, id) {
  const b = sheet(id, 'zh-TW', 'taiwan-yixue-zhongxin-jianyan');
  const female = r.chance(0.5);
  const { birth, seen, earlier, age } = dates(r);
  const p = twPick(r, female);
  b.l('臺大醫院 檢驗醫學部 檢驗報告', '');
  b.l(`病歷號碼：${b.p('id', r.digits(8))}　　姓名：${b.p('name', p.name)}　　性別：${female ? '女' : '男'}`);
  b.l(`身分證統一編號：${b.p('id', ids.taiwan(r, female))}　　出生日期：${b.p('dob', roc(birth))}（${age}歲）`);
  b.l(`檢體編號：${b.p('id', `${seen.y - 1911}${r.digits(8)}`)}　　採檢日期：${rocSlash(seen)}　　科別：新陳代謝科`);
  b.l(`開單醫師：賴文德`, '');
  b.l('檢驗項目\t結果\t單位\t參考值');
  b.res(`飯前血糖 Glucose AC\t${r.int(70, 220)}\tmg/dL\t70-100`);
  b.res(`糖化血色素 HbA1c\t${(r.int(50, 120) / 10).toFixed(1)}\t%\t4.0-6.0`);
  b.res(`肌酸酐 Creatinine\t${(r.int(5, 20) / 10).toFixed(2)}\tmg/dL\t0.50-0.90`);
  b.resd(`前次 HbA1c ${(r.int(50, 120) / 10).toFixed(1)} %（`, rocSlash(earlier), '）');
  b.l('', '報告醫檢師：莊淑惠');
  return b.done();
}

function twClinicReferral(r, id) {
  const b = sheet(id, 'zh-TW', 'taiwan-zhensuo-zhuanzhendan');
  const female = r.chance(0.5);
  const { birth, seen, earlier, age } = dates(r);
  const p = twPick(r, female);
  const kin = twPick(r, !female);
  const place = r.pick(tw.place);
  b.l('全民健康保險轉診單', '');
  b.l('受文：臺北榮民總醫院 神經內科 醫師', '');
  b.l(`保險對象姓名 ${b.p('name', p.name)}　性別 ${female ? '女' : '男'}　出生日期 ${b.p('dob', roc(birth, true))}`);
  b.l(`身分證號 ${b.p('id', ids.taiwan(r, female))}　健保卡號 ${b.p('id', `0000${r.digits(8)}`)}`);
  b.l(`地址 ${b.p('address', twAddress(r, place))}　電話 ${b.p('phone', `(0${r.int(2, 7)})${r.int(2, 8)}${r.digits(3, false)}-${r.digits(4, false)}`)}`);
  b.l(`家屬 ${b.p('name', kin.name)}（${female ? '夫' : '妻'}）　聯絡電話 ${b.p('phone', twMobile(r))}`, '');
  b.l(`病情摘要：${age}歲，${b.again('name', p.name, p.name)}近三個月右手靜止性顫抖、動作遲緩，疑似巴金森氏病，轉請貴院診治。`);
  b.res(`甲狀腺刺激素 TSH：${(r.int(40, 450) / 100).toFixed(2)} μIU/mL`);
  b.res(`維生素B12：${r.int(200, 900)} pg/mL`);
  b.resd(`腦部電腦斷層（`, rocSlash(earlier), '）：未見出血');
  b.l('', `轉診日期：${roc(seen)}`, '診所：仁愛家庭醫學科診所　醫師：簡志遠');
  return b.done();
}

function twHealthCheck(r, id) {
  const b = sheet(id, 'zh-TW', 'taiwan-jiankang-jiancha');
  const female = r.chance(0.5);
  const { birth, seen, earlier, age } = dates(r);
  const p = twPick(r, female);
  const place = r.pick(tw.place);
  b.l('成人預防保健服務檢查結果', '');
  b.l(`姓　　名\t${b.p('name', p.name)}\t性　　別\t${female ? '女' : '男'}`);
  b.l(`出生日期\t${b.p('dob', `${birth.y}/${pad(birth.m)}/${pad(birth.d)}`)}\t年　　齡\t${age}`);
  b.l(`身分證字號\t${b.p('id', ids.taiwan(r, female))}`);
  b.l(`通訊地址\t${b.p('address', `${place[2]}${twAddress(r, place)}`)}`);
  b.l(`行動電話\t${b.p('phone', twMobile(r).replace(/-/g, ''))}\tE-mail\t${b.p('email', `${hkRoman[p.sur].replace(' ', '').toLowerCase()}${r.digits(3)}@gmail.com`)}`);
  b.l(`檢查日期\t${rocSlash(seen)}`, '');
  b.res(`總膽固醇\t${r.int(140, 280)}\tmg/dL\t<200`);
  b.res(`三酸甘油酯\t${r.int(60, 400)}\tmg/dL\t<150`);
  b.res(`腎絲球過濾率 eGFR\t${r.int(40, 110)}\tmL/min/1.73m²`);
  b.resd(`上次總膽固醇 ${r.int(140, 280)} mg/dL（`, rocSlash(earlier), '）');
  return b.done();
}

function hkHaLab(r, id) {
  const b = sheet(id, 'zh-TW', 'hong-kong-hospital-authority-lab');
  const female = r.chance(0.5);
  const { birth, seen, earlier, age } = dates(r);
  const p = twPick(r, female);
  const roman = `${hkRoman[p.sur]} ${hkGiven[p.given]}`;
  b.l('醫院管理局 Hospital Authority', '化學病理部 Department of Chemical Pathology', '');
  b.l(`姓名 Name: ${b.p('name', p.name)} ${b.p('name', roman)}`);
  b.l(`身份證號碼 HKID: ${b.p('id', ids.hkid(r))}    性別/年齡 Sex/Age: ${female ? 'F' : 'M'}/${age}Y`);
  b.l(`出生日期 DOB: ${b.p('dob', `${pad(birth.d)}-${short.en[birth.m - 1].toUpperCase()}-${birth.y}`)}    醫院編號 Hosp No: ${b.p('id', `HN${r.digits(8)}`)}`);
  b.l(`病房 Ward: 8B    化驗編號 Lab No: ${b.p('id', `${r.pick(['CP', 'PM'])}${r.digits(2)}-${r.digits(6)}`)}`);
  b.l(`采樣時間 Collected: ${dmy(seen)} ${time(r)}    Requested by: Dr LEUNG Kwok Fai`, '');
  b.res(`Sodium 鈉\t${r.int(128, 146)}\tmmol/L\t(136 - 145)`);
  b.res(`Potassium 鉀\t${(r.int(30, 56) / 10).toFixed(1)}\tmmol/L\t(3.5 - 5.1)`);
  b.res(`Cortisol (0800) 皮質醇\t${r.int(30, 600)}\tnmol/L\t(133 - 537)  ?Addison's disease`);
  b.resd(`Previous sodium 上次鈉 ${r.int(128, 146)} mmol/L on `, dmy(earlier));
  b.l('', `${female ? 'Ms' : 'Mr'} ${b.again('name', roman, cap(hkRoman[p.sur].split(' ').at(-1)))} informed of result by ward nurse.`);
  return b.done();
}

function hkPrivateLetter(r, id) {
  const b = sheet(id, 'zh-TW', 'hong-kong-private-clinic-letter');
  const female = r.chance(0.5);
  const { birth, seen, earlier, age } = dates(r);
  const p = twPick(r, female);
  const hk = r.pick(tw.hk);
  b.l('康寧醫務中心', '', `日期：${seen.y}年${seen.m}月${seen.d}日`, '');
  b.l('致：伊利沙伯醫院 內科部 主診醫生', '');
  b.l(`病人：${b.p('name', p.name)}${female ? '女士' : '先生'}（${b.p('id', ids.hkid(r))}）`);
  b.l(`出生日期：${b.p('dob', cnDate(birth))}　年齡：${age}歲`);
  b.l(`地址：${b.p('address', `${hk[0]}${hk[1]}${r.int(10, 600)}號${r.pick(['華豐大廈', '海景樓', '康怡花園'])}${r.int(2, 30)}樓${String.fromCharCode(65 + r.int(0, 7))}室`)}`);
  b.l(`電話：${b.p('phone', `${r.pick(['9', '6', '5'])}${r.digits(3, false)} ${r.digits(4, false)}`)}`, '');
  b.l(`敬啟者：上述病人${b.again('name', p.name, p.name)}近月體重下降、心悸，甲狀腺功能檢查如下，疑為格雷夫斯病，敬請跟進。`);
  b.res(`TSH：<0.01 mIU/L（0.35 - 4.94）`);
  b.res(`游離T4：${(r.int(250, 700) / 10).toFixed(1)} pmol/L（9.0 - 19.0）`);
  b.resd(`上次游離T4：${(r.int(150, 300) / 10).toFixed(1)} pmol/L（`, `${earlier.y}年${earlier.m}月${earlier.d}日`, '）');
  b.l('', '此致', '何家樂醫生 敬上');
  return b.done();
}

function twDischarge(r, id) {
  const b = sheet(id, 'zh-TW', 'taiwan-chuyuan-bingli-zhaiyao');
  const female = r.chance(0.5);
  const { birth, seen, earlier, admitted, age } = dates(r);
  const p = twPick(r, female);
  const kin = twPick(r, r.chance(0.5));
  const place = r.pick(tw.place);
  b.l('出院病歷摘要', '');
  b.l(`病歷號：${b.p('id', r.digits(7))}　床號：12B-${r.int(1, 40)}`);
  b.l(`姓名：${b.p('name', p.name)}　性別：${female ? '女' : '男'}　生日：${b.p('dob', `${birth.y - 1911}.${pad(birth.m)}.${pad(birth.d)}`)}`);
  b.l(`住址：${b.p('address', twAddress(r, place))}`);
  b.l(`緊急聯絡人：${b.p('name', kin.name)}（${r.pick(['子', '女', '配偶'])}）${b.p('phone', twMobile(r))}`);
  b.l(`住院日期：${rocSlash(admitted)}　出院日期：${rocSlash(seen)}`, '');
  b.l('出院診斷：社區型肺炎；唐氏症候群', '');
  b.l('檢驗數據：');
  b.res(`白血球 WBC：${(r.int(40, 200) / 10).toFixed(1)} 10^3/μL`);
  b.res(`C反應蛋白 CRP：${(r.int(1, 200) / 10).toFixed(1)} mg/dL`);
  b.res(`痰液培養：肺炎鏈球菌`);
  b.resd(`入院時 CRP ${(r.int(50, 300) / 10).toFixed(1)} mg/dL（`, rocSlash(admitted), '）');
  b.l('', '主治醫師：周世昌');
  return b.done();
}

// ---------------------------------------------------------------- the corpus
const templates = {
  en: [ukTrustLab, scotGpReferral, usDischarge, usReferenceLab, auPathology, nzHealthLetter, indiaChainEnglish, ontarioLab, irishRadiology],
  fr: [frLabo, frChuCourrier, beLabo, chLabo, qcLabo, maghrebClinique],
  es: [esHospital, mxLaboratorio, arInforme, clLaboratorio, coEpicrisis, peResultados],
  pt: [brLaudo, brAlta, ptHospital, ptLabPrivado, aoClinica, mzHospital],
  hi: [hiLabChain, hiGovtOpd, hiDischarge, hiBilingualLab, hiReferral, hiPmjay],
  'zh-CN': [cnHospitalLab, cnThirdPartyLab, cnDischarge, cnOutpatient, cnCheckup, cnImaging],
  'zh-TW': [twMedicalCentre, twClinicReferral, twHealthCheck, hkHaLab, hkPrivateLetter, twDischarge],
};

export function generateHeldOut({ seed = SEED, perLanguage = 20 } = {}) {
  const r = random(seed);
  const reports = [];
  for (const lang of LANGUAGES) {
    const forms = r.shuffle(templates[lang] ?? []);
    for (let n = 0; n < perLanguage && forms.length; n++) {
      const id = `heldout-${lang}-${pad(n + 1)}`;
      // A draw whose pieces collide with the form's fixed text is drawn again.
      for (let attempt = 0; ; attempt++) {
        try {
          reports.push(forms[n % forms.length](r, id));
          break;
        } catch (e) {
          if (!(e instanceof Collision) || attempt >= 30) throw e;
        }
      }
    }
  }
  return reports;
}

if (import.meta.url === `file://${process.argv[1]}`) writeCorpusFromArgs('heldout', generateHeldOut, { seed: SEED, perLanguage: 20 });
