#!/usr/bin/env python3
"""The command icons the program reads (Gif/<number>.gif, 32 x 32, of the
program folder): every command of the menu definition file has its own
picture, none is the blank fallback page, and no two commands of one menu
group share a picture. The pictures of the freedesktop theme keep their
licence beside them."""
import pathlib
import re
import sys

from PIL import Image

programa = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else \
    pathlib.Path(__file__).resolve().parent.parent.parent / "resources"
gif = programa / "Gif"
fallos = []


def pixeles(ruta):
    with Image.open(ruta) as im:
        if im.format != "GIF" or im.size != (32, 32):
            fallos.append("%s: %s %s, not a 32 x 32 GIF" % (ruta.name, im.format, im.size))
        return im.convert("RGB").tobytes()


blanco = pixeles(gif / "1000.gif")
grupos = {}
grupo = 0
for linea in (programa / "Menu 2025.txt").read_bytes().decode("cp1252").split("\r\n"):
    if linea.startswith("*"):
        grupo += 1
        nombre = linea[1:].strip()
        continue
    m = re.match(r"[=+\-](\d{4})(.*)", linea)
    if not m:
        continue
    numero, titulo = m.group(1), m.group(2).split(";")[0].strip()
    ruta = gif / (numero + ".gif")
    if not ruta.is_file():
        fallos.append("%s %s: no picture" % (numero, titulo))
        continue
    p = pixeles(ruta)
    if p == blanco:
        fallos.append("%s %s: the blank fallback page" % (numero, titulo))
    otro = grupos.setdefault(grupo, {}).get(p)
    if otro:
        fallos.append("group %s: %s and %s %s share a picture" % (nombre, otro, numero, titulo))
    grupos[grupo][p] = "%s %s" % (numero, titulo)

if not (gif / "breeze-icon-theme.copyright").is_file():
    fallos.append("the licence of the breeze pictures is missing")
if grupo == 0:
    fallos.append("no menu groups read")
for f in fallos:
    print(f)
sys.exit(1 if fallos else 0)
