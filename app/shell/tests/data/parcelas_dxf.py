"""The parcels of a division read back from a DXF by ezdxf, and the division
worked out again with shapely, for the tests to compare.

  parcelas_dxf.py <dxf> <layer> <x1,y1;x2,y2;...> <side> <parts | A*quantity>

The outline is turned so that the picked side (corner <side> to <side> + 1,
from 0) runs along X; the cuts are parallel to it and sweep up from the
outline's lowest Y, each placed by bisection where the clipped area meets
its target. Printed, one line each:

  ESPERADA <parcel> <area of the parcel> <piece areas, ascending>
  LEIDA <area> <perimeter>, TEXTO <label>   (the layer's polylines and
                                            texts, in file order)
"""
import math
import sys

import ezdxf
from shapely.geometry import Polygon, box
from shapely import affinity

dxf, capa, contorno, lado, pedido = sys.argv[1:6]
xy = [tuple(float(c) for c in p.split(",")) for p in contorno.split(";")]
lado = int(lado)
(ax, ay), (bx, by) = xy[lado], xy[(lado + 1) % len(xy)]
giro = -math.degrees(math.atan2(by - ay, bx - ax))
pol = affinity.rotate(Polygon(xy), giro, origin=(0, 0))
x0, y0, x1, y1 = pol.bounds
total = pol.area
if "*" in pedido:
    a, q = pedido.split("*")
    objetivos = [float(a) * k for k in range(1, int(q) + 1) if float(a) * k < total]
else:
    n = int(pedido)
    objetivos = [total * k / n for k in range(1, n)]


def debajo(y):
    return pol.intersection(box(x0 - 1, y0 - 1, x1 + 1, y))


cortes = [y0]
for t in objetivos:
    lo, hi = y0, y1
    for _ in range(200):
        m = (lo + hi) / 2
        if debajo(m).area < t:
            lo = m
        else:
            hi = m
    cortes.append((lo + hi) / 2)
cortes.append(y1)
for k in range(len(cortes) - 1):
    franja = pol.intersection(box(x0 - 1, cortes[k], x1 + 1, cortes[k + 1]))
    piezas = sorted(g.area for g in getattr(franja, "geoms", [franja]) if g.area > 1e-9)
    print("ESPERADA", k + 1, repr(franja.area), " ".join(repr(p) for p in piezas))

doc = ezdxf.readfile(dxf)

for e in doc.modelspace():
    if e.dxf.layer != capa:
        continue
    t = e.dxftype()
    if t in ("POLYLINE", "LWPOLYLINE"):
        pts = [tuple(v)[:2] for v in (e.points() if t == "POLYLINE" else e.get_points("xy"))]
        print("LEIDA", repr(Polygon(pts).area), repr(Polygon(pts).length))
    elif t == "TEXT":
        print("TEXTO", e.dxf.text)
