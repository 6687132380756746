#!/usr/bin/env python3
"""Every program a test, a benchmark or a script starts is installed by
scripts/setup.sh, comes with every Debian 12 (its package is of priority
"required"), or is skipped by the test with its reason when it is missing: a
fresh machine that ran setup.sh runs the whole suite.

The programs started are read from the sources: the first word of every
vlm::test::ejecuta / salida_de_programa / hay_programa call and of every
QProcess start in the C++ of tests/, bench/ and testing/; the first word of
every subprocess call of the Python scripts; and the known tools named as a
command in the shell scripts of scripts/ and .ci/. Each is looked up in the
table below (the package that holds it); a program not in the table fails
the check until it is added there, and a package not in setup.sh's list fails
it until setup.sh installs it.

Run: python3 scripts/tests/herramientas_test.py [top folder]   (exit 1 on a fault)
"""
import pathlib
import re
import shutil
import subprocess
import sys

# program -> the package of setup.sh's list that brings it (or "base": a
# package of priority "required", on every Debian 12).
PAQUETE = {
    "python3": "python3", "node": "nodejs", "npm": "npm",
    "gdal_translate": "gdal-bin", "gdalinfo": "gdal-bin", "ogrinfo": "gdal-bin", "ogr2ogr": "gdal-bin",
    "gdal_grid": "gdal-bin",
    "xmllint": "libxml2-utils", "qpdf": "qpdf",
    "pdftotext": "poppler-utils", "pdftoppm": "poppler-utils", "pdfinfo": "poppler-utils",
    "soffice": "libreoffice-writer-nogui", "librecad": "librecad",
    "proj": "proj-bin", "cs2cs": "proj-bin", "projinfo": "proj-bin", "git": "git",
    "fc-match": "fontconfig", "fc-list": "fontconfig",
    "update-mime-database": "shared-mime-info", "desktop-file-validate": "desktop-file-utils",
    "strace": "strace", "Xvfb": "xvfb", "xvfb-run": "xvfb", "openbox": "openbox",
    "xdotool": "xdotool", "xprop": "x11-utils", "xwininfo": "x11-utils",
    "rsvg-convert": "librsvg2-bin", "clang": "clang", "clang++": "clang", "ccache": "ccache",
    "cmake": "cmake", "ctest": "cmake", "ninja": "ninja-build", "g++": "g++", "pkg-config": "pkg-config",
    "locale-gen": "locales",
    # on every Debian 12
    "sh": "base", "bash": "base", "env": "base", "true": "base", "false": "base", "sleep": "base",
    "cat": "base", "timeout": "base", "chattr": "base", "setsid": "base", "mktemp": "base", "nproc": "base",
    "dpkg-query": "base", "apt-get": "base",
}
# The program itself and this test binary started again are not outside programs.
PROPIOS = {"/proc/self/exe"}
# Programs a test may lack: it skips with its reason (hay_programa in the same file).
OMITIBLES = {}

LLAMADA = re.compile(r"\b(?:ejecuta|salida_de_programa|junta)\s*\(\s*\{\s*\"([^\"]+)\""
                     r"|\bhay_programa\s*\(\s*\"([^\"]+)\""
                     r"|\b(?:start|startCommand)\s*\(\s*(?:QStringLiteral\s*\(\s*)?\"([^\"]+)\"")
PY_LLAMADA = re.compile(r"\bsubprocess\.(?:run|call|check_call|check_output|Popen)\s*\(\s*\[\s*[\"']([^\"']+)[\"']"
                        r"|\bshutil\.which\s*\(\s*[\"']([^\"']+)[\"']")
# A word at a command's place in a shell line: its start, or after | & ; ( $( `, or after a
# wrapper (exec, command -v, env, timeout N, setsid -w, xvfb-run -a).
SH_ORDEN = re.compile(r"(?:^|[|&;(`]|\$\()\s*(?:(?:exec|command\s+-v|sudo|\$SUDO|env|setsid(?:\s+-w)?|"
                      r"timeout\s+\S+)\s+)*([A-Za-z][\w.+-]*)")


def paquetes_de_setup(texto):
    """The package names in setup.sh's PKGS=( ... ) list."""
    m = re.search(r"^PKGS=\(\n(.*?)^\)", texto, re.S | re.M)
    if not m:
        return None
    r = set()
    for linea in m.group(1).split("\n"):
        r.update(linea.split("#", 1)[0].split())
    # Installed on their own further down.
    r.update(re.findall(r"apt-get install -y --no-install-recommends (\w[\w.+-]*)\s*$", texto, re.M))
    return r


def nombre(programa):
    return programa.rsplit("/", 1)[-1]


def ficheros(raiz):
    todos = subprocess.run(["git", "-C", str(raiz), "ls-files", "--cached", "--others", "--exclude-standard"],
                           capture_output=True, text=True, check=True).stdout.split("\n")
    for f in todos:
        partes = f.split("/")
        if f.endswith((".cpp", ".h", ".inc", ".hpp", ".cc")) and (
                partes[0] in ("bench", "testing") or "tests" in partes[:-1]):
            yield f, "c++"
        elif f.endswith(".py") and partes[0] in ("scripts", "tools", "testing") or (
                f.endswith(".py") and "tests" in partes[:-1]):
            yield f, "py"
        elif (f.endswith(".sh") or f in (".ci/run",)) and partes[0] in ("scripts", ".ci"):
            yield f, "sh"


def programas_de(texto, clase):
    """(line, program) for each program the text starts."""
    r = []
    if clase == "c++":
        for m in LLAMADA.finditer(texto):
            p = next(g for g in m.groups() if g)
            r.append((texto.count("\n", 0, m.start()) + 1, p))
    elif clase == "py":
        for m in PY_LLAMADA.finditer(texto):
            p = next(g for g in m.groups() if g)
            r.append((texto.count("\n", 0, m.start()) + 1, p))
    else:
        for n, linea in enumerate(texto.split("\n"), 1):
            linea = linea.split(" #", 1)[0]
            if linea.lstrip().startswith("#"):
                continue
            for m in SH_ORDEN.finditer(linea):
                if m.group(1) in PAQUETE:
                    r.append((n, m.group(1)))
    return r


def fallos_de(nombre_fichero, texto, clase, paquetes):
    r = []
    for n, p in programas_de(texto, clase):
        if p in PROPIOS or p.startswith("$"):
            continue
        corto = nombre(p)
        if corto in OMITIBLES and f'hay_programa("{p}")' in texto:
            continue
        paquete = PAQUETE.get(corto)
        if paquete is None:
            if clase != "sh" and re.fullmatch(r"/?[\w.+/-]+", p):
                r.append(f"{nombre_fichero}:{n}: `{p}` is started but this check does not know its package: "
                         "add it to PAQUETE (and setup.sh)")
            continue
        if paquete != "base" and paquete not in paquetes:
            r.append(f"{nombre_fichero}:{n}: `{p}` is started, and its package {paquete} is not installed by "
                     "scripts/setup.sh")
    return r


# The check's own plants: each must fail it against setup.sh's list, the sound lines beside them must not.
PLANTAS = [
    ("c++", 'const auto x = vlm::test::ejecuta({"/usr/bin/xdotool", "key", "Escape"});', {"xdotool"}),
    ("c++", 'vlm::test::ejecuta({"/usr/bin/xprop", "-id", id});', {"x11-utils"}),
    ("c++", 'x.start("/usr/bin/Xvfb", {"-displayfd", "1"});', {"xvfb"}),
    ("c++", 'vlm::test::salida_de_programa({"fc-match", "sans"});', {"fontconfig"}),
    ("c++", 'vlm::test::ejecuta({"/usr/bin/desconocido", f});', set()),
    ("py", 'subprocess.run(["rsvg-convert", "-w", "16"], check=True)', {"librsvg2-bin"}),
    ("sh", 'xvfb-run -a bash scripts/capturas_guia.sh', {"xvfb"}),
    ("sh", 'a=$(xdotool search --name Velmora)', {"xdotool"}),
]
LIMPIOS = [
    ("c++", 'vlm::test::ejecuta({fs::read_symlink("/proc/self/exe").string(), "--gtest_list_tests"});'),
    ("c++", 'vlm::test::ejecuta({"/bin/true"}); vlm::test::ejecuta({py, guion});'),
    ("sh", 'echo "xdotool is named here only"  # xdotool in a comment'),
]


def plantas_fallan(paquetes):
    r = []
    for clase, linea, quita in PLANTAS:
        if not fallos_de("planta", linea, clase, paquetes - quita):
            r.append(f"the plant `{linea}` passes this check without {sorted(quita)}")
    for clase, linea in LIMPIOS:
        f = fallos_de("limpio", linea, clase, paquetes)
        if f:
            r.append(f"the sound line `{linea}` fails this check: {f}")
    return r


def main():
    raiz = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2]
    paquetes = paquetes_de_setup((raiz / "scripts" / "setup.sh").read_text(encoding="utf-8"))
    if paquetes is None:
        print("scripts/setup.sh: no PKGS=( ... ) list found: update this check", file=sys.stderr)
        return 1
    fallos = plantas_fallan(paquetes)
    vistos = 0
    usados = set()
    for f, clase in ficheros(raiz):
        texto = (raiz / f).read_text(encoding="utf-8", errors="replace")
        vistos += 1
        usados.update(nombre(p) for _, p in programas_de(texto, clase))
        fallos += fallos_de(f, texto, clase, paquetes)
    # What the tests run most surely is seen: a reading that finds none of them is broken.
    for p in ("python3", "xdotool", "xprop", "soffice", "pdftotext"):
        if p not in usados:
            fallos.append(f"no test starts `{p}` by this check's reading: update the check")
    # On a machine that ran setup.sh, each package the table names is installed and holds its program.
    for p in sorted(usados & PAQUETE.keys()):
        if PAQUETE[p] == "base" or PAQUETE[p] not in paquetes:
            continue
        if shutil.which(p) is None and not pathlib.Path(f"/usr/bin/{p}").exists():
            fallos.append(f"`{p}` is not installed here although setup.sh lists {PAQUETE[p]}: run scripts/setup.sh")
    if vistos < 100:
        fallos.append(f"only {vistos} files read under {raiz}")
    for x in fallos:
        print(x, file=sys.stderr)
    return 1 if fallos else 0


if __name__ == "__main__":
    sys.exit(main())
