// The tuning corpus of the privacy bench: lab reports, clinic letters and hospital forms in the
// seven interface languages, laid out as laboratories and hospitals in those countries print
// them (several fields on a line, table cells split by tabs or runs of blanks, addressee blocks,
// split name fields, labels without a colon before a tab, national numbers with valid check
// digits). Each report lists its personal items (kind, exact text, the fragments that must be
// gone) and its result lines (what must survive). Seeded: the same corpus on every run.
//
//   node bench/privacy/tuning_corpus.mjs --out build/bench/privacy/tuning.json [--per-language 40] [--seed 1104]
//
// Written to the build folder, never committed. The held-out corpus comes from another script.
import { ids, leakPieces, random, writeCorpusFromArgs } from './corpus_common.mjs';
import { latinLayouts } from './latin_forms.mjs';
import { hindiHanLayouts } from './hindi_han_forms.mjs';

const pad = (n, w = 2) => String(n).padStart(w, '0');
const cap = (s) => s.toLowerCase().replace(/(^|[\s\-'’])(\p{L})/gu, (_, a, b) => a + b.toUpperCase());

// One report under construction.
class Doc {
  constructor(lang, layout) {
    this.lang = lang;
    this.layout = layout;
    this.lines = [];
    this.items = [];
    this.clinical = [];
  }
  line(...cells) {
    this.lines.push(cells.join(''));
    return this;
  }
  blank() {
    this.lines.push('');
    return this;
  }
  // A personal item; the same text recorded twice counts once.
  item(kind, text) {
    if (!this.items.some((i) => i.kind === kind && i.text === text)) this.items.push({ kind, text, pieces: leakPieces(kind, text) });
    return text;
  }
  // A result line; `date`, when given, is the part of it that may be replaced.
  result(line, date) {
    this.lines.push(line);
    this.clinical.push({ text: line, keep: date ? line.split(date).filter((s) => s.trim()) : [line] });
  }
  done(id) {
    const text = this.lines.join('\n');
    // PDF text without line ends: the items of a page joined by single blanks.
    const oneLine = this.lines.filter((l) => l.trim()).join(' ').replace(/\t+/g, ' ');
    return { id, lang: this.lang, layout: this.layout, text, oneLine, items: this.items, clinical: this.clinical };
  }
}

const gap = (r, min = 2, max = 10) => ' '.repeat(r.int(min, max));
const cell = (r) => (r.chance(0.5) ? '\t' : gap(r, 2, 6));
const colon = (r, fr = false) => (fr ? r.pick([' : ', ' :', ': ']) : r.pick([': ', ': ', ':', ' : ']));

function dob(r, minYear = 1938, maxYear = 2004) {
  return { d: r.int(1, 28), m: r.int(1, 12), y: r.int(minYear, maxYear) };
}
function recentDate(r) {
  return { d: r.int(1, 28), m: r.int(1, 12), y: r.int(2024, 2026) };
}
const dmy = (t, sep = '/') => `${pad(t.d)}${sep}${pad(t.m)}${sep}${t.y}`;

const monthsEn = ['January', 'February', 'March', 'April', 'May', 'June', 'July', 'August', 'September', 'October', 'November', 'December'];
const monthsFr = ['janvier', 'février', 'mars', 'avril', 'mai', 'juin', 'juillet', 'août', 'septembre', 'octobre', 'novembre', 'décembre'];
const monthsEs = ['enero', 'febrero', 'marzo', 'abril', 'mayo', 'junio', 'julio', 'agosto', 'septiembre', 'octubre', 'noviembre', 'diciembre'];
const monthsPt = ['janeiro', 'fevereiro', 'março', 'abril', 'maio', 'junho', 'julho', 'agosto', 'setembro', 'outubro', 'novembro', 'dezembro'];
const monthsHi = ['जनवरी', 'फ़रवरी', 'मार्च', 'अप्रैल', 'मई', 'जून', 'जुलाई', 'अगस्त', 'सितंबर', 'अक्टूबर', 'नवंबर', 'दिसंबर'];

// Results: name, unit, low, high, decimals, decimal comma.
function resultRows(r, table, n) {
  return r.shuffle(table).slice(0, n).map(([name, unit, lo, hi, dec = 1]) => {
    const low = Number(lo), high = Number(hi);
    const v = Math.max(low + (high - low) * (r.next() * 1.4 - 0.2), high / 20, 10 ** -dec);
    const value = v.toFixed(dec);
    const flag = v > high ? 'H' : v < low ? 'L' : '';
    return { name, unit, lo, hi, value, flag };
  });
}
const comma = (s) => s.replace('.', ',');

// ---------------------------------------------------------------- English (UK, India, US)
const en = {
  given: { f: ['Eleanor', 'Margaret', 'Siobhan', 'Chloe', 'Bethan', 'Aisha', 'Harriet', 'Olivia'], m: ['Gareth', 'Oliver', 'Callum', 'Hamish', 'Daniel', 'Rhys', 'Thomas', 'Arthur'] },
  middle: ['Wyn', 'James', 'Rose', 'Louise', 'Edward', 'Mary'],
  surnames: ['WHITFIELD', 'PRITCHARD', 'McKENZIE', "O'BRIEN", 'ASHWORTH', 'BRADSHAW', 'FAIRCLOUGH', 'LLEWELLYN', 'THORNTON', 'HARGREAVES'],
  streets: ['Tennyson Road', 'Albion Street', 'Kingsway Gardens', 'Meadowbank Crescent', 'Chapel Lane', 'Beechwood Avenue'],
  towns: [['LEEDS', 'LS6 2QT'], ['CARDIFF', 'CF14 4XW'], ['EDINBURGH', 'EH9 1JN'], ['MANCHESTER', 'M20 4BX'], ['BRISTOL', 'BS7 8PL']],
  inGiven: { f: ['Sunita', 'Priya', 'Kavita', 'Anjali'], m: ['Rajesh', 'Mohd.', 'Suresh', 'Vikram', 'Arun'] },
  inMiddle: ['Kumar', 'Irfan', 'Prakash', 'Lal'],
  inSurnames: ['Sharma', 'Ansari', 'Iyer', 'Reddy', 'Choudhary', 'Nair', 'Banerjee'],
  inAreas: [['Sector 15, Rohini', 'New Delhi', '110085'], ['Banjara Hills', 'Hyderabad', '500034'], ['Salt Lake', 'Kolkata', '700091'], ['Koramangala', 'Bengaluru', '560034']],
  table: [
    ['Haemoglobin', 'g/L', '115', '165', 0], ['White cell count', 'x10^9/L', '4.0', '11.0'], ['Platelets', 'x10^9/L', '150', '400', 0],
    ['Sodium', 'mmol/L', '133', '146', 0], ['Potassium', 'mmol/L', '3.5', '5.3'], ['Urea', 'mmol/L', '2.5', '7.8'], ['Creatinine', 'umol/L', '45', '84', 0],
    ['eGFR', 'mL/min/1.73m2', '90', '120', 0], ['ALT', 'IU/L', '0', '33', 0], ['Alkaline phosphatase', 'IU/L', '30', '130', 0],
    ['HbA1c', 'mmol/mol', '20', '41', 0], ['Total cholesterol', 'mmol/L', '3.0', '5.0'], ['TSH', 'mU/L', '0.27', '4.20', 2], ['Ferritin', 'ug/L', '13', '150', 0],
  ],
};

function enPerson(r) {
  const female = r.chance(0.5);
  const g = r.pick(en.given[female ? 'f' : 'm']);
  const s = r.pick(en.surnames);
  const b = dob(r);
  const [town, postcode] = r.pick(en.towns);
  return {
    female, given: g, middle: r.chance(0.4) ? r.pick(en.middle) : '', surname: s, dob: b,
    title: female ? r.pick(['Mrs', 'Ms', 'Miss', 'Mrs.']) : r.pick(['Mr', 'Mr.']),
    street: `${r.int(2, 188)} ${r.pick(en.streets)}`, town, postcode,
    nhs: ids.nhs(r), chi: ids.chi(r, b),
    mobile: `07${r.digits(3, false)} ${r.digits(6, false)}`,
    landline: `0${r.pick(['113', '29', '131', '161', '117'])} ${r.digits(3, false)} ${r.digits(4, false)}`,
  };
}
const enDob = (r, b) => r.pick([
  () => `${pad(b.d)}-${monthsEn[b.m - 1].slice(0, 3)}-${b.y}`,
  () => dmy(b),
  () => `${b.d} ${monthsEn[b.m - 1]} ${b.y}`,
  () => `${pad(b.d)}.${pad(b.m)}.${b.y}`,
  () => `${pad(b.d)} ${monthsEn[b.m - 1].slice(0, 3)} ${b.y}`,
])();
const nhsGrouped = (n) => `${n.slice(0, 3)} ${n.slice(3, 6)} ${n.slice(6)}`;

const enLayouts = {
  // UK laboratory: surname and forenames on one line, number and date of birth on the next.
  ukLab(r, d) {
    const p = enPerson(r);
    const fore = p.middle ? `${p.given} ${p.middle}` : p.given;
    d.line('Department of Clinical Biochemistry', gap(r), 'St James\'s University Hospital');
    d.line('Surname:', gap(r, 1, 2), d.item('name', p.surname), gap(r, 4, 12), 'Forename(s):', ' ', d.item('name', fore));
    const dobText = d.item('dob', enDob(r, p.dob));
    d.line('NHS No:', ' ', d.item('id', nhsGrouped(p.nhs)), gap(r, 3, 8), 'DOB:', ' ', dobText, gap(r, 3, 6), 'Sex: ', p.female ? 'F' : 'M');
    d.line('Hospital No:', ' ', d.item('id', `RR${r.digits(7)}`), gap(r, 3, 8), 'Ward: ', r.pick(['Ward 12', 'GP', 'AMU', 'Ward 4B']));
    d.line('Address:', ' ', d.item('address', `${p.street}, ${cap(p.town)} ${p.postcode}`), gap(r, 3, 6), 'Tel: ', d.item('phone', p.landline));
    d.line('Specimen: ', r.pick(['Blood', 'Serum', 'Clotted blood']), gap(r, 3, 6), 'Lab No: ', d.item('id', `${r.pick(['B', 'H', 'C'])}${r.digits(2)},${r.digits(7)}`),
      gap(r, 3, 6), 'Collected: ', dmy(recentDate(r)), ' ', `${pad(r.int(7, 17))}:${pad(r.int(0, 59))}`);
    d.blank();
    d.line('Test', cell(r), 'Result', cell(r), 'Units', cell(r), 'Reference range');
    const sep = r.chance(0.5) ? '\t' : '   ';
    for (const x of resultRows(r, en.table, r.int(6, 10))) d.result([x.name, x.value + (x.flag ? ` ${x.flag}` : ''), x.unit, `${x.lo} - ${x.hi}`].join(sep));
    const prev = recentDate(r);
    const prevText = dmy(prev);
    d.result(`Previous HbA1c: ${r.int(38, 70)} mmol/mol on ${prevText}`, prevText);
    d.line(`Comment: results telephoned to the surgery. ${p.title} ${cap(p.surname)} to repeat in 3 months.`);
    d.item('name', cap(p.surname));
  },
  // UK clinic letter: addressee block, Re: line, body naming the patient, cc line.
  ukLetter(r, d) {
    const p = enPerson(r);
    d.line('Diabetes and Endocrinology Outpatients');
    d.line('Tel: 0113 392 6200');
    d.blank();
    d.line(`Dr A. Lawson`);
    d.line('Moorside Medical Practice');
    d.blank();
    d.line(`Dated: ${dmy(recentDate(r))}`);
    d.blank();
    const full = `${p.title} ${p.given} ${p.surname}`;
    d.item('name', `${p.given} ${p.surname}`);
    d.line(`Re: ${full}`, gap(r, 2, 4), 'DOB: ', d.item('dob', enDob(r, p.dob)));
    d.line(d.item('address', `${p.street}, ${cap(p.town)}, ${p.postcode}`));
    d.line(r.chance(0.5) ? 'NHS Number: ' : 'CHI: ', d.item('id', r.chance(0.5) ? nhsGrouped(p.nhs) : p.chi));
    d.blank();
    d.line(`Dear Dr Lawson,`);
    d.line(`I reviewed ${p.title} ${cap(p.surname)} in clinic today. ${p.given} reports feeling well.`);
    d.item('name', cap(p.surname));
    d.line('Recent results:');
    for (const x of resultRows(r, en.table, r.int(5, 8))) d.result(`${x.name} ${x.value} ${x.unit} (${x.lo}-${x.hi})`);
    const prev = dmy(recentDate(r));
    d.result(`Previous creatinine 71 umol/L on ${prev}`, prev);
    d.line(`Yours sincerely,`);
    d.line('Dr M. Okafor, Consultant Physician');
    d.line(`cc: ${full}, ${p.street}, ${cap(p.town)} ${p.postcode}`);
    d.line(`Mobile: ${d.item('phone', p.mobile)}`);
  },
  // Indian laboratory printed in English: several fields per line, S/o, UHID.
  indiaLab(r, d) {
    const female = r.chance(0.5);
    const g = r.pick(en.inGiven[female ? 'f' : 'm']);
    const mid = r.chance(0.6) ? r.pick(en.inMiddle) : '';
    const s = r.pick(en.inSurnames);
    const title = female ? r.pick(['Mrs.', 'Ms.', 'Smt.']) : r.pick(['Mr.', 'Mr', 'Shri']);
    const name = [g, mid, s].filter(Boolean).join(' ');
    const father = `${r.pick(en.inGiven.m)} ${s}`;
    const [area, city, pin] = r.pick(en.inAreas);
    d.line(r.pick(['SRL Diagnostics', 'Metropolis Healthcare', 'Apollo Diagnostics']), gap(r), 'NABL Accredited Laboratory');
    d.line('Patient Name', r.pick([' : ', ': ', '\t: ']), `${title} `, d.item('name', name), gap(r, 3, 10), 'Age/Sex', ' : ', `${r.int(18, 80)} Y / ${female ? 'F' : 'M'}`);
    d.line(r.pick(['S/o', 'D/o', 'W/o']), ' ', d.item('name', father), gap(r, 3, 8), 'Ref. By', ' : ', 'Dr. S. Mehta');
    d.line('UHID', ' : ', d.item('id', `${r.pick(['APJ', 'MH', 'SRL'])}${r.digits(8)}`), gap(r, 3, 8), 'Lab No', ' : ', d.item('id', r.digits(10)));
    d.line('Mobile No', ' : ', d.item('phone', r.chance(0.5) ? `9${r.digits(9, false)}` : `+91 9${r.digits(4, false)} ${r.digits(5, false)}`),
      gap(r, 3, 8), 'Collected', ' : ', `${pad(r.int(1, 28))}-${monthsEn[r.int(0, 11)].slice(0, 3)}-2026 10:12`);
    d.line('Address', ' : ', d.item('address', `${r.int(1, 300)}, ${area}, ${city} - ${pin}`), gap(r, 3, 8), 'Reported', ' : ', dmy(recentDate(r)));
    d.blank();
    d.line('Investigation', cell(r), 'Observed Value', cell(r), 'Unit', cell(r), 'Biological Ref. Interval');
    for (const x of resultRows(r, en.table, r.int(6, 9))) d.result(`${x.name}${gap(r, 3, 8)}${x.value}${gap(r, 3, 8)}${x.unit}${gap(r, 3, 8)}${x.lo} - ${x.hi}`);
    d.line('*** End of Report ***');
  },
};

// ---------------------------------------------------------------- French
const fr = {
  given: { f: ['Sandrine', 'Élodie', 'Nathalie', 'Maëlle', 'Brigitte', 'Camille'], m: ['Thierry', 'Jean-Luc', 'Benoît', 'Mathieu', 'Gérard', 'Yannick'] },
  surnames: ['CHEVALIER', 'MERCIER', 'LEFEBVRE', 'BOUCHARD', 'GIRAUD', 'FAURE', 'ROUSSEL', 'VASSEUR'],
  birthSurnames: ['DUPUIS', 'MARCHAND', 'PERRIN', 'COLLIN', 'LEMAIRE'],
  streets: ['rue des Tanneurs', 'avenue Jean Jaurès', 'boulevard de la Croix-Rousse', 'impasse des Glycines', 'chemin du Moulin', 'rue Victor Hugo'],
  towns: [['LYON', '69004'], ['NANTES', '44000'], ['GRENOBLE', '38100'], ['LILLE', '59000'], ['BORDEAUX', '33800'], ['RENNES', '35000']],
  table: [
    ['Hémoglobine', 'g/dL', '12.0', '16.0'], ['Leucocytes', 'G/L', '4.0', '10.0'], ['Plaquettes', 'G/L', '150', '400', 0],
    ['Sodium', 'mmol/L', '136', '145', 0], ['Potassium', 'mmol/L', '3.5', '5.1'], ['Créatinine', 'µmol/L', '45', '84', 0],
    ['Glycémie à jeun', 'g/L', '0.70', '1.10', 2], ['Cholestérol LDL', 'g/L', '0.00', '1.60', 2], ['TSH', 'mUI/L', '0.40', '4.00', 2],
    ['Ferritine', 'µg/L', '15', '150', 0], ['ASAT', 'UI/L', '0', '35', 0], ['Gamma GT', 'UI/L', '0', '38', 0],
  ],
};
function frPerson(r) {
  const female = r.chance(0.6);
  const b = dob(r);
  const [town, cp] = r.pick(fr.towns);
  return {
    female, given: r.pick(fr.given[female ? 'f' : 'm']), surname: r.pick(fr.surnames), birth: female && r.chance(0.6) ? r.pick(fr.birthSurnames) : '',
    dob: b, street: `${r.int(1, 120)}${r.chance(0.2) ? ' bis' : ''} ${r.pick(fr.streets)}`, town, cp, nir: ids.nir(r, b, female),
    mobile: `0${r.pick([6, 7])} ${r.digits(2, false)} ${r.digits(2, false)} ${r.digits(2, false)} ${r.digits(2, false)}`,
  };
}
const nirGrouped = (n) => `${n[0]} ${n.slice(1, 3)} ${n.slice(3, 5)} ${n.slice(5, 7)} ${n.slice(7, 10)} ${n.slice(10, 13)} ${n.slice(13)}`;
const frDob = (r, b) => r.pick([() => dmy(b), () => `${b.d} ${monthsFr[b.m - 1]} ${b.y}`, () => `${pad(b.d)}.${pad(b.m)}.${b.y}`])();

const frLayouts = {
  // Table of identity cells: label, tab, value, no colon.
  frTable(r, d) {
    const p = frPerson(r);
    d.line('LABORATOIRE DE BIOLOGIE MÉDICALE', gap(r), 'Site Part-Dieu');
    d.line('NOM\t', d.item('name', p.surname), '\tPrénom\t', d.item('name', p.given));
    if (p.birth) d.line('Nom de naissance\t', d.item('name', p.birth), '\tSexe\t', 'F');
    d.line('Né(e) le\t', d.item('dob', frDob(r, p.dob)), '\tN° SS\t', d.item('id', nirGrouped(p.nir)));
    d.line('Adresse\t', d.item('address', `${p.street} ${p.cp} ${p.town}`));
    d.line('Tél. portable\t', d.item('phone', p.mobile), '\tIPP\t', d.item('id', r.digits(9)));
    d.line('Dossier n°\t', d.item('id', `${r.digits(2)}${r.digits(6, false)}`), '\tPrélevé le\t', dmy(recentDate(r)), ' à 08h15');
    d.blank();
    d.line('Analyse\tRésultat\tUnité\tValeurs de référence');
    for (const x of resultRows(r, fr.table, r.int(6, 9))) d.result(`${x.name}\t${comma(x.value)}\t${x.unit}\t${comma(x.lo)} - ${comma(x.hi)}`);
    const prev = dmy(recentDate(r));
    d.result(`Antériorité : ${comma('1.12')} g/L le ${prev}`, prev);
    d.line(`Résultats validés par Dr Lemoine, biologiste.`);
  },
  // Letter: addressee block, patient named without a label.
  frLetter(r, d) {
    const p = frPerson(r);
    d.line('Centre Hospitalier Universitaire — Service de Néphrologie');
    d.line('Secrétariat : 04 72 11 80 00');
    d.blank();
    d.line(`${p.female ? 'Madame' : 'Monsieur'} `, d.item('name', p.surname), ' ', d.item('name', p.given));
    d.line(d.item('address', p.street));
    d.line(d.item('address', `${p.cp} ${p.town}`));
    d.blank();
    d.line(`Lyon, le ${recentDate(r).d} ${monthsFr[r.int(0, 11)]} 2026`);
    const born = d.item('dob', frDob(r, p.dob));
    const e = p.female ? 'e' : '';
    d.line(`Objet : ${p.female ? 'Mme' : 'M.'} ${p.surname} ${p.given}${p.birth ? `, née ${d.item('name', p.birth)}` : ''}, né${e} le ${born}`);
    d.blank();
    d.line(`${p.female ? 'Chère Madame' : 'Cher Monsieur'},`);
    d.line('Voici vos derniers résultats :');
    for (const x of resultRows(r, fr.table, r.int(5, 8))) d.result(`${x.name} : ${comma(x.value)} ${x.unit} (N : ${comma(x.lo)}-${comma(x.hi)})`);
    const prev = dmy(recentDate(r));
    d.result(`Créatinine précédente : 88 µmol/L le ${prev}`, prev);
    d.line('Pour vous joindre : ', d.item('phone', p.mobile), ' — N° de sécurité sociale : ', d.item('id', nirGrouped(p.nir)));
    d.line('Copie : Dr Lemaire, médecin traitant');
  },
  // Identity on two lines with colons and wide gaps.
  frForm(r, d) {
    const p = frPerson(r);
    d.line('Laboratoire Cerballiance', gap(r), `Edité le ${dmy(recentDate(r))}`);
    d.line('Nom d\'usage :', ' ', d.item('name', p.surname), gap(r, 3, 9), 'Prénom :', ' ', d.item('name', p.given), gap(r, 3, 9), 'Sexe : ', p.female ? 'F' : 'M');
    d.line('Date de naissance : ', d.item('dob', frDob(r, p.dob)), gap(r, 3, 9), 'N° de sécurité sociale : ', d.item('id', nirGrouped(p.nir)));
    d.line('Domicile : ', d.item('address', `${p.street}, ${p.cp} ${cap(p.town)}`), gap(r, 3, 6), 'Tél : ', d.item('phone', p.mobile));
    d.line('Prescripteur : Dr Roux', gap(r, 3, 6), 'Prélèvement : ', dmy(recentDate(r)));
    d.blank();
    for (const x of resultRows(r, fr.table, r.int(6, 9))) d.result(`${x.name}${gap(r, 3, 8)}${comma(x.value)} ${x.unit}${gap(r, 3, 8)}(${comma(x.lo)} à ${comma(x.hi)})`);
  },
};

// ---------------------------------------------------------------- Spanish (Spain, Mexico)
const es = {
  given: { f: ['María del Carmen', 'Lucía', 'Guadalupe', 'Ximena', 'Rocío', 'Itziar'], m: ['José Luis', 'Alejandro', 'Íñigo', 'Jesús', 'Rodrigo', 'Fernando'] },
  surnames: ['GARCÍA', 'FERNÁNDEZ', 'SALAZAR', 'ECHEVERRÍA', 'MORALES', 'QUINTERO', 'HERNÁNDEZ', 'ARRIETA', 'VILLANUEVA'],
  streets: ['Calle de Alcalá', 'Avenida de la Constitución', 'Calle Mayor', 'Paseo de Gracia', 'Calle Reforma', 'Avenida Insurgentes Sur'],
  towns: [['Madrid', '28013'], ['Sevilla', '41004'], ['Bilbao', '48001'], ['Valencia', '46002']],
  mxTowns: [['Col. Roma Norte', 'Cuauhtémoc, Ciudad de México', '06700'], ['Col. Americana', 'Guadalajara, Jal.', '44160'], ['Col. Del Valle', 'Benito Juárez, CDMX', '03100']],
  table: [
    ['Hemoglobina', 'g/dL', '12.0', '16.0'], ['Leucocitos', 'x10^3/µL', '4.0', '11.0'], ['Plaquetas', 'x10^3/µL', '150', '400', 0],
    ['Glucosa', 'mg/dL', '70', '100', 0], ['Creatinina', 'mg/dL', '0.6', '1.1'], ['Colesterol total', 'mg/dL', '0', '200', 0],
    ['Triglicéridos', 'mg/dL', '0', '150', 0], ['Sodio', 'mmol/L', '135', '145', 0], ['Potasio', 'mmol/L', '3.5', '5.1'],
    ['TSH', 'mUI/L', '0.4', '4.0'], ['Ácido úrico', 'mg/dL', '2.4', '6.0'], ['GOT (AST)', 'U/L', '0', '35', 0],
  ],
};
function esPerson(r) {
  const female = r.chance(0.5);
  const given = r.pick(es.given[female ? 'f' : 'm']);
  const [a1, a2] = r.shuffle(es.surnames);
  return { female, given, a1, a2, dob: dob(r) };
}
const esDob = (r, b) => r.pick([() => dmy(b), () => `${b.d} de ${monthsEs[b.m - 1]} de ${b.y}`, () => `${pad(b.d)}/${monthsEs[b.m - 1].slice(0, 3)}/${b.y}`, () => dmy(b, '-')])();

const esLayouts = {
  // Spanish hospital: Apellidos / Nombre split, NHC, CIP, DNI or NIE.
  esHospital(r, d) {
    const p = esPerson(r);
    const [town, cp] = r.pick(es.towns);
    d.line('Hospital Universitario La Paz', gap(r), 'Servicio de Análisis Clínicos');
    d.line('Apellidos:', cell(r), d.item('name', `${p.a1} ${p.a2}`), gap(r, 3, 8), 'Nombre:', ' ', d.item('name', p.given));
    const doc = r.chance(0.6) ? ids.dni(r) : ids.nie(r);
    d.line('F. Nacimiento:', ' ', d.item('dob', esDob(r, p.dob)), gap(r, 3, 8), 'Sexo: ', p.female ? 'Mujer' : 'Hombre', gap(r, 3, 8), 'DNI/NIE:', ' ', d.item('id', doc));
    d.line('NHC:', ' ', d.item('id', r.digits(7)), gap(r, 3, 8), 'Nº SS:', ' ', d.item('id', (() => { const n = ids.nuss(r); return `${n.slice(0, 2)}/${n.slice(2, 10)}/${n.slice(10)}`; })()));
    d.line('Domicilio:', ' ', d.item('address', `${r.pick(es.streets)}, ${r.int(1, 150)}, ${r.int(1, 8)}º ${r.pick(['A', 'B', 'izda.'])}`), gap(r, 3, 6), 'C.P.', ' ', d.item('address', `${cp} ${town}`));
    d.line('Teléfono:', ' ', d.item('phone', r.chance(0.5) ? `6${r.digits(2, false)} ${r.digits(3, false)} ${r.digits(3, false)}` : `+34 6${r.digits(2, false)} ${r.digits(2, false)} ${r.digits(2, false)} ${r.digits(2, false)}`),
      gap(r, 3, 6), 'Nº petición:', ' ', d.item('id', r.digits(8)));
    d.line('Fecha extracción:', ' ', dmy(recentDate(r)), gap(r, 3, 6), 'Servicio: ', 'Medicina Interna');
    d.blank();
    d.line('Prueba', cell(r), 'Resultado', cell(r), 'Unidades', cell(r), 'Valores de referencia');
    for (const x of resultRows(r, es.table, r.int(6, 9))) d.result(`${x.name}${cell(r)}${comma(x.value)}${x.flag ? ` ${x.flag}` : ''}${cell(r)}${x.unit}${cell(r)}${comma(x.lo)} - ${comma(x.hi)}`);
    const prev = dmy(recentDate(r));
    d.result(`Resultado anterior: 198 mg/dL el ${prev}`, prev);
  },
  // Mexican laboratory: Paciente line with honorific, CURP, NSS, colonia address.
  mxLab(r, d) {
    const p = esPerson(r);
    const [col, mun, cp] = r.pick(es.mxTowns);
    const hon = p.female ? r.pick(['Sra.', 'Srta.', 'Sra', 'Dña.']) : r.pick(['Sr.', 'Sr', 'D.']);
    d.line('Laboratorio Clínico Chopo', gap(r), 'Sucursal Del Valle');
    d.line('Paciente:', ' ', hon, ' ', d.item('name', `${cap(p.given)} ${cap(p.a1)} ${cap(p.a2)}`), gap(r, 3, 8), 'Edad: ', `${r.int(18, 85)} años`, gap(r, 3, 6), 'Sexo: ', p.female ? 'F' : 'M');
    d.line('CURP:', ' ', d.item('id', ids.curp(r, p.dob, p.female, { paternal: p.a1, maternal: p.a2, given: p.given })), gap(r, 3, 8), 'NSS:', ' ', d.item('id', ids.nssMx(r)));
    d.line('Fecha de nacimiento:', ' ', d.item('dob', esDob(r, p.dob)), gap(r, 3, 8), 'Médico: Dr. Ramírez');
    d.line('Dirección:', ' ', d.item('address', `${r.pick(es.streets)} ${r.int(10, 999)}, ${col}, ${mun}`), ' C.P. ', d.item('address', cp));
    d.line('Tel.:', ' ', d.item('phone', r.chance(0.5) ? `55 ${r.digits(4)} ${r.digits(4)}` : `(33) ${r.digits(4)}-${r.digits(4)}`), gap(r, 3, 6), 'Folio:', ' ', d.item('id', r.digits(9)));
    d.blank();
    for (const x of resultRows(r, es.table, r.int(6, 9))) d.result(`${x.name}${gap(r, 3, 8)}${x.value}${gap(r, 3, 8)}${x.unit}${gap(r, 3, 8)}${x.lo} - ${x.hi}`);
    const prev = dmy(recentDate(r));
    d.result(`Glucosa previa: 112 mg/dL (${prev})`, prev);
    d.line(`Observaciones: se informó a ${hon} ${cap(p.a1)} de los resultados.`);
    d.item('name', cap(p.a1));
  },
};

// ---------------------------------------------------------------- Portuguese (Brazil, Portugal)
const pt = {
  given: { f: ['Fernanda', 'Ana Beatriz', 'Conceição', 'Juliana', 'Márcia', 'Rafaela'], m: ['João Pedro', 'Luís', 'Gonçalo', 'Thiago', 'Marcelo', 'Rodrigo'] },
  surnames: ['GOMES', 'MARTINS', 'SANTOS', 'OLIVEIRA', 'CARVALHO', 'FIGUEIREDO', 'ALMEIDA', 'RIBEIRO', 'MONTEIRO'],
  streets: ['Rua das Laranjeiras', 'Avenida Paulista', 'Rua Augusta', 'Travessa do Carmo', 'Rua Barão de Itapetininga', 'Alameda Santos'],
  brTowns: [['Bela Vista', 'São Paulo - SP', '01310-100'], ['Boa Viagem', 'Recife - PE', '51020-010'], ['Savassi', 'Belo Horizonte - MG', '30140-071']],
  ptTowns: [['1200-109', 'Lisboa'], ['4000-322', 'Porto'], ['3000-075', 'Coimbra']],
  table: [
    ['Hemoglobina', 'g/dL', '13.5', '17.5'], ['Leucócitos', '/mm³', '4000', '10000', 0], ['Plaquetas', '/mm³', '150000', '450000', 0],
    ['Glicose', 'mg/dL', '70', '99', 0], ['Creatinina', 'mg/dL', '0.7', '1.3'], ['Colesterol LDL', 'mg/dL', '0', '130', 0],
    ['Sódio', 'mEq/L', '135', '145', 0], ['Potássio', 'mEq/L', '3.5', '5.1'], ['TSH', 'µUI/mL', '0.4', '4.0'],
    ['Ferritina', 'ng/mL', '30', '400', 0], ['Ureia', 'mg/dL', '15', '45', 0], ['TGP (ALT)', 'U/L', '0', '41', 0],
  ],
};
function ptPerson(r) {
  const female = r.chance(0.55);
  const [s1, s2, s3] = r.shuffle(pt.surnames);
  return { female, given: r.pick(pt.given[female ? 'f' : 'm']), s1, s2, s3, dob: dob(r) };
}
const ptDob = (r, b) => r.pick([() => dmy(b), () => `${b.d} de ${monthsPt[b.m - 1]} de ${b.y}`, () => dmy(b, '-')])();
const cpfGrouped = (c) => `${c.slice(0, 3)}.${c.slice(3, 6)}.${c.slice(6, 9)}-${c.slice(9)}`;

const ptLayouts = {
  // Brazilian laboratory: label, tab, value; CPF, CNS, RG; several fields on a line.
  brLab(r, d) {
    const p = ptPerson(r);
    const [bairro, city, cep] = r.pick(pt.brTowns);
    d.line('Laboratório Fleury', gap(r), 'Unidade Paulista');
    const full = `${p.given} ${p.s1} ${p.s2}`.toUpperCase();
    d.line('Nome\t', d.item('name', full), gap(r, 3, 6), 'Sexo: ', p.female ? 'Feminino' : 'Masculino');
    if (r.chance(0.4)) d.line('Nome social\t', d.item('name', `${cap(p.given.split(' ')[0])} ${cap(p.s2)}`));
    d.line('Data de Nascimento:', ' ', d.item('dob', ptDob(r, p.dob)), gap(r, 3, 8), 'Idade: ', `${r.int(18, 80)} anos`);
    d.line('CPF:', ' ', d.item('id', cpfGrouped(ids.cpf(r))), gap(r, 3, 8), 'RG:', ' ', d.item('id', (() => { const g = ids.rg(r); return `${g.slice(0, 2)}.${g.slice(2, 5)}.${g.slice(5, 8)}-${g.slice(8)}`; })()));
    d.line('Cartão SUS:', ' ', d.item('id', (() => { const c = ids.cns(r); return `${c.slice(0, 3)} ${c.slice(3, 7)} ${c.slice(7, 11)} ${c.slice(11)}`; })()));
    d.line('Endereço:', ' ', d.item('address', `${r.pick(pt.streets)}, ${r.int(10, 2000)}, apto ${r.int(11, 150)} - ${bairro} - ${city}`), gap(r, 3, 6), 'CEP ', d.item('address', cep));
    d.line('Celular:', ' ', d.item('phone', `(${r.pick(['11', '81', '31'])}) 9${r.digits(4, false)}-${r.digits(4, false)}`), gap(r, 3, 6), 'Pedido: ', d.item('id', r.digits(10)));
    d.line('Coleta: ', dmy(recentDate(r)), gap(r, 3, 6), 'Médico solicitante: Dr. Paulo Nogueira - CRM 123456');
    d.blank();
    d.line('Exame\tResultado\tUnidade\tValores de referência');
    for (const x of resultRows(r, pt.table, r.int(6, 9))) d.result(`${x.name}\t${comma(x.value)}\t${x.unit}\t${comma(x.lo)} a ${comma(x.hi)}`);
    const prev = dmy(recentDate(r));
    d.result(`Resultado anterior: 198 mg/dL em ${prev}`, prev);
  },
  // Portuguese hospital: Nome / Apelido split, Nº utente, NIF, código postal.
  ptHospital(r, d) {
    const p = ptPerson(r);
    const [cp, town] = r.pick(pt.ptTowns);
    d.line('Centro Hospitalar Universitário de São João', gap(r), 'Serviço de Patologia Clínica');
    d.line('Nome:', ' ', d.item('name', `${p.given} ${cap(p.s1)}`), gap(r, 3, 8), 'Apelido:', ' ', d.item('name', cap(p.s2)));
    d.line('Nº Utente:', ' ', d.item('id', r.digits(9)), gap(r, 3, 8), 'NIF:', ' ', d.item('id', ids.nif(r)), gap(r, 3, 8), 'Processo:', ' ', d.item('id', r.digits(8)));
    d.line('Data Nasc.:', ' ', d.item('dob', ptDob(r, p.dob)), gap(r, 3, 8), 'Sexo: ', p.female ? 'F' : 'M', gap(r, 3, 8), 'Serviço: Consulta Externa');
    d.line('Morada:', ' ', d.item('address', `${r.pick(pt.streets)}, nº ${r.int(1, 300)}, ${r.int(1, 6)}º Esq.`));
    d.line(d.item('address', `${cp} ${town}`), gap(r, 3, 8), 'Telemóvel: ', d.item('phone', `9${r.pick(['1', '3', '6'])}${r.digits(1, false)} ${r.digits(3, false)} ${r.digits(3, false)}`));
    d.blank();
    for (const x of resultRows(r, pt.table, r.int(6, 9))) d.result(`${x.name}${gap(r, 3, 8)}${comma(x.value)}${gap(r, 2, 4)}${x.unit}${gap(r, 3, 8)}[${comma(x.lo)} - ${comma(x.hi)}]`);
    d.line(`Nota: resultados comunicados à utente ${cap(p.s2)} por telefone.`);
    d.item('name', cap(p.s2));
  },
};

// ---------------------------------------------------------------- Hindi
const hi = {
  given: { f: ['सुनीता', 'अंजलि', 'कविता', 'पूजा', 'रेखा'], m: ['राजेश', 'विकास', 'सुरेश', 'अमित', 'मनोज'] },
  surnames: ['शर्मा', 'वर्मा', 'यादव', 'चौहान', 'मिश्रा', 'त्रिपाठी'],
  // Names whose words are also words of a result's name (लाल, red) measure what replacing a
  // name's words elsewhere costs in clinical lines.
  fathers: ['रामप्रसाद', 'हरिओम', 'श्यामलाल', 'जगदीश', 'मोहनलाल', 'किशन लाल', 'हीरा लाल'],
  areas: [['गांधी नगर', 'जयपुर', '302015'], ['गोमती नगर', 'लखनऊ', '226010'], ['कंकड़बाग', 'पटना', '800020'], ['विजय नगर', 'इंदौर', '452010']],
  table: [
    ['हीमोग्लोबिन', 'g/dL', '12.0', '15.0'], ['कुल श्वेत रक्त कोशिकाएं', '/µL', '4000', '11000', 0], ['प्लेटलेट्स', 'लाख/µL', '1.5', '4.0'],
    ['रक्त शर्करा (खाली पेट)', 'mg/dL', '70', '100', 0], ['क्रिएटिनिन', 'mg/dL', '0.6', '1.2'], ['यूरिया', 'mg/dL', '15', '40', 0],
    ['कुल कोलेस्ट्रॉल', 'mg/dL', '0', '200', 0], ['टीएसएच', 'mIU/L', '0.4', '4.0'], ['विटामिन बी12', 'pg/mL', '200', '900', 0],
    ['एसजीपीटी', 'U/L', '0', '40', 0], ['लाल रक्त कोशिकाएं', 'मिलियन/µL', '3.8', '4.8'],
  ],
  latinGiven: { f: ['Sunita', 'Rekha', 'Farzana', 'Lakshmi', 'Pooja'], m: ['Irfan', 'Rajesh', 'Venkatesh', 'Harpreet', 'Sanjay'] },
  latinSurnames: ['Ansari', 'Sharma', 'Reddy', 'Gill', 'Kulkarni', 'Deshmukh'],
  latinAreas: [['Banjara Hills', 'Hyderabad', 'Telangana', '500034'], ['Civil Lines', 'Kanpur', 'U.P.', '208001'], ['Kothrud', 'Pune', 'Maharashtra', '411038']],
  englishTable: [
    ['Haemoglobin', 'g/dL', '12.0', '15.0'], ['Total Leucocyte Count', 'cells/cumm', '4000', '11000', 0], ['Platelet Count', 'lakhs/cumm', '1.5', '4.5'],
    ['Fasting Blood Sugar', 'mg/dL', '70', '100', 0], ['Serum Creatinine', 'mg/dL', '0.6', '1.2'], ['Blood Urea', 'mg/dL', '15', '40', 0],
    ['SGPT (ALT)', 'U/L', '0', '40', 0], ['TSH', 'µIU/mL', '0.35', '5.5', 2], ['Vitamin D (25-OH)', 'ng/mL', '30', '100', 0],
  ],
};
const devanagariDigits = '०१२३४५६७८९';
const devanagari = (s) => s.replace(/\d/g, (c) => devanagariDigits[Number(c)]);
function hiPerson(r) {
  const female = r.chance(0.5);
  return { female, given: r.pick(hi.given[female ? 'f' : 'm']), surname: r.pick(hi.surnames), father: r.pick(hi.fathers), dob: dob(r) };
}
const aadhaarGrouped = (a) => `${a.slice(0, 4)} ${a.slice(4, 8)} ${a.slice(8)}`;
const hiDob = (r, b) => r.pick([() => dmy(b), () => `${b.d} ${monthsHi[b.m - 1]} ${b.y}`, () => dmy(b, '-')])();
const hiPhone = (r) => r.pick([() => `9${r.digits(9, false)}`, () => `+91 ${r.int(7, 9)}${r.digits(4, false)} ${r.digits(5, false)}`, () => `0${r.int(11, 99)}-${r.digits(8, false)}`])();

const hiLayouts = {
  // Devanagari labels, fields side by side.
  hiLab(r, d) {
    const p = hiPerson(r);
    const [area, city, pin] = r.pick(hi.areas);
    d.line('आरोग्य पैथोलॉजी लैब', gap(r), 'एनएबीएल मान्यता प्राप्त');
    d.line('रोगी का नाम', r.pick([' : ', ': ', '\t']), `${p.female ? 'श्रीमती' : 'श्री'} `, d.item('name', `${p.given} ${p.surname}`), gap(r, 3, 8), 'आयु/लिंग: ', `${r.int(18, 80)} वर्ष / ${p.female ? 'स्त्री' : 'पुरुष'}`);
    d.line(p.female ? 'पति/पिता का नाम: ' : 'पिता का नाम: ', d.item('name', `${p.father} ${p.surname}`));
    d.line('जन्म तिथि: ', d.item('dob', hiDob(r, p.dob)), gap(r, 3, 8), 'मोबाइल: ', d.item('phone', hiPhone(r)));
    d.line('आधार संख्या: ', d.item('id', aadhaarGrouped(ids.aadhaar(r))), gap(r, 3, 8), 'रोगी आईडी: ', d.item('id', `${r.pick(['LKO', 'JPR', 'PAT'])}-${r.digits(6)}`));
    d.line('पता: ', d.item('address', `मकान नं. ${r.int(1, 400)}, ${area}, ${city} - ${pin}`));
    d.line('नमूना संग्रह: ', dmy(recentDate(r)), gap(r, 3, 8), 'रेफ़र: डॉ. आर. के. गुप्ता');
    d.blank();
    d.line('जांच', cell(r), 'परिणाम', cell(r), 'इकाई', cell(r), 'संदर्भ सीमा');
    for (const x of resultRows(r, hi.table, r.int(6, 9))) d.result(`${x.name}${cell(r)}${x.value}${cell(r)}${x.unit}${cell(r)}${x.lo} - ${x.hi}`);
    const prev = dmy(recentDate(r));
    d.result(`पिछला परिणाम: 7.9 % दिनांक ${prev}`, prev);
    d.line(`टिप्पणी: परिणाम ${p.given} जी को फ़ोन पर बताए गए।`);
  },
  // Hindi report with English labels mixed in, as many Indian labs print.
  hiMixed(r, d) {
    const p = hiPerson(r);
    const [area, city, pin] = r.pick(hi.areas);
    d.line('सिटी डायग्नोस्टिक सेंटर', gap(r), 'Lab Report');
    d.line('नाम / Name', '\t', `${p.female ? 'कुमारी' : 'श्री'} `, d.item('name', `${p.given} ${p.surname}`), gap(r, 3, 8), 'UHID: ', d.item('id', `UH${r.digits(8)}`));
    d.line(p.female ? 'D/o ' : 'S/o ', d.item('name', `${p.father} ${p.surname}`), gap(r, 3, 8), 'IP No.: ', d.item('id', `IP/${r.digits(2)}/${r.digits(5)}`));
    d.line('जन्म तिथि / DOB: ', d.item('dob', dmy(p.dob, '-')), gap(r, 3, 8), 'मोबाइल：', d.item('phone', `9${r.digits(9, false)}`));
    d.line('पता: ', d.item('address', `${r.int(1, 400)}, ${area}, ${city}`), ' पिन कोड ', d.item('address', pin));
    d.blank();
    for (const x of resultRows(r, hi.table, r.int(6, 9))) d.result(`${x.name}${gap(r, 3, 8)}${x.value} ${x.unit}${gap(r, 3, 8)}(${x.lo} - ${x.hi})`);
  },
  // Indian laboratory printed in English: dotted honorifics and name abbreviations, relation
  // markers with a colon, two fields per line, hospital and national numbers, ABHA and its address.
  hiEnglishLab(r, d) {
    const female = r.chance(0.5);
    const given = female ? r.pick(hi.latinGiven.f) : r.pick(hi.latinGiven.m);
    const sur = r.pick(hi.latinSurnames);
    const name = r.chance(0.4) && !female ? `Mohd. ${given} ${sur}` : `${given} ${sur}`;
    const relation = female ? r.pick(['W/o', 'D/o']) : r.pick(['S/o', 'C/o']);
    const relative = `${r.pick(hi.latinGiven.m)} ${r.pick([sur, 'Prasad', 'Lal'])}`;
    const [area, city, state, pin] = r.pick(hi.latinAreas);
    const b = dob(r);
    const abha = r.digits(14);
    d.line(r.pick(['Dr. Lal PathLabs', 'Thyrocare Technologies', 'Vijaya Diagnostic Centre']), gap(r), 'Lab Report');
    d.line('Patient Name', r.pick([' : ', ' :', ': ']), r.pick(female ? ['Mrs. ', 'Smt. ', 'Ms ', 'Kumari '] : ['Mr. ', 'Shri ', 'Mr ']), d.item('name', name),
      gap(r, 3, 10), r.pick(['Age/Sex', 'Age / Gender', 'Age/Gender']), ' : ', `${r.int(18, 80)} Yrs / ${female ? 'Female' : 'Male'}`);
    d.line(relation, r.pick([' ', ' : ', ': ']), d.item('name', relative), gap(r, 3, 8), 'UHID No.', ' : ', d.item('id', `${r.pick(['UH', 'KIMS', 'AH'])}${r.digits(7)}`));
    d.line(r.pick(['IP/OP No.', 'OP No.', 'IP No.']), ' : ', d.item('id', `${r.pick(['OP', 'IP'])}/${r.int(24, 26)}/${r.digits(6)}`), gap(r, 3, 8), 'Reg. No.', ' : ', d.item('id', r.digits(8)));
    d.line('DOB', ' : ', d.item('dob', `${pad(b.d)}-${monthsEn[b.m - 1].slice(0, 3)}-${b.y}`), gap(r, 3, 8), 'Lab No.', ' : ', d.item('id', `${r.int(24, 26)}${r.pick(['A', 'B', 'L'])}${r.digits(6)}`));
    d.line(r.pick(['Aadhaar No.', 'Aadhar No', 'Aadhaar']), ' : ', d.item('id', aadhaarGrouped(ids.aadhaar(r))));
    d.line('ABHA No.', ' : ', d.item('id', `${abha.slice(0, 2)}-${abha.slice(2, 6)}-${abha.slice(6, 10)}-${abha.slice(10)}`), gap(r, 3, 8),
      'ABHA Address', ' : ', d.item('email', `${given.toLowerCase()}${r.digits(3)}@abdm`));
    d.line(r.pick(['Mobile', 'Mob. No.', 'Contact No.']), ' : ', d.item('phone', `+91 ${r.pick(['98', '94', '70', '88'])}${r.digits(3, false)} ${r.digits(5, false)}`));
    d.line('Address', ' : ', d.item('address', `H.No. ${r.int(1, 30)}-${r.int(1, 9)}-${r.int(10, 600)}, ${area}, ${city}, ${state}`), ' - ', d.item('address', pin));
    d.line('Sample Collected', ' : ', `${pad(r.int(1, 28))}-${monthsEn[r.int(0, 11)].slice(0, 3)}-2026 08:45 AM`, gap(r, 3, 8), 'Ref. By', ' : ', 'Dr. P. Rao');
    d.blank();
    d.line('Test Name', cell(r), 'Result', cell(r), 'Unit', cell(r), 'Bio. Ref. Interval', cell(r), 'Method');
    for (const x of resultRows(r, hi.englishTable, r.int(6, 9))) d.result(`${x.name}${cell(r)}${x.value}${x.flag ? ` ${x.flag}` : ''}${cell(r)}${x.unit}${cell(r)}${x.lo} - ${x.hi}${cell(r)}${r.pick(['Photometry', 'Calculated', 'ECLIA'])}`);
    const prev = `${pad(r.int(1, 28))}-${monthsEn[r.int(0, 11)].slice(0, 3)}-2025`;
    d.result(`Previous HbA1c 7.4 % (${prev})`, prev);
    d.line(`Note: Kindly correlate clinically. ${female ? 'Mrs.' : 'Mr.'} ${d.item('name', sur)} advised repeat after 3 months.`);
  },
  // Hindi with Devanagari digits throughout, honorifics glued to a dot, the husband's or father's name.
  hiDevanagariDigits(r, d) {
    const p = hiPerson(r);
    const [area, city, pin] = r.pick(hi.areas);
    const b = p.dob;
    const phone = `${r.pick(['9', '8', '7'])}${r.digits(9, false)}`;
    d.line('जिला चिकित्सालय प्रयोगशाला', gap(r), 'जांच रिपोर्ट');
    d.line('रोगी का नाम', r.pick([' : ', ' :- ', '\t']), r.pick(p.female ? ['श्रीमती ', 'कुमारी ', 'सुश्री '] : ['श्री ', 'श्री ']), d.item('name', `${p.given} ${p.surname}`),
      gap(r, 3, 8), 'आयु', ' : ', `${devanagari(String(r.int(18, 80)))} वर्ष`);
    d.line(p.female ? r.pick(['पति का नाम', 'पति/पिता का नाम']) : 'पिता का नाम', ' : ', 'श्री ', d.item('name', `${p.father} ${p.surname}`));
    d.line('जन्म तिथि', ' : ', d.item('dob', devanagari(r.chance(0.5) ? dmy(b) : dmy(b, '-'))), gap(r, 3, 8), 'लिंग', ' : ', p.female ? 'महिला' : 'पुरुष');
    d.line(r.pick(['मोबाइल नं.', 'मोबाइल', 'फोन नं']), ' : ', d.item('phone', devanagari(r.chance(0.5) ? phone : `${phone.slice(0, 5)} ${phone.slice(5)}`)));
    d.line('पता', ' : ', d.item('address', `मकान नं. ${devanagari(String(r.int(1, 400)))}, ${area}, ${city}`), ' ', 'पिन कोड', ' : ', d.item('address', devanagari(pin)));
    d.line('पंजीकरण संख्या', ' : ', d.item('id', devanagari(r.digits(8))), gap(r, 3, 8), 'नमूना संग्रह तिथि', ' : ', devanagari(dmy(recentDate(r))));
    d.blank();
    d.line('जांच का नाम', cell(r), 'परिणाम', cell(r), 'इकाई', cell(r), 'संदर्भ सीमा');
    for (const x of resultRows(r, hi.table, r.int(6, 9))) d.result(`${x.name}${cell(r)}${x.value}${cell(r)}${x.unit}${cell(r)}${x.lo} - ${x.hi}`);
    d.line(`सलाह: ${p.given} ${r.pick(['जी', 'देवी जी'])} तीन माह बाद पुनः जांच कराएं।`);
    d.item('name', p.given);
  },
  // Bilingual table: English and Hindi labels in one cell, the value in the next, no colons.
  hiBilingualTable(r, d) {
    const p = hiPerson(r);
    const latin = r.chance(0.5);
    const given = latin ? r.pick(hi.latinGiven[p.female ? 'f' : 'm']) : p.given;
    const sur = latin ? r.pick(hi.latinSurnames) : p.surname;
    const [area, city, pin] = r.pick(hi.areas);
    d.line('राजकीय मेडिकल कॉलेज', gap(r), 'Department of Pathology / विकृति विज्ञान विभाग');
    d.line('Patient Name / रोगी का नाम', '\t', r.pick(p.female ? ['Smt. ', 'श्रीमती ', 'Kumari '] : ['Shri ', 'श्री ', 'Mr. ']), d.item('name', `${given} ${sur}`),
      '\t', 'Age / आयु', '\t', `${r.int(18, 80)} Y`, '\t', 'Sex / लिंग', '\t', p.female ? 'F' : 'M');
    d.line(r.pick(['S/o / पुत्र', 'W/o / पत्नी', 'D/o / पुत्री']), '\t', d.item('name', latin ? `${r.pick(hi.latinGiven.m)} ${sur}` : `${p.father} ${p.surname}`));
    d.line('OPD No. / ओपीडी नंबर', '\t', d.item('id', `${r.int(2024, 2026)}/${r.digits(6)}`), '\t', 'Ward / वार्ड', '\t', r.pick(['Medicine', 'Gynae', 'OPD']));
    d.line('Mobile / मोबाइल', '\t', d.item('phone', `${r.pick(['94', '98', '62'])}${r.digits(8, false)}`));
    d.line('Address / पता', '\t', d.item('address', `${r.int(1, 300)}, ${area}, ${city}`), '\t', 'PIN', '\t', d.item('address', pin));
    d.line('Date / दिनांक', '\t', dmy(recentDate(r)));
    d.blank();
    for (const x of resultRows(r, hi.table, r.int(6, 9))) d.result(`${x.name}\t${x.value}\t${x.unit}\t${x.lo}-${x.hi}`);
    d.line(`Remarks / टिप्पणी: ${given} ${latin ? 'informed' : 'को सूचित किया'}.`);
    d.item('name', given);
  },
  // Government hospital slip: Hindi label cells separated by tabs, no colons, honorific abbreviations.
  hiTabCells(r, d) {
    const p = hiPerson(r);
    const [area, city, pin] = r.pick(hi.areas);
    const phone = `${r.pick(['94', '98', '70', '62'])}${r.digits(8, false)}`;
    d.line(r.pick(['जिला अस्पताल', 'सामुदायिक स्वास्थ्य केंद्र', 'राजकीय चिकित्सालय']), ' ', r.pick(['पैथोलॉजी लैब', 'प्रयोगशाला']));
    d.line(r.pick(['रोगी', 'मरीज', 'नाम']), '\t', r.pick(p.female ? ['श्रीमती ', 'कु. ', 'सौ. '] : ['श्री ', 'श्री ']), d.item('name', `${p.given} ${p.surname}`), '\t', 'आयु', '\t', `${r.int(18, 80)} वर्ष`);
    d.line(p.female ? 'पति' : 'पिता', '\t', d.item('name', `${p.father} ${p.surname}`));
    d.line(r.pick(['मोबाइल', 'मो. नं.', 'फोन']), '\t', d.item('phone', phone));
    d.line('पता', '\t', d.item('address', `${r.int(1, 400)}, ${area}, ${city}`), '\t', 'पिन', '\t', d.item('address', pin));
    d.line(r.pick(['पंजीयन क्रमांक', 'सी.आर. नं.', 'ओपीडी नं']), '\t', d.item('id', `${r.int(2024, 2026)}/${r.digits(5)}`));
    d.line('जांच का नाम', '\t', 'परिणाम', '\t', 'इकाई', '\t', 'संदर्भ सीमा');
    for (const x of resultRows(r, hi.table, r.int(6, 9))) d.result(`${x.name}\t${x.value}\t${x.unit}\t${x.lo} - ${x.hi}`);
    d.line(`सलाह: ${p.given} ${r.pick(['जी', 'देवी'])} को दो सप्ताह बाद बुलाया गया।`);
    d.item('name', p.given);
  },
  // Government hospital OPD slip: Hindi and English in each label, fields side by side, UHID,
  // ABHA and Aadhaar, a village address with its PIN.
  hiOpdSlip(r, d) {
    const p = hiPerson(r);
    const [, city, pin] = r.pick(hi.areas);
    const abha = r.digits(14);
    d.line(r.pick(['अखिल भारतीय आयुर्विज्ञान संस्थान / AIIMS', 'सफदरजंग अस्पताल / Safdarjung Hospital', 'राजकीय मेडिकल कॉलेज अस्पताल / GMCH']), gap(r), 'ओपीडी पर्ची / OPD Slip');
    d.line('UHID', r.pick([' : ', ': ', '\t']), d.item('id', r.digits(10)), gap(r, 3, 8), 'OPD No.', ' : ', d.item('id', `${r.int(2025, 2026)}/OPD/${r.digits(6)}`), gap(r, 3, 8), 'दिनांक / Date : ', dmy(recentDate(r), '-'));
    d.line('नाम / Name', ' : ', d.item('name', `${p.given} ${p.surname}`), gap(r, 3, 8), 'आयु / Age : ', `${r.int(18, 80)} Y`, gap(r, 2, 5), 'लिंग / Sex : ', p.female ? 'F' : 'M');
    d.line(p.female ? "पति का नाम / Husband's Name" : "पिता का नाम / Father's Name", ' : ', 'श्री ', d.item('name', `${p.father} ${p.surname}`));
    d.line('पता / Address', ' : ', d.item('address', `ग्राम ${r.pick(['रामपुर', 'बिछिया', 'सरैया'])}, पोस्ट ${r.pick(['सदर', 'खजनी'])}, ${city}`), gap(r, 2, 5), 'PIN', r.pick([' : ', ' - ', ' ']), d.item('address', pin));
    d.line('मोबाइल / Mobile', ' : ', d.item('phone', `${r.pick(['98', '94', '70', '63'])}${r.digits(8, false)}`), gap(r, 3, 8), 'ABHA No. : ', d.item('id', `${abha.slice(0, 2)}-${abha.slice(2, 6)}-${abha.slice(6, 10)}-${abha.slice(10)}`));
    d.line('आधार / Aadhaar', ' : ', d.item('id', aadhaarGrouped(ids.aadhaar(r))));
    d.line('विभाग / Department : ', r.pick(['Medicine', 'मेडिसिन', 'स्त्री रोग']), gap(r, 3, 8), 'कमरा नं. / Room No. : ', String(r.int(1, 40)));
    d.blank();
    d.line('जांच / Investigation', cell(r), 'परिणाम / Result', cell(r), 'इकाई / Unit', cell(r), 'संदर्भ / Ref. Range');
    for (const x of resultRows(r, hi.table, r.int(5, 8))) d.result(`${x.name}${cell(r)}${x.value}${cell(r)}${x.unit}${cell(r)}${x.lo} - ${x.hi}`);
    d.line(`सलाह: ${p.given} ${p.surname} को ${r.pick(['एक', 'दो'])} सप्ताह बाद ओपीडी में दिखाएं।`);
  },
  // A private chain's report in English: names in capitals, two columns with aligned colons,
  // collection and report times with month words, a masked Aadhaar, a flat in a housing society.
  hiChainLab(r, d) {
    const female = r.chance(0.5);
    const given = (female ? r.pick(hi.latinGiven.f) : r.pick(hi.latinGiven.m)).toUpperCase();
    const sur = r.pick(hi.latinSurnames).toUpperCase();
    const [area, city, , pin] = r.pick(hi.latinAreas);
    const t = recentDate(r);
    const when = `${pad(t.d)}/${monthsEn[t.m - 1].slice(0, 3)}/${t.y}`;
    d.line(r.pick(['METROPOLIS HEALTHCARE LTD', 'SRL DIAGNOSTICS', 'REDCLIFFE LABS']), gap(r), 'TEST REPORT');
    d.line('Name', gap(r, 2, 6), ': ', r.pick(female ? ['MRS. ', 'MS. ', ''] : ['MR. ', '']), d.item('name', `${given} ${sur}`), gap(r, 4, 10), 'Lab ID', gap(r, 2, 4), ': ', d.item('id', r.digits(10)));
    d.line('Age / Gender', gap(r, 1, 3), ': ', `${r.int(18, 80)} Years / ${female ? 'Female' : 'Male'}`, gap(r, 4, 10), 'Patient ID', gap(r, 1, 3), ': ', d.item('id', `${r.pick(['PUN', 'MUM', 'DEL'])}${r.digits(9)}`));
    d.line('Ref. Dr.', gap(r, 2, 6), ': ', r.pick(['Dr. A. K. SINGH', 'SELF', 'Dr. R. MEHTA']), gap(r, 4, 10), 'Collected', gap(r, 2, 4), ': ', `${when} 09:${pad(r.int(0, 59))}AM`);
    d.line('Mobile No.', gap(r, 1, 3), ': ', d.item('phone', `${r.pick(['+91-', '+91 ', ''])}${r.pick(['98', '99', '81'])}${r.digits(8, false)}`), gap(r, 4, 10), 'Reported', gap(r, 2, 4), ': ', `${when} 04:${pad(r.int(0, 59))}PM`);
    d.line('Address', gap(r, 2, 6), ': ', d.item('address', `Flat ${r.int(101, 1204)}, ${r.pick(['Sai Krupa Apartments', 'Shanti Niketan Society', 'Green Park Residency'])}, ${area}, ${city}`), ' - ', d.item('address', pin));
    d.line('Aadhaar No.', gap(r, 1, 3), ': ', d.item('id', `XXXX XXXX ${r.digits(4)}`));
    d.blank();
    d.line('Test Description', cell(r), 'Value(s)', cell(r), 'Unit(s)', cell(r), 'Reference Range');
    for (const x of resultRows(r, hi.englishTable, r.int(6, 9))) d.result(`${x.name}${cell(r)}${x.value}${cell(r)}${x.unit}${cell(r)}${x.lo} - ${x.hi}`);
    d.line(`Comments: ${female ? 'Mrs' : 'Mr'} ${cap(sur)} may consult the treating physician with this report.`);
    d.item('name', cap(sur));
  },
  // Hindi discharge summary: the relative after पत्नी/पुत्र or W/o/S/o on the name's line, IPD and
  // UHID numbers, admission and discharge dates, a house and ward number address.
  hiDischarge(r, d) {
    const p = hiPerson(r);
    const [area, city, pin] = r.pick(hi.areas);
    const relative = p.female ? `${r.pick(hi.given.m)} ${p.surname}` : `${p.father} ${p.surname}`;
    d.line(r.pick(['जिला चिकित्सालय बरेली', 'मेडिकल कॉलेज चिकित्सालय गोरखपुर', 'बुंदेलखंड मेडिकल कॉलेज सागर']), gap(r), 'डिस्चार्ज सारांश / Discharge Summary');
    d.line('IPD No.', ' : ', d.item('id', `${r.int(25, 26)}/IPD/${r.digits(5)}`), gap(r, 3, 8), 'UHID : ', d.item('id', `${r.pick(['UH', 'MCH'])}${r.digits(8)}`), gap(r, 3, 8), 'बेड नं. : ', String(r.int(1, 60)));
    const rel = p.female ? r.pick(['W/o', 'पत्नी']) : r.pick(['S/o', 'पुत्र']);
    d.line('रोगी का नाम : ', p.female ? 'श्रीमती ' : 'श्री ', d.item('name', `${p.given} ${p.surname}`), ' ', rel, ' ', 'श्री ', d.item('name', relative));
    d.line('आयु/लिंग : ', `${r.int(18, 80)} वर्ष / ${p.female ? 'महिला' : 'पुरुष'}`, gap(r, 3, 8), 'भर्ती दिनांक : ', dmy(recentDate(r)), gap(r, 3, 8), 'डिस्चार्ज दिनांक : ', dmy(recentDate(r)));
    d.line('पता : ', d.item('address', `म.नं. ${r.int(1, 300)}, वार्ड नं. ${r.int(1, 40)}, ${area}, ${city}`), ' - ', d.item('address', pin));
    d.line('मोबाइल : ', d.item('phone', `${r.pick(['94', '98', '70'])}${r.digits(3, false)}-${r.digits(5, false)}`), gap(r, 3, 8), 'आधार नं. : ', d.item('id', aadhaarGrouped(ids.aadhaar(r))));
    d.line('निदान : ', r.pick(['टाइफाइड ज्वर', 'डेंगू ज्वर', 'मधुमेह टाइप 2']));
    d.line('जांच परिणाम :');
    for (const x of resultRows(r, hi.table, r.int(4, 7))) d.result(`${x.name} ${x.value} ${x.unit} (${x.lo} - ${x.hi})`);
    d.line(`सलाह : ${p.given} ${r.pick(['जी', 'देवी'])} सात दिन बाद ओपीडी में दिखाएं।`);
    d.item('name', p.given);
  },
  // Referral slip of a community health centre: the patient, the relative and the village in one
  // sentence, a companion, names that are also words (किरण, आशा, प्रकाश, कमल), examination findings
  // whose labels hold those words, initials with dots.
  hiReferralSlip(r, d) {
    const female = r.chance(0.5);
    const given = female ? r.pick(['किरण', 'आशा', 'ज्योति', 'चंदा']) : r.pick(['सूरज', 'कमल', 'प्रकाश', 'राम']);
    const sur = r.pick(['कुशवाहा', 'पाल', 'मौर्य', 'निषाद', 'लाल']);
    const relative = `${r.pick(['प्रकाश', 'कमल', 'हीरा', 'किशन'])} ${sur}`;
    const village = r.pick(['रहीमाबाद', 'कुम्हरावां', 'भटगांव', 'सिसेंडी']);
    const companion = `${r.pick(['आशा', 'किरण', 'सूरज', 'दीपक'])} ${sur}`;
    const mobile = `${r.pick(['94', '98', '70', '63'])}${r.digits(3, false)} ${r.digits(5, false)}`;
    d.line(r.pick(['सामुदायिक स्वास्थ्य केंद्र, मलिहाबाद', 'प्राथमिक स्वास्थ्य केंद्र, गोसाईगंज']), gap(r), 'रेफरल पर्ची');
    d.line('क्रमांक: ', `${r.digits(4)}/2026`, gap(r, 3, 8), 'दिनांक: ', dmy(recentDate(r)));
    d.line(`प्रमाणित किया जाता है कि रोगी ${female ? 'श्रीमती' : 'श्री'} `, d.item('name', `${given} ${sur}`), ` ${female ? 'पत्नी' : 'पुत्र'} श्री `, d.item('name', relative),
      ', निवासी ग्राम ', d.item('address', village), `, उम्र ${r.int(18, 80)} वर्ष, को उच्च केंद्र रेफर किया जाता है।`);
    d.line(r.pick(['साथ में: ', 'साथ में : ']), d.item('name', companion), ` (${r.pick(['पति', 'पुत्र', 'भाई'])}), मोबाइल `, d.item('phone', mobile));
    d.blank();
    d.line('जांच:');
    d.result(`प्रकाश प्रतिवर्त: ${r.pick(['दोनों पुतलियों में सुस्त', 'सामान्य'])}`);
    d.result(`लाल रक्त कोशिकाएं : ${r.pick(['शून्य', 'अनुपस्थित'])}`);
    d.result(`रक्तचाप: ${r.int(100, 160)}/${r.int(60, 100)} मि.मी. पारा`);
    d.result(`रक्त शर्करा (रैंडम): ${r.int(80, 250)} मि.ग्रा./डे.ली.`);
    d.line(`सलाह: ${given} ${female ? 'देवी' : 'जी'} को तुरंत भेजें।`);
    d.item('name', given);
    d.line('चिकित्सा अधिकारी: डॉ. एस. के. वर्मा');
  },
  // Urine and stool report of a district laboratory, Hindi labels with the English in brackets: a
  // name with Devanagari initials, the father's name that is also a word of a result (हीरा लाल),
  // the address running onto a line of its own with the PIN.
  hiUrineReport(r, d) {
    const female = r.chance(0.5);
    const initials = r.pick(['आर. एस.', 'एम. पी.', 'एस. एन.', 'जी. डी.']);
    const sur = r.pick(['यादव', 'वर्मा', 'गुप्ता', 'तिवारी']);
    const father = `${r.pick(['हीरा', 'किशन', 'मोहन', 'श्याम'])} लाल`;
    const [area, city, pin] = r.pick(hi.areas);
    d.line(r.pick(['जिला पैथोलॉजी प्रयोगशाला, सीतापुर', 'राजकीय जिला चिकित्सालय प्रयोगशाला, हरदोई']));
    d.line('रोगी का नाम / Patient Name : ', female ? 'श्रीमती ' : 'श्री ', d.item('name', `${initials} ${sur}`), gap(r, 3, 8), 'आयु / Age : ', `${r.int(18, 80)} वर्ष`);
    d.line(female ? 'पति का नाम : ' : 'पिता का नाम : ', 'श्री ', d.item('name', father));
    d.line('पता : ', d.item('address', `म.नं. ${r.int(1, 400)}, ${area}`));
    d.line(' '.repeat(r.int(4, 10)), d.item('address', city), r.pick([' - ', '-', ' ']), d.item('address', pin));
    d.line('लैब नं. : ', d.item('id', `${r.int(25, 26)}/${r.digits(5)}`), gap(r, 3, 8), 'नमूना : मूत्र');
    d.blank();
    d.line('मूत्र की नियमित जांच (Urine Routine)');
    d.result(`रंग (Colour) : ${r.pick(['हल्का पीला', 'पीला'])}`);
    d.result(`लाल रक्त कोशिकाएं (RBC) : ${r.pick(['शून्य / Nil', 'अनुपस्थित'])}`);
    d.result(`मवाद कोशिकाएं (Pus cells) : ${r.int(1, 4)}-${r.int(5, 8)} /HPF`);
    d.result(`एल्ब्यूमिन (Albumin) : ${r.pick(['अनुपस्थित', 'ट्रेस'])}`);
    d.line(`टिप्पणी : श्री ${d.item('name', father)} को रिपोर्ट दी गई।`);
  },
  // Indian discharge summary in English: the relation written out (Wife of, Son of), the title Sh.,
  // names in capitals with a relation marker in the same cell, the address's town and PIN on the
  // next line, the name in running text.
  hiEnglishDischarge(r, d) {
    const female = r.chance(0.5);
    const given = female ? r.pick(['SUNITA', 'KIRAN', 'ASHA', 'REKHA']) : r.pick(['RAJESH', 'SURAJ', 'KAMAL', 'VINOD']);
    const sur = r.pick(['GUPTA', 'TIWARI', 'KUSHWAHA', 'PAL']);
    const relative = `${r.pick(['RAMESH', 'HARI OM', 'PREM'])} ${r.pick(['CHAND', 'PRAKASH', 'NATH'])} ${sur}`;
    const [area, city, state, pin] = r.pick([['Shastri Nagar', 'Lucknow', 'U.P.', '226010'], ['Civil Lines', 'Bareilly', 'U.P.', '243001'], ['Arera Colony', 'Bhopal', 'M.P.', '462016']]);
    d.line(r.pick(['GOVT. MEDICAL COLLEGE & HOSPITAL', 'DISTRICT HOSPITAL']), gap(r), 'DISCHARGE SUMMARY');
    d.line('Name', ' : ', female ? 'Mrs. ' : 'Mr. ', d.item('name', `${given} ${sur}`), ' ', female ? 'W/O' : 'S/O', ' ', d.item('name', relative), gap(r, 3, 8), 'Age/Sex : ', `${r.int(18, 80)}Y/${female ? 'F' : 'M'}`);
    d.line(female ? 'Wife of' : 'Son of', r.pick([' : ', ' Sh. ']), d.item('name', cap(relative)));
    d.line('IP No. : ', d.item('id', `IP/${r.int(25, 26)}/${r.digits(6)}`), gap(r, 3, 8), 'MRD No. : ', d.item('id', r.digits(7)));
    d.line('Address : ', d.item('address', `H.No. ${r.int(1, 400)}, ${area}`));
    d.line(' '.repeat(r.int(8, 12)), d.item('address', city), r.pick([' - ', '-']), d.item('address', pin), ` (${state})`);
    d.line('Mobile : ', d.item('phone', `+91 ${r.pick(['98', '94', '70'])}${r.digits(3, false)} ${r.digits(5, false)}`));
    d.blank();
    d.line('Investigations:');
    for (const x of resultRows(r, hi.englishTable, r.int(5, 7))) d.result(`${x.name}${gap(r, 4, 10)}${x.value}${gap(r, 4, 10)}${x.unit}${gap(r, 4, 10)}${x.lo} - ${x.hi}`);
    d.line(`${female ? 'Smt.' : 'Sh.'} ${d.item('name', cap(given))} ${cap(sur)} was discharged in stable condition; ${r.pick(['Sh.', 'Smt.'])} ${cap(relative)} informed.`);
  },
};

// ---------------------------------------------------------------- Simplified Chinese
const zhCN = {
  surnames: ['王', '李', '张', '刘', '陈', '欧阳', '赵', '周'],
  given: ['小明', '秀英', '建国', '丽娟', '志强', '海燕', '文博', '静怡'],
  places: [['北京市朝阳区', '建国路', '100022', '110105'], ['上海市静安区', '南京西路', '200040', '310106'], ['广州市天河区', '体育西路', '510620', '440106'], ['成都市武侯区', '人民南路四段', '610041', '510107']],
  table: [
    ['白细胞计数', '×10^9/L', '3.5', '9.5'], ['血红蛋白', 'g/L', '115', '150', 0], ['血小板计数', '×10^9/L', '125', '350', 0],
    ['空腹血糖', 'mmol/L', '3.9', '6.1'], ['肌酐', 'µmol/L', '41', '81', 0], ['尿素', 'mmol/L', '2.6', '7.5'], ['总胆固醇', 'mmol/L', '0', '5.2', 2],
    ['甘油三酯', 'mmol/L', '0', '1.7', 2], ['丙氨酸氨基转移酶', 'U/L', '7', '40', 0], ['促甲状腺激素', 'mIU/L', '0.27', '4.2', 2],
  ],
  fullPlaces: [
    ['广东省', '深圳市', '南山区', '粤海街道', '科技园路'], ['江苏省', '南京市', '鼓楼区', '湖南路街道', '中山北路'],
    ['四川省', '成都市', '锦江区', '春熙路街道', '红星路三段'], ['浙江省', '杭州市', '西湖区', '北山街道', '曙光路'],
  ],
};
function zhPerson(r, t) {
  const female = r.chance(0.5);
  const [region, road, post, area] = r.pick(t.places);
  const given = r.pick(t.given);
  return { female, name: r.pick(t.surnames) + given, given, dob: dob(r), region, road, post, area };
}
const cnDob = (r, b) => r.pick([() => `${b.y}年${b.m}月${b.d}日`, () => `${b.y}-${pad(b.m)}-${pad(b.d)}`, () => `${b.y} 年 ${b.m} 月 ${b.d} 日`])();

const zhCNLayouts = {
  // Hospital lab sheet: fields run into each other without blanks, labels with U+3000 inside.
  cnSheet(r, d) {
    const p = zhPerson(r, zhCN);
    d.line('北京协和医院检验科', gap(r), '检验报告单');
    const nameLabel = r.pick(['姓名：', '姓　　名：', '姓 名：']);
    d.line(nameLabel, d.item('name', p.name), r.pick(['', '　', '    ']), '性别：', p.female ? '女' : '男', r.pick(['', '　', '    ']), '年龄：', `${r.int(18, 85)}岁`);
    d.line('住院号：', d.item('id', r.digits(7)), '　', '科室：', r.pick(['内分泌科', '肾内科', '心内科']), '　', '床号：', String(r.int(1, 40)));
    d.line('身份证号：', d.item('id', ids.shenfenzheng(r, p.dob, p.female, p.area)), '　', '出生日期：', d.item('dob', cnDob(r, p.dob)));
    d.line('联系电话：', d.item('phone', r.chance(0.5) ? `1${r.pick(['35', '38', '86', '59'])}${r.digits(8, false)}` : `1${r.pick(['35', '38'])}${r.digits(1, false)} ${r.digits(4, false)} ${r.digits(4, false)}`));
    d.line('地址：', d.item('address', `${p.region}${p.road}${r.int(1, 300)}号${r.int(1, 20)}栋${r.int(101, 2205)}室`), '　', '邮编：', d.item('address', p.post));
    d.line('标本类型：血清', '　', '送检日期：', `2026-${pad(r.int(1, 12))}-${pad(r.int(1, 28))}`, '　', '标本号：', d.item('id', r.digits(10)));
    d.blank();
    d.line('项目', cell(r), '结果', cell(r), '单位', cell(r), '参考范围');
    for (const x of resultRows(r, zhCN.table, r.int(6, 9))) d.result(`${x.name}${cell(r)}${x.value}${x.flag === 'H' ? ' ↑' : x.flag === 'L' ? ' ↓' : ''}${cell(r)}${x.unit}${cell(r)}${x.lo}-${x.hi}`);
    d.line(`备注：已电话告知${p.name}检查结果。`);
  },
  // Outpatient record: 门诊号, name with honorific in running text.
  cnClinic(r, d) {
    const p = zhPerson(r, zhCN);
    d.line('上海市第六人民医院门诊病历');
    d.line('门诊号：', d.item('id', r.digits(9)), '    ', '病案号：', d.item('id', r.digits(8)));
    d.line('患者姓名：', d.item('name', p.name), '    ', '出生年月：', d.item('dob', `${p.dob.y}年${p.dob.m}月`));
    d.line('手机：', d.item('phone', `1${r.pick(['38', '86'])}${r.digits(8, false)}`), '    ', '现住址：', d.item('address', `${p.region}${p.road}${r.int(1, 300)}号`));
    d.blank();
    d.line('检验结果：');
    for (const x of resultRows(r, zhCN.table, r.int(5, 8))) d.result(`${x.name}：${x.value} ${x.unit}（参考 ${x.lo}-${x.hi}）`);
    const prev = `2026-${pad(r.int(1, 12))}-${pad(r.int(1, 28))}`;
    d.result(`上次空腹血糖 7.2 mmol/L（${prev}）`, prev);
    const sur = p.name.startsWith('欧阳') ? '欧阳' : p.name[0];
    d.line(`医生意见：${sur}${p.female ? '女士' : '先生'}需三个月后复查。`);
  },
  // Tab-separated table of fields: labels without colons, the value in the next cell.
  cnTabTable(r, d) {
    const p = zhPerson(r, zhCN);
    const [province, city, district, street, road] = r.pick(zhCN.fullPlaces);
    d.line(r.pick(['四川大学华西医院', '中山大学附属第一医院', '浙江大学医学院附属第二医院']), '\t', '检验报告单');
    d.line('姓名', '\t', d.item('name', p.name), '\t', '性别', '\t', p.female ? '女' : '男', '\t', '年龄', '\t', `${r.int(18, 85)}岁`);
    d.line(r.pick(['门诊号', '住院号', '病案号']), '\t', d.item('id', r.digits(r.int(7, 10))), '\t', '科室', '\t', r.pick(['消化内科', '内分泌科', '体检中心']), '\t', '床号', '\t', String(r.int(1, 60)));
    const b = p.dob;
    d.line('出生日期', '\t', d.item('dob', r.pick([`${b.y}年 ${b.m}月 ${b.d}日`, `${b.y}年${pad(b.m)}月${pad(b.d)}日`, `${b.y}.${pad(b.m)}.${pad(b.d)}`])));
    d.line('身份证号', '\t', d.item('id', ids.shenfenzheng(r, b, p.female, p.area)));
    const mobile = `1${r.pick(['39', '50', '77', '86'])}${r.digits(8, false)}`;
    d.line('联系电话', '\t', d.item('phone', r.chance(0.5) ? mobile : `${mobile.slice(0, 3)} ${mobile.slice(3, 7)} ${mobile.slice(7)}`));
    d.line('现住址', '\t', d.item('address', `${province}${city}${district}${street}${road}${r.int(1, 400)}号${r.int(1, 30)}栋${r.int(1, 6)}单元${r.int(101, 2806)}室`), '\t', '邮编', '\t', d.item('address', p.post));
    d.line('送检医生', '\t', r.pick(['李华', '张伟', '刘洋']), '\t', '送检日期', '\t', `2026-${pad(r.int(1, 12))}-${pad(r.int(1, 28))}`, '\t', '标本', '\t', '全血');
    d.blank();
    d.line('检验项目', '\t', '结果', '\t', '单位', '\t', '参考区间');
    for (const x of resultRows(r, zhCN.table, r.int(6, 9))) d.result(`${x.name}\t${x.value}${x.flag === 'H' ? '↑' : x.flag === 'L' ? '↓' : ''}\t${x.unit}\t${x.lo}-${x.hi}`);
    const prev = `2025年${r.int(1, 12)}月${r.int(1, 28)}日`;
    d.result(`上次糖化血红蛋白 6.9 %（${prev}）`, prev);
    d.line(`备注：患者${p.name}自述空腹，${r.pick(['请', '建议'])}${p.given}两周后复查。`);
    d.item('name', p.name);
  },
  // Fields printed one after another with no gap: each value runs into the next label.
  cnRunTogether(r, d) {
    const p = zhPerson(r, zhCN);
    const [province, city, district, street, road] = r.pick(zhCN.fullPlaces);
    const b = p.dob;
    const mobile = `1${r.pick(['35', '38', '52', '89'])}${r.digits(8, false)}`;
    d.line('体检报告');
    d.line('姓名：', d.item('name', p.name), '性别：', p.female ? '女' : '男', '年龄：', `${r.int(18, 85)}岁`, '科室：', '体检科', '床号：', String(r.int(1, 30)));
    d.line('住院号：', d.item('id', r.digits(8)), '出生日期：', d.item('dob', `${b.y}年${b.m}月${b.d}日`), '联系电话：', d.item('phone', mobile));
    d.line('身份证号：', d.item('id', ids.shenfenzheng(r, b, p.female, p.area)), '病案号：', d.item('id', r.digits(7)));
    d.line('现住址：', d.item('address', `${province}${city}${district}${road}${r.int(1, 400)}号${r.int(101, 1806)}室`), '采样时间：', `2026-${pad(r.int(1, 12))}-${pad(r.int(1, 28))} 08:${pad(r.int(0, 59))}`);
    d.blank();
    for (const x of resultRows(r, zhCN.table, r.int(6, 9))) d.result(`${x.name}：${x.value}${x.unit}（${x.lo}～${x.hi}）`);
    d.line(`结论：${p.name}各项指标基本正常。`);
  },
  // Mixed page: English labels, a Han name, then the name again in the body.
  cnEnglishLabels(r, d) {
    const p = zhPerson(r, zhCN);
    const [province, city, district, , road] = r.pick(zhCN.fullPlaces);
    const b = p.dob;
    d.line('International Medical Center', gap(r), 'Laboratory Report');
    d.line(r.pick(['Name: ', 'Patient Name: ', 'Patient: ']), d.item('name', p.name), gap(r, 3, 8), 'Sex: ', p.female ? 'F' : 'M', gap(r, 3, 8), 'Age: ', `${r.int(18, 85)}`);
    d.line('DOB: ', d.item('dob', `${b.y}-${pad(b.m)}-${pad(b.d)}`), gap(r, 3, 8), 'MRN: ', d.item('id', r.digits(8)));
    d.line('Tel: ', d.item('phone', `+86 1${r.pick(['38', '86'])}${r.digits(1, false)} ${r.digits(4, false)} ${r.digits(4, false)}`));
    d.line('Address: ', d.item('address', `${province}${city}${district}${road}${r.int(1, 400)}号`));
    d.blank();
    for (const x of resultRows(r, en.table, r.int(5, 8))) d.result(`${x.name}   ${x.value}   ${x.unit}   ${x.lo} - ${x.hi}`);
    d.line(`Comment: discussed with ${p.name} (${p.given}) by phone.`);
    d.item('name', p.name);
  },
  // Bilingual sheet: a name with its title, a relative with a blank after the surname, birth in running text.
  cnTitled(r, d) {
    const p = zhPerson(r, zhCN);
    const b = p.dob;
    const relative = r.pick(['林', '郑', '孙']) + r.pick(zhCN.given);
    d.line(r.pick(['复旦大学附属华山医院', '北京大学第一医院']), gap(r), 'Laboratory Report');
    d.line(r.pick(['姓名 Name ', '姓名 Name：', '病人 ']), d.item('name', p.name), p.female ? '女士' : '先生', '　', '性别 Sex ', p.female ? '女' : '男');
    d.line(r.pick(['家属：', '联系人：']), d.item('name', `${relative[0]} ${relative.slice(1)}`), r.pick(['（女儿）', '（配偶）', '（儿子）']), '　', '电话 ', d.item('phone', `1${r.pick(['39', '86'])}${r.digits(8, false)}`));
    d.line(`病史：患者${p.female ? '女' : '男'}，${d.item('dob', `${b.y}年${b.m}月${b.d}日`)}生，${r.pick(['因体检来院。', '门诊随访。'])}`);
    d.blank();
    for (const x of resultRows(r, zhCN.table, r.int(5, 8))) d.result(`${x.name}  ${x.value}  ${x.unit}  ${x.lo}-${x.hi}`);
    d.line(`医嘱：请${p.given}${r.pick(['一个月后', '三个月后'])}复查。`);
  },
  // Outpatient record: 门诊号 with letters, 医保卡号 beside the identity number, an address down to the
  // room, history in running text where 家属 is a word of a sentence.
  cnOutpatient(r, d) {
    const p = zhPerson(r, zhCN);
    const [province, city, district, street, road] = r.pick(zhCN.fullPlaces);
    d.line(r.pick(['武汉大学人民医院', '郑州大学第一附属医院', '山东省立医院']), '门诊病历');
    d.line('科别：', r.pick(['呼吸内科', '内分泌科', '心血管内科']), '　　', '就诊日期：', `2026-${pad(r.int(1, 12))}-${pad(r.int(1, 28))}`, '　　', '门诊号：', d.item('id', `MZ${r.digits(10)}`));
    d.line('姓名：', d.item('name', p.name), '　　', '性别：', p.female ? '女' : '男', '　　', '年龄：', `${r.int(18, 85)}岁`, '　　', '职业：', r.pick(['退休', '教师', '职员']));
    d.line('身份证号：', d.item('id', ids.shenfenzheng(r, p.dob, p.female, p.area)), '　　', '医保卡号：', d.item('id', `${r.pick(['1101', '4201', '3701'])}${r.digits(8)}`));
    d.line('联系电话：', d.item('phone', `1${r.pick(['39', '58', '87'])}-${r.digits(4, false)}-${r.digits(4, false)}`));
    d.line('现住址：', d.item('address', `${province}${city}${district}${street}${road}${r.int(1, 400)}号${r.pick(['华中小区', '阳光花园', '锦绣家园'])}${r.int(1, 30)}栋${r.int(1, 6)}单元${r.int(101, 2806)}室`));
    d.line('主诉：咳嗽、咳痰3天。');
    d.result(`现病史：患者3天前受凉后出现咳嗽，${r.pick(['家属陪同就诊', '由家属陪同来院'])}。`);
    d.line('辅助检查：');
    for (const x of resultRows(r, zhCN.table, r.int(4, 7))) d.result(`　${x.name}　${x.value}${x.flag === 'H' ? '↑' : x.flag === 'L' ? '↓' : ''}　${x.unit}　（${x.lo}-${x.hi}）`);
    d.line('诊断：急性支气管炎');
    d.line(`处理：嘱${p.given}多饮水，三天后复诊。`);
    d.line('医师签名：', r.pick(['王强', '陈明', '赵磊']));
  },
  // Discharge summary: relatives written as the forms write them (家属张秀兰, 联系人：, 监护人 after a
  // tab), each with the relation in brackets; lab values in cells split by runs of blanks.
  cnDischarge(r, d) {
    const p = zhPerson(r, zhCN);
    const [province, city, district, street, road] = r.pick(zhCN.fullPlaces);
    const relative = r.pick(['张', '李', '黄', '何']) + r.pick(['秀兰', '建军', '玉梅', '志刚']);
    const child = (p.name.startsWith('欧阳') ? '欧阳' : p.name[0]) + r.pick(['晓东', '晓丽', '宇航']);
    const mobile = `1${r.pick(['33', '51', '86'])}${r.digits(8, false)}`;
    d.line(r.pick(['中南大学湘雅医院', '南京鼓楼医院', '西安交通大学第一附属医院']), '　', '出院小结');
    d.line('姓名：', d.item('name', p.name), '　', '性别：', p.female ? '女' : '男', '　', '年龄：', `${r.int(40, 85)}岁`, '　', '住院号：', d.item('id', r.digits(8)), '　', '床号：', String(r.int(1, 50)));
    d.line('入院日期：', `2026年${r.int(1, 6)}月${r.int(1, 28)}日`, '　', '出院日期：', `2026年${r.int(7, 12)}月${r.int(1, 28)}日`);
    d.line(r.pick(['家属', '家属：', '联系人：', '联系人 ']), d.item('name', relative), r.pick(['（配偶）', '（妻子）', '（丈夫）']), '　', r.pick(['联系电话：', '电话 ']), d.item('phone', mobile));
    d.line('监护人', r.pick(['\t', '：', ' ']), d.item('name', child), '（子女）');
    d.line('户籍地址：', d.item('address', `${province}${city}${district}${street}${road}${r.int(1, 400)}号${r.int(1, 30)}栋${r.int(101, 2806)}室`));
    d.line('入院诊断：2型糖尿病；高血压病3级');
    d.result('入院情况：患者家属诉患者多饮多尿2月余。');
    d.line('住院期间检验：');
    for (const x of resultRows(r, zhCN.table, r.int(4, 7))) d.result(`${x.name}${gap(r, 2, 5)}${x.value}${gap(r, 2, 5)}${x.unit}${gap(r, 2, 5)}${x.lo}～${x.hi}`);
    d.result(`出院情况：患者病情平稳，${r.pick(['配偶陪同出院', '由家属陪同出院'])}。`);
    d.line(`出院医嘱：${p.given}按时服药，两周后门诊复查。`);
  },
  // Lab sheet with cells split by runs of blanks: 社保卡号, 条码号, 样本号, the collection time.
  cnGapSheet(r, d) {
    const p = zhPerson(r, zhCN);
    d.line(r.pick(['北京大学人民医院', '复旦大学附属中山医院']), gap(r, 4, 8), '临床检验报告单');
    d.line('姓名', gap(r, 2, 4), d.item('name', p.name), gap(r, 4, 8), '性别', gap(r, 2, 4), p.female ? '女' : '男', gap(r, 4, 8), '年龄', gap(r, 2, 4), `${r.int(18, 85)}岁`);
    d.line(r.pick(['社保卡号', '医保卡号']), gap(r, 2, 4), d.item('id', `${r.pick(['A', 'B'])}${r.digits(8)}`), gap(r, 4, 8), '条码号', gap(r, 2, 4), d.item('id', r.digits(12)));
    d.line('样本号', gap(r, 2, 4), d.item('id', `${r.digits(8)}-${r.digits(3)}`), gap(r, 4, 8), '采样时间', gap(r, 2, 4), `2026-${pad(r.int(1, 12))}-${pad(r.int(1, 28))} 07:${pad(r.int(0, 59))}`);
    d.line('手机号码', gap(r, 2, 4), d.item('phone', `1${r.pick(['37', '82', '99'])}${r.digits(8, false)}`), gap(r, 4, 8), '临床诊断', gap(r, 2, 4), r.pick(['高脂血症', '体检']));
    d.blank();
    d.line('项目名称', gap(r, 4, 8), '结果', gap(r, 4, 8), '单位', gap(r, 4, 8), '参考范围');
    for (const x of resultRows(r, zhCN.table, r.int(6, 9))) d.result(`${x.name}${gap(r, 3, 8)}${x.value}${gap(r, 3, 8)}${x.unit}${gap(r, 3, 8)}${x.lo}-${x.hi}`);
    d.line(`备注：${p.name}，请于一周后复查血脂。`);
  },
};

// ---------------------------------------------------------------- Traditional Chinese (Taiwan, Hong Kong)
const zhTW = {
  surnames: ['陳', '林', '黃', '張', '吳', '司馬'],
  given: ['美玲', '志明', '淑芬', '家豪', '怡君', '建宏'],
  romanGiven: { 美玲: 'Mei Ling', 志明: 'Chi Ming', 淑芬: 'Shu Fen', 家豪: 'Ka Ho', 怡君: 'Yi Chun', 建宏: 'Kin Wang' },
  romanSur: { 陳: 'CHAN', 林: 'LAM', 黃: 'WONG', 張: 'CHEUNG', 吳: 'NG', 司馬: 'SZE-MA' },
  places: [['台北市信義區', '松仁路', '110'], ['台中市西屯區', '台灣大道三段', '407'], ['高雄市前鎮區', '中山二路', '806']],
  hkPlaces: ['九龍旺角彌敦道', '香港島灣仔軒尼詩道', '新界沙田大圍道'],
  fullPlaces: [['臺北市', '大安區', '復興南路'], ['新北市', '板橋區', '文化路'], ['臺中市', '北屯區', '崇德路'], ['臺南市', '東區', '長榮路']],
  table: [
    ['白血球', '10^3/µL', '4.0', '10.0'], ['血紅素', 'g/dL', '12.0', '16.0'], ['血小板', '10^3/µL', '150', '400', 0],
    ['飯前血糖', 'mg/dL', '70', '100', 0], ['肌酸酐', 'mg/dL', '0.5', '1.0', 2], ['尿酸', 'mg/dL', '2.4', '6.0'],
    ['總膽固醇', 'mg/dL', '0', '200', 0], ['三酸甘油酯', 'mg/dL', '0', '150', 0], ['糖化血色素', '%', '4.0', '5.6'],
  ],
};

const zhTWLayouts = {
  // Taiwanese hospital: ROC calendar, 身分證統一編號, 病歷號碼, labels followed by a tab.
  twHospital(r, d) {
    const female = r.chance(0.5);
    const name = r.pick(zhTW.surnames) + r.pick(zhTW.given);
    const b = dob(r, 1940, 2004);
    const [region, road, post] = r.pick(zhTW.places);
    d.line('臺北榮民總醫院', gap(r), '檢驗報告');
    d.line(r.pick(['姓名\t', '姓　名：', '病患姓名：']), d.item('name', name), cell(r), '性別：', female ? '女' : '男', cell(r), '病歷號碼：', d.item('id', r.digits(8)));
    d.line(r.pick(['身分證統一編號：', '身分證字號：']), d.item('id', ids.taiwan(r, female)));
    const roc = r.chance(0.6) ? `民國${b.y - 1911}年${b.m}月${b.d}日` : `${b.y - 1911}/${pad(b.m)}/${pad(b.d)}`;
    d.line('出生日期：', d.item('dob', roc), cell(r), '年齡：', `${2026 - b.y}歲`);
    d.line('聯絡電話：', d.item('phone', r.chance(0.5) ? `(02)${r.digits(4)}-${r.digits(4)}` : `09${r.digits(2, false)}-${r.digits(3, false)}-${r.digits(3, false)}`));
    d.line('通訊地址：', d.item('address', `${post}${region}${road}${r.int(1, 300)}號${r.int(2, 20)}樓`));
    d.line('採檢日期：', `${2026 - 1911}/${pad(r.int(1, 12))}/${pad(r.int(1, 28))}`, cell(r), '檢體：血液');
    d.blank();
    d.line('檢驗項目', cell(r), '結果', cell(r), '單位', cell(r), '參考值');
    for (const x of resultRows(r, zhTW.table, r.int(6, 9))) d.result(`${x.name}${cell(r)}${x.value}${x.flag ? ` ${x.flag}` : ''}${cell(r)}${x.unit}${cell(r)}${x.lo}-${x.hi}`);
    d.line(`備註：已電話告知${name}檢驗結果。`);
  },
  // Hong Kong: Han name followed by its romanised form, HKID, "Ms Wong" later.
  hkLab(r, d) {
    const female = r.chance(0.6);
    const sur = r.pick(zhTW.surnames);
    const given = r.pick(zhTW.given);
    const roman = `${zhTW.romanSur[sur]} ${zhTW.romanGiven[given]}`;
    const b = dob(r);
    d.line('香港港安醫院化驗所', gap(r), 'Pathology Laboratory');
    d.line('姓名 Name：', d.item('name', sur + given), ' ', d.item('name', roman), gap(r, 3, 6), '性別 Sex：', female ? 'F' : 'M');
    d.line('身份證號碼 HKID：', d.item('id', ids.hkid(r)), gap(r, 3, 6), '出生日期 DOB：', d.item('dob', dmy(b)));
    d.line('電話 Tel：', d.item('phone', `${r.pick(['9', '6', '5'])}${r.digits(3, false)} ${r.digits(4, false)}`), gap(r, 3, 6), '化驗編號 Lab No：', d.item('id', `${r.digits(2)}-${r.digits(7)}`));
    d.line('地址 Address：', d.item('address', `${r.pick(zhTW.hkPlaces)}${r.int(1, 500)}號${r.int(2, 30)}樓${r.pick(['A', 'B', 'C'])}室`));
    d.blank();
    for (const x of resultRows(r, zhTW.table, r.int(6, 9))) d.result(`${x.name}${gap(r, 3, 8)}${x.value}${gap(r, 3, 6)}${x.unit}${gap(r, 3, 6)}${x.lo} - ${x.hi}`);
    const title = female ? 'Ms' : 'Mr';
    d.line(`Comment: ${title} ${cap(zhTW.romanSur[sur])} informed of the results by phone.`);
  },
  // Taiwanese clinic: ROC dates, a full address down to the floor, a mobile written after a bare label.
  twClinic(r, d) {
    const female = r.chance(0.5);
    const sur = r.pick(zhTW.surnames);
    const given = r.pick(zhTW.given);
    const b = dob(r, 1940, 2004);
    const [city, district, road] = r.pick(zhTW.fullPlaces);
    d.line(r.pick(['國立臺灣大學醫學院附設醫院', '長庚紀念醫院', '高雄醫學大學附設醫院']), gap(r), '檢驗報告單');
    d.line(r.pick(['姓　　名：', '姓名：', '病患姓名：']), d.item('name', sur + given), '　　', '性別：', female ? '女' : '男', '　　', '病歷號碼：', d.item('id', r.digits(r.int(7, 10))));
    d.line('出生日期：', d.item('dob', r.pick([`民國${b.y - 1911}年${b.m}月${b.d}日`, `民國 ${b.y - 1911} 年 ${b.m} 月 ${b.d} 日`, `${b.y - 1911}年${pad(b.m)}月${pad(b.d)}日`])), '　　', '身分證統一編號：', d.item('id', ids.taiwan(r, female)));
    d.line('地址：', d.item('address', `${city}${district}${road}${r.int(1, 9)}段${r.int(1, 400)}巷${r.int(1, 20)}弄${r.int(1, 90)}號${r.int(2, 15)}樓`));
    const mobile = `09${r.digits(2, false)}-${r.digits(3, false)}-${r.digits(3, false)}`;
    d.line('電話：', d.item('phone', `(0${r.int(2, 8)})${r.digits(4, false)}-${r.digits(4, false)}`), '　　', '手機 ', d.item('phone', mobile));
    d.line('採檢日期：', `${2026 - 1911}/${pad(r.int(1, 12))}/${pad(r.int(1, 28))}`, '　　', '申請醫師：', '王大明');
    d.blank();
    for (const x of resultRows(r, zhTW.table, r.int(6, 9))) d.result(`${x.name}　　${x.value}　　${x.unit}　　${x.lo}-${x.hi}`);
    d.line(`醫師建議：${given}${female ? '小姐' : '先生'}三個月後回診。`);
    d.item('name', sur + given);
  },
  // Hong Kong discharge summary: romanised name first, Han name after it, HKID, English address.
  hkDischarge(r, d) {
    const female = r.chance(0.5);
    const sur = r.pick(zhTW.surnames);
    const given = r.pick(zhTW.given);
    const roman = `${zhTW.romanSur[sur]} ${zhTW.romanGiven[given]}`;
    const b = dob(r);
    d.line('Queen Mary Hospital', gap(r), 'Discharge Summary');
    d.line('Patient: ', d.item('name', roman), ' ', d.item('name', sur + given), gap(r, 3, 6), 'Sex/Age: ', `${female ? 'F' : 'M'}/${2026 - b.y}`);
    d.line('HKID No.: ', d.item('id', ids.hkid(r)), gap(r, 3, 6), 'Hospital No.: ', d.item('id', `HN${r.digits(8)}`));
    d.line('D.O.B.: ', d.item('dob', `${pad(b.d)}-${monthsEn[b.m - 1].slice(0, 3)}-${b.y}`), gap(r, 3, 6), 'Tel: ', d.item('phone', `${r.pick(['9', '6', '5'])}${r.digits(3, false)} ${r.digits(4, false)}`));
    d.line('Address: ', d.item('address', `Flat ${r.int(1, 30)}${r.pick(['A', 'B', 'C'])}, ${r.int(2, 40)}/F, ${r.pick(['Tower 3, Laguna City', 'Block B, Heng Fa Chuen', 'Wah Fu Estate'])}, ${r.pick(['Kowloon', 'Hong Kong'])}`));
    d.blank();
    d.line('Investigations:');
    for (const x of resultRows(r, en.table, r.int(5, 8))) d.result(`${x.name} ${x.value} ${x.unit} (${x.lo}-${x.hi})`);
    const prev = dmy(recentDate(r));
    d.result(`Creatinine 88 umol/L on ${prev}`, prev);
    d.line(`${female ? 'Ms' : 'Mr'} ${cap(zhTW.romanSur[sur])} was discharged home in stable condition.`);
    d.item('name', cap(zhTW.romanSur[sur]));
  },
  // Hong Kong clinic: the hospital's name runs into the name label on a page, the Han form in brackets.
  hkBracketed(r, d) {
    const female = r.chance(0.5);
    const sur = r.pick(zhTW.surnames);
    const given = r.pick(zhTW.given);
    const roman = `${zhTW.romanSur[sur]} ${zhTW.romanGiven[given]}`;
    const b = dob(r);
    d.line(r.pick(['Queen Elizabeth Hospital', 'Prince of Wales Hospital', 'Tuen Mun Clinic']));
    const hanFirst = r.chance(0.5);
    if (hanFirst) d.line('Name: ', d.item('name', sur + given), r.pick([' (', '（']), d.item('name', roman), r.pick([')', '）']), gap(r, 3, 6), 'Sex: ', female ? 'F' : 'M');
    else d.line('Name: ', d.item('name', roman), ' (', d.item('name', sur + given), ')', gap(r, 3, 6), 'Sex: ', female ? 'F' : 'M');
    d.line('HKID: ', d.item('id', ids.hkid(r)), gap(r, 3, 6), 'DOB: ', d.item('dob', dmy(b)));
    d.blank();
    for (const x of resultRows(r, en.table, r.int(5, 8))) d.result(`${x.name} ${x.value} ${x.unit} (${x.lo}-${x.hi})`);
    d.line(`${given}今日覆診；${female ? '陳小姐' : '陳先生'}報告已解釋。`);
    d.item('name', sur + given);
  },
  // Taiwanese health check: 健保卡號, the identity card or a foreign resident's certificate with the
  // romanised name after the Han one, ROC dates, an address down to lane, alley and floor, a contact
  // person with the relation in brackets.
  twHealthCheck(r, d) {
    const foreign = r.chance(0.4);
    const female = r.chance(0.5);
    const [han, roman] = foreign ? r.pick([['阮氏蘭', 'NGUYEN THI LAN'], ['黎氏香', 'LE THI HUONG'], ['陳氏美', 'TRAN THI MY']]) : [r.pick(zhTW.surnames) + r.pick(zhTW.given), null];
    const given = foreign ? han.slice(1) : han.slice(han.startsWith('司馬') ? 2 : 1);
    const b = dob(r, 1950, 2004);
    const [city, district, road] = r.pick(zhTW.fullPlaces);
    const contact = r.pick(zhTW.surnames) + r.pick(zhTW.given);
    d.line(r.pick(['臺大醫院健康管理中心', '馬偕紀念醫院', '中國醫藥大學附設醫院']), gap(r), '健康檢查報告');
    d.line('姓名：', d.item('name', han), roman ? ' ' : '', roman ? d.item('name', roman) : '', '　　', '性別：', female ? '女' : '男');
    d.line(foreign ? r.pick(['居留證號：', '統一證號：', '居留證統一證號：']) : r.pick(['身分證字號：', '身分證號：']), d.item('id', foreign ? ids.taiwanResident(r) : ids.taiwan(r, female)), '　　', '健保卡號：', d.item('id', `0000${r.digits(8)}`));
    d.line('出生日期：', d.item('dob', r.pick([`民國${b.y - 1911}年${b.m}月${b.d}日`, `${b.y - 1911}.${pad(b.m)}.${pad(b.d)}`])), '　　', '年齡：', `${2026 - b.y}歲`);
    d.line('地址：', d.item('address', `${city}${district}${road}${r.int(1, 5)}段${r.int(1, 300)}巷${r.int(1, 20)}弄${r.int(1, 90)}號${r.int(2, 15)}樓${r.chance(0.5) ? `之${r.int(1, 5)}` : ''}`));
    d.line('聯絡人：', d.item('name', contact), r.pick(['（配偶）', '（女兒）', '（雇主）']), '　　', '聯絡電話：', d.item('phone', `09${r.digits(2, false)}-${r.digits(3, false)}-${r.digits(3, false)}`));
    d.line('檢查日期：', `${2026 - 1911}年${r.int(1, 12)}月${r.int(1, 28)}日`);
    d.blank();
    for (const x of resultRows(r, zhTW.table, r.int(6, 9))) d.result(`${x.name}　　${x.value}　　${x.unit}　　${x.lo}-${x.hi}`);
    d.result(`總評：${r.pick(['家屬已陪同說明檢查結果', '配偶陪同，已說明檢查結果'])}。`);
    d.line(`${given}${female ? '小姐' : '先生'}請於三個月後回診。`);
    d.item('name', given);
  },
  // Hong Kong clinic note: bilingual labels, the romanised name with a comma and the Han name after
  // it, an estate address with block, floor and flat, a contact person, the name again in the text.
  hkClinicNote(r, d) {
    const female = r.chance(0.5);
    const sur = r.pick(zhTW.surnames.filter((s) => s.length === 1));
    const given = r.pick(zhTW.given);
    const b = dob(r);
    d.line(r.pick(["聖德肋撒醫院 St. Teresa's Hospital", '養和醫院 Hong Kong Sanatorium & Hospital', '明德國際醫院 Matilda International Hospital']));
    d.line('Name 姓名: ', d.item('name', `${zhTW.romanSur[sur]}, ${zhTW.romanGiven[given]}`), ' ', d.item('name', sur + given), gap(r, 3, 6), 'Sex 性別: ', female ? 'F' : 'M');
    d.line('HKID 身份證: ', d.item('id', ids.hkid(r)), gap(r, 3, 6), 'DOB 出生日期: ', d.item('dob', dmy(b)));
    d.line('Address 地址: ', d.item('address', `${r.pick(['沙田第一城', '太古城', '黃埔花園'])}${r.int(1, 50)}座${r.int(2, 40)}樓${r.pick(['A', 'B', 'C', 'D'])}室`));
    d.line('聯絡人 Contact: ', d.item('name', `${r.pick(['CHAN', 'LEE', 'WONG'])} ${r.pick(['Ka Wai', 'Siu Fong', 'Wing Yan'])}`), ` (${r.pick(['Husband', 'Daughter', 'Son'])})`, gap(r, 3, 6), 'Tel 電話: ', d.item('phone', `+852 ${r.pick(['9', '6', '5'])}${r.digits(3, false)} ${r.digits(4, false)}`));
    d.blank();
    for (const x of resultRows(r, en.table, r.int(5, 8))) d.result(`${x.name}${gap(r, 3, 6)}${x.value}${gap(r, 3, 6)}${x.unit}${gap(r, 3, 6)}${x.lo} - ${x.hi}`);
    d.line(`${female ? 'Ms' : 'Mr'} ${cap(zhTW.romanSur[sur])} was advised to attend follow-up in 4 weeks.`);
    d.item('name', cap(zhTW.romanSur[sur]));
  },
};

// Forms of Taiwan and Hong Kong written for this bench's tuning: certificates that name the patient
// in a sentence, foreign workers' names in Han transliteration, contacts with their relation glued on.
Object.assign(zhTWLayouts, {
  // Hong Kong medical certificate: the Han name with its title in a sentence, its romanised form in
  // the English sentence, the HKID in brackets, the title and surname later.
  hkCertificate(r, d) {
    const female = r.chance(0.5);
    const sur = r.pick(['梁', '何', '陳', '黃', '李']);
    const roman = { 梁: 'LEUNG', 何: 'HO', 陳: 'CHAN', 黃: 'WONG', 李: 'LEE' }[sur];
    const given = r.pick(['詠詩', '志強', '家俊', '嘉欣', '偉明']);
    const romanGiven = { 詠詩: 'Wing Sze', 志強: 'Chi Keung', 家俊: 'Ka Chun', 嘉欣: 'Ka Yan', 偉明: 'Wai Ming' }[given];
    const hkid = ids.hkid(r);
    d.line('醫務證明書  MEDICAL CERTIFICATE');
    d.line(r.pick(['Dr LAM Siu Fai 林兆輝醫生', 'Dr CHOI Man Kit 蔡文傑醫生']), ' - ', r.pick(['Shop 3, G/F, Castle Peak Road, Yuen Long', '2/F, 88 Nathan Road, Tsim Sha Tsui']));
    d.blank();
    d.line(r.pick(['茲證明', '茲證明病人']), d.item('name', sur + given), female ? '女士' : '先生', '（身份證號碼：', d.item('id', hkid), `）於2026年${r.int(1, 12)}月${r.int(1, 28)}日到本診所求診。`);
    d.line(`This is to certify that ${female ? 'Ms' : 'Mr'} `, d.item('name', `${roman} ${romanGiven}`), ` (HKID No. ${hkid}) attended my clinic.`);
    d.line('聯絡電話 Tel: ', d.item('phone', `${r.pick(['9', '6', '5'])}${r.digits(3, false)} ${r.digits(4, false)}`));
    d.blank();
    d.line('診斷 Diagnosis:');
    d.result(`Temperature ${r.pick(['37.8', '38.2', '38.6'])}°C`);
    d.result('Stool occult blood: negative');
    d.line(`${female ? 'Ms' : 'Mr'} ${cap(roman)} is advised to rest for ${r.int(1, 3)} days. 建議病假。`);
  },
  // Taiwanese health check of a foreign worker: the romanised name with its Han transliteration in
  // brackets, the employer, a resident certificate of the old or the new format, an ROC date in
  // seven digits, a company phone with its extension.
  twForeignWorker(r, d) {
    const [roman, han] = r.pick([['SITI NURHALIZA', '西蒂努爾哈麗莎'], ['MARIA CRUZ SANTOS', '瑪麗亞桑托斯'], ['NGUYEN THI HOA', '阮氏花'], ['DEWI LESTARI', '黛維萊絲塔麗']]);
    const employer = r.pick(['林', '陳', '張', '黃']) + r.pick(['志明', '淑芬', '建宏', '美玲']);
    const b = dob(r, 1970, 2004);
    const [city, district, road] = r.pick(zhTW.fullPlaces);
    d.line(r.pick(['仁愛綜合醫院', '敏盛綜合醫院', '天晟醫院']), '　', '外籍勞工健康檢查證明');
    d.line('姓名 Name：', d.item('name', roman), r.pick(['（', '(']), d.item('name', han), r.pick(['）', ')']));
    d.line('國籍：', r.pick(['印尼', '菲律賓', '越南']), '　　', '出生日期：', d.item('dob', r.chance(0.5) ? `${pad(b.y - 1911, 3)}${pad(b.m)}${pad(b.d)}` : `${b.y}/${pad(b.m)}/${pad(b.d)}`));
    d.line('居留證號：', d.item('id', r.chance(0.5) ? ids.taiwanResident(r) : ids.taiwanResidentOld(r)), '　　', '護照號碼：', d.item('id', `${r.pick(['B', 'C', 'P'])}${r.digits(7)}`));
    d.line('雇主姓名：', d.item('name', employer), '　　', '聯絡電話：', d.item('phone', `(0${r.int(2, 8)})${r.digits(4, false)}-${r.digits(4, false)}`), r.pick(['#', ' 分機 ', '轉']), d.item('phone', r.digits(3, false)));
    d.line('工作地址：', d.item('address', `${city}${district}${road}${r.int(1, 300)}巷${r.int(1, 30)}號${r.int(2, 12)}樓`));
    d.blank();
    d.result('胸部X光檢查：正常');
    d.result(`梅毒血清檢查：${r.pick(['陰性', '陽性'])}`);
    d.result(`腸內寄生蟲糞便檢查：${r.pick(['陰性', '未發現'])}`);
    d.line('檢查醫師：郭俊宏');
  },
  // Taiwanese discharge note: an emergency contact with the relation glued after the name, the
  // romanised form after the title in the next cell, the name again in the text.
  twDischargeNote(r, d) {
    const female = r.chance(0.5);
    const sur = r.pick(['黃', '劉', '蔡', '許']);
    const given = r.pick(['淑芬', '雅婷', '俊傑', '冠宇']);
    const roman = `${{ 黃: 'HUANG', 劉: 'LIU', 蔡: 'TSAI', 許: 'HSU' }[sur]}, ${{ 淑芬: 'SHU-FEN', 雅婷: 'YA-TING', 俊傑: 'CHUN-CHIEH', 冠宇: 'KUAN-YU' }[given]}`;
    const contact = r.pick(['陳', '林', '王']) + r.pick(['大明', '小華', '志成']);
    d.line(r.pick(['臺北馬偕紀念醫院', '彰化基督教醫院']), '　', '出院病歷摘要');
    d.line('姓名：', d.item('name', sur + given), ' ', female ? '小姐' : '先生', gap(r, 6, 10), d.item('name', roman));
    d.line('病歷號：', d.item('id', r.digits(8)), '　　', '健保卡號：', d.item('id', `0000 ${r.digits(4)} ${r.digits(4)}`));
    d.line('緊急聯絡人：', d.item('name', contact), r.pick(['關係：', '　關係：']), r.pick(['兒子', '配偶', '女兒']), '電話：', d.item('phone', `09${r.digits(8, false)}`));
    d.blank();
    for (const x of resultRows(r, zhTW.table, r.int(4, 6))) d.result(`${x.name}　${x.value}　${x.unit}　${x.lo}-${x.hi}`);
    d.line(`${given}${female ? '小姐' : '先生'}病情穩定出院，${d.item('name', contact)}陪同。`);
  },
});

const languages = {
  en: { ...enLayouts, ...latinLayouts.en },
  fr: { ...frLayouts, ...latinLayouts.fr },
  es: { ...esLayouts, ...latinLayouts.es },
  pt: { ...ptLayouts, ...latinLayouts.pt },
  hi: { ...hiLayouts, ...hindiHanLayouts.hi },
  'zh-CN': { ...zhCNLayouts, ...hindiHanLayouts['zh-CN'] },
  'zh-TW': { ...zhTWLayouts, ...hindiHanLayouts['zh-TW'] },
};

export function generateTuning({ seed = 1104, perLanguage = 40 } = {}) {
  const r = random(seed);
  const out = [];
  for (const [lang, layouts] of Object.entries(languages)) {
    const names = Object.keys(layouts);
    for (let i = 0; i < perLanguage; i++) {
      const layout = names[i % names.length];
      const d = new Doc(lang, layout);
      layouts[layout](r, d);
      out.push(d.done(`tuning-${lang}-${pad(i, 3)}`));
    }
  }
  return out;
}

if (import.meta.url === `file://${process.argv[1]}`) writeCorpusFromArgs('tuning', generateTuning, { seed: 1104, perLanguage: 40 });
