import { cleanup, render, screen } from '@testing-library/react';
import Markdown from 'react-markdown';
import remarkGfm from 'remark-gfm';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { markdownComponents } from './markdownComponents';
import { chunksOf, cutAt, markdownSamples as documents } from '../markdown/markdownSamples';
import MarkdownView from './MarkdownView';

afterEach(() => {
  cleanup();
  vi.doUnmock('react-markdown');
  vi.resetModules();
  vi.restoreAllMocks();
});

const noOpen = () => {};

// What react-markdown makes of the whole text in one go.
function fullRender(text: string): string {
  const view = render(
    <Markdown remarkPlugins={[remarkGfm]} components={markdownComponents(noOpen)}>
      {text}
    </Markdown>,
  );
  const html = view.container.innerHTML;
  view.unmount();
  return html;
}

function renderedBlocks(view: ReturnType<typeof render>): string {
  return view.container.querySelector('.prose')!.innerHTML;
}

describe('MarkdownView while text streams in', () => {
  it.each(Object.entries(documents))('%s: uneven chunks end in the whole render', (_, doc) => {
    for (const size of [3, 7, 40]) {
      const view = render(<MarkdownView text="" onOpenUrl={noOpen} />);
      let text = '';
      for (const chunk of chunksOf(doc, size)) {
        text += chunk;
        view.rerender(<MarkdownView text={text} onOpenUrl={noOpen} />);
      }
      expect(renderedBlocks(view)).toBe(fullRender(doc));
      view.unmount();
    }
  }, 60_000);

  it('cuts inside a table row and inside a list item give the whole render', () => {
    const doc = documents.table + '\n' + documents['tight and loose lists'];
    const inRow = doc.indexOf('15.1') + 2;
    const inDelimiter = doc.indexOf(':--:') + 2;
    const inItem = doc.indexOf('continued') + 4;
    const inMarker = doc.indexOf('2. second') + 1;
    const view = render(<MarkdownView text="" onOpenUrl={noOpen} />);
    let text = '';
    for (const chunk of cutAt(doc, [inDelimiter, inRow, inItem, inMarker])) {
      text += chunk;
      view.rerender(<MarkdownView text={text} onOpenUrl={noOpen} />);
      expect(renderedBlocks(view)).toBe(fullRender(text));
    }
  });

  it('a text that does not continue the last one is rendered afresh', () => {
    const view = render(<MarkdownView text={'# Old\n\nold answer\n\nmore'} onOpenUrl={noOpen} />);
    view.rerender(<MarkdownView text={'- new\n- list'} onOpenUrl={noOpen} />);
    expect(renderedBlocks(view)).toBe(fullRender('- new\n- list'));
    view.rerender(<MarkdownView text="" onOpenUrl={noOpen} />);
    expect(renderedBlocks(view)).toBe('');
  });

  it('a chunk renders only the block that is still growing', async () => {
    const rendered: string[] = [];
    vi.doMock('react-markdown', async (importOriginal) => {
      const real = await importOriginal<typeof import('react-markdown')>();
      return {
        ...real,
        default: (props: Parameters<typeof real.default>[0]) => {
          rendered.push(props.children ?? '');
          return real.default(props);
        },
      };
    });
    const { default: View } = await import('./MarkdownView');
    let text = '';
    for (let i = 0; i < 40; i++) text += `## Part ${i}\n\nParagraph ${i} with **bold** text.\n\n`;
    const view = render(<View text={text} onOpenUrl={noOpen} />);
    rendered.length = 0;
    for (const chunk of ['More', ' words', '\n\n- an item', '\n- another']) {
      text += chunk;
      // A new handler on every render, as a careless parent would pass it.
      view.rerender(<View text={text} onOpenUrl={() => {}} />);
    }
    // Each chunk renders the growing block, and the block it closes if any; never the 80 before.
    expect(rendered.length).toBeLessThanOrEqual(2 * 4);
    expect(rendered.every((source) => !source.includes('Part'))).toBe(true);
    expect(renderedBlocks(view)).toBe(fullRender(text));
  });
});

describe('MarkdownView failures', () => {
  it('shows the text plainly when the Markdown renderer fails, and retries on the next text', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    vi.doMock('react-markdown', () => ({
      default: ({ children }: { children: string }) => {
        if (children.includes('boom')) throw new Error('renderer failed');
        return <p data-testid="rendered">{children}</p>;
      },
    }));
    const { default: View } = await import('./MarkdownView');
    const view = render(<View text={'# a boom\n\nrest'} onOpenUrl={() => {}} />);
    expect(screen.getByText(/# a boom/).textContent).toBe('# a boom\n\nrest');
    view.rerender(<View text="fine now" onOpenUrl={() => {}} />);
    expect(screen.getByTestId('rendered').textContent).toBe('fine now');
  });
});
