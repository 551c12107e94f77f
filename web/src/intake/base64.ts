// Base64 text to bytes, in the two tolerances the PDF routines use.

export class Base64Error extends Error {
  constructor(message: string) {
    super(message);
    this.name = 'Base64Error';
  }
}

function decode(text: string): Uint8Array {
  let binary: string;
  try {
    binary = atob(text);
  } catch (error) {
    throw new Base64Error(`Failed to decode base64: ${error instanceof Error ? error.message : String(error)}`);
  }
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; i++) bytes[i] = binary.charCodeAt(i);
  return bytes;
}

// Drops every character outside the base64 alphabet (line breaks, stray prefixes' punctuation).
export function decodeBase64Lenient(text: string): Uint8Array {
  return decode(text.replace(/[^A-Za-z0-9+/=]/g, ''));
}

// Drops white space only.
export function decodeBase64IgnoringSpace(text: string): Uint8Array {
  return decode(text.replace(/\s/g, ''));
}

// The base64 part of a data URL: the text after its first comma.
export function dataUrlPayload(dataUrl: string): string {
  const comma = dataUrl.indexOf(',');
  return comma < 0 ? '' : dataUrl.slice(comma + 1);
}
