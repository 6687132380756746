# Each input line is a closed ring "x y x y ..."; each output line is
# "valid area" as shapely sees the polygon it bounds (valid 1 or 0).
import sys
from shapely.geometry import Polygon

for fila in open(sys.argv[1]):
    v = [float(s) for s in fila.split()]
    p = Polygon(list(zip(v[0::2], v[1::2])))
    print("%d %.17g" % (1 if p.is_valid else 0, p.area))
