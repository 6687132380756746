#!/usr/bin/env bash
# Installs what is needed, builds with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/cmake_configura.sh
bash scripts/setup.sh
JOBS=$(nproc)
# A compiler cache, when the machine has one, makes a rebuild from a fresh clone quick.
LAUNCHER=()
if command -v ccache >/dev/null 2>&1; then LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
# A warning fails the build. The line tables the sanitizers' reports name
# their lines with are kept, compressed (-gz) in the objects and in what is
# linked from them; the benchmarks are compiled, not linked (they time
# nothing here): CI's disk holds the build so.
cmake_configura -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVLM_SANITIZE=ON -DVLM_WERROR=ON -DVLM_BENCH_LINK=OFF \
      -DCMAKE_CXX_FLAGS_DEBUG="-g1 -gz -O1" -DCMAKE_EXE_LINKER_FLAGS="-gz" -DCMAKE_SHARED_LINKER_FLAGS="-gz" \
      "${LAUNCHER[@]}"
cmake --build build/test -j "$JOBS"
# The tests run with a temporary folder and a home of their own, with odd
# names (scripts/carpetas_de_prueba.sh); the caller's, when it made them.
. scripts/carpetas_de_prueba.sh
carpetas_de_prueba_crea
carpetas_de_prueba_usa
# The program's tests once more, all in one process and in a random order:
# what one test leaves behind must not change the next one's result. A run
# that ends before its summary, or with fewer tests than it lists, fails
# whatever its exit status. Each such run is serial: it goes beside ctest's
# parallel run, in a session of its own so that an interrupted script takes
# it along, and its output is shown after ctest's.
un_log=$(mktemp)
setsid -w bash -c 'for t in build/test/app/shell/tests/vlm_programa_tests build/test/app/shell/tests/vlm_programa_ganchos_tests; do
  QT_QPA_PLATFORM=offscreen bash scripts/un_proceso.sh "$t" || exit
done' >"$un_log" 2>&1 &
un=$!
trap 'kill -TERM -- "-$un" 2>/dev/null || true; rm -rf "$un_log"; carpetas_de_prueba_quita' EXIT
estado=0
ctest --test-dir build/test --output-on-failure --no-tests=error -j "$JOBS" --timeout 900 || estado=$?
un_estado=0
wait "$un" || un_estado=$?
cat "$un_log"
if [ "$un_estado" -ne 0 ]; then echo "test.sh: the one-process runs failed (status $un_estado)" >&2; fi
if [ "$estado" -ne 0 ]; then echo "test.sh: ctest failed (status $estado)" >&2; fi
# Every test program that starts a child process (a reader, this program
# again) once more, whole, in GoogleTest shards: a child given the parent's
# environment takes its shard and output variables, and fails there.
trozos_estado=0
if [ "$estado" -eq 0 ]; then
  QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 bash scripts/en_trozos.sh build/test "$JOBS" || trozos_estado=$?
  if [ "$trozos_estado" -ne 0 ]; then echo "test.sh: the runs in shards failed (status $trozos_estado)" >&2; fi
fi
[ "$estado" -eq 0 ] && [ "$un_estado" -eq 0 ] && [ "$trozos_estado" -eq 0 ]
