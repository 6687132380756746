#!/usr/bin/env bash
# Makes again the examples that the program's own commands make (the road
# project's results, the balanced platform): the program, offscreen, runs
# the tests of app/shell/tests/ejemplos_programa_test.cpp, each of which
# starts from its base (scripts/genera_ejemplo.py --bases), gives the
# commands and writes the work file into resources/Ejemplos. In CI the same
# tests write into a temporary folder and compare with the shipped files.
#   scripts/genera_ejemplos_programa.sh [build folder]   (default build/test)
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/cmake_configura.sh
build="${1:-build/test}"
if [ ! -f "$build/build.ninja" ]; then
  LAUNCHER=()
  if command -v ccache >/dev/null 2>&1; then LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
  cmake_configura -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVLM_SANITIZE=ON -DVLM_WERROR=ON -DVLM_BENCH_LINK=OFF \
        -DCMAKE_CXX_FLAGS_DEBUG="-g1 -gz -O1" -DCMAKE_EXE_LINKER_FLAGS="-gz" -DCMAKE_SHARED_LINKER_FLAGS="-gz" \
        "${LAUNCHER[@]}"
fi
cmake --build "$build" -j "${JOBS:-3}" --target vlm_programa_tests
/usr/bin/python3 scripts/genera_ejemplo.py > /dev/null
VLM_EJEMPLOS="$PWD" QT_QPA_PLATFORM=offscreen \
  "$build/app/shell/tests/vlm_programa_tests" \
  --gtest_filter='Ejemplos_Programa.*:Carretera_Programa.*' --gtest_brief=1
/usr/bin/python3 scripts/genera_ejemplo.py > /dev/null  # recursos.txt lists what now exists
