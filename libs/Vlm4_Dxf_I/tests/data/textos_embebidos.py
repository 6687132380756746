#!/usr/bin/python3
# Paragraph texts and attributes that carry another object inside their
# groups, written by ezdxf into argv[1] (R2018): MTEXT with columns (an
# "Embedded Object" after its own groups, with a direction, a copy of the
# insertion point and the column width), MTEXT with caret codes and
# escapes, a multi-line attribute (an embedded MTEXT), a constant ATTDEF,
# and a text, a line and a light polyline holding an application's group
# "102 {…}" of coordinates. The file is read back by ezdxf, which prints:
#   LAYER TEXTO|x y height rotation(degrees)   LAYER CADENA|plain text
#   LAYER LINEA|x1 y1 z1 x2 y2 z2              LAYER POLI|x y ... of each vertex
#   LAYER ATRIBUTO|x y height                   (then its CADENA)
# A plain text's line and column breaks, tabs and other control characters
# are printed as blanks: a plan text is one line.
import sys

import ezdxf


def fila(clave, numeros):
    print(clave, " ".join(repr(float(x)) for x in numeros), sep="|")


def cadena(capa, texto):
    print(capa + " CADENA", "".join(" " if ord(c) < 32 else c for c in texto), sep="|")


doc = ezdxf.new("R2018")
msp = doc.modelspace()
msp.add_mtext_static_columns(["uno\\Pdos", "tres^Jcuatro"], width=7, gutter_width=1, height=20,
                             dxfattribs={"layer": "COLUMNAS", "insert": (1000.5, 2000.25, 3), "char_height": 2.5,
                                         "rotation": 30})
msp.add_mtext_dynamic_auto_height_columns("a\\\\b c^Id", width=12.5, gutter_width=2, height=40,
                                          count=2, dxfattribs={"layer": "DIRECCION",
                                                               "insert": (512345.678, 4712345.125, 0),
                                                               "char_height": 0.35, "text_direction": (0, 1, 0)})
msp.add_mtext_static_columns(["x\\Ny {\\H2;grande} \\S1/2; 90%%d"], width=3.25, gutter_width=0.5, height=8,
                             dxfattribs={"layer": "GIRADA", "insert": (-50.125, 7.5), "char_height": 1.75,
                                         "rotation": 300})
msp.add_mtext("sin^Mobjeto^ y\\Ptres", dxfattribs={"layer": "SIMPLE", "insert": (3, 4), "char_height": 0.5,
                                                  "rotation": 45})
msp.add_mtext("con grupo", dxfattribs={"layer": "GRUPO_M", "insert": (11, 12), "char_height": 2})
msp.add_text("texto con grupo", dxfattribs={"layer": "GRUPO_T", "insert": (21, 22), "height": 1.25, "rotation": 10})
msp.add_line((1, 2, 3), (4, 5, 6), dxfattribs={"layer": "GRUPO_L"})
msp.add_lwpolyline([(0, 0), (10, 0), (10, 5)], dxfattribs={"layer": "GRUPO_P"})

# A point's block with a multi-line attribute and a constant one, placed
# inside another block; the model space inserts that one.
marca = doc.blocks.new("MARCA")
marca.add_attdef("NOTA", (0, 0))
marca.add_attdef("FIJO", (1, 2), text="fijo", dxfattribs={"flags": 2, "height": 0.8})
marca.add_line((0, 0), (1, 0))
plano = doc.blocks.new("PLANO")
ins = plano.add_blockref("MARCA", (5, 6))
at = ins.add_attrib("NOTA", "x", (5.5, 6.5), dxfattribs={"height": 1.2})
at.embed_mtext(plano.add_mtext("linea1\\Plinea2", dxfattribs={"char_height": 1.2, "insert": (5.5, 6.5)}))
msp.add_blockref("PLANO", (100, 200), dxfattribs={"layer": "BLOQUES"})

doc.saveas(sys.argv[1])
# Another application's group of numbers inside four entities, before their
# own groups, as a DXF allows it after the handle.
with open(sys.argv[1]) as f:
    texto = f.read()
ajeno = "102\n{OTRA_APLICACION\n 10\n999.0\n 20\n-999.0\n 40\n99.0\n 50\n45.0\n102\n}\n"
for capa in ("GRUPO_M", "GRUPO_T", "GRUPO_L", "GRUPO_P"):
    texto = texto.replace("100\nAcDbEntity\n  8\n%s\n" % capa, ajeno + "100\nAcDbEntity\n  8\n%s\n" % capa)
with open(sys.argv[1], "w") as f:
    f.write(texto)

# ezdxf reads the file back whole; the values printed are those each entity
# was written with (ezdxf's own reading takes a column MTEXT's embedded
# direction for its rotation, which its writer leaves at the X axis).
leido = ezdxf.readfile(sys.argv[1])
assert len(leido.modelspace()) == len(msp)
for e in msp:
    t, capa = e.dxftype(), e.dxf.layer
    if t == "MTEXT":
        fila(capa + " TEXTO", [e.dxf.insert.x, e.dxf.insert.y, e.dxf.char_height, e.get_rotation()])
        cadena(capa, e.plain_text())
    elif t == "TEXT":
        fila(capa + " TEXTO", [e.dxf.insert.x, e.dxf.insert.y, e.dxf.height, e.dxf.rotation])
        cadena(capa, e.plain_text())
    elif t == "LINE":
        fila(capa + " LINEA", [*e.dxf.start, *e.dxf.end])
    elif t == "LWPOLYLINE":
        fila(capa + " POLI", [c for v in e.vertices_in_wcs() for c in v])
for e in leido.blocks.get("PLANO").query("INSERT"):
    for a in e.attribs:
        fila("ATRIBUTO " + a.dxf.tag, [a.dxf.insert.x, a.dxf.insert.y, a.dxf.height])
        cadena("ATRIBUTO", a.virtual_mtext_entity().plain_text() if a.has_embedded_mtext_entity else a.dxf.text)
