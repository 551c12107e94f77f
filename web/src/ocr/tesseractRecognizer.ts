// Text recognition of one image with tesseract.js: a fresh worker per image, English model, block
// output (the line boxes come only with it), the worker ended afterwards whatever happened.
import { createWorker, type Worker as OcrWorker } from 'tesseract.js';
import type { OcrResources } from './ocrResources';

export type Recognize = (image: Blob) => Promise<unknown>;

export class RecognitionTimeout extends Error {
  constructor(ms: number) {
    super(`Text recognition did not finish within ${Math.round(ms / 1000)} s.`);
    this.name = 'RecognitionTimeout';
  }
}

// The library spawns its Web Worker inside createWorker and keeps it to itself until start-up
// succeeds; when start-up fails or never ends, that worker would live on. The spawn happens
// synchronously within the call, so the constructor is wrapped for exactly that call.
function startCapturingWorker(start: () => Promise<OcrWorker>): { ready: Promise<OcrWorker>; spawned: Worker[] } {
  const spawned: Worker[] = [];
  const Original = globalThis.Worker;
  class Capturing extends Original {
    constructor(url: string | URL, options?: WorkerOptions) {
      super(url, options);
      spawned.push(this);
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

export function tesseractRecognizer(resources: () => Promise<OcrResources>, timeoutMs = 180_000): Recognize {
  return async (image) => {
    const { workerUrl, corePath, langPath } = await resources();
    let failWith: (reason: unknown) => void = () => {};
    const failed = new Promise<never>((_, reject) => {
      failWith = reject;
    });
    let timer: ReturnType<typeof setTimeout> | undefined;
    const timedOut = new Promise<never>((_, reject) => {
      timer = setTimeout(() => reject(new RecognitionTimeout(timeoutMs)), timeoutMs);
    });
    // Either may settle after the race is over; that is not an unhandled failure.
    failed.catch(() => {});
    timedOut.catch(() => {});
    const { ready, spawned } = startCapturingWorker(() =>
      createWorker('eng', undefined, {
        workerPath: workerUrl,
        corePath,
        langPath,
        workerBlobURL: false,
        cacheMethod: 'none',
        gzip: true,
        logger: () => {},
        // Without a handler the library throws the worker's error from its message callback,
        // and a failed model load would leave createWorker pending for ever.
        errorHandler: (error: unknown) => failWith(error instanceof Error ? error : new Error(String(error))),
      }),
    );
    let worker: OcrWorker | null = null;
    try {
      worker = await Promise.race([ready, failed, timedOut]);
      const result = await Promise.race([worker.recognize(image, {}, { blocks: true }), failed, timedOut]);
      return result.data.blocks;
    } finally {
      clearTimeout(timer);
      ready.catch(() => {});
      if (worker) await worker.terminate().catch(() => {});
      for (const w of spawned) w.terminate();
    }
  };
}
