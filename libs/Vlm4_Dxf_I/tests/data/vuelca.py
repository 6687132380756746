#!/usr/bin/python3
# What ezdxf reads in a DXF's model space, one entity a line:
# TYPE|layer|numbers (points and lines their coordinates, circles and arcs
# centre and radius, inserts and texts their insertion point, faces their
# corners, polylines their vertex count). The import tests compare it.
import sys
import ezdxf

doc = ezdxf.readfile(sys.argv[1])
for e in doc.modelspace():
    t = e.dxftype()
    if t == "POINT":
        v = list(e.dxf.location)
    elif t == "LINE":
        v = list(e.dxf.start) + list(e.dxf.end)
    elif t in ("CIRCLE", "ARC"):
        v = list(e.dxf.center) + [e.dxf.radius]
    elif t in ("INSERT", "TEXT", "MTEXT"):
        v = list(e.dxf.insert)[:2]
    elif t == "3DFACE":
        v = [c for p in (e.dxf.vtx0, e.dxf.vtx1, e.dxf.vtx2, e.dxf.vtx3) for c in p]
    elif t == "POLYLINE":
        v = [len(list(e.vertices))]
    elif t == "LWPOLYLINE":
        v = [len(e)]
    else:
        continue
    print(t, e.dxf.layer, " ".join(repr(float(x)) for x in v), sep="|")
