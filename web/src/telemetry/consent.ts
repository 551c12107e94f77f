// Hands the user's stored consent to error reports on to the backend.
import { invoke } from '../bridge/bridge';
import { readSetting, type SettingsStore } from '../settings/storage';

export const CONSENT_STORAGE_KEY = 'allowErrorReporting';

type Invoke = (cmd: string, args?: Record<string, unknown>) => Promise<unknown>;

export function isErrorReportingAllowed(store?: SettingsStore | null): boolean {
  return readSetting(CONSENT_STORAGE_KEY, store) === 'true';
}

export function restoreErrorReportingConsent(store?: SettingsStore | null, call: Invoke = invoke): void {
  if (!isErrorReportingAllowed(store)) return;
  try {
    call('set_error_reporting_allowed', { allowed: true }).catch(() => {});
  } catch {
    // A bridge that throws instead of rejecting is ignored the same way.
  }
}
