// Usage events for the analytics client. Fire and forget: a failing client never shows.
import { invoke } from '../bridge/bridge';

type Invoke = (cmd: string, args?: Record<string, unknown>) => Promise<unknown>;

export function trackEvent(name: string, props?: Record<string, unknown>, call: Invoke = invoke): void {
  try {
    call('plugin:analytics|track_event', { name, props: props ?? {} }).catch(() => {});
  } catch {
    // Same as a rejected call.
  }
}

export function fileTypeOf(path: string): 'pdf' | 'image' {
  return path.toLowerCase().endsWith('.pdf') ? 'pdf' : 'image';
}
