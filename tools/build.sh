#!/usr/bin/env bash
# Configures (once) and builds everything into build/.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [[ ! -f $here/build/build.ninja ]]; then
  cmake -S "$here" -B "$here/build" -G Ninja "$@"
fi
cmake --build "$here/build" --parallel "$(nproc)"
