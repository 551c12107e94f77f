import { describe, expect, it } from 'vitest';
import { jsPDF } from 'jspdf';
import { layoutText, type TextDocument } from './textLayout';

interface Drawn {
  text: string;
  x: number;
  y: number;
  page: number;
  font: string;
}

// A stand-in for the PDF document that records what is drawn where. Its wrapping is a plain
// greedy word wrap whose character width depends on the current font, so wrapping with the
// wrong font shows up as different line breaks.
class RecordingDocument implements TextDocument {
  page = 1;
  font = 'none';
  style = 'none';
  size = 0;
  drawn: Drawn[] = [];
  splits: { text: string; width: number; font: string }[] = [];

  setFont(fontName: string, fontStyle: string) {
    this.font = fontName;
    this.style = fontStyle;
  }
  setFontSize(size: number) {
    this.size = size;
  }
  private current() {
    return `${this.font} ${this.style} ${this.size}`;
  }
  // 11 pt regular: 2 mm a character; 13 pt bold: 3 mm.
  charWidth() {
    return this.style === 'bold' ? (this.size * 3) / 13 : (this.size * 2) / 11;
  }
  splitTextToSize(text: string, width: number): string[] {
    this.splits.push({ text, width, font: this.current() });
    const perLine = Math.max(1, Math.floor(width / this.charWidth()));
    const lines: string[] = [];
    let line = '';
    for (const word of text.split(' ')) {
      const candidate = line === '' ? word : `${line} ${word}`;
      if (candidate.length <= perLine) {
        line = candidate;
        continue;
      }
      if (line !== '') lines.push(line);
      let rest = word;
      while (rest.length > perLine) {
        lines.push(rest.slice(0, perLine));
        rest = rest.slice(perLine);
      }
      line = rest;
    }
    lines.push(line);
    return lines;
  }
  text(text: string, x: number, y: number) {
    this.drawn.push({ text, x, y, page: this.page, font: this.current() });
  }
  addPage() {
    this.page += 1;
  }
}

function layout(analysis: string, startY?: number) {
  const doc = new RecordingDocument();
  layoutText(doc, analysis, startY);
  return doc;
}

const REGULAR = 'helvetica normal 11';
const BOLD = 'helvetica bold 13';
const lines = (n: number, prefix = 'Line') => Array.from({ length: n }, (_, i) => `${prefix} ${i + 1}`);

describe('text layout', () => {
  it('draws plain lines in regular 11 pt from 15 mm down in 5 mm steps', () => {
    const doc = layout('First\nSecond\nThird');
    expect(doc.drawn).toEqual([
      { text: 'First', x: 15, y: 15, page: 1, font: REGULAR },
      { text: 'Second', x: 15, y: 20, page: 1, font: REGULAR },
      { text: 'Third', x: 15, y: 25, page: 1, font: REGULAR },
    ]);
  });

  it('still draws a line that starts at 270 on the same page, and moves one above 270', () => {
    // 15 + 51 × 5 = 270
    const doc = layout(lines(53).join('\n'));
    expect(doc.drawn[51]).toMatchObject({ text: 'Line 52', y: 270, page: 1 });
    expect(doc.drawn[52]).toMatchObject({ text: 'Line 53', y: 15, page: 2 });
  });

  it('draws a heading that starts at 268 at 270.5 and moves its second wrapped line to the next page', () => {
    const title = 'Results that need a closer look by your doctor at the next visit';
    const doc = layout(`## ${title}\nAfter`, 268);
    expect(doc.splits[0]).toEqual({ text: title, width: 180, font: BOLD });
    const [first, second] = doc.drawn;
    expect(first).toMatchObject({ x: 15, y: 270.5, page: 1, font: BOLD });
    expect(second).toMatchObject({ x: 15, y: 15, page: 2, font: BOLD });
    // 5 mm after the heading line, 2.5 mm after the heading, then regular text again.
    expect(doc.drawn[doc.drawn.length - 1]).toMatchObject({ text: 'After', y: 22.5, page: 2, font: REGULAR });
  });

  it('lets the first line of a heading that starts at 270 reach 272.5 and no further', () => {
    const doc = layout([...lines(51), '## Warning signs', 'Next'].join('\n'));
    expect(doc.drawn[51]).toMatchObject({ text: 'Warning signs', y: 272.5, page: 1, font: BOLD });
    expect(doc.drawn[52]).toMatchObject({ text: 'Next', y: 15, page: 2 });
  });

  it('moves y by 2.5 for each empty or blank line', () => {
    const doc = layout('Before\n\n \t\n\nAfter');
    expect(doc.drawn.map((d) => d.y)).toEqual([15, 27.5]);
  });

  it('turns a heading mark into bold 13 pt between two half steps', () => {
    const doc = layout('Intro\n## Key findings\nBody');
    expect(doc.drawn).toEqual([
      { text: 'Intro', x: 15, y: 15, page: 1, font: REGULAR },
      { text: 'Key findings', x: 15, y: 22.5, page: 1, font: BOLD },
      { text: 'Body', x: 15, y: 30, page: 1, font: REGULAR },
    ]);
  });

  it('wraps a bullet to 175 mm with the bullet sign, continuation lines indented to 20 mm', () => {
    const item = 'Drink plenty of water and rest well for the next few days, then book the follow up blood test with your doctor';
    const doc = layout(`- ${item}`);
    expect(doc.splits).toEqual([{ text: `\u2022 ${item}`, width: 175, font: REGULAR }]);
    expect(doc.drawn.length).toBeGreaterThan(1);
    expect(doc.drawn[0]).toMatchObject({ x: 15, y: 15 });
    expect(doc.drawn[0].text.startsWith('\u2022 Drink')).toBe(true);
    doc.drawn.slice(1).forEach((d, i) => expect(d).toMatchObject({ x: 20, y: 20 + 5 * i }));
  });

  it('prints a nested bullet as a first-level bullet', () => {
    const doc = layout('- Outer\n    - Inner\n\t- Tabbed');
    expect(doc.drawn.map(({ text, x }) => ({ text, x }))).toEqual([
      { text: '\u2022 Outer', x: 15 },
      { text: '\u2022 Inner', x: 15 },
      { text: '\u2022 Tabbed', x: 15 },
    ]);
  });

  it.each([
    ['a one-sign heading', '# Summary'],
    ['a three-sign heading', '### Details'],
    ['emphasis', '**High** cholesterol and _low_ iron'],
    ['an asterisk bullet', '* Rest'],
    ['a numbered list item', '1. Call your doctor'],
    ['a table row', '| Test | Value |'],
    ['a heading mark without its blank', '##Title'],
    ['a hyphen without its blank', '-5 degrees'],
  ])('prints %s as the plain line, marks included', (_name, line) => {
    const doc = layout(line);
    expect(doc.drawn).toEqual([{ text: line, x: 15, y: 15, page: 1, font: REGULAR }]);
  });

  it('trims blanks and carriage returns off source lines', () => {
    const doc = layout('  ## Title \r\n\tBody text  \r\n');
    expect(doc.drawn.map(({ text, font }) => ({ text, font }))).toEqual([
      { text: 'Title', font: BOLD },
      { text: 'Body text', font: REGULAR },
    ]);
  });

  it('continues a long paragraph at 15 mm on the next page and never draws below 272.5', () => {
    const paragraph = Array.from({ length: 800 }, (_, i) => `word${i}`).join(' ');
    const text = [...lines(45), paragraph, '## Heading that is long enough to wrap over more than one line of the page', paragraph].join('\n');
    const doc = layout(text);
    expect(doc.drawn.some((d) => d.page > 2)).toBe(true);
    for (const d of doc.drawn) {
      expect(d.y).toBeGreaterThanOrEqual(15);
      expect(d.y).toBeLessThanOrEqual(272.5);
    }
    // Within a page, each line is below the one before; a new page restarts at 15.
    doc.drawn.forEach((d, i) => {
      if (i === 0) return;
      const before = doc.drawn[i - 1];
      if (d.page === before.page) expect(d.y).toBeGreaterThan(before.y);
      else expect(d).toMatchObject({ page: before.page + 1, y: 15 });
    });
    // Nothing is lost: every word of the paragraph is drawn, in order.
    const words = doc.drawn.flatMap((d) => d.text.split(' ')).filter((w) => w.startsWith('word'));
    expect(words).toEqual([...paragraph.split(' '), ...paragraph.split(' ')]);
  });
});

describe('text layout with jsPDF', () => {
  const newDoc = () => new jsPDF({ orientation: 'portrait', unit: 'mm', format: 'a4' });

  it('breaks a 5,000-character line without blanks into lines that fit 180 mm', () => {
    const doc = newDoc();
    const drawn: string[] = [];
    const original = doc.text.bind(doc);
    doc.text = ((text: string, x: number, y: number) => {
      drawn.push(text);
      return original(text, x, y);
    }) as typeof doc.text;
    const long = 'x'.repeat(5000);
    layoutText(doc as unknown as TextDocument, long);
    expect(drawn.length).toBeGreaterThan(1);
    expect(drawn.join('')).toBe(long);
    for (const line of drawn) expect(doc.getTextWidth(line)).toBeLessThanOrEqual(180);
  });

  it('wraps a heading with the bold 13 pt metrics, and the text after it with regular 11 pt', () => {
    const words = (n: number) => Array.from({ length: n }, (_, i) => `Haemoglobin${i % 10}`).join(' ');
    const heading = words(40);
    const body = words(40);
    const wrapped = (style: string, size: number, text: string) => {
      const ref = newDoc();
      ref.setFont('helvetica', style);
      ref.setFontSize(size);
      return ref.splitTextToSize(text, 180) as string[];
    };
    // The two fonts wrap this text differently, so the check below can tell them apart.
    expect(wrapped('bold', 13, heading)).not.toEqual(wrapped('normal', 11, heading));

    const doc = newDoc();
    const drawn: string[] = [];
    const original = doc.text.bind(doc);
    doc.text = ((text: string, x: number, y: number) => {
      drawn.push(text);
      return original(text, x, y);
    }) as typeof doc.text;
    layoutText(doc as unknown as TextDocument, `## ${heading}\n${body}`);
    expect(drawn).toEqual([...wrapped('bold', 13, heading), ...wrapped('normal', 11, body)]);
  });
});
