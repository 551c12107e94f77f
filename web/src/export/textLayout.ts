// The text layout: the analysis drawn in Helvetica with a small subset of Markdown
// ("## " headings, "- " bullets, empty lines), wrapped with the metrics of the current font.
import { CONTENT_WIDTH_MM, MARGIN_MM } from './page';

// The part of a PDF document that the text layout uses; jsPDF provides it, tests record it.
export interface TextDocument {
  setFont(fontName: string, fontStyle: string): unknown;
  setFontSize(size: number): unknown;
  splitTextToSize(text: string, maxWidth: number): string[];
  text(text: string, x: number, y: number): unknown;
  addPage(): unknown;
}

export const FONT = 'helvetica';
export const BODY_SIZE_PT = 11;
export const HEADING_SIZE_PT = 13;
export const LINE_STEP_MM = 5;
export const HALF_STEP_MM = 2.5;
export const TOP_MM = MARGIN_MM;
// A line may start at 270 on the same page; only a position above it moves to the next page.
export const LAST_LINE_START_MM = 270;
export const BULLET_WIDTH_MM = 175;
export const BULLET_INDENT_X_MM = 20;

const HEADING_MARK = '## ';
const BULLET_MARK = '- ';
const BULLET = '\u2022 ';

// `startY` is where the first source line begins; a fresh page begins at the top margin.
export function layoutText(doc: TextDocument, analysis: string, startY: number = TOP_MM): void {
  let y = startY;
  const nextPageIfFull = () => {
    if (y > LAST_LINE_START_MM) {
      doc.addPage();
      y = TOP_MM;
    }
  };
  // Draws the wrapped lines of one source line; the first at firstX, the rest at restX.
  const drawWrapped = (text: string, width: number, firstX: number, restX: number) => {
    const lines = doc.splitTextToSize(text, width);
    lines.forEach((line, index) => {
      if (index > 0) nextPageIfFull();
      doc.text(line, index === 0 ? firstX : restX, y);
      y += LINE_STEP_MM;
    });
  };

  doc.setFont(FONT, 'normal');
  doc.setFontSize(BODY_SIZE_PT);

  for (const source of analysis.split('\n')) {
    nextPageIfFull();
    const line = source.trim();
    if (line === '') {
      y += HALF_STEP_MM;
    } else if (line.startsWith(HEADING_MARK)) {
      y += HALF_STEP_MM;
      doc.setFont(FONT, 'bold');
      doc.setFontSize(HEADING_SIZE_PT);
      drawWrapped(line.slice(HEADING_MARK.length), CONTENT_WIDTH_MM, MARGIN_MM, MARGIN_MM);
      doc.setFont(FONT, 'normal');
      doc.setFontSize(BODY_SIZE_PT);
      y += HALF_STEP_MM;
    } else if (line.startsWith(BULLET_MARK)) {
      drawWrapped(BULLET + line.slice(BULLET_MARK.length), BULLET_WIDTH_MM, MARGIN_MM, BULLET_INDENT_X_MM);
    } else {
      drawWrapped(line, CONTENT_WIDTH_MM, MARGIN_MM, MARGIN_MM);
    }
  }
}
