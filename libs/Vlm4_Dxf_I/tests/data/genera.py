#!/usr/bin/python3
# Writes the DXF fixtures of the import tests with ezdxf, an independent
# writer: the same drawing as R12, R2000 and R2018 ("obra_R12.dxf", ...).
# The tests hold the coordinates given here; run it again after a change:
#   /usr/bin/python3 libs/Vlm4_Dxf_I/tests/data/genera.py
import os
import ezdxf

AQUI = os.path.dirname(os.path.abspath(__file__))


def dibuja(doc):
    doc.layers.add("CURVAS", color=3)
    doc.layers.add("TERRENO", color=1)
    apagada = doc.layers.add("APAGADA", color=5)
    apagada.off()
    doc.layers.add("ENDSEC", color=4)
    # A surveyed point as a block with attributes, and a tree inside a block.
    arbol = doc.blocks.new("ARBOL", base_point=(0.5, 0.25, 0))
    arbol.add_circle((0, 0), 1.5, dxfattribs={"layer": "CURVAS"})
    pto = doc.blocks.new("PTO", base_point=(0, 0))
    pto.add_point((0, 0))
    pto.add_attdef("NPUNTO", (0.2, 0.2), dxfattribs={"height": 0.35})
    pto.add_attdef("CODIGO", (0.2, -0.2), dxfattribs={"height": 0.35})
    pto.add_attdef("COTA", (0.2, -0.6), dxfattribs={"height": 0.35})
    pto.add_attdef("NOTA", (0.2, -1.0), dxfattribs={"height": 0.35})
    grupo = doc.blocks.new("GRUPO", base_point=(0, 0))
    grupo.add_blockref("ARBOL", (3, 4))
    grupo.add_line((0, 0), (1, 1))

    m = doc.modelspace()
    m.add_point((1000.125, 2000.25, 100.5), dxfattribs={"layer": "TERRENO"})
    m.add_line((10, 20, 1), (30.5, 40.25, 2), dxfattribs={"layer": "CURVAS", "color": 1})
    m.add_circle((100, 200, 10), 5, dxfattribs={"layer": "CURVAS"})
    m.add_arc((0, 0), 10, 0, 90, dxfattribs={"layer": "CURVAS"})
    m.add_text("Hola, mundo", dxfattribs={"layer": "TERRENO", "height": 2, "insert": (10, 5)})
    m.add_3dface([(0, 0, 1), (10, 0, 2), (10, 10, 3)], dxfattribs={"layer": "TERRENO"})
    m.add_3dface([(20, 0, 1), (30, 0, 2), (30, 10, 3), (20, 10, 4)], dxfattribs={"layer": "TERRENO"})
    m.add_polyline3d([(0, 0, 1), (5, 0, 2), (5, 5, 3)], dxfattribs={"layer": "CURVAS"})
    m.add_polyline2d([(0, 0), (4, 0), (4, 3)], close=True, dxfattribs={"layer": "ENDSEC"})
    m.add_line((1, 1), (2, 2), dxfattribs={"layer": "APAGADA"})
    ref = m.add_blockref("PTO", (500.5, 600.75, 0), dxfattribs={"layer": "TERRENO"})
    ref.add_auto_attribs({"NPUNTO": "12", "CODIGO": "ARB", "COTA": "105.3", "NOTA": "pino"})
    m.add_blockref("ARBOL", (50, 60), dxfattribs={"layer": "CURVAS", "xscale": 2, "yscale": 2, "rotation": 90})
    m.add_blockref("GRUPO", (70, 80), dxfattribs={"layer": "CURVAS"})
    if doc.dxfversion != "AC1009":
        # A half-circle bulge from (0, 0) to (2, 0), then a straight side; closed.
        m.add_lwpolyline([(0, 0, 0, 0, 1), (2, 0, 0, 0, 0), (2, -3, 0, 0, 0)], format="xyseb", close=True,
                         dxfattribs={"layer": "CURVAS"})
        m.add_mtext("Dos\\Plíneas", dxfattribs={"layer": "TERRENO", "char_height": 1.5, "insert": (7, 8),
                                               "rotation": 30})


for version, nombre in (("R12", "obra_R12.dxf"), ("R2000", "obra_R2000.dxf"), ("R2018", "obra_R2018.dxf")):
    doc = ezdxf.new(version)
    dibuja(doc)
    doc.saveas(os.path.join(AQUI, nombre))
