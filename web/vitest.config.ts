import { defineConfig } from 'vitest/config';
import react from '@vitejs/plugin-react';

// Page logic under jsdom.
export default defineConfig({
  plugins: [react()],
  test: {
    environment: 'jsdom',
    include: ['src/**/*.test.ts', 'src/**/*.test.tsx', 'tools/**/*.test.ts'],
  },
});
