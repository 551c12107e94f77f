// The model's Markdown, rendered block by block: while an answer streams in, only its last block
// renders again.
import { Fragment, memo, useMemo, useRef } from 'react';
import Markdown, { type Components } from 'react-markdown';
import remarkGfm from 'remark-gfm';
import { MarkdownBlockSplitter } from '../markdownBlocks';
import { markdownComponents } from './markdownComponents';
import MarkdownBoundary from './MarkdownBoundary';

const remarkPlugins = [remarkGfm];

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

interface Props {
  text: string;
  onOpenUrl(url: string): void;
}

function MarkdownView({ text, onOpenUrl }: Props) {
  const splitter = useRef<MarkdownBlockSplitter>(null);
  const blocks = useMemo(() => (splitter.current ??= new MarkdownBlockSplitter()).split(text), [text]);
  const components = useMemo(() => markdownComponents(onOpenUrl), [onOpenUrl]);
  return (
    <div className="prose prose-indigo max-w-none">
      <MarkdownBoundary text={text}>
        {blocks === null ? (
          <MarkdownBlock source={text} components={components} />
        ) : (
          // A whole render puts a line feed between top-level blocks; so do the blocks here.
          blocks.map((block, i) => (
            <Fragment key={block.key}>
              {i > 0 && '\n'}
              <MarkdownBlock source={block.source} components={components} />
            </Fragment>
          ))
        )}
      </MarkdownBoundary>
    </div>
  );
}

// The view re-renders every 100 ms while the timer runs; the text only changes per event.
export default memo(MarkdownView);
