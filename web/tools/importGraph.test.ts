// @vitest-environment node
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { afterEach, describe, expect, it } from 'vitest';
import { importCircles, importGraph } from './importGraph';

const pageSource = resolve(__dirname, '..', 'src');

describe('the page source', () => {
  const graph = importGraph(pageSource);

  it('has no import circle', () => {
    expect(importCircles(graph).map((circle) => circle.join(' -> '))).toEqual([]);
  });

  it('is walked through every kind of import it uses', () => {
    // Static, dynamic (the intake is loaded on demand) and type-only imports.
    expect(graph.get('App.tsx')).toEqual(expect.arrayContaining(['bridge/bridge.ts', 'intake/handleUploadClick.ts', 'state/seams.ts']));
    expect(graph.get('intake/handleUploadClick.ts')).toContain('intake/intakeIo.ts');
    expect(graph.get('components/Header.tsx')).toEqual(expect.arrayContaining(['state/types.ts', 'components/LanguageSelector.tsx']));
  });
});

describe('import circles', () => {
  let scratch = '';
  let root = '';
  afterEach(() => rmSync(scratch, { recursive: true, force: true }));

  // The walked tree is scratch/src; a name starting with ../ lies outside it.
  function tree(files: Record<string, string>): string {
    scratch = mkdtempSync(join(tmpdir(), 'import-graph-'));
    root = join(scratch, 'src');
    for (const [name, text] of Object.entries(files)) {
      mkdirSync(dirname(join(root, name)), { recursive: true });
      writeFileSync(join(root, name), text);
    }
    return root;
  }

  it.each<{ name: string; files: Record<string, string>; circles: string[][] }>([
    {
      name: 'two files, one of them importing only a type',
      files: { 'a.ts': "import type { B } from './b';\nexport type A = B;", 'b.ts': "import { a } from './a';\nexport const b = a;" },
      circles: [['a.ts', 'b.ts', 'a.ts']],
    },
    {
      name: 'closed by a dynamic import across folders',
      files: { 'x/a.tsx': "import { b } from '../y/b';", 'y/b.ts': "export const b = () => import('../x/a');" },
      circles: [['x/a.tsx', 'y/b.ts', 'x/a.tsx']],
    },
    {
      name: 'three files closed by a re-export',
      files: { 'a.ts': "import './b';", 'b.ts': "export * from './c';", 'c.ts': "export { a } from './a';" },
      circles: [['a.ts', 'b.ts', 'c.ts', 'a.ts']],
    },
    { name: 'a file importing itself', files: { 'a.ts': "import { x } from './a.ts';" }, circles: [['a.ts', 'a.ts']] },
    {
      name: 'two separate circles',
      files: { 'a.ts': "import './b';", 'b.ts': "import './a';", 'c.ts': "import './d';", 'd/index.ts': "import '../c';" },
      circles: [['a.ts', 'b.ts', 'a.ts'], ['c.ts', 'd/index.ts', 'c.ts']],
    },
    {
      name: 'none in a diamond, nor through comments, strings, packages or files outside',
      files: {
        'top.ts': "import './left';\nimport './right';\nimport 'react';",
        'left.ts': "import './bottom';\nimport '../outside.json';",
        'right.ts': "import url from './bottom?url';",
        'bottom.ts': "// import './top';\nexport const text = \"import './top'\";",
        '../outside.json': '{}',
      },
      circles: [],
    },
  ])('$name', ({ files, circles }) => {
    const graph = importGraph(tree(files));
    expect(importCircles(graph)).toEqual(circles);
  });

  it('refuses an import it cannot resolve rather than leave it out', () => {
    tree({ 'a.ts': "import { b } from './missing';" });
    expect(() => importGraph(root)).toThrow("cannot resolve './missing'");
  });
});
