import { cleanup, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';

afterEach(() => {
  cleanup();
  vi.doUnmock('react-markdown');
  vi.resetModules();
  vi.restoreAllMocks();
});

describe('MarkdownView', () => {
  it('shows the text plainly when the Markdown renderer fails, and retries on the next text', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    vi.doMock('react-markdown', () => ({
      default: ({ children }: { children: string }) => {
        if (children.includes('boom')) throw new Error('renderer failed');
        return <p data-testid="rendered">{children}</p>;
      },
    }));
    const { default: MarkdownView } = await import('./MarkdownView');
    const view = render(<MarkdownView text={'# a boom\n\nrest'} onOpenUrl={() => {}} />);
    expect(screen.getByText(/# a boom/).textContent).toBe('# a boom\n\nrest');
    view.rerender(<MarkdownView text="fine now" onOpenUrl={() => {}} />);
    expect(screen.getByTestId('rendered').textContent).toBe('fine now');
  });
});
