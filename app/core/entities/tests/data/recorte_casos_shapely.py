#!/usr/bin/python3
# The oracle of the clipping cases that meet the outline without crossing
# it: polylines touching it, passing through its corners, sharing two of
# them or running along its sides, clipped by the square (0,0)-(10,10) with
# shapely's difference (what lies on the outline goes with the inside).
# Prints per case the length left and the number of polylines it makes
# (the difference merged into maximal lines).
# Run: /usr/bin/python3 recorte_casos_shapely.py
from shapely.geometry import LineString, Polygon
from shapely.ops import linemerge

cuadrado = Polygon([(0, 0), (10, 0), (10, 10), (0, 10)])
casos = {
    "vecina": [(10, 0), (15, 0), (15, 10), (10, 10), (10, 0)],
    "toca": [(12, 2), (10, 5), (12, 8)],
    "esquina": [(-2, 2), (0, 0), (2, -2)],
    "diagonal": [(-2, -2), (12, 12)],
    "solape": [(-2, 0), (4, 0), (4, -2)],
    "lado": [(-2, 10), (12, 10)],
    "cuerda": [(0, 0), (5, 4), (10, 10)],
    "dentro_y_fuera": [(5, 5), (10, 5), (10, 8), (14, 8)],
}
for nombre, v in casos.items():
    d = LineString(v).difference(cuadrado)
    n = 0
    if not d.is_empty:
        m = linemerge(d) if d.geom_type == "MultiLineString" else d
        n = len(m.geoms) if hasattr(m, "geoms") else 1
    print("%s %.6f %d" % (nombre, d.length, n))
