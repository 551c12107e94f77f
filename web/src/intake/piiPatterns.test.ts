import { describe, expect, it } from 'vitest';
import table from '../../../native/scrub/pii_labels.json';
import { emailPattern, findLabel } from './piiPatterns';

describe('findLabel', () => {
  // [line, kind, the label as found (separator included), or null for no label]
  const cases: [string, string | null, string | null][] = [
    ['Patient Name: Jane Doe', 'name', 'Patient Name:'],
    ['PATIENT NAME JANE DOE', 'name', 'PATIENT NAME'],
    ['Patient: Jane Doe DOB: 01/02/1980', 'name', 'Patient:'],
    ['Date of Birth: 03/04/1975', 'dob', 'Date of Birth:'],
    ['DOB - 1980', 'dob', 'DOB -'],
    ['MRN: 00412345', 'id', 'MRN:'],
    ['Medical Record Number 00412345', 'id', 'Medical Record Number'],
    ['Chart No. 5512', 'id', 'Chart No'],
    ['Insurance Member ID: XJH 448812', 'id', 'Insurance Member ID:'],
    ['Email address: jane@example.org', 'email', 'Email address:'],
    ['Postal Code - 90210', 'postalCode', 'Postal Code -'],
    ['City: Dublin', 'city', 'City:'],
    ['Phone: 555 Name: X', 'phone', 'Phone:'],
    // French, Spanish, Portuguese, with accents in either case.
    ['Nom : Dupont', 'name', 'Nom :'],
    ['Date de naissance : 3 mars 1990', 'dob', 'Date de naissance :'],
    ['TÉLÉPHONE : 01 23 45 67 89', 'phone', 'TÉLÉPHONE :'],
    ['N° de sécurité sociale : 1 85 05 78 006 084 36', 'id', 'N° de sécurité sociale :'],
    ['Nombre: Ana Pérez', 'name', 'Nombre:'],
    ['Fecha de nacimiento 2/1/1990', 'dob', 'Fecha de nacimiento'],
    ['Dirección: Calle Mayor 5', 'address', 'Dirección:'],
    ['Nome do paciente: João da Silva', 'name', 'Nome do paciente:'],
    ['CPF: 123.456.789-09', 'id', 'CPF:'],
    ['Endereço: Rua das Flores 12', 'address', 'Endereço:'],
    // Hindi, with combining vowel signs in the labels.
    ['नाम: राम शर्मा', 'name', 'नाम:'],
    ['जन्म तिथि: 15/08/1985', 'dob', 'जन्म तिथि:'],
    ['आधार संख्या: 1234 5678 9012', 'id', 'आधार संख्या:'],
    // Chinese in both scripts: a full-width colon, and labels inside a run of Han text.
    ['姓名：王小明', 'name', '姓名：'],
    ['患者姓名 王小明', 'name', '患者姓名'],
    ['身份证号码：110101199003074512', 'id', '身份证号码：'],
    ['身分證字號 A123456789', 'id', '身分證字號'],
    ['病歷號：0098812', 'id', '病歷號：'],
    ['地址：北京市朝阳区建国路88号', 'address', '地址：'],
    // As the English recognition model reads labels: accents dropped or misread, O for 0.
    ['Enderego: Rua das Flores 12', 'address', 'Enderego:'],
    ['Direccién: Calle Mayor 5', 'address', 'Direccién:'],
    ['Cartao SUS: 898 0012 3456 7890', 'id', 'Cartao SUS:'],
    ['Prontuério: 5892629', 'id', 'Prontuério:'],
    ['Cartdo SUS: 126 2001 5620 0005', 'id', 'Cartdo SUS:'],
    ['Cartéo de Cidad&do: 29499014 2 ZZ6', 'id', 'Cartéo de Cidad&do:'],
    ['Nome da m&e: ROSA MARIA', 'name', 'Nome da m&e:'],
    ['TELEPHONE : 01 23 45 67 89', 'phone', 'TELEPHONE :'],
    ['N0 de securite sociale : 1 85 05', 'id', 'N0 de securite sociale :'],
    ['NHC: 6805629 N2 SS: 04/33648731/46', 'id', 'NHC:'],
    ['N2 peticidn: 14766806', 'id', 'N2 peticidn:'],
    // The ordinal sign as one or two other signs; l, I and 1; rn and m.
    ['N@ peticion: 29994490', 'id', 'N@ peticion:'],
    ['N©@ peticion: 52447140', 'id', 'N©@ peticion:'],
    ['N92 SS: 03/39774885/84', 'id', 'N92 SS:'],
    ['Ne Peticién\t26654435591', 'id', 'Ne Peticién'],
    ['Processo n? 55310814', 'id', 'Processo n?'],
    ['AJA D. Baltasar ZAMBRANO LEDESMA', 'name', 'AJA'],
    ['Sumame: PRITCHARD', 'name', 'Sumame:'],
    ['NHS Nurnber: 943 476 5919', 'id', 'NHS Nurnber:'],
    ['Te1: 07700 900417', 'phone', 'Te1:'],
    ['Ape|lidos: GARCÍA', 'name', 'Ape|lidos:'],
    // A column gap stands for the separator; Han labels may be spaced out.
    ['NOM\tMERCIER', 'name', 'NOM'],
    ['Nome   FERNANDA GOMES', 'name', 'Nome'],
    ['姓　　名：吴敏', 'name', '姓　　名：'],
    // Not labels: inside longer words, a test's name, no separator where one is needed.
    ['Filename: report', null, null],
    ['Ethnicity: unknown', null, null],
    ['Test name: Complete Blood Count', null, null],
    ['Name John Smith', null, null],
    // A bare name label before one blank and a name.
    ['姓名 王小明', 'name', '姓名'],
    ['NOM MERCIER', 'name', 'NOM'],
    ['Nom du laboratoire', null, null],
    ['Endereco', 'address', 'Endereco'],
    ['Hemoglobin 13.5 g/dL (ref 12-16)', null, null],
    ['Leucocitos\t10041\t/mm?3\t4000 a 10000', null, null],
    ['Patient identity confirmed', null, null],
    // Cells of Hindi forms whose tab was lost: a name label before a Devanagari word, a number's
    // label before a number only; a test's name is no person's.
    ['रोगी सुनीता देवी', 'name', 'रोगी'],
    ['मोबाइल 9425012876', 'phone', 'मोबाइल'],
    ['मोबाइल टावर के पास', null, null],
    ['जांच का नाम हीमोग्लोबिन', null, null],
    // A Han label after a heading that runs into it.
    ['Pathology Laboratory 姓名 Name：黃美玲', 'name', '姓名 Name：'],
  ];

  it.each(cases)('%j', (line, kind, label) => {
    const found = findLabel(line);
    if (kind === null) {
      expect(found).toBeNull();
      return;
    }
    expect(found).not.toBeNull();
    expect(found!.kind).toBe(kind);
    expect(line.slice(found!.start, found!.end)).toBe(label);
  });

  it('finds every label of the table in the middle of a line', () => {
    for (const [kind, entry] of Object.entries(table.kinds)) {
      for (const labels of Object.values(entry.labels)) {
        for (const label of labels) {
          const written = label.endsWith(':') ? label : `${label}:`;
          const found = findLabel(`Report 7 ${written.toUpperCase()} 12345`);
          expect(found, `${kind} ${label}`).not.toBeNull();
          expect(found!.start, `${kind} ${label}`).toBe(9);
        }
      }
    }
    // A sweep over the whole table, some thousand lines: room for a loaded machine.
  }, 30_000);
});

describe('emailPattern', () => {
  it.each([
    ['jane.doe@example.org', true],
    ['Contact: j_o+1@mail.co.uk today', true],
    ['josé@exemplo.com.br', true],
    ['user@localhost', false],
    ['ABHA address rajesh.k@abdm', true],
    ['13.5 g/dL @ 37 C', false],
  ])('%j', (text, found) => {
    expect(emailPattern.test(text)).toBe(found);
  });
});
