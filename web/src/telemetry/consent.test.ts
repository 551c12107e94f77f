import { describe, expect, it, vi } from 'vitest';
import { isErrorReportingAllowed, restoreErrorReportingConsent } from './consent';
import type { SettingsStore } from '../settings/storage';

function storeWith(value: string | null): SettingsStore {
  return { getItem: (k) => (k === 'allowErrorReporting' ? value : null), setItem: () => {} };
}

const throwingStore: SettingsStore = {
  getItem() {
    throw new Error('denied');
  },
  setItem() {},
};

describe('consent hand-over', () => {
  it.each([
    ['true', true],
    ['TRUE', false],
    ['True', false],
    [' true', false],
    ['1', false],
    ['false', false],
    [null, false],
  ])('stored %j: allowed %s', (value, allowed) => {
    const call = vi.fn(() => Promise.resolve(null));
    expect(isErrorReportingAllowed(storeWith(value))).toBe(allowed);
    restoreErrorReportingConsent(storeWith(value), call);
    expect(call.mock.calls).toEqual(allowed ? [['set_error_reporting_allowed', { allowed: true }]] : []);
  });

  it('treats storage that throws as no consent', () => {
    const call = vi.fn(() => Promise.resolve(null));
    expect(isErrorReportingAllowed(throwingStore)).toBe(false);
    restoreErrorReportingConsent(throwingStore, call);
    expect(call).not.toHaveBeenCalled();
  });

  it('swallows a refused command and a bridge that throws, without a console line', async () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    const rejecting = vi.fn(() => Promise.reject('Command not allowed by ACL'));
    const throwing = vi.fn(() => {
      throw new Error('no bridge');
    });
    restoreErrorReportingConsent(storeWith('true'), rejecting);
    expect(() => restoreErrorReportingConsent(storeWith('true'), throwing)).not.toThrow();
    await new Promise((r) => setTimeout(r, 0));
    expect(rejecting).toHaveBeenCalledOnce();
    expect(error).not.toHaveBeenCalled();
    expect(warn).not.toHaveBeenCalled();
    vi.restoreAllMocks();
  });
});
