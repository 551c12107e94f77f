#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs them all at
# once for a bounded time each. A finding fails the run and its input lands in
# fuzz/regressions/<target>/: commit it, and every build replays it as a test.
#   tools/fuzz.sh [seconds per target, default 20]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds=${1:-20}

if ! command -v clang++ >/dev/null || ! compgen -G "/usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a" >/dev/null; then
  echo "[fuzz] clang with libFuzzer not installed: skipped"
  exit 0
fi
if [[ ! -f $here/build-fuzz/build.ninja ]]; then
  # -O1 and line tables only: quicker to build than a release, still fast and symbolised.
  CC=clang CXX=clang++ cmake -S "$here" -B "$here/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=None \
    -DCMAKE_C_FLAGS="-O1 -gline-tables-only" -DCMAKE_CXX_FLAGS="-O1 -gline-tables-only" -DVANTREL_FUZZ=ON >/dev/null
fi
cmake --build "$here/build-fuzz" --target vantrel_fuzz --parallel "$(nproc)"

names=() pids=()
for exe in "$here"/build-fuzz/fuzz/fuzz_*; do
  name=${exe##*/fuzz_}
  # New inputs go to a scratch corpus; the committed seeds are only read.
  mkdir -p "$here/build-fuzz/corpus/$name" "$here/fuzz/regressions/$name"
  "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 \
    -artifact_prefix="$here/fuzz/regressions/$name/" \
    "$here/build-fuzz/corpus/$name" "$here/fuzz/corpus/$name" >"$here/build-fuzz/fuzz-$name.log" 2>&1 &
  names+=("$name") pids+=($!)
done

status=0
for i in "${!names[@]}"; do
  if wait "${pids[$i]}"; then
    echo "[fuzz] ${names[$i]}: nothing found in ${seconds} s"
  else
    status=1
    echo "[fuzz] ${names[$i]}: FINDING (log: build-fuzz/fuzz-${names[$i]}.log, input: fuzz/regressions/${names[$i]}/)"
    tail -n 40 "$here/build-fuzz/fuzz-${names[$i]}.log"
  fi
done
exit $status
