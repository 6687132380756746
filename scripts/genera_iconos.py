#!/usr/bin/env python3
"""Draws the command icons of the program folder (resources/Gif): one
<number>.gif (32 x 32) per command of the menu definition file, the icons
of the resources window, the bars and the side panel that no menu entry has,
plus the fallback pictures 1000.gif and 1000p.gif.

Standard actions (open, save, undo, zoom, print ...) take the picture of the
freedesktop icon theme Debian ships (breeze-icon-theme, LGPL; its copyright
file is copied beside the pictures as breeze-icon-theme.copyright). The
surveying and drafting commands are vector pictograms drawn here (point,
polyline, arc, text, dimension, layer, terrain model, contour, profile,
section, volume, 3D ...), each command a base picture with the marks of what
it does (add, delete, edit, properties, move, turn ...) and, where commands
differ only by a value, a short label. Both kinds are SVG rendered by
rsvg-convert, then reduced to a GIF palette by python3-pil.

No two commands of one menu group get the same picture: the script stops
when two would.

Run with Debian's python3:  /usr/bin/python3 scripts/genera_iconos.py [program folder]
(default resources/). The output is deterministic, so a re-run changes
nothing unless the drawings or the menu change.
"""
import io
import math
import pathlib
import re
import shutil
import subprocess
import sys

from PIL import Image

RAIZ = pathlib.Path(__file__).resolve().parent.parent
PROGRAMA = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else RAIZ / "resources"
GIF = PROGRAMA / "Gif"
BREEZE = pathlib.Path("/usr/share/icons/breeze/actions")
COPYRIGHT_BREEZE = pathlib.Path("/usr/share/doc/breeze-icon-theme/copyright")
N = 32

AZUL = "#1e46a0"
VERDE = "#148232"
ROJO = "#c8281e"
OCRE = "#b4781e"
GRIS = "#5a5a5a"
CIAN = "#148caa"
VIOLETA = "#783ca0"
NEGRO = "#232629"
MARRON = "#8c5a28"
FONDO_HOJA = "#f0f4ff"


# ---- SVG pieces -------------------------------------------------------------

def linea(pts, color=AZUL, ancho=2.0, extra=""):
    d = " ".join("%s%.2f %.2f" % ("M" if i == 0 else "L", x, y) for i, (x, y) in enumerate(pts))
    return '<path d="%s" fill="none" stroke="%s" stroke-width="%.2f" stroke-linejoin="round" ' \
           'stroke-linecap="round" %s/>' % (d, color, ancho, extra)


def poligono(pts, relleno, borde=None, ancho=1.0, extra=""):
    d = " ".join("%.2f,%.2f" % p for p in pts)
    b = 'stroke="%s" stroke-width="%.2f"' % (borde, ancho) if borde else 'stroke="none"'
    return '<polygon points="%s" fill="%s" %s stroke-linejoin="round" %s/>' % (d, relleno, b, extra)


def circulo(cx, cy, r, relleno="none", borde=AZUL, ancho=2.0, extra=""):
    b = 'stroke="%s" stroke-width="%.2f"' % (borde, ancho) if borde else 'stroke="none"'
    return '<circle cx="%.2f" cy="%.2f" r="%.2f" fill="%s" %s %s/>' % (cx, cy, r, relleno, b, extra)


def texto(s, x, y, tam=9.0, color=NEGRO, ancla="middle", peso="bold"):
    s = s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
    return '<text x="%.2f" y="%.2f" font-family="Liberation Sans" font-size="%.1f" font-weight="%s" ' \
           'text-anchor="%s" fill="%s">%s</text>' % (x, y, tam, peso, ancla, color, s)


def grupo(piezas, transform):
    return '<g transform="%s">%s</g>' % (transform, "".join(piezas))


def etiqueta(s, donde="abajo"):
    """A short value on a white plate: the variants of one command."""
    tam = 9.0 if len(s) <= 2 else 7.5
    ancho = 3 + len(s) * tam * 0.62
    if donde == "abajo":
        x0, y0 = 1, 22
    else:
        x0, y0 = 1, 1
    return (poligono([(x0, y0), (x0 + ancho, y0), (x0 + ancho, y0 + 9), (x0, y0 + 9)], "#ffffff", NEGRO, 0.8)
            + texto(s, x0 + ancho / 2, y0 + 7.6, tam))


# ---- Marks: what the command does, in the lower right corner -----------------

def _placa(color):
    return circulo(25, 25, 6.5, color, "#ffffff", 1.0)


def m_mas():
    return _placa(VERDE) + linea([(25, 21.5), (25, 28.5)], "#ffffff", 2.2) + linea([(21.5, 25), (28.5, 25)], "#ffffff", 2.2)


def m_cruz():
    return _placa(ROJO) + linea([(22.3, 22.3), (27.7, 27.7)], "#ffffff", 2.2) + linea([(27.7, 22.3), (22.3, 27.7)], "#ffffff", 2.2)


def m_lapiz():
    return (poligono([(19, 31), (20, 27), (28.5, 18.5), (31.5, 21.5), (23, 30)], "#f0b428", NEGRO, 0.9)
            + poligono([(19, 31), (20, 27), (23, 30)], "#5a3c14"))


def m_engranaje():
    pts = []
    for k in range(16):
        a = math.pi * 2 * k / 16
        r = 6.8 if k % 2 == 0 else 5.0
        pts.append((25 + r * math.cos(a), 25 + r * math.sin(a)))
    return poligono(pts, GRIS, NEGRO, 0.6) + circulo(25, 25, 2.0, "#ffffff", None)


def m_lupa():
    return circulo(23.5, 23.5, 4.5, "#ffffff", NEGRO, 2.0) + linea([(26.8, 26.8), (31, 31)], NEGRO, 3.0)


def m_mover():
    c = NEGRO
    return ("".join([linea([(25, 18.5), (25, 31.5)], c, 1.6), linea([(18.5, 25), (31.5, 25)], c, 1.6)])
            + poligono([(25, 17.5), (22.8, 20.5), (27.2, 20.5)], c) + poligono([(25, 32), (22.8, 29.5), (27.2, 29.5)], c)
            + poligono([(17.5, 25), (20.5, 22.8), (20.5, 27.2)], c) + poligono([(32, 25), (29.5, 22.8), (29.5, 27.2)], c))


def m_giro():
    return ('<path d="M 20 25 A 5.5 5.5 0 1 1 25 30.5" fill="none" stroke="%s" stroke-width="2"/>' % NEGRO
            + poligono([(17.5, 24), (22.5, 24), (20, 28)], NEGRO))


def m_escala():
    return (poligono([(18, 22), (28, 22), (28, 32), (18, 32)], "#ffffff", NEGRO, 1.0)
            + linea([(20, 30), (30.5, 19.5)], NEGRO, 1.6) + poligono([(31.5, 18.5), (26.5, 19.5), (30.5, 23.5)], NEGRO))


def m_tabla():
    p = [poligono([(17, 18), (31, 18), (31, 31), (17, 31)], "#ffffff", NEGRO, 1.0),
         poligono([(17, 18), (31, 18), (31, 21), (17, 21)], "#9bb4dc", NEGRO, 0.8)]
    for y in (24.5, 28):
        p.append(linea([(17, y), (31, y)], NEGRO, 0.7))
    p.append(linea([(22, 18), (22, 31)], NEGRO, 0.7))
    return "".join(p)


def m_info():
    return _placa(AZUL) + texto("i", 25, 29, 10, "#ffffff")


def m_rapido():
    return poligono([(27, 17), (20, 26), (24.5, 26), (22, 32), (30, 22.5), (25.5, 22.5)], "#f0c814", NEGRO, 0.7)


def m_importa():
    return poligono([(18, 21), (25, 21), (25, 17.5), (31.5, 24), (25, 30.5), (25, 27), (18, 27)], VERDE, "#ffffff", 0.8)


def m_exporta():
    return poligono([(31.5, 21), (24.5, 21), (24.5, 17.5), (18, 24), (24.5, 30.5), (24.5, 27), (31.5, 27)], AZUL,
                    "#ffffff", 0.8)


def m_cambia():
    return (linea([(18, 22), (29, 22)], NEGRO, 1.6) + poligono([(31, 22), (27.5, 19.5), (27.5, 24.5)], NEGRO)
            + linea([(31, 28), (20, 28)], NEGRO, 1.6) + poligono([(18, 28), (21.5, 25.5), (21.5, 30.5)], NEGRO))


def m_orden():
    return "".join(poligono([(18, y), (18 + w, y), (18 + w, y + 2.4), (18, y + 2.4)], NEGRO)
                   for y, w in ((19, 5), (23, 8), (27, 12)))


def m_seleccion():
    return poligono([(17, 17), (31, 17), (31, 31), (17, 31)], "none", NEGRO, 1.0, 'stroke-dasharray="2 1.5"')


def m_copia():
    return (poligono([(17, 17), (26, 17), (26, 26), (17, 26)], "#ffffff", NEGRO, 1.0)
            + poligono([(21, 21), (30, 21), (30, 30), (21, 30)], "#ffffff", NEGRO, 1.0))


def m_pantalla():
    return (poligono([(16, 18), (31, 18), (31, 28), (16, 28)], "#cfe3ff", NEGRO, 1.2)
            + linea([(21, 31), (26, 31)], NEGRO, 1.5) + linea([(23.5, 28), (23.5, 31)], NEGRO, 1.2))


MARCAS = {"mas": m_mas, "cruz": m_cruz, "lapiz": m_lapiz, "engranaje": m_engranaje, "lupa": m_lupa,
          "mover": m_mover, "giro": m_giro, "escala": m_escala, "tabla": m_tabla, "info": m_info,
          "rapido": m_rapido, "importa": m_importa, "exporta": m_exporta, "cambia": m_cambia,
          "orden": m_orden, "seleccion": m_seleccion, "copia": m_copia, "pantalla": m_pantalla}


# ---- Base pictures of the trade -----------------------------------------------

def p_punto():
    return (linea([(4, 16), (20, 16)], ROJO, 1.2) + linea([(12, 8), (12, 24)], ROJO, 1.2)
            + circulo(12, 16, 4.5, "none", ROJO, 1.8) + circulo(12, 16, 1.6, ROJO, None))


def p_puntos():
    return "".join(circulo(x, y, 2.1, ROJO, None) for x, y in [(6, 7), (17, 5), (11, 14), (23, 12), (5, 21), (16, 22)])


def p_estacion():
    return (poligono([(12, 3), (5, 15), (19, 15)], "#ffffff", ROJO, 1.8) + circulo(12, 11, 1.6, ROJO, None)
            + linea([(12, 15), (7, 27)], NEGRO, 1.2) + linea([(12, 15), (17, 27)], NEGRO, 1.2)
            + linea([(12, 15), (12, 28)], NEGRO, 1.2))


def p_polilinea(color=AZUL):
    v = [(3, 22), (9, 8), (17, 17), (26, 5)]
    return linea(v, color, 2.2) + "".join(poligono([(x - 1.6, y - 1.6), (x + 1.6, y - 1.6), (x + 1.6, y + 1.6),
                                                    (x - 1.6, y + 1.6)], ROJO) for x, y in v)


def p_recinto(relleno="none"):
    v = [(4, 6), (22, 3), (26, 16), (15, 24), (3, 19)]
    return poligono(v, relleno, AZUL, 2.0)


def p_rectangulo():
    return poligono([(4, 6), (26, 6), (26, 22), (4, 22)], "none", AZUL, 2.2) + \
        "".join(circulo(x, y, 1.8, ROJO, None) for x, y in [(4, 6), (26, 22)])


def p_capas(apagadas=False, resaltada=None):
    out = []
    for i, y in enumerate((16, 10, 4)):
        c = "#c8c8c8" if apagadas else CIAN
        if resaltada is not None:
            c = OCRE if i == resaltada else "#d2dcdc"
        out.append(poligono([(3, y + 5), (14, y), (25, y + 5), (14, y + 10)], c, "#0a3c50", 1.0))
    return "".join(out)


def p_mdt(fino=False):
    pts = [(3, 25), (14, 27), (26, 24), (5, 13), (16, 14), (27, 11), (10, 3), (22, 3)]
    tri = [(0, 1, 4), (0, 4, 3), (1, 2, 4), (2, 5, 4), (3, 4, 6), (4, 7, 6), (4, 5, 7)]
    out = [poligono([pts[a], pts[b], pts[c]], "#d7ebd2", VERDE, 1.3) for a, b, c in tri]
    if fino:
        for a, b, c in tri:
            m = [((pts[a][0] + pts[b][0]) / 2, (pts[a][1] + pts[b][1]) / 2),
                 ((pts[b][0] + pts[c][0]) / 2, (pts[b][1] + pts[c][1]) / 2),
                 ((pts[c][0] + pts[a][0]) / 2, (pts[c][1] + pts[a][1]) / 2)]
            out.append(poligono(m, "none", VERDE, 0.7))
    return "".join(out)


def p_triangulo():
    return poligono([(4, 24), (15, 4), (26, 22)], "#d7ebd2", VERDE, 2.0)


def p_curvas(resaltada=False):
    out = []
    for i, (rx, ry) in enumerate(((12, 10), (8, 6.5), (4, 3))):
        c = ROJO if (resaltada and i == 1) else MARRON
        out.append('<ellipse cx="14" cy="14" rx="%.1f" ry="%.1f" fill="none" stroke="%s" stroke-width="%.1f" '
                   'transform="rotate(-15 14 14)"/>' % (rx, ry, c, 2.2 if i == 0 else 1.6))
    return "".join(out)


def p_perfil(rasante=False):
    out = [linea([(2, 27), (30, 27)], GRIS, 1.0), linea([(2, 27), (2, 4)], GRIS, 1.0),
           linea([(3, 19), (9, 13), (15, 17), (22, 8), (29, 12)], MARRON, 2.2)]
    if rasante:
        out.append(linea([(3, 16), (29, 10)], ROJO, 1.8))
    return "".join(out)


def p_transversal():
    return (linea([(2, 13), (8, 16), (15, 14), (22, 11), (30, 9)], MARRON, 2.0)
            + poligono([(6, 20), (11, 15), (21, 15), (26, 20)], "#c8c8c8", NEGRO, 1.2)
            + linea([(16, 3), (16, 26)], ROJO, 1.0, 'stroke-dasharray="2 1.5"'))


def p_guitarra(rasante=False):
    out = [linea([(3, 14), (9, 9), (15, 12), (22, 5), (29, 8)], MARRON, 2.0)]
    if rasante:
        out.append(linea([(3, 11), (29, 6)], ROJO, 1.6))
    out.append(poligono([(2, 17), (30, 17), (30, 30), (2, 30)], "#ffffff", NEGRO, 1.0))
    for y in (21.5, 26):
        out.append(linea([(2, y), (30, y)], NEGRO, 0.7))
    for x in (9, 16, 23):
        out.append(linea([(x, 17), (x, 30)], NEGRO, 0.7))
    return "".join(out)


def p_eje():
    out = ['<path d="M 3 26 L 12 20 Q 20 14 24 6" fill="none" stroke="%s" stroke-width="2.4"/>' % ROJO]
    for x, y in [(3, 26), (12, 20), (20, 12), (24, 6)]:
        out.append(linea([(x - 2.5, y - 2.5), (x + 2.5, y + 2.5)], NEGRO, 1.0))
    return "".join(out)


def p_obra_lineal():
    return ('<path d="M 2 27 Q 16 24 28 3" fill="none" stroke="%s" stroke-width="1.6"/>' % NEGRO
            + '<path d="M 8 29 Q 20 26 30 9" fill="none" stroke="%s" stroke-width="1.6"/>' % NEGRO
            + '<path d="M 5 28 Q 18 25 29 6" fill="none" stroke="%s" stroke-width="1.4" stroke-dasharray="3 2"/>'
            % ROJO)


def p_seccion_tipo():
    return (poligono([(2, 22), (9, 14), (23, 14), (30, 22)], "#c8c8c8", NEGRO, 1.2)
            + poligono([(9, 14), (23, 14), (23, 11), (9, 11)], "#505050", NEGRO, 1.0)
            + linea([(16, 4), (16, 28)], ROJO, 1.0, 'stroke-dasharray="2 1.5"'))


def p_tierras():
    return (linea([(2, 16), (30, 16)], ROJO, 1.6)
            + poligono([(2, 16), (8, 9), (14, 12), (16, 16)], "#dc7864", NEGRO, 1.0)
            + poligono([(16, 16), (22, 23), (28, 20), (30, 16)], "#78b4dc", NEGRO, 1.0))


def p_taludes():
    return (poligono([(2, 26), (10, 12), (22, 12), (30, 26)], "#e6d2a0", NEGRO, 1.2)
            + "".join(linea([(x, 12), (x - 4 if x < 16 else x + 4, 19)], NEGRO, 0.8) for x in (6, 9, 23, 26)))


def p_prisma():
    return (poligono([(4, 10), (16, 5), (28, 10), (16, 15)], "#c8d7fa", AZUL, 1.2)
            + poligono([(4, 10), (16, 15), (16, 27), (4, 22)], "#96afeb", AZUL, 1.2)
            + poligono([(28, 10), (16, 15), (16, 27), (28, 22)], "#6e8cdc", AZUL, 1.2))


def p_acopio():
    return ('<path d="M 2 26 Q 16 -2 30 26 Z" fill="#c8a064" stroke="%s" stroke-width="1.4"/>' % NEGRO
            + linea([(2, 26), (30, 26)], NEGRO, 1.2))


def p_plataforma():
    return (poligono([(2, 24), (8, 14), (24, 14), (30, 24)], "#e6d2a0", NEGRO, 1.0)
            + poligono([(8, 14), (24, 14), (20, 8), (12, 8)], "#b4b4b4", NEGRO, 1.2))


def p_dos_mdt():
    return (poligono([(3, 12), (14, 6), (29, 9), (18, 15)], "#d7ebd2", VERDE, 1.2)
            + poligono([(3, 22), (14, 16), (29, 19), (18, 25)], "#f0dcb4", MARRON, 1.2)
            + "".join(linea([(x, y), (x, y + 10)], NEGRO, 0.8, 'stroke-dasharray="1.5 1"') for x, y in
                      ((3, 12), (14, 6), (29, 9), (18, 15))))


def p_cuadricula():
    out = [poligono([(3, 3), (27, 3), (27, 27), (3, 27)], "#f0f0f0", NEGRO, 1.0)]
    for v in (9, 15, 21):
        out.append(linea([(v, 3), (v, 27)], GRIS, 0.8))
        out.append(linea([(3, v), (27, v)], GRIS, 0.8))
    return "".join(out)


def p_hoja(relleno=FONDO_HOJA, color=AZUL):
    return (poligono([(6, 2), (20, 2), (26, 8), (26, 30), (6, 30)], relleno, color, 1.4)
            + linea([(20, 2), (20, 8), (26, 8)], color, 1.2))


def p_texto():
    return texto("Abc", 14, 20, 14, VIOLETA)


def p_textos():
    return texto("Ab", 10, 13, 11, VIOLETA) + texto("Cd", 16, 26, 11, VIOLETA)


def p_cota(angulo=0, continua=False):
    out = [linea([(4, 16), (28, 16)], NEGRO, 1.2), poligono([(4, 16), (8.5, 14), (8.5, 18)], NEGRO),
           poligono([(28, 16), (23.5, 14), (23.5, 18)], NEGRO),
           linea([(4, 10), (4, 22)], NEGRO, 1.0), linea([(28, 10), (28, 22)], NEGRO, 1.0),
           texto("10", 16, 13, 7, ROJO)]
    if continua:
        out.append(linea([(16, 10), (16, 22)], NEGRO, 1.0))
        out.append(texto("10", 10, 13, 6, ROJO) + texto("10", 22, 13, 6, ROJO))
        out = out[:5] + out[6:]
    return grupo(out, "rotate(%d 16 16)" % angulo) if angulo else "".join(out)


def p_cota_angular():
    return (linea([(4, 26), (28, 26)], NEGRO, 1.4) + linea([(4, 26), (22, 6)], NEGRO, 1.4)
            + '<path d="M 20 26 A 16 16 0 0 0 14.7 14.1" fill="none" stroke="%s" stroke-width="1.4"/>' % ROJO
            + texto("α", 24, 21, 9, ROJO))


def p_rotulo():
    return p_punto() + poligono([(16, 4), (30, 4), (30, 12), (16, 12)], "#ffffff", VIOLETA, 1.0)


def p_calculadora():
    out = [poligono([(7, 2), (25, 2), (25, 30), (7, 30)], "#dcdcdc", NEGRO, 1.2),
           poligono([(9, 4), (23, 4), (23, 10), (9, 10)], "#c8e6c8", NEGRO, 0.8)]
    for j in range(4):
        for i in range(3):
            out.append(poligono([(9.5 + 5 * i, 12.5 + 4.3 * j), (12.5 + 5 * i, 12.5 + 4.3 * j),
                                 (12.5 + 5 * i, 15.3 + 4.3 * j), (9.5 + 5 * i, 15.3 + 4.3 * j)], "#ffffff", NEGRO, 0.6))
    return "".join(out)


def p_regla():
    return (poligono([(2, 12), (30, 12), (30, 20), (2, 20)], "#f0dc8c", NEGRO, 1.0)
            + "".join(linea([(x, 12), (x, 15 if x % 6 else 17)], NEGRO, 0.8) for x in range(4, 30, 3)))


def p_paralelas():
    return (linea([(3, 14), (10, 5), (18, 11), (28, 3)], AZUL, 2.0)
            + linea([(3, 24), (10, 15), (18, 21), (28, 13)], AZUL, 2.0, 'stroke-dasharray="3 1.5"'))


def p_interseccion():
    return (linea([(3, 5), (27, 25)], AZUL, 2.0) + linea([(3, 25), (27, 5)], VERDE, 2.0)
            + circulo(15, 15, 3.5, "none", ROJO, 1.8))


def p_alargar():
    return (linea([(3, 20), (15, 20)], AZUL, 2.2) + linea([(15, 20), (25, 20)], AZUL, 1.5, 'stroke-dasharray="2 1.5"')
            + linea([(27, 4), (27, 28)], NEGRO, 2.0) + poligono([(25, 20), (20, 17), (20, 23)], ROJO))


def p_recortar():
    return (linea([(3, 16), (16, 16)], AZUL, 2.2) + linea([(16, 16), (29, 16)], "#b4b4b4", 1.5, 'stroke-dasharray="2 1.5"')
            + linea([(16, 3), (16, 29)], NEGRO, 2.0)
            + circulo(23, 9, 3, "none", ROJO, 1.5) + circulo(23, 23, 3, "none", ROJO, 1.5)
            + linea([(21, 11), (28, 21)], ROJO, 1.3) + linea([(21, 21), (28, 11)], ROJO, 1.3))


def p_simetria(respecto="recta"):
    out = [poligono([(3, 8), (12, 12), (3, 24)], "#c8d7fa", AZUL, 1.2),
           poligono([(29, 8), (20, 12), (29, 24)], "none", AZUL, 1.2, 'stroke-dasharray="2 1.2"')]
    if respecto == "recta":
        out.append(linea([(16, 2), (16, 30)], ROJO, 1.4, 'stroke-dasharray="3 1.5 1 1.5"'))
    elif respecto == "punto":
        out.append(circulo(16, 16, 2.2, ROJO, None))
    return "".join(out)


def p_relleno():
    return (poligono([(4, 6), (22, 3), (27, 18), (14, 27), (3, 20)], "#a0c8f0", AZUL, 2.0)
            + "".join(linea([(x, 27), (x + 14, 3)], AZUL, 0.8) for x in (0, 6, 12)))


def p_triangulo_resuelto():
    return (poligono([(3, 26), (27, 26), (19, 5)], "none", AZUL, 1.8)
            + texto("a", 14, 31.5, 7, ROJO) + texto("b", 26, 16, 7, ROJO) + texto("c", 8, 15, 7, ROJO))


def p_seleccion():
    return p_puntos() + p_polilinea() + m_seleccion().replace("17,17 31,17 31,31 17,31", "1,1 29,1 29,29 1,29")


def p_circulo(como="radio"):
    out = [circulo(15, 15, 11, "none", AZUL, 2.0)]
    if como == "radio":
        out += [linea([(15, 15), (23, 7)], NEGRO, 1.0), circulo(15, 15, 1.8, ROJO, None)]
    elif como == "2":
        out += [linea([(4, 15), (26, 15)], NEGRO, 0.8, 'stroke-dasharray="2 1"'), circulo(4, 15, 2, ROJO, None),
                circulo(26, 15, 2, ROJO, None)]
    else:
        out += [circulo(x, y, 2, ROJO, None) for x, y in [(4, 15), (22.8, 7.2), (20.5, 24.5)]]
    return "".join(out)


def p_arco():
    return ('<path d="M 3 24 A 13 13 0 0 1 27 24" fill="none" stroke="%s" stroke-width="2.2"/>' % AZUL
            + "".join(circulo(x, y, 2, ROJO, None) for x, y in [(3, 24), (15, 11), (27, 24)]))


def p_linea():
    return linea([(4, 24), (26, 6)], AZUL, 2.2) + circulo(4, 24, 2.2, ROJO, None) + circulo(26, 6, 2.2, ROJO, None)


def p_poligono_regular():
    pts = [(15 + 11 * math.cos(math.pi / 3 * k), 15 + 11 * math.sin(math.pi / 3 * k)) for k in range(6)]
    return poligono(pts, "none", AZUL, 2.0) + circulo(15, 15, 1.5, ROJO, None)


def p_figuras():
    return circulo(10, 11, 7, "none", AZUL, 1.8) + poligono([(14, 28), (22, 12), (30, 28)], "none", VERDE, 1.8)


def p_division(n):
    out = [linea([(3, 12), (29, 12)], AZUL, 2.2)]
    for k in range(n + 1):
        x = 3 + 26 * k / n
        out.append(linea([(x, 8), (x, 16)], ROJO, 1.4))
    return "".join(out)


def p_croquis():
    return ('<path d="M 3 20 C 8 4, 14 26, 20 10 S 28 6, 29 18" fill="none" stroke="%s" stroke-width="1.6" '
            'stroke-dasharray="3 1.5"/>' % GRIS) + p_puntos()


def p_pendientes():
    out = []
    colores = ["#2ca02c", "#bcd22c", "#f0c814", "#f08c1e", "#d2321e"]
    for i, c in enumerate(colores):
        out.append(poligono([(3 + 5 * i, 26), (8 + 5 * i, 26), (12 + 5 * i, 4), (7 + 5 * i, 4)], c))
    out.append(linea([(4, 16), (26, 16)], NEGRO, 1.6))
    out.append(poligono([(28, 16), (23, 13), (23, 19)], NEGRO))
    return "".join(out)


def p_rotura():
    return p_mdt() + linea([(3, 19), (15, 15), (28, 6)], ROJO, 2.4)


def p_permuta():
    return (poligono([(3, 16), (15, 4), (28, 16), (15, 28)], "#d7ebd2", VERDE, 1.4)
            + linea([(15, 4), (15, 28)], "#b4b4b4", 1.0, 'stroke-dasharray="2 1.5"') + linea([(3, 16), (28, 16)], ROJO, 1.8))


def p_tres_d():
    return p_prisma()


def p_muro():
    out = [poligono([(3, 8), (29, 8), (29, 26), (3, 26)], "#dc8264", NEGRO, 1.2)]
    for j, y in enumerate((14, 20)):
        out.append(linea([(3, y), (29, y)], "#ffffff", 1.0))
    for j, (y0, y1) in enumerate(((8, 14), (14, 20), (20, 26))):
        for x in ((9, 16, 23) if j % 2 == 0 else (5.5, 12.5, 19.5, 26.5)):
            out.append(linea([(x, y0), (x, y1)], "#ffffff", 1.0))
    return "".join(out)


def p_edificios():
    return (poligono([(3, 28), (3, 12), (12, 12), (12, 28)], "#b4c8e6", NEGRO, 1.0)
            + poligono([(13, 28), (13, 4), (22, 4), (22, 28)], "#96afd7", NEGRO, 1.0)
            + poligono([(23, 28), (23, 16), (29, 16), (29, 28)], "#b4c8e6", NEGRO, 1.0)
            + "".join(poligono([(x, y), (x + 2, y), (x + 2, y + 2), (x, y + 2)], "#ffffff")
                      for x in (15, 18.5) for y in (7, 12, 17, 22)))


def p_solidos():
    return (grupo([p_prisma()], "translate(-2 -2) scale(0.6)")
            + grupo([p_prisma()], "translate(10 8) scale(0.6)"))


def p_cad(sigla=True):
    return (poligono([(2, 4), (30, 4), (30, 24), (2, 24)], "#ffffff", NEGRO, 1.4)
            + linea([(6, 20), (14, 8), (26, 18)], AZUL, 1.6) + circulo(20, 11, 3.5, "none", ROJO, 1.2)
            + (texto("CAD", 16, 31.5, 8, NEGRO) if sigla else ""))


def p_cad_version():
    return p_cad(False)


def p_bloque():
    return (poligono([(3, 6), (22, 6), (22, 24), (3, 24)], "#ffffff", NEGRO, 1.4)
            + circulo(12.5, 15, 5, "#9bd79b", VERDE, 1.2) + linea([(12.5, 20), (12.5, 24)], MARRON, 1.6))


def p_bombilla():
    return ('<path d="M 16 3 A 9 9 0 0 1 21 19.5 L 21 23 L 11 23 L 11 19.5 A 9 9 0 0 1 16 3 Z" fill="#fae664" '
            'stroke="%s" stroke-width="1.3"/>' % NEGRO
            + linea([(11.5, 26), (20.5, 26)], NEGRO, 2.0) + linea([(13, 29), (19, 29)], NEGRO, 2.0))


def p_documento(sigla, color):
    return p_hoja() + poligono([(6, 17), (26, 17), (26, 25), (6, 25)], color) + texto(sigla, 16, 23.8, 7.5, "#ffffff")


def p_pdf():
    return p_documento("PDF", ROJO)


def p_escala_grafica():
    out = []
    for i in range(4):
        out.append(poligono([(2 + 7 * i, 13), (9 + 7 * i, 13), (9 + 7 * i, 19), (2 + 7 * i, 19)],
                            NEGRO if i % 2 == 0 else "#ffffff", NEGRO, 1.0))
    return "".join(out) + texto("0", 2, 11, 6) + texto("50", 29, 11, 6)


def p_escala_colores():
    colores = ["#2c7bb6", "#abd9e9", "#ffffbf", "#fdae61", "#d7191c"]
    return "".join(poligono([(4, 4 + 5 * i), (14, 4 + 5 * i), (14, 9 + 5 * i), (4, 9 + 5 * i)], c, NEGRO, 0.6)
                   for i, c in enumerate(reversed(colores))) + "".join(
        linea([(15, 6.5 + 5 * i), (20, 6.5 + 5 * i)], NEGRO, 0.8) for i in range(5))


def p_contador():
    return poligono([(2, 6), (30, 6), (30, 22), (2, 22)], "#ffffff", NEGRO, 1.2) + texto("123", 16, 18.5, 11, AZUL)


def p_extremos():
    return (poligono([(5, 5), (27, 5), (27, 27), (5, 27)], "none", NEGRO, 1.0, 'stroke-dasharray="2 1.5"')
            + p_puntos() + texto("max", 27, 4.5, 5.5, ROJO, "end") + texto("min", 5, 31, 5.5, ROJO, "start"))


def p_ventana_barra(vertical=False):
    out = [poligono([(2, 4), (30, 4), (30, 28), (2, 28)], "#ffffff", NEGRO, 1.2)]
    if vertical:
        out.append(poligono([(2, 4), (9, 4), (9, 28), (2, 28)], "#9bb4dc", NEGRO, 1.0))
        out += [poligono([(3.5, y), (7.5, y), (7.5, y + 3), (3.5, y + 3)], AZUL) for y in (7, 12, 17)]
    else:
        out.append(poligono([(2, 4), (30, 4), (30, 11), (2, 11)], "#9bb4dc", NEGRO, 1.0))
        out += [poligono([(x, 5.5), (x + 3, 5.5), (x + 3, 9.5), (x, 9.5)], AZUL) for x in (5, 10, 15)]
    return "".join(out)


def p_entrada():
    return (linea([(10, 2), (10, 18)], NEGRO, 1.2) + linea([(2, 10), (18, 10)], NEGRO, 1.2)
            + poligono([(14, 17), (30, 17), (30, 26), (14, 26)], "#ffffc8", NEGRO, 1.0) + texto("12,5", 22, 24, 6.5))


def p_bandera(franjas, vertical=False):
    out = []
    n = len(franjas)
    for i, c in enumerate(franjas):
        if vertical:
            w = 26 / n
            out.append(poligono([(3 + w * i, 7), (3 + w * (i + 1), 7), (3 + w * (i + 1), 25), (3 + w * i, 25)], c))
        else:
            h = 18 / n
            out.append(poligono([(3, 7 + h * i), (29, 7 + h * i), (29, 7 + h * (i + 1)), (3, 7 + h * (i + 1))], c))
    out.append(poligono([(3, 7), (29, 7), (29, 25), (3, 25)], "none", GRIS, 0.8))
    return "".join(out)


def p_bandera_espana():
    return p_bandera(["#c60b1e", "#ffc400", "#ffc400", "#c60b1e"])


def p_bandera_reino_unido():
    return (poligono([(3, 7), (29, 7), (29, 25), (3, 25)], "#012169")
            + linea([(3, 7), (29, 25)], "#ffffff", 4) + linea([(29, 7), (3, 25)], "#ffffff", 4)
            + linea([(3, 7), (29, 25)], "#c8102e", 1.5) + linea([(29, 7), (3, 25)], "#c8102e", 1.5)
            + linea([(16, 7), (16, 25)], "#ffffff", 6) + linea([(3, 16), (29, 16)], "#ffffff", 6)
            + linea([(16, 7), (16, 25)], "#c8102e", 3.5) + linea([(3, 16), (29, 16)], "#c8102e", 3.5))


def p_globo():
    return (circulo(15, 15, 12, "#cfe8ff", AZUL, 1.6)
            + '<ellipse cx="15" cy="15" rx="5" ry="12" fill="none" stroke="%s" stroke-width="1"/>' % AZUL
            + linea([(3, 15), (27, 15)], AZUL, 1.0) + linea([(5, 9), (25, 9)], AZUL, 0.8) + linea([(5, 21), (25, 21)], AZUL, 0.8))


def p_radiacion():
    return (poligono([(6, 18), (2, 25), (10, 25)], "#ffffff", ROJO, 1.6)
            + "".join(linea([(6, 20), (x, y)], GRIS, 0.9, 'stroke-dasharray="2 1"') + circulo(x, y, 1.8, ROJO, None)
                      for x, y in [(14, 4), (24, 8), (28, 18), (20, 27)]))


def p_poligonal():
    v = [(3, 25), (11, 12), (21, 18), (28, 5)]
    return linea(v, AZUL, 1.6) + "".join(poligono([(x, y - 4), (x - 3.5, y + 2.5), (x + 3.5, y + 2.5)], "#ffffff", ROJO, 1.4)
                                         for x, y in v)


def p_filtro():
    return p_puntos() + poligono([(14, 14), (30, 14), (24, 21), (24, 28), (20, 30), (20, 21)], "#dcdcdc", NEGRO, 1.0)


def p_puntos_en_recinto(dentro):
    v = [(7, 7), (24, 5), (26, 22), (9, 24)]
    out = [poligono(v, "none", AZUL, 1.8)]
    pts = [(13, 12), (19, 16), (14, 18)] if dentro else [(3, 28), (29, 28), (29, 3)]
    out += [circulo(x, y, 2.1, ROJO, None) for x, y in pts]
    return "".join(out)


def p_mdt_en_recinto(dentro):
    return p_mdt() + poligono([(8, 8), (22, 6), (24, 20), (9, 21)], "#fae0a0" if dentro else "none", ROJO, 1.8)


def p_perfiles_3d():
    return "".join(linea([(3 + 4 * k, 24 - 4 * k), (9 + 4 * k, 18 - 5 * k), (16 + 4 * k, 21 - 4 * k),
                          (22 + 4 * k, 14 - 5 * k)], MARRON, 1.6) for k in range(4))


def p_planos_perfiles():
    return (p_hoja("#ffffff", NEGRO) + linea([(8, 13), (12, 9), (16, 11), (20, 7), (24, 9)], MARRON, 1.4)
            + linea([(8, 24), (12, 20), (16, 22), (20, 18), (24, 20)], MARRON, 1.4))


def p_pk():
    return p_eje() + texto("PK", 22, 30, 8, NEGRO)


def p_transversales_planta():
    out = ['<path d="M 3 26 Q 14 22 28 4" fill="none" stroke="%s" stroke-width="2.2"/>' % ROJO]
    for x, y, dx, dy in [(6, 25, 2, 5), (12, 22.5, 3, 5), (18, 18, 4, 4), (23, 12, 5, 3)]:
        out.append(linea([(x - dx, y - dy), (x + dx, y + dy)], NEGRO, 1.2))
    return "".join(out)


def p_dibujo_planta():
    return p_hoja() + grupo([p_recinto()], "translate(7 7) scale(0.55)")


def p_dibujo_longitudinal():
    return p_hoja() + linea([(8, 20), (12, 14), (16, 17), (20, 11), (24, 13)], MARRON, 1.6)


def p_dibujo_perfil():
    return p_hoja() + grupo([p_transversal()], "translate(7 8) scale(0.55)")


def p_dibujos():
    return grupo([p_hoja()], "translate(-3 -1) scale(0.85)") + grupo([p_hoja()], "translate(5 4) scale(0.85)")


def p_documentos():
    return "".join(grupo([p_hoja()], "translate(%d %d) scale(0.75)" % (x, y)) for x, y in ((-3, -1), (3, 3), (9, 7)))


def p_convierte(destino):
    flecha = linea([(11, 15), (18, 15)], NEGRO, 1.6) + poligono([(21, 15), (17, 12), (17, 18)], NEGRO)
    izq = linea([(2, 24), (6, 8), (10, 20)], AZUL, 1.8)
    return izq + flecha + grupo([destino], "translate(17 6) scale(0.5)")


def p_unir():
    return (linea([(3, 22), (9, 10), (14, 16)], AZUL, 2.0) + linea([(18, 16), (23, 8), (29, 20)], VERDE, 2.0)
            + circulo(16, 16, 3, "none", ROJO, 1.6))


def p_grosor():
    return p_capas() + linea([(4, 28), (28, 28)], NEGRO, 3.5)


def p_pasta():
    return p_cad() + m_importa()


# Every picture: either ("B", breeze name, marks..., ["label"]) or a list of
# pieces: functions drawing a base picture or names of marks, and an optional
# "#label".
def B(nombre, *resto):
    return ("B", nombre) + resto


FLAGS_IT = ["#009246", "#ffffff", "#ce2b37"]
FLAGS_PT = ["#006600", "#ff0000", "#ff0000"]
FLAGS_FR = ["#0055a4", "#ffffff", "#ef4135"]
FLAGS_DE = ["#000000", "#dd0000", "#ffce00"]

ICONOS = {
    # Archivo
    "1101": B("document-new"), "1201": B("document-open"), "1202": B("document-save"),
    "1203": B("document-save-as"), "1102": B("document-revert"), "1204": B("chronometer"),
    "1702": B("document-open-recent", "#1"), "1703": B("document-open-recent", "#2"),
    "1704": B("document-open-recent", "#3"),
    "1300": B("document-import"), "1311": B("document-import", "#DXF"), "1312": B("document-import", "#PTS"),
    "1313": B("document-import", "#VEL"), "1417": B("document-import", "#KML"), "1424": B("document-import", "#XML"),
    "1428": B("document-import", "#E57"), "1422": B("document-import", "#LAS"), "1314": B("document-import", "#GRD"),
    "1400": B("document-export"), "1411": B("document-export", "#DXF"), "1412": B("document-export", "#3D"), "1413": B("document-export", "#XLS"),
    "1414": B("document-export", "#PTS"), "1416": B("document-export", "#KML"), "1425": B("document-export", "#XML"),
    "1423": B("document-export", "#POL"), "6011": B("document-export", "#GE"),
    "1427": B("document-export", "#VEL"), "1499": B("document-export", "#PNG"),
    "1600": B("document-print"), "1611": [p_pdf, "pantalla"], "1614": [p_pdf, "seleccion"],
    "1612": [p_pdf, lambda: grupo([p_perfil()], "translate(15 15) scale(0.55)")],
    "1616": B("document-print", "engranaje"), "1617": B("document-properties"),
    "1205": B("document-open-folder"), "8110": B("document-open-folder", "#EJ"),
    "8111": B("document-open", "#Z1"), "8112": B("document-open", "#Z2"), "8113": B("document-open", "#Z3"),
    "8114": B("document-open", "#LI"), "8115": B("document-open", "#UR"), "8116": B("document-open", "#BL"),
    "8117": B("document-open", "#TP"), "8118": B("document-open", "#AC"), "8119": B("document-open", "#P1"),
    "8121": B("document-open", "#P2"), "8122": B("document-open", "#P3"), "1701": B("application-exit"),
    # Ver
    "1814": B("zoom-fit-best"), "1813": B("zoom", "seleccion"), "1811": B("zoom-in"), "1812": B("zoom"),
    "1815": B("transform-browse"), "6007": [p_perfil, "lupa"], "1831": B("edit-undo"), "1832": B("edit-redo"),
    "1863": B("snap-orthogonal"), "1864": B("view-grid"), "1865": B("view-grid", "engranaje"),
    "1866": B("snap-node"), "1869": B("snap-grid-guide-intersections"), "1891": [p_entrada],
    "1821": B("view-left-new"), "1870": [p_ventana_barra, "#BI"], "1874": [p_ventana_barra], "1875": [lambda: p_ventana_barra(True)],
    "1871": [p_ventana_barra, "lapiz"], "1872": [lambda: p_ventana_barra(True), "lapiz"],
    "6005": [p_escala_grafica], "6006": [p_escala_colores], "1841": [p_contador], "1842": [p_extremos],
    "1850": B("languages"), "1851": [p_bandera_espana], "1852": [lambda: p_bandera(FLAGS_PT, True)],
    "1853": [lambda: p_bandera(FLAGS_IT, True)], "1854": [p_bandera_reino_unido],
    "1855": [lambda: p_bandera(FLAGS_FR, True)], "1856": [lambda: p_bandera(FLAGS_DE)],
    "1861": B("configure-shortcuts"), "1892": B("document-properties"),
    # Puntos
    "2111": [p_punto, "mas"], "2112": [p_punto, "mas", "#Z"], "2114": [p_mdt, p_punto, "mas"],
    "2115": [p_punto, "mas", "#XY"], "2116": [p_mdt, p_punto, "#XY"], "2119": [p_estacion, "mas"],
    "2121": [p_puntos, "cruz"], "2123": [p_puntos, "cruz", "#Z0"], "2124": [lambda: p_puntos_en_recinto(False), "cruz"],
    "2125": [lambda: p_puntos_en_recinto(True), "cruz"], "2128": [p_puntos, "cruz", "#Z±"], "2129": [p_filtro],
    "2131": [p_punto, "lapiz", "#Z"], "2132": [p_punto, "lapiz", "#C"], "2135": [p_punto, "lapiz", "#N"],
    "2117": [p_punto, "mas", "#Z+"], "2141": [p_puntos, "tabla"], "2145": [p_puntos, "seleccion", "tabla"],
    "2143": [p_puntos, "lupa"], "2144": [p_puntos, "engranaje"], "2160": [p_puntos, "orden"],
    "2161": [p_puntos, "orden", "#X"], "2162": [p_puntos, "orden", "#Y"], "2163": [p_puntos, "orden", "#Z"],
    "2164": [p_puntos, "cambia", "#XY"], "2165": [p_puntos, "cambia", "#YZ"], "2154": [p_radiacion],
    "2155": [p_poligonal], "2156": [p_globo],
    # Polilíneas
    "2211": [p_polilinea, "mas"], "2212": [p_polilinea, "mas", "#Z"], "2213": [p_mdt, p_polilinea, "mas"],
    "2215": [p_polilinea, "mas", "#123"], "2216": [p_rectangulo], "2310": [p_figuras],
    "2311": [p_circulo], "2312": [lambda: p_circulo("2")], "2313": [lambda: p_circulo("3")], "2314": [p_arco],
    "2315": [p_linea], "2316": [p_poligono_regular],
    "2221": [p_polilinea, "cruz"], "2222": [p_polilinea, "cruz", "#1"], "2223": [p_polilinea, "cruz", "#V"],
    "2226": [p_polilinea, p_puntos, "cruz"], "2225": [p_paralelas, "cruz"],
    "2235": [p_polilinea, "mas", "#V"], "2236": [p_polilinea, "mas", "#V+"], "2237": [p_unir],
    "2231": [p_polilinea, "#Z="], "2241": [p_polilinea, "lapiz"], "2243": [p_polilinea, "tabla"],
    "2281": [p_polilinea, "engranaje"], "2260": [lambda: p_division(2), "#÷"],
    "2261": [lambda: p_division(2), "#2"], "2262": [lambda: p_division(3), "#3"],
    "2263": [lambda: p_division(4), "#4"], "2264": [lambda: p_division(5), "#5"],
    "2254": [lambda: p_convierte(circulo(15, 15, 11, "none", AZUL, 3))],
    "2255": [lambda: p_convierte('<path d="M 3 24 A 13 13 0 0 1 27 24" fill="none" stroke="%s" stroke-width="3"/>'
                                 % AZUL)],
    "2271": [p_croquis],
    # Textos
    "2351": [p_texto, "mas"], "2352": [p_texto, "mas", "rapido"], "2342": [p_texto, "lapiz"],
    "2341": [p_texto, "tabla"], "2361": [p_texto, "cruz"], "2363": [p_capas, p_texto, "cruz"],
    "2362": [p_textos, "cruz"], "2371": [p_texto, "mover"], "2372": [p_texto, "giro"],
    "2381": [p_capas, p_texto, "escala"], "2382": [p_textos, "escala"], "2385": [p_texto, "engranaje"],
    "2390": [p_cota], "2391": [lambda: p_cota(-30)], "2392": [p_cota, "#H"], "2393": [lambda: p_cota(90)],
    "2395": [lambda: p_cota(0, True)], "2396": [lambda: p_cota(90, True)], "2514": [p_cota_angular],
    "2520": [p_rotulo], "2521": [p_rotulo, "#X"], "2522": [p_rotulo, "#Y"], "2523": [p_rotulo, "#XY"],
    "2524": [p_rotulo, "#Z"], "2525": [p_recinto, "#m²"], "2526": [p_recinto, "#m"],
    # Capas
    "2411": [p_capas, "mas"], "2441": [p_capas, "tabla"], "2421": [lambda: p_capas(True), "cruz"],
    "2422": [p_capas, p_polilinea, "cruz"], "2423": [lambda: p_capas(True), "cruz", "#off"],
    "2424": [lambda: p_capas(resaltada=2), "cruz"], "2425": [lambda: p_capas(resaltada=1)],
    "2451": [p_capas, "copia"], "2452": [p_capas, "orden"], "2461": [lambda: p_capas(resaltada=2), "engranaje"],
    "2462": [p_capas, "cambia"], "1822": [p_grosor],
    # Herramientas
    "3011": [p_regla], "3012": [p_seleccion, "mover"], "3013": [p_seleccion, "copia"],
    "3014": [p_seleccion, "giro"], "3021": [p_paralelas], "3022": [p_polilinea, "copia"],
    "3023": [p_polilinea, "mover"], "3024": [p_punto, "mover"], "3031": [p_puntos, "mover"],
    "3041": [p_puntos, "giro"], "3051": [p_puntos, "escala"], "3052": [p_puntos, "escala", "#Y"],
    "3161": [p_interseccion], "3163": [p_alargar], "3164": [p_recortar], "3170": [lambda: p_simetria("")],
    "3171": [p_simetria], "3172": [lambda: p_simetria("punto")], "3071": [p_relleno],
    "3054": [p_triangulo_resuelto], "8001": [p_calculadora], "5301": [p_recinto, "#m²"],
    "5305": [p_recinto, "#m² 3D"],
    # MDT
    "2611": [p_mdt, "mas"], "2612": [p_triangulo, "mas"], "2613": [p_mdt, lambda: poligono(
        [(3, 25), (14, 27), (26, 24), (27, 11), (22, 3), (10, 3), (5, 13)], "none", ROJO, 2.4)],
    "2614": [p_mdt, lambda: poligono([(14, 27), (26, 24), (16, 14)], "#ffffff", ROJO, 1.2)],
    "2617": [lambda: p_mdt(True)], "2621": [p_mdt, "cruz"], "2622": [p_triangulo, "cruz"],
    "2625": [lambda: p_mdt_en_recinto(False), "cruz"], "2626": [lambda: p_mdt_en_recinto(True), "cruz"],
    "2652": [p_permuta], "2653": [p_mdt, p_punto, "mas"], "2654": [p_rotura],
    "2656": [p_mdt, lambda: linea([(4, 10), (14, 6), (27, 8)], AZUL, 2.0) + "".join(
        linea([(x, y), (x, y + 9)], AZUL, 0.8, 'stroke-dasharray="1.5 1"') for x, y in ((4, 10), (14, 6), (27, 8)))],
    "2651": [p_mdt, p_capas], "2641": [p_mdt, "engranaje"], "4315": [p_pendientes], "5306": [p_mdt, "#m² 3D"],
    # Curvado
    "2711": [p_curvas, "mas"], "2721": [p_curvas, "cruz"], "2743": [p_curvas, "engranaje"],
    "2741": [lambda: p_curvas(True), "info"], "2742": [lambda: p_convierte(p_curvas())],
    "2722": [p_curvas, "#Zm"], "2754": [p_curvas, lambda: linea([(14, 14), (28, 26)], ROJO, 2.0)
                                        + poligono([(30, 28), (24, 26.5), (27.5, 22.5)], ROJO)],
    "2751": [p_curvas, "#640"], "2752": [p_curvas, "rapido", "#640"], "2753": [p_curvas, "cruz", "#640"],
    # Perfiles
    "4201": [p_perfil, "#≈"], "4202": [p_perfil, "rapido"], "4203": [p_perfil, p_polilinea],
    "4205": [p_transversales_planta], "4204": [p_guitarra], "4208": [p_pk], "4209": [p_perfil, "mas"],
    "4207": [lambda: p_guitarra(True)], "4215": [p_transversal, "importa"], "4216": [p_perfil, "importa"], "4412": [p_perfil, "exporta"],
    "4217": [p_perfiles_3d], "5402": [p_planos_perfiles], "5409": [p_planos_perfiles, "#FMT"],
    "5510": [p_perfil, "tabla"], "5514": [p_perfil, "tabla", "#LON"], "5513": [p_transversal, "tabla"],
    "5515": [lambda: p_guitarra(True), "tabla"], "5511": [p_eje, "tabla"],
    "5512": [lambda: p_perfil(True), "tabla"], "5516": [p_seccion_tipo, "tabla"], "5517": [p_tierras, "tabla"],
    "5518": [p_prisma, "tabla"],
    # Proyecto
    "5101": [p_eje], "5103": [lambda: p_perfil(True)], "5106": [p_obra_lineal], "5111": [p_eje, "engranaje"],
    "5114": [p_seccion_tipo], "5113": [p_tierras], "5125": [p_eje, "cruz"], "5182": [p_eje, "cambia"],
    "5119": [p_taludes], "5302": [p_prisma, "#m³"], "5303": [p_acopio], "5403": [p_plataforma],
    "5405": [p_dos_mdt], "5410": [p_dos_mdt, "seleccion"], "5311": [p_cuadricula], "1511": [p_dibujo_planta, "mas"],
    "1512": [p_dibujo_longitudinal, "mas"], "1513": [p_dibujo_perfil, "mas"], "1531": [p_dibujos, "tabla"],
    # CAD
    "7201": [p_cad, "exporta"], "7202": [p_pasta], "7301": [p_cad, p_polilinea, "importa"],
    "7302": [p_cad_version, "importa", "#DIB"], "7303": [p_documentos, "importa"], "7304": [p_cad, "seleccion", "importa"],
    "7305": [p_bloque, "importa"], "7120": [p_cad, "engranaje"], "7145": [p_cad_version, "#A20"], "7147": [p_cad_version, "#A21"],
    "7148": [p_cad_version, "#A25"], "7146": [p_cad_version, "#Z21"], "7149": [p_cad_version, "#Z25"],
    "7151": [p_cad_version, "#G20"], "7152": [p_cad_version, "#G21"], "7153": [p_cad_version, "#G23"],
    "7154": [p_cad_version, "#G25"],
    # 3D
    "5107": [p_prisma, "mas"], "5131": [p_muro, "mas"], "5121": [p_edificios, "mas"], "5135": [p_solidos, "cruz"],
    "5138": [p_prisma, "cruz"],
    # ?
    "8011": [p_bombilla], "8016": B("help-contents"), "8031": [lambda: p_documento("ODT", AZUL)],
    "8032": [lambda: p_documento("TXT", GRIS)], "4213": [p_pdf], "8041": B("document-properties", "cruz"),
}


# Pictures of the windows that no menu command has: the resources window's
# tabs (videos, tutorials, infographics, guides, manuals, results), the
# "Aceptar" and "Cancelar" buttons (the resources and point export windows).
VENTANA_RECURSOS = {
    "6021": B("media-playback-start"), "8023": B("documentation"), "1399": B("office-chart-pie"),
    "1415": B("bookmarks"), "8002": [p_pdf], "8003": B("view-list-details"), "1030": B("dialog-ok"),
    "1031": B("dialog-cancel"),
}

# Pictures of the linear-works window's own buttons, whose commands no menu
# entry has: the curve editor, the work's geometry, the box-cut's
# properties and the typical section of each chainage; and the editing of
# one vertex of an alignment, whose tip shows its picture too.
VENTANA_OBRA = {"5104": [p_eje, "lapiz"], "5112": [p_obra_lineal, "engranaje"],
                "4206": [p_seccion_tipo, "engranaje"], "4212": [p_seccion_tipo, "#PK"],
                "5124": [p_eje, "lapiz", "#V"]}

# Pictures of the bar commands that no menu entry has: the 3D view's switch
# (open, close), the 3D view's bar, the photo toolbar, the pin of the
# horizontal bar to the user's icons and the aids' switch of the polyline's
# side lengths.
BARRAS = {"1873": B("window-pin"), "1867": [p_polilinea, "#m"],
          "8803": [p_prisma, "#3D"], "8861": [p_prisma, "#2D"], "6028": B("photo"),
          "8801": [p_prisma, "cambia"], "8867": [p_prisma, "lupa"], "8869": [p_prisma, "giro"],
          "8868": [p_pdf, "pantalla"], "8871": [p_prisma, "#V1"], "8872": [p_prisma, "#V2"],
          "8873": [p_prisma, "#V3"], "8874": [p_prisma, "#V0"], "8862": [p_prisma, "giro", "#OR"],
          "8863": [p_prisma, "#AR"], "8864": [p_prisma, "#CA"], "8865": [p_prisma, "#CE"],
          "8866": [p_prisma, "#EJ"]}
BARRAS.update({str(8850 + i): [p_prisma, "#x%d" % x] for i, x in enumerate((1, 2, 3, 4, 5, 10, 15, 20, 30), 1)})
# The photo toolbar: turn, scale across and along, shift (its shift
# across and along share their pictures), each by steps (--, -, +, ++) or
# by picked points; move, six-point fit, delete, show, hide, more icons.
BARRAS.update({"1010": B("photo", "giro"), "1019": B("photo", "escala", "#X"), "1024": B("photo", "escala", "#Y"),
               "1007": B("photo", "mover"), "6024": B("photo", "escala", "#6P"), "6025": B("photo", "cruz"),
               "1003": B("zoom-fit-best"), "6027": B("view-hidden"), "9123": B("go-down")})
for i, paso in enumerate(("--", "-", "+", "++")):
    BARRAS[str(1011 + i)] = B("photo", "giro", "#" + paso)
    BARRAS[str(1015 + i)] = B("photo", "escala", "#X" + paso)
    BARRAS[str(1020 + i)] = B("photo", "escala", "#Y" + paso)
    BARRAS[str(1025 + i)] = B("photo", "mover", "#" + paso)


# Pictures of the side panel's entity rows, whose switches (show points,
# polylines, triangles ...) and photo icons no menu entry has.
PANEL_LATERAL = {
    "9101": [p_puntos], "9201": [p_polilinea], "9301": [p_mdt], "9401": [p_curvas], "9501": [p_textos],
    "9551": [p_bloque], "9258": [p_bloque, "#**"], "9601": [p_cuadricula], "6022": B("photo"), "6023": B("photo", "engranaje"),
    # The colour frame: the rendered model without and with its contours, and the slope shading.
    "9055": B("color-gradient"), "9056": B("color-management"), "4319": B("color-fill"),
    # The contract switch of the panels: contracted, expanded.
    "9368": B("collapse"), "9352": B("expand"),
    # The option icons of the rows, shown while their kind is: the points'
    # labels switch, colour modes, labels, orientation and size in pixels
    # or metres.
    "9131": [p_puntos, "#Ab"], "9355": [p_puntos, "cambia"],
    "9111": [p_puntos, "#C1"], "9112": [p_puntos, "#C2"], "9113": [p_puntos, "#C3"], "9114": [p_puntos, "#C4"],
    "9141": [p_puntos, "#N"], "9142": [p_puntos, "#Nom"], "9143": [p_puntos, "#X"], "9144": [p_puntos, "#Y"],
    "9145": [p_puntos, "#Z"], "9146": [p_puntos, "#Cod"], "9147": [p_puntos, "#V"], "9148": [p_puntos, "#H"],
    "9121": [p_puntos, "#px"], "9122": [p_puntos, "#m"],
    # The polylines' direction marks and fills, the triangles' lines, fill
    # styles and own colours, the contours' methods and bands, the grid's
    # display dialog.
    "9204": [p_polilinea, "#>>"], "9202": [p_polilinea, "#Rell"],
    "9311": [p_mdt, "#L"], "9321": [p_mdt, "#E2"], "9322": [p_mdt, "#E3"], "9323": [p_mdt, "#E4"],
    "9324": [p_mdt, "#Pol"], "2615": [p_mdt, "#CP"],
    "9411": [p_curvas, "#R"], "9412": [p_curvas, "#S"], "9421": [p_curvas, "#B1"], "9422": [p_curvas, "#B2"],
    "9611": [p_cuadricula, "engranaje"],
}


# ---- Rendering ------------------------------------------------------------------

def breeze(nombre):
    for carpeta in ("32", "22"):
        f = BREEZE / carpeta / (nombre + ".svg")
        if f.is_file():
            s = f.read_text(encoding="utf-8")
            s = re.sub(r"<\?xml[^>]*\?>|<!DOCTYPE[^>]*>", "", s)
            # Nested at the icon's full size, whatever its own grid.
            return re.sub(r"<svg\b", '<svg x="0" y="0" width="32" height="32"', s, count=1)
    raise SystemExit("breeze-icon-theme has no picture %r (install breeze-icon-theme)" % nombre)


def svg_de(dibujo):
    piezas, etiq = [], None
    if isinstance(dibujo, tuple) and dibujo[0] == "B":
        piezas.append(breeze(dibujo[1]))
        resto = dibujo[2:]
    else:
        resto = dibujo
    for r in resto:
        if callable(r):
            piezas.append(r())
        elif r.startswith("#"):
            etiq = r[1:]
        else:
            piezas.append(MARCAS[r]())
    if etiq is not None:
        piezas.append(etiqueta(etiq))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">'
            '<rect width="32" height="32" fill="#ffffff"/>%s</svg>' % "".join(piezas))


def dibuja(svg):
    png = subprocess.run(["rsvg-convert", "-w", str(N), "-h", str(N), "-b", "white"], input=svg.encode("utf-8"),
                         capture_output=True, check=True).stdout
    im = Image.open(io.BytesIO(png)).convert("RGB")
    return im.convert("P", palette=Image.Palette.ADAPTIVE, colors=64)


def numeros_del_menu():
    grupo = 0
    for linea_ in (RAIZ / "resources" / "Menu 2025.txt").read_bytes().decode("cp1252").split("\r\n"):
        if linea_.startswith("*"):
            grupo += 1
        elif re.match(r"[=+\-]\d{4}", linea_):
            yield linea_[1:5], grupo, linea_[5:].strip()


def main():
    if shutil.which("rsvg-convert") is None:
        raise SystemExit("rsvg-convert is missing (install librsvg2-bin)")
    GIF.mkdir(parents=True, exist_ok=True)
    por_grupo = {}
    hechos = 0
    # Pictures are drawn for menu rows only: one for a command the menu lacks
    # (a finder-only one) would never be made.
    sin_fila = sorted(set(ICONOS) - {numero for numero, _, _ in numeros_del_menu()})
    if sin_fila:
        raise SystemExit("pictures for commands with no menu row: %s" % ", ".join(sin_fila))
    for numero, grupo_, titulo in numeros_del_menu():
        if numero not in ICONOS:
            raise SystemExit("no picture for command %s (%s)" % (numero, titulo))
        im = dibuja(svg_de(ICONOS[numero]))
        firma = im.convert("RGB").tobytes()
        otro = por_grupo.setdefault(grupo_, {}).get(firma)
        if otro:
            raise SystemExit("commands %s and %s of group %d would share a picture" % (otro, numero, grupo_))
        por_grupo[grupo_][firma] = numero
        im.save(GIF / f"{numero}.gif")
        hechos += 1
    for numero, dibujo in list(VENTANA_RECURSOS.items()) + list(VENTANA_OBRA.items()) + list(BARRAS.items()) + list(PANEL_LATERAL.items()):
        dibuja(svg_de(dibujo)).save(GIF / f"{numero}.gif")
    # Fallbacks: a blank page.
    blanco = dibuja(svg_de([lambda: p_hoja("#ffffff", GRIS)]))
    blanco.save(GIF / "1000.gif")
    blanco.save(GIF / "1000p.gif")
    shutil.copyfile(COPYRIGHT_BREEZE, GIF / "breeze-icon-theme.copyright")
    print(f"{hechos} icons in {GIF}")


if __name__ == "__main__":
    main()
