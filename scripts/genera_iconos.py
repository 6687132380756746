#!/usr/bin/env python3
"""Draws the command icons of the program folder (resources/Gif) as simple
pictograms, one <number>.gif per command of the menu definition file, plus
the fallback pictures 1000.gif and 1000p.gif.

Run with Debian's python3 and python3-pil:  /usr/bin/python3 scripts/genera_iconos.py
The output is deterministic, so a re-run changes nothing unless the
drawings or the menu change.
"""
import pathlib
import re

from PIL import Image, ImageDraw

RAIZ = pathlib.Path(__file__).resolve().parent.parent
GIF = RAIZ / "resources" / "Gif"
N = 32

AZUL = (30, 70, 160)
VERDE = (20, 130, 60)
ROJO = (190, 40, 40)
OCRE = (200, 140, 30)
GRIS = (90, 90, 90)
CIAN = (20, 140, 170)
VIOLETA = (120, 60, 160)


def lienzo():
    im = Image.new("RGB", (N, N), (255, 255, 255))
    return im, ImageDraw.Draw(im)


# Pictograms of the kinds of command, by drawing function.
def hoja(d, c=AZUL):
    d.polygon([(8, 4), (20, 4), (25, 9), (25, 28), (8, 28)], outline=c, fill=(235, 240, 255))
    d.line([(20, 4), (20, 9), (25, 9)], fill=c)


def carpeta(d, c=OCRE):
    d.polygon([(4, 10), (12, 10), (14, 13), (28, 13), (28, 26), (4, 26)], outline=(120, 80, 10), fill=c)


def disco(d, c=AZUL):
    d.rectangle([5, 5, 27, 27], outline=c, fill=c)
    d.rectangle([10, 6, 22, 13], fill=(255, 255, 255))
    d.rectangle([9, 18, 23, 26], fill=(220, 220, 220))


def lupa(d, c=GRIS):
    d.ellipse([5, 5, 20, 20], outline=c, width=3)
    d.line([(18, 18), (27, 27)], fill=c, width=4)


def flecha_atras(d, c=VERDE):
    d.arc([7, 8, 27, 26], 180, 90, fill=c, width=3)
    d.polygon([(3, 17), (11, 17), (7, 11)], fill=c)


def puntos(d, c=ROJO):
    for x, y in [(8, 9), (20, 7), (14, 17), (24, 22), (7, 24)]:
        d.ellipse([x - 2, y - 2, x + 2, y + 2], fill=c)


def polilinea(d, c=AZUL):
    d.line([(4, 26), (11, 10), (19, 20), (28, 5)], fill=c, width=2)
    for x, y in [(4, 26), (11, 10), (19, 20), (28, 5)]:
        d.rectangle([x - 1, y - 1, x + 1, y + 1], fill=ROJO)


def texto(d, c=VIOLETA):
    d.line([(6, 27), (16, 4), (26, 27)], fill=c, width=3)
    d.line([(10, 19), (22, 19)], fill=c, width=3)


def capas(d, c=CIAN):
    for i, y in enumerate((18, 12, 6)):
        d.polygon([(4, y + 4), (16, y), (28, y + 4), (16, y + 8)], outline=(10, 60, 80), fill=c)


def herramienta(d, c=GRIS):
    d.line([(6, 26), (20, 12)], fill=c, width=4)
    d.ellipse([17, 4, 28, 15], outline=c, width=3)


def triangulos(d, c=VERDE):
    d.polygon([(4, 26), (16, 5), (28, 26)], outline=c)
    d.line([(16, 5), (16, 26)], fill=c)
    d.line([(10, 15), (22, 15)], fill=c)


def curvas(d, c=OCRE):
    for r in (4, 8, 12):
        d.ellipse([16 - r - 2, 16 - r, 16 + r + 2, 16 + r], outline=c, width=2)


def perfil(d, c=VERDE):
    d.line([(3, 22), (9, 16), (15, 19), (22, 10), (29, 14)], fill=c, width=2)
    d.line([(3, 28), (29, 28)], fill=GRIS)


def eje(d, c=ROJO):
    d.arc([2, 6, 30, 40], 200, 340, fill=c, width=3)
    d.line([(5, 26), (27, 26)], fill=GRIS, width=1)


def cad(d, c=ROJO):
    d.rectangle([4, 4, 28, 28], outline=c, width=2)
    d.line([(4, 28), (28, 4)], fill=c)
    d.ellipse([11, 11, 21, 21], outline=AZUL)


def cubo(d, c=AZUL):
    d.polygon([(6, 11), (16, 6), (26, 11), (16, 16)], outline=c, fill=(200, 215, 250))
    d.polygon([(6, 11), (16, 16), (16, 28), (6, 23)], outline=c, fill=(150, 175, 235))
    d.polygon([(26, 11), (16, 16), (16, 28), (26, 23)], outline=c, fill=(110, 140, 220))


def pregunta(d, c=AZUL):
    d.ellipse([4, 4, 28, 28], outline=c, width=2)
    d.arc([11, 8, 21, 18], 180, 70, fill=c, width=3)
    d.line([(18, 16), (16, 20)], fill=c, width=3)
    d.rectangle([15, 23, 17, 25], fill=c)


def cruz(d, c=ROJO):
    d.line([(20, 20), (29, 29)], fill=c, width=3)
    d.line([(29, 20), (20, 29)], fill=c, width=3)


def mas(d, c=VERDE):
    d.line([(24, 19), (24, 29)], fill=c, width=3)
    d.line([(19, 24), (29, 24)], fill=c, width=3)


def reja(d, c=GRIS):
    for v in range(6, 30, 6):
        d.line([(v, 4), (v, 28)], fill=c)
        d.line([(4, v), (28, v)], fill=c)


def bandera(d, franjas):
    alto = 18 // len(franjas)
    for i, c in enumerate(franjas):
        d.rectangle([4, 7 + i * alto, 28, 7 + (i + 1) * alto], fill=c)
    d.rectangle([4, 7, 28, 7 + alto * len(franjas)], outline=GRIS)


# The pictogram of each group of the menu, by group position.
POR_GRUPO = {1: hoja, 2: lupa, 3: puntos, 4: polilinea, 5: texto, 6: capas, 7: herramienta, 8: triangulos,
             9: curvas, 10: perfil, 11: eje, 12: cad, 13: cubo, 14: pregunta}

# Commands with a picture of their own.
PROPIOS = {
    "1101": [hoja, mas], "1201": [carpeta], "1202": [disco], "1203": [disco, mas], "1701": [cruz],
    "1831": [flecha_atras], "1832": [lambda d: flecha_atras(d, OCRE)], "1864": [reja], "1865": [reja],
    "1851": [lambda d: bandera(d, [(200, 30, 30), (250, 200, 0), (200, 30, 30)])],
    "1852": [lambda d: bandera(d, [(0, 120, 60), (220, 30, 30)])],
    "1853": [lambda d: bandera(d, [(0, 140, 70), (255, 255, 255), (210, 40, 50)])],
    "1854": [lambda d: bandera(d, [(30, 50, 140), (255, 255, 255), (200, 30, 40)])],
    "1855": [lambda d: bandera(d, [(30, 60, 160), (255, 255, 255), (210, 40, 50)])],
    "1856": [lambda d: bandera(d, [(20, 20, 20), (210, 30, 30), (250, 200, 0)])],
}


def numeros_del_menu():
    grupo = 0
    for linea in (RAIZ / "resources" / "Menu 2025.txt").read_bytes().decode("cp1252").split("\r\n"):
        if linea.startswith("*"):
            grupo += 1
        elif re.match(r"[=+\-]\d{4}", linea):
            yield linea[1:5], grupo, linea


def dibuja(funciones, eliminar=False):
    im, d = lienzo()
    for f in funciones:
        f(d)
    if eliminar:
        cruz(d)
    return im.convert("P", palette=Image.Palette.ADAPTIVE, colors=32)


def main():
    GIF.mkdir(parents=True, exist_ok=True)
    hechos = 0
    for numero, grupo, linea in numeros_del_menu():
        fs = PROPIOS.get(numero) or [POR_GRUPO.get(grupo, pregunta)]
        quita = numero not in PROPIOS and "elimina" in linea.lower()
        dibuja(fs, quita).save(GIF / f"{numero}.gif")
        hechos += 1
    # Fallbacks: a blank page.
    dibuja([lambda d: hoja(d, GRIS)]).save(GIF / "1000.gif")
    dibuja([lambda d: hoja(d, GRIS)]).save(GIF / "1000p.gif")
    print(f"{hechos} icons in resources/Gif")


if __name__ == "__main__":
    main()
