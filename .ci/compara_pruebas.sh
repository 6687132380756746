#!/usr/bin/env bash
# compara_pruebas.sh nombres <build>          the names of all the tests of a build, sorted
# compara_pruebas.sh <those names> <release build>
# Every test of the test build (all of them, labelled or not, less the few of
# .ci/sin_binario.txt) must be among the tests the Release build's labelled
# run (ctest -L .) runs: a test binary whose tests carry no label would
# otherwise be in neither list and run only in the test build. A name of the
# list that the test build no longer has fails too, so the list stays exact.
set -euo pipefail
cd "$(dirname "$0")/.."
nombres() { ctest --test-dir "$1" -N "${@:2}" | sed -n 's/^ *Test *#[0-9]*: //p' | sort; }
if [ "$1" = nombres ]; then
  nombres "$2"
  exit
fi
d=$(mktemp -d)
trap 'rm -rf "$d"' EXIT
grep -v '^#' .ci/sin_binario.txt | sed '/^$/d' | sort >"$d/fuera"
sort "$1" >"$d/todas"
nombres "$2" -L . >"$d/release"
estado=0
if [ ! -s "$d/release" ]; then
  echo "ci: the Release build lists no labelled test" >&2
  exit 1
fi
ya_no=$(comm -23 "$d/fuera" "$d/todas")
if [ -n "$ya_no" ]; then
  echo "ci: .ci/sin_binario.txt names tests the test build does not have:" >&2
  echo "$ya_no" >&2
  estado=1
fi
faltan=$(comm -23 <(comm -23 "$d/todas" "$d/fuera") "$d/release")
if [ -n "$faltan" ]; then
  echo "ci: the test build has $(wc -l <"$d/todas") tests ($(wc -l <"$d/fuera") of them not of a test binary)," \
       "the Release build's labelled run $(wc -l <"$d/release"); not run in Release:" >&2
  head -n 50 <<<"$faltan" >&2
  estado=1
fi
exit "$estado"
