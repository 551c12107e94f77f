// Writes a failure on the console under a scope. Never throws: it runs inside catch blocks.

function textOf(value: unknown): string {
  try {
    return String(value);
  } catch {
    // Objects without a prototype or with a throwing toString.
    try {
      return Object.prototype.toString.call(value);
    } catch {
      return '';
    }
  }
}

export function describeError(error: unknown): { message: string; stack: string } {
  if (error instanceof Error) {
    let message = '';
    let stack = '';
    try {
      message = textOf(error.message);
    } catch {
      message = '';
    }
    try {
      stack = typeof error.stack === 'string' ? error.stack : '';
    } catch {
      stack = '';
    }
    return { message, stack };
  }
  return { message: textOf(error), stack: '' };
}

export function logError(scope: string, error: unknown): void {
  try {
    const { message, stack } = describeError(error);
    console.error(`[${scope}]`, message, stack);
  } catch {
    // The console itself may be gone; there is nowhere left to report to.
  }
}
