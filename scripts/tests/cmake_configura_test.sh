#!/usr/bin/env bash
# The configure step finds the compiler's libraries (GoogleTest here) whatever
# the user's temporary folder is called: blanks, an accent, quotes, a
# semicolon, a dollar, a backslash.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/../.." && pwd)"
. "$raiz/scripts/cmake_configura.sh"
base=$(TMPDIR=/tmp mktemp -d -t vlm-configura.XXXXXX)
trap 'rm -rf "$base"' EXIT
mkdir -p "$base/proyecto"
cat >"$base/proyecto/CMakeLists.txt" <<'FIN'
cmake_minimum_required(VERSION 3.20)
project(configura CXX)
find_package(GTest REQUIRED)
FIN
fallos=0
n=0
for nombre in 'con;punto y coma' "del usuario's" 'comillas "dobles"' 'año ñ' 'dólar $HOME' 'barra \ atrás' 'a&b<c>' 'coma,y#almohadilla'; do
  n=$((n + 1))
  tmp="$base/$nombre"
  mkdir -p "$tmp"
  if ! TMPDIR="$tmp" cmake_configura -S "$base/proyecto" -B "$base/b$n" -G Ninja >"$base/log" 2>&1; then
    echo "cmake_configura fails with TMPDIR=$tmp:" >&2
    tail -n 20 "$base/log" >&2
    fallos=$((fallos + 1))
  fi
  # The folder it was given is the user's, left as it was.
  if [ -n "$(ls -A "$tmp")" ]; then
    echo "cmake_configura left files in TMPDIR=$tmp" >&2
    fallos=$((fallos + 1))
  fi
done
[ "$fallos" -eq 0 ]
