import { describe, expect, it } from 'vitest';
import { collectOcrLines, lineLayout, pageNames, redactionRects, type OcrLine } from './redaction';

// A line laid out from its text: each character 10 px wide, a blank 15 px, and a tab a column
// gap of 100 px; the line is 20 px high at `y`.
function laidOut(text: string, y = 100, x = 0): OcrLine {
  const words: OcrLine['words'] = [];
  let at = x;
  for (const part of text.split(/( +|\t)/)) {
    if (part === '') continue;
    if (part === '\t') at += 100;
    else if (part.trim() === '') at += 15 * part.length;
    else {
      words.push({ text: part, x0: at, x1: at + 10 * part.length });
      at += 10 * part.length;
    }
  }
  return { text: text.replace(/\t/g, ' '), x0: words[0].x0, y0: y, x1: words.at(-1)!.x1, y1: y + 20, words };
}

// The rectangle over characters [from, to) of a line made by laidOut (the words must not
// straddle a tab): padded by 5 px on every side.
function over(line: OcrLine, word: string, occurrence = 0): { x: number; y: number; width: number; height: number } {
  const hits = line.words!.filter((w) => w.text === word);
  const w = hits[occurrence];
  return { x: w.x0 - 5, y: line.y0 - 5, width: w.x1 - w.x0 + 10, height: line.y1 - line.y0 + 10 };
}

// A line from its words and the gaps between them in px: each character 10 px wide, 20 px high.
function spaced(y: number, ...parts: (string | number)[]): OcrLine {
  const words: OcrLine['words'] = [];
  let at = 0;
  for (const p of parts) {
    if (typeof p === 'number') at += p;
    else {
      words.push({ text: p, x0: at, x1: at + 10 * p.length });
      at += 10 * p.length;
    }
  }
  return { text: words.map((w) => w.text).join(' '), x0: 0, y0: y, x1: at, y1: y + 20, words };
}

function spanning(line: OcrLine, first: string, last: string) {
  const a = over(line, first);
  const b = over(line, last);
  return { ...a, width: b.x + b.width - a.x };
}

describe('lineLayout', () => {
  it('reads a gap much wider than a blank as a column gap', () => {
    const words = (...boxes: [string, number, number][]) => boxes.map(([text, x0, x1]) => ({ text, x0, x1 }));
    const line = (w: ReturnType<typeof words>): OcrLine => ({ text: '', x0: 0, y0: 0, x1: 999, y1: 20, words: w });
    // 20 px high: a gap of 18 px is a blank, one of 30 px a column.
    expect(lineLayout(line(words(['NOM', 0, 40], ['MERCIER', 70, 150]))).text).toBe('NOM\tMERCIER');
    expect(lineLayout(line(words(['Jean', 0, 40], ['MERCIER', 58, 150]))).text).toBe('Jean MERCIER');
    // With enough gaps, a gap well beyond the usual blank is a column even when the line is tall.
    const tall = { ...line(words(['a', 0, 10], ['b', 15, 25], ['c', 30, 40], ['d', 45, 55], ['e', 75, 85])), y1: 40 };
    expect(lineLayout(tall).text).toBe('a b c d\te');
  });

  it('falls back to the line text when there are no word boxes', () => {
    expect(lineLayout({ text: ' Name: Jo\n', x0: 0, y0: 0, x1: 80, y1: 20, words: [] })).toEqual({ text: 'Name: Jo', pieces: null, unsure: [] });
  });
});

describe('redactionRects: a value that recognition could not read', () => {
  // As the English model reads a Han or Devanagari name: words it is unsure of, in any case.
  const unsure = (line: OcrLine, ...words: string[]): OcrLine => ({
    ...line,
    words: line.words!.map((w) => ({ ...w, confidence: words.includes(w.text) ? 21 : 93 })),
  });

  it.each([
    ['a name read as lower-case marks', 'Patient Name: ei 4s\tSex: M', ['ei', '4s'], ['ei', '4s']],
    ['a name read as signs', 'Name: —/= ~\tAge: 41', ['—/=', '~'], ['—/=', '~']],
    ['a phone number in another script\'s digits', 'Phone: Ol ei\tWard: 3', ['Ol', 'ei'], ['Ol', 'ei']],
  ])('blacks the whole field after its label: %s', (_, text, words, [first, last]) => {
    const line = unsure(laidOut(text), ...words);
    const rects = redactionRects([line]);
    const whole = spanning(line, first, last);
    expect(rects.some((r) => r.x <= whole.x && r.x + r.width >= whole.x + whole.width)).toBe(true);
    // The next field stays.
    const next = line.words!.at(-1)!;
    expect(rects.every((r) => r.x + r.width <= next.x0)).toBe(true);
  });

  it('leaves unsure words that follow no personal label', () => {
    const line = unsure(laidOut('Hemoglobin 13.5 g/dL ~ ei'), '~', 'ei');
    expect(redactionRects([line])).toEqual([]);
  });

  // A Han name on a page of English labels, read as different garbage at each place.
  const label = () => unsure(laidOut('Patient Name: F/}B	Sex: M', 0), 'F/}B');
  const result = () => unsure(laidOut('Acido Grico 4,7 mg/dL', 30), 'Grico');
  const comment = () => unsure(laidOut('Comment: discussed with E)|B (/}B) by phone. Sex: F', 60), 'E)|B', '(/}B)', 'Sex:');

  it('blacks unreadable words shaped like the unreadable name on lines without a result', () => {
    const lines = [label(), result(), comment()];
    const rects = redactionRects(lines);
    expect(rects).toContainEqual(over(lines[2], 'E)|B'));
    expect(rects).toContainEqual(over(lines[2], '(/}B)'));
    // The result line keeps its word, as does a label read uncertainly.
    expect(rects.filter((r) => r.y === lines[1].y0 - 5)).toEqual([]);
    expect(rects).not.toContainEqual(over(lines[2], 'Sex:'));
  });

  it('takes a name whose first word was read for a read name, one smudged word of it aside', () => {
    const name = unsure(laidOut('Paciente: Sr. Raimundo Da Costa Pinto', 0), 'Pinto');
    const row = unsure(laidOut('Leucocitos: 8842 /mm? Valor de referencia: 4000 a 11000', 30), '/mm?', 'Valor');
    const rects = redactionRects([name, row]);
    const whole = spanning(name, 'Raimundo', 'Pinto');
    expect(rects.some((r) => r.y === name.y0 - 5 && r.x <= whole.x && r.x + r.width >= whole.x + whole.width)).toBe(true);
    expect(rects.filter((r) => r.y === row.y0 - 5)).toEqual([]);
  });

  it('takes a Latin name the model was unsure of for its accent for a read name', () => {
    // "Esperança" read as "Esperanca": its shape would match every unsure word of the report.
    const name = unsure(laidOut('Paciente: Esperanca Teixeira', 0), 'Esperanca');
    const diagnosis = unsure(laidOut('Cardiopatia chagésica cronica', 30), 'chagésica');
    const rects = redactionRects([name, diagnosis]);
    expect(rects.some((r) => r.y === name.y0 - 5)).toBe(true);
    expect(rects.filter((r) => r.y === diagnosis.y0 - 5)).toEqual([]);
  });

  it('carries the unreadable name to the report\'s other pages', () => {
    const page2 = [result(), comment()];
    expect(redactionRects(page2)).toEqual([]);
    const rects = redactionRects(page2, pageNames([label()]));
    expect(rects).toContainEqual(over(page2[1], 'E)|B'));
    expect(rects.filter((r) => r.y === page2[0].y0 - 5)).toEqual([]);
  });
});

describe('redactionRects: what a line blacks out', () => {
  it('blacks a value up to the next field, and no further', () => {
    const line = laidOut('Surname: PRITCHARD Forename: Gareth Wyn   Sex: M');
    expect(redactionRects([line])).toEqual([over(line, 'PRITCHARD'), spanning(line, 'Gareth', 'Wyn')]);
  });

  it('reads a blank about twice the usual one after a label without its separator as its cell gap, and nowhere else', () => {
    const label = spaced(0, 'Next', 10, 'of', 10, 'kin', 17, 'Pearl', 10, 'NOWAK');
    expect(redactionRects([label])).toEqual([spanning(label, 'Pearl', 'NOWAK')]);
    const name = spaced(0, 'Patient:', 10, 'Rosa', 17, 'MORENO', 10, 'Vidal');
    const [rect, ...more] = redactionRects([name]);
    const [rosa, vidal] = [name.words![1], name.words![3]];
    expect(more).toEqual([]);
    expect(rect.x <= rosa.x0 && rect.x + rect.width >= vidal.x1).toBe(true);
  });

  it('reads a speck between two cells as part of their gap', () => {
    // "~~" in the gap of a row of headings, read with little confidence, would join the two cells.
    const heading = spaced(0, 'NOME', 10, 'DO', 10, 'RESPONSAVEL', 14, '~~', 8, 'TELEFONE');
    heading.words = heading.words!.map((w) => ({ ...w, confidence: w.text === '~~' ? 36 : 92 }));
    const values = spaced(30, 'VITORIA', 10, 'AGUIAR', 80, '(61)', 10, '3912-1916');
    const rects = redactionRects([heading, values]);
    expect(rects).toContainEqual(spanning(values, 'VITORIA', 'AGUIAR'));
    expect(rects.filter((r) => r.y < heading.y1)).toEqual([]);
  });

  it('takes a given name alone at the line\'s end past a gap after a surname in capitals, not a sex', () => {
    const name = laidOut('Patient(e) :\tMadame JOUBERT\tAurélie');
    expect(redactionRects([name])).toEqual([spanning(name, 'JOUBERT', 'Aurélie')]);
    const sex = laidOut('Patient: SMITH\tFemale');
    expect(redactionRects([sex])).toEqual([over(sex, 'SMITH')]);
  });

  it('keeps a box off the ink of the line under it on a tight photo', () => {
    const withHeight = (line: OcrLine, y0: number, y1: number): OcrLine => ({ ...line, words: line.words!.map((w) => ({ ...w, y0, y1 })) });
    // Tilted: the address's descenders come within 3 px of the result's digits.
    const address = withHeight(laidOut('Domicilio: Blvd. Kukulcan 448, Col. Chapultepec', 220, 0), 230, 260);
    const result = withHeight(laidOut('Calcio\t9.6\tmg/dL\t8.5-10.5', 254, 0), 263, 280);
    const rects = redactionRects([address, result]);
    expect(rects).toHaveLength(1);
    expect(rects[0].y + rects[0].height).toBeLessThanOrEqual(263);
    expect(rects[0].y + rects[0].height).toBeGreaterThanOrEqual(260);
    expect(rects[0].y).toBe(225);
  });

  it('blacks a value that ends at a column gap, leaving the next cell', () => {
    const line = laidOut('Address: 12 Rue des Lilas\tGlucose 5.4 mmol/L');
    expect(redactionRects([line])).toEqual([spanning(line, '12', 'Lilas')]);
  });

  it('blacks only the date of a dated result line', () => {
    const line = laidOut('Resultado anterior: 198 mg/dL em 10/06/2026');
    expect(redactionRects([line])).toEqual([over(line, '10/06/2026')]);
  });

  it('pads a box sideways by 5 px, but never more than a third of the way to a word that stays', () => {
    const words = [
      { text: 'Glucose', x0: 0, x1: 70 },
      { text: 'el', x0: 76, x1: 90 },
      { text: '10/06/2026', x0: 96, x1: 196 },
    ];
    const line: OcrLine = { text: 'Glucose el 10/06/2026', x0: 0, y0: 0, x1: 196, y1: 20, words };
    expect(redactionRects([line])).toEqual([{ x: 94, y: -5, width: 107, height: 30 }]);
  });

  it('gives a box the height of the words it covers, not of a leaning line', () => {
    // A photographed line that climbs 30 px over its length: its box is 50 px high, its words 20.
    const words = [
      { text: 'Tel:', x0: 0, x1: 40, y0: 130, y1: 150 },
      { text: '07700', x0: 400, x1: 450, y0: 110, y1: 130 },
      { text: '900417', x0: 460, x1: 520, y0: 108, y1: 128 },
    ];
    const line: OcrLine = { text: 'Tel: 07700 900417', x0: 0, y0: 100, x1: 520, y1: 150, words };
    expect(redactionRects([line])).toEqual([{ x: 395, y: 103, width: 130, height: 32 }]);
  });

  it('takes the value of a label without a colon from the next cell of its row', () => {
    const label = laidOut('NOM', 100, 0);
    const value = laidOut('MERCIER', 102, 400);
    const other = laidOut('Sodium 140 mmol/L', 140, 0);
    expect(redactionRects([label, other, value])).toEqual([over(value, 'MERCIER')]);
  });

  it('follows an address into the next cell of its row where recognition split the row', () => {
    const street = laidOut('Address: 12 Rue des Lilas', 100, 0);
    const town = laidOut('75011 Paris', 101, 600);
    const result = laidOut('Sodium 140 mmol/L', 101, 1200);
    expect(redactionRects([street, result, town])).toEqual([spanning(street, '12', 'Lilas'), spanning(town, '75011', 'Paris')]);
  });

  it('takes the value of a label that ends its line from the line below', () => {
    const label = laidOut('Patient Name:', 100);
    const value = laidOut('John SMITH', 125);
    expect(redactionRects([label, value])).toEqual([spanning(value, 'John', 'SMITH')]);
  });

  it('measures a label that ends inside a word by its share of the word', () => {
    const line: OcrLine = { text: 'Name:Jo', x0: 0, y0: 0, x1: 700, y1: 40, words: [{ text: 'Name:Jo', x0: 0, x1: 700 }] };
    expect(redactionRects([line])).toEqual([{ x: 495, y: -5, width: 210, height: 50 }]);
  });

  it('measures by the share of the line without word boxes, counting characters', () => {
    const line: OcrLine = { text: 'Name: John \u{1D49C}mith', x0: 100, y0: 200, x1: 260, y1: 230 };
    // "John 𝒜mith" starts at character 6 of 16 and runs to the end.
    expect(redactionRects([line])).toEqual([{ x: 155, y: 195, width: 110, height: 40 }]);
  });

  it('remembers every name of the report, and leaves lower-case words after a name label', () => {
    const lines = [
      laidOut('Patient: alert and oriented', 0),
      laidOut('Name: Rose HILL   Mother: Ana HILL', 30),
      laidOut('Seen with Rose; hill walking and rest', 60),
    ];
    const hill = over(lines[1], 'HILL', 1);
    expect(redactionRects(lines)).toEqual([
      spanning(lines[1], 'Rose', 'HILL'),
      // The mother's name is personal too.
      { ...over(lines[1], 'Ana'), width: hill.x + hill.width - over(lines[1], 'Ana').x },
      // The word's letters, not its semicolon: a quarter of a letter's width beyond them.
      { ...over(lines[2], 'Rose;'), width: 47.5 },
    ]);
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
    expect(collectOcrLines(blocks)[0].words).toEqual([
      { text: 'Name:', x0: 10, x1: 30, y0: 0, y1: 9 },
      { text: 'Jo', x0: 35, x1: 50, y0: 0, y1: 9 },
    ]);
  });

  it.each([[null], [undefined], [{}], ['text']])('yields no lines for %j', (blocks) => {
    expect(collectOcrLines(blocks)).toEqual([]);
  });

  it('skips a line without a usable box', () => {
    const blocks = [{ paragraphs: [{ lines: [{ text: 'a' }, { text: 'b', bbox: { x0: 0, y0: 0, x1: NaN, y1: 1 } }] }] }];
    expect(collectOcrLines(blocks)).toEqual([]);
  });
});
