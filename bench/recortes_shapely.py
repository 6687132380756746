#!/usr/bin/python3
# The reference of recortes_bench: the same data (same generator), clipped
# by shapely's difference (lines by the polygon, points by contains) and the
# region by polygonize of the noded lines, timed the same way (best of 3).
import math
import time
from shapely.geometry import LineString, MultiLineString, Point, Polygon
from shapely.ops import polygonize, unary_union
from shapely.prepared import prep

def azar(s):
    while True:
        s = (s * 1103515245 + 12345) % 2147483648
        yield s / 2147483648.0

contorno = []
for k in range(64):
    a = k * 2 * math.pi / 64
    R = 2500 + 300 * math.sin(5 * a)
    contorno.append((5000 + R * math.cos(a), 5000 + R * math.sin(a)))
poly = Polygon(contorno)
az = azar(4242)
lineas = []
for i in range(10000):
    x, y = next(az) * 10000, next(az) * 10000
    pts = []
    for k in range(100):
        x += next(az) * 20 - 10
        y += next(az) * 20 - 10
        pts.append((x, y))
    lineas.append(LineString(pts))

def recorte():
    pp = prep(poly)
    fuera = [l.difference(poly) for l in lineas]
    dentro = sum(1 for l in lineas for c in l.coords if pp.contains(Point(c)))
    return fuera, dentro

tiempos = []
for _ in range(3):
    t0 = time.perf_counter()
    recorte()
    tiempos.append(time.perf_counter() - t0)
print("Recorte_1M_Puntos shapely: %.0f ms" % (min(tiempos) * 1000))

az = azar(99)
segs = []
for i in range(100000):
    x, y, a, l = next(az) * 10000, next(az) * 10000, next(az) * 2 * math.pi, next(az) * 150
    segs.append(LineString([(x, y), (x + l * math.cos(a), y + l * math.sin(a))]))
tiempos = []
for _ in range(3):
    t0 = time.perf_counter()
    caras = polygonize(unary_union(segs))
    c = Point(5000, 5000)
    cara = next((f for f in caras if f.contains(c)), None)
    tiempos.append(time.perf_counter() - t0)
print("Region_100k_Segmentos shapely: %.0f ms (face vertices %s)" % (min(tiempos) * 1000, len(cara.exterior.coords) if cara else 0))
