import { describe, expect, it } from 'vitest';
import { imageTypeForPath } from './imageType';

describe('imageTypeForPath', () => {
  it.each([
    ['/home/me/scan.png', 'image/png'],
    ['C:\\Users\\me\\SCAN.PNG', 'image/png'],
    ['/home/me/scan.webp', 'image/webp'],
    ['/home/me/scan.WebP', 'image/webp'],
    ['/home/me/scan.jpg', 'image/jpeg'],
    ['/home/me/scan.JPEG', 'image/jpeg'],
    // Only the text after the last dot counts.
    ['/home/me/scan.png.jpg', 'image/jpeg'],
    ['/home/me/scan.jpg.png', 'image/png'],
    ['/home/me/scan', 'image/jpeg'],
  ])('%s -> %s', (path, type) => {
    expect(imageTypeForPath(path)).toBe(type);
  });
});
