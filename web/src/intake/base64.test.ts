import { describe, expect, it } from 'vitest';
import { dataUrlPayload, decodeBase64IgnoringSpace, decodeBase64Lenient } from './base64';

const bytes = (b: Uint8Array) => Array.from(b);

describe('base64 decoding', () => {
  it('page rendering drops everything outside the alphabet, text extraction only white space', () => {
    const wrapped = 'JVBE\r\nRi0x\nLjQ=';
    expect(bytes(decodeBase64Lenient(wrapped))).toEqual(bytes(new TextEncoder().encode('%PDF-1.4')));
    expect(bytes(decodeBase64IgnoringSpace(wrapped))).toEqual(bytes(new TextEncoder().encode('%PDF-1.4')));
    expect(bytes(decodeBase64Lenient('JVBE*Ri0x-LjQ='))).toEqual(bytes(new TextEncoder().encode('%PDF-1.4')));
    expect(() => decodeBase64IgnoringSpace('JVBE*Ri0x-LjQ=')).toThrow(/^Failed to decode base64: /);
  });

  it('fails with the decoder message on a broken length', () => {
    expect(() => decodeBase64Lenient('abcde')).toThrow(/^Failed to decode base64: ./);
  });

  it('takes the payload after the first comma of a data URL', () => {
    expect(dataUrlPayload('data:image/png;base64,AAA,B')).toBe('AAA,B');
    expect(dataUrlPayload('data:,')).toBe('');
  });
});
