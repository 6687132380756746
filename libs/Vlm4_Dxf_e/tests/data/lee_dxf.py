"""What ezdxf reads in a DXF file, one line per item, for the tests to compare.

  AUDITORIA <errors> <fixes>
  CAPA <name>|<colour>|<frozen 0/1>|<linetype>|<on 0/1>
  BLOQUE <name>|<entities>
  <TYPE> <layer>|<colour>|<fields...>   (model space entities, in file order;
                                         an INSERT's last field its attributes' points)
Numbers are printed with repr, so they read back to the same double.
"""
import sys

import ezdxf


def pt(p):
    return ",".join(repr(float(c)) for c in p)


def linea(e):
    t = e.dxftype()
    d = e.dxf
    cab = [d.layer, str(d.get("color", 256))]
    if t == "POINT":
        return t, cab + [pt(d.location)]
    if t == "TEXT":
        return t, cab + [pt(d.insert), repr(d.height), repr(d.get("rotation", 0.0)), d.get("style", ""), d.text]
    if t == "POLYLINE":
        vs = list(e.vertices)
        return t, cab + [str(int(e.is_closed)), str(int(e.is_3d_polyline)), str(len(vs)),
                         ";".join(pt(v.dxf.location) for v in vs),
                         ";".join(repr(v.dxf.get("bulge", 0.0)) for v in vs)]
    if t == "3DFACE":
        return t, cab + [pt(d.vtx0), pt(d.vtx1), pt(d.vtx2), pt(d.vtx3)]
    if t == "ARC":
        return t, cab + [pt(d.center), repr(d.radius), repr(d.start_angle), repr(d.end_angle)]
    if t == "CIRCLE":
        return t, cab + [pt(d.center), repr(d.radius)]
    if t == "INSERT":
        return t, cab + [d.name, pt(d.insert), repr(d.get("xscale", 1.0)), repr(d.get("rotation", 0.0)),
                         ";".join(a.dxf.tag + "=" + a.dxf.text for a in e.attribs),
                         ";".join(pt(a.dxf.insert) for a in e.attribs)]
    return t, cab


doc = ezdxf.readfile(sys.argv[1])
a = doc.audit()
print("AUDITORIA", len(a.errors), len(a.fixes))
for l in doc.layers:
    print("CAPA", "|".join([l.dxf.name, str(abs(l.dxf.color)), str(int(l.is_frozen())), l.dxf.linetype,
                            str(int(l.is_on()))]))
for b in doc.blocks:
    if not b.name.startswith("*"):
        print("BLOQUE", b.name + "|" + str(len(b)))
for e in doc.modelspace():
    t, campos = linea(e)
    print(t, "|".join(campos))
