// Standard, padded base64 of a byte buffer, for handing the PDF to the backend.

export const BASE64_PIECE_BYTES = 8192;

export function bytesToBase64(bytes: Uint8Array): string {
  // Turning bytes into a binary string one piece at a time keeps each conversion step small;
  // the whole string is encoded once at the end so no padding lands between pieces.
  const parts: string[] = [];
  for (let start = 0; start < bytes.length; start += BASE64_PIECE_BYTES) {
    const piece = bytes.subarray(start, start + BASE64_PIECE_BYTES);
    parts.push(String.fromCharCode.apply(null, piece as unknown as number[]));
  }
  return btoa(parts.join(''));
}
