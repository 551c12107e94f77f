// The script each OCR worker starts with. Its first message brings the engine's module, compiled
// once by the page, and the checked loader and worker scripts; it wraps the loader's TesseractCore
// so that the engine instantiates that module rather than compiling a copy of its own, then runs
// the library's worker script, which takes every later message. Instances of one module share its
// compiled and optimised code, so the workers of an intake pay for it once.
export interface CoreWorkerStart {
  workerUrl: string;
  coreLoaderUrl: string;
  coreModule: WebAssembly.Module;
}

export const coreWorkerStartKey = 'vantrelOcrStart';

export const coreWorkerShimSource = `'use strict';
self.onmessage = function (event) {
  var start = event.data && event.data.${coreWorkerStartKey};
  if (!start) throw new Error('The OCR worker got no engine.');
  self.onmessage = null;
  importScripts(start.coreLoaderUrl);
  var Core = self.TesseractCore;
  self.TesseractCore = function (options) {
    return Core(Object.assign({}, options, {
      instantiateWasm: function (imports, done) {
        WebAssembly.instantiate(start.coreModule, imports).then(
          function (instance) { done(instance, start.coreModule); },
          function (error) { setTimeout(function () { throw error; }); });
        return {};
      }
    }));
  };
  importScripts(start.workerUrl);
};
`;
