#!/usr/bin/python3
# The oracle of the clipping test: the same random polylines as
# recortar_test.cpp (same generator), clipped by the same outline with
# shapely's difference; prints the total length left outside and the number
# of stretches outside (maximal runs along each polyline, counted from the
# crossings with the outline: difference itself also splits a line where it
# crosses itself). Run: /usr/bin/python3 recorte_shapely.py [offset]
import sys
from shapely.geometry import LineString, Point, Polygon

estado = 12345
def azar():
    global estado
    estado = (estado * 1103515245 + 12345) % 2147483648
    return estado / 2147483648.0

off = float(sys.argv[1]) if len(sys.argv) > 1 else 0.0
contorno = [(0, 0), (40, -10), (100, 0), (110, 50), (100, 100), (50, 80), (0, 100), (-10, 50)]
poly = Polygon([(x + off, y) for x, y in contorno])
total, piezas = 0.0, 0
for i in range(300):
    pts = [(off + azar() * 200 - 50, azar() * 200 - 50) for _ in range(4)]
    total += LineString(pts).difference(poly).length
    fuera_antes = False
    for a, b in zip(pts, pts[1:]):
        seg = LineString([a, b])
        cortes = seg.intersection(poly.boundary)
        ts = sorted({0.0, 1.0} | {seg.project(g) / seg.length for g in getattr(cortes, "geoms", [cortes]) if not g.is_empty})
        for t0, t1 in zip(ts, ts[1:]):
            m = seg.interpolate((t0 + t1) / 2, normalized=True)
            fuera = not poly.contains(m) and not poly.boundary.contains(m)
            if fuera and not fuera_antes:
                piezas += 1
            fuera_antes = fuera
print("%.6f %d" % (total, piezas))
