#!/bin/sh
# References for bench/puntos_ascii: the same files (written by the
# benchmark) through `wc -l`, Python's csv module, numpy.loadtxt and
# numpy.fromstring. Prints seconds and lines per second of each.
# Usage: VLM_BENCH_CARPETA=folder bench/puntos_ascii_ref.sh [lines], the folder
# the benchmark was run with (without it, the benchmark keeps no file).
N=${1:-10000000}
D=${VLM_BENCH_CARPETA:?the folder the benchmark wrote its files in}
PY=/usr/bin/python3
for s in espacios comas; do
  f=$D/vlm_puntos_${s}_$N.xyz
  [ -f "$f" ] || { echo "missing $f: run the benchmark first" >&2; exit 1; }
  t0=$(date +%s.%N); wc -l "$f" >/dev/null; t1=$(date +%s.%N)
  echo "$s wc -l: $(echo "$t1 - $t0" | bc) s"
  $PY - "$f" "$s" "$N" <<'PY'
import csv, sys, time
import numpy as np
f, s, n = sys.argv[1], sys.argv[2], int(sys.argv[3])
d = " " if s == "espacios" else ","
def tiempo(nombre, fn):
    t = time.perf_counter(); r = fn(); t = time.perf_counter() - t
    print(f"{s} {nombre}: {t:.2f} s, {n / t / 1e6:.2f} M lines/s")
def con_csv():
    with open(f, newline="") as h:
        return sum(1 for fila in csv.reader(h, delimiter=d) if (float(fila[0]), float(fila[1]), float(fila[2])))
tiempo("csv", con_csv)
tiempo("numpy.fromstring", lambda: np.fromstring(open(f).read(), sep=" " if d == " " else d))
if n <= 2_000_000:
    tiempo("numpy.loadtxt", lambda: np.loadtxt(f, delimiter=None if d == " " else d))
PY
done
