#!/usr/bin/env bash
# The tests' temporary folder and home (scripts/carpetas_de_prueba.sh) hold
# every character a path quoted into a shell line or handed to a picky tool
# breaks at; scripts/test.sh and .ci/run's Release step both run their tests
# under them, the same two, made once and removed by whoever made them.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/../.." && pwd)"
fallos=0
falla() { echo "$*"; fallos=$((fallos + 1)); }
unset VLM_PRUEBAS_TMPDIR VLM_PRUEBAS_HOME
. "$raiz/scripts/carpetas_de_prueba.sh"
carpetas_de_prueba_crea
trap 'carpetas_de_prueba_quita' EXIT
for c in ' ' 'ñ' "'" '"' '&' ';' '$'; do
  case "$(basename "$VLM_PRUEBAS_TMPDIR")" in *"$c"*) ;; *) falla "TMPDIR's name has no '$c': $VLM_PRUEBAS_TMPDIR" ;; esac
  case "$(basename "$VLM_PRUEBAS_HOME")" in *"$c"*) ;; *) falla "HOME's name has no '$c': $VLM_PRUEBAS_HOME" ;; esac
done
[ -d "$VLM_PRUEBAS_TMPDIR" ] && [ -d "$VLM_PRUEBAS_HOME" ] || falla "the folders were not made"
propias="$VLM_PRUEBAS_PROPIAS"
# A second script given them (scripts/test.sh under .ci/run) uses the same and removes nothing.
otra=$(bash -c '. "$1/scripts/carpetas_de_prueba.sh"; carpetas_de_prueba_crea; carpetas_de_prueba_usa
               printf "%s\n%s\n" "$TMPDIR" "$HOME"; carpetas_de_prueba_quita' _ "$raiz")
[ "$otra" = "$(printf '%s\n%s' "$VLM_PRUEBAS_TMPDIR" "$VLM_PRUEBAS_HOME")" ] || falla "a second script used others: $otra"
[ -d "$VLM_PRUEBAS_TMPDIR" ] || falla "a second script removed the caller's folders"
# mktemp under the odd TMPDIR makes its file there.
f=$(carpetas_de_prueba_usa; mktemp)
case "$f" in "$VLM_PRUEBAS_TMPDIR"/*) rm -f "$f" ;; *) falla "mktemp made $f outside TMPDIR" ;; esac
# Both runners source the helper and run their tests under it.
grep -q '^\. scripts/carpetas_de_prueba\.sh$' "$raiz/scripts/test.sh" || falla "scripts/test.sh does not source it"
grep -q '^carpetas_de_prueba_usa$' "$raiz/scripts/test.sh" || falla "scripts/test.sh does not use it"
grep -q '^\. scripts/carpetas_de_prueba\.sh$' "$raiz/.ci/run" || falla ".ci/run does not source it"
grep -qE '^\(carpetas_de_prueba_usa && ctest --test-dir build/release-ci ' "$raiz/.ci/run" ||
  falla ".ci/run's Release tests do not run under it"
[ "$(grep -n '^carpetas_de_prueba_crea$' "$raiz/.ci/run" | cut -d: -f1)" -lt "$(grep -n '^bash scripts/test.sh$' "$raiz/.ci/run" | cut -d: -f1)" ] ||
  falla ".ci/run makes the folders after scripts/test.sh ran: two different ones"
carpetas_de_prueba_quita
trap - EXIT
[ ! -e "$propias" ] || falla "the folders were left behind"
[ "$fallos" -eq 0 ] && echo ok
