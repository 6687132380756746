"""Answers segment and point-in-polygon questions with GEOS (shapely).

Input lines:
  S x1 y1 x2 y2 x3 y3 x4 y4      -> 1 if the closed segments meet, else 0
  P n x1 y1 ... xn yn px py      -> 1 inside, 0 outside, -1 on the boundary,
                                    -2 when the polygon is not valid
One answer per line, in order.
"""
import sys

from shapely.geometry import LineString, Point, Polygon


def geom(x1, y1, x2, y2):
    if x1 == x2 and y1 == y2:
        return Point(x1, y1)
    return LineString([(x1, y1), (x2, y2)])


def main():
    out = []
    with open(sys.argv[1], encoding="ascii") as f:
        for line in f:
            t = line.split()
            if not t:
                continue
            if t[0] == "S":
                v = [float(s) for s in t[1:9]]
                a = geom(*v[0:4])
                b = geom(*v[4:8])
                out.append("1" if a.intersects(b) else "0")
            else:
                n = int(t[1])
                v = [float(s) for s in t[2:]]
                poly = Polygon([(v[2 * i], v[2 * i + 1]) for i in range(n)])
                p = Point(v[2 * n], v[2 * n + 1])
                if not poly.is_valid:
                    out.append("-2")
                elif poly.boundary.distance(p) < 1e-9:
                    out.append("-1")
                else:
                    out.append("1" if poly.contains(p) else "0")
    with open(sys.argv[2], "w", encoding="ascii") as f:
        f.write("\n".join(out) + "\n")


main()
