import remarkGfm from 'remark-gfm';
import remarkParse from 'remark-parse';
import { unified } from 'unified';
import { describe, expect, it } from 'vitest';
import { MarkdownBlockSplitter } from './markdownBlocks';
import { markdownSamples } from './markdownSamples';

// The sweeps over every length parse a few hundred texts: seconds on a busy machine.

const parser = unified().use(remarkParse).use(remarkGfm);

// The top-level nodes of a text, without their positions.
function topLevel(text: string): unknown[] {
  return JSON.parse(JSON.stringify(parser.parse(text).children, (key, value) => (key === 'position' ? undefined : value)));
}

describe('MarkdownBlockSplitter', () => {
  it.each(Object.entries(markdownSamples).filter(([name]) => name !== 'reference definitions'))(
    '%s: at every length the blocks parse to the nodes of the whole text',
    (_, doc) => {
      const splitter = new MarkdownBlockSplitter();
      for (let end = 1; end <= doc.length; end++) {
        const text = doc.slice(0, end);
        const blocks = splitter.split(text)!;
        expect(blocks.map((b) => b.source).join('')).toBe(text);
        expect(blocks.flatMap((b) => topLevel(b.source)), JSON.stringify(text)).toEqual(topLevel(text));
      }
    },
    60_000,
  );

  it('keeps the blocks it has closed, with their keys, as the text grows', () => {
    const splitter = new MarkdownBlockSplitter();
    const first = splitter.split('# Head\n\nPara one\n\n- item')!;
    expect(first.map((b) => [b.key, b.source])).toEqual([
      [0, '# Head\n\n'],
      [8, 'Para one\n\n- item'],
    ]);
    const next = splitter.split('# Head\n\nPara one\n\n- item\n- two\n\nEnd\n')!;
    expect(next[0]).toBe(first[0]);
    expect(next.slice(1).map((b) => [b.key, b.source])).toEqual([
      [8, 'Para one\n\n'],
      [18, '- item\n- two\n\n'],
      [32, 'End\n'],
    ]);
  });

  it('a half-written line never closes the block above it', () => {
    const splitter = new MarkdownBlockSplitter();
    // "-" alone would start a list; "-- more" is a lazy line of the quote's paragraph.
    expect(splitter.split('> quote\n-')!.map((b) => b.source)).toEqual(['> quote\n-']);
    expect(splitter.split('> quote\n-- more\n')!.map((b) => b.source)).toEqual(['> quote\n-- more\n']);
  });

  it('a definition anywhere makes the text render whole', () => {
    const splitter = new MarkdownBlockSplitter();
    expect(splitter.split('See [g].\n\nMore')).not.toBeNull();
    expect(splitter.split('See [g].\n\nMore\n\n[g]: https://example.com\n\nafter')).toBeNull();
    expect(splitter.split('Fresh text\n\nno links\n')).toHaveLength(2);
    for (const text of ['> [g]: /x\n', '- [^1]: note\n', '1. [a\nb]: /x\n', '[a\\]b]: /x\n']) {
      expect(new MarkdownBlockSplitter().split(text), text).toBeNull();
    }
    expect(new MarkdownBlockSplitter().split('LDL [mg/dL]: 162\n\nmore\n')).toHaveLength(2);
  });
});
