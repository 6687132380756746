#!/usr/bin/python3
# The oracle of the region test: the same random lines as recortar_test.cpp
# (same generator), noded by shapely and polygonized; prints, for each click
# of the test, the area of the outline of the face that holds it (0 when
# none). Run: /usr/bin/python3 region_shapely.py
from shapely.geometry import LineString, Point, Polygon
from shapely.ops import polygonize, unary_union

estado = 777
def azar():
    global estado
    estado = (estado * 1103515245 + 12345) % 2147483648
    return estado / 2147483648.0

lineas = []
for i in range(40):
    lineas.append(LineString([(azar() * 100, azar() * 100), (azar() * 100, azar() * 100)]))
caras = list(polygonize(unary_union(lineas)))
for x, y in [(50, 50), (30, 60), (70, 20), (10, 90), (-10, -10)]:
    area = 0.0
    for f in caras:
        if f.contains(Point(x, y)):
            area = Polygon(f.exterior).area
    print("{%g, %g, %.6f}," % (x, y, area))
