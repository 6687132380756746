#!/usr/bin/env python3
"""Writes resources/Menu 2025.txt from scripts/menu_fuente.txt.

The source is kept in UTF-8 with LF line ends so it reads well in the
repository; the program folder's menu definition file is Windows-1252 with
CR LF, as the menu bar reads it. Re-run after editing the source.
"""
import pathlib
import sys

raiz = pathlib.Path(__file__).resolve().parent.parent
# The program folder written: resources/, or the folder given.
salida = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else raiz / "resources"
fuente = (raiz / "scripts" / "menu_fuente.txt").read_text(encoding="utf-8")
lineas = fuente.split("\n")
if lineas and lineas[-1] == "":
    lineas.pop()
for n, l in enumerate(lineas, 1):
    if l and l[0] in "=+-" and not l[1:5].isdigit():
        raise SystemExit(f"line {n}: command number must be 4 digits: {l!r}")
datos = ("\r\n".join(lineas) + "\r\n").encode("cp1252")
salida.mkdir(parents=True, exist_ok=True)
(salida / "Menu 2025.txt").write_bytes(datos)
print(f"{salida}/Menu 2025.txt: {len(lineas)} lines")
