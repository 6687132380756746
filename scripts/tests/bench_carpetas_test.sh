#!/usr/bin/env bash
# The benchmarks write their files in a folder of the run's own, never under
# a fixed name in the system's temporary directory: two runs at once share
# nothing and a run leaves nothing behind.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/../.." && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# Every path into the temporary directory goes through the one folder.
if grep -nE 'temp_directory_path|QDir::tempPath|"/tmp|/tmp/|:-/tmp' "$raiz"/bench/* \
     | grep -v '^[^:]*/bench/carpeta_temporal.h:'; then
  echo "a benchmark names a file in the system's temporary directory (use bench/carpeta_temporal.h)"; exit 1
fi

# The folder itself: fresh for each process, and gone when it ends.
cat > "$tmp/prueba.cpp" <<'CPP'
#include <cstdio>
#include <fstream>
#include "bench/carpeta_temporal.h"
int main() {
    std::ofstream(vlm::bench::Carpeta_Temporal() / "datos.bin") << "x";
    std::printf("%s\n", vlm::bench::Carpeta_Temporal().c_str());
    return std::filesystem::exists(vlm::bench::Carpeta_Temporal() / "datos.bin") ? 0 : 1;
}
CPP
"${CXX:-c++}" -std=c++20 -I"$raiz" "$tmp/prueba.cpp" -o "$tmp/prueba"
mkdir "$tmp/sistema"
a=$(TMPDIR="$tmp/sistema" "$tmp/prueba")
b=$(TMPDIR="$tmp/sistema" "$tmp/prueba")
if [ "$a" = "$b" ]; then echo "two runs shared the folder $a"; exit 1; fi
case "$a" in "$tmp/sistema/"*) ;; *) echo "the folder $a is not in the temporary directory"; exit 1 ;; esac
if [ -n "$(ls -A "$tmp/sistema")" ]; then echo "the runs left behind:"; ls -la "$tmp/sistema"; exit 1; fi
echo "ok"
