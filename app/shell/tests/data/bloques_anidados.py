#!/usr/bin/python3
# Blocks inside blocks, two and three deep: plain, scaled (evenly, in height
# only, in plan only), turned and mirrored inner inserts, the model space's
# inserts plain, scaled and turned. Every world coordinate is a multiple of
# 0.001, so a file written with three decimals holds it exactly.
#   escribe RUTA  writes the DXF (R2000) and prints ezdxf's explosion of it
#   lee RUTA      prints the explosion of a DXF written by someone else
#   sin_colocar RUTA  writes blocks whose inner inserts cannot be placed
#   bases RUTA    writes blocks whose base points lie off the origin and off
#                 height 0, inserted plain, scaled and nested, and an insert
#                 with an attribute inside a block; prints the explosion
#   curvas RUTA   writes circles and arcs off height 0, in the model space
#                 and in a block inserted at a scale of 1000, and a block's
#                 points; prints the explosion
# The explosion: one segment a line, "x1 y1 z1 x2 y2 z2", the model space's
# inserts exploded all the way down (virtual_entities), "GIRO " before those
# of a model space insert turned in the plan; then one line
# "BLOQUE NAME" and the segments of each block as an insert of it at the
# origin puts them; "AUDITORIA n" with the audit's errors last. Each TEXT or
# ATTRIB met on the way is a line "TEXTO x y z text" (its insertion point),
# each CIRCLE or ARC "CURVA x y z r" (its centre and radius) and each POINT
# "PUNTO x y z".
import math
import sys

import ezdxf
from ezdxf.math import Vec3

GIRO_345 = math.degrees(math.atan2(4, 3))  # cos 0.6, sin 0.8


def escribe(ruta):
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    poste = doc.blocks.new("POSTE")
    poste.add_line((0, 0, 0), (0, 0, 10))
    poste.add_line((0, 0, 10), (3, 0, 10))
    outer2 = doc.blocks.new("OUTER2")
    outer2.add_blockref("POSTE", (10, 0, 0))
    outer2.add_line((0, 0, 0), (20, 0, 0))
    mixto = doc.blocks.new("MIXTO")
    mixto.add_blockref("POSTE", (0, 0, 0), dxfattribs={"zscale": 3})
    mixto.add_blockref("POSTE", (5, 0, 0))
    giros = doc.blocks.new("GIROS")
    giros.add_blockref("POSTE", (0, 0, 0), dxfattribs={"rotation": 90})
    giros.add_blockref("POSTE", (10, 0, 0), dxfattribs={"rotation": GIRO_345})
    giros.add_blockref("POSTE", (20, 0, 0), dxfattribs={"xscale": -1})
    giros.add_blockref("POSTE", (30, 0, 0), dxfattribs={"xscale": 2, "yscale": 2, "zscale": 2})
    giros.add_blockref("POSTE", (40, 0, 0), dxfattribs={"xscale": 0.5, "yscale": 0.5})
    giros.add_blockref("POSTE", (50, 0, 2), dxfattribs={"rotation": 180, "extrusion": (0, 0, -1)})
    tres = doc.blocks.new("TRES")
    tres.add_blockref("OUTER2", (5, 5, 1), dxfattribs={"rotation": 90})
    tres.add_blockref("GIROS", (0, -50, 0), dxfattribs={"xscale": -1})
    tres.add_line((0, 0, 0), (0, 1, 0))
    msp.add_blockref("OUTER2", (100, 100, 50))
    msp.add_blockref("OUTER2", (200, 100, 50), dxfattribs={"xscale": 2, "yscale": 2, "zscale": 2})
    msp.add_blockref("MIXTO", (100, 200, 0))
    msp.add_blockref("GIROS", (100, 300, 5))
    msp.add_blockref("TRES", (300, 0, 10), dxfattribs={"xscale": 1.5, "yscale": 1.5, "zscale": 1.5})
    msp.add_blockref("TRES", (400, 0, 0), dxfattribs={"rotation": 90})
    doc.saveas(ruta)
    cuenta(ruta)


def puntos(polilinea):
    # A 2D polyline's vertices lie on its plane at its elevation.
    if polilinea.is_2d_polyline:
        ocs, alto = polilinea.ocs(), polilinea.dxf.elevation.z
        return [ocs.to_wcs(Vec3(v.dxf.location.x, v.dxf.location.y, alto)) for v in polilinea.vertices]
    return [Vec3(v.dxf.location) for v in polilinea.vertices]


def segmentos(entidades):
    for e in entidades:
        t = e.dxftype()
        if t == "INSERT":
            for a in e.attribs:
                yield ("TEXTO", *a.dxf.insert, a.dxf.text)
            yield from segmentos(e.virtual_entities())
        elif t == "TEXT":
            yield ("TEXTO", *e.dxf.insert, e.dxf.text)
        elif t in ("CIRCLE", "ARC"):
            yield ("CURVA", *e.ocs().to_wcs(e.dxf.center), e.dxf.radius)
        elif t == "POINT":
            yield ("PUNTO", *e.dxf.location)
        elif t == "LINE":
            yield (*e.dxf.start, *e.dxf.end)
        elif t in ("LWPOLYLINE", "POLYLINE"):
            v = list(e.vertices_in_wcs() if t == "LWPOLYLINE" else puntos(e))
            if e.is_closed and len(v) > 1:
                v.append(v[0])
            for a, b in zip(v, v[1:]):
                yield (*a, *b)


def fila(s, marca=""):
    if s[0] in ("CURVA", "PUNTO"):
        print(s[0] + " " + " ".join(repr(round(float(c), 9) + 0.0) for c in s[1:]))
        return
    if s[0] == "TEXTO":
        print("TEXTO " + " ".join(repr(round(float(c), 9) + 0.0) for c in s[1:4]) + " " + s[4])
        return
    print(marca + " ".join(repr(round(float(c), 9) + 0.0) for c in s))


def cuenta(ruta):
    doc = ezdxf.readfile(ruta)
    for e in doc.modelspace():
        giro = e.dxftype() == "INSERT" and e.dxf.rotation != 0
        for s in segmentos([e]):
            fila(s, "GIRO " if giro else "")
    for b in doc.blocks:
        if b.name.startswith("*"):
            continue
        print("BLOQUE", b.name)
        origen = doc.modelspace().add_blockref(b.name, (0, 0, 0))
        for s in segmentos([origen]):
            fila(s)
        doc.modelspace().delete_entity(origen)
    print("AUDITORIA", len(doc.audit().errors))


def escribe_sin_colocar(ruta):
    # A block that holds itself and one that holds a block the file lacks:
    # what their inner inserts are cannot be placed.
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    bucle = doc.blocks.new("BUCLE")
    bucle.add_line((0, 0, 0), (1, 0, 0))
    bucle.add_blockref("BUCLE", (5, 0, 0))
    falta = doc.blocks.new("FALTA")
    falta.add_line((0, 0, 0), (0, 1, 0))
    falta.add_blockref("NOHAY", (2, 2, 0))
    msp.add_blockref("BUCLE", (10, 10, 0))
    msp.add_blockref("FALTA", (20, 10, 0))
    # And a model space insert of a block the file lacks.
    msp.add_blockref("PERDIDO", (30, 10, 0))
    msp.add_blockref("PERDIDO", (40, 10, 0))
    doc.saveas(ruta)


def escribe_bases(ruta):
    # Base points off the origin and off height 0: an insert puts the base
    # point where it is inserted, so each line lies at the insert's height
    # plus its height above the base, times the insert's scale.
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    base = doc.blocks.new("BASE", base_point=(5, 5, 3))
    base.add_line((5, 5, 3), (8, 5, 3))
    base.add_line((5, 5, 4), (5, 7, 5))
    alto = doc.blocks.new("ALTO", base_point=(0, 0, 1))
    alto.add_blockref("BASE", (0, 0, 1))
    alto.add_blockref("BASE", (10, 0, 2), dxfattribs={"xscale": 2, "yscale": 2, "zscale": 2})
    alto.add_line((0, 0, 1), (0, 3, 1))
    # An insert inside a block carrying an attribute.
    marca = doc.blocks.new("MARCA", base_point=(1, 1, 2))
    marca.add_line((1, 1, 2), (2, 1, 2))
    rotulo = doc.blocks.new("ROTULO", base_point=(0, 0, 0.5))
    dentro = rotulo.add_blockref("MARCA", (3, 4, 0.5))
    dentro.add_attrib("ETIQUETA", "PK 1+200", (3.5, 4.5, 0.5), dxfattribs={"height": 0.25})
    rotulo.add_line((0, 0, 0.5), (0, 2, 0.5))
    msp.add_blockref("BASE", (4000, 0, 10))
    msp.add_blockref("BASE", (4100, 0, 10), dxfattribs={"xscale": 2, "yscale": 2, "zscale": 2})
    msp.add_blockref("ALTO", (4200, 0, 20))
    msp.add_blockref("ROTULO", (4300, 0, 30))
    # A base below height 0 and off the origin, turned a quarter and
    # mirrored, and mirrored with uneven scales turned half a turn (the
    # writers' 3 decimals hold every end exactly).
    hondo = doc.blocks.new("HONDO", base_point=(2, -1, -4))
    hondo.add_line((2, -1, -4), (6, -1, -3))
    hondo.add_line((3, 1, -5), (2, 2, -4))
    msp.add_blockref("HONDO", (4400, 0, 5), dxfattribs={"rotation": 90})
    msp.add_blockref("HONDO", (4500, 0, 5), dxfattribs={"xscale": -1, "rotation": 90})
    msp.add_blockref("HONDO", (4600, 0, 5), dxfattribs={"xscale": -1, "yscale": 2, "zscale": 3, "rotation": 180})
    # The attributed block a second time, turned.
    msp.add_blockref("ROTULO", (4700, 0, 30), dxfattribs={"rotation": 90})
    doc.saveas(ruta)
    cuenta(ruta)


def escribe_curvas(ruta):
    # A circle and an arc off height 0; a block of a circle, a line and a
    # point whose ends lie on 0.000001, inserted at a scale of 1000 (a unit
    # block: its world coordinates on 0.001); a circle at -7.25 through an
    # insert's height scale.
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    msp.add_circle((6000, 0, 5), 2)
    msp.add_arc((6010, 0, 7), 3, 0, 90)
    unidad = doc.blocks.new("UNIDAD")
    unidad.add_line((0, 0, 0), (0.123456, 0.000789, 0.004321))
    unidad.add_circle((0.010203, 0.020304, 0.001234), 0.002345)
    unidad.add_point((0.111111, 0.222222, 0.003333))
    msp.add_blockref("UNIDAD", (6100, 0, 1), dxfattribs={"xscale": 1000, "yscale": 1000, "zscale": 1000})
    # A circle in a block whose insert scales its heights alone by -1.5.
    aro = doc.blocks.new("ARO")
    aro.add_circle((0, 0, 4.5), 1.25)
    msp.add_blockref("ARO", (6400, 0, -0.5), dxfattribs={"zscale": -1.5})
    doc.saveas(ruta)
    cuenta(ruta)


if __name__ == "__main__":
    {"escribe": escribe, "sin_colocar": escribe_sin_colocar, "bases": escribe_bases, "curvas": escribe_curvas}.get(sys.argv[1], cuenta)(sys.argv[2])
