// App's wiring under jsdom: start-up, the subscription, Try again, Clear and the Markdown view.
import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import i18next from 'i18next';
import { initReactI18next } from 'react-i18next';
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import en from '../public/locales/en.json';
import type { IntakeHost } from './state/seams';

type Handler = (event: { event: string; payload: unknown }) => void;

const bridge = vi.hoisted(() => ({
  calls: [] as [string, Record<string, unknown>][],
  handlers: new Map<string, Handler>(),
  reply: (() => Promise.resolve(null)) as (cmd: string, args: Record<string, unknown>) => Promise<unknown>,
  listenImpl: null as null | (() => Promise<() => Promise<void>>),
  unlistened: 0,
}));

vi.mock('./bridge/bridge', () => ({
  invoke: (cmd: string, args: Record<string, unknown> = {}) => {
    bridge.calls.push([cmd, args]);
    return bridge.reply(cmd, args);
  },
  listen: (event: string, handler: Handler) => {
    if (bridge.listenImpl) return bridge.listenImpl();
    bridge.handlers.set(event, handler);
    return Promise.resolve(async () => {
      bridge.unlistened++;
      bridge.handlers.delete(event);
    });
  },
  unlisten: async (fn?: () => Promise<void>) => {
    if (fn) await fn();
  },
}));

const intake = vi.hoisted(() => ({ run: null as null | ((host: IntakeHost) => Promise<void>) }));
vi.mock('./intake/handleUploadClick', () => ({
  handleUploadClick: (host: IntakeHost) => (intake.run ? intake.run(host) : Promise.resolve()),
}));

const { default: App } = await import('./App');

beforeAll(async () => {
  await i18next.use(initReactI18next).init({
    lng: 'en',
    resources: { en: { translation: en } },
    keySeparator: false,
    nsSeparator: false,
    interpolation: { escapeValue: false },
    react: { useSuspense: false },
  });
});

// The backend answers `analyze_report` and `ask_question` only after their stream; here it never ends.
const streaming = (cmd: string) =>
  cmd === 'analyze_report' || cmd === 'ask_question' ? new Promise<unknown>(() => {}) : Promise.resolve(null);

beforeEach(() => {
  bridge.calls = [];
  bridge.handlers.clear();
  bridge.reply = streaming;
  bridge.listenImpl = null;
  bridge.unlistened = 0;
  intake.run = null;
  localStorage.clear();
  vi.spyOn(console, 'log').mockImplementation(() => {});
  vi.spyOn(console, 'error').mockImplementation(() => {});
});
afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
});

const flush = () => act(async () => {
  await new Promise((r) => setTimeout(r, 0));
});

// An event of the latest analysis or question, marked with its id as the backend marks it,
// unless the test marks it itself.
function emit(payload: unknown) {
  const latest = bridge.calls.filter(([cmd]) => cmd === 'analyze_report' || cmd === 'ask_question').at(-1);
  const marked =
    typeof payload === 'object' && payload !== null && !('request_id' in payload) && latest
      ? { ...payload, request_id: latest[1].requestId }
      : payload;
  act(() => bridge.handlers.get('inference_stream')?.({ event: 'inference_stream', payload: marked }));
}

function commands(): string[] {
  return bridge.calls.map(([cmd]) => cmd);
}

describe('start of App', () => {
  it('hands over consent, reports the start, applies the settings and subscribes', async () => {
    localStorage.setItem('allowErrorReporting', 'true');
    localStorage.setItem('vantrel_font_size', '20');
    render(<App />);
    await flush();
    expect(bridge.calls).toEqual([
      ['set_error_reporting_allowed', { allowed: true }],
      ['plugin:analytics|track_event', { name: 'app_started', props: {} }],
    ]);
    expect(document.documentElement.style.getPropertyValue('--base-font-size')).toBe('20px');
    expect(document.documentElement.lang).toBe('en');
    expect(bridge.handlers.has('inference_stream')).toBe(true);
    expect(screen.getByText('Choose your report (PDF or image)')).toBeTruthy();
  });

  it('logs a failed subscription and stays usable', async () => {
    bridge.listenImpl = () => Promise.reject('Command plugin:event|listen not allowed by ACL');
    render(<App />);
    await flush();
    expect(console.error).toHaveBeenCalledWith('[init:listen]', 'Command plugin:event|listen not allowed by ACL', '');
    expect(screen.getByText('Why was Vantrel created?')).toBeTruthy();
  });

  it('removes the subscription when it goes away, also one that completes afterwards', async () => {
    const { unmount } = render(<App />);
    await flush();
    unmount();
    await flush();
    expect(bridge.unlistened).toBe(1);

    let complete: (fn: () => Promise<void>) => void = () => {};
    bridge.listenImpl = () => new Promise((resolve) => (complete = resolve));
    const late = render(<App />);
    late.unmount();
    let removed = false;
    complete(async () => {
      removed = true;
    });
    await flush();
    expect(removed).toBe(true);
  });

  it('survives storage that throws', async () => {
    vi.spyOn(Storage.prototype, 'getItem').mockImplementation(() => {
      throw new Error('SecurityError');
    });
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new Error('QuotaExceededError');
    });
    render(<App />);
    await flush();
    fireEvent.click(screen.getByRole('button', { name: 'Increase font size' }));
    expect(screen.getByTestId('font-size').textContent).toBe('18');
    expect(document.documentElement.style.getPropertyValue('--base-font-size')).toBe('18px');
  });
});

// Starts a report through the intake as the real one does: a path, its images and text.
async function openReport(images: string[] | null, text: string | null, path = '/home/me/scan.pdf', first = true) {
  intake.run = async (host) => {
    host.beginIntake();
    host.setFilePath(path);
    host.setScanning(true);
    await host.runAnalysis(path, text, images, null, null);
    host.setScanning(false);
  };
  if (first) render(<App />);
  await flush();
  fireEvent.click(screen.getByText('Choose your report (PDF or image)'));
  await flush();
}

function analyzeCalls() {
  return bridge.calls.filter(([cmd]) => cmd === 'analyze_report').map(([, args]) => args);
}

describe('a report on screen', () => {
  it('Try again sends what the first attempt of the report sent', async () => {
    await openReport(['IMG1', 'IMG2'], 'page text');
    emit({ text: 'Partial', seq: 0, is_done: false, is_error: false });
    emit({ text: '', seq: 1, is_done: true, is_error: true });
    expect(screen.getByTestId('interrupted-banner').textContent).toContain('Analysis was interrupted. Partial result shown below.');
    fireEvent.click(screen.getByText('Try again'));
    await flush();
    const [{ requestId: firstId, ...first }, { requestId: secondId, ...second }] = analyzeCalls();
    expect(second).toEqual(first);
    expect(secondId).not.toBe(firstId);
    expect(second).toMatchObject({ scrubbedImages: ['IMG1', 'IMG2'], extractedText: 'page text', rawFileBase64: null });
    expect(bridge.calls.filter(([cmd, args]) => cmd === 'plugin:analytics|track_event' && args.name === 'analysis_requested')).toHaveLength(2);
  });

  it('after Clear and a new report, the first run\'s late error and failure leave the new one alone', async () => {
    const fails: ((reason: unknown) => void)[] = [];
    bridge.reply = (cmd) => (cmd === 'analyze_report' ? new Promise((_, reject) => fails.push(reject)) : Promise.resolve(null));
    await openReport(['IMG1'], null, '/home/me/first.png');
    fireEvent.click(screen.getByText('Clear'));
    await openReport(['IMG2'], null, '/home/me/second.png', false);
    emit({ text: '', seq: 1, is_done: true, is_error: true, request_id: analyzeCalls()[0].requestId });
    await act(async () => fails[0]('Analysis cancelled'));
    await flush();
    expect(screen.queryByText('Analysis was interrupted. Partial result shown below.')).toBeNull();
    expect(screen.queryByText(/Analysis cancelled/)).toBeNull();
    emit({ text: 'Second report', seq: 1, is_done: false, is_error: false });
    expect(screen.getByText('Second report')).toBeTruthy();
    expect(analyzeCalls().map((a) => a.scrubbedImages)).toEqual([['IMG1'], ['IMG2']]);
  });

  it('streams into the view, then offers the actions and the question form', async () => {
    await openReport(null, 'page text');
    emit({ text: '## Summary\n\nAll ', seq: 0, is_done: false, is_error: false });
    emit({ text: 'fine.', seq: 1, is_done: false, is_error: false });
    emit({ text: 'fine.', seq: 1, is_done: false, is_error: false });
    expect(screen.queryByText('Report Analysis')).toBeNull();
    emit({ text: '', seq: 2, is_done: true, is_error: false });
    expect(screen.getByRole('heading', { name: 'Summary' })).toBeTruthy();
    expect(screen.getByText('All fine.')).toBeTruthy();
    expect(screen.getByText('Report Analysis')).toBeTruthy();
    expect(screen.getByTestId('journey-badge').textContent).toBe('100%');
    expect(screen.getByPlaceholderText('Ask a follow up question...')).toBeTruthy();
  });

  it('ignores payloads that are not events', async () => {
    await openReport(null, 'page text');
    emit(null);
    emit('text');
    emit({ text: 'ok', seq: 0 });
    expect(screen.getByText('ok')).toBeTruthy();
  });

  it('Clear cancels without waiting, forgets the report and goes home', async () => {
    bridge.reply = (cmd) => (cmd === 'cancel_analysis' ? new Promise(() => {}) : new Promise(() => {}));
    await openReport(['IMG'], null);
    fireEvent.click(screen.getByText('Clear'));
    expect(commands()).toContain('cancel_analysis');
    expect(screen.getByText('Why was Vantrel created?')).toBeTruthy();
  });
});

describe('links and images in the answer', () => {
  it('opens links in the opener scope through the opener, leaves the rest, and fetches no image', async () => {
    await openReport(null, 'text');
    emit({
      text: '[site](https://example.org/x) [mail](mailto:a@example.org) [bad](javascript:alert(1)) [rel](/locales/en.json)\n\n![chart](http://127.0.0.1:9/t.png)',
      seq: 0,
      is_done: false,
      is_error: false,
    });
    for (const name of ['site', 'mail', 'bad', 'rel']) {
      const link = screen.getByText(name);
      const event = new MouseEvent('click', { bubbles: true, cancelable: true });
      act(() => {
        link.dispatchEvent(event);
      });
      expect(event.defaultPrevented, name).toBe(true);
    }
    expect(bridge.calls.filter(([cmd]) => cmd === 'plugin:opener|open_url')).toEqual([
      ['plugin:opener|open_url', { url: 'https://example.org/x' }],
      ['plugin:opener|open_url', { url: 'mailto:a@example.org' }],
    ]);
    const container = screen.getByTestId('analysis-container');
    expect(container.querySelector('img')).toBeNull();
    expect(container.textContent).toContain('chart (http://127.0.0.1:9/t.png)');
  });

  it('shows raw HTML as text', async () => {
    await openReport(null, 'text');
    emit({ text: 'a <img src="http://127.0.0.1:9/x.png"> b', seq: 0, is_done: false, is_error: false });
    const container = screen.getByTestId('analysis-container');
    expect(container.querySelector('img')).toBeNull();
    expect(container.textContent).toContain('<img src="http://127.0.0.1:9/x.png">');
  });
});

describe('times, focus and announcements of a run', () => {
  const clock = (ms: number) => vi.spyOn(Date, 'now').mockReturnValue(ms);
  const liveLines = () => Array.from(screen.getByTestId('live-region').querySelectorAll('p'), (p) => p.textContent);

  it('keeps the analysis time through a follow-up whose reply shows its own, and says each end once', async () => {
    clock(1000);
    await openReport(null, 'page text');
    emit({ text: 'All fine.', seq: 0, is_done: false, is_error: false });
    expect(liveLines()).toEqual([]);
    clock(5100);
    emit({ text: '', seq: 1, is_done: true, is_error: false });
    expect(screen.getByTestId('time-line').textContent).toBe('Total analysis time: 4.1s');
    expect(liveLines()).toEqual(['Complete', 'Total analysis time: 4.1s']);

    const box = screen.getByRole('textbox', { name: 'Ask a follow up question...' });
    fireEvent.change(box, { target: { value: 'Why?' } });
    clock(6000);
    fireEvent.submit(box.closest('form')!);
    await flush();
    // The form is gone while the reply runs: focus has fallen to the document.
    expect(screen.queryByRole('textbox')).toBeNull();
    clock(8000);
    emit({ text: 'Because.', seq: 0, is_done: false, is_error: false });
    expect(screen.getByTestId('time-line').textContent).toBe('Total analysis time: 4.1s');
    expect(liveLines()).toEqual([]);
    clock(9300);
    emit({ text: '', seq: 1, is_done: true, is_error: false });
    expect(screen.getByTestId('time-line').textContent).toBe('Total analysis time: 4.1s');
    expect(screen.getByTestId('chat-messages').textContent).toContain('Total analysis time: 3.3s');
    expect(liveLines()).toEqual(['Complete', 'Total analysis time: 3.3s']);
    expect(document.activeElement).toBe(screen.getByRole('textbox', { name: 'Ask a follow up question...' }));
  });

  it('leaves focus where the user put it while the answer streamed', async () => {
    await openReport(null, 'page text');
    emit({ text: 'All fine.', seq: 0, is_done: false, is_error: false });
    const lang = screen.getByLabelText('Language');
    lang.focus();
    emit({ text: '', seq: 1, is_done: true, is_error: false });
    expect(document.activeElement).toBe(lang);
  });

  it('says a failed run was interrupted', async () => {
    await openReport(null, 'page text');
    emit({ text: 'Part', seq: 0, is_done: false, is_error: false });
    emit({ text: '', seq: 1, is_done: true, is_error: true });
    expect(liveLines()).toEqual(['Analysis was interrupted. Partial result shown below.']);
  });

  it('gives focus to the upload zone after Clear', async () => {
    await openReport(null, 'page text');
    emit({ text: 'All fine.', seq: 0, is_done: false, is_error: false });
    const clearButton = screen.getByRole('button', { name: 'Clear' });
    clearButton.focus();
    fireEvent.click(clearButton);
    expect(document.activeElement).toBe(screen.getByRole('button', { name: 'Choose your report (PDF or image)' }));
    expect(liveLines()).toEqual([]);
  });
});
