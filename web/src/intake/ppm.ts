// The pixels of an opaque image as a binary PPM (P6). The OCR engine reads it as it is, where a
// PNG would be compressed here and inflated again there, for the same pixels.
export function ppmOf(rgba: Uint8ClampedArray, width: number, height: number): Blob {
  if (rgba.length !== width * height * 4) throw new RangeError(`Expected ${width}x${height} RGBA pixels.`);
  const head = new TextEncoder().encode(`P6\n${width} ${height}\n255\n`);
  const out = new Uint8Array(head.length + width * height * 3);
  out.set(head);
  // The alpha byte is dropped: the image is opaque.
  for (let i = 0, o = head.length; i < rgba.length; i += 4, o += 3) {
    out[o] = rgba[i];
    out[o + 1] = rgba[i + 1];
    out[o + 2] = rgba[i + 2];
  }
  return new Blob([out], { type: 'image/x-portable-pixmap' });
}
