#!/usr/bin/python3
# Entities drawn on planes of their own (an extrusion direction other than
# +Z), a polyface mesh, a MINSERT array, entities of the paper space and of
# kinds the reader does not take, written by ezdxf into argv[1] (R2000).
# Prints what ezdxf's own OCS-to-WCS conversion makes of each, one a line:
#   KEY|numbers
# with each entity on the layer named KEY.
import math
import sys

import ezdxf
from ezdxf.math import Vec3

ESPEJO = (0, 0, -1)
INCLINADO = (0.3, -0.5, 0.81)


def fila(clave, numeros):
    print(clave, " ".join(repr(float(x)) for x in numeros), sep="|")


doc = ezdxf.new("R2000")
msp = doc.modelspace()
blk = doc.blocks.new("MOJON")
blk.add_circle((0, 0), 0.5)

# Polylines on their plane: the vertices at the elevation, in the world.
for clave, ext in (("LW_ESPEJO", ESPEJO), ("LW_INCLINADA", INCLINADO)):
    e = msp.add_lwpolyline([(1, 0), (2, 0), (2, 5)], dxfattribs={"layer": clave, "elevation": 3.5, "extrusion": ext})
    ocs = e.ocs()
    fila(clave, [c for x, y in e.vertices() for c in ocs.to_wcs(Vec3(x, y, e.dxf.elevation))])
e = msp.add_polyline2d([(4, 1), (6, 1), (6, 3)], dxfattribs={"layer": "P2D_ESPEJO", "elevation": (0, 0, 4),
                                                           "extrusion": ESPEJO})
ocs = e.ocs()
fila("P2D_ESPEJO", [c for v in e.vertices for c in ocs.to_wcs(Vec3(v.dxf.location.x, v.dxf.location.y,
                                                                    e.dxf.elevation.z))])

# Circles and arcs: the centre in the world; an arc by its two ends; a
# tilted one also by its points every 5 degrees, in the world.
for clave, ext, centro in (("CIRCULO_ESPEJO", ESPEJO, (5, 6, 2)), ("CIRCULO_INCLINADO", INCLINADO, (100, 200, 50))):
    e = msp.add_circle(centro, 1.5, dxfattribs={"layer": clave, "extrusion": ext})
    cada5 = [c for v in e.vertices(range(0, 360, 5)) for c in v] if ext == INCLINADO else []
    fila(clave, list(e.ocs().to_wcs(e.dxf.center)) + [e.dxf.radius] + cada5)
for clave, ext in (("ARCO_ESPEJO", ESPEJO), ("ARCO_INCLINADO", INCLINADO)):
    e = msp.add_arc((5, 5, 1), 2, 30, 120, dxfattribs={"layer": clave, "extrusion": ext})
    cada5 = [c for v in e.vertices(range(30, 121, 5)) for c in v] if ext == INCLINADO else []
    fila(clave, list(e.ocs().to_wcs(e.dxf.center)) + list(e.start_point) + list(e.end_point) + cada5)

# Texts and inserts: the point in the world and the plan direction of their X axis.
for clave, ext in (("TEXTO_ESPEJO", ESPEJO), ("TEXTO_INCLINADO", INCLINADO)):
    e = msp.add_text("Hito", dxfattribs={"layer": clave, "insert": (10, 20, 0.5), "rotation": 30, "height": 1,
                                         "extrusion": ext})
    ocs = e.ocs()
    d = ocs.to_wcs(Vec3.from_deg_angle(30)) - ocs.to_wcs(Vec3(0, 0, 0))
    fila(clave, list(ocs.to_wcs(e.dxf.insert)) + [d.x, d.y])
for clave, ext in (("BLOQUE_ESPEJO", ESPEJO), ("BLOQUE_INCLINADO", INCLINADO)):
    e = msp.add_blockref("MOJON", (10, 20, 0.5), dxfattribs={"layer": clave, "rotation": 30, "extrusion": ext})
    m = e.matrix44()
    # The block's circle where the insert puts it: centre, radius, plane.
    (c,) = e.virtual_entities()
    fila(clave, list(e.ocs().to_wcs(e.dxf.insert)) + [math.degrees(math.atan2(m.ux.y, m.ux.x))] +
         list(c.ocs().to_wcs(c.dxf.center)) + [c.dxf.radius] + list(c.dxf.extrusion))

# A MINSERT array: every copy's insertion point.
e = msp.add_blockref("MOJON", (50, 60), dxfattribs={"layer": "MINSERT", "rotation": 90})
e.grid(size=(2, 3), spacing=(7, 5))
fila("MINSERT", [c for copia in e.multi_insert() for c in copia.dxf.insert])

# A polyface mesh: a quadrilateral and a triangle, corner by corner.
pf = msp.add_polyface(dxfattribs={"layer": "MALLA"})
pf.append_faces([[(0, 0, 1), (4, 0, 2), (4, 3, 3), (0, 3, 4)], [(4, 0, 2), (8, 0, 5), (4, 3, 3)]])
fila("MALLA", [c for cara in pf.faces() for v in cara[:-1] for c in v.dxf.location])

# What the reader leaves out: kinds it does not take, and the paper space.
msp.add_solid([(0, 0), (1, 0), (0, 1)], dxfattribs={"layer": "FUERA"})
msp.add_spline([(0, 0), (1, 1), (2, 0), (3, 1)], dxfattribs={"layer": "FUERA"})
for x in (0, 5):
    h = msp.add_hatch(dxfattribs={"layer": "FUERA"})
    h.paths.add_polyline_path([(x, 0), (x + 1, 0), (x + 1, 1)])
papel = doc.layout("Layout1")
papel.add_line((0, 0), (1, 1), dxfattribs={"layer": "PAPEL"})
papel.add_circle((0, 0), 1, dxfattribs={"layer": "PAPEL"})
doc.saveas(sys.argv[1])
