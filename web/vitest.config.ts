import { defineConfig } from 'vitest/config';
import react from '@vitejs/plugin-react';

// Page logic under jsdom.
export default defineConfig({
  plugins: [react()],
  test: {
    environment: 'jsdom',
    include: ['src/**/*.test.ts', 'src/**/*.test.tsx', 'tools/**/*.test.ts'],
    // A guard against hangs only: the first scan of a file compiles the whole label table, which
    // takes seconds on a loaded machine.
    testTimeout: 20_000,
  },
});
