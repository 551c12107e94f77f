// The page's side of the OCR resource cache that the backend keeps on disk: entries are named by
// the SHA-256 of the resource's address and carry the digest the page recorded when it stored them.
// The bytes cross the bridge as base64 text.
import { invoke } from '../bridge/bridge';

export interface CachedResource {
  bytes: ArrayBuffer;
  // Lower-case hex SHA-256, as it was stored beside the bytes.
  sha256: string;
}

export interface ResourceCache {
  // Null when there is no entry.
  read(key: string): Promise<CachedResource | null>;
  write(key: string, bytes: ArrayBuffer, sha256: string): Promise<void>;
  remove(key: string): Promise<void>;
}

export function bytesToBase64(bytes: ArrayBuffer): string {
  const view = new Uint8Array(bytes);
  const parts: string[] = [];
  // fromCharCode takes its arguments on the stack: a few KiB at a time.
  for (let i = 0; i < view.length; i += 0x2000) {
    parts.push(String.fromCharCode(...view.subarray(i, i + 0x2000)));
  }
  return btoa(parts.join(''));
}

export function base64ToBytes(text: string): ArrayBuffer {
  const binary = atob(text);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; i++) bytes[i] = binary.charCodeAt(i);
  return bytes.buffer;
}

type Invoke = (cmd: string, args: Record<string, unknown>) => Promise<unknown>;

export function bridgeResourceCache(call: Invoke = invoke): ResourceCache {
  return {
    async read(key) {
      const entry = (await call('plugin:ocr-cache|read', { key })) as { base64?: unknown; sha256?: unknown } | null;
      if (!entry || typeof entry.base64 !== 'string' || typeof entry.sha256 !== 'string') return null;
      return { bytes: base64ToBytes(entry.base64), sha256: entry.sha256 };
    },
    async write(key, bytes, sha256) {
      await call('plugin:ocr-cache|write', { key, sha256, base64Content: bytesToBase64(bytes) });
    },
    async remove(key) {
      await call('plugin:ocr-cache|remove', { key });
    },
  };
}
