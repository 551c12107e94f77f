// A fourth review corpus for the privacy bench, written blind: its author saw none of the
// scrubber's rules or label tables, nor the tuning, first review and held-out corpora; only how a
// corpus is loaded and scored, and the second and third review sets (to write other documents than
// they hold). Tuners may read it and its misses
// (`build/bench/privacy/bench_privacy --misses build/bench/privacy/review4.json`); the held-out
// set stays unread. Each template is one kind of document of one country, laid out as it is printed
// there: physiotherapy, dental and consultant letters, pathology request slips, home-care plans,
// emergency-department records with an addressograph label, itemised hospital statements, care-home
// transfer letters, notification forms, screening requests, attendance declarations, child-health
// and occupational-health records, treatment cards. Names stand without labels in addressee blocks,
// salutations and running text, in "SURNAME, Given" order, as initials and possessives, after
// honorifics and relation markers; addresses run over several lines, sit under their labels or in
// running text; relatives, carers, guarantors and confidants are named beside the patient.
//
// Personal items are what identifies the patient or another private person (relatives, carers,
// guarantors, the insured, confidants, parents). Clinicians, hospitals, laboratories, employers and
// their addresses and phones are not personal. Result lines must be kept whole, less any date
// they carry. Every report is checked on the way out: with its personal items and their later
// mentions blanked, none of their fragments may be left (a form where even a perfect scrubber
// would leak is a fault of the form, not of the scrubber).
//
//   node bench/privacy/review4_corpus.mjs --out build/bench/privacy/review4.json [--per-language N] [--seed S]
import { fileURLToPath } from 'node:url';
import { ascii, CheckedDoc, generateForms, ids, luhn, monthAbbrev, monthNames, ordinal, spare, writeCorpusFromArgs } from './corpus_common.mjs';

const pad = (n, w = 2) => String(n).padStart(w, '0');
// A date (or a clinician's name) inside a result line: it may go, the rest of the line must stay.
const D = spare;

const tab = '\t';
const gap = (r) => ' '.repeat(r.int(2, 9));
const cells = (r, ...xs) => xs.join(r.chance(0.5) ? tab : gap(r));
const birth = (r, lo = 1936, hi = 2004) => ({ d: r.int(1, 28), m: r.int(1, 12), y: r.int(lo, hi) });
const when = (r) => ({ d: r.int(1, 28), m: r.int(1, 3), y: 2026 });
const ageOn = (dob) => 2026 - dob.y - (dob.m > 2 ? 1 : 0);
const dmy = (x, sep = '/') => `${pad(x.d)}${sep}${pad(x.m)}${sep}${x.y}`;
const mdy = (x) => `${pad(x.m)}/${pad(x.d)}/${x.y}`;
const iso = (x) => `${x.y}-${pad(x.m)}-${pad(x.d)}`;
const later = (x, n) => ({ ...x, d: Math.min(28, x.d + n) });
const pickOther = (r, list, ...not) => {
  for (;;) {
    const x = r.pick(list);
    if (!not.includes(x)) return x;
  }
};
const upper = (s) => s.toUpperCase();

// ---------------------------------------------------------------- English
// Given names and surnames that are also words, prefixes and particles, double-barrelled names.
const en = {
  female: ['Rose', 'Hope', 'Dawn', 'Summer', 'Penny', 'Joy', 'Holly', 'Ruby', 'Gwenllian', 'Carys', 'Aoife', 'Siobhan', 'Margaret', 'Beverley', 'Tanisha', 'Olamide', 'Shirley', 'Winifred', 'Lorna', 'Yvonne'],
  male: ['Grant', 'Robin', 'Drew', 'Chase', 'Frank', 'Victor', 'Clive', 'Gethin', 'Ciarán', 'Padraig', 'Dwayne', 'Terence', 'Kenneth', 'Adebayo', 'Neville', 'Lionel', 'Stanley', 'Royston', 'Barry', 'Reginald'],
  middleF: ['Anne', 'Marie', 'Louise', 'Mair', 'Olwen', 'Patricia'],
  middleM: ['John', 'Edward', 'Joseph', 'Michael', 'Idris', 'Lee'],
  surname: ['Wood', 'Rich', 'King', 'Bell', 'Hope', 'Grant', 'Moss', 'Stone', 'Lamb', 'Bird', 'Bishop', 'Parsons', 'Young', 'Green', "O'Rourke", "O'Driscoll", 'McAllister', 'MacKinnon', 'Macdonald', 'van der Berg', 'de la Mare', 'Ffrench-Mullen', 'Bowes-Lyon', 'Rhys-Jenkins', 'Okonkwo', 'Begum', 'Ní Bhriain', 'Mc Grath', 'Featherstonehaugh', 'Pryce'],
};
function enPerson(r, female = r.chance(0.55), not = []) {
  const given = pickOther(r, female ? en.female : en.male, ...not);
  const family = pickOther(r, en.surname, given, ...not);
  return { female, given, middle: pickOther(r, female ? en.middleF : en.middleM, given), family, dob: birth(r) };
}
const enTitle = (r, p) => (p.female ? r.pick(['Mrs', 'Ms', 'Miss', 'Mrs.', 'Ms.']) : r.pick(['Mr', 'Mr.']));
const ukMobile = (r) => r.pick([`07${r.digits(3, false)} ${r.digits(6, false)}`, `07${r.digits(3, false)} ${r.digits(3, false)}${r.digits(3, false)}`, `07${r.digits(9, false)}`, `(+44) 07${r.digits(3, false)} ${r.digits(6, false)}`]);
const usPhone = (r, areas) => {
  const a = r.pick(areas);
  const x = `${r.int(201, 989)}`;
  const y = r.digits(4, false);
  return r.pick([`(${a}) ${x}-${y}`, `${a}-${x}-${y}`, `${a} ${x} ${y}`]);
};
const nhsShown = (n) => `${n.slice(0, 3)} ${n.slice(3, 6)} ${n.slice(6)}`;
const enDob = (r, dob) =>
  r.pick([dmy(dob), dmy(dob, '.'), `${pad(dob.d)}-${monthAbbrev('en', dob.m)}-${dob.y}`, `${dob.d} ${monthNames.en[dob.m - 1]} ${dob.y}`, `${ordinal(dob.d)} ${monthNames.en[dob.m - 1]} ${dob.y}`, `${pad(dob.d)}/${upper(monthAbbrev('en', dob.m))}/${dob.y}`]);
// "SURNAME, Given Middle", "Given SURNAME", "Given Middle Surname", "G. M. Surname".
const enShown = (r, p) => r.pick([`${upper(p.family)}, ${p.given} ${p.middle}`, `${p.given} ${upper(p.family)}`, `${p.given} ${p.middle} ${p.family}`, `${upper(p.family)} ${p.given}`]);
// A surname as running text writes it (capitals only where the form wrote them).
const casual = (f) => f.replace(/(\p{L})(\p{L}*)/gu, (_, a, b) => a + b.toLowerCase()).replace(/^Mc(\p{L})/u, (_, a) => `Mc${a.toUpperCase()}`).replace(/^Mac(\p{L})/u, (_, a) => `Mac${a.toUpperCase()}`).replace(/^Van Der /u, 'van der ').replace(/^De La /u, 'de la ');
const pronoun = (p) => (p.female ? ['she', 'her', 'her'] : ['he', 'him', 'his']);

// Physiotherapy discharge letter from a Welsh health board to the GP.
function physioDischargeWales(r, doc) {
  const p = enPerson(r);
  const title = enTitle(r, p);
  const partner = enPerson(r, !p.female, [p.given]);
  const town = r.pick([['Prestatyn', 'LL19'], ['Abergele', 'LL22'], ['Denbigh', 'LL16'], ['Rhuthun', 'LL15'], ['Kinmel Bay', 'LL18']]);
  const street = `${r.int(1, 90)} ${r.pick(['Ffordd Las', 'Maes y Groes', 'Heol Esgob', 'Lôn Cwybr', 'Bryn Celyn'])}`;
  const postcode = `${town[1]} ${r.int(1, 9)}${r.pick(['HT', 'DW', 'EN', 'PY', 'SA'])}`;
  const first = when(r);
  const nhs = ids.nhs(r);
  const [he, him, his] = pronoun(p);
  doc.l('Bwrdd Iechyd Prifysgol Betsi Cadwaladr University Health Board', 'Musculoskeletal Physiotherapy Service', 'Royal Alexandra Hospital, Marine Drive, Rhyl LL18 3AS    Tel 03000 851 234', '');
  doc.l('Dr H. Vaughan-Jones', 'Plas Meddyg Surgery', 'Station Road', 'Ruthin LL15 1BP', '');
  doc.l(`Date dictated: ${dmy(later(first, 20))}`, '');
  doc.l('Dear Dr Vaughan-Jones', '');
  const re = r.pick([
    () => `Re:${gap(r)}${doc.p('name', `${upper(p.family)}, ${p.given} ${p.middle}`)}${gap(r)}DOB ${doc.p('dob', dmy(p.dob, '.'))}${gap(r)}NHS No ${doc.p('id', nhsShown(nhs))}`,
    () => `RE: ${title} ${doc.p('name', `${p.given} ${p.family}`)}, ${doc.p('dob', enDob(r, p.dob))}, ${doc.p('id', nhs)}`,
  ])();
  doc.l(re, `${r.chance(0.5) ? '     ' : ''}${doc.p('address', street)}, ${doc.p('address', town[0])} ${doc.p('address', postcode, true)}`, '');
  doc.l(
    `I saw ${doc.m(p.given)} for the first time on ${dmy(first)} with a ${r.int(3, 14)}-month history of low back pain radiating into the left buttock. ${title} ${doc.m(casual(p.family))}'s main goal was to return to ${his} allotment.`,
    `${he[0].toUpperCase()}${he.slice(1)} attended ${r.int(4, 8)} sessions, with ${his} ${p.female ? 'husband' : 'wife'} ${doc.p('name', partner.given)} coming to the last two to learn the home programme.`,
    '',
    'Outcome measures',
  );
  doc.c('Oswestry Disability Index 46% at assessment, 18% at discharge', 'Lumbar flexion: fingertips to mid-shin, now to ankles', 'Straight leg raise L 55 degrees, R 80 degrees', 'Numeric pain rating 7/10 reduced to 2/10');
  doc.l('', `No red flags were found. ${r.pick(['Cauda equina symptoms were asked about and denied.', 'There were no features of inflammatory back pain.'])}`);
  doc.c(r.pick(["Past history: Bell's palsy (2019), fully recovered", "Past history: Crohn's disease in remission on azathioprine", 'Past history: Gilbert syndrome, bilirubin 31 umol/L']));
  doc.l(`I have discharged ${doc.m(p.given)} to self-management. Should ${he} need us again, ${he} may self-refer within six months.`, '', 'Yours sincerely', '', 'Eleri Wynne-Thomas', 'Advanced Practice Physiotherapist, HCPC PH104382', '');
  doc.l(`cc: ${title} ${doc.p('name', `${p.given[0]}. ${casual(p.family)}`)} (patient)`);
}

// Referral to the Scottish public dental service for a child's extractions under sedation.
function dentalReferralScot(r, doc) {
  const family = r.pick(['MacKinnon', 'McAllister', "O'Rourke", 'Young', 'Stone', 'Bird', 'Begum', 'Grant']);
  const f = r.chance(0.5);
  const child = { given: r.pick(f ? ['Ruby', 'Holly', 'Skye', 'Isla', 'Summer', 'Poppy'] : ['Robin', 'Lewis', 'Callum', 'Drew', 'Rory', 'Finlay']), middle: r.pick(['Grace', 'Rose', 'James', 'Lee', 'Ann']), dob: birth(r, 2016, 2021) };
  const parent = enPerson(r, r.chance(0.7), [child.given]);
  parent.family = r.chance(0.7) ? family : pickOther(r, en.surname, family, child.given);
  const chi = ids.chi(r, child.dob);
  const town = r.pick([['Erskine', 'PA8'], ['Renfrew', 'PA4'], ['Johnstone', 'PA5'], ['Barrhead', 'G78']]);
  doc.l('NHS Greater Glasgow and Clyde - Public Dental Service', 'REFERRAL FOR PAEDIATRIC DENTAL CARE (GENERAL ANAESTHESIA / SEDATION)', '');
  doc.l('Referring GDP: Mr K. Obeid, Causeyside Dental Care, 41 Causeyside Street, Paisley PA1 1YN   0141 889 5120', '');
  doc.l('PATIENT DETAILS');
  doc.l(cells(r, 'Surname', 'Forename(s)', 'CHI Number', 'Sex'));
  doc.l(cells(r, doc.p('name', upper(family)), doc.p('name', `${child.given} ${child.middle}`), doc.p('id', chi), f ? 'F' : 'M'));
  doc.l(cells(r, 'Date of Birth', doc.p('dob', enDob(r, child.dob)), 'Age', `${ageOn(child.dob)} yrs`));
  doc.l('Home Address');
  const house = r.pick([`Flat ${r.int(0, 3)}/${r.int(1, 2)}, ${r.int(2, 88)} ${r.pick(['Espedair Street', 'Neilston Road', 'Maxwellton Street'])}`, `${r.int(1, 140)} ${r.pick(['Craigielea Drive', 'Gleniffer Road', 'Brediland Road'])}`]);
  doc.l(doc.p('address', house), `${doc.p('address', town[0])}${gap(r)}Postcode ${doc.p('address', `${town[1]} ${r.int(1, 9)}${r.pick(['QX', 'RT', 'DN', 'HB'])}`, true)}`);
  doc.l(cells(r, 'Parent / Guardian', `${doc.p('name', `${parent.given} ${parent.family}`)} (${parent.female ? 'mother' : 'father'})`), cells(r, 'Contact tel.', doc.p('phone', ukMobile(r)), 'Alt. tel.', doc.p('phone', `0141 ${r.pick(['561', '812', '848', '840'])} ${r.digits(4, false)}`)));
  doc.l(cells(r, 'Interpreter required', 'No', 'Social work involvement', r.pick(['No', 'Yes - named person Ms A. Dunlop, Renfrewshire HSCP'])), '');
  doc.l('CLINICAL DETAILS');
  doc.c('Caries: 54, 64, 74, 84 with pulpal involvement; 75 abscessed', 'dmft 7   DMFT 0', 'Bitewing radiographs: interproximal caries 55 distal, 65 mesial', 'Medical history: Down syndrome, repaired AVSD, no current cardiac medication');
  doc.l(`${doc.m(child.given)} is anxious and would not tolerate local anaesthetic in the chair. ${doc.m(parent.given)} reports night pain and ${r.pick(['two courses of amoxicillin since', 'facial swelling in', 'missed school days in'])} ${monthNames.en[when(r).m - 1]}.`);
  doc.l('Urgency: soon (pain)    Referral date: ' + dmy(when(r)));
}

// An Australian pathology request slip with the patient's part filled in, and the cumulative
// report that came back on it.
function medicare(r) {
  const body = String(r.int(2, 6)) + r.digits(7, false);
  const w = [1, 3, 7, 9, 1, 3, 7, 9];
  const c = [...body].reduce((s, d, i) => s + Number(d) * w[i], 0) % 10;
  return `${body}${c}${r.int(1, 5)}`;
}
function pathologyRequestAU(r, doc) {
  const p = enPerson(r);
  const mc = medicare(r);
  const irn = r.int(1, 5);
  const suburb = r.pick([['BRAYBROOK', 'VIC', '3019'], ['SUNSHINE WEST', 'VIC', '3020'], ['BANKSTOWN', 'NSW', '2200'], ['MORLEY', 'WA', '6062'], ['WOODRIDGE', 'QLD', '4114']]);
  const unit = r.chance(0.5) ? `${r.int(1, 12)}/` : '';
  const street = `${unit}${r.int(2, 180)} ${r.pick(['Hope Street', 'Grant Crescent', 'Barkly Parade', 'Wattle Avenue', 'Kingsway'])}`;
  const taken = when(r);
  doc.l('Australian Clinical Labs - PATHOLOGY REQUEST', 'Requesting practitioner: Dr M. Tran (Provider 2345671T), Western Family Clinic, 55 Paisley St Footscray VIC 3011  Ph (03) 9687 1122', '');
  doc.l(`PATIENT'S SURNAME (BLOCK LETTERS)${gap(r)}GIVEN NAMES${gap(r)}SEX`);
  doc.l(`${doc.p('name', upper(p.family))}${gap(r)}${doc.p('name', `${p.given} ${p.middle}`)}${gap(r)}${p.female ? 'F' : 'M'}`);
  doc.l(cells(r, 'Medicare No', `${doc.p('id', `${mc.slice(0, 4)} ${mc.slice(4, 9)} ${mc[9]}`)}`, 'IRN', String(irn), 'DOB', doc.p('dob', dmy(p.dob))));
  doc.l(`ADDRESS ${doc.p('address', upper(street))} ${doc.p('address', suburb[0])} ${suburb[1]} ${doc.p('address', suburb[2], true)}`);
  doc.l(`Phone ${doc.p('phone', r.pick([`04${r.digits(2, false)} ${r.digits(3, false)} ${r.digits(3, false)}`, `(03) 9${r.digits(3, false)} ${r.digits(4, false)}`, `04${r.digits(8, false)}`]))}    Patient episode ${doc.p('id', `${r.digits(2)}-${r.digits(7)}-${r.pick(['A', 'B', 'C'])}`)}`);
  doc.l(`Tests requested: FBE, ELFT, HbA1c, lipids (fasting)    Clinical notes: T2DM review${r.chance(0.5) ? ', ?Addison disease - fatigue, low Na' : ''}`);
  doc.l(`Collected ${dmy(taken)} 08:12    Bulk bill: Y    Private: N`, '', '--- CUMULATIVE REPORT ---');
  doc.l(`Name: ${doc.m(`${upper(p.family)}, ${upper(p.given)}`)}${gap(r)}Lab No. ${doc.p('id', `${r.int(26, 26)}-${r.digits(8)}`)}`);
  doc.l(`Date${tab}${D(dmy(when(r)))}${tab}${dmy(taken)}${tab}Units${tab}Range`);
  doc.c(`Sodium${tab}${r.int(128, 136)}${tab}${r.int(129, 137)}${tab}mmol/L${tab}(135-145)`, `Potassium${tab}4.6${tab}4.9${tab}mmol/L${tab}(3.5-5.2)`, `eGFR${tab}58${tab}54${tab}mL/min/1.73m2${tab}(>59)`, `HbA1c${tab}8.1${tab}7.4${tab}%${tab}(<6.5)`, `LDL-C${tab}3.1${tab}2.6${tab}mmol/L`);
  doc.c('Comment: HbA1c improving. Mild hyponatraemia; if clinically indicated, consider morning cortisol.');
}

// An Irish consultant's clinic letter to the GP.
function ppsn(r) {
  const d = r.digits(7, false);
  const sum = [...d].reduce((s, c, i) => s + Number(c) * (8 - i), 0);
  return `${d}${'WABCDEFGHIJKLMNOPQRSTUV'[sum % 23]}`;
}
function consultantLetterIE(r, doc) {
  const f = r.chance(0.5);
  const given = r.pick(f ? ['Aoife', 'Siobhan', 'Niamh', 'Grainne', 'Dawn', 'Hope'] : ['Ciarán', 'Padraig', 'Tadhg', 'Donal', 'Grant', 'Frank']);
  const family = r.pick(f ? ['Ní Bhriain', "O'Driscoll", 'Mc Grath', 'Wood', 'Bishop', 'Moss'] : ["O'Driscoll", 'Mac Carthaigh', 'Mc Grath', 'Wood', 'Bishop', 'Moss']);
  const p = { given, family, female: f, dob: birth(r, 1940, 1990) };
  const sibling = r.pick(['Orla', 'Bríd', 'Seán', 'Eamon', 'Mairéad']);
  const place = r.pick([
    [`${r.int(1, 60)} Ashgrove`, 'Ballincollig', 'Co. Cork', `P31 ${r.pick(['X2E4', 'KD78', 'W9H3'])}`],
    [`${r.int(1, 30)} Oakwood Lawn`, 'Carrigaline', 'Co. Cork', `P43 ${r.pick(['YT61', 'AC90', 'F2R5'])}`],
    [`Apt ${r.int(1, 40)} The Maltings`, 'Midleton', 'Co. Cork', `P25 ${r.pick(['HK22', 'E6N0', 'V8TX'])}`],
  ]);
  const mrn = r.digits(7, false);
  const seen = when(r);
  const title = f ? r.pick(['Ms', 'Mrs']) : 'Mr';
  doc.l('Department of Gastroenterology', 'Cork University Hospital, Wilton, Cork T12 DC4A', 'Secretary: 021 492 2000 ext 2412', '');
  doc.l(`Our ref: ${doc.p('id', `MRN ${mrn}`)}`, `Clinic date: ${dmy(seen)}`, `Typed: ${dmy(later(seen, 6))}`, '');
  doc.l('Dr Conor Hennessy', 'Bishopstown Medical Centre', 'Wilton Road', 'Cork', '');
  doc.l('Dear Conor,', '');
  const dobShown = r.pick([`${ordinal(p.dob.d)} ${monthNames.en[p.dob.m - 1]} ${p.dob.y}`, dmy(p.dob)]);
  doc.l(`Re: ${title} ${doc.p('name', `${given} ${family}`)}, ${doc.p('address', place[0])}, ${doc.p('address', place[1])}, ${place[2]}, ${doc.p('address', place[3], true)}. DOB: ${doc.p('dob', dobShown)}${r.chance(0.5) ? `. PPSN ${doc.p('id', ppsn(r))}` : ''}`, '');
  doc.l('Diagnosis:');
  doc.c(r.pick(["1. Crohn's disease, ileocolonic, Montreal A2 L3 B1", '1. Coeliac disease, poorly controlled', "1. Wilson's disease on zinc acetate"]), '2. Iron deficiency anaemia');
  doc.l('', `I reviewed ${doc.m(given)} today with ${f ? 'her' : 'his'} ${['Orla', 'Bríd', 'Mairéad'].includes(sibling) ? 'sister' : 'brother'} ${doc.p('name', sibling)}. ${title} ${doc.m(family)} reports ${r.int(3, 6)} loose motions a day and some weight loss. Examination was unremarkable apart from mild tenderness in the right iliac fossa.`);
  doc.l('', 'Bloods today:');
  doc.c(`Hb 10.9 g/dL (12.0-15.5), MCV 76 fL, ferritin 9 ug/L`, `CRP 24 mg/L (<5), albumin 36 g/L`, `Faecal calprotectin 840 ug/g (was 310 on ${D(dmy(when(r)))})`);
  doc.l('', `Plan: MR enterography and a course of IV iron. I will see ${doc.m(given)} again in eight weeks. ${doc.m(given)}'s mobile is ${doc.p('phone', `08${r.pick(['3', '5', '6', '7'])} ${r.digits(3, false)} ${r.digits(4, false)}`)} if the radiology department needs to reach ${f ? 'her' : 'him'}.`, '', 'Kind regards,', '', 'Prof. Deirdre Cullinane, MD FRCPI', 'Consultant Gastroenterologist');
}

// A US home health certification and plan of care, numbered boxes, patient and agency side by side.
function mbi(r) {
  const L = 'ACDEFGHJKMNPQRTUVWXY';
  const A = L + '0123456789';
  const c = (s) => s[r.int(0, s.length - 1)];
  return `${r.int(1, 9)}${c(L)}${c(A)}${r.int(0, 9)}-${c(L)}${c(A)}${r.int(0, 9)}-${c(L)}${c(L)}${r.int(0, 9)}${r.int(0, 9)}`;
}
function homeHealthPlanUS(r, doc) {
  const p = enPerson(r);
  p.dob = birth(r, 1932, 1956);
  const carer = enPerson(r, true, [p.given]);
  const city = r.pick([['Reynoldsburg', 'OH', '43068'], ['Dayton', 'OH', '45406'], ['Toledo', 'OH', '43609'], ['Akron', 'OH', '44305']]);
  const street = `${r.int(1000, 4999)} ${r.pick(['E Rich St', 'Bell Ave', 'King Ave', 'Summer Dr', 'Hope Ln'])}${r.chance(0.4) ? ` Apt ${r.int(1, 9)}${r.pick(['A', 'B', 'C'])}` : ''}`;
  const soc = when(r);
  const mi = p.middle[0];
  doc.l('HOME HEALTH CERTIFICATION AND PLAN OF CARE', '');
  doc.l(cells(r, "1. Patient's HI Claim No.", '2. Start Of Care Date', '3. Certification Period', '4. Medical Record No.', '5. Provider No.'));
  doc.l(cells(r, doc.p('id', mbi(r)), mdy(soc), `From: ${mdy(soc)} To: ${mdy({ d: Math.max(1, soc.d - 1), m: soc.m + 2, y: 2026 })}`, doc.p('id', `${r.pick(['HH', 'M'])}${r.digits(6)}`), '367123'));
  const w = 44;
  const two = (a, b) => `${a}${' '.repeat(Math.max(2, w - a.length))}${b}`;
  doc.l(two("6. Patient's Name and Address", "7. Provider's Name, Address and Telephone Number"));
  doc.l(two(doc.p('name', `${upper(p.family)}, ${upper(p.given)} ${mi}`), 'BUCKEYE VISITING NURSES LLC'));
  doc.l(two(doc.p('address', upper(street)), '2200 W FIFTH AVE STE 210'));
  doc.l(two(`${doc.p('address', upper(city[0]))}, ${city[1]} ${doc.p('address', city[2], true)}`, 'COLUMBUS, OH 43215  (614) 488-7000'));
  doc.l(cells(r, '8. Date of Birth', doc.p('dob', mdy(p.dob)), '9. Sex', p.female ? 'F' : 'M', '10. Medications: Dose/Frequency/Route (N)ew (C)hanged'));
  doc.l('    furosemide 40 mg PO daily (C); metoprolol succinate 25 mg PO daily; apixaban 5 mg PO BID', '');
  doc.l(cells(r, '11. ICD-10-CM', 'Principal Diagnosis', 'Date'));
  doc.c(`I50.32${tab}Chronic diastolic (congestive) heart failure${tab}${D(mdy(when(r)))}`);
  doc.l(cells(r, '12. ICD-10-CM', 'Surgical Procedure', 'Date'), cells(r, '13. ICD-10-CM', 'Other Pertinent Diagnoses', 'Date'));
  doc.c(`I48.91${tab}Atrial fibrillation`, `G20.A1${tab}${r.pick(["Parkinson's disease without dyskinesia", 'Parkinsonism, unspecified'])}`, `E11.9${tab}Type 2 diabetes mellitus without complications`);
  doc.l('18.A. Functional Limitations: endurance, ambulation    18.B. Activities Permitted: walker', '21. Orders for Discipline and Treatments:', 'SN 2w4, 1w4: assess cardiopulmonary status, weigh daily, notify MD of gain > 3 lb in 1 day', '');
  doc.c('Vital sign parameters: SBP > 160 or < 90; HR > 110 or < 50; SpO2 < 90%', `Labs ${D(mdy(when(r)))}: BNP 612 pg/mL, K 3.4 mmol/L, creatinine 1.4 mg/dL`);
  const rel = r.pick(['daughter', 'niece', 'neighbor']);
  doc.l(`22. Goals/Rehabilitation Potential/Discharge Plans: Pt lives alone; ${rel} ${doc.p('name', `${carer.given} ${carer.family}`)} ${doc.p('phone', usPhone(r, ['614', '380', '937']))} checks in daily and manages medications. Discharge when ${p.female ? 'Mrs' : 'Mr'} ${doc.m(casual(p.family))} is independent with weights.`);
  doc.l('', '23. Nurse\'s Signature and Date of Verbal SOC: Tamsin Oyelowo RN', '24. Physician\'s Name and Address: Ashok Venkataraman MD, 1492 E Broad St, Columbus OH 43205');
}

// An Ontario emergency-department record: the addressograph label stamped at the top, then the chart.
function emergencyRecordON(r, doc) {
  const p = enPerson(r);
  const nok = enPerson(r, !p.female, [p.given]);
  const body = r.digits(9);
  const hcn = `${body}${luhn(body)}`;
  const town = r.pick([['Lakefield', 'K0L'], ['Lindsay', 'K9V'], ['Cobourg', 'K9A'], ['Port Hope', 'L1A']]);
  const pc = `${town[1]} ${r.int(1, 9)}${r.pick(['B', 'M', 'X', 'R'])}${r.int(1, 9)}`;
  const street = `${r.int(10, 990)} ${r.pick(['Maple Cres', 'Rich Ave', 'Bell Blvd', 'Stone Ridge Rd', 'Parkhill Rd W'])}`;
  const seen = when(r);
  const dobShown = `${p.dob.y}/${upper(monthAbbrev('en', p.dob.m))}/${pad(p.dob.d)}`;
  doc.l(`${doc.p('name', `${upper(p.family)}, ${upper(p.given)} ${upper(p.middle)}`)}${gap(r)}MRN ${doc.p('id', `${r.pick(['P', 'E'])}${r.digits(7, false)}`)}`);
  doc.l(`${doc.p('dob', dobShown)}  ${ageOn(p.dob)}Y  ${p.female ? 'F' : 'M'}${gap(r)}HCN ${doc.p('id', `${hcn.slice(0, 4)} ${hcn.slice(4, 7)} ${hcn.slice(7)}`)} ${r.pick(['AB', 'KT', 'MZ'])}`);
  doc.l(doc.p('address', upper(street)), `${doc.p('address', upper(town[0]))} ON ${doc.p('address', pc, true)}`, doc.p('phone', usPhone(r, ['705', '905'])), `ENC ${doc.p('id', r.digits(10))}`, '');
  doc.l('Peterborough Regional Health Centre - Emergency Department Record', `Arrival ${iso(seen)} 14:22    CTAS 3    Mode: ambulance`);
  doc.l(`Next of kin: ${doc.p('name', `${nok.given} ${casual(nok.family)}`)}${gap(r)}Relationship: ${nok.female ? 'wife' : 'husband'}${gap(r)}Phone: ${doc.p('phone', usPhone(r, ['705', '289']))}`, '');
  doc.l('Chief complaint: right facial droop since waking');
  doc.l(`HPI: ${ageOn(p.dob)} y/o ${p.female ? 'woman' : 'man'} noticed drooling this morning. ${nok.female ? 'Wife' : 'Husband'} ${doc.m(nok.given)} drove ${p.female ? 'her' : 'him'} in. No limb weakness, no speech change.`);
  doc.c('Exam: R LMN facial palsy, forehead involved, House-Brackmann III', 'CT head: no acute intracranial abnormality', `Glucose 6.8 mmol/L, WBC 7.2, CRP 3`, 'Lyme serology sent');
  doc.l('Impression:');
  doc.c("Bell's palsy, right");
  doc.l(`Plan: prednisone 60 mg daily x 5 days then taper; eye care; follow up with family doctor in 1 week. Discussed with ${doc.m(p.given)} and ${doc.m(nok.given)}.`, '', 'Dr. Farah Siddiqui, Emergency Physician');
}

// An itemised statement from a US hospital, sent to the guarantor for a child's visit.
function hospitalStatementUS(r, doc) {
  const parent = enPerson(r);
  const f = r.chance(0.5);
  const kid = { given: r.pick(f ? ['Holly', 'Summer', 'Ruby', 'Hope', 'Penny'] : ['Chase', 'Drew', 'Robin', 'Grant', 'Hunter']), dob: birth(r, 2010, 2022) };
  const kidName = `${kid.given} ${parent.family}`;
  const city = r.pick([['Wolfforth', 'TX', '79382'], ['Amarillo', 'TX', '79109'], ['Midland', 'TX', '79705'], ['Odessa', 'TX', '79762']]);
  const street = `${r.int(1000, 9999)} ${r.pick(['Bell St', 'Ward Pkwy', 'Summer Ridge Dr', 'King Rd', 'Moss Creek Ln'])}`;
  const acct = r.digits(9);
  const dos = when(r);
  doc.l('COVENANT CHILDREN\'S HOSPITAL', '4015 22nd Place, Lubbock TX 79410', 'Billing questions: 806-725-0000  Mon-Fri 8am-5pm', '');
  doc.l(cells(r, 'STATEMENT DATE', 'ACCOUNT NUMBER', 'AMOUNT DUE'), cells(r, mdy(later(dos, 20)), doc.p('id', acct), '$486.20'), '');
  doc.l(doc.p('name', upper(`${parent.given} ${parent.middle[0]} ${parent.family}`)), doc.p('address', upper(street)), `${doc.p('address', upper(city[0]))} ${city[1]} ${doc.p('address', `${city[2]}-${r.digits(4, false)}`, true)}`, '');
  doc.l(cells(r, 'Guarantor:', doc.m(upper(`${parent.given} ${parent.middle[0]} ${parent.family}`)), 'Guarantor ID:', doc.p('id', r.digits(8))));
  doc.l(cells(r, 'Patient:', doc.p('name', upper(`${parent.family}, ${kid.given}`)), 'DOB:', doc.p('dob', mdy(kid.dob))));
  doc.l(cells(r, 'Primary insurance:', 'BLUECROSS BLUESHIELD OF TEXAS', 'Member ID:', doc.p('id', `${r.pick(['ZGD', 'XOJ', 'YUB'])}${r.digits(9)}`)));
  doc.l(cells(r, 'Subscriber:', doc.m(upper(`${parent.given} ${parent.family}`)), 'Relationship to patient:', parent.female ? 'Mother' : 'Father'), '');
  doc.l(`DATE${tab}CODE${tab}DESCRIPTION${tab}QTY${tab}CHARGES`);
  const d = D(mdy(dos));
  doc.c(`${d}${tab}99284${tab}ER VISIT LEVEL 4${tab}1${tab}1,842.00`, `${d}${tab}85025${tab}CBC W/AUTO DIFF WBC 14.2 K/uL${tab}1${tab}148.00`, `${d}${tab}87880${tab}STREP A ASSAY W/OPTIC - POSITIVE${tab}1${tab}96.00`, `${d}${tab}J0696${tab}CEFTRIAXONE SODIUM 250 MG${tab}2${tab}210.00`);
  doc.l(`${mdy(later(dos, 15))}${tab}${tab}INSURANCE PAYMENT${tab}${tab}-1,809.80`, '', `Your child ${doc.m(kid.given)} was seen in our emergency department. If you have questions about this bill, call us; to pay by phone have account ${doc.m(acct)} ready.`);
  doc.l('', 'Please detach and return the bottom portion with your payment.', '- - - - - - - - - - - - - - - - - - - - - - - - - - - -', `${doc.m(upper(`${parent.given} ${parent.middle[0]} ${parent.family}`))}${gap(r)}Acct ${doc.m(acct)}${gap(r)}Amount enclosed $______`);
  doc.l(`Phone on file: ${doc.p('phone', usPhone(r, ['806', '432']))}    Email: ${doc.p('email', `${ascii(parent.given)}.${ascii(parent.family)}${r.int(1, 99)}@${r.pick(['yahoo.com', 'gmail.com', 'outlook.com'])}`)}`);
}

// A hospital-to-care-home transfer letter (England), with next of kin and power of attorney.
function careHomeTransferUK(r, doc) {
  const p = enPerson(r, r.chance(0.6), ['Ward']);
  p.dob = birth(r, 1928, 1948);
  const known = p.female ? r.pick(['Peggy', 'Betty', 'Dot', 'Queenie']) : r.pick(['Bert', 'Sonny', 'Chalky', 'Reg']);
  const child = enPerson(r, r.chance(0.5), [p.given, known, 'Ward']);
  const married = r.chance(0.5) ? `${casual(p.family)}-${pickOther(r, ['Hughes', 'Clarke', 'Patel', 'Nolan'], p.family)}` : casual(p.family);
  const nhs = ids.nhs(r);
  const hosp = `${r.pick(['RJ', 'RK'])}${r.digits(6)}`;
  const town = r.pick([['Crowle', 'DN17'], ['Brigg', 'DN20'], ['Barton-upon-Humber', 'DN18'], ['Grimsby', 'DN32']]);
  doc.l('Northern Lincolnshire and Goole NHS Foundation Trust', 'Ward 22 (Care of the Elderly), Scunthorpe General Hospital, Cliff Gardens, Scunthorpe DN15 7BH', '', 'INTERAGENCY TRANSFER LETTER', '');
  doc.l('To: The Manager, Ashby Lodge Care Home, 14 Ashby High Street, Scunthorpe DN16 2RY', '');
  doc.l(`Resident's name${tab}${doc.p('name', `${p.given} ${p.middle} ${upper(p.family)}`)}${tab}Known as${tab}${doc.p('name', known)}`);
  doc.l(`Date of birth${tab}${doc.p('dob', enDob(r, p.dob))}${tab}NHS number${tab}${doc.p('id', nhsShown(nhs))}${tab}Hospital number${tab}${doc.p('id', hosp)}`);
  doc.l(`Previous address${tab}${doc.p('address', `${r.int(1, 80)} ${r.pick(['Frodingham Road', 'Cole Street', 'Bottesford Lane', 'Old Brumby Street'])}`)}, ${doc.p('address', town[0])} ${doc.p('address', `${town[1]} ${r.int(1, 9)}${r.pick(['AB', 'LT', 'QS', 'HW'])}`, true)}`);
  const rel = child.female ? 'daughter' : 'son';
  doc.l(`Next of kin${tab}${child.female ? 'Mrs' : 'Mr'} ${doc.p('name', `${child.given} ${married}`)} (${rel})${tab}${doc.p('phone', ukMobile(r))}`);
  doc.l(`LPA (health and welfare)${tab}${r.chance(0.5) ? `${doc.m(`${child.given} ${married}`)}, as above` : `${doc.p('name', `${pickOther(r, en.male, child.given, p.given)} ${casual(p.family)}`)} (${r.pick(['nephew', 'son'])}), ${doc.p('phone', `01724 ${r.digits(6, false)}`)}`}`, '');
  doc.l('Reason for admission: fall at home with long lie; found by neighbour.');
  doc.c("Diagnoses: delirium secondary to urinary infection, resolved; Parkinson's disease; vascular dementia", 'Sodium 134 mmol/L, urea 8.1 mmol/L, creatinine 102 umol/L', `MMSE 17/30 (was 21/30 on ${D(dmy(when(r)))})`, 'Waterlow score 16 (high risk), skin intact');
  doc.l('', `${doc.m(known)} likes to be called by that name and gets up early. ${doc.m(child.given)} visits most afternoons and would like to be phoned before any change to medication.`);
  doc.l(`${p.female ? 'She' : 'He'} has a DNACPR form (original travels with ${p.female ? 'her' : 'him'}).`, '', 'Completed by: Staff Nurse Agnieszka Wolak    Bleep 4417');
}

// ---------------------------------------------------------------- Portuguese
const ptNames = {
  female: ['Maria das Dores', 'Francisca', 'Luzia', 'Edileuza', 'Rosimeire', 'Benedita', 'Eliane', 'Lúcia Helena', 'Vera Lúcia', 'Ana Paula', 'Daiane', 'Joelma', 'Margarida', 'Esperança', 'Graciete'],
  male: ['José Carlos', 'Raimundo Nonato', 'Cleiton', 'Gilberto', 'Ademir', 'Josivaldo', 'Washington', 'Manoel', 'Severino', 'Rui', 'Domingos', 'Nuno', 'Anselmo', 'Vitorino', 'Evandro'],
  surname: ['Pereira', 'Ferreira', 'Ribeiro', 'Carvalho', 'Gomes', 'Martins', 'Vieira', 'Mendes', 'Castro', 'Pinto', 'Teixeira', 'Macedo', 'Siqueira', 'Figueiredo', 'Brandão', 'Leite', 'Sampaio', 'Falcão', 'Coelho', 'Rosário'],
};
function ptPerson(r, female = r.chance(0.55), not = []) {
  const a = pickOther(r, ptNames.surname, ...not);
  const b = pickOther(r, ptNames.surname, a, ...not);
  return { female, given: r.pick(female ? ptNames.female : ptNames.male), middle: a, family: b, dob: birth(r) };
}
const fullPt = (p, de = false) => `${p.given} ${de ? 'de ' : ''}${p.middle} ${p.family}`;
const cpfShown = (c) => `${c.slice(0, 3)}.${c.slice(3, 6)}.${c.slice(6, 9)}-${c.slice(9)}`;
const cnsShown = (c) => `${c.slice(0, 3)} ${c.slice(3, 7)} ${c.slice(7, 11)} ${c.slice(11)}`;
const brMobile = (r, ddd) => r.pick([`(${ddd}) 9${r.digits(4, false)}-${r.digits(4, false)}`, `(${ddd}) 9 ${r.digits(4, false)} ${r.digits(4, false)}`, `${ddd} 9${r.digits(8, false)}`, `(0${ddd}) 9${r.digits(4, false)}-${r.digits(4, false)}`]);
const ptDob = (r, dob) => r.pick([dmy(dob), `${dob.d} de ${monthNames.pt[dob.m - 1]} de ${dob.y}`, `${pad(dob.d)}/${monthAbbrev('pt', dob.m)}/${dob.y}`, dmy(dob, '.')]);

// A Brazilian dengue notification form (SINAN): numbered fields, the label above its value.
function notificacaoDengueBR(r, doc) {
  const p = ptPerson(r);
  const mother = ptPerson(r, true);
  mother.family = p.family;
  const place = r.pick([
    { uf: 'GO', ibge: '5201405', city: 'Aparecida de Goiânia', ddd: '62', cep: '749', bairro: 'Jardim Tiradentes', rua: 'Rua Tiradentes' },
    { uf: 'MG', ibge: '3143302', city: 'Montes Claros', ddd: '38', cep: '394', bairro: 'Major Prates', rua: 'Avenida Francisco Gaetani' },
    { uf: 'PE', ibge: '2607901', city: 'Jaboatão dos Guararapes', ddd: '81', cep: '540', bairro: 'Cavaleiro', rua: 'Rua Santa Luzia' },
    { uf: 'SP', ibge: '3549805', city: 'São José do Rio Preto', ddd: '17', cep: '150', bairro: 'Eldorado', rua: 'Rua Eurico Gaspar Dutra' },
  ]);
  const num = String(r.int(100, 2400));
  const compl = r.pick(['Casa 2', 'Fundos', `Apto ${r.int(11, 304)} Bl ${r.pick(['A', 'B', 'C'])}`, `Qd ${r.int(1, 40)} Lt ${r.int(1, 30)}`]);
  const cep = `${place.cep}${r.digits(2, false)}-${r.digits(3, false)}`;
  const sint = when(r);
  doc.l('República Federativa do Brasil - Ministério da Saúde', 'SINAN - SISTEMA DE INFORMAÇÃO DE AGRAVOS DE NOTIFICAÇÃO', 'FICHA DE INVESTIGAÇÃO  DENGUE E FEBRE DE CHIKUNGUNYA', '');
  doc.l(cells(r, '1 Tipo de Notificação', '2 - Individual'), cells(r, '3 Data da Notificação', dmy(later(sint, 2)), '4 UF', place.uf, '5 Município de Notificação  Código (IBGE)', place.ibge));
  doc.l('6 Unidade de Saúde (ou outra fonte notificadora)', 'UBS Dr. Osvaldo Cruz - CNES 2338424', '');
  doc.l(cells(r, '8 Nome do Paciente', '9 Data de Nascimento'));
  doc.l(cells(r, doc.p('name', upper(fullPt(p))), doc.p('dob', dmy(p.dob))));
  doc.l(cells(r, '10 (ou) Idade', `${ageOn(p.dob)} anos`, '11 Sexo', p.female ? 'F - Feminino' : 'M - Masculino', '12 Gestante', p.female ? '5 - Não' : '6 - Não se aplica', '13 Raça/Cor', r.pick(['1 - Branca', '4 - Parda', '2 - Preta'])));
  doc.l(cells(r, '15 Número do Cartão SUS', '16 Nome da mãe'));
  doc.l(cells(r, doc.p('id', cnsShown(ids.cns(r))), doc.p('name', upper(fullPt(mother)))));
  doc.l(cells(r, '17 UF', '18 Município de Residência', '19 Distrito'), cells(r, place.uf, doc.p('address', place.city), '-'));
  doc.l(cells(r, '20 Bairro', '21 Logradouro (rua, avenida,...)', '22 Número'));
  doc.l(cells(r, doc.p('address', place.bairro), doc.p('address', place.rua), doc.p('address', num, true)));
  doc.l(cells(r, '23 Complemento (apto., casa, ...)', '24 Geo campo 1'), cells(r, doc.p('address', compl, true), ''));
  doc.l(cells(r, '26 Ponto de Referência', '27 CEP'), cells(r, doc.p('address', `${r.pick(['Perto do', 'Em frente ao', 'Atrás do'])} ${r.pick(['Supermercado Bretas', 'Posto Ipiranga', 'Colégio Estadual Castelo Branco'])}`), doc.p('address', cep, true)));
  doc.l(cells(r, '28 (DDD) Telefone', doc.p('phone', brMobile(r, place.ddd)), '29 Zona', '1 - Urbana'), '');
  doc.l('Dados Clínicos e Laboratoriais', `33 Data da Investigação ${dmy(later(sint, 3))}`, `Data dos primeiros sintomas ${dmy(sint)}`);
  doc.c('Sinais clínicos: febre, cefaleia, mialgia, exantema, dor retroorbital', `NS1: Reagente (coleta ${D(dmy(later(sint, 1)))})`, `Sorologia IgM dengue: Não realizado`, 'Hematócrito 46 %  Plaquetas 82.000 /mm³  Leucócitos 2.900 /mm³');
  doc.l(`Prova do laço: ${r.pick(['positiva', 'negativa'])}    Classificação: Dengue com sinais de alarme`, '', 'Investigador: Enf. Cristiane Albuquerque  COREN-' + place.uf + ' 48211-ENF');
}

// A Brazilian mammography request (SISCAN) from a health unit in the Federal District; addresses of
// Brasília's planned quarters.
function requisicaoMamografiaDF(r, doc) {
  const p = ptPerson(r, true);
  p.dob = birth(r, 1952, 1986);
  const mother = ptPerson(r, true);
  const addr = r.pick([
    () => [`SQS ${r.pick(['308', '110', '214', '405'])} Bloco ${r.pick(['C', 'H', 'K'])} Apto ${r.int(101, 606)}`, 'Asa Sul', 'Brasília', `70${r.digits(3, false)}-${r.digits(3, false)}`],
    () => [`QNM ${r.int(1, 40)} Conjunto ${r.pick(['B', 'F', 'L'])} Casa ${r.int(1, 40)}`, 'Ceilândia Sul', 'Ceilândia', `72${r.digits(3, false)}-${r.digits(3, false)}`],
    () => [`Quadra ${r.int(1, 28)} Conjunto ${r.int(1, 20)} Lote ${r.int(1, 40)}`, 'Setor Leste', 'Gama', `72${r.digits(3, false)}-${r.digits(3, false)}`],
    () => [`QR ${r.int(100, 500)} Conjunto ${r.int(1, 30)} Casa ${r.int(1, 20)}`, 'Samambaia Norte', 'Samambaia', `72${r.digits(3, false)}-${r.digits(3, false)}`],
  ])();
  const cpf = ids.cpf(r);
  doc.l('SECRETARIA DE ESTADO DE SAÚDE DO DISTRITO FEDERAL', 'SISCAN - REQUISIÇÃO DE MAMOGRAFIA', 'Unidade requisitante: UBS 1 Cruzeiro - SRES Área Especial 1    (61) 2017-1145', '');
  doc.l('IDENTIFICAÇÃO DA PACIENTE');
  doc.l(`Cartão SUS${gap(r)}${doc.p('id', cnsShown(ids.cns(r)))}${gap(r)}CPF${gap(r)}${doc.p('id', cpfShown(cpf))}`);
  doc.l('Nome completo', doc.p('name', fullPt(p, r.chance(0.4))));
  doc.l(cells(r, 'Apelido', doc.p('name', r.pick(['Lena', 'Dora', 'Tina', 'Cida', 'Nega']))), cells(r, 'Data de nascimento', doc.p('dob', ptDob(r, p.dob)), 'Idade', String(ageOn(p.dob)), 'Escolaridade', 'Ensino médio'));
  doc.l(`Nome da mãe${gap(r)}${doc.p('name', fullPt(mother))}`);
  doc.l(cells(r, 'Logradouro', 'Bairro', 'Município', 'UF', 'CEP'));
  doc.l(cells(r, doc.p('address', addr[0]), doc.p('address', addr[1]), doc.p('address', addr[2]), 'DF', doc.p('address', addr[3], true)));
  doc.l(`Telefone ${doc.p('phone', brMobile(r, '61'))}${r.chance(0.5) ? ` / recado ${doc.p('phone', `(61) 3${r.digits(3, false)}-${r.digits(4, false)}`)}` : ''}`, '');
  doc.l('ANAMNESE');
  doc.c('Tem nódulo ou caroço na mama? Sim, mama esquerda QSE', 'Já fez mamografia alguma vez? Sim', `Última mamografia em ${D(String(r.int(2019, 2024)))}: BI-RADS 2`, 'Usa hormônio? Não    Fez radioterapia na mama? Não');
  doc.l('', 'Indicação: mamografia diagnóstica', `Data da solicitação: ${dmy(when(r))}    Médico solicitante: Dr. Henrique Saldanha CRM-DF 18233`);
}

// A Brazilian attendance declaration with the companion, everything in running text.
function declaracaoComparecimentoBR(r, doc) {
  const p = ptPerson(r);
  const comp = ptPerson(r, r.chance(0.7), [p.middle, p.family]);
  const place = r.pick([
    ['Rua Padre Anchieta', 'Centro', 'Curitiba', 'PR', '80', '41'],
    ['Avenida Sete de Setembro', 'Barra', 'Salvador', 'BA', '40', '71'],
    ['Rua Barão de Jaguara', 'Vila Industrial', 'Campinas', 'SP', '13', '19'],
    ['Travessa São Vicente', 'Umarizal', 'Belém', 'PA', '66', '91'],
  ]);
  const num = r.int(12, 1999);
  const cep = `${place[4]}${r.digits(3, false)}-${r.digits(3, false)}`;
  const day = when(r);
  const rg = ids.rg(r);
  doc.l('HOSPITAL SANTA CASA DE MISERICÓRDIA', 'Ambulatório de Especialidades - Endocrinologia', '');
  doc.l('DECLARAÇÃO DE COMPARECIMENTO', '');
  const o = p.female ? 'a' : 'o';
  const addrText = `${doc.p('address', `${place[0]}, nº ${num}`)}${r.chance(0.5) ? `, ${doc.p('address', `apto ${r.int(11, 902)}`, true)}` : ''}, bairro ${doc.p('address', place[1])}, ${place[2]}/${place[3]}, CEP ${doc.p('address', cep, true)}`;
  doc.l(
    `Declaro, para os devidos fins, que ${p.female ? 'a Sra.' : 'o Sr.'} ${doc.p('name', fullPt(p))}, portador${p.female ? 'a' : ''} do RG nº ${doc.p('id', `${rg.slice(0, 2)}.${rg.slice(2, 5)}.${rg.slice(5, 8)}-${rg.slice(8)}`)} e do CPF nº ${doc.p('id', cpfShown(ids.cpf(r)))}, residente e domiciliad${o} à ${addrText}, esteve neste serviço no dia ${dmy(day)}, das ${r.int(7, 9)}h às ${r.int(11, 12)}h, para consulta médica.`,
  );
  doc.l('', `Esteve acompanhad${o} por ${doc.p('name', fullPt(comp))}, ${comp.female ? r.pick(['filha', 'esposa', 'irmã']) : r.pick(['filho', 'marido', 'irmão'])} d${o} paciente, RG ${doc.p('id', `${r.digits(2)}.${r.digits(3, false)}.${r.digits(3, false)}-${r.int(0, 9)}`)}, que permaneceu durante todo o atendimento.`);
  doc.l('', 'CID-10 (autorizado pel' + o + ' paciente):');
  doc.c(r.pick(['E05.0 Doença de Graves', 'E27.1 Insuficiência adrenocortical primária (doença de Addison)', 'E83.0 Doença de Wilson']), `TSH 0,02 mUI/L (0,4 - 4,0)  T4 livre 3,1 ng/dL (0,9 - 1,8)`);
  doc.l('', `${place[2]}, ${day.d} de ${monthNames.pt[day.m - 1]} de 2026.`, '', 'Dra. Patrícia Nakamura Lobo', 'CRM 52.118    Endocrinologista', '', `Contato d${o} paciente: ${doc.p('phone', brMobile(r, place[5]))}`);
}

// A Brazilian home-care plan (Melhor em Casa): carer, address with reference point, labels in a table.
function atencaoDomiciliarBR(r, doc) {
  const p = ptPerson(r);
  p.dob = birth(r, 1930, 1955);
  const carer = ptPerson(r, true, [p.family]);
  const ddd = r.pick(['85', '88']);
  const city = r.pick([['Fortaleza', 'CE', '60'], ['Caucaia', 'CE', '61'], ['Maracanaú', 'CE', '61']]);
  const street = r.pick(['Rua Padre Cícero', 'Rua Dom Manuel', 'Avenida Bezerra de Menezes', 'Rua Monsenhor Tabosa', 'Travessa Esperança']);
  doc.l('PREFEITURA MUNICIPAL - SECRETARIA DE SAÚDE', 'Programa Melhor em Casa - EMAD 3', 'PLANO TERAPÊUTICO SINGULAR / ADMISSÃO NO SAD', '');
  doc.l(`Paciente:${tab}${doc.p('name', upper(fullPt(p)))}`);
  doc.l(cells(r, 'Nasc.', doc.p('dob', dmy(p.dob)), 'Idade', `${ageOn(p.dob)}a`, 'Prontuário', doc.p('id', r.digits(6))));
  doc.l(cells(r, 'CNS', doc.p('id', ids.cns(r))));
  doc.l('Endereço');
  doc.l(`${doc.p('address', street)}${r.pick([', ', ' nº ', ', nº '])}${doc.p('address', String(r.int(100, 3800)), true)}${r.chance(0.5) ? ` - ${doc.p('address', `casa ${r.int(2, 9)}`, true)}` : ''}`);
  doc.l(`${doc.p('address', r.pick(['Bom Jardim', 'Jangurussu', 'Messejana', 'Granja Portugal', 'Parque Potira']))} - ${doc.p('address', city[0])}/${city[1]} - ${doc.p('address', `${city[2]}${r.digits(3, false)}-${r.digits(3, false)}`, true)}`);
  doc.l(`Ref.: ${doc.p('address', r.pick(['próximo à Igreja São Pedro', 'ao lado do Mercadinho Irmãos Sousa', 'rua da Escola Estadual Justiniano de Serpa']))}`);
  doc.l(cells(r, 'Cuidador(a)', 'Parentesco', 'Contato'));
  doc.l(cells(r, doc.p('name', fullPt(carer)), r.pick(['Filha', 'Nora', 'Neta', 'Esposa']), doc.p('phone', brMobile(r, ddd))));
  doc.l(cells(r, 'Responsável legal', doc.p('name', `${pickOther(r, ptNames.male)} ${p.family}`), 'Tel.', doc.p('phone', brMobile(r, ddd))), '');
  doc.l('Diagnósticos e avaliação');
  doc.c('Sequela de AVC isquêmico, hemiparesia à direita', 'Lesão por pressão sacral estágio 3, 4 x 3 cm', `Albumina 2,9 g/dL; hemoglobina 10,4 g/dL (${D(dmy(when(r)))})`, 'Escala de Braden 11 (alto risco)');
  doc.l('', 'Plano de cuidados', `- Visita de enfermagem 3x/semana para curativo; orientar ${doc.m(carer.given)} sobre mudança de decúbito a cada 2 horas.`, `- Fisioterapia motora 2x/semana.`, '', 'Médica: Dra. Sulamita Ferraz  CRM-CE 10224');
}

// A Portuguese child-health record (saúde infantil) at a health centre: both parents, morada
// with andar and lado, código postal.
function saudeInfantilPT(r, doc) {
  const fam = r.pick(ptNames.surname);
  const f = r.chance(0.5);
  const child = { given: r.pick(f ? ['Leonor', 'Matilde', 'Benedita', 'Carolina', 'Esperança'] : ['Afonso', 'Duarte', 'Santiago', 'Tomás', 'Vicente']), dob: birth(r, 2019, 2024) };
  const mum = ptPerson(r, true);
  const dad = ptPerson(r, false);
  dad.family = fam;
  const childName = `${child.given} ${mum.family} ${fam}`;
  const street = r.pick(['Rua Sá da Bandeira', 'Avenida da República', 'Rua de Costa Cabral', 'Travessa do Carregal', 'Rua Dom João IV']);
  const town = r.pick([['4465', 'São Mamede de Infesta'], ['4400', 'Vila Nova de Gaia'], ['4200', 'Porto'], ['4460', 'Senhora da Hora']]);
  const lado = r.pick(['Esq.', 'Dto.', 'Frente', 'Trás']);
  doc.l('SNS - Serviço Nacional de Saúde', 'ULS de Matosinhos - USF Lagoa', 'Consulta de Saúde Infantil e Juvenil', '');
  doc.l(`Nome:${gap(r)}${doc.p('name', childName)}`);
  doc.l(`N.º Utente:${gap(r)}${doc.p('id', r.digits(9))}${gap(r)}Data Nasc.:${gap(r)}${doc.p('dob', ptDob(r, child.dob))}${gap(r)}Sexo:${gap(r)}${f ? 'F' : 'M'}`);
  doc.l(`Mãe:${gap(r)}${doc.p('name', fullPt(mum))}${gap(r)}Telem.:${gap(r)}${doc.p('phone', r.pick([`9${r.pick(['1', '2', '3', '6'])}${r.digits(1, false)} ${r.digits(3, false)} ${r.digits(3, false)}`, `+351 9${r.pick(['1', '2', '3', '6'])}${r.digits(7, false)}`]))}`);
  doc.l(`Pai:${gap(r)}${doc.p('name', `${dad.given} ${dad.middle} ${fam}`)}${gap(r)}Telem.:${gap(r)}${doc.p('phone', `9${r.pick(['1', '2', '3', '6'])}${r.digits(7, false)}`)}`);
  const morada = `${street}, n.º ${r.int(1, 480)}, ${r.int(1, 8)}.º ${lado}`;
  doc.l('Morada:', `   ${doc.p('address', morada)}`, `   ${doc.p('address', `${town[0]}-${r.digits(3, false)}`, true)} ${doc.p('address', town[1])}`, '');
  doc.l(`Exame global de saúde - ${r.pick(['2 anos', '4 anos', '5 anos'])}`);
  doc.c('Peso 16,8 kg (P50)   Estatura 104 cm (P50-85)   IMC 15,5 kg/m2', 'Perímetro cefálico 50 cm', 'Acuidade visual: OD 10/10, OE 8/10', 'Teste de Denver: sem alterações', `Hemoglobina 11,2 g/dL (${D(dmy(when(r)))})`);
  doc.l('', 'Vacinação (PNV): atualizada', `Observações: ${doc.m(child.given)} frequenta o jardim de infância. A mãe refere roncopatia; pedida consulta de ORL.`, '', 'Enf.ª Rosa Magalhães   Dr. Tiago Brás (Médico de Família)');
}

// A Portuguese occupational-health fitness record (ficha de aptidão) with the worker's NISS and NIF.
function nissPT(r) {
  const body = String(r.int(1, 2)) + r.digits(9, false);
  const w = [29, 23, 19, 17, 13, 11, 7, 5, 3, 2];
  const sum = [...body].reduce((s, d, i) => s + Number(d) * w[i], 0);
  return body + String(9 - (sum % 10));
}
function fichaAptidaoPT(r, doc) {
  const p = ptPerson(r);
  p.dob = birth(r, 1965, 2004);
  const town = r.pick([['2700', 'Amadora'], ['2735', 'Cacém'], ['2790', 'Carnaxide'], ['2610', 'Alfragide'], ['1675', 'Pontinha']]);
  const street = r.pick(['Rua Elias Garcia', 'Avenida Conde de Castro Guimarães', 'Rua Luís de Camões', 'Praceta Fernando Pessoa']);
  doc.l('SAÚDE OCUPACIONAL LDA - Serviço Externo de Saúde do Trabalho', 'Av. Eng. Duarte Pacheco, 26, 1070-110 Lisboa    Tel. 213 870 440', '');
  doc.l('FICHA DE APTIDÃO PARA O TRABALHO', '');
  doc.l('Empresa: Transportes Rodoviários do Oeste, S.A.    NIPC 502 417 936    Estabelecimento: Sede');
  doc.l(`Nome do trabalhador${gap(r)}${doc.p('name', fullPt(p, r.chance(0.3)))}`);
  doc.l(cells(r, 'Data de nascimento', doc.p('dob', ptDob(r, p.dob)), 'Sexo', p.female ? 'F' : 'M', 'Nacionalidade', 'Portuguesa'));
  doc.l(cells(r, 'N.º Seg. Social', doc.p('id', nissPT(r)), 'NIF', doc.p('id', ids.nif(r))));
  const flat = r.pick([`${r.int(1, 12)}.º Esq.`, `${r.int(1, 12)}.º Dto.`, 'R/C Dto.', `${r.int(1, 9)}.º B`]);
  doc.l(`Morada${gap(r)}${doc.p('address', `${street}, ${r.int(1, 220)}, ${flat}`)}${gap(r)}Código postal${gap(r)}${doc.p('address', `${town[0]}-${r.digits(3, false)}`, true)} ${doc.p('address', town[1])}`);
  doc.l(`Categoria profissional: Motorista de pesados${gap(r)}Posto: Distribuição`, '');
  doc.l(`Tipo de exame: ${r.pick(['Periódico', 'Admissão', 'Ocasional - regresso após ausência superior a 30 dias'])}${gap(r)}Data: ${dmy(when(r))}`);
  doc.c('Acuidade visual OD 10/10 OE 9/10 (com correção)', 'Audiograma: perda ligeira bilateral nas altas frequências', 'Tensão arterial 138/86 mmHg', 'Glicemia capilar 112 mg/dL', `Espirometria (${D(dmy(when(r)))}): FEV1/FVC 0,78`);
  doc.l('Resultado: APTO CONDICIONALMENTE - uso obrigatório de correção ótica na condução.', `Outras funções que devem ser desempenhadas pelo trabalhador ${doc.m(p.given.split(' ')[0])}: nenhuma.`, '', 'O Médico do Trabalho: Dr. Artur Sequeira (Cédula Prof. 41228)', `Tomei conhecimento: ${'_'.repeat(20)}  Data ${dmy(when(r))}`);
}

// A treatment card from Angola or Mozambique (HIV follow-up), with the confidant named and reached.
function fichaTarvAOMZ(r, doc) {
  const angola = r.chance(0.5);
  const f = r.chance(0.6);
  const given = r.pick(f ? ['Esperança', 'Domingas', 'Celeste', 'Albertina', 'Felismina', 'Graça'] : ['Domingos', 'Inácio', 'Celestino', 'Armando', 'Zeferino', 'Bento']);
  const family = r.pick(angola ? ['Kiala', 'Mbala', 'Sebastião', 'Kassoma', 'Tchissola', 'Ngola'] : ['Macuácua', 'Chissano', 'Nhantumbo', 'Cossa', 'Mabunda', 'Sitoe']);
  const middle = r.pick(angola ? ['Manuel', 'António', 'João'] : ['Alberto', 'Ernesto', 'Fernando']);
  const conf = `${r.pick(['Rosa', 'Madalena', 'Francisco', 'Joaquim', 'Teresa'])} ${pickOther(r, angola ? ['Kiala', 'Mbala', 'Kassoma', 'Ngola'] : ['Chissano', 'Cossa', 'Mabunda', 'Sitoe'], family)}`;
  const dob = birth(r, 1970, 2002);
  const nid = `${angola ? '0' : ''}${r.digits(angola ? 4 : 2)}/${r.digits(2)}/${r.digits(5)}`;
  doc.l(angola ? 'REPÚBLICA DE ANGOLA - MINISTÉRIO DA SAÚDE' : 'REPÚBLICA DE MOÇAMBIQUE - MINISTÉRIO DA SAÚDE', angola ? 'Hospital Municipal do Cazenga - Serviço de Doenças Infecciosas' : 'Centro de Saúde de Chamanculo - Serviço TARV', 'FICHA CLÍNICA DE SEGUIMENTO TARV', '');
  doc.l(`NID${gap(r)}${doc.p('id', nid)}${gap(r)}Data de abertura: ${dmy(when(r))}`);
  doc.l(`Nome${gap(r)}${doc.p('name', `${given} ${middle} ${family}`)}`);
  doc.l(cells(r, 'Data de nascimento', doc.p('dob', ptDob(r, dob)), 'Sexo', f ? 'F' : 'M', 'Estado civil', r.pick(['Solteiro/a', 'Casado/a', 'União de facto'])));
  if (angola) {
    doc.l(`Endereço: ${doc.p('address', `Bairro ${r.pick(['Hoji-ya-Henda', 'Tala Hady', 'Palanca'])}`)}, ${doc.p('address', `Rua ${r.int(1, 30)}`, true)}, ${doc.p('address', `Casa nº ${r.int(100, 999)}`)}, Município ${doc.p('address', r.pick(['de Cacuaco', 'de Viana', 'do Sambizanga', 'do Rangel']))}, Província de Luanda`);
    doc.l(`Telefone${gap(r)}${doc.p('phone', `9${r.pick(['2', '3', '4'])}${r.digits(1, false)} ${r.digits(3, false)} ${r.digits(3, false)}`)}`);
  } else {
    doc.l(cells(r, 'Bairro', doc.p('address', r.pick(['Munhuana', 'Xipamanine', 'Aeroporto B', 'Malanga'])), 'Quarteirão', String(r.int(10, 49)), 'Casa nº', doc.p('address', String(r.int(100, 999)))));
    doc.l(cells(r, 'Distrito', 'KaMaxaquene', 'Cidade', 'Maputo'), `Ponto de referência: ${doc.p('address', r.pick(['atrás do Mercado Xipamanine', 'perto da Escola Primária Unidade 23', 'ao lado da Igreja Zione']))}`);
    doc.l(`Celular${gap(r)}${doc.p('phone', `8${r.pick(['2', '4', '5', '6', '7'])} ${r.digits(3, false)} ${r.digits(4, false)}`)}`);
  }
  doc.l(`Confidente${gap(r)}${doc.p('name', conf)} (${r.pick(['irmã', 'mãe', 'cunhado', 'tio'])})${gap(r)}Contacto${gap(r)}${doc.p('phone', angola ? `9${r.pick(['2', '3'])}${r.digits(7, false)}` : `84${r.digits(7, false)}`)}`, '');
  doc.l('Seguimento');
  doc.c(`Carga viral${tab}<50 cópias/mL${tab}${D(dmy(when(r)))}`, `CD4${tab}412 células/µL${tab}${D(dmy(when(r)))}`, 'Regime actual: TDF + 3TC + DTG', 'Peso 58 kg   TA 118/72 mmHg', 'Rastreio TB: negativo');
  doc.l(`Observações: ${doc.m(given)} vem sempre acompanhad${f ? 'a' : 'o'} pel${['Rosa', 'Madalena', 'Teresa'].includes(conf.split(' ')[0]) ? 'a' : 'o'} ${doc.m(conf.split(' ')[0])}. Boa adesão.`, '', 'Clínico: Dr. Edson Mucavele');
}

// ---------------------------------------------------------------- French
const frMobile = (r) => {
  const d = () => r.digits(2, false);
  return r.pick([`0${r.pick(['6', '7'])} ${d()} ${d()} ${d()} ${d()}`, `0${r.pick(['6', '7'])}.${d()}.${d()}.${d()}.${d()}`, `+33 (0)${r.pick(['6', '7'])} ${d()} ${d()} ${d()} ${d()}`, `0${r.pick(['6', '7'])}${d()}${d()}${d()}${d()}`]);
};
const frLong = (x) => `${x.d === 1 ? '1er' : x.d} ${monthNames.fr[x.m - 1]} ${x.y}`;
const nirShown = (n) => `${n[0]} ${n.slice(1, 3)} ${n.slice(3, 5)} ${n.slice(5, 7)} ${n.slice(7, 10)} ${n.slice(10, 13)} ${n.slice(13)}`;
const frNames = {
  female: ['Ginette', 'Maryvonne', 'Nadège', 'Josiane', 'Rose', 'Blanche', 'Aurore', 'Mireille', 'Solène', 'Gwenaëlle', 'Fatoumata', 'Yasmina', 'Capucine', 'Françoise', 'Ophélie'],
  male: ['Gilles', 'Yannick', 'Thierry', 'Loïc', 'Benoît', 'Florent', 'Hervé', 'Pascal', 'Baptiste', 'Mamadou', 'Karim', 'Aurélien', 'Clément', 'Joël', 'Fabrice'],
  surname: ['LEBLANC', 'LEGRAND', 'BOULANGER', 'MEUNIER', 'CHEVALIER', 'FONTAINE', 'MARCHAND', 'RENAUD', 'LACROIX', 'BRETON', 'LE GOFF', 'LE BIHAN', 'DE LA HAYE', 'DUPONT-MOREL', 'N\'DIAYE', 'BENSAÏD', 'ROUSSEL', 'PETITJEAN', 'LAMBERT', 'VASSEUR'],
};
const cap = (s) => s.toLowerCase().replace(/(^|[\s\-'’])(\p{L})/gu, (_, a, b) => a + b.toUpperCase()).replace(/^De La /u, 'de La ');
function frPerson(r, female = r.chance(0.55), not = []) {
  return { female, given: r.pick(female ? frNames.female : frNames.male), family: pickOther(r, frNames.surname, ...not), dob: birth(r) };
}

// A French sick-leave notice (avis d'arrêt de travail): the home address and the address where the
// patient can be visited, if another.
function arretTravailFR(r, doc) {
  const p = frPerson(r);
  p.dob = birth(r, 1962, 2004);
  const nir = ids.nir(r, p.dob, p.female);
  const town = r.pick([['35700', 'Thorigné-Fouillard'], ['35510', 'Cesson-Sévigné'], ['35650', 'Le Rheu'], ['35830', 'Betton'], ['35136', 'Saint-Jacques-de-la-Lande']]);
  const home = r.pick([
    () => `${r.int(1, 140)}${r.pick(['', ' bis', ' ter'])} ${r.pick(['rue de Fougères', 'boulevard de Vitré', 'avenue Gros-Malhon', 'allée Jules Verne'])}`,
    () => `Résidence ${r.pick(['Les Hortensias', 'Le Clos Saint-Martin', 'Beauséjour'])}, bât. ${r.pick(['A', 'B', 'C'])}, appt ${r.int(11, 48)}, ${r.int(1, 40)} ${r.pick(['rue Alphonse Guérin', 'square de Galicie'])}`,
  ])();
  const visit = r.chance(0.5);
  const start = when(r);
  doc.l('AVIS D\'ARRÊT DE TRAVAIL', 'Volet 3 - à conserver par l\'assuré(e)    cerfa', '');
  doc.l('IDENTIFICATION DE L\'ASSURÉ(E)');
  doc.l(cells(r, 'Nom', doc.p('name', p.family), 'Prénom', doc.p('name', p.given)));
  if (p.female && r.chance(0.5)) doc.l(cells(r, 'Nom de naissance (s\'il diffère)', doc.p('name', pickOther(r, frNames.surname, p.family))));
  doc.l(cells(r, 'N° d\'immatriculation', doc.p('id', r.chance(0.5) ? nirShown(nir) : nir)));
  doc.l('Adresse du domicile', doc.p('address', home), `${doc.p('address', town[0], true)} ${doc.p('address', town[1])}`);
  if (visit) {
    const other = r.pick([['Chez', 'sa fille'], ['Chez', 'sa mère'], ['Chez', 'son frère']]);
    const host = `${pickOther(r, frNames.female.concat(frNames.male), p.given)} ${pickOther(r, frNames.surname, p.family)}`;
    doc.l('Adresse où le malade peut être visité (si différente de l\'adresse du domicile)');
    doc.l(`${other[0]} ${doc.p('name', cap(host))} (${other[1]})`, doc.p('address', r.pick(['Lieu-dit La Bouexière', 'Hameau de Launay', `${r.int(1, 30)} le Haut Bois`])), `${doc.p('address', '35340', true)} ${doc.p('address', 'Liffré')}    Étage ${r.int(0, 3)}  Code d'accès ${r.digits(4)}`);
    doc.l(`Téléphone ${doc.p('phone', frMobile(r))}`);
  }
  doc.l('', 'PRESCRIPTION', `Arrêt de travail initial du ${dmy(start)} au ${dmy(later(start, r.int(5, 20)))} inclus`, 'Sorties autorisées : oui, sans restriction d\'horaire (motif médical : marche conseillée)');
  doc.l('Éléments d\'ordre médical justifiant l\'arrêt :');
  doc.c(r.pick(['Lombosciatique gauche L5 hyperalgique, Lasègue positif à 30°', 'Paralysie faciale périphérique (paralysie de Bell) droite', 'Poussée de maladie de Crohn, CRP 64 mg/L', 'Syndrome de Guillain-Barré, forme modérée']));
  doc.l('', 'Médecin : Dr Anne-Sophie Quéméner, médecin généraliste, 12 place Sainte-Anne, 35000 Rennes - RPPS 10101234567');
}

// A Belgian physiotherapy report to the GP (bilan de kinésithérapie), the patient in the "Concerne".
function bilanKineBE(r, doc) {
  const p = frPerson(r);
  const title = p.female ? r.pick(['Madame', 'Mme']) : r.pick(['Monsieur', 'M.']);
  const street = `${r.pick(['Rue de la Station', 'Avenue des Combattants', 'Chaussée de Louvain', 'Rue du Centre', 'Clos des Aubépines'])} ${r.int(1, 220)}${r.chance(0.5) ? ` bte ${r.int(1, 12)}` : ''}`;
  const town = r.pick([['1315', 'Incourt'], ['1340', 'Ottignies'], ['1348', 'Louvain-la-Neuve'], ['5030', 'Gembloux'], ['1370', 'Jodoigne']]);
  const order = pad(r.int(1, 499) * 2 - (p.female ? 0 : 1), 3);
  const body = `${pad(p.dob.y % 100)}${pad(p.dob.m)}${pad(p.dob.d)}${order}`;
  const c = 97 - Number(BigInt((p.dob.y >= 2000 ? '2' : '') + body) % 97n);
  const niss = `${body.slice(0, 2)}.${body.slice(2, 4)}.${body.slice(4, 6)}-${order}.${pad(c)}`;
  doc.l('Cabinet de kinésithérapie du Moulin', 'Rue du Moulin 8, 1457 Walhain - 010 65 43 21', '', '                                        Docteur Pierre-Yves Hermans', '                                        Place Alphonse Bosch 2', '                                        1300 Wavre', '');
  doc.l(`Walhain, le ${frLong(when(r))}`, '');
  doc.l(`Concerne : ${title} ${doc.p('name', `${cap(p.given)} ${p.family}`)}, né${p.female ? 'e' : ''} le ${doc.p('dob', r.pick([dmy(p.dob), frLong(p.dob)]))}`);
  doc.l(`           ${doc.p('address', street)}, ${doc.p('address', town[0], true)} ${doc.p('address', town[1])}${r.chance(0.5) ? ` - NISS ${doc.p('id', niss)}` : ''}`, '');
  doc.l('Cher Confrère,', '');
  const spouse = `${pickOther(r, p.female ? frNames.male : frNames.female)}`;
  doc.l(`Je vous remercie de m'avoir adressé ${title} ${doc.m(cap(p.family))} pour une rééducation après prothèse totale de genou droit. ${p.female ? 'Elle' : 'Il'} a bénéficié de ${r.int(12, 24)} séances, dont les premières à domicile ; ${p.female ? 'son mari' : 'son épouse'}, ${doc.p('name', spouse)}, l'y a aidé${p.female ? 'e' : ''} pour les exercices.`);
  doc.c('Flexion active du genou droit : 105° (70° au bilan initial)', 'Extension : -5°', 'Test Timed Up and Go : 11 s (24 s au départ)', 'Périmètre de marche : 1 km sans canne');
  doc.l('', `${doc.m(cap(p.given))} reste motivé${p.female ? 'e' : ''} et poursuivra les exercices seul${p.female ? 'e' : ''}. Je reste à votre disposition.`, '', 'Bien confraternellement,', 'Laurence Vandenbroucke, kinésithérapeute - INAMI 5-12345-67-527');
}

// A Geneva home-care request on leaving hospital: c/o addresses, the therapeutic representative.
function avsNumber(r) {
  const body = `756${r.digits(9, false)}`;
  const sum = [...body].reduce((s, c, i) => s + Number(c) * (i % 2 === 0 ? 1 : 3), 0);
  const n = body + ((10 - (sum % 10)) % 10);
  return `${n.slice(0, 3)}.${n.slice(3, 7)}.${n.slice(7, 11)}.${n.slice(11)}`;
}
function demandeSoinsGE(r, doc) {
  const p = frPerson(r);
  p.dob = birth(r, 1930, 1955);
  const rep = frPerson(r, r.chance(0.5), [p.family]);
  const careOf = r.chance(0.4);
  const addr = r.pick([
    [`Chemin de la Gravière ${r.int(1, 60)}`, '1227', 'Carouge'],
    [`Avenue de Thônex ${r.int(1, 90)}`, '1226', 'Thônex'],
    [`Route de Chancy ${r.int(1, 140)}`, '1213', 'Petit-Lancy'],
    [`Rue de la Prulay ${r.int(1, 40)}`, '1217', 'Meyrin'],
  ]);
  doc.l('Hôpitaux Universitaires de Genève - Service de médecine interne', 'Rue Gabrielle-Perret-Gentil 4, 1205 Genève', '', 'DEMANDE DE PRESTATIONS D\'AIDE ET DE SOINS À DOMICILE', '');
  doc.l(`Nom, prénom${tab}${doc.p('name', `${p.family} ${cap(p.given)}`)}`);
  doc.l(`Date de naissance${tab}${doc.p('dob', dmy(p.dob, '.'))}${tab}N° AVS${tab}${doc.p('id', avsNumber(r))}`);
  doc.l('Adresse');
  if (careOf) doc.l(`c/o ${doc.p('name', `${cap(rep.given)} ${cap(rep.family)}`)}`);
  doc.l(doc.p('address', addr[0]), `${doc.p('address', addr[1], true)} ${doc.p('address', addr[2])}`);
  doc.l(`Étage ${r.int(1, 8)}, ascenseur ${r.pick(['oui', 'non'])}, code porte ${r.digits(4)}`);
  doc.l(`Tél. privé${tab}${doc.p('phone', `022 ${r.int(700, 799)} ${r.digits(2, false)} ${r.digits(2, false)}`)}${tab}Natel${tab}${doc.p('phone', `07${r.pick(['6', '8', '9'])} ${r.digits(3, false)} ${r.digits(2, false)} ${r.digits(2, false)}`)}`);
  doc.l(`Représentant thérapeutique${tab}${careOf ? doc.m(`${cap(rep.given)} ${cap(rep.family)}`) : doc.p('name', `${cap(rep.given)} ${cap(rep.family)}`)} (${rep.female ? 'fille' : 'fils'})${tab}${doc.p('phone', `07${r.pick(['6', '8', '9'])} ${r.digits(3, false)} ${r.digits(2, false)} ${r.digits(2, false)}`)}`);
  doc.l(`Assurance maladie${tab}${r.pick(['Assura', 'Groupe Mutuel', 'Helsana'])}${tab}N° d'assuré${tab}${doc.p('id', r.digits(8))}`, '');
  doc.l('Diagnostics');
  doc.c('Insuffisance cardiaque décompensée, FEVG 35 %', "Maladie d'Addison substituée", `NT-proBNP 3 120 ng/l à la sortie (8 900 ng/l le ${D(dmy(when(r), '.'))})`, 'Sodium 133 mmol/l, potassium 4,8 mmol/l');
  doc.l('Prestations demandées : soins infirmiers (pesée quotidienne, contrôle des œdèmes), aide au ménage 2 h/semaine, repas à domicile.', `Sortie prévue le ${dmy(when(r), '.')}. ${p.female ? 'Mme' : 'M.'} ${doc.m(cap(p.family))} vit ${careOf ? 'chez sa famille' : 'seul' + (p.female ? 'e' : '')}.`, '', 'Médecin responsable : Dr Thomas Perrenoud, chef de clinique');
}

// A Québec child vaccination record (carnet de vaccination) with RAMQ number and parents.
function carnetVaccinationQC(r, doc) {
  const fam = r.pick(['Tremblay', 'Gagnon', 'Roy', 'Côté', 'Bouchard', 'Gauthier', 'Morin', 'Ouellet']);
  const f = r.chance(0.5);
  const child = { given: r.pick(f ? ['Florence', 'Rosalie', 'Maëlle', 'Océane', 'Clémence'] : ['Félix', 'Édouard', 'Xavier', 'Mathis', 'Loïc']), dob: birth(r, 2019, 2024) };
  const mother = `${r.pick(['Marie-Ève', 'Geneviève', 'Mélanie', 'Stéphanie'])} ${r.pick(['Lavoie', 'Pelletier', 'Bélanger', 'Lévesque'])}`;
  const father = `${r.pick(['Jean-François', 'Maxime', 'Sébastien', 'Éric'])} ${fam}`;
  const up = ascii(fam).toUpperCase();
  const nam = `${up.slice(0, 3)}${ascii(child.given)[0].toUpperCase()} ${pad(child.dob.y % 100)}${pad(child.dob.m + (f ? 50 : 0))} ${pad(child.dob.d)}${r.digits(2, false)}`;
  const home = r.pick([
    [`${r.int(100, 9999)}, rue ${r.pick(['Saint-Charles', 'Grant', 'de Gentilly', 'Lafayette'])}${r.chance(0.5) ? `, app. ${r.int(1, 12)}` : ''}`, 'Longueuil', `J4${r.pick(['H', 'J', 'K'])} ${r.int(1, 9)}${r.pick(['H', 'K', 'T'])}${r.int(1, 9)}`],
    [`${r.int(100, 2999)}, ${r.pick(['4e Avenue', '18e Rue', 'boul. Lévesque'])}`, 'Laval', `H7${r.pick(['N', 'P', 'R'])} ${r.int(1, 9)}${r.pick(['A', 'C', 'R'])}${r.int(1, 9)}`],
  ]);
  doc.l('Gouvernement du Québec - CARNET DE VACCINATION', 'CLSC des Patriotes, 347, rue Duvernay, Beloeil (Québec) J3G 5S8 - 450 536-2572', '');
  doc.l('Nom de l\'enfant', doc.p('name', `${fam.toUpperCase()} ${child.given}`), '');
  doc.l(cells(r, 'Date de naissance (AAAA-MM-JJ)', 'No d\'assurance maladie', 'Sexe'));
  doc.l(cells(r, doc.p('dob', iso(child.dob)), doc.p('id', nam), f ? 'F' : 'M'));
  doc.l(cells(r, 'Mère', doc.p('name', mother), 'Père', doc.p('name', father)));
  doc.l(`Adresse : ${doc.p('address', home[0])}, ${doc.p('address', home[1])} (Québec) ${doc.p('address', home[2], true)}`);
  doc.l(`Téléphone : ${doc.p('phone', `${r.pick(['450', '579'])} ${r.int(200, 989)}-${r.digits(4, false)}`)}    Courriel : ${doc.p('email', `${ascii(mother.split(' ')[0])}.${ascii(mother.split(' ')[1])}@${r.pick(['videotron.ca', 'hotmail.com', 'gmail.com'])}`)}`, '');
  doc.l(`Date${tab}Vaccin${tab}Lot${tab}Site${tab}Vaccinateur`);
  const dose = (y) => D(iso({ d: r.int(1, 28), m: r.int(1, 12), y }));
  doc.c(`${dose(child.dob.y)}${tab}DCaT-HB-VPI-Hib (Infanrix hexa)${tab}A21CE${tab}Cuisse G${tab}${D('Inf. J. Beaulieu')}`, `${dose(child.dob.y + 1)}${tab}RRO-Var (Priorix-Tetra)${tab}L88PZ${tab}Bras D${tab}${D('Inf. J. Beaulieu')}`, `${dose(child.dob.y + 1)}${tab}Pneu-C-15 (Vaxneuvance)${tab}Y004512${tab}Cuisse D${tab}${D('Inf. M. Cyr')}`, `${dose(child.dob.y + 1)}${tab}Men-C-C${tab}N7731${tab}Bras G${tab}${D('Inf. M. Cyr')}`);
  doc.l('', 'Réactions : aucune.    Prochain rendez-vous : vaccins de 4-6 ans.');
}

// A West or North African antenatal card (carnet de santé de la mère): quarter, landmarks, husband.
function carnetMereAfrique(r, doc) {
  const country = r.pick(['CI', 'SN', 'MA']);
  const dob = birth(r, 1988, 2006);
  const ga = r.int(14, 34);
  if (country === 'CI') {
    const nom = r.pick(['KOUASSI', 'KONAN', 'YAO', 'COULIBALY', 'TOURÉ', 'BAMBA']);
    const prenoms = r.pick(['Affoué Henriette', 'Adjoua Rose', 'Aya Prisca', 'Mariam', 'Awa Grâce']);
    const mari = `${r.pick(['KOFFI', 'N\'GUESSAN', 'OUATTARA', 'KONÉ'])} ${r.pick(['Kouamé Serge', 'Yao Arsène', 'Ibrahim', 'Lassina'])}`;
    doc.l('RÉPUBLIQUE DE CÔTE D\'IVOIRE - Ministère de la Santé, de l\'Hygiène Publique et de la CMU', 'CARNET DE SANTÉ DE LA MÈRE', 'Formation sanitaire : FSU Com d\'Abobo-Avocatier', '');
    doc.l(`Nom : ${doc.p('name', nom)}${gap(r)}Prénoms : ${doc.p('name', prenoms)}`);
    doc.l(`Née le : ${doc.p('dob', dmy(dob))}${gap(r)}N° CMU : ${doc.p('id', r.digits(12))}`);
    doc.l(`Domicile : ${doc.p('address', `Yopougon ${r.pick(['Niangon Nord', 'Selmer', 'Sicogi', 'Koweït'])}`)}, ${doc.p('address', `lot ${r.int(100, 999)}, îlot ${r.int(10, 99)}`)}, ${doc.p('address', r.pick(['près de la pharmacie Bel Air', 'derrière le maquis Le Baobab', 'en face de l\'église Saint-Pierre']))}`);
    doc.l(`Contact : ${doc.p('phone', `${r.pick(['07', '05', '01'])} ${r.digits(2, false)} ${r.digits(2, false)} ${r.digits(2, false)} ${r.digits(2, false)}`)}`);
    doc.l(`Nom du mari / conjoint : ${doc.p('name', mari)}${gap(r)}Contact : ${doc.p('phone', `+225 ${r.pick(['07', '05'])} ${r.digits(2, false)} ${r.digits(2, false)} ${r.digits(2, false)} ${r.digits(2, false)}`)}`, '');
  } else if (country === 'SN') {
    const prenom = r.pick(['Fatou', 'Aminata', 'Khady', 'Ndèye Coumba', 'Mariama']);
    const nom = r.pick(['DIOP', 'NDIAYE', 'FALL', 'SARR', 'GUEYE', 'FAYE']);
    const mari = `${r.pick(['Moustapha', 'Ousmane', 'Cheikh Tidiane', 'Abdoulaye'])} ${r.pick(['SECK', 'MBAYE', 'CISSÉ', 'DIENG'])}`;
    doc.l('RÉPUBLIQUE DU SÉNÉGAL - Ministère de la Santé et de l\'Action sociale', 'CARNET DE SUIVI DE LA GROSSESSE', 'Poste de santé de Dieuppeul', '');
    doc.l(`Prénom et nom : ${doc.p('name', `${prenom} ${nom}`)}`);
    doc.l(`Date de naissance : ${doc.p('dob', frLong(dob))}${gap(r)}CNI : ${doc.p('id', `${r.int(1, 2)} ${r.digits(3)} ${r.digits(4)} ${r.digits(5)}`)}`);
    doc.l(`Adresse : ${doc.p('address', `Villa n° ${r.int(100, 999)}`)}, ${doc.p('address', r.pick(['Cité SOTIBA', 'HLM Grand Yoff', 'Arafat 2', 'Khar Yalla']))}, Dakar`);
    doc.l(`Tél. : ${doc.p('phone', `${r.pick(['77', '78', '76', '70'])} ${r.digits(3, false)} ${r.digits(2, false)} ${r.digits(2, false)}`)}${gap(r)}Époux : ${doc.p('name', mari)}`, '');
  } else {
    const prenom = r.pick(['Khadija', 'Fatima-Zahra', 'Salma', 'Naima', 'Hajar']);
    const nom = r.pick(['EL AMRANI', 'BENNANI', 'ALAOUI', 'TAZI', 'BOUKHRIS']);
    const mari = `${r.pick(['Youssef', 'Hicham', 'Mohamed', 'Rachid'])} ${r.pick(['OUAZZANI', 'CHRAIBI', 'LAHLOU', 'BERRADA'])}`;
    doc.l('ROYAUME DU MAROC - Ministère de la Santé et de la Protection Sociale', 'CARNET DE SANTÉ DE LA FEMME ENCEINTE', 'Centre de santé urbain Sidi Othmane', '');
    doc.l(`Nom et prénom : ${doc.p('name', `${nom} ${prenom}`)}${gap(r)}CIN : ${doc.p('id', `${r.pick(['BE', 'BK', 'BH', 'BJ'])}${r.digits(6)}`)}`);
    doc.l(`Date de naissance : ${doc.p('dob', dmy(dob))}`);
    doc.l(`Adresse : ${doc.p('address', `N° ${r.int(10, 99)} Rue ${r.int(10, 60)} ${r.pick(['Hay El Fida', 'Derb Moulay Cherif', 'Hay Sadri', 'Ain Sebaa'])}`)}, Casablanca`);
    doc.l(`GSM : ${doc.p('phone', `06 ${r.digits(2, false)} ${r.digits(2, false)} ${r.digits(2, false)} ${r.digits(2, false)}`)}${gap(r)}Nom du conjoint : ${doc.p('name', mari)}`, '');
  }
  doc.l(`Consultation prénatale n° ${r.int(2, 4)}    Âge gestationnel : ${ga} SA`);
  doc.c('Tension artérielle 11/7 cmHg', `Hauteur utérine ${ga - 4} cm`, 'Bruits du cœur fœtal : présents', `Hémoglobine 9,8 g/dl (${D(dmy(when(r)))})`, 'Groupe sanguin O Rhésus positif ; TPHA négatif ; test VIH négatif', 'Albuminurie : négative');
  doc.l('Prochain rendez-vous dans 4 semaines.', '', 'Sage-femme : Mme Clarisse Adjobi');
}

// A French hospital pathology request, the patient's half printed from the record, the report under it.
function anapathFR(r, doc) {
  const p = frPerson(r, r.chance(0.6));
  p.dob = birth(r, 1945, 1990);
  const naissance = p.female ? pickOther(r, frNames.surname, p.family) : p.family;
  const ipp = r.digits(9);
  const town = r.pick([['59260', 'Hellemmes'], ['59100', 'Roubaix'], ['59200', 'Tourcoing'], ['59650', 'Villeneuve-d\'Ascq'], ['59130', 'Lambersart']]);
  const street = `${r.int(1, 300)} ${r.pick(['rue de Lannoy', 'rue du Grand Chemin', 'avenue de la République', 'rue Pierre Legrand', 'résidence du Moulin, rue Jean Jaurès'])}`;
  doc.l('CHU de Lille - Institut de Pathologie', 'Boulevard du Professeur Jules Leclercq, 59037 Lille Cedex', '', 'DEMANDE D\'EXAMEN ANATOMO-CYTO-PATHOLOGIQUE', '');
  doc.l(cells(r, 'Nom de naissance', doc.p('name', naissance), 'Nom utilisé', doc.p('name', p.family)));
  doc.l(cells(r, 'Prénom(s) de naissance', doc.p('name', `${p.given} ${pickOther(r, p.female ? frNames.female : frNames.male, p.given)}`), 'Sexe', p.female ? 'F' : 'M'));
  doc.l(cells(r, 'Date de naissance', doc.p('dob', dmy(p.dob)), 'Lieu de naissance', doc.p('address', r.pick(['Armentières', 'Hazebrouck', 'Maubeuge', 'Douai']))));
  doc.l(cells(r, 'IPP', doc.p('id', ipp), 'N° de séjour', doc.p('id', r.digits(10))));
  doc.l(`Adresse ${doc.p('address', street)} ${doc.p('address', town[0], true)} ${doc.p('address', town[1])}${gap(r)}Tél ${doc.p('phone', frMobile(r))}`);
  doc.l('Service demandeur : Chirurgie digestive - Pr Olivier Degraeve    UF 2451', `Prélèvement du ${dmy(when(r))} à 10 h 40    Fixateur : formol 4 %`, '');
  doc.l('Renseignements cliniques : polype sigmoïdien de 18 mm, réséqué à l\'anse.', '', 'COMPTE RENDU');
  doc.l(`N° d'examen : 26-H-${r.digits(5)}`);
  doc.c('Macroscopie : fragment polypoïde de 18 x 12 mm, inclus en totalité', 'Adénome tubulo-villeux en dysplasie de haut grade', 'Limites de résection saines, marge de 2 mm', 'Absence de carcinome invasif');
  doc.l('', 'Pathologiste : Dr Claire Vanhoutte');
}

// ---------------------------------------------------------------- Spanish
const esNames = {
  female: ['María del Carmen', 'Rocío', 'Consuelo', 'Dolores', 'Esperanza', 'Rosario', 'Luz', 'Milagros', 'Guadalupe', 'Soledad', 'Amparo', 'Itziar'],
  male: ['José Antonio', 'Juan Carlos', 'Jesús', 'Ángel', 'Salvador', 'Domingo', 'Santiago', 'Leonel', 'Nahuel', 'Fermín', 'Iñaki', 'Rigoberto'],
  surname: ['Sánchez', 'Romero', 'Navarro', 'Delgado', 'Castillo', 'Moreno', 'Iglesias', 'Herrera', 'Campos', 'Vidal', 'León', 'Calvo', 'Prieto', 'Paz', 'Flores', 'Cordero', 'Del Río', 'De la Fuente'],
};
function esPerson(r, female = r.chance(0.55), not = []) {
  const a = pickOther(r, esNames.surname, ...not);
  return { female, given: r.pick(female ? esNames.female : esNames.male), first: a, second: pickOther(r, esNames.surname, a, ...not), dob: birth(r) };
}
const esDob = (r, dob) => r.pick([dmy(dob), `${dob.d} de ${monthNames.es[dob.m - 1]} de ${dob.y}`, `${pad(dob.d)}-${monthAbbrev('es', dob.m)}-${dob.y}`, dmy(dob, '-')]);

// A Spanish sick-leave notice (parte médico de baja por incapacidad temporal).
function parteBajaES(r, doc) {
  const p = esPerson(r);
  p.dob = birth(r, 1962, 2004);
  const place = r.pick([
    ['Calatayud', 'Zaragoza', '503', `C/ ${r.pick(['Dato', 'Río de la Plata', 'San Juan el Real'])}`],
    ['Utebo', 'Zaragoza', '501', `Avda. ${r.pick(['de Navarra', 'Buenos Aires'])}`],
    ['Jaca', 'Huesca', '227', `C/ ${r.pick(['Mayor', 'Ramón y Cajal', 'Echegaray'])}`],
    ['Monzón', 'Huesca', '224', `Pza. ${r.pick(['Aragón', 'Santo Domingo'])}`],
  ]);
  const dni = r.chance(0.8) ? ids.dni(r) : ids.nie(r);
  const start = when(r);
  doc.l('SERVICIO ARAGONÉS DE SALUD - Centro de Salud Delicias Sur', 'PARTE MÉDICO DE BAJA / ALTA DE INCAPACIDAD TEMPORAL', 'Ejemplar para el trabajador', '');
  doc.l('DATOS DEL TRABAJADOR');
  doc.l(cells(r, 'Apellidos', doc.p('name', `${upper(p.first)} ${upper(p.second)}`), 'Nombre', doc.p('name', upper(p.given))));
  doc.l(cells(r, 'DNI/NIE', doc.p('id', dni), 'Nº afiliación S.S.', doc.p('id', r.pick([ids.nuss(r), `${r.digits(2)}/${r.digits(8)}/${r.digits(2)}`]))));
  doc.l(cells(r, 'CIA', doc.p('id', `${r.pick(['ARGN', 'ARBR'])}${r.digits(12)}`), 'Fecha de nacimiento', doc.p('dob', esDob(r, p.dob))));
  const piso = r.pick([`${r.int(1, 9)}º ${r.pick(['A', 'B', 'C', 'D', 'Izda.', 'Dcha.'])}`, `Esc. ${r.int(1, 3)}, ${r.int(1, 9)}º ${r.int(1, 4)}ª`, 'Bajo']);
  doc.l(`Domicilio${gap(r)}${doc.p('address', `${place[3]}, ${r.int(1, 140)}, ${piso}`)}`);
  doc.l(cells(r, 'C.P.', doc.p('address', `${place[2]}${r.digits(2, false)}`, true), 'Localidad', doc.p('address', place[0]), 'Provincia', place[1]));
  doc.l(cells(r, 'Teléfono', doc.p('phone', r.pick([`6${r.digits(2, false)} ${r.digits(3, false)} ${r.digits(3, false)}`, `6${r.digits(8, false)}`, `976 ${r.digits(2, false)} ${r.digits(2, false)} ${r.digits(2, false)}`]))), '');
  doc.l(`Fecha de la baja: ${dmy(start)}    Contingencia: enfermedad común    Duración estimada: ${r.pick(['corta (5-30 días)', 'media (31-60 días)'])}`, `Fecha de la próxima revisión: ${dmy(later(start, 7))}`);
  doc.l('Diagnóstico:');
  doc.c(r.pick(['M54.16 Radiculopatía lumbar', 'G51.0 Parálisis de Bell', 'K50.90 Enfermedad de Crohn, sin complicaciones', 'E05.00 Enfermedad de Graves-Basedow']), `Hemograma: Hb 13,4 g/dL; PCR 28 mg/L (${D(dmy(later(start, 1)))})`);
  doc.l('Descripción de la limitación funcional: dolor que impide la bipedestación prolongada (puesto: reponedor).', '', 'Médico: Dra. Pilar Lasheras Oliván    Nº colegiado 50/12345', '');
  doc.l(`${p.female ? 'La trabajadora' : 'El trabajador'} ${doc.m(`${p.given} ${p.first}`)} debe entregar la copia a la empresa en el plazo de tres días.`);
}

// A Mexican laboratory order (IMSS) with the patient's CURP and NSS, the results under it.
function ordenLaboratorioMX(r, doc) {
  const p = esPerson(r);
  p.dob = birth(r, 1950, 2000);
  const curp = ids.curp(r, p.dob, p.female, { paternal: p.first.replace(/^(Del|De la) /u, ''), maternal: p.second.replace(/^(Del|De la) /u, ''), given: p.given.split(' ')[0] });
  const nss = ids.nssMx(r);
  const addr = r.pick([
    [`Calle ${r.pick(['Cuitláhuac', 'Fresno', 'Andador 14', 'Oriente 259'])} Mz ${r.int(1, 90)} Lt ${r.int(1, 40)}`, `Col. ${r.pick(['Santa Martha Acatitla', 'Desarrollo Urbano Quetzalcóatl', 'San Lorenzo Tezonco'])}`, 'Alcaldía Iztapalapa', `09${r.digits(3, false)}`],
    [`Av. ${r.pick(['Las Torres', 'Canal de Garay', 'Canal de Chalco'])} No. ${r.int(100, 9999)} Int. ${r.int(1, 30)}`, `Col. ${r.pick(['Los Reyes', 'La Nopalera', 'Zapotitla'])}`, 'Alcaldía Tláhuac', `13${r.digits(3, false)}`],
  ]);
  const fam = esPerson(r, r.chance(0.6), [p.first]);
  doc.l('INSTITUTO MEXICANO DEL SEGURO SOCIAL', 'Unidad de Medicina Familiar No. 31 Iztapalapa', 'SOLICITUD DE SERVICIOS DE LABORATORIO CLÍNICO (4-30-8)', '');
  doc.l(`NSS${gap(r)}${doc.p('id', `${nss.slice(0, 4)}-${nss.slice(4, 6)}-${nss.slice(6, 10)}-${nss[10]}`)}${gap(r)}Agregado médico${gap(r)}${p.female ? '2F' : '1M'}${p.dob.y}OR`);
  doc.l(`Nombre${gap(r)}${doc.p('name', `${upper(p.first)} ${upper(p.second)} ${upper(p.given)}`)}`);
  doc.l(cells(r, 'CURP', doc.p('id', curp), 'Edad', `${ageOn(p.dob)} años`, 'Sexo', p.female ? 'Mujer' : 'Hombre'));
  doc.l(`Domicilio: ${doc.p('address', addr[0])}, ${doc.p('address', addr[1])}, ${addr[2]}, C.P. ${doc.p('address', addr[3], true)}, Ciudad de México`);
  doc.l(`Tel. ${doc.p('phone', r.pick([`55 ${r.digits(4, false)} ${r.digits(4, false)}`, `(55) ${r.digits(4, false)}-${r.digits(4, false)}`, `55${r.digits(8, false)}`]))}    En caso de urgencia avisar a: ${doc.p('name', `${fam.given} ${fam.first}`)} (${fam.female ? 'hija' : 'hijo'}) ${doc.p('phone', `55 ${r.digits(4, false)} ${r.digits(4, false)}`)}`, '');
  doc.l(`Consultorio ${r.int(1, 20)} Turno ${r.pick(['Matutino', 'Vespertino'])}    Médico: Dr. Ulises Bracamontes Ortiz  Mat. 99371245`, `Fecha de toma: ${dmy(when(r))}`, '');
  doc.l(`ESTUDIO${tab}RESULTADO${tab}UNIDADES${tab}VALORES DE REFERENCIA`);
  doc.c(`Glucosa${tab}162${tab}mg/dL${tab}70 - 100`, `Hemoglobina glucosilada (HbA1c)${tab}8.4${tab}%${tab}4.0 - 5.6`, `Creatinina${tab}1.1${tab}mg/dL${tab}0.6 - 1.2`, `Colesterol total${tab}231${tab}mg/dL${tab}< 200`, `Triglicéridos${tab}288${tab}mg/dL${tab}< 150`, `Microalbuminuria${tab}45${tab}mg/L${tab}< 30`);
  doc.l('', 'QFB responsable: Q.F.B. Marisol Ayala Ruiz  Céd. Prof. 4412098');
}

// An Argentine prior authorisation for a practice (PAMI), with the affiliate's DNI and CUIL and the
// relative who takes care of the paperwork.
function cuil(r, female) {
  for (;;) {
    const prefix = female ? '27' : '20';
    const dni = String(r.int(4, 45)) + r.digits(6, false);
    const body = prefix + dni.padStart(8, '0');
    const w = [5, 4, 3, 2, 7, 6, 5, 4, 3, 2];
    const rest = [...body].reduce((s, c, i) => s + Number(c) * w[i], 0) % 11;
    const c = rest === 0 ? 0 : 11 - rest;
    if (c === 10) continue;
    return { dni: dni.padStart(8, '0'), cuil: `${prefix}-${dni.padStart(8, '0')}-${c}` };
  }
}
function autorizacionPAMI(r, doc) {
  const p = esPerson(r);
  p.dob = birth(r, 1936, 1958);
  const { dni, cuil: cuilNo } = cuil(r, p.female);
  const kin = esPerson(r, r.chance(0.5), [p.first]);
  const addr = r.pick([
    [`Av. Rivadavia ${r.int(1000, 9999)}, piso ${r.int(1, 12)} dto. ${r.pick(['A', 'B', 'C', 'D'])}`, 'Caballito', 'CABA', `C1406${r.pick(['GLP', 'GMA', 'FQB'])}`],
    [`Calle ${r.int(1, 70)} N° ${r.int(100, 1999)} e/ ${r.int(1, 30)} y ${r.int(31, 60)}`, 'La Plata', 'Buenos Aires', `B1900${r.pick(['AAB', 'BCD', 'CJQ'])}`],
    [`Bv. ${r.pick(['Oroño', 'Pellegrini', 'Avellaneda'])} ${r.int(100, 3999)}`, 'Rosario', 'Santa Fe', `S2000${r.pick(['DGK', 'BKM', 'FQR'])}`],
  ]);
  doc.l('INSTITUTO NACIONAL DE SERVICIOS SOCIALES PARA JUBILADOS Y PENSIONADOS - PAMI', 'ORDEN MÉDICA ELECTRÓNICA - SOLICITUD DE AUTORIZACIÓN DE PRÁCTICA', '');
  doc.l(`Afiliado: ${doc.p('name', `${upper(p.first)}, ${p.given}`)}`);
  doc.l(`N° de beneficio: ${doc.p('id', `${r.digits(12)}-${pad(r.int(0, 3))}`)}${gap(r)}DNI: ${doc.p('id', r.chance(0.5) ? `${Number(dni).toLocaleString('de-DE')}` : dni)}${gap(r)}CUIL: ${doc.p('id', cuilNo)}`);
  doc.l(`Fecha de nac.: ${doc.p('dob', esDob(r, p.dob))}${gap(r)}Edad: ${ageOn(p.dob)}`);
  doc.l(`Domicilio: ${doc.p('address', addr[0])} - ${doc.p('address', addr[1])} - ${addr[2]} (${doc.p('address', addr[3], true)})`);
  doc.l(`Teléfono: ${doc.p('phone', r.pick([`11 ${r.digits(4, false)}-${r.digits(4, false)}`, `(011) 15-${r.digits(4, false)}-${r.digits(4, false)}`, `+54 9 ${r.pick(['11', '221', '341'])} ${r.digits(3, false)}-${r.digits(4, false)}`]))}`);
  doc.l(`Familiar a cargo de los trámites: ${doc.p('name', `${kin.given} ${kin.first} ${kin.second}`)} (${kin.female ? 'hija' : 'hijo'}), DNI ${doc.p('id', `${r.int(20, 45)}.${r.digits(3, false)}.${r.digits(3, false)}`)}, cel. ${doc.p('phone', `11 ${r.digits(4, false)} ${r.digits(4, false)}`)}`, '');
  doc.l('Médico de cabecera: Dra. Verónica Szpilman  M.N. 98.231', 'Prestador: Centro de Diagnóstico Médico de Alta Complejidad', '');
  doc.l('Práctica solicitada: resonancia magnética de encéfalo con gadolinio (código 34.02.09)', 'Diagnóstico presuntivo:');
  doc.c(r.pick(['Enfermedad de Parkinson, deterioro cognitivo leve', 'Probable hidrocefalia normotensiva', 'Síndrome de Wilson - descartar compromiso de ganglios basales']), `Última creatinina: 1,0 mg/dL; filtrado glomerular 68 mL/min (${D(dmy(when(r)))})`, 'MMSE 24/30');
  doc.l('', `Fecha de emisión: ${dmy(when(r))}    Validez: 60 días`);
}

// An Andalusian nursing continuity-of-care report on discharge, with the main carer.
function continuidadCuidadosAN(r, doc) {
  const p = esPerson(r);
  p.dob = birth(r, 1930, 1955);
  const carer = esPerson(r, r.chance(0.75), [p.first]);
  const town = r.pick([['Dos Hermanas', '41700'], ['Alcalá de Guadaíra', '41500'], ['Utrera', '41710'], ['Mairena del Aljarafe', '41927']]);
  const street = r.pick([`Bda. ${r.pick(['Los Montecillos', 'Las Portadas', 'El Arenal'])}, Bloque ${r.int(1, 12)}, ${r.int(1, 4)}º ${r.pick(['A', 'B', 'C'])}`, `C/ ${r.pick(['Real Utrera', 'Virgen de los Reyes', 'Antonia Díaz'])} ${r.int(1, 90)}`]);
  doc.l('Servicio Andaluz de Salud - Hospital Universitario de Valme', 'INFORME DE CONTINUIDAD DE CUIDADOS AL ALTA (enfermería)', '');
  doc.l(`Paciente: ${doc.p('name', `${p.given} ${p.first} ${p.second}`)}`);
  doc.l(`NUHSA: ${doc.p('id', `AN${r.digits(10)}`)}${gap(r)}NHC: ${doc.p('id', r.digits(7))}${gap(r)}F. nac.: ${doc.p('dob', esDob(r, p.dob))}`);
  doc.l(`Domicilio: ${doc.p('address', street)} ${doc.p('address', town[1], true)} ${doc.p('address', town[0])} (Sevilla)`);
  doc.l(`Teléfonos de contacto: ${doc.p('phone', `95${r.int(4, 5)} ${r.digits(2, false)} ${r.digits(2, false)} ${r.digits(2, false)}`)} / ${doc.p('phone', `6${r.digits(2, false)} ${r.digits(2, false)} ${r.digits(2, false)} ${r.digits(2, false)}`)}`);
  doc.l(`Cuidador/a principal: ${doc.p('name', `${carer.given} ${carer.first}`)}${gap(r)}Parentesco: ${carer.female ? r.pick(['hija', 'nuera', 'esposa']) : r.pick(['hijo', 'yerno', 'esposo'])}`);
  doc.l(`Centro de salud de referencia: CS Doctor Fleming    Enfermera gestora de casos: Inmaculada Parejo`, '');
  doc.l('Diagnósticos médicos');
  doc.c('Neumonía por aspiración resuelta', 'Enfermedad de Alzheimer, fase moderada (GDS 5)', `Albúmina 2,8 g/dL; Hb 10,9 g/dL (${D(dmy(when(r)))})`);
  doc.l('Valoración al alta');
  doc.c('Índice de Barthel 35/100 (dependencia severa)', 'Escala de Braden 12', 'Test de Pfeiffer 7 errores', 'Úlcera por presión sacra categoría II, 2 x 2 cm');
  doc.l(`Recomendaciones: dieta túrmix con espesante; cambios posturales cada 3 horas. Se instruye a ${doc.m(carer.given)} en la cura de la úlcera.`, '', 'Enfermera responsable: Macarena Benjumea Ortiz');
}

// ---------------------------------------------------------------- Hindi
// Given names that are also words (आशा hope, किरण ray, कमल lotus, विजय victory), and a surname
// that is a word too (लाल red), which result lines use.
const hiNames = {
  female: [['रामवती', 'Ramvati'], ['आशा', 'Asha'], ['किरण', 'Kiran'], ['शांति', 'Shanti'], ['पुष्पा', 'Pushpa'], ['चंदा', 'Chanda'], ['रानी', 'Rani'], ['सुमन', 'Suman'], ['मीना', 'Meena'], ['फ़ातिमा', 'Fatima'], ['गुड्डी', 'Guddi'], ['सावित्री', 'Savitri']],
  male: [['कमल', 'Kamal'], ['विजय', 'Vijay'], ['बसंत', 'Basant'], ['मोहन', 'Mohan'], ['रामस्वरूप', 'Ramswaroop'], ['जगदीश', 'Jagdish'], ['सलीम', 'Salim'], ['बाबूलाल', 'Babulal'], ['दिनेश', 'Dinesh'], ['हरिओम', 'Hariom'], ['राकेश', 'Rakesh'], ['भगवान दास', 'Bhagwan Das']],
  family: [['लाल', 'Lal'], ['प्रजापति', 'Prajapati'], ['कुर्मी', 'Kurmi'], ['सेन', 'Sen'], ['तिवारी', 'Tiwari'], ['पटेल', 'Patel'], ['लोधी', 'Lodhi'], ['सिंह', 'Singh'], ['खान', 'Khan'], ['साहू', 'Sahu'], ['जाटव', 'Jatav'], ['दुबे', 'Dubey']],
};
function hiPerson(r, female = r.chance(0.5), not = []) {
  let g;
  do g = r.pick(female ? hiNames.female : hiNames.male);
  while (not.includes(g[0]));
  let f;
  do f = r.pick(hiNames.family);
  while (not.includes(f[0]));
  return { female, dev: g[0], lat: g[1], famDev: f[0], famLat: f[1], dob: birth(r) };
}
const inMobile = (r) => {
  const n = `${r.int(6, 9)}${r.digits(9, false)}`;
  return r.pick([n, `${n.slice(0, 5)} ${n.slice(5)}`, `+91 ${n.slice(0, 5)} ${n.slice(5)}`, `${n.slice(0, 5)}-${n.slice(5)}`]);
};
const aadhaarShown = (a) => `${a.slice(0, 4)} ${a.slice(4, 8)} ${a.slice(8)}`;
const hiDob = (r, dob) => r.pick([dmy(dob), dmy(dob, '-'), `${dob.d} ${monthNames.hi[dob.m - 1]} ${dob.y}`, `${pad(dob.d)}-${monthAbbrev('en', dob.m)}-${dob.y}`]);
const hiVillages = [['खजुरिया', 'रहली', 'सागर', '470227'], ['बरोदिया कलां', 'बंडा', 'सागर', '470335'], ['पिपरिया', 'गढ़ाकोटा', 'सागर', '470229'], ['मढ़िया', 'देवरी', 'सागर', '470226'], ['सेमरा', 'बीना', 'सागर', '470113']];

// An eye-camp registration slip for cataract surgery (Madhya Pradesh), village address by its parts.
function eyeCampHI(r, doc) {
  const p = hiPerson(r);
  p.dob = birth(r, 1942, 1968);
  const rel = hiPerson(r, false, [p.dev]);
  const v = r.pick(hiVillages);
  doc.l('राष्ट्रीय अंधत्व एवं अल्प दृष्टि नियंत्रण कार्यक्रम', 'नि:शुल्क नेत्र शिविर - सामुदायिक स्वास्थ्य केंद्र, रहली', 'मोतियाबिंद ऑपरेशन हेतु पंजीयन पर्ची', '');
  doc.l(`पंजीयन क्र.${gap(r)}${doc.p('id', `NC/${r.digits(4)}/26`)}${gap(r)}दिनांक ${dmy(when(r))}`);
  doc.l(`नाम${gap(r)}${p.female ? 'श्रीमती' : 'श्री'} ${doc.p('name', `${p.dev} ${p.famDev}`)}`);
  doc.l(`${p.female ? 'पति' : 'पिता'} का नाम${gap(r)}श्री ${doc.p('name', `${rel.dev} ${p.famDev}`)}`);
  doc.l(`आयु/लिंग${gap(r)}${ageOn(p.dob)} वर्ष / ${p.female ? 'स्त्री' : 'पुरुष'}${gap(r)}आधार नं.${gap(r)}${doc.p('id', aadhaarShown(ids.aadhaar(r)))}`);
  doc.l(cells(r, 'ग्राम', doc.p('address', v[0]), 'पोस्ट', doc.m(v[0]), 'तहसील', v[1], 'जिला', v[2]));
  doc.l(`मोबाइल${gap(r)}${doc.p('phone', inMobile(r))}${r.chance(0.5) ? ` (${r.pick(['बेटे का', 'बहू का', 'पड़ोसी का'])})` : ''}`, '');
  doc.l('नेत्र परीक्षण');
  doc.c('दृष्टि: दायीं आँख 6/60, बायीं आँख 6/18', 'निदान: दायीं आँख में परिपक्व मोतियाबिंद', 'आँख का दबाव (IOP): दायीं 16, बायीं 15 mmHg', 'रक्तचाप 150/90 mmHg', 'रक्त शर्करा (रैंडम) 168 mg/dL', 'लाल रक्त कोशिकाएं 3.9 मिलियन/µL, हीमोग्लोबिन 10.8 g/dL');
  doc.l('', `ऑपरेशन दिनांक: ${dmy(when(r))}    मरीज़ के साथ एक परिजन अवश्य आएं।`, 'नेत्र सहायक: अरविंद चौरसिया    नेत्र सर्जन: डॉ. एस. के. जैन');
}

// A medico-legal injury report (चोट परीक्षण प्रतिवेदन): the injured, the father, the village; the
// constable who brought him is a public official and not a private person.
function injuryReportHI(r, doc) {
  const p = hiPerson(r, r.chance(0.3));
  p.dob = birth(r, 1970, 2005);
  const father = hiPerson(r, false, [p.dev]);
  const v = r.pick(hiVillages);
  doc.l('कार्यालय चिकित्सा अधिकारी, सिविल अस्पताल बीना, जिला सागर (म.प्र.)', 'चोट परीक्षण प्रतिवेदन (MLC)', '');
  doc.l(`एम.एल.सी. क्र. ${doc.p('id', `${r.int(100, 999)}/26`)}${gap(r)}थाना: बीना    अपराध क्र. ${r.int(10, 300)}/26`);
  doc.l(`आहत का नाम ${doc.p('name', `${p.dev} ${p.famDev}`)} ${p.female ? 'पुत्री' : 'पुत्र'} ${doc.p('name', `${father.dev} ${p.famDev}`)}, उम्र ${ageOn(p.dob)} वर्ष, निवासी ग्राम ${doc.p('address', v[0])} तहसील ${v[1]}`);
  doc.l(`लाने वाले: आरक्षक क्र. 1142 श्री ओ. पी. राठौर, थाना बीना`, `पहचान चिह्न: ${r.pick(['बायें गाल पर काला तिल', 'दायें हाथ पर जलने का पुराना निशान', 'माथे पर कटे का पुराना निशान'])}`, '');
  doc.l(`आहत ${doc.m(p.dev)} ने बताया कि ${r.pick(['खेत के विवाद में', 'रास्ते में'])} लाठी से मारपीट हुई।`, '', 'चोटों का विवरण:');
  doc.c('1. कटा हुआ घाव 4 x 0.5 x 0.5 सेमी, सिर के दाहिने पार्श्व भाग पर, ताज़ा रक्तस्राव', '2. नीला पड़ा हुआ निशान 6 x 3 सेमी, बायीं बांह पर', '3. खरोंच 2 x 1 सेमी, दाहिने घुटने पर', 'एक्स-रे सिर: हड्डी में कोई टूट नहीं', 'राय: चोटें साधारण प्रकृति की, कठोर एवं भोथरी वस्तु से, 6 घंटे के भीतर की');
  doc.l('', `मोबाइल (परिजन): ${doc.p('phone', inMobile(r))}`, 'चिकित्सा अधिकारी: डॉ. नीलेश पाण्डेय');
}

// A private hospital's discharge summary in English and Hindi, the attendant named beside the patient.
function dischargeBilingualIN(r, doc) {
  const p = hiPerson(r);
  // S/o names the father, W/o the husband; a son or brother attends a man.
  const rel1 = hiPerson(r, false, [p.dev]);
  const att = p.female ? rel1 : hiPerson(r, false, [p.dev, rel1.dev]);
  const fam = p.famLat;
  const house = `H.No. ${r.int(1, 300)}/${r.int(1, 40)}, ${r.pick(['Gali No. 4', 'Ward No. 12', 'Lane 3'])}, ${r.pick(['Near Hanuman Mandir', 'Opp. Govt. School', 'Behind Petrol Pump'])}, ${r.pick(['Makronia', 'Tili', 'Gopalganj', 'Shanichari'])}`;
  const pin = `4700${r.pick(['01', '02', '04'])}`;
  const title = p.female ? r.pick(['Mrs.', 'Smt.', 'Smt']) : r.pick(['Mr.', 'Shri']);
  const rel = p.female ? 'W/o' : r.pick(['S/o', 'S/O']);
  const relName = `${rel1.lat} ${fam}`;
  doc.l('BHAGYODAY TIRTH HOSPITAL, SAGAR (M.P.)  Ph. 07582-237 000', 'DISCHARGE SUMMARY / छुट्टी सारांश', '');
  doc.l(`Patient Name: ${title} ${doc.p('name', `${p.lat} ${fam}`)} ${rel} ${p.female ? 'Shri ' : ''}${doc.p('name', relName)}${gap(r)}Age/Sex: ${ageOn(p.dob)} Y / ${p.female ? 'F' : 'M'}`);
  doc.l(`UHID: ${doc.p('id', `BTH${r.digits(7)}`)}${gap(r)}IP No.: ${doc.p('id', `IP/${r.digits(5)}/26`)}${gap(r)}Bed: ICU-${r.int(1, 12)}`);
  doc.l(`मरीज़ का नाम: ${doc.p('name', `${p.dev} ${p.famDev}`)}`);
  doc.l(`Address: ${doc.p('address', house)}, Sagar (M.P.) - ${doc.p('address', pin, true)}`);
  doc.l(`Attendant: ${p.female ? doc.m(att.lat) : doc.p('name', `${att.lat} ${fam}`)} (${p.female ? 'Husband' : r.pick(['Son', 'Brother'])})   Mob: ${doc.p('phone', inMobile(r))}`, '');
  const admit = when(r);
  doc.l(`DOA: ${dmy(admit)}    DOD: ${dmy(later(admit, r.int(3, 8)))}    Consultant: Dr. R. K. Agrawal (MD Medicine)`, '');
  doc.l('Diagnosis:');
  doc.c('Dengue fever with thrombocytopenia', "Background: Wilson's disease? (KF ring negative), under evaluation");
  doc.l('Investigations:');
  doc.c(`Platelet count 38,000 /cumm on admission, 1,12,000 /cumm on ${D(dmy(later(admit, 3)))}`, 'NS1 antigen: Positive', 'SGOT 142 U/L, SGPT 118 U/L', 'Hb 12.6 g/dL, PCV 41%');
  doc.l(`Course: ${title} ${doc.m(p.lat)} was managed with IV fluids and monitoring. ${p.female ? 'She' : 'He'} is being discharged in stable condition.`, `सलाह: ${doc.m(p.dev)} को भरपूर पानी पीना है, बुखार आने पर तुरंत संपर्क करें। ${doc.p('name', att.dev)} को प्लेटलेट रिपोर्ट 3 दिन बाद दिखानी है।`, '', 'Follow up after 7 days in OPD with CBC.');
}

// A disability certificate, almost all running text.
function disabilityCertHI(r, doc) {
  const p = hiPerson(r);
  p.dob = birth(r, 1975, 2012);
  const father = hiPerson(r, false, [p.dev]);
  const v = r.pick(hiVillages);
  const hon = p.female ? r.pick(['कुमारी', 'श्रीमती']) : 'श्री';
  const rel = p.female ? (hon === 'श्रीमती' ? 'पत्नी' : 'पुत्री') : 'पुत्र';
  doc.l('प्रारूप - IV  (नियम 18 (1) देखें)', 'दिव्यांगता प्रमाण पत्र', 'जिला मेडिकल बोर्ड, जिला चिकित्सालय सागर (म.प्र.)', '');
  doc.l(`प्रमाण पत्र क्र. ${doc.p('id', `MP${r.digits(2)}${r.digits(4)}${r.digits(7)}`)}${gap(r)}दिनांक ${dmy(when(r))}`, '');
  const kin = `${father.dev} ${p.famDev}`;
  doc.l(`प्रमाणित किया जाता है कि हमने ${hon} ${doc.p('name', `${p.dev} ${p.famDev}`)} ${rel} श्री ${doc.p('name', kin)}, जन्म तिथि ${doc.p('dob', hiDob(r, p.dob))}, आयु ${ageOn(p.dob)} वर्ष, निवासी मकान नं. ${doc.p('address', `${r.int(10, 250)}, वार्ड नं. ${r.int(1, 30)}`)}, ग्राम ${doc.p('address', v[0])}, तहसील ${v[1]}, जिला ${v[2]} (म.प्र.), पिन ${doc.p('address', v[3], true)}, आधार क्र. ${doc.p('id', ids.aadhaar(r))} का सावधानीपूर्वक परीक्षण किया है।`);
  doc.c('निदान: पोलियो का परिणाम (Post-polio residual paralysis), बायां निचला अंग', 'स्थायी चलन दिव्यांगता: 45 प्रतिशत (पैंतालीस प्रतिशत)');
  doc.l(`यह स्थिति स्थायी है तथा पुनर्मूल्यांकन की आवश्यकता नहीं है। ${doc.m(p.dev)} के हस्ताक्षर / अंगूठे का निशान: ________`, '', 'सदस्य: डॉ. ए. के. मिश्रा (अस्थि रोग)    सदस्य: डॉ. पी. त्रिपाठी    अध्यक्ष: सिविल सर्जन', `संपर्क: ${doc.p('phone', inMobile(r))}`);
}

// A maternity-benefit payment slip (जननी सुरक्षा योजना), with the mother's bank account; the ASHA
// worker is named as staff.
function jsySlipHI(r, doc) {
  const m = hiPerson(r, true, ['आशा']);
  m.dob = birth(r, 1996, 2006);
  const h = hiPerson(r, false, [m.dev]);
  const v = r.pick(hiVillages);
  const delivered = when(r);
  doc.l('जननी सुरक्षा योजना - भुगतान पर्ची', 'सामुदायिक स्वास्थ्य केंद्र गढ़ाकोटा, जिला सागर', '');
  doc.l(`हितग्राही का नाम: ${doc.p('name', `${m.dev} ${h.famDev}`)}${gap(r)}पति का नाम: ${doc.p('name', `${h.dev} ${h.famDev}`)}`);
  doc.l(`उम्र: ${ageOn(m.dob)} वर्ष${gap(r)}समग्र आईडी: ${doc.p('id', r.digits(9))}${gap(r)}MCTS/RCH आईडी: ${doc.p('id', `1${r.digits(11)}`)}`);
  doc.l(`पता: ग्राम ${doc.p('address', v[0])}, पोस्ट ${v[1]}, जिला ${v[2]}`);
  doc.l(`बैंक खाता क्र.: ${doc.p('id', r.digits(r.pick([11, 12, 14])))}${gap(r)}IFSC: SBIN00${r.digits(5)}${gap(r)}मोबाइल: ${doc.p('phone', inMobile(r))}`, '');
  doc.l(`प्रसव दिनांक: ${dmy(delivered)}    प्रसव का स्थान: संस्थागत (CHC)    प्रसव का प्रकार: सामान्य`);
  doc.c('शिशु का वज़न: 2.6 किलोग्राम', 'शिशु: जीवित, बालक', 'माँ का हीमोग्लोबिन (प्रसव पूर्व): 9.4 ग्राम/डीएल', `बीसीजी, ओपीवी-0, हेपेटाइटिस बी-0 दिए गए (${D(dmy(delivered))})`);
  doc.l(`भुगतान राशि: ₹1400 (DBT द्वारा)    आशा कार्यकर्ता: सुनीता अहिरवार    प्रेरक राशि: ₹600`, '', 'खंड चिकित्सा अधिकारी');
}

// An insurance cashless pre-authorisation request (TPA), English form filled for a Hindi-speaking family:
// the patient is the insured's dependant.
function preauthTPA(r, doc) {
  const insured = hiPerson(r, false);
  const p = hiPerson(r, r.chance(0.6), [insured.dev]);
  p.famLat = insured.famLat;
  p.famDev = insured.famDev;
  const relation = p.female ? r.pick(['Spouse', 'Daughter', 'Mother']) : r.pick(['Son', 'Father']);
  p.dob = relation === 'Son' || relation === 'Daughter' ? birth(r, 2000, 2015) : birth(r, 1950, 1990);
  const addr = `${r.pick(['Flat 302, Sai Residency', 'House No. 17', 'Plot 45-B', 'Qtr. No. C-12, Railway Colony'])}, ${r.pick(['Vijay Nagar', 'Kamal Nagar', 'Shanti Vihar', 'Asha Colony'])}`;
  const city = r.pick([['Dewas', 'MP', '4550'], ['Ujjain', 'MP', '4560'], ['Pithampur', 'MP', '4547']]);
  doc.l('REQUEST FOR CASHLESS HOSPITALISATION FOR HEALTH INSURANCE POLICY', 'TPA: Medi Assist India Pvt. Ltd.    Hospital: CHL Hospitals, Indore  0731-662 2222', '');
  doc.l('TO BE FILLED BY INSURED / PATIENT');
  doc.l(`a) Name of the patient: ${doc.p('name', `${p.lat} ${p.famLat}`)}${gap(r)}b) Gender: ${p.female ? 'Female' : 'Male'}${gap(r)}c) Age: ${ageOn(p.dob)}  d) DOB: ${doc.p('dob', dmy(p.dob))}`);
  doc.l(`e) Contact number: ${doc.p('phone', inMobile(r))}${gap(r)}f) Contact number of attending relative: ${doc.p('phone', inMobile(r))}`);
  doc.l(`g) Insured ID card no.: ${doc.p('id', `MA${r.digits(10)}`)}${gap(r)}h) Policy number / Name of corporate: ${doc.p('id', `${r.digits(4)}/${r.digits(8)}/00/000`)} / Larsen Engineering Ltd`);
  doc.l(`i) Employee ID: ${doc.p('id', `LE${r.digits(6)}`)}${gap(r)}j) Name of insured / proposer: ${doc.p('name', `${insured.lat} ${insured.famLat}`)}${gap(r)}Relation: ${relation}`);
  doc.l(`k) Current address: ${doc.p('address', addr)}, ${doc.p('address', city[0])} (${city[1]}) ${doc.p('address', `${city[2]}${r.digits(2, false)}`, true)}`, '');
  doc.l('TO BE FILLED BY THE TREATING DOCTOR / HOSPITAL', 'Name of treating doctor: Dr. Manish Porwal    Contact: 0731-662 2222 ext 415');
  doc.c('Nature of illness: acute abdominal pain, vomiting for 2 days', 'Relevant clinical findings: tenderness RIF, TLC 14,800/cumm, CRP 48 mg/L', 'USG abdomen: inflamed appendix 9 mm, no collection', 'Provisional diagnosis: acute appendicitis (ICD-10 K35.8)');
  doc.l('Proposed line of treatment: surgical - laparoscopic appendicectomy    Expected stay: 3 days    Estimated cost: Rs 85,000', '', `Declaration by patient / representative: signed ${doc.m(insured.lat)} ${doc.m(insured.famLat)}   Date ${dmy(when(r))}`);
}

// ---------------------------------------------------------------- Traditional Chinese (Taiwan, Hong Kong)
const twPeople = [
  ['林淑芬', 'LIN, SHU-FEN', true], ['陳冠宇', 'CHEN, KUAN-YU', false], ['黃志明', 'HUANG, CHIH-MING', false], ['張雅婷', 'CHANG, YA-TING', true],
  ['楊秀英', 'YANG, HSIU-YING', true], ['謝文雄', 'HSIEH, WEN-HSIUNG', false], ['洪美華', 'HUNG, MEI-HUA', true], ['郭俊傑', 'KUO, CHUN-CHIEH', false],
  ['曾麗珠', 'TSENG, LI-CHU', true], ['簡正義', 'CHIEN, CHENG-YI', false], ['司馬惠君', 'SZUMA, HUI-CHUN', true], ['賴建成', 'LAI, CHIEN-CHENG', false],
];
const hkPeople = [
  ['陳大文', 'CHAN', 'Tai Man', false], ['黃美玲', 'WONG', 'Mei Ling', true], ['李嘉欣', 'LEE', 'Ka Yan', true], ['張國榮', 'CHEUNG', 'Kwok Wing', false],
  ['劉德明', 'LAU', 'Tak Ming', false], ['吳淑儀', 'NG', 'Shuk Yee', true], ['周潤生', 'CHOW', 'Yun Sang', false], ['鄭秀文', 'CHENG', 'Sau Man', true],
];
const twPerson = (r, not = []) => {
  for (;;) {
    const x = r.pick(twPeople);
    if (!not.includes(x[0])) return { han: x[0], roman: x[1], female: x[2], dob: birth(r) };
  }
};
const hkPerson = (r, not = []) => {
  for (;;) {
    const x = r.pick(hkPeople);
    if (!not.includes(x[0])) return { han: x[0], family: x[1], given: x[2], female: x[3], dob: birth(r) };
  }
};
const roc = (x) => x.y - 1911;
const twMobile = (r) => r.pick([`09${r.digits(2, false)}-${r.digits(3, false)}-${r.digits(3, false)}`, `09${r.digits(8, false)}`, `09${r.digits(2, false)} ${r.digits(3, false)} ${r.digits(3, false)}`]);
const twAddr = (r) => {
  const a = r.pick([['彰化縣員林市', '中山路二段'], ['嘉義市西區', '民族路'], ['新竹縣竹北市', '光明六路'], ['宜蘭縣羅東鎮', '公正路'], ['屏東縣潮州鎮', '新生路']]);
  const lane = r.chance(0.5) ? `${r.int(2, 400)}巷` : '';
  return `${a[0]}${r.chance(0.4) ? `${r.pick(['大同', '仁愛', '中正'])}里${r.int(1, 30)}鄰` : ''}${a[1]}${lane}${r.int(1, 300)}號${r.chance(0.6) ? `${r.int(2, 15)}樓` : ''}`;
};
const hkMobile = (r) => `${r.pick(['5', '6', '9'])}${r.digits(3, false)} ${r.digits(4, false)}`;

// A Taiwanese surgical consent form: the patient and the relative who signs for them.
function surgeryConsentTW(r, doc) {
  const p = twPerson(r);
  const kin = twPerson(r, [p.han]);
  const rel = kin.female ? r.pick(['配偶', '長女', '母親']) : r.pick(['配偶', '長子', '胞兄']);
  doc.l('彰化基督教醫療財團法人彰化基督教醫院', '手術同意書', '');
  doc.l(`病人姓名：${doc.p('name', p.han)}　　出生日期：${doc.p('dob', r.pick([`民國${roc(p.dob)}年${p.dob.m}月${p.dob.d}日`, `${roc(p.dob)}年${pad(p.dob.m)}月${pad(p.dob.d)}日`, `${roc(p.dob)}/${pad(p.dob.m)}/${pad(p.dob.d)}`]))}　　病歷號碼：${doc.p('id', r.digits(8))}`);
  doc.l('一、擬實施之手術（以下由醫師填寫）');
  doc.c('1. 疾病名稱：右側股骨頸骨折', '2. 建議手術名稱：右側人工半髖關節置換術', '3. 建議手術原因：跌倒後右髖疼痛無法行走，X光顯示股骨頸移位性骨折', '術前檢查：血紅素 11.2 g/dL，INR 1.05，肌酸酐 0.9 mg/dL');
  doc.l('手術負責醫師：骨科　蔡明憲醫師', '');
  doc.l('二、病人之聲明', `${r.pick(['病人因意識不清', '病人年邁'])}，由${doc.m(kin.han)}代為簽署。`);
  doc.l(`立同意書人姓名：${doc.p('name', kin.han)}　　簽名：${doc.m(kin.han)}`);
  doc.l(`與病人之關係：${rel}　　身分證統一編號：${doc.p('id', ids.taiwan(r, kin.female))}`);
  doc.l(`住址：${doc.p('address', twAddr(r))}`);
  const home = r.chance(0.5) ? `　　${doc.p('phone', `(04)${r.int(7, 8)}${r.digits(3, false)}-${r.digits(4, false)}`)}` : '';
  doc.l(`電話：${doc.p('phone', twMobile(r))}${home}`);
  doc.l(`日期：中華民國115年${when(r).m}月${when(r).d}日`);
}

// A Taiwanese death certificate issued by a hospital, the applicant a relative.
function deathCertTW(r, doc) {
  const p = twPerson(r);
  p.dob = birth(r, 1930, 1960);
  const app = twPerson(r, [p.han]);
  doc.l('死亡證明書', '衛生福利部嘉義醫院', '');
  doc.l(`死亡者姓名${tab}${doc.p('name', p.han)}${tab}性別${tab}${p.female ? '女' : '男'}`);
  doc.l(`出生日期${tab}${doc.p('dob', `民國${roc(p.dob)}年${p.dob.m}月${p.dob.d}日`)}${tab}國民身分證統一編號${tab}${doc.p('id', ids.taiwan(r, p.female))}`);
  doc.l(`戶籍地址${tab}${doc.p('address', twAddr(r))}`);
  doc.l(`死亡日期：民國115年${when(r).m}月${when(r).d}日　上午${r.int(1, 11)}時${r.int(0, 59)}分　　死亡地點：本院內科加護病房`, '');
  doc.l('死亡原因');
  doc.c('甲、直接引起死亡之疾病或傷害：敗血性休克', '乙、（甲之原因）：肺炎', '丙、（乙之原因）：帕金森氏病', '其他對於死亡有影響之疾病或身體狀況：第二型糖尿病', '死亡方式：自然死');
  doc.l('', `申請人：${doc.p('name', app.han)}　　與死亡者關係：${app.female ? r.pick(['女', '配偶']) : r.pick(['子', '配偶'])}　　電話：${doc.p('phone', twMobile(r))}`, '醫師：王文彬（醫字第012345號）');
}

// A Hong Kong physiotherapy progress letter in English, the Chinese name beside the romanised one.
function physioLetterHK(r, doc) {
  const p = hkPerson(r);
  const title = p.female ? r.pick(['Ms', 'Mrs']) : 'Mr';
  const hkid = ids.hkid(r);
  doc.l('Kowloon Hospital - Physiotherapy Department', '147A Argyle Street, Kowloon  Tel: 3129 7111', '');
  doc.l('Dr. Ip Hoi Shan', 'Family Medicine Clinic', 'Kwun Tong Community Health Centre', '');
  doc.l(`Date: ${dmy(when(r))}`, '');
  doc.l(`Re: ${title} ${doc.p('name', `${p.family} ${p.given}`)} (${doc.p('name', p.han)})${gap(r)}HKID: ${doc.p('id', hkid)}${gap(r)}Ref No: ${doc.p('id', `PT${r.digits(7)}`)}`, '');
  doc.l('Dear Dr. Ip,', '');
  const fam = p.family[0] + p.family.slice(1).toLowerCase();
  doc.l(`Thank you for referring ${title} ${doc.m(fam)} for right frozen shoulder. ${p.female ? 'She' : 'He'} has attended ${r.int(6, 10)} sessions of physiotherapy. ${doc.m(p.given)} reports less night pain and ${p.female ? 'her' : 'his'} ${r.pick(['daughter', 'son', 'husband', 'wife'])} helps with the home exercise programme.`);
  doc.c('Shoulder flexion (active): 120 degrees, previously 85 degrees', 'External rotation: 30 degrees, previously 10 degrees', 'Pain score (NPRS): 3/10, previously 7/10', 'SPADI: 38%');
  doc.l(`We will continue treatment for another 4 weeks. ${title} ${doc.m(fam)} can be reached at ${doc.p('phone', hkMobile(r))}.`, '', 'Yours sincerely,', '', 'Fung Siu Kei', 'Physiotherapist I');
}

// A Taiwanese school health examination record, with the parent's name and contact.
function schoolHealthTW(r, doc) {
  const p = twPerson(r);
  p.dob = birth(r, 2013, 2019);
  const parent = twPerson(r, [p.han]);
  const surname = (x) => (x.startsWith('司馬') ? x.slice(0, 2) : x[0]);
  parent.han = `${surname(p.han)}${parent.han.slice(surname(parent.han).length)}`;
  doc.l('新竹縣竹北市博愛國民小學　學生健康檢查紀錄卡', '');
  doc.l(`學號${tab}${doc.p('id', r.digits(6))}${tab}班級${tab}${r.int(1, 6)}年${r.int(1, 9)}班${tab}座號${tab}${r.int(1, 30)}`);
  doc.l(`姓　　名${tab}${doc.p('name', p.han)}${tab}性別${tab}${r.chance(0.5) ? '男' : '女'}${tab}出生日期${tab}${doc.p('dob', `${roc(p.dob)}.${pad(p.dob.m)}.${pad(p.dob.d)}`)}`);
  doc.l(`身分證字號${tab}${doc.p('id', ids.taiwan(r, r.chance(0.5)))}`);
  doc.l(`家長姓名${tab}${doc.p('name', parent.han)}${tab}關係${tab}${parent.female ? '母' : '父'}${tab}聯絡電話${tab}${doc.p('phone', twMobile(r))}`);
  doc.l(`住址${tab}${doc.p('address', twAddr(r))}`, '');
  doc.l('檢查結果');
  doc.c(`身高${tab}132.5 公分`, `體重${tab}35.2 公斤`, `BMI${tab}20.1（過重）`, `視力${tab}右 0.5　左 0.6（裸視）`, `齲齒${tab}3 顆，建議就醫`, `尿液篩檢${tab}尿蛋白（-），潛血（-）`);
  doc.l('', '檢查醫療院所：東元綜合醫院　　護理師：范淑惠');
}

// A Hong Kong elderly health assessment report, with the emergency contact.
function elderlyAssessmentHK(r, doc) {
  const p = hkPerson(r);
  p.dob = birth(r, 1935, 1960);
  const kin = hkPerson(r, [p.han]);
  const estate = r.pick([
    () => `九龍深水埗${r.pick(['石硤尾邨美笙樓', '白田邨敬田樓', '南昌邨昌智樓'])}${r.int(3, 30)}樓${r.int(1, 40)}室`,
    () => `新界沙田${r.pick(['禾輋邨豐和樓', '瀝源邨福海樓'])}${r.int(3, 30)}樓${r.int(1, 40)}室`,
    () => `香港筲箕灣道${r.int(1, 400)}號${r.int(2, 20)}樓${r.pick(['A', 'B', 'C'])}座`,
  ])();
  doc.l('衞生署長者健康中心 (深水埗)　Elderly Health Centre', '長者健康評估報告 Health Assessment Report', '');
  doc.l(`姓名 Name：${doc.p('name', p.han)}　${doc.p('name', `${p.family} ${p.given}`)}`);
  doc.l(`身份證號碼 HKID：${doc.p('id', ids.hkid(r))}　　出生日期 DOB：${doc.p('dob', dmy(p.dob))}`);
  doc.l(`地址 Address：${doc.p('address', estate)}`);
  doc.l(`電話 Tel：${doc.p('phone', hkMobile(r))}`);
  doc.l(`緊急聯絡人：${doc.p('name', kin.han)}（${kin.female ? r.pick(['女兒', '媳婦']) : '兒子'}）　電話：${doc.p('phone', hkMobile(r))}`, '');
  doc.c('血壓 Blood pressure：148/86 mmHg', '空腹血糖 Fasting glucose：6.8 mmol/L', '總膽固醇 Total cholesterol：5.9 mmol/L', '體重指數 BMI：24.8', '簡短智能測驗 MMSE：26/30');
  doc.l('建議：減少鹽分攝取，三個月後覆檢血壓。', '', '醫生：譚詠詩醫生');
}

// ---------------------------------------------------------------- Simplified Chinese
const cnPeople = [['刘桂英', true], ['王建国', false], ['陈秀珍', true], ['杨志强', false], ['赵丽华', true], ['黄海波', false], ['周玉兰', true], ['吴国庆', false], ['徐春梅', true], ['孙德胜', false], ['诸葛丽', true], ['马军', false]];
const cnPerson = (r, not = []) => {
  for (;;) {
    const x = r.pick(cnPeople);
    if (!not.includes(x[0])) return { han: x[0], female: x[1], dob: birth(r) };
  }
};
const cnMobile = (r) => {
  const n = `1${r.pick(['37', '39', '52', '86', '89', '77'])}${r.digits(8, false)}`;
  return r.pick([n, `${n.slice(0, 3)} ${n.slice(3, 7)} ${n.slice(7)}`, `${n.slice(0, 3)}-${n.slice(3, 7)}-${n.slice(7)}`]);
};
const cnAddr = (r) =>
  r.pick([
    () => `浙江省温州市瑞安市${r.pick(['安阳街道', '玉海街道'])}${r.pick(['万松路', '罗阳大道'])}${r.int(1, 500)}号${r.int(1, 20)}幢${r.int(101, 1802)}室`,
    () => `安徽省阜阳市临泉县${r.pick(['城关镇', '杨桥镇'])}${r.pick(['大王庄村', '刘小寨村'])}${r.int(1, 12)}组${r.int(1, 80)}号`,
    () => `北京市朝阳区${r.pick(['望京街道', '劲松街道'])}${r.pick(['花家地西里', '农光里'])}${r.int(1, 20)}号楼${r.int(1, 6)}单元${r.int(101, 1502)}`,
  ])();

// A surgical informed-consent form: the relative signs as the patient's authorised agent.
function surgeryConsentCN(r, doc) {
  const p = cnPerson(r);
  const agent = cnPerson(r, [p.han]);
  const area = r.pick(['330381', '341221', '110105']);
  doc.l('温州医科大学附属第一医院', '手术知情同意书', '');
  doc.l(`患者姓名：${doc.p('name', p.han)}　性别：${p.female ? '女' : '男'}　年龄：${ageOn(p.dob)}岁　科室：普外科　床号：${r.int(1, 60)}　住院号：${doc.p('id', r.digits(8))}`);
  doc.c('术前诊断：胆囊结石伴慢性胆囊炎', '拟行手术：腹腔镜胆囊切除术', `术前检查：总胆红素 18.6 μmol/L，谷丙转氨酶 42 U/L（${D(iso(when(r)))}）`);
  doc.l('手术医师：郑海峰　　麻醉方式：全身麻醉', '');
  doc.l('患者授权委托：本人授权委托下列代理人代为签署本同意书。');
  doc.l(`被委托人（代理人）姓名：${doc.p('name', agent.han)}　与患者关系：${agent.female ? r.pick(['配偶', '女儿', '姐妹']) : r.pick(['配偶', '儿子', '兄弟'])}`);
  doc.l(`代理人身份证号：${doc.p('id', ids.shenfenzheng(r, agent.dob, agent.female, area))}`);
  doc.l(`联系电话：${doc.p('phone', cnMobile(r))}　　家庭住址：${doc.p('address', cnAddr(r))}`);
  doc.l(`患者签名：${doc.m(p.han)}　　代理人签名：${doc.m(agent.han)}　　日期：${iso(when(r))}`);
}

// A pathology examination request, the patient's lines on the request part, the diagnosis below.
function pathologyRequestCN(r, doc) {
  const p = cnPerson(r);
  doc.l('安徽医科大学第一附属医院　病理检查申请单', '');
  doc.l(`病理号：${doc.p('id', `B26-${r.digits(5)}`)}　　送检日期：${iso(when(r))}`);
  doc.l(`姓名${tab}${doc.p('name', p.han)}${tab}性别${tab}${p.female ? '女' : '男'}${tab}年龄${tab}${ageOn(p.dob)}${tab}门诊/住院号${tab}${doc.p('id', r.digits(7))}`);
  doc.l(`病区${tab}消化内科二病区${tab}床号${tab}${r.int(1, 50)}${tab}送检医生${tab}许志远`);
  doc.l(`联系电话${tab}${doc.p('phone', cnMobile(r))}${tab}住址${tab}${doc.p('address', cnAddr(r))}`, '');
  doc.l('标本名称：胃窦黏膜活检 3 块　　取材部位：胃窦小弯侧');
  doc.c('临床诊断：胃溃疡，幽门螺杆菌感染', '内镜所见：胃窦小弯侧溃疡 1.2 cm×1.0 cm，底覆白苔');
  doc.l('', '病理诊断：');
  doc.c('（胃窦）黏膜慢性活动性炎，伴肠上皮化生（轻度）', '未见异型增生及恶性证据', '免疫组化：Hp（+）');
  doc.l('', '诊断医师：钱文静');
}

// A maternal health booklet's first page: the woman, her husband, registered and current addresses.
function maternalBookletCN(r, doc) {
  let w = cnPerson(r);
  while (!w.female) w = cnPerson(r);
  w.dob = birth(r, 1990, 2003);
  let h = cnPerson(r, [w.han]);
  while (h.female) h = cnPerson(r, [w.han]);
  const area = r.pick(['330381', '341221', '110105']);
  doc.l('母子健康手册　孕产妇保健', '建册单位：临泉县妇幼保健院', '');
  doc.l(`孕妇姓名：${doc.p('name', w.han)}　　出生日期：${doc.p('dob', `${w.dob.y}年${w.dob.m}月${w.dob.d}日`)}　　民族：汉`);
  doc.l(`身份证号：${doc.p('id', ids.shenfenzheng(r, w.dob, true, area))}`);
  doc.l(`丈夫姓名：${doc.p('name', h.han)}　　联系电话：${doc.p('phone', cnMobile(r))}`);
  doc.l(`户籍地址：${doc.p('address', cnAddr(r))}`);
  doc.l(`现居住地址：${doc.p('address', cnAddr(r))}　　孕妇电话：${doc.p('phone', cnMobile(r))}`, '');
  doc.l(`末次月经：${iso(when(r))}　　孕次 2　产次 1`);
  doc.c('血红蛋白 108 g/L', '血型 O 型 Rh 阳性', '乙肝表面抗原 阴性　梅毒 阴性　HIV 阴性', `OGTT（${D(iso(when(r)))}）：空腹 5.3，1 小时 10.6，2 小时 8.2 mmol/L`, '唐氏综合征筛查：低风险');
  doc.l('', '建册医生：李春燕');
}

const templates = {
  en: [physioDischargeWales, dentalReferralScot, pathologyRequestAU, consultantLetterIE, homeHealthPlanUS, emergencyRecordON, hospitalStatementUS, careHomeTransferUK],
  fr: [arretTravailFR, bilanKineBE, demandeSoinsGE, carnetVaccinationQC, carnetMereAfrique, anapathFR],
  es: [parteBajaES, ordenLaboratorioMX, autorizacionPAMI, continuidadCuidadosAN],
  pt: [notificacaoDengueBR, requisicaoMamografiaDF, declaracaoComparecimentoBR, atencaoDomiciliarBR, saudeInfantilPT, fichaAptidaoPT, fichaTarvAOMZ],
  hi: [eyeCampHI, injuryReportHI, dischargeBilingualIN, disabilityCertHI, jsySlipHI, preauthTPA],
  'zh-CN': [surgeryConsentCN, pathologyRequestCN, maternalBookletCN],
  'zh-TW': [surgeryConsentTW, deathCertTW, physioLetterHK, schoolHealthTW, elderlyAssessmentHK],
};

export const generateReview4 = ({ seed = 73310529, perLanguage = 20 } = {}) => generateForms('review4', templates, { seed, perLanguage, Doc: CheckedDoc });

if (process.argv[1] === fileURLToPath(import.meta.url)) writeCorpusFromArgs('review4', generateReview4, { seed: 73310529, perLanguage: 20 });
