#!/usr/bin/env bash
# Runs one test program whole, in one process, shuffled, and fails when the
# run does not reach its summary with every test it lists: a process that
# ends in the middle of a test (a path that quits or exits, even with status
# 0) must not pass for a clean run.
#
#   scripts/un_proceso.sh <test program> [gtest options...]
set -euo pipefail
t=$1
shift
# Tests a run would run: the listed ones but the disabled (a disabled suite
# disables each of its tests).
esperados=$("$t" --gtest_list_tests "$@" |
  awk '/^[^ ]/ { fuera = ($1 ~ /^DISABLED_/) } /^  [^ ]/ { if (!fuera && $1 !~ /^DISABLED_/) n++ } END { print n + 0 }')
log=$(mktemp)
trap 'rm -f "$log"' EXIT
estado=0
"$t" --gtest_shuffle --gtest_brief=1 "$@" 2>&1 | tee "$log" || estado=$?
corridos=$(sed -n 's/^\[==========\] \([0-9]*\) tests\{0,1\} from .* ran\..*/\1/p' "$log" | tail -1)
if [ -z "$corridos" ]; then
  echo "un_proceso: $t ended before its summary (exit status $estado): tests of its $esperados were left unrun" >&2
  exit 1
fi
if [ "$corridos" -ne "$esperados" ]; then
  echo "un_proceso: $t ran $corridos tests of the $esperados it lists" >&2
  exit 1
fi
exit "$estado"
