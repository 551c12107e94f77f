import { describe, expect, it } from 'vitest';
import { readSetting, writeSetting, type SettingsStore } from './storage';

const throwing: SettingsStore = {
  getItem() {
    throw new Error('SecurityError');
  },
  setItem() {
    throw new Error('QuotaExceededError');
  },
};

describe('settings storage', () => {
  it('reads and writes through a working store', () => {
    const map = new Map<string, string>();
    const store: SettingsStore = { getItem: (k) => map.get(k) ?? null, setItem: (k, v) => void map.set(k, v) };
    writeSetting('vantrel_font_size', '18', store);
    expect(readSetting('vantrel_font_size', store)).toBe('18');
    expect(readSetting('missing', store)).toBeNull();
  });

  it('treats a store that throws, or none at all, as empty and never throws', () => {
    expect(readSetting('vantrel_lang', throwing)).toBeNull();
    expect(() => writeSetting('vantrel_lang', 'fr', throwing)).not.toThrow();
    expect(readSetting('vantrel_lang', null)).toBeNull();
    expect(() => writeSetting('vantrel_lang', 'fr', null)).not.toThrow();
  });
});
