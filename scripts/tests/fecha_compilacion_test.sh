#!/usr/bin/env bash
# The build's date file (Date.dat, what the splash shows after "Compilado el ")
# as cmake/fecha_compilacion.cmake writes it: with SOURCE_DATE_EPOCH set, the
# same bytes on every builder, whatever its time zone; rewritten only when
# its text changes.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/../.." && pwd)"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fallos=0
fallo() { echo "FAIL: $*" >&2; fallos=$((fallos + 1)); }
# Epochs and their dates worked by hand (UTC), as the splash reads them.
while IFS='|' read -r epoca esperado; do
  for tz in UTC America/New_York Asia/Tokyo Europe/Madrid; do
    rm -f "$tmp/Date.dat"
    TZ=$tz SOURCE_DATE_EPOCH=$epoca cmake -DDESTINO="$tmp/Date.dat" -P "$raiz/cmake/fecha_compilacion.cmake"
    visto="$(iconv -f CP1252 -t UTF-8 "$tmp/Date.dat")"
    [ "$visto" = "$esperado"$'\r' ] || fallo "epoch $epoca in $tz: '$visto', not '$esperado'"
  done
done <<'CASOS'
1638392520|miércoles 1 de diciembre de 2021 21:02
1704067199|domingo 31 de diciembre de 2023 23:59
951782400|martes 29 de febrero de 2000 00:00
CASOS
# In the folder's encoding: the accent is one byte (0xE9).
SOURCE_DATE_EPOCH=1638392520 cmake -DDESTINO="$tmp/Date.dat" -P "$raiz/cmake/fecha_compilacion.cmake"
[ "$(head -c 3 "$tmp/Date.dat" | od -An -tx1 | tr -d ' ')" = "6d69e9" ] || fallo "Date.dat is not Windows-1252"
# The same date again: the file is left as it was (what depends on it is not rebuilt).
touch -d @0 "$tmp/Date.dat"
SOURCE_DATE_EPOCH=1638392520 cmake -DDESTINO="$tmp/Date.dat" -P "$raiz/cmake/fecha_compilacion.cmake"
[ "$(stat -c %Y "$tmp/Date.dat")" = 0 ] || fallo "an unchanged date rewrote Date.dat"
[ "$fallos" = 0 ] || exit 1
echo "ok"
