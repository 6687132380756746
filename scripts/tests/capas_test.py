#!/usr/bin/env python3
"""The program's layers include downwards only. The folders of app/, lowest
first: core, project, terrain, profiles, roads, exchange, render, services,
commands, shell. A file of one may include a header of its own folder or of
one below it; a header of a higher folder is reached through the hooks of
app/core/servicios/ instead. The includes that stand against the order
today, each with its reason, are listed in scripts/capas_excepciones.tsv
(file, header included, why); any other upward include fails, and so does a
listed one that is gone, so the list stays what the tree holds.

Run: python3 scripts/tests/capas_test.py [top folder]   (exit 1 on a fault)
"""
import pathlib
import re
import subprocess
import sys

CAPAS = ["core", "project", "terrain", "profiles", "roads", "exchange", "render", "services", "commands", "shell"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"app/([a-z_]+)/([^"]+)"')

raiz = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2]
ficheros = subprocess.run(["git", "-C", str(raiz), "ls-files", "--cached", "--others", "--exclude-standard", "app"],
                          capture_output=True, text=True, check=True).stdout.split()

permitidas = {}
for n, linea in enumerate((raiz / "scripts" / "capas_excepciones.tsv").read_text(encoding="utf-8").splitlines(), 1):
    if not linea.strip() or linea.startswith("#"):
        continue
    campos = linea.split("\t")
    if len(campos) != 3 or not campos[2].strip():
        sys.exit(f"scripts/capas_excepciones.tsv:{n}: needs file, header and the reason, by tabs")
    permitidas[(campos[0], campos[1])] = n

fallos = []
vistas = set()
for f in ficheros:
    partes = f.split("/")
    if not f.endswith((".h", ".cpp", ".inc")) or len(partes) < 3 or partes[1] not in CAPAS:
        continue
    capa = CAPAS.index(partes[1])
    ruta = raiz / f
    if not ruta.exists():
        continue
    for n, linea in enumerate(ruta.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
        m = INCLUDE.match(linea)
        if not m or m.group(1) not in CAPAS or CAPAS.index(m.group(1)) <= capa:
            continue
        cabecera = f"app/{m.group(1)}/{m.group(2)}"
        if (f, cabecera) in permitidas:
            vistas.add((f, cabecera))
        else:
            fallos.append(f"{f}:{n}: {partes[1]} includes {cabecera}, a higher layer ({m.group(1)}); "
                          "reach it through a hook of app/core/servicios/")
for (f, cabecera), n in sorted(permitidas.items(), key=lambda e: e[1]):
    if (f, cabecera) not in vistas:
        fallos.append(f"scripts/capas_excepciones.tsv:{n}: {f} no longer includes {cabecera}: remove the line")

for l in fallos:
    print(l)
sys.exit(1 if fallos else 0)
