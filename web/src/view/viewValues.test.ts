// The numbers and names the report screen shows.
import { describe, expect, it } from 'vitest';
import { displayFileName } from './displayFileName';
import { journeyView, journeyVisible } from './journey';
import { isOpenableUrl } from './links';
import { formatSeconds } from './timeText';

describe('seconds on the time line and reply captions', () => {
  it.each([
    [0, '0.0'],
    [49, '0.0'],
    [50, '0.1'],
    [3240, '3.2'],
    [4200, '4.2'],
    [12_300, '12.3'],
    [12_349, '12.3'],
    [12_350, '12.4'],
    [130_000, '130.0'],
  ])('%d ms reads %s', (ms, text) => {
    expect(formatSeconds(ms)).toBe(text);
  });
});

describe('processing journey', () => {
  it.each([
    ['scanning', 0, '25%', 0, ['current', 'later', 'later', 'later']],
    ['scrubbed', 1, '50%', 100 / 3, ['complete', 'current', 'later', 'later']],
    ['analyzing', 2, '75%', 200 / 3, ['complete', 'complete', 'current', 'later']],
    ['done', 3, '100%', 100, ['complete', 'complete', 'complete', 'complete']],
  ] as const)('%s: step %d, badge %s, bar %d%%', (phase, index, badge, bar, steps) => {
    const v = journeyView(phase);
    expect(v.index).toBe(index);
    expect(v.badge).toBe(badge);
    expect(v.barPercent).toBeCloseTo(bar, 10);
    expect(v.steps).toEqual(steps);
  });

  it.each([
    [null, true, true, 0, false],
    ['scanning', true, false, 0, true],
    ['analyzing', false, true, 0, true],
    ['analyzing', false, false, 0, false], // a failed run keeps its phase but hides the journey
    ['done', false, false, 0, true],
    ['done', false, false, 2, false], // once a follow-up exists the finished journey goes away
    ['done', false, true, 2, true],
  ] as const)('phase %j scanning %s busy %s with %d messages: shown %s', (phase, scanning, busy, count, shown) => {
    expect(journeyVisible(phase, scanning, busy, count)).toBe(shown);
  });
});

describe('displayFileName', () => {
  it.each([
    ['/home/me/scan.pdf', 'scan.pdf'],
    ['/home/me/%41.pdf', 'A.pdf'],
    ['/home/me/100%.pdf', '100%.pdf'], // a broken escape keeps the path as it is
    ['/home/me/reports/', 'reports'],
    ['scan.png', 'scan.png'],
    ['C:\\Users\\me\\scan.pdf', 'Report'],
    ['\\\\server\\share\\scan.pdf', '\\\\server\\share\\scan.pdf'],
    ['/', 'Report'],
    ['', 'Report'],
    ['/home/me/a:b.pdf', 'Report'],
    ['/home/me/%2Fetc%2Fpasswd', 'passwd'],
  ])('%j shows %j', (path, shown) => {
    expect(displayFileName(path)).toBe(shown);
  });
});

describe('links the opener may open', () => {
  it.each([
    ['https://example.org/a?b=c', true],
    ['http://example.org', true],
    ['HTTPS://EXAMPLE.ORG', true],
    ['mailto:doctor@example.org', true],
    ['tel:+15550100', true],
    ['javascript:alert(1)', false],
    ['file:///etc/passwd', false],
    ['vantrel://localhost/index.html', false],
    ['ftp://example.org', false],
    ['data:text/html,hi', false],
    ['/locales/en.json', false],
    ['#section', false],
    ['http:example.org', false],
    ['', false],
    [undefined, false],
  ])('%j: %s', (href, openable) => {
    expect(isOpenableUrl(href)).toBe(openable);
  });
});
