#!/usr/bin/env bash
# Installs what is missing, builds, then runs every test layer:
# C++ (ctest, desktop end-to-end included), fuzz targets (libFuzzer, when clang is
# there), page types (tsc), page logic (vitest), page in Chromium (vitest + playwright-core).
#   ./test.sh             everything
#   ./test.sh --sanitize  the C++ tests, desktop end-to-end included, built with address and
#                         undefined-behaviour sanitizers into build-asan/
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
set -e
"$here/tools/install_deps.sh"

if [[ ${1:-} == --sanitize ]]; then
  if [[ ! -f $here/build-asan/build.ninja ]]; then
    cmake -S "$here" -B "$here/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVANTREL_SANITIZE=ON
  fi
  cmake --build "$here/build-asan" --parallel "$(nproc)"
  cd "$here/build-asan"
  exec ctest --output-on-failure --timeout 900 -j "$(nproc)"
fi

"$here/tools/build.sh"
set +e

status=0
echo "== C++ tests (ctest)"
(cd "$here/build" && ctest --output-on-failure --timeout 600 -j "$(nproc)") || status=1

echo "== fuzz targets (libFuzzer, 20 s each)"
"$here/tools/fuzz.sh" 20 || status=1

echo "== page types (tsc)"
(cd "$here/web" && npx tsc --noEmit -p .) || status=1

echo "== page logic (vitest)"
(cd "$here/web" && npx vitest run) || status=1

echo "== page in Chromium (vitest + playwright-core)"
(cd "$here/web" && VANTREL_WEB_DIST="$here/build/web-dist" npx vitest run --config vitest.browser.config.ts) || status=1

exit $status
