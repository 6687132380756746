#!/usr/bin/python3
# A block REGLA (a line from its base point 100 along X, a circle of radius 5
# at its end) inserted at scales and turns the drawing's code, with two
# decimals, does not give back (layers REDONDEO_*) and at ones it does
# (EXACTA_*), written by ezdxf into argv[1] (R2000). Prints, one a line,
# where ezdxf's own insert matrix (Insert.matrix44()) puts the block:
#   LAYER LINEA|two ends        LAYER CIRCULO|centre, radius
#   LAYER INSERCION|base point  COLOCADAS|inserts of the REDONDEO_ layers
import sys

import ezdxf
from ezdxf.math import Vec3


def fila(clave, numeros):
    print(clave, " ".join(repr(float(x)) for x in numeros), sep="|")


doc = ezdxf.new("R2000")
msp = doc.modelspace()
regla = doc.blocks.new("REGLA")
regla.add_line((0, 0), (100, 0))
regla.add_circle((100, 0), 5)

inserciones = {
    "REDONDEO_1": {"insert": (438500, 4400000, 0), "xscale": 0.125, "yscale": 0.125, "rotation": 33.3333},
    "REDONDEO_2": {"insert": (438600, 4400050, 0), "xscale": 1.006, "yscale": 1.006, "rotation": 0.004},
    "REDONDEO_3": {"insert": (438700, 4400100, 0), "rotation": 30},
    "EXACTA_1": {"insert": (438800, 4400150, 2), "xscale": 0.5, "yscale": 0.5, "rotation": 45},
    "EXACTA_2": {"insert": (438900, 4400200, 0), "xscale": 2, "yscale": 2},
}
for capa, atr in inserciones.items():
    e = msp.add_blockref("REGLA", atr["insert"], dxfattribs={**atr, "layer": capa})
    m = e.matrix44()
    if capa.startswith("EXACTA"):
        fila(capa + " INSERCION", m.transform(Vec3()))
        continue
    fila(capa + " LINEA", [*m.transform(Vec3(0, 0, 0)), *m.transform(Vec3(100, 0, 0))])
    borde = m.transform(Vec3(105, 0, 0))
    centro = m.transform(Vec3(100, 0, 0))
    fila(capa + " CIRCULO", [*centro, (borde - centro).magnitude])
doc.saveas(sys.argv[1])
leido = ezdxf.readfile(sys.argv[1])
print("COLOCADAS", len(leido.modelspace().query('INSERT[layer ? "REDONDEO_.*"]')), sep="|")
