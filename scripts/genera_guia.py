#!/usr/bin/env python3
"""Writes the command tables of the user's guide (docs/guide/*.md) from the
program's own files, so that they say what the program offers:

- resources/"Menu 2025.txt": the main window's menus, their rows, sub-menus,
  captions, command numbers and shortcut keys;
- resources/"Comandos Velmora 2025.txt": the command finder's list (F12), every
  command with its menu path and what it does;
- resources/IconosH2.txt, IconosV3.txt, IconosV_3D.txt: the icon bars.

One page per menu, the finder's page (the commands only the finder offers)
and the guide's index. The pictures are those docs/guide/img holds, made by
the program itself (scripts/capturas_guia.sh); a command listed below with a
picture gets it under its page's table.

Run: python3 scripts/genera_guia.py            (writes the pages)
     python3 scripts/genera_guia.py --comprueba (exit 1 when a page is not
                                                 what this script writes)
"""
import pathlib
import sys

RAIZ = pathlib.Path(__file__).resolve().parent.parent
REC = RAIZ / "resources"
GUIA = RAIZ / "docs" / "guide"

# Page file of each menu, in the menu bar's order.
# The menu a button opens rather than a tab of the ribbon: the file menu is
# the "Velmora" button's at the top left.
BOTON = {"Archivo": "Velmora"}
PAGINAS = {
    "Archivo": "archivo.md", "Ver": "ver.md", "Puntos": "puntos.md", "Polilíneas": "polilineas.md",
    "Textos": "textos.md", "Capas": "capas.md", "Herr.": "herramientas.md", "MDT": "mdt.md",
    "Curvado": "curvado.md", "Perfiles": "perfiles.md", "Proyecto": "proyecto.md", "Autocad": "autocad.md",
    "3D": "3d.md", "?": "ayuda.md",
}

# The pictures of what a command draws: (command number, picture from
# docs/guide/, what it shows). Made by scripts/capturas_guia.sh; one missing
# is left out of its page.
IMAGENES = [
    (1312, "img/puntos_ascii.png", "Topo.pun (number, X, Y, Z, code by commas) imported into a new drawing"),
    (1422, "img/lidar_vista.png", "the preview window of the example LAS file LIDAR_Vuelo.las, its ground ticked"),
    (1422, "img/lidar.png", "the cloud imported into a new drawing, one layer per class"),
    (1411, "img/dxf_librecad.png", "the DXF of Parcela.vel with its contours and outline, as LibreCAD draws it"),
    (1614, "img/pdf_dibujo.png", "the PDF page of Parcela.vel with its contours, as pdftoppm draws it"),
    (1814, "../ventana_principal.png", "Parcela.vel at its extents"),
    (2611, "img/modelo_terreno.png", "the terrain model of Parcela.vel"),
    (2711, "img/curvas.png", "the contours of that model"),
    (2752, "img/curvas_rotuladas.png", "the contours with their labels"),
    (5106, "img/obra_lineal.png", "the linear work on the axis of the road example, a section every 20 m"),
    (5106, "img/transversal.png", "one of its cross-sections"),
    (5113, "img/rasante.png", "the longitudinal drawing with the first grade line"),
    (5113, "img/seccion_cajeada.png", "a cross-section boxed with the typical section \"Camino rural\""),
    (5113, "img/replanteo.png", "the setting-out plan of the road"),
    (5411, "img/plataforma.png", "the isolated platform of the outline of Plataforma 01.vel"),
    (2111, "img/crear_puntos.png", "five points clicked across Parcela.vel"),
    (2311, "img/circulo.png", "a circle of 30 m by its centre and radius, clicked on Parcela.vel"),
    (2525, "img/rotulo_superficie.png", "the area of the parcel's outline written on it"),
    (2461, "img/color_capa.png", "the current layer, the points', coloured red"),
    (3071, "img/relleno.png", "the parcel's outline filled"),
    (4203, "img/perfil_polilinea.png", "the profile of the parcel's outline over its terrain model"),
    (5107, "img/solido.png", "the solid raised on the parcel's outline, on the plan"),
]

# Commands whose entry point is neither a menu row, a bar nor a key, and where it is.
OTRAS_ENTRADAS = {
    1862: "the status-bar panel \"Cercana\"",
    1868: "the status-bar panel \"Cercano\"",
    1873: "the pin icon left of the horizontal bar",
    1893: "the bar editor's button \"Grabar Barra\"",
    1894: "the bar editor's button \"Leer Barra\"",
    8861: "the horizontal bar's 3D icon while the 3D view is open",
    9258: "the side panel's blocks row icon",
}

BARRAS = [("IconosH2.txt", "horizontal bar"), ("IconosV3.txt", "vertical bar"), ("IconosV_3D.txt", "3D view bar")]


def lineas(nombre):
    datos = (REC / nombre).read_bytes().decode("cp1252")
    return [l.rstrip("\r") for l in datos.split("\n") if l.rstrip("\r") != ""]


def texto_y_tecla(resto):
    t, _, k = resto.partition(";")
    t = t.strip()
    if t:
        t = t[0].upper() + t[1:]
    return t, k.strip()


def lee_menu():
    """[(menu, [(number, path, caption, key)])] as the menu bar reads it."""
    menus = []
    cabeza = None
    for l in lineas("Menu 2025.txt"):
        c = l[0]
        if c == "*":
            menus.append((l[6:].strip(), []))
            continue
        if c not in "=+-" or not menus:
            continue
        numero = int(l[1:5])
        if c == "-":
            t, k = texto_y_tecla(l[11:])
            menus[-1][1].append((numero, [cabeza, t], t, k))
        else:
            t, k = texto_y_tecla(l[6:])
            if c == "+":
                cabeza = t  # a sub-menu's head: the finder opens the sub-menu
            menus[-1][1].append((numero, [t], t, k))
    return menus


def lee_buscador():
    """number -> (menu path, what it does), in the list's order."""
    r = {}
    for l in lineas("Comandos Velmora 2025.txt"):
        partes = l.split("|")
        if len(partes) < 4 or not partes[0].strip().isdigit():
            continue
        r[int(partes[0])] = (partes[2].strip(), partes[3].strip())
    return r


def lee_temas():
    """number -> the menu whose subject a command outside the menu belongs to (scripts/ordenes_fuera_menu.tsv)."""
    r = {}
    for l in (RAIZ / "scripts" / "ordenes_fuera_menu.tsv").read_text(encoding="utf-8").split("\n"):
        c = l.split("\t")
        if l and not l.startswith("#") and c[0].strip().isdigit() and c[-1]:
            r[int(c[0])] = c[-1].split(" -> ")[0]
    return r


def lee_barras():
    r = {}
    for fichero, nombre in BARRAS:
        for l in lineas(fichero):
            if l.strip().isdigit():
                r.setdefault(int(l.strip()), []).append(nombre)
    return r


def celda(s):
    return s.replace("|", "\\|")


def imagenes_de(n):
    return [(f, que) for c, f, que in IMAGENES if c == n and (GUIA / f).is_file()]


def paginas():
    menus = lee_menu()
    buscador = lee_buscador()
    barras = lee_barras()
    en_menu = {n for _, filas in menus for n, *_ in filas}
    con_tecla = {n for _, filas in menus for n, _, _, k in filas if k}
    temas = lee_temas()
    fuera = {}  # menu -> finder-only commands
    for n, (ruta, que) in buscador.items():
        if n in en_menu or n in barras or n in con_tecla or n in OTRAS_ENTRADAS:
            continue
        fuera.setdefault(temas.get(n, ruta.split(" -> ")[0]), []).append(n)
    out = {}
    indice = []
    for menu, filas in menus:
        pagina = PAGINAS[menu]
        indice.append((menu, pagina, len(filas), len(fuera.get(menu, []))))
        donde = (f"Every command of the main window's menu \"{menu}\", in the menu's order, then those of the menu's"
                 if menu not in BOTON else
                 f"Every command of the menu of the \"{BOTON[menu]}\" button at the top left of the main window (the "
                 f"program's \"{menu}\" menu; the ribbon's \"{menu}\" tab shows some of them as icons, without the "
                 "examples or \"Salir\"), in the menu's order, then those of the menu's")
        t = [f"# Menu {menu}", "", donde,
             "subject that only the command finder offers. \"Finder\" is the command finder (F12), which offers",
             "every command; an icon is on the bar named. Generated by `scripts/genera_guia.py` from the program's",
             "menu file, icon bars and finder list.", "",
             "| nº | command | what it does | how to start it |", "| ---: | --- | --- | --- |"]
        dibujos = []
        for n, ruta, cap, k in filas:
            como = [f"button {BOTON[menu]} > " + " > ".join(ruta) if menu in BOTON else "menu " + " > ".join([menu] + ruta)]
            if k:
                como.append("key " + k)
            como += ["icon (" + b + ")" for b in barras.get(n, [])]
            como.append("finder")
            que = buscador.get(n, ("", ""))[1]
            imgs = imagenes_de(n)
            if imgs:
                dibujos.append((n, cap, imgs))
                que += f" ([picture](#{n}))"
            t.append(f"| {n} | {celda(cap)} | {celda(que)} | {'; '.join(como)} |")
        for n in fuera.get(menu, []):
            ruta, que = buscador[n]
            cap = ruta.split(" -> ")[-1]
            imgs = imagenes_de(n)
            if imgs:
                dibujos.append((n, cap, imgs))
                que += f" ([picture](#{n}))"
            t.append(f"| {n} | {celda(cap)} | {celda(que)} | finder only |")
        if dibujos:
            t += ["", "## What the commands draw", ""]
            for n, cap, imgs in dibujos:
                t += [f"<a id=\"{n}\"></a>**{n} {cap}**", ""]
                for f, que in imgs:
                    t += [f"{que[0].upper() + que[1:]}:", "", f"![{que}]({f})", ""]
        out[pagina] = "\n".join(t).rstrip() + "\n"
    # The finder's page: the commands it alone offers.
    t = ["# The command finder", "",
         "The command finder (F12, or the resources window's \"F12\") lists every command the program holds, with",
         "its menu path and what it does (the list \"Comandos Velmora 2025.txt\" of the program folder); type part",
         "of a name and pick it. These commands have no menu row, icon or key of their own, so the finder is where a",
         "user starts them; the shortcut list and the user-bar editor list them too (group \"Otras órdenes\"), so",
         "they can be put on a user bar.", "",
         "| nº | command | what it does |", "| ---: | --- | --- |"]
    solo = sorted(n for filas in fuera.values() for n in filas)
    for n in solo:
        ruta, que = buscador[n]
        t.append(f"| {n} | {celda(ruta)} | {celda(que)} |")
    t += ["", "These are started from an entry point of their own, besides the finder:", "",
          "| nº | command | where |", "| ---: | --- | --- |"]
    for n, donde in sorted(OTRAS_ENTRADAS.items()):
        t.append(f"| {n} | {celda(buscador[n][0].split(' -> ')[-1])} | {donde} |")
    t += ["",
          "The 3D view's own commands (exaggerations, orientations, display switches, orbit, recentring) are on the",
          "vertical bar it shows, \"IconosV_3D.txt\"; the example projects are the sub-menu of the \"Velmora\" button's menu",
          "\"proyectos de ejemplo\"."]
    out["buscador.md"] = "\n".join(t).rstrip() + "\n"
    # The index.
    t = ["# Velmora user's guide", "",
         "One page per menu of the main window, each a table of its commands: what each does and how to start it",
         "(menu, icon, key or the command finder), with the program's own picture where a command draws.", "",
         "- [Tutorial: a survey, its terrain, a road and a platform, end to end](tutorial.md)", ""]
    for menu, pagina, nfilas, nfuera in indice:
        extra = f", and {nfuera} only in the finder" if nfuera else ""
        t.append(f"- [{menu}]({pagina}): {nfilas} commands in the menu{extra}")
    t += [f"- [The command finder](buscador.md): the {len(solo)} commands only the finder offers", "",
          "What each menu does, in prose, is in [What Velmora does](../features.md). Every picture here is made",
          "by the program itself, offscreen, on the shipped examples (`bash scripts/capturas_guia.sh`), and a",
          "test makes them again in CI and fails when a drawing no longer covers its share of the drawing area",
          "(its texts and legend left out) or a picture is no longer the committed one."]
    out["README.md"] = "\n".join(t).rstrip() + "\n"
    return out


def main():
    comprueba = "--comprueba" in sys.argv[1:]
    mal = 0
    for nombre, texto in paginas().items():
        ruta = GUIA / nombre
        if comprueba:
            if not ruta.is_file() or ruta.read_text(encoding="utf-8") != texto:
                print(f"docs/guide/{nombre} is not what scripts/genera_guia.py writes (run it again)")
                mal = 1
        else:
            GUIA.mkdir(parents=True, exist_ok=True)
            ruta.write_text(texto, encoding="utf-8")
            print(f"docs/guide/{nombre}")
    return mal


if __name__ == "__main__":
    sys.exit(main())
