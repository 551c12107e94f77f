// Fetches the OCR worker script, engine and English model, or takes them from the backend's
// cache of earlier fetches, checks them at every use, compiles the engine's module once for every
// OCR worker of the intake and hands the rest over as blob: URLs, so the OCR workers only ever run
// checked bytes. The scripts and the module must match their recorded SHA-256; the model, whose
// location names no version, must match the digest stored with it when it was fetched. A cached
// copy that does not match is removed and fetched again; only checked bytes are stored.
// The model is decompressed here, once, rather than by each OCR worker in script.
import { coreWorkerShimSource, type CoreWorkerStart } from './coreWorkerShim';
import type { OcrSettings } from './ocrSettings';
import { bridgeResourceCache, type CachedResource, type ResourceCache } from './resourceCache';

export interface OcrResources {
  // The script an OCR worker starts with; it is sent `start` first (see coreWorkerShim.ts).
  workerUrl: string;
  start: CoreWorkerStart;
  // A folder-like path: the library appends "/eng.traineddata", which stays in the fragment.
  // The model behind it is not compressed.
  langPath: string;
  dispose(): void;
}

export interface ResourceIo {
  fetch(url: string, init: { signal: AbortSignal }): Promise<Response>;
  sha256Hex(bytes: ArrayBuffer): Promise<string>;
  gunzip(bytes: ArrayBuffer): Promise<ArrayBuffer>;
  compile(bytes: ArrayBuffer): Promise<WebAssembly.Module>;
  createObjectURL(blob: Blob): string;
  revokeObjectURL(url: string): void;
  // Engine build for this web view (see wasmFeatures.ts).
  engineBuild: string;
  // Limit for each download.
  timeoutMs: number;
  cache: ResourceCache;
}

export class OcrResourceError extends Error {
  constructor(message: string) {
    super(message);
    this.name = 'OcrResourceError';
  }
}

export async function webSha256Hex(bytes: ArrayBuffer): Promise<string> {
  const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
  return Array.from(digest, (b) => b.toString(16).padStart(2, '0')).join('');
}

function folder(url: string): string {
  return url.replace(/\/+$/, '');
}

async function download(io: ResourceIo, what: string, url: string): Promise<ArrayBuffer> {
  const abort = new AbortController();
  const timer = setTimeout(() => abort.abort(), io.timeoutMs);
  try {
    let response: Response;
    try {
      response = await io.fetch(url, { signal: abort.signal });
    } catch (error) {
      throw new OcrResourceError(
        abort.signal.aborted ? `The ${what} did not arrive in time.` : `The ${what} could not be fetched: ${String(error)}`,
      );
    }
    if (!response.ok) throw new OcrResourceError(`The ${what} could not be fetched: HTTP ${response.status}`);
    try {
      return await response.arrayBuffer();
    } catch (error) {
      throw new OcrResourceError(
        abort.signal.aborted ? `The ${what} did not arrive in time.` : `The ${what} could not be read: ${String(error)}`,
      );
    }
  } finally {
    clearTimeout(timer);
  }
}

// Entries are named by the resource's address, hashed: no address ever shapes a file name.
function cacheKey(io: ResourceIo, url: string): Promise<string> {
  return io.sha256Hex(new TextEncoder().encode(url).buffer as ArrayBuffer);
}

// A cache that fails is a cache without the entry: the resource is fetched instead.
async function fromCache(io: ResourceIo, key: string): Promise<CachedResource | null> {
  try {
    return await io.cache.read(key);
  } catch {
    return null;
  }
}

async function dropFromCache(io: ResourceIo, key: string): Promise<void> {
  await io.cache.remove(key).catch(() => {});
}

// Not waited for: the scan goes on while the bytes are written, and a failed write only means
// the next scan fetches again.
function keep(io: ResourceIo, key: string, bytes: ArrayBuffer, sha256: string): void {
  io.cache.write(key, bytes, sha256).catch(() => {});
}

async function checked(io: ResourceIo, what: string, url: string, expected: string | undefined): Promise<ArrayBuffer> {
  if (!expected) throw new OcrResourceError(`No digest is recorded for the ${what}.`);
  const wanted = expected.toLowerCase();
  const key = await cacheKey(io, url);
  const cached = await fromCache(io, key);
  if (cached) {
    if ((await io.sha256Hex(cached.bytes)) === wanted) return cached.bytes;
    await dropFromCache(io, key);
  }
  const bytes = await download(io, what, url);
  const actual = await io.sha256Hex(bytes);
  if (actual !== wanted) {
    throw new OcrResourceError(`The ${what} does not match its recorded digest.`);
  }
  keep(io, key, bytes, actual);
  return bytes;
}

function isGzip(bytes: ArrayBuffer): boolean {
  const head = new Uint8Array(bytes, 0, Math.min(2, bytes.byteLength));
  return head[0] === 0x1f && head[1] === 0x8b;
}

// A server may have sent the model with a gzip content encoding, which the fetch undid already.
async function uncompressedModel(io: ResourceIo, bytes: ArrayBuffer): Promise<ArrayBuffer> {
  if (!isGzip(bytes)) return bytes;
  try {
    return await io.gunzip(bytes);
  } catch (error) {
    throw new OcrResourceError(`The OCR language model could not be decompressed: ${String(error)}`);
  }
}

// Taken from the cache only when it matches the digest stored with it and decompresses; stored
// only once it has decompressed, so a broken download is not kept.
async function languageModel(io: ResourceIo, url: string): Promise<ArrayBuffer> {
  const key = await cacheKey(io, url);
  const cached = await fromCache(io, key);
  if (cached) {
    if ((await io.sha256Hex(cached.bytes)) === cached.sha256.toLowerCase()) {
      try {
        return await uncompressedModel(io, cached.bytes);
      } catch {
        // fetched again below
      }
    }
    await dropFromCache(io, key);
  }
  const bytes = await download(io, 'OCR language model', url);
  const model = await uncompressedModel(io, bytes);
  keep(io, key, bytes, await io.sha256Hex(bytes));
  return model;
}

export async function webGunzip(bytes: ArrayBuffer): Promise<ArrayBuffer> {
  const stream = new Response(bytes).body!.pipeThrough(new DecompressionStream('gzip'));
  return new Response(stream).arrayBuffer();
}

async function compiled(io: ResourceIo, bytes: ArrayBuffer): Promise<WebAssembly.Module> {
  try {
    return await io.compile(bytes);
  } catch (error) {
    throw new OcrResourceError(`The OCR engine could not be compiled: ${String(error)}`);
  }
}

export async function loadOcrResources(settings: OcrSettings, io: ResourceIo): Promise<OcrResources> {
  const core = `${folder(settings.coreUrl)}/${io.engineBuild}`;
  const loaderFile = `${io.engineBuild}.js`;
  const moduleFile = `${io.engineBuild}.wasm`;
  const [worker, loader, coreModule, model] = await Promise.all([
    checked(io, 'OCR worker script', settings.workerUrl, settings.workerSha256),
    checked(io, 'OCR engine loader', `${core}.js`, settings.engineSha256[loaderFile]),
    checked(io, 'OCR engine', `${core}.wasm`, settings.engineSha256[moduleFile]).then((bytes) => compiled(io, bytes)),
    languageModel(io, `${folder(settings.langUrl)}/eng.traineddata.gz`),
  ]);
  const urls: string[] = [];
  const blobUrl = (bytes: BlobPart, type: string) => {
    const url = io.createObjectURL(new Blob([bytes], { type }));
    urls.push(url);
    return url;
  };
  return {
    workerUrl: blobUrl(coreWorkerShimSource, 'text/javascript'),
    start: {
      workerUrl: blobUrl(worker, 'text/javascript'),
      coreLoaderUrl: blobUrl(loader, 'text/javascript'),
      coreModule,
    },
    langPath: `${blobUrl(model, 'application/octet-stream')}#`,
    dispose() {
      for (const url of urls.splice(0)) io.revokeObjectURL(url);
    },
  };
}

export function browserResourceIo(
  engineBuild: string,
  cache: ResourceCache = bridgeResourceCache(),
  timeoutMs = 60_000,
): ResourceIo {
  return {
    fetch: (url, init) => fetch(url, { ...init, cache: 'no-store', credentials: 'omit' }),
    sha256Hex: webSha256Hex,
    gunzip: webGunzip,
    compile: (bytes) => WebAssembly.compile(bytes),
    createObjectURL: (blob) => URL.createObjectURL(blob),
    revokeObjectURL: (url) => URL.revokeObjectURL(url),
    engineBuild,
    timeoutMs,
    cache,
  };
}
