#!/usr/bin/python3
# Inserts the drawing's block code cannot hold (mirrored, unequal scales, on
# a tilted plane, one inside another), inserts it can, a MINSERT past the
# bound of copies, invisible entities, control codes in texts and attributes,
# written by ezdxf into argv[1] (R2000); with argv[2] the same drawing as a
# binary DXF there. Prints ezdxf's own world coordinates, one a line:
#   LAYER KIND|numbers
# KIND: LINEA (two ends), POLI (the vertices), CURVA (centre, major axis,
# minor axis, start, end, closed), INSERCION (point, X axis turn, scale),
# TEXTO (ezdxf's plain text of each value, one a line: LAYER TEXTO|text).
import math
import sys

import ezdxf
from ezdxf.math import Vec3
from ezdxf.tools.text import plain_text


def fila(clave, numeros):
    print(clave, " ".join(repr(float(x)) for x in numeros), sep="|")


doc = ezdxf.new("R2000")
msp = doc.modelspace()
caja = doc.blocks.new("CAJA")
caja.add_lwpolyline([(0, 0), (20, 0), (20, 20), (0, 20)], close=True)
caja.add_line((0, 0, 1), (5, 15, 2))
caja.add_circle((15, 5), 2)
caja.add_arc((10, 10), 3, 0, 90)
grupo = doc.blocks.new("GRUPO", base_point=(1, 2))
grupo.add_blockref("CAJA", (50, 0), dxfattribs={"xscale": -1})
grupo.add_line((0, 0), (10, 0))

colocados = {
    "ESPEJO": ("CAJA", {"insert": (100, 20, 0), "extrusion": (0, 0, -1)}),
    "ESCALA_Y": ("CAJA", {"insert": (200, 0, 0), "yscale": 2, "rotation": 30}),
    "INCLINADO": ("CAJA", {"insert": (300, 0, 0), "extrusion": (0.3, -0.5, 0.81)}),
    "ESPEJO_X": ("CAJA", {"insert": (400, 0, 0), "xscale": -1, "rotation": 10}),
    "ANIDADO": ("GRUPO", {"insert": (500, 0, 0), "yscale": 2}),
}
codificados = {
    "UNIFORME": ("CAJA", {"insert": (600, 0, 3), "xscale": 2, "yscale": 2, "zscale": 2, "rotation": 45}),
    "DOBLE": ("CAJA", {"insert": (700, 5, 0), "xscale": -1, "zscale": -1, "extrusion": (0, 0, -1)}),
}


def curva(clave, e):
    if e.dxftype() == "ELLIPSE":
        c, mayor, menor = e.dxf.center, e.dxf.major_axis, e.minor_axis
        cerrada = e.dxf.start_param == 0 and abs(e.dxf.end_param - 2 * math.pi) < 1e-12
        fila(clave + " CURVA", [*c, *mayor, *menor, *e.start_point, *e.end_point, cerrada])
        return
    ocs = e.ocs()
    c = ocs.to_wcs(e.dxf.center)
    r = e.dxf.radius
    mayor = ocs.to_wcs(Vec3(r, 0, 0)) - ocs.to_wcs(Vec3())
    menor = ocs.to_wcs(Vec3(0, r, 0)) - ocs.to_wcs(Vec3())
    if e.dxftype() == "CIRCLE":
        fila(clave + " CURVA", [*c, *mayor, *menor, *(c + mayor), *(c + mayor), 1])
    else:
        fila(clave + " CURVA", [*c, *mayor, *menor, *e.start_point, *e.end_point, 0])


def en_el_mundo(clave, insercion):
    for e in insercion.virtual_entities():
        t = e.dxftype()
        if t == "INSERT":
            en_el_mundo(clave, e)
        elif t == "LINE":
            fila(clave + " LINEA", [*e.dxf.start, *e.dxf.end])
        elif t == "LWPOLYLINE":
            fila(clave + " POLI", [c for v in e.vertices_in_wcs() for c in v])
        elif t == "POLYLINE":
            fila(clave + " POLI", [c for v in e.points_in_wcs() for c in v])
        else:
            curva(clave, e)


for capa, (bloque, atr) in colocados.items():
    en_el_mundo(capa, msp.add_blockref(bloque, atr["insert"], dxfattribs={**atr, "layer": capa}))
# A mirrored insert with an attribute: where ezdxf puts its base point.
e = msp.add_blockref("CAJA", (800, 10, 2), dxfattribs={"layer": "ATR_ESPEJO", "extrusion": (0, 0, -1)})
e.add_attrib("NOTA", "norte", (800, 10))
fila("ATR_ESPEJO BASE", e.matrix44().transform(Vec3()))
for capa, (bloque, atr) in codificados.items():
    e = msp.add_blockref(bloque, atr["insert"], dxfattribs={**atr, "layer": capa})
    m = e.matrix44()
    fila(capa + " INSERCION", [*m.transform(Vec3()), math.degrees(math.atan2(m.ux.y, m.ux.x)), m.ux.magnitude])

# A MINSERT of 400 x 300 copies, and a line beside it.
doc.blocks.new("HITO").add_point((0, 0))
e = msp.add_blockref("HITO", (0, 0), dxfattribs={"layer": "MALLA"})
e.grid(size=(300, 400), spacing=(1, 1))
msp.add_line((0, 0), (1, 1), dxfattribs={"layer": "JUNTO"})

# Invisible entities.
msp.add_line((0, 0), (3, 3), dxfattribs={"layer": "OCULTA"})
msp.add_circle((0, 0), 3, dxfattribs={"layer": "OCULTA"})
msp.add_line((0, 0), (3, 4), dxfattribs={"layer": "VISIBLE"})

# Control codes in a point block's attributes and in a text.
pto = doc.blocks.new("PTO")
valores = {"NPUNTO": "%%U12", "CODIGO": "%%c50", "COTA": "%%p0.5", "NOTA": "90%%d y 100%%%"}
for marca in valores:
    pto.add_attdef(marca, (0, 0))
ins = msp.add_blockref("PTO", (5, 5), dxfattribs={"layer": "ATRIBUTOS"})
for marca, valor in valores.items():
    ins.add_attrib(marca, valor)
    print("ATRIBUTOS TEXTO", plain_text(valor), sep="|")
msp.add_text("%%o%%uTapa%%u %%C0.6", dxfattribs={"layer": "TEXTOS"})
print("TEXTOS TEXTO", plain_text("%%o%%uTapa%%u %%C0.6"), sep="|")

if len(sys.argv) > 2:
    doc.saveas(sys.argv[2], fmt="bin")
doc.saveas(sys.argv[1])
# ezdxf keeps the invisible flag but does not write it: group 60 goes in
# after the layer of the entities on OCULTA, and ezdxf reads it back.
with open(sys.argv[1]) as f:
    texto = f.read()
with open(sys.argv[1], "w") as f:
    f.write(texto.replace("  8\nOCULTA\n", "  8\nOCULTA\n 60\n1\n"))
leido = ezdxf.readfile(sys.argv[1])
print("OCULTA INVISIBLES", sum(1 for e in leido.modelspace() if e.dxf.get("invisible", 0) == 1), sep="|")
