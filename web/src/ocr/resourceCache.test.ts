import { describe, expect, it } from 'vitest';
import { base64ToBytes, bridgeResourceCache, bytesToBase64 } from './resourceCache';

// A backend that keeps entries as the commands hand them over.
function fakeBackend() {
  const entries = new Map<string, { base64: string; sha256: string }>();
  const calls: [string, Record<string, unknown>][] = [];
  const call = async (cmd: string, args: Record<string, unknown>) => {
    calls.push([cmd, args]);
    const key = args.key as string;
    if (cmd === 'plugin:ocr-cache|read') return entries.get(key) ?? null;
    if (cmd === 'plugin:ocr-cache|write') {
      entries.set(key, { base64: args.base64Content as string, sha256: args.sha256 as string });
      return null;
    }
    if (cmd === 'plugin:ocr-cache|remove') {
      entries.delete(key);
      return null;
    }
    throw new Error(`unknown ${cmd}`);
  };
  return { entries, calls, call };
}

describe('bridgeResourceCache', () => {
  it('carries every byte value through the bridge and back, past the chunk size', async () => {
    const bytes = new Uint8Array(0x2000 * 3 + 7).map((_, i) => (i * 131 + 7) & 0xff);
    const b = fakeBackend();
    const cache = bridgeResourceCache(b.call);
    await expect(cache.read('k')).resolves.toBeNull();
    await cache.write('k', bytes.buffer, 'd');
    expect(b.entries.get('k')).toEqual({ base64: Buffer.from(bytes).toString('base64'), sha256: 'd' });
    const back = await cache.read('k');
    expect(new Uint8Array(back!.bytes)).toEqual(bytes);
    expect(back!.sha256).toBe('d');
    await cache.remove('k');
    await expect(cache.read('k')).resolves.toBeNull();
    expect(b.calls.map(([cmd]) => cmd)).toEqual([
      'plugin:ocr-cache|read',
      'plugin:ocr-cache|write',
      'plugin:ocr-cache|read',
      'plugin:ocr-cache|remove',
      'plugin:ocr-cache|read',
    ]);
  });

  it('round-trips the empty resource', () => {
    expect(bytesToBase64(new ArrayBuffer(0))).toBe('');
    expect(base64ToBytes('').byteLength).toBe(0);
  });
});
