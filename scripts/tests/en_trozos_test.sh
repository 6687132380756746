#!/usr/bin/env bash
# scripts/en_trozos.sh on a stand-in for a test program (three tests, one per
# shard): it passes when every shard runs its test, each shard seeing its own
# process number; it fails when a shard fails, and when a shard runs none of
# its tests (what a child given its parent's shard variables does).
set -euo pipefail
raiz="$(cd "$(dirname "$0")/../.." && pwd)"
d=$(TMPDIR=/tmp mktemp -d -t vlm-trozos.XXXXXX)
trap 'rm -rf "$d"' EXIT
cat >"$d/falso_tests" <<'FIN'
#!/usr/bin/env bash
if [ "${1:-}" = --gtest_list_tests ]; then printf 'Caso.\n  Uno\n  Dos\n  Tres\nDISABLED_Otro.\n  Cuatro\n'; exit; fi
[ "${GTEST_VLM_PROCESO:-}" = "$$" ] || { echo "GTEST_VLM_PROCESO=${GTEST_VLM_PROCESO:-} in process $$"; exit 3; }
i=$GTEST_SHARD_INDEX
[ "${FALSO_FALLA:-}" = "$i" ] && { echo "[  FAILED  ] Caso.$i"; exit 1; }
n=1
[ "${FALSO_NINGUNO:-}" = "$i" ] && n=0
echo "[==========] $n test$([ $n = 1 ] || echo s) from 1 test suite ran. (0 ms total)"
FIN
chmod +x "$d/falso_tests"
trozos() { bash "$raiz/scripts/en_trozos.sh" "$d/falso_tests" 3 >"$d/salida" 2>&1; }
trozos || { echo "three sound shards failed:" >&2; cat "$d/salida" >&2; exit 1; }
for caso in FALSO_FALLA=1 FALSO_NINGUNO=2; do
  if env "$caso" bash "$raiz/scripts/en_trozos.sh" "$d/falso_tests" 3 >"$d/salida" 2>&1; then
    echo "a run with $caso passed:" >&2
    cat "$d/salida" >&2
    exit 1
  fi
  grep -q "en_trozos: " "$d/salida" || { echo "a run with $caso failed without saying why:" >&2; cat "$d/salida" >&2; exit 1; }
done
