import { createHash } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { defineConfig } from 'vite';
import react from '@vitejs/plugin-react';
import tailwindcss from '@tailwindcss/vite';

const webDir = fileURLToPath(new URL('.', import.meta.url));

// The OCR library's worker script, engine and English model are fetched at run time, from
// locations chosen at build time; the page runs the worker script and the engine only when
// their SHA-256 matches the digests taken here from the installed npm packages.
const ocrVersion = '7.0.0';
const ocrDefaults = {
  workerUrl: `https://cdn.jsdelivr.net/npm/tesseract.js@${ocrVersion}/dist/worker.min.js`,
  coreUrl: `https://cdn.jsdelivr.net/npm/tesseract.js-core@${ocrVersion}`,
  langUrl: 'https://cdn.jsdelivr.net/npm/@tesseract.js-data/eng/4.0.0_best_int',
};
// The engine builds the worker would choose between (LSTM only, the library's default mode): each
// a loader script and its WebAssembly module, which the page compiles once for all OCR workers.
const ocrEngineFiles = ['tesseract-core-lstm', 'tesseract-core-simd-lstm', 'tesseract-core-relaxedsimd-lstm'].flatMap(
  (build) => [`${build}.js`, `${build}.wasm`],
);

function packageFile(rel: string): string {
  return `${webDir}node_modules/${rel}`;
}

function sha256Hex(rel: string): string {
  return createHash('sha256').update(readFileSync(packageFile(rel))).digest('hex');
}

function requireVersion(pkg: string): void {
  const { version } = JSON.parse(readFileSync(packageFile(`${pkg}/package.json`), 'utf8')) as { version: string };
  if (version !== ocrVersion) {
    throw new Error(`${pkg} ${version} is installed; the OCR digests must come from ${ocrVersion}`);
  }
}

function ocrSettings() {
  requireVersion('tesseract.js');
  requireVersion('tesseract.js-core');
  const env = (name: string, fallback: string) => {
    const value = process.env[name];
    return value && value.trim() !== '' ? value.trim() : fallback;
  };
  return {
    workerUrl: env('VITE_OCR_WORKER_URL', ocrDefaults.workerUrl),
    coreUrl: env('VITE_OCR_CORE_URL', ocrDefaults.coreUrl),
    langUrl: env('VITE_OCR_LANG_URL', ocrDefaults.langUrl),
    workerSha256: sha256Hex('tesseract.js/dist/worker.min.js'),
    engineSha256: Object.fromEntries(
      ocrEngineFiles.map((file) => [file, sha256Hex(`tesseract.js-core/${file}`)]),
    ),
  };
}

export default defineConfig({
  plugins: [react(), tailwindcss()],
  base: './',
  clearScreen: false,
  // The page reads the personal-data table that the backend embeds too.
  server: { port: 1420, strictPort: true, fs: { allow: [webDir, `${webDir}../native/scrub/pii_labels.json`] } },
  define: {
    __VANTREL_OCR__: JSON.stringify(ocrSettings()),
  },
  build: {
    outDir: 'dist',
    emptyOutDir: true,
    target: 'es2022',
    chunkSizeWarningLimit: 4096,
  },
});
