// Splits a growing Markdown text into top-level blocks, so that a streamed answer re-renders only
// the block that is still growing. Blocks that are finished keep their source text and key.
import remarkGfm from 'remark-gfm';
import remarkParse from 'remark-parse';
import { unified } from 'unified';

export interface MarkdownBlock {
  // Offset of the block's first line in the text: stable while the text grows.
  key: number;
  source: string;
}

// The rendering's plugins too, so that blocks are split where the rendering sees them.
export const remarkPlugins = [remarkGfm];
const parser = unified().use(remarkParse).use(remarkPlugins);

// A line that may hold a link or footnote definition: "[label]:" at its start, behind nothing
// but indentation and the marks of quotes and list items. Labels may run over several lines.
const definition = /^[ \t>*+\-.)\d]*\[(?:[^\\\]]|\\[\s\S])*\]:/m;

function lineStart(text: string, offset: number): number {
  const cut = Math.max(text.lastIndexOf('\n', offset - 1), text.lastIndexOf('\r', offset - 1));
  return cut + 1;
}

// Feed it every new version of the text. Appending is the fast path; any other change starts over.
export class MarkdownBlockSplitter {
  private text = '';
  private finished: MarkdownBlock[] = [];
  private finishedEnd = 0;
  // Up to where the complete lines have been looked at.
  private settledTo = 0;
  private whole = false;

  // The blocks of the text, or null when the text can only be rendered whole: a link or footnote
  // definition changes how the rest of the document reads, wherever it stands.
  split(text: string): MarkdownBlock[] | null {
    if (!text.startsWith(this.text)) this.reset();
    this.text = text;
    // Every part of the text passes through the growing block before it is settled.
    if (!this.whole && definition.test(text.slice(this.finishedEnd))) this.whole = true;
    if (this.whole) return null;

    // Only complete lines decide where a block ends: a half-written line may still turn out to
    // continue the block above it (a lazy paragraph line, say).
    const completeTo = Math.max(text.lastIndexOf('\n'), text.lastIndexOf('\r')) + 1;
    if (completeTo > this.settledTo) {
      this.settleBlocks(text.slice(this.finishedEnd, completeTo));
      this.settledTo = completeTo;
    }
    const growing = text.slice(this.finishedEnd);
    return growing ? [...this.finished, { key: this.finishedEnd, source: growing }] : [...this.finished];
  }

  // Every top-level block but the last one in these complete lines is closed for good: a block
  // that has a successor at the top level can never be continued.
  private settleBlocks(region: string): void {
    const children = parser.parse(region).children;
    const starts: number[] = [];
    for (const child of children) {
      const offset = child.position?.start.offset;
      if (offset === undefined) return;
      starts.push(lineStart(region, offset));
    }
    for (let i = 1; i < starts.length; i++) {
      const from = i === 1 ? 0 : starts[i - 1];
      this.finished.push({ key: this.finishedEnd + from, source: region.slice(from, starts[i]) });
    }
    if (starts.length > 1) this.finishedEnd += starts[starts.length - 1];
  }

  private reset(): void {
    this.text = '';
    this.finished = [];
    this.finishedEnd = 0;
    this.settledTo = 0;
    this.whole = false;
  }
}
