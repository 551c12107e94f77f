// A third review corpus for the privacy bench, written blind: its author saw none of the
// scrubber's rules, label tables or the tuning and first review corpora, only how a corpus is
// loaded and scored and the second review set (to write other documents than it has). Tuners may
// read it and its misses (`bench_privacy --misses build/bench/privacy/review3.json`); the held-out
// set stays unread. Each template is one kind of document of one country as it is printed there:
// fit notes, discharge letters to the GP, results letters to the patient, visit summaries,
// prior-authorisation and referral forms, antenatal and vaccination records, prescriptions,
// transfer slips, hospital bills. Names stand without labels in addressee blocks, salutations and
// running text, in "Surname, Given" order, with initials, possessives and honorifics; addresses run
// over several lines or sit under their labels; relatives, guarantors, buyers and parents are
// named beside the patient.
//
// Personal items are what identifies the patient or another private person (relatives, contacts,
// the insured, the buyer of a prescription, parents). Clinicians, hospitals, laboratories,
// pharmacies, employers and their addresses and phones are not personal. Result lines must be kept
// whole, less any date they carry.
//
//   node bench/privacy/review3_corpus.mjs --out build/bench/privacy/review3.json [--per-language N] [--seed S]
import { fileURLToPath } from 'node:url';
import { ascii, generateForms, ids, monthAbbrev, monthNames, ordinal, spare, verhoeff, writeCorpusFromArgs } from './corpus_common.mjs';

const pad = (n, w = 2) => String(n).padStart(w, '0');
// A date that is not personal inside a result line: it may go, the rest of the line must stay.
const D = spare;

const tab = '\t';
const gap = (r) => ' '.repeat(r.int(2, 10));
const cells = (r, ...xs) => xs.join(r.chance(0.5) ? tab : gap(r));
const birth = (r, lo = 1938, hi = 2003) => ({ d: r.int(1, 28), m: r.int(1, 12), y: r.int(lo, hi) });
const when = (r) => ({ d: r.int(1, 28), m: r.int(1, 3), y: 2026 });
const ageOn = (dob) => 2026 - dob.y - (dob.m > 2 ? 1 : 0);
const dmy = (x, sep = '/') => `${pad(x.d)}${sep}${pad(x.m)}${sep}${x.y}`;
const mdy = (x, lead = true) => (lead ? `${pad(x.m)}/${pad(x.d)}/${x.y}` : `${x.m}/${x.d}/${x.y}`);
const iso = (x) => `${x.y}-${pad(x.m)}-${pad(x.d)}`;
// A day some days after `x`, in the same month.
const after = (r, x, lo, hi) => ({ ...x, d: Math.min(28, x.d + r.int(lo, hi)) });
const pickOther = (r, list, not) => {
  for (;;) {
    const x = r.pick(list);
    if (x !== not) return x;
  }
};
const mail = (r, given, family, domains) =>
  `${ascii(given)}${r.pick(['.', '', '_'])}${ascii(family)}${r.pick(['', String(r.int(2, 99)), String(r.int(1955, 2001))])}@${r.pick(domains)}`;
const capital = (s) => s.replace(/(^|[\s\-'’])(\p{L})(\p{L}*)/gu, (_, a, b, c) => a + b.toUpperCase() + c.toLowerCase());

// New Zealand NHI (AAANNNC): letters A-Z less I and O count 1-24, weights 7..2, check 11 - sum mod 11
// (a remainder of 0 is never issued, 10 is written 0).
function nhi(r) {
  const letters = 'ABCDEFGHJKLMNPQRSTUVWXYZ';
  for (;;) {
    const a = [0, 1, 2].map(() => letters[r.int(0, 23)]).join('');
    const n = r.digits(3, false);
    const vals = [...a].map((c) => letters.indexOf(c) + 1).concat([...n].map(Number));
    const sum = vals.reduce((s, v, i) => s + v * (7 - i), 0);
    if (sum % 11 === 0) continue;
    const c = (11 - (sum % 11)) % 10;
    return `${a}${n}${c}`;
  }
}

// ---------------------------------------------------------------- English
// Names that are also words (Rose, Hope, Grant, Bell, King, Rich), particles and prefixes.
const en = {
  female: ['Rose', 'Hope', 'Grace', 'Joy', 'Faith', 'Eleanor', 'Siân', 'Niamh', 'Harriet', 'Kirsty', 'Deborah', 'Amara', 'Ffion', 'Maisie', 'Olwen', 'Precious', 'Heather', 'Ivy', 'Pearl', 'Bronwen'],
  male: ['Grant', 'Hunter', 'Glen', 'Dale', 'Rhodri', 'Alasdair', 'Fergus', 'Desmond', 'Winston', 'Kwame', 'Tadhg', 'Leon', 'Bernard', 'Clifford', 'Dean', 'Wade', 'Jack', 'Sonny', 'Miles', 'Obinna'],
  middle: ['Mary', 'Louise', 'James', 'Elizabeth', 'Thomas', 'Olufemi', 'Catrin', 'Patrick', 'Anne', 'Rose'],
  surname: ['King', 'Bell', 'Rich', 'Grant', 'Rose', 'Hope', 'Young', 'Little', 'Baker', 'Marsh', 'Fox', "O'Callaghan", 'McBride', 'MacLeod', 'van der Merwe', 'de la Cruz', "D'Souza", 'Harding-Price', 'Lloyd-Evans', 'Fitzpatrick', 'Oyelaran', 'Chaudhry', 'Nowak', 'Abernethy', 'Mac Giolla Bhríde', 'St Clair'],
};
function enPerson(r, female = r.chance(0.55)) {
  const given = r.pick(female ? en.female : en.male);
  return { female, given, middle: pickOther(r, en.middle, given), family: pickOther(r, en.surname, given), dob: birth(r) };
}
const enTitle = (r, p) => (p.female ? r.pick(['Mrs', 'Ms', 'Miss', 'Mrs.', 'Ms.']) : r.pick(['Mr', 'Mr.']));
const ukMobile = (r) => r.pick([`07${r.digits(3, false)} ${r.digits(6, false)}`, `07${r.digits(3, false)} ${r.digits(3, false)} ${r.digits(3, false)}`, `+44 7${r.digits(3, false)} ${r.digits(6, false)}`]);
const ukLandline = (r, code) => `${code} ${r.digits(3, false)} ${r.digits(4, false)}`;
const usPhone = (r, areas) => {
  const a = r.pick(areas);
  const x = `${r.int(201, 989)}`;
  const y = r.digits(4, false);
  return r.pick([`(${a}) ${x}-${y}`, `${a}-${x}-${y}`, `${a}.${x}.${y}`]);
};
const nhsShown = (n) => `${n.slice(0, 3)} ${n.slice(3, 6)} ${n.slice(6)}`;
const upperFamily = (f) => f.toUpperCase();
const enDob = (r, dob) =>
  r.pick([dmy(dob), dmy(dob, '.'), `${pad(dob.d)}-${monthAbbrev('en', dob.m)}-${dob.y}`, `${dob.d} ${monthNames.en[dob.m - 1]} ${dob.y}`, `${ordinal(dob.d)} ${monthNames.en[dob.m - 1]} ${dob.y}`, `${pad(dob.d)} ${monthAbbrev('en', dob.m).toUpperCase()} ${dob.y}`]);

function fitNoteUK(r, doc) {
  const p = enPerson(r);
  p.dob = birth(r, 1958, 2005);
  const title = enTitle(r, p);
  const seen = when(r);
  const weeks = r.int(1, 6);
  const nameShown = r.pick([`${title} ${p.given} ${upperFamily(p.family)}`, `${upperFamily(p.family)}, ${p.given} ${p.middle}`, `${p.given} ${p.middle} ${p.family}`]);
  const surgery = r.pick([
    ['The Limes Surgery', '22 Church Street, Wolverhampton WV2 4ER', '01902 444 120'],
    ['Abbey Medical Centre', '63 Central Avenue, Beeston NG9 2QP', '0115 925 0862'],
    ['Pen-y-Bryn Health Centre', 'Station Road, Wrexham LL11 1LY', '01978 310 800'],
  ]);
  doc.l(surgery[0], `${surgery[1]}    Tel ${surgery[2]}`, '');
  doc.l('Statement of Fitness for Work', 'For social security or Statutory Sick Pay', '');
  doc.l(`Patient's name${gap(r)}${doc.p('name', nameShown)}`);
  doc.l(`Date of birth${gap(r)}${doc.p('dob', enDob(r, p.dob))}`);
  if (r.chance(0.5)) doc.l(`NHS number${gap(r)}${doc.p('id', nhsShown(ids.nhs(r)))}`);
  doc.l(`I assessed your case on:${gap(r)}${dmy(seen)}`, 'and, because of the following condition(s):');
  doc.c(r.pick(["Right-sided Bell's palsy with incomplete eye closure", 'Acute exacerbation of Crohn\'s disease', 'Post-viral fatigue following influenza A', "Graves' thyrotoxicosis, newly diagnosed"]));
  doc.l('I advise you that:  [X] you are not fit for work.', `This will be the case for ${weeks} week${weeks > 1 ? 's' : ''} from ${dmy(seen)}.`, '');
  doc.l('Comments, including functional effects of your condition(s):');
  const name = r.chance(0.5) ? `${title} ${p.family}` : p.given;
  doc.l(`${name} should avoid driving and prolonged screen work until reviewed. ${r.pick(['A phased return may be possible after this period.', 'I will reassess at the end of this note.'])}`);
  doc.c(`Bloods on ${D(dmy(when(r)))}: Hb 131 g/L, CRP 4 mg/L, TSH 1.8 mU/L.`);
  doc.l('', `Doctor's signature: Dr N. Adebayo${gap(r)}Date of statement: ${dmy(seen)}`, `Doctor's address: ${surgery[0]}, ${surgery[1]}`);
}

function dischargeToGP(r, doc) {
  const p = enPerson(r);
  const title = enTitle(r, p);
  const spouse = enPerson(r, !p.female);
  const admit = when(r);
  const out = { ...admit, d: Math.min(28, admit.d + r.int(2, 9)) };
  const nhs = ids.nhs(r);
  const town = r.pick([['Smethwick', 'B66'], ['Oldbury', 'B69'], ['Wednesbury', 'WS10'], ['Tipton', 'DY4'], ['Halesowen', 'B63']]);
  const house = r.pick([`Flat ${r.int(1, 24)}, ${r.pick(['Tudor Court', 'Linden House', 'Alder Mews'])}, ${r.int(2, 180)} ${r.pick(['Hagley Road', 'Holly Lane', 'Wolverhampton Road'])}`, `${r.int(2, 220)} ${r.pick(['Primrose Avenue', 'Farley Road', 'Coronation Street', 'Beechwood Drive'])}`]);
  const postcode = `${town[1]} ${r.int(1, 9)}${r.pick(['QE', 'TP', 'HW', 'LX', 'BN'])}`;
  doc.l('Sandwell and West Birmingham Hospitals NHS Trust', 'City Hospital, Dudley Road, Birmingham B18 7QH    Switchboard 0121 554 3801', '', 'INPATIENT DISCHARGE SUMMARY', '');
  doc.l('To: Dr P. Ahluwalia, Soho Health Centre, 247 Soho Road, Handsworth B21 9RY', '');
  const nameCell = r.chance(0.5) ? `${upperFamily(p.family)}, ${p.given} ${p.middle} (${title.replace('.', '')})` : `${title} ${p.given} ${p.middle} ${upperFamily(p.family)}`;
  doc.l(cells(r, 'Patient', doc.p('name', nameCell), 'Hospital No', doc.p('id', `${r.pick(['R', 'S'])}${r.digits(7)}`)));
  doc.l(cells(r, 'Born', `${doc.p('dob', `${pad(p.dob.d)}-${monthAbbrev('en', p.dob.m)}-${p.dob.y}`)} (${ageOn(p.dob)}y)`, 'Gender', p.female ? 'Female' : 'Male', 'NHS No', doc.p('id', nhsShown(nhs))));
  doc.l(cells(r, 'Address', `${doc.p('address', house)}, ${doc.p('address', town[0])} ${doc.p('address', postcode, true)}`));
  doc.l(cells(r, 'Tel', `${doc.p('phone', ukLandline(r, '0121'))} (home)`, doc.p('phone', ukMobile(r)) + ' (mobile)'));
  const kinTitle = spouse.female ? 'Mrs' : 'Mr';
  doc.l(cells(r, 'NOK', `${kinTitle} ${doc.p('name', `${spouse.given} ${p.family}`)} (${spouse.female ? 'wife' : 'husband'})`, doc.p('phone', ukMobile(r))));
  doc.l(cells(r, 'Admitted', dmy(admit), 'Discharged', dmy(out), 'Ward', `D${r.int(5, 27)}`, 'Consultant', 'Dr S. Ferreira-Lopes'), '');
  doc.l('Diagnoses');
  doc.c('1. Community-acquired pneumonia, CURB-65 score 2', `2. Background: ${r.pick(["Parkinson's disease", "Addison's disease on hydrocortisone", 'Wilson disease on penicillamine', "Hodgkin lymphoma treated 2011, in remission"])}`);
  doc.l('', 'Clinical summary');
  doc.l(
    `${p.given} was brought in by ${p.female ? 'her husband' : 'his wife'} with three days of fever and confusion. ${title} ${p.family}'s chest X-ray showed right lower lobe consolidation and ${p.female ? 'she' : 'he'} improved on IV co-amoxiclav.`,
    `${spouse.given} will stay with ${p.female ? 'her' : 'him'} for the first week at home.`,
  );
  doc.l('', 'Investigations');
  doc.c(`CRP 212 mg/L on admission, 18 mg/L on ${D(dmy(out))}`, 'WCC 15.8 x10^9/L (4.0-11.0)', 'Sodium 131 mmol/L (133-146)', 'Urea 9.4 mmol/L (2.5-7.8)');
  doc.l('', 'Actions for GP: please repeat U&E in one week.', '');
  doc.l(`cc: ${title} ${p.given[0]}. ${p.family}, ${house}, ${town[0]} ${postcode}`);
}

function resultsLetterUK(r, doc) {
  const child = r.chance(0.35);
  const p = enPerson(r);
  const kid = { given: r.pick(['Maisie', 'Alfie', 'Poppy', 'Hope', 'Rose', 'Jack', 'Sonny', 'Ivy']), dob: birth(r, 2013, 2021) };
  const title = enTitle(r, p);
  const street = `${r.int(1, 140)} ${r.pick(['Spenser Road', 'Orchard Rise', 'Kings Lane', 'Ampthill Road', 'Meadow Close', 'Lilac Grove'])}`;
  const town = r.pick([['Kempston', 'MK42'], ['Biggleswade', 'SG18'], ['Sandy', 'SG19'], ['Flitwick', 'MK45']]);
  const postcode = `${town[1]} ${r.int(1, 9)}${r.pick(['AB', 'RE', 'XT', 'JD', 'LU'])}`;
  const taken = when(r);
  doc.l('Riverside Medical Practice', 'Riverside Way, Bedford MK40 1RE', 'Tel 01234 567 890    www.riversidemedical.nhs.uk', '');
  const addressee = child ? `${p.given[0]}. ${p.family}` : r.pick([`${p.given[0]}. ${p.family}`, `${p.given} ${p.family}`]);
  const titled = child ? `${r.pick(['Mr and Mrs', 'Mr & Mrs'])} ${doc.p('name', addressee)}` : `${r.chance(0.8) ? `${title} ` : ''}${doc.p('name', addressee)}`;
  doc.l(titled, doc.p('address', street), doc.p('address', town[0]), doc.p('address', postcode, true), '');
  doc.l(`${taken.d} ${monthNames.en[taken.m - 1]} 2026`, '');
  if (child) {
    doc.l(`Re: ${doc.p('name', `${kid.given} ${p.family}`)}, date of birth ${doc.p('dob', dmy(kid.dob))}`, '');
    doc.l(`Dear Mr and Mrs ${p.family},`, '');
    doc.l(`The blood test ${kid.given} had at the surgery on ${dmy(taken)} has come back. Dr Okafor has looked at it:`);
  } else {
    doc.l(`NHS Number: ${doc.p('id', nhsShown(ids.nhs(r)))}`, '');
    doc.l(`Dear ${addressee.includes('.') || r.chance(0.5) ? `${title} ${p.family}` : p.given},`, '');
    doc.l(`Your recent blood tests`, `The results of the blood tests taken on ${dmy(taken)} are back and Dr Okafor has reviewed them.`);
  }
  if (child) doc.c('Haemoglobin 109 g/L (115-155)', `Ferritin 8 ug/L (15-140), previously 14 on ${D(dmy(when(r)))}`, 'Vitamin D 21 nmol/L (over 50)', 'Coeliac screen (tTG IgA) negative');
  else doc.c('Total cholesterol 6.8 mmol/L (ideal under 5.0)', 'HDL cholesterol 1.1 mmol/L', `HbA1c 44 mmol/mol (normal 20-41), previously 39 on ${D(dmy(when(r)))}`, 'Bilirubin 29 umol/L (0-21), other liver tests normal');
  if (!child) doc.c(r.pick(['The raised bilirubin alone is most likely Gilbert\'s syndrome, which is harmless.', 'Thyroid function normal: TSH 2.1 mU/L.']));
  doc.l('', `We tried to phone you on ${doc.p('phone', ukMobile(r))} but could not get through. Please book a telephone appointment with the practice nurse within the next month to talk about these results.`, '', 'Yours sincerely', '', 'Dr J. Whitcombe', 'GP Partner');
}

function afterVisitUS(r, doc) {
  const p = enPerson(r);
  const visit = when(r);
  const spouse = enPerson(r, !p.female);
  const mi = p.middle[0];
  const top = r.pick([`${p.given} ${mi}. ${p.family}`, `${p.given} ${p.family}`, `${upperFamily(p.family)}, ${p.given} ${mi}`]);
  doc.l('AFTER VISIT SUMMARY', '');
  doc.l(`${doc.p('name', top)}${gap(r)}DOB: ${doc.p('dob', mdy(p.dob, r.chance(0.5)))}${gap(r)}MRN: ${doc.p('id', r.digits(8))}`);
  doc.l(`Lakeview Family Medicine  2450 N Lincoln Ave, Chicago IL 60614  773-880-4100`, `${mdy(visit, false)}  ${r.int(8, 11)}:${pad(r.int(0, 59))} AM`, '');
  doc.l('Instructions from Dr. Ramona Ellis, MD', `Read the attached information about your conditions, ${p.given}.`, '');
  doc.l("Today's Visit", 'You saw Ramona Ellis, MD for:');
  doc.c(r.pick(['Hypothyroidism, unspecified type', "Graves' disease", 'Hyperbilirubinemia (Gilbert syndrome)', "Crohn's disease of small intestine"]), 'Annual physical exam');
  doc.c(`Blood pressure${tab}128/82`, `Pulse${tab}72`, `Weight${tab}187 lb`, `BMI${tab}27.6`);
  doc.l('', 'Lab Results');
  doc.c(`TSH${tab}6.2 uIU/mL${tab}0.45 - 4.50${tab}High`, `Free T4${tab}0.8 ng/dL${tab}0.8 - 1.7`, `LDL Cholesterol${tab}141 mg/dL${tab}<100${tab}High`, `Glucose, fasting${tab}97 mg/dL${tab}65 - 99`);
  doc.l('', 'Preferred Pharmacy', 'WALGREENS #04521 - 1200 N STATE ST, CHICAGO, IL 60610 - 312-943-0973', '');
  doc.l('Your Information');
  const city = r.pick([['Evanston', '60201'], ['Skokie', '60076'], ['Oak Park', '60302'], ['Park Ridge', '60068'], ['Des Plaines', '60016']]);
  doc.l(`Address${tab}${doc.p('address', `${r.int(100, 3999)} ${r.pick(['Hinman Ave', 'Church St', 'Lake Ave', 'Forest Ave', 'Greenwood St'])}${r.chance(0.5) ? ` Apt ${r.int(1, 4)}${r.pick(['A', 'B', 'R', 'F'])}` : ''}`)}`);
  doc.l(`${tab}${doc.p('address', city[0])}, IL ${doc.p('address', city[1])}`);
  doc.l(`Home Phone${tab}${doc.p('phone', usPhone(r, ['847', '708', '224']))}`, `Email${tab}${doc.p('email', mail(r, p.given, p.family.replace(/[^A-Za-z]/g, ''), ['gmail.com', 'att.net', 'icloud.com']))}`);
  doc.l(`Emergency Contact${tab}${doc.p('name', `${spouse.given} ${p.family}`)} (Spouse)${tab}${doc.p('phone', usPhone(r, ['312', '773', '847']))}`, '');
  doc.l(`MyChart: sign up with activation code ${r.pick(['XK4T', 'P9QM', 'ZW2R'])}-${r.pick(['88JD', 'H3LV', 'T7NE'])}-${r.pick(['Q2', 'M5', 'C8'])}.`);
}

function priorAuthUS(r, doc) {
  const p = enPerson(r);
  const sub = enPerson(r, !p.female);
  const dobShown = mdy(p.dob);
  const city = r.pick([['Westerville', '43081'], ['Dublin', '43017'], ['Gahanna', '43230'], ['Grove City', '43123'], ['Hilliard', '43026']]);
  doc.l('PRIOR AUTHORIZATION REQUEST FORM', 'Buckeye Health Plan - Pharmacy Services    Fax completed form to 1-866-399-0929', '');
  doc.l('MEMBER INFORMATION');
  doc.l(cells(r, 'Member Name', 'Member ID', 'Group #'));
  doc.l(cells(r, doc.p('name', `${p.given} ${p.middle[0]}. ${p.family}`), doc.p('id', `${r.pick(['W', 'U', 'H'])}${r.digits(10)}`), `GRP${r.digits(5)}`));
  doc.l(cells(r, 'Date of Birth', 'Phone'), cells(r, doc.p('dob', dobShown), doc.p('phone', usPhone(r, ['614', '380']))));
  doc.l('Address', doc.p('address', `${r.int(100, 9999)} ${r.pick(['Maple Ridge Dr', 'Schrock Rd', 'Olentangy River Rd', 'Cleveland Ave'])}`), `${doc.p('address', city[0])}, OH ${doc.p('address', city[1])}`);
  doc.l(cells(r, 'Subscriber (if different from member)', 'Relationship'), cells(r, doc.p('name', `${sub.given} ${p.family}`), sub.female ? 'Spouse' : 'Spouse'), '');
  doc.l('PRESCRIBER INFORMATION', cells(r, 'Prescriber Name', 'NPI', 'Phone'), cells(r, 'Tomasz Szymanski, MD', '1720384756', '614-293-6255'), 'Address: 2050 Kenny Rd, Columbus OH 43221', '');
  doc.l('CLINICAL INFORMATION');
  doc.c(r.pick(["Diagnosis: K50.90 Crohn's disease of small intestine without complications", "Diagnosis: E05.00 Graves' disease without thyrotoxic crisis", 'Diagnosis: L40.50 Psoriatic arthritis, unspecified']));
  doc.c(`Failed therapies: methotrexate 20 mg weekly x 6 months; azathioprine stopped for ALT 140 U/L on ${D(mdy(when(r)))}`, 'Current labs: CRP 31 mg/L (<5), fecal calprotectin 612 ug/g (<50), QuantiFERON negative');
  doc.l('Medication requested: adalimumab 40 mg/0.4 mL pen, every 14 days', '', `Prescriber attestation: I certify the information above is accurate.  Date ${mdy(when(r))}`);
}

function radiologyReferralNZ(r, doc) {
  const f = r.chance(0.55);
  const given = r.pick(f ? ['Aroha', 'Mere', 'Hope', 'Losana', 'Kirsty', 'Grace', 'Ana'] : ['Wiremu', 'Tama', 'Sione', 'Hemi', 'Dale', 'Grant', 'Rawiri']);
  const family = r.pick(['Te Rangi', 'Ngata', 'Tuhiwai', 'Fifita', 'Mulitalo', 'Bell', 'King', "O'Connor", 'McKenzie', 'Rich']);
  const dob = birth(r);
  const town = r.pick([['Kerikeri', '0230'], ['Dargaville', '0310'], ['Kaitaia', '0410'], ['Kaikohe', '0405']]);
  doc.l('Harbourside Imaging - 12 Quay Street, Whangārei - Ph 09 430 1234 - Fax 09 430 1235', 'REFERRAL FOR IMAGING', '');
  doc.l('PATIENT DETAILS');
  doc.l(cells(r, 'Surname', doc.p('name', family.toUpperCase())), cells(r, 'First names', doc.p('name', `${given} ${r.pick(f ? ['Marie', 'Ana', 'Louise'] : ['Tuhi', 'James', 'Lee'])}`)));
  doc.l(cells(r, 'NHI', doc.p('id', nhi(r)), 'DOB', doc.p('dob', dmy(dob)), 'Sex', f ? 'F' : 'M'));
  doc.l(cells(r, 'Address', `${doc.p('address', `${r.int(1, 400)} ${r.pick(['Kerikeri Road', 'Hokianga Harbour Drive', 'Waipapa Road', 'Commerce Street'])}`)}, ${doc.p('address', town[0])} ${doc.p('address', town[1], true)}`));
  doc.l(cells(r, 'Phone (home)', doc.p('phone', `09 4${r.pick(['01', '05', '07', '38', '39'])} ${r.digits(4, false)}`), 'Mobile', doc.p('phone', `02${r.pick(['1', '2', '7'])} ${r.digits(3, false)} ${r.digits(4, false)}`)));
  doc.l('Is the patient pregnant?  No        ACC claim: No', '');
  doc.l('EXAMINATION REQUESTED: Ultrasound abdomen (liver, gallbladder)', 'CLINICAL DETAILS:');
  doc.c('RUQ pain after meals for 6 weeks, Murphy\'s sign negative', 'ALT 88 U/L (<35), ALP 162 U/L (30-130), bilirubin 35 umol/L (<20)', `Lipase 42 U/L (${D(dmy(when(r)))})`);
  doc.l('', 'Referrer: Dr Annabel Hartigan, Bank Street Medical, Whangārei, Provider No. 28KXJ4', `Copy to: ${given} ${family}`);
}

function antenatalUK(r, doc) {
  const f = enPerson(r, true);
  const partner = enPerson(r, false);
  const mother = { given: r.pick(['Ivy', 'Pearl', 'Joy', 'Bronwen', 'Deborah']), family: f.family };
  f.dob = birth(r, 1986, 2004);
  const preferred = r.pick(['Amy', 'Rosie', 'Hattie', 'Ellie', 'Nia']);
  const nhs = ids.nhs(r);
  const town = r.pick([['Hucknall', 'NG15'], ['Arnold', 'NG5'], ['Carlton', 'NG4'], ['Bulwell', 'NG6']]);
  doc.l('Nottingham University Hospitals NHS Trust - Maternity Services', 'Hand-held record: Booking summary', '');
  doc.l(`Woman's name${gap(r)}${doc.p('name', `${f.given} ${upperFamily(f.family)}`)}${gap(r)}Preferred name${gap(r)}${doc.p('name', preferred)}`);
  doc.l(`Hospital number${gap(r)}${doc.p('id', `J${r.digits(6)}`)}${gap(r)}NHS number${gap(r)}${doc.p('id', nhs)}`);
  doc.l(`Date of birth${gap(r)}${doc.p('dob', `${ordinal(f.dob.d)} ${monthNames.en[f.dob.m - 1]} ${f.dob.y}`)}${gap(r)}Age at booking${gap(r)}${ageOn(f.dob)}`);
  doc.l('Address', doc.p('address', `${r.int(1, 88)} ${r.pick(['Primrose Walk', 'Watnall Road', 'Papplewick Lane', 'Hazel Grove'])}`), `${doc.p('address', town[0])}  ${doc.p('address', `${town[1]} ${r.int(1, 9)}${r.pick(['XT', 'GH', 'AD'])}`, true)}`);
  doc.l(`Telephone${gap(r)}${doc.p('phone', ukMobile(r))}`);
  doc.l(`Partner's name${gap(r)}${doc.p('name', `${partner.given} ${partner.family}`)}${gap(r)}Partner's phone${gap(r)}${doc.p('phone', ukMobile(r))}`);
  doc.l(`Next of kin${gap(r)}Mother - ${doc.p('name', `${mother.given} ${mother.family}`)}, same address`);
  doc.l('Named midwife: Carys Pemberton (Community Team 3)    Consultant: Mr D. Ashworth', 'EDD by dating scan: 14/08/2026    Gravida 2 Para 1', '');
  doc.l('Booking bloods');
  doc.c('Blood group O RhD negative, antibody screen negative', 'Hb 118 g/L (>110)', 'Sickle cell and thalassaemia screen: no abnormality detected', 'HIV, hepatitis B, syphilis: negative');
  doc.c(`Combined test (${D(dmy(when(r)))}): Down's syndrome lower chance, 1 in 12,500; Edwards' and Patau's lower chance, 1 in 20,000`);
  doc.l('', `Notes: ${preferred} would like ${partner.given} present at all scans. ${f.given} had a previous caesarean section in 2022.`);
}

function occHealthUK(r, doc) {
  const p = enPerson(r);
  const title = enTitle(r, p);
  const payroll = r.digits(8, false);
  const town = r.pick([['Kilmarnock', 'KA1'], ['Irvine', 'KA12'], ['Troon', 'KA10'], ['Stewarton', 'KA3']]);
  const dobShown = dmy(p.dob, r.pick(['/', '.']));
  doc.l('PEOPLE HEALTH PARTNERS - Occupational Health Service', 'Unit 4, Moorfield Business Park, Kilmarnock Road, Prestwick KA9 2PJ   0800 917 3344', '', 'MANAGEMENT REFERRAL REPORT - CONFIDENTIAL', '');
  doc.l(`Employer: Ayrshire Distribution Ltd${gap(r)}Referred by: HR Business Partner`);
  const re = r.chance(0.5);
  if (re) {
    doc.l(`Re: ${title} ${doc.p('name', `${p.given} ${upperFamily(p.family)}`)}, DOB ${doc.p('dob', dobShown)}, Payroll ${doc.p('id', payroll)}, ${doc.p('address', `${r.int(1, 99)} ${r.pick(['Bellfield Road', 'Dundonald Road', 'Portland Street'])}`)}, ${doc.p('address', town[0])} ${doc.p('address', `${town[1]} ${r.int(1, 9)}${r.pick(['QR', 'LB', 'NW'])}`, true)}`);
  } else {
    doc.l(cells(r, 'Employee', `${title} ${doc.p('name', `${p.given} ${upperFamily(p.family)}`)}`, 'Employee no.', doc.p('id', payroll)));
    doc.l(cells(r, 'Date of birth', doc.p('dob', dobShown), 'Job title', 'Warehouse team leader'));
  }
  doc.l(`Appointment: ${dmy(when(r))}, telephone consultation`, '');
  doc.l(`${title} ${p.family} has consented to the release of this report. ${p.given} told me that ${p.female ? 'she' : 'he'} has had breathlessness on exertion since the winter.`);
  doc.c('Spirometry: FEV1 2.9 L (81% predicted), FVC 3.8 L (88% predicted)', 'Audiometry: mild bilateral high-frequency hearing loss, H2 category');
  doc.c(r.pick(['History: Hodgkin lymphoma treated in 2019, in remission.', "History: Parkinson's disease, mild, on ropinirole.", "History: Addison's disease, stable on replacement."]));
  doc.l('Opinion: fit for work with adjustments. I recommend no forklift duties for four weeks.', `I have advised ${title} ${p.family} to see ${p.female ? 'her' : 'his'} GP.`, '', 'Dr Moira Kilbride, Consultant Occupational Physician, GMC 4471290');
}

function schoolHealthUS(r, doc) {
  const family = r.pick(en.surname.filter((s) => !s.includes(' ')));
  const f = r.chance(0.5);
  const child = { given: r.pick(f ? ['Maisie', 'Hope', 'Ivy', 'Joy', 'Harper'] : ['Hunter', 'Jack', 'Miles', 'Sonny', 'Wade']), middle: r.pick(['Grace', 'Rose', 'Lee', 'Ann', 'James']), dob: birth(r, 2014, 2020) };
  const parent = enPerson(r);
  const city = r.pick([['Naperville', '60540'], ['Aurora', '60504'], ['Wheaton', '60187'], ['Lisle', '60532']]);
  // Doses in order, from the year after birth.
  const doses = (n) =>
    Array.from({ length: n }, () => ({ d: r.int(1, 28), m: r.int(1, 12), y: r.int(child.dob.y + 1, child.dob.y + 5) }))
      .sort((a, b) => iso(a).localeCompare(iso(b)))
      .map((x) => D(mdy(x)))
      .join(tab);
  doc.l('STATE OF ILLINOIS - CERTIFICATE OF CHILD HEALTH EXAMINATION', '');
  doc.l(cells(r, 'Student\'s Name   Last', 'First', 'Middle', 'Birth Date (Mo/Day/Yr)', 'Sex'));
  doc.l(cells(r, doc.p('name', family.toUpperCase()), doc.p('name', child.given), doc.p('name', child.middle), doc.p('dob', mdy(child.dob)), f ? 'F' : 'M'));
  doc.l(cells(r, 'Address  Street', 'City', 'Zip Code', 'Parent/Guardian', 'Telephone #'));
  doc.l(cells(r, doc.p('address', `${r.int(100, 1899)} ${r.pick(['Oak Hollow Ln', 'Whispering Hills Dr', 'Brookdale Rd', 'Chicago Ave'])}`), doc.p('address', city[0]), doc.p('address', city[1]), doc.p('name', `${parent.given} ${family}`), doc.p('phone', usPhone(r, ['630', '331']))));
  doc.l('School: Mill Street Elementary    Grade: 3', '');
  doc.l('IMMUNIZATIONS (dates Mo/Da/Yr)');
  doc.c(`DTP or DTaP${tab}${doses(4)}`, `Polio (IPV)${tab}${doses(3)}`, `MMR${tab}${doses(2)}`, `Varicella${tab}${doses(2)}`);
  doc.l('HEALTH HISTORY / PHYSICAL EXAMINATION');
  doc.c('Height 51 in   Weight 61 lb   BMI 16.5 (55th percentile)   B/P 98/62', 'Vision: R 20/20, L 20/25 (passed)   Hearing: passed', `Lead risk questionnaire: low; blood lead 2 mcg/dL on ${D(mdy(when(r)))}`);
  doc.l('Diagnosis of asthma? No    Food allergies: peanut (EpiPen at school)', '', 'Health care provider: Priya Raman, MD, DuPage Pediatrics, 1020 E Ogden Ave, Westmont IL 60559');
}

// ---------------------------------------------------------------- Portuguese
const pt = {
  female: ['Aparecida', 'Rosângela', 'Francisca', 'Jéssica', 'Vitória', 'Graça', 'Rosa', 'Glória', 'Neide', 'Raimunda', 'Thaís', 'Luz Marina', 'Conceição', 'Adriana', 'Kelly Cristina'],
  male: ['Francisco', 'Raimundo', 'Wellington', 'Edvaldo', 'Josué', 'Thiago', 'Anderson', 'Cícero', 'Reinaldo', 'Jadson', 'Sebastião', 'Valdir', 'Jefferson', 'Natanael', 'Ítalo'],
  surname: ['Santos', 'Silva', 'Souza', 'Lima', 'Alves', 'Barbosa', 'Araújo', 'Cardoso', 'Rocha', 'Nogueira', 'Cavalcanti', 'Bezerra', 'Fonseca', 'Monteiro', 'Cruz', 'Batista', 'Prado', 'Moura', 'Aguiar', 'Queiroz'],
};
function ptPerson(r, female = r.chance(0.55)) {
  const a = r.pick(pt.surname);
  const b = pickOther(r, pt.surname, a);
  return { female, given: r.pick(female ? pt.female : pt.male), middle: a, family: b, dob: birth(r) };
}
const fullPt = (p) => `${p.given} ${p.middle} ${p.family}`;
const cpfShown = (c) => `${c.slice(0, 3)}.${c.slice(3, 6)}.${c.slice(6, 9)}-${c.slice(9)}`;
const cnsShown = (c) => `${c.slice(0, 3)} ${c.slice(3, 7)} ${c.slice(7, 11)} ${c.slice(11)}`;
const brMobile = (r, ddd) => r.pick([`(${ddd}) 9${r.digits(4, false)}-${r.digits(4, false)}`, `(${ddd}) 9 ${r.digits(4, false)}-${r.digits(4, false)}`, `${ddd} 9${r.digits(4, false)}-${r.digits(4, false)}`, `+55 ${ddd} 9${r.digits(4, false)}-${r.digits(4, false)}`]);
const brFixo = (r, ddd) => `(${ddd}) ${r.int(2, 3)}${r.digits(3, false)}-${r.digits(4, false)}`;
const cepOf = (prefix, r) => `${prefix}${r.digits(5 - prefix.length, false)}-${r.digits(3, false)}`;
const ptDob = (r, dob) => r.pick([dmy(dob), `${dob.d} de ${monthNames.pt[dob.m - 1]} de ${dob.y}`, `${pad(dob.d)}/${monthAbbrev('pt', dob.m)}/${dob.y}`, dmy(dob, '-')]);

function gestanteBR(r, doc) {
  const p = ptPerson(r, true);
  p.dob = birth(r, 1985, 2007);
  const partner = ptPerson(r, false);
  const city = r.pick([['Sumaré', 'SP', '13170', '19'], ['Hortolândia', 'SP', '13184', '19'], ['Valinhos', 'SP', '13270', '19'], ['Paulínia', 'SP', '13140', '19']]);
  const lmp = when(r);
  doc.l('SECRETARIA MUNICIPAL DE SAÚDE - UBS Taquaral - Campinas/SP', 'CADERNETA DA GESTANTE - Identificação', '');
  doc.l(`Nome: ${doc.p('name', fullPt(p))}`);
  if (r.chance(0.4)) doc.l(`Nome social: ${doc.p('name', `${r.pick(['Rosinha', 'Nena', 'Kel', 'Cida'])} ${p.family}`)}`);
  doc.l(`Data de nascimento: ${doc.p('dob', ptDob(r, p.dob))}${gap(r)}Idade: ${ageOn(p.dob)} anos${gap(r)}Raça/cor: ${r.pick(['parda', 'preta', 'branca'])}`);
  doc.l(`Cartão SUS: ${doc.p('id', cnsShown(ids.cns(r)))}${gap(r)}CPF: ${doc.p('id', cpfShown(ids.cpf(r)))}`);
  const street = `${r.pick(['Rua', 'R.', 'Avenida', 'Av.'])} ${r.pick(['José Pereira de Araújo', 'Maria Antonieta de Castro', 'das Hortênsias', 'Rebouças', 'Emílio Bosco'])}`;
  const n = r.int(12, 2400);
  const comp = r.pick(['', `, casa ${r.int(1, 4)}`, `, apto ${r.int(11, 94)} bloco ${r.pick(['A', 'B', 'C'])}`, ', fundos']);
  const bairro = r.pick(['Jardim Nova Veneza', 'Parque Florely', 'Vila Real', 'Jardim Amanda', 'Residencial Bordon']);
  const cepText = cepOf(city[2], r);
  const arrangement = r.int(0, 2);
  if (arrangement === 0) {
    doc.l(`Endereço: ${doc.p('address', `${street}, ${n}${comp}`)} - ${doc.p('address', bairro)} - ${doc.p('address', city[0])}/${city[1]} - CEP ${doc.p('address', cepText)}`);
  } else if (arrangement === 1) {
    // A house number of one or two digits says little alone: only longer ones are marked.
    const num = n >= 100 ? doc.p('address', String(n)) : String(n);
    doc.l(`Logradouro: ${doc.p('address', street)}${gap(r)}Nº: ${num}${gap(r)}Complemento: ${comp.replace(/^, /, '') || '-'}`);
    doc.l(`Bairro: ${doc.p('address', bairro)}${gap(r)}Município: ${doc.p('address', city[0])}${gap(r)}UF: ${city[1]}${gap(r)}CEP: ${doc.p('address', cepText)}`);
  } else {
    doc.l('Endereço', doc.p('address', `${street}, ${n}${comp}`), `${doc.p('address', bairro)}`, `${doc.p('address', cepText)}  ${doc.p('address', city[0])} - ${city[1]}`);
  }
  doc.l(`Ponto de referência: ${r.pick(['próximo à padaria', 'em frente à escola estadual', 'perto da igreja'])}`);
  doc.l(`Telefone: ${doc.p('phone', brMobile(r, city[3]))}${gap(r)}Nome do companheiro: ${doc.p('name', `${partner.given} ${partner.family}`)}`);
  doc.l(`DUM: ${dmy(lmp)}${gap(r)}DPP: ${dmy({ ...lmp, m: lmp.m + 9 > 12 ? lmp.m - 3 : lmp.m + 9 })}${gap(r)}Gesta ${r.int(1, 4)} Para ${r.int(0, 2)}`, '');
  doc.l('EXAMES DO 1º TRIMESTRE');
  doc.c(`Tipagem sanguínea: O Rh negativo${gap(r)}Coombs indireto: negativo`, `Hemoglobina: 10,9 g/dL${gap(r)}Hematócrito: 33 %`, `Glicemia de jejum: 88 mg/dL (${D(dmy(when(r)))})`, 'VDRL: não reagente    Anti-HIV: não reagente    HBsAg: não reagente', 'Toxoplasmose IgG reagente / IgM não reagente', 'Doença de Chagas (sorologia): não reagente');
  doc.l('', 'Profissional: Enf.ª Daniela Moraes - COREN-SP 321654');
}

function referenciaSUS(r, doc) {
  const p = ptPerson(r);
  const mother = `${r.pick(pt.female)} ${pickOther(r, pt.surname, p.family)} ${p.middle}`;
  const place = r.pick([
    { head: 'HOSPITAL REGIONAL DE JUAZEIRO DO NORTE - CE', city: 'Crato', uf: 'CE', cep: '63100', ddd: '88', streets: ['Rua Santos Dumont', 'Rua Coronel Antônio Luiz', 'Travessa São Benedito'], bairros: ['Pimenta', 'Seminário', 'Vila Alta'] },
    { head: 'HOSPITAL GERAL DE NOVA IGUAÇU - RJ', city: 'Mesquita', uf: 'RJ', cep: '26553', ddd: '21', streets: ['Rua Paraná', 'Estrada Feliciano Sodré', 'Rua Arthur de Oliveira Vecchi'], bairros: ['Edson Passos', 'Banco de Areia', 'Chatuba'] },
    { head: 'HOSPITAL DE BASE DE PORTO VELHO - RO', city: 'Candeias do Jamari', uf: 'RO', cep: '76860', ddd: '69', streets: ['Rua Tiradentes', 'Avenida Marechal Rondon', 'Rua das Seringueiras'], bairros: ['Triângulo', 'Planalto', 'Nova Esperança'] },
  ]);
  doc.l('SISTEMA ÚNICO DE SAÚDE', 'FICHA DE REFERÊNCIA E CONTRARREFERÊNCIA', `Unidade de origem: UBS Centro${gap(r)}Unidade de destino: ${place.head}`, '');
  doc.l('Nome do paciente', doc.p('name', fullPt(p).toUpperCase()));
  doc.l(cells(r, 'Data de nascimento', 'Sexo', 'Cartão Nacional de Saúde'), cells(r, doc.p('dob', dmy(p.dob)), p.female ? 'F' : 'M', doc.p('id', ids.cns(r))));
  doc.l('Nome da mãe', doc.p('name', mother.toUpperCase()));
  doc.l(cells(r, 'Logradouro', 'Número', 'Complemento'));
  const num = r.pick([String(r.int(10, 1999)), 's/n']);
  const street = r.pick(place.streets);
  doc.l(cells(r, doc.p('address', num === 's/n' ? street : `${street}, ${num}`), num === 's/n' ? 's/n' : '', r.pick(['casa', 'casa 2', 'fundos', 'ap. 101'])));
  doc.l(cells(r, 'Bairro', 'Município', 'UF', 'CEP'));
  doc.l(cells(r, doc.p('address', r.pick(place.bairros)), doc.p('address', place.city), place.uf, doc.p('address', cepOf(place.cep, r))));
  doc.l(cells(r, 'Telefone', doc.p('phone', brMobile(r, place.ddd)), 'Telefone de recado', `${doc.p('phone', brFixo(r, place.ddd))} (${r.pick(['vizinha', 'irmã', 'filho'])})`), '');
  doc.l('Especialidade: Endocrinologia', 'Motivo do encaminhamento / resumo clínico:');
  doc.c('Bócio difuso com exoftalmia; suspeita de doença de Graves', `TSH < 0,01 µUI/mL; T4 livre 4,2 ng/dL (0,9 a 1,7) em ${D(dmy(when(r)))}`, 'Frequência cardíaca 118 bpm; perda de 7 kg em 3 meses');
  doc.l(`Paciente ${p.given} ${p.family} orientad${p.female ? 'a' : 'o'} a levar documentos e exames.`, '', 'Médico solicitante: Dr. Rômulo Feitosa - CRM 8123', `Data: ${dmy(when(r))}`);
}

function controleEspecialBR(r, doc) {
  const p = ptPerson(r);
  const buyer = ptPerson(r, !p.female);
  buyer.family = p.family;
  const city = r.pick([['Contagem', 'MG', '31'], ['Betim', 'MG', '31'], ['Sabará', 'MG', '31'], ['Nova Lima', 'MG', '31'], ['Ribeirão das Neves', 'MG', '31']]);
  const rg = `MG-${r.int(10, 22)}.${r.digits(3, false)}.${r.digits(3, false)}`;
  doc.l('RECEITUÁRIO DE CONTROLE ESPECIAL', 'IDENTIFICAÇÃO DO EMITENTE', 'Dra. Helena Vasconcelos Lage - CRM-MG 45.210 - Psiquiatria', 'Rua dos Timbiras, 1940, sala 803 - Lourdes - Belo Horizonte/MG - (31) 3274-1100', '', '1ª VIA FARMÁCIA', '');
  doc.l(`Paciente: ${doc.p('name', fullPt(p))}`);
  doc.l(`Endereço: ${doc.p('address', `${r.pick(['Rua Itaguaí', 'Av. João César de Oliveira', 'Rua Dom Silvério', 'Rua Capitão Jerônimo'])}, ${r.int(20, 3000)}${r.pick(['', ', apto 302', ', casa B'])}`)}, ${doc.p('address', r.pick(['Eldorado', 'Riacho das Pedras', 'Inconfidentes', 'Jardim Riacho']))}, ${doc.p('address', city[0])} - ${city[1]}`);
  doc.l('', 'Prescrição:');
  doc.c('1) Clonazepam 2 mg ------------ 1 caixa (30 comprimidos)', '   Tomar 1 comprimido à noite.', '2) Sertralina 50 mg ------------ 2 caixas', '   Tomar 1 comprimido pela manhã.');
  doc.l('', `Data: ${dmy(when(r))}`, '');
  doc.l('IDENTIFICAÇÃO DO COMPRADOR');
  doc.l(`Nome: ${doc.p('name', `${buyer.given} ${buyer.middle} ${buyer.family}`)}`);
  doc.l(`Ident.: ${doc.p('id', rg)}${gap(r)}Órg. Emissor: SSP/MG`);
  doc.l(`End.: ${doc.p('address', `Rua ${r.pick(['Rio Paranaíba', 'Tupis', 'Pitangui', 'Juiz de Fora'])}, ${r.int(20, 999)}`)}`);
  doc.l(`Cidade: ${doc.p('address', city[0])}${gap(r)}UF: ${city[1]}`);
  doc.l(`Telefone: ${doc.p('phone', brMobile(r, city[2]))}`, '');
  doc.l('IDENTIFICAÇÃO DO FORNECEDOR', 'Drogaria Vitalis - Av. Amazonas, 491 - Centro - BH', 'Assinatura do farmacêutico');
}

function aihBrasilia(r, doc) {
  const p = ptPerson(r);
  const resp = ptPerson(r);
  const ra = r.pick([
    [`SQS ${r.pick([108, 308, 114, 413])} Bloco ${r.pick(['C', 'F', 'K'])} Apto ${r.int(101, 606)}`, 'Asa Sul', '70'],
    [`QNM ${r.int(1, 40)} Conjunto ${r.pick(['A', 'F', 'M'])} Casa ${r.int(1, 40)}`, 'Ceilândia Norte', '72'],
    [`SHIN QL ${r.int(1, 16)} Conjunto ${r.int(1, 9)} Casa ${r.int(1, 22)}`, 'Lago Norte', '71'],
    [`Rua ${r.int(10, 37)} Norte, Lote ${r.int(1, 20)}, Apto ${r.int(101, 2204)}`, 'Águas Claras', '71'],
    [`QR ${r.int(100, 631)} Conjunto ${r.int(1, 20)} Lote ${r.int(1, 30)}`, 'Samambaia Sul', '72'],
    [`Quadra ${r.int(1, 20)} Conjunto ${r.pick(['B', 'D', 'H'])} Casa ${r.int(1, 50)}`, 'Sobradinho', '73'],
  ]);
  const admit = when(r);
  doc.l('SECRETARIA DE ESTADO DE SAÚDE DO DISTRITO FEDERAL', 'Hospital Regional de Taguatinga - QNC 8 Área Especial 24 - (61) 2017-1300', 'LAUDO PARA SOLICITAÇÃO DE AUTORIZAÇÃO DE INTERNAÇÃO HOSPITALAR', '');
  doc.l(cells(r, 'NOME DO PACIENTE', 'Nº DO PRONTUÁRIO'), cells(r, doc.p('name', fullPt(p).toUpperCase()), doc.p('id', r.digits(8))));
  doc.l(cells(r, 'CARTÃO NACIONAL DE SAÚDE (CNS)', 'DATA DE NASC', 'SEXO'), cells(r, doc.p('id', cnsShown(ids.cns(r))), doc.p('dob', dmy(p.dob)), p.female ? 'FEM' : 'MASC'));
  doc.l(cells(r, 'NOME DA MÃE', 'TELEFONE DE CONTATO'), cells(r, doc.p('name', `${r.pick(pt.female)} ${p.middle}`.toUpperCase()), doc.p('phone', brMobile(r, '61'))));
  doc.l(cells(r, 'NOME DO RESPONSÁVEL', 'TELEFONE'), cells(r, doc.p('name', `${resp.given} ${resp.family}`.toUpperCase()), doc.p('phone', brFixo(r, '61'))));
  doc.l('ENDEREÇO (RUA, Nº, BAIRRO)', `${doc.p('address', ra[0])}, ${doc.p('address', ra[1])}`);
  doc.l(cells(r, 'MUNICÍPIO DE RESIDÊNCIA', 'CÓD. IBGE MUNICÍPIO', 'UF', 'CEP'), cells(r, 'BRASÍLIA', '5300108', 'DF', doc.p('address', `${ra[2]}${r.digits(3, false)}-${r.digits(3, false)}`)), '');
  doc.l('JUSTIFICATIVA DA INTERNAÇÃO', 'PRINCIPAIS SINAIS E SINTOMAS CLÍNICOS');
  doc.c('Dor abdominal em fossa ilíaca direita há 48 h, febre 38,6 °C, Blumberg positivo');
  doc.l('PRINCIPAIS RESULTADOS DE PROVAS DIAGNÓSTICAS');
  doc.c(`Leucócitos 16.800/mm³ com desvio à esquerda (${D(dmy(admit))})`, 'PCR 96 mg/L', 'USG abdome: apêndice com 11 mm, espessado, com líquido periapendicular');
  doc.l('DIAGNÓSTICO INICIAL');
  doc.c('Apendicite aguda - CID-10 K35.8');
  doc.l(`PROCEDIMENTO SOLICITADO: 04.07.02.003-0 Apendicectomia${gap(r)}CARÁTER: urgência`, 'Médico solicitante: Dr. Caio Brandão Neiva - CRM-DF 18.442', `Data da solicitação: ${dmy(admit)}`);
}

function cartaFisioterapiaPT(r, doc) {
  const f = r.chance(0.55);
  const given = r.pick(f ? ['Maria de Fátima', 'Ana Rita', 'Rosa Maria', 'Cláudia', 'Glória', 'Emília'] : ['José Manuel', 'Rui Miguel', 'Albano', 'Fernando', 'Vítor Hugo', 'Armando']);
  const family = `${r.pick(['Pinto', 'Ribeiro', 'Correia', 'Magalhães', 'Castro'])} ${r.pick(['Azevedo', 'Moreira', 'Fontes', 'Cunha', 'Brandão'])}`;
  const title = f ? r.pick(['Exma. Senhora', 'Exma. Sra.']) : r.pick(['Exmo. Senhor', 'Exmo. Sr.']);
  const honor = f ? r.pick(['D.', 'Sra. D.']) : r.pick(['Sr.', 'Sr. Eng.']);
  const place = r.pick([
    [`Rua ${r.pick(['Dr. Eduardo Santos Silva', 'de Costa Cabral', 'Particular de Monsanto', 'do Bonjardim'])}, ${r.int(2, 600)}, ${r.int(1, 8)}.º ${r.pick(['Esq.', 'Dto.', 'Frente', 'Trás'])}`, `4${r.int(200, 465)}-${r.digits(3, false)}`, r.pick(['Matosinhos', 'Maia', 'Valongo', 'Gondomar'])],
    [`Urbanização ${r.pick(['Quinta da Fonte', 'Colinas do Cruzeiro', 'Quinta do Lago'])}, Lote ${r.int(1, 40)}, r/c ${r.pick(['Dto.', 'Esq.'])}`, `2${r.int(600, 799)}-${r.digits(3, false)}`, r.pick(['Odivelas', 'Amadora', 'Loures', 'Queluz'])],
    [`Travessa ${r.pick(['do Carmo', 'da Fonte Velha', 'das Flores'])}, n.º ${r.int(1, 90)}`, `3${r.int(0, 99).toString().padStart(2, '0')}${r.int(0, 9)}-${r.digits(3, false)}`, r.pick(['Figueira da Foz', 'Cantanhede', 'Condeixa-a-Nova'])],
  ]);
  const nif = ids.nif(r);
  doc.l('CLÍNICA DE MEDICINA FÍSICA E REABILITAÇÃO DO BOAVISTA', 'Avenida da Boavista, 3265, 4100-138 Porto - Tel. 226 100 200', '');
  doc.l(`${title}`, `${honor} ${doc.p('name', `${given} ${family}`)}`, doc.p('address', place[0]), `${doc.p('address', place[1])} ${doc.p('address', place[2])}`, '');
  doc.l(`Porto, ${when(r).d} de ${monthNames.pt[when(r).m - 1]} de 2026`, '');
  doc.l(`Assunto: Relatório de alta de fisioterapia - N.º de utente SNS ${doc.p('id', r.digits(9))} - NIF ${doc.p('id', nif)}`, '');
  doc.l(`${f ? 'Cara' : 'Caro'} ${honor.replace(' Eng.', '')} ${given.split(' ')[0]},`, '');
  doc.l(`Concluiu as ${r.int(15, 30)} sessões prescritas pelo seu médico de família. Envio o resumo para que o entregue na sua USF.`);
  doc.c('Diagnóstico: paralisia facial periférica (paralisia de Bell) à direita', 'Escala de House-Brackmann: grau IV na admissão, grau II na alta', `Eletromiografia de ${D(dmy(when(r)))}: sinais de reinervação`);
  doc.l(`Em caso de dúvida, contactaremos ${f ? 'a senhora' : 'o senhor'} pelo ${doc.p('phone', `9${r.pick(['1', '2', '3', '6'])}${r.digits(1, false)} ${r.digits(3, false)} ${r.digits(3, false)}`)} ou por correio eletrónico para ${doc.p('email', mail(r, given.split(' ')[0], family.split(' ')[1], ['gmail.com', 'sapo.pt', 'hotmail.com']))}.`, '', 'Com os melhores cumprimentos,', 'Dra. Inês Couto, Fisiatra - Cédula Profissional 41233');
}

function transferenciaPT(r, doc) {
  const p = ptPerson(r);
  const family = r.pick(['Gonçalves', 'Fernandes', 'Marques', 'Antunes', 'Vieira', 'Tavares']);
  const full = `${r.pick(p.female ? ['Maria Helena', 'Lurdes', 'Alzira', 'Rosa'] : ['Joaquim', 'Manuel António', 'Américo', 'Domingos'])} ${r.pick(['da Silva', 'dos Santos', 'Pereira'])} ${family}`;
  const child = r.pick([['Paulo', 'filho'], ['Nuno', 'filho'], ['Sónia', 'filha'], ['Carla', 'filha']]);
  const son = `${child[0]} ${family}`;
  doc.l('ULS Região de Leiria - Hospital de Santo André', 'Rua das Olhalvas, 2410-197 Leiria - Tel. 244 817 000', 'NOTA DE TRANSFERÊNCIA INTER-HOSPITALAR', '');
  doc.l(cells(r, 'Nome', doc.p('name', full), 'Processo', doc.p('id', r.digits(7))));
  doc.l(cells(r, 'Data de nascimento', doc.p('dob', `${p.dob.d} de ${monthNames.pt[p.dob.m - 1]} de ${p.dob.y}`), 'N.º SNS', doc.p('id', r.digits(9))));
  doc.l(cells(r, 'Morada', `${doc.p('address', `Lugar de ${r.pick(['Casal da Areia', 'Cimo de Vila', 'Barreira'])}, ${r.pick(['Rua Principal', 'Rua da Capela', 'Estrada Nacional 1'])}, n.º ${r.int(3, 420)}`)}`));
  doc.l(cells(r, 'Código postal', `${doc.p('address', `24${r.int(0, 99).toString().padStart(2, '0')}-${r.digits(3, false)}`)} ${doc.p('address', r.pick(['Marinha Grande', 'Batalha', 'Pombal', 'Porto de Mós']))}`));
  doc.l(cells(r, 'Contacto familiar', `${doc.p('name', son)} (${child[1]}) - ${doc.p('phone', `9${r.pick(['1', '3', '6'])}${r.digits(1, false)} ${r.digits(3, false)} ${r.digits(3, false)}`)}`), '');
  doc.l(`Destino: Centro Hospitalar e Universitário de Coimbra - Serviço de Hematologia`, `Motivo: observação urgente por hematologia`);
  doc.c('Hemograma: Hb 8,1 g/dL, leucócitos 42,6 x10^9/L, plaquetas 38 x10^9/L', `LDH 910 U/L (${D(dmy(when(r)))})`, 'Esfregaço: 60 % de blastos', 'TC cervical: adenopatias; excluir linfoma de Hodgkin');
  doc.l(`Acompanhante: ${son.split(' ')[0]}, que se desloca em viatura própria.`, '', 'Médico: Dr. Tiago Carreira');
}

function preNatalAO(r, doc) {
  const given = r.pick(['Esperança', 'Domingas', 'Josefina', 'Teresa', 'Madalena', 'Luzia']);
  const family = r.pick(['Kiala', 'Mateus', 'Cassoma', 'Ngola', 'Tchissola', 'Capitango']);
  const husband = `${r.pick(['Afonso', 'Bernardo', 'Adão', 'Evaristo'])} ${r.pick(['Kiala', 'Mateus', 'Cassoma', 'Ngola', 'Tchissola'])}`;
  const dob = birth(r, 1986, 2006);
  const bi = `${r.digits(9)}${r.pick(['LA', 'BA', 'HO', 'BE'])}${r.digits(3)}`;
  doc.l('REPÚBLICA DE ANGOLA - MINISTÉRIO DA SAÚDE', 'Maternidade Lucrécia Paím - Luanda', 'FICHA DE CONSULTA PRÉ-NATAL', '');
  doc.l(`Nome da utente: ${doc.p('name', `${given} ${family}`)}${gap(r)}Idade: ${ageOn(dob)} anos`);
  doc.l(`Data de nascimento: ${doc.p('dob', dmy(dob))}${gap(r)}B.I. n.º ${doc.p('id', bi)}`);
  doc.l(`Residência: Bairro ${doc.p('address', `${r.pick(['Palanca', 'Golfe II', 'Cazenga Popular', 'Calemba 2', 'Mártires do Kifangondo'])}, Rua ${r.int(1, 40)}, Casa n.º ${r.int(10, 900)}`)}`);
  doc.l(`Município: ${doc.p('address', r.pick(['Kilamba Kiaxi', 'Cazenga', 'Viana', 'Cacuaco']))}${gap(r)}Província: Luanda`);
  doc.l(`Telefone: ${doc.p('phone', r.pick([`9${r.pick(['23', '24', '26', '29'])} ${r.digits(3, false)} ${r.digits(3, false)}`, `+244 9${r.pick(['23', '37', '46'])} ${r.digits(3, false)} ${r.digits(3, false)}`]))}`);
  doc.l(`Nome do marido/companheiro: ${doc.p('name', husband)}${gap(r)}Profissão: ${r.pick(['motorista', 'comerciante', 'professor'])}`, '');
  doc.l(`Consulta n.º ${r.int(1, 5)}${gap(r)}Idade gestacional: ${r.int(12, 34)} semanas`);
  doc.c('Tensão arterial: 110/70 mmHg', 'Altura uterina: 26 cm', 'Hemoglobina: 9,8 g/dL', 'Teste de VIH: não reactivo', 'Teste rápido de sífilis: não reactivo', `Gota espessa (${D(dmy(when(r)))}): negativa`, 'Electroforese de hemoglobina: AS');
  doc.l('', 'Enfermeira: Rosária Quintas');
}

function guiaTransferenciaMZ(r, doc) {
  const f = r.chance(0.5);
  const given = r.pick(f ? ['Albertina', 'Graça', 'Felizarda', 'Lúcia', 'Celeste'] : ['Armando', 'Fernando', 'Jacinto', 'Celestino', 'Ernesto']);
  const family = r.pick(['Machava', 'Cossa', 'Sitoe', 'Mondlane', 'Nhantumbo', 'Tembe', 'Macuácua']);
  const contact = `${r.pick(['Rosa', 'Joaquina', 'Alberto', 'Samuel'])} ${r.pick(['Machava', 'Cossa', 'Sitoe', 'Langa'])}`;
  const dob = birth(r);
  doc.l('REPÚBLICA DE MOÇAMBIQUE - MINISTÉRIO DA SAÚDE', 'Centro de Saúde do Alto Maé - Cidade de Maputo', 'GUIA DE TRANSFERÊNCIA', '');
  doc.l(`Transfere-se ${f ? 'a doente' : 'o doente'} ${doc.p('name', `${given} ${family}`)}, de ${ageOn(dob)} anos, ${f ? 'nascida' : 'nascido'} a ${doc.p('dob', `${dob.d}/${dob.m}/${dob.y}`)},`);
  doc.l(`residente no Bairro ${doc.p('address', `${r.pick(['Maxaquene A', 'Chamanculo C', 'Aeroporto B', 'Mafalala'])}, Quarteirão ${r.int(2, 60)}, Casa n.º ${r.int(1, 400)}`)}, Distrito Municipal ${doc.p('address', r.pick(['KaMaxakeni', 'KaLhamanculo', 'KaMpfumo']))},`);
  doc.l(`portador${f ? 'a' : ''} do BI n.º ${doc.p('id', `${r.digits(12)}${String.fromCharCode(65 + r.int(0, 25))}`)} e NUIT ${doc.p('id', r.digits(9))}, para o Hospital Central de Maputo, Serviço de Medicina.`);
  doc.l(`Contacto: ${doc.p('phone', r.pick([`8${r.pick(['2', '4', '5', '7'])} ${r.digits(3, false)} ${r.digits(4, false)}`, `+258 8${r.pick(['4', '6'])} ${r.digits(3, false)} ${r.digits(4, false)}`]))}${gap(r)}Acompanhante: ${doc.p('name', contact)}`, '');
  doc.l('Motivo da transferência:');
  doc.c('Tuberculose pulmonar em tratamento (fase intensiva), com agravamento da dispneia', 'GeneXpert MTB/RIF: MTB detectado, resistência à rifampicina não detectada', `CD4: 112 células/µL (${D(dmy(when(r)))})`, 'Hemoglobina 7,9 g/dL');
  doc.l('', `Maputo, aos ${when(r).d} de ${monthNames.pt[when(r).m - 1]} de 2026`, 'O Técnico de Medicina: Luís Chaúque');
}

// ---------------------------------------------------------------- French
const frMobile = (r) => {
  const d = () => r.digits(2, false);
  return r.pick([`0${r.pick(['6', '7'])} ${d()} ${d()} ${d()} ${d()}`, `0${r.pick(['6', '7'])}.${d()}.${d()}.${d()}.${d()}`, `+33 ${r.pick(['6', '7'])} ${d()} ${d()} ${d()} ${d()}`, `0${r.pick(['6', '7'])}${d()}${d()}${d()}${d()}`]);
};
const frLong = (x) => `${x.d === 1 ? '1er' : x.d} ${monthNames.fr[x.m - 1]} ${x.y}`;
const nirShown = (n) => `${n[0]} ${n.slice(1, 3)} ${n.slice(3, 5)} ${n.slice(5, 7)} ${n.slice(7, 10)} ${n.slice(10, 13)} ${n.slice(13)}`;
// Belgian national register number: YYMMDD, order (odd men, even women), 97 - n mod 97, with a 2
// in front of n for those born from 2000.
function niss(r, dob, female) {
  const order = pad(r.int(1, 499) * 2 - (female ? 0 : 1), 3);
  const body = `${pad(dob.y % 100)}${pad(dob.m)}${pad(dob.d)}${order}`;
  const c = 97 - Number(BigInt((dob.y >= 2000 ? '2' : '') + body) % 97n);
  return `${body.slice(0, 2)}.${body.slice(2, 4)}.${body.slice(4, 6)}-${order}.${pad(c)}`;
}
// Swiss AVS number: 756, nine digits, EAN-13 check digit.
function avs(r) {
  const body = `756${r.digits(9, false)}`;
  const sum = [...body].reduce((s, c, i) => s + Number(c) * (i % 2 === 0 ? 1 : 3), 0);
  const n = body + ((10 - (sum % 10)) % 10);
  return `${n.slice(0, 3)}.${n.slice(3, 7)}.${n.slice(7, 11)}.${n.slice(11)}`;
}

function priseDeSangDomicileFR(r, doc) {
  const female = r.chance(0.7);
  const usage = r.pick(['LEFÈVRE', 'MOREAU', 'GIRAUD', 'PERRIN', 'BLANCHARD', 'CARON']);
  const naissance = pickOther(r, ['GARNIER', 'BOYER', 'ROUSSEL', 'FAURE', 'COLIN', 'MOREAU'], usage);
  const given = r.pick(female ? ['Jacqueline', 'Monique', 'Simone', 'Marie-Thérèse', 'Odette', 'Rose'] : ['Marcel', 'Roger', 'Gérard', 'Jean-Claude', 'André', 'Lucien']);
  const dob = birth(r, 1930, 1955);
  const daughter = `${r.pick(['Sylvie', 'Isabelle', 'Catherine', 'Véronique'])} ${pickOther(r, ['PERRIN', 'MARCHAL', 'ROBIN', 'DUVAL'], usage)}`;
  const town = r.pick([['93340', 'Le Raincy'], ['93370', 'Montfermeil'], ['93390', 'Clichy-sous-Bois'], ['93250', 'Villemomble']]);
  const nir = ids.nir(r, dob, female);
  doc.l('Cabinet infirmier des Coteaux - 8 place de la Mairie, 93160 Noisy-le-Grand - 01 43 05 22 10', '', 'FICHE DE PRÉLÈVEMENT À DOMICILE', '');
  const name = female && r.chance(0.6) ? `${usage} née ${naissance} ${given}` : `${usage} ${given}`;
  doc.l(`Patient(e) : ${female ? 'Mme' : 'M.'} ${doc.p('name', name)}`);
  doc.l(`Date de naissance : ${doc.p('dob', r.pick([dmy(dob), frLong(dob)]))}${gap(r)}N° SS : ${doc.p('id', r.chance(0.5) ? nirShown(nir) : nir)}`);
  const building = `${r.pick(['Résidence Les Glycines', 'Résidence du Parc Fleuri', 'Cité des Bosquets'])}, Bât. ${r.pick(['A', 'B', 'C4'])}, Esc. ${r.int(1, 4)}, ${r.int(1, 9)}e étage, porte ${r.pick(['gauche', 'droite', 'face'])}`;
  const street = `${r.int(1, 60)} ${r.pick(['allée des Peupliers', 'avenue Victor Hugo', 'rue Gabriel Péri', 'boulevard du Général Gallieni'])}`;
  doc.l(`Adresse : ${doc.p('address', building)}`, `          ${doc.p('address', street)}`, `          ${doc.p('address', town[0])} ${doc.p('address', town[1])}`);
  doc.l(`Digicode : ${r.digits(4)}${r.pick(['A', 'B', ''])}${gap(r)}Interphone : ${usage}`);
  doc.l(`Tél. fixe : ${doc.p('phone', `01 ${r.pick(['45', '48', '49'])} ${r.digits(2, false)} ${r.digits(2, false)} ${r.digits(2, false)}`)}${gap(r)}Portable de sa fille (Mme ${doc.p('name', daughter)}) : ${doc.p('phone', frMobile(r))}`);
  doc.l('Médecin prescripteur : Dr Hervé Vallet', 'Laboratoire destinataire : Biogroup Gagny, 2 rue Contant', '', 'Examens demandés : INR, NFS, ionogramme, créatinine', '');
  doc.l('Derniers résultats :');
  doc.c(`INR 2,4 (zone cible 2 - 3) le ${D(dmy(when(r)))}`, 'Hémoglobine 11,8 g/dL (12 - 16)', 'Créatinine 98 µmol/L, DFG (CKD-EPI) 52 mL/min/1,73 m²', 'Kaliémie 4,9 mmol/L');
  doc.l('Traitement : fluindione 20 mg le soir', '', `Passage prévu le ${dmy(when(r))} entre 7 h et 8 h. Prévenir ${female ? 'Mme' : 'M.'} ${capital(usage)} la veille.`);
}

function sortieMaterniteFR(r, doc) {
  const usage = r.pick(['MARTIN', 'BERNARD', 'PETIT', 'RICHARD', 'DURAND', 'ROUX']);
  const naissance = pickOther(r, ['ROUSSEAU', 'BRUNET', 'LEMAIRE', 'MEUNIER', 'BARBIER'], usage);
  const mother = r.pick(['Océane', 'Manon', 'Camille', 'Inès', 'Laura', 'Pauline']);
  const father = r.pick(['Kévin', 'Romain', 'Anthony', 'Maxime', 'Nicolas']);
  const baby = r.pick(['Lucas', 'Léa', 'Gabriel', 'Jade', 'Louise', 'Raphaël']);
  const mdob = birth(r, 1988, 2003);
  const born = { d: r.int(1, 20), m: r.int(1, 2), y: 2026 };
  const out = { ...born, d: born.d + r.int(2, 4) };
  const place = r.pick([
    [`${r.int(1, 12)}, lieu-dit ${r.pick(['La Petite Boissière', 'Le Pont Barré', 'La Croix Verte'])}`, '49450', 'Saint-Macaire-en-Mauges'],
    [`${r.int(2, 40)} ${r.pick(['chemin de la Métairie', 'route de Nantes', 'rue des Genêts'])}`, '49300', 'Le Puy-Saint-Bonnet'],
    [`Le ${r.pick(['Bourg', 'Grand Pré', 'Moulin'])}, ${r.int(1, 30)} ${r.pick(['rue de l\'Église', 'impasse des Vergers'])}`, '85290', 'Mortagne-sur-Sèvre'],
  ]);
  doc.l('Centre Hospitalier de Cholet - Maternité', '1 rue Marengo, 49325 Cholet Cedex - Tél. 02 41 49 60 00', '', 'COMPTE RENDU DE SORTIE - MÈRE ET ENFANT', '');
  doc.l(`Mère : Mme ${doc.p('name', `${usage} ${mother}`)}, née ${doc.p('name', naissance)}${gap(r)}IPP : ${doc.p('id', `00${r.digits(6)}`)}`);
  doc.l(`Née le : ${doc.p('dob', frLong(mdob))} (${ageOn(mdob)} ans)`);
  doc.l(`Adresse : ${doc.p('address', place[0])}, ${doc.p('address', place[1])} ${doc.p('address', place[2])}`);
  doc.l(`Père : M. ${doc.p('name', `${father} ${usage}`)}${gap(r)}Tél. : ${doc.p('phone', frMobile(r))}`, '');
  doc.l(`Enfant : ${doc.p('name', `${baby} ${usage}`)}${gap(r)}né${['Léa', 'Jade', 'Louise'].includes(baby) ? 'e' : ''} le ${doc.p('dob', dmy(born))} à ${r.int(0, 23)} h ${pad(r.int(0, 59))}`);
  doc.l(`Accouchement voie basse, ${r.int(38, 41)} SA + ${r.int(0, 6)} j. Sortie à J${out.d - born.d}.`, '');
  doc.c('Apgar 9/10/10', 'Poids de naissance 3 240 g, taille 49 cm, PC 34,5 cm', 'Groupe sanguin mère : O Rh négatif, RAI négatives ; enfant A Rh positif, test de Coombs direct négatif', 'Bilirubine transcutanée à J3 : 182 µmol/L (sous le seuil de photothérapie)', 'Perte de poids maximale : 7 % à J3', 'Dépistage néonatal (buvard) réalisé à J3', 'Otoémissions acoustiques : présentes des deux côtés');
  doc.l('', `Suivi : sage-femme libérale à domicile à J${out.d - born.d + 2}, puis PMI de secteur. ${mother} souhaite allaiter jusqu'à 6 mois.`, 'Dr Claire Bodin, pédiatre - Mme Élise Carré, sage-femme');
}

function lettreSortieBE(r, doc) {
  const female = r.chance(0.5);
  const family = r.pick(['Dubois', 'Lambert', 'Dupont', 'Peeters', 'Janssens', 'Wauters', 'Delvaux', 'Lemaire']);
  const given = r.pick(female ? ['Colette', 'Nadine', 'Martine', 'Fabienne', 'Rose-Marie'] : ['Jean-Marc', 'Philippe', 'Freddy', 'Eddy', 'Christian']);
  const spouse = `${r.pick(female ? ['Freddy', 'Michel', 'Guy'] : ['Colette', 'Josiane', 'Viviane'])} ${pickOther(r, ['Lambert', 'Collard', 'Lejeune', 'Renard'], family)}`;
  const dob = birth(r, 1935, 1975);
  const town = r.pick([['6020', 'Dampremy'], ['6030', 'Marchienne-au-Pont'], ['6001', 'Marcinelle'], ['6061', 'Montignies-sur-Sambre']]);
  const street = `${r.pick(['Rue des Français', 'Rue de la Providence', 'Avenue Paul Pastur', 'Rue Puissant'])} ${r.int(2, 300)}${r.pick(['', ' bte 3', '/12', ' boîte 1'])}`;
  const title = female ? 'Madame' : 'Monsieur';
  const admit = when(r);
  doc.l('GRAND HÔPITAL DE CHARLEROI - Site Notre-Dame', 'Grand\'Rue 3, 6000 Charleroi - Tél. 071 10 10 00', 'Service de Cardiologie - Dr V. Hanquet', '');
  doc.l('                                        Docteur Anne Dethier', '                                        Rue de la Station 12', '                                        6200 Châtelet', '');
  doc.l(`Charleroi, le ${frLong(when(r))}`, '');
  doc.l(`Concerne : ${title} ${doc.p('name', `${family.toUpperCase()} ${given}`)} (°${doc.p('dob', dmy(dob))})`);
  doc.l(`           NISS ${doc.p('id', niss(r, dob, female))} - domicilié${female ? 'e' : ''} ${doc.p('address', street)}, ${doc.p('address', town[0])} ${doc.p('address', town[1])}`, '');
  doc.l('Chère Consœur,', '');
  doc.l(`Votre patient${female ? 'e' : ''}, ${title} ${family}, a été hospitalisé${female ? 'e' : ''} du ${dmy(admit)} au ${dmy(after(r, admit, 3, 9))} pour une décompensation cardiaque. ${female ? 'Elle' : 'Il'} était accompagné${female ? 'e' : ''} de ${female ? 'son époux' : 'son épouse'}, ${doc.p('name', spouse)}, joignable au ${doc.p('phone', `04${r.int(70, 99)} ${r.digits(2, false)} ${r.digits(2, false)} ${r.digits(2, false)}`)}.`);
  doc.c('NT-proBNP 4 850 pg/mL (< 450)', `Échocardiographie du ${D(dmy(admit))} : FEVG 30 %, insuffisance mitrale modérée`, 'Kaliémie 5,4 mmol/L ; créatinine 1,6 mg/dL', 'Ferritine 35 µg/L, saturation de la transferrine 14 %');
  doc.l(`Je reverrai ${title} ${family} en consultation dans six semaines.`, '', 'Bien confraternellement,', 'Dr Valérie Hanquet', '', `Copie : patient${female ? 'e' : ''}`);
}

function factureCH(r, doc) {
  const female = r.chance(0.55);
  const family = `${r.pick(['Favre', 'Roduit', 'Carron', 'Fournier', 'Bonvin', 'Crettenand'])}${r.chance(0.4) ? `-${r.pick(['Mottier', 'Luisier', 'Michellod'])}` : ''}`;
  const given = r.pick(female ? ['Sabine', 'Nathalie', 'Mélanie', 'Christiane'] : ['Stéphane', 'Pierre-André', 'Raphaël', 'Yvan']);
  const careOf = r.chance(0.4) ? r.pick(['Famille Luyet', 'Famille Dorsaz', 'M. et Mme Pralong']) : '';
  const dob = birth(r, 1955, 2004);
  const town = r.pick([['1920', 'Martigny'], ['1870', 'Monthey'], ['1964', 'Conthey'], ['1913', 'Saillon'], ['1936', 'Verbier']]);
  doc.l('Hôpital du Valais - Centre Hospitalier du Valais Romand', 'Avenue du Grand-Champsec 80, 1951 Sion - Tél. 027 603 40 00', '', 'FACTURE - Tiers payant', '');
  doc.l(`                                        ${female ? 'Madame' : 'Monsieur'}`, `                                        ${doc.p('name', `${given} ${family}`)}`);
  if (careOf) {
    const [, who] = careOf.match(/^(?:Famille|M\. et Mme) (.+)$/u);
    doc.l(`                                        c/o ${careOf.replace(who, doc.p('name', who))}`);
  }
  doc.l(`                                        ${doc.p('address', r.pick([`Rue du Scex ${r.int(1, 60)}`, `Chemin des Vergers ${r.int(1, 30)}`, `Route de Fully ${r.int(1, 120)}`, `Case postale ${r.int(1000, 3999)}`]))}`, `                                        ${doc.p('address', town[0])} ${doc.p('address', town[1])}`, '');
  doc.l(cells(r, 'N° de facture', `2026-${r.digits(6)}`, 'N° de cas', doc.p('id', r.digits(8))));
  doc.l(cells(r, 'Date de naissance', doc.p('dob', dmy(dob, '.')), 'Sexe', female ? 'F' : 'M'));
  doc.l(cells(r, 'N° AVS', doc.p('id', avs(r)), 'Assurance', r.pick(['Groupe Mutuel', 'CSS', 'Visana', 'Helsana'])));
  doc.l(cells(r, 'N° d\'assuré', doc.p('id', `${r.digits(3)}.${r.digits(4)}.${r.digits(4)}`), 'Loi', 'LAMal'), '');
  doc.l('Diagnostic :');
  doc.c(r.pick(['Pneumonie lobaire droite à pneumocoques', 'Poussée de maladie de Crohn iléale', 'Fracture du radius distal gauche']), 'CRP 148 mg/l, leucocytes 15,2 G/l à l\'entrée');
  doc.l(`Date${tab}Tarif${tab}Code${tab}Prestation${tab}Qté${tab}Montant`);
  doc.l(`${dmy(when(r), '.')}${tab}001${tab}AA.00.0010${tab}Consultation, 5 premières min.${tab}1${tab}19.20`, `${dmy(when(r), '.')}${tab}317${tab}1371.00${tab}Hémogramme complet${tab}1${tab}22.50`, `${dmy(when(r), '.')}${tab}999${tab}SwissDRG E77G${tab}Forfait hospitalier${tab}1${tab}8 412.60`);
  doc.l('', 'Total CHF 8 454.30    Payable à 30 jours - IBAN CH93 0076 7000 U046 4521 8');
}

function soutienDomicileQC(r, doc) {
  const female = r.chance(0.5);
  const family = r.pick(['Gagnon', 'Lavoie', 'Pelletier', 'Bélanger', 'Gauthier', 'Paquette']);
  const given = r.pick(female ? ['Lise', 'Gisèle', 'Pierrette', 'Thérèse'] : ['Réjean', 'Gaétan', 'Normand', 'Gilles']);
  const carerWho = r.pick([['Johanne', 'fille'], ['Sylvain', 'fils'], ['Mario', 'fils'], ['Nicole', 'fille']]);
  const carer = `${carerWho[0]} ${family}`;
  const dob = birth(r, 1932, 1952);
  const up = ascii(family).toUpperCase();
  const nam = `${up.slice(0, 3)}${given[0].toUpperCase()} ${pad(dob.y % 100)}${pad(dob.m + (female ? 50 : 0))} ${pad(dob.d)}${r.digits(2, false)}`;
  const home = r.pick([
    [`${r.int(1000, 9999)}, ${r.int(2, 9)}e Rang Est`, 'Saint-Colomban', `J5K ${r.int(1, 9)}A${r.int(1, 9)}`],
    [`${r.int(1000, 2999)}, montée ${r.pick(['Sainte-Thérèse', 'Gravel'])}`, 'Prévost', `J0R ${r.int(1, 9)}T${r.int(1, 9)}`],
    [`${r.int(1000, 2999)}, boul. ${r.pick(['des Hauteurs', 'Grignon'])}, app. ${r.int(1, 12)}`, 'Sainte-Sophie', `J5J ${r.int(1, 9)}K${r.int(1, 9)}`],
  ]);
  doc.l('CISSS des Laurentides - CLSC de Saint-Jérôme', '430, rue Labelle, Saint-Jérôme (Québec) J7Z 5L3 - 450 432-2777', '', "PLAN D'INTERVENTION - SOUTIEN À DOMICILE", '');
  doc.l(`Usager : ${doc.p('name', `${family.toUpperCase()}, ${given}`)}${gap(r)}N° de dossier : ${doc.p('id', r.digits(7))}`);
  doc.l(`NAM : ${doc.p('id', nam)}${gap(r)}Date de naissance : ${doc.p('dob', iso(dob))}`);
  doc.l(`Adresse : ${doc.p('address', home[0])}, ${doc.p('address', home[1])} (Québec) ${doc.p('address', home[2], true)}`);
  doc.l('Accès : entrée par le garage, clé dans la boîte à clés (code remis à l\'équipe)');
  doc.l(`Téléphone : ${doc.p('phone', `450 ${r.int(500, 989)}-${r.digits(4, false)}`)}`);
  doc.l(`Proche aidant${carerWho[1] === 'fille' ? 'e' : ''} : ${doc.p('name', carer)} (${carerWho[1]}), ${doc.p('phone', `514 ${r.int(200, 989)}-${r.digits(4, false)}`)}, ${doc.p('email', mail(r, carerWho[0], family, ['videotron.ca', 'hotmail.com', 'bell.net']))}`);
  doc.l(`           habite au ${doc.p('address', `${r.int(1000, 3999)}, rue des ${r.pick(['Érables', 'Pins', 'Merisiers'])}`)}, ${doc.p('address', r.pick(['Mirabel', 'Blainville', 'Lachute']))}`, '');
  doc.l('ÉVALUATION (OEMC)');
  doc.c('Maladie de Parkinson, stade 3 de Hoehn et Yahr', 'Glycémie capillaire à jeun : 7,8 mmol/L', 'Plaie de pression au talon droit, stade 2, 2 cm x 1,5 cm', `Poids : 61 kg (66 kg le ${D(iso(when(r)))})`, 'Risque de chute élevé (échelle de Berg 38/56)');
  doc.l('INTERVENTIONS', '- Auxiliaire aux services de santé et sociaux : 3 fois par semaine (hygiène)', '- Infirmière : pansement aux 2 jours', `- Répit pour ${carer.split(' ')[0]} : centre de jour le mercredi`, '', 'Intervenante pivot : Julie Thériault, travailleuse sociale');
}

function referenceAfrique(r, doc) {
  const cd = r.chance(0.5);
  const female = r.chance(0.5);
  const dob = birth(r, 1960, 2005);
  if (cd) {
    const nom = `${r.pick(['MUKENDI', 'KABONGO', 'ILUNGA', 'MBUYI', 'TSHIBANDA'])} ${r.pick(['KALALA', 'NGALULA', 'KAZADI', 'MUTOMBO'])}`;
    const prenom = r.pick(female ? ['Thérèse', 'Grâce', 'Espérance', 'Béatrice'] : ['Josué', 'Patrick', 'Dieudonné', 'Jean-Pierre']);
    const kin = r.pick(female ? [['M.', 'Albert', 'époux'], ['M.', 'Héritier', 'frère'], ['Mme', 'Solange', 'mère']] : [['Mme', 'Thérèse', 'épouse'], ['Mme', 'Solange', 'mère'], ['M.', 'Héritier', 'frère']]);
    const contact = `${kin[1]} ${r.pick(['Mbuyi', 'Kapinga', 'Lukusa'])}`;
    doc.l('RÉPUBLIQUE DÉMOCRATIQUE DU CONGO - MINISTÈRE DE LA SANTÉ PUBLIQUE', 'Zone de santé de Lingwala - Centre de santé Saint-Joseph', 'FICHE DE RÉFÉRENCE', '');
    doc.l(`Nom et post-nom : ${doc.p('name', nom)}${gap(r)}Prénom : ${doc.p('name', prenom)}`);
    doc.l(`Âge : ${ageOn(dob)} ans${gap(r)}Sexe : ${female ? 'F' : 'M'}${gap(r)}N° fiche : ${doc.p('id', `${r.digits(4)}/CS/2026`)}`);
    doc.l(`Adresse : ${doc.p('address', `Avenue ${r.pick(['Kasa-Vubu', 'Luambo Makiadi', 'Bongolo', 'Kimbangu'])} n° ${r.int(3, 260)}`)}, Quartier ${doc.p('address', r.pick(['Matonge', 'Yolo Sud', 'Kimbangu III', 'Ozone']))}, Commune de ${doc.p('address', r.pick(['Kalamu', 'Bandalungwa', 'Ngaliema', 'Lemba']))}`);
    doc.l(`Téléphone : ${doc.p('phone', r.pick([`+243 8${r.pick(['1', '2', '5', '9'])} ${r.digits(3, false)} ${r.digits(4, false)}`, `09${r.digits(2, false)} ${r.digits(3, false)} ${r.digits(3, false)}`]))}`);
    doc.l(`Personne de contact : ${kin[0]} ${doc.p('name', contact)} (${kin[2]}) ${doc.p('phone', `08${r.digits(2, false)} ${r.digits(3, false)} ${r.digits(3, false)}`)}`);
    doc.l('Référé vers : Hôpital du Cinquantenaire - Service de pédiatrie et médecine interne', '');
  } else {
    const nom = r.pick(['NGONO', 'ATANGANA', 'FOTSO', 'KAMGA', 'MBARGA', 'NJOYA']);
    const prenom = r.pick(female ? ['Pélagie', 'Grâce', 'Solange', 'Aurélie'] : ['Serge', 'Blaise', 'Hervé', 'Landry']);
    const contact = `${r.pick(['Brice', 'Carine', 'Ghislain'])} ${nom}`;
    doc.l('RÉPUBLIQUE DU CAMEROUN - Paix - Travail - Patrie', 'District de santé de Deido - Hôpital de district de Bonassama', 'FICHE DE RÉFÉRENCE / CONTRE-RÉFÉRENCE', '');
    doc.l(`Noms et prénoms : ${doc.p('name', `${nom} ${r.pick(['ESSOMBA', 'TCHOUA', 'NANA'])} ${prenom}`)}${gap(r)}Âge : ${ageOn(dob)} ans`);
    doc.l(`CNI n° : ${doc.p('id', r.digits(9))}${gap(r)}Date de naissance : ${doc.p('dob', `${pad(dob.d)}/${pad(dob.m)}/${dob.y}`)}`);
    doc.l(`Quartier : ${doc.p('address', r.pick(['Bonamoussadi', 'Makepe Missoké', 'Logbessou', 'Kotto']))}, ${doc.p('address', r.pick(['derrière la pharmacie du Carrefour Kotto', 'en face de l\'école publique de Makepe', 'après le lieu-dit Rond-point Maetur']))}${gap(r)}Ville : Douala 5e`);
    doc.l(`Tél. : ${doc.p('phone', r.pick([`6 ${r.pick(['77', '99', '55', '90'])} ${r.digits(2, false)} ${r.digits(2, false)} ${r.digits(2, false)}`, `+237 6${r.pick(['77', '99', '55'])} ${r.digits(3, false)} ${r.digits(3, false)}`]))}${gap(r)}Garde-malade : ${doc.p('name', contact)}`);
    doc.l('Référé vers : Hôpital Laquintinie de Douala', '');
  }
  doc.l('Motif de la référence :');
  doc.c('Paludisme grave : goutte épaisse positive (+++), TDR positif', 'Hémoglobine 6,2 g/dL', 'Glycémie 0,52 g/L', 'Convulsions, score de Glasgow 10/15');
  doc.l(`Traitement reçu : artésunate IV 2,4 mg/kg à ${r.int(8, 20)} h, sérum glucosé 10 %`, '', 'Infirmier titulaire : Jean-Bosco Mwamba');
}

// ---------------------------------------------------------------- Spanish
// Chilean RUN: mod 11 with weights 2..7 from the right; 10 is written K, 11 is 0.
function run(r) {
  const body = String(r.int(8, 24)) + r.digits(6, false);
  const sum = [...body].reverse().reduce((s, c, i) => s + Number(c) * (2 + (i % 6)), 0);
  const v = 11 - (sum % 11);
  const dv = v === 11 ? '0' : v === 10 ? 'K' : String(v);
  return `${body.slice(0, -6)}.${body.slice(-6, -3)}.${body.slice(-3)}-${dv}`;
}
const esGiven = {
  f: ['Rocío', 'Camila Andrea', 'Rosa Elena', 'María José', 'Luz Marina', 'Paloma', 'Consuelo', 'Dolores', 'Yesenia'],
  m: ['Jhon Fredy', 'Felipe Ignacio', 'Ángel', 'Juan Carlos', 'Salvador', 'Bernardino', 'Wilmer', 'Cristóbal', 'Jesús'],
};

function interconsultaES(r, doc) {
  const female = r.chance(0.5);
  const ap1 = r.pick(['Fernández', 'Morcillo', 'Gutiérrez', 'Santamaría', 'Del Olmo', 'Pastor', 'Calvo', 'León']);
  const ap2 = pickOther(r, ['Morcillo', 'Serrano', 'Cuesta', 'Blanco', 'De la Fuente', 'Gil', 'Rubio'], ap1);
  const given = r.pick(female ? esGiven.f : esGiven.m);
  const dob = birth(r, 1935, 1970);
  const carer = `${r.pick(['Marta', 'Raquel', 'Óscar', 'Sergio'])} ${r.pick(['Ramos', 'Vidal', 'Cano'])} ${ap1}`;
  const dniShown = ids.dni(r);
  doc.l('SERVICIO MADRILEÑO DE SALUD - Centro de Salud Jaime Vera', 'Avda. de la Mancha s/n, 28914 Leganés - Tel. 91 686 52 00', '', 'HOJA DE INTERCONSULTA / DERIVACIÓN A ATENCIÓN HOSPITALARIA', '');
  doc.l(`Paciente: ${doc.p('name', `${ap1.toUpperCase()} ${ap2.toUpperCase()}, ${given.toUpperCase()}`)}`);
  doc.l(`CIPA: ${doc.p('id', r.digits(10))}${gap(r)}DNI: ${doc.p('id', r.chance(0.5) ? dniShown : `${dniShown.slice(0, 8)}-${dniShown[8]}`)}${gap(r)}Fecha nac.: ${doc.p('dob', dmy(dob, '-'))} (${ageOn(dob)} años)`);
  doc.l(`Domicilio: ${doc.p('address', `${r.pick(['Pº de la Ermita', 'C/ Juan Muñoz', 'Avda. Rey Juan Carlos I', 'Pza. de Fuente Dorada'])}, ${r.int(1, 120)}, ${r.pick(['esc. izq.', 'portal 2', 'bajo'])}, ${r.int(1, 9)}º ${r.pick(['A', 'B', 'D', 'Izq.'])}`)} - ${doc.p('address', r.pick(['28911', '28912', '28915']))} Leganés`);
  doc.l(`Tfnos.: ${doc.p('phone', `91 ${r.digits(3, false)} ${r.digits(2, false)} ${r.digits(2, false)}`)} / ${doc.p('phone', `6${r.digits(2, false)} ${r.digits(2, false)} ${r.digits(2, false)} ${r.digits(2, false)}`)}`);
  doc.l(`Cuidador principal: ${doc.p('name', carer)} (${r.pick(['hija', 'hijo', 'nieto'])})`, '');
  doc.l('Servicio: NEUROLOGÍA    Prioridad: preferente', 'Motivo de consulta:');
  doc.l(`${female ? 'Paciente de' : 'Paciente de'} ${ageOn(dob)} años que acude con ${carer.split(' ')[0]} por temblor de reposo en mano derecha de 8 meses de evolución.`);
  doc.c('Exploración: temblor de reposo 4-5 Hz, rigidez en rueda dentada, bradicinesia', 'Sospecha de enfermedad de Parkinson', `TSH 2,1 µUI/mL; vitamina B12 180 pg/mL (197-771) en analítica del ${D(dmy(when(r)))}`, 'Ceruloplasmina normal (descartada enfermedad de Wilson)');
  doc.l('', 'Médico: Dra. Beatriz Olmedo Ruiz - Nº colegiado 28/284519');
}

function epicrisisCO(r, doc) {
  const female = r.chance(0.5);
  const given = r.pick(female ? ['Luz Marina', 'Yesenia', 'María José', 'Dolores'] : ['Jhon Fredy', 'Wilmer', 'Juan Carlos', 'Jesús']);
  const ap1 = r.pick(['Osorio', 'Cardona', 'Valencia', 'Henao', 'Giraldo', 'Ospina']);
  const ap2 = pickOther(r, ['Cardona', 'Ríos', 'Arango', 'Zuluaga', 'Betancur'], ap1);
  const mother = `${r.pick(['María Eugenia', 'Gloria Inés', 'Amparo'])} ${ap2} ${r.pick(['Londoño', 'Marín', 'Salazar'])}`;
  const dob = birth(r, 1960, 2005);
  const cc = `${r.int(1, 1)}.${r.int(10, 99)}${r.int(0, 9)}.${r.digits(3, false)}.${r.digits(3, false)}`;
  const addr = r.pick([
    `Cra ${r.int(1, 30)} # ${r.int(10, 90)}-${r.int(2, 99)} Apto ${r.int(101, 902)}`,
    `Calle ${r.int(1, 80)} # ${r.int(1, 40)}${r.pick(['', 'A', 'B'])}-${r.int(2, 99)}`,
    `Mz ${r.int(1, 30)} Cs ${r.int(1, 40)}`,
    `Vereda ${r.pick(['La Palmilla', 'El Estanquillo', 'Alto del Toro'])}, Finca ${r.pick(['El Recreo', 'La Esperanza', 'Villa Luz'])}`,
  ]);
  const admit = when(r);
  doc.l('E.S.E. HOSPITAL UNIVERSITARIO SAN JORGE DE PEREIRA', 'Carrera 4 # 24-88, Pereira, Risaralda - PBX (606) 335 6333', '', 'EPICRISIS', '');
  doc.l(`Nombre: ${doc.p('name', `${given} ${ap1} ${ap2}`.toUpperCase())}${gap(r)}Documento: CC ${doc.p('id', cc)}${gap(r)}Edad: ${ageOn(dob)} años`);
  doc.l(`Fecha de nacimiento: ${doc.p('dob', `${dob.y}/${pad(dob.m)}/${pad(dob.d)}`)}${gap(r)}EPS: ${r.pick(['Asmet Salud', 'Nueva EPS', 'SOS'])}${gap(r)}Régimen: ${r.pick(['subsidiado', 'contributivo'])}`);
  doc.l(`Dirección: ${doc.p('address', addr)}${addr.startsWith('Vereda') ? '' : ` Barrio ${doc.p('address', r.pick(['Los Naranjos', 'El Japón', 'Guadalupe', 'Villa Santana']))}`}${gap(r)}Municipio: ${doc.p('address', r.pick(['Dosquebradas', 'Santa Rosa de Cabal', 'La Virginia', 'Marsella']))}`);
  doc.l(`Teléfono: ${doc.p('phone', `3${r.pick(['10', '12', '14', '15', '20'])} ${r.digits(3, false)} ${r.digits(4, false)}`)}`);
  doc.l(`Acompañante / responsable: ${doc.p('name', mother.toUpperCase())} (madre)  Tel. ${doc.p('phone', `3${r.pick(['11', '13', '17'])}${r.digits(7, false)}`)}`);
  doc.l(`Ingreso: ${iso(admit)}${gap(r)}Egreso: ${iso(after(r, admit, 2, 6))}${gap(r)}Servicio: Medicina interna`, '');
  doc.l('Diagnósticos:');
  doc.c('A97.1 Dengue con signos de alarma', 'Plaquetas 38.000 /mm³ (150.000 - 450.000) al ingreso', `Hematocrito 48 % (${D(iso(admit))}) -> 41 % al egreso`, 'Antígeno NS1 positivo');
  doc.l(`Evolución: ${female ? 'paciente' : 'paciente'} ${given.split(' ')[0]} ${ap1} con adecuada respuesta a líquidos endovenosos, sin sangrado. Se da egreso con signos de alarma explicados a ${female ? 'ella' : 'él'} y a su madre.`, '', 'Médico tratante: Dr. Andrés Felipe Quintero - RM 66-1542');
}

function licenciaCL(r, doc) {
  const female = r.chance(0.5);
  const p1 = r.pick(['GONZÁLEZ', 'MUÑOZ', 'ROJAS', 'DÍAZ', 'SOTO', 'CONTRERAS', 'SILVA']);
  const p2 = pickOther(r, ['MUÑOZ', 'FUENTES', 'ARAYA', 'TAPIA', 'REYES', 'VALENZUELA'], p1);
  const given = r.pick(female ? ['CAMILA ANDREA', 'CONSUELO', 'ROSA ELENA', 'JAVIERA PAZ'] : ['FELIPE IGNACIO', 'CRISTÓBAL', 'SALVADOR', 'MATÍAS']);
  const dob = birth(r, 1965, 2002);
  const commune = r.pick(['Puente Alto', 'La Florida', 'Maipú', 'San Bernardo', 'Peñalolén']);
  doc.l('LICENCIA MÉDICA ELECTRÓNICA', `Folio: ${r.int(2, 3)}-${r.digits(8)}`, 'Centro Médico Providencia - Av. Providencia 1208, Providencia - +56 2 2345 6700', '');
  doc.l('A. IDENTIFICACIÓN DEL TRABAJADOR');
  doc.l(cells(r, 'Apellido paterno', 'Apellido materno', 'Nombres'));
  doc.l(cells(r, doc.p('name', p1), doc.p('name', p2), doc.p('name', given)));
  doc.l(cells(r, 'RUN', doc.p('id', run(r)), 'Edad', String(ageOn(dob)), 'Sexo', female ? 'F' : 'M'));
  doc.l(`Domicilio de reposo: ${doc.p('address', `${r.pick(['Pasaje Los Aromos', 'Calle Los Quillayes', 'Av. Camilo Henríquez', 'Pasaje El Roble'])} ${r.int(100, 4999)}`)}, ${doc.p('address', r.pick(['Villa Los Jardines', 'Población El Volcán', 'Villa Las Acacias']))}${r.chance(0.5) ? `, depto. ${r.int(11, 505)}` : ''}`);
  doc.l(`Comuna: ${doc.p('address', commune)}${gap(r)}Teléfono: ${doc.p('phone', r.pick([`+56 9 ${r.digits(4)} ${r.digits(4, false)}`, `9 ${r.digits(4)} ${r.digits(4, false)}`]))}`);
  doc.l(`Correo electrónico: ${doc.p('email', mail(r, given.split(' ')[0], p1, ['gmail.com', 'hotmail.com', 'yahoo.es']))}`, '');
  doc.l('B. IDENTIFICACIÓN DEL EMPLEADOR: Comercial Andes SpA - Actividad: comercio al por menor');
  doc.l(`C. TIPO DE LICENCIA: 1 (enfermedad o accidente común)${gap(r)}Días: ${r.int(5, 14)}${gap(r)}Desde: ${dmy(when(r))}`, '');
  doc.l('Diagnóstico principal:');
  doc.c('J18.9 Neumonía adquirida en la comunidad', 'PCR 145 mg/L; leucocitos 16.400/mm³', 'Radiografía de tórax: condensación basal derecha');
  doc.l('Diagnóstico secundario:');
  doc.c(r.pick(['Enfermedad de Graves en tratamiento con tiamazol', 'Enfermedad de Crohn en remisión', 'Síndrome de Down, sin cardiopatía']));
  doc.l('', 'Profesional: Dr. Tomás Lagos Pizarro - Médico cirujano');
}

function referenciaPE(r, doc) {
  const female = r.chance(0.65);
  const ap = `${r.pick(['QUISPE', 'MAMANI', 'HUAMÁN', 'CONDORI', 'FLORES', 'CCAHUANA'])} ${r.pick(['MAMANI', 'TICONA', 'PUMA', 'CHOQUE', 'YUPANQUI'])}`;
  const given = r.pick(female ? ['Rosa Elena', 'Flor de María', 'Yesenia', 'Nélida'] : ['Wilmer', 'Edwin', 'Percy', 'Jesús']);
  const dob = birth(r, 1975, 2006);
  const spouse = `${r.pick(female ? ['Juan Carlos', 'Edwin', 'Percy'] : ['Nélida', 'Yesenia', 'Maribel'])} ${r.pick(['Ramos', 'Apaza', 'Cusi', 'Torres'])} ${r.pick(['Huamán', 'Vilca', 'Chambi'])}`;
  doc.l('MINISTERIO DE SALUD - DIRIS LIMA ESTE', 'Centro de Salud Jaime Zubieta - Establecimiento de origen', 'HOJA DE REFERENCIA', '');
  doc.l(`Apellidos y nombres: ${doc.p('name', `${ap}, ${given}`)}`);
  doc.l(`DNI: ${doc.p('id', r.digits(8, false))}${gap(r)}N° Historia clínica: ${doc.p('id', r.digits(6))}${gap(r)}Seguro: SIS${gap(r)}N° de afiliación: ${doc.p('id', `${r.digits(3)}-${r.digits(8)}`)}`);
  doc.l(`Fecha de nacimiento: ${doc.p('dob', `${dob.d} de ${monthNames.es[dob.m - 1]} de ${dob.y}`)}${gap(r)}Edad: ${ageOn(dob)} a`);
  doc.l(`Dirección: ${doc.p('address', `Mz. ${r.pick(['B', 'F', 'K1'])} Lt. ${r.int(1, 40)}, AA.HH. ${r.pick(['Villa María', 'Los Jardines de Motupe', 'Santa Rosa de Saruta'])}`)} - ${doc.p('address', r.pick(['San Juan de Lurigancho', 'Ate', 'El Agustino']))}`);
  doc.l(`Referencia del domicilio: ${r.pick(['a una cuadra del mercado', 'frente al paradero final', 'espalda del colegio'])}`);
  doc.l(`Celular: ${doc.p('phone', `9${r.digits(2, false)} ${r.digits(3, false)} ${r.digits(3, false)}`)}${gap(r)}Familiar responsable: ${doc.p('name', spouse)} (${female ? 'esposo' : 'esposa'}) - ${doc.p('phone', `9${r.digits(8, false)}`)}`, '');
  doc.l('Establecimiento de destino: Hospital Nacional Hipólito Unanue - Servicio de Ginecoobstetricia', 'Resumen de la historia clínica:');
  if (female) doc.c('Gestante de 32 semanas, PA 150/100 mmHg en dos tomas', 'Proteinuria en tira reactiva: +++', 'Hemoglobina 10,1 g/dL', `Ecografía obstétrica del ${D(dmy(when(r)))}: feto único, ponderado fetal 1 650 g`);
  else doc.c('Fiebre de 5 días y tos productiva', 'Baciloscopía de esputo: BK positivo (++)', 'Hemoglobina 11,4 g/dL', `Radiografía de tórax del ${D(dmy(when(r)))}: cavitación apical derecha`);
  doc.l('Diagnóstico: ' + (female ? 'Preeclampsia con criterios de severidad' : 'Tuberculosis pulmonar frotis positivo'), '', 'Responsable de la referencia: Obst. Milagros Cárdenas');
}

// ---------------------------------------------------------------- Hindi
// Given names that are also words (ज्योति sight, प्रकाश light, किरण ray, आशा hope, पाल).
const hi = {
  female: [['ज्योति', 'Jyoti'], ['पूजा', 'Pooja'], ['किरण', 'Kiran'], ['आशा', 'Asha'], ['सुनीता', 'Sunita'], ['गीता', 'Geeta'], ['रेखा', 'Rekha'], ['ममता', 'Mamta'], ['सरिता', 'Sarita'], ['उषा', 'Usha'], ['लक्ष्मी', 'Laxmi'], ['शबनम', 'Shabnam']],
  male: [['सूरज', 'Suraj'], ['दीपक', 'Deepak'], ['विजय', 'Vijay'], ['प्रकाश', 'Prakash'], ['राजेश', 'Rajesh'], ['कमल', 'Kamal'], ['अमर', 'Amar'], ['रमेश', 'Ramesh'], ['मनोज', 'Manoj'], ['ओमप्रकाश', 'Omprakash'], ['हरि', 'Hari'], ['इरफ़ान', 'Irfan']],
  family: [['यादव', 'Yadav'], ['शर्मा', 'Sharma'], ['वर्मा', 'Verma'], ['गुप्ता', 'Gupta'], ['कुशवाहा', 'Kushwaha'], ['मौर्य', 'Maurya'], ['अहिरवार', 'Ahirwar'], ['चौहान', 'Chauhan'], ['मिश्रा', 'Mishra'], ['पाल', 'Pal'], ['अंसारी', 'Ansari'], ['रजक', 'Rajak']],
};
function hiPerson(r, female = r.chance(0.5), family, not) {
  let g = r.pick(female ? hi.female : hi.male);
  while (not && g[0] === not.dev) g = r.pick(female ? hi.female : hi.male);
  const f = family ?? r.pick(hi.family);
  return { female, dev: g[0], lat: g[1], famDev: f[0], famLat: f[1], fam: f, dob: birth(r) };
}
const inMobile = (r) => {
  const n = `${r.int(6, 9)}${r.digits(9, false)}`;
  return r.pick([n, `${n.slice(0, 5)} ${n.slice(5)}`, `+91 ${n.slice(0, 5)} ${n.slice(5)}`, `+91-${n}`, `0${n}`]);
};
const aadhaarShown = (a) => `${a.slice(0, 4)} ${a.slice(4, 8)} ${a.slice(8)}`;
// ABHA number: fourteen digits, the last a Verhoeff check, printed 2-4-4-4.
const abha = (r) => {
  const body = `91${r.digits(11, false)}`;
  const n = body + verhoeff(body);
  return `${n.slice(0, 2)}-${n.slice(2, 6)}-${n.slice(6, 10)}-${n.slice(10)}`;
};
const hiDob = (r, dob) => r.pick([dmy(dob), dmy(dob, '-'), `${dob.d} ${monthNames.hi[dob.m - 1]} ${dob.y}`, dmy(dob, '.')]);
const villages = [['रामपुर', 'मसौली'], ['कुर्सी', 'फतेहपुर'], ['हरख', 'सतरिख'], ['बड़ागांव', 'देवा'], ['सिधौर', 'हैदरगढ़']];

function ancCardHI(r, doc) {
  // The card names the village health worker (आशा) too: a mother of that name would make the
  // worker's title read as her name.
  let w = hiPerson(r, true);
  while (w.dev === 'आशा') w = hiPerson(r, true);
  w.dob = birth(r, 1994, 2006);
  const husband = hiPerson(r, false, w.fam, w);
  const v = r.pick(villages);
  doc.l('राष्ट्रीय स्वास्थ्य मिशन, उत्तर प्रदेश', 'सामुदायिक स्वास्थ्य केंद्र, बंकी, जनपद बाराबंकी', 'प्रसव पूर्व जांच कार्ड (ए.एन.सी.)', '');
  doc.l(`आर.सी.एच. पंजीकरण संख्या: ${doc.p('id', r.digits(12))}${gap(r)}पंजीकरण तिथि: ${dmy(when(r))}`);
  doc.l(`गर्भवती का नाम: श्रीमती ${doc.p('name', `${w.dev} ${r.chance(0.5) ? 'देवी' : w.famDev}`)}${gap(r)}आयु: ${ageOn(w.dob)} वर्ष`);
  doc.l(`पति का नाम: श्री ${doc.p('name', `${husband.dev} ${r.chance(0.5) ? 'कुमार ' : ''}${husband.famDev}`)}`);
  doc.l(`पता: ग्राम ${doc.p('address', v[0])}, पोस्ट ${doc.p('address', v[1])}, तहसील नवाबगंज, जिला बाराबंकी - ${doc.p('address', `22${r.int(5000, 5999)}`)}`);
  doc.l(`मोबाइल नं.: ${doc.p('phone', inMobile(r))}${gap(r)}आधार: ${doc.p('id', aadhaarShown(ids.aadhaar(r)))}`);
  doc.l(`अंतिम माहवारी की तिथि: ${dmy(when(r))}${gap(r)}गर्भावस्था क्रम: ${r.int(1, 4)}`, 'आशा कार्यकर्ता: श्रीमती शकुंतला (उपकेंद्र बंकी)', '');
  doc.l('जांच विवरण');
  doc.c(`वजन: ${r.int(42, 68)} किग्रा`, 'रक्तचाप: 110/70 मि.मी. पारा', 'हीमोग्लोबिन: 9.4 ग्राम/डीएल', 'पेशाब में एल्ब्यूमिन: अनुपस्थित, शुगर: अनुपस्थित', 'एच.आई.वी., सिफलिस (वी.डी.आर.एल.): नेगेटिव', `अल्ट्रासाउंड (${D(dmy(when(r)))}): एकल जीवित भ्रूण, 22 सप्ताह`);
  doc.l(`टी.डी. टीका: पहली खुराक दी गई। आयरन फोलिक एसिड 180 गोलियां दी गईं।`, '', 'ए.एन.एम.: कु. सीमा राठौर');
}

function deathCertificateHI(r, doc) {
  const d = hiPerson(r, r.chance(0.4));
  d.dob = birth(r, 1935, 1965);
  const father = hiPerson(r, false, d.fam, d);
  const informant = hiPerson(r, r.chance(0.3), d.fam, d);
  const died = when(r);
  doc.l('प्रपत्र संख्या 4 / FORM No. 4', 'मृत्यु के कारण का चिकित्सा प्रमाण पत्र / MEDICAL CERTIFICATE OF CAUSE OF DEATH', '(अस्पताल में भर्ती रोगियों के लिए) - जिला चिकित्सालय, झाँसी', '');
  doc.l(`मृतक का नाम / Name of deceased: स्व. ${d.female ? 'श्रीमती' : 'श्री'} ${doc.p('name', `${d.dev} ${d.famDev}`)}`);
  doc.l(`${d.female ? 'पति' : 'पिता'} का नाम / ${d.female ? 'Husband' : 'Father'}'s name: श्री ${doc.p('name', `${father.dev} ${father.famDev}`)}`);
  doc.l(`लिंग: ${d.female ? 'स्त्री' : 'पुरुष'}${gap(r)}आयु: ${ageOn(d.dob)} वर्ष${gap(r)}जन्म तिथि: ${doc.p('dob', hiDob(r, d.dob))}`);
  doc.l(`पता: मकान नं. ${r.int(1, 99)}, गली नं. ${r.int(1, 12)}, ${doc.p('address', r.pick(['शिव नगर', 'सीपरी बाज़ार', 'नंदनपुरा', 'लक्ष्मण गंज']))}, झाँसी - ${doc.p('address', `2840${r.int(0, 9)}${r.int(1, 9)}`)}`);
  doc.l(`आई.पी.डी. सं.: ${doc.p('id', `IPD/${r.digits(5)}/26`)}${gap(r)}भर्ती तिथि: ${dmy(died)}`, '');
  doc.l('मृत्यु का कारण / Cause of death');
  doc.c('I (क) तात्कालिक कारण: हृदयाघात (एक्यूट मायोकार्डियल इन्फार्क्शन) - 6 घंटे', 'I (ख) पूर्ववर्ती कारण: कोरोनरी धमनी रोग - 5 वर्ष', 'II अन्य महत्वपूर्ण स्थितियां: मधुमेह टाइप 2, उच्च रक्तचाप', `ट्रोपोनिन-I: 18.2 ng/mL (${D(dmy(died))})`);
  doc.l('', `सूचना देने वाले का नाम: ${doc.p('name', `${informant.dev} ${informant.famDev}`)} (${informant.female ? 'पुत्री' : 'पुत्र'})${gap(r)}मो.: ${doc.p('phone', inMobile(r))}`, '', 'प्रमाणित करने वाले चिकित्सक: डॉ. एस. के. त्रिपाठी, चिकित्सा अधिकारी');
}

function hospitalBillIN(r, doc) {
  const p = hiPerson(r, true);
  const husband = hiPerson(r, false, p.fam, p);
  const admit = when(r);
  doc.l('श्री राम मेडिकेयर हॉस्पिटल, सिविल लाइंस, बरेली (उ.प्र.)', 'फोन: 0581-2510 300  |  GSTIN 09AAFCS1234K1Z5', 'अंतिम बिल / FINAL BILL', '');
  doc.l(`बिल सं.: SRM/26/${r.digits(5)}${gap(r)}यू.एच.आई.डी.: ${doc.p('id', `SRM${r.digits(8)}`)}${gap(r)}आई.पी. नं.: ${doc.p('id', `IP${r.digits(6)}`)}`);
  const rel = r.chance(0.5);
  doc.l(`रोगी का नाम: श्रीमती ${doc.p('name', `${p.dev} ${rel ? 'देवी' : p.famDev}`)} ${rel ? 'पत्नी' : 'W/o'} श्री ${doc.p('name', `${husband.dev} ${husband.famDev}`)}`);
  doc.l(`आयु/लिंग: ${ageOn(p.dob)} वर्ष / स्त्री${gap(r)}मोबाइल: ${doc.p('phone', inMobile(r))}`);
  doc.l(`पता: ${doc.p('address', r.pick(['मोहल्ला कटरा मानराय', 'मढ़ीनाथ', 'राजेंद्र नगर', 'बिहारीपुर खत्रियान']))}, बरेली - ${doc.p('address', `2430${r.int(0, 9)}${r.int(1, 9)}`)}`);
  doc.l(`बीमा / TPA: ${r.pick(['Medi Assist', 'Paramount Health'])}${gap(r)}पॉलिसी नं.: ${doc.p('id', `${r.digits(4)}/${r.digits(8)}/00/000`)}${gap(r)}बीमित व्यक्ति: ${doc.p('name', `${husband.lat} ${husband.famLat}`.toUpperCase())}`);
  doc.l(`भर्ती: ${dmy(admit)}${gap(r)}डिस्चार्ज: ${dmy(after(r, admit, 3, 6))}${gap(r)}चिकित्सक: डॉ. अनुराग सक्सेना (एम.डी. मेडिसिन)`, '');
  doc.l('निदान / Diagnosis:');
  doc.c('डेंगू बुखार, थ्रोम्बोसाइटोपेनिया के साथ (Dengue fever with thrombocytopenia)', 'प्लेटलेट काउंट: 42,000 /cumm (भर्ती के समय) -> 1,18,000 /cumm', 'NS1 एंटीजन: पॉजिटिव', 'लाल रक्त कण: 4.1 मिलियन/cumm');
  doc.l(`विवरण${tab}राशि (रु.)`, `कमरा किराया (सामान्य वार्ड) 4 दिन${tab}6,000.00`, `जांचें (CBC x 5, NS1, LFT)${tab}4,350.00`, `दवाइयां एवं उपभोग्य${tab}8,912.50`, `कुल देय${tab}19,262.50`);
  doc.l('', 'हस्ताक्षर: बिलिंग विभाग');
}

function referralLetterHI(r, doc) {
  const p = hiPerson(r, false);
  p.dob = birth(r, 1950, 1975);
  const son = hiPerson(r, false, p.fam, p);
  const honor = r.pick(['श्री', 'श्रीमान']);
  doc.l('डॉ. नीरज अग्रवाल, एम.बी.बी.एस., एम.डी.', 'अग्रवाल क्लिनिक, स्टेशन रोड, सीतापुर - फोन: 05862-242 118', '', `दिनांक: ${dmy(when(r))}`, '');
  doc.l('सेवा में,', 'डॉ. साहब, न्यूरोलॉजी विभाग', 'किंग जॉर्ज चिकित्सा विश्वविद्यालय, लखनऊ', '');
  doc.l('आदरणीय डॉ. साहब,', '');
  doc.l(`मैं ${honor} ${doc.p('name', `${p.dev} ${p.famDev}`)} (आयु ${ageOn(p.dob)} वर्ष), निवासी ${doc.p('address', r.pick(['लालबाग', 'आर्य नगर', 'तरीनपुर', 'खैराबाद']))}, सीतापुर, को आपके पास आगे की जांच हेतु भेज रहा हूँ।`);
  doc.l(`${p.famDev} जी को पिछले छह महीने से दाहिने हाथ में कंपन और चलने में धीमापन है। ${p.dev} जी मधुमेह के पुराने रोगी हैं।`);
  doc.c('रक्त शर्करा (खाली पेट): 142 मि.ग्रा./डे.ली.', 'एचबीए1सी: 7.8%', 'प्रकाश प्रतिवर्त: दोनों आंखों में सामान्य', 'थायराइड (टी.एस.एच.): 2.4 µIU/mL', 'संभावित निदान: पार्किंसन रोग');
  doc.l(`कृपया इनका परीक्षण कर उचित परामर्श दें। इनके पुत्र ${doc.p('name', `${son.dev} ${son.famDev}`)} इनके साथ आएंगे (मो. ${doc.p('phone', inMobile(r))})।`, '', 'सधन्यवाद,', 'डॉ. नीरज अग्रवाल');
}

function fitnessCertificateHI(r, doc) {
  const p = hiPerson(r, r.chance(0.6));
  p.dob = birth(r, 2000, 2008);
  const father = hiPerson(r, false, p.fam, p);
  const v = r.pick(villages);
  doc.l('कार्यालय मुख्य चिकित्सा अधिकारी, बाराबंकी', 'चिकित्सा प्रमाण पत्र (शारीरिक स्वस्थता)', `क्रमांक: ${r.digits(3)}/स्वा.प्र./2026`, '');
  doc.l(`प्रमाणित किया जाता है कि ${p.female ? 'कुमारी' : 'श्री'} ${doc.p('name', `${p.dev} ${p.famDev}`)} ${p.female ? 'पुत्री' : 'पुत्र'} श्री ${doc.p('name', `${father.dev} ${father.famDev}`)}, निवासी ग्राम ${doc.p('address', v[0])}, पोस्ट ${doc.p('address', v[1])}, जनपद बाराबंकी, जन्म तिथि ${doc.p('dob', hiDob(r, p.dob))}, की चिकित्सकीय जांच मेरे द्वारा की गई।`);
  doc.l(`पहचान चिह्न: ${r.pick(['बाएं हाथ पर तिल', 'माथे पर पुराना निशान', 'दाहिनी भौंह पर तिल'])}${gap(r)}आधार सं.: ${doc.p('id', aadhaarShown(ids.aadhaar(r)))}`, '');
  doc.l('जांच परिणाम:');
  doc.c('कद: 158 से.मी.    वजन: 51 किग्रा', 'नेत्र ज्योति: दायां 6/6, बायां 6/9 (चश्मे के साथ 6/6)', 'रंग दृष्टि: सामान्य', 'रक्त समूह: बी पॉजिटिव', 'हीमोग्लोबिन: 12.6 ग्राम/डीएल', 'छाती का एक्स-रे: सामान्य');
  doc.l(`${p.female ? 'वह' : 'वह'} किसी संक्रामक रोग से ग्रस्त नहीं ${p.female ? 'है' : 'है'} तथा नौकरी/प्रवेश हेतु शारीरिक रूप से स्वस्थ ${p.female ? 'है' : 'है'}।`, `अभ्यर्थी के हस्ताक्षर: ${doc.p('name', `${p.lat} ${p.famLat}`)}`, '', 'डॉ. आलोक श्रीवास्तव, उप मुख्य चिकित्सा अधिकारी');
}

function nikshayTB(r, doc) {
  const p = hiPerson(r);
  const supporter = hiPerson(r, r.chance(0.5), undefined, p);
  const started = when(r);
  doc.l('राष्ट्रीय क्षय उन्मूलन कार्यक्रम (NTEP)', 'क्षय रोगी उपचार कार्ड / TB Treatment Card', 'टी.बी. यूनिट: सागर शहर, जिला सागर (म.प्र.)', '');
  doc.l(`नि-क्षय आईडी: ${doc.p('id', r.digits(8))}${gap(r)}टी.बी. क्र.: ${doc.p('id', `SGR/${r.digits(3)}/2026`)}${gap(r)}आभा संख्या: ${doc.p('id', abha(r))}`);
  doc.l(`रोगी का नाम: ${p.dev === 'इरफ़ान' ? 'मो. ' : ''}${doc.p('name', `${p.dev} ${p.famDev}`)} / ${doc.p('name', `${p.lat.toUpperCase()} ${p.famLat.toUpperCase()}`)}`);
  doc.l(`आयु: ${ageOn(p.dob)}${gap(r)}लिंग: ${p.female ? 'म' : 'पु'}${gap(r)}मोबाइल: ${doc.p('phone', inMobile(r))}`);
  doc.l(`पूरा पता: वार्ड नं. ${r.int(1, 48)}, ${doc.p('address', r.pick(['गोपालगंज', 'तिली', 'भगवानगंज', 'मकरोनिया']))}, ${r.pick(['गांधी चौक के पास', 'हनुमान मंदिर के पीछे', 'पानी की टंकी के सामने'])}, सागर - ${doc.p('address', `4700${r.int(0, 9)}${r.int(1, 9)}`)}`);
  doc.l(`उपचार सहायक: ${doc.p('name', `${supporter.dev} ${supporter.famDev}`)} (${r.pick(['पड़ोसी', 'भाई', 'पत्नी', 'पति'])})${gap(r)}फोन: ${doc.p('phone', inMobile(r))}`);
  doc.l(`उपचार प्रारंभ: ${dmy(started)}${gap(r)}रोगी प्रकार: नया${gap(r)}रेजिमेन: 2HRZE/4HRE`, '');
  doc.l('जांच:');
  doc.c('CBNAAT (थूक): MTB Detected, Rifampicin Resistance Not Detected', `बलगम जांच (${D(dmy(started))}): 2+`, 'छाती का एक्स-रे: दाहिने ऊपरी भाग में कैविटी', 'एच.आई.वी.: नॉन-रिएक्टिव    आर.बी.एस.: 112 मि.ग्रा./डे.ली.', `वजन: ${r.int(38, 55)} किग्रा`);
  doc.l('', 'एस.टी.एस.: राकेश तिवारी');
}

function deliveryDischargeIN(r, doc) {
  const m = hiPerson(r, true);
  m.dob = birth(r, 1995, 2006);
  const husband = hiPerson(r, false, m.fam, m);
  const v = r.pick(villages);
  const born = when(r);
  doc.l('DISTRICT WOMEN HOSPITAL, HARDOI - जिला महिला चिकित्सालय, हरदोई', 'DELIVERY DISCHARGE CARD / प्रसव डिस्चार्ज कार्ड (JSY)', '');
  doc.l(`Reg. No.: ${doc.p('id', `DWH/${r.digits(4)}/26`)}${gap(r)}MCTS/RCH ID: ${doc.p('id', r.digits(12))}`);
  doc.l(`Mother's name / माता का नाम: ${doc.p('name', `${m.lat} ${r.chance(0.5) ? 'Devi' : m.famLat}`)} / ${doc.p('name', m.dev)}`);
  doc.l(`Husband's name / पति का नाम: ${doc.p('name', `${husband.lat} ${husband.famLat}`)}`);
  doc.l(`Age: ${ageOn(m.dob)} yrs${gap(r)}Mobile: ${doc.p('phone', inMobile(r))}${gap(r)}Aadhaar: ${doc.p('id', aadhaarShown(ids.aadhaar(r)))}`);
  doc.l(`Address / पता: Vill. ${doc.p('address', r.pick(['Kachhauna', 'Sandila Kalan', 'Beniganj', 'Pihani']))}, Block ${r.pick(['Kothawan', 'Bilgram', 'Tadiyawan'])}, Distt. Hardoi`);
  doc.l(`Date of delivery: ${dmy(born)}${gap(r)}Type: Normal vaginal delivery${gap(r)}Discharge: ${dmy(after(r, born, 2, 3))}`, '');
  doc.c(`Baby: ${r.pick(['Male', 'Female'])}, birth weight 2.6 kg, APGAR 8/9`, 'Mother Hb 8.9 g/dL (post-partum)', 'BP 118/76 mmHg, uterus well contracted', `Baby: BCG, OPV-0, Hep B-0 given on ${D(dmy(born))}`);
  doc.l(`Advice: IFA for 180 days; exclusive breastfeeding. ${m.lat} to attend PNC at sub-centre on day 7.`, '', 'Staff Nurse: Sangeeta Rawat    MO i/c: Dr. Pratibha Nigam');
}

// ---------------------------------------------------------------- Traditional Chinese (Taiwan, Hong Kong)
const twPeople = [
  ['林志明', 'LIN, CHIH-MING', false], ['陳淑惠', 'CHEN, SHU-HUI', true], ['黃冠宇', 'HUANG, KUAN-YU', false], ['張雅婷', 'CHANG, YA-TING', true],
  ['李建宏', 'LEE, CHIEN-HUNG', false], ['王美玲', 'WANG, MEI-LING', true], ['吳佩君', 'WU, PEI-CHUN', true], ['劉家豪', 'LIU, CHIA-HAO', false],
  ['蔡宗翰', 'TSAI, TSUNG-HAN', false], ['許雅雯', 'HSU, YA-WEN', true], ['歐陽明哲', 'OUYANG, MING-CHE', false], ['鄭玉蘭', 'CHENG, YU-LAN', true],
];
const hkPeople = [
  ['陳小明', 'CHAN', 'Siu Ming', false], ['黃嘉欣', 'WONG', 'Ka Yan', true], ['李志偉', 'LEE', 'Chi Wai', false], ['張美玲', 'CHEUNG', 'Mei Ling', true],
  ['何家樂', 'HO', 'Ka Lok', false], ['梁淑芬', 'LEUNG', 'Shuk Fan', true], ['鄧國強', 'TANG', 'Kwok Keung', false], ['麥玉珍', 'MAK', 'Yuk Chun', true],
];
const twPerson = (r, not) => {
  for (;;) {
    const x = r.pick(twPeople);
    if (x[0] !== not) return { han: x[0], roman: x[1], female: x[2], dob: birth(r) };
  }
};
const roc = (x) => x.y - 1911;
const twMobile = (r) => r.pick([`09${r.digits(2, false)}-${r.digits(3, false)}-${r.digits(3, false)}`, `09${r.digits(8, false)}`, `09${r.digits(2, false)} ${r.digits(3, false)} ${r.digits(3, false)}`]);
const twLand = (r, area) => `(${area})${r.int(2, 8)}${r.digits(3, false)}-${r.digits(4, false)}`;
// Taiwanese addresses: city, district, road (section), lane, alley, number, floor.
const twAddr = (r) => {
  const a = r.pick([['新北市三重區', '重新路五段', '241', '02'], ['臺中市北屯區', '崇德路二段', '406', '04'], ['高雄市三民區', '建工路', '807', '07'], ['桃園市龜山區', '文化一路', '333', '03'], ['臺南市東區', '林森路一段', '701', '06']]);
  const lane = r.chance(0.6) ? `${r.int(2, 650)}巷` : '';
  const alley = lane && r.chance(0.4) ? `${r.int(1, 30)}弄` : '';
  return { zip: a[2], area: a[3], text: `${a[0]}${a[1]}${lane}${alley}${r.int(1, 300)}號${r.chance(0.7) ? `${r.int(2, 15)}樓` : ''}${r.chance(0.2) ? `之${r.int(1, 5)}` : ''}`, city: a[0] };
};

function referralTW(r, doc) {
  const p = twPerson(r);
  const contact = twPerson(r, p.han);
  // A married woman of the older generation may carry her husband's surname in front of her own.
  const wife = p.female ? null : `${p.han[0]}${r.pick(['王', '陳', '黃'])}${r.pick(['秀英', '月娥', '麗華'])}`;
  const addr = twAddr(r);
  doc.l('全民健康保險　轉診單', '', '一、保險對象資料');
  doc.l(`姓名：${doc.p('name', p.han)}　　性別：${p.female ? '女' : '男'}　　出生日期：${doc.p('dob', `民國${roc(p.dob)}年${p.dob.m}月${p.dob.d}日`)}`);
  doc.l(`身分證統一編號：${doc.p('id', ids.taiwan(r, p.female))}`);
  doc.l(`住址：${r.chance(0.5) ? `${addr.zip}` : ''}${doc.p('address', addr.text)}`);
  doc.l(`電話：${doc.p('phone', twLand(r, addr.area))}　　行動電話：${doc.p('phone', twMobile(r))}`);
  if (wife) doc.l(`聯絡人：${doc.p('name', wife)}（配偶）　電話：${doc.p('phone', twMobile(r))}`);
  else doc.l(`聯絡人：${doc.p('name', contact.han)}（${r.pick(['兒子', '女兒', '配偶'])}）　電話：${doc.p('phone', twMobile(r))}`);
  doc.l('', '二、病歷摘要');
  doc.l(`主訴：右側肢體無力三天${gap(r)}就診日期：${roc(when(r))}年${r.int(1, 3)}月${r.int(1, 28)}日`);
  doc.c('血壓：178/96 mmHg', '血糖：212 mg/dL', `頭部電腦斷層（${D(`${roc(when(r))}/${pad(r.int(1, 3))}/${pad(r.int(1, 28))}`)}）：左側基底核低密度病灶`, '診斷：急性缺血性腦中風（I63.9）');
  doc.l('', '三、轉診目的：急診治療　　轉入院所：國立臺灣大學醫學院附設醫院', '轉出院所：大同診所　醫事機構代號：3501234567　醫師：陳建志', '');
  doc.l(`${p.han}${p.female ? '女士' : '先生'}已由家屬陪同前往。`);
}

function homeCareTW(r, doc) {
  const p = twPerson(r);
  p.dob = birth(r, 1930, 1950);
  const carer = twPerson(r, p.han);
  const helper = r.pick(['SITI NURHALIZA', 'NGUYEN THI LAN', 'MARIA SANTOS', 'DEWI LESTARI']);
  const addr = twAddr(r);
  doc.l('長期照顧服務　居家照顧計畫', `個案管理單位：${addr.city.slice(0, 3)}長期照顧管理中心`, '');
  doc.l(`個案姓名${tab}${doc.p('name', p.han)}${tab}性別${tab}${p.female ? '女' : '男'}${tab}年齡${tab}${ageOn(p.dob)}`);
  doc.l(`出生日期${tab}${doc.p('dob', `${p.dob.y}年${pad(p.dob.m)}月${pad(p.dob.d)}日`)}${tab}身分證字號${tab}${doc.p('id', ids.taiwan(r, p.female))}`);
  doc.l(`居住地址${tab}${doc.p('address', addr.text)}`);
  doc.l(`主要照顧者${tab}${doc.p('name', carer.han)}（${r.pick(['女兒', '媳婦', '兒子'])}）${tab}聯絡電話${tab}${doc.p('phone', twMobile(r))}`);
  doc.l(`外籍看護工${tab}${doc.p('name', helper)}${tab}居留證號${tab}${doc.p('id', ids.taiwanResident(r))}`, '');
  doc.l('評估結果');
  doc.c('巴氏量表（ADL）：35分', '長照需要等級：第6級', '壓傷：薦骨處第二級，約2×3公分', `飯後血糖：156 mg/dL（${D(`${roc(when(r))}/${pad(r.int(1, 3))}/${pad(r.int(1, 28))}`)}）`, '診斷：巴金森氏症、第二型糖尿病');
  doc.l('服務項目：居家服務每週3次、居家護理每2週1次、輔具（移位腰帶、氣墊床）', `${carer.han}表示夜間照顧負擔沉重，申請喘息服務。`, '', '照顧管理專員：周怡萱');
}

function maternalTW(r, doc) {
  let p = twPerson(r);
  while (!p.female) p = twPerson(r);
  p.dob = birth(r, 1988, 2002);
  let husband = twPerson(r);
  while (husband.female) husband = twPerson(r);
  const home = twAddr(r);
  const mail = twAddr(r);
  doc.l('孕婦健康手冊　產前檢查紀錄', '', '孕婦基本資料');
  doc.l(`姓　　名：${doc.p('name', p.han)}　　　出生：${doc.p('dob', `${pad(roc(p.dob), 3)}.${pad(p.dob.m)}.${pad(p.dob.d)}`)}`);
  doc.l(`身分證字號：${doc.p('id', ids.taiwan(r, true))}　　病歷號：${doc.p('id', r.digits(8))}`);
  doc.l(`配偶姓名：${doc.p('name', husband.han)}　　配偶電話：${doc.p('phone', twMobile(r))}`);
  doc.l(`戶籍地址：${doc.p('address', home.text)}`);
  doc.l(`通訊地址：${doc.p('address', mail.text)}（同住）　電話：${doc.p('phone', twMobile(r))}`);
  doc.l(`預產期：${roc(when(r)) }年${r.int(7, 12)}月${r.int(1, 28)}日　　胎次：第${r.int(1, 3)}胎`, '');
  doc.l(`檢查項目${tab}結果`);
  doc.c(`血型${tab}O型 Rh(+)`, `血紅素${tab}11.2 g/dL`, `B型肝炎表面抗原${tab}陰性`, `梅毒檢查${tab}陰性`, `唐氏症篩檢（第一孕期）${tab}低風險 1/5000`, `妊娠糖尿病篩檢（75g OGTT，${D(`${roc(when(r))}.${pad(r.int(1, 3))}.${pad(r.int(1, 28))}`)}）${tab}空腹 88、1小時 165、2小時 140 mg/dL`);
  doc.l('', '產檢醫師：鄭宇翔　　助產師：羅曉君');
}

function dischargeHK(r, doc) {
  const x = r.pick(hkPeople);
  const p = { han: x[0], family: x[1], given: x[2], female: x[3], dob: birth(r, 1935, 1960) };
  const kid = r.pick(hkPeople.filter((y) => y[1] !== p.family));
  const kidName = `${p.family} ${kid[2]}`;
  const title = p.female ? 'Madam' : 'Mr';
  const admit = when(r);
  doc.l('HOSPITAL AUTHORITY - QUEEN ELIZABETH HOSPITAL', '30 Gascoigne Road, Kowloon - Tel 3506 8888', 'DISCHARGE SUMMARY 出院摘要', '');
  doc.l(`Name: ${doc.p('name', `${p.family} ${p.given}`)} ${doc.p('name', p.han)}${gap(r)}Sex/Age: ${p.female ? 'F' : 'M'}/${ageOn(p.dob)}`);
  doc.l(`HKID: ${doc.p('id', ids.hkid(r))}${gap(r)}Case No.: ${doc.p('id', `HN${r.digits(8)}${String.fromCharCode(65 + r.int(0, 25))}`)}`);
  doc.l(`DOB: ${doc.p('dob', `${pad(p.dob.d)}/${pad(p.dob.m)}/${p.dob.y}`)}${gap(r)}Ward: 9B${gap(r)}Specialty: MED`);
  doc.l(`Address: ${doc.p('address', `Flat ${r.int(1, 30)}, ${r.int(2, 40)}/F, ${r.pick(['Wo Ming House', 'Cheung Wah House', 'Tin Yiu House'])}, ${r.pick(['Tin Ping Estate', 'Lei Cheng Uk Estate', 'Cheung Ching Estate'])}`)}, ${doc.p('address', r.pick(['Sheung Shui', 'Tsing Yi', 'Tin Shui Wai']))}, N.T.`);
  const kidIs = kid[3] ? 'daughter' : 'son';
  doc.l(`Contact person: ${doc.p('name', kidName)} (${kidIs})  Tel: ${doc.p('phone', `${r.pick(['9', '6', '5'])}${r.digits(3, false)} ${r.digits(4, false)}`)}`);
  doc.l(`Date of admission: ${dmy(admit)}${gap(r)}Date of discharge: ${dmy(after(r, admit, 3, 8))}`, '');
  doc.l('Diagnosis:');
  doc.c('1. Congestive heart failure, NYHA III', '2. Atrial fibrillation', '3. Old ischaemic stroke');
  doc.l('Progress:');
  doc.l(`${title} ${capital(p.family)} was admitted for shortness of breath. ${title} ${capital(p.family)}'s ${kidIs} ${kid[2]} reported poor drug compliance at home.`);
  doc.c('NT-proBNP 6,820 pg/mL', `Echo (${D(dmy(admit))}): LVEF 35%`, 'INR 2.3 on warfarin', 'K 3.4 mmol/L');
  doc.l('Follow up: MOPD 8 weeks; Community Nursing Service referral made.', '', 'Dr LAU Wing Kin, MO (Medicine)');
}

function certificateEnTW(r, doc) {
  const p = twPerson(r);
  const seen = when(r);
  const addr = r.pick([
    [`${r.int(2, 15)}F., No. ${r.int(100, 700)}, Sec. 5, Chongxin Rd., Sanchong Dist.`, 'New Taipei City', '241'],
    [`No. ${r.int(100, 300)}, Ln. ${r.int(100, 200)}, Chongde Rd., Beitun Dist.`, 'Taichung City', '406'],
    [`${r.int(2, 15)}F.-2, No. ${r.int(100, 400)}, Jiangong Rd., Sanmin Dist.`, 'Kaohsiung City', '807'],
  ]);
  const [fam, giv] = p.roman.split(', ');
  doc.l('NATIONAL TAIWAN UNIVERSITY HOSPITAL', 'No. 7, Zhongshan S. Rd., Zhongzheng Dist., Taipei City 100225 - Tel: +886-2-2312-3456', 'MEDICAL CERTIFICATE (English version)', '');
  doc.l(`Name: ${doc.p('name', p.roman)} (${doc.p('name', p.han)})${gap(r)}Sex: ${p.female ? 'Female' : 'Male'}`);
  doc.l(`Date of Birth: ${doc.p('dob', `${monthAbbrev('en', p.dob.m)}. ${pad(p.dob.d)}, ${p.dob.y}`)}${gap(r)}ID No.: ${doc.p('id', ids.taiwan(r, p.female))}`);
  doc.l(`Passport No.: ${doc.p('id', `3${r.digits(8, false)}`)}${gap(r)}Chart No.: ${doc.p('id', r.digits(7))}`);
  doc.l(`Address: ${doc.p('address', addr[0])}, ${addr[1]} ${doc.p('address', addr[2], true)}`);
  doc.l(`Tel: ${doc.p('phone', `+886-9${r.digits(2, false)}-${r.digits(3, false)}-${r.digits(3, false)}`)}${gap(r)}E-mail: ${doc.p('email', mail(r, giv.replace('-', ''), fam, ['gmail.com', 'yahoo.com.tw', 'hotmail.com']))}`, '');
  doc.l('Diagnosis:');
  doc.c('1. Acute appendicitis with localized peritonitis', '2. Status post laparoscopic appendectomy');
  doc.l('Remarks:');
  doc.l(`The patient ${p.female ? 'Ms.' : 'Mr.'} ${capital(fam)} visited our emergency department on ${monthAbbrev('en', seen.m)}. ${pad(seen.d)}, 2026 and was admitted. ${capital(giv)} underwent surgery the same day and was discharged 3 days later.`);
  doc.c(`WBC 15,600/uL, CRP 8.4 mg/dL on ${D(`${monthAbbrev('en', seen.m)}. ${pad(seen.d)}, 2026`)}`, 'Pathology: acute suppurative appendicitis');
  doc.l('He/She is advised to rest for two weeks.', '', 'Attending physician: KAO, MING-TE, M.D.');
}

function screeningLetterTW(r, doc) {
  const p = twPerson(r);
  const addr = twAddr(r);
  const day = when(r);
  const surname = p.han.startsWith('歐陽') ? '歐陽' : p.han[0];
  doc.l('衛生福利部　國民健康署　癌症篩檢結果通知', '', `${addr.zip}`, doc.p('address', addr.text), `${doc.p('name', p.han)}　${p.female ? '女士' : '先生'}　收`, '');
  doc.l(`${surname}${p.female ? '女士' : '先生'}您好：`);
  doc.l(`您於${roc(day)}年${day.m}月${day.d}日在本院接受之大腸癌篩檢（糞便潛血免疫化學檢查），結果如下：`);
  doc.c('糞便潛血檢查（FIT）：陽性（128 ng/mL，參考值 <100 ng/mL）');
  doc.l('此結果不代表罹患大腸癌，但建議您儘速至本院腸胃科門診接受大腸鏡檢查。', `病歷號碼：${doc.p('id', r.digits(8))}　　聯絡電話（院方）：(02)2875-7000`, '');
  doc.l('臺北榮民總醫院　癌症防治中心　敬啟');
}

// ---------------------------------------------------------------- Simplified Chinese
const cnPeople = [['张建军', false], ['王秀兰', true], ['李娜', true], ['刘洋', false], ['陈晓红', true], ['杨帆', false], ['赵磊', false], ['黄丽萍', true], ['周强', false], ['吴静怡', true], ['欧阳娜娜', true], ['孙志刚', false]];
const cnPerson = (r, not) => {
  for (;;) {
    const x = r.pick(cnPeople);
    if (x[0] !== not) return { han: x[0], female: x[1], dob: birth(r) };
  }
};
const cnMobile = (r) => {
  const n = `1${r.pick(['35', '39', '58', '87', '88', '36'])}${r.digits(8, false)}`;
  return r.pick([n, `${n.slice(0, 3)} ${n.slice(3, 7)} ${n.slice(7)}`, `${n.slice(0, 3)}-${n.slice(3, 7)}-${n.slice(7)}`]);
};
const cnRural = (r) => `${r.pick(['河南省周口市郸城县汲冢镇', '四川省南充市仪陇县金城镇', '山东省菏泽市曹县青菏街道'])}${r.pick(['王庄村', '李家沟村', '新集村'])}${r.int(1, 9)}组${r.int(1, 60)}号`;
const cnCity = (r) => `${r.pick(['江苏省南京市鼓楼区中山北路', '湖北省武汉市洪山区珞喻路', '广东省深圳市南山区桃园路'])}${r.int(1, 600)}号${r.pick(['', `${r.int(1, 30)}栋`])}${r.int(1, 4)}单元${r.int(101, 2802)}室`;

function settlementCN(r, doc) {
  const p = cnPerson(r);
  const admit = when(r);
  const out = after(r, admit, 5, 9);
  const area = r.pick(['320106', '420111', '440305']);
  doc.l('南京鼓楼医院　住院费用结算单', '');
  doc.l(`住院号：${doc.p('id', r.digits(8))}　　结算日期：${iso(out)}`);
  doc.l(`姓名：${doc.p('name', p.han)}　　性别：${p.female ? '女' : '男'}　　年龄：${ageOn(p.dob)}岁　　科室：心血管内科`);
  doc.l(`身份证号：${doc.p('id', ids.shenfenzheng(r, p.dob, p.female, area))}`);
  doc.l(`医保类型：城镇职工基本医疗保险　　社会保障卡号：${doc.p('id', `${r.pick(['A', 'B'])}${r.digits(8)}`)}`);
  doc.l(`入院日期：${iso(admit)}　　出院日期：${iso(out)}`, '');
  doc.l('出院诊断：');
  doc.c('1. 冠状动脉粥样硬化性心脏病　不稳定型心绞痛', '2. 2型糖尿病', `冠脉造影（${D(iso(admit))}）：前降支近段狭窄90%，置入支架1枚`, '糖化血红蛋白 7.9%，低密度脂蛋白胆固醇 3.6 mmol/L');
  doc.l(`费用项目${tab}金额（元）`, `床位费${tab}480.00`, `检查费${tab}3,260.00`, `手术费${tab}8,900.00`, `材料费${tab}12,450.00`, `合计${tab}31,842.60`, `统筹基金支付${tab}22,301.40　　个人支付${tab}9,541.20`);
  doc.l('', '收款人：钱蕾');
}

function referralCN(r, doc) {
  const p = cnPerson(r);
  p.dob = birth(r, 1938, 1965);
  const kin = cnPerson(r, p.han);
  doc.l('双向转诊单（转出）', '郸城县人民医院　→　周口市中心医院', '');
  doc.l(`患者姓名：${doc.p('name', p.han)}${r.chance(0.5) ? '' : '　'}性别：${p.female ? '女' : '男'}　年龄：${ageOn(p.dob)}岁`);
  doc.l(`家庭住址：${doc.p('address', cnRural(r))}`);
  doc.l(`联系电话：${doc.p('phone', cnMobile(r))}　　家属：${doc.p('name', kin.han)}（${r.pick(['儿子', '女儿', '配偶'])}）${doc.p('phone', cnMobile(r))}`);
  doc.l(`门诊号：${doc.p('id', r.digits(9))}　　新农合/居民医保号：${doc.p('id', r.digits(16))}`, '');
  doc.l('初步诊断：');
  doc.c('1. 慢性阻塞性肺疾病急性加重', '2. II型呼吸衰竭', `血气分析（${D(iso(when(r)))}）：pH 7.29，PaCO2 68 mmHg，PaO2 52 mmHg`, '血常规：白细胞 13.6×10^9/L，中性粒细胞 86%');
  doc.l('转出原因：病情危重，需无创呼吸机治疗。', `患者${p.han}由家属陪同转院。`, '', '转出医师：马红军　　联系电话：0394-3212 120');
}

function healthExamCN(r, doc) {
  const p = cnPerson(r);
  p.dob = birth(r, 1975, 2003);
  const area = r.pick(['420111', '320106', '510107']);
  doc.l('武汉协和医院健康管理中心　入职体检报告', '');
  doc.l(`体检编号：${doc.p('id', `TJ${r.digits(10)}`)}　　体检日期：${iso(when(r))}`);
  doc.l(`姓　　名：${doc.p('name', p.han)}　　性　　别：${p.female ? '女' : '男'}　　年　　龄：${ageOn(p.dob)}`);
  doc.l(`身份证号：${doc.p('id', ids.shenfenzheng(r, p.dob, p.female, area))}　　手机：${doc.p('phone', cnMobile(r))}`);
  doc.l(`工作单位：武汉光谷软件园有限公司　　通讯地址：${doc.p('address', cnCity(r))}`, '');
  doc.l('主要检查结果');
  doc.c(`血常规${tab}白细胞 6.2×10^9/L，血红蛋白 ${p.female ? 118 : 146} g/L`, `肝功能${tab}ALT 56 U/L ↑（参考 9-50）`, `乙肝表面抗原${tab}阴性`, `空腹血糖${tab}5.4 mmol/L`, `胸部DR${tab}未见明显异常`, `心电图${tab}窦性心律`);
  doc.l('总检结论：轻度脂肪肝可能，建议复查肝功能；其余未见异常，适合从事本岗位工作。', '', '总检医师：邓建华');
}

function vaccinationCN(r, doc) {
  const fam = r.pick(['张', '王', '李', '刘', '陈']);
  const child = `${fam}${r.pick(['子涵', '梓萱', '浩然', '一诺', '欣怡'])}`;
  const father = `${fam}${r.pick(['建军', '伟', '海涛', '志刚'])}`;
  let mother = cnPerson(r);
  while (!mother.female) mother = cnPerson(r);
  const dob = { d: r.int(1, 28), m: r.int(1, 12), y: r.int(2021, 2024) };
  const dose = (y) => D(iso({ d: r.int(1, 28), m: r.int(1, 12), y }));
  doc.l('儿童预防接种证', '');
  doc.l(`儿童姓名：${doc.p('name', child)}　　性别：${r.chance(0.5) ? '男' : '女'}　　出生日期：${doc.p('dob', `${dob.y}年${dob.m}月${dob.d}日`)}`);
  doc.l(`父亲姓名：${doc.p('name', father)}　　母亲姓名：${doc.p('name', mother.han)}`);
  doc.l(`家庭住址：${doc.p('address', cnCity(r))}`);
  doc.l(`联系电话：${doc.p('phone', cnMobile(r))}　　儿童编码：${doc.p('id', r.digits(18))}`, '');
  doc.l(`疫苗名称${tab}剂次${tab}接种日期${tab}接种单位`);
  doc.c(`乙肝疫苗${tab}第2剂${tab}${dose(dob.y + 1)}${tab}社区卫生服务中心`, `脊灰疫苗${tab}第3剂${tab}${dose(dob.y + 1)}${tab}社区卫生服务中心`, `麻腮风疫苗${tab}第1剂${tab}${dose(dob.y + 1)}${tab}社区卫生服务中心`, `乙脑减毒活疫苗${tab}第2剂${tab}${dose(dob.y + 2)}${tab}社区卫生服务中心`);
  doc.l('', '接种医生：冯淑芳');
}

const templates = {
  en: [fitNoteUK, dischargeToGP, resultsLetterUK, afterVisitUS, priorAuthUS, radiologyReferralNZ, antenatalUK, occHealthUK, schoolHealthUS],
  fr: [priseDeSangDomicileFR, sortieMaterniteFR, lettreSortieBE, factureCH, soutienDomicileQC, referenceAfrique],
  es: [interconsultaES, epicrisisCO, licenciaCL, referenciaPE],
  pt: [gestanteBR, referenciaSUS, controleEspecialBR, aihBrasilia, cartaFisioterapiaPT, transferenciaPT, preNatalAO, guiaTransferenciaMZ],
  hi: [ancCardHI, deathCertificateHI, hospitalBillIN, referralLetterHI, fitnessCertificateHI, nikshayTB, deliveryDischargeIN],
  'zh-CN': [settlementCN, referralCN, healthExamCN, vaccinationCN],
  'zh-TW': [referralTW, homeCareTW, maternalTW, dischargeHK, certificateEnTW, screeningLetterTW],
};

export const generateReview3 = ({ seed = 61127093, perLanguage = 20 } = {}) => generateForms('review3', templates, { seed, perLanguage });

if (process.argv[1] === fileURLToPath(import.meta.url)) writeCorpusFromArgs('review3', generateReview3, { seed: 61127093, perLanguage: 20 });
