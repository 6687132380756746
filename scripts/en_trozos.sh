#!/usr/bin/env bash
# Runs one test program whole in GoogleTest shards, all at once, and fails
# when a shard fails or when the shards together ran fewer tests than the
# program lists: a child process that took its parent's environment (its
# shard variables: it would run a shard of its own tests, or none) fails here.
#
#   scripts/en_trozos.sh <test program> <shards>
#   scripts/en_trozos.sh <build folder> <jobs>   every test program of the build that starts a
#                                                child (a reader, itself again), 3 shards each
set -euo pipefail
t=$1
n=$2
if [ -d "$t" ]; then
  # The largest program first (the program's own tests, most of the time), and no more shards at once
  # than half the jobs: a shard of a large program's tests takes a sanitized program's memory, and
  # fifteen of them beside each other outgrew a shared machine's.
  find "$t" -type f -perm -u+x -name '*_tests' -printf '%s %p\n' | sort -k1,1nr -k2 | cut -d' ' -f2- |
  while read -r b; do
    # ejecuta and entorno_del_hijo are linked in only where a test calls them.
    if nm -C --defined-only "$b" | grep -E ' vlm::test::(ejecuta|entorno_del_hijo)\(' >/dev/null ||
       nm -C -u "$b" | grep 'QProcess::start' >/dev/null; then
      printf '%s\0' "$b"
    fi
  done | xargs -0 -P "$(( n / 6 > 1 ? n / 6 : 1 ))" -I{} bash "$0" {} 3
  exit
fi
esperados=$("$t" --gtest_list_tests |
  awk '/^[^ ]/ { fuera = ($1 ~ /^DISABLED_/) } /^  [^ ]/ { if (!fuera && $1 !~ /^DISABLED_/) n++ } END { print n + 0 }')
d=$(mktemp -d)
trap 'rm -rf "$d"' EXIT
pids=()
for ((i = 0; i < n; i++)); do
  # Each shard's own process number, which a test binary started with its parent's environment finds
  # and fails on (testing/test_support.cpp): whether or not its shard would have left its test out.
  # A shard that hangs fails as ctest's test would, instead of holding the run.
  GTEST_TOTAL_SHARDS=$n GTEST_SHARD_INDEX=$i GTEST_SHARD_STATUS_FILE="$d/estado$i" \
    timeout -k 30 1800 bash -c 'export GTEST_VLM_PROCESO=$$; exec "$0" --gtest_brief=1' "$t" >"$d/log$i" 2>&1 &
  pids+=($!)
done
estado=0
corridos=0
for ((i = 0; i < n; i++)); do
  e=0
  wait "${pids[$i]}" || e=$?
  c=$(sed -n 's/^\[==========\] \([0-9]*\) tests\{0,1\} from .* ran\..*/\1/p' "$d/log$i" | tail -1)
  if [ "$e" -ne 0 ] || [ -z "$c" ]; then
    echo "en_trozos: $t, shard $i of $n: exit status $e${c:+, $c tests ran}" >&2
    cat "$d/log$i" >&2
    estado=1
  fi
  corridos=$((corridos + ${c:-0}))
done
if [ "$estado" -eq 0 ] && [ "$corridos" -ne "$esperados" ]; then
  echo "en_trozos: $t ran $corridos tests in $n shards of the $esperados it lists" >&2
  estado=1
fi
exit "$estado"
