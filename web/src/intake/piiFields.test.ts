import { describe, expect, it } from 'vitest';
import { nameParts, personalSpans, type FieldLine } from './piiFields';

// The lines with every personal character shown as █; a blank line stands for a gap between
// paragraphs, and a label that ends its line takes its value from the line below.
function blacked(text: string, names: Set<string> = new Set()): string {
  const raw = text.split('\n');
  const lines: FieldLine[] = [];
  const at: number[] = [];
  raw.forEach((t, k) => {
    if (t.trim() === '') return;
    lines.push({ text: t, gapBefore: k > 0 && raw[k - 1].trim() === '' });
    at.push(k);
  });
  lines.forEach((l, i) => (l.valueLine = i + 1 < lines.length ? i + 1 : undefined));
  const out = raw.map((l) => [...l]);
  for (const s of personalSpans(lines, names)) {
    const chars = out[at[s.line]];
    // Spans are in UTF-16 units; the cases below keep to the basic plane.
    for (let k = s.start; k < s.end; k++) chars[k] = '█';
  }
  return out.map((c) => c.join('')).join('\n');
}

describe('a value ends where the next field begins', () => {
  it.each([
    ['at the next personal label', 'Surname: PRITCHARD Forename: Gareth Wyn', 'Surname: █████████ Forename: ██████████'],
    ['at a column gap', 'Address: 12 Rue des Lilas    Sodium 140', 'Address: ████████████████    Sodium 140'],
    ['at a tab', 'Tel: 07700 900417\t(evenings)', 'Tel: ████████████\t(evenings)'],
    ['at an ideographic blank', '地址：北京市朝阳区建国路88号\u3000血糖 5.6', '地址：████████████\u3000血糖 5.6'],
    ['a name at its first non-name word', 'Patient Name: Mr. Rajesh Kumar Sharma 45 Y / M', 'Patient Name: Mr. ███████████████████ 45 Y / M'],
    // "Mr. Mohd. Irfan Ansari": a dot after a word does not end the name.
    ['a name across dotted words', 'Name: Mr. Mohd. Irfan Ansari', 'Name: Mr. ██████████████████'],
    ['a label without a colon before a tab', 'NOM\tMERCIER', 'NOM\t███████'],
    ['a label without a colon before a gap', 'Nome   FERNANDA GOMES MARTINS', 'Nome   ██████████████████████'],
    ['a Han label spaced out to fill its column', '姓　　名：吴敏', '姓　　名：██'],
    ['a label alone in its cell takes the next cell', 'Telefone:\t(11) 98765-4321\tPedido', 'Telefone:\t███████████████\tPedido'],
  ])('%s', (_, line, expected) => {
    expect(blacked(line)).toBe(expected);
  });

  it('reads a relation marker whose slash the recogniser read as f', () => {
    expect(blacked('Cfo Venkat Rao Qureshi\tReg. No. : REG-3483039')).toMatch(/^\S+ █{18}\tReg\. No\. : █{11}$/u);
  });

  it('takes the value of a label that ends its line from the next line', () => {
    expect(blacked('Patient Name:\nJohn SMITH\nSodium 140 mmol/L')).toBe('Patient Name:\n██████████\nSodium 140 mmol/L');
  });
});

describe('names', () => {
  it.each([
    // Lower-case words after a name label are no name, and nothing of them is remembered.
    ['Patient: alert and oriented\nAlert and calm, and well', 'Patient: alert and oriented\nAlert and calm, and well'],
    // A relation marker brings a second person's name, personal too.
    ['Patient Name: Ram Prasad S/o Shyam Lal  DOB: 01/01/1970', 'Patient Name: ██████████ S/o █████████  DOB: ██████████'],
    ['W/o Vikram Banerjee        Ref. By : Dr. S. Mehta', 'W/o ███████████████        Ref. By : Dr. S. Mehta'],
    // Titles lead a name with or without a label; a maiden name after "née" goes too.
    ['Objet : Mme MERCIER Camille, née LEMAIRE, née le 4 juillet 1951', 'Objet : Mme ███████████████, née ███████, née le ██████████████'],
    ['Re: Mrs Eleanor WHITFIELD', 'Re: Mrs █████████████████'],
    // "Dña." as the English recognition model reads it.
    ['A/A Dfia. Remedios CARDENAS ALCANTARA', 'A/A Dfia. ███████████████████████████'],
    // A name standing before a personal label on its line.
    ['WONG Mei Ling   DOB: 03/04/1971', '█████████████   DOB: ██████████'],
    // A Han name followed by its romanised form; the Han name stops before a title.
    ['姓名：黃美玲 WONG Mei Ling', '姓名：█████████████████'],
    ['病人：王小明先生', '病人：███先生'],
    // A capital I with an acute accent read as a small i (Íñigo, ÍÑIGUEZ), also when the name
    // is met again; a lower-case word before no name word stays.
    ['Paciente: Sr. ifiigo MARTIN ORTEGA   Edad: 26 afios\nifiigo refiere dolor', 'Paciente: Sr. ████████████████████   Edad: 26 afios\n██████ refiere dolor'],
    ['Paciente: Alvaro ifiiguez Ortufio\tSexo: M', 'Paciente: ███████████████████████\tSexo: M'],
    ['Nombre: INIGO ALVAREZ iNIGUEZ', 'Nombre: █████████████████████'],
    ['Patient: in bed, alert\nIn bed', 'Patient: in bed, alert\nIn bed'],
    // Dª (D.ª) with its raised a read as 2 or @; a vitamin's D2 in a sentence is no title.
    ['Sra. D2. Ascension Pefalver Cafete', 'Sra. D2. █████████████████████████'],
    ['A/A D.@ Remedios CARDENAS', 'A/A D.@ █████████████████'],
    ['Se pauta vitamina D2. Control en 3 meses', 'Se pauta vitamina D2. Control en 3 meses'],
  ])('%j', (text, expected) => {
    expect(blacked(text)).toBe(expected);
  });

  it('blacks a remembered name again only as names stand', () => {
    const text = [
      'Name: Rose HILL',
      'Seen by Ms Hill; Rose and ROSE HILL informed.',
      'rose hip tea, hill walking',
      'Patient Name: Margarethe O’Connor-Lindqvist',
      'Lindqvist-Berg family; Connorsville clinic',
    ].join('\n');
    expect(blacked(text)).toBe([
      'Name: █████████',
      'Seen by Ms ████; ████ and ████ ████ informed.',
      'rose hip tea, hill walking',
      'Patient Name: █████████████████████████████',
      '██████████████ family; Connorsville clinic',
    ].join('\n'));
  });

  it('finds every name of a line and of the report, Han names in running text included', () => {
    const text = ['姓名：王小明   联系人姓名：李四海', '备注：已电话告知小明及李四海。'].join('\n');
    expect(blacked(text)).toBe(['姓名：███   联系人姓名：███', '备注：已电话告知██及███。'].join('\n'));
  });

  it('carries the names to the next page', () => {
    const names = new Set<string>();
    blacked('Name: Dr. Jan van der Berg', names);
    expect([...names].sort()).toEqual(['berg', 'jan']);
    expect(blacked('Seen by van der Berg', names)).toBe('Seen by van der ████');
  });

  it.each<[string, string[]]>([
    ['Margarethe O’Connor-Lindqvist', ['margarethe', 'connor', 'lindqvist']],
    ["Siobhan D'Arcy", ['siobhan', 'arcy']],
    ['Amélie Léger', ['amelie', 'leger']],
    ['J. R. Smith', ['smith']],
    // The surname with a title names the patient too (王先生).
    ['王小明', ['王小明', '小明', '王先生', '王女士', '王小姐', '王太太']],
    ['欧阳小明', ['欧阳小明', '小明', '欧阳先生', '欧阳女士', '欧阳小姐', '欧阳太太']],
    ['吴敏', ['吴敏', '吴先生', '吴女士', '吴小姐', '吴太太']],
  ])('the parts of %j', (name, parts) => {
    expect(nameParts(name)).toEqual(parts);
  });
});

describe('an address block under a line that names the patient', () => {
  it('blacks the street and postcode lines, and stops at the block end', () => {
    const text = [
      'Madame CHEVALIER Sandrine',
      '14 rue des Acacias',
      '69003 Lyon',
      '',
      '12 mois de suivi',
    ].join('\n');
    expect(blacked(text)).toBe(['Madame ██████████████████', '██████████████████', '██████████', '', '12 mois de suivi'].join('\n'));
  });

  it('leaves a result line under a name alone', () => {
    const text = ['Patient: Mr John Smith', 'Sodium 140 mmol/L', 'Glucose 98 mg/dL 70-100'].join('\n');
    expect(blacked(text)).toBe(['Patient: Mr ██████████', 'Sodium 140 mmol/L', 'Glucose 98 mg/dL 70-100'].join('\n'));
  });

  it('blacks an address after a name on a cc line', () => {
    expect(blacked('cc: Mr Hamish Hargreaves, 100 Beechwood Avenue, Bristol BS7 8PL')).toBe(`cc: Mr ${'█'.repeat(17)}, ${'█'.repeat(37)}`);
  });

  it('ends an address at an Eircode whose zero the recogniser read as O', () => {
    expect(blacked('Re: Mr Ciaran Mac Carthaigh, Apt 1 The Maltings, Midleton, Co. Cork, P25 E6NO.   DOB: 09/10/1966')).toBe(
      `Re: Mr ${'█'.repeat(20)}, ${'█'.repeat(49)}   DOB: ${'█'.repeat(10)}`,
    );
  });
});

describe('shapes without a label', () => {
  it.each([
    // A dated line keeps its clinical text: only the date goes.
    ['Resultado anterior: 198 mg/dL em 10/06/2026', 'Resultado anterior: 198 mg/dL em ██████████'],
    ['Previous HbA1c 40 mmol/mol on 24-Dec-2025', 'Previous HbA1c 40 mmol/mol on ███████████'],
    ['Contrôle le 3 juin 2025, puis 1er mars 2026', 'Contrôle le ███████████, puis █████████████'],
    ['检查日期 2026年 3月 4日', '检查日期 ███████████'],
    ['民國57年4月16日', '██████████'],
    // Phones in national forms, e-mail addresses, numbers with a valid check digit.
    ['Ring 07700 900417 or (11) 98765-4321', 'Ring ████████████ or ███████████████'],
    ['Portable 06 12 34 56 78, mail jo.ng@example.fr', 'Portable ██████████████, mail ████████████████'],
    ['NHS 943 476 5919 CPF 123.456.789-09', 'NHS ████████████ CPF ██████████████'],
    // Streets with their town and postcode, and a postcode with its town where a field starts.
    ['Lives at 12 Tennyson Road, Leeds LS6 2QT with her sister', 'Lives at ███████████████████████████████ with her sister'],
    ['1200-109 Lisboa      Sodium 140', '███████████████      Sodium 140'],
    ['Ref 1200-109 Lisboa', 'Ref 1200-109 Lisboa'],
    // A street's number sign as the recogniser reads it.
    ['Rua Dr. Anténio José de Almeida, n? 120', '█'.repeat(39)],
    ['Avenida da Liberdade, N2 336', '█'.repeat(28)],
    // Results, ranges and decimals are no dates or phones.
    ['Hemoglobin 13.5 g/dL 12.0-16.0', 'Hemoglobin 13.5 g/dL 12.0-16.0'],
    ['Leucócitos 9844 /mm³ 4000 a 10000', 'Leucócitos 9844 /mm³ 4000 a 10000'],
    ['Neutrófilos\t7601 H\t/mm³\t1800-7000', 'Neutrófilos\t7601 H\t/mm³\t1800-7000'],
    ['Glicose 90 mg/dL, ligar 3042-8525', 'Glicose 90 mg/dL, ligar █████████'],
    ['Platelets 254 x10^9/L 150 - 400', 'Platelets 254 x10^9/L 150 - 400'],
    ['Version 1.2.3 of 12/2023', 'Version 1.2.3 of 12/2023'],
  ])('%j', (line, expected) => {
    expect(blacked(line)).toBe(expected);
  });
});

describe('labelled values by their shape', () => {
  it.each([
    ['DOB: 03-Sep-1971 (54 y)', 'DOB: ███████████ (54 y)'],
    ['Date of Birth: unknown', 'Date of Birth: ███████'],
    ['MRN: 00412345 Sodium 140', 'MRN: ████████ Sodium 140'],
    ['Chart No. 5512', 'Chart No. ████'],
    ['Tel: O7700 9OO417', 'Tel: ████████████'],
    ['Phone: 12', 'Phone: 12'],
    ['Address: 5 Elm Road 13.5', 'Address: ██████████ 13.5'],
    ['Email: jane@example.org', 'Email: ████████████████'],
    ['Lab No: H69,9070649    Collected: 20/10/2026 08:38', 'Lab No: ███████████    Collected: ██████████ 08:38'],
    // A postcode takes its town, not a result after it.
    ['C.P. 46002 Valencia', 'C.P. ██████████████'],
    ['CEP 51020-010 Glicose 5.4', 'CEP █████████ Glicose 5.4'],
    // A number's label without a separator needs a number after it: "Chi" here is a name.
    ['Name: NG Chi Ming   Sex: F', 'Name: ███████████   Sex: F'],
    ['CHI 0101501234', 'CHI ██████████'],
    // Labels as the English model reads them: "Nº" as "N2", "petición" as "peticidn".
    ['NHC: 6805629 N2 SS: 04/33648731/46', 'NHC: ███████ N2 SS: ██████████████'],
    ['N2 peticidn: 14766806', 'N2 peticidn: ████████'],
    // After a number's label without a separator, "nº" read as "n?" or "N2".
    ['Pedido n? 4819581949\tColeta: 03/01/2026', 'Pedido n? ██████████\tColeta: ██████████'],
    ['Pedido N2 4819581949', 'Pedido N2 ██████████'],
    // A column heading whose "Nº" was read as "N2" still heads the number under it.
    ['1 - Registro ANS\t2 - N2 Guia no Prestador\n840546\t185924729356', '1 - Registro ANS\t2 - N2 Guia no Prestador\n██████\t████████████'],
    // A floor whose ordinal was read as a decimal ("5.º" as "5.2") is no result where the address
    // goes on; before a unit it is one.
    ['Morada: Rua de Santa Catarina, 365, 5.2 Dto., 4640-026 Gondomar', `Morada: ${'█'.repeat(55)}`],
    ['Morada: Rua do Sol, 12 5.2 mmol/L', 'Morada: ██████████████ 5.2 mmol/L'],
  ])('%j', (line, expected) => {
    expect(blacked(line)).toBe(expected);
  });

  it('follows an address that fills its line onto the postcode line under it', () => {
    const text = ['Morada: Rua Augusta, nº 242, 4º Esq.', '1200-109 Lisboa      Telemóvel: 961 061 280', '2.5 - 7.8 mmol/L'].join('\n');
    expect(blacked(text)).toBe(
      ['Morada: ████████████████████████████', '███████████████      Telemóvel: ███████████', '2.5 - 7.8 mmol/L'].join('\n'),
    );
  });

  it('stops an address at a table under it, whose first cells read like a town', () => {
    const text = ['Adresse : 10, quai des Chartrons 31000 TOULOUSE', 'Paramètre\tRésultat\tUnité\tNormes', 'VGM\t91\tfL\t80-100', 'Calcium\t2,55 H\tmmol/L\t2,15-2,55'].join('\n');
    expect(blacked(text)).toBe(text.replace('10, quai des Chartrons 31000 TOULOUSE', '█'.repeat(37)));
  });
});
