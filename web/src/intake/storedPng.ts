// The pixels of an opaque image as a PNG whose deflate stream stores the rows as they are. The
// OCR engine reads it with a copy per row, where a compressed PNG costs the page its compression
// and the engine its inflation, and a PPM is read pixel by pixel.
const signature = [137, 80, 78, 71, 13, 10, 26, 10];
// Largest payload of one stored deflate block.
const maxStored = 65535;

const crcTable = (() => {
  const table = new Uint32Array(256);
  for (let n = 0; n < 256; n++) {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    table[n] = c >>> 0;
  }
  return table;
})();

function crc32(bytes: Uint8Array, from: number, to: number): number {
  let crc = 0xffffffff;
  for (let i = from; i < to; i++) crc = crcTable[(crc ^ bytes[i]) & 0xff] ^ (crc >>> 8);
  return (crc ^ 0xffffffff) >>> 0;
}

function adler32(bytes: Uint8Array, from: number, to: number): number {
  let a = 1;
  let b = 0;
  // 5552 bytes keep both sums below 2^32 between reductions.
  for (let start = from; start < to; start += 5552) {
    const end = Math.min(to, start + 5552);
    for (let i = start; i < end; i++) {
      a += bytes[i];
      b += a;
    }
    a %= 65521;
    b %= 65521;
  }
  return ((b << 16) | a) >>> 0;
}

export function storedPngOf(rgba: Uint8ClampedArray, width: number, height: number): Blob {
  if (width <= 0 || height <= 0 || rgba.length !== width * height * 4) {
    throw new RangeError(`Expected ${width}x${height} RGBA pixels.`);
  }
  const rowBytes = 1 + width * 3; // filter byte "none", then RGB
  const raw = new Uint8Array(rowBytes * height);
  // The alpha byte is dropped: the image is opaque.
  for (let y = 0, i = 0; y < height; y++) {
    let o = y * rowBytes + 1;
    for (let x = 0; x < width; x++, i += 4, o += 3) {
      raw[o] = rgba[i];
      raw[o + 1] = rgba[i + 1];
      raw[o + 2] = rgba[i + 2];
    }
  }
  const blocks = Math.ceil(raw.length / maxStored);
  const idatLength = 2 + blocks * 5 + raw.length + 4;
  const out = new Uint8Array(signature.length + (12 + 13) + (12 + idatLength) + 12);
  const view = new DataView(out.buffer);
  let at = 0;
  out.set(signature, at);
  at += signature.length;
  const chunk = (type: string, length: number, body: (start: number) => void) => {
    view.setUint32(at, length);
    for (let i = 0; i < 4; i++) out[at + 4 + i] = type.charCodeAt(i);
    body(at + 8);
    view.setUint32(at + 8 + length, crc32(out, at + 4, at + 8 + length));
    at += 12 + length;
  };
  chunk('IHDR', 13, (s) => {
    view.setUint32(s, width);
    view.setUint32(s + 4, height);
    out.set([8, 2, 0, 0, 0], s + 8); // 8 bits, RGB, deflate, adaptive filters, no interlace
  });
  chunk('IDAT', idatLength, (s) => {
    out[s] = 0x78; // zlib: deflate, 32 KiB window
    out[s + 1] = 0x01; // no dictionary, fastest; header checksum
    let o = s + 2;
    for (let from = 0; from < raw.length; from += maxStored) {
      const size = Math.min(maxStored, raw.length - from);
      out[o] = from + size >= raw.length ? 1 : 0; // last block?, stored
      view.setUint16(o + 1, size, true);
      view.setUint16(o + 3, ~size & 0xffff, true);
      out.set(raw.subarray(from, from + size), o + 5);
      o += 5 + size;
    }
    view.setUint32(o, adler32(raw, 0, raw.length));
  });
  chunk('IEND', 0, () => {});
  return new Blob([out], { type: 'image/png' });
}
