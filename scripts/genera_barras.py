#!/usr/bin/env python3
"""Writes the default icon-bar files of the program folder from the menu
definition file: the vertical user bar "IconosV3.txt", its 3D list
"IconosV_3D.txt" (the 3D view's commands and the 3D group's), the horizontal user bar "IconosH2.txt" (one command number
per line, a group's number ending in 0 as a separator, CR LF) and the icon
style table "Iconos 2025.txt" (701 lines "command blank style").

Run: python3 scripts/genera_barras.py   (the output is the same every run)
"""
import pathlib

RAIZ = pathlib.Path(__file__).resolve().parent.parent
RECURSOS = RAIZ / "resources"


def grupos():
    """The menu's groups in order: (name, [command numbers of entries and sub-entries])."""
    g = []
    for linea in (RECURSOS / "Menu 2025.txt").read_bytes().decode("cp1252").splitlines():
        if not linea:
            continue
        c = linea[0]
        if c == "*":
            g.append((linea[6:].strip(), []))
        elif c in "=-" and g and linea[1:5].isdigit():
            g[-1][1].append(linea[1:5])
    return g


def escribe(nombre, lineas):
    (RECURSOS / nombre).write_bytes("".join(l + "\r\n" for l in lineas).encode("ascii"))


def main():
    g = grupos()
    # Vertical: the first commands of the drawing groups, a separator between groups.
    v = []
    for i in (3, 4, 5, 2):
        if i <= len(g):
            v += [str(i * 1000)] + g[i - 1][1][:4]
    escribe("IconosV3.txt", v[1:])
    # 3D: the bar the 3D view shows in place of the vertical one. Its own
    # commands, which no menu lists (the switch, the recentring, the orbit,
    # the screen to PDF, the orientation presets, the display switches and
    # the vertical exaggerations), then the commands of the 3D group.
    tres_d = next((i for i, (n, _) in enumerate(g, 1) if n == "3D"), None)
    vista = ["8801", "8867", "8869", "8868", "8870", "8871", "8872", "8873", "8874", "8860",
             "8862", "8863", "8864", "8865", "8866", "8850"] + [str(n) for n in range(8851, 8860)]
    escribe("IconosV_3D.txt", vista + ([str(tres_d * 1000)] + g[tres_d - 1][1][:12] if tres_d else []))
    # Horizontal: file commands, then the first of the terrain and project groups.
    h = []
    for i, n in ((1, 4), (8, 3), (9, 3), (10, 2)):
        if i <= len(g):
            h += [str(i * 1000)] + g[i - 1][1][:n]
    # The 3D view's switch ("Abrir 3D" / "Cerrar 3D") ends the bar, in its own group.
    if tres_d:
        h += [str(tres_d * 1000), "8803"]
    escribe("IconosH2.txt", h[1:])
    # Styles: the first command of each group from the fourth shows its caption.
    t = [(int(c[1][0]), 2) for c in g[3:] if c[1]]
    t += [(0, 0)] * (701 - len(t))
    escribe("Iconos 2025.txt", [f"{a} {b}" for a, b in t[:701]])


if __name__ == "__main__":
    main()
