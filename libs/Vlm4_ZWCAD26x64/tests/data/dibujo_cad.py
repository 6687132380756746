# A drawing as a CAD saves it (R2000), for the reading of the CAD link.
import sys

import ezdxf

doc = ezdxf.new("R2000")
doc.layers.add("Curvas", color=30)
doc.layers.add("Oculta", color=5).off()
doc.layers.add("Puntos")
doc.styles.add("Romans", font="romans.ttf")
pt = doc.blocks.new("PT", base_point=(0, 0))
pt.add_circle((0, 0), 0.25)
pt.add_attdef("NUMERO", (0.5, 0.5), "0", dxfattribs={"height": 0.5, "prompt": "Número"})
pt.add_attdef("COTA", (0.5, -0.5), "", dxfattribs={"height": 0.5})
# A block that holds a reference to one defined after it.
doc.blocks.new("GRUPO").add_blockref("HITO", (1, 1))
doc.blocks.new("HITO").add_point((0, 0))
msp = doc.modelspace()
msp.dxf.limmin = (-10, -20)
msp.dxf.limmax = (500, 300)
ref = msp.add_blockref("PT", (100, 200), dxfattribs={"layer": "Puntos", "rotation": 90})
ref.add_attrib("NUMERO", "7", (101, 203), dxfattribs={"height": 0.4})
ref.add_attrib("COTA", "101.25", (99, 201), dxfattribs={"height": 0.5, "rotation": 90})
ref.add_attrib("NOTA", "sin definir", (98, 200), dxfattribs={"height": 0.3})
msp.add_point((1, 2, 3), dxfattribs={"color": 1})
msp.add_line((0, 0, 1), (4, 5, 6), dxfattribs={"layer": "Curvas"})
lw = msp.add_lwpolyline([(0, 0, 0, 0, 0.5), (10, 0, 0, 0, 0), (10, 10, 0, 0, 0)], format="xyseb", close=True,
                        dxfattribs={"elevation": 12, "color": 4})
p2 = msp.add_polyline2d([(0, 0), (5, 0), (5, 5)], dxfattribs={"layer": "Curvas", "elevation": (0, 0, 105)})
p2.vertices[0].dxf.bulge = -0.25
msp.add_polyline3d([(0, 0, 1), (5, 5, 2), (9, 1, 3)], close=True)
msp.add_arc((5, 5), 2, 30, 120, dxfattribs={"color": 30})
msp.add_circle((7, 7), 1.5, dxfattribs={"layer": "Oculta"})
msp.add_text("Cañada", dxfattribs={"insert": (3, 4), "height": 2.5, "rotation": 45, "style": "Romans"})
msp.add_3dface([(0, 0, 1), (1, 0, 2), (1, 1, 3), (0, 1, 4)])
msp.add_mtext("Nota", dxfattribs={"layer": "Puntos"})
msp.add_blockref("GRUPO", (50, 50))
# Mirrored: drawn on the plane seen from below.
msp.add_arc((5, 5), 2, 30, 120, dxfattribs={"extrusion": (0, 0, -1)})
msp.add_lwpolyline([(1, 0, 0, 0, 0.5), (2, 0, 0, 0, 0)], format="xyseb",
                   dxfattribs={"elevation": 3, "extrusion": (0, 0, -1)})
doc.layout("Layout1").add_line((0, 0), (1, 1))
doc.saveas(sys.argv[1])
