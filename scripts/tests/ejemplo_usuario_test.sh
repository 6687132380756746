#!/usr/bin/env bash
# The run command opens the user's copy of the example, never the
# repository's file: the copy is made the first time, kept with the user's
# changes after, and the shipped file is left alone.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/../.." && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export XDG_DATA_HOME="$tmp/datos"
fallo() { echo "$*"; exit 1; }
enviado="$raiz/resources/Ejemplos/Parcela.vel"
antes="$(sha256sum < "$enviado")"
# run.sh hands the program what this prints.
grep -q 'ejemplo_usuario.sh resources/Ejemplos/Parcela.vel' "$raiz/scripts/run.sh" || fallo "run.sh opens another file"
copia="$(bash "$raiz/scripts/ejemplo_usuario.sh" "$enviado")"
[ "$copia" = "$tmp/datos/Velmora/Ejemplos/Parcela.vel" ] || fallo "copy at $copia"
cmp -s "$copia" "$enviado" || fallo "the copy differs from the example"
[ -w "$copia" ] || fallo "the copy is not writable"
echo "cambio del usuario" >> "$copia"
otra="$(bash "$raiz/scripts/ejemplo_usuario.sh" "$enviado")"
[ "$otra" = "$copia" ] || fallo "second copy at $otra"
tail -n 1 "$copia" | grep -q "cambio del usuario" || fallo "the user's change was lost"
[ "$(sha256sum < "$enviado")" = "$antes" ] || fallo "the shipped example changed"
echo ok
