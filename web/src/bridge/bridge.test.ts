import { afterEach, describe, expect, it, vi } from 'vitest';
import { invoke, listen, unlisten } from './bridge';

afterEach(() => {
  delete window.__VANTREL_IPC__;
});

describe('bridge', () => {
  it('forwards invoke and passes the native reply or error text through', async () => {
    const calls: unknown[] = [];
    window.__VANTREL_IPC__ = {
      invoke: async (cmd, args) => {
        calls.push([cmd, args]);
        if (cmd === 'bad') throw 'Command bad not allowed by ACL';
        return { ok: 1 };
      },
      listen: async () => async () => {},
    };
    await expect(invoke('read_upload_file', { path: '/x' })).resolves.toEqual({ ok: 1 });
    await expect(invoke('bad')).rejects.toBe('Command bad not allowed by ACL');
    expect(calls).toEqual([['read_upload_file', { path: '/x' }], ['bad', {}]]);
  });

  it('rejects when no native bridge is installed', async () => {
    await expect(invoke('cancel_analysis')).rejects.toThrow('bridge is not available');
  });

  it('listen hands events to the handler and unlisten stops them', async () => {
    const handlers = new Set<(e: { event: string; payload: unknown }) => void>();
    window.__VANTREL_IPC__ = {
      invoke: async () => null,
      listen: async (_event, handler) => {
        handlers.add(handler);
        return async () => void handlers.delete(handler);
      },
    };
    const seen = vi.fn();
    const stop = await listen<number>('inference_stream', (e) => seen(e.payload));
    handlers.forEach((h) => h({ event: 'inference_stream', payload: 7 }));
    await unlisten(stop);
    handlers.forEach((h) => h({ event: 'inference_stream', payload: 8 }));
    expect(seen.mock.calls).toEqual([[7]]);
  });
});
