#!/usr/bin/env bash
# Builds and runs the start-up benchmark in its own build folder.
#   bench/startup/run.sh [runs] [app-executable]
# The app defaults to the build's vantrel, or the shell's fixture app when that is not built.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${VANTREL_BENCH_BUILD:-$here/build-bench}"
runs="${1:-9}"
if [[ ! -f $build/build.ninja ]]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
targets=(bench_startup bench_startup_bare shell-fixture)
if grep -q "build vantrel:" "$build/build.ninja" 2>/dev/null; then targets+=(vantrel); fi
cmake --build "$build" --target "${targets[@]}" >/dev/null
app="${2:-}"
if [[ -z $app ]]; then
  if [[ -x $build/vantrel ]]; then app="$build/vantrel"; else app="$build/test/e2e/shell-fixture"; fi
fi
echo "app: $app"
exec "$build/bench/startup/bench_startup" "$app" "$build/bench/startup/bench_startup_bare" "$runs"
