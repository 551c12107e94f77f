// The patterns of the privacy scan. Plain (non-unicode) expressions on purpose: \d and \b are
// ASCII-only here. None is global, so matching keeps no state between lines.

export const labelPatterns: readonly RegExp[] = [
  /patient\s*[:\-]/i,
  /patient\s*name/i,
  /full\s*name/i,
  /name\s*[:\-]/i,
  /dob\s*[:\-]/i,
  /date\s*of\s*birth\s*[:\-]/i,
  /patient\s*id/i,
  /phone\s*[:\-]/i,
  /address\s*[:\-]/i,
  /street\s*[:\-]/i,
  /city\s*[:\-]/i,
  /zip\s*[:\-]/i,
  /postal\s*code\s*[:\-]/i,
  /姓名\s*[:：\-]/,
  /出生日期\s*[:：\-]/,
  /地址\s*[:：\-]/,
  /身分證/,
  /身份证/,
  /nombre\s*[:\-]/i,
  /fecha\s*de\s*nacimiento/i,
];

export const datePatterns: readonly RegExp[] = [
  /\b\d{1,2}[/\-]\d{1,2}[/\-]\d{2,4}\b/,
  /\b\d{4}[/\-]\d{2}[/\-]\d{2}\b/,
];
