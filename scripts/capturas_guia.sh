#!/usr/bin/env bash
# Makes again every picture of the README and of the user's guide: the
# program, offscreen, on the shipped examples, runs each shot of
# app/shell/tests/guia_imagenes_programa_test.cpp (an example, the commands
# a user gives on it, the window's picture) and writes it into docs/ and
# docs/guide/img/; then the guide's pages are written again, so a picture
# added or gone shows in its menu's page. A shot whose drawing area comes out
# empty fails, here as in CI; CI (where the same test writes into a
# temporary folder) also fails on a picture that is no longer the committed
# one, which this script then makes again. The shots draw with the fonts
# scripts/setup.sh installs and no other, whatever else the machine holds
# (the test main points FONTCONFIG_FILE at testing/fuentes/fonts.conf), so
# the pictures are the same on every machine.
#   scripts/capturas_guia.sh [build folder] [shot...]   (default build/test, every shot)
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/cmake_configura.sh
build="${1:-build/test}"
shift || true
if [ ! -f "$build/build.ninja" ]; then
  LAUNCHER=()
  if command -v ccache >/dev/null 2>&1; then LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
  cmake_configura -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVLM_SANITIZE=ON \
        -DCMAKE_CXX_FLAGS_DEBUG="-g1 -O1" "${LAUNCHER[@]}"
fi
cmake --build "$build" -j "${JOBS:-4}" --target vlm_guia_imagenes_tests
filtro="Tomas/Guia_Imagenes.*"
if [ "$#" -gt 0 ]; then
  filtro=""
  for t in "$@"; do filtro="${filtro:+$filtro:}Tomas/Guia_Imagenes.*/$t"; done
fi
mkdir -p docs/guide/img
VLM_GUIA_IMAGENES="$PWD" QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 \
  "$build/app/shell/tests/vlm_guia_imagenes_tests" --gtest_filter="$filtro" --gtest_brief=1
/usr/bin/python3 scripts/genera_guia.py > /dev/null
du -ch docs/ventana_principal.png docs/guide/img/*.png | tail -1
