import { afterEach, describe, expect, it, vi } from 'vitest';
import { logError } from './errorLog';

afterEach(() => vi.restoreAllMocks());

function captured(): unknown[][] {
  return (console.error as unknown as { mock: { calls: unknown[][] } }).mock.calls;
}

describe('logError', () => {
  it('writes the scope, the message and the stack of an Error', () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const error = new Error('disk full');
    logError('export_pdf', error);
    expect(captured()).toEqual([['[export_pdf]', 'disk full', error.stack]]);
  });

  it.each([
    ['a plain text', 'Failed to read file: denied', 'Failed to read file: denied'],
    ['a number', 42, '42'],
    ['null', null, 'null'],
    ['undefined', undefined, 'undefined'],
    ['an object', { code: 1 }, '[object Object]'],
    ['an object without prototype', Object.create(null), '[object Object]'],
  ])('writes %s as its text form with an empty stack', (_, error, message) => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    logError('upload_report', error);
    expect(captured()).toEqual([['[upload_report]', message, '']]);
  });

  it('gives an empty stack for an Error that has none', () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const error = new Error('no stack');
    error.stack = undefined;
    logError('ask_question', error);
    expect(captured()).toEqual([['[ask_question]', 'no stack', '']]);
  });

  it('never throws, whatever it is given or however the console behaves', () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const hostile = {
      toString() {
        throw new Error('no text form');
      },
    };
    const badError = new Error('x');
    Object.defineProperty(badError, 'stack', {
      get() {
        throw new Error('stack getter');
      },
    });
    expect(() => logError('init:listen', hostile)).not.toThrow();
    expect(() => logError('init:listen', badError)).not.toThrow();
    expect(captured()[1]).toEqual(['[init:listen]', 'x', '']);

    vi.spyOn(console, 'error').mockImplementation(() => {
      throw new Error('console gone');
    });
    expect(() => logError('init:listen', 'text')).not.toThrow();
  });
});
