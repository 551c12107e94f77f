// Whether the recognition could read a page at all. The scan's model reads Latin script only:
// a page in Han or Devanagari comes back as words it is unsure of, and its name, numbers and
// address would go out in clear. Such a page is not sent.

// A word counts as read when the recogniser is at least this sure of it (0 to 100).
export const confidentWord = 60;
// A page counts as read when the words read cover at least this share of the area of all the
// words found. Typed and photographed Latin-script reports come out near 0.9; Chinese and
// Hindi reports, whose numbers and units are read, near 0.1 to 0.3.
export const readablePageShare = 0.5;

export class UnreadablePageError extends Error {
  constructor(readonly share: number) {
    super(`The privacy scan could not read this page (${Math.round(share * 100)}% of its text read).`);
    this.name = 'UnreadablePageError';
  }
}

function list(value: unknown): unknown[] {
  return Array.isArray(value) ? value : [];
}

function field(value: unknown, key: string): unknown {
  return typeof value === 'object' && value !== null ? (value as Record<string, unknown>)[key] : undefined;
}

// Every recognised line of a reading, in order.
function* linesOf(blocks: unknown): Generator<unknown> {
  for (const block of list(blocks)) {
    for (const paragraph of list(field(block, 'paragraphs'))) yield* list(field(paragraph, 'lines'));
  }
}

// The share of the words' area read with confidence, or null when no word was found: a page
// without text has nothing the scan could have missed. A word without a confidence is not read.
export function readShare(blocks: unknown): number | null {
  let all = 0;
  let read = 0;
  for (const line of linesOf(blocks)) {
    for (const word of list(field(line, 'words'))) {
      const text = field(word, 'text');
      const box = field(word, 'bbox') as Record<string, unknown> | undefined;
      if (typeof text !== 'string' || text.trim() === '' || !box) continue;
      const [x0, y0, x1, y1] = [box.x0, box.y0, box.x1, box.y1];
      if (![x0, y0, x1, y1].every((n) => typeof n === 'number' && Number.isFinite(n))) continue;
      const area = Math.max(0, (x1 as number) - (x0 as number)) * Math.max(0, (y1 as number) - (y0 as number));
      const confidence = field(word, 'confidence');
      all += area;
      if (typeof confidence === 'number' && confidence >= confidentWord) read += area;
    }
  }
  return all > 0 ? read / all : null;
}

// A page counts as read only when fewer than this share of its lines open with a word not read.
// A small Chinese table reads its numbers and units well enough to pass the share of area, while
// every row opens with the label the model cannot read; a Latin-script photo opens a few rows with
// a smudged word.
export const unreadLineStarts = 0.5;

// The share of lines whose first word was not read, or null when no line has a word.
export function unreadStartShare(blocks: unknown): number | null {
  let lines = 0;
  let unread = 0;
  for (const line of linesOf(blocks)) {
    const first = list(field(line, 'words')).find((w) => typeof field(w, 'text') === 'string' && (field(w, 'text') as string).trim() !== '');
    if (!first) continue;
    lines++;
    const confidence = field(first, 'confidence');
    if (!(typeof confidence === 'number' && confidence >= confidentWord)) unread++;
  }
  return lines > 0 ? unread / lines : null;
}

// Whether a reading of a page is good enough to paint and send the page.
export function isReadable(blocks: unknown): boolean {
  const share = readShare(blocks);
  const starts = unreadStartShare(blocks);
  return (share === null || share >= readablePageShare) && (starts === null || starts < unreadLineStarts);
}

// Throws UnreadablePageError when the recognition found text it could mostly not read.
export function assertReadable(blocks: unknown): void {
  if (!isReadable(blocks)) throw new UnreadablePageError(readShare(blocks) ?? 0);
}
