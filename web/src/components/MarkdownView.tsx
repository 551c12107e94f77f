// The model's Markdown. Nothing in it may load from outside or move the window: images become
// their alt text and address, links go to the system opener when it may open them.
import { memo, useMemo, type MouseEvent } from 'react';
import Markdown, { type Components } from 'react-markdown';
import remarkGfm from 'remark-gfm';
import { isOpenableUrl } from '../links';
import MarkdownBoundary from './MarkdownBoundary';

interface Props {
  text: string;
  onOpenUrl(url: string): void;
}

function MarkdownView({ text, onOpenUrl }: Props) {
  const components = useMemo<Components>(
    () => ({
      img: ({ alt, src }) => {
        const address = typeof src === 'string' ? src : '';
        return (
          <span className="text-slate-500" data-md-image="">
            {alt ?? ''}
            {address ? ` (${address})` : ''}
          </span>
        );
      },
      a: ({ href, children, title }) => {
        const follow = (e: MouseEvent<HTMLAnchorElement>) => {
          e.preventDefault();
          if (isOpenableUrl(href)) onOpenUrl(href);
        };
        return (
          <a href={href} title={title} onClick={follow} onAuxClick={(e) => e.preventDefault()}>
            {children}
          </a>
        );
      },
    }),
    [onOpenUrl],
  );
  return (
    <div className="prose prose-indigo max-w-none">
      <MarkdownBoundary text={text}>
        <Markdown remarkPlugins={[remarkGfm]} components={components}>
          {text}
        </Markdown>
      </MarkdownBoundary>
    </div>
  );
}

// The view re-renders every 100 ms while the timer runs; the text only changes per event.
export default memo(MarkdownView);
