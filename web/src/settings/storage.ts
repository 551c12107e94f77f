// Local storage that may be missing or throw (private modes, a full quota, a sandbox).

export type SettingsStore = Pick<Storage, 'getItem' | 'setItem'>;

function defaultStore(): SettingsStore | null {
  try {
    return window.localStorage ?? null;
  } catch {
    return null;
  }
}

export function readSetting(key: string, store: SettingsStore | null = defaultStore()): string | null {
  try {
    const value = store?.getItem(key);
    return typeof value === 'string' ? value : null;
  } catch {
    return null;
  }
}

// A setting that cannot be written only lasts until the page is closed.
export function writeSetting(key: string, value: string, store: SettingsStore | null = defaultStore()): void {
  try {
    store?.setItem(key, value);
  } catch {
    // Nothing else to do: the setting still applies to this session.
  }
}
