// The OCR engines of one intake: started when images wait and fewer than `size` run, each
// started once and given image after image, all ended by close(). Images are taken in the order
// they were handed in; each promise settles with its own image's result.
import type { OcrEngine } from './tesseractEngine';

export interface RecognizerPool {
  recognize(image: Blob): Promise<unknown>;
  // Starts one engine before any image waits, when none runs or starts yet; a failed start here
  // fails nothing, and the first image starts another.
  warm(): void;
  // Ends every engine; images still waiting or being recognised fail.
  close(): void;
}

export class PoolClosed extends Error {
  constructor() {
    super('Text recognition was stopped.');
    this.name = 'PoolClosed';
  }
}

interface Job {
  image: Blob;
  resolve(value: unknown): void;
  reject(reason: unknown): void;
}

// At least two engines, at most one per core the web view reports, and never more than `cap`:
// each engine holds a heap of its own.
export function poolSize(cores: number | undefined, cap = 4): number {
  return Math.max(2, Math.min(cap, Number.isFinite(cores) && cores! > 0 ? Math.floor(cores!) : 2));
}

export function recognizerPool(startEngine: () => Promise<OcrEngine>, size: number): RecognizerPool {
  const waiting: Job[] = [];
  const idle: OcrEngine[] = [];
  // Every started engine, with the image it is working on.
  const live = new Map<OcrEngine, Job | null>();
  let starting = 0;
  let closed = false;

  const retire = (engine: OcrEngine) => {
    live.delete(engine);
    engine.terminate();
  };

  const run = (engine: OcrEngine, job: Job) => {
    live.set(engine, job);
    engine.recognize(job.image).then(
      (result) => {
        if (closed) return;
        job.resolve(result);
        live.set(engine, null);
        idle.push(engine);
        dispatch();
      },
      (error) => {
        if (closed) return;
        // An engine that failed may be in any state: it is not given another image.
        retire(engine);
        job.reject(error);
        dispatch();
      },
    );
  };

  const start = () => {
    starting++;
    Promise.resolve().then(startEngine).then(
      (engine) => {
        starting--;
        if (closed) {
          engine.terminate();
          return;
        }
        live.set(engine, null);
        idle.push(engine);
        dispatch();
      },
      (error) => {
        starting--;
        // With no engine left to take them, the waiting images fail with the reason.
        if (!closed && live.size === 0 && starting === 0) {
          for (const job of waiting.splice(0)) job.reject(error);
        }
      },
    );
  };

  function dispatch() {
    if (closed) return;
    while (waiting.length > 0 && idle.length > 0) run(idle.shift()!, waiting.shift()!);
    while (waiting.length > starting && live.size + starting < size) start();
  }

  return {
    recognize(image) {
      if (closed) return Promise.reject(new PoolClosed());
      return new Promise((resolve, reject) => {
        waiting.push({ image, resolve, reject });
        dispatch();
      });
    },
    warm() {
      if (!closed && live.size + starting === 0) start();
    },
    close() {
      if (closed) return;
      closed = true;
      const unfinished = [...waiting.splice(0), ...[...live.values()].filter((job): job is Job => job !== null)];
      idle.length = 0;
      for (const engine of [...live.keys()]) retire(engine);
      for (const job of unfinished) job.reject(new PoolClosed());
    },
  };
}
