#!/bin/bash
# The reference for the two-model volume benchmark: the same two surveys of
# bench/volumen_dos_mdt.cpp (written by it as CSV), each gridded by
# `gdal_grid -a linear` on the 1 m nodes 0..999 of the command's grid, their
# difference by `gdal_calc.py`, and cut and fill summed with the trapezoid
# weights of the node lattice (border nodes 1/2, corners 1/4), which is what
# the command's prisms integrate. Prints the time of each step and the
# volumes beside the command's.
# Usage: bench/volumen_gdal.sh <Release build folder>   (e.g. build/bench)
set -euo pipefail
b=${1:-build/bench}
d=$(mktemp -d)
trap 'rm -rf "$d"' EXIT
VLM_VOLUMEN_CSV=$d "$b/bench/volumen_dos_mdt" --benchmark_filter=Volumen_2_MDT
for m in inicial final; do
  cat > "$d/$m.vrt" <<VRT
<OGRVRTDataSource><OGRVRTLayer name="$m"><SrcDataSource>$d/$m.csv</SrcDataSource>
<GeometryType>wkbPoint</GeometryType><GeometryField encoding="PointFromColumns" x="x" y="y" z="z"/>
</OGRVRTLayer></OGRVRTDataSource>
VRT
done
t0=$(date +%s.%N)
for m in inicial final; do
  gdal_grid -q -a linear -zfield z -l "$m" -txe -0.5 999.5 -tye -0.5 999.5 -outsize 1000 1000 -ot Float64 \
    "$d/$m.vrt" "$d/$m.tif"
done
t1=$(date +%s.%N)
gdal_calc.py --quiet -A "$d/final.tif" -B "$d/inicial.tif" --outfile="$d/dif.tif" --calc="A-B" --type=Float64
t2=$(date +%s.%N)
/usr/bin/python3 - "$d/dif.tif" <<'PY'
import sys
import numpy as np
from osgeo import gdal
a = gdal.Open(sys.argv[1]).ReadAsArray()
w = np.ones(a.shape)
w[0, :] *= 0.5; w[-1, :] *= 0.5; w[:, 0] *= 0.5; w[:, -1] *= 0.5
print("gdal: terraplen %.1f m3  desmonte %.1f m3" % ((np.maximum(a, 0) * w).sum(), (np.maximum(-a, 0) * w).sum()))
PY
t3=$(date +%s.%N)
python3 -c "print('gdal_grid x2 %.2f s, gdal_calc %.2f s, sum %.2f s, pipeline %.2f s' % ($t1-$t0, $t2-$t1, $t3-$t2, $t3-$t0))"
