#!/usr/bin/env python3
"""The language files of the program folder say what a user of each language needs: no help text
only repeats its caption (an untranslated one carries the "** " mark), and no caption of another
language is the Spanish one, unless it is the same word in that language (listed below). The
languages whose help texts are all written (TODAS_ESCRITAS) have no entry marked untranslated and
none in English or Spanish, and each keeps the numbers, key names and quoted names of its English
help.

Run: python3 scripts/tests/idiomas_test.py [program folder]   (resources/ when none is given)
"""
import pathlib
import re
import sys

raiz = pathlib.Path(__file__).resolve().parent.parent.parent
carpeta = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else raiz / "resources"

# Names, codes and symbols, the same in every language.
TODAS = {"3D", "?", "Autocad", "DXF...", "LandXML...", "LiDAR (LAS/LAZ)...", "X", "Y", "Z", "Zoom + -",
         "AutoCad 2020(x64)", "AutoCad 2021(x64)", "AutoCad 2025(x64)", "ZWCAD 2021(x64)", "ZWCAD 2025(x64)",
         "GstarCAD 2020(x64)", "GstarCAD 2021(x64)", "GstarCAD 2023(x64)", "GstarCAD 2025(x64)"}
# Captions that are written the same in Spanish and in the language.
MISMAS = {
    "Inglés": {"Angular", "Horizontal", "Vertical"},
    "Italiano": {"Contorno", "Italiano", "Orto", "Punto 2D", "Vista 3D 1", "Vista 3D 2", "Vista 3D 3", "X e Y"},
    "Portugués": {
        "Abrir...", "Ajustar a arco circular", "Ampliar", "Angular", "Calculadora", "Configurar página...",
        "Contorno", "Dividir segmento", "Editor de textos...", "Eliminar por cotas...", "Eliminar segmento",
        "Eliminar texto", "Eliminar vértice", "Escala gráfica", "Exportar", "Exportar longitudinal...", "Figuras",
        "Girar texto", "Horizontal", "Idioma", "Igualar cotas", "Importar", "Imprimir", "Italiano", "MDT",
        "MDT renderizado", "Modificar texto", "Modificar textos", "Mover texto", "Número de entidades",
        "Ordenar", "Orto", "Perfil aproximado", "Perfil aproximado de sólidos", "Perfil rápido", "Plataforma",
        "Polígono regular...", "Por X", "Por Y", "Por Z", "Rasante...", "Rotular curvas...", "Taludes...",
        "Textos", "Ver", "Vertical", "Vista 3D 1", "Vista 3D 2", "Vista 3D 3", "Vista 3D inicial", "Vídeos",
        "Vídeos (2)", "X e Y", "Órbita 3D", "Órbita 3D guardada"},
    "Francés": {"DXF en 3D...", "KML de Google Earth..."},
    "Alemán": {"Horizontal"},
}


# The languages whose every help text is written in the language itself.
TODAS_ESCRITAS = {"Inglés", "Italiano", "Portugués", "Francés", "Alemán"}


def lee(lengua):
    r = {}
    for l in (carpeta / f"Ayuda 2025 {lengua}.txt").read_bytes().decode("cp1252").split("\r\n"):
        c = l.split("|")
        if len(c) >= 5:
            r[c[2]] = (c[3], c[4])
    return r


# What a translation carries over unchanged: numbers, shortcut keys and quoted names.
def fijos(ayuda):
    return sorted(re.findall(r'\d+|Ctrl\+\w+|Shift\+\w+|Alt\+\w+|"[^"]*"', ayuda))


espanol = lee("Español")
ingles = lee("Inglés")
fallos = []
for lengua in sorted(TODAS_ESCRITAS - {"Inglés"}):
    for ident, (texto, ayuda) in lee(lengua).items():
        en, es = ingles.get(ident, ("", ""))[1], espanol.get(ident, ("", ""))[1]
        if ayuda.startswith("** ") or ayuda in (en, es):
            fallos.append(f"{lengua} {ident}: the help text is not written in the language: {ayuda!r}")
        elif fijos(ayuda) != fijos(en):
            fallos.append(f"{lengua} {ident}: keeps {fijos(ayuda)} of the English help's {fijos(en)}: {ayuda!r}")
for ident, (texto, ayuda) in ingles.items():
    if ayuda.startswith("** "):
        fallos.append(f"Inglés {ident}: the help text is not written in the language: {ayuda!r}")
for lengua, mismas in MISMAS.items():
    for ident, (texto, ayuda) in lee(lengua).items():
        if ayuda == texto:
            fallos.append(f"{lengua} {ident}: the help text is the caption again: {texto!r}")
        es = espanol.get(ident, ("", ""))[0]
        if texto == es and texto not in TODAS and texto not in mismas:
            fallos.append(f"{lengua} {ident}: the caption is the Spanish one: {texto!r}")
# Only the Spanish help document ships: no help text may promise it in another language.
if not any((carpeta / "Ayuda").glob("Velmora_2025_*.html")):
    for ident, (texto, ayuda) in espanol.items():
        if re.search(r"la ayuda en (portugués|italiano|inglés|francés|alemán)", ayuda):
            fallos.append(f"Español {ident}: promises a help document that does not ship: {ayuda!r}")
print("\n".join(fallos[:60]) + (f"\n... {len(fallos)} in all" if len(fallos) > 60 else ""))
sys.exit(1 if fallos else 0)
