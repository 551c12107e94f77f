// Fetches the OCR worker script, engine and English model, checks the two scripts against their
// recorded SHA-256 and hands all three over as blob: URLs, so the OCR worker only ever runs
// checked bytes. The model is decompressed here, once, rather than by each OCR worker in script.
// Nothing is stored beyond the life of the returned object.
import type { OcrSettings } from './ocrSettings';

export interface OcrResources {
  workerUrl: string;
  // Ends in "#.js": the library loads a path ending in "js" as the engine file itself.
  corePath: string;
  // A folder-like path: the library appends "/eng.traineddata", which stays in the fragment.
  // The model behind it is not compressed.
  langPath: string;
  dispose(): void;
}

export interface ResourceIo {
  fetch(url: string, init: { signal: AbortSignal }): Promise<Response>;
  sha256Hex(bytes: ArrayBuffer): Promise<string>;
  gunzip(bytes: ArrayBuffer): Promise<ArrayBuffer>;
  createObjectURL(blob: Blob): string;
  revokeObjectURL(url: string): void;
  // Engine build for this web view (see wasmFeatures.ts).
  engineFile: string;
  // Limit for each download.
  timeoutMs: number;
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

async function checked(io: ResourceIo, what: string, url: string, expected: string | undefined): Promise<ArrayBuffer> {
  if (!expected) throw new OcrResourceError(`No digest is recorded for the ${what}.`);
  const bytes = await download(io, what, url);
  const actual = await io.sha256Hex(bytes);
  if (actual !== expected.toLowerCase()) {
    throw new OcrResourceError(`The ${what} does not match its recorded digest.`);
  }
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

export async function webGunzip(bytes: ArrayBuffer): Promise<ArrayBuffer> {
  const stream = new Response(bytes).body!.pipeThrough(new DecompressionStream('gzip'));
  return new Response(stream).arrayBuffer();
}

export async function loadOcrResources(settings: OcrSettings, io: ResourceIo): Promise<OcrResources> {
  const engine = io.engineFile;
  const [worker, core, model] = await Promise.all([
    checked(io, 'OCR worker script', settings.workerUrl, settings.workerSha256),
    checked(io, 'OCR engine', `${folder(settings.coreUrl)}/${engine}`, settings.engineSha256[engine]),
    download(io, 'OCR language model', `${folder(settings.langUrl)}/eng.traineddata.gz`).then((bytes) =>
      uncompressedModel(io, bytes),
    ),
  ]);
  const urls: string[] = [];
  const blobUrl = (bytes: ArrayBuffer, type: string) => {
    const url = io.createObjectURL(new Blob([bytes], { type }));
    urls.push(url);
    return url;
  };
  return {
    workerUrl: blobUrl(worker, 'text/javascript'),
    corePath: `${blobUrl(core, 'text/javascript')}#.js`,
    langPath: `${blobUrl(model, 'application/octet-stream')}#`,
    dispose() {
      for (const url of urls.splice(0)) io.revokeObjectURL(url);
    },
  };
}

export function browserResourceIo(engineFile: string, timeoutMs = 60_000): ResourceIo {
  return {
    fetch: (url, init) => fetch(url, { ...init, cache: 'no-store', credentials: 'omit' }),
    sha256Hex: webSha256Hex,
    gunzip: webGunzip,
    createObjectURL: (blob) => URL.createObjectURL(blob),
    revokeObjectURL: (url) => URL.revokeObjectURL(url),
    engineFile,
    timeoutMs,
  };
}
