#!/usr/bin/env python3
"""Reference contours by matplotlib's tricontour, on a model written by the
contour tests and the contour benchmark.

Model file (little-endian): int64 npts, ntri, nlev; float64 x[npts], y[npts],
z[npts]; int32 tri[ntri][3] (0-based corners); float64 levels[nlev].

  tricontour_ref.py lineas MODEL OUT   per level: "L k n", then per line
                                       "C closed nvert length" and its vertices
  tricontour_ref.py tiempo MODEL       seconds of tricontour over all levels,
                                       then of its contour generator alone
"""
import sys
import time

import numpy as np
import matplotlib
matplotlib.use("Agg")
import matplotlib.pyplot as plt
from matplotlib.tri import Triangulation


def lee(ruta):
    with open(ruta, "rb") as f:
        npts, ntri, nlev = np.fromfile(f, dtype="<i8", count=3)
        x = np.fromfile(f, dtype="<f8", count=npts)
        y = np.fromfile(f, dtype="<f8", count=npts)
        z = np.fromfile(f, dtype="<f8", count=npts)
        tri = np.fromfile(f, dtype="<i4", count=3 * ntri).reshape(ntri, 3)
        lev = np.fromfile(f, dtype="<f8", count=nlev)
    return x, y, z, tri, lev


def contornos(x, y, z, tri, lev):
    fig, ax = plt.subplots()
    cs = ax.tricontour(Triangulation(x, y, tri), z, levels=lev)
    plt.close(fig)
    return cs


def main():
    modo, ruta = sys.argv[1], sys.argv[2]
    x, y, z, tri, lev = lee(ruta)
    if modo == "tiempo":
        t0 = time.perf_counter()
        contornos(x, y, z, tri, lev)
        t1 = time.perf_counter()
        import matplotlib._tri as _tri
        triang = Triangulation(x, y, tri)
        gen = _tri.TriContourGenerator(triang.get_cpp_triangulation(), z)
        t2 = time.perf_counter()
        for h in lev:
            gen.create_contour(h)
        t3 = time.perf_counter()
        print("%.6f %.6f" % (t1 - t0, t3 - t2))
        return
    cs = contornos(x, y, z, tri, lev)
    out = []
    for k, (segs, kinds) in enumerate(zip(cs.allsegs, cs.allkinds)):
        out.append("L %d %d" % (k, len(segs)))
        for i, s in enumerate(segs):
            kd = kinds[i] if kinds is not None else None
            cerrada = (kd is not None and len(kd) and kd[-1] == 79) or (
                len(s) > 2 and s[0][0] == s[-1][0] and s[0][1] == s[-1][1])
            if kd is not None and len(kd) and kd[-1] == 79 and not (s[0][0] == s[-1][0] and s[0][1] == s[-1][1]):
                s = np.vstack([s, s[:1]])
            d = np.diff(s, axis=0)
            largo = float(np.sum(np.hypot(d[:, 0], d[:, 1])))
            out.append("C %d %d %.17g" % (1 if cerrada else 0, len(s), largo))
            for p in s:
                out.append("%.17g %.17g" % (p[0], p[1]))
    with open(sys.argv[3], "w") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
