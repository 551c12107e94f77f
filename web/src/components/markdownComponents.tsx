// How the model's Markdown shows links and images. Nothing in it may load from outside or move
// the window: images become their alt text and address, links go to the system opener when it
// may open them.
import type { MouseEvent } from 'react';
import type { Components } from 'react-markdown';
import { isOpenableUrl } from '../view/links';

export function markdownComponents(onOpenUrl: (url: string) => void): Components {
  return {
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
  };
}
