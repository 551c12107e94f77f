// Scripts that the PDF's built-in Helvetica cannot draw: such text is exported as a picture.

const RANGES: ReadonlyArray<readonly [number, number]> = [
  [0x0400, 0x04ff], // Cyrillic
  [0x4e00, 0x9fff], // CJK unified ideographs
  [0xac00, 0xd7af], // Hangul syllables
  [0x0600, 0x06ff], // Arabic
  [0x0900, 0x097f], // Devanagari
  [0x0e00, 0x0e7f], // Thai
];

export function hasComplexScript(text: string): boolean {
  // Every range lies in the Basic Multilingual Plane, so UTF-16 code units are enough:
  // surrogate halves (emoji and the like) fall outside all of them.
  for (let i = 0; i < text.length; i++) {
    const c = text.charCodeAt(i);
    for (const [lo, hi] of RANGES) {
      if (c >= lo && c <= hi) return true;
    }
  }
  return false;
}
