import("./worker-Zz.mjs");console.log("main module");
