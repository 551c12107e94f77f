// A second review corpus for the privacy bench, written blind: its author saw none of the
// scrubber's rules, label tables or other corpora, only how a corpus is loaded and scored.
// Tuners may read it and its misses (`bench_privacy --misses build/bench/privacy/review2.json`);
// the held-out set stays unread. Each template is one kind of document of one country, laid out
// the way such documents are printed: several fields on a line, cells split by tabs or runs of
// blanks, labels without colons or above their values, addressee blocks, relation markers,
// relatives and contacts who are not the patient, identifiers with valid check digits.
//
// Personal items are what identifies the patient or another private person (relatives, contacts,
// the insured or guarantor). Clinicians, hospitals, laboratories and their addresses and phones are
// not personal. Result lines must be kept whole, less any date they carry.
//
//   node bench/privacy/review2_corpus.mjs --out build/bench/privacy/review2.json [--per-language N] [--seed S]
import { fileURLToPath } from 'node:url';
import { ascii, generateForms, ids, luhn, monthNames, spare, verhoeff, writeCorpusFromArgs } from './corpus_common.mjs';

const pad = (n, w = 2) => String(n).padStart(w, '0');
// A date that is not personal, inside a line: left out of what a result line must keep.
const D = spare;

// Identifiers the shared helpers do not make.
const more = {
  // Belgian national register number: YYMMDD, order (odd men, even women), 97 - n mod 97
  // (with a 2 in front of n for those born from 2000).
  niss(r, dob, female) {
    const order = pad(r.int(1, 499) * 2 - (female ? 0 : 1), 3);
    const body = `${pad(dob.y % 100)}${pad(dob.m)}${pad(dob.d)}${order}`;
    const n = BigInt((dob.y >= 2000 ? '2' : '') + body);
    const c = 97 - Number(n % 97n);
    return `${body.slice(0, 2)}.${body.slice(2, 4)}.${body.slice(4, 6)}-${order}.${pad(c)}`;
  },
  // Swiss AHV/AVS: 756, nine digits, EAN-13 check.
  avs(r) {
    const body = `756${r.digits(9, false)}`;
    const sum = [...body].reduce((s, c, i) => s + Number(c) * (i % 2 === 0 ? 1 : 3), 0);
    const c = (10 - (sum % 10)) % 10;
    const n = body + c;
    return `${n.slice(0, 3)}.${n.slice(3, 7)}.${n.slice(7, 11)}.${n.slice(11)}`;
  },
  // Luxembourg matricule: YYYYMMDD, three digits, a Luhn digit and a Verhoeff digit of the eleven.
  matricule(r, dob) {
    const body = `${dob.y}${pad(dob.m)}${pad(dob.d)}${r.digits(3, false)}`;
    return `${body.slice(0, 4)} ${body.slice(4, 8)} ${body.slice(8)} ${luhn(body)}${verhoeff(body)}`;
  },
  // Irish PPSN: seven digits and a check letter (weights 8..2, mod 23), with or without the second letter.
  ppsn(r) {
    const body = r.digits(7, false);
    const second = r.chance(0.5) ? 'A' : '';
    const sum = [...body].reduce((s, c, i) => s + Number(c) * (8 - i), 0) + (second ? 9 : 0);
    return `${body}${'WABCDEFGHIJKLMNOPQRSTUV'[sum % 23]}${second}`;
  },
  // Australian Medicare: eight digits (first 2-6), a weighted check digit, the issue number; then the IRN.
  medicare(r) {
    const body = `${r.int(2, 6)}${r.digits(7, false)}`;
    const w = [1, 3, 7, 9, 1, 3, 7, 9];
    const c = [...body].reduce((s, d, i) => s + Number(d) * w[i], 0) % 10;
    return `${body.slice(0, 4)} ${body.slice(4)}${c} ${r.int(1, 5)}`;
  },
  // Australian IHI: 800360, nine digits, Luhn.
  ihi(r) {
    const body = `800360${r.digits(9, false)}`;
    const n = body + luhn(body);
    return `${n.slice(0, 4)} ${n.slice(4, 8)} ${n.slice(8, 12)} ${n.slice(12)}`;
  },
  // Ontario health card: ten digits whose last is a Luhn check, and a version code.
  ohip(r) {
    const body = `${r.int(1, 9)}${r.digits(8, false)}`;
    const n = body + luhn(body);
    const v = String.fromCharCode(65 + r.int(0, 25)) + String.fromCharCode(65 + r.int(0, 25));
    return `${n.slice(0, 4)}-${n.slice(4, 7)}-${n.slice(7)}-${v}`;
  },
  // Portuguese citizen card: civil number, its mod-11 digit, version letters, and the card's check.
  cc(r) {
    const civil = r.digits(8);
    let c = 11 - ([...civil].reduce((s, d, i) => s + Number(d) * (9 - i), 0) % 11);
    if (c >= 10) c = 0;
    const version = r.pick(['ZZ', 'ZY', 'ZX', 'ZW']);
    const val = (ch) => (/\d/.test(ch) ? Number(ch) : ch.charCodeAt(0) - 55);
    const partial = `${civil}${c}${version}`;
    for (let last = 0; last <= 9; last++) {
      const s = partial + last;
      let sum = 0;
      [...s].reverse().forEach((ch, i) => {
        let v = val(ch);
        if (i % 2 === 1) {
          v *= 2;
          if (v > 9) v -= 9;
        }
        sum += v;
      });
      if (sum % 10 === 0) return `${civil} ${c} ${version}${last}`;
    }
    return `${civil} ${c} ${version}0`;
  },
  // ABHA number: fourteen digits printed 2-4-4-4.
  abha(r) {
    const body = `9${r.digits(12, false)}`;
    const n = body + verhoeff(body);
    return `${n.slice(0, 2)}-${n.slice(2, 6)}-${n.slice(6, 10)}-${n.slice(10)}`;
  },
};

const abbr = (lang, m) => {
  const s = monthNames[lang][m - 1];
  return lang === 'en' ? s.slice(0, 3) : s.normalize('NFD').replace(/\p{M}/gu, '').slice(0, 3);
};
const ageOn = (dob) => 2026 - dob.y - (dob.m > 3 ? 1 : 0);

function birth(r, lo = 1940, hi = 2004) {
  return { d: r.int(1, 28), m: r.int(1, 12), y: r.int(lo, hi) };
}
// A date of this spring, for collection, admission and report dates.
function when(r) {
  return { d: r.int(1, 28), m: r.int(1, 3), y: 2026 };
}
const dmy = (x, sep = '/') => `${pad(x.d)}${sep}${pad(x.m)}${sep}${x.y}`;
const mdy = (x) => `${pad(x.m)}/${pad(x.d)}/${x.y}`;
const iso = (x) => `${x.y}-${pad(x.m)}-${pad(x.d)}`;
const gap = (r) => ' '.repeat(r.int(3, 12));
// A personal address as people make them: names, sometimes a year or a number, a common provider.
const email = (r, given, family, domains) =>
  `${ascii(given)}${r.pick(['.', '_', ''])}${ascii(family)}${r.pick(['', String(r.int(1, 99)), String(r.int(1960, 1999))])}@${r.pick(domains)}`;
const tab = '\t';

// ---------------------------------------------------------------- English
const en = {
  femaleGiven: ['Eleanor', 'Sarah', 'Joanne', 'Priya', 'Margaret', 'Siobhan', 'Aoife', 'Linh', 'Chloe', 'Bethan', 'Nadia', 'Rebecca', 'Tamsin', 'Harriet', 'Yasmin', 'Gemma'],
  maleGiven: ['Gareth', 'Callum', 'Rajesh', 'Kevin', 'Declan', 'Tomasz', 'Oluwaseun', 'Ewan', 'Marcus', 'Dylan', 'Imran', 'Stuart', 'Hamish', 'Jean-François', 'Liam', 'Rhys'],
  middle: ['Wyn', 'Louise', 'James', 'Anne', 'Mei', 'Rose', 'Thomas', 'Kaur', 'Jane', 'Alexander'],
  surname: ['Whitfield', 'Pritchard', 'Fraser', 'Harrington', "O'Donnell", 'McAllister', 'Okafor', 'Patel', 'Begum', 'Kowalczyk', 'Nguyen', 'Thistlethwaite', 'Abernethy', 'Clarke-Jones', 'Ní Bhriain', 'Drummond', 'Fairweather', 'Lindqvist', 'Achterberg', 'Moriarty', 'Sutherland', 'Penhaligon', 'Rasmussen', 'Ferreira'],
  clinician: ['Dr A. Okonkwo', 'Dr H. Lindsay', 'Dr R. Basu', 'Dr M. Cheng', 'Dr S. Iyer', 'Dr E. Kaminski', 'Dr P. Vance'],
};
function enPerson(r, female = r.chance(0.5)) {
  return {
    female,
    given: r.pick(female ? en.femaleGiven : en.maleGiven),
    middle: r.pick(en.middle),
    family: r.pick(en.surname),
    dob: birth(r),
  };
}
const otherOf = (r, pool, not) => {
  for (;;) {
    const x = r.pick(pool);
    if (x !== not) return x;
  }
};
const ukMobile = (r) => `07${r.digits(3, false)} ${r.digits(6, false)}`;
const ukPostcode = (r) => `${r.pick(['NE', 'DH', 'SR', 'LS', 'BS', 'CF', 'LL', 'TR', 'EX'])}${r.int(1, 40)} ${r.int(1, 9)}${r.pick(['AB', 'QT', 'XJ', 'RL', 'DW', 'HN', 'PZ'])}`;
const street = (r) => r.pick(['Larkspur Close', 'Rosebery Crescent', 'Heather Drive', 'Station Road', 'Mill Lane', 'Kingsway', 'Cedar Grove', 'Tregarthen Terrace', 'Sandpiper Way', 'Ashfield Road']);
const ukTown = (r) => r.pick(['Morpeth', 'Hexham', 'Durham', 'Penzance', 'Llandudno', 'Pontypridd', 'Ilkley', 'Bideford', 'Cramlington']);
const enEponyms = [
  'Isolated unconjugated hyperbilirubinaemia, in keeping with Gilbert syndrome.',
  'Known Crohn\'s disease, on azathioprine.',
  'Background of Graves\' disease treated with radioiodine.',
  'Known Addison\'s disease, on hydrocortisone 10/5/5 mg.',
  'Hodgkin lymphoma in remission since chemotherapy.',
  'Parkinson\'s disease, on co-careldopa.',
  'Right-sided Bell\'s palsy, improving.',
];

function gpReferralUK(r, doc) {
  const pt = enPerson(r);
  const title = pt.female ? r.pick(['Mrs', 'Ms', 'Miss']) : 'Mr';
  const seen = when(r);
  const nhs = ids.nhs(r);
  const nhsShown = `${nhs.slice(0, 3)} ${nhs.slice(3, 6)} ${nhs.slice(6)}`;
  const kin = r.pick(en.femaleGiven.filter((g) => g !== pt.given));
  const kinSurname = `${pt.family}-${r.pick(['Reed', 'Hall', 'Singh', 'Moss'])}`;
  const doctor = r.pick(en.clinician);
  const dobText = r.pick([dmy(pt.dob), `${pad(pt.dob.d)}-${abbr('en', pt.dob.m)}-${pt.dob.y}`, `${pt.dob.d} ${monthNames.en[pt.dob.m - 1]} ${pt.dob.y}`]);
  doc.l('Castle View Medical Practice', '3 Market Street, Alnwick NE66 1SS', 'Tel: 01665 510 888   Fax: 01665 510 889', '', D(dmy(seen)), '');
  doc.l(doctor, 'Consultant Gastroenterologist', 'Royal Victoria Infirmary', 'Queen Victoria Road', 'Newcastle upon Tyne NE1 4LP', '');
  doc.l(`Dear ${doctor.replace(/ [A-Z]\. /, ' ')},`, '');
  const addr1 = `${r.int(1, 99)} ${street(r)}`;
  const addr2 = `${ukTown(r)}, ${ukPostcode(r)}`;
  doc.l(`Re: ${title} ${doc.p('name', `${pt.given} ${pt.family.toUpperCase()}`)}${gap(r)}DOB ${doc.p('dob', dobText)}${gap(r)}NHS No. ${doc.p('id', nhsShown)}`);
  doc.l(`     ${doc.p('address', addr1)}, ${doc.p('address', addr2)}`, '');
  doc.l(
    `I would be grateful if you could see this ${ageOn(pt.dob)} year old ${pt.female ? 'lady' : 'man'} with a three month history of loose stools and weight loss. ${title} ${pt.family} has lost about 6 kg since the autumn.`,
    '',
    'Recent bloods:',
  );
  doc.c(`Hb 104 g/L (115-165)`, `MCV 76 fL (80-100)`, `Ferritin 9 ug/L (15-300) on ${D(dmy(when(r)))}`, 'CRP 38 mg/L (<5)', 'Faecal calprotectin 340 ug/g (<50)');
  doc.c(r.pick(enEponyms));
  doc.l('', `${pt.female ? 'Her' : 'His'} daughter, ${doc.p('name', `${kin} ${kinSurname}`)}, usually comes to appointments with ${pt.female ? 'her' : 'him'} and asks to be contacted on ${doc.p('phone', ukMobile(r))}.`);
  doc.l('', 'Yours sincerely,', '', 'Dr K. Armstrong', 'General Practitioner');
}

function clinicLetterScot(r, doc) {
  const pt = enPerson(r);
  const title = pt.female ? r.pick(['Mrs', 'Ms']) : 'Mr';
  const chi = ids.chi(r, pt.dob);
  const town = r.pick(['Dalkeith', 'Musselburgh', 'Livingston', 'Penicuik', 'Bathgate', 'Bonnyrigg']);
  const postcode = `EH${r.int(19, 54)} ${r.int(1, 9)}${r.pick(['BT', 'QA', 'LN', 'HX'])}`;
  const flat = `Flat ${r.int(1, 4)}/${r.int(1, 3)}, ${r.int(2, 180)} ${r.pick(['Dalkeith Road', 'Eskbank Road', 'Carnethie Street', 'Howden Hall Road', 'Mayfield Gardens'])}`;
  const spouse = pt.female ? r.pick(en.maleGiven) : r.pick(en.femaleGiven);
  const seen = when(r);
  doc.l('NHS Lothian', 'Department of Clinical Neurosciences', 'Royal Infirmary of Edinburgh, 51 Little France Crescent, Edinburgh EH16 4SA', 'Secretary: 0131 242 1000', '');
  doc.l(`Date dictated: ${D(dmy(seen))}   Date typed: ${D(dmy(when(r)))}`, `Our ref: NEU/${r.digits(5)}/HL${gap(r)}CHI: ${doc.p('id', chi)}`, '', 'PRIVATE AND CONFIDENTIAL');
  doc.l(`${title} ${doc.p('name', `${pt.given} ${pt.family}`)}`, doc.p('address', flat), doc.p('address', town), doc.p('address', postcode), '');
  doc.l(`Dear ${title} ${pt.family}`, '');
  doc.l(
    'Thank you for coming to the clinic. As we discussed, the weakness on the right side of your face came on over a day and is typical of Bell\'s palsy.',
    `You mentioned that ${doc.p('name', spouse)} had noticed the drooping first. The blood tests we took were reassuring:`,
  );
  doc.c('Glucose (random) 5.9 mmol/L (3.5-7.8)', 'HbA1c 38 mmol/mol (20-41)', `Lyme serology: not detected (${D(dmy(seen))})`);
  doc.l('Please keep using the eye drops and tape the eye closed at night. I will see you again in three months.', '', 'Yours sincerely', '', 'Dr H. Lindsay', 'Consultant Neurologist', '');
  doc.l('cc: Dr F. Moyes, Newbattle Medical Group');
  doc.l(`cc: ${title} ${pt.given[0]} ${pt.family}, ${flat}, ${town} ${postcode}`);
}

function labUK(r, doc) {
  const pt = enPerson(r);
  const nhs = ids.nhs(r);
  const sex = pt.female ? 'F' : 'M';
  const collected = when(r);
  doc.l('Northumbria Healthcare NHS Foundation Trust', 'PATHOLOGY - CLINICAL BIOCHEMISTRY    Tel 0344 811 8111', '');
  if (r.chance(0.5)) {
    doc.l(`Surname: ${doc.p('name', pt.family.toUpperCase())}${gap(r)}Forename(s): ${doc.p('name', `${pt.given} ${pt.middle}`)}`);
    doc.l(`DOB: ${doc.p('dob', `${pad(pt.dob.d)}-${abbr('en', pt.dob.m)}-${pt.dob.y}`)} (${ageOn(pt.dob)}Y)${gap(r)}Sex: ${sex}${gap(r)}Hospital No: ${doc.p('id', `RTF${r.digits(7)}`)}`);
  } else {
    doc.l(`Pt Name${gap(r)}${doc.p('name', `${pt.family.toUpperCase()}, ${pt.given} ${pt.middle}`)}${gap(r)}MRN ${doc.p('id', `K${r.digits(6)}`)}`);
    doc.l(`DOB/Age/Sex: ${doc.p('dob', dmy(pt.dob))} / ${ageOn(pt.dob)}Y / ${sex}`);
  }
  doc.l(`NHS No: ${doc.p('id', `${nhs.slice(0, 3)} ${nhs.slice(3, 6)} ${nhs.slice(6)}`)}${gap(r)}Ward: 7B Acute Medical Unit`);
  doc.l(`Specimen: Serum${gap(r)}Lab No: ${doc.p('id', `26B${r.digits(7)}`)}${gap(r)}Collected: ${D(`${pad(collected.d)}-${abbr('en', collected.m)}-2026`)} 08:40`);
  doc.l('Requested by: Dr P. Vance (Acute Medicine)', '');
  doc.l(`TEST${tab}RESULT${tab}UNITS${tab}REF RANGE`);
  doc.c(`Sodium${tab}139${tab}mmol/L${tab}133-146`, `Potassium${tab}5.8 H${tab}mmol/L${tab}3.5-5.3`, `Creatinine${tab}88${tab}umol/L${tab}59-104`, `Bilirubin${tab}41 H${tab}umol/L${tab}0-21`, `ALT${tab}24${tab}U/L${tab}0-41`, `Cortisol (09:00)${tab}96 L${tab}nmol/L${tab}133-537`);
  doc.c(`Comment: ${r.pick(enEponyms)}`);
  doc.l('', 'Authorised by: Dr E. Kaminski, Consultant Chemical Pathologist');
}

function dischargeUS(r, doc) {
  const pt = enPerson(r);
  const spouseGiven = pt.female ? r.pick(en.maleGiven) : r.pick(en.femaleGiven);
  const admit = when(r);
  const town = r.pick(['Brookline, MA 02445', 'Quincy, MA 02169', 'Medford, MA 02155', 'Framingham, MA 01702', 'Waltham, MA 02453']);
  const phone = () => `(${r.pick(['617', '781', '508', '339'])}) ${r.int(200, 989)}-${r.digits(4, false)}`;
  doc.l('MERCY GENERAL HOSPITAL - 1200 Harbor Blvd, Worcester MA 01608 - (508) 334-1000', 'DISCHARGE SUMMARY', '');
  doc.l(`Patient: ${doc.p('name', `${pt.family.toUpperCase()}, ${pt.given} ${pt.middle[0]}`)}${gap(r)}MRN: ${doc.p('id', `00${r.digits(7)}`)}${gap(r)}Acct #: ${doc.p('id', r.digits(10))}`);
  doc.l(`DOB: ${doc.p('dob', mdy(pt.dob))} (${ageOn(pt.dob)} yo ${pt.female ? 'F' : 'M'})${gap(r)}Admit: ${D(mdy(admit))}${gap(r)}Discharge: ${D(mdy(when(r)))}`);
  doc.l('Attending: Dr M. Cheng, MD (Hospital Medicine)    PCP: Dr S. Iyer');
  doc.l(`Address: ${doc.p('address', `${r.int(10, 2999)} ${r.pick(['Chestnut Hill Ave', 'Elm St', 'Beacon St', 'Salem St', 'Pleasant St'])}, Apt ${r.int(1, 40)}`)}, ${doc.p('address', town)}`);
  doc.l(`Home phone ${doc.p('phone', phone())}${gap(r)}Email: ${doc.p('email', email(r, pt.given, pt.family, ['gmail.com', 'comcast.net', 'yahoo.com']))}`);
  doc.l(`Emergency contact: ${doc.p('name', `${spouseGiven} ${pt.family}`)} (${pt.female ? 'husband' : 'wife'}) ${doc.p('phone', phone())}`, '');
  doc.l('Discharge diagnoses:');
  doc.c('1. Community-acquired pneumonia, right lower lobe', '2. Acute kidney injury, resolved');
  doc.c(`3. ${r.pick(['Parkinson disease', 'Graves disease', 'Crohn disease', 'Addison disease'])}, chronic, stable`);
  doc.l('', 'Hospital course:', `${pt.female ? 'Mrs' : 'Mr'} ${pt.family} was admitted with fever and productive cough. ${pt.given} improved on IV ceftriaxone and was switched to oral amoxicillin on day 3.`, '');
  doc.l('Labs on discharge:');
  doc.c('WBC 8.2 K/uL (4.5-11.0)', 'Hgb 12.9 g/dL (12.0-15.5)', 'Creatinine 1.0 mg/dL (0.6-1.2)', `Procalcitonin 0.08 ng/mL (<0.10), was 2.4 on ${D(mdy(admit))}`);
  doc.l('', 'Follow up with PCP in 1 week. Electronically signed by Dr M. Cheng, MD');
}

function pathologyAU(r, doc) {
  const pt = enPerson(r);
  const family = r.chance(0.5) ? `${pt.family}-Nguyen` : pt.family;
  const collected = when(r);
  doc.l('Southern Cross Pathology    ABN 12 345 678 901    Ph (03) 9514 2000', '');
  doc.l(`Patient${tab}${doc.p('name', `${family.toUpperCase()}, ${pt.given} ${pt.middle}`)}`);
  doc.l(`DOB${tab}${doc.p('dob', `${pt.dob.d} ${abbr('en', pt.dob.m)} ${pt.dob.y}`)}${tab}Sex${tab}${pt.female ? 'F' : 'M'}`);
  doc.l(`Medicare No.${tab}${doc.p('id', more.medicare(r))}${tab}IHI${tab}${doc.p('id', more.ihi(r))}`);
  doc.l(`Address${tab}${doc.p('address', `${r.int(1, 20)}/${r.int(2, 140)} ${r.pick(['Banksia Street', 'Wattle Grove', 'Rathdowne Street', 'Station Street', 'Grevillea Court'])}`)}, ${doc.p('address', r.pick(['Carlton North', 'Brunswick East', 'Footscray', 'Box Hill', 'Coburg']))} VIC ${doc.p('address', String(r.int(3000, 3199)))}`);
  doc.l(`Phone${tab}${doc.p('phone', `04${r.digits(2, false)} ${r.digits(3, false)} ${r.digits(3, false)}`)}`);
  doc.l(`Referring Dr${tab}Dr R. Basu, Fitzroy Family Clinic`, `Lab Ref${tab}${doc.p('id', `26-${r.digits(7)}`)}${tab}Collected${tab}${D(dmy(collected))} 09:15`, '');
  doc.l('HAEMATOLOGY');
  doc.c(`Haemoglobin${tab}128${tab}g/L${tab}(115-165)`, `White cells${tab}6.1${tab}x10^9/L${tab}(4.0-11.0)`, `Platelets${tab}245${tab}x10^9/L${tab}(150-400)`);
  doc.l('THYROID FUNCTION');
  doc.c(`TSH${tab}<0.01${tab}mIU/L${tab}(0.50-4.00)`, `Free T4${tab}38${tab}pmol/L${tab}(10-20)`, `TRAb${tab}9.6${tab}IU/L${tab}(<1.8)`);
  doc.c(`Comment: Consistent with Graves disease. Previous TSH 0.02 mIU/L on ${D(dmy(when(r)))}.`);
}

function appointmentIE(r, doc) {
  const pt = enPerson(r);
  const title = pt.female ? 'Ms' : 'Mr';
  const family = r.pick(['Ní Bhriain', 'Ó Súilleabháin', 'Moriarty', 'Mac Giolla Phádraig', 'Fitzgerald-Keane']);
  const town = r.pick(['Salthill', 'Oranmore', 'Athenry', 'Tuam', 'Loughrea']);
  const eircode = `H${r.int(54, 91)} ${r.pick(['X', 'K', 'P', 'W'])}${r.int(1, 9)}${r.pick(['Y', 'T', 'C', 'R'])}${r.int(1, 9)}`;
  const appt = when(r);
  doc.l('University Hospital Galway', 'Outpatients Department, Newcastle Road, Galway', 'Telephone: 091 544 544', '');
  doc.l(`${title} ${doc.p('name', `${pt.given} ${family}`)}`, doc.p('address', `${r.int(1, 60)} ${r.pick(['Bóthar na Trá', 'Seacrest', 'Dublin Road', 'Cois Cuain'])}`), doc.p('address', town), `Co. Galway`, doc.p('address', eircode, true), '');
  doc.l(`MRN: ${doc.p('id', r.digits(7, false))}${gap(r)}PPSN: ${doc.p('id', more.ppsn(r))}`, '');
  doc.l(`Dear ${title} ${family},`, '');
  doc.l('An appointment has been made for you at the Endocrinology Clinic:', `Date: ${D(`${appt.d} ${monthNames.en[appt.m - 1]} 2026`)}    Time: 10:40    Clinic: OPD 3`, '');
  doc.l('Reason for referral, from your GP:');
  doc.c('TSH <0.01 mU/L, free T4 31 pmol/L', '?Graves\' disease - thyroid eye signs');
  doc.l('', `If you cannot attend, please phone the clinic. We will send a text reminder to ${doc.p('phone', `08${r.int(3, 9)} ${r.digits(3, false)} ${r.digits(4, false)}`)}.`, '', 'Outpatient Services');
}

function imagingCA(r, doc) {
  const pt = enPerson(r);
  const exam = when(r);
  doc.l('Kingston Health Sciences Centre - Diagnostic Imaging - 76 Stuart St, Kingston ON K7L 2V7', '');
  doc.l(`Patient Name${tab}${doc.p('name', `${pt.family.toUpperCase()}, ${pt.given}`)}`);
  doc.l(`HCN${tab}${doc.p('id', more.ohip(r))}${tab}MRN${tab}${doc.p('id', `M00${r.digits(6)}`)}`);
  doc.l(`DOB (YYYY-MM-DD)${tab}${doc.p('dob', iso(pt.dob))}${tab}Age${tab}${ageOn(pt.dob)}`);
  doc.l(`Address${tab}${doc.p('address', `${r.int(10, 900)} ${r.pick(['Sumach St', 'Princess St', 'Bath Rd', 'Johnson St'])}, Unit ${r.int(100, 990)}`)}, ${doc.p('address', r.pick(['Napanee', 'Belleville', 'Gananoque', 'Brockville']))} ON ${doc.p('address', `K${r.int(0, 9)}${r.pick(['A', 'M', 'R'])} ${r.int(1, 9)}${r.pick(['J', 'B', 'T'])}${r.int(1, 9)}`, true)}`);
  doc.l(`Phone${tab}${doc.p('phone', `(613) ${r.int(200, 989)}-${r.digits(4, false)}`)}`);
  doc.l(`Accession #${tab}${doc.p('id', `CT${r.digits(11)}`)}${tab}Exam date${tab}${D(iso(exam))}`, 'Ordering physician: Dr A. Okonkwo', '');
  doc.l('EXAM: CT ABDOMEN/PELVIS WITH CONTRAST', 'FINDINGS:');
  doc.c('Mural thickening of the terminal ileum over 12 cm with mucosal hyperenhancement.', 'No abscess or free air.', 'Liver, spleen and kidneys are unremarkable.');
  doc.l('IMPRESSION:');
  doc.c('1. Active terminal ileitis, in keeping with Crohn disease.', `2. Compared with MR enterography of ${D(iso(when(r)))}, disease length has increased.`);
}

function claimUS(r, doc) {
  const pt = enPerson(r);
  const insured = { given: pt.female ? r.pick(en.maleGiven) : r.pick(en.femaleGiven), family: pt.family };
  const family = "O'" + r.pick(['Donnell', 'Brien', 'Sullivan', 'Keefe']);
  pt.family = r.chance(0.5) ? family : pt.family;
  insured.family = pt.family;
  const dobText = `${abbr('en', pt.dob.m)} ${pt.dob.d}, ${pt.dob.y}`;
  const addr = `${r.int(100, 4999)} W ${r.pick(['Belmont Ave', 'Diversey Pkwy', 'Roscoe St', 'Fullerton Ave'])}`;
  doc.l('HEALTH INSURANCE CLAIM - PROFESSIONAL', 'Lakeshore Internal Medicine, 850 N Michigan Ave, Chicago IL 60611, (312) 555-0100', '');
  doc.l('Patient name (Last, First, MI)', doc.p('name', `${pt.family.toUpperCase()}, ${pt.given} ${pt.middle[0]}`));
  doc.l(`Patient DOB${gap(r)}Sex`, `${doc.p('dob', dobText)}${gap(r)}${pt.female ? 'F' : 'M'}`);
  doc.l("Insured's name (Last, First, MI)", doc.p('name', `${insured.family.toUpperCase()}, ${insured.given}`));
  doc.l(`Insured's ID number${gap(r)}Group number`, `${doc.p('id', `X${r.pick(['KJ', 'GH', 'PW'])}${r.digits(9)}`)}${gap(r)}00${r.digits(5)}`);
  doc.l("Insured's address (No., Street)", doc.p('address', addr), `City${gap(r)}State${gap(r)}ZIP`, `${doc.p('address', r.pick(['Evanston', 'Oak Park', 'Skokie', 'Cicero']))}${gap(r)}IL${gap(r)}${doc.p('address', `60${r.int(100, 899)}`)}`);
  doc.l(`Telephone ${doc.p('phone', `(773) ${r.int(200, 989)}-${r.digits(4, false)}`)}`, 'Patient relationship to insured: Spouse', '');
  doc.l('Diagnosis or nature of illness:');
  doc.c('A. E05.00 Graves disease without thyrotoxic crisis', 'B. G20 Parkinson disease');
  doc.l(`Date of service${gap(r)}CPT${gap(r)}Charges`, `${D(mdy(when(r)))}${gap(r)}99214${gap(r)}$185.00`);
  doc.l(`Patient account no. ${doc.p('id', `LIM-${r.digits(6)}`)}${gap(r)}Claim # ${doc.p('id', r.digits(12))}`);
  doc.l('Signature of physician: Dr P. Vance, MD   NPI 1234567893');
}

function paediatricLetterUK(r, doc) {
  const child = { female: r.chance(0.5), family: r.pick(en.surname), dob: birth(r, 2012, 2022) };
  child.given = r.pick(child.female ? ['Isla', 'Poppy', 'Amara', 'Freya', 'Zainab'] : ['Oliver', 'Alfie', 'Kian', 'Arlo', 'Musa']);
  const mother = r.pick(en.femaleGiven);
  const clinic = when(r);
  const he = child.female ? 'she' : 'he';
  const his = child.female ? 'her' : 'his';
  doc.l('Cardiff and Vale University Health Board', "Children's Hospital for Wales, Heath Park, Cardiff CF14 4XW", 'Paediatric Gastroenterology    Tel: 029 2074 7747', '');
  doc.l(`Clinic date: ${D(dmy(clinic, '.'))}`, '');
  doc.l('Dr G. Howells', 'Llys Meddyg Surgery', '');
  doc.l(`Re: ${doc.p('name', `${child.given} ${child.family.toUpperCase()}`)}   DOB ${doc.p('dob', dmy(child.dob, '.'))}   Hosp no. ${doc.p('id', `${r.pick(['C', 'G'])}${r.digits(6)}`)}`);
  doc.l(`${doc.p('address', `${r.int(1, 120)} ${r.pick(['Heol y Felin', 'Ffordd Las', 'Maes y Coed', 'Bryn Road'])}`)}, ${doc.p('address', `${r.pick(['Caerphilly', 'Barry', 'Penarth', 'Pontypridd'])} ${r.pick(['CF83', 'CF62', 'CF64', 'CF37'])} ${r.int(1, 9)}${r.pick(['NP', 'HW', 'DE'])}`)}`, '');
  doc.l(`I saw ${child.given} today with ${his} mother, ${doc.p('name', `${mother} ${child.family}`)}. ${child.given}'s mother has been worried about ${his} poor weight gain, and ${he} is now on the 2nd centile.`);
  doc.c('Tissue transglutaminase IgA >128 U/mL (<7)', 'Total IgA 1.1 g/L (0.3-1.9)', 'Haemoglobin 106 g/L (115-155)', 'Ferritin 6 ug/L (12-140)');
  doc.c(`Weight 21.4 kg (2nd centile), previously 9th centile on ${D(dmy(when(r), '.'))}.`);
  doc.l(`I have explained that this picture is typical of coeliac disease and that ${child.given} will need an endoscopy. Mum can be contacted on ${doc.p('phone', ukMobile(r))}.`, '', 'Yours sincerely', '', 'Dr C. Rees-Thomas', 'Consultant Paediatric Gastroenterologist');
}

// ---------------------------------------------------------------- French
const fr = {
  femaleGiven: ['Sandrine', 'Marie-Claire', 'Nathalie', 'Aminata', 'Fatima Zahra', 'Élodie', 'Marie-Ève', 'Chantal', 'Awa', 'Géraldine', 'Yasmina', 'Océane'],
  maleGiven: ['Laurent', 'Jean-Baptiste', 'Youssef', 'Mamadou', 'Thierry', 'François-Xavier', 'Karim', 'Olivier', 'Ibrahima', 'Loïc', 'Benoît', 'Mathéo'],
  surname: ['Mercier', 'Chevalier', 'Lefebvre', 'Dubois', 'Rochat', 'Gagnon', 'Bennani', 'Diop', 'Schmit', 'Vandenberghe', 'Tremblay', 'Ouellet', 'El Amrani', 'Kouassi', 'Reuter', 'Favre', 'Peeters', 'Bouchard', 'Haddad', 'Ndiaye', 'Le Goff', 'Morvan'],
};
function frPerson(r, female = r.chance(0.5)) {
  return { female, given: r.pick(female ? fr.femaleGiven : fr.maleGiven), family: r.pick(fr.surname), dob: birth(r) };
}
const frMobile = (r) => `0${r.pick(['6', '7'])} ${r.digits(2, false)} ${r.digits(2, false)} ${r.digits(2, false)} ${r.digits(2, false)}`;
const frLong = (x) => `${x.d === 1 ? '1er' : x.d} ${monthNames.fr[x.m - 1]} ${x.y}`;
const nirShown = (n) => `${n[0]} ${n.slice(1, 3)} ${n.slice(3, 5)} ${n.slice(5, 7)} ${n.slice(7, 10)} ${n.slice(10, 13)} ${n.slice(13)}`;

function labFR(r, doc) {
  const pt = frPerson(r, r.chance(0.7));
  const birthName = pt.family;
  const usage = otherOf(r, fr.surname, birthName);
  const nir = ids.nir(r, pt.dob, pt.female);
  const collected = when(r);
  doc.l('LABORATOIRE DE BIOLOGIE MÉDICALE BIOMÉRIDIEN - 12 avenue Jean Jaurès, 69007 Lyon - Tél. 04 78 61 20 20', '');
  doc.l(`Dossier n° ${doc.p('id', `${String(collected.y).slice(2)}${pad(collected.m)}${pad(collected.d)}-${r.digits(4)}`)}${gap(r)}Prélevé le ${D(dmy(collected))} à 08h15`);
  if (r.chance(0.5)) {
    doc.l(`Nom de naissance : ${doc.p('name', birthName.toUpperCase())}${gap(r)}Nom d'usage : ${doc.p('name', usage.toUpperCase())}`);
    doc.l(`Prénom : ${doc.p('name', pt.given)}${gap(r)}Né(e) le : ${doc.p('dob', dmy(pt.dob))}${gap(r)}Sexe : ${pt.female ? 'F' : 'M'}`);
  } else {
    doc.l(`NOM${tab}${doc.p('name', usage.toUpperCase())}${tab}NOM DE NAISSANCE${tab}${doc.p('name', birthName.toUpperCase())}`);
    doc.l(`PRÉNOM${tab}${doc.p('name', pt.given)}${tab}DATE DE NAISSANCE${tab}${doc.p('dob', dmy(pt.dob))}`);
  }
  doc.l(`N° SS : ${doc.p('id', nirShown(nir))}${gap(r)}IPP : ${doc.p('id', r.digits(8))}`);
  doc.l(`Adresse : ${doc.p('address', `${r.int(1, 120)} ${r.pick(['rue des Lilas', 'allée des Tilleuls', 'chemin de la Croix-Rousse', 'impasse Berthelot', 'boulevard Pasteur'])}`)}, ${doc.p('address', `${r.pick(['92130 Issy-les-Moulineaux', '69100 Villeurbanne', '38200 Vienne', '01700 Miribel', '69500 Bron'])}`)}${gap(r)}Tél : ${doc.p('phone', frMobile(r))}`);
  if (r.chance(0.6)) doc.l(`Courriel : ${doc.p('email', email(r, pt.given, usage, ['orange.fr', 'free.fr', 'laposte.net', 'gmail.com']))}`);
  doc.l('Prescripteur : Dr Anne Fournier, 4 place Bellecour, 69002 Lyon', '');
  doc.l('HÉMATOLOGIE');
  doc.c(`Hémoglobine${tab}11,4 g/dL${tab}(12,0 - 16,0)`, `VGM${tab}78 fL${tab}(80 - 100)`, `Plaquettes${tab}312 G/L${tab}(150 - 400)`);
  doc.l('BIOCHIMIE');
  doc.c(`Ferritine${tab}8 µg/L${tab}(15 - 150)${tab}Antériorité : 14 le ${D(dmy(when(r)))}`, `Bilirubine libre${tab}32 µmol/L${tab}(< 17)`, `CRP${tab}4,1 mg/L${tab}(< 5)`);
  doc.c('Conclusion : hyperbilirubinémie libre isolée évocatrice d\'un syndrome de Gilbert.');
  doc.l('', 'Validé par : Dr Marc Aubert, biologiste');
}

function courrierFR(r, doc) {
  const pt = frPerson(r);
  const title = pt.female ? r.pick(['Mme', 'Madame']) : r.pick(['M.', 'Monsieur']);
  const seen = when(r);
  const dobText = r.pick([frLong(pt.dob), dmy(pt.dob)]);
  const addr = `${r.int(1, 80)}${r.pick(['', ' bis'])} ${r.pick(['allée des Tilleuls', 'rue du Général Leclerc', 'rue de la Paix', 'avenue Foch'])}`;
  const city = r.pick(['44400 Rezé', '44800 Saint-Herblain', '44230 Saint-Sébastien-sur-Loire', '85000 La Roche-sur-Yon']);
  doc.l('CENTRE HOSPITALIER UNIVERSITAIRE DE NANTES', 'Service d\'Hépato-Gastro-Entérologie - Pr J. Lemoine', 'Secrétariat : 02 40 08 30 00', '');
  doc.l('                                        Docteur Hélène Marchand', '                                        Médecin généraliste', '                                        3 rue Racine, 44000 Nantes', '');
  doc.l(`Nantes, le ${D(frLong(seen))}`, '');
  doc.l(`Objet : ${title} ${doc.p('name', `${pt.family.toUpperCase()} ${pt.given}`)}, ${pt.female ? 'née' : 'né'} le ${doc.p('dob', dobText)} - IPP ${doc.p('id', r.digits(8))} - séjour n° ${doc.p('id', `2026${r.digits(6)}`)}`, '');
  doc.l('Chère consœur,', '');
  doc.l(`J'ai revu en consultation ${title} ${pt.family}, ${ageOn(pt.dob)} ans, suivi${pt.female ? 'e' : ''} pour une maladie de Crohn iléo-colique. ${pt.female ? 'Elle' : 'Il'} est accompagné${pt.female ? 'e' : ''} de sa sœur, ${doc.p('name', `${r.pick(fr.femaleGiven)} ${pt.family}`)}.`);
  doc.l('Le bilan biologique montre :');
  doc.c(`CRP 48 mg/L, hémoglobine 10,9 g/dL, ferritine 12 µg/L (${D(dmy(seen))})`, 'Calprotectine fécale 820 µg/g');
  doc.c('Iléo-coloscopie : ulcérations iléales, score SES-CD 14.');
  doc.l('Je propose de débuter un traitement par adalimumab.', '', 'Bien confraternellement,', 'Dr Julien Lemoine', '');
  doc.l(`Copie : ${title} ${pt.family.toUpperCase()} ${pt.given}, ${doc.p('address', addr)}, ${doc.p('address', city)}`);
}

function labBE(r, doc) {
  const pt = frPerson(r);
  const collected = when(r);
  doc.l('CLINIQUE DU PARC LÉOPOLD - Laboratoire de biologie clinique', 'Rue Froissart 38, 1040 Etterbeek - Tél. 02 287 51 11', '');
  doc.l(`Nom / Naam${tab}${doc.p('name', pt.family.toUpperCase())}${tab}Prénom / Voornaam${tab}${doc.p('name', pt.given)}`);
  doc.l(`Date de naissance${tab}${doc.p('dob', dmy(pt.dob, '.'))}${tab}Sexe${tab}${pt.female ? 'F' : 'M'}`);
  doc.l(`NISS${tab}${doc.p('id', more.niss(r, pt.dob, pt.female))}`);
  doc.l(`Mutualité${tab}${r.pick(['Mutualité chrétienne', 'Solidaris', 'Partenamut'])}${tab}N° d'affiliation${tab}${doc.p('id', `${r.digits(3)}/${r.digits(7)}`)}`);
  doc.l(`Adresse${tab}${doc.p('address', `${r.pick(['Rue de la Station', 'Chaussée de Louvain', 'Avenue des Combattants', 'Rue Haute'])} ${r.int(1, 200)} bte ${r.int(1, 9)}`)}, ${doc.p('address', r.pick(['5000 Namur', '1300 Wavre', '7000 Mons', '4020 Liège', '1410 Waterloo']))}`);
  doc.l(`GSM${tab}${doc.p('phone', `04${r.int(60, 99)} ${r.digits(2, false)} ${r.digits(2, false)} ${r.digits(2, false)}`)}`);
  doc.l(`N° de demande${tab}${doc.p('id', r.digits(11))}${tab}Prélèvement${tab}${D(dmy(collected, '.'))} 07:50`, 'Médecin demandeur : Dr Pieter Claes', '');
  doc.c(`Glucose à jeun${tab}126 mg/dL${tab}70 - 100`, `HbA1c${tab}7,2 %${tab}< 6,0`, `Créatinine${tab}0,94 mg/dL${tab}0,51 - 0,95`, `DFGe (CKD-EPI)${tab}78 mL/min/1,73m²${tab}> 90`, `Cortisol 8h${tab}2,1 µg/dL${tab}6,2 - 19,4`);
  doc.c(`Remarque : cortisol bas, à confronter à une maladie d'Addison. Contrôle du ${D(dmy(when(r), '.'))} : 2,8 µg/dL.`);
}

function radioCH(r, doc) {
  const pt = frPerson(r);
  const title = pt.female ? 'Madame' : 'Monsieur';
  const family = r.chance(0.4) ? `${pt.family}-${otherOf(r, fr.surname, pt.family)}` : pt.family;
  const exam = when(r);
  doc.l('Institut de Radiologie de l\'Ouest lausannois', 'Av. de Morges 10, 1004 Lausanne - Tél. 021 623 88 00', '');
  doc.l(`Patient·e : ${title} ${doc.p('name', `${pt.given} ${family.toUpperCase()}`)}`);
  doc.l(`Né·e le : ${doc.p('dob', dmy(pt.dob, '.'))}${gap(r)}N° AVS : ${doc.p('id', more.avs(r))}`);
  doc.l(`Assurance : ${r.pick(['Groupe Mutuel', 'CSS', 'Helsana', 'Assura'])}${gap(r)}N° d'assuré : ${doc.p('id', r.digits(9))}`);
  doc.l(`Adresse : ${doc.p('address', `${r.pick(['Chemin des Vignes', 'Route de Genève', 'Rue du Midi', 'Avenue de la Gare'])} ${r.int(1, 60)}`)}, ${doc.p('address', r.pick(['1095 Lutry', '1260 Nyon', '1800 Vevey', '1400 Yverdon-les-Bains']))}${gap(r)}Tél. ${doc.p('phone', `07${r.pick(['6', '8', '9'])} ${r.digits(3, false)} ${r.digits(2, false)} ${r.digits(2, false)}`)}`);
  doc.l('Médecin prescripteur : Dr Claude Perrin, neurologue', '');
  doc.l(`IRM CÉRÉBRALE du ${D(dmy(exam, '.'))}`, 'Indication : syndrome parkinsonien, tremblement de repos droit.', 'Résultat :');
  doc.c('Pas de lésion ischémique ni hémorragique.', 'Perte du signal « swallow tail » de la substance noire à droite.', 'Système ventriculaire de taille normale.');
  doc.l('Conclusion :');
  doc.c('Aspect compatible avec une maladie de Parkinson débutante.');
  doc.l('', 'Dr Sophie Monnier, radiologue FMH');
}

function ordonnanceLU(r, doc) {
  const pt = frPerson(r);
  pt.family = r.pick(['Schmit', 'Reuter', 'Kieffer', 'Thill', 'Wagner', 'Hoffmann', 'Weber']);
  const day = when(r);
  doc.l('Dr Paul Wirtz - Médecin généraliste', '5, avenue de la Liberté, L-1930 Luxembourg - Tél. +352 26 48 11 22', '');
  doc.l(`Luxembourg, le ${D(dmy(day))}`, '');
  doc.l(`Nom et prénom${gap(r)}${doc.p('name', `${pt.family.toUpperCase()} ${pt.given}`)}`);
  doc.l(`Matricule${gap(r)}${doc.p('id', more.matricule(r, pt.dob))}`);
  doc.l(`Adresse${gap(r)}${doc.p('address', `${r.int(1, 90)}, ${r.pick(['rue de la Gare', 'rue Jean Jaurès', 'rue Principale', 'am Duerf'])}`)}, ${doc.p('address', r.pick(['L-3510 Dudelange', 'L-4170 Esch-sur-Alzette', 'L-9012 Ettelbruck', 'L-5201 Sandweiler']))}`);
  doc.l(`Tél.${gap(r)}${doc.p('phone', `+352 6${r.pick(['21', '61', '91'])} ${r.digits(3, false)} ${r.digits(3, false)}`)}`, '');
  doc.l('CERTIFICAT D\'INCAPACITÉ DE TRAVAIL', `Incapacité de travail du ${D(dmy(day))} au ${D(dmy(when(r)))} inclus. Sorties autorisées.`, '');
  doc.l('ORDONNANCE', 'Amoxicilline 1 g, 1 comprimé 3 x par jour pendant 7 jours', '');
  doc.l('Résultats joints :');
  doc.c('CRP 86 mg/L (< 5)', 'Leucocytes 14,2 G/L (4,0 - 10,0)', `Radiographie thoracique du ${D(dmy(day))} : foyer basal droit`);
}

function consultQC(r, doc) {
  const pt = frPerson(r);
  pt.family = r.pick(['Gagnon', 'Tremblay', 'Ouellet', 'Bouchard', 'Lévesque', 'Côté']);
  const up = pt.family.normalize('NFD').replace(/\p{M}/gu, '').toUpperCase();
  const nam = `${up.slice(0, 3)}${pt.given.normalize('NFD')[0].toUpperCase()} ${pad(pt.dob.y % 100)}${pad(pt.dob.m + (pt.female ? 50 : 0))} ${pad(pt.dob.d)}${r.digits(2, false)}`;
  const contact = pt.female ? r.pick(fr.maleGiven) : r.pick(fr.femaleGiven);
  doc.l('CIUSSS de l\'Estrie - CHUS, Hôpital Fleurimont', '3001, 12e Avenue Nord, Sherbrooke (Québec) J1H 5N4 - 819 346-1110', '');
  doc.l(`Nom${tab}${doc.p('name', pt.family.toUpperCase())}${tab}Prénom${tab}${doc.p('name', pt.given)}`);
  doc.l(`NAM${tab}${doc.p('id', nam)}${tab}Exp.${tab}2028-06`);
  doc.l(`N° dossier${tab}${doc.p('id', r.digits(7))}${tab}Date de naissance${tab}${doc.p('dob', iso(pt.dob))}`);
  doc.l(`Adresse${tab}${doc.p('address', `${r.int(100, 9999)}, rue ${r.pick(['Beaubien Est', 'King Ouest', 'des Érables', 'Principale'])}, app. ${r.int(1, 12)}`)}, ${doc.p('address', r.pick(['Magog', 'Granby', 'Drummondville', 'Coaticook']))} (Québec) ${doc.p('address', `J${r.int(1, 9)}${r.pick(['X', 'G', 'B'])} ${r.int(1, 9)}${r.pick(['N', 'K', 'P'])}${r.int(1, 9)}`, true)}`);
  doc.l(`Tél. ${doc.p('phone', `(450) ${r.int(200, 989)}-${r.digits(4, false)}`)}${gap(r)}Personne à joindre : ${doc.p('name', `${contact} ${pt.family}`)} (conjoint${pt.female ? '' : 'e'}) ${doc.p('phone', `819 ${r.int(200, 989)}-${r.digits(4, false)}`)}`, '');
  doc.l(`Courriel : ${doc.p('email', email(r, pt.given, pt.family, ['videotron.ca', 'hotmail.com', 'cgocable.ca']))}`);
  doc.l('RAPPORT DE CONSULTATION - ENDOCRINOLOGIE', 'Médecin traitant : Dre Isabelle Fortin', '');
  doc.l(`Madame, Monsieur, je vois ${pt.female ? 'Mme' : 'M.'} ${pt.family} pour une hyperthyroïdie.`);
  doc.c('TSH < 0,01 mUI/L (0,35 - 5,00)', 'T4 libre 41 pmol/L (9 - 19)', `Anticorps anti-récepteurs de la TSH positifs (${D(iso(when(r)))})`);
  doc.c('Impression : maladie de Graves-Basedow.');
  doc.l('Plan : méthimazole 20 mg die, contrôle dans 6 semaines.', 'Dr Étienne Roy, endocrinologue');
}

function clinicMaghreb(r, doc) {
  const pt = frPerson(r);
  pt.family = r.pick(['Bennani', 'El Amrani', 'Haddad', 'Benjelloun', 'Tazi', 'Bouzid', 'Mansouri']);
  pt.given = pt.female ? r.pick(['Fatima Zahra', 'Khadija', 'Yasmina', 'Salma', 'Nadia']) : r.pick(['Youssef', 'Karim', 'Mohamed Amine', 'Hamza', 'Rachid']);
  const title = pt.female ? 'Mme' : 'M.';
  const country = r.pick(['ma', 'dz', 'tn']);
  const idLine =
    country === 'ma'
      ? `CIN : ${doc.p('id', `${r.pick(['BE', 'BK', 'AB', 'J'])}${r.digits(6)}`)}${gap(r)}N° immatriculation CNSS : ${doc.p('id', r.digits(9))}`
      : country === 'dz'
        ? `N° de sécurité sociale : ${doc.p('id', r.digits(12))}${gap(r)}N° CNI : ${doc.p('id', r.digits(9))}`
        : `CIN : ${doc.p('id', `0${r.digits(7)}`)}${gap(r)}Identifiant CNAM : ${doc.p('id', r.digits(10))}`;
  const city = { ma: ['Casablanca', 'Rabat', 'Salé', 'Témara', 'Mohammédia'], dz: ['Alger', 'Blida', 'Boumerdès', 'Tipaza', 'Bab Ezzouar'], tn: ['Tunis', 'Ariana', 'La Marsa', 'Ben Arous', 'Sousse'] }[country];
  const phone = { ma: `06 ${r.digits(2, false)} ${r.digits(2, false)} ${r.digits(2, false)} ${r.digits(2, false)}`, dz: `0${r.pick(['5', '6', '7'])}${r.digits(2, false)} ${r.digits(2, false)} ${r.digits(2, false)} ${r.digits(2, false)}`, tn: `+216 ${r.pick(['2', '5', '9'])}${r.digits(1, false)} ${r.digits(3, false)} ${r.digits(3, false)}` }[country];
  doc.l(`CLINIQUE ${r.pick(['AL AZHAR', 'LES ORANGERS', 'EL MANAR'])} - LABORATOIRE D'ANALYSES MÉDICALES`, `${city[0]} - Tél. : ${country === 'ma' ? '05 22 48 11 00' : country === 'dz' ? '023 45 67 00' : '71 234 500'}`, '');
  doc.l(`Nom et prénom : ${title} ${doc.p('name', `${pt.family.toUpperCase()} ${pt.given}`)}${gap(r)}Âge : ${ageOn(pt.dob)} ans`);
  doc.l(`Date de naissance : ${doc.p('dob', dmy(pt.dob))}`, idLine);
  doc.l(`Adresse : ${doc.p('address', `${r.pick({ ma: ['Hay Riad', 'Lotissement El Yasmine', 'Résidence Al Andalous'], dz: ['Cité 1200 Logements', 'Cité des Jeunes', 'Lotissement Bensalem'], tn: ['Cité El Khadra', 'Résidence Les Jasmins', 'Cité Ennasr 2'] }[country])}, ${r.pick(['Rue', 'Imm.', 'Bloc'])} ${r.int(2, 40)}, n° ${r.int(1, 90)}`)}, ${doc.p('address', r.pick(city.slice(1)))}`);
  doc.l(`Tél : ${doc.p('phone', phone)}${gap(r)}Médecin prescripteur : Dr Leïla Chraïbi`, `N° d'enregistrement : ${doc.p('id', `${r.digits(2)}/${r.digits(5)}`)}${gap(r)}Date de prélèvement : ${D(dmy(when(r)))}`, '');
  doc.c(`Glycémie à jeun${gap(r)}1,32 g/L${gap(r)}(0,70 - 1,10)`, `Hémoglobine glyquée${gap(r)}7,8 %${gap(r)}(4,0 - 6,0)`, `Cholestérol total${gap(r)}2,41 g/L${gap(r)}(< 2,00)`, `Sérologie hépatite B (Ag HBs)${gap(r)}Négatif`);
  doc.l('', 'Le biologiste : Dr Omar Sefrioui');
}

function bulletinWA(r, doc) {
  const pt = frPerson(r);
  const sn = r.chance(0.5);
  pt.family = sn ? r.pick(['Diop', 'Ndiaye', 'Sow', 'Fall', 'Sarr', 'Diallo']) : r.pick(['Kouassi', 'Koné', 'Yao', 'Bamba', 'Ouattara', "N'Guessan"]);
  pt.given = pt.female ? r.pick(['Aminata', 'Awa', 'Fatou', 'Adjoua', 'Mariam']) : r.pick(['Mamadou', 'Ibrahima', 'Cheikh', 'Koffi', 'Seydou']);
  const spouse = pt.female ? r.pick(['Moussa', 'Abdoulaye', 'Kouadio']) : r.pick(['Khady', 'Aïssatou', 'Akissi']);
  const phone = () => (sn ? `${r.pick(['77', '78', '76', '70'])} ${r.digits(3, false)} ${r.digits(2, false)} ${r.digits(2, false)}` : `07 ${r.digits(2, false)} ${r.digits(2, false)} ${r.digits(2, false)} ${r.digits(2, false)}`);
  doc.l(sn ? 'HÔPITAL RÉGIONAL DE THIÈS - Laboratoire de biologie - Tél. 33 951 12 34' : 'CHU DE TREICHVILLE - Laboratoire central - Abidjan - Tél. 27 21 24 91 22', 'BULLETIN D\'ANALYSES', '');
  doc.l(`N° dossier : ${doc.p('id', `${r.digits(4)}/26`)}${gap(r)}Date : ${D(dmy(when(r)))}`);
  doc.l(`Nom : ${doc.p('name', pt.family.toUpperCase())}${gap(r)}Prénom(s) : ${doc.p('name', pt.given)}`);
  doc.l(`${pt.female ? 'Née' : 'Né'} le : ${doc.p('dob', frLong(pt.dob))}${gap(r)}Sexe : ${pt.female ? 'F' : 'M'}`);
  doc.l(`N° CNI : ${doc.p('id', `${pt.female ? 2 : 1} ${r.digits(3)} ${pt.dob.y} ${r.digits(5)}`)}`);
  doc.l(`Domicile : ${doc.p('address', sn ? `Cité Keur Gorgui, Villa n° ${r.int(10, 400)}` : `Cocody Riviera ${r.int(2, 4)}, Lot ${r.int(10, 900)}`)}, ${doc.p('address', sn ? r.pick(['Rufisque', 'Pikine', 'Mbour', 'Guédiawaye']) : r.pick(['Bingerville', 'Yopougon', 'Grand-Bassam']))}`);
  doc.l(`Tél. : ${doc.p('phone', phone())}`);
  doc.l(`Personne à prévenir : ${doc.p('name', `${spouse} ${pt.family.toUpperCase()}`)} (${pt.female ? 'époux' : 'épouse'}) - ${doc.p('phone', phone())}`);
  doc.l('Prescripteur : Dr Ousmane Cissé', '');
  doc.c('Goutte épaisse : présence de trophozoïtes de P. falciparum, densité 2 400 /µL', 'TDR paludisme : positif', 'Hémoglobine : 9,6 g/dL (12 - 16)', 'Électrophorèse de l\'hémoglobine : profil AS');
  doc.l('', 'Le biologiste');
}

function convocationFR(r, doc) {
  const pt = frPerson(r);
  const title = pt.female ? r.pick(['Madame', 'Mme']) : r.pick(['Monsieur', 'M.']);
  const day = when(r);
  const street = `${r.int(1, 90)} ${r.pick(['allée des Tilleuls', 'rue Victor Hugo', 'avenue de la République', 'rue du Moulin'])}`;
  const city = `${r.pick(['59100', '59200', '59650', '59700'])} ${r.pick(['Roubaix', 'Tourcoing', "Villeneuve-d'Ascq", 'Marcq-en-Barœul'])}`;
  doc.l('CHU DE LILLE - Hôpital Claude Huriez', "Service d'Endoscopie digestive", 'Rue Michel Polonovski, 59037 Lille Cedex - Tél. 03 20 44 59 62', '');
  doc.l(`                              ${title} ${doc.p('name', `${pt.family.toUpperCase()} ${pt.given}`)}`);
  doc.l(`                              ${doc.p('address', street)}`, `                              ${doc.p('address', city)}`, '');
  doc.l(`Lille, le ${D(frLong(when(r)))}`, `N° IPP : ${doc.p('id', r.digits(9))}    N° de venue : ${doc.p('id', r.digits(10))}`, '');
  doc.l(`${pt.female ? 'Madame' : 'Monsieur'},`, '');
  doc.l(`Vous êtes convoqué${pt.female ? 'e' : ''} le ${D(frLong(day))} à 8 h 30 pour une coloscopie sous anesthésie générale, à la demande du Dr Vincent Delcroix.`);
  doc.l('Pour rappel, votre dernier bilan :');
  doc.c('Hémoglobine 10,2 g/dL', 'Ferritine 7 µg/L', `Recherche de sang occulte dans les selles (${D(dmy(when(r)))}) : positive`);
  doc.l(`Merci de vous présenter muni${pt.female ? 'e' : ''} de votre carte Vitale et de votre pièce d'identité.`, '', 'Le secrétariat');
}

// ---------------------------------------------------------------- Spanish
const es = {
  femaleGiven: ['María del Carmen', 'Lucía', 'Guadalupe', 'Rocío', 'Ana Belén', 'Ximena', 'Inmaculada', 'Valeria'],
  maleGiven: ['Javier', 'José Luis', 'Alejandro', 'Juan Pablo', 'Rodrigo', 'Íñigo', 'Francisco Javier', 'Sebastián'],
  surname: ['García', 'López', 'Ruiz', 'Martín', 'Hernández', 'Ramírez', 'Sánchez', 'Castillo', 'Iglesias', 'Ortega', 'Navarro', 'Domínguez', 'Villalobos', 'Echeverría'],
};
function esPerson(r, female = r.chance(0.5)) {
  const first = r.pick(es.surname);
  return { female, given: r.pick(female ? es.femaleGiven : es.maleGiven), paternal: first, maternal: otherOf(r, es.surname, first), dob: birth(r) };
}

function informeAltaES(r, doc) {
  const pt = esPerson(r);
  const admit = when(r);
  const contact = `${r.pick(es.maleGiven)} ${pt.paternal} ${otherOf(r, es.surname, pt.paternal)}`;
  const idLine = r.chance(0.6) ? `DNI: ${doc.p('id', ids.dni(r))}` : `NIE: ${doc.p('id', ids.nie(r))}`;
  const nuss = ids.nuss(r);
  doc.l('HOSPITAL UNIVERSITARIO VIRGEN DE LA VEGA - Servicio de Medicina Interna', 'Paseo de San Vicente 58, 37007 Salamanca - Tel. 923 29 11 00', '', 'INFORME DE ALTA', '');
  doc.l(`Apellidos: ${doc.p('name', `${pt.paternal.toUpperCase()} ${pt.maternal.toUpperCase()}`)}${gap(r)}Nombre: ${doc.p('name', pt.given)}`);
  doc.l(`NHC: ${doc.p('id', r.digits(7))}${gap(r)}Episodio: ${doc.p('id', `2026${r.digits(6)}`)}${gap(r)}Cama: ${r.int(101, 640)}-${r.pick(['A', 'B'])}`);
  doc.l(`${idLine}${gap(r)}NUSS: ${doc.p('id', `${nuss.slice(0, 2)} ${nuss.slice(2, 10)} ${nuss.slice(10)}`)}`);
  doc.l(`Fecha de nacimiento: ${doc.p('dob', `${pt.dob.d} de ${monthNames.es[pt.dob.m - 1]} de ${pt.dob.y}`)} (${ageOn(pt.dob)} años)`);
  doc.l(`Domicilio: ${doc.p('address', `C/ ${r.pick(['Alcalá', 'Zamora', 'Toro', 'Gran Vía', 'Pérez Galdós'])}, ${r.int(1, 200)}, ${r.int(1, 9)}º ${r.pick(['A', 'B', 'C', 'Izda.'])}`)}, ${doc.p('address', r.pick(['37900 Santa Marta de Tormes', '37184 Villares de la Reina', '49001 Zamora', '05001 Ávila']))}`);
  doc.l(`Correo electrónico: ${doc.p('email', email(r, pt.given.split(' ')[0], pt.paternal, ['gmail.com', 'hotmail.es', 'telefonica.net']))}`);
  doc.l(`Teléfono: ${doc.p('phone', `6${r.digits(2, false)} ${r.digits(3, false)} ${r.digits(3, false)}`)}${gap(r)}Persona de contacto: ${doc.p('name', contact)} (hijo)`, '');
  doc.l(`Fecha de ingreso: ${D(dmy(admit))}${gap(r)}Fecha de alta: ${D(dmy(when(r)))}`, 'Médico responsable: Dra. Elena Prieto Gómez', '');
  doc.l('Analítica al ingreso:');
  doc.c('Hemoglobina 10,8 g/dL (12-16)', 'PCR 64 mg/L (<5)', 'Creatinina 1,4 mg/dL (0,5-1,1)', `Serología de Chagas (T. cruzi) negativa, ${D(dmy(admit))}`);
  doc.l('Juicio clínico:');
  doc.c('Brote moderado de enfermedad de Crohn ileal.', 'Anemia ferropénica.');
  doc.l(`${pt.female ? 'La paciente, Dña.' : 'El paciente, D.'} ${pt.given} ${pt.paternal}, evoluciona favorablemente con corticoides.`);
}

function analiticaES(r, doc) {
  const pt = esPerson(r);
  const collected = when(r);
  doc.l('LABORATORIO DE ANÁLISIS CLÍNICOS - Hospital General de Elche', 'Camí de l\'Almazara 11, 03203 Elche - 966 61 60 00', '');
  doc.l(`Paciente${tab}${doc.p('name', `${pt.paternal.toUpperCase()} ${pt.maternal.toUpperCase()}, ${pt.given}`)}`);
  doc.l(`F. Nac.${tab}${doc.p('dob', `${pad(pt.dob.d)}/${abbr('es', pt.dob.m)}/${pt.dob.y}`)}${tab}Sexo${tab}${pt.female ? 'Mujer' : 'Hombre'}`);
  doc.l(`SIP${tab}${doc.p('id', r.digits(8))}${tab}${r.chance(0.5) ? `DNI${tab}${doc.p('id', ids.dni(r))}` : `NIE${tab}${doc.p('id', ids.nie(r))}`}`);
  doc.l(`Nº Petición${tab}${doc.p('id', `26${r.digits(9)}`)}${tab}Extracción${tab}${D(dmy(collected))}`);
  doc.l(`Dirección${tab}${doc.p('address', `Avda. ${r.pick(['de la Libertad', 'Juan Carlos I', 'País Valencià'])} ${r.int(1, 99)}, ${r.int(1, 8)}º`)}, ${doc.p('address', r.pick(['03300 Orihuela', '03330 Crevillent', '03160 Almoradí']))}${tab}Tlf.${tab}${doc.p('phone', `6${r.digits(8, false)}`)}`);
  doc.l('Médico solicitante: Dr. Andrés Molina', '');
  doc.l(`Prueba${tab}Resultado${tab}Unidades${tab}Valores de referencia`);
  doc.c(`Glucosa${tab}118${tab}mg/dL${tab}74 - 106`, `Bilirrubina total${tab}2,6${tab}mg/dL${tab}0,3 - 1,2`, `Bilirrubina directa${tab}0,3${tab}mg/dL${tab}0,0 - 0,3`, `TSH${tab}2,41${tab}µUI/mL${tab}0,35 - 4,94`);
  doc.c(`Comentario: hiperbilirrubinemia indirecta compatible con síndrome de Gilbert. Valor previo 2,2 mg/dL (${D(dmy(when(r)))}).`);
}

function laboratorioMX(r, doc) {
  const pt = esPerson(r);
  const title = pt.female ? 'Sra.' : 'Sr.';
  const curp = ids.curp(r, pt.dob, pt.female, { paternal: pt.paternal, maternal: pt.maternal, given: pt.given });
  const nss = ids.nssMx(r);
  doc.l('LABORATORIO CLÍNICO DE OCCIDENTE - Av. Chapultepec Sur 1207, Guadalajara, Jal. - Tel. 33 3615 2200', '');
  doc.l(`Paciente: ${title} ${doc.p('name', `${pt.given} ${pt.paternal.toUpperCase()} ${pt.maternal.toUpperCase()}`)}${gap(r)}Edad: ${ageOn(pt.dob)} años${gap(r)}Sexo: ${pt.female ? 'F' : 'M'}`);
  doc.l(`CURP: ${doc.p('id', curp)}${gap(r)}NSS: ${doc.p('id', `${nss.slice(0, 10)}-${nss.slice(10)}`)}`);
  doc.l(`Fecha de nacimiento: ${doc.p('dob', dmy(pt.dob))}${gap(r)}Folio: ${doc.p('id', `OC-${r.digits(7)}`)}`);
  doc.l(`Domicilio: ${doc.p('address', `Calle ${r.pick(['Hidalgo', 'Morelos', 'Independencia', 'Pino Suárez'])} ${r.int(10, 999)} int. ${r.int(1, 9)}`)}, ${doc.p('address', `Col. ${r.pick(['Santa Tere', 'Las Águilas', 'Jardines del Bosque', 'Chapalita'])}`)}, C.P. ${doc.p('address', `4${r.digits(4, false)}`)}, ${doc.p('address', r.pick(['Zapopan', 'Tlaquepaque', 'Tonalá']))}, Jal.`);
  doc.l(`Tel. ${doc.p('phone', `33 ${r.digits(4, false)} ${r.digits(4, false)}`)}${gap(r)}Médico: Dr. Ricardo Anaya`, `Fecha de toma: ${D(dmy(when(r)))}`, '');
  doc.l('QUÍMICA SANGUÍNEA');
  doc.c(`Glucosa${gap(r)}142 mg/dL${gap(r)}70 - 100`, `Urea${gap(r)}34 mg/dL${gap(r)}15 - 45`, `Colesterol total${gap(r)}231 mg/dL${gap(r)}< 200`, `Triglicéridos${gap(r)}288 mg/dL${gap(r)}< 150`, `Hemoglobina glucosilada${gap(r)}8,1 %${gap(r)}4,0 - 5,6`);
}

function consultaAR(r, doc) {
  const pt = esPerson(r);
  const dni = `${r.int(14, 45)}.${r.digits(3, false)}.${r.digits(3, false)}`;
  doc.l('CLÍNICA DEL SOL - Consultorios Externos - Av. Colón 2150, Córdoba - (0351) 426-9000', '', 'CONSTANCIA DE ATENCIÓN Y RESULTADOS', '');
  doc.l(`Apellido y nombre: ${doc.p('name', `${pt.paternal.toUpperCase()}, ${pt.given}`)}`);
  doc.l(`DNI: ${doc.p('id', dni)}${gap(r)}Fecha de nac.: ${doc.p('dob', `${pt.dob.d}/${abbr('es', pt.dob.m)}/${pt.dob.y}`)}`);
  doc.l(`Obra social: ${r.pick(['OSDE', 'PAMI', 'Swiss Medical', 'IOSFA'])}${gap(r)}N° de afiliado: ${doc.p('id', `${r.digits(2)}-${r.digits(8)}-${r.digits(2)}`)}`);
  doc.l(`Domicilio: ${doc.p('address', `${r.pick(['Bv. San Juan', 'Av. Vélez Sarsfield', 'Calle Obispo Trejo'])} ${r.int(100, 3999)}, piso ${r.int(1, 12)} dto. ${r.pick(['A', 'B', 'C'])}`)}, ${doc.p('address', r.pick(['Villa Carlos Paz', 'Río Cuarto', 'Alta Gracia']))}`);
  doc.l(`Cel.: ${doc.p('phone', `+54 9 351 ${r.digits(3, false)}-${r.digits(4, false)}`)}`, '');
  doc.l(`Se deja constancia que ${pt.female ? 'la Sra.' : 'el Sr.'} ${pt.given} ${pt.paternal} fue atendid${pt.female ? 'a' : 'o'} el día ${D(dmy(when(r)))} en el servicio de Cardiología.`);
  doc.c('Serología para Chagas (HAI y ELISA): reactiva', 'ECG: bloqueo completo de rama derecha', 'Ecocardiograma: FEVI 58 %');
  doc.l('', 'Dr. Gustavo Sosa - M.P. 28.114');
}

// ---------------------------------------------------------------- Portuguese
const pt_ = {
  femaleGiven: ['Fernanda', 'Ana Paula', 'Maria da Conceição', 'Luciana', 'Isabel', 'Beatriz', 'Joana', 'Inês', 'Esperança', 'Rosalina', 'Antónia', 'Marta'],
  maleGiven: ['João Pedro', 'Carlos Eduardo', 'Rodrigo', 'António', 'Manuel', 'Tiago', 'Domingos', 'Cândido', 'Luís Filipe', 'Adelino', 'Rui', 'Severino'],
  surname: ['Gomes', 'Martins', 'Ferreira', 'Rodrigues', 'Oliveira', 'Carvalho', 'Sousa', 'Pereira', 'Nascimento', 'Cavaco', 'Teixeira', 'Mendes', 'Lopes', 'Macedo', 'Guimarães', 'Sebastião', 'Chissano', 'Muianga'],
};
function ptPerson(r, female = r.chance(0.5)) {
  const a = r.pick(pt_.surname);
  return { female, given: r.pick(female ? pt_.femaleGiven : pt_.maleGiven), middle: otherOf(r, pt_.surname, a), family: a, dob: birth(r) };
}
const brMobile = (r) => `(${r.pick(['11', '21', '31', '41', '71', '81'])}) 9${r.digits(4, false)}-${r.digits(4, false)}`;
const cpfShown = (c) => `${c.slice(0, 3)}.${c.slice(3, 6)}.${c.slice(6, 9)}-${c.slice(9)}`;
const cnsShown = (c) => `${c.slice(0, 3)} ${c.slice(3, 7)} ${c.slice(7, 11)} ${c.slice(11)}`;
const cep = (r) => `${r.digits(5)}-${r.digits(3, false)}`;
const ptMobile = (r) => `9${r.pick(['1', '2', '3', '6'])}${r.digits(1, false)} ${r.digits(3, false)} ${r.digits(3, false)}`;

function laudoBR(r, doc) {
  const p = ptPerson(r);
  const full = `${p.given} ${p.middle} ${p.family}`;
  const mother = `${r.pick(pt_.femaleGiven)} ${otherOf(r, pt_.surname, p.family)} ${p.middle}`;
  const collected = when(r);
  const rg = ids.rg(r);
  doc.l('LABORATÓRIO SÃO LUCAS DIAGNÓSTICOS - Av. Paulista, 1578 - São Paulo/SP - Tel. (11) 3016-4000', '');
  if (r.chance(0.5)) doc.l(`Nome${tab}${doc.p('name', full.toUpperCase())}`);
  else doc.l(`Paciente: ${doc.p('name', full)}${gap(r)}Nome social: ${doc.p('name', r.pick(p.female ? ['Nanda', 'Lu'] : ['Duda', 'Cadu']) + ' ' + p.family)}`);
  doc.l(`Data de nasc.: ${doc.p('dob', dmy(p.dob))}${gap(r)}Idade: ${ageOn(p.dob)} anos${gap(r)}Sexo: ${p.female ? 'Feminino' : 'Masculino'}`);
  doc.l(`CPF: ${doc.p('id', cpfShown(ids.cpf(r)))}${gap(r)}RG: ${doc.p('id', `${rg.slice(0, 2)}.${rg.slice(2, 5)}.${rg.slice(5, 8)}-${rg.slice(8)}`)}`);
  doc.l(`CNS: ${doc.p('id', cnsShown(ids.cns(r)))}`);
  doc.l(`Nome da mãe: ${doc.p('name', mother)}${gap(r)}E-mail: ${doc.p('email', email(r, p.given.split(' ')[0], p.family, ['hotmail.com', 'gmail.com', 'uol.com.br', 'bol.com.br']))}`);
  doc.l(`Endereço: ${doc.p('address', `Rua ${r.pick(['Dr. Cesário Mota Júnior', 'Itapeva', 'Tabapuã', 'Cardeal Arcoverde'])}, ${r.int(10, 2500)}, apto ${r.int(11, 184)}`)}${gap(r)}Bairro: ${doc.p('address', r.pick(['Vila Mariana', 'Pinheiros', 'Tatuapé', 'Santana']))}`);
  doc.l(`CEP ${doc.p('address', cep(r))}${gap(r)}Cidade/UF: ${doc.p('address', r.pick(['Osasco', 'Guarulhos', 'Santo André', 'Barueri']))}/SP${gap(r)}Celular: ${doc.p('phone', brMobile(r))}`);
  doc.l(`Pedido nº ${doc.p('id', r.digits(10))}${gap(r)}Coleta: ${D(dmy(collected))}${gap(r)}Solicitante: Dr. Marcelo Tavares - CRM-SP 123456`, '');
  doc.c(`Glicose em jejum${gap(r)}99 mg/dL${gap(r)}70 a 99 mg/dL`, `Hemoglobina glicada${gap(r)}6,1 %${gap(r)}< 5,7 %`, `TSH${gap(r)}0,02 µUI/mL${gap(r)}0,45 a 4,50`, `Sorologia para doença de Chagas (IgG)${gap(r)}Não reagente`);
  doc.c(`Resultado anterior: 198 mg/dL em ${D(dmy(when(r)))}`);
}

function altaBR(r, doc) {
  const p = ptPerson(r);
  const title = p.female ? 'Sra.' : 'Sr.';
  const companion = `${r.pick(p.female ? pt_.maleGiven : pt_.femaleGiven)} ${p.family}`;
  const admit = when(r);
  doc.l('HOSPITAL SANTA IZABEL - Salvador/BA', 'SUMÁRIO DE ALTA HOSPITALAR', '');
  doc.l(`Prontuário: ${doc.p('id', r.digits(7))}${gap(r)}Atendimento: ${doc.p('id', r.digits(9))}${gap(r)}Leito: ${r.int(201, 520)}`);
  doc.l(`Paciente: ${doc.p('name', `${p.given} ${p.middle} ${p.family}`.toUpperCase())}`);
  doc.l(`Nascimento: ${doc.p('dob', `${p.dob.d} de ${monthNames.pt[p.dob.m - 1]} de ${p.dob.y}`)}${gap(r)}CPF: ${doc.p('id', ids.cpf(r))}`);
  doc.l(`Endereço: ${doc.p('address', `Travessa ${r.pick(['São Bento', 'Rio Vermelho', 'da Paz'])}, nº ${r.int(1, 400)}, casa ${r.int(1, 9)}`)} - ${doc.p('address', r.pick(['Lauro de Freitas', 'Camaçari', 'Simões Filho']))}/BA - CEP ${doc.p('address', `4${r.digits(4, false)}-${r.digits(3, false)}`)}`);
  doc.l(`Responsável/acompanhante: ${doc.p('name', companion)} (${p.female ? 'esposo' : 'esposa'})${gap(r)}Tel.: ${doc.p('phone', `(71) 9${r.digits(4, false)}-${r.digits(4, false)}`)}`, '');
  doc.l(`Data de internação: ${D(dmy(admit))}${gap(r)}Data da alta: ${D(dmy(when(r)))}`, 'Médico assistente: Dra. Cristina Barreto - CRM-BA 14523', '');
  doc.l('Diagnósticos:');
  doc.c('Insuficiência cardíaca descompensada, FEVI 32 %', 'Cardiopatia chagásica crônica', 'Doença de Parkinson');
  doc.l('Evolução:', `${title} ${p.given.split(' ')[0]} evoluiu bem com diurético venoso, recebendo alta em uso de furosemida.`);
  doc.c(`BNP na alta: 420 pg/mL (na admissão 1.850 pg/mL em ${D(dmy(admit))})`, 'Potássio 4,2 mEq/L', 'Creatinina 1,3 mg/dL');
}

function guiaConvenioBR(r, doc) {
  const p = ptPerson(r);
  const holder = `${r.pick(p.female ? pt_.maleGiven : pt_.femaleGiven)} ${p.middle} ${p.family}`;
  doc.l('GUIA DE SERVIÇO PROFISSIONAL / SERVIÇO AUXILIAR DE DIAGNÓSTICO E TERAPIA - SP/SADT', '');
  doc.l(`1 - Registro ANS${gap(r)}2 - Nº Guia no Prestador`, `${r.digits(6)}${gap(r)}${doc.p('id', r.digits(12))}`);
  doc.l(`8 - Número da Carteira${gap(r)}9 - Validade da Carteira`, `${doc.p('id', `${r.digits(3)} ${r.digits(4)} ${r.digits(6)} ${r.digits(2)} ${r.digits(1)}`)}${gap(r)}${D('31/12/2027')}`);
  doc.l('10 - Nome', doc.p('name', `${p.given} ${p.middle} ${p.family}`.toUpperCase()));
  doc.l('11 - Cartão Nacional de Saúde', doc.p('id', ids.cns(r)));
  doc.l(`Titular do plano${gap(r)}${doc.p('name', holder)}${gap(r)}CPF do titular ${doc.p('id', cpfShown(ids.cpf(r)))}`);
  doc.l(`Telefone do beneficiário ${doc.p('phone', brMobile(r))}`);
  doc.l('15 - Nome do Profissional Solicitante', 'Dr. Fábio Rezende', '');
  doc.l('21 - Indicação Clínica');
  doc.c('Investigação de doença de Crohn - diarreia crônica e anemia');
  doc.l('Exames realizados');
  doc.c(`Calprotectina fecal${gap(r)}640 µg/g${gap(r)}(< 50)`, `Ferro sérico${gap(r)}28 µg/dL${gap(r)}(60 - 170)`, `Colonoscopia realizada em ${D(dmy(when(r)))}: ileíte terminal`);
}

function atestadoBR(r, doc) {
  const p = ptPerson(r);
  const cpf = cpfShown(ids.cpf(r));
  doc.l('CLÍNICA MÉDICA BOA VISTA - Rua da Aurora, 325 - Recife/PE - (81) 3222-1100', '', 'ATESTADO MÉDICO', '');
  doc.l(`Atesto, para os devidos fins, que ${p.female ? 'a Sra.' : 'o Sr.'} ${doc.p('name', `${p.given} ${p.middle} ${p.family}`)}, portador${p.female ? 'a' : ''} do CPF ${doc.p('id', cpf)}, residente à ${doc.p('address', `Rua ${r.pick(['do Futuro', 'Amélia', 'Real da Torre'])}, ${r.int(10, 900)}`)}, ${doc.p('address', r.pick(['Olinda', 'Jaboatão dos Guararapes', 'Paulista']))}, esteve sob meus cuidados no dia ${D(dmy(when(r)))}, necessitando de ${r.int(2, 7)} dias de afastamento de suas atividades.`);
  doc.l('CID-10: J11.1');
  doc.l('Exames:');
  doc.c('Hemograma: leucócitos 3.800/mm³, plaquetas 98.000/mm³', 'NS1 para dengue: reagente', `Hematócrito 44 % (anterior 39 % em ${D(dmy(when(r)))})`);
  doc.l('', 'Dra. Patrícia Lins - CRM-PE 20145');
}

function analisesPT(r, doc) {
  const p = ptPerson(r);
  const collected = when(r);
  const nif = ids.nif(r);
  doc.l('UNILABS PORTUGAL - Laboratório de Análises Clínicas', 'Rua de Cervantes, 115, 4050-185 Porto - Tel. 226 050 600', '');
  doc.l(`Nome${tab}${doc.p('name', `${p.given} ${p.middle} ${p.family}`)}`);
  doc.l(`Data de Nascimento${tab}${doc.p('dob', dmy(p.dob, '-'))}${tab}Sexo${tab}${p.female ? 'F' : 'M'}`);
  doc.l(`Nº Utente SNS${tab}${doc.p('id', r.digits(9))}${tab}NIF${tab}${doc.p('id', nif)}`);
  doc.l(`Cartão de Cidadão${tab}${doc.p('id', more.cc(r))}`);
  doc.l(`Morada${tab}${doc.p('address', `Rua ${r.pick(['Dr. António José de Almeida', 'de Santa Catarina', 'Costa Cabral', 'da Boavista'])}, ${r.int(1, 400)}, ${r.int(1, 6)}.º ${r.pick(['Esq.', 'Dto.', 'Frente'])}`)}, ${doc.p('address', `${4000 + r.int(100, 999)}-${r.digits(3, false)} ${r.pick(['Matosinhos', 'Maia', 'Vila Nova de Gaia', 'Gondomar'])}`)}`);
  doc.l(`Contacto${tab}${doc.p('phone', ptMobile(r))}${tab}Email${tab}${doc.p('email', email(r, p.given, p.family, ['sapo.pt', 'gmail.com', 'netcabo.pt']))}`);
  doc.l(`Requisição nº${tab}${doc.p('id', r.digits(10))}${tab}Colheita${tab}${D(dmy(collected, '-'))}`, 'Médico: Dr. Henrique Vasconcelos', '');
  doc.c(`Hemoglobina${tab}12,1 g/dL${tab}[12,0 - 15,0]`, `Ferritina${tab}11 ng/mL${tab}[15 - 150]`, `Bilirrubina total${tab}1,9 mg/dL${tab}[0,2 - 1,2]`, `TSH${tab}3,2 µUI/mL${tab}[0,4 - 4,0]`);
  doc.c(`Nota: bilirrubina indireta elevada, sugestiva de síndrome de Gilbert. Valor anterior 1,7 mg/dL em ${D(dmy(when(r), '-'))}.`);
}

function notaAltaPT(r, doc) {
  const p = ptPerson(r);
  const title = p.female ? 'a Sr.ª D.' : 'o Sr.';
  const relative = `${r.pick(pt_.femaleGiven)} ${p.family}`;
  doc.l('ULS de Coimbra - Hospitais da Universidade de Coimbra', 'Serviço de Neurologia - Praceta Prof. Mota Pinto, 3004-561 Coimbra', '');
  doc.l(`Exmo(a). Sr(a). Dr(a).`, 'Médico(a) de Família', 'USF Briosa', '');
  doc.l(`Processo nº ${doc.p('id', r.digits(8))}${gap(r)}Episódio nº ${doc.p('id', r.digits(9))}`, '');
  doc.l(`Informo que ${title} ${doc.p('name', `${p.given} ${p.family}`)}, de ${ageOn(p.dob)} anos, nascid${p.female ? 'a' : 'o'} a ${doc.p('dob', `${p.dob.d} de ${monthNames.pt[p.dob.m - 1]} de ${p.dob.y}`)}, utente nº ${doc.p('id', r.digits(9))}, esteve internad${p.female ? 'a' : 'o'} neste serviço.`);
  doc.l(`Morada: ${doc.p('address', `Largo ${r.pick(['do Rossio', 'da Igreja', 'Dr. Manuel Arriaga'])}, ${r.int(1, 40)}`)}, ${doc.p('address', `${3000 + r.int(10, 700)}-${r.digits(3, false)} ${r.pick(['Figueira da Foz', 'Cantanhede', 'Penacova', 'Lousã'])}`)}`);
  doc.l(`Familiar de referência: ${doc.p('name', relative)} (filha) - contacto ${doc.p('phone', ptMobile(r))}`, '');
  doc.l('Diagnóstico de alta:');
  doc.c('Acidente vascular cerebral isquémico, território da artéria cerebral média esquerda', 'Fibrilhação auricular não anticoagulada', 'Doença de Parkinson');
  doc.c(`TC-CE de ${D(dmy(when(r)))}: hipodensidade cortico-subcortical frontal esquerda`, 'LDL 142 mg/dL', 'HbA1c 6,4 %');
  doc.l('Com os melhores cumprimentos,', 'Dr.ª Mariana Seabra');
}

function requisicaoAO(r, doc) {
  const p = ptPerson(r);
  p.family = r.pick(['Sebastião', 'Domingos', 'Kiala', 'Neto', 'Cassoma', 'Mateus']);
  p.given = p.female ? r.pick(['Esperança', 'Rosalina', 'Madalena', 'Luzia']) : r.pick(['Adelino', 'Domingos', 'Cândido', 'Manuel']);
  const father = `${r.pick(['Agostinho', 'Francisco', 'Bernardo'])} ${p.family}`;
  doc.l('CLÍNICA GIRASSOL - Laboratório de Análises Clínicas', 'Av. Mortala Mohamed, Ilha de Luanda - Tel. +244 222 309 361', '');
  doc.l(`Nome completo: ${doc.p('name', `${p.given} ${p.middle} ${p.family}`)}`);
  doc.l(`Filiação: ${doc.p('name', father)} e ${doc.p('name', `${r.pick(['Teresa', 'Joana', 'Luísa'])} ${p.middle}`)}`);
  doc.l(`BI nº: ${doc.p('id', `00${r.digits(7)}${r.pick(['LA', 'BE', 'HO', 'HA'])}0${r.digits(2, false)}`)}${gap(r)}Data de nasc.: ${doc.p('dob', dmy(p.dob))}`);
  doc.l(`Residência: ${doc.p('address', `Bairro ${r.pick(['Maianga', 'Rangel', 'Cazenga', 'Talatona'])}, Rua ${r.pick(['Rainha Ginga', 'Comandante Valódia', 'da Missão'])}, casa nº ${r.int(1, 300)}`)}, ${doc.p('address', r.pick(['Viana', 'Cacuaco', 'Belas']))}`);
  doc.l(`Telemóvel: ${doc.p('phone', `+244 9${r.pick(['2', '3', '4'])}${r.digits(1, false)} ${r.digits(3, false)} ${r.digits(3, false)}`)}${gap(r)}Nº de processo: ${doc.p('id', r.digits(6))}`);
  doc.l(`Médico requisitante: Dr. Fernando Lemos${gap(r)}Data: ${D(dmy(when(r)))}`, '');
  doc.c('Pesquisa de plasmódio (gota espessa): positivo, P. falciparum ++', 'Hemoglobina: 8,9 g/dL (12,0 - 16,0)', 'Teste de falciformação: positivo', 'Glicemia: 5,4 mmol/L (3,9 - 6,1)');
}

function cartaoMZ(r, doc) {
  const p = ptPerson(r);
  p.family = r.pick(['Chissano', 'Muianga', 'Macuácua', 'Nhantumbo', 'Tembe', 'Cossa']);
  p.given = p.female ? r.pick(['Graça', 'Albertina', 'Felismina', 'Celeste']) : r.pick(['Armando', 'Celso', 'Januário', 'Abílio']);
  const bi = `${r.digits(12)}${String.fromCharCode(65 + r.int(0, 25))}`;
  doc.l('REPÚBLICA DE MOÇAMBIQUE - MINISTÉRIO DA SAÚDE', 'Hospital Geral de Mavalane - Maputo', 'GUIA DE TRANSFERÊNCIA', '');
  doc.l(`NID / Processo clínico${gap(r)}${doc.p('id', `${r.digits(8)}/${r.digits(2)}/${r.digits(5)}`)}`);
  doc.l('Nome do utente', doc.p('name', `${p.given} ${p.middle} ${p.family}`));
  doc.l(`Idade${gap(r)}Sexo${gap(r)}Data de nascimento`, `${ageOn(p.dob)} anos${gap(r)}${p.female ? 'F' : 'M'}${gap(r)}${doc.p('dob', dmy(p.dob))}`);
  doc.l(`BI nº ${doc.p('id', bi)}${gap(r)}NUIT ${doc.p('id', r.digits(9))}`);
  doc.l(`Endereço: ${doc.p('address', `Bairro ${r.pick(['Polana Caniço A', 'Maxaquene B', 'Hulene', 'Laulane'])}, Quarteirão ${r.int(1, 60)}, Casa nº ${r.int(1, 200)}`)}, ${doc.p('address', r.pick(['Matola', 'Marracuene', 'Boane']))}`);
  doc.l(`Cel. ${doc.p('phone', `+258 8${r.pick(['2', '4', '5', '7'])} ${r.digits(3, false)} ${r.digits(4, false)}`)}${gap(r)}Confidente: ${doc.p('name', `${r.pick(['Rosa', 'Carlos', 'Amélia'])} ${p.family}`)} ${doc.p('phone', `8${r.pick(['4', '6'])} ${r.digits(3, false)} ${r.digits(4, false)}`)}`, '');
  doc.l('Motivo da transferência: seguimento em consulta de doenças crónicas');
  doc.c('CD4: 312 células/mm³', `Carga viral: 1.200 cópias/mL (${D(dmy(when(r)))})`, 'TB GeneXpert: MTB não detectado', 'Hemoglobina: 10,4 g/dL');
  doc.l('Clínico: Dr. Samuel Mabunda');
}

// ---------------------------------------------------------------- Hindi (and Hindi with English)
const hi = {
  femaleGiven: [['सुनीता', 'Sunita'], ['पूजा', 'Pooja'], ['आशा', 'Asha'], ['किरण', 'Kiran'], ['ज्योति', 'Jyoti'], ['लक्ष्मी', 'Laxmi'], ['गीता', 'Geeta'], ['ममता', 'Mamta'], ['रेखा', 'Rekha']],
  maleGiven: [['रामेश्वर', 'Rameshwar'], ['सूरज', 'Suraj'], ['दीपक', 'Deepak'], ['कमल', 'Kamal'], ['विजय', 'Vijay'], ['प्रकाश', 'Prakash'], ['राजेश', 'Rajesh'], ['मोहन', 'Mohan'], ['अमर', 'Amar'], ['शिवशंकर', 'Shivshankar']],
  surname: [['शर्मा', 'Sharma'], ['वर्मा', 'Verma'], ['यादव', 'Yadav'], ['प्रसाद', 'Prasad'], ['सिंह', 'Singh'], ['गुप्ता', 'Gupta'], ['कुशवाहा', 'Kushwaha'], ['मिश्रा', 'Mishra'], ['तिवारी', 'Tiwari'], ['लाल', 'Lal'], ['पाल', 'Pal']],
};
function hiPerson(r, female = r.chance(0.5)) {
  const g = r.pick(female ? hi.femaleGiven : hi.maleGiven);
  const s = r.pick(hi.surname);
  return { female, given: g[0], givenLatin: g[1], family: s[0], familyLatin: s[1], dob: birth(r) };
}
const hiMale = (r, not) => {
  for (;;) {
    const g = r.pick(hi.maleGiven);
    if (g[0] !== not) return g;
  }
};
const inMobile = (r) => `${r.pick(['9', '8', '7', '6'])}${r.digits(9, false)}`;
const aadhaarShown = (a) => `${a.slice(0, 4)} ${a.slice(4, 8)} ${a.slice(8)}`;

function opdSlipGovt(r, doc) {
  const p = hiPerson(r);
  const relation = p.female ? 'पति का नाम' : 'पिता का नाम';
  const rel = hiMale(r, p.given);
  const day = when(r);
  doc.l('राजकीय जिला चिकित्सालय, सीतापुर (उ.प्र.)', 'बाह्य रोगी पर्ची / OPD SLIP', '');
  doc.l(`पंजीकरण सं.: ${doc.p('id', `OPD/2026/${r.digits(6)}`)}${gap(r)}दिनांक: ${D(dmy(day))}${gap(r)}विभाग: मेडिसिन`);
  doc.l(`नाम: ${p.female ? 'श्रीमती' : 'श्री'} ${doc.p('name', p.female ? `${p.given} देवी` : `${p.given} ${p.family}`)}${gap(r)}आयु/लिंग: ${ageOn(p.dob)} वर्ष / ${p.female ? 'महिला' : 'पुरुष'}`);
  doc.l(`${relation}: श्री ${doc.p('name', `${rel[0]} ${p.family}`)}`);
  doc.l(`पता: ग्राम ${doc.p('address', r.pick(['रामपुर कला', 'महमूदाबाद खुर्द', 'बेहटा', 'कमलापुर']))}, पोस्ट ${doc.p('address', r.pick(['बिसवां', 'लहरपुर', 'मिश्रिख']))}, जिला सीतापुर`);
  doc.l(`मोबाइल: ${doc.p('phone', inMobile(r))}${gap(r)}शुल्क: ₹1`, '');
  doc.l('चिकित्सक: डॉ. ए. के. सक्सेना', 'शिकायत: बुखार 5 दिन से, कमजोरी', '');
  doc.l('जांच:');
  doc.c('हीमोग्लोबिन: 9.8 ग्राम/डेसीलीटर', 'मलेरिया (आर.डी.टी.): नेगेटिव', `विडाल टेस्ट: 1:160 पॉजिटिव (${D(dmy(day))})`, 'लाल रक्त कोशिकाएं: 3.6 मिलियन/घन मिमी');
}

function labChainIN(r, doc) {
  const p = hiPerson(r);
  const initials = `${p.givenLatin[0]}. ${r.pick(['K', 'P', 'S', 'N'])}. ${p.familyLatin}`;
  const title = p.female ? r.pick(['Mrs.', 'Smt.', 'Ms.']) : r.pick(['Mr.', 'Mr', 'Shri']);
  const collected = when(r);
  doc.l('CITY CARE DIAGNOSTICS PVT. LTD. (NABL Accredited)', 'Plot 14, Civil Lines, Meerut - 250001 | Helpline 1800 102 3344', '');
  const nameForm = r.chance(0.5) ? initials : `${p.givenLatin} ${r.pick(p.female ? ['Rani', 'Devi', 'Kumari'] : ['Kumar', 'Prakash', 'Nath'])} ${p.familyLatin}`;
  doc.l(`Patient Name : ${title} ${doc.p('name', nameForm)}${gap(r)}Age/Sex : ${ageOn(p.dob)} Y / ${p.female ? 'F' : 'M'}`);
  doc.l(`Ref. By : Dr. A. K. Saxena (MD)${gap(r)}Lab No. : ${doc.p('id', `${String(collected.y).slice(2)}${pad(collected.m)}${pad(collected.d)}${r.digits(4)}`)}`);
  doc.l(`UHID : ${doc.p('id', `CCD${r.digits(8)}`)}${gap(r)}Mobile : ${doc.p('phone', `+91 ${r.pick(['9', '8'])}${r.digits(4, false)} ${r.digits(5, false)}`)}`);
  doc.l(`Sample Collected : ${D(dmy(collected))} 08:30${gap(r)}Reported : ${D(dmy(collected))} 17:10`);
  if (r.chance(0.5)) doc.l(`Email : ${doc.p('email', email(r, p.givenLatin, p.familyLatin, ['gmail.com', 'rediffmail.com', 'yahoo.co.in']))}`);
  doc.l(`Address : ${doc.p('address', `H.No. ${r.int(10, 999)}, ${r.pick(['Shastri Nagar', 'Saket Colony', 'Pallavpuram Phase 2', 'Ganga Nagar'])}`)}, Meerut`, '');
  doc.l('COMPLETE BLOOD COUNT');
  doc.c(`Haemoglobin${gap(r)}10.6${gap(r)}g/dL${gap(r)}13.0 - 17.0`, `लाल रक्त कोशिकाएं (RBC)${gap(r)}4.1${gap(r)}mill/cumm${gap(r)}4.5 - 5.5`, `Total Leucocyte Count${gap(r)}7800${gap(r)}/cumm${gap(r)}4000 - 11000`);
  doc.l('LIPID PROFILE');
  doc.c(`Total Cholesterol${gap(r)}236${gap(r)}mg/dL${gap(r)}< 200`, `HbA1c${gap(r)}7.4${gap(r)}%${gap(r)}< 5.7`);
  doc.l('', 'Dr. Neha Agarwal, MD (Pathology)');
}

function dischargeHI(r, doc) {
  const p = hiPerson(r, false);
  const father = hiMale(r, p.given);
  const wife = r.pick(hi.femaleGiven);
  const admit = when(r);
  doc.l('अपोलो राजश्री अस्पताल, ए.बी. रोड, इंदौर - फोन: 0731 255 5555', 'डिस्चार्ज सारांश', '');
  doc.l(`आई.पी. नं.: ${doc.p('id', `IP/26/${r.digits(6)}`)}${gap(r)}यू.एच.आई.डी.: ${doc.p('id', `ARH${r.digits(7)}`)}`);
  doc.l(`रोगी का नाम: श्री ${doc.p('name', `${p.given} कुमार ${p.family}`)}${gap(r)}आयु: ${ageOn(p.dob)} वर्ष${gap(r)}लिंग: पुरुष`);
  doc.l(`पिता का नाम: श्री ${doc.p('name', `${father[0]} ${p.family}`)}`);
  doc.l(`पता: ${doc.p('address', `${r.int(100, 999)}, ${r.pick(['सुदामा नगर', 'तिलक नगर', 'महालक्ष्मी नगर'])}`)}, इंदौर (म.प्र.)`);
  doc.l(`मोबाइल: ${doc.p('phone', inMobile(r))}`);
  doc.l(`परिचारक: श्रीमती ${doc.p('name', `${wife[0]} ${p.family}`)} (पत्नी) मो. ${doc.p('phone', `+91-${inMobile(r)}`)}`);
  doc.l(`भर्ती दिनांक: ${D(dmy(admit))}${gap(r)}छुट्टी दिनांक: ${D(dmy(when(r)))}`, 'उपचारकर्ता चिकित्सक: डॉ. आर. बंसल (हृदय रोग विशेषज्ञ)', '');
  doc.l('निदान:');
  doc.c('तीव्र हृदयाघात (एंटीरियर वॉल STEMI)', 'मधुमेह टाइप 2');
  doc.l('जांच परिणाम:');
  doc.c('ट्रोपोनिन-I: 12.4 ng/mL (< 0.04)', 'हीमोग्लोबिन: 13.1 ग्राम/डेसीलीटर', `इको (${D(dmy(admit))}): LVEF 40%`, 'एचबीए1सी: 8.2%');
  doc.l(`श्री ${p.given} को स्थिर अवस्था में छुट्टी दी जा रही है।`);
}

function prescriptionIN(r, doc) {
  const p = hiPerson(r, true);
  const father = hiMale(r);
  doc.l('Dr. Neha Agarwal  MBBS, MD (Medicine)  Reg. No. UPMC 45678', 'Agarwal Clinic, Near Clock Tower, Dehradun | Ph. 0135 265 4321', '');
  doc.l(`Date: ${D(dmy(when(r)))}`);
  doc.l(`Pt. Name: Kumari ${doc.p('name', p.givenLatin)} D/o Shri ${doc.p('name', `${father[1]} ${p.familyLatin}`)}${gap(r)}Age: ${ageOn(p.dob)} Y${gap(r)}Sex: F`);
  doc.l(`Address: ${doc.p('address', `Vill. ${r.pick(['Khera', 'Bhaniyawala', 'Raiwala', 'Doiwala'])}`)}, P.O. ${doc.p('address', r.pick(['Jolly Grant', 'Harrawala', 'Rishikesh Road']))}${gap(r)}Mob: ${doc.p('phone', inMobile(r))}`, '');
  doc.l('C/c: fatigue, hair loss, palpitations x 2 months');
  doc.c('Hb 9.2 g/dL', 'TSH 0.03 µIU/mL', 'FT4 3.1 ng/dL', 'Impression: Graves disease with iron deficiency anaemia');
  doc.l('Rx', '1. Tab. Carbimazole 10 mg  1-0-1 x 30 days', '2. Tab. Ferrous ascorbate 100 mg  0-1-0', '', `Review after 4 weeks with TFT. ${p.givenLatin} to avoid iodised supplements.`);
}

function pmjayClaim(r, doc) {
  const p = hiPerson(r);
  const head = hiMale(r, p.given);
  doc.l('आयुष्मान भारत - प्रधानमंत्री जन आरोग्य योजना (AB PM-JAY)', 'पूर्व-अनुमोदन अनुरोध / Pre-Authorization Request', '');
  doc.l(`लाभार्थी का नाम / Beneficiary Name: ${doc.p('name', `${p.given} ${p.family}`)}`);
  doc.l(`PM-JAY ID: ${doc.p('id', `P${r.digits(2)}${String.fromCharCode(65 + r.int(0, 25))}${r.digits(2)}${String.fromCharCode(65 + r.int(0, 25))}${r.digits(3)}`)}${gap(r)}ABHA संख्या: ${doc.p('id', more.abha(r))}`);
  doc.l(`आधार संख्या: ${doc.p('id', aadhaarShown(ids.aadhaar(r)))}`);
  doc.l(`जन्म तिथि: ${doc.p('dob', dmy(p.dob, '-'))}${gap(r)}लिंग: ${p.female ? 'महिला' : 'पुरुष'}`);
  doc.l(`परिवार के मुखिया का नाम: ${doc.p('name', `${head[0]} ${p.family}`)}`);
  doc.l(`मोबाइल नं.: ${doc.p('phone', inMobile(r))}`);
  doc.l(`पता: ${r.pick(['वार्ड नं. 7,', 'मोहल्ला'])} ${doc.p('address', r.pick(['गांधी चौक', 'पुरानी बस्ती', 'शीतला माता गली']))}, ${doc.p('address', r.pick(['सिहोरा', 'पनागर', 'कटंगी']))}, जिला जबलपुर`);
  doc.l(`अस्पताल: नेताजी सुभाष चंद्र बोस मेडिकल कॉलेज, जबलपुर${gap(r)}केस नं.: ${doc.p('id', `CASE/PS5/HOSP${r.digits(8)}`)}`, '');
  doc.l('निदान / Diagnosis:');
  doc.c('पित्ताशय की पथरी के साथ तीव्र पित्ताशयशोथ (Acute calculous cholecystitis)', 'USG: पित्ताशय में अनेक पथरी, दीवार 5 mm', 'TLC: 14,200 /cumm', `S. Bilirubin: 1.8 mg/dL (${D(dmy(when(r), '-'))})`);
  doc.l('Package: SG039A - Laparoscopic cholecystectomy');
}

function immunisationCard(r, doc) {
  const mother = r.pick(hi.femaleGiven);
  const fatherG = hiMale(r);
  const family = r.pick(hi.surname);
  const child = r.pick(['आरव', 'अनन्या', 'विहान', 'सूरज', 'किरण', 'दीपक']);
  const dob = { d: r.int(1, 28), m: r.int(1, 12), y: 2025 };
  doc.l('मातृ एवं शिशु सुरक्षा कार्ड (MCP Card)', 'प्राथमिक स्वास्थ्य केंद्र, बख्शी का तालाब, लखनऊ', '');
  doc.l(`आर.सी.एच. आईडी: ${doc.p('id', r.digits(12))}`);
  doc.l(`माता का नाम: ${doc.p('name', `${mother[0]} देवी`)}${gap(r)}पिता का नाम: ${doc.p('name', `${fatherG[0]} ${family[0]}`)}`);
  doc.l(`बच्चे का नाम: ${doc.p('name', `${child} ${family[0]}`)}${gap(r)}जन्म तिथि: ${doc.p('dob', `${dob.d} ${['जनवरी', 'फरवरी', 'मार्च', 'अप्रैल', 'मई', 'जून', 'जुलाई', 'अगस्त', 'सितंबर', 'अक्टूबर', 'नवंबर', 'दिसंबर'][dob.m - 1]} ${dob.y}`)}`);
  doc.l(`पता: ग्राम ${doc.p('address', r.pick(['कुम्हरावां', 'इटौंजा', 'महोना', 'अस्ती']))}${gap(r)}मोबाइल: ${doc.p('phone', inMobile(r))}`);
  // The health worker is staff, not the patient: her name may go or stay, it is not a result.
  doc.l('आशा कार्यकर्ता: श्रीमती रीता (उपकेंद्र बख्शी का तालाब)');
  doc.l('');
  doc.l('टीकाकरण विवरण:');
  doc.c(`बी.सी.जी.${tab}दिया गया${tab}${D(dmy(dob))}`, `पेंटावैलेंट-1, ओ.पी.वी.-1, रोटा-1${tab}दिया गया${tab}${D(dmy(when(r)))}`, 'जन्म के समय वजन: 2.6 कि.ग्रा.', 'वर्तमान वजन: 6.9 कि.ग्रा. (सामान्य)');
}

function referralCHC(r, doc) {
  const p = hiPerson(r, false);
  const father = hiMale(r, p.given);
  doc.l('सामुदायिक स्वास्थ्य केंद्र, मलिहाबाद, लखनऊ', 'रेफरल पर्ची', `क्रमांक: ${r.digits(4)}/2026${gap(r)}दिनांक: ${D(dmy(when(r)))}`, '');
  doc.l(`प्रमाणित किया जाता है कि रोगी श्री ${doc.p('name', `${p.given} ${p.family}`)} पुत्र श्री ${doc.p('name', `${father[0]} ${p.family}`)}, निवासी ग्राम ${doc.p('address', r.pick(['रहीमाबाद', 'गढ़ी संजर खां', 'कसमण्डी कलां']))}, उम्र ${ageOn(p.dob)} वर्ष, को सिर में चोट के कारण उच्च केंद्र (के.जी.एम.यू., लखनऊ) रेफर किया जाता है।`);
  doc.l(`साथ में: ${doc.p('name', `${r.pick(hi.femaleGiven)[0]} ${p.family}`)} (पत्नी), मोबाइल ${doc.p('phone', `${inMobile(r).slice(0, 5)} ${r.digits(5, false)}`)}`, '');
  doc.l('जांच:');
  doc.c('जी.सी.एस.: 12/15', 'प्रकाश प्रतिवर्त: दोनों पुतलियों में सुस्त', 'रक्तचाप: 150/94 मि.मी. पारा', 'रक्त शर्करा (रैंडम): 164 मि.ग्रा./डे.ली.');
  doc.l('', 'चिकित्सा अधिकारी: डॉ. मनोज श्रीवास्तव');
}

function histopathIN(r, doc) {
  const p = hiPerson(r);
  const spouse = hiMale(r, p.given);
  const rel = p.female ? `W/o Sh. ${spouse[1]} ${p.familyLatin}` : `S/o Late Sh. ${spouse[1]} ${p.familyLatin}`;
  const received = when(r);
  doc.l('DEPARTMENT OF PATHOLOGY, GOVT. MEDICAL COLLEGE, BAREILLY', 'HISTOPATHOLOGY REPORT', '');
  const relName = rel.replace(/^[SW]\/o (Late )?Sh\. /, '');
  doc.l(`Name: ${p.female ? 'Smt.' : 'Sh.'} ${doc.p('name', `${p.givenLatin} ${p.female ? 'Devi' : p.familyLatin}`)} ${rel.slice(0, rel.indexOf(relName))}${doc.p('name', relName)}`);
  doc.l(`Age/Sex: ${ageOn(p.dob)} yrs/${p.female ? 'F' : 'M'}${gap(r)}IPD No.: ${doc.p('id', r.digits(6))}${gap(r)}Specimen No.: ${doc.p('id', `H-${r.digits(4)}/26`)}`);
  const careOf = r.chance(0.5) ? `C/o ${doc.p('name', `${hiMale(r, spouse[0])[1]} ${p.familyLatin}`)}, ` : '';
  doc.l(`Address: ${careOf}${doc.p('address', `House No. ${r.int(10, 400)}, Ward No. ${r.int(1, 40)}, ${r.pick(['Near Hanuman Mandir', 'Behind Ramlila Maidan'])}`)}, ${doc.p('address', r.pick(['Aonla', 'Faridpur', 'Nawabganj', 'Baheri']))}${gap(r)}Ph: ${doc.p('phone', inMobile(r))}`);
  doc.l(`Received on: ${D(dmy(received))}${gap(r)}Clinician: Dr. S. Khanna (Surgery)`, '');
  doc.l('Specimen: Excision biopsy, left cervical lymph node');
  doc.l('Microscopy:');
  doc.c('Effaced nodal architecture with nodules separated by collagen bands.', 'Scattered Reed-Sternberg cells and lacunar cells in a mixed inflammatory background.', 'CD30 and CD15 positive, CD20 negative.');
  doc.l('Impression:');
  doc.c('Classical Hodgkin lymphoma, nodular sclerosis type.');
  doc.l('', 'Dr. P. Rastogi, Associate Professor');
}

// ---------------------------------------------------------------- Traditional Chinese (Taiwan, Hong Kong)
const tw = {
  people: [
    ['陳美玲', 'CHEN, MEI-LING', true], ['林志明', 'LIN, CHIH-MING', false], ['黃淑芬', 'HUANG, SHU-FEN', true], ['張家豪', 'CHANG, CHIA-HAO', false],
    ['李宗翰', 'LI, TSUNG-HAN', false], ['王怡君', 'WANG, YI-CHUN', true], ['吳建宏', 'WU, CHIEN-HUNG', false], ['劉雅婷', 'LIU, YA-TING', true],
    ['蔡欣怡', 'TSAI, HSIN-YI', true], ['楊承恩', 'YANG, CHENG-EN', false], ['許文彥', 'HSU, WEN-YEN', false], ['鄭佩珊', 'CHENG, PEI-SHAN', true],
  ],
  hk: [
    ['陳大文', 'CHAN', 'Tai Man', false], ['黃美玲', 'WONG', 'Mei Ling', true], ['李家偉', 'LEE', 'Ka Wai', false], ['張嘉欣', 'CHEUNG', 'Ka Yan', true],
    ['何志強', 'HO', 'Chi Keung', false], ['梁詠詩', 'LEUNG', 'Wing Sze', true], ['林俊傑', 'LAM', 'Chun Kit', false], ['吳淑儀', 'NG', 'Suk Yee', true],
  ],
};
const roc = (x) => x.y - 1911;
const twMobile = (r) => `09${r.digits(2, false)}-${r.digits(3, false)}-${r.digits(3, false)}`;
const hkPhone = (r) => `${r.pick(['9', '6', '5'])}${r.digits(3, false)} ${r.digits(4, false)}`;
const twAddress = (r) =>
  `${r.pick(['新北市板橋區', '桃園市中壢區', '新竹市東區', '臺中市西屯區'])}${r.pick(['文化路一段', '中山路二段', '光復路', '福星路'])}${r.int(10, 300)}巷${r.int(1, 40)}號${r.int(2, 12)}樓`;
const twPerson = (r, not) => {
  for (;;) {
    const x = r.pick(tw.people);
    if (x[0] !== not) return { han: x[0], roman: x[1], female: x[2], dob: birth(r) };
  }
};
const hkPerson = (r, not) => {
  for (;;) {
    const x = r.pick(tw.hk);
    if (x[0] !== not) return { han: x[0], family: x[1], given: x[2], female: x[3], dob: birth(r) };
  }
};

function labTW(r, doc) {
  const p = twPerson(r);
  const day = when(r);
  const dobText = r.pick([`民國${roc(p.dob)}年${p.dob.m}月${p.dob.d}日`, `${pad(roc(p.dob), 3)}/${pad(p.dob.m)}/${pad(p.dob.d)}`, `${roc(p.dob)}.${pad(p.dob.m)}.${pad(p.dob.d)}`]);
  doc.l('仁愛綜合醫院　檢驗醫學部　檢驗報告', '臺北市大安區仁愛路四段10號　電話：(02)2709-3600', '');
  doc.l(`姓　　名：${doc.p('name', p.han)}${p.female ? '' : '　先生'}　　　病歷號碼：${doc.p('id', r.digits(10))}`);
  doc.l(`性別：${p.female ? '女' : '男'}　　出生日期：${doc.p('dob', dobText)}　　年齡：${ageOn(p.dob)}歲`);
  doc.l(`身分證統一編號：${doc.p('id', ids.taiwan(r, p.female))}　　科別：新陳代謝科`);
  doc.l(`採檢日期：${D(`${roc(day)}/${pad(day.m)}/${pad(day.d)}`)}　　檢體：血清　　檢驗單號：${doc.p('id', `L${r.digits(9)}`)}`, '');
  doc.l(`檢驗項目${tab}結果${tab}單位${tab}參考值`);
  doc.c(`飯前血糖 Glucose AC${tab}132${tab}mg/dL${tab}70-99`, `糖化血色素 HbA1c${tab}7.6${tab}%${tab}4.0-5.6`, `甲狀腺刺激素 TSH${tab}<0.01${tab}uIU/mL${tab}0.35-4.94`, `游離甲狀腺素 Free T4${tab}3.2${tab}ng/dL${tab}0.70-1.48`);
  doc.c('備註：符合葛瑞夫茲氏病（Graves\' disease）之甲狀腺機能亢進。');
  doc.l('', '報告醫檢師：周雅惠　　審核醫師：洪國峰');
}

function diagnosisCertTW(r, doc) {
  const p = twPerson(r);
  const visit = when(r);
  doc.l('仁愛綜合醫院　診斷證明書', '', `病歷號碼 ${doc.p('id', r.digits(8))}`);
  doc.l(`姓名${tab}${doc.p('name', p.han)}${tab}性別${tab}${p.female ? '女' : '男'}`);
  doc.l(`出生日期${tab}${doc.p('dob', `民國 ${roc(p.dob)} 年 ${p.dob.m} 月 ${p.dob.d} 日`)}`);
  doc.l(`身分證統一編號${tab}${doc.p('id', ids.taiwan(r, p.female))}`);
  doc.l(`住址${tab}${doc.p('address', twAddress(r))}`);
  doc.l(`應診日期${tab}${D(`${roc(visit)}年${visit.m}月${visit.d}日`)}`, '');
  doc.l('病名：');
  doc.c('一、克隆氏症（Crohn\'s disease）合併小腸狹窄', '二、缺鐵性貧血');
  doc.l('醫師囑言：');
  doc.l(`病患${p.han}於${roc(visit)}年${visit.m}月${visit.d}日至本院胃腸肝膽科門診就診，建議休養兩週並定期追蹤治療。`);
  doc.c('血紅素 9.4 g/dL，C反應蛋白 5.6 mg/dL。');
  doc.l('', '醫師：邱振宇　　醫師證書字號：台醫字第012345號');
}

function dischargeTW(r, doc) {
  const p = twPerson(r);
  const contact = twPerson(r, p.han);
  const admit = when(r);
  doc.l('國立中部醫療中心　出院病歷摘要', '');
  doc.l(`姓名：${doc.p('name', p.han)}　病歷號：${doc.p('id', r.digits(8))}　住院號：${doc.p('id', `A${r.digits(9)}`)}　床號：12A-05`);
  doc.l(`出生：${doc.p('dob', `${p.dob.y}/${pad(p.dob.m)}/${pad(p.dob.d)}`)}（${ageOn(p.dob)}歲）　性別：${p.female ? '女' : '男'}`);
  if (r.chance(0.5)) doc.l(`電子郵件：${doc.p('email', email(r, p.roman.split(', ')[1], p.roman.split(', ')[0], ['gmail.com', 'yahoo.com.tw', 'hotmail.com']))}`);
  doc.l(`緊急聯絡人：${doc.p('name', contact.han)}（${ageOn(p.dob) < 45 ? r.pick(['配偶', '母親', '姊姊']) : r.pick(['配偶', '兒子', '女兒'])}）　電話：${doc.p('phone', twMobile(r))}`);
  doc.l(`住址：${doc.p('address', twAddress(r))}　市話：${doc.p('phone', `(0${r.int(2, 4)})${r.digits(4, false)}-${r.digits(4, false)}`)}`);
  doc.l(`入院日期：${D(`${roc(admit)}/${pad(admit.m)}/${pad(admit.d)}`)}　出院日期：${D(`${roc(admit)}/${pad(admit.m)}/${pad(Math.min(28, admit.d + 5))}`)}　主治醫師：賴明德`, '');
  doc.l('出院診斷：');
  doc.c('1. 社區型肺炎', '2. 帕金森氏症');
  doc.l('住院經過：');
  doc.l(`${p.han}${p.female ? '女士' : '先生'}因發燒、咳嗽三天入院，經抗生素治療後症狀改善。`);
  doc.c('白血球 13,800 /uL', `CRP 12.4 mg/dL（${D(`${roc(admit)}/${pad(admit.m)}/${pad(admit.d)}`)}）→ 1.1 mg/dL`, '胸部X光：右下肺浸潤');
}

function labHK(r, doc) {
  const p = hkPerson(r);
  const collected = when(r);
  doc.l('HARBOURVIEW HOSPITAL 港景醫院', 'Department of Pathology 病理部 - 2 Harbour Road, Wan Chai - Tel 2835 8800', '');
  doc.l(`Name 姓名: ${doc.p('name', `${p.family} ${p.given}`)} ${doc.p('name', p.han)}${gap(r)}Sex/Age 性別/年齡: ${p.female ? 'F' : 'M'}/${ageOn(p.dob)}Y`);
  doc.l(`HKID 身份證: ${doc.p('id', ids.hkid(r))}${gap(r)}HN: ${doc.p('id', `HN${r.digits(8)}`)}`);
  doc.l(`DOB 出生日期: ${doc.p('dob', `${pad(p.dob.d)}-${abbr('en', p.dob.m)}-${p.dob.y}`)}${gap(r)}Lab No: ${doc.p('id', `${r.pick(['CH', 'HE'])}${r.digits(2)}-${r.digits(6)}`)}`);
  doc.l(`Address 地址: ${doc.p('address', `Flat ${r.pick(['A', 'B', 'C', 'D'])}, ${r.int(3, 40)}/F, Block ${r.int(1, 9)}, ${r.pick(['Laguna City', 'Amoy Gardens', 'Kornhill', 'City One Shatin'])}`)}${gap(r)}Tel: ${doc.p('phone', hkPhone(r))}`);
  doc.l(`Collected: ${D(dmy(collected))}${gap(r)}Ward: 7A${gap(r)}Doctor: Dr CHOW Tsz Hin`, '');
  doc.c(`Free T4${tab}38.2${tab}pmol/L${tab}(12.0-22.0)`, `TSH${tab}<0.01${tab}mIU/L${tab}(0.27-4.20)`, `ALT${tab}21${tab}U/L${tab}(<41)`, `Bilirubin${tab}35 H${tab}umol/L${tab}(<21)`);
  doc.c('Comment: Hyperthyroidism, likely Graves disease. Mild unconjugated hyperbilirubinaemia, ?Gilbert syndrome.');
}

function referralHK(r, doc) {
  const p = hkPerson(r);
  const spouse = hkPerson(r, p.han);
  const title = p.female ? 'Ms' : 'Mr';
  doc.l('Dr Kwok Siu Hong, MBBS (HK), FHKAM (Family Medicine)', 'Room 1203, 12/F, Nathan Centre, 580 Nathan Road, Mong Kok, Kowloon. Tel 2388 1234', '');
  doc.l(D(dmy(when(r))), '', 'Dr Chu Pui Yin', 'Specialist in Gastroenterology', '');
  doc.l(`Dear Dr Chu,`, '');
  doc.l(`Re: ${title} ${doc.p('name', `${p.family} ${p.given}`)} (${doc.p('name', p.han)})${gap(r)}HKID: ${doc.p('id', ids.hkid(r))}${gap(r)}Age: ${ageOn(p.dob)}`, '');
  doc.l(`Thank you for seeing ${title} ${p.family[0] + p.family.slice(1).toLowerCase()}, a ${ageOn(p.dob)}-year-old ${p.female ? 'lady' : 'gentleman'} with epigastric pain for 2 months.`);
  doc.c('Urea breath test: positive', 'Hb 11.2 g/dL', `Stool occult blood positive on ${D(dmy(when(r)))}`);
  doc.l(`${p.female ? 'Her husband' : 'His wife'}, ${spouse.female ? 'Ms' : 'Mr'} ${doc.p('name', `${spouse.family} ${spouse.given}`)}, can be reached on ${doc.p('phone', hkPhone(r))}.`);
  doc.l(`E-mail: ${doc.p('email', email(r, p.given, p.family, ['yahoo.com.hk', 'netvigator.com', 'gmail.com']))}`);
  doc.l(`Home address: ${doc.p('address', `${r.int(1, 30)}/F, Flat ${r.int(1, 12)}, ${r.pick(['Wah Fu Estate', 'Lok Fu Estate', 'Tsz Oi Court'])}`)}`);
  doc.l('', 'Yours sincerely,', 'Dr Kwok Siu Hong');
}

function healthCheckForeignTW(r, doc) {
  const who = r.pick([
    ['NGUYEN THI HOA', '阮氏花', '越南', 'C'],
    ['SITI AMINAH', '西蒂阿米娜', '印尼', 'B'],
    ['MARIA CRISTINA REYES', '瑪麗亞', '菲律賓', 'P'],
    ['TRAN VAN DUNG', '陳文勇', '越南', 'C'],
  ]);
  const employer = twPerson(r);
  const dob = birth(r, 1975, 2002);
  doc.l('仁愛綜合醫院　外籍勞工健康檢查證明', '');
  doc.l(`姓名 Name：${doc.p('name', who[0])}（${doc.p('name', who[1])}）`);
  doc.l(`國籍：${who[2]}　　性別：${who[0].includes('VAN') ? '男' : '女'}　　出生日期：${doc.p('dob', `${dob.y}/${pad(dob.m)}/${pad(dob.d)}`)}`);
  doc.l(`居留證號：${doc.p('id', ids.taiwanResident(r))}　　護照號碼：${doc.p('id', `${who[3]}${r.digits(7)}`)}`);
  doc.l(`雇主姓名：${doc.p('name', employer.han)}　　聯絡電話：${doc.p('phone', twMobile(r))}`);
  doc.l(`工作地址：${doc.p('address', twAddress(r))}`);
  doc.l(`檢查日期：${D(dmy(when(r)))}`, '');
  doc.c('胸部X光檢查：正常', '腸內寄生蟲糞便檢查：陰性', '梅毒血清檢查：陰性', '麻疹抗體檢查：陽性（有抗體）', '漢生病檢查：未發現');
  doc.l('', '檢查醫師：郭俊宏');
}

function vaccinationTW(r, doc) {
  const family = r.pick(['楊', '劉', '蔡', '鄭']);
  const child = `${family}${r.pick(['承恩', '子晴', '宥廷', '品妍'])}`;
  let mother = twPerson(r);
  while (!mother.female) mother = twPerson(r);
  const dob = { d: r.int(1, 28), m: r.int(1, 12), y: 2025 };
  doc.l('兒童預防接種紀錄表', '');
  doc.l(`兒童姓名：${doc.p('name', child)}　　出生日期：${doc.p('dob', `${roc(dob)}年${dob.m}月${dob.d}日`)}`);
  doc.l(`身分證統一編號：${doc.p('id', ids.taiwan(r, r.chance(0.5)))}`);
  doc.l(`母親姓名：${doc.p('name', mother.han)}　　父親姓名：${doc.p('name', `${family}${r.pick(['志偉', '俊賢', '冠宇'])}`)}`);
  doc.l(`戶籍地址：${doc.p('address', twAddress(r))}`);
  doc.l(`聯絡電話：${doc.p('phone', `(02)${r.digits(4, false)}-${r.digits(4, false)}`)}　手機：${doc.p('phone', twMobile(r))}`, '');
  doc.l(`疫苗種類${tab}劑次${tab}接種日期${tab}接種單位`);
  doc.c(`B型肝炎疫苗${tab}第一劑${tab}${D(`${roc(dob)}/${pad(dob.m)}/${pad(dob.d)}`)}${tab}仁愛綜合醫院`, `五合一疫苗（DTaP-Hib-IPV）${tab}第一劑${tab}${D(`${roc(when(r))}/${pad(r.int(1, 3))}/${pad(r.int(1, 28))}`)}${tab}大安區健康服務中心`, `十三價結合型肺炎鏈球菌疫苗${tab}第一劑${tab}${D('115/02/10')}${tab}大安區健康服務中心`);
}

function prescriptionTW(r, doc) {
  const p = twPerson(r);
  const nhi = `0000 ${r.digits(4)} ${r.digits(4)}`;
  doc.l('康寧診所　門診處方箋', '臺北市中正區羅斯福路一段20號　(02)2391-5678', '');
  doc.l(`姓名：${doc.p('name', p.han)} ${p.female ? '小姐' : '先生'}${gap(r)}${doc.p('name', p.roman)}`);
  doc.l(`年齡：${ageOn(p.dob)}歲　出生：${doc.p('dob', `${roc(p.dob)}年${pad(p.dob.m)}月${pad(p.dob.d)}日`)}　病歷號：${doc.p('id', r.digits(6))}`);
  doc.l(`健保卡號：${doc.p('id', nhi)}　　身分證號：${doc.p('id', ids.taiwan(r, p.female))}`);
  doc.l(`就醫日期：${D(dmy(when(r)))}　　醫師：游明哲`, '');
  doc.l('診斷：');
  doc.c('E11.9 第二型糖尿病', 'I10 本態性高血壓');
  doc.l('處方：', 'Metformin 500mg  1# BID  28天', 'Amlodipine 5mg  1# QD  28天');
  doc.c('最近檢驗：HbA1c 7.1%，LDL 96 mg/dL');
}

function sickLeaveHK(r, doc) {
  const p = hkPerson(r);
  const title = p.female ? 'Ms' : 'Mr';
  const seen = when(r);
  const hkid = ids.hkid(r);
  const day = `${pad(seen.d)}/${pad(seen.m)}/${seen.y}`;
  doc.l('醫務證明書  MEDICAL CERTIFICATE', 'Dr YIP Kwan Ting 葉君婷醫生 - Shop 12, G/F, Sha Tsui Road, Tsuen Wan - Tel 2412 3456', '');
  doc.l(`茲證明${doc.p('name', p.han)}${p.female ? '女士' : '先生'}（身份證號碼：${doc.p('id', hkid)}）於${D(`${seen.y}年${seen.m}月${seen.d}日`)}到本診所求診。`);
  doc.l(`This is to certify that ${title} ${doc.p('name', `${p.family} ${p.given}`)} (HKID No. ${hkid}) attended my clinic on ${D(day)}.`);
  doc.l(`聯絡電話 Tel: ${doc.p('phone', hkPhone(r))}`, '');
  doc.l('診斷 Diagnosis:');
  doc.c('Acute gastroenteritis 急性腸胃炎', 'Temperature 38.2°C', 'Stool occult blood: negative');
  doc.l(`${title} ${p.family[0] + p.family.slice(1).toLowerCase()} is advised to rest for 2 days. 建議病假兩天。`, '', 'Dr YIP Kwan Ting (Reg. No. M12345)');
}

// ---------------------------------------------------------------- Simplified Chinese
const cn = {
  people: [['王小明', false], ['李秀英', true], ['张伟', false], ['刘芳', true], ['陈静', true], ['杨晓东', false], ['赵丽华', true], ['黄建国', false], ['周晓燕', true], ['吴敏', true], ['徐志强', false], ['孙丽', true]],
  areas: ['110105', '310104', '440106', '510107', '330106'],
};
const cnPerson = (r, not) => {
  for (;;) {
    const x = r.pick(cn.people);
    if (x[0] !== not) return { han: x[0], female: x[1], dob: birth(r) };
  }
};
const cnMobile = (r) => `1${r.pick(['35', '38', '59', '86', '89'])}${r.digits(8, false)}`;
const cnAddress = (r) => `${r.pick(['北京市朝阳区望京街道花家地南里', '上海市徐汇区田林路', '成都市武侯区玉林北路', '杭州市西湖区文三路'])}${r.int(1, 200)}号${r.int(1, 12)}栋${r.int(1, 6)}单元${r.int(101, 1802)}室`;

function labCN(r, doc) {
  const p = cnPerson(r);
  const day = when(r);
  doc.l('南京市第一人民医院检验报告单', '');
  doc.l(`姓名：${doc.p('name', p.han)}性别：${p.female ? '女' : '男'}年龄：${ageOn(p.dob)}岁${gap(r)}科室：内分泌科${gap(r)}床号：${r.int(1, 40)}`);
  doc.l(`病历号：${doc.p('id', r.digits(9))}${gap(r)}门诊号：${doc.p('id', `MZ${r.digits(8)}`)}${gap(r)}标本类型：血清`);
  doc.l(`送检日期：${D(iso(day))}${gap(r)}送检医生：赵振华${gap(r)}联系电话：${doc.p('phone', cnMobile(r))}`, '');
  doc.l(`项目${tab}结果${tab}单位${tab}参考范围`);
  doc.c(`空腹血糖${tab}7.8${tab}mmol/L${tab}3.9-6.1`, `糖化血红蛋白${tab}8.2${tab}%${tab}4.0-6.0`, `总胆红素${tab}34.6${tab}μmol/L${tab}3.4-20.5`, `游离甲状腺素${tab}41.2${tab}pmol/L${tab}12-22`);
  doc.c('备注：间接胆红素升高，提示吉尔伯特综合征可能。');
  doc.l('', `检验者：钱立新　审核者：孙海燕　报告日期：${D(iso(day))}`);
}

function dischargeCN(r, doc) {
  const p = cnPerson(r);
  const contact = cnPerson(r, p.han);
  const area = r.pick(cn.areas);
  doc.l('四川大学华西医院　出院记录', '');
  doc.l(`住院号：${doc.p('id', r.digits(10))}　病案号：${doc.p('id', r.digits(7))}`);
  doc.l(`姓名：${doc.p('name', p.han)}　性别：${p.female ? '女' : '男'}　出生日期：${doc.p('dob', `${p.dob.y}年${p.dob.m}月${p.dob.d}日`)}`);
  doc.l(`身份证号：${doc.p('id', ids.shenfenzheng(r, p.dob, p.female, area))}`);
  doc.l(`住址：${doc.p('address', cnAddress(r))}`);
  if (r.chance(0.5)) doc.l(`电子邮箱：${doc.p('email', `${r.pick(['wang', 'li', 'zhang', 'chen'])}${r.digits(6)}@${r.pick(['qq.com', '163.com', '126.com'])}`)}`);
  doc.l(`联系人：${doc.p('name', contact.han)}（${r.pick(['配偶', '儿子', '女儿'])}）　联系电话：${doc.p('phone', cnMobile(r))}`);
  const admit = when(r);
  doc.l(`入院日期：${D(iso(admit))}　出院日期：${D(iso(when(r)))}　主治医师：罗建平`, '');
  doc.l('出院诊断：');
  doc.c('1. 克罗恩病（回结肠型，活动期）', '2. 缺铁性贫血');
  doc.l('诊疗经过：');
  doc.l(`患者${p.han}因腹痛、腹泻3月入院，予美沙拉嗪及营养支持治疗后好转。`);
  doc.c('血红蛋白 92 g/L', `C反应蛋白 36 mg/L（${D(iso(admit))}）`, '粪便钙卫蛋白 780 μg/g');
}

function outpatientCN(r, doc) {
  const p = cnPerson(r);
  doc.l('上海市第六人民医院　门诊病历', '');
  doc.l(`姓　　名：${doc.p('name', p.han)}　　性别：${p.female ? '女' : '男'}　　年龄：${ageOn(p.dob)}岁`);
  doc.l(`门诊号：${doc.p('id', r.digits(10))}　　医保卡号：${doc.p('id', `${r.digits(10)}${r.pick(['', 'X'])}`)}`);
  doc.l(`联系电话：${doc.p('phone', `${cnMobile(r).slice(0, 3)}-${r.digits(4, false)}-${r.digits(4, false)}`)}　　就诊日期：${D(iso(when(r)))}`, '');
  doc.l('主诉：双手静止性震颤2年，加重3月。');
  doc.l('初步诊断：');
  doc.c('帕金森病（H-Y 2期）');
  doc.c('头颅MRI：未见明显异常', '甲状腺功能：TSH 2.1 mIU/L，FT4 15.3 pmol/L');
  doc.l('处理：多巴丝肼片 125mg 每日三次。', '医师：顾建军');
}

function imagingCN(r, doc) {
  const p = cnPerson(r);
  const exam = when(r);
  doc.l('浙江大学医学院附属第一医院　放射科', 'CT检查报告', '');
  doc.l(`姓名${tab}${doc.p('name', p.han)}${tab}性别${tab}${p.female ? '女' : '男'}${tab}年龄${tab}${ageOn(p.dob)}岁`);
  doc.l(`住院号${tab}${doc.p('id', r.digits(8))}${tab}检查号${tab}${doc.p('id', `CT${r.digits(9)}`)}${tab}床号${tab}${r.int(1, 60)}`);
  doc.l(`出生日期${tab}${doc.p('dob', `${p.dob.y} 年 ${p.dob.m} 月 ${p.dob.d} 日`)}${tab}检查日期${tab}${D(iso(exam))}`);
  doc.l(`家庭住址${tab}${doc.p('address', cnAddress(r))}`, '');
  doc.l('检查部位：胸部CT平扫', '影像所见：');
  doc.c('右肺上叶见一大小约1.8cm×1.5cm结节，边缘分叶，可见毛刺。', '纵隔及两侧肺门见多发肿大淋巴结。');
  doc.l('诊断意见：');
  doc.c('右肺上叶结节，考虑恶性可能，建议进一步检查。', '纵隔淋巴结肿大，需除外霍奇金淋巴瘤。');
  doc.l('', '报告医师：沈立强　审核医师：金晓峰');
}

const templates = {
  en: [gpReferralUK, clinicLetterScot, labUK, dischargeUS, pathologyAU, appointmentIE, imagingCA, claimUS, paediatricLetterUK],
  fr: [labFR, courrierFR, labBE, radioCH, ordonnanceLU, consultQC, clinicMaghreb, bulletinWA, convocationFR],
  es: [informeAltaES, analiticaES, laboratorioMX, consultaAR],
  pt: [laudoBR, altaBR, guiaConvenioBR, atestadoBR, analisesPT, notaAltaPT, requisicaoAO, cartaoMZ],
  hi: [opdSlipGovt, labChainIN, dischargeHI, prescriptionIN, pmjayClaim, immunisationCard, referralCHC, histopathIN],
  'zh-CN': [labCN, dischargeCN, outpatientCN, imagingCN],
  'zh-TW': [labTW, diagnosisCertTW, dischargeTW, labHK, referralHK, healthCheckForeignTW, vaccinationTW, prescriptionTW, sickLeaveHK],
};

export const generateReview2 = ({ seed = 90210417, perLanguage = 20 } = {}) =>
  generateForms('review2', templates, { seed, perLanguage, seedEachLanguage: false });

if (process.argv[1] === fileURLToPath(import.meta.url)) writeCorpusFromArgs('review2', generateReview2, { seed: 90210417, perLanguage: 20 });
