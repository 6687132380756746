#!/usr/bin/env python3
"""Writes the code exchange file of the program folder (resources/INTERCAMBIO.TXT).

One line per command of scripts/menu_fuente.txt, in menu order: "<command number>|<reference>".
The reference is the group's three-letter code and the command's place in its group, two
digits ("ARC01" is the first command of Archivo). A command listed twice keeps its first
reference. Windows-1252 with CR LF, as the program reads it. Re-run after editing the menu.
"""
import pathlib

raiz = pathlib.Path(__file__).resolve().parent.parent
prefijos = {"Archivo": "ARC", "Ver": "VER", "Puntos": "PUN", "Polilíneas": "POL", "Textos": "TEX",
            "Capas": "CAP", "Herr.": "HER", "MDT": "MDT", "Curvado": "CUR", "Perfiles": "PER",
            "Proyecto": "PRY", "Autocad": "CAD", "3D": "TRD", "?": "AYU"}

lineas, vistos = [], set()
prefijo, n = None, 0
for num, l in enumerate((raiz / "scripts" / "menu_fuente.txt").read_text(encoding="utf-8").split("\n"), 1):
    if not l:
        continue
    c = l[0]
    if c == "*":
        titulo = l[6:].strip()
        if titulo not in prefijos:
            raise SystemExit(f"menu_fuente.txt line {num}: no reference prefix for group {titulo!r}")
        prefijo, n = prefijos[titulo], 0
    elif c in "=+-":
        numero = l[1:5]
        n += 1
        if numero in vistos:
            continue
        vistos.add(numero)
        lineas.append(f"{numero}|{prefijo}{n:02d}")
(raiz / "resources" / "INTERCAMBIO.TXT").write_bytes(("\r\n".join(lineas) + "\r\n").encode("cp1252"))
print(f"resources/INTERCAMBIO.TXT: {len(lineas)} pairs")
