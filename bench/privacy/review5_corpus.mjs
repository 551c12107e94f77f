// A fifth review corpus for the privacy bench, written blind: its author saw none of the
// scrubber's rules or label tables, nor the tuning, first review and held-out corpora; only how a
// corpus is loaded and scored, and the second to fourth review sets (to write other documents than
// they hold). Tuners may read it and its misses
// (`build/bench/privacy/bench_privacy --misses build/bench/privacy/review5.json`); the held-out set
// stays unread. Each template is one kind of document of one country, laid out as it is printed
// there: dental claim forms and explanations of benefits, disability claim statements, parental
// and surgical consents, memory-clinic, screening and hospital letters, discharge summaries and
// instructions with a running page header, specialist referrals, death certificates and
// declarations, injury claims, vaccination, sick-leave, driving-licence, occupational, school and
// birth certificates, transport prescriptions, lab requests under an insurance sticker, radiology
// requests, home-support referrals, certificates of injuries, blood-bank requisitions, prenatal
// scan forms, small-lab reports, hospital bills, emergency records with a gum label, case front
// pages. Names stand without labels in addressee blocks, salutations, running text and page
// headers; in "Last, First Middle" and "SURNAME Given" order, as initials, with a maiden or social
// name, after honorifics and relation markers, in Han and romanised form; relatives, subscribers,
// informants, carers, employers who apply for a carer and people responsible for a patient are
// named beside the patient.
//
// Personal items are what identifies the patient or another private person (relatives, the
// insured or subscriber, informants, carers, parents). Clinicians, hospitals, laboratories,
// insurers, employers and their addresses and phones are not personal. Result lines must be kept
// whole, less any date they carry. Every report checks itself on the way out: with its personal
// items and their later mentions blanked, none of their fragments may be left (a form where even a
// perfect scrubber would leak is a fault of the form, not of the scrubber).
//
//   node bench/privacy/review5_corpus.mjs --out build/bench/privacy/review5.json [--per-language N] [--seed S]
import { fileURLToPath } from 'node:url';
import { ascii, CheckedDoc, generateForms, ids, luhn, mention, monthAbbrev, monthNames, ordinal, spare, unmark, verhoeff, writeCorpusFromArgs } from './corpus_common.mjs';

const pad = (n, w = 2) => String(n).padStart(w, '0');
// A date (or a clinician's name) inside a result line: it may go, the rest of the line must stay.
const D = spare;

const tab = '\t';
const gap = (r) => ' '.repeat(r.int(2, 8));
const cells = (r, ...xs) => xs.join(r.chance(0.5) ? tab : gap(r));
const birth = (r, lo = 1938, hi = 2004) => ({ d: r.int(1, 28), m: r.int(1, 12), y: r.int(lo, hi) });
const when = (r) => ({ d: r.int(1, 24), m: r.int(1, 3), y: 2026 });
const later = (x, n) => ({ ...x, d: Math.min(28, x.d + n) });
const before = (x, n) => ({ ...x, d: Math.max(1, x.d - n) });
const ageOn = (dob) => 2026 - dob.y - (dob.m > 2 ? 1 : 0);
const dmy = (x, sep = '/') => `${pad(x.d)}${sep}${pad(x.m)}${sep}${x.y}`;
const mdy = (x, lead = true) => (lead ? `${pad(x.m)}/${pad(x.d)}/${x.y}` : `${x.m}/${x.d}/${x.y}`);
const iso = (x) => `${x.y}-${pad(x.m)}-${pad(x.d)}`;
const upper = (s) => s.toUpperCase();
const pickOther = (r, list, ...not) => {
  for (;;) {
    const x = r.pick(list);
    if (!not.includes(x)) return x;
  }
};
// A two-column line as forms print them: the left cell padded to a fixed width.
const twoCols = (a, b, w = 46) => `${a}${' '.repeat(Math.max(2, w - unmark(a).length))}${b}`;

// ---------------------------------------------------------------- English
// Given names and surnames that are also words, prefixes and particles, double-barrelled names.
const en = {
  female: ['Rose', 'Hope', 'Faith', 'Ivy', 'Pearl', 'Iris', 'Hazel', 'Violet', 'Amber', 'Bethan', 'Sinéad', 'Niamh', 'Ngozi', 'Priya', 'Maureen', 'Doreen', 'Kayleigh', 'Shanice', 'Gail', 'Brenda'],
  male: ['Grant', 'Miles', 'Dean', 'Wade', 'Lance', 'Forrest', 'Hunter', 'Rhodri', 'Cormac', 'Eoin', 'Kwame', 'Tariq', 'Desmond', 'Trevor', 'Clifford', 'Norman', 'Duane', 'Gareth', 'Lyle', 'Royce'],
  middleF: ['May', 'Jane', 'Louise', 'Elizabeth', 'Siân', 'Marie'],
  middleM: ['Alan', 'James', 'Owen', 'Patrick', 'Lee', 'Dafydd'],
  surname: ['Bell', 'Hunt', 'Rich', 'King', 'Hope', 'Grant', 'Rose', 'Marsh', 'Fox', 'Swan', 'Little', 'Cook', 'Baker', 'Mason', 'Moon', "O'Neill", "O'Sullivan", 'McBride', 'MacLeod', 'Mackenzie', 'van der Merwe', 'de la Cruz', 'Ashby-Clarke', 'Lloyd-Davies', "D'Souza", 'Nwosu', 'Kowalczyk', 'Oyelaran', 'Pugh', 'Threlfall'],
};
function enPerson(r, female = r.chance(0.55), not = []) {
  const given = pickOther(r, female ? en.female : en.male, ...not);
  const family = pickOther(r, en.surname, given, ...not);
  return { female, given, middle: pickOther(r, female ? en.middleF : en.middleM, given), family, dob: birth(r) };
}
const enTitle = (r, p) => (p.female ? r.pick(['Mrs', 'Ms', 'Miss', 'Mrs.', 'Ms.']) : r.pick(['Mr', 'Mr.']));
// A surname as running text writes it, from the capitals a form printed.
const casual = (f) =>
  f
    .toLowerCase()
    .replace(/(^|[\s\-'’])(\p{L})/gu, (_, a, b) => a + b.toUpperCase())
    .replace(/^Mc(\p{L})/u, (_, a) => `Mc${a.toUpperCase()}`)
    .replace(/^Mac(\p{L})/u, (_, a) => `Mac${a.toUpperCase()}`)
    .replace(/^Van Der /u, 'van der ')
    .replace(/^De La /u, 'de la ');
const pron = (p) => (p.female ? { he: 'she', He: 'She', him: 'her', his: 'her' } : { he: 'he', He: 'He', him: 'him', his: 'his' });
const ukMobile = (r) => r.pick([`07${r.digits(3, false)} ${r.digits(6, false)}`, `07${r.digits(3, false)} ${r.digits(3, false)} ${r.digits(3, false)}`, `07${r.digits(9, false)}`, `+44 (0)7${r.digits(3, false)} ${r.digits(6, false)}`]);
const usPhone = (r, areas) => {
  const a = r.pick(areas);
  const x = `${r.int(201, 989)}`;
  const y = r.digits(4, false);
  return r.pick([`(${a}) ${x}-${y}`, `${a}-${x}-${y}`, `${a}.${x}.${y}`, `+1 ${a} ${x} ${y}`]);
};
const nhsShown = (n) => `${n.slice(0, 3)} ${n.slice(3, 6)} ${n.slice(6)}`;
const enDob = (r, dob) =>
  r.pick([dmy(dob), dmy(dob, '.'), `${dob.d} ${monthAbbrev('en', dob.m)} ${dob.y}`, `${dob.d} ${monthNames.en[dob.m - 1]} ${dob.y}`, `${ordinal(dob.d)} ${monthNames.en[dob.m - 1]} ${dob.y}`, `${pad(dob.d)}-${upper(monthAbbrev('en', dob.m))}-${dob.y}`]);
const usDob = (r, dob) => r.pick([mdy(dob), mdy(dob, false), `${monthNames.en[dob.m - 1]} ${dob.d}, ${dob.y}`, `${monthAbbrev('en', dob.m)} ${dob.d}, ${dob.y}`]);
const ssn = (r) => `${pad(r.int(1, 665), 3)}-${pad(r.int(1, 99))}-${pad(r.int(1, 9999), 4)}`;
const mail = (r, given, family, domains) =>
  r.pick([`${ascii(given)}.${ascii(family)}`, `${ascii(given)[0]}${ascii(family)}${r.int(1, 99)}`, `${ascii(family)}${ascii(given)}`, `${ascii(given)}${r.int(50, 99)}`]) + '@' + r.pick(domains);

// A US dental claim on the standard claim form: subscriber and patient in numbered boxes, the
// label above its value, "Last, First, Middle Initial" order, service lines by tooth.
function dentalClaimUS(r, doc) {
  const sub = enPerson(r);
  sub.dob = birth(r, 1960, 1990);
  const dependent = r.chance(0.6);
  const kid = dependent ? { ...enPerson(r, r.chance(0.5), [sub.given]), family: sub.family, dob: birth(r, 2008, 2019) } : sub;
  const city = r.pick([['Round Rock', 'TX', '78664', '512'], ['Kissimmee', 'FL', '34741', '407'], ['Aurora', 'CO', '80012', '303'], ['Spokane Valley', 'WA', '99206', '509'], ['Murfreesboro', 'TN', '37130', '615']]);
  const street = `${r.int(100, 9899)} ${r.pick(['Rosewood Ln', 'Bell Ct', 'N Hope Ave', 'Grant St', 'Kingfisher Dr', 'Marsh Hollow Rd'])}${r.chance(0.3) ? ` Apt ${r.int(1, 40)}` : ''}`;
  const memberId = `${r.pick(['W', 'U', 'H'])}${r.digits(9)}`;
  const group = r.pick([`${r.digits(6)}-00${r.int(1, 9)}`, r.digits(7)]);
  const seen = when(r);
  const lf = (p) => `${upper(p.family)}, ${upper(p.given)} ${p.middle[0]}`;
  doc.l('ADA American Dental Association® Dental Claim Form', '');
  doc.l('HEADER INFORMATION', '1. Type of Transaction (Mark all applicable boxes)', '[X] Statement of Actual Services   [ ] Request for Predetermination/Preauthorization', '');
  doc.l('INSURANCE COMPANY/DENTAL BENEFIT PLAN INFORMATION', '3. Company/Plan Name, Address, City, State, Zip Code', 'DELTA DENTAL INSURANCE COMPANY', 'PO BOX 1809', 'ALPHARETTA GA 30023-1809', '');
  doc.l('POLICYHOLDER/SUBSCRIBER INFORMATION (Assigned by Plan Named in #3)');
  doc.l('12. Policyholder/Subscriber Name (Last, First, Middle Initial, Suffix), Address, City, State, Zip Code');
  doc.l(doc.p('name', lf(sub)), doc.p('address', upper(street)), `${doc.p('address', upper(city[0]))} ${city[1]} ${doc.p('address', city[2], true)}`);
  doc.l(cells(r, '13. Date of Birth (MM/DD/CCYY)', '14. Gender', '15. Policyholder/Subscriber ID (SSN or ID#)'));
  doc.l(cells(r, doc.p('dob', mdy(sub.dob)), sub.female ? 'F' : 'M', doc.p('id', memberId)));
  doc.l(cells(r, '16. Plan/Group Number', '17. Employer Name'), cells(r, doc.p('id', group), r.pick(['H-E-B GROCERY CO', 'LOCKHEED MARTIN CORP', 'ST DAVIDS HEALTHCARE']), ''));
  doc.l('PATIENT INFORMATION');
  doc.l(`18. Relationship to Policyholder/Subscriber in #12 Above   ${dependent ? '[ ] Self  [ ] Spouse  [X] Dependent Child  [ ] Other' : '[X] Self  [ ] Spouse  [ ] Dependent Child  [ ] Other'}`);
  doc.l('20. Name (Last, First, Middle Initial, Suffix), Address, City, State, Zip Code');
  if (dependent) {
    doc.l(doc.p('name', lf(kid)), doc.m(upper(street)), `${doc.m(upper(city[0]))} ${city[1]} ${doc.m(city[2])}`);
  } else {
    doc.l(doc.m(lf(sub)), 'SAME', '');
  }
  doc.l(cells(r, '21. Date of Birth (MM/DD/CCYY)', '22. Gender', '23. Patient ID/Account # (Assigned by Dentist)'));
  doc.l(cells(r, dependent ? doc.p('dob', mdy(kid.dob)) : doc.m(mdy(sub.dob)), kid.female ? 'F' : 'M', doc.p('id', `${upper(ascii(kid.family)).slice(0, 3)}${r.digits(5)}`)), '');
  doc.l('RECORD OF SERVICES PROVIDED');
  doc.l(['24. Procedure Date', '25. Area', '27. Tooth', '28. Surface', '29. Code', '30. Description', '31. Fee'].join(tab));
  const d = D(mdy(seen));
  doc.c(`${d}${tab}${tab}3${tab}MOD${tab}D2393${tab}resin-based composite - three surfaces, posterior${tab}285.00`, `${d}${tab}${tab}19${tab}${tab}D3330${tab}endodontic therapy, molar tooth${tab}1,140.00`, `${d}${tab}${tab}${tab}${tab}D0220${tab}intraoral - periapical first radiographic image${tab}38.00`);
  doc.l('33. Missing Teeth Information: 1, 16, 17, 32');
  doc.c('34a. Diagnosis Code(s): A K02.52  B K04.01  C K05.10', '35. Remarks: #19 irreversible pulpitis, cold test lingering > 30 s; #3 recurrent decay under amalgam');
  doc.l('', 'BILLING DENTIST OR DENTAL ENTITY', `48. ${r.pick(['Lone Star Family Dentistry PLLC, 2100 E Palm Valley Blvd, Round Rock TX 78664', 'Front Range Smiles, 7400 W Alameda Ave, Lakewood CO 80226'])}    49. NPI 1${r.digits(9, false)}`);
  doc.l(`53. I hereby certify that the procedures as indicated by date are in progress or have been completed.   Treating Dentist: Dr. ${r.pick(['Anh Vu DDS', 'Marisol Ortega DMD', 'Peter Haldane DDS'])}`);
  if (r.chance(0.5)) doc.l(`Patient contact: ${doc.p('phone', usPhone(r, [city[3]]))}`);
}

// A memory-clinic letter from an old-age psychiatrist to the GP, copied to the patient: the name in
// the reference line, then by first name and title in the text; the daughter by her married name.
function memoryClinicLetterUK(r, doc) {
  const p = enPerson(r, r.chance(0.6), ['Hunter']);
  p.dob = birth(r, 1934, 1952);
  const { he, He, his, him } = pron(p);
  const title = p.female ? r.pick(['Mrs', 'Mrs.']) : 'Mr';
  const daughter = enPerson(r, true, [p.given, p.family]);
  const town = r.pick([['Sedbergh', 'LA10'], ['Ulverston', 'LA12'], ['Penrith', 'CA11'], ['Barrow-in-Furness', 'LA14'], ['Windermere', 'LA23']]);
  const street = `${r.int(1, 120)} ${r.pick(['Castle Street', 'Greenside', 'Sandes Avenue', 'Fell View', 'Union Street', 'Stricklandgate'])}`;
  const pc = `${town[1]} ${r.int(1, 9)}${r.pick(['HT', 'DB', 'QX', 'EW', 'PJ'])}`;
  const nhs = ids.nhs(r);
  const rio = r.digits(7, false);
  const seen = when(r);
  const named = r.pick([`${p.given} ${p.middle} ${upper(p.family)}`, `${upper(p.family)}, ${p.given} ${p.middle}`, `${p.given} ${p.family}`]);
  doc.l('Cumbria, Northumberland, Tyne and Wear NHS Foundation Trust', 'Older People\'s Community Mental Health Team - Memory Assessment Service', 'Westmorland General Hospital, Burton Road, Kendal LA9 7RG    Tel: 01539 716 698', '');
  doc.l(`Date typed: ${dmy(later(seen, 5))}${gap(r)}Clinic date: ${dmy(seen)}`, `Our ref: JT/${r.pick(['sh', 'mb', 'kl'])}/${doc.p('id', `RiO ${rio}`)}`, '');
  doc.l('PRIVATE AND CONFIDENTIAL', 'Dr S. Ambrose', 'Captain French Surgery', 'Captain French Lane', 'Kendal', 'LA9 4HR', '');
  doc.l('Dear Dr Ambrose', '');
  doc.l(`Re: ${title} ${doc.p('name', named)}    DOB ${doc.p('dob', enDob(r, p.dob))}    NHS No. ${doc.p('id', r.chance(0.5) ? nhsShown(nhs) : nhs)}`);
  doc.l(`${doc.p('address', street)}, ${doc.p('address', town[0])}, ${doc.p('address', pc, true)}`, '');
  doc.l('Diagnosis:');
  doc.c(r.pick(["Alzheimer's disease, mild, with cerebrovascular component", 'Mild cognitive impairment, amnestic type', "Dementia with Lewy bodies, possible (parkinsonism, visual hallucinations)"]));
  doc.l('');
  doc.l(`I saw ${doc.m(p.given)} in clinic today, accompanied by ${his} daughter ${doc.p('name', `${daughter.given} ${casual(daughter.family)}`)}${r.chance(0.5) ? ` (née ${doc.m(casual(p.family))})` : ''}, who lives nearby and visits most days. ${title} ${doc.m(casual(p.family))} has noticed ${his} memory getting worse over about ${r.int(2, 4)} years; ${doc.m(daughter.given)} describes repeated questions, missed appointments and ${r.pick(['a pan left burning on the hob', 'getting lost driving to the shops', 'unpaid bills'])}.`);
  doc.l(`${He} lives alone since ${his} ${p.female ? 'husband' : 'wife'} died. ${He} is independent with personal care, and ${doc.m(p.given)}'s neighbour helps with shopping.`, '', 'Investigations:');
  doc.c('ACE-III 71/100 (attention 14/18, memory 13/26, fluency 8/14, language 22/26, visuospatial 14/16)', 'MoCA 19/30', `CT head (${D(dmy(before(seen, 9)))}): generalised atrophy, small vessel disease, no mass lesion`, 'B12 412 ng/L, folate 7.1 ug/L, TSH 2.3 mU/L, adjusted calcium 2.41 mmol/L');
  doc.l('', `Plan: I have started donepezil 5 mg at night, increasing to 10 mg after four weeks if tolerated. Please check ${his} pulse; I would stop it if the rate falls below 55. ${doc.m(daughter.given)} has agreed to hold a lasting power of attorney. We discussed driving and ${doc.m(p.given)} will inform the DVLA.`);
  doc.l('', `I will see ${him} again in three months.`, '', 'Yours sincerely', '', 'Dr J. Thistlethwaite', 'Consultant Old Age Psychiatrist', '');
  doc.l(`cc: ${title} ${doc.m(`${p.given[0]} ${p.middle[0]} ${casual(p.family)}`)}, ${doc.m(street)}, ${doc.m(town[0])} ${doc.m(pc)}`);
  if (r.chance(0.5)) doc.l(`cc: ${daughter.female ? 'Mrs' : 'Mr'} ${doc.m(`${daughter.given[0]}. ${casual(daughter.family)}`)} (daughter) ${doc.p('phone', ukMobile(r))}`);
}

// A parental consent form for a child's operation (England): the patient's label fields above their
// values, the parent's statement and printed name at the foot.
function parentalConsentUK(r, doc) {
  const parent = enPerson(r, r.chance(0.7));
  const kidF = r.chance(0.5);
  const kid = { given: pickOther(r, kidF ? ['Ivy', 'Hope', 'Amber', 'Pearl', 'Poppy', 'Summer'] : ['Hunter', 'Miles', 'Wade', 'Reggie', 'Alfie', 'Ashton'], parent.given), middle: r.pick(['Mae', 'Rose', 'Jack', 'Lee']), family: r.chance(0.75) ? parent.family : pickOther(r, en.surname, parent.family, parent.given), female: kidF, dob: birth(r, 2013, 2023) };
  const nhs = ids.nhs(r);
  const hosp = `${r.pick(['M', 'K', 'RH'])}${r.digits(6)}`;
  doc.l('Sheffield Children\'s NHS Foundation Trust', 'CONSENT FORM 2', 'Parental agreement to investigation or treatment for a child or young person', '');
  doc.l('Patient details (or pre-printed label)');
  doc.l("Patient's surname/family name", doc.p('name', upper(kid.family)));
  doc.l("Patient's first names", doc.p('name', `${kid.given} ${kid.middle}`));
  doc.l(cells(r, 'Date of birth', doc.p('dob', enDob(r, kid.dob)), 'Male [ ]  Female [ ]'.replace(kidF ? 'Female [ ]' : 'Male [ ]', kidF ? 'Female [X]' : 'Male [X]')));
  doc.l(cells(r, 'NHS number (or other identifier)', doc.p('id', nhsShown(nhs)), 'Hospital no.', doc.p('id', hosp)));
  doc.l(`Responsible health professional${gap(r)}Mr O. Adeyemi, Consultant Paediatric Surgeon`);
  doc.l(`Job title${gap(r)}Consultant`, `Special requirements${gap(r)}${r.pick(['None', 'Interpreter (Polish)', 'Latex allergy'])}`, '');
  doc.l('Name of proposed procedure or course of treatment (include brief explanation if medical term not clear)');
  doc.c(r.pick(['Laparoscopic appendicectomy (removal of the appendix through keyhole cuts)', 'Left orchidopexy (bringing down the undescended left testicle)', 'Adenotonsillectomy for obstructive sleep apnoea']));
  doc.l('Statement of health professional: I have explained the procedure to the child and his or her parent(s). In particular, I have explained the intended benefits and serious or frequently occurring risks: bleeding, infection, conversion to open surgery, damage to nearby structures.');
  doc.c(`Pre-op: Hb 124 g/L, WCC 13.8 x10^9/L, CRP 61 mg/L, ultrasound: non-compressible appendix 8 mm`);
  doc.l('', 'Statement of parent', `I agree to the procedure or course of treatment described on this form and I confirm that I have 'parental responsibility' for this child.`);
  doc.l(`Signature ______________________    Date ${dmy(when(r))}`);
  doc.l(`Name (PRINT)${gap(r)}${doc.p('name', upper(`${parent.given} ${parent.family}`))}${gap(r)}Relationship to child${gap(r)}${parent.female ? 'Mother' : 'Father'}`);
  doc.l(`Contact number${gap(r)}${doc.p('phone', ukMobile(r))}`);
  doc.l('', "Child's agreement to treatment (if child wishes to sign)", `I agree to have the treatment I have been told about.   Name ${doc.m(`${kid.given} ${casual(kid.family)}`)}   Signature __________`);
}

// A US explanation of benefits mailed to the subscriber: the window address, the member and group
// numbers, a claim per dependent, service lines.
function eobUS(r, doc) {
  const sub = enPerson(r);
  const pat = r.chance(0.6) ? { ...enPerson(r, !sub.female, [sub.given]), family: sub.family } : sub;
  const spouse = pat !== sub;
  const city = r.pick([['Chesapeake', 'VA', '23320'], ['Greensboro', 'NC', '27405'], ['Columbia', 'SC', '29209'], ['Roanoke', 'VA', '24012'], ['Asheville', 'NC', '28806']]);
  const street = `${r.int(1000, 9899)} ${r.pick(['Kings Grant Rd', 'Hope Mills Rd', 'Bellhaven Dr', 'Wardell Ave', 'Swan Creek Ct', 'Foxhall Rd'])}`;
  const member = `${r.pick(['ZCP', 'YPP', 'JQU', 'XEH'])}${r.digits(9)}`;
  const claim = `${r.digits(4)}${r.pick(['E', 'F', 'G'])}${r.digits(5)}${r.digits(2)}`;
  const dos = when(r);
  const mailName = upper(`${sub.given} ${sub.middle[0]} ${sub.family}`);
  doc.l('BlueCross BlueShield of North Carolina', 'PO Box 2291, Durham NC 27702-2291', '');
  doc.l(`${doc.p('name', mailName)}`, doc.p('address', upper(street)), `${doc.p('address', upper(city[0]))} ${city[1]} ${doc.p('address', `${city[2]}-${r.digits(4, false)}`, true)}`, '');
  doc.l('EXPLANATION OF BENEFITS', 'THIS IS NOT A BILL', '');
  doc.l(cells(r, 'Statement date', mdy(later(dos, 18)), 'Member ID', doc.p('id', member)));
  doc.l(cells(r, 'Subscriber', doc.m(mailName), 'Group number', doc.p('id', r.digits(6)), 'Group name', r.pick(['CITY OF GREENSBORO', 'ATRIUM HEALTH', 'LOWE\'S COMPANIES INC'])), '');
  doc.l(`Claim number ${doc.p('id', claim)}${gap(r)}Patient: ${spouse ? doc.p('name', upper(`${pat.given} ${pat.family}`)) : doc.m(upper(`${sub.given} ${sub.family}`))}${gap(r)}Relationship: ${spouse ? 'Spouse' : 'Self'}`);
  doc.l(`Provider: ${r.pick(['PIEDMONT INTERNAL MEDICINE PA', 'CONE HEALTH LABCORP', 'NOVANT HEALTH CARDIOLOGY'])}${gap(r)}Network status: In-network`, '');
  doc.l(['Service date', 'Service description', 'Amount billed', 'Allowed', 'Deductible', 'Copay', 'Plan paid', 'You owe'].join(tab));
  const d = D(mdy(dos));
  doc.c(`${d}${tab}Office visit, established, moderate (99214)${tab}$245.00${tab}$141.36${tab}$0.00${tab}$30.00${tab}$111.36${tab}$30.00`, `${d}${tab}Hemoglobin A1c (83036)${tab}$62.00${tab}$13.25${tab}$13.25${tab}$0.00${tab}$0.00${tab}$13.25`, `${d}${tab}Comprehensive metabolic panel (80053)${tab}$118.00${tab}$14.49${tab}$14.49${tab}$0.00${tab}$0.00${tab}$14.49`);
  doc.l(`Claim totals${tab}$425.00${tab}$169.10${tab}$27.74${tab}$30.00${tab}$111.36${tab}$57.74`, '');
  doc.c('Diagnosis codes on this claim: E11.65 type 2 diabetes with hyperglycemia; I10 essential hypertension');
  doc.l(`Deductible met for ${doc.m(upper(spouse ? pat.given : sub.given))}: $${r.int(300, 1400)}.00 of $1,500.00`);
  doc.l('', `Questions? Call Customer Service at 1-888-206-4697 (TTY 711). Have your member ID ${doc.m(member)} ready.`);
  if (r.chance(0.5)) doc.l(`We have your e-mail on file as ${doc.p('email', mail(r, sub.given, sub.family, ['gmail.com', 'aol.com', 'icloud.com']))}. Go paperless at bcbsnc.com.`);
}

// A medical certificate of cause of death (England and Wales), the notice to the informant, and the
// medical examiner's note of who was spoken to.
function mccdEW(r, doc) {
  const p = enPerson(r, r.chance(0.5), ['Hunter']);
  p.dob = birth(r, 1929, 1955);
  const kin = enPerson(r, r.chance(0.5), [p.given]);
  if (r.chance(0.6)) kin.family = p.family;
  const died = when(r);
  const nhs = ids.nhs(r);
  const town = r.pick([['Reddish', 'SK5'], ['Bramhall', 'SK7'], ['Hyde', 'SK14'], ['Marple', 'SK6'], ['Denton', 'M34']]);
  const street = `${r.int(1, 200)} ${r.pick(['Didsbury Road', 'Heaton Moor Road', 'Hope Avenue', 'Bell Lane', 'Kingsway', 'Mersey Square'])}`;
  const months = monthNames.en;
  doc.l('MEDICAL CERTIFICATE OF CAUSE OF DEATH', 'For use only by a Registered Medical Practitioner who has been in attendance during the deceased\'s last illness', 'Registrar to enter No. of Death Entry ______', '');
  doc.l(cells(r, 'Name of deceased', doc.p('name', `${p.given} ${p.middle} ${upper(p.family)}`)));
  doc.l(cells(r, 'NHS number', doc.p('id', nhsShown(nhs)), 'Date of birth', doc.p('dob', enDob(r, p.dob)), 'Sex', p.female ? 'Female' : 'Male'));
  doc.l(`Date of death as stated to me ${ordinal(died.d)} day of ${months[died.m - 1]} ${died.y}    Age as stated to me ${ageOn(p.dob)}`);
  doc.l(`Place of death ${r.pick(['Stepping Hill Hospital, Poplar Grove, Stockport SK2 7JE', 'St Ann\'s Hospice, Cheadle SK8 2NA', `usual residence: ${doc.m(street)}, ${doc.m(town[0])}`])}`);
  doc.l(`Last seen alive by me ${dmy(before(died, 1))}`, '');
  doc.l('CAUSE OF DEATH                                                        Approximate interval between onset and death');
  doc.c(
    `I (a) ${r.pick(['Aspiration pneumonia', 'Hospital-acquired pneumonia', 'Urosepsis'])}${gap(r)}5 days`,
    `  (b) ${r.pick(["Parkinson's disease", "Alzheimer's disease", 'Motor neurone disease'])}${gap(r)}${r.int(4, 12)} years`,
    `II  ${r.pick(['Chronic obstructive pulmonary disease', 'Type 2 diabetes mellitus', 'Ischaemic heart disease'])}; ${r.pick(['atrial fibrillation', 'chronic kidney disease stage 3b'])}`,
  );
  doc.l('The death might have been due to or contributed to by the employment followed at some time by the deceased [ ]', '');
  doc.l('Medical Examiner scrutiny: cause of death agreed. Discussed with the bereaved by telephone.');
  const rel = kin.female ? r.pick(['daughter', 'wife', 'niece']) : r.pick(['son', 'husband', 'nephew']);
  doc.l(`Person spoken to: ${doc.p('name', `${kin.given} ${kin.family}`)}${gap(r)}Relationship: ${rel}${gap(r)}Tel ${doc.p('phone', r.chance(0.5) ? ukMobile(r) : `0161 ${r.digits(3, false)} ${r.digits(4, false)}`)}`);
  doc.l(`Deceased's usual address: ${doc.p('address', street)}, ${doc.p('address', town[0])} ${doc.p('address', `${town[1]} ${r.int(1, 9)}${r.pick(['LB', 'TX', 'QE', 'AH'])}`, true)}`);
  doc.l(`${doc.m(kin.given)} (${rel}) had no concerns about the care given and understood that ${p.female ? 'Mrs' : 'Mr'} ${doc.m(casual(p.family))} will not be referred to the coroner.`, '');
  doc.l('Certifying doctor: Dr Imran Qureshi, GMC 7012345    Medical Examiner: Dr Ruth Okafor', '', 'NOTICE TO INFORMANT', `I hereby give notice that I have this day signed a medical certificate of cause of death of ${doc.m(`${p.given} ${p.middle} ${p.family}`)}.`);
}

// A US disability insurer's attending physician statement: the employee's part (name "Last, First,
// MI", SSN, claim and policy numbers, home address), then the physician's findings.
function attendingPhysicianUS(r, doc) {
  const p = enPerson(r);
  p.dob = birth(r, 1962, 1998);
  const city = r.pick([['Mesa', 'AZ', '85204', '480'], ['Tucson', 'AZ', '85711', '520'], ['Henderson', 'NV', '89014', '702'], ['Las Cruces', 'NM', '88001', '575'], ['Ogden', 'UT', '84403', '801']]);
  const street = `${r.int(100, 9999)} ${r.pick(['E Rose Ln', 'W Grant Rd', 'S Bell Rd', 'N Hope Way', 'E King St', 'W Marsh Ave'])}${r.chance(0.4) ? ` Unit ${r.int(1, 300)}` : ''}`;
  const claim = `${r.pick(['DI', 'LTD', 'STD'])}-${r.digits(8)}`;
  const policy = `${r.digits(6)}-${r.digits(3)}`;
  const off = when(r);
  doc.l('The Hartford', 'ATTENDING PHYSICIAN STATEMENT OF DISABILITY', 'Return to: Group Benefits Center, PO Box 14869, Lexington KY 40512    Fax 1-866-947-6183', '');
  doc.l('SECTION A - TO BE COMPLETED BY THE EMPLOYEE');
  doc.l(`Name (Last, First, MI)${tab}${doc.p('name', `${p.family}, ${p.given} ${p.middle[0]}`)}${tab}Social Security No.${tab}${doc.p('id', ssn(r))}`);
  doc.l(`Date of Birth${tab}${doc.p('dob', usDob(r, p.dob))}${tab}Claim No.${tab}${doc.p('id', claim)}${tab}Policy No.${tab}${doc.p('id', policy)}`);
  doc.l(`Home Address${tab}${doc.p('address', street)}, ${doc.p('address', city[0])}, ${city[1]} ${doc.p('address', city[2], true)}`);
  doc.l(`Home Phone${tab}${doc.p('phone', usPhone(r, [city[3]]))}${tab}Employer${tab}${r.pick(['Banner Health', 'Intel Corporation', 'Maricopa County'])}${tab}Job Title${tab}${r.pick(['Warehouse associate', 'Registered nurse', 'Bus operator'])}`);
  doc.l(`I authorize the release of medical information to The Hartford.   Signature: ${doc.m(`${p.given} ${p.family}`)} (e-signed)   Date ${mdy(later(off, 3))}`, '');
  doc.l('SECTION B - TO BE COMPLETED BY THE ATTENDING PHYSICIAN');
  doc.c(`Primary diagnosis: ${r.pick(['M51.16 Intervertebral disc disorder with radiculopathy, lumbar region', 'G35 Multiple sclerosis, relapsing-remitting', 'S82.61XA Displaced fracture of lateral malleolus, right'])}`, `Secondary: ${r.pick(['E66.01 Morbid obesity', "K50.90 Crohn's disease", 'F32.1 Major depressive disorder, moderate'])}`);
  doc.l(`Date symptoms first appeared ${mdy(before(off, 6))}    Patient ceased work ${mdy(off)}`);
  doc.c('Objective findings: MRI L-spine: L4-L5 disc extrusion with right L5 nerve root compression', 'EMG: right L5 radiculopathy, active denervation', 'Straight leg raise positive at 35 degrees right; ankle dorsiflexion 4/5');
  doc.l('Restrictions: no lifting > 10 lb, no prolonged standing > 20 min    Expected return to work: 6-8 weeks post-op', `Was ${p.female ? 'she' : 'he'} hospitalized? Yes, ${mdy(later(off, 10))} to ${mdy(later(off, 12))}, Banner Desert Medical Center`, '', `Physician: ${r.pick(['Rajiv Menon MD, Orthopaedic Spine', 'Colleen Hargreaves DO, Neurology'])}    Tax ID 86-1234567    Phone (480) 412-3000`);
}

// US discharge instructions: every page carries the patient header, as the printer sends them.
function dischargeInstructionsUS(r, doc) {
  const p = enPerson(r);
  const ec = enPerson(r, !p.female, [p.given]);
  const mrn = r.digits(9);
  const acct = r.digits(10);
  const dobS = mdy(p.dob, r.chance(0.5));
  // Some systems print "LAST FIRST MIDDLE" with no comma.
  const headName = r.chance(0.5) ? `${upper(p.family)}, ${upper(p.given)} ${upper(p.middle)}` : `${upper(p.family)} ${upper(p.given)} ${upper(p.middle[0])}`;
  const out = when(r);
  const header = (page) => {
    doc.l(`${r.chance(0.5) ? 'Patient: ' : ''}${page === 1 ? doc.p('name', headName) : doc.m(headName)}${gap(r)}MRN: ${page === 1 ? doc.p('id', mrn) : doc.m(mrn)}${gap(r)}DOB: ${page === 1 ? doc.p('dob', dobS) : doc.m(dobS)}${gap(r)}Acct #: ${page === 1 ? doc.p('id', acct) : doc.m(acct)}`);
    doc.l(`Mercy Hospital St. Louis - Discharge Instructions${gap(r)}Page ${page} of 2`, '');
  };
  header(1);
  doc.l(`Discharge Instructions for ${doc.m(`${p.given} ${p.family}`)}`, `You were seen on ${mdy(out)} by Dr. Naomi Feld, Hospitalist.`, '');
  doc.l('Your diagnosis:');
  doc.c(r.pick(['Community-acquired pneumonia, right lower lobe', 'Cellulitis of left lower leg', 'Acute pyelonephritis']), `Secondary: ${r.pick(["Graves' disease (hyperthyroidism)", "Hashimoto's thyroiditis", 'Gilbert syndrome'])}`);
  doc.l('Your most recent test results:');
  doc.c(`WBC 11.8 K/uL (4.0-11.0)`, 'Procalcitonin 0.42 ng/mL', `Creatinine 0.9 mg/dL on ${D(mdy(out))}`, 'Blood cultures: no growth at 48 hours');
  doc.l('', 'Medications to start: amoxicillin-clavulanate 875 mg by mouth twice a day for 5 more days.');
  doc.l('', `Home address on file: ${doc.p('address', `${r.int(100, 9999)} ${r.pick(['Gravois Ave', 'Rosebury Ave', 'Bellevue Ave', 'Kingshighway Blvd'])}`)}, ${doc.p('address', r.pick(['Maplewood', 'Florissant', 'Kirkwood', 'Affton']))}, MO ${doc.p('address', `631${r.digits(2, false)}`, true)}`);
  header(2);
  doc.l(`Emergency contact: ${doc.p('name', `${ec.given} ${ec.family}`)} (${ec.female ? 'wife' : 'husband'})  ${doc.p('phone', usPhone(r, ['314', '636']))}`);
  doc.l('Your primary care provider: Dr. Samuel Okafor, Mercy Clinic Family Medicine, (314) 251-6800');
  doc.l(`Follow-up: see your primary care provider within 7 days. Call if you have a fever over 101 F, trouble breathing or chest pain.`);
  doc.l('', `I have received and understand these instructions.`, `Patient signature: ${doc.m(`${p.given} ${p.family}`)}    Date: ${mdy(out)}`);
  doc.l(`MyMercy access code sent to ${doc.p('email', mail(r, p.given, p.family, ['yahoo.com', 'gmail.com', 'att.net']))}`);
}

// A New Zealand injury claim (ACC45): NHI with its check character, the claimant's parts by label.
function nhiNumber(r) {
  const L = 'ABCDEFGHJKLMNPQRSTUVWXYZ';
  for (;;) {
    const letters = [0, 1, 2].map(() => L[r.int(0, 23)]);
    const digits = [0, 1, 2].map(() => r.int(0, 9));
    const sum = letters.reduce((s, c, i) => s + (L.indexOf(c) + 1) * (7 - i), 0) + digits.reduce((s, d, i) => s + d * (4 - i), 0);
    const rest = sum % 11;
    if (rest === 0) continue;
    const check = (11 - rest) % 10;
    return `${letters.join('')}${digits.join('')}${check}`;
  }
}
function accClaimNZ(r, doc) {
  const p = enPerson(r);
  const place = r.pick([['Papatoetoe', 'Auckland', '2025'], ['Frankton', 'Hamilton', '3204'], ['Aramoho', 'Whanganui', '4500'], ['Sockburn', 'Christchurch', '8042'], ['Caversham', 'Dunedin', '9012']]);
  const street = `${r.int(1, 300)}${r.chance(0.3) ? r.pick(['A', 'B']) : ''} ${r.pick(['Kowhai Street', 'Rata Road', 'Bell Street', 'Hope Crescent', 'Marsh Road', 'King Edward Street'])}`;
  const hurt = when(r);
  doc.l('ACC45 INJURY CLAIM FORM', 'Te Kaporeihana Āwhina Hunga Whara - Accident Compensation Corporation', `ACC claim number ${doc.p('id', `${r.pick(['JA', 'KB', 'LC'])}${r.digits(5)}`)}`, '');
  doc.l('Patient details');
  doc.l(cells(r, 'NHI number', doc.p('id', nhiNumber(r)), 'Title', enTitle(r, p).replace('.', '')));
  doc.l(cells(r, 'Last name', doc.p('name', p.family), 'First name(s)', doc.p('name', `${p.given} ${p.middle}`)));
  doc.l(cells(r, 'Date of birth', doc.p('dob', dmy(p.dob)), 'Gender', p.female ? 'Female' : 'Male', 'Ethnicity', r.pick(['NZ European', 'Māori', 'Samoan', 'Indian'])));
  doc.l('Residential address');
  doc.l(`${doc.p('address', street)}`, `${doc.p('address', place[0])}`, `${doc.p('address', place[1])} ${doc.p('address', place[2], true)}`);
  doc.l(cells(r, 'Mobile phone', doc.p('phone', r.pick([`02${r.int(1, 2)} ${r.digits(3, false)} ${r.digits(4, false)}`, `027 ${r.digits(3, false)} ${r.digits(4, false)}`, `+64 21 ${r.digits(3, false)} ${r.digits(3, false)}`])), 'Email', doc.p('email', mail(r, p.given, p.family, ['xtra.co.nz', 'gmail.com', 'hotmail.co.nz']))));
  doc.l(cells(r, 'Occupation', r.pick(['Builder', 'Dairy farm worker', 'Teacher aide']), 'Employer', r.pick(['Fletcher Construction', 'Fonterra Co-operative', 'Ministry of Education'])), '');
  doc.l('Accident details');
  doc.l(`Date of accident ${dmy(hurt)}    Scene: ${r.pick(['home', 'place of work', 'road or street'])}`, `Description: ${r.pick(['Slipped on wet deck, twisted right ankle', 'Fell from ladder about 1.5 m onto outstretched hand', 'Lifting calf, sudden pain low back'])}`, '');
  doc.l('Injury diagnosis');
  doc.c(r.pick(['S4340 Sprain of ankle, lateral ligament', 'S234. Fracture of distal radius, closed', 'N143. Lumbar sprain']), 'X-ray: no fracture seen' + (r.chance(0.5) ? `, reported ${D(dmy(later(hurt, 1)))}` : ''));
  doc.l(`Fit for selected work from ${dmy(later(hurt, 7))}    Days off work 7`, '', 'Treatment provider: Dr Hemi Walker, Ōtara Family Health, 10 Fair Mall, Ōtara. HPI 12ABCD');
  doc.l('', `Patient declaration: I, ${doc.m(`${p.given} ${p.family}`)}, authorise ACC to collect medical and other records.`);
}

// A bowel screening result letter to the person screened: the name only in the window block and the
// salutation, the address over four lines.
function bowelScreeningLetterUK(r, doc) {
  const p = enPerson(r);
  p.dob = birth(r, 1951, 1970);
  const title = enTitle(r, p);
  const place = r.pick([
    [`${r.int(1, 60)} Rosemary Lane`, 'Alton', 'Hampshire', `GU34 ${r.int(1, 9)}${r.pick(['EP', 'HT', 'QA'])}`],
    [`${r.pick(['Hope Cottage', 'Bell House', 'The Old Forge', 'Kingsmead'])}, ${r.pick(['Church Street', 'Mill Road', 'The Street'])}`, 'Bishops Waltham', 'Southampton', `SO32 ${r.int(1, 9)}${r.pick(['AB', 'EF', 'GN'])}`],
    [`Flat ${r.int(1, 24)}, ${r.pick(['Marsh Court', 'Swan House', 'Foxglove Place'])}`, `${r.int(2, 90)} Winchester Road`, 'Basingstoke', `RG21 ${r.int(1, 9)}${r.pick(['UE', 'XD', 'YL'])}`],
  ]);
  const nhs = ids.nhs(r);
  const kit = when(r);
  const appt = later(kit, r.int(8, 14));
  const initials = r.chance(0.5) ? `${p.given[0]} ${p.middle[0]}` : p.given[0];
  doc.l('NHS Bowel Cancer Screening Programme', 'Southern Programme Hub, Royal Surrey County Hospital, Egerton Road, Guildford GU2 7XX    Freephone 0800 707 60 60', '');
  doc.l(`${title} ${doc.p('name', `${initials} ${p.family}`)}`, doc.p('address', place[0]), doc.p('address', place[1]), ['Hampshire', 'Southampton'].includes(place[2]) ? place[2] : doc.p('address', place[2]), doc.p('address', place[3], true), '');
  doc.l(`NHS number: ${doc.p('id', nhsShown(nhs))}`, `Screening episode: ${doc.p('id', `${r.digits(8)}`)}`, `Date: ${enDob(r, later(kit, 4))}`, '');
  doc.l(`Dear ${title} ${doc.m(casual(p.family))}`, '', 'Your bowel screening test result', '');
  doc.l(`Thank you for completing your home test kit, which our laboratory received on ${enDob(r, kit)}.`);
  doc.c(`Result: abnormal - faecal haemoglobin ${r.int(121, 480)} ug Hb/g faeces (the level for referral is 120)`);
  doc.l(`This does not mean you have cancer, but you need a further test. We have booked you a telephone assessment with a Specialist Screening Practitioner on ${dmy(appt)} at ${r.int(9, 15)}:${r.pick(['00', '30'])}. They will ring you on ${doc.p('phone', r.chance(0.5) ? ukMobile(r) : `01420 ${r.digits(6, false)}`)}.`);
  doc.l('If you would like someone to be with you for the call, such as a relative or friend, that is fine.', '');
  doc.l('We have told your GP, Dr M. Hussain, about this result.', '', 'Yours sincerely', '', 'Programme Hub Director');
}

// A Queensland public hospital's discharge summary to the GP, the next of kin, the patient's given
// name alone in the story.
function medicareAU(r) {
  const body = String(r.int(2, 6)) + r.digits(7, false);
  const w = [1, 3, 7, 9, 1, 3, 7, 9];
  const c = [...body].reduce((s, d, i) => s + Number(d) * w[i], 0) % 10;
  return `${body}${c}${r.int(1, 5)}`;
}
function dischargeSummaryQLD(r, doc) {
  const p = enPerson(r);
  p.dob = birth(r, 1940, 1975);
  const { he, He, his, him } = pron(p);
  const nok = enPerson(r, r.chance(0.5), [p.given, p.family]);
  if (r.chance(0.5)) nok.family = p.family;
  const rel = nok.female ? r.pick(['daughter', 'wife', 'sister']) : r.pick(['son', 'husband', 'brother']);
  const sub = r.pick([['Highfields', '4352'], ['Pittsworth', '4356'], ['Gatton', '4343'], ['Crows Nest', '4355'], ['Oakey', '4401']]);
  const mc = medicareAU(r);
  const adm = when(r);
  const out = later(adm, r.int(3, 7));
  const title = enTitle(r, p);
  doc.l('Queensland Health - Darling Downs Health', 'Toowoomba Hospital, Pechey Street, Toowoomba QLD 4350', 'DISCHARGE SUMMARY', '');
  doc.l('To: Dr Alistair Brennan, Range Medical Centre, 12 James Street, Toowoomba QLD 4350   Fax (07) 4632 1122', '');
  doc.l(`Patient: ${title} ${doc.p('name', `${p.given} ${p.middle} ${upper(p.family)}`)}${gap(r)}URN: ${doc.p('id', r.digits(6))}${gap(r)}DOB: ${doc.p('dob', dmy(p.dob))}`);
  doc.l(`Medicare: ${doc.p('id', `${mc.slice(0, 4)} ${mc.slice(4, 9)} ${mc[9]}`)} / ${r.int(1, 4)}${gap(r)}Address: ${doc.p('address', `${r.int(1, 120)} ${r.pick(['Banksia Court', 'Hope Street', 'Kingfisher Drive', 'Rosella Crescent', 'Bellbird Close'])}`)}, ${doc.p('address', sub[0])} QLD ${doc.p('address', sub[1], true)}`);
  doc.l(`Phone: ${doc.p('phone', r.pick([`04${r.digits(2, false)} ${r.digits(3, false)} ${r.digits(3, false)}`, `(07) 46${r.digits(2, false)} ${r.digits(4, false)}`]))}${gap(r)}Next of kin: ${doc.p('name', `${nok.given} ${nok.family}`)} (${rel}) ${doc.p('phone', `04${r.digits(2, false)} ${r.digits(3, false)} ${r.digits(3, false)}`)}`);
  doc.l(`Admitted: ${dmy(adm)}    Discharged: ${dmy(out)}    Unit: General Medicine    Consultant: Dr Priyanka Raman`, '');
  doc.l('Principal diagnosis:');
  doc.c(r.pick(['Community-acquired pneumonia, left lower lobe', 'Acute exacerbation of COPD', 'Urosepsis with acute kidney injury']));
  doc.l('Comorbidities:');
  doc.c(r.pick(["Addison's disease on hydrocortisone and fludrocortisone", "Parkinson's disease", "Hodgkin lymphoma 2009, in remission"]), 'Type 2 diabetes, hypertension');
  doc.l('', `History: ${doc.m(p.given)} is a ${ageOn(p.dob)} year old retired ${r.pick(['teacher', 'grazier', 'nurse', 'train driver'])} who lives with ${his} ${rel === 'son' || rel === 'daughter' ? 'partner' : rel}. ${He} presented with three days of fever and confusion; ${his} ${rel} ${doc.m(nok.given)} found ${him} on the floor.`);
  doc.l('Investigations:');
  doc.c('WCC 16.2 x10^9/L, CRP 188 mg/L', `Creatinine 164 umol/L on admission, 92 umol/L on ${D(dmy(out))}`, 'Blood cultures: Escherichia coli, sensitive to ceftriaxone', 'CXR: no consolidation');
  doc.l('', 'Discharge medications: cefalexin 500 mg qid for 5 days (new); metformin withheld until renal function reviewed.');
  doc.l(`Follow-up: GP review within one week, please repeat UEC. ${doc.m(nok.given)} will drive ${doc.m(p.given)} to the appointment. ${doc.m(`${p.given}'s`)} regular pharmacy has been sent the medication list.`, '', 'Dr Tom Vella, Resident Medical Officer, for Dr Priyanka Raman');
}

// A British Columbia referral form to a specialist: "Last, First, Middle" name, the personal health
// number with its check digit, the alternate contact.
function phnBC(r) {
  const w = [2, 4, 8, 5, 10, 9, 7, 3];
  for (;;) {
    const body = r.digits(8, false);
    const sum = [...body].reduce((s, d, i) => s + ((Number(d) * w[i]) % 11), 0);
    const c = 11 - (sum % 11);
    if (c < 10) return `9${body}${c}`;
  }
}
function referralBC(r, doc) {
  const p = enPerson(r);
  const alt = enPerson(r, r.chance(0.5), [p.given]);
  const phn = phnBC(r);
  const place = r.pick([['Vancouver', 'V5N', '604'], ['Burnaby', 'V5H', '604'], ['Surrey', 'V3W', '778'], ['Richmond', 'V6Y', '604'], ['Abbotsford', 'V2S', '604']]);
  const pc = `${place[1]} ${r.int(1, 9)}${r.pick(['K', 'S', 'T', 'W'])}${r.int(1, 9)}`;
  const street = `${r.int(100, 9999)} ${r.pick(['Kingsway', 'E 41st Ave', 'Rosemont Dr', 'Bell Rd', 'Marsh Pl', 'King George Blvd'])}${r.chance(0.4) ? `, Unit ${r.int(101, 2404)}` : ''}`;
  const sent = when(r);
  doc.l('SPECIALIST REFERRAL', 'To: Dr Harjit Sandhu, Gastroenterology, 2775 Laurel St, Vancouver BC V5Z 1M9    Fax 604-875-5447', 'From: Dr Eleanor Chu, Fraser Street Family Practice    MSP 12345    Fax 604-321-0099', `Date: ${iso(sent)}    Urgency: [ ] Urgent  [X] Semi-urgent  [ ] Routine`, '');
  doc.l("Patient's Name (Last, First, Middle)");
  doc.l(doc.p('name', `${upper(p.family)}, ${p.given} ${p.middle}`));
  doc.l(cells(r, 'PHN', doc.p('id', `${phn.slice(0, 4)} ${phn.slice(4, 7)} ${phn.slice(7)}`), 'DOB (YYYY-MM-DD)', doc.p('dob', iso(p.dob)), 'Gender', p.female ? 'F' : 'M'));
  doc.l(`Address${gap(r)}${doc.p('address', street)}, ${place[0]} BC ${doc.p('address', pc, true)}`);
  doc.l(cells(r, 'Home phone', doc.p('phone', `${place[2]}-${r.int(200, 989)}-${r.digits(4, false)}`), 'Cell', doc.p('phone', `${r.pick(['604', '778', '236'])}-${r.int(200, 989)}-${r.digits(4, false)}`), 'OK to leave message', 'Yes'));
  doc.l(`Alternate contact${gap(r)}${doc.p('name', `${alt.given} ${alt.family}`)}${gap(r)}Relationship${gap(r)}${alt.female ? r.pick(['spouse', 'daughter']) : r.pick(['spouse', 'son'])}${gap(r)}Phone${gap(r)}${doc.p('phone', `${r.pick(['604', '778'])}-${r.int(200, 989)}-${r.digits(4, false)}`)}`);
  doc.l(`Interpreter required: ${r.pick(['No', 'Yes - Punjabi', 'Yes - Cantonese'])}`, '');
  doc.l('Reason for referral: iron deficiency anaemia, ?coeliac disease vs IBD, please assess for scopes');
  doc.c('Hb 98 g/L (120-160), MCV 74 fL, ferritin 6 ug/L', 'tTG-IgA 86 U/mL (<15)', `Fecal calprotectin 210 ug/g (${D(iso(later(sent, -0 || 0)))})`, "Family history: Crohn's disease (brother)");
  doc.l(`Current medications: ferrous fumarate 300 mg daily.    ${doc.m(p.given)} is aware of this referral and prefers ${r.pick(['morning', 'afternoon'])} appointments.`);
}

// A GP practice's patient record summary as its clinical system prints it for the patient: the
// header with name, date of birth and NHS number, next of kin, dated problems and results.
function gpRecordSummaryUK(r, doc) {
  const p = enPerson(r);
  p.dob = birth(r, 1945, 1985);
  const nok = enPerson(r, !p.female, [p.given]);
  if (r.chance(0.6)) nok.family = p.family;
  const nhs = ids.nhs(r);
  const town = r.pick([['Wrexham', 'LL13'], ['Mold', 'CH7'], ['Buckley', 'CH7'], ['Flint', 'CH6'], ['Holywell', 'CH8']]);
  const street = `${r.int(1, 150)} ${r.pick(['Kings Mills Road', 'Rose Street', 'Grant Avenue', 'Bellevue Road', 'Swan Lane', 'Fox Close'])}`;
  const ddmon = (x) => `${pad(x.d)}-${monthAbbrev('en', x.m)}-${x.y}`;
  const printed = when(r);
  doc.l('Summary', `${r.pick(['Mr', 'Mrs', 'Ms', 'Miss']).replace(/^M(rs|s|iss)$/, p.female ? 'M$1' : 'Mr').replace(/^Mr$/, p.female ? 'Mrs' : 'Mr')} ${doc.p('name', `${p.given} ${upper(p.family)}`)}${gap(r)}Born ${doc.p('dob', ddmon(p.dob))} (${ageOn(p.dob)}y)${gap(r)}${p.female ? 'Female' : 'Male'}${gap(r)}NHS No. ${doc.p('id', nhsShown(nhs))}`);
  doc.l(`Usual GP: Dr Bethany Lewis${gap(r)}Registered: Borras Park Surgery${gap(r)}Printed: ${ddmon(printed)}`, '');
  doc.l('Demographics');
  doc.l(`Address${tab}${doc.p('address', street)}, ${doc.p('address', town[0])}, ${doc.p('address', `${town[1]} ${r.int(1, 9)}${r.pick(['AB', 'PQ', 'DW', 'HT'])}`, true)}`);
  doc.l(`Home${tab}${doc.p('phone', `01978 ${r.digits(6, false)}`)}${tab}Mobile${tab}${doc.p('phone', ukMobile(r))}`);
  doc.l(`Next of kin${tab}${doc.p('name', `${nok.given} ${nok.family}`)} (${nok.female ? r.pick(['Wife', 'Daughter']) : r.pick(['Husband', 'Son'])})`);
  if (r.chance(0.6)) doc.l(`Email${tab}${doc.p('email', mail(r, p.given, p.family, ['btinternet.com', 'gmail.com', 'hotmail.co.uk']))}`);
  doc.l('', 'Active Problems');
  const y1 = { d: r.int(1, 28), m: r.int(1, 12), y: r.int(2005, 2015) };
  const y2 = { d: r.int(1, 28), m: r.int(1, 12), y: r.int(2016, 2024) };
  doc.c(`${D(ddmon(y1))}${tab}Hypothyroidism`, `${D(ddmon(y2))}${tab}${r.pick(["Bell's palsy - left", "Graves' disease", 'Type 2 diabetes mellitus'])}`);
  doc.l('Past Problems');
  doc.c(`${D(ddmon({ ...y1, y: y1.y - 6 }))}${tab}${r.pick(['Appendicectomy', 'Fractured left wrist', 'Glandular fever'])}`);
  doc.l('', 'Recent Test Results');
  const t = before(printed, 10);
  doc.c(`${D(ddmon(t))}${tab}Serum TSH level${tab}3.1 mU/L${tab}[0.3 - 4.2]`, `${D(ddmon(t))}${tab}Serum free T4 level${tab}14.2 pmol/L${tab}[12 - 22]`, `${D(ddmon(t))}${tab}Haemoglobin A1c level - IFCC standardised${tab}52 mmol/mol${tab}[20 - 41]`, `${D(ddmon(t))}${tab}eGFR using creatinine (CKD-EPI)${tab}>90 mL/min/1.73m2`);
  doc.l('', 'Current Repeat Medication', 'Levothyroxine sodium 100microgram tablets - one daily', 'Metformin 500mg modified-release tablets - two with evening meal');
  doc.l('', `Consultation ${ddmon(before(printed, 3))} - Dr Bethany Lewis`, `${doc.m(p.given)} attended with ${doc.m(nok.given)}. Feeling well. Foot check done.`);
}

// ---------------------------------------------------------------- Portuguese
const ptNames = {
  female: ['Maria das Graças', 'Conceição', 'Aparecida', 'Rosa', 'Luz', 'Glória', 'Vitória', 'Esperança', 'Luciana', 'Jussara', 'Benedita', 'Inês', 'Filipa', 'Margarida', 'Rosângela'],
  male: ['João Batista', 'Severino', 'Raimundo', 'Jorge', 'Leão', 'Cravo', 'Vicente', 'Amaro', 'Edivaldo', 'Rui', 'Nuno', 'Gonçalo', 'Washington', 'Cícero', 'Benedito'],
  surname: ['Rocha', 'Pereira', 'Leite', 'Campos', 'Pinheiro', 'Oliveira', 'Nascimento', 'Bezerra', 'Cavalcanti', 'Brandão', 'Fonseca', 'Meireles', 'Serra', 'Vieira', 'Coelho', 'Carneiro', 'Barros', 'Valadares'],
};
function ptPerson(r, female = r.chance(0.55), not = []) {
  const middle = pickOther(r, ptNames.surname, ...not);
  const family = pickOther(r, ptNames.surname, middle, ...not);
  return { female, given: pickOther(r, female ? ptNames.female : ptNames.male, ...not), middle, family, dob: birth(r) };
}
const fullPt = (p, de = false) => `${p.given} ${de ? r0de(p) : ''}${p.middle} ${p.family}`;
const r0de = (p) => (p.middle.endsWith('s') ? 'dos ' : 'da ');
const cpfShown = (c) => `${c.slice(0, 3)}.${c.slice(3, 6)}.${c.slice(6, 9)}-${c.slice(9)}`;
const cnsShown = (c) => `${c.slice(0, 3)} ${c.slice(3, 7)} ${c.slice(7, 11)} ${c.slice(11)}`;
const brMobile = (r, ddd) => r.pick([`(${ddd}) 9${r.digits(4, false)}-${r.digits(4, false)}`, `(${ddd}) 9 ${r.digits(4, false)}-${r.digits(4, false)}`, `${ddd} 9${r.digits(8, false)}`, `+55 ${ddd} 9${r.digits(4, false)}-${r.digits(4, false)}`, `(${ddd})9${r.digits(8, false)}`]);
const brFixo = (r, ddd) => `(${ddd}) ${r.int(2, 3)}${r.digits(3, false)}-${r.digits(4, false)}`;
const ptMobile = (r) => r.pick([`9${r.pick(['1', '2', '3', '6'])}${r.digits(1, false)} ${r.digits(3, false)} ${r.digits(3, false)}`, `9${r.pick(['1', '2', '3', '6'])}${r.digits(7, false)}`, `+351 9${r.pick(['1', '2', '3', '6'])}${r.digits(1, false)} ${r.digits(3, false)} ${r.digits(3, false)}`]);
const ptDob = (r, dob) => r.pick([dmy(dob), `${dob.d} de ${monthNames.pt[dob.m - 1]} de ${dob.y}`, `${pad(dob.d)}/${monthAbbrev('pt', dob.m)}/${dob.y}`, dmy(dob, '-'), dmy(dob, '.')]);
const rgShown = (g) => `${g.slice(0, 2)}.${g.slice(2, 5)}.${g.slice(5, 8)}-${g.slice(8)}`;
const brPlaces = [
  { city: 'Feira de Santana', uf: 'BA', ddd: '75', cep: '440', bairro: 'Tomba', rua: 'Rua Castro Alves' },
  { city: 'Juiz de Fora', uf: 'MG', ddd: '32', cep: '360', bairro: 'São Mateus', rua: 'Rua Padre Café' },
  { city: 'Caruaru', uf: 'PE', ddd: '81', cep: '550', bairro: 'Maurício de Nassau', rua: 'Avenida Agamenon Magalhães' },
  { city: 'Londrina', uf: 'PR', ddd: '43', cep: '860', bairro: 'Jardim Leonor', rua: 'Rua Pernambuco' },
  { city: 'Sorocaba', uf: 'SP', ddd: '15', cep: '180', bairro: 'Vila Hortência', rua: 'Rua Aparecida' },
  { city: 'Teresina', uf: 'PI', ddd: '86', cep: '640', bairro: 'Dirceu Arcoverde', rua: 'Rua Rui Barbosa' },
];
const cepOf = (r, pl) => `${pl.cep}${r.digits(2, false)}-${r.digits(3, false)}`;

// A Brazilian death declaration (Declaração de Óbito): numbered blocks, the deceased's parents, the
// residence field by field, the chain of causes and the conditions that contributed.
function declaracaoObitoBR(r, doc) {
  const p = ptPerson(r);
  p.dob = birth(r, 1930, 1965);
  const mother = ptPerson(r, true, [p.given]);
  const father = ptPerson(r, false, [p.given]);
  father.family = p.family;
  const pl = r.pick(brPlaces);
  const died = when(r);
  const num = r.int(10, 2999);
  doc.l('República Federativa do Brasil - Ministério da Saúde', 'DECLARAÇÃO DE ÓBITO', `Nº ${r.digits(2)}-${r.digits(8)}-${r.int(0, 9)}`, '');
  doc.l('I - IDENTIFICAÇÃO');
  doc.l(cells(r, '1 Tipo de óbito', '2 - Não fetal', '2 Óbito  Data', dmy(died), 'Hora', `${pad(r.int(0, 23))}:${pad(r.int(0, 59))}`, '3 Cartão SUS', doc.p('id', cnsShown(ids.cns(r)))));
  doc.l('5 Nome do falecido', doc.p('name', upper(fullPt(p))));
  doc.l(cells(r, '6 Nome do pai', doc.p('name', upper(fullPt(father)))));
  doc.l(cells(r, '7 Nome da mãe', doc.p('name', upper(fullPt(mother)))));
  doc.l(cells(r, '8 Data de nascimento', doc.p('dob', dmy(p.dob)), '9 Idade', `${ageOn(p.dob)} anos`, '10 Sexo', p.female ? 'F' : 'M', '11 Raça/Cor', r.pick(['Branca', 'Parda', 'Preta']), '12 Situação conjugal', r.pick(['Casado', 'Viúvo', 'União estável'])));
  doc.l('II - RESIDÊNCIA');
  doc.l(cells(r, '16 Logradouro (rua, praça, avenida, etc.)', 'Número', 'Complemento', '17 CEP'));
  doc.l(cells(r, doc.p('address', pl.rua), doc.p('address', String(num), true), r.chance(0.5) ? `Casa ${r.int(2, 9)}` : '-', doc.p('address', cepOf(r, pl), true)));
  doc.l(cells(r, '18 Bairro/Distrito', doc.p('address', pl.bairro), '19 Município de residência', doc.p('address', pl.city), '20 UF', pl.uf));
  doc.l('III - OCORRÊNCIA', cells(r, '21 Local de ocorrência do óbito', '1 - Hospital', '22 Estabelecimento', 'Hospital Regional - CNES 2799987'), '');
  doc.l('VI - CONDIÇÕES E CAUSAS DO ÓBITO', '40 CAUSAS DA MORTE                                             Tempo aproximado entre o início da doença e a morte    CID');
  const [ia, ib] = r.pick([
    [['Choque séptico', 'R57.2'], ['Pneumonia bacteriana', 'J15.9']],
    [['Edema agudo de pulmão', 'J81'], ['Infarto agudo do miocárdio', 'I21.9']],
    [['Insuficiência cardíaca congestiva', 'I50.0'], ['Doença de Chagas, forma cardíaca', 'B57.2']],
  ]);
  const ii = r.pick([['Diabetes mellitus tipo 2', 'E11.9'], ['Doença de Parkinson', 'G20'], ['Hipertensão arterial sistêmica', 'I10']]);
  doc.c(`PARTE I  a ${ia[0]}${gap(r)}2 dias${gap(r)}${ia[1]}`, `         b ${ib[0]}${gap(r)}5 dias${gap(r)}${ib[1]}`, `PARTE II   ${ii[0]}${gap(r)}${r.int(5, 20)} anos${gap(r)}${ii[1]}`);
  doc.l('', 'VII - MÉDICO', 'Nome do médico: Dr. Rodrigo Tavares Mendes    CRM 11.482    Contato (75) 3602-1100', '');
  doc.l(`Declarante (familiar): ${doc.p('name', fullPt(ptPerson(r, r.chance(0.5), [p.given, mother.given])))}${gap(r)}RG ${doc.p('id', rgShown(ids.rg(r)))}${gap(r)}Tel. ${doc.p('phone', brMobile(r, pl.ddd))}`);
}

// A Brazilian national vaccination certificate as the health app prints it: everything on one page,
// labels and values run together, doses with their batches.
function certificadoVacinacaoBR(r, doc) {
  const p = ptPerson(r);
  const cpf = ids.cpf(r);
  const cns = ids.cns(r);
  const issued = when(r);
  doc.l('MINISTÉRIO DA SAÚDE', 'Certificado Nacional de Vacinação', '');
  doc.l(`Nome ${doc.p('name', fullPt(p))} Data de nascimento ${doc.p('dob', dmy(p.dob))} Sexo ${p.female ? 'Feminino' : 'Masculino'}`);
  doc.l(r.chance(0.5) ? `CPF ${doc.p('id', cpfShown(cpf))} CNS ${doc.p('id', cnsShown(cns))}` : `CNS ${doc.p('id', cns)}   CPF ${doc.p('id', cpf)}`);
  if (r.chance(0.5)) doc.l(`Nome da mãe ${doc.p('name', fullPt(ptPerson(r, true, [p.given])))}`);
  doc.l(`Nacionalidade Brasileira    Emitido em ${dmy(issued)}`, '');
  doc.l(['Vacina', 'Dose', 'Data', 'Lote', 'Fabricante', 'Estabelecimento'].join(tab));
  const dates = [birth(r, 2021, 2021), birth(r, 2022, 2022), birth(r, 2024, 2025)];
  doc.c(`Covid-19 Pfizer - Comirnaty${tab}1ª Dose${tab}${D(dmy(dates[0]))}${tab}FF${r.digits(4)}${tab}Pfizer${tab}UBS Vila Nova`, `Covid-19 Pfizer - Comirnaty${tab}Reforço${tab}${D(dmy(dates[1]))}${tab}FP${r.digits(4)}${tab}Pfizer${tab}Drive-thru Parque da Cidade`, `Influenza trivalente${tab}Dose única${tab}${D(dmy(dates[2]))}${tab}${r.digits(6)}${tab}Butantan${tab}UBS Vila Nova`, `Febre amarela${tab}Dose única${tab}${D('12/05/2018')}${tab}${r.digits(3)}VFA${r.digits(3)}${tab}Bio-Manguinhos${tab}CMS Centro`);
  doc.l('', `Este certificado comprova que ${doc.m(fullPt(p))} recebeu as doses acima registradas na Rede Nacional de Dados em Saúde.`, `Código de autenticação ${r.pick(['A', 'B', 'C'])}${r.digits(3)}-${r.digits(4)}-${r.digits(4)}`);
}

// A doctor's report for the social-security medical examination (INSS): running text, the
// guardian of a patient who cannot answer for themselves.
function relatorioINSSBR(r, doc) {
  const p = ptPerson(r);
  p.dob = birth(r, 1960, 1995);
  const resp = ptPerson(r, r.chance(0.6), [p.given]);
  resp.family = p.family;
  const pl = r.pick(brPlaces);
  const a = p.female ? 'a' : 'o';
  const cpf = ids.cpf(r);
  const day = when(r);
  doc.l('CENTRO DE ATENÇÃO PSICOSSOCIAL (CAPS II) - SECRETARIA MUNICIPAL DE SAÚDE', `${pl.city}/${pl.uf}`, '', 'RELATÓRIO MÉDICO', '');
  doc.l(`Para fins de perícia médica junto ao INSS.`, '');
  doc.l(
    `Atesto, para os devidos fins, que ${p.female ? 'a Sra.' : 'o Sr.'} ${doc.p('name', fullPt(p, r.chance(0.4)))}, ${p.female ? 'nascida' : 'nascido'} em ${doc.p('dob', ptDob(r, p.dob))}, CPF ${doc.p('id', cpfShown(cpf))}, Cartão SUS ${doc.p('id', cnsShown(ids.cns(r)))}, residente à ${doc.p('address', `${pl.rua}, ${r.int(10, 3000)}`)}, ${doc.p('address', pl.bairro)}, ${pl.city}-${pl.uf}, encontra-se em acompanhamento neste serviço desde ${r.int(2015, 2023)}.`,
  );
  doc.l('', 'Diagnóstico:');
  doc.c(r.pick(['CID-10 F20.0 Esquizofrenia paranoide', 'CID-10 F31.2 Transtorno afetivo bipolar, episódio atual maníaco com sintomas psicóticos', 'CID-10 G40.2 Epilepsia focal sintomática']), 'Internações psiquiátricas: 3 (última em ' + D(`${monthNames.pt[r.int(0, 11)]} de 2025`) + ')');
  doc.l(
    '',
    `${doc.m(p.given.split(' ')[0])} apresenta ${r.pick(['alucinações auditivas persistentes e ideação persecutória', 'crises convulsivas semanais apesar do uso regular de medicação', 'oscilações graves de humor com heteroagressividade'])}, sem condições de exercer atividade laboral no momento. Faz uso de ${r.pick(['risperidona 4 mg/dia e clonazepam 2 mg/dia', 'carbamazepina 600 mg/dia e fenobarbital 100 mg/dia', 'lítio 900 mg/dia e haloperidol 5 mg/dia'])}.`,
  );
  doc.c(`Litemia 0,8 mEq/L (0,6 - 1,2); TGO 28 U/L; TGP 31 U/L; hemograma sem alterações`);
  doc.l(
    '',
    `Comparece às consultas acompanhad${a} ${resp.female ? 'pela' : 'pelo'} ${resp.female ? r.pick(['mãe', 'irmã']) : r.pick(['pai', 'irmão'])}, ${doc.p('name', fullPt(resp))}, responsável pelo uso da medicação, telefone ${doc.p('phone', brMobile(r, pl.ddd))}.`,
  );
  doc.l('', `Sugiro afastamento por tempo indeterminado.`, '', `${pl.city}, ${day.d} de ${monthNames.pt[day.m - 1]} de 2026.`, '', 'Dra. Helena Matos Albuquerque', 'Médica Psiquiatra - CRM 21.334');
}

// A Brazilian informed-consent form for surgery (TCLE): "Eu, ... residente à ..." filled in by hand,
// with the legal representative's block below.
function tcleCirurgiaBR(r, doc) {
  const p = ptPerson(r);
  const minor = r.chance(0.4);
  if (minor) p.dob = birth(r, 2010, 2018);
  const rep = ptPerson(r, r.chance(0.6), [p.given]);
  rep.family = p.family;
  const pl = r.pick(brPlaces);
  const num = r.int(10, 1900);
  doc.l('SANTA CASA DE MISERICÓRDIA - Serviço de Cirurgia Geral', 'TERMO DE CONSENTIMENTO LIVRE E ESCLARECIDO PARA PROCEDIMENTO CIRÚRGICO', '');
  doc.l(cells(r, 'Prontuário', doc.p('id', r.digits(7)), 'Atendimento', doc.p('id', `${r.digits(2)}.${r.digits(6)}`), 'Leito', `${r.int(100, 420)}-${r.pick(['A', 'B'])}`));
  const who = minor
    ? `Eu, ${doc.p('name', fullPt(rep))}, RG ${doc.p('id', rgShown(ids.rg(r)))}, ${rep.female ? 'mãe' : 'pai'} e responsável legal pel${p.female ? 'a' : 'o'} paciente ${doc.p('name', fullPt(p))}, nascid${p.female ? 'a' : 'o'} em ${doc.p('dob', ptDob(r, p.dob))},`
    : `Eu, ${doc.p('name', fullPt(p))}, portador${p.female ? 'a' : ''} do CPF ${doc.p('id', cpfShown(ids.cpf(r)))}, nascid${p.female ? 'a' : 'o'} em ${doc.p('dob', ptDob(r, p.dob))},`;
  doc.l(`${who} residente à ${doc.p('address', `${pl.rua} nº ${num}`)}, bairro ${doc.p('address', pl.bairro)}, ${pl.city}/${pl.uf}, CEP ${doc.p('address', cepOf(r, pl), true)}, telefone ${doc.p('phone', brMobile(r, pl.ddd))}, declaro que fui informad${minor ? (rep.female ? 'a' : 'o') : p.female ? 'a' : 'o'} de forma clara sobre o procedimento abaixo.`);
  doc.l('', 'Procedimento proposto:');
  doc.c(r.pick(['Colecistectomia videolaparoscópica', 'Herniorrafia inguinal direita com tela', 'Apendicectomia videolaparoscópica']), `Exames pré-operatórios: Hb 13,2 g/dL; plaquetas 254.000/mm³; INR 1,0; glicemia 96 mg/dL`, `USG de abdome (${D(dmy(when(r)))}): ${r.pick(['vesícula com múltiplos cálculos, parede 4 mm', 'hérnia inguinal direita redutível, colo 2,1 cm', 'apêndice não compressível, 9 mm'])}`);
  doc.l('Riscos explicados: sangramento, infecção, lesão de vias biliares, conversão para cirurgia aberta, trombose.');
  doc.l('', `Autorizo a equipe do Dr. Marcelo Queiroz Lins (CRM ${r.int(10000, 99999)}) a realizar o procedimento.`, `${pl.city}, ${dmy(when(r))}`, '', `Assinatura: ____________________  ${minor ? doc.m(fullPt(rep)) : doc.m(fullPt(p))}`);
  if (!minor && r.chance(0.6)) doc.l(`Testemunha: ${doc.p('name', fullPt(rep))}  (${rep.female ? r.pick(['esposa', 'filha', 'irmã']) : r.pick(['marido', 'filho', 'irmão'])})`);
}

// A Portuguese temporary-incapacity certificate (CIT) as printed from the health centre's system:
// a one-line page of fields, NISS, NIF and user number.
function nissPT(r) {
  const body = String(r.int(1, 2)) + r.digits(9, false);
  const w = [29, 23, 19, 17, 13, 11, 7, 5, 3, 2];
  const sum = [...body].reduce((s, d, i) => s + Number(d) * w[i], 0);
  return body + String(9 - (sum % 10));
}
function citPT(r, doc) {
  const p = ptPerson(r);
  p.dob = birth(r, 1966, 2003);
  const start = when(r);
  const town = r.pick([['3000', 'Coimbra'], ['3800', 'Aveiro'], ['2400', 'Leiria'], ['3500', 'Viseu'], ['6000', 'Castelo Branco']]);
  const street = `${r.pick(['Rua da Sofia', 'Avenida Fernão de Magalhães', 'Rua Direita', 'Travessa da Rosa', 'Largo da Sé Velha'])}, ${r.int(1, 300)}${r.chance(0.5) ? `, ${r.int(1, 6)}.º ${r.pick(['Esq.', 'Dto.', 'B'])}` : ''}`;
  doc.l('SNS Serviço Nacional de Saúde    Segurança Social', 'CERTIFICADO DE INCAPACIDADE TEMPORÁRIA PARA O TRABALHO POR ESTADO DE DOENÇA', `N.º do CIT ${doc.p('id', `${r.digits(3)}${r.digits(9)}`)}    Unidade: USF Briosa - ACES Baixo Mondego`, '');
  doc.l(`Nome do beneficiário: ${doc.p('name', upper(fullPt(p)))}   N.º de Utente: ${doc.p('id', r.digits(9))}   NISS: ${doc.p('id', nissPT(r))}   NIF: ${doc.p('id', ids.nif(r))}   Data de nascimento: ${doc.p('dob', ptDob(r, p.dob))}`);
  doc.l(`Morada: ${doc.p('address', street)}   Código Postal: ${doc.p('address', `${town[0]}-${r.digits(3, false)}`, true)} ${doc.p('address', upper(town[1]))}   Telefone: ${doc.p('phone', ptMobile(r))}`);
  doc.l(`Situação: ${r.pick(['Doença natural', 'Doença natural - internamento hospitalar'])}   Tipo: Inicial   Início: ${dmy(start)}   Termo: ${dmy(later(start, 12))}   Duração: ${r.int(5, 12)} dias`, `Autorização de saída: Sim, das 11h às 15h e das 18h às 21h`, '');
  doc.c(`Diagnóstico (CID): ${r.pick(['M54.5 Lombalgia', 'J11.1 Gripe com outras manifestações respiratórias', 'S62.6 Fratura de falange do dedo'])}`);
  doc.l('', 'Médico: Dr. Vasco Henriques Pardal   Cédula profissional n.º 48 213', `Emitido em ${dmy(start)}`);
}

// A Portuguese medical certificate for a driving licence: the citizen card number with its check
// characters, the address in Portuguese shape, the examination results.
function ccNumber(r) {
  const value = (c) => (/\d/.test(c) ? Number(c) : c.charCodeAt(0) - 55);
  for (;;) {
    const base = `${r.digits(8, false)}${r.int(0, 9)}${String.fromCharCode(65 + r.int(0, 25))}${String.fromCharCode(65 + r.int(0, 25))}`;
    for (let last = 0; last <= 9; last++) {
      const s = base + last;
      let sum = 0;
      [...s].reverse().forEach((c, i) => {
        let v = value(c);
        if (i % 2 === 1) {
          v *= 2;
          if (v >= 10) v -= 9;
        }
        sum += v;
      });
      if (sum % 10 === 0) return `${s.slice(0, 8)} ${s[8]} ${s.slice(9)}`;
    }
  }
}
function atestadoConducaoPT(r, doc) {
  const p = ptPerson(r);
  p.dob = birth(r, 1950, 2007);
  const town = r.pick([['4700', 'Braga'], ['4800', 'Guimarães'], ['4750', 'Barcelos'], ['4900', 'Viana do Castelo'], ['5000', 'Vila Real']]);
  const street = `${r.pick(['Rua do Souto', 'Avenida da Liberdade', 'Rua de São Vicente', 'Rua Dom Pedro V', 'Praceta Rosa Mota'])}, n.º ${r.int(1, 250)}`;
  doc.l('ATESTADO MÉDICO', '(Artigo 4.º do Regulamento da Habilitação Legal para Conduzir)', '');
  doc.l('Examinado');
  doc.l(cells(r, 'Nome completo', doc.p('name', fullPt(p))));
  doc.l(cells(r, 'Cartão de Cidadão n.º', doc.p('id', ccNumber(r)), 'Validade', dmy({ d: r.int(1, 28), m: r.int(1, 12), y: r.int(2027, 2034) })));
  doc.l(cells(r, 'Data de nascimento', doc.p('dob', ptDob(r, p.dob)), 'Naturalidade', doc.p('address', r.pick(['Amares', 'Fafe', 'Póvoa de Lanhoso', 'Esposende'])), 'NIF', doc.p('id', ids.nif(r))));
  doc.l('Residência', doc.p('address', street), `${doc.p('address', `${town[0]}-${r.digits(3, false)}`, true)} ${doc.p('address', town[1])}`);
  doc.l(cells(r, 'Contacto', doc.p('phone', ptMobile(r)), 'Categorias pretendidas', r.pick(['B', 'B, C', 'A, B']), 'Grupo', r.pick(['1', '2'])), '');
  doc.l('Resultado do exame');
  doc.c('Acuidade visual com correção: OD 9/10, OE 8/10, binocular 10/10', 'Campo visual: normal', 'Audição: sem alterações', 'Tensão arterial 138/84 mmHg, frequência cardíaca 72 bpm', `Glicemia capilar 112 mg/dL; HbA1c 6,4 % (${D(dmy(when(r)))})`);
  doc.l('', `Atesto que ${doc.m(p.given.split(' ')[0])} ${doc.m(p.family)} ${r.pick(['está apto(a)', 'está apto(a) com restrições (uso de lentes corretoras, código 01)'])} para a condução de veículos das categorias pretendidas.`, '', 'Médico: Dra. Teresa Lobo Antunes    N.º OM 39 871    Data ' + dmy(when(r)));
}

// An emergency-unit record of a Brazilian UPA: social name beside the registered one, the mother,
// the companion, the address in one line with its reference point.
function boletimUPABR(r, doc) {
  const p = ptPerson(r);
  const social = r.chance(0.35) ? pickOther(r, p.female ? ptNames.male : ptNames.female, p.given) : null;
  const mother = ptPerson(r, true, [p.given]);
  const comp = ptPerson(r, r.chance(0.5), [p.given, mother.given]);
  const pl = r.pick(brPlaces);
  const seen = when(r);
  doc.l(`UPA 24h ${r.pick(['Zona Norte', 'Zona Sul', 'Central'])} - Secretaria Municipal de Saúde`, 'BOLETIM DE ATENDIMENTO DE URGÊNCIA (BAU)', '');
  doc.l(cells(r, 'Nº BAU', doc.p('id', `${r.digits(8)}`), 'Data', dmy(seen), 'Hora', `${pad(r.int(0, 23))}:${pad(r.int(0, 59))}`, 'Classificação', r.pick(['AMARELO', 'VERDE', 'LARANJA'])));
  doc.l(`Nome civil: ${doc.p('name', upper(fullPt(p)))}${social ? `${gap(r)}Nome social: ${doc.p('name', upper(social))}` : ''}`);
  doc.l(`Nasc.: ${doc.p('dob', dmy(p.dob))}  Idade: ${ageOn(p.dob)}a  Sexo: ${p.female ? 'F' : 'M'}  CNS: ${doc.p('id', ids.cns(r))}`);
  doc.l(`Mãe: ${doc.p('name', upper(fullPt(mother)))}`);
  doc.l(`End.: ${doc.p('address', upper(`${pl.rua}, ${r.int(10, 2000)}`))} - ${doc.p('address', upper(pl.bairro))} - ${doc.p('address', upper(pl.city))}/${pl.uf}  Ref.: ${doc.p('address', r.pick(['próx. ao Mercadinho Bom Preço', 'em frente à Igreja Assembleia de Deus', 'ao lado da Escola Estadual Tiradentes']))}  Tel.: ${doc.p('phone', brMobile(r, pl.ddd))}`);
  doc.l(`Acompanhante: ${doc.p('name', fullPt(comp))} (${comp.female ? r.pick(['esposa', 'filha', 'vizinha']) : r.pick(['esposo', 'filho', 'vizinho'])})  Tel.: ${doc.p('phone', brFixo(r, pl.ddd))}`, '');
  doc.l('Queixa principal: dor torácica há 2 horas, em aperto, irradiando para membro superior esquerdo');
  doc.c('PA 168/102 mmHg  FC 98 bpm  FR 20 irpm  SpO2 95%  HGT 212 mg/dL', `ECG (${D(`${pad(r.int(0, 23))}:${pad(r.int(0, 59))}`)}): supradesnivelamento de ST em D2, D3 e aVF`, 'Troponina I 2,8 ng/mL (VR < 0,04)', 'CK-MB 48 U/L');
  doc.l(`Conduta: AAS 300 mg, clopidogrel 300 mg, enoxaparina; regulação para hemodinâmica. ${doc.m(social ?? p.given.split(' ')[0])} e ${doc.m(comp.given.split(' ')[0])} orientados.`, '', 'Médico plantonista: Dr. Caio Mendonça Arruda  CRM 19.502');
}

// A Brazilian occupational health certificate (ASO) on admission to a job: the worker's CPF, RG and
// PIS number, the company (not personal), the examinations and fitness.
function pisNumber(r) {
  const body = `1${r.digits(9, false)}`;
  const w = [3, 2, 9, 8, 7, 6, 5, 4, 3, 2];
  const rest = 11 - ([...body].reduce((s, d, i) => s + Number(d) * w[i], 0) % 11);
  return body + (rest >= 10 ? 0 : rest);
}
function asoBR(r, doc) {
  const p = ptPerson(r);
  p.dob = birth(r, 1970, 2006);
  const pis = pisNumber(r);
  const pl = r.pick(brPlaces);
  doc.l('ATESTADO DE SAÚDE OCUPACIONAL - ASO', '(NR-7 - Programa de Controle Médico de Saúde Ocupacional)', '');
  doc.l(`Tipo de exame: [X] Admissional  [ ] Periódico  [ ] Retorno ao trabalho  [ ] Mudança de função  [ ] Demissional`, '');
  doc.l(`Empresa: ${r.pick(['Construtora Horizonte Ltda', 'Frigorífico Vale Verde S/A', 'Transportadora Rápido Sul Ltda'])}    CNPJ 12.${r.digits(3)}.${r.digits(3)}/0001-${r.digits(2)}`);
  doc.l(`Funcionário(a): ${doc.p('name', upper(fullPt(p)))}`);
  doc.l(`CPF: ${doc.p('id', cpfShown(ids.cpf(r)))}   RG: ${doc.p('id', rgShown(ids.rg(r)))}   PIS/PASEP: ${doc.p('id', `${pis.slice(0, 3)}.${pis.slice(3, 8)}.${pis.slice(8, 10)}-${pis[10]}`)}   Nasc.: ${doc.p('dob', ptDob(r, p.dob))}`);
  const job = r.pick([['Pedreiro', 'Obras'], ['Auxiliar de produção', 'Desossa'], ['Motorista de caminhão', 'Logística'], ['Operador de empilhadeira', 'Expedição']]);
  doc.l(`Função: ${job[0]}   Setor: ${job[1]}`, '');
  doc.l('Riscos ocupacionais: ruído contínuo, poeira mineral (sílica), trabalho em altura', '');
  doc.l('Exames complementares');
  doc.c(`Audiometria tonal (${D(dmy(when(r)))}): limiares auditivos dentro da normalidade bilateralmente`, 'Espirometria: CVF 98 % do previsto, VEF1/CVF 0,82 - normal', 'Hemograma: Hb 14,6 g/dL, leucócitos 7.200/mm³, plaquetas 236.000/mm³', 'Glicemia de jejum 91 mg/dL', 'Acuidade visual: 20/20 AO');
  doc.l('', 'Conclusão: [X] APTO   [ ] INAPTO para a função', '', 'Médico examinador: Dr. Flávio Antunes Ribeiro - CRM 14.205 - Medicina do Trabalho');
  doc.l(`Declaro ter recebido a 2ª via deste ASO.  ${pl.city}, ${dmy(when(r))}`, `Assinatura do(a) funcionário(a): ${doc.m(fullPt(p))}    Celular: ${doc.p('phone', brMobile(r, pl.ddd))}`);
}

// A Portuguese hospital's clinical letter to the family doctor: the patient in the subject line with
// her file and user numbers, by title and first name in the text, the daughter who cares for her.
function informacaoClinicaPT(r, doc) {
  const p = ptPerson(r);
  p.dob = birth(r, 1935, 1955);
  const kid = ptPerson(r, r.chance(0.7), [p.given]);
  kid.family = p.family;
  const town = r.pick([['4200', 'Porto', 'Paranhos'], ['4435', 'Rio Tinto', 'Rio Tinto'], ['4425', 'Maia', 'Águas Santas'], ['4470', 'Maia', 'Moreira']]);
  const first = p.given.split(' ')[0];
  const hon = p.female ? r.pick(['a Sr.ª D.', 'a D.', 'a Senhora D.']) : r.pick(['o Sr.', 'o Sr. ', 'o Senhor']);
  const adm = when(r);
  doc.l('Unidade Local de Saúde de São João, E.P.E.', 'Serviço de Cardiologia - Alameda Prof. Hernâni Monteiro, 4200-319 Porto    Tel. 225 512 100', '');
  doc.l('Exma. Sr.ª Dr.ª Ana Lúcia Magalhães', 'USF Arca d\'Água', 'Rua de Faria Guimarães, 944', '4200-293 Porto', '');
  doc.l(`Assunto: Informação clínica - ${p.female ? 'Sr.ª D.' : 'Sr.'} ${doc.p('name', fullPt(p))}    Processo n.º ${doc.p('id', r.digits(8))}    N.º Utente ${doc.p('id', r.digits(9))}`, '');
  doc.l('Cara Colega,', '');
  doc.l(
    `Venho informar que ${hon} ${doc.m(first)}, de ${ageOn(p.dob)} anos, residente na ${doc.p('address', `${r.pick(['Rua do Amial', 'Rua Costa Cabral', 'Travessa de Cidres', 'Rua da Rosa'])}, ${r.int(1, 900)}`)}, ${doc.p('address', `${town[0]}-${r.digits(3, false)}`, true)} ${doc.p('address', town[2])}, esteve internad${p.female ? 'a' : 'o'} neste Serviço de ${dmy(adm)} a ${dmy(later(adm, 6))}, por insuficiência cardíaca descompensada.`,
  );
  doc.c('Ecocardiograma: FEVE 30 %, insuficiência mitral moderada', 'NT-proBNP 8 420 pg/mL na admissão, 2 110 pg/mL à alta', 'Creatinina 1,3 mg/dL; potássio 4,9 mmol/L', 'Diagnóstico secundário: doença de Parkinson');
  doc.l(`Durante o internamento, ${doc.m(first)} esteve sempre acompanhad${p.female ? 'a' : 'o'} pel${kid.female ? 'a filha' : 'o filho'}, ${doc.p('name', `${kid.given} ${kid.family}`)}, cuidador${kid.female ? 'a' : ''} principal (telemóvel ${doc.p('phone', ptMobile(r))}), a quem foram dadas as indicações sobre a pesagem diária.`);
  doc.l('Peço o favor de reavaliar a função renal dentro de uma semana. Tem consulta de Cardiologia marcada para daqui a um mês.', '', 'Com os melhores cumprimentos,', '', 'Dr. Bernardo Sá Lopes Tavares', 'Interno de Formação Específica de Cardiologia');
}

// A Brazilian live-birth declaration (Declaração de Nascido Vivo): the mother, her residence field by
// field, the father, the newborn's data.
function declaracaoNascidoVivoBR(r, doc) {
  const mom = ptPerson(r, true);
  mom.dob = birth(r, 1986, 2007);
  const dad = ptPerson(r, false, [mom.given]);
  dad.dob = birth(r, 1976, 2004);
  const pl = r.pick(brPlaces);
  const born = when(r);
  doc.l('República Federativa do Brasil - Ministério da Saúde', 'DECLARAÇÃO DE NASCIDO VIVO', `Nº ${r.digits(2)}-${r.digits(8)}-${r.int(0, 9)}`, '');
  doc.l('I - RECÉM-NASCIDO');
  doc.l(cells(r, '1 Nome do recém-nascido', r.chance(0.5) ? doc.p('name', `${r.pick(['Miguel', 'Helena', 'Arthur', 'Alice', 'Davi', 'Luz'])} ${dad.family}`) : '(não informado)'));
  doc.l(cells(r, '2 Data e hora do nascimento', `${doc.p('dob', dmy(born))} ${pad(r.int(0, 23))}:${pad(r.int(0, 59))}`, '3 Sexo', r.pick(['M - Masculino', 'F - Feminino']), '4 Peso ao nascer', `${r.int(2500, 4100)} g`));
  doc.c(`5 Índice de Apgar: 1º minuto ${r.int(7, 9)}  5º minuto ${r.int(9, 10)}`, '6 Detectada alguma anomalia congênita? Não');
  doc.l('II - LOCAL DA OCORRÊNCIA', cells(r, '7 Local', '1 - Hospital', 'Estabelecimento', 'Maternidade Municipal - CNES 2456198'), '');
  doc.l('III - MÃE');
  doc.l(cells(r, '13 Nome da mãe', doc.p('name', upper(fullPt(mom)))));
  doc.l(cells(r, '14 Cartão SUS', doc.p('id', cnsShown(ids.cns(r))), '15 Escolaridade', 'Médio completo', '16 Ocupação', r.pick(['Do lar', 'Auxiliar administrativa', 'Cabeleireira']), '17 Data de nascimento', doc.p('dob', dmy(mom.dob))));
  doc.l(cells(r, '18 Situação conjugal', r.pick(['União consensual', 'Casada', 'Solteira']), '19 Raça/cor', r.pick(['Parda', 'Branca', 'Preta'])));
  doc.l(cells(r, '20 Residência da mãe: Logradouro', doc.p('address', `${pl.rua}, ${r.int(10, 1900)}`), 'Bairro', doc.p('address', pl.bairro), 'CEP', doc.p('address', cepOf(r, pl), true)));
  doc.l(cells(r, 'Município', doc.p('address', pl.city), 'UF', pl.uf, 'Telefone', doc.p('phone', brMobile(r, pl.ddd))));
  doc.l('IV - PAI', cells(r, '21 Nome do pai', doc.p('name', upper(fullPt(dad))), '22 Idade do pai', String(ageOn(dad.dob))));
  doc.l('', 'V - GESTAÇÃO E PARTO');
  doc.c(`Número de consultas de pré-natal: ${r.int(6, 11)}`, `Idade gestacional: ${r.int(37, 41)} semanas (DUM)`, 'Tipo de parto: vaginal  Apresentação: cefálica');
  doc.l('', 'Responsável pelo preenchimento: Enf. Obstetra Tânia Regina Lopes - COREN 224.318');
}

// ---------------------------------------------------------------- French
const frNames = {
  female: ['Rose', 'Blanche', 'Marguerite', 'Violette', 'Claire', 'Pascale', 'Odile', 'Sylvie', 'Nathalie', 'Aminata', 'Khadija', 'Maëlys', 'Brigitte', 'Yvette', 'Colette'],
  male: ['Pierre', 'Olivier', 'Lucien', 'Marcel', 'Régis', 'Gérard', 'Didier', 'Cédric', 'Jérôme', 'Moussa', 'Abdoulaye', 'Noël', 'Benoît', 'Fabien', 'Hugues'],
  surname: ['BOUCHER', 'LEFEBVRE', 'MERCIER', 'FAURE', 'BLANC', 'ROUSSEAU', 'GIRARD', 'PERRIN', 'LEROUX', 'COLIN', 'MOREAU', 'LEBRUN', 'DUBOIS', 'DESCHAMPS', 'LE ROUX', 'DU PONT', 'SAINT-AMAND', 'VAN DAMME', 'DIALLO', 'TRAORÉ'],
};
const cap = (s) => s.toLowerCase().replace(/(^|[\s\-'’])(\p{L})/gu, (_, a, b) => a + b.toUpperCase());
function frPerson(r, female = r.chance(0.55), not = []) {
  return { female, given: pickOther(r, female ? frNames.female : frNames.male, ...not), family: pickOther(r, frNames.surname, ...not), dob: birth(r) };
}
const frMobile = (r) => {
  const d = () => r.digits(2, false);
  return r.pick([`0${r.pick(['6', '7'])} ${d()} ${d()} ${d()} ${d()}`, `0${r.pick(['6', '7'])}.${d()}.${d()}.${d()}.${d()}`, `+33 ${r.pick(['6', '7'])} ${d()} ${d()} ${d()} ${d()}`, `0${r.pick(['6', '7'])}${d()}${d()}${d()}${d()}`]);
};
const frLong = (x) => `${x.d === 1 ? '1er' : x.d} ${monthNames.fr[x.m - 1]} ${x.y}`;
const nirShown = (n) => `${n[0]} ${n.slice(1, 3)} ${n.slice(3, 5)} ${n.slice(5, 7)} ${n.slice(7, 10)} ${n.slice(10, 13)} ${n.slice(13)}`;
const frDob = (r, dob) => r.pick([dmy(dob), frLong(dob), `${pad(dob.d)}.${pad(dob.m)}.${dob.y}`]);

// A French prescription of patient transport: the person receiving care and, when another, the
// insured; the journey from home to the care unit. Printed from the GP's software on one page.
function transportFR(r, doc) {
  const p = frPerson(r);
  p.dob = birth(r, 1935, 1975);
  const insured = r.chance(0.4) ? frPerson(r, !p.female, [p.given]) : null;
  if (insured) insured.family = p.family;
  const nir = ids.nir(r, (insured ?? p).dob, (insured ?? p).female);
  const town = r.pick([['59650', "Villeneuve-d'Ascq"], ['59170', 'Croix'], ['59290', 'Wasquehal'], ['59510', 'Hem'], ['59390', 'Lys-lez-Lannoy']]);
  const street = `${r.int(1, 180)}${r.pick(['', ' bis', ''])} ${r.pick(['rue Jean Jaurès', 'avenue de Flandre', 'rue du Général de Gaulle', 'allée des Tilleuls', 'chemin du Bas Voisinage', 'résidence Parc Fleuri, bât. C'])}`;
  doc.l('PRESCRIPTION MÉDICALE DE TRANSPORT', 'cerfa n° 11574*05', '');
  doc.l('PERSONNE RECEVANT LES SOINS');
  doc.l(`nom et prénom ${doc.p('name', `${p.family} ${cap(p.given)}`)}${r.chance(0.4) && p.female ? ` nom de naissance ${doc.p('name', pickOther(r, frNames.surname, p.family))}` : ''} date de naissance ${doc.p('dob', dmy(p.dob))}`);
  if (!insured) doc.l(`numéro d'immatriculation ${doc.p('id', r.chance(0.5) ? nirShown(nir) : nir)}`);
  doc.l(`adresse ${doc.p('address', street)} ${doc.p('address', town[0], true)} ${doc.p('address', upper(town[1]))} téléphone ${doc.p('phone', frMobile(r))}`);
  if (insured) {
    doc.l('ASSURÉ(E) (à remplir si la personne recevant les soins n\'est pas l\'assuré(e))');
    doc.l(`nom et prénom ${doc.p('name', `${p.family} ${cap(insured.given)}`)} numéro d'immatriculation ${doc.p('id', nirShown(nir))}`);
    doc.l(`adresse de l'assuré(e) ${doc.m(street)} ${doc.m(town[0])} ${doc.m(upper(town[1]))}`);
  }
  doc.l('', 'CONDITIONS DE PRISE EN CHARGE', '[X] en rapport avec une affection de longue durée   [ ] accident du travail   [ ] maternité', '');
  doc.l(`LIEU DE DÉPART : domicile    LIEU D'ARRIVÉE : Centre Oscar Lambret, 3 rue Frédéric Combemale, 59000 Lille`, `Transport : [X] aller-retour   séances en série : ${r.int(5, 25)}   mode : ${r.pick(['VSL', 'taxi conventionné', 'ambulance (position allongée)'])}`, '');
  doc.l('ÉLÉMENTS D\'ORDRE MÉDICAL');
  doc.c(r.pick(['Radiothérapie adjuvante sein gauche, 25 séances', 'Chimiothérapie FOLFOX, cycle tous les 14 jours', 'Hémodialyse 3 fois par semaine, insuffisance rénale terminale']), `Dernier bilan : PNN ${r.pick(['1,8', '2,4', '3,1'])} G/L, plaquettes ${r.int(140, 290)} G/L (${D(dmy(when(r)))})`);
  doc.l('', `Identification du prescripteur : Dr Martine Vandewalle, médecin généraliste, 14 place de la République, 59650 Villeneuve-d'Ascq, RPPS 10003456789    Date ${dmy(when(r))}`.replace("59650 Villeneuve-d'Ascq", town[0] === '59650' ? 'Hellemmes 59260' : "59650 Villeneuve-d'Ascq"));
}

// A Belgian laboratory request with the health-insurance sticker stuck on it: name, address, sex,
// date of birth, national register number, fund and cover codes, as the sticker prints them.
function nissBE(dob, female, r) {
  const order = pad(r.int(1, 499) * 2 - (female ? 0 : 1), 3);
  const body = `${pad(dob.y % 100)}${pad(dob.m)}${pad(dob.d)}${order}`;
  const c = 97 - Number(BigInt((dob.y >= 2000 ? '2' : '') + body) % 97n);
  return `${body}${pad(c)}`;
}
function vignetteLaboBE(r, doc) {
  const p = frPerson(r);
  const niss = nissBE(p.dob, p.female, r);
  const street = `${r.pick(['RUE DE LA STATION', 'RUE SAINT-GILLES', 'AVENUE DE L\'OBSERVATOIRE', 'RUE DE TONGRES', 'RUE HAUTE', 'QUAI DE ROME'])} ${r.int(1, 250)}${r.chance(0.5) ? ` BTE ${r.int(1, 20)}` : ''}`;
  const town = r.pick([['4040', 'HERSTAL'], ['4020', 'JUPILLE'], ['4100', 'SERAING'], ['4420', 'ANS'], ['5000', 'NAMUR'], ['7000', 'MONS']]);
  const taken = when(r);
  doc.l('CHU de Liège - Laboratoire de biologie clinique', 'Avenue de l\'Hôpital 1, 4000 Liège    04 323 22 22', 'DEMANDE D\'ANALYSES', '');
  doc.l('Vignette de mutuelle :');
  doc.l(doc.p('name', `${p.family} ${upper(p.given)}`), doc.p('address', street), `${doc.p('address', town[0], true)} ${doc.p('address', town[1])}`);
  doc.l(`${p.female ? 'F' : 'M'} ${doc.p('dob', dmy(p.dob, '.'))} ${doc.p('id', niss)}`, `O.A. ${r.pick(['319', '216', '506', '134'])}  CT1/CT2 ${r.pick(['110/110', '111/111', '130/130'])}  ${doc.p('id', `${r.digits(3)}/${r.digits(6)}`)}`, '');
  doc.l(`Prescripteur : Dr Jean-Luc Collard, rue de Herve 83, 4030 Grivegnée - INAMI 1-23456-78-001    Date de prélèvement : ${dmy(taken)}`);
  if (r.chance(0.5)) doc.l(`Téléphone du patient : ${doc.p('phone', `04${r.pick(['7', '8', '9'])}${r.int(0, 9)} ${r.digits(2, false)} ${r.digits(2, false)} ${r.digits(2, false)}`)}`);
  doc.l('Renseignements cliniques : fatigue, perte de poids, ?hyperthyroïdie', '');
  doc.l('RÉSULTATS');
  doc.c('TSH  <0,01 mUI/L  (0,27 - 4,20)', 'T4 libre  48,2 pmol/L  (12,0 - 22,0)', 'Anticorps anti-récepteurs de la TSH (TRAK)  12,4 UI/L  (< 1,75)', `Hémoglobine  13,1 g/dL  (12,0 - 16,0)`, 'Conclusion : tableau compatible avec une maladie de Basedow (maladie de Graves)');
  doc.l('', 'Biologiste : Dr Anne Lemaire');
}

// A Swiss radiology request (IRM) from a Vaud practice: AVS number, insurer, address with the
// four-digit postcode, the legal representative of a patient under guardianship.
function avsNumber(r) {
  const body = `756${r.digits(9, false)}`;
  const sum = [...body].reduce((s, c, i) => s + Number(c) * (i % 2 === 0 ? 1 : 3), 0);
  const n = body + ((10 - (sum % 10)) % 10);
  return `${n.slice(0, 3)}.${n.slice(3, 7)}.${n.slice(7, 11)}.${n.slice(11)}`;
}
function demandeIrmVD(r, doc) {
  const p = frPerson(r);
  const rep = r.chance(0.4) ? frPerson(r, r.chance(0.5), [p.given, p.family]) : null;
  const addr = r.pick([
    [`Chemin de la Rosiaz ${r.int(1, 40)}`, '1815', 'Clarens'],
    [`Avenue de Collonge ${r.int(1, 60)}`, '1820', 'Territet'],
    [`Route des Deux-Villages ${r.int(1, 150)}`, '1806', 'Saint-Légier'],
    [`Route de Blonay ${r.int(1, 90)}`, '1814', 'La Tour-de-Peilz'],
    [`Ruelle des Anciens-Moulins ${r.int(1, 20)}`, '1860', 'Aigle'],
  ]);
  doc.l('Imagerie Riviera - Centre de radiologie', 'Boulevard Paderewski 3, 1800 Vevey    Tél. 021 925 00 00    Fax 021 925 00 01', '', 'DEMANDE D\'EXAMEN - IRM', '');
  doc.l(`Nom${gap(r)}${doc.p('name', p.family)}${gap(r)}Prénom${gap(r)}${doc.p('name', cap(p.given))}${gap(r)}Né(e) le${gap(r)}${doc.p('dob', dmy(p.dob, '.'))}`);
  doc.l(`Adresse${gap(r)}${doc.p('address', addr[0])}, ${doc.p('address', addr[1], true)} ${doc.p('address', addr[2])}${gap(r)}Tél.${gap(r)}${doc.p('phone', `07${r.pick(['6', '8', '9'])} ${r.digits(3, false)} ${r.digits(2, false)} ${r.digits(2, false)}`)}`);
  doc.l(`Assurance${gap(r)}${r.pick(['CSS', 'Visana', 'Groupe Mutuel', 'SWICA'])}${gap(r)}N° d'assuré${gap(r)}${doc.p('id', `${r.digits(3)}.${r.digits(3)}.${r.digits(3)}`)}${gap(r)}N° AVS${gap(r)}${doc.p('id', avsNumber(r))}`);
  if (rep) doc.l(`Représentant légal (curatelle)${gap(r)}${doc.p('name', `${cap(rep.given)} ${cap(rep.family)}`)}, ${doc.p('phone', `021 ${r.int(320, 899)} ${r.digits(2, false)} ${r.digits(2, false)}`)}`);
  doc.l('', 'Examen demandé : IRM cérébrale avec injection de gadolinium');
  doc.c('Question : SEP ? Névrite optique gauche il y a 3 semaines, paresthésies du membre inférieur droit', `Créatinine 71 µmol/l, DFGe > 90 ml/min (${D(dmy(when(r), '.'))})`, 'Allergie : aucune connue. Claustrophobie : non. Pacemaker : non.');
  doc.l('', `Merci de convoquer ${p.female ? 'Mme' : 'M.'} ${doc.m(cap(p.family))} directement.`, 'Médecin demandeur : Dr Nicolas Chappuis, FMH médecine interne générale, Avenue de Chillon 74, 1844 Villeneuve');
}

// A Québec CLSC referral for home support: the health-insurance number built from the name and the
// date of birth, the caregiver, an address with apartment and postal code.
function referenceClscQC(r, doc) {
  const f = r.chance(0.55);
  const fam = r.pick(['Tremblay', 'Lapointe', 'Bergeron', 'Fortin', 'Gagné', 'Lachance', 'St-Pierre', 'Desrosiers']);
  const given = r.pick(f ? ['Rose-Aimée', 'Thérèse', 'Lise', 'Jeannine', 'Gisèle', 'Pierrette'] : ['Réjean', 'Gaétan', 'Roger', 'Fernand', 'Marcel', 'Ghislain']);
  const dob = birth(r, 1932, 1958);
  const up = ascii(fam).toUpperCase();
  const nam = `${up.slice(0, 3)}${ascii(given)[0].toUpperCase()} ${pad(dob.y % 100)}${pad(dob.m + (f ? 50 : 0))} ${pad(dob.d)}${r.digits(2, false)}`;
  const [aidantGiven, aidantRel] = r.pick([['Sylvain', 'fils'], ['Nancy', 'fille'], ['Josée', 'fille'], ['Martin', 'neveu'], ['Chantal', 'voisine']]);
  const aidant = `${aidantGiven} ${aidantRel === 'voisine' ? r.pick(['Boucher', 'Cloutier', 'Paquette']) : fam}`;
  const home = r.pick([
    [`${r.int(1000, 8999)}, rue ${r.pick(['Saint-Hubert', 'de la Roche', 'Beaubien', 'Saint-Denis'])}${r.chance(0.6) ? `, app. ${r.int(1, 30)}` : ''}`, 'Montréal', `H2${r.pick(['J', 'S', 'G'])} ${r.int(1, 9)}${r.pick(['K', 'X', 'E'])}${r.int(1, 9)}`],
    [`${r.int(100, 999)}, ${r.pick(['3e Rue', 'boul. Talbot', 'rue Racine'])}`, 'Chicoutimi', `G7${r.pick(['H', 'G', 'J'])} ${r.int(1, 9)}${r.pick(['A', 'B', 'T'])}${r.int(1, 9)}`],
  ]);
  doc.l('CIUSSS du Centre-Est-de-l\'Île-de-Montréal', 'FORMULAIRE DE RÉFÉRENCE - SOUTIEN À DOMICILE (SAD)', '');
  doc.l(`Nom à la naissance : ${doc.p('name', upper(fam))}   Prénom : ${doc.p('name', given)}   NAM : ${doc.p('id', nam)}   Exp. : ${r.int(2026, 2030)}-${pad(r.int(1, 12))}`);
  doc.l(`Date de naissance : ${doc.p('dob', r.pick([iso(dob), frLong(dob)]))}   Sexe : ${f ? 'F' : 'M'}   Adresse : ${doc.p('address', home[0])}, ${home[1]} (Québec) ${doc.p('address', home[2], true)}   Tél. : ${doc.p('phone', `${home[1] === 'Montréal' ? '514' : '418'} ${r.int(200, 989)}-${r.digits(4, false)}`)}`);
  doc.l(`Proche aidant : ${doc.p('name', aidant)} (${aidantRel})   Tél. : ${doc.p('phone', `${r.pick(['438', '514', '450'])} ${r.int(200, 989)}-${r.digits(4, false)}`)}   Langue : français`, '');
  doc.l('Raison de la référence : perte d\'autonomie après hospitalisation, chute à domicile');
  doc.c(`Diagnostics : maladie de Parkinson (${D('2019')}), fracture de la hanche droite opérée`, 'SMAF 32/87', 'MMSE 24/30', `Hb 108 g/L, créatinine 102 µmol/L (${D(iso(when(r)))})`);
  doc.l(`Services demandés : bain hebdomadaire, ergothérapie pour évaluation du domicile. ${f ? 'Mme' : 'M.'} ${doc.m(fam)} vit seul${f ? 'e' : ''} au ${r.int(2, 4)}e étage sans ascenseur ; ${doc.m(aidant.split(' ')[0])} passe tous les soirs.`, '', 'Référent : Dre Catherine Pelletier, médecin de famille, GMF Plateau-Mont-Royal    Date : ' + iso(when(r)));
}

// A medical certificate of findings (certificat médical de constatation) from West or Central
// Africa: running text, the quarter and its landmark, the post-office box.
function certificatConstatAfrique(r, doc) {
  const country = r.pick(['SN', 'CM', 'CI']);
  const f = r.chance(0.5);
  const set = {
    SN: { fam: ['NDIAYE', 'FALL', 'SARR', 'DIOUF', 'GUEYE', 'SECK'], gf: ['Fatou', 'Aïssatou', 'Mame Diarra', 'Ndèye Coumba'], gm: ['Mamadou', 'Ousmane', 'Cheikh Tidiane', 'Pape Malick'], addr: () => [`Cité ${r.pick(['Keur Gorgui', 'Sicap Liberté 6', 'HLM Grand Yoff'])}, villa n° ${r.int(10, 999)}`, 'Dakar'], phone: () => `${r.pick(['77', '78', '76', '70'])} ${r.digits(3, false)} ${r.digits(2, false)} ${r.digits(2, false)}`, hosp: 'Hôpital Principal de Dakar, 1 avenue Nelson Mandela, Dakar', city: 'Dakar', doctor: 'Abdou Karim Sy' },
    CM: { fam: ['MBARGA', 'ATANGANA', 'NGO BIYONG', 'FOTSO', 'TCHOUPO', 'ESSOMBA'], gf: ['Brigitte', 'Odile Flore', 'Hortense', 'Clarisse'], gm: ['Jean-Marie', 'Serge Aimé', 'Hervé', 'Bienvenu'], addr: () => [`Quartier ${r.pick(['Mvog-Mbi', 'Biyem-Assi', 'Essos'])}, derrière ${r.pick(['la chapelle catholique', 'le carrefour Tam-Tam', 'la boulangerie Saker'])}, BP ${r.int(1000, 9999)}`, 'Yaoundé'], phone: () => `6${r.pick(['7', '9', '5'])}${r.int(0, 9)} ${r.digits(2, false)} ${r.digits(2, false)} ${r.digits(2, false)}`, hosp: 'Hôpital Central de Yaoundé, BP 87 Yaoundé', city: 'Yaoundé', doctor: 'Emmanuel Ondoua' },
    CI: { fam: ['KOFFI', 'N\'GUESSAN', 'DIABATÉ', 'KONÉ', 'GBAGBO', 'AKA'], gf: ['Ahou Pélagie', 'Adjoua', 'Mariam', 'Affoué Josiane'], gm: ['Kouadio Rodrigue', 'Yao Firmin', 'Seydou', 'Koffi Blaise'], addr: () => [`${r.pick(['Yopougon Niangon Sud', 'Abobo PK 18', 'Cocody Angré 8e tranche'])}, ${r.pick(['près de la pharmacie', 'non loin du marché'])}, ${pad(r.int(1, 28))} BP ${r.int(100, 9999)}`, 'Abidjan'], phone: () => `${r.pick(['07', '05', '01'])} ${r.digits(2, false)} ${r.digits(2, false)} ${r.digits(2, false)} ${r.digits(2, false)}`, hosp: 'CHU de Treichville, boulevard de Marseille, 01 BP V3 Abidjan 01', city: 'Abidjan', doctor: 'Kouamé Yao Didier' },
  }[country];
  const fam = r.pick(set.fam);
  const given = r.pick(f ? set.gf : set.gm);
  const dob = birth(r, 1965, 2005);
  const addr = set.addr();
  const witness = `${r.pick(set.fam.filter((x) => x !== fam))} ${r.pick(f ? set.gm : set.gf)}`;
  const seen = when(r);
  doc.l(set.hosp, 'Service des Urgences Chirurgicales', '', 'CERTIFICAT MÉDICAL DE CONSTATATION DE COUPS ET BLESSURES', '');
  doc.l(`Je soussigné, Docteur ${set.doctor}, médecin au service des urgences, certifie avoir examiné ce jour ${dmy(seen)} à ${r.int(8, 22)} h ${pad(r.int(0, 59))} ${f ? 'Madame' : 'Monsieur'} ${doc.p('name', `${fam} ${given}`)}, ${f ? 'née' : 'né'} le ${doc.p('dob', frDob(r, dob))} à ${doc.p('address', r.pick(['Thiès', 'Bafoussam', 'Bouaké', 'Kaolack', 'Daloa']))}, domicilié${f ? 'e' : ''} à ${doc.p('address', addr[0])}, ${addr[1]}, téléphone ${doc.p('phone', set.phone())}, qui déclare avoir été agressé${f ? 'e' : ''} la veille.`);
  doc.l(`${f ? 'Elle' : 'Il'} est accompagné${f ? 'e' : ''} par ${doc.p('name', witness)}, ${f ? r.pick(['son frère', 'son époux', 'son oncle']) : r.pick(['sa sœur', 'son épouse', 'sa tante'])}, joignable au ${doc.p('phone', set.phone())}.`, '');
  doc.l('À l\'examen, j\'ai constaté :');
  doc.c('une plaie du cuir chevelu pariétale gauche de 4 cm, suturée (6 points)', 'une ecchymose péri-orbitaire droite de 3 x 2 cm', 'une douleur de l\'avant-bras gauche ; radiographie : pas de fracture', 'TA 130/80 mmHg, pouls 92/min, Glasgow 15/15');
  doc.l('', `Ces lésions entraînent une incapacité temporaire totale de travail (ITT) de ${r.int(5, 21)} jours, sauf complications.`, `Certificat établi à la demande de l'intéressé${f ? 'e' : ''}, ${doc.m(`${f ? 'Mme' : 'M.'} ${fam}`)}, et remis en main propre pour servir et valoir ce que de droit.`, '', `Fait à ${set.city}, le ${frLong(seen)}`);
}

// A French hospital's stay certificate (bulletin de situation) as the admissions office prints it:
// running text naming the patient and the home, the insured and the insurers on one page.
function bulletinSituationFR(r, doc) {
  const p = frPerson(r);
  const insured = r.chance(0.5) ? frPerson(r, !p.female, [p.given]) : null;
  if (insured) insured.family = p.family;
  const nir = ids.nir(r, (insured ?? p).dob, (insured ?? p).female);
  const place = r.pick([
    [`${r.int(1, 120)} avenue de Lattre de Tassigny`, '38400', "Saint-Martin-d'Hères"],
    [`${r.int(1, 80)}, rue des Alliés`, '38100', 'Grenoble'],
    [`Le Clos Fleuri, ${r.int(1, 40)} chemin de la Poype`, '38330', 'Saint-Ismier'],
    [`${r.int(1, 60)} bis rue Général Ferrié`, '38600', 'Fontaine'],
    [`Résidence Coquelicots, appt ${r.int(1, 90)}, ${r.int(1, 30)} allée des Roses`, '38130', 'Échirolles'],
  ]);
  const adm = when(r);
  const e = p.female ? 'e' : '';
  doc.l('CHU Grenoble Alpes - Site Nord', 'Bureau des admissions - Avenue du Maquis du Grésivaudan, 38700 La Tronche - 04 76 76 75 75', '', 'BULLETIN DE SITUATION', '');
  doc.l(`N° de séjour : ${doc.p('id', r.digits(9))}    IPP : ${doc.p('id', r.digits(8))}    UF : ${r.pick(['Cardiologie', 'Pneumologie', 'Chirurgie orthopédique'])}`, '');
  doc.l(`Nous soussignés certifions que ${p.female ? 'Madame' : 'Monsieur'} ${doc.p('name', `${p.family} ${cap(p.given)}`)}${p.female && r.chance(0.5) ? `, née ${doc.p('name', pickOther(r, frNames.surname, p.family))},` : ''} né${e} le ${doc.p('dob', frDob(r, p.dob))}, demeurant ${doc.p('address', place[0])} ${doc.p('address', place[1], true)} ${doc.p('address', upper(place[2]))}, est hospitalisé${e} dans notre établissement depuis le ${frLong(adm)}${r.chance(0.5) ? ` et est sorti${e} le ${frLong(later(adm, r.int(2, 8)))}` : ''}.`);
  doc.l(`Assuré : ${insured ? doc.p('name', `${p.family} ${cap(insured.given)}`) : p.female ? 'la patiente' : 'le patient'}    N° SS : ${doc.p('id', nirShown(nir))}    Organisme : CPAM de l'Isère    Mutuelle : ${r.pick(['MGEN', 'Harmonie Mutuelle', 'MNT'])} n° adhérent ${doc.p('id', r.digits(8))}`);
  doc.l(`Personne à prévenir : ${doc.p('name', `${cap(pickOther(r, frNames.female.concat(frNames.male), p.given))} ${pickOther(r, frNames.surname, p.family)}`)} - ${doc.p('phone', frMobile(r))}`, '');
  doc.c(`Motif d'hospitalisation : ${r.pick(['fracture du col du fémur droit opérée (prothèse intermédiaire)', 'décompensation cardiaque, NT-proBNP 4 850 pg/mL', 'pneumopathie franche lobaire aiguë, CRP 212 mg/L'])}`);
  doc.l('', 'Document délivré pour faire valoir ce que de droit (employeur, caisse d\'assurance maladie).', `La Tronche, le ${frLong(later(adm, 1))}    Le bureau des admissions`);
}

// A Moroccan health-insurance care sheet (feuille de soins AMO): the insured member, the
// beneficiary who is the patient, the address by lotissement and quarter, the doctor's part.
function feuilleAmoMA(r, doc) {
  const f = r.chance(0.5);
  const fam = r.pick(['AMRANI', 'BENNANI', 'OUAZZANI', 'TAZI', 'IDRISSI', 'BERRADA', 'CHRAIBI', 'ZAHIR']);
  const member = { given: r.pick(['Mohammed', 'Abdelaziz', 'Rachid', 'Youssef', 'Hicham']), cin: `${r.pick(['BK', 'BE', 'AB', 'G', 'J'])}${r.digits(6)}` };
  const patient = r.pick([['Fatima Zahra', 'conjoint'], ['Khadija', 'conjoint'], ['Salma', 'enfant'], ['Amine', 'enfant'], ['Nour', 'enfant']]);
  const addr = `${r.pick(['Lot. Al Amal', 'Hay Mohammadi', 'Résidence Nakhil', 'Lotissement Al Wahda'])}, ${r.pick(['Rue', 'Imm.'])} ${r.int(1, 60)}, N° ${r.int(1, 300)}`;
  const town = r.pick(['Casablanca', 'Salé', 'Kénitra', 'Fès', 'Meknès']);
  const seen = when(r);
  doc.l('ROYAUME DU MAROC - CAISSE NATIONALE DE SÉCURITÉ SOCIALE', 'ASSURANCE MALADIE OBLIGATOIRE - FEUILLE DE SOINS', `N° de dossier : ${doc.p('id', r.digits(9))}`, '');
  doc.l('Cadre réservé à l\'assuré');
  doc.l(`N° d'immatriculation : ${doc.p('id', r.digits(9))}  Nom et prénom de l'assuré : ${doc.p('name', `${fam} ${member.given}`)}  CIN : ${doc.p('id', member.cin)}`);
  doc.l(`Adresse : ${doc.p('address', addr)}, ${doc.p('address', town)}  Tél. : ${doc.p('phone', r.pick([`06 ${r.digits(2, false)} ${r.digits(2, false)} ${r.digits(2, false)} ${r.digits(2, false)}`, `+212 6${r.digits(8, false)}`, `07${r.digits(8, false)}`]))}`);
  doc.l(`Bénéficiaire : [${patient[1] === 'conjoint' ? 'X' : ' '}] conjoint  [${patient[1] === 'enfant' ? 'X' : ' '}] enfant    Nom et prénom du malade : ${doc.p('name', `${fam} ${patient[0]}`)}    Date de naissance : ${doc.p('dob', dmy(patient[1] === 'enfant' ? birth(r, 2010, 2022) : birth(r, 1970, 1995)))}`, '');
  doc.l('Cadre réservé au médecin traitant');
  doc.l(`Date de la consultation : ${dmy(seen)}    Médecin : Dr Samira Alaoui, médecine générale, 12 bd Zerktouni, Casablanca - INPE ${r.digits(9)}`);
  doc.c(`Diagnostic : ${r.pick(['angine érythémato-pultacée', 'infection urinaire basse, ECBU : E. coli > 10^5 UFC/mL', 'crise d\'asthme modérée, DEP 260 L/min'])}`, 'Actes : C (consultation)  1    Montant : 150,00 DH');
  doc.l(`Signature de l'assuré : ${doc.m(`${fam} ${member.given}`)}`);
}

// ---------------------------------------------------------------- Spanish
const esNames = {
  female: ['María del Carmen', 'Rosario', 'Dolores', 'Consuelo', 'Pilar', 'Esperanza', 'Paz', 'Luz Marina', 'Guadalupe', 'Inmaculada', 'Milagros', 'Soledad', 'Amparo', 'Remedios'],
  male: ['José Antonio', 'Francisco Javier', 'Jesús', 'Ángel', 'Salvador', 'Rosendo', 'Leonardo', 'Fermín', 'Inocencio', 'Pastor', 'Severiano', 'Moisés', 'Primitivo'],
  surname: ['García', 'Martínez', 'Sánchez', 'Romero', 'Navarro', 'Prieto', 'Calvo', 'Cano', 'Rubio', 'Moreno', 'Blanco', 'Delgado', 'Castillo', 'Serrano', 'Pardo', 'Del Río', 'De la Fuente', 'Iglesias', 'Cordero', 'Bravo'],
};
function esPerson(r, female = r.chance(0.55), not = []) {
  const first = pickOther(r, esNames.surname, ...not);
  return { female, given: pickOther(r, female ? esNames.female : esNames.male, ...not), first, second: pickOther(r, esNames.surname, first, ...not), dob: birth(r) };
}
const esFull = (p) => `${p.given} ${p.first} ${p.second}`;
const esMobile = (r) => r.pick([`6${r.digits(2, false)} ${r.digits(3, false)} ${r.digits(3, false)}`, `6${r.digits(8, false)}`, `6${r.digits(2, false)} ${r.digits(2, false)} ${r.digits(2, false)} ${r.digits(2, false)}`, `+34 6${r.digits(2, false)} ${r.digits(3, false)} ${r.digits(3, false)}`]);
const esDob = (r, dob) => r.pick([dmy(dob), dmy(dob, '-'), `${dob.d} de ${monthNames.es[dob.m - 1]} de ${dob.y}`, `${pad(dob.d)}-${monthAbbrev('es', dob.m)}-${dob.y}`]);
const esPlaces = [
  { street: 'C/ Sierpes', cp: '41004', town: 'Sevilla', prov: 'Sevilla' },
  { street: 'Avda. de la Constitución', cp: '18012', town: 'Granada', prov: 'Granada' },
  { street: 'C/ Real', cp: '11100', town: 'San Fernando', prov: 'Cádiz' },
  { street: 'Plaza de la Merced', cp: '29012', town: 'Málaga', prov: 'Málaga' },
  { street: 'C/ Cruz Conde', cp: '14001', town: 'Córdoba', prov: 'Córdoba' },
  { street: 'Paseo de la Estación', cp: '23008', town: 'Jaén', prov: 'Jaén' },
];
const esFloor = (r) => r.pick(['', `, ${r.int(1, 8)}º ${r.pick(['A', 'B', 'C', 'Izda.', 'Dcha.'])}`, `, bajo ${r.pick(['A', 'B'])}`, `, esc. ${r.int(1, 3)}, ${r.int(1, 6)}º ${r.int(1, 4)}ª`]);

// A Spanish official medical certificate (certificado médico oficial) for a driving or sports
// licence: the certifying text names the person, the document number and the home.
function certificadoOficialES(r, doc) {
  const p = esPerson(r);
  p.dob = birth(r, 1950, 2006);
  const pl = r.pick(esPlaces);
  const ddn = r.chance(0.3) ? ids.nie(r) : ids.dni(r);
  const hon = p.female ? r.pick(['Dña.', 'Doña', 'D.ª']) : r.pick(['D.', 'Don']);
  doc.l('CONSEJO GENERAL DE COLEGIOS OFICIALES DE MÉDICOS DE ESPAÑA', 'CERTIFICADO MÉDICO OFICIAL', `Serie ${r.pick(['A', 'B'])} Nº ${r.digits(7)}`, '');
  doc.l('Colegio Oficial de Médicos de la provincia de ' + pl.prov, '');
  doc.l(`El/la doctor/a en Medicina y Cirugía D.ª Beatriz Olmedo Ruano, colegiado/a n.º ${r.digits(4)}${r.digits(5)}, con ejercicio profesional en Centro de Reconocimiento de Conductores Alameda,`);
  doc.l('', 'CERTIFICA:', `Que ${hon} ${doc.p('name', esFull(p))}, con ${ddn.length === 9 && /^[XYZ]/.test(ddn) ? 'NIE' : 'DNI'} ${doc.p('id', ddn)}, nacid${p.female ? 'a' : 'o'} el ${doc.p('dob', esDob(r, p.dob))} y con domicilio en ${doc.p('address', `${pl.street}, ${r.int(1, 90)}${esFloor(r)}`)}, ${doc.p('address', pl.cp, true)} ${pl.town}, ha sido reconocid${p.female ? 'a' : 'o'} en el día de la fecha con el resultado siguiente:`);
  doc.c('Agudeza visual binocular con corrección: 0,9', 'Campo visual por confrontación: normal', 'Audiometría: pérdida combinada 18 %', 'TA 132/84 mmHg; glucemia capilar 104 mg/dL', 'Tiempo de reacción y coordinación bimanual: aptos');
  doc.l('', `Y para que conste a petición de ${hon === 'Don' || hon === 'D.' ? 'el interesado' : 'la interesada'} ${doc.m(p.given)} ${doc.m(p.first)}, y a efectos de ${r.pick(['obtención del permiso de conducir B', 'prórroga del permiso de conducir C1', 'licencia de armas tipo E'])}, expido el presente en ${pl.town}, a ${when(r).d} de ${monthNames.es[when(r).m - 1]} de 2026.`);
  if (r.chance(0.5)) doc.l('', `Teléfono de contacto: ${doc.p('phone', esMobile(r))}`);
}

// An appointment letter from a Spanish hospital, with the window address; the patient by title and
// first surname in the salutation.
function cartaCitacionES(r, doc) {
  const p = esPerson(r);
  const pl = r.pick([
    { street: 'C/ Nueva', cp: '18600', town: 'Motril' },
    { street: 'Avda. de Andalucía', cp: '18300', town: 'Loja' },
    { street: 'C/ Ancha', cp: '18500', town: 'Guadix' },
    { street: 'Plaza Mayor', cp: '18800', town: 'Baza' },
    { street: 'C/ Cortijo de las Rosas', cp: '18690', town: 'Almuñécar' },
  ]);
  const when1 = when(r);
  const nuhsa = `AN${r.digits(10)}`;
  const sr = p.female ? r.pick(['Sra. Dña.', 'Sra.', 'Dña.']) : r.pick(['Sr. D.', 'Sr.', 'D.']);
  doc.l('Servicio Andaluz de Salud - Hospital Universitario Virgen de las Nieves', 'Servicio de Aparato Digestivo - Consultas Externas', 'Avda. de las Fuerzas Armadas, 2 - 18014 Granada    Tel. 958 020 000', '');
  doc.l(`                                             ${sr} ${doc.p('name', r.chance(0.5) ? upper(esFull(p)) : esFull(p))}`);
  doc.l(`                                             ${doc.p('address', `${pl.street}, ${r.int(1, 120)}${esFloor(r)}`)}`);
  doc.l(`                                             ${doc.p('address', pl.cp, true)} ${doc.p('address', upper(pl.town))} (GRANADA)`, '');
  doc.l(cells(r, 'NHC', doc.p('id', r.digits(7)), 'NUHSA', doc.p('id', nuhsa), 'Fecha de emisión', dmy(before(when1, 12))), '');
  doc.l(`Estimad${p.female ? 'a Sra.' : 'o Sr.'} ${doc.m(p.first)}:`, '');
  doc.l(`Le comunicamos que tiene concertada una cita en la consulta de Enfermedad Inflamatoria Intestinal para el día ${frLongEs(when1)} a las ${r.int(8, 13)}:${r.pick(['00', '15', '30', '45'])} horas, con el Dr. Tomás Aguilera Ros.`);
  doc.l('Deberá acudir en ayunas para la extracción previa. Traiga esta carta y su tarjeta sanitaria.', '');
  doc.l('Resultados de su última analítica, para que los lleve a la consulta:');
  doc.c(`Calprotectina fecal 420 µg/g (< 50)`, 'PCR 18 mg/L (< 5)', `Ferritina 14 ng/mL (${D(dmy(before(when1, 20)))})`, "Diagnóstico: enfermedad de Crohn ileal (A2 L1 B1)");
  doc.l('', `Si no puede acudir, llame al 958 020 123 o anule la cita en ClicSalud+. Le enviaremos un recordatorio al ${doc.p('phone', esMobile(r))}.`, '', 'Atentamente,', 'Unidad de Citaciones');
}
const frLongEs = (x) => `${x.d} de ${monthNames.es[x.m - 1]} de ${x.y}`;

// A Spanish emergency-department report: the patient in "SURNAMES, Given" order in the header,
// the relative who came with them, given names alone in the story.
function informeUrgenciasES(r, doc) {
  const p = esPerson(r);
  p.dob = birth(r, 1930, 1960);
  const kin = esPerson(r, r.chance(0.6), [p.given]);
  kin.first = r.chance(0.5) ? p.first : kin.first;
  const rel = kin.female ? r.pick(['hija', 'sobrina', 'nuera']) : r.pick(['hijo', 'yerno', 'sobrino']);
  const pl = r.pick(esPlaces);
  const seen = when(r);
  const sr = p.female ? 'la Sra.' : 'el Sr.';
  doc.l('Hospital Universitario Reina Sofía - Servicio de Urgencias', 'INFORME DE ALTA DE URGENCIAS', '');
  doc.l(`Paciente: ${doc.p('name', `${upper(p.first)} ${upper(p.second)}, ${upper(p.given)}`)}${gap(r)}NHC: ${doc.p('id', r.digits(6))}${gap(r)}Episodio: ${doc.p('id', `U${r.digits(8)}`)}`);
  doc.l(`F. nacimiento: ${doc.p('dob', dmy(p.dob))}  Edad: ${ageOn(p.dob)} años  Sexo: ${p.female ? 'Mujer' : 'Hombre'}  DNI: ${doc.p('id', ids.dni(r))}`);
  doc.l(`Domicilio: ${doc.p('address', `${pl.street}, ${r.int(1, 80)}${esFloor(r)}`)} ${doc.p('address', pl.cp, true)} ${doc.p('address', pl.town)}  Teléfono: ${doc.p('phone', r.chance(0.5) ? esMobile(r) : `957 ${r.digits(2, false)} ${r.digits(2, false)} ${r.digits(2, false)}`)}`);
  doc.l(`Acompañante: ${kin.female ? 'Dña.' : 'D.'} ${doc.p('name', `${kin.given} ${kin.first}`)} (${rel})`, '');
  doc.l(`Fecha de llegada: ${dmy(seen)} ${pad(r.int(0, 23))}:${pad(r.int(0, 59))}    Triaje Manchester: ${r.pick(['amarillo', 'naranja'])}`, '');
  doc.l('MOTIVO DE CONSULTA: disnea y edemas en miembros inferiores.');
  doc.l(`ENFERMEDAD ACTUAL: ${p.female ? 'Mujer' : 'Varón'} de ${ageOn(p.dob)} años que acude acompañad${p.female ? 'a' : 'o'} por su ${rel} ${doc.m(kin.given)}. ${upper(sr[0]) + sr.slice(1)} ${doc.m(p.first)} refiere aumento de disnea de una semana hasta hacerse de mínimos esfuerzos, ortopnea de 3 almohadas. ${doc.m(p.given)} ha abandonado la furosemida por "orinar mucho".`);
  doc.l('ANTECEDENTES:');
  doc.c(`FA permanente anticoagulada; ${r.pick(['enfermedad de Addison en tratamiento con hidrocortisona', 'enfermedad de Parkinson', 'síndrome de Down (hermano, sin relevancia)'])}`.replace('síndrome de Down (hermano, sin relevancia)', 'hipotiroidismo autoinmune (tiroiditis de Hashimoto)'));
  doc.l('PRUEBAS COMPLEMENTARIAS:');
  doc.c('NT-proBNP 6.820 pg/mL', 'Creatinina 1,42 mg/dL, FG 38 mL/min/1,73 m²', 'Sodio 131 mmol/L, potasio 5,1 mmol/L', 'Rx tórax: cardiomegalia, derrame pleural bilateral', `Troponina T us 32 ng/L (previa 29 ng/L el ${D(dmy(before(seen, 14)))})`);
  doc.l('JUICIO CLÍNICO: insuficiencia cardiaca descompensada por abandono terapéutico.', `Se explica a ${doc.m(p.given)} y a su ${rel} la importancia del tratamiento.`, '', 'Facultativo: Dr. Ignacio Lucena Pozo');
}

// A Mexican social-security referral (IMSS referencia-contrarreferencia): NSS with its check digit
// and the family-member code, CURP, the home by street, colonia and postal code.
function referenciaIMSS(r, doc) {
  const f = r.chance(0.55);
  const pat = { paternal: r.pick(['Hernández', 'Ramírez', 'Flores', 'Cruz', 'Reyes', 'Morales', 'Ortiz', 'Gutiérrez']), maternal: r.pick(['Juárez', 'Mendoza', 'Vázquez', 'Aguilar', 'Rosales', 'Luna']), given: r.pick(f ? ['Guadalupe', 'María de Jesús', 'Rosa Isela', 'Esperanza', 'Luz María'] : ['Juan Carlos', 'Jesús', 'Alfredo', 'Ángel', 'Salvador']) };
  const dob = birth(r, 1950, 2000);
  const nss = ids.nssMx(r);
  const curp = ids.curp(r, dob, f, pat);
  const resp = `${r.pick(['Martha', 'Ricardo', 'Alejandra', 'Fernando'])} ${pat.paternal} ${r.pick(['Salas', 'Ibarra', 'Campos'])}`;
  const col = r.pick([['Col. Santa Teresita', '44600', 'Guadalajara', 'Jal.'], ['Col. Independencia', '64720', 'Monterrey', 'N.L.'], ['Col. Agrícola Oriental', '08500', 'Iztacalco', 'CDMX'], ['Col. Bellavista', '72500', 'Puebla', 'Pue.']]);
  const agregado = `${f ? '2' : '1'}${f ? 'F' : 'M'}${dob.y}${r.pick(['OR', 'PE', 'SA'])}`;
  doc.l('INSTITUTO MEXICANO DEL SEGURO SOCIAL', 'REFERENCIA - CONTRARREFERENCIA  4-30-8/98', `UMF No. ${r.int(2, 90)}    Delegación ${col[3]}`, '');
  doc.l(`Nombre del paciente${tab}${doc.p('name', upper(`${pat.paternal} ${pat.maternal} ${pat.given}`))}`);
  doc.l(`NSS${tab}${doc.p('id', `${nss.slice(0, 2)} ${nss.slice(2, 4)} ${nss.slice(4, 6)} ${nss.slice(6, 10)} ${nss[10]}`)}${tab}Agregado${tab}${agregado}${tab}CURP${tab}${doc.p('id', curp)}`);
  doc.l(`Fecha de nacimiento${tab}${doc.p('dob', esDob(r, dob))}${tab}Edad${tab}${ageOn(dob)}${tab}Sexo${tab}${f ? 'F' : 'M'}`);
  doc.l(`Domicilio${tab}${doc.p('address', `Calle ${r.pick(['Fresno', 'Hidalgo', 'Niños Héroes', 'Rosas', 'Pino Suárez'])} ${r.int(10, 3999)}${r.chance(0.4) ? ` int. ${r.int(1, 20)}` : ''}`)}, ${doc.p('address', col[0])}, C.P. ${doc.p('address', col[1], true)}, ${col[2]}, ${col[3]}`);
  doc.l(`Teléfono${tab}${doc.p('phone', r.pick([`${r.pick(['33', '81', '55', '222'])} ${r.digits(4, false)} ${r.digits(4, false)}`, `${r.pick(['33', '81', '55'])}-${r.digits(4, false)}-${r.digits(4, false)}`]))}${tab}Familiar responsable${tab}${doc.p('name', resp)}`, '');
  doc.l(`Servicio al que se envía: ${r.pick(['Endocrinología', 'Nefrología', 'Medicina Interna'])}    HGZ No. ${r.int(1, 50)}    Fecha ${dmy(when(r))}`);
  doc.l('Resumen clínico:');
  doc.c('Diabetes mellitus tipo 2 de 12 años de evolución con mal control', 'HbA1c 10,8 %  Glucosa en ayuno 246 mg/dL', 'Creatinina 1,9 mg/dL  TFG 34 mL/min  Microalbuminuria 420 mg/g', `EGO (${D(dmy(when(r)))}): proteínas ++, glucosa +++`);
  doc.l(`Motivo: valoración de nefropatía diabética. ${doc.m(pat.given)} acude con su familiar ${doc.m(resp.split(' ')[0])}.`, '', 'Médico familiar: Dra. Yolanda Chávez Ortega    Matrícula 9912345');
}

// An Argentine school health certificate (CABA): the pupil, the adult responsible and their DNI,
// the home with floor and flat, the examinations.
function cuil(r, female, dni) {
  const pre = female ? '27' : '20';
  const body = pre + dni;
  const w = [5, 4, 3, 2, 7, 6, 5, 4, 3, 2];
  const rest = 11 - ([...body].reduce((s, d, i) => s + Number(d) * w[i], 0) % 11);
  if (rest === 10) return cuil(r, female, String(Number(dni) + 1).padStart(8, '0'));
  return `${pre}-${dni}-${rest === 11 ? 0 : rest}`;
}
function certificadoEscolarAR(r, doc) {
  const f = r.chance(0.5);
  const fam = r.pick(['Fernández', 'González', 'Rodríguez', 'Gómez', 'Díaz', 'Sosa', 'Benítez', 'Acosta']);
  const kid = { given: r.pick(f ? ['Valentina', 'Martina', 'Paz', 'Luz', 'Esperanza', 'Sol'] : ['Bautista', 'Santino', 'Thiago', 'Benjamín', 'León', 'Lautaro']), dob: birth(r, 2012, 2020) };
  const adultF = r.chance(0.7);
  const adult = { given: r.pick(adultF ? ['Romina', 'Carolina', 'Natalia', 'Soledad'] : ['Diego', 'Hernán', 'Pablo', 'Matías']), family: adultF && r.chance(0.5) ? r.pick(['Pereyra', 'Molina', 'Ledesma']) : fam };
  const kidDni = `${r.int(50, 58)}${r.digits(6, false)}`;
  const adultDni = `${r.int(24, 38)}${r.digits(6, false)}`;
  const addr = `${r.pick(['Av. Rivadavia', 'Av. San Martín', 'Bogotá', 'Acoyte', 'Av. La Plata'])} ${r.int(100, 9999)}${r.chance(0.6) ? `, piso ${r.int(1, 12)} dto. ${r.pick(['A', 'B', 'C', 'D'])}` : ''}`;
  doc.l('GOBIERNO DE LA CIUDAD DE BUENOS AIRES - Ministerio de Salud / Ministerio de Educación', 'CERTIFICADO ÚNICO DE SALUD (CUS)', '');
  doc.l('Datos del/la estudiante');
  doc.l(cells(r, 'Apellido/s', doc.p('name', upper(fam)), 'Nombre/s', doc.p('name', kid.given)));
  doc.l(cells(r, 'DNI', doc.p('id', `${kidDni.slice(0, 2)}.${kidDni.slice(2, 5)}.${kidDni.slice(5)}`), 'Fecha de nacimiento', doc.p('dob', dmy(kid.dob))));
  doc.l(`Domicilio ${doc.p('address', addr)}, ${doc.p('address', r.pick(['Caballito', 'Flores', 'Parque Chacabuco', 'Boedo']))}, CABA  CP ${doc.p('address', `C14${r.digits(2, false)}${r.pick(['AAB', 'ABE', 'BCD'])}`, true)}`);
  doc.l(`Escuela N° ${r.int(1, 25)} D.E. ${r.int(1, 21)}    Grado ${r.int(1, 7)}°`, '');
  doc.l(`Adulto responsable: ${doc.p('name', `${adult.given} ${adult.family}`)}  CUIL ${doc.p('id', cuil(r, adultF, adultDni))}  Vínculo: ${adultF ? 'madre' : 'padre'}  Tel. ${doc.p('phone', r.pick([`11 ${r.int(2, 6)}${r.digits(3, false)}-${r.digits(4, false)}`, `(011) 15-${r.digits(4, false)}-${r.digits(4, false)}`, `+54 9 11 ${r.digits(4, false)}-${r.digits(4, false)}`]))}`, '');
  doc.l('Examen clínico');
  doc.c('Peso 31 kg (P50)  Talla 134 cm (P50)  IMC 17,3', 'TA 100/60 mmHg', 'Agudeza visual: OD 10/10  OI 8/10', 'Examen odontológico: 2 caries, derivado', 'Examen fonoaudiológico: normal', 'Vacunas: esquema completo según calendario nacional');
  doc.l('', `${doc.m(kid.given)} se encuentra en condiciones de realizar actividad física escolar.`, `Fecha ${dmy(when(r))}    Médica: Dra. Lucía Barreiro, MN 123456`);
}

// A Spanish informed consent for surgery: the patient or the representative in running text, the
// representative's relation and document, both signatures.
function consentimientoES(r, doc) {
  const p = esPerson(r);
  p.dob = birth(r, 1930, 1960);
  const rep = esPerson(r, r.chance(0.6), [p.given]);
  const spouse = r.chance(0.5);
  if (!spouse) rep.first = p.first;
  const byRep = r.chance(0.5);
  const hon = (x) => (x.female ? r.pick(['Dña.', 'D.ª']) : 'D.');
  doc.l('Hospital Clínico Universitario de Valladolid', 'DOCUMENTO DE CONSENTIMIENTO INFORMADO PARA ARTROPLASTIA TOTAL DE CADERA', '');
  doc.l(`NHC: ${doc.p('id', r.digits(6))}    CIP: ${doc.p('id', `CL${upper(ascii(p.first)).slice(0, 2)}${upper(ascii(p.second)).slice(0, 2)}${pad(p.dob.y % 100)}${pad(p.dob.m)}${pad(p.dob.d)}${r.digits(4)}`)}    Cama: ${r.int(100, 799)}`, '');
  doc.l(`Yo, ${hon(p)} ${doc.p('name', esFull(p))}, de ${ageOn(p.dob)} años de edad, con DNI ${doc.p('id', ids.dni(r))} y domicilio en ${doc.p('address', `C/ ${r.pick(['Santiago', 'Miguel Íscar', 'Gamazo', 'Rosa Chacel'])}, ${r.int(1, 60)}${esFloor(r)}`)}, ${doc.p('address', `470${pad(r.int(1, 15))}`, true)} Valladolid,`);
  if (byRep) doc.l(`y/o ${hon(rep)} ${doc.p('name', esFull(rep))}, con DNI ${doc.p('id', ids.dni(r))}, en calidad de ${spouse ? (rep.female ? 'esposa' : 'esposo') : rep.female ? 'hija' : 'hijo'} (representante legal),`);
  doc.l('DECLARO que el Dr. Álvaro Garrido Manzano me ha explicado que es conveniente proceder, en mi situación, a una artroplastia total de cadera derecha.');
  doc.c('Diagnóstico: coxartrosis derecha grado IV de Kellgren-Lawrence', `Analítica preoperatoria: Hb 12,8 g/dL, INR 1,05, creatinina 0,9 mg/dL (${D(dmy(when(r)))})`, 'Riesgo anestésico ASA II');
  doc.l('Me ha informado de los riesgos: infección, luxación, trombosis venosa, diferencia de longitud de los miembros.', `He comprendido la información y CONSIENTO. En Valladolid, a ${frLongEs(when(r))}.`, '');
  doc.l(`Fdo.: El/la paciente ${doc.m(`${p.given} ${p.first}`)}${byRep ? `        Fdo.: El/la representante ${doc.m(`${rep.given} ${rep.first} ${rep.second}`)}` : ''}        Fdo.: El médico`);
  doc.l(`Teléfono de contacto de la familia: ${doc.p('phone', esMobile(r))}`);
}

// ---------------------------------------------------------------- Hindi (and Hindi with English)
// Given names that are words too (सूरज sun, दीपक lamp, ज्योति light, रेखा line, पूजा worship,
// प्रेम love, राजा king, हीरा diamond), and family names that are titles or words (देवी, कुमार,
// प्रसाद). ज्योति also stands in eye results ("नेत्र ज्योति"), which must be kept.
const hiNames = {
  female: [['सुनीता', 'Sunita'], ['ज्योति', 'Jyoti'], ['रेखा', 'Rekha'], ['पूजा', 'Pooja'], ['गंगा', 'Ganga'], ['सोना', 'Sona'], ['लक्ष्मी', 'Laxmi'], ['उर्मिला', 'Urmila'], ['शबनम', 'Shabnam'], ['मुन्नी', 'Munni'], ['कमला', 'Kamla'], ['प्रियंका', 'Priyanka']],
  male: [['सूरज', 'Suraj'], ['दीपक', 'Deepak'], ['प्रेम', 'Prem'], ['राजा', 'Raja'], ['हीरा', 'Heera'], ['रामप्रसाद', 'Ramprasad'], ['मुकेश', 'Mukesh'], ['इरफ़ान', 'Irfan'], ['संतोष', 'Santosh'], ['बबलू', 'Bablu'], ['शिवकुमार', 'Shivkumar'], ['अशोक', 'Ashok']],
  family: [['यादव', 'Yadav'], ['वर्मा', 'Verma'], ['मौर्य', 'Maurya'], ['पासवान', 'Paswan'], ['निषाद', 'Nishad'], ['कुशवाहा', 'Kushwaha'], ['अंसारी', 'Ansari'], ['मिश्रा', 'Mishra'], ['चौधरी', 'Chaudhary'], ['पाल', 'Pal'], ['गुप्ता', 'Gupta'], ['राजभर', 'Rajbhar']],
};
function hiPerson(r, female = r.chance(0.5), not = []) {
  let g;
  do g = r.pick(female ? hiNames.female : hiNames.male);
  while (not.includes(g[0]));
  const f = r.pick(hiNames.family);
  return { female, dev: g[0], lat: g[1], famDev: f[0], famLat: f[1], dob: birth(r) };
}
const inMobile = (r) => {
  const n = `${r.int(6, 9)}${r.digits(9, false)}`;
  return r.pick([n, `${n.slice(0, 5)} ${n.slice(5)}`, `+91 ${n.slice(0, 5)} ${n.slice(5)}`, `+91-${n}`, `0${n}`]);
};
const aadhaarShown = (a) => `${a.slice(0, 4)} ${a.slice(4, 8)} ${a.slice(8)}`;
const abha = (r) => `91-${r.digits(4, false)}-${r.digits(4, false)}-${r.digits(4, false)}`;
const hiDob = (r, dob) => r.pick([dmy(dob), dmy(dob, '-'), `${dob.d} ${monthNames.hi[dob.m - 1]} ${dob.y}`, `${pad(dob.d)}-${monthAbbrev('en', dob.m)}-${dob.y}`]);
// Villages of eastern Uttar Pradesh and Bihar: village, post office, block or tehsil, district, PIN.
const hiVillages = [
  { dev: ['भानपुर', 'सराय', 'सलोन', 'रायबरेली'], lat: ['Bhanpur', 'Sarai', 'Salon', 'Rae Bareli'], pin: '229127', state: ['उ.प्र.', 'U.P.'] },
  { dev: ['मझौली', 'चौरी', 'भदोही', 'भदोही'], lat: ['Majhauli', 'Chauri', 'Bhadohi', 'Bhadohi'], pin: '221401', state: ['उ.प्र.', 'U.P.'] },
  { dev: ['पकड़ीदयाल', 'ढाका', 'ढाका', 'पूर्वी चंपारण'], lat: ['Pakridayal', 'Dhaka', 'Dhaka', 'East Champaran'], pin: '845418', state: ['बिहार', 'Bihar'] },
  { dev: ['भगवानपुर', 'सिसवा', 'निचलौल', 'महराजगंज'], lat: ['Bhagwanpur', 'Siswa', 'Nichlaul', 'Maharajganj'], pin: '273163', state: ['उ.प्र.', 'U.P.'] },
  { dev: ['बरहज', 'बरहज', 'बरहज', 'देवरिया'], lat: ['Barhaj', 'Barhaj', 'Barhaj', 'Deoria'], pin: '274601', state: ['उ.प्र.', 'U.P.'] },
];

// A later field of a village address (post office, block) that bears the village's own name is
// a mention of it.
const vpart = (doc, v, i, script = 'lat') => (v[script][i] === v[script][0] ? doc.m(v[script][i]) : v[script][i]);

// A vaccination certificate as the national portal prints it, English beside Hindi: the masked
// Aadhaar, the health-account number and address, the beneficiary reference.
function vaccinationCertIN(r, doc) {
  const p = hiPerson(r);
  p.dob = birth(r, 1950, 2006);
  const a = ids.aadhaar(r);
  const d1 = { d: r.int(1, 28), m: r.int(1, 12), y: 2021 };
  const d2 = { d: r.int(1, 28), m: r.int(1, 12), y: 2022 };
  doc.l('भारत सरकार  Government of India    स्वास्थ्य एवं परिवार कल्याण मंत्रालय  Ministry of Health & Family Welfare', 'कोविड-19 टीकाकरण का अंतिम प्रमाण पत्र  Final Certificate for COVID-19 Vaccination', `प्रमाणपत्र आईडी / Certificate ID: ${doc.p('id', r.digits(11))}`, '');
  doc.l('लाभार्थी विवरण / Beneficiary Details');
  const shown = r.chance(0.5) ? `${p.lat} ${p.famLat}` : upper(`${p.lat} ${p.famLat}`);
  doc.l(`लाभार्थी का नाम / Beneficiary Name${tab}${doc.p('name', shown)}`);
  doc.l(`आयु / Age${tab}${ageOn(p.dob)}${tab}लिंग / Gender${tab}${p.female ? 'Female' : 'Male'}`);
  doc.l(`आईडी सत्यापित / ID Verified${tab}Aadhaar # ${doc.p('id', `XXXXXXXX${a.slice(8)}`)}`);
  doc.l(`विशिष्ट स्वास्थ्य आईडी (यूएचआईडी) / Unique Health ID (UHID)${tab}${doc.p('id', abha(r))}`);
  if (r.chance(0.6)) doc.l(`ABHA Address${tab}${doc.p('email', `${ascii(p.lat)}${ascii(p.famLat)}${r.int(10, 99)}@abdm`)}`);
  doc.l(`लाभार्थी संदर्भ आईडी / Beneficiary Reference ID${tab}${doc.p('id', r.digits(14))}`, '');
  doc.l('टीकाकरण विवरण / Vaccination Details');
  doc.c(`टीके का नाम / Vaccine Name${tab}COVISHIELD`, `खुराक की संख्या / Dose Number${tab}2/2`, `टीकाकरण की तिथि / Date of Dose${tab}${D(`${pad(d2.d)} ${monthAbbrev('en', d2.m)} ${d2.y}`)} (Batch no. ${r.pick(['4121Z', '4120Z', '4126Z'])}${r.digits(3)})`, `पहली खुराक / First Dose${tab}${D(`${pad(d1.d)} ${monthAbbrev('en', d1.m)} ${d1.y}`)}`);
  doc.l(`टीका लगाने वाला / Vaccinated By${tab}${r.pick(['Sushila Yadav', 'Anita Kumari', 'Ramesh Chandra'])} (ANM)`, `टीकाकरण केंद्र / Vaccination at${tab}${r.pick(['CHC Salon, Rae Bareli', 'PHC Chauri, Bhadohi', 'District Hospital Deoria'])}`);
}

// A medical certificate for leave (अवकाश हेतु चिकित्सा प्रमाण पत्र) of a government hospital,
// in running Hindi text: the employee and the father or husband, the office, the thumb line.
function leaveCertificateHI(r, doc) {
  const p = hiPerson(r);
  p.dob = birth(r, 1966, 1998);
  const rel = hiPerson(r, false, [p.dev]);
  const hon = p.female ? r.pick(['श्रीमती', 'सुश्री', 'कु.']) : r.pick(['श्री', 'श्री']);
  const relWord = p.female ? (hon === 'श्रीमती' ? 'पत्नी' : 'पुत्री') : 'पुत्र';
  const start = when(r);
  doc.l('कार्यालय मुख्य चिकित्सा अधीक्षक, जिला चिकित्सालय, रायबरेली', 'अवकाश हेतु चिकित्सा प्रमाण पत्र', `क्रमांक: ${doc.p('id', `${r.int(100, 999)}/${r.int(10, 99)}/2026`)}`, '');
  doc.l(
    `प्रमाणित किया जाता है कि ${hon} ${doc.p('name', `${p.dev} ${p.famDev}`)} ${relWord} श्री ${doc.p('name', `${rel.dev} ${p.famDev}`)}, पद ${r.pick(['सहायक अध्यापक', 'लेखपाल', 'सफ़ाई कर्मचारी', 'कनिष्ठ सहायक'])}, कार्यालय ${r.pick(['प्राथमिक विद्यालय भानपुर', 'तहसील सलोन', 'विकास खंड कार्यालय'])}, जिनके हस्ताक्षर/अंगूठा निशान नीचे अंकित हैं, दिनांक ${dmy(start)} से रोग से पीड़ित हैं तथा उपचाराधीन हैं।`,
  );
  doc.l('', 'रोग का विवरण:');
  doc.c(r.pick(['आंत्र ज्वर (टाइफाइड), विडाल टेस्ट पॉजिटिव 1:320', 'डेंगू बुखार, प्लेटलेट 62,000 /cumm', 'पीलिया (हेपेटाइटिस ए), सीरम बिलीरुबिन 6.8 mg/dL']), 'रक्तचाप 110/70 mmHg, नाड़ी 96 प्रति मिनट');
  doc.l('', `मेरी राय में ${doc.m(p.dev)} को स्वास्थ्य लाभ हेतु दिनांक ${dmy(start)} से ${dmy(later(start, 14))} तक (${r.int(10, 15)} दिन) के अवकाश की आवश्यकता है।`);
  doc.l('', `पहचान चिह्न: ${r.pick(['दाहिनी भौंह पर तिल', 'बाएँ हाथ पर कटे का निशान', 'ठोड़ी पर पुराना घाव का निशान'])}`, `आवेदक के हस्ताक्षर: ${doc.m(`${p.dev} ${p.famDev}`)}`, `निवास: ग्राम ${doc.p('address', r.pick(hiVillages).dev[0])}    मोबाइल: ${doc.p('phone', inMobile(r))}`, '', 'चिकित्साधिकारी: डॉ. आर. के. श्रीवास्तव, एम.बी.बी.एस.');
}

// An ultrasound clinic's prenatal form (Form F), English with Hindi: the woman, her husband, the
// full postal address with the contact number, her declaration, the findings.
function formFSonography(r, doc) {
  const w = hiPerson(r, true);
  w.dob = birth(r, 1992, 2005);
  const h = hiPerson(r, false, [w.dev]);
  h.famDev = w.famDev;
  h.famLat = w.famLat;
  const v = r.pick(hiVillages);
  const lmp = when(r);
  doc.l('FORM F  [See proviso to section 4(3), rule 9(4) and rule 10(1A)]', 'Shivam Ultrasound & Diagnostic Centre, Station Road, Deoria (U.P.)    Regn. No. PNDT/DEO/2019/014', '');
  doc.l('SECTION A: To be filled in for all diagnostic procedures/tests');
  doc.l(`3. Patient's name ${doc.p('name', `Smt. ${w.lat} ${w.famLat}`.replace('Smt. ', ''))}    Age ${ageOn(w.dob)} Yrs`.replace(`3. Patient's name `, `3. Patient's name Smt. `));
  doc.l(`4. Total number of living children ${r.int(0, 3)}    (a) Number of living sons with age ${r.int(0, 2)}    (b) Number of living daughters with age ${r.int(0, 2)}`);
  doc.l(`5. Husband's/Wife's/Father's/Mother's Name ${doc.p('name', `Shri ${h.lat} ${h.famLat}`.replace('Shri ', ''))}`.replace("Name ", 'Name Shri '));
  doc.l(`6. Full postal address of the patient with contact number, if any: ${`Vill. ${doc.p('address', v.lat[0])}`}, Post ${vpart(doc, v, 1)}, Teh. ${vpart(doc, v, 2)}, Distt. ${v.lat[3]} (${v.state[1]}) - ${doc.p('address', v.pin, true)}  Mob. ${doc.p('phone', inMobile(r))}`);
  doc.l(`7. Referred by: Dr. Kavita Singh, MS (Obs & Gyn), Deoria    8. Last menstrual period: ${dmy(lmp)}`, '');
  doc.l('SECTION B: To be filled in for performing non-invasive diagnostic procedures/tests only');
  doc.l('10. Indication: to estimate gestational age (dating); anomaly scan');
  doc.c('Single live intrauterine fetus, cephalic presentation', 'BPD 45 mm, FL 31 mm, AC 142 mm: GA 19 weeks 2 days', 'FHR 148 bpm, regular', 'Placenta posterior, upper segment, grade I; liquor adequate (AFI 13 cm)', 'No gross congenital anomaly seen');
  doc.l('', 'SECTION C: Declaration by the person undergoing the procedure');
  doc.l(`मैं, ${doc.m(`${w.dev} ${w.famDev}`)} पत्नी ${doc.p('name', `${h.dev} ${h.famDev}`)}, घोषणा करती हूँ कि मैं अपने गर्भस्थ शिशु का लिंग नहीं जानना चाहती।`, `I, ${doc.m(`${w.lat} ${w.famLat}`)}, declare that by undergoing this test I do not want to know the sex of my foetus.   Signature/Thumb impression ________`);
  doc.l('', 'Name of the person conducting the procedure: Dr. Manoj Tripathi, MD (Radiodiagnosis)    Date ' + dmy(later(lmp, 2)));
}

// A small-town pathology lab report: the header runs name, relation, age and sex on one line; the
// patient's name is stamped again in Hindi; results with units and ranges.
function pathLabReportIN(r, doc) {
  const p = hiPerson(r);
  const rel = hiPerson(r, false, [p.dev]);
  const v = r.pick(hiVillages);
  const t = when(r);
  const relMark = p.female ? r.pick(['W/O', 'W/o', 'D/o']) : r.pick(['S/O', 'S/o']);
  const hon = p.female ? r.pick(['Mrs.', 'Smt.', 'Ms.', 'Kumari']) : r.pick(['Mr.', 'Shri', 'Master']);
  doc.l('JEEVAN PATHOLOGY & DIAGNOSTIC CENTRE', 'Near Roadways Bus Stand, Bhadohi (U.P.)  Ph. 05414-225 318  (Computerised Lab)', '');
  doc.l(`Patient Name : ${hon} ${doc.p('name', upper(`${p.lat} ${p.famLat}`))} ${relMark} ${doc.p('name', upper(`${rel.lat} ${p.famLat}`))}    Age/Sex : ${ageOn(p.dob)} Yrs/${p.female ? 'F' : 'M'}    Lab No. : ${doc.p('id', `${pad(t.m)}${pad(t.d)}/${r.int(10, 999)}`)}`);
  doc.l(`Address : ${`Vill. ${doc.p('address', v.lat[0])}`}, Post ${vpart(doc, v, 1)}, Distt. ${v.lat[3]}    Mobile : ${doc.p('phone', inMobile(r))}    Ref. By : Dr. S. N. Dubey (MBBS)`);
  doc.l(`Sample Coll. On : ${dmy(t)} 09:40 AM    Reported On : ${dmy(t)} 05:15 PM`);
  doc.l(`रोगी का नाम : ${doc.p('name', `${p.dev} ${p.famDev}`)}`, '');
  doc.l('TEST NAME                 RESULT        UNIT          BIOLOGICAL REF. RANGE', 'HAEMATOLOGY');
  doc.c('HAEMOGLOBIN               8.6           gm/dl         11.5 - 16.5', 'TOTAL LEUCOCYTE COUNT     11,400        /cumm         4000 - 11000', 'PLATELET COUNT            1.12          lakh/cumm     1.5 - 4.5', 'ESR (Westergren)          48            mm/1st hr     0 - 20');
  doc.l('SEROLOGY');
  doc.c("WIDAL TEST  S. Typhi 'O'  1:160 (Reactive)   S. Typhi 'H'  1:80", 'MALARIA ANTIGEN (Pf/Pv)   NEGATIVE', `SERUM BILIRUBIN (TOTAL)   1.4           mg/dl         0.2 - 1.2`);
  doc.l('', '*** End of Report ***', 'Dr. Neha Agrahari, MD (Pathology)    Not valid for medico-legal purpose');
}

// A school health screening card (राष्ट्रीय बाल स्वास्थ्य कार्यक्रम): child, both parents,
// school, village; the findings that send the child on to the early-intervention centre.
function rbskCardHI(r, doc) {
  const f = r.chance(0.5);
  const kid = hiPerson(r, f);
  kid.dob = birth(r, 2012, 2019);
  const father = hiPerson(r, false, [kid.dev]);
  const mother = hiPerson(r, true, [kid.dev]);
  father.famDev = kid.famDev;
  mother.famDev = kid.famDev;
  const v = r.pick(hiVillages);
  doc.l('राष्ट्रीय बाल स्वास्थ्य कार्यक्रम (RBSK)', 'विद्यालय स्वास्थ्य जाँच कार्ड - मोबाइल हेल्थ टीम, ब्लॉक ' + vpart(doc, v, 2, 'dev'), '');
  doc.l(`आरबीएसके आईडी${gap(r)}${doc.p('id', `RB${r.digits(2)}${r.digits(8)}`)}${gap(r)}जाँच दिनांक${gap(r)}${dmy(when(r))}`);
  doc.l(cells(r, 'बच्चे का नाम', doc.p('name', `${kid.dev} ${kid.famDev}`), 'लिंग', f ? 'बालिका' : 'बालक', 'जन्म तिथि', doc.p('dob', hiDob(r, kid.dob))));
  doc.l(cells(r, 'पिता का नाम', doc.p('name', `${father.dev} ${father.famDev}`), 'माता का नाम', doc.p('name', `${mother.dev} ${mother.famDev}`)));
  doc.l(cells(r, 'विद्यालय', `प्राथमिक विद्यालय ${r.pick(['नंबर 1', 'कन्या', 'पूर्व माध्यमिक'])}`, 'कक्षा', String(r.int(1, 8))));
  doc.l(`पता: ग्राम ${doc.p('address', v.dev[0])}, पोस्ट ${vpart(doc, v, 1, 'dev')}, जिला ${v.dev[3]}${gap(r)}अभिभावक का मोबाइल: ${doc.p('phone', inMobile(r))}`, '');
  doc.l('जाँच के परिणाम (4 D)');
  doc.c('लंबाई 121 सेमी, वज़न 19 किग्रा (कम वज़न, -2 SD)', 'हीमोग्लोबिन 8.9 ग्राम/डीएल (एनीमिया - मध्यम)', 'नेत्र ज्योति: दाहिनी 6/18, बाईं 6/12 (दृष्टि दोष)', 'दाँत: तीन दाँतों में सड़न', 'हृदय: मर्मर ध्वनि (murmur) - जन्मजात हृदय रोग की आशंका');
  doc.l('', `रेफ़रल: ज़िला प्रारंभिक हस्तक्षेप केंद्र (DEIC) ${v.dev[3]}. ${doc.m(kid.dev)} के साथ ${doc.m(mother.dev)} या ${doc.m(father.dev)} को आना है।`, '', 'टीम: डॉ. अमित सिंह (आयुष), डॉ. फ़रहाना (आयुष), ANM पुष्पा');
}

// A certificate from an insurance-scheme dispensary for an insured worker (कर्मचारी राज्य बीमा):
// the insurance number, the employer, the worker by name and father's name.
function esicCertificateHI(r, doc) {
  const p = hiPerson(r, r.chance(0.3));
  p.dob = birth(r, 1970, 2002);
  const father = hiPerson(r, false, [p.dev]);
  const ipno = `${r.pick(['69', '31', '23'])}${r.digits(8, false)}`;
  const start = when(r);
  doc.l('कर्मचारी राज्य बीमा निगम - औषधालय, औद्योगिक क्षेत्र, भदोही', 'प्रथम प्रमाण पत्र / FIRST CERTIFICATE  (विनियम 53)', '');
  doc.l(`बीमा संख्या / Insurance No.${gap(r)}${doc.p('id', ipno)}`);
  doc.l(`बीमाकृत व्यक्ति का नाम${gap(r)}${doc.p('name', `${p.dev} ${p.famDev}`)}${gap(r)}Name in English${gap(r)}${doc.p('name', upper(`${p.lat} ${p.famLat}`))}`);
  doc.l(`पिता/पति का नाम${gap(r)}${doc.p('name', `${father.dev} ${p.famDev}`)}${gap(r)}आयु ${ageOn(p.dob)} वर्ष`);
  doc.l(`नियोजक का नाम व कोड${gap(r)}${r.pick(['ओबीटी कारपेट्स प्रा. लि.', 'भदोही कालीन निर्यात गृह', 'शर्मा वूलन मिल्स'])}, 6900${r.digits(9)}`);
  doc.l(`पता${gap(r)}मकान नं. ${doc.p('address', `${r.int(1, 300)}/${r.int(1, 40)}`, true)}, मोहल्ला ${doc.p('address', r.pick(['जमुंद', 'पचभैया', 'अजीमुल्लाह चक']))}, भदोही    मोबाइल ${doc.p('phone', inMobile(r))}`, '');
  doc.l(`मैं प्रमाणित करता हूँ कि मैंने ${p.female ? 'श्रीमती' : 'श्री'} ${doc.m(`${p.dev} ${p.famDev}`)} की दिनांक ${dmy(start)} को जाँच की, जिनके हस्ताक्षर/अंगूठे का निशान नीचे है, और मेरी राय में वे निम्नलिखित रोग के कारण काम करने में असमर्थ हैं:`);
  doc.c(r.pick(['दाहिने हाथ की अंगुली में कट, करघे पर चोट (3 टाँके)', 'तीव्र दस्त रोग, निर्जलीकरण (मध्यम)', 'कमर दर्द, L4-L5 डिस्क प्रोलैप्स की आशंका']), 'तापमान 100.4 °F, रक्तचाप 126/80 mmHg');
  doc.l(`अगली जाँच की तिथि: ${dmy(later(start, 3))}`, `बीमाकृत व्यक्ति के हस्ताक्षर: ${doc.m(p.lat)}`, '', 'बीमा चिकित्सा अधिकारी: डॉ. विनोद कुमार मिश्र');
}

// A blood bank requisition (रक्त माँग पत्र) with the relative who gives blood in replacement.
function bloodRequisitionHI(r, doc) {
  const p = hiPerson(r, true);
  p.dob = birth(r, 1988, 2006);
  const husband = hiPerson(r, false, [p.dev]);
  husband.famDev = p.famDev;
  const rel = r.pick(['भाई', 'पति', 'देवर', 'जेठ']);
  const donor = rel === 'पति' ? husband : hiPerson(r, false, [p.dev, husband.dev]);
  if (rel !== 'भाई') donor.famDev = p.famDev;
  const v = r.pick(hiVillages);
  doc.l('जिला महिला चिकित्सालय, महराजगंज - ब्लड बैंक', 'रक्त माँग पत्र / BLOOD REQUISITION FORM', '');
  doc.l(`मरीज़ का नाम / Patient's Name: ${doc.p('name', `${p.dev} ${p.famDev}`)}  (${doc.p('name', `${p.lat} ${p.famLat}`)})    आयु/लिंग: ${ageOn(p.dob)}/${p.female ? 'F' : 'M'}`);
  doc.l(`पिता/पति का नाम: ${doc.p('name', `${husband.dev} ${husband.famDev}`)}    वार्ड: ${r.pick(['प्रसूति', 'सामान्य महिला', 'आपातकालीन'])}    बेड नं.: ${r.int(1, 40)}    सी.आर. नं.: ${doc.p('id', `${r.digits(5)}/26`)}`);
  doc.l(`पता: ग्राम ${doc.p('address', v.dev[0])}, तहसील ${vpart(doc, v, 2, 'dev')}`);
  doc.c('निदान: प्रसवोत्तर रक्तस्राव (PPH), गंभीर एनीमिया', 'हीमोग्लोबिन 5.8 ग्राम/डीएल', 'रक्त समूह: B Rh पॉजिटिव', 'पूर्व में रक्त चढ़ाया गया: नहीं');
  doc.l('आवश्यकता: PRBC 2 यूनिट    तत्काल (Emergency)', '');
  doc.l('रक्तदाता (रिप्लेसमेंट डोनर) का विवरण');
  const donorName = `${donor.dev} ${donor.famDev}`;
  doc.l(cells(r, 'नाम', rel === 'पति' ? doc.m(donorName) : doc.p('name', donorName), 'मरीज़ से संबंध', rel, 'मोबाइल', doc.p('phone', inMobile(r))));
  doc.l(cells(r, 'Donor ID', doc.p('id', `BB/MRJ/${r.digits(5)}`), 'Aadhaar', doc.p('id', aadhaarShown(ids.aadhaar(r)))), '');
  doc.l('माँग करने वाले चिकित्सक: डॉ. सरिता गौड़ (स्त्री रोग विशेषज्ञ)    दिनांक ' + dmy(when(r)));
}

// A district hospital's discharge letter in running Hindi: the patient with the father or husband,
// the village; advice lines that use words which are also names (सूरज, the sun) are kept.
function dischargeLetterHI(r, doc) {
  const p = hiPerson(r);
  p.dob = birth(r, 1950, 1990);
  const rel = hiPerson(r, false, [p.dev]);
  const att = hiPerson(r, r.chance(0.5), [p.dev, rel.dev]);
  const v = r.pick(hiVillages);
  const adm = when(r);
  const hon = p.female ? 'श्रीमती' : 'श्री';
  const relWord = p.female ? 'पत्नी' : 'पुत्र';
  doc.l('जिला चिकित्सालय, देवरिया (उ.प्र.) - मेडिसिन विभाग', 'डिस्चार्ज पत्र / छुट्टी पत्र', '');
  doc.l(`आई.पी.डी. नं.: ${doc.p('id', `${r.digits(5)}/${adm.y}`)}${gap(r)}बेड नं.: ${r.int(1, 40)}${gap(r)}वार्ड: पुरुष/महिला मेडिसिन`);
  doc.l(
    `मरीज़ ${hon} ${doc.p('name', `${p.dev} ${p.famDev}`)} ${relWord} श्री ${doc.p('name', `${rel.dev} ${p.famDev}`)}, उम्र ${ageOn(p.dob)} वर्ष, निवासी ग्राम ${doc.p('address', v.dev[0])}, पोस्ट ${vpart(doc, v, 1, 'dev')}, जिला ${v.dev[3]}, मोबाइल ${doc.p('phone', inMobile(r))} को दिनांक ${dmy(adm)} को तेज़ बुखार, खाँसी और साँस फूलने की शिकायत के साथ भर्ती किया गया।`,
  );
  doc.l(att.female ? `${doc.m(p.dev)} के साथ उनकी ${r.pick(['बहू', 'बेटी'])} ${doc.p('name', `${att.dev} ${p.famDev}`)} भर्ती के दौरान रहीं।` : `${doc.m(p.dev)} के साथ उनके ${r.pick(['बेटे', 'भाई'])} ${doc.p('name', `${att.dev} ${p.famDev}`)} भर्ती के दौरान रहे।`, '');
  doc.l('जाँचें:');
  doc.c('हीमोग्लोबिन 10.2 ग्राम/डीएल, टी.एल.सी. 14,600 /cumm', 'छाती का एक्स-रे: दाहिने फेफड़े के निचले भाग में निमोनिया', 'बलगम जाँच (CBNAAT): टी.बी. नहीं पाई गई', `ब्लड शुगर (रैंडम) 212 mg/dL (${D(dmy(later(adm, 1)))})`);
  doc.l('निदान:');
  doc.c('निमोनिया (दाहिना फेफड़ा), टाइप 2 डायबिटीज़');
  doc.l(`इलाज के बाद ${doc.m(p.dev)} की हालत में सुधार है, दिनांक ${dmy(later(adm, 6))} को छुट्टी दी जाती है।`, '', 'सलाह:');
  doc.c('1. दवाइयाँ समय पर लें, इंसुलिन की मात्रा पर्ची के अनुसार', '2. रोज़ सुबह सूरज की धूप में 20 मिनट बैठें', '3. 7 दिन बाद मेडिसिन ओ.पी.डी. में दिखाएँ');
  doc.l('', 'चिकित्सक: डॉ. अनुराग शुक्ला (एम.डी. मेडिसिन)');
}

// A dental OPD card of a medical college, English with the name in Hindi too: initials for the
// given names, the guardian by relation marker.
function dentalCardIN(r, doc) {
  const p = hiPerson(r);
  const rel = hiPerson(r, false, [p.dev]);
  const v = r.pick(hiVillages);
  const seen = when(r);
  p.dob = birth(r, 1960, 2008);
  const young = ageOn(p.dob) < 22;
  const hon = p.female ? (young ? 'Km.' : r.pick(['Smt.', 'Mrs.'])) : r.pick(['Sri', 'Mr.']);
  const relMark = p.female ? (young ? 'D/o' : 'W/o') : 'S/o';
  doc.l('BANARAS HINDU UNIVERSITY - FACULTY OF DENTAL SCIENCES, VARANASI', 'OUT PATIENT CARD / बाह्य रोगी कार्ड', '');
  doc.l(`Regn. No.${tab}${doc.p('id', `DEN/${seen.y}/${r.digits(6)}`)}${tab}Date${tab}${dmy(seen)}${tab}Fee Rs. 10/-`);
  doc.l(`Name${tab}${hon} ${doc.p('name', `${p.lat[0]}. ${upper(p.famLat)}`)}${tab}${relMark}${tab}${doc.p('name', `${rel.lat} ${p.famLat}`)}${tab}Age/Sex${tab}${ageOn(p.dob)}/${p.female ? 'F' : 'M'}`);
  doc.l(`नाम${tab}${doc.p('name', `${p.dev} ${p.famDev}`)}`);
  doc.l(`Address${tab}Vill. ${doc.p('address', v.lat[0])}, P.O. ${vpart(doc, v, 1)}, Distt. ${v.lat[3]}${tab}Mob.${tab}${doc.p('phone', inMobile(r))}`, '');
  doc.l('C/O: pain and swelling lower right back tooth since 5 days');
  doc.c('O/E: deep carious 46, tender on percussion, vestibular swelling', 'IOPA 46: periapical radiolucency, widened PDL space', 'RBS 148 mg/dL, BP 130/84 mmHg');
  doc.l('Dx: acute apical abscess 46', 'Rx: Cap. Amoxicillin 500 mg TDS x 5 days, Tab. Ibuprofen 400 mg SOS; RCT 46 advised', '', 'Dept. of Conservative Dentistry - Dr. P. Tiwari (JR III)');
}

// ---------------------------------------------------------------- Traditional Chinese (Taiwan, Hong Kong)
const twPeople = [
  ['林淑芬', 'LIN, SHU-FEN', true], ['陳冠廷', 'CHEN, KUAN-TING', false], ['黃志偉', 'HUANG, CHIH-WEI', false], ['張雅婷', 'CHANG, YA-TING', true],
  ['蔡宜蓁', 'TSAI, YI-CHEN', true], ['吳俊賢', 'WU, CHUN-HSIEN', false], ['劉美玉', 'LIU, MEI-YU', true], ['許家豪', 'HSU, CHIA-HAO', false],
  ['鄭春嬌', 'CHENG, CHUN-CHIAO', true], ['王永福', 'WANG, YUNG-FU', false], ['歐陽明珠', 'OUYANG, MING-CHU', true], ['周建宏', 'CHOU, CHIEN-HUNG', false],
];
const twPerson = (r, not = []) => {
  for (;;) {
    const x = r.pick(twPeople);
    if (!not.includes(x[0])) return { han: x[0], roman: x[1], female: x[2], dob: birth(r) };
  }
};
const surnameOf = (han) => (han.startsWith('歐陽') ? han.slice(0, 2) : han[0]);
const roc = (x) => x.y - 1911;
const rocDate = (x) => `民國${roc(x)}年${x.m}月${x.d}日`;
const twMobile = (r) => r.pick([`09${r.digits(2, false)}-${r.digits(3, false)}-${r.digits(3, false)}`, `09${r.digits(8, false)}`, `09${r.digits(2, false)} ${r.digits(3, false)} ${r.digits(3, false)}`, `+886 9${r.digits(2, false)} ${r.digits(3, false)} ${r.digits(3, false)}`]);
const twAddr = (r) => {
  const a = r.pick([['臺北市中山區', '松江路', '104'], ['新北市板橋區', '文化路一段', '220'], ['臺中市北屯區', '崇德路二段', '406'], ['高雄市三民區', '建國二路', '807'], ['臺南市東區', '崇學路', '701']]);
  const lane = r.chance(0.5) ? `${r.int(2, 300)}巷` : '';
  const alley = lane && r.chance(0.4) ? `${r.int(1, 30)}弄` : '';
  return { zip: `${a[2]}${pad(r.int(1, 99))}`, text: `${a[0]}${a[1]}${lane}${alley}${r.int(1, 300)}號${r.chance(0.6) ? `${r.int(2, 15)}樓` : ''}${r.chance(0.3) ? `之${r.int(1, 5)}` : ''}` };
};

// A preventive-care result letter from a Taipei city hospital, mailed to the person: the window
// block with postcode, address and name, then the letter to 臺端 by surname and title.
function checkupLetterTW(r, doc) {
  const p = twPerson(r);
  p.dob = birth(r, 1950, 1985);
  const addr = twAddr(r);
  const seen = when(r);
  const title = p.female ? '女士' : '先生';
  doc.l('臺北市立聯合醫院 中興院區 家庭醫學科', '10341 臺北市大同區鄭州路145號　電話：(02)2552-3234', '');
  doc.l(doc.p('address', addr.zip, true), doc.p('address', addr.text), `${doc.p('name', p.han)}　${title}　${r.pick(['收', '啟', '君 收'])}`, '');
  doc.l(`發文日期：中華民國${roc(seen)}年${seen.m}月${later(seen, 10).d}日`, `病歷號碼：${doc.p('id', r.digits(8))}`, '');
  doc.l(`主旨：臺端於${roc(seen)}年${seen.m}月${seen.d}日接受成人預防保健服務，檢查結果如說明，請查照。`, '說明：');
  doc.l(`一、${doc.m(surnameOf(p.han))}${title}您好，您（出生日期 ${doc.p('dob', `${roc(p.dob)}/${pad(p.dob.m)}/${pad(p.dob.d)}`)}）本次檢查結果如下：`);
  doc.c('　　血壓 142/90 mmHg（偏高）', '　　空腹血糖 118 mg/dL（參考值 70-99）', '　　總膽固醇 226 mg/dL；低密度脂蛋白 152 mg/dL', '　　腎絲球過濾率 eGFR 68 mL/min/1.73m²', '　　B型肝炎表面抗原：陰性；C型肝炎抗體：陰性');
  doc.l('二、建議臺端於三個月內至家庭醫學科門診追蹤血壓及血糖。', `三、如有疑問，請於上班時間來電洽詢，或以手機 ${doc.p('phone', twMobile(r))} 預約簡訊通知。`, '', '醫師：蘇怡安');
}

// A certificate of illness and disability for hiring a foreign caregiver: the patient, the
// employer who applies (a relative), the Barthel score.
function caregiverCertTW(r, doc) {
  const p = twPerson(r);
  p.dob = birth(r, 1930, 1950);
  const emp = twPerson(r, [p.han]);
  const empHan = r.chance(0.6) ? `${surnameOf(p.han)}${emp.han.slice(surnameOf(emp.han).length)}` : emp.han;
  const addr = twAddr(r);
  doc.l('衛生福利部臺中醫院', '病症暨失能診斷證明書（申請聘僱外籍家庭看護工用）', '');
  doc.l(`病人姓名${tab}${doc.p('name', p.han)}${tab}性別${tab}${p.female ? '女' : '男'}${tab}出生日期${tab}${doc.p('dob', rocDate(p.dob))}`);
  doc.l(`身分證統一編號${tab}${doc.p('id', ids.taiwan(r, p.female))}${tab}病歷號碼${tab}${doc.p('id', r.digits(7))}`);
  doc.l(`戶籍地址${tab}${doc.p('address', addr.text)}`);
  doc.l(`申請人（雇主）姓名${tab}${doc.p('name', empHan)}${tab}與被看護者關係${tab}${r.pick(['子', '女', '媳', '孫'])}${tab}聯絡電話${tab}${doc.p('phone', twMobile(r))}`, '');
  doc.l('診斷：');
  doc.c('一、腦梗塞後遺症合併右側偏癱', '二、失智症（CDR 2）', '三、第二型糖尿病');
  doc.l('巴氏量表（Barthel Index）評估：');
  doc.c('進食 5　移位 5　個人衛生 0　如廁 0　洗澡 0', '平地行走 0　上下樓梯 0　穿脫衣服 5　大便控制 5　小便控制 0', '總分：20 分（嚴重依賴）');
  doc.l(`醫囑：病人${doc.m(p.han)}經專業評估，需全日24小時照護。`, `開立日期：${rocDate(when(r))}　　醫師：林柏宏（神經內科）`);
}

// A Taiwanese birth certificate in Chinese and English, as hospitals issue it for a child born
// abroad of its parents' papers: the mother and father in romanised and Han form, the birth time.
function birthCertTW(r, doc) {
  const mom = twPerson(r);
  while (!mom.female) Object.assign(mom, twPerson(r));
  mom.dob = birth(r, 1986, 2000);
  const dad = twPerson(r, [mom.han]);
  while (dad.female) Object.assign(dad, twPerson(r, [mom.han]));
  const born = when(r);
  const addr = twAddr(r);
  doc.l('高雄長庚紀念醫院', '出生證明書　CERTIFICATE OF BIRTH', `證明書字號 No.：${doc.p('id', `${roc(born)}${r.pick(['產', '婦'])}字第${r.digits(5)}號`)}`, '');
  doc.l(`母親姓名 Name of Mother：${doc.p('name', mom.han)}　${doc.p('name', mom.roman)}`);
  doc.l(`國民身分證統一編號 / 護照號碼 ID/Passport No.：${doc.p('id', ids.taiwan(r, true))}`);
  doc.l(`出生日期 Date of Birth：${doc.p('dob', `${mom.dob.y}年${pad(mom.dob.m)}月${pad(mom.dob.d)}日`)}`);
  doc.l(`父親姓名 Name of Father：${doc.p('name', dad.han)}　${doc.p('name', dad.roman)}`);
  doc.l(`戶籍地址 Registered Address：${doc.p('address', addr.text)}`, '');
  doc.l('嬰兒資料 Particulars of the Infant');
  const f = r.chance(0.5);
  doc.l(`出生時間 Time of Birth：${doc.p('dob', `${born.y}年${born.m}月${born.d}日`)} ${r.pick(['上午', '下午'])}${r.int(1, 11)}時${r.int(0, 59)}分`, `性別 Sex：${f ? '女 Female' : '男 Male'}　　胎別 Single/Multiple：單胞胎 Single`);
  doc.c('出生體重 Birth Weight：3,120 公克 g', '身長 Length：50 公分 cm　　頭圍 Head circumference：34 公分 cm', '妊娠週數 Gestation：39 週 weeks', 'Apgar score：1分鐘 8　5分鐘 9');
  doc.l('接生者 Attendant：黃婉婷 醫師　　出生地點 Place of Birth：高雄長庚紀念醫院');
}

// A Hong Kong private hospital's final bill: the patient's English and Chinese names, the person
// the bill is sent to and the flat address in Hong Kong order.
const hkPeople = [
  ['張詠儀', 'CHEUNG', 'Wing Yee', 'Winnie', true], ['陳國強', 'CHAN', 'Kwok Keung', 'Peter', false], ['黃美寶', 'WONG', 'Mei Po', 'Mabel', true],
  ['李志明', 'LEE', 'Chi Ming', 'Jason', false], ['梁淑芬', 'LEUNG', 'Suk Fan', 'Fanny', true], ['何家輝', 'HO', 'Ka Fai', 'Kelvin', false],
  ['區慧敏', 'AU', 'Wai Man', 'Vivian', true], ['麥振邦', 'MAK', 'Chun Pong', 'Raymond', false],
];
const hkPerson = (r, not = []) => {
  for (;;) {
    const x = r.pick(hkPeople);
    if (!not.includes(x[0])) return { han: x[0], family: x[1], given: x[2], english: x[3], female: x[4], dob: birth(r) };
  }
};
const hkMobile = (r) => r.pick([`${r.pick(['5', '6', '9'])}${r.digits(3, false)} ${r.digits(4, false)}`, `${r.pick(['5', '6', '9'])}${r.digits(7, false)}`, `+852 ${r.pick(['5', '6', '9'])}${r.digits(3, false)} ${r.digits(4, false)}`]);
const hkAddr = (r) =>
  r.pick([
    () => `Flat ${r.pick(['A', 'B', 'C', 'D'])}, ${r.int(2, 40)}/F, Block ${r.int(1, 12)}, ${r.pick(['Kornhill', 'Taikoo Shing', 'Mei Foo Sun Chuen', 'Laguna City'])}`,
    () => `Rm ${r.int(1, 30)}${pad(r.int(1, 20))}, ${r.pick(['Choi Hung Estate Kam Hung House', 'Lek Yuen Estate Fook Hoi House', 'Shek Kip Mei Estate Mei Sang House'])}`,
    () => `${r.int(1, 200)} ${r.pick(['Hong On Street', 'Tai Hang Road', 'Fuk Wing Street', 'Ma Tau Wai Road'])}, ${r.int(2, 20)}/F`,
  ])();
function finalBillHK(r, doc) {
  const p = hkPerson(r);
  const payer = r.chance(0.5) ? hkPerson(r, [p.han]) : null;
  if (payer) payer.family = p.family;
  const addr = hkAddr(r);
  const district = r.pick(['Quarry Bay, Hong Kong', 'Sham Shui Po, Kowloon', 'Sha Tin, New Territories', 'Kowloon Bay, Kowloon']);
  const adm = when(r);
  doc.l("ST. TERESA'S HOSPITAL 聖德肋撒醫院", '327 Prince Edward Road West, Kowloon    Tel: 2200 3434', 'FINAL BILL 最終賬單', '');
  doc.l(`Bill to 致：${payer ? `${payer.female ? 'Ms' : 'Mr'} ${doc.p('name', `${payer.family} ${payer.given}`)}` : `${p.female ? 'Ms' : 'Mr'} ${doc.p('name', `${p.family} ${p.given}`)}`}`, doc.p('address', addr), district, '');
  doc.l(`Patient Name 病人姓名：${payer || r.chance(0.5) ? doc.p('name', `${p.family}, ${upper(p.given)} ${upper(p.english)}`) : doc.m(`${p.family}, ${upper(p.given)}`)} ${doc.p('name', p.han)}`);
  doc.l(`HKID：${doc.p('id', ids.hkid(r))}${gap(r)}Sex/Age：${p.female ? 'F' : 'M'}/${ageOn(p.dob)}${gap(r)}Adm. No.：${doc.p('id', `A${r.digits(2)}${r.digits(6)}`)}${gap(r)}Room：${r.int(5, 9)}${r.pick(['A', 'B'])}-${r.int(1, 30)}`);
  doc.l(`Admission：${dmy(adm)} 21:40${gap(r)}Discharge：${dmy(later(adm, 3))} 11:00${gap(r)}Attending Doctor：Dr. YIP Hon Sum`, '');
  doc.c('Diagnosis 診斷：Acute appendicitis 急性闌尾炎', 'Operation 手術：Laparoscopic appendicectomy 腹腔鏡闌尾切除術');
  doc.l(['Date', 'Item', 'Qty', 'Amount (HK$)'].join(tab));
  doc.c(`${D(dmy(adm))}${tab}Laboratory - CBC (WBC 15.8 x10^9/L), CRP 72 mg/L${tab}1${tab}1,260.00`, `${D(dmy(adm))}${tab}CT abdomen and pelvis with contrast${tab}1${tab}8,900.00`, `${D(dmy(later(adm, 1)))}${tab}Histopathology - appendix: acute suppurative appendicitis${tab}1${tab}1,850.00`);
  doc.l(`${dmy(later(adm, 1))}${tab}Operating theatre charges${tab}1${tab}18,400.00`, `${tab}Room charges (Semi-private)${tab}3${tab}6,600.00`, `TOTAL${tab}${tab}${tab}37,010.00`, '');
  doc.l(`Deposit received：HK$20,000.00    Balance due：HK$17,010.00`, `Contact：${doc.p('phone', hkMobile(r))}${r.chance(0.5) ? `    Email：${doc.p('email', mail(r, p.english, p.family, ['gmail.com', 'yahoo.com.hk', 'netvigator.com']))}` : ''}`);
}

// A Hong Kong accident and emergency record with the gum label at the top (English name, Chinese
// name, HKID, case number), the contact person, the doctor's notes by surname.
function aeRecordHK(r, doc) {
  const p = hkPerson(r);
  let kin = hkPerson(r, [p.han]);
  while (kin.female === p.female) kin = hkPerson(r, [p.han]);
  const seen = when(r);
  const title = p.female ? r.pick(['Ms', 'Mrs']) : 'Mr';
  const cap1 = (w) => w[0] + w.slice(1).toLowerCase();
  doc.l(`${doc.p('name', `${p.family}, ${upper(p.given)}`)}  ${doc.p('name', p.han)}`);
  doc.l(`${p.female ? 'F' : 'M'} ${ageOn(p.dob)}Y${gap(r)}HKID: ${doc.p('id', ids.hkid(r))}`, `AE No: ${doc.p('id', `AEH${r.digits(8)}(${r.int(0, 9)})`)}${gap(r)}DOB: ${doc.p('dob', `${pad(p.dob.d)}-${monthAbbrev('en', p.dob.m)}-${p.dob.y}`)}`, '');
  doc.l('Kwong Wah Hospital  廣華醫院  Accident & Emergency Department', `Attendance: ${dmy(seen)} 02:14    Triage: Category 3 (Urgent)`);
  doc.l(`Contact person 聯絡人: ${doc.p('name', `${kin.han}`)} (${p.female ? 'husband 丈夫' : 'wife 妻子'})  Tel: ${doc.p('phone', hkMobile(r))}`);
  doc.l(`Address: ${doc.p('address', hkAddr(r))}, ${r.pick(['Mong Kok', 'Yau Ma Tei', 'Jordan'])}`, '');
  doc.l(`Hx: ${title} ${doc.m(cap1(p.family))} c/o sudden onset palpitations and dizziness for 2 hours. No chest pain. ${p.female ? 'Husband' : 'Wife'} ${doc.m(kin.given)} says ${p.female ? 'she' : 'he'} had similar episode last month.`);
  doc.c('BP 102/64 mmHg, P 168/min irregular, SpO2 97% RA, GCS 15/15', 'ECG: atrial fibrillation with rapid ventricular response', 'K 3.3 mmol/L, Mg 0.68 mmol/L, TSH 0.02 mIU/L, fT4 41 pmol/L', "Impression: new AF, ? thyrotoxicosis (Graves' disease)");
  doc.l(`Mx: diltiazem IV, KCl replacement, admit MED. ${doc.m(p.english)} (patient prefers this name) informed.`, '', 'Dr. TSANG Hiu Lam, MO (A&E)');
}

// An insurer's claim form, attending physician's part, from a Hong Kong clinic in English: the
// insured and the patient (a child) by romanised names, the policy number, then "Mr Chan" and the
// English name in the text.
function claimStatementHK(r, doc) {
  const parent = hkPerson(r);
  const child = hkPerson(r, [parent.han]);
  child.family = parent.family;
  child.han = `${parent.han[0]}${child.han.slice(1)}`;
  child.dob = birth(r, 2012, 2020);
  const seen = when(r);
  const mr = parent.female ? 'Mrs' : 'Mr';
  const cap1 = (w) => w[0] + w.slice(1).toLowerCase();
  doc.l('AIA International Limited - Group Medical Insurance', 'CLAIM FORM - OUTPATIENT / SPECIALIST    Part B: Attending Physician\'s Statement', '');
  doc.l('Part A (completed by the insured member)');
  doc.l(`Name of Employee/Insured Member: ${doc.p('name', `${parent.family} ${parent.given}${r.chance(0.5) ? `, ${parent.english}` : ''}`)}${gap(r)}Policy No.: ${doc.p('id', `GM${r.digits(7)}`)}${gap(r)}Member No.: ${doc.p('id', `${r.digits(6)}-${r.int(1, 4)}`)}`);
  doc.l(`Name of Patient: ${doc.p('name', `${child.family} ${child.given} ${child.english}`)}  (${doc.p('name', child.han)})${gap(r)}Relationship: ${child.female ? 'Daughter' : 'Son'}${gap(r)}Date of Birth: ${doc.p('dob', dmy(child.dob))}`);
  doc.l(`HKID/Birth Cert. No.: ${doc.p('id', ids.hkid(r))}${gap(r)}Contact Tel.: ${doc.p('phone', hkMobile(r))}`, '');
  doc.l('Part B (completed by the attending physician)');
  doc.l(`I saw ${doc.m(child.english)} on ${dmy(seen)}, accompanied by ${child.female ? 'her' : 'his'} ${parent.female ? 'mother' : 'father'}, ${mr} ${doc.m(cap1(parent.family))}.`);
  doc.c('Presenting complaint: fever 39.2 C for 3 days, sore throat, cervical lymphadenopathy', 'Rapid strep A antigen: positive', 'CBC: WBC 16.4 x10^9/L, neutrophils 82%', 'Diagnosis: acute streptococcal tonsillitis (J03.0)');
  doc.l('Treatment: amoxicillin 40 mg/kg/day x 10 days; sick leave from school 3 days.', `Is the condition related to any pre-existing illness? No.    Date of first consultation for this condition: ${dmy(seen)}`, '', 'Physician: Dr. LAM Hoi Yan, MBBS (HK), FHKAM (Paediatrics)    Clinic: 1203 Argyle Centre, 688 Nathan Road, Mong Kok    Tel: 2388 1122');
}

// A Taiwanese labour-insurance injury diagnosis (勞工保險傷病診斷書): the insured worker, the
// employer unit (not personal), the worker's home and phone, days of rest.
function laborInsuranceTW(r, doc) {
  const p = twPerson(r);
  p.dob = birth(r, 1965, 2002);
  const addr = twAddr(r);
  const hurt = when(r);
  doc.l('勞工保險傷病診斷書', '（本診斷書供勞工保險傷病給付申請用）', '');
  doc.l(`被保險人姓名${tab}${doc.p('name', p.han)}${tab}性別${tab}${p.female ? '女' : '男'}${tab}出生日期${tab}${doc.p('dob', `${roc(p.dob)}年${pad(p.dob.m)}月${pad(p.dob.d)}日`)}`);
  doc.l(`身分證統一編號${tab}${doc.p('id', ids.taiwan(r, p.female))}${tab}病歷號碼${tab}${doc.p('id', r.digits(8))}`);
  doc.l(`投保單位名稱${tab}${r.pick(['大同機械股份有限公司', '台灣營造工程行', '全聯實業股份有限公司'])}${tab}保險證號${tab}${r.digits(8)}`);
  doc.l(`住址${tab}${doc.p('address', addr.zip, true)} ${doc.p('address', addr.text)}${tab}電話${tab}${doc.p('phone', twMobile(r))}`, '');
  doc.l(`受傷日期：${rocDate(hurt)}　　初診日期：${rocDate(hurt)}`);
  doc.c('傷病名稱：右手第二、三指開放性骨折（S62.62）', '手術日期及名稱：閉鎖性復位及鋼針固定', `X光檢查（${D(rocDate(later(hurt, 1)))}）：骨折對位良好`);
  doc.l(`醫囑：病患${doc.m(p.han)}於${rocDate(hurt)}至本院急診，${rocDate(later(hurt, 1))}接受手術，宜休養六週，不能工作。`, '', '醫師：鄭宇翔（骨科）　醫院地址：臺中市西屯區臺灣大道四段1650號');
}

// ---------------------------------------------------------------- Simplified Chinese
const cnPeople = [['王建国', false], ['李秀英', true], ['张伟', false], ['刘桂兰', true], ['陈志刚', false], ['杨丽娟', true], ['赵红梅', true], ['黄国平', false], ['周海燕', true], ['吴德明', false], ['司马文静', true], ['孙强', false]];
const cnPerson = (r, not = []) => {
  for (;;) {
    const x = r.pick(cnPeople);
    if (!not.includes(x[0])) return { han: x[0], female: x[1], dob: birth(r) };
  }
};
const cnMobile = (r) => {
  const n = `1${r.pick(['38', '39', '58', '87', '36', '99'])}${r.digits(8, false)}`;
  return r.pick([n, `${n.slice(0, 3)} ${n.slice(3, 7)} ${n.slice(7)}`, `${n.slice(0, 3)}-${n.slice(3, 7)}-${n.slice(7)}`, `+86 ${n}`]);
};
const cnPlaces = [
  { area: '320106', addr: (r) => `江苏省南京市鼓楼区${r.pick(['湖南路', '中山北路', '虎踞路'])}${r.int(1, 300)}号${r.int(1, 30)}幢${r.int(101, 1806)}室`, zip: '210009', born: '江苏省南京市' },
  { area: '430104', addr: (r) => `湖南省长沙市岳麓区${r.pick(['麓山南路', '桐梓坡路'])}${r.int(1, 500)}号${r.pick(['金地', '湘江世纪城'])}小区${r.int(1, 20)}栋${r.int(1, 4)}单元${r.int(101, 2502)}`, zip: '410006', born: '湖南省长沙市' },
  { area: '510107', addr: (r) => `四川省成都市武侯区${r.pick(['红牌楼街道', '玉林街道'])}${r.pick(['玉林南路', '佳灵路'])}${r.int(1, 200)}号附${r.int(1, 20)}号`, zip: '610041', born: '四川省眉山市' },
  { area: '411326', addr: (r) => `河南省南阳市淅川县${r.pick(['上集镇', '厚坡镇'])}${r.pick(['张营村', '王河村'])}${r.int(1, 12)}组${r.int(1, 90)}号`, zip: '474450', born: '河南省南阳市' },
];

// The front page of an inpatient record (住院病案首页): dense fields, several to a line, the contact
// person, current and registered addresses with their postcodes.
function caseFrontPageCN(r, doc) {
  const p = cnPerson(r);
  const kin = cnPerson(r, [p.han]);
  const pl = r.pick(cnPlaces);
  const adm = when(r);
  const sp = () => r.pick(['　', '  ', '    ']);
  doc.l('住 院 病 案 首 页', `医疗机构　中南大学湘雅医院　（组织机构代码：44488401-X）`, `医疗付费方式：${r.pick(['1. 城镇职工基本医疗保险', '2. 城镇居民基本医疗保险', '3. 新型农村合作医疗'])}`, '');
  doc.l(`健康卡号 ${doc.p('id', r.digits(10))}${sp()}第 ${r.int(1, 4)} 次住院${sp()}病案号 ${doc.p('id', r.digits(7))}`);
  doc.l(`姓名 ${doc.p('name', p.han)}${sp()}性别 ${p.female ? '2. 女' : '1. 男'}${sp()}出生日期 ${doc.p('dob', `${p.dob.y} 年 ${pad(p.dob.m)} 月 ${pad(p.dob.d)} 日`)}${sp()}年龄 ${ageOn(p.dob)} 岁${sp()}国籍 中国`);
  doc.l(`出生地 ${pl.born}${sp()}籍贯 ${pl.born.replace('省', '').replace('市', '')}${sp()}民族 汉族`);
  doc.l(`身份证号 ${doc.p('id', ids.shenfenzheng(r, p.dob, p.female, pl.area))}${sp()}职业 ${r.pick(['工人', '退休', '农民', '个体经营者'])}${sp()}婚姻 2. 已婚`);
  const cur = pl.addr(r);
  doc.l(`现住址 ${doc.p('address', cur)}${sp()}电话 ${doc.p('phone', cnMobile(r))}${sp()}邮编 ${doc.p('address', pl.zip, true)}`);
  doc.l(`户口地址 ${r.chance(0.5) ? '同现住址' : doc.p('address', pl.addr(r))}${sp()}邮编 ${doc.m(pl.zip)}`);
  doc.l(`工作单位及地址 ${r.pick(['长沙市第一中学', '湘江建设集团有限公司', '无'])}${sp()}单位电话 ${r.pick(['0731-84567890', '-'])}`);
  doc.l(`联系人姓名 ${doc.p('name', kin.han)}${sp()}关系 ${r.pick(['配偶', '子', '女', '兄弟'])}${sp()}地址 同上${sp()}电话 ${doc.p('phone', cnMobile(r))}`);
  doc.l(`入院途径 2. 门诊${sp()}入院时间 ${adm.y} 年 ${pad(adm.m)} 月 ${pad(adm.d)} 日 09 时${sp()}入院科别 心血管内科${sp()}病房 ${r.int(1, 30)} 病区`, '');
  doc.l('出院诊断　　　　　　　　　　　　　　　　疾病编码　　入院病情');
  doc.c('主要诊断：急性前壁心肌梗死　　　　　　　I21.0　　　1', '其他诊断：2型糖尿病　　　　　　　　　　E11.9　　　1', '其他诊断：高脂血症　　　　　　　　　　　E78.5　　　1');
  doc.l('损伤、中毒的外部原因：无　　药物过敏：无', '科主任：罗建华　　主任医师：黄伟东　　住院医师：向婷　　责任护士：曾丽');
}

// A medical certificate of death (居民死亡医学证明（推断）书): the deceased's papers and addresses,
// the relative who can be reached, the chain of causes.
function deathCertCN(r, doc) {
  const p = cnPerson(r);
  p.dob = birth(r, 1930, 1960);
  const kin = cnPerson(r, [p.han]);
  const pl = r.pick(cnPlaces);
  const died = when(r);
  doc.l('居民死亡医学证明（推断）书', `编号：${doc.p('id', `${pl.area}${r.digits(8)}`)}`, '');
  doc.l(`死者姓名${tab}${doc.p('name', p.han)}${tab}性别${tab}${p.female ? '女' : '男'}${tab}民族${tab}汉族${tab}国家或地区${tab}中国`);
  doc.l(`有效身份证件类别${tab}身份证${tab}证件号码${tab}${doc.p('id', ids.shenfenzheng(r, p.dob, p.female, pl.area))}`);
  doc.l(`出生日期${tab}${doc.p('dob', `${p.dob.y}年${p.dob.m}月${p.dob.d}日`)}${tab}年龄${tab}${ageOn(p.dob)}${tab}婚姻状况${tab}${r.pick(['已婚', '丧偶'])}`);
  doc.l(`死亡日期${tab}${died.y}年${died.m}月${died.d}日 ${r.int(0, 23)}时${r.int(0, 59)}分${tab}死亡地点${tab}医疗卫生机构`);
  const home = pl.addr(r);
  doc.l(`户籍地址${tab}${doc.p('address', home)}`, `常住地址${tab}${r.chance(0.5) ? '同户籍地址' : doc.p('address', pl.addr(r))}`);
  doc.l(`可联系的家属姓名${tab}${doc.p('name', kin.han)}${tab}联系电话${tab}${doc.p('phone', cnMobile(r))}`, `家属住址或工作单位${tab}${r.chance(0.5) ? doc.m(home) : r.pick(['南京市鼓楼区人民医院', '长沙市雨花区政府'])}`, '');
  doc.l('致死的主要疾病诊断　　　　　　　　　　　　　　　发病至死亡大概间隔时间');
  doc.c(`（a）直接死亡原因：${r.pick(['呼吸衰竭', '多器官功能衰竭', '心源性休克'])}　　　　　3天`, `（b）引起（a）的疾病或情况：${r.pick(['重症肺炎', '帕金森病', '急性心肌梗死'])}　　　　　2周`, `其他疾病诊断：${r.pick(['阿尔茨海默病', '2型糖尿病', '慢性阻塞性肺疾病'])}`);
  doc.l('生前主要疾病最高诊断单位：三级医院　　诊断依据：临床＋理化', '医师签名：毛晓东　　医疗卫生机构盖章', `填表日期：${died.y}年${died.m}月${later(died, 1).d}日`);
}

// A diagnosis certificate (诊断证明书) for sick leave, in running text, collected by a relative.
function diagnosisCertCN(r, doc) {
  const p = cnPerson(r);
  p.dob = birth(r, 1960, 2002);
  const kin = cnPerson(r, [p.han]);
  const pl = r.pick(cnPlaces);
  const adm = when(r);
  const out = later(adm, r.int(5, 12));
  doc.l('四川大学华西医院', '诊 断 证 明 书', '');
  doc.l(`姓名：${doc.p('name', p.han)}　性别：${p.female ? '女' : '男'}　年龄：${ageOn(p.dob)}岁　住院号：${doc.p('id', r.digits(10))}　科别：骨科`);
  doc.l('');
  doc.l(`兹证明患者${doc.m(p.han)}（身份证号：${doc.p('id', ids.shenfenzheng(r, p.dob, p.female, pl.area))}）于${adm.y}年${adm.m}月${adm.d}日至${out.y}年${out.m}月${out.d}日在我院骨科住院治疗。`);
  doc.l('诊断：');
  doc.c('1. 腰椎间盘突出症（L4/5）', '2. 腰椎管狭窄症', `术后复查MRI（${D(`${out.y}年${out.m}月${out.d}日`)}）：L4/5椎间盘已摘除，硬膜囊无受压`);
  doc.l(`建议：出院后全休一个月，避免弯腰负重，一个月后门诊复查。`, '', `（本证明由患者${kin.female ? r.pick(['妻子', '女儿']) : r.pick(['丈夫', '儿子'])}${doc.p('name', kin.han)}代领，联系电话${doc.p('phone', cnMobile(r))}）`, '', `医师：蒋文彬　　${out.y}年${out.m}月${out.d}日（医院诊断证明专用章）`);
}

const templates = {
  en: [dentalClaimUS, memoryClinicLetterUK, parentalConsentUK, eobUS, mccdEW, attendingPhysicianUS, dischargeInstructionsUS, accClaimNZ, bowelScreeningLetterUK, dischargeSummaryQLD, referralBC, gpRecordSummaryUK],
  pt: [declaracaoObitoBR, certificadoVacinacaoBR, relatorioINSSBR, tcleCirurgiaBR, citPT, atestadoConducaoPT, boletimUPABR, asoBR, informacaoClinicaPT, declaracaoNascidoVivoBR],
  fr: [transportFR, vignetteLaboBE, demandeIrmVD, referenceClscQC, certificatConstatAfrique, bulletinSituationFR, feuilleAmoMA],
  es: [certificadoOficialES, cartaCitacionES, informeUrgenciasES, referenciaIMSS, certificadoEscolarAR, consentimientoES],
  hi: [vaccinationCertIN, leaveCertificateHI, formFSonography, pathLabReportIN, rbskCardHI, esicCertificateHI, bloodRequisitionHI, dischargeLetterHI, dentalCardIN],
  'zh-CN': [caseFrontPageCN, deathCertCN, diagnosisCertCN],
  'zh-TW': [checkupLetterTW, caregiverCertTW, birthCertTW, finalBillHK, aeRecordHK, claimStatementHK, laborInsuranceTW],
};

export const generateReview5 = ({ seed = 48151623, perLanguage = 20 } = {}) => generateForms('review5', templates, { seed, perLanguage, Doc: CheckedDoc });

if (process.argv[1] === fileURLToPath(import.meta.url)) writeCorpusFromArgs('review5', generateReview5, { seed: 48151623, perLanguage: 20 });
