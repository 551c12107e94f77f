import { createHash } from 'node:crypto';
import { gzipSync } from 'node:zlib';
import { describe, expect, it } from 'vitest';
import { coreWorkerShimSource } from './coreWorkerShim';
import { loadOcrResources, webGunzip, webSha256Hex, type ResourceIo } from './ocrResources';
import type { OcrSettings } from './ocrSettings';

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

function fakeIo(serve: Record<string, string | Uint8Array | number | 'hang'> = files) {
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

describe('webSha256Hex', () => {
  it('gives the lower-case hex SHA-256', async () => {
    const bytes = new TextEncoder().encode('abc');
    await expect(webSha256Hex(bytes.buffer as ArrayBuffer)).resolves.toBe(hex('abc'));
  });
});
