// The model's Markdown, rendered block by block: while an answer streams in, only its last block
// renders again.
import { Fragment, memo, useDeferredValue, useEffect, useMemo, useRef, type ReactElement } from 'react';
import Markdown, { type Components } from 'react-markdown';
import { MarkdownBlockSplitter, remarkPlugins, type MarkdownBlock as MarkdownBlockData } from '../markdownBlocks';
import { markdownComponents } from './markdownComponents';
import MarkdownBoundary from './MarkdownBoundary';

// What each block rendered to, by its key: when the streamed runs give way to the flat answer,
// every block mounts anew, and taking its rendering from here spares parsing the whole answer
// again in one go.
type Rendered = Map<number, { source: string; node: ReactElement }>;

interface BlockProps {
  blockKey: number;
  source: string;
  components: Components;
  rendered: Rendered;
}

// A finished block keeps its source and its components, so it renders once.
const MarkdownBlock = memo(function MarkdownBlock({ blockKey, source, components, rendered }: BlockProps) {
  const kept = rendered.get(blockKey);
  if (kept?.source === source) return kept.node;
  // Markdown uses no hooks: called here, its result can be kept.
  const node = Markdown({ remarkPlugins, components, children: source });
  rendered.set(blockKey, { source, node });
  return node;
});

// Blocks are handed down in runs of this many, so that a chunk compares a few runs rather than
// every block of a long answer. A block stays in the same run for good (run = index / RUN).
const RUN = 64;

interface RunProps {
  blocks: readonly MarkdownBlockData[];
  components: Components;
  rendered: Rendered;
}

const BlockRun = memo(function BlockRun(props: RunProps) {
  return <Blocks {...props} />;
});

// A whole render puts a line feed between top-level blocks; so do the blocks here.
function Blocks({ blocks, components, rendered }: RunProps) {
  return blocks.map((block, i) => (
    <Fragment key={block.key}>
      {i > 0 && '\n'}
      <MarkdownBlock blockKey={block.key} source={block.source} components={components} rendered={rendered} />
    </Fragment>
  ));
}

// Every run before the last holds finished blocks only: it keeps its array, so its memo holds.
function runsOf(blocks: MarkdownBlockData[], cache: MarkdownBlockData[][]): MarkdownBlockData[][] {
  const runs: MarkdownBlockData[][] = [];
  for (let at = 0; at < blocks.length; at += RUN) {
    const run = cache[at / RUN];
    const same = run?.length === RUN && at + RUN < blocks.length && run.every((b, i) => b === blocks[at + i]);
    runs.push(same ? run : (cache[at / RUN] = blocks.slice(at, at + RUN)));
  }
  return runs;
}

interface Props {
  text: string;
  // While the text streams in, each run of blocks stands in an element of its own, so that a
  // chunk makes the browser lay out and paint one run rather than every block of the answer.
  // Once it is false the blocks stand side by side, as a whole render has them.
  streaming?: boolean;
  onOpenUrl(url: string): void;
}

function MarkdownView({ text, streaming = false, onOpenUrl }: Props) {
  // Standing the whole answer flat mounts all of it anew: as a transition, that work is done in
  // slices between frames rather than in one long stall.
  const inRuns = useDeferredValue(streaming);
  const splitter = useRef<MarkdownBlockSplitter>(null);
  const runCache = useRef<MarkdownBlockData[][]>([]);
  const rendered = useRef<Rendered>(new Map());
  const lastText = useRef('');
  const runs = useMemo(() => {
    if (!text.startsWith(lastText.current)) rendered.current.clear();
    lastText.current = text;
    const blocks = (splitter.current ??= new MarkdownBlockSplitter()).split(text);
    return blocks && runsOf(blocks, runCache.current);
  }, [text]);
  // The components stay the same for the view's life, so a new handler re-renders no block.
  const openUrl = useRef(onOpenUrl);
  useEffect(() => {
    openUrl.current = onOpenUrl;
  }, [onOpenUrl]);
  const components = useMemo(() => markdownComponents((url) => openUrl.current(url)), []);
  return (
    <div className="prose prose-indigo max-w-none">
      <MarkdownBoundary text={text}>
        {runs === null ? (
          <MarkdownBlock blockKey={-1} source={text} components={components} rendered={rendered.current} />
        ) : (
          runs.map((run, i) =>
            inRuns ? (
              <div key={run[0].key} data-md-run="">
                <BlockRun blocks={run} components={components} rendered={rendered.current} />
              </div>
            ) : (
              <Fragment key={run[0].key}>
                {i > 0 && '\n'}
                <BlockRun blocks={run} components={components} rendered={rendered.current} />
              </Fragment>
            ),
          )
        )}
      </MarkdownBoundary>
    </div>
  );
}

// The view re-renders every 100 ms while the timer runs; the text only changes per event.
export default memo(MarkdownView);
