import { describe, expect, it } from 'vitest';
import { PoolClosed, poolSize, recognizerPool } from './recognizerPool';
import type { OcrEngine } from './tesseractEngine';

interface Deferred<T> {
  promise: Promise<T>;
  resolve(value: T): void;
  reject(reason: unknown): void;
}
function deferred<T>(): Deferred<T> {
  let resolve!: (value: T) => void;
  let reject!: (reason: unknown) => void;
  const promise = new Promise<T>((res, rej) => {
    resolve = res;
    reject = rej;
  });
  return { promise, resolve, reject };
}

const tick = () => new Promise((resolve) => setTimeout(resolve, 0));
const image = (name: string) => new Blob([name]);

// Engines whose starts and recognitions the test settles by hand.
function fakeEngines() {
  const starts: Deferred<OcrEngine>[] = [];
  const running: { engine: number; image: string; done: Deferred<unknown> }[] = [];
  const terminated: number[] = [];
  let busy = 0;
  let maxBusy = 0;
  const start = () => {
    const d = deferred<OcrEngine>();
    starts.push(d);
    return d.promise;
  };
  const engine = (id: number): OcrEngine => ({
    async recognize(blob) {
      const done = deferred<unknown>();
      running.push({ engine: id, image: await blob.text(), done });
      busy++;
      maxBusy = Math.max(maxBusy, busy);
      try {
        return await done.promise;
      } finally {
        busy--;
      }
    },
    terminate: () => terminated.push(id),
  });
  const next = (image: string) => running.find((r) => r.image === image)!;
  return { start, starts, engine, running, terminated, next, maxBusy: () => maxBusy };
}

describe('recognizerPool', () => {
  it('starts at most `size` engines, each once, and settles every image with its own result', async () => {
    const f = fakeEngines();
    const pool = recognizerPool(f.start, 3);
    const names = Array.from({ length: 7 }, (_, i) => `p${i + 1}`);
    const results = names.map((n) => pool.recognize(image(n)));
    await tick();
    expect(f.starts).toHaveLength(3);
    f.starts.forEach((s, i) => s.resolve(f.engine(i)));
    await tick();
    // Taken in the order they were handed in; later ones finish first.
    expect(f.running.map((r) => r.image)).toEqual(['p1', 'p2', 'p3']);
    for (const n of ['p3', 'p2', 'p1', 'p6', 'p4', 'p5', 'p7']) {
      for (let i = 0; i < 5 && !f.running.some((r) => r.image === n); i++) await tick();
      f.next(n).done.resolve(`lines of ${n}`);
      await tick();
    }
    await expect(Promise.all(results)).resolves.toEqual(names.map((n) => `lines of ${n}`));
    expect(f.starts).toHaveLength(3);
    expect(f.maxBusy()).toBe(3);
    pool.close();
    expect(f.terminated.sort()).toEqual([0, 1, 2]);
  });

  it('starts one engine for one image', async () => {
    const f = fakeEngines();
    const pool = recognizerPool(f.start, 4);
    const result = pool.recognize(image('only'));
    await tick();
    expect(f.starts).toHaveLength(1);
    f.starts[0].resolve(f.engine(0));
    await tick();
    f.next('only').done.resolve('lines');
    await expect(result).resolves.toBe('lines');
  });

  it('warm() starts one engine ahead of the images, which the first image then takes', async () => {
    const f = fakeEngines();
    const pool = recognizerPool(f.start, 2);
    pool.warm();
    pool.warm();
    await tick();
    expect(f.starts).toHaveLength(1);
    f.starts[0].resolve(f.engine(0));
    await tick();
    const first = pool.recognize(image('p1'));
    await tick();
    expect(f.starts).toHaveLength(1);
    expect(f.next('p1').engine).toBe(0);
    // A second image while the first is recognised starts the second engine.
    const second = pool.recognize(image('p2'));
    await tick();
    expect(f.starts).toHaveLength(2);
    f.next('p1').done.resolve('lines 1');
    await tick();
    f.next('p2').done.resolve('lines 2');
    await expect(Promise.all([first, second])).resolves.toEqual(['lines 1', 'lines 2']);
  });

  it('a failed warm start fails nothing; the first image starts another engine', async () => {
    const f = fakeEngines();
    const pool = recognizerPool(f.start, 2);
    pool.warm();
    await tick();
    f.starts[0].reject(new Error('offline'));
    await tick();
    const result = pool.recognize(image('p1'));
    await tick();
    expect(f.starts).toHaveLength(2);
    f.starts[1].resolve(f.engine(1));
    await tick();
    f.next('p1').done.resolve('lines');
    await expect(result).resolves.toBe('lines');
  });

  it('close() ends an engine that warm() was still starting', async () => {
    const f = fakeEngines();
    const pool = recognizerPool(f.start, 2);
    pool.warm();
    await tick();
    pool.close();
    pool.warm();
    f.starts[0].resolve(f.engine(0));
    await tick();
    expect(f.starts).toHaveLength(1);
    expect(f.terminated).toEqual([0]);
  });

  it('fails the waiting images with the reason when no engine can start', async () => {
    const f = fakeEngines();
    const pool = recognizerPool(f.start, 2);
    const results = ['a', 'b', 'c'].map((n) => pool.recognize(image(n)));
    results.forEach((r) => r.catch(() => {}));
    await tick();
    f.starts[0].reject(new Error('digest mismatch'));
    await tick();
    // The other start is still under way and could take them all.
    f.starts[1].reject(new Error('digest mismatch'));
    for (const r of results) await expect(r).rejects.toThrow('digest mismatch');
  });

  it('fails only the image whose recognition failed, and never reuses that engine', async () => {
    const f = fakeEngines();
    const pool = recognizerPool(f.start, 1);
    const bad = pool.recognize(image('bad'));
    const good = pool.recognize(image('good'));
    await tick();
    f.starts[0].resolve(f.engine(0));
    await tick();
    f.next('bad').done.reject(new Error('worker crashed'));
    await expect(bad).rejects.toThrow('worker crashed');
    expect(f.terminated).toEqual([0]);
    await tick();
    expect(f.starts).toHaveLength(2);
    f.starts[1].resolve(f.engine(1));
    await tick();
    expect(f.next('good').engine).toBe(1);
    f.next('good').done.resolve('lines');
    await expect(good).resolves.toBe('lines');
  });

  it('close() fails running and waiting images and ends every engine, also one still starting', async () => {
    const f = fakeEngines();
    const pool = recognizerPool(f.start, 2);
    const results = ['a', 'b', 'c'].map((n) => pool.recognize(image(n)));
    await tick();
    f.starts[0].resolve(f.engine(0));
    await tick();
    expect(f.running.map((r) => r.image)).toEqual(['a']);
    pool.close();
    for (const r of results) await expect(r).rejects.toBeInstanceOf(PoolClosed);
    expect(f.terminated).toEqual([0]);
    f.starts[1].resolve(f.engine(1));
    await tick();
    expect(f.terminated).toEqual([0, 1]);
    // A result that arrives after the close changes nothing.
    f.next('a').done.resolve('late');
    await expect(pool.recognize(image('d'))).rejects.toBeInstanceOf(PoolClosed);
  });
});

describe('poolSize', () => {
  it.each([
    [undefined, 2],
    [0, 2],
    [1, 2],
    [2, 2],
    [3, 3],
    [8, 4],
  ])('%s cores reported -> %i engines', (cores, size) => {
    expect(poolSize(cores)).toBe(size);
  });
});
