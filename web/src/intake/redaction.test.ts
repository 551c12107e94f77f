import { describe, expect, it } from 'vitest';
import { collectOcrLines, nameParts, redactionRects, type OcrLine } from './redaction';

const line = (text: string, x0: number, y0: number, x1: number, y1: number): OcrLine => ({ text, x0, y0, x1, y1 });

describe('redactionRects: one line', () => {
  // [text, box (x0, y0, x1, y1), expected rectangle or null]
  const cases: [string, [number, number, number, number], { x: number; y: number; width: number; height: number } | null][] = [
    // Without word boxes the label's end is estimated from its share of the line's characters.
    ['Name: John Smith', [100, 200, 500, 230], { x: 225, y: 195, width: 800, height: 40 }],
    ['Collected 03/04/2023', [50, 300, 350, 320], { x: 45, y: 295, width: 310, height: 30 }],
    // "patient" alone needs a colon or hyphen; "patient name" and its colon decide, 13 of 22 characters.
    ['Patient Name: Jane Doe', [100, 10, 540, 40], { x: 360, y: 5, width: 800, height: 40 }],
    // Label first: the date on the same line is not looked at; wide lines get more than 800.
    ['Patient: Jane Doe DOB: 01/02/1980', [0, 0, 3300, 20], { x: 800, y: -5, width: 2900, height: 30 }],
    // Labels are whole words: a file name is no name.
    ['Filename: report', [0, 0, 1600, 20], null],
    ['Name John Smith', [0, 0, 1500, 20], null],
    // The earliest label in the line decides.
    ['Phone: 555 Name: X', [0, 0, 1800, 20], { x: 600, y: -5, width: 1600, height: 30 }],
    // Identifier labels, and e-mail addresses without a label (the whole line).
    ['MRN 00412345', [0, 0, 1200, 20], { x: 300, y: -5, width: 1300, height: 30 }],
    ['Contact jane.doe@example.org', [10, 10, 290, 30], { x: 5, y: 5, width: 290, height: 30 }],
    ['PATIENT ID 123', [0, 0, 1400, 20], { x: 1000, y: -5, width: 800, height: 30 }],
    ['DATE OF BIRTH - 1980', [0, 0, 2000, 20], { x: 1500, y: -5, width: 900, height: 30 }],
    ['Nombre: Ana', [0, 0, 1100, 20], { x: 700, y: -5, width: 800, height: 30 }],
    ['Fecha de nacimiento 1/2/1990', [0, 0, 2800, 20], { x: 1900, y: -5, width: 1300, height: 30 }],
    // Chinese labels are case-sensitive rows with a full-width colon allowed.
    ['姓名：王小明', [0, 0, 600, 20], { x: 300, y: -5, width: 800, height: 30 }],
    ['身份证 12345', [0, 0, 900, 20], { x: 300, y: -5, width: 1000, height: 30 }],
    ['姓名 王小明', [0, 0, 600, 20], null],
    // Surrounding white space is dropped before measuring; the box stays the line's.
    ['   Name: Jo   \n', [0, 0, 800, 20], { x: 500, y: -5, width: 800, height: 30 }],
    // Lengths count characters, not UTF-16 units.
    ['Name: \u{1D49C}b', [0, 0, 800, 20], { x: 500, y: -5, width: 800, height: 30 }],
    // Dates.
    ['1/2/23', [10, 10, 70, 30], { x: 5, y: 5, width: 70, height: 30 }],
    ['on 2023-03-04', [10, 10, 70, 30], { x: 5, y: 5, width: 70, height: 30 }],
    ['2023/03/04', [10, 10, 70, 30], { x: 5, y: 5, width: 70, height: 30 }],
    ['12/2023', [10, 10, 70, 30], null],
    ['x1/2/23', [10, 10, 70, 30], null],
    // \d is ASCII only: full-width digits are no date.
    ['１/２/２３', [10, 10, 70, 30], null],
    ['   \n', [10, 10, 70, 30], null],
    ['Hemoglobin 13.5 g/dL', [10, 10, 70, 30], null],
  ];

  it.each(cases)('%j', (text, [x0, y0, x1, y1], expected) => {
    const rects = redactionRects([line(text, x0, y0, x1, y1)]);
    expect(rects).toEqual(expected ? [expected] : []);
  });
});

describe('redactionRects: the value starts where the label\'s last word ends', () => {
  // Word boxes as the recogniser measures them: letters of a label are often wider than the
  // value's digits, so a share of characters would start the box inside the value.
  const words = (...spec: [string, number, number][]) => spec.map(([text, x0, x1]) => ({ text, x0, x1 }));
  it.each<[string, OcrLine, number]>([
    ['a label that ends a word', { ...line('Date of Birth: 03/14/1962', 40, 100, 900, 140), words: words(['Date', 40, 160], ['of', 180, 230], ['Birth:', 250, 420], ['03/14/1962', 440, 900]) }, 420],
    ['a label of one word', { ...line('City: Dunedin', 40, 100, 600, 140), words: words(['City:', 40, 200], ['Dunedin', 220, 600]) }, 200],
    ['a label without separator', { ...line('PATIENT ID 0042317', 40, 100, 900, 140), words: words(['PATIENT', 40, 330], ['ID', 350, 420], ['0042317', 440, 900]) }, 420],
    ['a colon read as a word of its own', { ...line('Name : Jane Doe', 0, 0, 600, 40), words: words(['Name', 0, 200], [':', 210, 220], ['Jane', 240, 400], ['Doe', 420, 600]) }, 220],
    ['a label that ends inside a word', { ...line('Name:Jo', 0, 0, 700, 40), words: words(['Name:Jo', 0, 700]) }, 500],
    ['surrounding white space', { ...line('  Phone: 555-123-4567 ', 0, 0, 900, 40), words: words(['Phone:', 0, 300], ['555-123-4567', 320, 900]) }, 300],
    ['words that stop matching after the label', { ...line('Name: Jane Doe', 0, 0, 700, 40), words: words(['Name:', 0, 250], ['Jaue', 270, 450]) }, 250],
    ['words that do not match the text', { ...line('Name: Jo', 0, 0, 800, 40), words: words(['Nome:', 0, 300], ['Jo', 320, 800]) }, 500],
  ])('%s', (_, ocrLine, x) => {
    const [rect] = redactionRects([ocrLine]);
    expect(rect).toEqual({ x, y: ocrLine.y0 - 5, width: Math.max(800, ocrLine.x1 - x + 400), height: ocrLine.y1 - ocrLine.y0 + 10 });
  });
});

describe('redactionRects: several lines', () => {
  it('paints every date line, before and after a label line, and gives the same result twice', () => {
    const lines = [
      line('Collected 03/04/2023', 50, 100, 350, 120),
      line('Name: John Smith', 100, 200, 500, 230),
      line('Reported 2023-03-05', 50, 300, 350, 320),
      line('Sodium 140 mmol/L', 50, 400, 350, 420),
      line('Printed 5-6-2023', 50, 500, 350, 520),
    ];
    const expected = [
      { x: 45, y: 95, width: 310, height: 30 },
      { x: 225, y: 195, width: 800, height: 40 },
      { x: 45, y: 295, width: 310, height: 30 },
      { x: 45, y: 495, width: 310, height: 30 },
    ];
    expect(redactionRects(lines)).toEqual(expected);
    // No pattern may keep state from one call to the next.
    expect(redactionRects(lines)).toEqual(expected);
  });
});

describe('redactionRects: the patient\'s name wherever it stands', () => {
  // A line with its words laid out 100 px apart, each 80 px wide.
  const spaced = (text: string, y: number): OcrLine => {
    const words = text.split(' ').map((w, i) => ({ text: w, x0: i * 100, x1: i * 100 + 80 }));
    return { text, x0: 0, y0: y, x1: words.at(-1)!.x1, y1: y + 20, words };
  };
  const wordBox = (index: number, y: number) => ({ x: index * 100 - 5, y: y - 5, width: 90, height: 30 });

  it.each<[string, string, boolean, number[]]>([
    ['the whole name later on', 'Results discussed with Margarethe O’Connor-Lindqvist today', false, [3, 4]],
    ['one part, in another case, before the label line', 'MARGARETHE is advised to repeat', true, [0]],
    ['a part of a hyphenated word', 'Lindqvist-Berg family history', false, [0]],
    ['nothing of other words', 'Connorsville clinic, Margaret', false, []],
  ])('%s', (_, other, before, painted) => {
    const label = spaced('Patient Name: Margarethe O’Connor-Lindqvist', 0);
    const rects = redactionRects(before ? [spaced(other, 100), label] : [label, spaced(other, 100)]);
    expect(rects.filter((r) => r.y === 95)).toEqual(painted.map((i) => wordBox(i, 100)));
  });

  it('carries the name to the next page, and leaves particles and initials alone', () => {
    const names = new Set<string>();
    redactionRects([spaced('Name: Dr. Jan van der Berg', 0)], names);
    expect([...names].sort()).toEqual(['berg', 'jan']);
    const rects = redactionRects([spaced('Seen by van der Berg', 0)], names);
    expect(rects).toEqual([wordBox(4, 0)]);
  });

  it.each<[string, string[]]>([
    ['Margarethe O’Connor-Lindqvist', ['margarethe', 'connor', 'lindqvist']],
    ["Siobhan D'Arcy", ['siobhan', 'arcy']],
    ['Ame\u0301lie Le\u0301ger', ['ame\u0301lie', 'le\u0301ger']],
    ['J. R. Smith', ['smith']],
  ])('the parts of %j', (name, parts) => {
    expect(nameParts(name)).toEqual(parts);
  });
});

describe('collectOcrLines', () => {
  it('walks blocks, paragraphs and lines in order and treats missing lists as empty', () => {
    const box = (n: number) => ({ x0: n, y0: n, x1: n + 1, y1: n + 2 });
    const blocks = [
      { paragraphs: [{ lines: [{ text: 'a', bbox: box(1) }, { text: 'b', bbox: box(2) }] }, { lines: null }, {}] },
      {},
      { paragraphs: [{ lines: [{ text: 'c', bbox: box(3) }] }] },
    ];
    expect(collectOcrLines(blocks)).toEqual([
      { text: 'a', x0: 1, y0: 1, x1: 2, y1: 3, words: [] },
      { text: 'b', x0: 2, y0: 2, x1: 3, y1: 4, words: [] },
      { text: 'c', x0: 3, y0: 3, x1: 4, y1: 5, words: [] },
    ]);
  });

  it('keeps the words of each line that have text and a usable box', () => {
    const bbox = { x0: 10, y0: 0, x1: 50, y1: 9 };
    const blocks = [{ paragraphs: [{ lines: [{ text: 'Name: Jo', bbox, words: [
      { text: 'Name:', bbox: { x0: 10, y0: 0, x1: 30, y1: 9 } },
      { text: '', bbox },
      { text: 'x', bbox: { x0: 1 } },
      { text: 'Jo', bbox: { x0: 35, y0: 0, x1: 50, y1: 9 } },
    ] }] }] }];
    expect(collectOcrLines(blocks)[0].words).toEqual([{ text: 'Name:', x0: 10, x1: 30 }, { text: 'Jo', x0: 35, x1: 50 }]);
  });

  it.each([[null], [undefined], [{}], ['text']])('yields no lines for %j', (blocks) => {
    expect(collectOcrLines(blocks)).toEqual([]);
  });

  it('skips a line without a usable box', () => {
    const blocks = [{ paragraphs: [{ lines: [{ text: 'a' }, { text: 'b', bbox: { x0: 0, y0: 0, x1: NaN, y1: 1 } }] }] }];
    expect(collectOcrLines(blocks)).toEqual([]);
  });
});
