# A surveyed drawing as a CAD saves it (R2000), to be read back by the CAD
# link: points as blocks with attributes, a block holding another block,
# polylines of the three kinds, an arc, a circle, texts, a 3D face and a
# polyface mesh.
import sys

import ezdxf

doc = ezdxf.new("R2000")
doc.layers.add("PUNTOS", color=1)
doc.layers.add("EJE", color=3)
doc.layers.add("APAGADA", color=5).off()
pt = doc.blocks.new("PT", base_point=(0, 0))
pt.add_circle((0, 0), 0.2, dxfattribs={"layer": "PUNTOS"})
pt.add_attdef("NUMERO", (0.3, 0.3), "0", dxfattribs={"height": 0.5})
pt.add_attdef("COTA", (0.3, -0.3), "", dxfattribs={"height": 0.5})
arbol = doc.blocks.new("ARBOL", base_point=(10, 20, 0))
arbol.add_line((10, 20), (11, 21))
arbol.add_text("copa", dxfattribs={"insert": (10, 22), "height": 1})
# A block that holds a point block with its two attributes.
grupo = doc.blocks.new("GRUPO", base_point=(0, 0))
r = grupo.add_blockref("PT", (1, 1), dxfattribs={"layer": "EJE"})
r.add_attrib("NUMERO", "90", (1.3, 1.3), dxfattribs={"height": 0.5, "layer": "PUNTOS"})
r.add_attrib("COTA", "12,5", (1.3, 0.7), dxfattribs={"height": 0.5})
msp = doc.modelspace()
msp.dxf.limmin = (0, 0)
msp.dxf.limmax = (200, 100)
for n, (x, y, z) in enumerate([(100, 50, 101.25), (110, 55, 102.5)], start=1):
    ref = msp.add_blockref("PT", (x, y, z), dxfattribs={"layer": "PUNTOS"})
    ref.add_attrib("NUMERO", str(n), (x + 0.3, y + 0.3), dxfattribs={"height": 0.5})
    ref.add_attrib("COTA", str(z), (x + 0.3, y - 0.3), dxfattribs={"height": 0.5})
msp.add_blockref("ARBOL", (50, 50), dxfattribs={"xscale": 2, "yscale": 2, "rotation": 90})
msp.add_blockref("GRUPO", (60, 60))
msp.add_lwpolyline([(0, 0), (40, 0), (40, 30), (0, 30)], close=True, dxfattribs={"layer": "EJE", "elevation": 7})
msp.add_polyline2d([(0, 40), (20, 45)], dxfattribs={"elevation": (0, 0, 12.5)})
msp.add_polyline3d([(0, 50, 1), (10, 55, 2), (20, 50, 3)])
msp.add_arc((0, 0), 10, 0, 90, dxfattribs={"layer": "EJE"})
msp.add_circle((100, 200), 2.5)
msp.add_line((5, 5, 1), (6, 6, 2), dxfattribs={"color": 1})
msp.add_point((7, 8, 9), dxfattribs={"layer": "APAGADA"})
msp.add_text("Camino", dxfattribs={"insert": (30, 10), "height": 2, "rotation": 30})
msp.add_mtext("\\A1;\\lNota", dxfattribs={"insert": (31, 11), "char_height": 1.5})
msp.add_3dface([(0, 0, 1), (1, 0, 2), (1, 1, 3), (1, 1, 3)])
mesh = msp.add_polyface()
mesh.append_face([(0, 0, 0), (1, 0, 0), (1, 1, 0), (0, 1, 0)])
msp.add_ellipse((0, 0), (2, 0), 0.5, dxfattribs={"layer": "ELIPSES"})
doc.saveas(sys.argv[1])
