#!/usr/bin/env bash
# The tests' fontconfig file, written for source and build folders whose names
# hold XML's own characters (& < > " '): it is well-formed, and fontconfig
# reads through it the pinned fonts of testing/fuentes/fonts.conf and no
# other (a file it cannot read makes it fall back to the machine's fonts).
set -euo pipefail
raiz="$(cd "$(dirname "$0")/../.." && pwd)"
base=$(TMPDIR=/tmp mktemp -d -t vlm-fuentes.XXXXXX)
trap 'rm -rf "$base"' EXIT
raro=$'Obra & <planta> "A" d\'Oc ñ'
mkdir -p "$base/$raro/fuentes" "$base/$raro/build"
cp "$raiz/testing/fuentes/fonts.conf" "$base/$raro/fuentes/fonts.conf"
salida="$base/$raro/build/fuentes/fonts.conf"
cmake -DSALIDA="$salida" -DINCLUIDO="$base/$raro/fuentes/fonts.conf" -DCACHE="$base/$raro/build/fuentes/cache" \
      -P "$raiz/cmake/FuentesPruebas.cmake"
xmllint --noout "$salida"
esperadas=$(FONTCONFIG_FILE="$raiz/testing/fuentes/fonts.conf" fc-list : file | sort)
leidas=$(FONTCONFIG_FILE="$salida" fc-list : file | sort)
if [ "$leidas" != "$esperadas" ]; then
  echo "through $salida fontconfig reads $(wc -l <<<"$leidas") fonts, the pin $(wc -l <<<"$esperadas"):" >&2
  diff <(echo "$esperadas") <(echo "$leidas") | head -n 20 >&2
  exit 1
fi
# Its cache went where the file says.
[ -n "$(ls -A "$base/$raro/build/fuentes/cache")" ] || { echo "no font cache in the build folder" >&2; exit 1; }
