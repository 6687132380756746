#!/usr/bin/env bash
# Builds the benchmarks in Release and runs them all (or those named).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/cmake_configura.sh
bash scripts/setup.sh
cmake_configura -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVLM_BUILD_TESTS=OFF -DVLM_BUILD_BENCH=ON
cmake --build build/bench -j "$(nproc)"
# What a benchmark (or a library it runs) puts in the temporary directory
# goes to a folder of this run's own, removed at the end.
TMPDIR=$(mktemp -d "${TMPDIR:-/tmp}/velmora_bench.XXXXXX")
export TMPDIR
trap 'rm -rf "$TMPDIR"' EXIT
for b in build/bench/bench/*; do
  [ -x "$b" ] || continue
  if [ "$#" -gt 0 ]; then
    case " $* " in *" $(basename "$b") "*) ;; *) continue ;; esac
  fi
  echo "== $(basename "$b")"
  "$b"
done
