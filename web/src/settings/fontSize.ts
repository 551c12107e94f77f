// The base font size setting: how a stored value is read and how the buttons move it.

export const FONT_SIZE_STORAGE_KEY = 'vantrel_font_size';
export const MIN_FONT_SIZE = 14;
export const MAX_FONT_SIZE = 24;
export const DEFAULT_FONT_SIZE = 16;
const STEP = 2;

function clamp(n: number): number {
  return Math.min(MAX_FONT_SIZE, Math.max(MIN_FONT_SIZE, n));
}

// Leading blanks, an optional sign, digits up to the first other character; nothing readable
// counts as no value.
export function parseStoredFontSize(stored: string | null | undefined): number {
  if (typeof stored !== 'string' || stored === '') return DEFAULT_FONT_SIZE;
  const match = /^\s*([+-]?\d+)/.exec(stored);
  if (!match) return DEFAULT_FONT_SIZE;
  return clamp(Number(match[1]));
}

export function decreaseFontSize(size: number): number {
  return Math.max(MIN_FONT_SIZE, size - STEP);
}

export function increaseFontSize(size: number): number {
  return Math.min(MAX_FONT_SIZE, size + STEP);
}

export function canDecrease(size: number): boolean {
  return size > MIN_FONT_SIZE;
}

export function canIncrease(size: number): boolean {
  return size < MAX_FONT_SIZE;
}
