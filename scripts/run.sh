#!/usr/bin/env bash
# Installs what is needed, builds the program in Release and starts it.
# Arguments are passed to the program (a work file to open).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/cmake_configura.sh
bash scripts/setup.sh
cmake_configura -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVLM_BUILD_TESTS=OFF -DVLM_BUILD_BENCH=OFF
cmake --build build/release -j "$(nproc)" --target Velmora
# With no work file named, the example project opens: the user's own copy,
# as the installed program's examples open, never the repository's file.
if [ "$#" -eq 0 ]; then set -- "$(bash scripts/ejemplo_usuario.sh resources/Ejemplos/Parcela.vel)"; fi
exec build/release/app/shell/Velmora "$@"
