#!/usr/bin/env python3
"""The README and docs/ say what the program holds: the guide's command
tables are what scripts/genera_guia.py writes from the program's files, the
fuzzing page lists every fuzz target, every link and picture of the pages
leads to a file of the repository, the pictures stay small, and the README
keeps its two commands as CI and the scripts read them."""
import pathlib
import re
import subprocess
import sys

RAIZ = pathlib.Path(__file__).resolve().parents[2]
fallos = []

r = subprocess.run([sys.executable, str(RAIZ / "scripts" / "genera_guia.py"), "--comprueba"],
                   capture_output=True, text=True)
if r.returncode != 0:
    fallos.append(r.stdout.strip() or r.stderr.strip())

# Every fuzz target, as the build declares it and the fuzz script runs it.
objetivos = set(re.findall(r"^vlm_add_fuzz\((\w+)", (RAIZ / "fuzz" / "CMakeLists.txt").read_text(), re.M))
todos = re.search(r"TODOS=\(([^)]*)\)", (RAIZ / "scripts" / "fuzz.sh").read_text()).group(1).split()
fuzz = (RAIZ / "docs" / "fuzzing.md").read_text(encoding="utf-8")
tabla = set(re.findall(r"^\| `(\w+)` \| [^|]*\|$", fuzz, re.M))
for t in sorted(objetivos | set(todos)):
    if t not in tabla:
        fallos.append(f"docs/fuzzing.md: the target {t} is not in its table")
for t in sorted(tabla - objetivos):
    fallos.append(f"docs/fuzzing.md: {t} is no fuzz target of fuzz/CMakeLists.txt")

# Links and pictures lead to files; a link into a page's own sections names one it has.
paginas = [RAIZ / "README.md"] + sorted((RAIZ / "docs").rglob("*.md"))
for p in paginas:
    texto = p.read_text(encoding="utf-8")
    anclas = set(re.findall(r'<a id="([^"]+)">', texto))
    for destino in re.findall(r"\]\(([^)\s]+)\)", texto):
        if re.match(r"[a-z]+:", destino):
            continue
        fichero, _, ancla = destino.partition("#")
        if fichero and not (p.parent / fichero).exists():
            fallos.append(f"{p.relative_to(RAIZ)}: the link {destino} leads nowhere")
        if not fichero and ancla and ancla not in anclas:
            fallos.append(f"{p.relative_to(RAIZ)}: no section {ancla} for the link {destino}")
    if "see below" in texto:
        fallos.append(f"{p.relative_to(RAIZ)}: a \"see below\" that names no section")

# The pictures: a few hundred KB in all.
imagenes = [RAIZ / "docs" / "ventana_principal.png"] + sorted((RAIZ / "docs" / "guide" / "img").glob("*.png"))
total = sum(i.stat().st_size for i in imagenes if i.exists())
if total > 800 * 1024:
    fallos.append(f"the pictures take {total // 1024} KB (at most 800 KB: fewer colours or a smaller window)")

readme = (RAIZ / "README.md").read_text(encoding="utf-8")
for orden in ("    bash scripts/run.sh\n", "    bash scripts/test.sh\n"):
    if orden not in readme:
        fallos.append(f"README.md: the command {orden.strip()!r} is gone")

for f in fallos:
    print(f)
sys.exit(1 if fallos else 0)
