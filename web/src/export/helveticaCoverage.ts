// What the PDF's built-in Helvetica can draw. jsPDF writes it in WinAnsi; a string holding any
// other character is written in a two-byte form that prints as junk, so such text is exported
// as a picture instead.

// WinAnsi's characters outside Latin-1.
const WIN_ANSI_EXTRAS = new Set(
  Array.from('€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ', (c) => c.charCodeAt(0)),
);

function drawable(code: number): boolean {
  if (code === 0x09 || code === 0x0a || code === 0x0d) return true;
  if (code >= 0x20 && code <= 0x7e) return true;
  if (code >= 0xa0 && code <= 0xff) return true;
  return WIN_ANSI_EXTRAS.has(code);
}

export function helveticaCanDraw(text: string): boolean {
  for (let i = 0; i < text.length; i++) {
    if (!drawable(text.charCodeAt(i))) return false;
  }
  return true;
}
