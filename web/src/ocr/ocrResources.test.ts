import { createHash } from 'node:crypto';
import { gzipSync } from 'node:zlib';
import { describe, expect, it } from 'vitest';
import { coreWorkerShimSource } from './coreWorkerShim';
import { loadOcrResources, webGunzip, webSha256Hex, type ResourceIo } from './ocrResources';
import type { OcrSettings } from './ocrSettings';
import type { CachedResource, ResourceCache } from './resourceCache';

const hex = (text: string) => createHash('sha256').update(text).digest('hex');

const files: Record<string, string | Uint8Array> = {
  'https://ocr.test/w/worker.min.js': 'worker-bytes',
  'https://ocr.test/core/tesseract-core-simd-lstm.js': 'loader-bytes',
  'https://ocr.test/core/tesseract-core-simd-lstm.wasm': 'module-bytes',
  'https://ocr.test/lang/eng.traineddata.gz': gzipSync('model-bytes'),
};

const settings: OcrSettings = {
  workerUrl: 'https://ocr.test/w/worker.min.js',
  coreUrl: 'https://ocr.test/core/',
  langUrl: 'https://ocr.test/lang',
  workerSha256: hex('worker-bytes'),
  engineSha256: {
    'tesseract-core-simd-lstm.js': hex('loader-bytes'),
    'tesseract-core-simd-lstm.wasm': hex('module-bytes').toUpperCase(),
  },
};

const sha = (bytes: ArrayBuffer | Uint8Array | string) =>
  createHash('sha256').update(typeof bytes === 'string' ? bytes : new Uint8Array(bytes)).digest('hex');

// The backend's store as the page sees it: entries by key, kept across loads of one test.
function fakeCache() {
  const entries = new Map<string, CachedResource>();
  const writes: string[] = [];
  const removed: string[] = [];
  const cache: ResourceCache = {
    read: async (key) => {
      const e = entries.get(key);
      return e ? { bytes: e.bytes.slice(0), sha256: e.sha256 } : null;
    },
    write: async (key, bytes, sha256) => {
      writes.push(key);
      entries.set(key, { bytes: bytes.slice(0), sha256 });
    },
    remove: async (key) => {
      removed.push(key);
      entries.delete(key);
    },
  };
  // The entry of a resource, by its address.
  const at = (url: string) => entries.get(sha(url));
  return { cache, entries, writes, removed, at };
}

function fakeIo(serve: Record<string, string | Uint8Array | number | 'hang'> = files, cache = fakeCache().cache) {
  const blobs = new Map<string, Blob>();
  const revoked: string[] = [];
  const fetched: string[] = [];
  const compiled: string[] = [];
  const io: ResourceIo = {
    fetch: (url, { signal }) => {
      fetched.push(url);
      const body = serve[url];
      if (body === 'hang') {
        return new Promise((_, reject) => signal.addEventListener('abort', () => reject(new DOMException('aborted', 'AbortError'))));
      }
      if (body === undefined) return Promise.reject(new TypeError('Failed to fetch'));
      if (typeof body === 'number') return Promise.resolve(new Response('', { status: body }));
      return Promise.resolve(new Response(body as BodyInit));
    },
    sha256Hex: async (bytes) => createHash('sha256').update(new Uint8Array(bytes)).digest('hex'),
    gunzip: webGunzip,
    compile: async (bytes) => {
      const text = new TextDecoder().decode(bytes);
      if (text !== 'module-bytes') throw new WebAssembly.CompileError('not a module');
      compiled.push(text);
      return { compiledFrom: text } as unknown as WebAssembly.Module;
    },
    createObjectURL: (blob) => {
      const url = `blob:test/${blobs.size}`;
      blobs.set(url, blob);
      return url;
    },
    revokeObjectURL: (url) => revoked.push(url),
    engineBuild: 'tesseract-core-simd-lstm',
    timeoutMs: 50,
    cache,
  };
  return { io, blobs, revoked, fetched, compiled };
}

describe('loadOcrResources', () => {
  it('hands over checked scripts as blob URLs and the engine compiled once, and revokes the URLs', async () => {
    const t = fakeIo();
    const r = await loadOcrResources(settings, t.io);
    expect(t.fetched.sort()).toEqual(Object.keys(files).sort());
    const body = async (url: string) => t.blobs.get(url.split('#')[0])!.text();
    // The OCR worker starts with the page's own script, which is then given the rest.
    await expect(body(r.workerUrl)).resolves.toBe(coreWorkerShimSource);
    await expect(body(r.start.workerUrl)).resolves.toBe('worker-bytes');
    await expect(body(r.start.coreLoaderUrl)).resolves.toBe('loader-bytes');
    expect(r.start.coreModule).toEqual({ compiledFrom: 'module-bytes' });
    expect(t.compiled).toEqual(['module-bytes']);
    // The library appends "/eng.traineddata", which must stay inside the fragment; the model
    // arrives decompressed.
    expect(`${r.langPath}/eng.traineddata`).toMatch(/^blob:test\/\d#\/eng\.traineddata$/);
    await expect(body(r.langPath)).resolves.toBe('model-bytes');
    r.dispose();
    expect(t.revoked.sort()).toEqual([...t.blobs.keys()].sort());
  });

  it.each([
    ['a tampered worker script', { ...files, 'https://ocr.test/w/worker.min.js': 'evil' }, /OCR worker script does not match/],
    ['a tampered engine loader', { ...files, 'https://ocr.test/core/tesseract-core-simd-lstm.js': 'evil' }, /OCR engine loader does not match/],
    ['a tampered engine', { ...files, 'https://ocr.test/core/tesseract-core-simd-lstm.wasm': 'evil' }, /OCR engine does not match/],
    ['an unreachable engine', { ...files, 'https://ocr.test/core/tesseract-core-simd-lstm.wasm': undefined as unknown as string }, /OCR engine could not be fetched/],
    ['a missing model', { ...files, 'https://ocr.test/lang/eng.traineddata.gz': 404 }, /OCR language model could not be fetched: HTTP 404/],
    ['a worker script that never arrives', { ...files, 'https://ocr.test/w/worker.min.js': 'hang' }, /OCR worker script did not arrive in time/],
    ['a broken compressed model', { ...files, 'https://ocr.test/lang/eng.traineddata.gz': gzipSync('model-bytes').subarray(0, 12) }, /OCR language model could not be decompressed/],
  ] as [string, Record<string, string | Uint8Array | number>, RegExp][])('refuses %s', async (_, serve, message) => {
    const t = fakeIo(serve);
    await expect(loadOcrResources(settings, t.io)).rejects.toThrow(message);
    expect([...t.blobs.keys()]).toEqual([]);
  });

  it('takes a model that arrives already decompressed as it is', async () => {
    const t = fakeIo({ ...files, 'https://ocr.test/lang/eng.traineddata.gz': 'model-bytes' });
    const r = await loadOcrResources(settings, t.io);
    await expect(t.blobs.get(r.langPath.split('#')[0])!.text()).resolves.toBe('model-bytes');
  });

  it('refuses an engine build that has no recorded digest', async () => {
    const t = fakeIo();
    await expect(loadOcrResources(settings, { ...t.io, engineBuild: 'tesseract-core-lstm' })).rejects.toThrow(
      /No digest is recorded for the OCR engine/,
    );
  });

  it('refuses an engine that matches its digest but does not compile', async () => {
    const t = fakeIo();
    const io = { ...t.io, compile: () => Promise.reject(new WebAssembly.CompileError('bad section')) };
    await expect(loadOcrResources(settings, io)).rejects.toThrow(/OCR engine could not be compiled: CompileError: bad section/);
    expect([...t.blobs.keys()]).toEqual([]);
  });
});

describe('loadOcrResources with the resource cache', () => {
  const urls = {
    worker: 'https://ocr.test/w/worker.min.js',
    loader: 'https://ocr.test/core/tesseract-core-simd-lstm.js',
    engine: 'https://ocr.test/core/tesseract-core-simd-lstm.wasm',
    model: 'https://ocr.test/lang/eng.traineddata.gz',
  };

  async function expectWorking(t: ReturnType<typeof fakeIo>, r: Awaited<ReturnType<typeof loadOcrResources>>) {
    const body = async (url: string) => t.blobs.get(url.split('#')[0])!.text();
    await expect(body(r.start.workerUrl)).resolves.toBe('worker-bytes');
    await expect(body(r.start.coreLoaderUrl)).resolves.toBe('loader-bytes');
    expect(r.start.coreModule).toEqual({ compiledFrom: 'module-bytes' });
    await expect(body(r.langPath)).resolves.toBe('model-bytes');
  }

  it('stores what the first load fetched, and a second load fetches nothing', async () => {
    const c = fakeCache();
    const first = fakeIo(files, c.cache);
    await expectWorking(first, await loadOcrResources(settings, first.io));
    expect(first.fetched).toHaveLength(4);
    expect(c.writes).toHaveLength(4);
    // The model is kept as it came, with the digest it had then.
    const model = c.at(urls.model)!;
    expect(new Uint8Array(model.bytes)).toEqual(new Uint8Array(files[urls.model] as Uint8Array));
    expect(model.sha256).toBe(sha(files[urls.model] as Uint8Array));

    // A server that has nothing at all: every resource comes from the cache.
    const second = fakeIo({}, c.cache);
    await expectWorking(second, await loadOcrResources(settings, second.io));
    expect(second.fetched).toEqual([]);
    expect(c.writes).toHaveLength(4);
  });

  const flip = (bytes: ArrayBuffer, at: number) => {
    new Uint8Array(bytes)[at] ^= 0x01;
  };
  it.each([
    ['worker script with one byte flipped', urls.worker, (e: CachedResource) => flip(e.bytes, 3)],
    ['engine loader with one byte flipped', urls.loader, (e: CachedResource) => flip(e.bytes, 0)],
    ['engine with one byte flipped', urls.engine, (e: CachedResource) => flip(e.bytes, 11)],
    ['model with one byte flipped', urls.model, (e: CachedResource) => flip(e.bytes, 20)],
    ['model cut short', urls.model, (e: CachedResource) => void (e.bytes = e.bytes.slice(0, 10))],
    [
      'model cut short with a digest that matches the cut bytes',
      urls.model,
      (e: CachedResource) => {
        e.bytes = e.bytes.slice(0, 12);
        e.sha256 = sha(e.bytes);
      },
    ],
  ] as [string, string, (e: CachedResource) => void][])('removes and fetches again a cached %s', async (_, url, spoil) => {
    const c = fakeCache();
    await loadOcrResources(settings, fakeIo(files, c.cache).io);
    spoil(c.at(url)!);
    const t = fakeIo(files, c.cache);
    await expectWorking(t, await loadOcrResources(settings, t.io));
    expect(t.fetched).toEqual([url]);
    expect(c.removed).toEqual([sha(url)]);
    // Whole again for the next scan.
    const entry = c.at(url)!;
    expect(sha(entry.bytes)).toBe(sha(files[url]));
    expect(entry.sha256).toBe(sha(files[url]));
  });

  it.each([
    ['worker script', urls.worker],
    ['engine loader', urls.loader],
    ['engine', urls.engine],
  ])('neither runs nor stores a fetched %s that does not match its digest', async (_, url) => {
    const c = fakeCache();
    const t = fakeIo({ ...files, [url]: 'evil' }, c.cache);
    await expect(loadOcrResources(settings, t.io)).rejects.toThrow(/does not match its recorded digest/);
    expect([...t.blobs.keys()]).toEqual([]);
    expect(t.compiled).toEqual(url === urls.engine ? [] : ['module-bytes']);
    expect(c.at(url)).toBeUndefined();
  });

  it('does not keep a model that does not decompress', async () => {
    const c = fakeCache();
    const t = fakeIo({ ...files, [urls.model]: gzipSync('model-bytes').subarray(0, 12) }, c.cache);
    await expect(loadOcrResources(settings, t.io)).rejects.toThrow(/could not be decompressed/);
    expect(c.at(urls.model)).toBeUndefined();
  });

  it('drops a spoiled cached copy even when the fetch then fails', async () => {
    const c = fakeCache();
    await loadOcrResources(settings, fakeIo(files, c.cache).io);
    flip(c.at(urls.worker)!.bytes, 0);
    const t = fakeIo({ ...files, [urls.worker]: 'evil' }, c.cache);
    await expect(loadOcrResources(settings, t.io)).rejects.toThrow(/OCR worker script does not match/);
    expect(c.at(urls.worker)).toBeUndefined();
    expect([...t.blobs.keys()]).toEqual([]);
  });

  it('fetches as before when the cache cannot be read or written', async () => {
    const broken: ResourceCache = {
      read: () => Promise.reject(new Error('disk gone')),
      write: () => Promise.reject(new Error('disk full')),
      remove: () => Promise.reject(new Error('disk gone')),
    };
    const t = fakeIo(files, broken);
    await expectWorking(t, await loadOcrResources(settings, t.io));
    expect(t.fetched).toHaveLength(4);
  });
});

describe('webSha256Hex', () => {
  it('gives the lower-case hex SHA-256', async () => {
    const bytes = new TextEncoder().encode('abc');
    await expect(webSha256Hex(bytes.buffer as ArrayBuffer)).resolves.toBe(hex('abc'));
  });
});
