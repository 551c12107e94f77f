import { describe, expect, it, vi } from 'vitest';
import { fileTypeOf, trackEvent } from './analytics';

describe('trackEvent', () => {
  it.each([
    ['app_started', undefined, {}],
    ['analysis_requested', { file_type: 'pdf' }, { file_type: 'pdf' }],
  ])('sends %s with its properties, or an empty object', (name, props, sent) => {
    const call = vi.fn(() => Promise.resolve(null));
    trackEvent(name, props, call);
    expect(call.mock.calls).toEqual([['plugin:analytics|track_event', { name, props: sent }]]);
  });

  it('does not wait for the reply and leaves no trace of a failure', async () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    let settle: (v: unknown) => void = () => {};
    const pending = vi.fn(() => new Promise((resolve) => (settle = resolve)));
    expect(trackEvent('app_started', undefined, pending)).toBeUndefined();
    settle(null);

    trackEvent('app_started', undefined, () => Promise.reject('analytics disabled'));
    expect(() =>
      trackEvent('app_started', undefined, () => {
        throw new Error('no bridge');
      }),
    ).not.toThrow();
    await new Promise((r) => setTimeout(r, 0));
    expect(error).not.toHaveBeenCalled();
    vi.restoreAllMocks();
  });
});

describe('file_type of analysis_requested', () => {
  it.each([
    ['/home/me/scan.pdf', 'pdf'],
    ['/home/me/SCAN.PDF', 'pdf'],
    ['C:\\Users\\me\\Report.Pdf', 'pdf'],
    ['/home/me/scan.png', 'image'],
    ['/home/me/scan.jpg', 'image'],
    ['/home/me/scan.jpeg', 'image'],
    ['/home/me/scan.webp', 'image'],
    ['/home/me/pdf', 'image'],
    ['/home/me/scan.pdf.png', 'image'],
  ])('%s is %s', (path, type) => {
    expect(fileTypeOf(path)).toBe(type);
  });
});
