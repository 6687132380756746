#!/usr/bin/python3
# The oracle of the region cases where lines overlap along a stretch or
# meet at coincident points: the lines noded by shapely and polygonized;
# prints per case the area of the face holding the click and the number of
# vertices of its outline (the closing one included).
# Run: /usr/bin/python3 region_casos_shapely.py
from shapely.geometry import LineString, Point, Polygon
from shapely.ops import polygonize, unary_union

casos = {
    # The bottom side drawn twice, overlapping from 3 to 7.
    "solape": [[(0, 0), (7, 0)], [(3, 0), (10, 0), (10, 10), (0, 10), (0, 0)]],
    # Two halves of a square meeting at points of their own at the same place.
    "coincidentes": [[(0, 0), (10, 0), (10, 10)], [(10, 10), (0, 10), (0, 0)]],
    # A side drawn inside another one, and a line along it beyond its end.
    "dentro": [[(0, 0), (10, 0), (10, 10), (0, 10), (0, 0)], [(2, 0), (6, 0)], [(0, 4), (0, 14), (5, 14), (5, 10)]],
}
for nombre, lineas in casos.items():
    caras = list(polygonize(unary_union([LineString(l) for l in lineas])))
    for x, y in [(5, 5), (2, 12)]:
        for f in caras:
            if f.contains(Point(x, y)):
                print("%s (%g, %g) %.6f %d" % (nombre, x, y, Polygon(f.exterior).area, len(f.exterior.coords)))
