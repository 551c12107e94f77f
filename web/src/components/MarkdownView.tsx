// The model's Markdown, rendered block by block: while an answer streams in, only its last block
// renders again.
import { Fragment, memo, useEffect, useMemo, useRef } from 'react';
import Markdown, { type Components } from 'react-markdown';
import { MarkdownBlockSplitter, remarkPlugins, type MarkdownBlock as MarkdownBlockData } from '../markdown/markdownBlocks';
import { markdownComponents } from './markdownComponents';
import MarkdownBoundary from './MarkdownBoundary';

interface BlockProps {
  source: string;
  components: Components;
}

// A finished block keeps its source and its components, so it renders once.
const MarkdownBlock = memo(function MarkdownBlock({ source, components }: BlockProps) {
  return (
    <Markdown remarkPlugins={remarkPlugins} components={components}>
      {source}
    </Markdown>
  );
});

// Blocks are handed down in runs of this many, so that a chunk compares a few runs rather than
// every block of a long answer. A block stays in the same run for good (run = index / RUN).
const RUN = 64;

interface RunProps {
  blocks: readonly MarkdownBlockData[];
  components: Components;
}

const BlockRun = memo(function BlockRun({ blocks, components }: RunProps) {
  return <Blocks blocks={blocks} components={components} />;
});

// A whole render puts a line feed between top-level blocks; so do the blocks here.
function Blocks({ blocks, components }: RunProps) {
  return blocks.map((block, i) => (
    <Fragment key={block.key}>
      {i > 0 && '\n'}
      <MarkdownBlock source={block.source} components={components} />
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
  onOpenUrl(url: string): void;
}

function MarkdownView({ text, onOpenUrl }: Props) {
  const splitter = useRef<MarkdownBlockSplitter>(null);
  const runCache = useRef<MarkdownBlockData[][]>([]);
  const runs = useMemo(() => {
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
          <MarkdownBlock source={text} components={components} />
        ) : (
          runs.map((run, i) => (
            <Fragment key={run[0].key}>
              {i > 0 && '\n'}
              <BlockRun blocks={run} components={components} />
            </Fragment>
          ))
        )}
      </MarkdownBoundary>
    </div>
  );
}

// The view re-renders every 100 ms while the timer runs; the text only changes per event.
export default memo(MarkdownView);
