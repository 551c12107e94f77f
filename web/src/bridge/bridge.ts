// The one way the page talks to the native side: window.__VANTREL_IPC__.
// Tests replace the whole module, or install a fake __VANTREL_IPC__.

export type UnlistenFn = () => Promise<void>;
export interface BridgeEvent<T> {
  event: string;
  payload: T;
}

interface VantrelIpc {
  invoke(cmd: string, args?: Record<string, unknown>): Promise<unknown>;
  listen(event: string, handler: (event: BridgeEvent<unknown>) => void): Promise<UnlistenFn>;
}

declare global {
  interface Window {
    __VANTREL_IPC__?: VantrelIpc;
  }
}

function ipc(): VantrelIpc {
  const bridge = window.__VANTREL_IPC__;
  if (!bridge) throw new Error('The native bridge is not available.');
  return bridge;
}

export async function invoke<T>(cmd: string, args: Record<string, unknown> = {}): Promise<T> {
  return (await ipc().invoke(cmd, args)) as T;
}

export async function listen<T>(event: string, handler: (event: BridgeEvent<T>) => void): Promise<UnlistenFn> {
  return ipc().listen(event, handler as (event: BridgeEvent<unknown>) => void);
}

export async function unlisten(fn: UnlistenFn | null | undefined): Promise<void> {
  if (fn) await fn();
}
