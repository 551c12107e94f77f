// REVIEW corpus of the privacy bench: the first held-out set. Its failures were read to find
// what the rules missed, so it is tuning data now; a newer held-out set (heldout_corpus.mjs)
// measures the rules blind. Its reports are other laboratories', hospitals' and practices' forms
// in the seven interface languages, written as text templates. A placeholder {kind:value} marks a
// personal item, {=value} plain text; a line "@results" expands to result rows, "@dated" to a
// result line that carries a date.
//
//   node bench/privacy/review_corpus.mjs --out build/bench/privacy/review.json [--per-language 20] [--seed 20105]
//
// Written to the build folder, never committed.
import { ids, leakPieces, random, writeCorpusFromArgs } from './corpus_common.mjs';

const two = (n) => (n < 10 ? `0${n}` : `${n}`);

const MONTH = {
  en: 'Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec'.split(' '),
  enLong: 'January February March April May June July August September October November December'.split(' '),
  fr: 'janv. févr. mars avr. mai juin juil. août sept. oct. nov. déc.'.split(' '),
  frLong: 'janvier février mars avril mai juin juillet août septembre octobre novembre décembre'.split(' '),
  es: 'ene feb mar abr may jun jul ago sep oct nov dic'.split(' '),
  esLong: 'enero febrero marzo abril mayo junio julio agosto septiembre octubre noviembre diciembre'.split(' '),
  pt: 'jan fev mar abr mai jun jul ago set out nov dez'.split(' '),
  ptLong: 'janeiro fevereiro março abril maio junho julho agosto setembro outubro novembro dezembro'.split(' '),
  hi: 'जनवरी फरवरी मार्च अप्रैल मई जून जुलाई अगस्त सितम्बर अक्टूबर नवम्बर दिसम्बर'.split(' '),
};

// Result tables: "name|unit|low|high|decimals".
const RESULTS = {
  en: ['Hemoglobin|g/dL|11.5|15.5|1', 'Hematocrit|%|35|46|1', 'MCV|fL|80|100|0', 'WBC|K/uL|3.8|10.8|1', 'Glucose|mg/dL|65|99|0', 'BUN|mg/dL|7|25|0',
    'Creatinine|mg/dL|0.50|1.10|2', 'Calcium|mg/dL|8.6|10.3|1', 'Albumin|g/dL|3.6|5.1|1', 'Bilirubin, Total|mg/dL|0.2|1.2|1', 'AST|U/L|10|35|0', 'Triglycerides|mg/dL|0|150|0', 'Vitamin D, 25-OH|ng/mL|30|100|0', 'PSA, Total|ng/mL|0|4.0|2'],
  fr: ['Hématies|T/L|3.80|5.20|2', 'Hématocrite|%|36|47|1', 'VGM|fL|80|100|0', 'Polynucléaires neutrophiles|G/L|1.8|7.5|2', 'Urée|mmol/L|2.5|7.6|1', 'Acide urique|µmol/L|150|360|0',
    'Bilirubine totale|µmol/L|0|21|0', 'Phosphatases alcalines|UI/L|35|105|0', 'CRP|mg/L|0|5|1', 'Vitamine B12|pmol/L|140|650|0', 'HbA1c|%|4.0|6.0|1', 'Calcium|mmol/L|2.15|2.55|2'],
  es: ['Hematíes|x10^6/µL|3.8|5.2|2', 'Hematocrito|%|36|46|1', 'VCM|fL|80|100|0', 'Neutrófilos|x10^3/µL|1.8|7.5|1', 'Urea|mg/dL|15|45|0', 'Bilirrubina total|mg/dL|0.2|1.2|1',
    'GPT (ALT)|U/L|5|40|0', 'Fosfatasa alcalina|U/L|40|129|0', 'Proteína C reactiva|mg/L|0|5|1', 'Hierro|µg/dL|60|160|0', 'Vitamina D|ng/mL|30|100|0', 'Calcio|mg/dL|8.5|10.5|1'],
  pt: ['Hemácias|milhões/mm³|4.0|5.4|2', 'Hematócrito|%|36|48|1', 'VCM|fL|80|98|0', 'Neutrófilos|/mm³|1800|7000|0', 'Colesterol total|mg/dL|0|190|0', 'Triglicerídeos|mg/dL|0|150|0',
    'Ácido úrico|mg/dL|2.4|6.0|1', 'TGO (AST)|U/L|0|40|0', 'Vitamina B12|pg/mL|211|911|0', 'Hemoglobina glicada|%|4.0|5.6|1', 'PCR|mg/L|0|5|1', 'Cálcio|mg/dL|8.6|10.3|1'],
  hi: ['हीमेटोक्रिट|%|36|46|1', 'लाल रक्त कोशिकाएं|मिलियन/µL|3.8|4.8|2', 'ईएसआर|mm/hr|0|20|0', 'एचबीए1सी|%|4.0|5.6|1', 'यूरिक एसिड|mg/dL|2.6|6.0|1', 'बिलीरुबिन कुल|mg/dL|0.3|1.2|1',
    'एसजीओटी|U/L|0|35|0', 'कैल्शियम|mg/dL|8.5|10.5|1', 'विटामिन डी|ng/mL|30|100|0', 'ट्राइग्लिसराइड्स|mg/dL|0|150|0'],
  'zh-CN': ['红细胞计数|×10^12/L|3.8|5.1|2', '红细胞压积|%|35|45|1', '中性粒细胞百分比|%|40|75|1', '总胆红素|µmol/L|0|21|1', '天门冬氨酸氨基转移酶|U/L|13|35|0', '尿酸|µmol/L|155|357|0',
    '糖化血红蛋白|%|4.0|6.0|1', '高密度脂蛋白胆固醇|mmol/L|1.04|1.55|2', 'C反应蛋白|mg/L|0|10|1', '钙|mmol/L|2.11|2.52|2'],
  'zh-TW': ['紅血球|10^6/µL|4.0|5.2|2', '血球容積比|%|36|46|1', '嗜中性球|%|40|74|1', '總膽紅素|mg/dL|0.2|1.3|1', '天門冬胺酸轉胺酶|U/L|0|34|0', '高密度脂蛋白|mg/dL|40|90|0',
    '低密度脂蛋白|mg/dL|0|130|0', '鈣|mg/dL|8.6|10.3|1', 'C反應蛋白|mg/dL|0|0.5|2', '促甲狀腺激素|µIU/mL|0.35|4.94|2'],
};

// Each language: people, and templates. Templates use the person's fields; a field name in
// capitals is the value in upper case.
const LANGS = {
  en: {
    people: (r) => {
      const f = r.chance(0.5);
      const first = r.pick(f ? ['Dorothy', 'Rebecca', 'Imogen', 'Fiona', 'Kirsty', 'Gwendolyn', 'Nicola'] : ['Malcolm', 'Desmond', 'Alistair', 'Graham', 'Nigel', 'Stuart', 'Warren']);
      const last = r.pick(['Kettleborough', 'Ainsworth', 'Penhaligon', 'Macaulay', 'Trevelyan', 'Blackwood', 'Cartwright', 'Ogilvie', 'Haverford']);
      const b = { y: r.int(1936, 2003), m: r.int(1, 12), d: r.int(1, 28) };
      const nhs = ids.nhs(r);
      return {
        first, last, mid: r.pick(['A', 'J', 'R', 'M']), hon: f ? r.pick(['Mrs', 'Ms', 'Miss']) : 'Mr', sex: f ? 'Female' : 'Male',
        dobUS: `${two(b.m)}/${two(b.d)}/${b.y}`, dobUK: r.chance(0.5) ? `${b.d}-${MONTH.en[b.m - 1]}-${String(b.y).slice(2)}` : `${two(b.d)} ${MONTH.enLong[b.m - 1]} ${b.y}`,
        dobLong: `${MONTH.enLong[b.m - 1]} ${b.d}, ${b.y}`, age: 2026 - b.y,
        nhs: `${nhs.slice(0, 3)}-${nhs.slice(3, 6)}-${nhs.slice(6)}`, nhsBare: nhs, chi: ids.chi(r, b),
        usPhone: `(${r.int(201, 989)}) ${r.int(200, 999)}-${r.digits(4, false)}`, ukMob: `+44 7${r.digits(3, false)} ${r.digits(6, false)}`,
        ukHome: `0${r.int(1200, 1999)} ${r.digits(6, false)}`,
        usStreet: `${r.int(100, 9999)} ${r.pick(['Cedar Hollow Dr', 'W Jefferson St', 'Lakeshore Blvd', 'Old Mill Rd'])}${r.chance(0.4) ? ` Apt ${r.int(1, 40)}${r.pick(['A', 'B', ''])}` : ''}`,
        usCity: r.pick(['Springfield, IL 62704', 'Dayton, OH 45409', 'Tacoma, WA 98405', 'Macon, GA 31204']),
        ukStreet: `${r.pick(['Flat 2', 'Rose Cottage', `${r.int(3, 90)}`])}${r.pick([' Pennyroyal Close', ' Wyndham Terrace', ' Glebe Road', ' Sandpiper Way'])}`,
        ukTown: r.pick(['Truro', 'Kendal', 'Aberystwyth', 'Dundee', 'Harrogate']),
        ukPost: r.pick(['TR1 3LJ', 'LA9 4PQ', 'SY23 2DN', 'DD2 1UB', 'HG1 5AA']),
        mrn: `${r.digits(3)}-${r.digits(2)}-${r.digits(4)}`, acct: r.digits(11), acc: `${r.pick(['WX', 'KL', 'QP'])}${r.digits(6)}${r.pick(['T', 'S'])}`,
        email: `${first.toLowerCase()}.${last.toLowerCase()}${r.int(1, 99)}@mailbox.example`,
        inFirst: r.pick(['Mohd.', 'Syed', 'Ramesh', 'Lakshmi', 'Farida']), inLast: r.pick(['Qureshi', 'Pillai', 'Deshpande', 'Rathore']),
        inRel: r.pick(['Abdul Kareem', 'Venkat Rao', 'Harish Chandra']), abha: `91-${r.digits(4)}-${r.digits(4)}-${r.digits(4)}`,
        inMob: `+91-${r.int(70, 99)}${r.digits(3, false)}-${r.digits(5, false)}`, ipno: `IP${r.digits(2)}/${r.digits(6)}`, regno: `REG-${r.digits(7)}`,
      };
    },
    templates: [
      // US reference laboratory requisition result.
      `PATIENT INFORMATION{=   }SPECIMEN INFORMATION
{name:LAST}, {name:first} {=mid}{=      }Specimen: {id:acc}
DOB: {dob:dobUS}   Age: {=age}   Gender: {=sex}{=      }Collected: 04/18/2026 07:42
Phone: {phone:usPhone}{=      }Received: 04/18/2026 13:05
Patient ID: {id:mrn}{=      }Account #: {id:acct}
{address:usStreet}
{address:usCity}
Email: {email:email}
@head TEST NAME|IN RANGE|OUT OF RANGE|REFERENCE RANGE|LAB
@results
@dated Prior result {r} on {date}`,
      // UK practice letter to the patient, addressee block first.
      `Penrose Surgery, Market Street
{=hon} {name:first} {name:LAST}
{address:ukStreet}
{address:ukTown}
{address:ukPost}
Date: 22 April 2026
Dear {=hon} {name:last},
Your recent blood tests are back. NHS No {id:nhs}
@results
@dated Your last kidney test ({r}) was taken {date}.
Please phone us on 01872 555 010 if you have questions.
cc Hospital records — {=hon} {name:first} {name:last}, DOB {dob:dobUK}`,
      // Hospital outpatient sheet with abbreviations.
      `OUTPATIENT RESULTS — ROYAL INFIRMARY
Pt Name{=\t}{name:LAST}, {name:first}{=\t}Sex{=\t}{=sex}
CHI{=\t}{id:chi}{=\t}D.O.B.{=\t}{dob:dobUK}
Home tel.{=\t}{phone:ukHome}{=\t}Mobile{=\t}{phone:ukMob}
Encounter No.{=\t}{id:acct}
@results`,
      // Indian hospital discharge summary in English.
      `DISCHARGE SUMMARY
Name of Patient : {=hon}. {name:inFirst} {name:inLast}{=      }Age/Sex : {=age} Yrs/{=sex}
C/o {name:inRel} {name:inLast}{=      }Reg. No. : {id:regno}
IP No. : {id:ipno}{=      }ABHA No. : {id:abha}
Contact : {phone:inMob}
@results
@dated Previous {r} dated {date}
Pt. {name:inFirst} {name:inLast} was advised follow-up in 2 weeks.`,
    ],
  },
  fr: {
    people: (r) => {
      const f = r.chance(0.55);
      const b = { y: r.int(1936, 2003), m: r.int(1, 12), d: r.int(1, 28) };
      const nir = ids.nir(r, b, f);
      return {
        prenom: r.pick(f ? ['Bernadette', 'Solène', 'Margaux', 'Ghislaine', 'Aurélie', 'Josiane'] : ['Régis', 'Hervé', 'Loïc', 'Armand', 'Didier', 'Fabrice']),
        nom: r.pick(['LECLERCQ', 'DESCHAMPS', 'POITEVIN', 'BRUNEAU', 'CARPENTIER', 'LAMBERTIN', 'JOUBERT']),
        naissance: r.pick(['TESSIER', 'MALLET', 'HUMBERT', 'GUILLOT']), civ: f ? r.pick(['Mme', 'Madame', 'Mlle']) : r.pick(['M.', 'Monsieur']),
        ne: f ? 'née' : 'né', sexe: f ? 'F' : 'M',
        ddn: r.chance(0.5) ? `${two(b.d)}/${two(b.m)}/${b.y}` : `${b.d} ${MONTH.fr[b.m - 1]} ${b.y}`, ddnLong: `${b.d} ${MONTH.frLong[b.m - 1]} ${b.y}`,
        nir, nirSp: `${nir.slice(0, 1)} ${nir.slice(1, 3)} ${nir.slice(3, 5)} ${nir.slice(5, 7)} ${nir.slice(7, 10)} ${nir.slice(10, 13)} ${nir.slice(13)}`,
        ipp: r.digits(10), sejour: `${r.digits(2)}S${r.digits(6)}`,
        fixe: `0${r.int(1, 5)}.${r.digits(2, false)}.${r.digits(2, false)}.${r.digits(2, false)}.${r.digits(2, false)}`,
        port: `+33 (0)${r.pick([6, 7])} ${r.digits(2, false)} ${r.digits(2, false)} ${r.digits(2, false)} ${r.digits(2, false)}`,
        rue: `${r.int(1, 99)}, ${r.pick(['allée des Érables', 'rue du Général Leclerc', 'place Saint-Sernin', 'quai des Chartrons'])}`,
        ville: r.pick(['31000 TOULOUSE', '67000 STRASBOURG', '13006 MARSEILLE', '21000 DIJON']),
        mail: `${r.pick(['bernie', 'regis.t', 'solene.l'])}${r.int(10, 99)}@orange.example`,
      };
    },
    templates: [
      `SYNLAB Occitanie — Compte rendu d'analyses
Patient(e) : {=civ} {name:NOM} {name:prenom}
Né(e) le : {dob:ddn}{=    }Sexe : {=sexe}
Nom de naissance : {name:NAISSANCE}
N° Sécu : {id:nirSp}{=    }IPP : {id:ipp}
Adresse : {address:rue} {address:ville}
@head Paramètre|Résultat|Unité|Normes
@results
@dated Dosage antérieur {r} du {date}`,
      `Clinique du Parc — Service de cardiologie
{=civ} {name:prenom} {name:NOM}
{address:rue}
{address:ville}
Toulouse, le 3 mars 2026
Cher confrère,
J'ai revu en consultation {=civ} {name:NOM}, {=ne} le {dob:ddnLong}, que vous m'avez adressé(e).
@results
@dated Pour mémoire, {r} le {date}.
Joignable au {phone:port} ou au {phone:fixe}.
Copie à : {=civ} {name:prenom} {name:NOM}`,
      `CENTRE HOSPITALIER — BIOCHIMIE
Nom{=\t}{name:NOM}{=\t}Nom de naissance{=\t}{name:NAISSANCE}
Prénom(s){=\t}{name:prenom}{=\t}DDN{=\t}{dob:ddn}
N° séjour{=\t}{id:sejour}{=\t}N° SS{=\t}{id:nir}
Tél.{=\t}{phone:fixe}{=\t}Courriel{=\t}{email:mail}
@results`,
    ],
  },
  es: {
    people: (r) => {
      const f = r.chance(0.5);
      const b = { y: r.int(1936, 2003), m: r.int(1, 12), d: r.int(1, 28) };
      const nom = r.pick(f ? ['Remedios', 'Maite', 'Yolanda', 'Montserrat', 'Abril', 'Nayeli'] : ['Ignacio', 'Baltasar', 'Eusebio', 'Joaquín', 'Mauricio', 'Tadeo']);
      const p1 = r.pick(['IRIBARREN', 'CÁRDENAS', 'VALDIVIA', 'BUSTAMANTE', 'OYARZÚN', 'ZAMBRANO']);
      const p2 = r.pick(['PEÑALOZA', 'ALCÁNTARA', 'LEDESMA', 'SEPÚLVEDA', 'CIFUENTES']);
      const nuss = ids.nuss(r);
      return {
        nom, p1, p2, hon: f ? 'Dña.' : 'D.', sexo: f ? 'Mujer' : 'Varón',
        fn: r.chance(0.5) ? `${two(b.d)}-${two(b.m)}-${b.y}` : `${b.d} de ${MONTH.esLong[b.m - 1]} de ${b.y}`, fnAbr: `${two(b.d)}/${MONTH.es[b.m - 1]}/${b.y}`,
        dni: ids.dni(r), nie: ids.nie(r), nuss: `${nuss.slice(0, 2)} ${nuss.slice(2, 10)} ${nuss.slice(10)}`,
        curp: ids.curp(r, b, f, { paternal: p1, maternal: p2, given: nom }), nss: ids.nssMx(r),
        hc: r.digits(6), cip: `${p1.slice(0, 2)}${p2.slice(0, 2)}${r.digits(10)}`.normalize('NFD').replace(/[^\w]/g, ''),
        movil: `${r.pick([6, 7])}${r.digits(2, false)} ${r.digits(2, false)} ${r.digits(2, false)} ${r.digits(2, false)}`,
        mx: `+52 ${r.pick(['55', '81', '33'])} ${r.digits(4, false)} ${r.digits(4, false)}`,
        calle: `${r.pick(['C/ San Bernardo', 'Avda. de Andalucía', 'Plaza del Pilar', 'C/ Ronda de Toledo'])} ${r.int(1, 120)}, ${r.int(1, 9)}º${r.pick(['A', 'B', 'D'])}`,
        cp: r.pick(['50001 Zaragoza', '29015 Málaga', '15003 A Coruña', '47002 Valladolid']),
        mxcalle: `${r.pick(['Av. Revolución', 'Calle Hidalgo', 'Blvd. Kukulcán'])} No. ${r.int(10, 2500)}, Col. ${r.pick(['Narvarte', 'Chapultepec', 'Centro'])}`,
        mxcp: r.pick(['03020', '44100', '77500']),
      };
    },
    templates: [
      `SERVICIO DE SALUD — HOSPITAL GENERAL
Paciente: {name:P1} {name:P2}, {name:NOM}{=     }Sexo: {=sexo}
Fecha de nac.: {dob:fn}{=     }DNI: {id:dni}
Nº Historia: {id:hc}{=     }NUSS: {id:nuss}
Tfno. móvil: {phone:movil}
Dirección postal: {address:calle}, {address:cp}
@head Determinación|Resultado|Unidades|Intervalo de referencia
@results
@dated Valor previo {r} con fecha {date}`,
      `LABORATORIO DE ANÁLISIS CLÍNICOS
Apellido paterno{=\t}{name:P1}{=\t}Apellido materno{=\t}{name:P2}
Nombre(s){=\t}{name:NOM}{=\t}Fecha de nacimiento{=\t}{dob:fnAbr}
CURP{=\t}{id:curp}{=\t}No. de afiliación{=\t}{id:nss}
Teléfono{=\t}{phone:mx}
Domicilio{=\t}{address:mxcalle}{=\t}C.P.{=\t}{address:mxcp}
@results`,
      `Centro de Salud Delicias — Informe para el paciente
A/A {=hon} {name:nom} {name:p1} {name:p2}
{address:calle}
{address:cp}
Estimado/a {=hon} {name:p1}:
Le remitimos sus resultados. NIE/DNI {id:nie}
@results
@dated Su última determinación de {r} fue el {date}.`,
    ],
  },
  pt: {
    people: (r) => {
      const f = r.chance(0.5);
      const b = { y: r.int(1936, 2003), m: r.int(1, 12), d: r.int(1, 28) };
      const cpf = ids.cpf(r);
      const cns = ids.cns(r);
      return {
        nome: r.pick(f ? ['Raimunda', 'Luciana', 'Tereza Cristina', 'Joana', 'Graziela', 'Inês'] : ['Edivaldo', 'Reinaldo', 'Francisco', 'Caetano', 'Severino', 'Duarte']),
        sob: r.pick(['NASCIMENTO', 'CAVALCANTE', 'BARBOSA', 'TEIXEIRA', 'MAGALHÃES', 'QUARESMA']),
        sob2: r.pick(['ARAÚJO', 'PINHEIRO', 'VASCONCELOS', 'BRANDÃO']), mae: r.pick(['Maria das Dores', 'Francisca', 'Antônia', 'Rosa Maria']),
        sexo: f ? 'Feminino' : 'Masculino',
        dn: r.chance(0.5) ? `${two(b.d)}/${two(b.m)}/${b.y}` : `${b.d} de ${MONTH.ptLong[b.m - 1]} de ${b.y}`, dnAbr: `${two(b.d)}-${MONTH.pt[b.m - 1]}-${b.y}`,
        cpf: `${cpf.slice(0, 3)}.${cpf.slice(3, 6)}.${cpf.slice(6, 9)}-${cpf.slice(9)}`, cpfBare: cpf, cns: `${cns.slice(0, 3)}.${cns.slice(3, 7)}.${cns.slice(7, 11)}.${cns.slice(11)}`,
        pront: r.digits(7), sns: r.digits(9), cc: `${r.digits(8)} ${r.int(0, 9)} ZZ${r.int(0, 9)}`,
        cel: r.chance(0.5) ? `(${r.pick(['21', '71', '85'])}) 9 ${r.digits(4, false)}-${r.digits(4, false)}` : `+55 ${r.pick(['21', '71'])} 9${r.digits(4, false)}-${r.digits(4, false)}`,
        tm: `+351 9${r.pick([1, 2, 3, 6])}${r.digits(1, false)} ${r.digits(3, false)} ${r.digits(3, false)}`,
        end: `${r.pick(['R. Voluntários da Pátria', 'Av. Sete de Setembro', 'Rua Marquês de Pombal', 'Travessa Dom Pedro'])}, nº ${r.int(10, 999)}${r.chance(0.5) ? `, casa ${r.int(1, 9)}` : ''}`,
        bairro: r.pick(['Botafogo, Rio de Janeiro/RJ', 'Barra, Salvador/BA', 'Aldeota, Fortaleza/CE']), cep: `${r.digits(5)}-${r.digits(3, false)}`,
        ptcp: r.pick(['4700-320 Braga', '8000-120 Faro', '3800-200 Aveiro']),
      };
    },
    templates: [
      `HOSPITAL DAS CLÍNICAS — LABORATÓRIO CENTRAL
Paciente: {name:NOME} {name:SOB} {name:SOB2}{=      }Prontuário: {id:pront}
Nome da mãe: {name:MAE} {name:SOB2}
Dt. Nasc.: {dob:dn}{=      }Sexo: {=sexo}
CNS: {id:cns}{=      }CPF: {id:cpf}
Fone: {phone:cel}
Logradouro: {address:end} - {address:bairro} - CEP: {address:cep}
@head Exame|Resultado|Unidade|Valor de referência
@results
@dated Resultado anterior: {r} em {date}`,
      `Laboratório São Marcos{=\t}Laudo
Sobrenome{=\t}{name:SOB}{=\t}Nome{=\t}{name:nome}
Nascimento{=\t}{dob:dnAbr}{=\t}CPF{=\t}{id:cpfBare}
Celular{=\t}{phone:cel}
@results`,
      `ULS de Braga — Patologia Clínica
Utente: {name:nome} {name:sob2} {name:sob}
N.º SNS: {id:sns}{=      }Cartão de Cidadão: {id:cc}
Data de nascimento: {dob:dn}{=      }Telemóvel: {phone:tm}
Residência: {address:end}, {address:ptcp}
@results
@dated Último controlo: {r} a {date}`,
    ],
  },
  hi: {
    people: (r) => {
      const f = r.chance(0.5);
      const b = { y: r.int(1936, 2003), m: r.int(1, 12), d: r.int(1, 28) };
      const a = ids.aadhaar(r);
      return {
        naam: r.pick(f ? ['गीता', 'सरिता', 'ममता', 'नेहा', 'राधा'] : ['दिनेश', 'महेश', 'संजय', 'अनिल', 'गोपाल']),
        upnaam: r.pick(['पाण्डेय', 'तिवारी', 'सक्सेना', 'अग्रवाल', 'रघुवंशी']),
        rel: r.pick(['रमेशचंद्र', 'कैलाशनाथ', 'बृजमोहन', 'ओमप्रकाश']), hon: f ? 'श्रीमती' : 'श्री', relword: f ? 'पत्नी' : 'पुत्र', ling: f ? 'महिला' : 'पुरुष',
        janm: r.chance(0.5) ? `${two(b.d)}.${two(b.m)}.${b.y}` : `${b.d} ${MONTH.hi[b.m - 1]} ${b.y}`,
        aadhaar: `${a.slice(0, 4)}-${a.slice(4, 8)}-${a.slice(8)}`, aadhaarSp: `${a.slice(0, 4)} ${a.slice(4, 8)} ${a.slice(8)}`,
        mob: `${r.int(6, 9)}${r.digits(4, false)}-${r.digits(5, false)}`, mob2: `0${r.int(70, 99)}${r.digits(8, false)}`,
        pata: `${r.pick(['ग्राम रामपुरा', 'वार्ड नं. 7 शिवाजी चौक', 'म.नं. 45 कृष्णा विहार'])}, ${r.pick(['भोपाल', 'वाराणसी', 'कानपुर'])}`,
        pin: r.pick(['462001', '221005', '208001']), opd: `OPD/${r.digits(4)}/${r.digits(5)}`, panjikaran: r.digits(9),
      };
    },
    templates: [
      `जिला चिकित्सालय — पैथोलॉजी विभाग
नाम :{=\t}{=hon} {name:naam} {name:upnaam}{=      }उम्र : 52 वर्ष{=    }लिंग : {=ling}
{=relword} : {name:rel} {name:upnaam}
जन्म दिनांक : {dob:janm}
पंजीकरण संख्या : {id:panjikaran}{=      }ओपीडी नं. : {id:opd}
मो. : {phone:mob}
पता : {address:pata}{=   }पिनकोड : {address:pin}
@head परीक्षण|परिणाम|इकाई|सामान्य सीमा
@results
@dated पूर्व जांच {r} दिनांक {date}`,
      `स्वास्थ्य जांच रिपोर्ट
मरीज़{=\t}{name:naam} {name:upnaam}
आधार{=\t}{id:aadhaarSp}{=\t}संपर्क{=\t}{phone:mob2}
@results
डॉक्टर की सलाह: {name:naam} जी तीन महीने बाद दोबारा जांच कराएँ।`,
      `Patient : {=hon} {name:naam} {name:upnaam}{=    }आधार नंबर : {id:aadhaar}
W/o {name:rel} {name:upnaam}
DOB : {dob:janm}{=     }Mob : {phone:mob}
@results`,
    ],
  },
  'zh-CN': {
    people: (r) => {
      const f = r.chance(0.5);
      const b = { y: r.int(1936, 2003), m: r.int(1, 12), d: r.int(1, 28) };
      const sur = r.pick(['吴', '孙', '郑', '冯', '诸葛', '马', '朱']);
      const given = r.pick(['敏', '桂兰', '国强', '晓燕', '子涵', '永红', '伟东']);
      const [area, place, code] = r.pick([['320102', '南京市玄武区中山路', '210008'], ['330106', '杭州市西湖区文三路', '310012'], ['420106', '武汉市武昌区中南路', '430071']]);
      return {
        xm: sur + given, sur, xb: f ? '女' : '男', ch: f ? '女士' : '先生',
        cs: r.chance(0.5) ? `${b.y}年${two(b.m)}月${two(b.d)}日` : `${b.y}.${two(b.m)}.${two(b.d)}`,
        sfz: ids.shenfenzheng(r, b, f, area), mz: r.digits(10), jzk: `JZ${r.digits(9)}`, zy: r.digits(6),
        dh: r.chance(0.5) ? `1${r.pick(['39', '52', '77'])}-${r.digits(4, false)}-${r.digits(4, false)}` : `0${r.pick(['25', '571', '27'])}-${r.digits(8, false)}`,
        zz: `${place}${r.int(1, 400)}号${r.pick(['', `${r.int(1, 12)}单元`])}${r.int(101, 1804)}`, yb: code,
      };
    },
    templates: [
      `江苏省人民医院　检验报告
姓名{=\t}{name:xm}{=\t}性别{=\t}{=xb}{=\t}年龄{=\t}61岁
门诊号{=\t}{id:mz}{=\t}就诊卡号{=\t}{id:jzk}
身份证{=\t}{id:sfz}
出生年月日：{dob:cs}
@head 检验项目|结果|单位|参考区间
@results
@dated 前次结果 {r}（{date}）`,
      `姓名：{name:xm}　性别：{=xb}　住院号：{id:zy}　科别：消化内科
家庭住址：{address:zz}　邮政编码：{address:yb}　联系方式：{phone:dh}
@results
医师建议：{name:xm}{=ch}一月后复诊。`,
      `浙江大学医学院附属第一医院
病人姓名：{name:xm}{=    }出生：{dob:cs}
身份证号码：{id:sfz}{=    }电话：{phone:dh}
@results`,
    ],
  },
  'zh-TW': {
    people: (r) => {
      const f = r.chance(0.5);
      const b = { y: r.int(1936, 2003), m: r.int(1, 12), d: r.int(1, 28) };
      const sur = r.pick(['蔡', '鄭', '謝', '許', '歐陽', '洪']);
      const given = r.pick(['雅婷', '俊傑', '宗翰', '佩珊', '冠宇', '惠美']);
      return {
        xm: sur + given, xb: f ? '女' : '男',
        roc: r.chance(0.5) ? `民國 ${b.y - 1911} 年 ${b.m} 月 ${b.d} 日` : `${b.y - 1911}.${two(b.m)}.${two(b.d)}`, west: `${b.y}/${two(b.m)}/${two(b.d)}`,
        id: ids.taiwan(r, f), hk: ids.hkid(r), blh: r.digits(7), jian: `${r.digits(3)}${r.digits(7, false)}`,
        dh: `(0${r.int(2, 8)}) ${r.digits(4)}-${r.digits(4)}`, sj: `09${r.digits(8, false)}`, hkt: `+852 ${r.pick([5, 6, 9])}${r.digits(3, false)}-${r.digits(4, false)}`,
        dz: `${r.pick(['新北市板橋區文化路一段', '臺南市東區長榮路二段', '桃園市中壢區中正路'])}${r.int(1, 300)}巷${r.int(1, 30)}號`,
        hkdz: `${r.pick(['新界荃灣青山公路', '九龍觀塘道', '香港仔大道'])}${r.int(1, 400)}號${r.pick(['翠華閣', '海景大廈'])}${r.int(2, 40)}樓`,
        roman: `${r.pick(['TSOI', 'CHENG', 'TSE', 'HUI', 'AU-YEUNG', 'HUNG'])} ${r.pick(['Nga Ting', 'Chun Kit', 'Pui Shan', 'Wai Man'])}`,
      };
    },
    templates: [
      `國立成功大學醫學院附設醫院　檢驗報告單
病歷號：{id:blh}{=　　}姓　名：{name:xm}{=　　}性別：{=xb}
身分證號碼：{id:id}
出生：{dob:roc}
行動電話：{phone:sj}{=　　}住址：{address:dz}
@head 項目|結果|單位|參考範圍
@results
@dated 前次 {r}（{date}）`,
      `姓名{=\t}{name:xm}{=\t}病歷號碼{=\t}{id:blh}
生日{=\t}{dob:west}{=\t}電話{=\t}{phone:dh}
檢驗單號{=\t}{id:jian}
@results`,
      `瑪麗醫院 Queen Mary Hospital
Name of Patient: {name:roman} ({name:xm})
HKID No.: {id:hk}{=     }Date of Birth: {dob:west}
Contact No.: {phone:hkt}
住址：{address:hkdz}
@results
@dated Previous {r} on {date}`,
    ],
  },
};

function resultLine(r, lang, spec, sep) {
  const [name, unit, lo, hi, dec] = spec.split('|');
  const low = Number(lo), high = Number(hi), d = Number(dec);
  const v = Math.max(low + (high - low) * (r.next() * 1.3 - 0.15), high / 25, 10 ** -d);
  const decimal = ['fr', 'es', 'pt'].includes(lang) && r.chance(0.7) ? ',' : '.';
  const f = (x) => Number(x).toFixed(d).replace('.', decimal);
  const value = f(v);
  const range = `${f(low)}${r.pick([' - ', '-', ' – '])}${f(high)}`;
  const flag = v > high ? (lang.startsWith('zh') ? '↑' : 'H') : v < low ? (lang.startsWith('zh') ? '↓' : 'L') : '';
  if (sep === 'prose') return `${name} ${value} ${unit} (${range})`;
  return [name, `${value}${flag ? ` ${flag}` : ''}`, unit, range].join(sep);
}

function dateFor(r, lang) {
  const d = r.int(1, 28), m = r.int(1, 12), y = r.pick([2024, 2025, 2026]);
  if (lang === 'en' && r.chance(0.5)) return `${two(m)}/${two(d)}/${y}`;
  if (lang.startsWith('zh')) return `${y}-${two(m)}-${two(d)}`;
  return `${two(d)}/${two(m)}/${y}`;
}

function render(r, lang, template, person) {
  const doc = { lines: [], items: [], clinical: [] };
  const item = (kind, text) => {
    if (!doc.items.some((i) => i.kind === kind && i.text === text)) doc.items.push({ kind, text, pieces: leakPieces(kind, text) });
  };
  const value = (key) => {
    const upper = key === key.toUpperCase() && /[A-Z]/.test(key);
    const v = person[upper ? key.toLowerCase() : key] ?? person[key];
    if (v === undefined) throw new Error(`no field ${key} in ${lang}`);
    return upper ? String(v).toUpperCase() : String(v);
  };
  const sep = r.pick(['\t', '    ', '  ']);
  for (const raw of template.split('\n')) {
    if (raw.startsWith('@head ')) {
      doc.lines.push(raw.slice(6).split('|').join(sep));
      continue;
    }
    if (raw === '@results') {
      const rows = r.shuffle(RESULTS[lang]).slice(0, r.int(5, 9));
      const style = r.chance(0.2) ? 'prose' : sep;
      for (const spec of rows) {
        const line = resultLine(r, lang, spec, style);
        doc.lines.push(line);
        doc.clinical.push({ text: line, keep: [line] });
      }
      continue;
    }
    if (raw.startsWith('@dated ')) {
      const spec = r.pick(RESULTS[lang]);
      const [name, unit, lo, hi] = spec.split('|');
      const res = `${name} ${((Number(lo) + Number(hi)) / 2).toFixed(1)} ${unit}`;
      const date = dateFor(r, lang);
      const line = raw.slice(7).replace('{r}', res).replace('{date}', date);
      doc.lines.push(line);
      doc.clinical.push({ text: line, keep: line.split(date).filter((s) => s.trim()) });
      continue;
    }
    const line = raw.replace(/\{(=|name:|id:|phone:|address:|dob:|email:)([^}]*)\}/g, (_, kind, key) => {
      if (kind === '=') return key === '\\t' ? '\t' : /^\s+$|^　+$/.test(key) ? key : value(key);
      const text = value(key);
      item(kind.slice(0, -1), text);
      return text;
    });
    doc.lines.push(line);
  }
  return doc;
}

export function generateReview({ seed = 20105, perLanguage = 20 } = {}) {
  const r = random(seed);
  const reports = [];
  for (const [lang, spec] of Object.entries(LANGS)) {
    for (let i = 0; i < perLanguage; i++) {
      const template = spec.templates[(i + r.int(0, 1)) % spec.templates.length];
      const doc = render(r, lang, template, spec.people(r));
      reports.push({
        id: `review-${lang}-${two(i)}`,
        lang,
        layout: `form${spec.templates.indexOf(template) + 1}`,
        text: doc.lines.join('\n'),
        oneLine: doc.lines.filter((l) => l.trim()).join(' ').replace(/\t/g, ' '),
        items: doc.items,
        clinical: doc.clinical,
      });
    }
  }
  return reports;
}

if (import.meta.url === `file://${process.argv[1]}`) writeCorpusFromArgs('review', generateReview, { seed: 20105, perLanguage: 20 });
