// One tesseract.js worker with the English model: started once, then given one image after
// another (block output: the line boxes come only with it), ended by terminate().
import { createWorker, type Worker as OcrWorker } from 'tesseract.js';
import { coreWorkerStartKey } from './coreWorkerShim';
import type { OcrResources } from './ocrResources';

export interface OcrEngine {
  // Resolves to the library's block list of the image.
  recognize(image: Blob): Promise<unknown>;
  terminate(): void;
}

export class RecognitionTimeout extends Error {
  constructor(what: string, ms: number) {
    super(`${what} did not finish within ${Math.round(ms / 1000)} s.`);
    this.name = 'RecognitionTimeout';
  }
}

// The library spawns its Web Worker inside createWorker and keeps it to itself until start-up
// succeeds; when start-up fails or never ends, that worker would live on. The spawn happens
// synchronously within the call, so the constructor is wrapped for exactly that call. The worker
// is sent `greeting` before any message of the library, and its script errors go to `onError`.
function startCapturingWorker(
  start: () => Promise<OcrWorker>,
  greeting: unknown,
  onError: (error: Error) => void,
): { ready: Promise<OcrWorker>; spawned: Worker[] } {
  const spawned: Worker[] = [];
  const Original = globalThis.Worker;
  class Capturing extends Original {
    constructor(url: string | URL, options?: WorkerOptions) {
      super(url, options);
      spawned.push(this);
      this.addEventListener('error', (event) => onError(new Error(`The OCR worker failed: ${event.message}`)));
      this.postMessage(greeting);
    }
  }
  globalThis.Worker = Capturing;
  let ready: Promise<OcrWorker>;
  try {
    ready = start();
  } finally {
    globalThis.Worker = Original;
  }
  return { ready, spawned };
}

function withTimeout<T>(work: Promise<T>, failed: Promise<never>, what: string, ms: number): Promise<T> {
  let timer: ReturnType<typeof setTimeout> | undefined;
  const timedOut = new Promise<never>((_, reject) => {
    timer = setTimeout(() => reject(new RecognitionTimeout(what, ms)), ms);
  });
  return Promise.race([work, failed, timedOut]).finally(() => clearTimeout(timer));
}

// timeoutMs bounds the start-up and each recognition. An engine whose start-up or recognition
// failed is of no further use: the caller terminates it.
export async function startTesseractEngine(resources: OcrResources, timeoutMs = 180_000): Promise<OcrEngine> {
  const { workerUrl, start, langPath } = resources;
  // The worker reports errors through this handler, whichever job they belong to; the latest
  // one fails whatever waits at the time.
  let failWith: (reason: unknown) => void = () => {};
  const nextFailure = () => {
    const failed = new Promise<never>((_, reject) => {
      failWith = reject;
    });
    failed.catch(() => {});
    return failed;
  };
  let failed = nextFailure();
  const { ready, spawned } = startCapturingWorker(
    () =>
      createWorker('eng', undefined, {
        workerPath: workerUrl,
        // The engine is already defined when the library's script asks for it (coreWorkerShim.ts).
        corePath: start.coreLoaderUrl,
        langPath,
        workerBlobURL: false,
        cacheMethod: 'none',
        // The model comes decompressed (see ocrResources.ts).
        gzip: false,
        logger: () => {},
        // Without a handler the library throws the worker's error from its message callback,
        // and a failed model load would leave createWorker pending for ever.
        errorHandler: (error: unknown) => failWith(error instanceof Error ? error : new Error(String(error))),
      }),
    { [coreWorkerStartKey]: start },
    (error) => failWith(error),
  );
  ready.catch(() => {});
  const terminate = (worker: OcrWorker | null) => {
    if (worker) void worker.terminate().catch(() => {});
    for (const w of spawned) w.terminate();
  };
  let worker: OcrWorker;
  try {
    worker = await withTimeout(ready, failed, 'The start of text recognition', timeoutMs);
  } catch (error) {
    terminate(null);
    throw error;
  }
  return {
    async recognize(image) {
      failed = nextFailure();
      const result = await withTimeout(
        worker.recognize(image, {}, { blocks: true, text: false }),
        failed,
        'Text recognition',
        timeoutMs,
      );
      return result.data.blocks;
    },
    terminate: () => terminate(worker),
  };
}
