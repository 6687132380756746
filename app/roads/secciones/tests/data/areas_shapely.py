# Cut and fill between two section lines as shapely measures them: the
# regions under each line over the offsets both lines cover, one taken from
# the other. Each input line is "x y x y ... | x y x y ..." (first line, then
# second line, both in order of offset); each output line is "cut fill".
import sys
from shapely.geometry import Polygon, box

for fila in open(sys.argv[1]):
    a, b = fila.split("|")
    def puntos(t):
        v = [float(s) for s in t.split()]
        return list(zip(v[0::2], v[1::2]))
    l1, l2 = puntos(a), puntos(b)
    fondo = min(y for _, y in l1 + l2) - 10
    techo = max(y for _, y in l1 + l2) + 10
    def bajo(l):
        return Polygon(l + [(l[-1][0], fondo), (l[0][0], fondo)])
    comun = box(max(l1[0][0], l2[0][0]), fondo, min(l1[-1][0], l2[-1][0]), techo)
    p1, p2 = bajo(l1).intersection(comun), bajo(l2).intersection(comun)
    print("%.17g %.17g" % (p1.difference(p2).area, p2.difference(p1).area))
