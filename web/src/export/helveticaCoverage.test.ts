import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { jsPDF } from 'jspdf';
import { describe, expect, it } from 'vitest';
import { helveticaCanDraw } from './helveticaCoverage';

// Every character the rule lets through, apart from the line breaks.
const DRAWABLE = Array.from({ length: 0x10000 }, (_, code) => String.fromCharCode(code))
  .filter((c) => c !== '\n' && c !== '\r' && helveticaCanDraw(c))
  .join('');

// The page's bytes as jsPDF writes the text in Helvetica, 40 characters a line.
function helveticaPdf(text: string): string {
  const doc = new jsPDF({ unit: 'mm', format: 'a4', compress: false });
  doc.setFont('helvetica', 'normal');
  (text.match(/[\s\S]{1,40}/g) ?? []).forEach((line, i) => doc.text(line, 15, 15 + 6 * i));
  return Buffer.from(doc.output('arraybuffer')).toString('latin1');
}

describe('helveticaCanDraw', () => {
  it.each([
    ['empty text', '', true],
    ['English with WinAnsi punctuation', 'Haemoglobin 15.8 g/dL – “slightly high” • 5 € … ™', true],
    ['French, Spanish, Portuguese', 'Résumé: élevé, cœur, Œuf, año, ação, não, ¿qué?', true],
    ['tabs and line ends', 'a\tb\r\nc', true],
    ['greater than or equal', 'eGFR ≥ 60', false],
    ['less than or equal', 'LDL ≤ 3.0', false],
    ['arrow', 'high → normal', false],
    ['Greek', 'β-HCG', false],
    ['check mark', '✓ done', false],
    ['emoji', 'ok 👍', false],
    ['Latin beyond WinAnsi', 'Łódź', false],
    ['Chinese', '血红蛋白', false],
    ['Hindi', 'रिपोर्ट', false],
    ['a Cyrillic letter that looks Latin', 'rang\u0435', false],
    ['a C1 control', 'a\u0085b', false],
  ])('%s', (_name, text, expected) => {
    expect(helveticaCanDraw(text)).toBe(expected);
  });

  // The rule has to match what jsPDF does with the standard font.
  it('lets through only characters that jsPDF writes one byte each', () => {
    expect(DRAWABLE.length).toBeGreaterThan(200);
    const bytes = helveticaPdf(DRAWABLE.replace(/[()\\]/g, ''));
    expect(bytes).not.toMatch(/\0/);
    for (const c of ['≥', '→', 'β', '✓', 'Ł', '\u0435']) {
      expect(helveticaPdf(`x ${c}`), c).toMatch(/\0/);
    }
  });

  it('reads back every character it lets through with pdftotext', () => {
    const work = mkdtempSync(join(tmpdir(), 'vantrel-helvetica-'));
    try {
      const visible = DRAWABLE.replace(/[\s\u00a0\u00ad]/g, '');
      const file = join(work, 'all.pdf');
      writeFileSync(file, helveticaPdf(visible), 'latin1');
      const text = execFileSync('pdftotext', [file, '-'], { encoding: 'utf8' }).replace(/\s/g, '');
      expect(text.normalize('NFKC')).toBe(visible.normalize('NFKC'));
    } finally {
      rmSync(work, { recursive: true, force: true });
    }
  });
});
