"""shapely's prepared polygon on the same 10 M points and 1 000-vertex outline
as puntos_interiores.cpp: prints the seconds of contains_xy and the count."""
import sys
import time

import numpy as np
import shapely

n, m = int(sys.argv[1]), int(sys.argv[2])
a = 2 * np.pi * np.arange(m) / m
r = 500 + 40 * np.sin(37 * a)
x0, y0 = 500000.0, 4500000.0
poly = shapely.Polygon(np.c_[x0 + r * np.cos(a), y0 + r * np.sin(a)])
rng = np.random.default_rng(7)
px = x0 - 600 + rng.random(n) * 1200
py = y0 - 600 + rng.random(n) * 1200
shapely.prepare(poly)
t = time.perf_counter()
inside = shapely.contains_xy(poly, px, py)
print('%.4f %d' % (time.perf_counter() - t, int(inside.sum())))
