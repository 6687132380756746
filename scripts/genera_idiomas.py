#!/usr/bin/env python3
"""Writes the six language files of the program folder (resources/"Ayuda 2025 <language>.txt").

One line per menu group and per command of scripts/menu_fuente.txt, in menu order:
    <code>|<group>|<id>|<caption>|<help text>
Groups carry the ids 10000, 11000, ... (group g: 10000 + 1000 * (g - 1)). Captions are
translated from scripts/idiomas_fuente.tsv (keyed by the Spanish caption); a caption it
does not hold keeps the Spanish text. The help text comes from scripts/ayudas_fuente.tsv
(keyed by id: Spanish, English and, where given, the other languages in file order); a help text
a language lacks (no column, an empty one, or one that only repeats the caption) is the English one,
or the Spanish, after "** ", the mark of an untranslated entry. After the menu's lines come those of
the commands offered outside the menu, from scripts/ordenes_fuera_menu.tsv (id, group, six captions,
six help texts, the finder's menu path). Files are Windows-1252 with CR LF, as the program reads them. Re-run after editing
any source.
"""
import pathlib
import sys

raiz = pathlib.Path(__file__).resolve().parent.parent
# The program folder written: resources/, or the folder given.
salida = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else raiz / "resources"
idiomas = [("ES", "Español"), ("IN", "Inglés"), ("IT", "Italiano"),
           ("PT", "Portugués"), ("FR", "Francés"), ("AL", "Alemán")]


def mayuscula(t):
    return t[:1].upper() + t[1:]


def entradas():
    """(group number, id, Spanish caption) in menu order, as the menu reader takes them."""
    g = 0
    for n, l in enumerate((raiz / "scripts" / "menu_fuente.txt").read_text(encoding="utf-8").split("\n"), 1):
        if not l:
            continue
        c = l[0]
        if c == "*":
            g += 1
            yield g, str(10000 + 1000 * (g - 1)), l[6:].strip()
        elif c in "=+-":
            col = 11 if c == "-" else 6
            numero = l[1:5]
            if not numero.isdigit():
                raise SystemExit(f"menu_fuente.txt line {n}: command number must be 4 digits")
            yield g, numero, mayuscula(l[col:].split(";")[0].strip())


def traducciones():
    t = {}
    for n, l in enumerate((raiz / "scripts" / "idiomas_fuente.tsv").read_text(encoding="utf-8").split("\n"), 1):
        if not l or l.startswith("#"):
            continue
        c = l.split("\t")
        if len(c) != len(idiomas):
            raise SystemExit(f"idiomas_fuente.tsv line {n}: {len(c)} columns, {len(idiomas)} expected")
        if any("|" in x for x in c):
            raise SystemExit(f"idiomas_fuente.tsv line {n}: a caption cannot hold '|'")
        t.setdefault(c[0], c)
    return t


def ayudas():
    t = {}
    for n, l in enumerate((raiz / "scripts" / "ayudas_fuente.tsv").read_text(encoding="utf-8").split("\n"), 1):
        if not l or l.startswith("#"):
            continue
        c = l.split("\t")
        if len(c) < 2 or "|" in l:
            raise SystemExit(f"ayudas_fuente.tsv line {n}: id<TAB>help expected, without '|'")
        t.setdefault(c[0], c[1:])
    return t


def fuera_del_menu():
    """(id, group, six captions, six help texts) of the commands the menu does not list; an empty
    caption keeps the Spanish one."""
    for n, l in enumerate((raiz / "scripts" / "ordenes_fuera_menu.tsv").read_text(encoding="utf-8").split("\n"), 1):
        if not l or l.startswith("#"):
            continue
        c = l.split("\t")
        if len(c) != 3 + 2 * len(idiomas) or "|" in l or not c[0].isdigit() or not c[2]:
            raise SystemExit(f"ordenes_fuera_menu.tsv line {n}: id, group, {len(idiomas)} captions, "
                             f"{len(idiomas)} help texts and the finder's path expected, without '|'")
        textos = [t or c[2] for t in c[2:2 + len(idiomas)]]
        yield c[0], c[1], textos, c[2 + len(idiomas):2 + 2 * len(idiomas)]


def sin_traducir(ayuda, texto, *otras):
    """A help text a language does not have: "** " before the first help that exists, so the user
    sees what is missing (the marker the menu's translation puts on an untranslated entry)."""
    if ayuda and ayuda != texto:
        return ayuda
    return "** " + next((a for a in otras if a), texto)


tabla = traducciones()
otras = list(fuera_del_menu())
del_menu = {ident for _, ident, _ in entradas()}
for ident, *_ in otras:
    if ident in del_menu:
        raise SystemExit(f"ordenes_fuera_menu.tsv: {ident} is in the menu")
textos_ayuda = ayudas()
lista = list(entradas())
for i, (codigo, nombre) in enumerate(idiomas):
    lineas = []
    for g, ident, es in lista:
        fila = tabla.get(es)
        texto = fila[i] if fila and fila[i] else es
        fila_ayuda = textos_ayuda.get(ident, [])
        propia = fila_ayuda[i] if i < len(fila_ayuda) else ""
        if i == 0:
            ayuda = propia or texto
        else:
            ayuda = sin_traducir(propia, texto, *(fila_ayuda[1:2] + fila_ayuda[:1]))
        lineas.append(f"{codigo}|{g}|{ident}|{texto}|{ayuda}")
    for ident, g, textos, ayudas_otras in otras:
        if i == 0:
            ayuda = ayudas_otras[0] or textos[0]
        else:
            ayuda = sin_traducir(ayudas_otras[i], textos[i], ayudas_otras[1], ayudas_otras[0])
        lineas.append(f"{codigo}|{g}|{ident}|{textos[i]}|{ayuda}")
    datos = ("\r\n".join(lineas) + "\r\n").encode("cp1252")
    salida.mkdir(parents=True, exist_ok=True)
    (salida / f"Ayuda 2025 {nombre}.txt").write_bytes(datos)
    sin = sum(1 for _, _, es in lista if es not in tabla) if i else 0
    print(f"{salida}/Ayuda 2025 {nombre}.txt: {len(lineas)} lines" + (f", {sin} kept in Spanish" if i else ""))
