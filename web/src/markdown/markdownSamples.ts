// Markdown documents for the tests of the streamed view: the kinds of blocks the model writes,
// and the block rules that reach across lines.
export const markdownSamples: Record<string, string> = {
  'headings and paragraphs': '# Your report\n\nThe **results** look fine.\nLDL [mg/dL]: 162\n\n## Details\n\nSee *below*.\n',
  'setext headings and breaks': 'Title\n=====\n\nSub\n---\n\ntext\n\n***\n\nend',
  table: 'Intro:\n\n| Test | Result | Range |\n|---|:--:|---:|\n| Hemoglobin | 15.1 g/dL | 13.5–17.5 |\n| LDL | 162 | < 130 |\n\nAfter the table.\n',
  'table right after a paragraph': 'Values\n| a | b |\n|---|---|\n| 1 | 2 |\nnext line\n\n- x\n',
  'tight and loose lists': '- one\n- two\n  continued\n- three\n\n1. first\n\n2. second\n\n   more of second\n\nText.\n\n* [ ] task\n* [x] done\n',
  'nested list and lazy lines': '- outer\n  - inner\nlazy line\n- last\n\n> quoted\nlazy quote\n-- dashes\n\nplain',
  code: 'Before\n```js\nconst a = 1;\n\n\nconst b = 2;\n```\nAfter\n\n    indented code\n\n~~~\nnever closed\n',
  quotes: '> First quote\n> with two lines\n\n> Second\n>\n> - item in quote\n\nOutside ~~struck~~ www.example.com and <b>raw</b>.\n',
  'crlf line ends': '## Head\r\n\r\nPara one\r\nstill one\r\n\r\n- a\r\n- b\r\n\r\nEnd\r\n',
  'reference definitions': 'See [the guide][g] and [^1].\n\n[g]: https://example.com/guide\n\n[^1]: A note.\n',
};

// Chunks of a fixed size, and cuts at given offsets.
export function chunksOf(text: string, size: number): string[] {
  const out: string[] = [];
  for (let i = 0; i < text.length; i += size) out.push(text.slice(i, i + size));
  return out;
}
export function cutAt(text: string, offsets: number[]): string[] {
  const points = [0, ...offsets, text.length];
  return points.slice(1).map((end, i) => text.slice(points[i], end));
}

