"""shapely's prepared polygon on the same 10 M points and 1 000-vertex outline
as puntos_interiores.cpp: prints the seconds of the vectorized prepared test and the count."""
import sys
import time

import numpy as np
from shapely.geometry import Polygon
from shapely.prepared import prep
from shapely.vectorized import contains

n, m = int(sys.argv[1]), int(sys.argv[2])
a = 2 * np.pi * np.arange(m) / m
r = 500 + 40 * np.sin(37 * a)
x0, y0 = 500000.0, 4500000.0
poly = Polygon(np.c_[x0 + r * np.cos(a), y0 + r * np.sin(a)])
rng = np.random.default_rng(7)
px = x0 - 600 + rng.random(n) * 1200
py = y0 - 600 + rng.random(n) * 1200
t = time.perf_counter()
# shapely 1.8: the vectorized test over a prepared polygon.
inside = contains(prep(poly), px, py)
print('%.4f %d' % (time.perf_counter() - t, int(inside.sum())))
