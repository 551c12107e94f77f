import { describe, expect, it } from 'vitest';
import { identifierSpans } from './identifierShapes';

// Each number once with its check digit right, and once with one digit changed.
describe('identifierSpans', () => {
  it.each([
    ['NHS number', '943 476 5919', '943 476 5918'],
    ['CHI number', '0101501234', '0101501235'],
    ['French NIR', '1 85 05 78 006 084 91', '1 85 05 78 006 084 92'],
    ['CPF', '123.456.789-09', '123.456.789-08'],
    ['Cartão SUS', '898 0012 3456 7891', '898 0012 3456 7892'],
    ['Aadhaar', '2341 2341 2346', '2341 2341 2345'],
    ['Chinese identity number', '11010519491231002X', '110105194912310021'],
    ['Taiwan identity card', 'A123456789', 'A123456788'],
    ['Taiwan resident certificate', 'F912345678', 'F912345679'],
    ['Taiwan resident certificate, old', 'AC01234567', 'AC01234568'],
    ['HKID', 'A123456(3)', 'A123456(4)'],
    ['DNI', '12345678Z', '12345678A'],
    ['NIE', 'X1234567L', 'X1234567A'],
    ['Mexican NSS', '12345678903', '12345678904'],
  ])('%s', (_, valid, invalid) => {
    expect(identifierSpans(`ID ${valid} ok`)).toContainEqual([3, 3 + valid.length]);
    expect(identifierSpans(`ID ${invalid} ok`).some(([s, e]) => s === 3 && e === 3 + invalid.length)).toBe(false);
  });

  it.each([
    ['CURP', 'GODE561231HDFRRN09'],
    ['ABHA', '91-1234-5678-9012'],
    ['RG', '35.041.528-6'],
  ])('%s by its layout', (_, id) => {
    expect(identifierSpans(`x ${id}`)).toContainEqual([2, 2 + id.length]);
  });

  it.each(['Hemoglobin 13.5 g/dL 12.0-16.0', 'Leucócitos 9844 /mm³ 4000 a 10000', 'Lote 2024-11-03 10:12', 'x10^9/L 150 - 400'])(
    'finds nothing in %j',
    (line) => {
      expect(identifierSpans(line)).toEqual([]);
    },
  );
});
