// More report forms of the tuning corpus, for the Latin-script languages: laboratories, hospitals,
// GP and clinic letters, discharge summaries, prescriptions and radiology reports as they are laid
// out in the UK, Ireland, the US and Australia; France, Belgium, Switzerland and Québec; Spain,
// Mexico, Argentina and Colombia; Brazil and Portugal. Each layout takes the seeded random source
// and a report under construction (the tuning generator's Doc), as the generator's own do.
import { ids } from './corpus_common.mjs';

const pad = (n, w = 2) => String(n).padStart(w, '0');
const cap = (s) => s.toLowerCase().replace(/(^|[\s\-'’])(\p{L})/gu, (_, a, b) => a + b.toUpperCase());
const gap = (r, min = 2, max = 8) => ' '.repeat(r.int(min, max));
const cell = (r) => (r.chance(0.5) ? '\t' : gap(r, 2, 6));
const comma = (s) => s.replace('.', ',');
const born = (r, lo = 1935, hi = 2004) => ({ d: r.int(1, 28), m: r.int(1, 12), y: r.int(lo, hi) });
const recent = (r) => ({ d: r.int(1, 28), m: r.int(1, 12), y: r.int(2024, 2026) });
const dmy = (t, sep = '/') => `${pad(t.d)}${sep}${pad(t.m)}${sep}${t.y}`;
const mdy = (t) => `${pad(t.m)}/${pad(t.d)}/${t.y}`;
const ymd = (t) => `${t.y}-${pad(t.m)}-${pad(t.d)}`;
const ordinal = (n) => `${n}${n % 10 === 1 && n !== 11 ? 'st' : n % 10 === 2 && n !== 12 ? 'nd' : n % 10 === 3 && n !== 13 ? 'rd' : 'th'}`;

const months = {
  en: ['January', 'February', 'March', 'April', 'May', 'June', 'July', 'August', 'September', 'October', 'November', 'December'],
  fr: ['janvier', 'février', 'mars', 'avril', 'mai', 'juin', 'juillet', 'août', 'septembre', 'octobre', 'novembre', 'décembre'],
  es: ['enero', 'febrero', 'marzo', 'abril', 'mayo', 'junio', 'julio', 'agosto', 'septiembre', 'octubre', 'noviembre', 'diciembre'],
  pt: ['janeiro', 'fevereiro', 'março', 'abril', 'maio', 'junho', 'julho', 'agosto', 'setembro', 'outubro', 'novembro', 'dezembro'],
};
const abbr = (lang, m) => (lang === 'fr' ? ['janv.', 'févr.', 'mars', 'avr.', 'mai', 'juin', 'juil.', 'août', 'sept.', 'oct.', 'nov.', 'déc.'][m - 1] : months[lang][m - 1].slice(0, 3));

// A date of birth in one of the ways forms of the language write it.
function writtenDate(r, lang, b) {
  const forms = {
    en: [() => dmy(b), () => `${ordinal(b.d)} ${months.en[b.m - 1]} ${b.y}`, () => `${pad(b.d)}-${abbr('en', b.m).toUpperCase()}-${b.y}`, () => `${b.d} ${abbr('en', b.m)} ${b.y}`, () => dmy(b, '.')],
    us: [() => mdy(b), () => `${months.en[b.m - 1]} ${b.d}, ${b.y}`, () => `${abbr('en', b.m)}. ${b.d}, ${b.y}`, () => `${b.m}/${b.d}/${b.y}`],
    fr: [() => dmy(b), () => `${b.d === 1 ? '1er' : b.d} ${months.fr[b.m - 1]} ${b.y}`, () => dmy(b, '.'), () => `${b.d} ${abbr('fr', b.m)} ${b.y}`],
    qc: [() => ymd(b), () => `${b.d} ${months.fr[b.m - 1]} ${b.y}`],
    es: [() => dmy(b), () => `${b.d} de ${months.es[b.m - 1]} de ${b.y}`, () => `${pad(b.d)}-${abbr('es', b.m)}-${b.y}`, () => dmy(b, '.'), () => `${b.d}/${abbr('es', b.m)}/${b.y}`],
    pt: [() => dmy(b), () => `${b.d} de ${months.pt[b.m - 1]} de ${b.y}`, () => dmy(b, '-'), () => `${pad(b.d)}/${abbr('pt', b.m)}/${b.y}`],
  };
  return r.pick(forms[lang])();
}

// A result as a table prints it: name, value, unit and range in cells split by tabs or gaps;
// write turns a number into the report's notation (a decimal comma).
const cellRow = (r, x, write = (n) => n) =>
  `${x.name}${cell(r)}${write(x.value)}${cell(r)}${x.unit}${cell(r)}${write(x.lo)} - ${write(x.hi)}`;

// Results: name, unit, low, high, decimals.
function rows(r, table, n) {
  return r.shuffle(table).slice(0, n).map(([name, unit, lo, hi, dec = 1]) => {
    const low = Number(lo), high = Number(hi);
    const v = Math.max(low + (high - low) * (r.next() * 1.4 - 0.2), high / 20, 10 ** -dec);
    const value = v.toFixed(dec);
    return { name, unit, lo, hi, value, flag: v > high ? 'H' : v < low ? 'L' : '' };
  });
}

// Check digits of the numbers the other generators do not make.
const luhnDigit = (body) => {
  let sum = 0;
  [...body].reverse().forEach((c, i) => {
    let d = Number(c);
    if (i % 2 === 0) d *= 2;
    sum += d > 9 ? d - 9 : d;
  });
  return (10 - (sum % 10)) % 10;
};
const more = {
  // Australian Medicare: 8 digits (first 2-6), a check digit (weights 1,3,7,9), the issue number.
  medicare(r) {
    const body = String(r.int(2, 6)) + r.digits(7, false);
    const w = [1, 3, 7, 9, 1, 3, 7, 9];
    const c = [...body].reduce((s, d, i) => s + Number(d) * w[i], 0) % 10;
    return `${body.slice(0, 4)} ${body.slice(4)}${c} ${r.int(1, 5)}`;
  },
  // Irish PPSN: seven digits and a check letter (weights 8..2, mod 23), sometimes a second letter.
  ppsn(r) {
    const body = r.digits(7, false);
    const second = r.chance(0.4) ? 'A' : '';
    const sum = [...body].reduce((s, d, i) => s + Number(d) * (8 - i), 0) + (second ? 9 : 0);
    return body + 'WABCDEFGHIJKLMNOPQRSTUV'[sum % 23] + second;
  },
  // Belgian national number: YY.MM.DD-SSS.CC, the key 97 - n mod 97 (a 2 before it after 1999).
  niss(r, b) {
    const body = `${pad(b.y % 100)}${pad(b.m)}${pad(b.d)}${pad(r.int(1, 997), 3)}`;
    const n = BigInt((b.y >= 2000 ? '2' : '') + body);
    const key = pad(97 - Number(n % 97n));
    return `${body.slice(0, 2)}.${body.slice(2, 4)}.${body.slice(4, 6)}-${body.slice(6, 9)}.${key}`;
  },
  // Swiss AHV number: 756, nine digits, an EAN-13 check digit.
  ahv(r) {
    const body = `756${r.digits(9, false)}`;
    const sum = [...body].reduce((s, d, i) => s + Number(d) * (i % 2 === 0 ? 1 : 3), 0);
    const c = (10 - (sum % 10)) % 10;
    return `${body.slice(0, 3)}.${body.slice(3, 7)}.${body.slice(7, 11)}.${body.slice(11)}${c}`;
  },
  // Argentine CUIL: 20/27, the DNI, a mod-11 digit.
  cuil(r, dniNumber, female) {
    const body = `${female ? 27 : 20}${dniNumber}`;
    const w = [5, 4, 3, 2, 7, 6, 5, 4, 3, 2];
    const rest = 11 - ([...body].reduce((s, d, i) => s + Number(d) * w[i], 0) % 11);
    if (rest === 10) return `23-${dniNumber}-${female ? 4 : 9}`;
    return `${body.slice(0, 2)}-${dniNumber}-${rest === 11 ? 0 : rest}`;
  },
  // Québec health insurance number: surname, initial, year, month (+50 for women), day, two digits.
  ramq(r, surname, given, b, female) {
    const up = (s) => s.normalize('NFD').replace(/[^A-Za-z]/g, '').toUpperCase();
    const s = (up(surname) + 'XXX').slice(0, 3);
    return `${s}${up(given)[0]} ${pad(b.y % 100)}${pad(b.m + (female ? 50 : 0))} ${pad(b.d)}${r.digits(2, false)}`;
  },
  // Mexican RFC of a person: four letters, date of birth, three characters.
  rfc(r, paternal, maternal, given, b) {
    const up = (s) => s.normalize('NFD').replace(/[^A-Za-z]/g, '').toUpperCase();
    const p = up(paternal);
    const v = p.slice(1).match(/[AEIOU]/)?.[0] ?? 'X';
    return `${p[0]}${v}${up(maternal)[0]}${up(given)[0]}${pad(b.y % 100)}${pad(b.m)}${pad(b.d)}${r.pick(['A', 'H', 'K'])}${r.pick(['1', '7', 'B'])}${r.int(0, 9)}`;
  },
  // Chilean RUT: seven or eight digits with dots, a mod-11 check character (0-9 or K).
  rut(r) {
    const body = String(r.int(5000000, 25999999));
    let sum = 0;
    [...body].reverse().forEach((d, i) => (sum += Number(d) * (2 + (i % 6))));
    const c = 11 - (sum % 11);
    const check = c === 11 ? '0' : c === 10 ? 'K' : String(c);
    return `${body.slice(0, -6)}.${body.slice(-6, -3)}.${body.slice(-3)}-${check}`;
  },
  // South African identity number: YYMMDD, a sequence (sex), citizenship, 8, and a Luhn digit.
  saId(r, b, female) {
    const body = `${pad(b.y % 100)}${pad(b.m)}${pad(b.d)}${pad(female ? r.int(0, 4999) : r.int(5000, 9999), 4)}${r.pick([0, 0, 1])}8`;
    return body + luhnDigit(body);
  },
  // New Zealand NHI of the older form: three letters (no I or O), three digits, a mod-11 digit.
  nhi(r) {
    const letters = 'ABCDEFGHJKLMNPQRSTUVWXYZ';
    for (;;) {
      const head = [0, 1, 2].map(() => letters[r.int(0, 23)]).join('');
      const digits = r.digits(3, false);
      const sum = [...head].reduce((s, c, i) => s + (letters.indexOf(c) + 1) * (7 - i), 0) + [...digits].reduce((s, d, i) => s + Number(d) * (4 - i), 0);
      const rest = sum % 11;
      if (rest === 0 || 11 - rest === 10) continue;
      return `${head}${digits}${11 - rest}`;
    }
  },
  // Ontario health card: ten digits (Luhn), grouped 4-3-3, and a version code.
  ohip(r) {
    const body = r.digits(9);
    const n = body + luhnDigit(body);
    return `${n.slice(0, 4)}-${n.slice(4, 7)}-${n.slice(7)}-${r.pick(['AB', 'KT', 'MZ'])}`;
  },
  // US social security number (no check digit; area not 000, 666 or 9xx).
  ssn(r) {
    return `${pad(r.int(100, 665), 3)}-${pad(r.int(1, 99))}-${pad(r.int(1, 9999), 4)}`;
  },
  // A number of the Luhn kind, as many record and card numbers are.
  luhn(r, n) {
    const body = r.digits(n - 1);
    return body + luhnDigit(body);
  },
};

// ---------------------------------------------------------------- English
const enTable = [
  ['Glucose', 'mg/dL', '70', '99', 0], ['BUN', 'mg/dL', '6', '20', 0], ['Creatinine', 'mg/dL', '0.57', '1.00', 2], ['Sodium', 'mmol/L', '134', '144', 0],
  ['Potassium', 'mmol/L', '3.5', '5.2'], ['Chloride', 'mmol/L', '96', '106', 0], ['Calcium', 'mg/dL', '8.7', '10.2'], ['ALT (SGPT)', 'IU/L', '0', '32', 0],
  ['WBC', 'x10E3/uL', '3.4', '10.8'], ['Hemoglobin', 'g/dL', '11.1', '15.9'], ['Platelets', 'x10E3/uL', '150', '450', 0], ['LDL Chol Calc (NIH)', 'mg/dL', '0', '99', 0],
  ['Hemoglobin A1c', '%', '4.8', '5.6'], ['TSH', 'uIU/mL', '0.450', '4.500', 3], ['Vitamin D, 25-Hydroxy', 'ng/mL', '30.0', '100.0'],
];
const ukTable = [
  ['Serum sodium', 'mmol/L', '133', '146', 0], ['Serum potassium', 'mmol/L', '3.5', '5.3'], ['Serum urea', 'mmol/L', '2.5', '7.8'],
  ['Serum creatinine', 'umol/L', '59', '104', 0], ['eGFR', 'mL/min/1.73m2', '60', '120', 0], ['Haemoglobin', 'g/L', '130', '180', 0],
  ['Total white cell count', '10*9/L', '4.0', '11.0'], ['Serum ferritin', 'ug/L', '30', '400', 0], ['HbA1c level (IFCC)', 'mmol/mol', '20', '41', 0],
  ['Serum cholesterol', 'mmol/L', '0.0', '5.0'], ['Plasma glucose', 'mmol/L', '3.0', '6.0'], ['Serum TSH level', 'mU/L', '0.35', '5.50', 2],
];
const auTable = [
  ['Haemoglobin', 'g/L', '115', '160', 0], ['MCV', 'fL', '80', '100', 0], ['Neutrophils', 'x10^9/L', '2.0', '8.0'], ['Ferritin', 'ug/L', '30', '300', 0],
  ['Sodium', 'mmol/L', '135', '145', 0], ['Potassium', 'mmol/L', '3.5', '5.2'], ['Creatinine', 'umol/L', '45', '90', 0], ['Glucose (fasting)', 'mmol/L', '3.0', '6.0'],
  ['Triglycerides', 'mmol/L', '0.0', '2.0'], ['HDL Cholesterol', 'mmol/L', '1.0', '2.2'], ['CRP', 'mg/L', '0', '5', 0],
];
const en = {
  ukGiven: { f: ['Siobhan', 'Deborah', 'Gwendolyn', 'Fiona', 'Rosalind', 'Imogen'], m: ['Malcolm', 'Geraint', 'Desmond', 'Alistair', 'Rupert', 'Kieran'] },
  ukSurnames: ["O'Connor", 'McAllister', 'Fitzgerald', 'Ward', 'Brooke-Simmons', 'Goodfellow', 'Ramsbottom', 'MacLeod', 'Featherstone'],
  ukPlaces: [['Southsea', 'Portsmouth', 'PO5 2DJ'], ['Headingley', 'Leeds', 'LS6 3HN'], ['Jesmond', 'Newcastle upon Tyne', 'NE2 1AB'], ['Canton', 'Cardiff', 'CF11 9HW'], ['Morningside', 'Edinburgh', 'EH10 4BF']],
  ukStreets: ['Marlborough Road', 'Victoria Terrace', 'Osborne Avenue', 'Cathedral Close', 'Ashgrove Drive', 'Holly Bank'],
  ieGiven: { f: ['Aoife', 'Niamh', 'Sinéad', 'Gráinne'], m: ['Ciarán', 'Pádraig', 'Seán', 'Declan'] },
  ieSurnames: ['Ó Súilleabháin', 'Mac Giolla Phádraig', "O'Donoghue", 'Ní Bhriain', 'Kavanagh', 'Fitzpatrick'],
  iePlaces: [['Rathmines', 'Dublin 6', 'D06 F2X4'], ['Ballincollig', 'Co. Cork', 'P31 KX82'], ['Salthill', 'Galway', 'H91 E2K7']],
  usGiven: { f: ['Tamika', 'Jennifer', 'Dolores', 'Brittany', 'Maribel'], m: ['DeShawn', 'Kevin', 'Raymond', 'Tyler', 'Enrique'] },
  usSurnames: ['Washington', 'Kowalski', 'Nguyen', 'McDonough', 'Van Buren', 'Delacroix', 'Abernathy', 'Okonkwo'],
  usPlaces: [['Springfield', 'IL', '62704'], ['Columbus', 'OH', '43215'], ['Tucson', 'AZ', '85719'], ['Albany', 'NY', '12203'], ['Eugene', 'OR', '97401']],
  usStreets: ['Maple Street', 'Oak Ridge Drive', 'N Main St', 'Sunset Blvd', 'Lakeview Ave', 'Cherry Hill Ln'],
  auGiven: { f: ['Kylie', 'Shannon', 'Tegan', 'Bronwyn'], m: ['Lachlan', 'Brendan', 'Darcy', 'Campbell'] },
  auSurnames: ['MACDONALD', 'NGUYEN', 'PAPADOPOULOS', 'CHEN-WILLIAMS', "D'ARCY", 'TRAN'],
  auPlaces: [['Fitzroy', 'VIC', '3065'], ['Paddington', 'NSW', '2021'], ['West End', 'QLD', '4101'], ['Subiaco', 'WA', '6008']],
  auStreets: ['Smith Street', 'Oxford Street', 'Boundary Road', 'Rokeby Road', 'Brunswick Street'],
  caPlaces: [['Toronto', 'ON', 'M5H 2N2'], ['Halifax', 'NS', 'B3H 1V7'], ['Calgary', 'AB', 'T2N 1N4'], ['Vancouver', 'BC', 'V6K 2G8']],
  caStreets: ['Queen St W', 'Spring Garden Road', 'Kensington Rd NW', 'W 4th Ave'],
};

const enLayouts = {
  // GP surgery letter: addressee block with flat and postcode lines, Re: line, body, cc.
  ukGpLetter(r, d) {
    const female = r.chance(0.5);
    const given = r.pick(en.ukGiven[female ? 'f' : 'm']);
    const surname = r.pick(en.ukSurnames);
    const [district, town, postcode] = r.pick(en.ukPlaces);
    const b = born(r);
    const title = female ? r.pick(['Mrs', 'Ms', 'Miss']) : 'Mr';
    d.line('The Grange Medical Centre', gap(r, 4, 10), 'Tel: 023 9282 4110');
    d.line('Dr P. Hemmings MB ChB MRCGP');
    d.blank();
    d.line(`${title} `, d.item('name', given), ' ', d.item('name', surname));
    const flat = r.chance(0.5) ? `Flat ${r.int(1, 9)}, ` : '';
    d.line(d.item('address', `${flat}${r.int(2, 120)} ${r.pick(en.ukStreets)}`));
    d.line(d.item('address', district));
    d.line(d.item('address', town));
    d.line(d.item('address', postcode));
    d.blank();
    d.line(`${ordinal(r.int(1, 28))} ${months.en[r.int(0, 11)]} 2026`);
    d.blank();
    const nhs = ids.nhs(r);
    d.line('Re: ', d.item('name', `${given} ${surname.toUpperCase()}`), `  DOB: `, d.item('dob', writtenDate(r, 'en', b)), '  NHS No: ', d.item('id', `${nhs.slice(0, 3)} ${nhs.slice(3, 6)} ${nhs.slice(6)}`));
    d.blank();
    d.line(`Dear ${title} ${surname},`);
    d.line('Your recent blood tests have come back and I have summarised them below.');
    for (const x of rows(r, ukTable, r.int(4, 7))) d.result(`${x.name}: ${x.value} ${x.unit} [${x.lo} - ${x.hi}]`);
    const prev = dmy(recent(r));
    d.result(`Serum creatinine on ${prev} was 92 umol/L`, prev);
    d.line(`Please book a review with the practice nurse. If you need to reach us, ring 023 9282 4110.`);
    d.line('Yours sincerely,');
    d.line('Dr P. Hemmings');
    d.line(`cc: ${title} ${given} ${surname}, Mobile `, d.item('phone', `07${r.digits(3, false)} ${r.digits(3, false)} ${r.digits(3, false)}`));
  },
  // Irish discharge summary: Irish names with Ó / Mac / Ní, PPSN, Eircode, next of kin.
  ieDischarge(r, d) {
    const female = r.chance(0.5);
    const given = r.pick(en.ieGiven[female ? 'f' : 'm']);
    const surname = r.pick(en.ieSurnames);
    const [area, town, eircode] = r.pick(en.iePlaces);
    const b = born(r);
    const kin = `${r.pick(en.ieGiven[female ? 'm' : 'f'])} ${surname}`;
    d.line('ST VINCENT\'S UNIVERSITY HOSPITAL', gap(r), 'DISCHARGE SUMMARY');
    d.line('Patient Name:', cell(r), d.item('name', `${given} ${surname}`), cell(r), 'MRN:', ' ', d.item('id', r.digits(7, false)));
    d.line('Date of Birth:', cell(r), d.item('dob', writtenDate(r, 'en', b)), cell(r), 'PPSN:', ' ', d.item('id', more.ppsn(r)));
    d.line('Address:', cell(r), d.item('address', `${r.int(1, 99)} ${r.pick(['Belgrave Square', 'Kenilworth Park', 'Church View', 'Oakley Road'])}, ${area}, ${town}, ${eircode}`));
    d.line('Next of Kin:', ' ', d.item('name', kin), ' (', female ? 'husband' : 'wife', ')', gap(r, 2, 4), 'Tel: ', d.item('phone', `08${r.pick(['3', '5', '6', '7'])} ${r.digits(3, false)} ${r.digits(4, false)}`));
    d.line('Admitted: ', dmy(recent(r)), gap(r, 3, 6), 'Discharged: ', dmy(recent(r)), gap(r, 3, 6), 'Consultant: Prof. Brennan');
    d.blank();
    d.line('Diagnosis: Community-acquired pneumonia, right lower lobe.');
    d.line('Investigations on admission:');
    for (const x of rows(r, auTable, r.int(5, 7))) d.result(`${x.name}${gap(r, 2, 6)}${x.value} ${x.unit}${gap(r, 2, 6)}(${x.lo}-${x.hi})`);
    const prev = dmy(recent(r));
    d.result(`CRP 186 mg/L on ${prev}, falling to 24 mg/L at discharge`, prev);
    d.line(`${given} was discharged home in the care of ${female ? 'her' : 'his'} GP, Dr Walsh.`);
  },
  // US laboratory report: SURNAME, GIVEN M; SSN; account and specimen numbers; ZIP+4; phone with ext.
  usLab(r, d) {
    const female = r.chance(0.5);
    const given = r.pick(en.usGiven[female ? 'f' : 'm']);
    const surname = r.pick(en.usSurnames);
    const initial = String.fromCharCode(65 + r.int(0, 25));
    const [city, state, zip] = r.pick(en.usPlaces);
    const b = born(r);
    d.line('LabSource Diagnostics, Inc.', gap(r), 'CLIA: 14D0421234');
    d.line('PATIENT: ', d.item('name', `${surname.toUpperCase()}, ${given.toUpperCase()}`), ` ${initial}`, gap(r, 3, 8), 'SPECIMEN #: ', d.item('id', `${r.digits(3)}-${r.digits(3, false)}-${r.digits(4, false)}-0`));
    d.line('DOB: ', d.item('dob', writtenDate(r, 'us', b)), gap(r, 3, 6), 'AGE: ', String(2026 - b.y), gap(r, 3, 6), 'SEX: ', female ? 'F' : 'M');
    d.line('SSN: ', d.item('id', more.ssn(r)), gap(r, 3, 6), 'ACCT #: ', d.item('id', `${r.digits(8)}`), gap(r, 3, 6), 'Patient ID: ', d.item('id', r.digits(9)));
    d.line('ADDRESS: ', d.item('address', `${r.int(100, 9999)} ${r.pick(en.usStreets)}${r.chance(0.5) ? ` Apt ${r.int(1, 30)}${r.pick(['A', 'B', ''])}` : ''}, ${city}, ${state} ${zip}-${r.digits(4, false)}`));
    d.line('Home Phone: ', d.item('phone', `(${r.int(201, 989)}) ${r.digits(3)}-${r.digits(4, false)}`), gap(r, 3, 6), 'Work: ', d.item('phone', `${r.int(201, 989)}-${r.digits(3)}-${r.digits(4, false)} ext. ${r.int(10, 999)}`));
    d.line('ORDERING PHYSICIAN: R. PATEL, MD', gap(r, 3, 6), 'COLLECTED: ', mdy(recent(r)), ' 07:42');
    d.blank();
    d.line('TEST', cell(r), 'RESULT', cell(r), 'FLAG', cell(r), 'UNITS', cell(r), 'REFERENCE INTERVAL');
    for (const x of rows(r, enTable, r.int(6, 10))) d.result(`${x.name}${cell(r)}${x.value}${cell(r)}${x.flag ? (x.flag === 'H' ? 'High' : 'Low') : ''}${cell(r)}${x.unit}${cell(r)}${x.lo}-${x.hi}`);
    const prev = mdy(recent(r));
    d.result(`Previous Hemoglobin A1c 6.1 % (${prev})`, prev);
  },
  // US registration face sheet: guarantor and insured, emergency contact, address lines, city/state/ZIP.
  usFaceSheet(r, d) {
    const female = r.chance(0.5);
    const given = r.pick(en.usGiven[female ? 'f' : 'm']);
    const surname = r.pick(en.usSurnames);
    const [city, state, zip] = r.pick(en.usPlaces);
    const b = born(r);
    const contact = `${r.pick(en.usGiven[female ? 'm' : 'f'])} ${surname}`;
    d.line('PATIENT REGISTRATION', gap(r), 'Mercy General Hospital');
    d.line('Patient Last Name: ', d.item('name', surname.toUpperCase()), gap(r, 3, 6), 'First: ', d.item('name', given.toUpperCase()), gap(r, 3, 6), 'MRN: ', d.item('id', r.digits(8)));
    d.line('DOB: ', d.item('dob', writtenDate(r, 'us', b)), gap(r, 3, 6), 'Sex: ', female ? 'F' : 'M', gap(r, 3, 6), 'FIN #: ', d.item('id', r.digits(10)));
    d.line('Address Line 1: ', d.item('address', `${r.int(100, 9999)} ${r.pick(en.usStreets)}`));
    d.line('Address Line 2: ', d.item('address', `Apt ${r.int(1, 40)}${r.pick(['A', 'B', ''])}`));
    d.line('City, State ZIP: ', d.item('address', `${city}, ${state} ${zip}-${r.digits(4, false)}`));
    d.line('Home Phone: ', d.item('phone', `(${r.int(201, 989)}) ${r.digits(3)}-${r.digits(4, false)}`), gap(r, 3, 6), 'Cell Phone: ', d.item('phone', `${r.int(201, 989)}.${r.digits(3)}.${r.digits(4, false)}`));
    d.line('Emergency Contact: ', d.item('name', contact), ' (', female ? 'husband' : 'wife', ')', gap(r, 3, 6), 'Phone: ', d.item('phone', `(${r.int(201, 989)}) ${r.digits(3)}-${r.digits(4, false)}`));
    d.line('Guarantor: ', d.item('name', `${given} ${surname}`), gap(r, 3, 6), 'Insured: ', d.item('name', `${given} ${surname}`));
    d.line('Member ID: ', d.item('id', `${r.pick(['XQW', 'ZGP', 'HMO'])}${r.digits(9)}`), gap(r, 3, 6), 'Group #: ', d.item('id', r.digits(6)));
    d.line(`Admit date: ${mdy(recent(r))}`, gap(r, 3, 6), 'Attending: Dr. S. Brooks');
    d.blank();
    d.line('Admission labs:');
    for (const x of rows(r, enTable, r.int(4, 7))) d.result(`${x.name} ${x.value} ${x.unit} (${x.lo}-${x.hi})`);
  },
  // US radiology report: "Smith, John" after Patient, MRN, accession, narrative findings.
  usRadiology(r, d) {
    const female = r.chance(0.5);
    const given = r.pick(en.usGiven[female ? 'f' : 'm']);
    const surname = r.pick(en.usSurnames);
    const b = born(r);
    d.line('RADIOLOGY REPORT');
    d.line('Patient: ', d.item('name', `${surname}, ${given}`), gap(r, 3, 6), 'MRN: ', d.item('id', r.digits(8)), gap(r, 3, 6), 'DOB: ', d.item('dob', writtenDate(r, 'us', b)));
    d.line('Accession #: ', d.item('id', `RAD${r.digits(9)}`), gap(r, 3, 6), 'Exam date: ', mdy(recent(r)), gap(r, 3, 6), 'Referring: Dr. Lisa Chang');
    d.line('EXAM: CT ABDOMEN AND PELVIS WITH CONTRAST');
    d.line('FINDINGS:');
    d.result(`Liver measures 16.2 cm in craniocaudal dimension.`);
    d.result(`Right kidney 11.4 cm, left kidney 11.9 cm.`);
    d.result(`A ${r.int(4, 9)} mm nonobstructing calculus in the left lower pole.`);
    const prev = mdy(recent(r));
    d.result(`Compared with prior study dated ${prev}, the 8 mm nodule is unchanged.`, prev);
    d.line(`IMPRESSION: ${r.pick(['No acute findings.', 'Left nephrolithiasis without hydronephrosis.'])}`);
    d.line(`Results discussed with ${female ? 'Ms.' : 'Mr.'} ${surname} by phone at ${d.item('phone', `(${r.int(201, 989)}) ${r.digits(3)}-${r.digits(4, false)}`)}.`);
  },
  // Australian pathology: SURNAME, Given Middle; Medicare number; unit address; mobile 04xx.
  auPathology(r, d) {
    const female = r.chance(0.5);
    const given = r.pick(en.auGiven[female ? 'f' : 'm']);
    const middle = r.pick(['Jane', 'Louise', 'James', 'Patrick', 'Anne']);
    const surname = r.pick(en.auSurnames);
    const [suburb, state, postcode] = r.pick(en.auPlaces);
    const b = born(r);
    d.line('Melbourne Pathology', gap(r), 'NATA Accreditation No. 2184');
    d.line('Patient:', cell(r), d.item('name', `${surname}, ${given} ${middle}`), cell(r), 'Sex: ', female ? 'F' : 'M');
    d.line('D.O.B:', cell(r), d.item('dob', writtenDate(r, 'en', b)), cell(r), 'Medicare No:', ' ', d.item('id', more.medicare(r)));
    d.line('Address:', cell(r), d.item('address', `${r.chance(0.5) ? `Unit ${r.int(1, 12)}/` : ''}${r.int(2, 240)} ${r.pick(en.auStreets)}, ${suburb.toUpperCase()} ${state} ${postcode}`));
    d.line('Ph:', ' ', d.item('phone', `04${r.digits(2, false)} ${r.digits(3, false)} ${r.digits(3, false)}`), cell(r), 'Lab Ref:', ' ', d.item('id', `${r.int(24, 26)}-${r.digits(7)}`));
    d.line('Requested: ', dmy(recent(r)), cell(r), 'Collected: ', dmy(recent(r)), cell(r), 'Doctor: Dr K. Ng');
    d.blank();
    for (const x of rows(r, auTable, r.int(6, 9))) d.result(`${x.name}${cell(r)}${x.value}${x.flag ? ` ${x.flag}` : ''}${cell(r)}${x.unit}${cell(r)}(${x.lo}-${x.hi})`);
  },
  // North American commercial laboratory: a row of section headings, the name alone in the first
  // cell of the next row (SURNAME, Given M) before the specimen's number, the address without a
  // label under the phone, its last line town, state or province and ZIP or postal code.
  naCommercialLab(r, d) {
    const female = r.chance(0.5);
    const country = r.pick(['us', 'ca', 'au']);
    const given = r.pick(en[`${country === 'ca' ? 'us' : country}Given`][female ? 'f' : 'm']);
    const surname = r.pick(en[`${country === 'ca' ? 'us' : country}Surnames`]).toUpperCase();
    const [town, state, zip] = r.pick(en[`${country}Places`]);
    const street = r.pick(en[`${country}Streets`]);
    const b = born(r);
    d.line(r.pick(['PATIENT INFORMATION', 'PATIENT DETAILS', 'PATIENT DEMOGRAPHICS']), gap(r, 3, 8), r.pick(['SPECIMEN INFORMATION', 'SPECIMEN DETAILS', 'REPORT STATUS  FINAL']));
    const label = r.pick(['Specimen: ', 'Accession #: ', 'Lab No: ', 'Specimen: ']);
    d.line(d.item('name', `${surname}, ${given}`), ` ${String.fromCharCode(65 + r.int(0, 25))}`, gap(r, 3, 8), label, d.item('id', `${r.pick(['WX', 'QP', 'KL', 'EN'])}${r.digits(6, false)}${r.pick(['T', 'S', 'R'])}`));
    d.line('DOB: ', d.item('dob', writtenDate(r, country === 'us' ? 'us' : 'en', b)), gap(r, 3, 6), `Age: ${2026 - b.y}`, gap(r, 3, 6), `Gender: ${female ? 'Female' : 'Male'}`, gap(r, 3, 6), `Collected: ${mdy(recent(r))} 07:42`);
    d.line('Phone: ', d.item('phone', country === 'au' ? `04${r.digits(2, false)} ${r.digits(3, false)} ${r.digits(3, false)}` : `(${r.int(201, 989)}) ${r.digits(3)}-${r.digits(4, false)}`), gap(r, 3, 6), `Received: ${mdy(recent(r))} 13:05`);
    d.line('Account #: ', d.item('id', r.digits(11)));
    d.line(d.item('address', `${r.int(12, 9800)} ${street}`));
    d.line(d.item('address', country === 'au' ? `${town} ${state} ${zip}` : `${town}, ${state} ${zip}`));
    d.line('TEST NAME', cell(r), 'IN RANGE', cell(r), 'OUT OF RANGE', cell(r), 'REFERENCE RANGE');
    for (const x of rows(r, country === 'au' ? auTable : enTable, r.int(5, 8))) d.result(`${x.name}${cell(r)}${x.value}${x.flag ? ` ${x.flag}` : ''}${cell(r)}${x.unit}${cell(r)}${x.lo} - ${x.hi}`);
    const prev = mdy(recent(r));
    d.result(`Prior result Creatinine 0.91 mg/dL on ${prev}`, prev);
  },
  // Specialist's letter to the patient (Australia, Canada, Ireland): the addressee block, then a
  // salutation whose comma runs into the first sentence on a page without line ends, and results
  // written as sentences that open with the same words.
  specialistLetter(r, d) {
    const female = r.chance(0.5);
    const country = r.pick(['au', 'ca', 'ie']);
    const given = r.pick(en[`${country === 'ca' ? 'us' : country}Given`][female ? 'f' : 'm']);
    const surname = cap(r.pick(en[`${country === 'ca' ? 'us' : country}Surnames`]));
    const title = female ? r.pick(['Mrs', 'Ms', 'Miss']) : 'Mr';
    d.line(r.pick(['Northside Endocrine Rooms', 'Lakeshore Internal Medicine', 'Clontarf Diabetes Clinic']), gap(r, 3, 8), 'Tel (clinic): 1300 555 014');
    d.blank();
    d.line(`${title} `, d.item('name', given), ' ', d.item('name', surname.toUpperCase()));
    if (country === 'ie') {
      const [area, town, eircode] = r.pick(en.iePlaces);
      d.line(d.item('address', `${r.int(1, 99)} ${r.pick(['Kenilworth Square', 'Church View', 'Oakley Road'])}`));
      d.line(d.item('address', `${area}, ${town}`));
      d.line(d.item('address', eircode));
    } else {
      const [town, state, zip] = r.pick(en[`${country}Places`]);
      d.line(d.item('address', `${r.int(2, 400)} ${r.pick(en[`${country}Streets`])}`));
      d.line(d.item('address', country === 'au' ? `${town.toUpperCase()} ${state} ${zip}` : `${town}, ${state} ${zip}`));
    }
    d.blank();
    d.line(`${r.int(1, 28)} ${months.en[r.int(0, 11)]} 2026`);
    const opener = r.pick(['Your', 'The', 'Thank', 'As']);
    d.line(`Dear ${title} ${surname}, ${opener === 'Thank' ? 'Thank you for coming in.' : opener === 'As' ? 'As promised, here are your results.' : `${opener} results of your recent blood tests are below.`}`);
    for (const x of rows(r, country === 'au' ? auTable : enTable, r.int(4, 6))) d.result(`${x.name}${gap(r, 3, 6)}${x.value}${gap(r, 3, 6)}${x.unit}${gap(r, 3, 6)}${x.lo}-${x.hi}`);
    const prev = dmy(recent(r));
    d.result(`${opener === 'The' ? 'The' : 'Your'} last kidney test (Creatinine 0.84 mg/dL) was taken ${prev}.`, prev);
    d.line('Kind regards,');
    d.line('Dr A. Mehta');
  },
  // NHS discharge summary: a block of aligned labels, the name with its title and middle name, the
  // age after the date of birth, next of kin with a phone, then a narrative that names the patient
  // by title and surname and by given name with a possessive.
  nhsDischarge(r, d) {
    const female = r.chance(0.5);
    const given = r.pick(en.ukGiven[female ? 'f' : 'm']);
    const middle = r.pick(['Anne', 'Louise', 'James', 'Robert', 'Elizabeth', 'John']);
    const surname = r.pick(['Hollingworth', 'Abbott', 'Greenhalgh', 'Pemberton', "O'Rourke", 'Achterberg', 'Oyelaran']);
    const title = female ? r.pick(['Mrs', 'Ms', 'Miss']) : 'Mr';
    const [, town, postcode] = r.pick(en.ukPlaces);
    const b = born(r);
    const nhs = ids.nhs(r);
    const kin = `${r.pick(en.ukGiven[female ? 'm' : 'f'])} ${surname}`;
    d.line('DISCHARGE SUMMARY', gap(r, 6, 16), r.pick(['Royal Berkshire Hospital', 'Derriford Hospital', 'Leicester Royal Infirmary']));
    d.line('Patient details');
    d.line('Name:', gap(r, 4, 8), `${title} `, d.item('name', `${given} ${middle} ${surname.toUpperCase()}`));
    d.line('NHS Number:', gap(r, 2, 4), d.item('id', `${nhs.slice(0, 3)} ${nhs.slice(3, 6)} ${nhs.slice(6)}`));
    d.line('Hospital No:', gap(r, 2, 4), d.item('id', `${r.pick(['RX', 'K', 'M'])}${r.digits(7)}`));
    const dob = r.pick([() => `${writtenDate(r, 'en', b)} (${2026 - b.y} years)`, () => `${pad(b.d)}-${abbr('en', b.m)}-${b.y} (${2026 - b.y}y)`]);
    const dobText = dob();
    const dobOnly = dobText.replace(/ \(.*$/, '');
    d.line('DOB:', gap(r, 6, 9), d.item('dob', dobOnly), dobText.slice(dobOnly.length));
    d.line('Address:', gap(r, 4, 6), d.item('address', `${r.chance(0.5) ? `Flat ${r.int(1, 12)}, ` : ''}${r.int(2, 140)} ${r.pick(en.ukStreets)}, ${town}, ${postcode}`));
    d.line('Next of kin:', gap(r, 1, 3), d.item('name', kin), ` (${female ? 'Husband' : 'Wife'})`, gap(r, 3, 6), 'Tel: ', d.item('phone', `07${r.digits(3, false)} ${r.digits(6, false)}`));
    d.line('GP:', gap(r, 6, 9), 'Dr A Khan, Broomhill Surgery');
    d.blank();
    d.line('Clinical summary');
    d.line(`${title} ${surname} was admitted with an exacerbation of heart failure. ${given}'s ${female ? 'husband' : 'wife'} reports good adherence to medication.`);
    d.line('Results on discharge');
    for (const x of rows(r, ukTable, r.int(4, 7))) d.result(`${x.name}${gap(r, 2, 6)}${x.value} ${x.unit}${gap(r, 2, 6)}(${x.lo} - ${x.hi})`);
    const prev = dmy(recent(r));
    d.result(`eGFR 48 mL/min/1.73m2 on ${prev}`, prev);
    d.line(`Follow-up: ${given} will be seen in the heart failure clinic in 6 weeks.`);
  },
  // Scottish clinic letter to the GP: a Re: line in mixed case with the date of birth and CHI number,
  // the patient's address on the next line, the patient named by given name in the text, cc to the
  // patient with the address on the same line.
  scotClinicLetter(r, d) {
    const female = r.chance(0.5);
    const given = r.pick(female ? ['Isla', 'Morag', 'Catriona', 'Eilidh', 'Kirsty'] : ['Hamish', 'Fraser', 'Ruaridh', 'Callum', 'Angus']);
    const surname = r.pick(['Mackenzie', 'McAlpine', 'Buchanan', 'Drummond', 'MacPhail', 'Sutherland']);
    const title = female ? r.pick(['Mrs', 'Ms', 'Miss']) : 'Mr';
    const [street, town, post] = r.pick([['Perth Road', 'Dundee', 'DD2 1UB'], ['Great Western Road', 'Glasgow', 'G12 8HN'], ['Harbour Street', 'Nairn', 'IV12 4PJ'], ['Union Street', 'Aberdeen', 'AB11 6BD']]);
    const b = born(r);
    const address = `${r.int(2, 140)} ${street}, ${town} ${post}`;
    d.line('Department of Diabetes', gap(r, 6, 12), 'Ninewells Hospital');
    d.line(`Our ref: DIA/${r.digits(4)}`, gap(r, 4, 8), `Clinic date: ${dmy(recent(r))}`);
    d.blank();
    d.line('Dr R Fraser');
    d.line('Tayside Medical Practice');
    d.blank();
    d.line('Dear Dr Fraser,');
    const dob = r.pick([() => dmy(b, '.'), () => `${months.en[b.m - 1]} ${ordinal(b.d)}, ${b.y}`, () => `${pad(b.d)}${abbr('en', b.m).toUpperCase()}${b.y}`]);
    const chi = ids.chi(r, b);
    d.line('Re: ', d.item('name', `${given} ${surname}`), ', DOB ', d.item('dob', dob()), ', CHI ', d.item('id', chi));
    d.line(d.item('address', address));
    d.blank();
    d.line(`I reviewed ${given} in the diabetes clinic today. ${female ? 'She' : 'He'} is well.`);
    for (const x of rows(r, ukTable, r.int(3, 5))) d.result(`${x.name} ${x.value} ${x.unit} (${x.lo} - ${x.hi})`);
    const prev = dmy(recent(r));
    d.result(`HbA1c was 58 mmol/mol on ${prev}`, prev);
    d.line(`I have asked ${title} ${surname} to repeat the bloods in three months.`);
    d.line('Yours sincerely,');
    d.line('Dr Alison Reid, Consultant Diabetologist');
    d.line('cc: ', `${title} `, d.item('name', `${given} ${surname}`), ', ', address);
  },
  // US progress note: "Patient: Last, First M" with the age and sex after the date of birth, the
  // patient named in the narrative by given name, and an emergency contact.
  usProgressNote(r, d) {
    const female = r.chance(0.5);
    const given = r.pick(en.usGiven[female ? 'f' : 'm']);
    const surname = r.pick(['Doe', 'Hernandez', 'Kowalczyk', 'Jefferson', 'Oyelowo', 'Van Horn']);
    const b = born(r);
    const dob = r.pick([() => mdy(b), () => `${months.en[b.m - 1]} ${ordinal(b.d)}, ${b.y}`, () => `${b.m}/${b.d}/${String(b.y).slice(2)}`]);
    d.line('PROGRESS NOTE', gap(r, 6, 12), 'Valley Family Medicine');
    d.line('Patient: ', d.item('name', `${surname}, ${given}`), ` ${String.fromCharCode(65 + r.int(0, 25))}`, gap(r, 3, 6), 'DOB: ', d.item('dob', dob()), ` (${2026 - b.y} yo ${female ? 'F' : 'M'})`, gap(r, 3, 6), 'MRN: ', d.item('id', r.digits(8)));
    d.line(`Date of service: ${mdy(recent(r))}`, gap(r, 3, 6), 'Provider: Karen Liu, NP');
    d.line('Emergency Contact: ', d.item('name', `${r.pick(en.usGiven[female ? 'm' : 'f'])} ${surname}`), ` (${female ? 'spouse' : 'daughter'})`, gap(r, 3, 6), 'Ph: ', d.item('phone', `${r.int(201, 989)}-${r.digits(3)}-${r.digits(4, false)}`));
    d.blank();
    d.line(`HPI: ${given} is a ${2026 - b.y} y/o ${female ? 'female' : 'male'} here for follow-up of hypertension. ${female ? 'Mrs.' : 'Mr.'} ${surname} reports no chest pain.`);
    d.line('Labs:');
    for (const x of rows(r, enTable, r.int(4, 6))) d.result(`${x.name} ${x.value} ${x.unit} (ref ${x.lo}-${x.hi})`);
    const prev = mdy(recent(r));
    d.result(`A1c 6.4 % on ${prev}`, prev);
    d.line(`Plan: ${given} to continue lisinopril 10 mg daily.`);
  },
  // Ontario laboratory: health card number with its version code, the date of birth in ISO form,
  // the address with province and postal code.
  onLab(r, d) {
    const female = r.chance(0.5);
    const given = r.pick(en.usGiven[female ? 'f' : 'm']);
    const surname = r.pick(['TREMBLAY', 'MacNEIL', 'SINGH', 'LEBLANC', "O'NEILL", 'KIM']);
    const [town, , post] = r.pick([['Ottawa', 'ON', 'K1N 6N5'], ['Kingston', 'ON', 'K7L 3N6'], ['Hamilton', 'ON', 'L8S 4K1'], ['Sudbury', 'ON', 'P3E 2C6']]);
    const b = born(r);
    d.line('LifeLabs-style Community Laboratory', gap(r, 4, 8), 'Final Report');
    d.line('Patient: ', d.item('name', `${surname}, ${given}`), gap(r, 3, 6), 'Health Card #: ', d.item('id', more.ohip(r)));
    d.line('DOB (YYYY-MM-DD): ', d.item('dob', ymd(b)), gap(r, 3, 6), `Sex: ${female ? 'F' : 'M'}`);
    d.line('Address: ', d.item('address', `${r.int(10, 990)} ${r.pick(['Laurier Ave E', 'Princess St', 'King St W', 'Elm Grove Rd'])}, ${town} ON ${post}`));
    d.line('Phone: ', d.item('phone', `${r.pick([613, 905, 705])}-${r.digits(3)}-${r.digits(4, false)}`), gap(r, 3, 6), 'Ordering: Dr M. Roy');
    d.blank();
    for (const x of rows(r, enTable, r.int(5, 7))) d.result(`${x.name}${cell(r)}${x.value}${cell(r)}${x.unit}${cell(r)}${x.lo}-${x.hi}`);
  },
  // New Zealand discharge: NHI number, a Maori or Pasifika name, a suburb and city with a
  // four-digit postcode, a mobile of the 02x form.
  nzDischarge(r, d) {
    const female = r.chance(0.5);
    const given = r.pick(female ? ['Aroha', 'Mere', 'Losana', 'Hinemoa', 'Charlotte'] : ['Wiremu', 'Tane', 'Sione', 'Rawiri', 'Liam']);
    const surname = r.pick(['NGATA', 'TAMIHANA', 'FALEOLO', 'TE AWA', 'HENARE', 'McKAY']);
    const [suburb, city, post] = r.pick([['Ponsonby', 'Auckland', '1011'], ['Riccarton', 'Christchurch', '8011'], ['Newtown', 'Wellington', '6021'], ['Frankton', 'Hamilton', '3204']]);
    const b = born(r);
    d.line('Te Whatu Ora', gap(r, 4, 8), 'Discharge Summary');
    d.line('NHI: ', d.item('id', more.nhi(r)), gap(r, 3, 6), 'Name: ', d.item('name', `${given} ${surname}`), gap(r, 3, 6), 'DOB: ', d.item('dob', `${b.d}/${b.m}/${b.y}`));
    d.line('Address: ', d.item('address', `${r.int(1, 99)} ${r.pick(['Kowhai Street', 'Rimu Road', 'Totara Avenue', 'Pohutukawa Drive'])}, ${suburb}, ${city} ${post}`));
    d.line('Mobile: ', d.item('phone', `02${r.pick([1, 2, 7])} ${r.digits(3, false)} ${r.digits(4, false)}`), gap(r, 3, 6), 'Ward: 7B', gap(r, 3, 6), 'Consultant: Dr P. Walker');
    d.blank();
    for (const x of rows(r, auTable, r.int(5, 7))) d.result(`${x.name}${gap(r, 2, 6)}${x.value}${gap(r, 2, 6)}${x.unit}${gap(r, 2, 6)}(${x.lo}-${x.hi})`);
    d.line(`${given} was discharged home with whanau.`);
  },
  // South African laboratory: identity number with its check digit, medical aid and member number,
  // a cell number, an address with a four-digit postal code.
  zaLab(r, d) {
    const female = r.chance(0.5);
    const given = r.pick(female ? ['Thandiwe', 'Nomvula', 'Anelisa', 'Marietjie'] : ['Thabo', 'Sipho', 'Johannes', 'Pieter']);
    const surname = r.pick(['NKOSI', 'DLAMINI', 'VAN DER MERWE', 'BOTHA', 'NAIDOO', 'MOKOENA']);
    const [suburb, city, post] = r.pick([['Sunnyside', 'Pretoria', '0002'], ['Rondebosch', 'Cape Town', '7700'], ['Morningside', 'Durban', '4001'], ['Melville', 'Johannesburg', '2092']]);
    const b = born(r, 1940, 2003);
    const title = female ? 'Mrs' : 'Mr';
    d.line('Ampath-style Pathology', gap(r, 4, 8), 'Laboratory Report');
    d.line('Patient:', cell(r), `${title} `, d.item('name', `${given} ${surname}`), cell(r), 'ID No:', ' ', d.item('id', more.saId(r, b, female)));
    d.line('Medical Aid:', cell(r), 'Discovery Health', cell(r), 'Member No:', ' ', d.item('id', r.digits(9)));
    d.line('Address:', cell(r), d.item('address', `${r.int(1, 240)} ${r.pick(['Jacaranda Street', 'Main Road', 'Protea Avenue'])}, ${suburb}, ${city}, ${post}`));
    d.line('Cell:', cell(r), d.item('phone', `0${r.pick([72, 82, 83, 71])} ${r.digits(3, false)} ${r.digits(4, false)}`), cell(r), `Collected: ${dmy(recent(r))}`);
    d.blank();
    for (const x of rows(r, auTable, r.int(5, 7))) d.result(cellRow(r, x));
  },
  // Paediatric clinic letter: the child in a Re: line, a parent or guardian, the parents in the
  // salutation and the child by given name with a possessive.
  paedsLetter(r, d) {
    const female = r.chance(0.5);
    const given = r.pick(female ? ['Poppy', 'Amelia', 'Freya', 'Zara'] : ['Oliver', 'Alfie', 'Reuben', 'Kofi']);
    const middle = r.pick(['James', 'Grace', 'Mae', 'Kwame']);
    const surname = r.pick(['Brown', 'Osei', 'Whittaker', 'Lindqvist', 'Mensah-Clarke']);
    const parent = r.pick(['Sophie', 'Abena', 'Rachel', 'Daniel']);
    const b = born(r, 2012, 2023);
    d.line("Children's Outpatients", gap(r, 4, 10), 'Tel: 0117 342 8000');
    d.blank();
    d.line('Re: ', d.item('name', `${given} ${middle} ${surname.toUpperCase()}`), '   DOB: ', d.item('dob', r.pick([() => dmy(b), () => `${ordinal(b.d)} ${months.en[b.m - 1]} ${b.y}`])()), `   Hosp No: `, d.item('id', `T${r.digits(6)}`));
    d.line('Parent/Guardian: ', d.item('name', `${r.pick(['Mrs', 'Ms', 'Mr'])} ${parent} ${surname}`).replace(/^(Mrs|Ms|Mr) /, ''));
    d.blank();
    d.line(`Dear Mr and Mrs ${surname},`);
    d.line(`Thank you for bringing ${given} to clinic. ${given}'s growth is on the 50th centile.`);
    for (const x of rows(r, auTable, r.int(3, 5))) d.result(`${x.name} ${x.value} ${x.unit} (${x.lo}-${x.hi})`);
    d.line('With best wishes,');
    d.line('Dr H. Okafor, Consultant Paediatrician');
  },
  // UK laboratory table whose labels stand in a row above their values, the surname in capitals.
  ukLabelRow(r, d) {
    const female = r.chance(0.5);
    const given = r.pick(en.ukGiven[female ? 'f' : 'm']);
    const second = r.pick(['Wyn', 'Mary', 'Lewis', 'Jane']);
    const surname = r.pick(['PRITCHARD', 'FAIRBAIRN', 'OKONJO', 'DE SOUZA', 'ASHCROFT']);
    const b = born(r);
    const nhs = ids.nhs(r);
    d.line('CLINICAL BIOCHEMISTRY', gap(r, 6, 12), 'Cumulative report');
    const sep = () => (r.chance(0.5) ? '\t' : gap(r, 3, 6));
    d.line('SURNAME', sep(), 'FORENAMES', sep(), 'DOB', sep(), 'SEX', sep(), 'HOSP NO', sep(), 'NHS NO');
    d.line(d.item('name', surname), sep(), d.item('name', `${given} ${second}`), sep(), d.item('dob', dmy(b)), sep(), female ? 'F' : 'M', sep(), d.item('id', `K${r.digits(6)}`), sep(), d.item('id', nhs));
    d.blank();
    for (const x of rows(r, ukTable, r.int(5, 7))) d.result(`${x.name}${sep()}${x.value}${sep()}${x.unit}${sep()}${x.lo}-${x.hi}`);
  },
  // Indian hospital report in English: a wife's name after W/o with a title, the house number of
  // a city address, a PIN after a dash.
  inHospital(r, d) {
    const female = r.chance(0.5);
    const given = r.pick(female ? ['Lakshmi', 'Meenakshi', 'Farzana', 'Gurpreet'] : ['Ramesh', 'Venkatesh', 'Imran', 'Harpreet']);
    const surname = r.pick(['Devi', 'Reddy', 'Qureshi', 'Kaur', 'Menon', 'Gupta']);
    const rel = `${r.pick(['Ramesh', 'Suresh', 'Abdul', 'Balwinder'])} ${r.pick(['Kumar', 'Rao', 'Rashid', 'Singh'])}`;
    const [area, city, pin] = r.pick([['Ameerpet', 'Hyderabad', '500016'], ['Anna Nagar', 'Chennai', '600040'], ['Civil Lines', 'Jaipur', '302006']]);
    d.line('APOLLO-STYLE HOSPITALS', gap(r, 4, 8), 'LABORATORY MEDICINE');
    d.line("Patient's Name : ", `${female ? 'Mrs.' : 'Mr.'} `, d.item('name', `${given} ${surname}`), ` ${female ? 'W/o' : 'S/o'} `, `${female ? 'Shri' : 'Late'} `, d.item('name', rel), gap(r, 3, 6), `Age/Sex : ${r.int(25, 80)} Yrs/${female ? 'F' : 'M'}`);
    d.line('UHID : ', d.item('id', `APH${r.digits(8)}`), gap(r, 3, 6), 'Mobile No : ', d.item('phone', `+91 ${r.int(70, 99)}${r.digits(3, false)} ${r.digits(5, false)}`));
    d.line('Address : ', d.item('address', `H.No. ${r.int(1, 20)}-${r.int(1, 9)}-${r.int(100, 999)}, ${area}, ${city} - ${pin}`));
    d.line('Referred By : Dr. S. Rao', gap(r, 3, 6), `Sample Collected : ${dmy(recent(r))}`);
    d.blank();
    for (const x of rows(r, enTable, r.int(5, 7))) d.result(`${x.name}${gap(r, 2, 6)}${x.value}${gap(r, 2, 6)}${x.unit}${gap(r, 2, 6)}${x.lo} - ${x.hi}`);
  },
};

// ---------------------------------------------------------------- French
const frTable = [
  ['Hémoglobine', 'g/dL', '11.5', '15.5'], ['Hématocrite', '%', '36', '46', 0], ['VGM', 'fL', '80', '100', 0], ['Leucocytes', 'G/L', '4.0', '10.0'],
  ['Créatininémie', 'µmol/L', '50', '90', 0], ['DFG (CKD-EPI)', 'mL/min/1,73m²', '90', '120', 0], ['Glycémie', 'mmol/L', '4.1', '5.9'],
  ['Cholestérol total', 'g/L', '1.50', '2.00', 2], ['Triglycérides', 'g/L', '0.35', '1.50', 2], ['TSH ultrasensible', 'mUI/L', '0.27', '4.20', 2],
  ['Protéine C réactive', 'mg/L', '0', '5', 0], ['Vitamine D (25-OH)', 'ng/mL', '30', '70', 0],
];
const fr = {
  given: { f: ['Anne-Sophie', 'Geneviève', 'Marie-Ève', 'Lieve', 'Josiane', 'Hélène'], m: ['François-Xavier', 'Jean-Philippe', 'Maxime', 'Pieter', 'Étienne', 'Guillaume'] },
  frSurnames: ['DE LA FONTAINE', 'DUPONT', "D'ALMEIDA", 'LE GOFF', 'BOURGEOIS', 'SAINT-JUST', 'NGUYEN-VAN'],
  beSurnames: ['VAN DEN BROECK', 'DE SMET', 'JANSSENS', 'VANDERMEULEN', 'DUBOIS'],
  chSurnames: ['MÜLLER-FAVRE', 'ROCHAT', 'BERSET', 'DE WECK', 'CHAPPUIS'],
  qcSurnames: ['TREMBLAY', 'GAGNON', 'BOUCHARD', 'CÔTÉ', 'LAVOIE', 'BÉLANGER'],
  frPlaces: [['93200', 'SAINT-DENIS'], ['13008', 'MARSEILLE'], ['31000', 'TOULOUSE'], ['67000', 'STRASBOURG'], ['29200', 'BREST']],
  frStreets: ['allée des Lilas', 'rue de la République', 'place du Marché', 'avenue du Général de Gaulle', 'rue Pasteur'],
  bePlaces: [['1000', 'Bruxelles'], ['4000', 'Liège'], ['5000', 'Namur'], ['1348', 'Louvain-la-Neuve']],
  beStreets: ['Rue de la Loi', 'Avenue Louise', 'Chaussée de Wavre', 'Rue Haute'],
  chPlaces: [['1009', 'Pully'], ['1205', 'Genève'], ['2000', 'Neuchâtel'], ['1700', 'Fribourg']],
  chStreets: ['Chemin des Vignes', 'Avenue de Rumine', 'Rue du Rhône', 'Route de Berne'],
  qcPlaces: [['Montréal', 'H2L 2H8'], ['Québec', 'G1R 4P5'], ['Sherbrooke', 'J1H 1Z3'], ['Laval', 'H7N 3X2']],
  qcStreets: ['rue Sainte-Catherine Est', 'boulevard René-Lévesque', 'avenue du Parc', 'rue Saint-Jean'],
  moreGiven: { f: ['Nathalie', 'Claire', 'Océane', 'Brigitte', 'Maëlle', 'Chantal'], m: ['Thierry', 'Yannick', 'Benoît', 'Loïc', 'Jean-Marc', 'Cédric'] },
  moreSurnames: ['DURAND', 'LEFÈVRE', 'GIRARD', 'MERCIER', 'LE BRIS', 'FONTAINE', 'DA SILVA', 'BENOÎT-LEROY'],
  maGiven: { f: ['Fatima Zahra', 'Khadija', 'Salma', 'Meryem'], m: ['Youssef', 'Mohamed Amine', 'Hicham', 'Omar'] },
  maSurnames: ['EL AMRANI', 'BENNANI', 'EL IDRISSI', 'OUAZZANI', 'BENJELLOUN', 'AIT BENALI'],
  afGiven: { f: ['Aminata', 'Fatou', 'Awa', 'Adjoua', 'Mariam'], m: ['Mamadou', 'Ousmane', 'Kouassi', 'Ibrahima', 'Moussa'] },
  afSurnames: ['DIOP', 'NDIAYE', 'KONÉ', "N'GUESSAN", 'TRAORÉ', 'FALL', 'OUATTARA'],
};
const frMobile = (r) => `0${r.pick([6, 7])} ${r.digits(2, false)} ${r.digits(2, false)} ${r.digits(2, false)} ${r.digits(2, false)}`;

const frLayouts = {
  // French radiology report: Patient(e) with épouse, n° d'examen, Bâtiment / Esc. address line, Lieu-dit.
  frRadiology(r, d) {
    const female = r.chance(0.6);
    const given = r.pick(fr.given[female ? 'f' : 'm']);
    const surname = r.pick(fr.frSurnames);
    const [cp, town] = r.pick(fr.frPlaces);
    const b = born(r);
    d.line('CABINET DE RADIOLOGIE DU PARC', gap(r), 'Imagerie médicale');
    const married = female && r.chance(0.5) ? r.pick(['MARTIN', 'ROBERT', 'PETIT']) : '';
    d.line('Patient(e) : ', female ? 'Mme ' : 'M. ', d.item('name', surname), married ? ` épouse ${d.item('name', married)}` : '', ' ', d.item('name', given));
    d.line('Né(e) le : ', d.item('dob', writtenDate(r, 'fr', b)), gap(r, 3, 6), 'N° d\'examen : ', d.item('id', `${r.digits(2)}${r.digits(6, false)}`), gap(r, 3, 6), 'IPP : ', d.item('id', r.digits(8)));
    const building = r.chance(0.5) ? `Bâtiment ${r.pick(['A', 'B', 'C'])}, Esc. ${r.int(1, 5)}, ` : r.chance(0.5) ? 'Lieu-dit Les Granges, ' : '';
    d.line('Adresse : ', d.item('address', `${building}${r.int(1, 80)} ${r.pick(fr.frStreets)}, ${cp} ${town}`));
    d.line('Tél. : ', d.item('phone', frMobile(r)), gap(r, 3, 6), 'Médecin prescripteur : Dr Lambert');
    d.line(`Examen du ${dmy(recent(r))} : ÉCHOGRAPHIE ABDOMINALE`);
    d.blank();
    d.line('Résultats :');
    d.result('Foie de taille normale, flèche hépatique 13,5 cm.');
    d.result(`Vésicule biliaire alithiasique, paroi fine à 2 mm.`);
    d.result(`Rein droit 11,2 cm, rein gauche 11,6 cm.`);
    const prev = dmy(recent(r));
    d.result(`Par rapport à l'examen du ${prev}, le kyste de 12 mm est stable.`, prev);
    d.line('Conclusion : examen sans particularité.');
  },
  // Belgian laboratory: Nom / Prénom in cells, NISS, "bte" box number, GSM.
  beLab(r, d) {
    const female = r.chance(0.5);
    const given = r.pick(fr.given[female ? 'f' : 'm']);
    const surname = r.pick(fr.beSurnames);
    const [cp, town] = r.pick(fr.bePlaces);
    const b = born(r);
    d.line('Laboratoire de Biologie Clinique — CHU Saint-Pierre');
    d.line('Nom :', cell(r), d.item('name', surname), cell(r), 'Prénom :', cell(r), d.item('name', given), cell(r), 'Sexe : ', female ? 'F' : 'M');
    d.line('Date de naissance :', cell(r), d.item('dob', writtenDate(r, 'fr', b)), cell(r), 'NISS :', ' ', d.item('id', more.niss(r, b)));
    d.line('Adresse :', cell(r), d.item('address', `${r.pick(fr.beStreets)} ${r.int(1, 200)}${r.chance(0.5) ? ` bte ${r.int(1, 20)}` : ''}, ${cp} ${town}`));
    d.line('GSM :', ' ', d.item('phone', r.chance(0.5) ? `04${r.pick(['75', '86', '98'])} ${r.digits(2, false)} ${r.digits(2, false)} ${r.digits(2, false)}` : `+32 4${r.pick(['75', '86', '98'])} ${r.digits(2, false)} ${r.digits(2, false)} ${r.digits(2, false)}`),
      cell(r), 'N° de demande :', ' ', d.item('id', r.digits(10)));
    d.line('Prélevé le : ', dmy(recent(r)), cell(r), 'Médecin demandeur : Dr Peeters');
    d.blank();
    for (const x of rows(r, frTable, r.int(6, 9))) d.result(cellRow(r, x, comma));
  },
  // Swiss laboratory: dates with dots, AHV number, +41 phone.
  chLab(r, d) {
    const female = r.chance(0.5);
    const given = r.pick(fr.given[female ? 'f' : 'm']);
    const surname = r.pick(fr.chSurnames);
    const [npa, town] = r.pick(fr.chPlaces);
    const b = born(r);
    d.line('Unilabs Lausanne', gap(r), 'Rapport de laboratoire');
    d.line('Patient/e : ', d.item('name', `${cap(surname)} ${given}`), gap(r, 3, 6), 'Date de naissance : ', d.item('dob', dmy(b, '.')));
    d.line('No AVS : ', d.item('id', more.ahv(r)), gap(r, 3, 6), 'No de patient : ', d.item('id', r.digits(7)));
    d.line('Adresse : ', d.item('address', `${r.pick(fr.chStreets)} ${r.int(1, 90)}, ${npa} ${town}`), gap(r, 3, 6), 'Tél : ', d.item('phone', `+41 ${r.pick(['76', '78', '79'])} ${r.digits(3, false)} ${r.digits(2, false)} ${r.digits(2, false)}`));
    d.line('Prélèvement : ', dmy(recent(r), '.'), gap(r, 3, 6), 'Mandant : Dr méd. Favre');
    d.blank();
    for (const x of rows(r, frTable, r.int(6, 9))) d.result(`${x.name}${gap(r, 3, 8)}${x.value}${gap(r, 3, 6)}${x.unit}${gap(r, 3, 6)}${x.lo}–${x.hi}`);
    const prev = dmy(recent(r), '.');
    d.result(`Valeur précédente (${prev}) : 5.9 mmol/L`, prev);
  },
  // Québec laboratory: "NOM, Prénom", RAMQ number, year-first dates, Canadian postcode.
  qcLab(r, d) {
    const female = r.chance(0.5);
    const given = r.pick(fr.given[female ? 'f' : 'm']);
    const surname = r.pick(fr.qcSurnames);
    const [town, postcode] = r.pick(fr.qcPlaces);
    const b = born(r);
    d.line('CIUSSS du Centre-Sud-de-l\'Île-de-Montréal', gap(r), 'Biochimie');
    d.line('Nom : ', d.item('name', `${surname}, ${given}`), gap(r, 3, 6), 'No dossier : ', d.item('id', r.digits(7)));
    d.line('No d\'assurance maladie : ', d.item('id', more.ramq(r, surname, given, b, female)), gap(r, 3, 6), 'Date de naissance : ', d.item('dob', writtenDate(r, 'qc', b)));
    d.line('Adresse : ', d.item('address', `${r.int(100, 9999)}, ${r.pick(fr.qcStreets)}, app. ${r.int(1, 40)}, ${town} (Québec) ${postcode}`));
    d.line('Tél. : ', d.item('phone', `(${r.pick(['514', '438', '418', '819'])}) ${r.digits(3)}-${r.digits(4, false)}`), gap(r, 3, 6), 'Prélevé : ', ymd(recent(r)), ' 08:30');
    d.blank();
    for (const x of rows(r, frTable, r.int(6, 9))) d.result(cellRow(r, x, comma));
    const prev = ymd(recent(r));
    d.result(`Résultat antérieur ${prev} : 6,8 %`, prev);
  },
  // French hospital identity cells without colons (Nom, Nom de naissance, Prénom(s), N° séjour), an
  // address line followed by the table's heading, results flagged H or L with units without a slash.
  frHospitalCells(r, d) {
    const female = r.chance(0.6);
    const given = r.pick(fr.given[female ? 'f' : 'm']);
    const surname = r.pick(fr.frSurnames);
    const birth = female ? r.pick(['GUILLOT', 'TESSIER', 'MARCHAND']) : '';
    const [cp, town] = r.pick(fr.frPlaces);
    const b = born(r);
    d.line('CENTRE HOSPITALIER — ', r.pick(['BIOCHIMIE', 'HÉMATOLOGIE', 'LABORATOIRE']));
    d.line('Nom', cell(r), d.item('name', surname), cell(r), female ? 'Nom de naissance' : 'Nom d\'usage', cell(r), female ? d.item('name', birth) : d.item('name', surname));
    d.line(r.pick(['Prénom(s)', 'Prénom', 'Prénoms']), cell(r), d.item('name', given), cell(r), 'DDN', cell(r), d.item('dob', writtenDate(r, 'fr', b)));
    d.line(r.pick(['N° séjour', 'N° d\'hospitalisation', 'N° de passage', 'N° admission']), cell(r), d.item('id', `${r.digits(2)}S${r.digits(6, false)}`), cell(r), 'N° SS', cell(r), d.item('id', ids.nir(r, b, female)));
    d.line('Adresse : ', d.item('address', `${r.int(1, 80)}, ${r.pick(fr.frStreets)} ${cp} ${town}`));
    d.line('Paramètre', cell(r), 'Résultat', cell(r), 'Unité', cell(r), 'Normes');
    for (const x of rows(r, frTable, r.int(6, 9))) d.result(`${x.name}${cell(r)}${comma(x.value)}${x.flag ? ` ${x.flag}` : ''}${cell(r)}${x.unit}${cell(r)}${comma(x.lo)} - ${comma(x.hi)}`);
  },
  // Swiss, Belgian or Québec letter: the addressee block with a four-digit postcode or a postal code,
  // the dateline with the town, a salutation whose comma runs into the sentence on a page.
  frLetter(r, d) {
    const female = r.chance(0.5);
    const given = r.pick(fr.given[female ? 'f' : 'm']);
    const where = r.pick(['ch', 'be', 'qc']);
    const surname = r.pick(fr[`${where}Surnames`]);
    const street = r.pick(fr[`${where}Streets`]);
    const title = female ? 'Madame' : 'Monsieur';
    d.line(r.pick(['Cabinet médical des Alpes', 'Clinique Saint-Luc — Endocrinologie', 'Clinique médicale du Plateau']));
    d.blank();
    d.line(`${title} `, d.item('name', given), ' ', d.item('name', surname));
    let town;
    if (where === 'qc') {
      const [t, postcode] = r.pick(fr.qcPlaces);
      town = t;
      d.line(d.item('address', `${r.int(100, 9999)}, ${street}`));
      d.line(d.item('address', `${t} (Québec) ${postcode}`));
    } else {
      const [npa, t] = r.pick(fr[`${where}Places`]);
      town = t;
      d.line(d.item('address', `${street} ${r.int(1, 90)}`));
      d.line(d.item('address', `${where === 'be' && r.chance(0.5) ? 'B-' : ''}${npa} ${t}`));
    }
    d.blank();
    d.line(`${town}, le ${r.int(1, 28)} ${months.fr[r.int(0, 11)]} 2026`);
    const opener = r.pick(['Vos', 'Les', 'Voici']);
    d.line(`${title} ${cap(surname)}, ${opener === 'Voici' ? 'voici vos résultats.' : `${opener} résultats sont les suivants.`}`);
    for (const x of rows(r, frTable, r.int(4, 6))) d.result(cellRow(r, x, comma));
    const prev = dmy(recent(r));
    d.result(`${opener === 'Voici' ? 'Les' : opener} valeurs du ${prev} étaient comparables.`, prev);
    d.line('Veuillez agréer, ', title, ', mes salutations distinguées.');
  },
  // French hospital identity block: birth and used names, IPP / NDA / venue numbers written with
  // every form of "numéro", the NIR under its many labels, a building and residence before the
  // street, BP / CS / CEDEX in the town line, a prescriber's RPPS number that is not the patient's.
  frSejour(r, d) {
    const female = r.chance(0.6);
    const given = r.pick(fr.moreGiven[female ? 'f' : 'm']);
    const surname = r.pick(fr.moreSurnames);
    const b = born(r);
    const [cp, town] = r.pick(fr.frPlaces);
    d.line(`Centre Hospitalier ${r.pick(['Intercommunal', 'Régional', 'de la Côte Basque'])}`, gap(r), 'Laboratoire de biologie médicale');
    const num = () => r.pick(['N°', 'Nº', 'N° ', 'No', 'n°', 'N.', 'Num.', 'Numéro']);
    const sep = () => r.pick([' : ', ': ', ' :', '\t', '  ']);
    const ipp = r.pick(['IPP', `${num()} IPP`, 'Identifiant patient', `${num()} patient`, 'ID patient', `IPP ${num()}`]);
    const venue = r.pick(['NDA', `${num()} NDA`, `${num()} de venue`, `${num()} séjour`, `${num()} d'épisode`, `${num()} épisode`, `${num()} d'admission`, `${num()} de dossier`]);
    d.line(ipp, sep(), d.item('id', r.digits(9)), gap(r, 3, 6), venue, sep(), d.item('id', `${r.pick(['', 'V', '26'])}${r.digits(8)}`));
    if (female && r.chance(0.7)) {
      d.line('Nom de naissance', sep(), d.item('name', surname), gap(r, 3, 6), r.pick(['Nom d\'usage', 'Nom marital', 'Nom utilisé']), sep(), d.item('name', r.pick(['MOREL', 'FAURE', 'ROUSSEL', 'BLANCHARD'])));
    } else {
      d.line(r.pick(['Nom', 'NOM', 'Nom de naissance']), sep(), d.item('name', surname));
    }
    d.line(r.pick(['Prénom', 'Prénom(s)', '1er prénom', 'Prénoms']), sep(), d.item('name', given), gap(r, 3, 6), 'Sexe', sep(), female ? 'F' : 'M', gap(r, 3, 6), 'Né(e) le', sep(), d.item('dob', writtenDate(r, 'fr', b)));
    const nir = ids.nir(r, b, female);
    const nirText = r.chance(0.5) ? `${nir[0]} ${nir.slice(1, 3)} ${nir.slice(3, 5)} ${nir.slice(5, 7)} ${nir.slice(7, 10)} ${nir.slice(10, 13)} ${nir.slice(13)}` : r.chance(0.5) ? nir : `${nir.slice(0, 13)} ${nir.slice(13)}`;
    const nirLabel = r.pick(['NIR', `${num()} SS`, `${num()} de Sécurité Sociale`, 'Matricule', `${num()} d'immatriculation`, `${num()} INSEE`, `${num()} assuré`, `${num()} d'assuré social`, 'INS', 'Matricule INS', `${num()} Sécu`]);
    d.line(nirLabel, sep(), d.item('id', nirText), gap(r, 3, 6), r.pick(['Régime : Général', 'Caisse : CPAM 64', 'Mutuelle : MGEN']));
    const building = r.pick([`Bât. ${r.pick(['A', 'B', 'C'])}, Apt ${r.int(1, 40)}`, `Résidence ${r.pick(['Les Tilleuls', 'Le Clos Fleuri', 'Les Jardins d\'Arcadie'])}, Bât ${r.int(1, 6)}`, `Escalier ${r.int(1, 4)}, ${r.int(1, 9)}e étage`, `Lieu-dit ${r.pick(['La Brosse', 'Les Granges', 'Le Moulin'])}`]);
    const street = `${r.int(1, 90)}${r.pick(['', ' bis', ' ter', 'B'])} ${r.pick(fr.frStreets)}`;
    const postal = r.pick([`${cp} ${town}`, `${cp} ${town} CEDEX`, `BP ${r.int(10, 999)} — ${cp} ${town}`, `CS ${r.int(10000, 99999)} ${cp} ${town} CEDEX ${r.int(1, 9)}`]);
    if (r.chance(0.5)) {
      d.line('Adresse', sep(), d.item('address', `${building}, ${street}`));
      d.line(d.item('address', postal));
    } else {
      d.line('Adresse', sep(), d.item('address', `${building} ${street} ${postal}`));
    }
    d.line(r.pick(['Tél. portable', 'Portable', 'Tél', 'Téléphone']), sep(), d.item('phone', frMobile(r)), gap(r, 3, 6), 'Prescripteur', sep(), `Dr ${r.pick(['Arnaud', 'Besson', 'Carré'])} (RPPS 10${r.digits(9, false)})`);
    d.line(r.pick([`${num()} de prélèvement`, `${num()} demande`, `${num()} d'enregistrement`, `Demande ${num()}`, `${num()} échantillon`]), sep(), d.item('id', `${r.digits(2)}${r.pick(['A', 'B', 'P'])}${r.digits(6, false)}`), gap(r, 3, 6), 'Prélevé le', sep(), `${dmy(recent(r))} à 07h${pad(r.int(0, 59))}`);
    d.blank();
    d.line('Analyse', cell(r), 'Résultat', cell(r), 'Unité', cell(r), 'Valeurs de référence', cell(r), 'Antériorité');
    for (const x of rows(r, frTable, r.int(6, 9))) {
      const before = dmy(recent(r));
      d.result(`${x.name}${cell(r)}${comma(x.value)}${x.flag ? ` ${x.flag}` : ''}${cell(r)}${x.unit}${cell(r)}${comma(x.lo)} - ${comma(x.hi)}${cell(r)}${comma(x.lo)} (${before})`, before);
    }
  },
  // Belgian hospital: national register number under its labels, the mutual's membership number, a
  // doctor's INAMI number (not the patient's), "Rue … 12 bte 3" and "45/2" house numbers.
  beHopital(r, d) {
    const female = r.chance(0.5);
    const given = r.pick(fr.moreGiven[female ? 'f' : 'm']);
    const surname = r.pick([...fr.beSurnames, 'LAMBERT', 'VAN DAMME', 'DE BACKER']);
    const b = born(r);
    const [cp, town] = r.pick([...fr.bePlaces, ['6000', 'Charleroi'], ['7000', 'Mons'], ['1180', 'Uccle']]);
    d.line(r.pick(['Cliniques universitaires Saint-Luc', 'CHU — Sart Tilman', 'Grand Hôpital du Hainaut']), gap(r), 'Laboratoire');
    d.line(r.pick(['Patient', 'Nom, prénom', 'Nom et prénom']), r.pick([' : ', '\t']), d.item('name', `${surname} ${given}`), gap(r, 3, 6), 'Sexe : ', female ? 'F' : 'M', gap(r, 3, 6), 'Né(e) le : ', d.item('dob', writtenDate(r, 'fr', b)));
    const niss = more.niss(r, b);
    d.line(r.pick(['N° national', 'N° de registre national', 'Registre national', 'NISS', 'N° NISS', 'RN', 'N° RN', 'Numéro national']), r.pick([' : ', ': ', '\t']), d.item('id', r.chance(0.5) ? niss : niss.replace(/[.\-]/g, '')), gap(r, 3, 6),
      'Mutualité : ', r.pick(['319 Solidaris', '216 MC', '509 Partenamut']), gap(r, 2, 4), r.pick(['N° d\'affiliation', 'N° d\'inscription', 'N° de membre', 'N° mutuelle']), ' : ', d.item('id', `${r.digits(3)}/${r.digits(7)}`));
    const box = r.pick([` bte ${r.int(1, 30)}`, ` boîte ${r.int(1, 30)}`, `/${r.int(1, 9)}`, ` bus ${r.int(1, 9)}`, '']);
    d.line('Adresse', r.pick([' : ', '\t']), d.item('address', `${r.pick([...fr.beStreets, 'Rue des Tanneurs', 'Place Saint-Lambert', 'Boulevard d\'Avroy'])} ${r.int(1, 250)}${box}, ${r.chance(0.3) ? 'B-' : ''}${cp} ${town}`));
    d.line(r.pick(['GSM', 'Tél.', 'Téléphone']), ' : ', d.item('phone', r.chance(0.5) ? `04${r.pick(['70', '77', '85', '96'])} ${r.digits(2, false)} ${r.digits(2, false)} ${r.digits(2, false)}` : `04${r.pick(['70', '77', '85', '96'])}/${r.digits(2, false)}.${r.digits(2, false)}.${r.digits(2, false)}`));
    d.line('Médecin prescripteur : Dr ', r.pick(['Claes', 'Wouters', 'Lejeune']), ' — INAMI ', `1-${r.digits(5)}-${r.digits(2)}-${r.digits(3)}`, gap(r, 3, 6), 'Prélèvement : ', dmy(recent(r)));
    d.line(r.pick(['N° de demande', 'N° échantillon', 'Réf. labo', 'N° de requête']), ' : ', d.item('id', r.digits(10)));
    d.blank();
    for (const x of rows(r, frTable, r.int(6, 9))) d.result(cellRow(r, x, comma));
  },
  // Swiss hospital: AVS/AHV number with its dots or without, the insured card number, a case
  // number, "Case postale" and a town with its postal district (1211 Genève 4).
  chHopital(r, d) {
    const female = r.chance(0.5);
    const given = r.pick(fr.moreGiven[female ? 'f' : 'm']);
    const surname = r.pick([...fr.chSurnames, 'PERRIN', 'JACCARD', 'BÉGUIN']);
    const b = born(r);
    d.line(r.pick(['Hôpitaux Universitaires', 'CHUV — Laboratoires', 'Réseau hospitalier cantonal']), gap(r), 'Rapport d\'analyses');
    d.line(r.pick(['Nom / Prénom', 'Patient(e)', 'Nom, Prénom']), ' : ', d.item('name', `${surname}${r.chance(0.5) ? ',' : ''} ${given}`), gap(r, 3, 6), 'Date de naissance : ', d.item('dob', dmy(b, '.')));
    const ahv = more.ahv(r);
    d.line(r.pick(['N° AVS', 'No AVS', 'AVS', 'N° AVS/AHV', 'AHV-Nr.', 'N° d\'assuré AVS', 'NAVS13']), ' : ', d.item('id', r.chance(0.7) ? ahv : ahv.replace(/\./g, '')), gap(r, 3, 6),
      r.pick(['N° de cas', 'N° d\'épisode', 'N° patient', 'No de séjour', 'N° dossier']), ' : ', d.item('id', r.digits(8)));
    d.line(r.pick(['N° carte d\'assuré', 'N° d\'assuré', 'Carte d\'assuré', 'N° assuré LAMal']), ' : ', d.item('id', `80756${r.digits(15, false)}`), gap(r, 3, 6), 'Assurance : ', r.pick(['CSS', 'Groupe Mutuel', 'Assura']));
    const place = r.pick([['1211', 'Genève', ` ${r.int(1, 28)}`], ['1002', 'Lausanne', ''], ['2001', 'Neuchâtel', ''], ['1951', 'Sion', '']]);
    const line1 = r.chance(0.5) ? `Case postale ${r.int(10, 9999)}` : `${r.pick(fr.chStreets)} ${r.int(1, 90)}`;
    d.line('Adresse : ', d.item('address', `${line1}, ${place[0]} ${place[1]}${place[2]}`), gap(r, 3, 6), r.pick(['Natel', 'Tél. mobile', 'Portable']), ' : ', d.item('phone', r.chance(0.5) ? `07${r.pick(['6', '8', '9'])} ${r.digits(3, false)} ${r.digits(2, false)} ${r.digits(2, false)}` : `+41 ${r.pick(['76', '78', '79'])} ${r.digits(3, false)} ${r.digits(2, false)} ${r.digits(2, false)}`));
    d.line('Mandant : Dr méd. ', r.pick(['Aebischer', 'Rossier', 'Piguet']), ' (GLN 7601000', r.digits(6), ')', gap(r, 3, 6), 'Prélevé le : ', dmy(recent(r), '.'));
    d.blank();
    for (const x of rows(r, frTable, r.int(6, 9))) d.result(`${x.name}${gap(r, 3, 8)}${x.value}${gap(r, 3, 6)}${x.unit}${gap(r, 3, 6)}${x.lo}–${x.hi}`);
  },
  // Québec: the RAMQ number grouped and ungrouped under its labels, a file and requisition
  // number, "app." or "#" for the flat, the province in brackets or abbreviated, a postal code.
  qcHopital(r, d) {
    const female = r.chance(0.5);
    const given = r.pick(fr.moreGiven[female ? 'f' : 'm']);
    const surname = r.pick([...fr.qcSurnames, 'PELLETIER', 'OUELLET', 'LÉVESQUE']);
    const b = born(r);
    const [town, postcode] = r.pick([...fr.qcPlaces, ['Gatineau', 'J8Y 6S8'], ['Trois-Rivières', 'G9A 5C9']]);
    d.line(r.pick(['CHU — Université Laval', 'Hôpital Maisonneuve-Rosemont', 'CISSS de l\'Outaouais']), gap(r), 'Biochimie clinique');
    d.line('Nom : ', d.item('name', surname), gap(r, 3, 6), 'Prénom : ', d.item('name', given), gap(r, 3, 6), 'DDN : ', d.item('dob', writtenDate(r, 'qc', b)));
    const ramq = more.ramq(r, surname, given, b, female);
    d.line(r.pick(['RAMQ', 'N° RAMQ', 'No RAMQ', 'NAM', 'N° d\'assurance maladie', 'No assurance maladie', 'Carte soleil']), ' : ', d.item('id', r.chance(0.5) ? ramq : ramq.replace(/ /g, '')), gap(r, 3, 6),
      r.pick(['No dossier', 'N° de dossier', 'Dossier', 'MRN']), ' : ', d.item('id', r.digits(7)));
    const flat = r.pick([`, app. ${r.int(1, 40)}`, `, # ${r.int(1, 400)}`, `, appartement ${r.int(1, 40)}`, `-${r.int(1, 12)}`, '']);
    const province = r.pick([' (Québec)', ' (Qc)', ', QC', ' QC', ' Québec']);
    d.line('Adresse : ', d.item('address', `${r.int(100, 9999)}${flat}, ${r.pick(fr.qcStreets)}, ${town}${province} ${postcode}`));
    d.line(r.pick(['Tél. domicile', 'Tél.', 'Cellulaire', 'Téléphone']), ' : ', d.item('phone', r.pick([`(${r.pick(['514', '418', '819'])}) ${r.digits(3)}-${r.digits(4, false)}`, `${r.pick(['514', '438', '450'])} ${r.digits(3)}-${r.digits(4, false)}`, `${r.pick(['514', '418'])}-${r.digits(3)}-${r.digits(4, false)}`])));
    d.line(r.pick(['No de requête', 'N° requête', 'No d\'épisode', 'No de prélèvement']), ' : ', d.item('id', `${r.pick(['', 'R', 'M'])}${r.digits(9)}`), gap(r, 3, 6), 'Prélevé le : ', ymd(recent(r)), ' 07:45');
    d.blank();
    for (const x of rows(r, frTable, r.int(6, 9))) d.result(cellRow(r, x, comma));
  },
  // Moroccan laboratory: CIN / CNIE (letters then digits), CNSS / AMO numbers, an address of
  // residence, building and flat, quarter (Hay) and town, a +212 or 06 mobile.
  maLabo(r, d) {
    const female = r.chance(0.5);
    const given = r.pick(fr.maGiven[female ? 'f' : 'm']);
    const surname = r.pick(fr.maSurnames);
    const b = born(r);
    d.line(r.pick(['Laboratoire d\'Analyses Médicales Ibn Sina', 'Laboratoire Central — CHU Ibn Rochd', 'Polyclinique des Orangers']), gap(r), 'Biologie médicale');
    d.line(r.pick(['Nom et prénom', 'Nom & Prénom', 'Patient(e)', 'Nom / Prénom']), r.pick([' : ', ': ', '\t']), female ? r.pick(['Mme ', 'Mlle ', '']) : r.pick(['M. ', 'Mr ', '']), d.item('name', `${surname} ${given}`), gap(r, 3, 6), 'Âge : ', `${2026 - b.y} ans`);
    d.line(r.pick(['CIN', 'N° CIN', 'CNIE', 'N° CNIE', 'C.I.N', 'N° de la CIN', 'Carte nationale']), r.pick([' : ', ': ', ' N° ']), d.item('id', `${r.pick(['BE', 'BK', 'A', 'J', 'EE', 'BH'])}${r.digits(r.int(5, 6))}`), gap(r, 3, 6), 'Date de naissance : ', d.item('dob', writtenDate(r, 'fr', b)));
    d.line(r.pick(['N° CNSS', 'N° d\'immatriculation CNSS', 'N° AMO', 'Matricule AMO', 'N° d\'affiliation', 'N° CNOPS', 'N° mutuelle']), ' : ', d.item('id', r.digits(9)), gap(r, 3, 6), r.pick(['N° dossier', 'N° de dossier', 'Réf. dossier', 'Code patient']), ' : ', d.item('id', `${r.digits(2)}-${r.digits(5)}`));
    const addr = r.pick([
      () => `Résidence ${r.pick(['Al Amal', 'Les Jardins', 'Nassim'])}, Imm ${r.int(1, 40)}, Appt ${r.int(1, 30)}, ${r.pick(['Hay Riad', 'Hay Nahda', 'Hay Hassani'])}, ${r.pick(['Rabat', 'Casablanca'])}`,
      () => `${r.int(1, 300)}, ${r.pick(['Bd Zerktouni', 'Boulevard Mohammed V', 'Avenue Hassan II', 'Rue Ibn Batouta'])}, ${r.pick(['20000 Casablanca', '10000 Rabat', '40000 Marrakech'])}`,
      () => `Lot. ${r.pick(['Al Wifaq', 'Essalam', 'Al Qods'])} n° ${r.int(1, 900)}, ${r.pick(['Témara', 'Salé', 'Agadir'])}`,
      () => `Quartier ${r.pick(['Maârif', 'Gauthier', 'Guéliz'])}, Rue ${r.int(1, 60)} n° ${r.int(1, 99)}, ${r.pick(['Casablanca', 'Marrakech'])}`,
    ])();
    d.line('Adresse', r.pick([' : ', '\t']), d.item('address', addr));
    d.line(r.pick(['Tél', 'GSM', 'Tél. portable', 'Téléphone']), ' : ', d.item('phone', r.pick([`06${r.digits(2, false)} ${r.digits(2, false)} ${r.digits(2, false)} ${r.digits(2, false)}`.replace(/^(\d{2})(\d{2})/, '$1 $2'), `+212 6 ${r.digits(2, false)} ${r.digits(2, false)} ${r.digits(2, false)} ${r.digits(2, false)}`, `+212 6${r.digits(2, false)}-${r.digits(6, false)}`, `07 ${r.digits(2, false)} ${r.digits(2, false)} ${r.digits(2, false)} ${r.digits(2, false)}`])));
    d.line('Prescripteur : Dr ', r.pick(['Benjelloun', 'Alaoui', 'Tazi']), gap(r, 3, 6), 'Prélevé le : ', dmy(recent(r)));
    d.blank();
    for (const x of rows(r, frTable, r.int(6, 9))) d.result(`${x.name}${gap(r, 3, 8)}${comma(x.value)} ${x.unit}${gap(r, 3, 8)}${comma(x.lo)} - ${comma(x.hi)}`);
  },
  // West African clinic (Senegal, Côte d'Ivoire, Mali): Prénoms before Nom, a national identity
  // card number, quarter / villa / lot addresses with a BP, +221 / +225 mobiles in pairs.
  afLabo(r, d) {
    const female = r.chance(0.5);
    const given = r.pick(fr.afGiven[female ? 'f' : 'm']);
    const surname = r.pick(fr.afSurnames);
    const b = born(r);
    const where = r.pick(['sn', 'ci', 'ml']);
    d.line(r.pick(['Laboratoire Bio 24', 'Hôpital Principal', 'CHU de Treichville', 'Clinique Pasteur']), gap(r), 'Compte rendu d\'analyses');
    d.line(r.pick(['Prénom(s)', 'Prénoms']), r.pick([' : ', '\t']), d.item('name', given), gap(r, 3, 6), 'Nom', r.pick([' : ', '\t']), d.item('name', surname), gap(r, 3, 6), 'Sexe : ', female ? 'F' : 'M');
    d.line('Né(e) le : ', d.item('dob', writtenDate(r, 'fr', b)), r.chance(0.5) ? ` à ${r.pick(['Thiès', 'Bouaké', 'Ségou'])}` : '', gap(r, 3, 6),
      r.pick(['N° CNI', 'N° carte d\'identité', 'CNI', 'N° pièce d\'identité', 'N° NINA', 'N° CMU']), ' : ', d.item('id', where === 'sn' ? `${r.int(1, 2)} ${r.digits(3)} ${b.y} ${r.digits(5)}` : where === 'ci' ? `C ${r.digits(4)} ${r.digits(4)}` : r.digits(15)));
    d.line(r.pick(['N° dossier', 'N° patient', 'Dossier n°', 'N° d\'ordre', 'Matricule']), ' : ', d.item('id', `${r.digits(4)}/${r.int(24, 26)}`), gap(r, 3, 6), 'Service : Médecine interne');
    const addr = where === 'sn'
      ? r.pick([`Sicap Liberté ${r.int(1, 6)}, Villa n° ${r.int(1, 9999)}, Dakar`, `Cité ${r.pick(['Keur Gorgui', 'Mixta', 'Djily Mbaye'])}, Villa ${r.int(1, 400)}, BP ${r.int(1000, 9999)} Dakar`, `Quartier ${r.pick(['Mermoz', 'Ouakam', 'Médina'])}, Rue ${r.int(1, 99)} x ${r.int(1, 99)}, Dakar`])
      : where === 'ci'
        ? r.pick([`Cocody Angré ${r.int(7, 9)}e tranche, lot ${r.int(1, 900)}, 01 BP ${r.int(100, 9999)} Abidjan 01`, `Yopougon ${r.pick(['Maroc', 'Selmer'])}, îlot ${r.int(1, 90)} lot ${r.int(1, 90)}, Abidjan`])
        : `Quartier ${r.pick(['Hippodrome', 'Badalabougou', 'ACI 2000'])}, Rue ${r.int(100, 999)}, Porte ${r.int(1, 99)}, Bamako`;
    d.line(r.pick(['Adresse', 'Domicile', 'Lieu de résidence']), ' : ', d.item('address', addr));
    const phone = where === 'sn' ? r.pick([`+221 7${r.pick(['0', '6', '7', '8'])} ${r.digits(3)} ${r.digits(2)} ${r.digits(2)}`, `7${r.pick(['0', '6', '7', '8'])} ${r.digits(3)} ${r.digits(2)} ${r.digits(2)}`])
      : where === 'ci' ? r.pick([`+225 07 ${r.digits(2)} ${r.digits(2)} ${r.digits(2)} ${r.digits(2)}`, `05 ${r.digits(2)} ${r.digits(2)} ${r.digits(2)} ${r.digits(2)}`]) : `+223 ${r.pick(['66', '76', '79'])} ${r.digits(2)} ${r.digits(2)} ${r.digits(2)}`;
    d.line(r.pick(['Tél', 'Téléphone', 'Contact', 'Cel']), ' : ', d.item('phone', phone), gap(r, 3, 6), 'Médecin : Dr ', r.pick(['Ndiaye', 'Traoré', 'Koffi']));
    d.line('Date de prélèvement : ', dmy(recent(r)));
    d.blank();
    for (const x of rows(r, frTable, r.int(6, 9))) d.result(`${x.name}${gap(r, 3, 8)}${comma(x.value)}${gap(r, 2, 4)}${x.unit}${gap(r, 3, 8)}[${comma(x.lo)} - ${comma(x.hi)}]`);
  },
};

// ---------------------------------------------------------------- Spanish
const esTable = [
  ['Glucosa', 'mg/dL', '74', '106', 0], ['Urea', 'mg/dL', '17', '43', 0], ['Creatinina', 'mg/dL', '0.51', '0.95', 2], ['Colesterol HDL', 'mg/dL', '40', '90', 0],
  ['Colesterol LDL', 'mg/dL', '0', '130', 0], ['Hierro', 'µg/dL', '33', '193', 0], ['Ferritina', 'ng/mL', '13', '150', 0], ['Hemoglobina', 'g/dL', '12.0', '15.5'],
  ['Hematocrito', '%', '36', '46', 0], ['Leucocitos', '10^3/µL', '4.0', '11.0'], ['TSH', 'µUI/mL', '0.35', '4.94', 2], ['Hemoglobina glicosilada', '%', '4.0', '5.6'],
];
const es = {
  given: { f: ['María José', 'Ana Belén', 'Guadalupe', 'Valentina', 'Luz Marina', 'Florencia'], m: ['Juan Carlos', 'Francisco Javier', 'Santiago', 'Mateo', 'Luis Fernando', 'Agustín'] },
  surnames: ['RUIZ DE LA TORRE', 'GONZÁLEZ', 'PÉREZ', 'DEL CASTILLO', 'MARTÍNEZ', 'LÓPEZ', 'RESTREPO', 'GÓMEZ', 'IBARRA', 'DE LOS SANTOS', 'SÁNCHEZ'],
  esPlaces: [['28013', 'Madrid'], ['08036', 'Barcelona'], ['41003', 'Sevilla'], ['50001', 'Zaragoza']],
  mxPlaces: [['Col. Roma Norte', '06700', 'CDMX'], ['Col. Narvarte Poniente', '03020', 'Ciudad de México'], ['Col. Providencia', '44630', 'Guadalajara, Jal.']],
  arPlaces: [['CABA', 'C1043AAZ'], ['Córdoba', 'X5000'], ['Rosario', 'S2000']],
  coPlaces: ['Bogotá D.C.', 'Medellín', 'Cali'],
};
const esTel = (r) => r.pick([
  () => `6${r.digits(2, false)} ${r.digits(2, false)} ${r.digits(2, false)} ${r.digits(2, false)}`,
  () => `+34 6${r.digits(2, false)} ${r.digits(3, false)} ${r.digits(3, false)}`,
  () => `91 ${r.digits(3, false)} ${r.digits(2, false)} ${r.digits(2, false)}`,
])();

const esLayouts = {
  // Spanish discharge report: Paciente with D./Dña., two surnames, CIP, NHC, C/ street, 3º B.
  esAlta(r, d) {
    const female = r.chance(0.5);
    const given = r.pick(es.given[female ? 'f' : 'm']);
    const [a1, a2] = r.shuffle(es.surnames);
    const [cp, town] = r.pick(es.esPlaces);
    const b = born(r);
    d.line('Servicio Madrileño de Salud', gap(r), 'INFORME DE ALTA HOSPITALARIA');
    d.line('Paciente: ', female ? r.pick(['Dña. ', 'D.ª ', 'Sra. ']) : r.pick(['D. ', 'Sr. ']), d.item('name', `${cap(given)} ${a1} ${a2}`));
    d.line('NHC: ', d.item('id', r.digits(7)), gap(r, 3, 6), 'CIP: ', d.item('id', `${a1.normalize('NFD').replace(/[^A-Z]/g, '').slice(0, 2)}${a2.normalize('NFD').replace(/[^A-Z]/g, '').slice(0, 2)}${pad(b.y % 100)}${pad(b.m)}${pad(b.d)}${r.digits(3, false)}`),
      gap(r, 3, 6), 'DNI: ', d.item('id', ids.dni(r)));
    d.line('Fecha de nacimiento: ', d.item('dob', writtenDate(r, 'es', b)), gap(r, 3, 6), 'Edad: ', `${2026 - b.y} años`);
    const street = r.pick([
      () => `C/ Mayor, ${r.int(1, 99)}, ${r.int(1, 9)}º ${r.pick(['A', 'B', 'C'])}`,
      () => `Avda. de la Constitución ${r.int(1, 200)}, ${r.int(1, 9)}º ${r.pick(['izq.', 'dcha.'])}`,
      () => `Pza. de España ${r.int(1, 20)}, bajo`,
      () => `C/ de Toledo ${r.int(1, 150)}, esc. ${r.int(1, 3)}, ${r.int(1, 9)}º ${r.int(1, 4)}ª`,
    ])();
    d.line('Domicilio: ', d.item('address', `${street}, ${cp} ${town}`));
    d.line('Tfno.: ', d.item('phone', esTel(r)), gap(r, 3, 6), 'Fecha de ingreso: ', dmy(recent(r)), gap(r, 3, 6), 'Fecha de alta: ', dmy(recent(r)));
    d.blank();
    d.line('Motivo de ingreso: descompensación diabética.');
    d.line('Analítica al ingreso:');
    for (const x of rows(r, esTable, r.int(5, 8))) d.result(`${x.name}: ${comma(x.value)} ${x.unit} (${comma(x.lo)} - ${comma(x.hi)})`);
    const prev = dmy(recent(r));
    d.result(`HbA1c previa del ${prev}: 9,2 %`, prev);
    d.line(`Se explica a ${female ? 'la paciente' : 'el paciente'} y a su familia el tratamiento al alta.`);
  },
  // Andalusian primary-care report: NUHSA, Población, two phones, a person to contact.
  esAndalucia(r, d) {
    const female = r.chance(0.5);
    const given = r.pick(es.given[female ? 'f' : 'm']);
    const [a1, a2] = r.shuffle(es.surnames);
    const b = born(r);
    d.line('Servicio Andaluz de Salud', gap(r), 'Centro de Salud Polígono Sur');
    d.line('Usuario/a: ', d.item('name', `${cap(given)} ${cap(a1)} ${cap(a2)}`));
    d.line('NUHSA: ', d.item('id', `AN${r.digits(10)}`), gap(r, 3, 6), 'DNI/NIF: ', d.item('id', ids.dni(r)), gap(r, 3, 6), 'Fecha de nacimiento: ', d.item('dob', writtenDate(r, 'es', b)));
    d.line('Domicilio: ', d.item('address', `C/ ${r.pick(['Feria', 'Betis', 'Sierpes'])}, ${r.int(1, 90)}, ${r.int(1, 5)}º ${r.pick(['A', 'B', 'dcha.'])}`), gap(r, 3, 6), 'Población: ', d.item('address', 'Sevilla'), gap(r, 3, 6), 'C.P.: ', d.item('address', `410${r.digits(2, false)}`));
    d.line('Teléfono 1: ', d.item('phone', `95${r.digits(1, false)} ${r.digits(2, false)} ${r.digits(2, false)} ${r.digits(2, false)}`), gap(r, 3, 6), 'Teléfono 2: ', d.item('phone', `6${r.digits(2, false)} ${r.digits(3, false)} ${r.digits(3, false)}`));
    d.line('Persona de contacto: ', d.item('name', `${r.pick(es.given.f)} ${cap(a2)}`));
    d.blank();
    for (const x of rows(r, esTable, r.int(5, 8))) d.result(cellRow(r, x, comma));
  },
  // Spanish prescription: receta with patient line, TSI, NSS and a landline.
  esReceta(r, d) {
    const female = r.chance(0.5);
    const given = r.pick(es.given[female ? 'f' : 'm']);
    const [a1, a2] = r.shuffle(es.surnames);
    const b = born(r);
    d.line('RECETA MÉDICA', gap(r), 'Sistema Nacional de Salud');
    d.line('Apellidos, Nombre: ', d.item('name', `${a1} ${a2}, ${given.toUpperCase()}`));
    d.line('Año de nacimiento: ', d.item('dob', String(b.y)), gap(r, 3, 6), 'Nº Tarjeta Sanitaria: ', d.item('id', `BBBB${r.digits(6)}${r.digits(6, false)}`));
    const n = ids.nuss(r);
    d.line('Nº afiliación SS: ', d.item('id', `${n.slice(0, 2)} ${n.slice(2, 10)} ${n.slice(10)}`));
    d.line('Medicamento: Metformina 850 mg, 1 comprimido cada 12 horas');
    d.result('Glucemia basal 142 mg/dL, HbA1c 7,4 %');
    d.line('Prescriptor: Dra. Elena Navarro, Nº Colegiado 282812345');
    d.line(`Fecha de prescripción: ${dmy(recent(r))}`);
  },
  // Mexican hospital: "HERNÁNDEZ LÓPEZ, JUAN CARLOS", expediente, RFC, colonia, C.P., +52 phone.
  mxHospital(r, d) {
    const female = r.chance(0.5);
    const given = r.pick(es.given[female ? 'f' : 'm']);
    const [a1, a2] = r.shuffle(es.surnames);
    const [col, cp, city] = r.pick(es.mxPlaces);
    const b = born(r);
    d.line('Hospital Ángeles Metropolitano', gap(r), 'Laboratorio Clínico');
    d.line('Nombre del paciente: ', d.item('name', `${a1} ${a2}, ${given.toUpperCase()}`), gap(r, 3, 6), 'Expediente: ', d.item('id', r.digits(6)));
    d.line('Fecha de nacimiento: ', d.item('dob', writtenDate(r, 'es', b)), gap(r, 3, 6), 'RFC: ', d.item('id', more.rfc(r, a1, a2, given, b)));
    d.line('Domicilio: ', d.item('address', `Calle ${r.pick(['Durango', 'Orizaba', 'Xola', 'Morelos'])} ${r.int(10, 500)} Int. ${r.int(1, 12)}, ${col}`), ', C.P. ', d.item('address', `${cp}, ${city}`));
    d.line('Tel.: ', d.item('phone', r.chance(0.5) ? `+52 55 ${r.digits(4, false)} ${r.digits(4, false)}` : `55 ${r.digits(4, false)} ${r.digits(4, false)}`), gap(r, 3, 6), 'Médico tratante: Dr. Ortega');
    d.line('Fecha de toma: ', dmy(recent(r)), gap(r, 3, 6), 'Folio: ', d.item('id', `${r.digits(4)}-${r.digits(6, false)}`));
    d.blank();
    d.line('ESTUDIO', cell(r), 'RESULTADO', cell(r), 'UNIDADES', cell(r), 'VALORES DE REFERENCIA');
    for (const x of rows(r, esTable, r.int(6, 9))) d.result(cellRow(r, x));
  },
  // Argentine laboratory: Apellido y Nombre, DNI with dots, CUIL, Piso / Dto., +54 9 11 mobile.
  arLab(r, d) {
    const female = r.chance(0.5);
    const given = r.pick(es.given[female ? 'f' : 'm']);
    const [a1] = r.shuffle(es.surnames);
    const [town, cp] = r.pick(es.arPlaces);
    const b = born(r);
    const dniNumber = `${r.int(20, 45)}${r.digits(6, false)}`;
    d.line('Laboratorio Hidalgo', gap(r), 'Análisis Clínicos');
    d.line('Apellido y Nombre: ', d.item('name', `${a1}, ${given}`));
    d.line('DNI: ', d.item('id', `${dniNumber.slice(0, 2)}.${dniNumber.slice(2, 5)}.${dniNumber.slice(5)}`), gap(r, 3, 6), 'CUIL: ', d.item('id', more.cuil(r, dniNumber, female)));
    d.line('F. Nac.: ', d.item('dob', writtenDate(r, 'es', b)), gap(r, 3, 6), 'Obra social: OSDE', gap(r, 3, 6), 'Nº afiliado: ', d.item('id', `${r.digits(8)}/${r.digits(2, false)}`));
    d.line('Domicilio: ', d.item('address', `Av. ${r.pick(['Corrientes', 'Santa Fe', 'Rivadavia'])} ${r.int(100, 5000)}, Piso ${r.int(1, 12)} Dto. ${r.pick(['A', 'B', 'C'])}, ${town} (${cp})`));
    d.line('Cel.: ', d.item('phone', r.chance(0.5) ? `11 ${r.digits(4)}-${r.digits(4, false)}` : `+54 9 11 ${r.digits(4)}-${r.digits(4, false)}`));
    d.line('Fecha: ', dmy(recent(r)), gap(r, 3, 6), 'Protocolo: ', d.item('id', r.digits(7)));
    d.blank();
    for (const x of rows(r, esTable, r.int(6, 9))) d.result(`${x.name}${'.'.repeat(r.int(3, 12))} ${comma(x.value)} ${x.unit}${gap(r, 3, 6)}VR: ${comma(x.lo)} - ${comma(x.hi)}`);
  },
  // Colombian laboratory: Paciente, CC document number with dots, Calle 72 # 10-34 Apto 501.
  coLab(r, d) {
    const female = r.chance(0.5);
    const given = r.pick(es.given[female ? 'f' : 'm']);
    const [a1, a2] = r.shuffle(es.surnames);
    const b = born(r);
    const cc = `${r.int(1, 1)}.0${r.digits(2, false)}.${r.digits(3, false)}.${r.digits(3, false)}`;
    d.line('Laboratorio Clínico Colsanitas', gap(r), 'Sede Calle 100');
    d.line('Paciente: ', d.item('name', `${cap(given)} ${cap(a1)} ${cap(a2)}`), gap(r, 3, 6), 'Documento: CC ', d.item('id', cc));
    d.line('Fecha Nacimiento: ', d.item('dob', writtenDate(r, 'es', b)), gap(r, 3, 6), 'Sexo: ', female ? 'Femenino' : 'Masculino', gap(r, 3, 6), 'EPS: Sura');
    d.line('Dirección: ', d.item('address', `${r.pick(['Calle', 'Carrera', 'Cra.', 'Cl.'])} ${r.int(1, 150)} # ${r.int(1, 99)}-${r.int(1, 99)} Apto ${r.int(101, 1504)}, ${r.pick(es.coPlaces)}`));
    d.line('Celular: ', d.item('phone', `3${r.digits(2, false)} ${r.digits(3, false)} ${r.digits(4, false)}`), gap(r, 3, 6), 'Orden: ', d.item('id', r.digits(9)));
    d.blank();
    for (const x of rows(r, esTable, r.int(6, 9))) d.result(cellRow(r, x));
    const prev = dmy(recent(r));
    d.result(`Control anterior ${prev}: Glucosa 118 mg/dL`, prev);
  },
  // Spanish specialist letter: "A/A" addressee with a one-letter title, a "C/" street under the name,
  // the postcode line, a salutation that repeats the surname.
  esCartaAA(r, d) {
    const female = r.chance(0.5);
    const given = r.pick(es.given[female ? 'f' : 'm']);
    const [a1, a2] = r.shuffle(es.surnames);
    const [cp, town] = r.pick(es.esPlaces);
    d.line('Hospital Universitario Río Hortega', gap(r), 'Servicio de Endocrinología');
    d.blank();
    d.line(r.pick(['A/A ', 'A la atención de ']), female ? r.pick(['Dña. ', 'D.ª ']) : 'D. ', d.item('name', `${cap(given)} ${a1} ${a2}`));
    d.line(d.item('address', `C/ ${r.pick(['San Bernardo', 'Ronda de Toledo', 'Mayor', 'de la Paz'])} ${r.int(1, 160)}, ${r.int(1, 9)}º${r.pick(['A', 'B', 'C', ' izq.', ' dcha.'])}`));
    d.line(d.item('address', `${cp} ${town}`));
    d.blank();
    d.line(`Estimado/a ${female ? 'Sra.' : 'Sr.'} ${d.item('name', a1.split(' ').pop())}:`);
    d.line('Le remitimos los resultados de su analítica de control:');
    for (const x of rows(r, esTable, r.int(4, 7))) d.result(`${x.name}${gap(r, 2, 4)}${comma(x.value)}${gap(r, 2, 4)}${x.unit}${gap(r, 2, 4)}${comma(x.lo)} - ${comma(x.hi)}`);
    d.line('Atentamente, Dr. Julián Herrero');
  },
  // Mexican registration row: split name cells (Apellido paterno, Apellido materno, Nombre(s)), the
  // phone before the address, a boulevard or causeway with its colonia, the C.P. before the results.
  mxCeldas(r, d) {
    const female = r.chance(0.5);
    const given = r.pick(es.given[female ? 'f' : 'm']);
    const [a1, a2] = r.shuffle(es.surnames.filter((x) => !x.includes(' ')));
    const b = born(r);
    d.line('LABORATORIO MÉDICO DEL CHOPO', gap(r), 'Sucursal Satélite');
    d.line('Apellido paterno', cell(r), d.item('name', a1), cell(r), 'Apellido materno', cell(r), d.item('name', a2), cell(r), 'Nombre(s)', cell(r), d.item('name', given.toUpperCase()));
    d.line('Fecha de nacimiento', cell(r), d.item('dob', writtenDate(r, 'es', b)), cell(r), 'Sexo', cell(r), female ? 'F' : 'M');
    d.line('Teléfono', cell(r), d.item('phone', `+52 ${r.pick(['55', '33', '81'])} ${r.digits(4, false)} ${r.digits(4, false)}`));
    d.line('Domicilio', cell(r), d.item('address', `${r.pick(['Blvd. Adolfo López Mateos', 'Calz. de Tlalpan', 'Av. Insurgentes Sur', 'Calle Orizaba'])} No. ${r.int(10, 3000)}, Col. ${r.pick(['Portales', 'Del Carmen', 'Roma Norte', 'Centro'])}`), cell(r), 'C.P.', cell(r), d.item('address', r.pick(['03300', '04100', '06700', '44100'])));
    for (const x of rows(r, esTable, r.int(5, 8))) d.result(cellRow(r, x));
  },
  // Chilean laboratory: RUT with its check character, Pasaje and comuna, a mobile with +56 9.
  clLab(r, d) {
    const female = r.chance(0.5);
    const given = r.pick(es.given[female ? 'f' : 'm']);
    const [a1, a2] = r.shuffle(es.surnames.filter((x) => !x.includes(' ')));
    const b = born(r);
    d.line('Laboratorio Clínico Red Salud', gap(r), 'Informe de resultados');
    d.line('Paciente: ', d.item('name', `${a1} ${a2} ${given.toUpperCase()}`), gap(r, 3, 6), 'RUT: ', d.item('id', more.rut(r)));
    d.line('Fecha Nac.: ', d.item('dob', writtenDate(r, 'es', b)), gap(r, 3, 6), 'Edad: ', `${2026 - b.y} años`);
    d.line('Dirección: ', d.item('address', `${r.pick(['Pasaje Los Aromos', 'Avenida Grecia', 'Calle Irarrázaval'])} ${r.int(100, 4000)}, ${r.pick(['Ñuñoa', 'Providencia', 'La Florida'])}`), gap(r, 3, 6), 'Celular: ', d.item('phone', `+56 9 ${r.digits(4, false)} ${r.digits(4, false)}`));
    d.blank();
    for (const x of rows(r, esTable, r.int(5, 8))) d.result(cellRow(r, x, comma));
  },
};

// ---------------------------------------------------------------- Portuguese
const ptTable = [
  ['Glicose', 'mg/dL', '70', '99', 0], ['Ureia', 'mg/dL', '15', '45', 0], ['Creatinina', 'mg/dL', '0.60', '1.10', 2], ['Hemoglobina', 'g/dL', '12.0', '16.0'],
  ['Hematócrito', '%', '36', '48', 0], ['Leucócitos', '/mm³', '4000', '11000', 0], ['Colesterol total', 'mg/dL', '0', '190', 0], ['Triglicerídeos', 'mg/dL', '0', '150', 0],
  ['TSH', 'µUI/mL', '0.45', '4.50', 2], ['Vitamina B12', 'pg/mL', '211', '911', 0], ['Ferritina', 'ng/mL', '22', '322', 0], ['PCR', 'mg/L', '0', '5', 0],
];
const pt = {
  given: { f: ['Maria das Graças', 'Ana Luísa', 'Conceição', 'Francisca', 'Beatriz'], m: ['João Pedro', 'António Manuel', 'Sebastião', 'Luís Miguel', 'Raimundo'] },
  surnames: ['DOS SANTOS', 'FERREIRA DA SILVA', 'DE OLIVEIRA', 'NASCIMENTO', 'CARVALHO', 'DA COSTA PINTO', 'GONÇALVES', 'MAGALHÃES'],
  brPlaces: [['Consolação', 'São Paulo', 'SP', '01310-100'], ['Boa Viagem', 'Recife', 'PE', '51020-000'], ['Savassi', 'Belo Horizonte', 'MG', '30140-071']],
  brStreets: ['Rua Augusta', 'Av. Paulista', 'Rua dos Navegantes', 'Rua Pernambuco'],
  ptPlaces: [['4000-123', 'Porto'], ['1700-097', 'Lisboa'], ['3000-214', 'Coimbra'], ['4700-328', 'Braga']],
  ptStreets: ['Rua de Santa Catarina', 'Avenida da Liberdade', 'Travessa do Carmo', 'Rua Dr. António José de Almeida'],
  moreGiven: { f: ['Ana Paula', 'Josefa', 'Luciana', 'Rita de Cássia', 'Margarida'], m: ['Domingos', 'Nelson', 'Rodrigo', 'Francisco José', 'Tiago'] },
  moreSurnames: ['PEREIRA LIMA', 'ALVES', 'DE SOUSA', 'RIBEIRO', 'CAVALCANTI', 'TEIXEIRA', 'DO NASCIMENTO', 'VASCONCELOS'],
  afGiven: { f: ['Esperança', 'Luzia', 'Graça', 'Teresa', 'Albertina'], m: ['Domingos', 'Armando', 'Celestino', 'Joaquim', 'Agostinho'] },
  afSurnames: ['MUTOLA', 'CHISSANO', 'NETO', 'KIALA', 'MACUÁCUA', 'TEMBE', 'CANGANJO', 'SAMBO'],
};

const ptLayouts = {
  // Brazilian laboratory report (laudo): Sra. and particles, prontuário, CPF, Rua nº apto Bairro, CEP, +55 mobile.
  brLaudo(r, d) {
    const female = r.chance(0.6);
    const given = r.pick(pt.given[female ? 'f' : 'm']);
    const surname = r.pick(pt.surnames);
    const [bairro, city, uf, cep] = r.pick(pt.brPlaces);
    const b = born(r);
    d.line('Laboratório Fleury', gap(r), 'Laudo de Exames');
    d.line('Paciente: ', female ? 'Sra. ' : 'Sr. ', d.item('name', `${given} ${cap(surname)}`), gap(r, 3, 6), 'Prontuário: ', d.item('id', `${r.digits(6)}-${r.digits(1, false)}`));
    const cpf = ids.cpf(r);
    d.line('CPF: ', d.item('id', `${cpf.slice(0, 3)}.${cpf.slice(3, 6)}.${cpf.slice(6, 9)}-${cpf.slice(9)}`), gap(r, 3, 6), 'Data de Nascimento: ', d.item('dob', writtenDate(r, 'pt', b)));
    d.line('Endereço: ', d.item('address', `${r.pick(pt.brStreets)}, nº ${r.int(10, 2500)}, apto ${r.int(11, 180)}, ${bairro}, ${city} - ${uf}`), ', CEP ', d.item('address', cep));
    d.line('Telefone: ', d.item('phone', r.chance(0.5) ? `+55 (${r.pick(['11', '81', '31'])}) 9${r.digits(4, false)}-${r.digits(4, false)}` : `(${r.pick(['11', '81', '31'])}) 3${r.digits(3, false)}-${r.digits(4, false)}`));
    d.line('Data da coleta: ', dmy(recent(r)), gap(r, 3, 6), 'Médico: Dra. Renata Campos — CRM-SP 98765');
    d.blank();
    for (const x of rows(r, ptTable, r.int(6, 9))) d.result(`${x.name}${'.'.repeat(r.int(3, 10))}: ${comma(x.value)} ${x.unit}${gap(r, 3, 6)}Valor de referência: ${comma(x.lo)} a ${comma(x.hi)}`);
    const prev = dmy(recent(r));
    d.result(`Resultado anterior em ${prev}: 112 mg/dL`, prev);
  },
  // Brazilian radiology report: name in capitals, RG, CNS, date of birth in words.
  brRadiologia(r, d) {
    const female = r.chance(0.5);
    const given = r.pick(pt.given[female ? 'f' : 'm']);
    const surname = r.pick(pt.surnames);
    const b = born(r);
    d.line('CENTRO DE DIAGNÓSTICO POR IMAGEM', gap(r), 'Ultrassonografia');
    d.line('Nome: ', d.item('name', `${given.toUpperCase()} ${surname}`), gap(r, 3, 6), 'Idade: ', `${2026 - b.y} anos`);
    const rg = ids.rg(r);
    const cns = ids.cns(r);
    d.line('RG: ', d.item('id', `${rg.slice(0, 2)}.${rg.slice(2, 5)}.${rg.slice(5, 8)}-${rg.slice(8)}`), gap(r, 3, 6), 'CNS: ', d.item('id', `${cns.slice(0, 3)} ${cns.slice(3, 7)} ${cns.slice(7, 11)} ${cns.slice(11)}`));
    d.line('Nascimento: ', d.item('dob', writtenDate(r, 'pt', b)), gap(r, 3, 6), 'Solicitante: Dr. Marcos Teixeira');
    d.line(`Exame realizado em ${dmy(recent(r))}`);
    d.blank();
    d.result('Fígado com dimensões normais, medindo 14,8 cm no lobo direito.');
    d.result('Rim direito mede 10,9 x 4,8 cm; rim esquerdo mede 11,2 x 5,1 cm.');
    d.result(`Nódulo tireoidiano de ${r.int(5, 14)} mm, TI-RADS 3.`);
    d.line('Impressão: exame dentro dos limites da normalidade.');
  },
  // Portuguese GP letter: Exmo. Sr. addressee block, Código Postal line, Nº Utente SNS, NIF, +351.
  ptCarta(r, d) {
    const female = r.chance(0.5);
    const given = r.pick(pt.given[female ? 'f' : 'm']);
    const surname = r.pick(pt.surnames);
    const [cp, town] = r.pick(pt.ptPlaces);
    const b = born(r);
    d.line('USF Ramalde — Unidade de Saúde Familiar');
    d.blank();
    d.line(female ? 'Exma. Sra. ' : 'Exmo. Sr. ', d.item('name', `${given} ${cap(surname)}`));
    d.line(d.item('address', `${r.pick(pt.ptStreets)}, nº ${r.int(1, 400)}, ${r.int(1, 8)}º ${r.pick(['Esq.', 'Dto.', 'Frente'])}`));
    d.line(r.chance(0.5) ? 'Código Postal ' : '', d.item('address', `${cp} ${town}`));
    d.blank();
    d.line(`Matosinhos, ${recent(r).d} de ${months.pt[r.int(0, 11)]} de 2026`);
    d.line('Nº Utente SNS: ', d.item('id', r.digits(9)), gap(r, 3, 6), 'NIF: ', d.item('id', ids.nif(r)));
    d.line('Data de nascimento: ', d.item('dob', writtenDate(r, 'pt', b)), gap(r, 3, 6), 'Telemóvel: ', d.item('phone', `+351 9${r.pick(['1', '2', '3', '6'])}${r.digits(1, false)} ${r.digits(3, false)} ${r.digits(3, false)}`));
    d.blank();
    d.line(`${female ? 'Cara Senhora' : 'Caro Senhor'},`);
    d.line('Junto envio os resultados das análises:');
    for (const x of rows(r, ptTable, r.int(4, 7))) d.result(`${x.name}: ${comma(x.value)} ${x.unit} (${comma(x.lo)}-${comma(x.hi)})`);
    d.line('Com os melhores cumprimentos,');
    d.line('Dra. Inês Moreira, Médica de Família');
  },
  // Brazilian hemogram: white cells with four-digit reference ranges after /mm³, a mobile with the
  // 9 apart, a Logradouro line with its district, city/UF and CEP.
  brHemograma(r, d) {
    const female = r.chance(0.5);
    const given = r.pick(pt.given[female ? 'f' : 'm']);
    const surname = r.pick(pt.surnames);
    const [bairro, city, uf, cep] = r.pick(pt.brPlaces);
    const b = born(r);
    const cns = ids.cns(r);
    d.line('Hospital Municipal', gap(r), 'Laboratório de Análises Clínicas');
    d.line('Paciente: ', d.item('name', `${given.toUpperCase()} ${surname}`), gap(r, 3, 6), 'Nº Atendimento: ', d.item('id', r.digits(8)));
    d.line('Dt. Nasc.: ', d.item('dob', writtenDate(r, 'pt', b)), gap(r, 3, 6), 'CNS: ', d.item('id', `${cns.slice(0, 3)} ${cns.slice(3, 7)} ${cns.slice(7, 11)} ${cns.slice(11)}`));
    d.line('Celular', cell(r), d.item('phone', `(${r.pick(['11', '21', '71'])}) 9 ${r.digits(4, false)}-${r.digits(4, false)}`));
    d.line('Logradouro: ', d.item('address', `${r.pick(['R. Voluntários da Pátria', 'Av. Sete de Setembro', 'R. Barão de Itapetininga'])}, nº ${r.int(10, 999)}, ${r.pick(['casa 2', 'apto 302', 'fundos'])} - ${bairro}, ${city}/${uf}`), ' - CEP: ', d.item('address', cep));
    d.blank();
    d.line('Exame', cell(r), 'Resultado', cell(r), 'Unidade', cell(r), 'Referência');
    d.result(`Leucócitos${cell(r)}${r.int(3500, 11000)}${cell(r)}/mm³${cell(r)}4000-11000`);
    d.result(`Neutrófilos${cell(r)}${r.int(1500, 7500)}${cell(r)}/mm³${cell(r)}1800-7000`);
    d.result(`Linfócitos${cell(r)}${r.int(900, 4000)}${cell(r)}/mm³${cell(r)}1000-4500`);
    for (const x of rows(r, ptTable, r.int(3, 5))) d.result(cellRow(r, x, comma));
  },
  // Portuguese hospital sheet: N.º written with a dot before its labels, a Morada line with the house
  // number, floor and postcode after commas.
  ptFolha(r, d) {
    const female = r.chance(0.5);
    const given = r.pick(pt.given[female ? 'f' : 'm']);
    const surname = r.pick(pt.surnames);
    const [cp, town] = r.pick(pt.ptPlaces);
    const b = born(r);
    d.line('Centro Hospitalar Universitário', gap(r), 'Serviço de Patologia Clínica');
    d.line('Nome: ', d.item('name', `${given} ${cap(surname)}`), gap(r, 3, 6), 'N.º Processo: ', d.item('id', r.digits(7)));
    d.line('N.º SNS: ', d.item('id', r.digits(9)), gap(r, 3, 6), 'N.º de Utente: ', d.item('id', r.digits(9)), gap(r, 3, 6), 'Data de nascimento: ', d.item('dob', writtenDate(r, 'pt', b)));
    d.line('Morada: ', d.item('address', `${r.pick(pt.ptStreets)}, n.º ${r.int(1, 400)}, ${r.int(1, 8)}.º ${r.pick(['Esq.', 'Dto.', 'Frente'])}, ${cp} ${town}`));
    d.line('Telemóvel: ', d.item('phone', `9${r.pick(['1', '2', '3', '6'])}${r.digits(1, false)} ${r.digits(3, false)} ${r.digits(3, false)}`));
    d.blank();
    for (const x of rows(r, ptTable, r.int(5, 8))) d.result(`${x.name}${gap(r, 2, 5)}${comma(x.value)}${gap(r, 2, 5)}${x.unit}${gap(r, 2, 5)}${comma(x.lo)} - ${comma(x.hi)}`);
  },
  // Brazilian registration sheet: the address in its own cells (Endereço | Número | Complemento |
  // Bairro | Cidade | UF | CEP), RG with its issuing body, CPF, CNS, the health plan's card, guide
  // and order numbers, a barcode; the lab's own CNES number is not the patient's.
  brCadastro(r, d) {
    const female = r.chance(0.5);
    const given = r.pick(pt.moreGiven[female ? 'f' : 'm']);
    const surname = r.pick(pt.moreSurnames);
    const b = born(r);
    const [bairro, city, uf, cep] = r.pick([...pt.brPlaces, ['Vila Mariana', 'São Paulo', 'SP', '04101-000'], ['Jardim América', 'Ribeirão Preto', 'SP', '14020-260'], ['Pituba', 'Salvador', 'BA', '41810-011'], ['Aldeota', 'Fortaleza', 'CE', '60150-160']]);
    const sep = () => r.pick([': ', ' ', '\t', ':\t']);
    const num = () => r.pick(['Nº', 'N°', 'Nº.', 'N.º', 'No.', 'Número', 'Num.']);
    d.line(r.pick(['Laboratório São Lucas', 'Hospital Santa Casa de Misericórdia', 'Diagnósticos da América']), gap(r), `CNES ${r.digits(7)}`);
    d.line(r.pick(['Paciente', 'Nome do paciente', 'Nome', 'Cliente']), sep(), d.item('name', `${given} ${r.chance(0.5) ? surname : cap(surname)}`), gap(r, 3, 6), 'Sexo', sep(), female ? 'Feminino' : 'Masculino');
    if (r.chance(0.4)) d.line('Nome social', sep(), d.item('name', r.pick(['Alex', 'Luana', 'Kauê', 'Samira'])), gap(r, 3, 6), 'Nome da mãe', sep(), d.item('name', `${r.pick(['Rosângela', 'Terezinha', 'Marlene'])} ${cap(r.pick(pt.moreSurnames))}`));
    const rg = ids.rg(r);
    d.line('RG', sep(), d.item('id', `${rg.slice(0, 2)}.${rg.slice(2, 5)}.${rg.slice(5, 8)}-${rg.slice(8)}`), r.pick([` ${r.pick(['SSP/SP', 'SSP-SP', 'DETRAN/RJ', 'SSP/BA'])}`, '']), gap(r, 3, 6), 'CPF', sep(),
      d.item('id', (() => { const c = ids.cpf(r); return r.chance(0.7) ? `${c.slice(0, 3)}.${c.slice(3, 6)}.${c.slice(6, 9)}-${c.slice(9)}` : c; })()));
    const cns = ids.cns(r);
    d.line(r.pick(['CNS', 'Cartão SUS', `${num()} do Cartão SUS`, 'Cartão Nacional de Saúde', `${num()} CNS`]), sep(), d.item('id', r.chance(0.5) ? cns : `${cns.slice(0, 3)} ${cns.slice(3, 7)} ${cns.slice(7, 11)} ${cns.slice(11)}`), gap(r, 3, 6), 'Data de nascimento', sep(), d.item('dob', writtenDate(r, 'pt', b)));
    d.line('Convênio', sep(), r.pick(['Unimed', 'Bradesco Saúde', 'Amil', 'SulAmérica']), gap(r, 3, 6), r.pick(['Carteirinha', `${num()} da carteira`, `${num()} da carteirinha`, 'Matrícula', 'Cartão do convênio', 'Carteira']), sep(), d.item('id', `${r.digits(1)} ${r.digits(3)} ${r.digits(12)} ${r.digits(1, false)}`.replace(/ /g, r.chance(0.5) ? ' ' : '')));
    const cells = [
      [r.pick(['Endereço', 'Logradouro', 'Rua']), `${r.pick(['Rua', 'Av.', 'Avenida', 'Travessa', 'Alameda'])} ${r.pick(['Domingos de Morais', 'Sete de Setembro', 'das Palmeiras', 'Barão de Jaguara', 'Santos Dumont'])}`],
      [r.pick(['Número', 'Nº', 'Núm.']), String(r.int(10, 3999))],
      [r.pick(['Complemento', 'Compl.']), r.pick([`Apto ${r.int(11, 184)}`, `Bloco ${r.pick(['A', 'B', '2'])} Apto ${r.int(11, 184)}`, `Casa ${r.int(1, 9)}`, 'Fundos', `Sala ${r.int(1, 30)}`])],
      ['Bairro', bairro], ['Cidade', city], ['UF', uf], ['CEP', r.chance(0.7) ? cep : cep.replace('-', '')],
    ];
    if (r.chance(0.5)) {
      for (let i = 0; i < cells.length; i += 2) {
        const parts = [];
        for (const [label, value] of cells.slice(i, i + 2)) parts.push(label, sep(), d.item('address', value), gap(r, 3, 6));
        d.line(...parts);
      }
    } else {
      d.line(cells.map(([label]) => label).join('\t'));
      d.line(cells.map(([, value]) => d.item('address', value)).join('\t'));
    }
    d.line(r.pick(['Celular', 'Telefone', 'Tel.', 'Fone']), sep(), d.item('phone', r.pick([`(${r.pick(['11', '16', '71', '85'])}) 9${r.digits(4, false)}-${r.digits(4, false)}`, `${r.pick(['11', '16', '71', '85'])} 9${r.digits(4, false)}-${r.digits(4, false)}`, `(0${r.pick(['11', '71'])}) 9${r.digits(4, false)}-${r.digits(4, false)}`, `+55 ${r.pick(['11', '85'])} 9${r.digits(4, false)} ${r.digits(4, false)}`])));
    d.line(r.pick(['Guia', `${num()} da guia`, `${num()} do pedido`, 'Pedido', 'OS', `${num()} do atendimento`, 'Atendimento', 'Registro', 'Código de barras', 'Requisição']), sep(), d.item('id', r.digits(r.int(8, 12))), gap(r, 3, 6), 'Coleta', sep(), `${dmy(recent(r))} ${pad(r.int(6, 11))}:${pad(r.int(0, 59))}`);
    d.blank();
    for (const x of rows(r, ptTable, r.int(6, 9))) d.result(`${x.name}${cell(r)}${comma(x.value)}${cell(r)}${x.unit}${cell(r)}${comma(x.lo)} a ${comma(x.hi)}`);
    const prev = dmy(recent(r));
    d.result(`Resultado anterior (${prev}): ${comma('5.4')} %`, prev);
  },
  // Brazilian one-line address as forms run it together: street, number, flat and block, district,
  // city and state with a dash or slash, CEP with or without its hyphen; a name after "Sr(a)." and a
  // record (Prontuário / Registro / Matrícula) number.
  brLaudoLinha(r, d) {
    const female = r.chance(0.5);
    const given = r.pick(pt.moreGiven[female ? 'f' : 'm']);
    const surname = r.pick(pt.moreSurnames);
    const b = born(r);
    const [bairro, city, uf, cep] = r.pick([...pt.brPlaces, ['Centro', 'Curitiba', 'PR', '80010-000'], ['Copacabana', 'Rio de Janeiro', 'RJ', '22041-001'], ['Petrópolis', 'Porto Alegre', 'RS', '90460-000']]);
    d.line(r.pick(['LABORATÓRIO DE ANÁLISES CLÍNICAS', 'HOSPITAL UNIVERSITÁRIO', 'CLÍNICA DE IMAGEM']), gap(r), r.pick(['Laudo', 'Resultado de exames']));
    d.line(r.pick(['Sr(a).', 'Paciente:', 'Nome:', 'Paciente']), ' ', d.item('name', `${given} ${surname}`.toUpperCase()), gap(r, 3, 6), r.pick(['Prontuário', 'Registro', 'Matrícula', 'Nº Prontuário', 'Pront.']), r.pick([': ', ' ', ' nº ']), d.item('id', `${r.digits(r.int(5, 8))}${r.chance(0.4) ? `-${r.digits(1, false)}` : ''}`));
    d.line('Nascimento: ', d.item('dob', writtenDate(r, 'pt', b)), gap(r, 3, 6), 'Idade: ', `${2026 - b.y} anos`, gap(r, 3, 6), 'Médico solicitante: Dr. ', r.pick(['Paulo Mendes', 'Cláudia Rocha']), ' CRM ', `${r.digits(5)}/${uf}`);
    const street = `${r.pick(['Rua', 'R.', 'Av.', 'Avenida', 'Travessa', 'Tv.', 'Estrada', 'Rodovia'])} ${r.pick(['Marechal Deodoro', 'XV de Novembro', 'Nossa Senhora de Copacabana', 'Ipiranga', 'Dom Pedro II'])}`;
    const numberPart = r.pick([`, ${r.int(10, 3999)}`, `, nº ${r.int(10, 3999)}`, ` ${r.int(10, 3999)}`, `, n. ${r.int(10, 3999)}`, ', s/n']);
    const compl = r.pick(['', `, apto ${r.int(11, 184)}`, ` - Bloco ${r.pick(['A', 'C'])}, Apto ${r.int(11, 184)}`, `, casa ${r.int(1, 9)}`, `, ap. ${r.int(11, 184)}`]);
    const tail = r.pick([` - ${bairro} - ${city} - ${uf}`, `, ${bairro}, ${city}/${uf}`, ` - ${bairro}, ${city} - ${uf}`, `, Bairro ${bairro}, ${city} (${uf})`]);
    const cepText = r.pick([` - CEP ${cep}`, `, CEP: ${cep}`, ` CEP ${cep.replace('-', '')}`, ` - ${cep}`]);
    d.line('Endereço: ', d.item('address', `${street}${numberPart}${compl}${tail}${cepText}`));
    d.line(r.pick(['Tel.: ', 'Telefone: ', 'Contato: ', 'Cel.: ']), d.item('phone', `(${r.pick(['41', '21', '51'])}) ${r.chance(0.7) ? '9' : '3'}${r.digits(4, false)}-${r.digits(4, false)}`), r.chance(0.5) ? ` / ${d.item('phone', `(${r.pick(['41', '21', '51'])}) 3${r.digits(3, false)}-${r.digits(4, false)}`)}` : '');
    d.line(`Data da coleta: ${dmy(recent(r))}`, gap(r, 3, 6), `Liberado em: ${dmy(recent(r))}`);
    d.blank();
    for (const x of rows(r, ptTable, r.int(6, 9))) d.result(`${x.name}${'.'.repeat(r.int(2, 8))} ${comma(x.value)} ${x.unit}${gap(r, 3, 6)}(VR: ${comma(x.lo)} a ${comma(x.hi)})`);
  },
  // Portuguese hospital: Nº de Utente, NIF, Cartão de Cidadão with its check letters, the old BI,
  // process and episode numbers, an ADSE / SAMS beneficiary number; Morada with R/C or floor and
  // side, Localidade / Freguesia / Concelho / Distrito in their own fields.
  ptHospitalEpisodio(r, d) {
    const female = r.chance(0.5);
    const given = r.pick(pt.moreGiven[female ? 'f' : 'm']);
    const surname = r.pick(pt.moreSurnames);
    const b = born(r);
    const [cp, town, freguesia, concelho, distrito] = r.pick([['1000-001', 'Lisboa', 'Arroios', 'Lisboa', 'Lisboa'], ['4150-364', 'Porto', 'Lordelo do Ouro', 'Porto', 'Porto'], ['3810-193', 'Aveiro', 'Glória', 'Aveiro', 'Aveiro'], ['8000-138', 'Faro', 'Sé', 'Faro', 'Faro'], ['2750-642', 'Cascais', 'Estoril', 'Cascais', 'Lisboa']]);
    const num = () => r.pick(['Nº', 'N.º', 'N°', 'Nº.', 'No.', 'Número']);
    const sep = () => r.pick([': ', ' ', '\t', ' : ']);
    d.line(r.pick(['Hospital de Santa Maria', 'Centro Hospitalar de São João', 'Hospital Distrital', 'ULS do Mondego']), gap(r), 'Serviço de Patologia Clínica');
    d.line('Nome', sep(), d.item('name', `${given} ${cap(surname)}`), gap(r, 3, 6), 'Sexo', sep(), female ? 'F' : 'M');
    d.line(r.pick([`${num()} Utente`, `${num()} de Utente`, `${num()} SNS`, 'Utente SNS', `${num()} Utente SNS`]), sep(), d.item('id', r.chance(0.5) ? r.digits(9) : `${r.digits(3)} ${r.digits(3)} ${r.digits(3)}`), gap(r, 3, 6),
      r.pick(['NIF', `${num()} Contribuinte`, 'NIF/NIPC', 'Contribuinte']), sep(), d.item('id', ids.nif(r)));
    const cc = `${r.digits(8)} ${r.int(0, 9)} ${r.pick(['ZZ', 'ZX', 'ZY', 'XW'])}${r.int(0, 9)}`;
    d.line(r.pick(['CC', `${num()} CC`, 'Cartão de Cidadão', `${num()} Cartão de Cidadão`, 'BI/CC', `${num()} BI`, 'Doc. Identificação']), sep(), d.item('id', r.chance(0.7) ? cc : r.digits(8)), gap(r, 3, 6), 'Data Nasc.', sep(), d.item('dob', writtenDate(r, 'pt', b)));
    d.line(r.pick([`${num()} Processo`, 'Processo', `${num()} Proc.`, 'Proc.']), sep(), d.item('id', r.digits(r.int(6, 8))), gap(r, 3, 6), r.pick([`${num()} Episódio`, 'Episódio', `${num()} Epis.`, `${num()} Requisição`]), sep(), d.item('id', `${r.int(24, 26)}${r.digits(6)}`));
    d.line(r.pick(['Subsistema', 'Entidade', 'Entidade financeira']), sep(), r.pick(['ADSE', 'SAMS', 'Médis', 'Multicare']), gap(r, 3, 6), r.pick([`${num()} Beneficiário`, `${num()} de Beneficiário`, 'Beneficiário nº', `${num()} Apólice`, `${num()} Cartão`]), sep(), d.item('id', r.digits(r.int(8, 10))));
    const floor = r.pick(['R/C Dto', 'R/C Esq.', `${r.int(1, 9)}º Esq.`, `${r.int(1, 9)}.º Dto.`, `${r.int(1, 9)}º Frente`, `${r.int(1, 9)}º ${r.pick(['A', 'B'])}`, `Cave`, '']);
    const street = `${r.pick(['Rua', 'Av.', 'Avenida', 'Travessa', 'Largo', 'Praça', 'Estrada', 'Alameda', 'Calçada'])} ${r.pick(['de Santo António', 'Almirante Reis', 'do Bonfim', 'Heróis da Pátria', 'Dr. Manuel de Arriaga', 'das Flores'])}`;
    const addrLine = `${street}${r.pick([', nº ', ', n.º ', ', ', ' nº ', ' '])}${r.int(1, 250)}${r.chance(0.2) ? '-A' : ''}${floor ? `, ${floor}` : ''}`;
    if (r.chance(0.5)) {
      d.line('Morada', sep(), d.item('address', addrLine));
      d.line(r.pick(['Código Postal', 'Cód. Postal', 'C. Postal', 'CP']), sep(), d.item('address', `${cp} ${town}`), gap(r, 3, 6), 'Localidade', sep(), d.item('address', town));
      d.line('Freguesia', sep(), d.item('address', freguesia), gap(r, 3, 6), 'Concelho', sep(), d.item('address', concelho), gap(r, 3, 6), 'Distrito', sep(), d.item('address', distrito));
    } else {
      d.line('Morada', sep(), d.item('address', `${addrLine}, ${cp} ${town}`));
    }
    d.line(r.pick(['Telemóvel', 'Telefone', 'Contacto', 'Tlm.']), sep(), d.item('phone', r.pick([`9${r.pick(['1', '2', '3', '6'])}${r.digits(1)} ${r.digits(3)} ${r.digits(3)}`, `9${r.pick(['1', '2', '3', '6'])}${r.digits(7)}`, `+351 9${r.pick(['1', '2', '3', '6'])}${r.digits(7)}`, `2${r.digits(2)} ${r.digits(3)} ${r.digits(3)}`])));
    d.line('Colheita', sep(), `${dmy(recent(r))} ${pad(r.int(7, 12))}:${pad(r.int(0, 59))}`, gap(r, 3, 6), 'Médico: Dr. ', r.pick(['Rui Almeida', 'Sofia Pires']), ` (OM ${r.digits(5)})`);
    d.blank();
    for (const x of rows(r, ptTable, r.int(6, 9))) d.result(`${x.name}${gap(r, 2, 6)}${comma(x.value)}${gap(r, 2, 6)}${x.unit}${gap(r, 2, 6)}[${comma(x.lo)} - ${comma(x.hi)}]`);
  },
  // Angolan hospital: the Bilhete de Identidade (nine digits, two letters, three digits), Bairro /
  // Rua / Casa addresses with Município and Província, a +244 mobile.
  aoHospital(r, d) {
    const female = r.chance(0.5);
    const given = r.pick(pt.afGiven[female ? 'f' : 'm']);
    const surname = r.pick(pt.afSurnames);
    const b = born(r);
    const sep = () => r.pick([': ', ' : ', '\t']);
    d.line(r.pick(['Clínica Girassol', 'Hospital Josina Machel', 'Clínica Sagrada Esperança']), gap(r), 'Análises Clínicas');
    d.line(r.pick(['Nome', 'Nome completo', 'Paciente', 'Utente']), sep(), d.item('name', `${given} ${r.chance(0.5) ? surname : cap(surname)}`), gap(r, 3, 6), 'Idade', sep(), `${2026 - b.y} anos`);
    d.line(r.pick(['BI', 'B.I.', 'BI nº', 'Nº do BI', 'Bilhete de Identidade', 'Nº BI', 'BI/Passaporte']), sep(), d.item('id', `${r.digits(9, false)}${r.pick(['LA', 'BA', 'HO', 'BE', 'ME'])}${r.digits(3, false)}`), gap(r, 3, 6), 'Data de nascimento', sep(), d.item('dob', writtenDate(r, 'pt', b)));
    d.line(r.pick(['Nº de processo', 'Processo nº', 'Nº processo clínico', 'Nº de registo', 'Nº de ficha']), sep(), d.item('id', `${r.digits(5)}/${r.int(24, 26)}`), gap(r, 3, 6), 'Filiação', sep(), d.item('name', `${r.pick(['Domingos', 'Manuel', 'Afonso'])} ${cap(r.pick(pt.afSurnames))}`), ' e ', d.item('name', `${r.pick(['Teresa', 'Luzia', 'Rosa'])} ${cap(r.pick(pt.afSurnames))}`));
    const bairro = r.pick(['Maianga', 'Rangel', 'Cazenga', 'Talatona', 'Viana', 'Kilamba']);
    const addr = r.pick([
      `Bairro ${bairro}, Rua ${r.int(1, 30)}, Casa nº ${r.int(1, 400)}`,
      `Bairro ${bairro}, Zona ${r.int(1, 20)}, Casa ${r.int(1, 900)}`,
      `Rua ${r.pick(['Amílcar Cabral', 'Rainha Ginga', 'Major Kanhangulo'])}, nº ${r.int(1, 200)}, ${r.int(1, 9)}º andar, Apt. ${r.int(1, 30)}`,
      `Condomínio ${r.pick(['Vila Pacífica', 'Jardim de Rosas'])}, Edifício ${r.int(1, 30)}, Apartamento ${r.int(1, 99)}, ${bairro}`,
    ]);
    d.line(r.pick(['Morada', 'Endereço', 'Residência']), sep(), d.item('address', addr));
    d.line('Município', sep(), d.item('address', r.pick(['Luanda', 'Belas', 'Cacuaco', 'Viana'])), gap(r, 3, 6), 'Província', sep(), d.item('address', r.pick(['Luanda', 'Benguela', 'Huíla'])));
    d.line(r.pick(['Telefone', 'Tel.', 'Telemóvel', 'Contacto']), sep(), d.item('phone', r.pick([`+244 9${r.pick(['2', '3', '4'])}${r.digits(1)} ${r.digits(3)} ${r.digits(3)}`, `9${r.pick(['2', '3', '4'])}${r.digits(1)} ${r.digits(3)} ${r.digits(3)}`, `(+244) 9${r.pick(['2', '3'])}${r.digits(7)}`])));
    d.line('Data de colheita', sep(), dmy(recent(r)), gap(r, 3, 6), 'Médico requisitante: Dr. ', r.pick(['Kiala', 'Mbemba']));
    d.blank();
    for (const x of rows(r, ptTable, r.int(6, 9))) d.result(`${x.name}${gap(r, 3, 8)}${comma(x.value)} ${x.unit}${gap(r, 3, 8)}${comma(x.lo)} - ${comma(x.hi)}`);
  },
  // Mozambican clinic: BI (twelve digits and a letter), NUIT, NID for the HIV programme, a
  // Bairro / Quarteirão / Casa address, Avenida with its number and floor, +258 mobiles (8x).
  mzClinica(r, d) {
    const female = r.chance(0.5);
    const given = r.pick(pt.afGiven[female ? 'f' : 'm']);
    const surname = r.pick(pt.afSurnames);
    const b = born(r);
    const sep = () => r.pick([': ', ' : ', '\t']);
    d.line(r.pick(['Hospital Central', 'Clínica Cruz Azul', 'Centro de Saúde Primeiro de Maio']), gap(r), 'Laboratório');
    d.line(r.pick(['Nome', 'Paciente', 'Nome do utente', 'Apelido e nome']), sep(), d.item('name', `${r.chance(0.5) ? `${surname}, ${given}` : `${given} ${cap(surname)}`}`), gap(r, 3, 6), 'Sexo', sep(), female ? 'F' : 'M');
    d.line(r.pick(['BI', 'Nº do BI', 'B.I. nº', 'Bilhete de Identidade']), sep(), d.item('id', `${r.digits(12)}${r.pick(['A', 'B', 'M', 'N', 'P'])}`), gap(r, 3, 6), r.pick(['NUIT', 'Nº NUIT', 'NUIT nº']), sep(), d.item('id', r.digits(9)));
    d.line(r.pick(['NID', 'Nº NID', 'Nº de processo', 'Nº do processo', 'Código do utente']), sep(), d.item('id', `${r.digits(4)}/${r.digits(2)}/${r.digits(5)}`), gap(r, 3, 6), 'Data de nascimento', sep(), d.item('dob', writtenDate(r, 'pt', b)));
    const addr = r.pick([
      `Bairro ${r.pick(['Polana Caniço A', 'Maxaquene B', 'Chamanculo C', 'Malhangalene'])}, Quarteirão ${r.int(1, 60)}, Casa nº ${r.int(1, 400)}`,
      `Av. ${r.pick(['24 de Julho', 'Eduardo Mondlane', 'Julius Nyerere', 'Vladimir Lenine'])}, nº ${r.int(1, 3000)}, ${r.int(1, 12)}º andar, flat ${r.int(1, 40)}`,
      `Rua ${r.pick(['da Resistência', 'Carlos Pereira', 'dos Lusíadas'])}, ${r.int(1, 900)}, Bairro ${r.pick(['Sommerschield', 'Coop', 'Alto Maé'])}`,
    ]);
    d.line(r.pick(['Endereço', 'Morada', 'Residência']), sep(), d.item('address', `${addr}, ${r.pick(['Maputo', 'Matola', 'Beira'])}`));
    d.line(r.pick(['Celular', 'Contacto', 'Telefone', 'Cell']), sep(), d.item('phone', r.pick([`+258 8${r.pick(['2', '4', '5', '6', '7'])} ${r.digits(3)} ${r.digits(4)}`, `8${r.pick(['2', '4', '5', '6', '7'])} ${r.digits(3)} ${r.digits(4)}`, `8${r.pick(['2', '4'])}${r.digits(7)}`, `(+258) 8${r.pick(['4', '5'])}-${r.digits(7)}`])));
    d.line('Data da colheita', sep(), dmy(recent(r)), gap(r, 3, 6), 'Clínico: Dr. ', r.pick(['Machava', 'Sitoe']));
    d.blank();
    for (const x of rows(r, ptTable, r.int(6, 9))) d.result(cellRow(r, x, comma));
  },
};

export const latinLayouts = { en: enLayouts, fr: frLayouts, es: esLayouts, pt: ptLayouts };
