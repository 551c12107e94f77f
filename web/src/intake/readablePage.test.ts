import { describe, expect, it } from 'vitest';
import { assertReadable, readShare, unreadStartShare, UnreadablePageError } from './readablePage';

// Words as [text, confidence, width]; each is 20 pixels high, on one line per list.
type Word = [string, number | undefined, number];
const page = (...lines: Word[][]) => [
  {
    paragraphs: [
      {
        lines: lines.map((words) => {
          let x = 0;
          return {
            text: words.map(([t]) => t).join(' '),
            words: words.map(([text, confidence, width]) => {
              const bbox = { x0: x, y0: 0, x1: x + width, y1: 20 };
              x += width + 10;
              return confidence === undefined ? { text, bbox } : { text, confidence, bbox };
            }),
          };
        }),
      },
    ],
  },
];

// As the English model reads a Chinese report: its labels and names become words it is unsure
// of, its numbers and units are read.
const chinese = page(
  [['GRRER', 0, 120], ['WFD', 35, 80], ['EE', 61, 40], ['MEE', 48, 90]],
  [['APTS:', 23, 90], ['4328631', 94, 110], ['ME:', 32, 60], ['BAF', 46, 70]],
  [['BES:', 60, 80], ['110105197109030373', 91, 250]],
  [['H4ApEits', 0, 160], ['7.2', 66, 40], ['X10M9/L', 24, 100], ['3.595', 38, 70]],
  [['BHIESNT/)ERELR,', 0, 300]],
);
const english = page(
  [['Surname:', 95, 110], ['PRITCHARD', 96, 150], ['Forename(s):', 91, 160], ['Gareth', 96, 90]],
  [['Haemoglobin', 96, 160], ['132', 94, 50], ['g/L', 96, 40], ['115-165', 85, 100]],
  [['x1079/L', 0, 100], ['4.0-11.0', 64, 110]],
);

describe('readShare', () => {
  it.each([
    ['a typed English report', english, 0.9, 1],
    ['a Chinese report read by the English model', chinese, 0, 0.35],
    ['a page of confident and unsure words in equal area', page([['Potassium', 90, 100], ['QXZV', 20, 100]]), 0.5, 0.5],
    ['words without a confidence', page([['Potassium', undefined, 100]]), 0, 0],
  ])('%s', (_, blocks, low, high) => {
    const share = readShare(blocks)!;
    expect(share).toBeGreaterThanOrEqual(low);
    expect(share).toBeLessThanOrEqual(high);
  });

  it.each([
    ['no blocks', []],
    ['not a block list', { text: 'x' }],
    ['blank words and words without a usable box', [{ paragraphs: [{ lines: [{ words: [{ text: ' ', confidence: 90, bbox: { x0: 0, y0: 0, x1: 9, y1: 9 } }, { text: 'Na', confidence: 9, bbox: { x0: 'a' } }] }] }] }]],
  ])('has nothing to judge with %s', (_, blocks) => {
    expect(readShare(blocks)).toBeNull();
  });
});

describe('assertReadable', () => {
  it('refuses a page mostly unread, naming the share read', () => {
    expect(() => assertReadable(chinese)).toThrow(UnreadablePageError);
    expect(() => assertReadable(chinese)).toThrow(/could not read this page \(\d+% of its text read\)/);
  });

  // A small table whose every row opens with a Han label, its numbers and units read: more than
  // half of its area is read.
  const chineseTable = page(
    [['MEE', 30, 60], ['Ait', 40, 60], ['1994357', 95, 110]],
    [['A', 20, 30], ['3433359498', 96, 160]],
    [['GEAR', 12, 70], ['0.5', 95, 40], ['mg/dL', 90, 80], ['0.2-1.3', 93, 100]],
    [['EAE', 35, 50], ['4.60', 95, 50], ['10^6/uL', 80, 100], ['4.00-5.20', 94, 130]],
  );

  it('refuses a page most of whose lines open with a word not read, though most of its area is read', () => {
    expect(readShare(chineseTable)).toBeGreaterThan(0.5);
    expect(unreadStartShare(chineseTable)).toBe(1);
    expect(() => assertReadable(chineseTable)).toThrow(UnreadablePageError);
    // A photo whose rows open with a smudged word now and then is read.
    expect(unreadStartShare(english)).toBeCloseTo(1 / 3);
    expect(() => assertReadable(english)).not.toThrow();
  });

  it.each([
    ['a typed English report', english],
    ['a page where half is read', page([['Potassium', 90, 100], ['QXZV', 20, 100]])],
    ['a page without text', []],
  ])('lets %s through', (_, blocks) => {
    expect(() => assertReadable(blocks)).not.toThrow();
  });
});
