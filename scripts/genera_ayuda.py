#!/usr/bin/env python3
"""Writes the help document of the program folder (resources/Ayuda/Velmora_2025.html) and the
command finder's list (resources/"Comandos Velmora 2025.txt": "<number>|<number>|<menu path>|<help>",
Windows-1252, CR LF).

One page: the groups of the menu in order, each command with its caption, shortcut, command
number, reference code (resources/INTERCAMBIO.TXT) and help text (the Spanish language file,
resources/"Ayuda 2025 Español.txt"). The finder's list then holds, after the last row of each menu
group, the rows of the commands offered outside the menu whose path begins with that group
(scripts/ordenes_fuera_menu.tsv, in its order). Run after genera_idiomas.py and genera_intercambio.py.
"""
import html
import pathlib
import sys

raiz = pathlib.Path(__file__).resolve().parent.parent
rec = raiz / "resources"
# The program folder written: resources/, or the folder given (the sources are read from resources/).
salida = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else rec


def pares(nombre, campo_id, campo_valor, sep="|"):
    t = {}
    for l in (rec / nombre).read_bytes().decode("cp1252").split("\r\n"):
        c = [x.strip() for x in l.split(sep)]
        if len(c) > max(campo_id, campo_valor):
            t.setdefault(c[campo_id], c[campo_valor])
    return t


ayudas = pares("Ayuda 2025 Español.txt", 2, 4)
referencias = pares("INTERCAMBIO.TXT", 0, 1)

grupos, actual, vistos = [], None, set()
for l in (raiz / "scripts" / "menu_fuente.txt").read_text(encoding="utf-8").split("\n"):
    if not l:
        continue
    c = l[0]
    if c == "*":
        titulo = l[6:].strip()
        if titulo in vistos:  # the list of groups at the top names each once
            actual = next(g for g in grupos if g[0] == titulo)
            continue
        vistos.add(titulo)
        actual = (titulo, [])
        grupos.append(actual)
    elif c in "=+-":
        numero = l[1:5]
        col = 11 if c == "-" else 6
        texto, _, tecla = l[col:].partition(";")
        texto = texto.strip()
        actual[1].append((c, numero, texto[:1].upper() + texto[1:], tecla.strip()))

e = html.escape
partes = ["<!DOCTYPE html>", '<html lang="es"><head><meta charset="utf-8">',
          "<title>Ayuda de Velmora 2026</title>",
          "<style>body{font-family:'Liberation Sans',Arial,sans-serif;margin:2em;max-width:60em}"
          "h1{color:#1f3864}h2{color:#2e74b5;border-bottom:1px solid #ccc}"
          "dt{font-weight:bold;margin-top:.6em}.rf{color:#008c46;font-weight:normal}"
          ".tecla{font-family:monospace;background:#eee;padding:0 .3em}</style></head><body>",
          "<h1>Ayuda de Velmora 2026</h1>",
          "<p>Velmora es un programa de topografía, modelos del terreno y proyectos de obra civil. "
          "Cada orden se elige en los menús, en las barras de iconos, con su tecla rápida o por su número "
          "en el buscador de órdenes (<span class=tecla>F12</span>). Esta guía recorre los menús en su orden; "
          "cada orden muestra su número y su código de referencia (Rf-), los mismos que la ayuda emergente.</p>",
          "<h2>Menús</h2><ul>"]
for i, (titulo, _) in enumerate(grupos, 1):
    partes.append(f'<li><a href="#g{i}">{e(titulo)}</a></li>')
partes.append("</ul>")
for i, (titulo, ordenes) in enumerate(grupos, 1):
    partes.append(f'<h2 id="g{i}">{i}. {e(titulo)}</h2><dl>')
    abre = ""
    for c, numero, texto, tecla in ordenes:
        nombre = texto if c != "-" else f"{abre} → {texto}"
        if c == "+":
            abre = texto
        rf = referencias.get(numero, numero)
        t = f' <span class=tecla>{e(tecla)}</span>' if tecla else ""
        partes.append(f'<dt id="o{numero}">{e(nombre)}{t} <span class=rf>nº {numero} · Rf-{e(rf)}</span></dt>')
        partes.append(f"<dd>{e(ayudas.get(numero, texto))}</dd>")
    partes.append("</dl>")
partes.append("</body></html>")
fuera = {}
for l in (raiz / "scripts" / "ordenes_fuera_menu.tsv").read_text(encoding="utf-8").split("\n"):
    if not l or l.startswith("#"):
        continue
    c = l.split("\t")
    if c[-1]:
        # Placed after the rows of the group its path names; the row itself shows the caption alone,
        # since the menu holds no path to it.
        fuera.setdefault(c[-1].split(" -> ")[0], []).append(f"{c[0]}|{c[0]}|{c[2]}|{ayudas.get(c[0], c[2])}")
titulos = {t for t, _ in grupos}
for t in fuera:
    if t not in titulos:
        raise SystemExit(f"ordenes_fuera_menu.tsv: the path {t!r} begins with no menu group")
lista = []
for titulo, ordenes in grupos:
    abre = ""
    for c, numero, texto, _ in ordenes:
        if c == "+":
            abre = texto
        ruta = f"{titulo} -> {abre} -> {texto}" if c == "-" else f"{titulo} -> {texto}"
        lista.append(f"{numero}|{numero}|{ruta}|{ayudas.get(numero, texto)}")
    lista += fuera.pop(titulo, [])
salida.mkdir(parents=True, exist_ok=True)
(salida / "Comandos Velmora 2025.txt").write_bytes(("\r\n".join(lista) + "\r\n").encode("cp1252"))
print(f"{salida}/Comandos Velmora 2025.txt: {len(lista)} commands")
(salida / "Ayuda").mkdir(exist_ok=True)
(salida / "Ayuda" / "Velmora_2025.html").write_text("\n".join(partes) + "\n", encoding="utf-8")
print(f"{salida}/Ayuda/Velmora_2025.html: {len(grupos)} groups")
