#!/usr/bin/env bash
# Runs a test program as ctest starts each of its tests, and fails when the
# program does not reach the end of its run, whatever its exit status: a
# test that quits or exits in its middle (even with status 0) must not pass.
# GoogleTest rewrites the file named by TEST_PREMATURE_EXIT_FILE as its run
# starts and removes it as the run ends; the file is made here first, so
# that a program that ends before its run starts leaves it too.
#
#   cmake/hasta_el_final.sh <test program> [arguments...]
set -u
marca=$(mktemp "${TMPDIR:-/tmp}/vlm_prueba_sin_fin.XXXXXX") || exit 1
TEST_PREMATURE_EXIT_FILE=$marca "$@"
estado=$?
if [ -e "$marca" ]; then
  rm -f "$marca"
  echo "hasta_el_final: $1 ended before the end of its run (exit status $estado)" >&2
  exit 1
fi
# A program killed by a signal is reported so to ctest too.
if [ "$estado" -gt 128 ] && [ "$estado" -lt 160 ]; then
  trap - "$((estado - 128))" 2>/dev/null
  kill -s "$((estado - 128))" "$$"
fi
exit "$estado"
