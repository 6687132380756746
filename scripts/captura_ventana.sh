#!/usr/bin/env bash
# Regenerates the README's picture of the main window (docs/ventana_principal.png):
# the offscreen program opens the example project and saves what its window shows.
# Argument: the build folder to use (default build/release, configured if missing).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/release}"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVLM_BUILD_TESTS=OFF -DVLM_BUILD_BENCH=OFF
fi
cmake --build "$build" -j "${JOBS:-6}" --target Velmora_Captura
mkdir -p docs
QT_QPA_PLATFORM=offscreen "$build/app/shell/captura/Velmora_Captura" \
  resources resources/Ejemplos/Parcela.vel docs/ventana_principal.png
echo "docs/ventana_principal.png"
