#!/usr/bin/env bash
# The generated parts of the program folder are what their scripts write:
# each script, run twice into an empty folder, writes the same bytes both
# times, and those are the committed ones.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/../.." && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
estado=0
fuera=()  # names diff leaves out of the comparison with resources/
compara() {  # <script> <what it writes, relative to the program folder>...
  local script="$1"; shift
  mkdir -p "$tmp/1" "$tmp/2"
  /usr/bin/python3 "$raiz/scripts/$script" "$tmp/1" > /dev/null
  /usr/bin/python3 "$raiz/scripts/$script" "$tmp/2" > /dev/null
  for parte in "$@"; do
    if ! diff -r "$tmp/1/$parte" "$tmp/2/$parte" > /dev/null; then
      echo "$script: two runs differ in $parte"; estado=1
    fi
    if ! diff -r "${fuera[@]}" "$tmp/1/$parte" "$raiz/resources/$parte"; then
      echo "$script: resources/$parte is not what the script writes (run it again)"; estado=1
    fi
  done
  rm -rf "$tmp/1" "$tmp/2"
}
# The examples the program's own commands make are checked by the program's
# test that makes them (scripts/genera_ejemplos_programa.sh).
fuera=()
while IFS= read -r f; do fuera+=(-x "$f"); done < <(cd "$raiz/scripts" && /usr/bin/python3 -c \
  'import os, genera_ejemplo as g; print("\n".join(os.path.basename(f.replace("\\", "/")) for f in g.DEL_PROGRAMA))')
compara genera_ejemplo.py Ejemplos "Secciones Tipo" recursos.txt
fuera=()
compara genera_iconos.py Gif
compara genera_menu.py "Menu 2025.txt"
compara genera_idiomas.py "Ayuda 2025 Español.txt" "Ayuda 2025 Inglés.txt" "Ayuda 2025 Italiano.txt" \
  "Ayuda 2025 Portugués.txt" "Ayuda 2025 Francés.txt" "Ayuda 2025 Alemán.txt"
compara genera_ayuda.py "Comandos Velmora 2025.txt" Ayuda
compara genera_guia_dwg.py lee_dwg_con_velmora_desde_zwcad.pdf
compara genera_guia_cajeo.py "Novedades/Cajear y cubicar una Typical Cross-Section.pdf"
exit $estado
