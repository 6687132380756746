#!/usr/bin/env python3
"""Tests and benchmarks start outside programs only through
vlm::test::ejecuta (testing/include/vlm_test/programa.h), and copies of
themselves they kill only through vlm::test::Hijo (vlm_test/hijo.h): an
argument vector, no shell between, so a path with blanks, accents or an
apostrophe reaches the program whole; the child never gets the test runner's
shard, output and premature-exit variables (a test binary started again with
them runs another shard, or ends the parent's run); a pid no fork gave is
never signalled. A QProcess (a child read while it runs) takes its
environment from vlm::test::entorno_del_hijo(). In the sources of every
tests/ folder, of bench/ and of testing/ (but the two files that hold those
helpers) this fails on:
  - a shell line: std::system, system, popen;
  - a signal sent otherwise than through vlm::test::mata_hijo or Hijo;
  - a process started otherwise: fork, vfork, posix_spawn, the exec family,
    QProcess::execute / startDetached, the parent's whole environment
    (QProcessEnvironment::systemEnvironment, QProcess::systemEnvironment);
  - a QProcess left at its default environment (the parent's): a file that
    makes more QProcess objects than it gives environments to (`QProcess a, b;`
    counts two), or gives them one not made from entorno_del_hijo; a QProcess
    made inside a holder that makes its own (std::optional, std::vector ...);
  - a copy of the parent's environment (environ): the runner's variables in it;
  - a shell or a signalling program given to ejecuta, a QProcess or any other
    runner (sh, bash, `-c` to one, kill, pkill, killall): a path quoted into a
    shell line breaks at a quote, and a kill given a number the test read
    elsewhere (a failed fork's -1) reaches every process; the helpers' own
    tests, which see a child end on a signal of its own, excepted by name.

Run: python3 scripts/tests/procesos_test.py [top folder]   (exit 1 on a fault)
"""
import pathlib
import re
import subprocess
import sys

AYUDANTES = {"testing/programa.cpp", "testing/hijo.cpp"}
# Files that may give a runner a shell line of literals, with why.
SHELL_PERMITIDO = {
    "testing/tests/programa_test.cpp": "ejecuta's own tests: a child killed by its own signal, a child that "
                                       "outlives its limit, shown through a fixed shell line",
}
PROHIBIDO = [
    (re.compile(r"(?<![\w.>])(?:std::|::)?system\s*\("), "a shell line (system): use vlm::test::ejecuta"),
    (re.compile(r"(?<![\w.>])(?:::)?popen\s*\("), "a shell line (popen): use vlm::test::ejecuta"),
    (re.compile(r"(?<![\w.>])(?:::)?v?fork\s*\("), "a fork: use vlm::test::Hijo (or vlm::test::ejecuta for a program)"),
    (re.compile(r"(?<![\w.>])(?:::)?posix_spawnp?\s*\("), "a process started outside vlm::test::ejecuta"),
    (re.compile(r"(?<![\w.>])(?:::)?exec(?:l|lp|le|v|vp|vpe|ve)\s*\("), "a process started outside vlm::test::ejecuta"),
    (re.compile(r"(?<![\w.>])(?:::)?(?:kill|killpg|tkill|tgkill|sigqueue|pidfd_send_signal|syscall)\s*\("),
     "a signal sent outside vlm::test::mata_hijo (which refuses a pid <= 0: kill(-1) or kill(0) reach far more)"),
    (re.compile(r"QProcess\s*::\s*(?:execute|startDetached)\b"), "a QProcess with the parent's environment"),
    (re.compile(r"\bsystemEnvironment\s*\("), "the parent's whole environment: use vlm::test::entorno_del_hijo"),
    (re.compile(r"(?<![\w.>:])(?:::)?_?_?environ\b(?!\s*\()"),
     "a copy of the parent's environment (environ): use vlm::test::entorno_del_hijo"),
    (re.compile(r"\b(?:std::)?(?:optional|vector|array|deque|list|map|unordered_map|pair|tuple)\s*<\s*QProcess\s*[,>]"),
     "a QProcess inside a holder that makes it (no environment seen given): one QProcess object per "
     "setProcessEnvironment"),
]
# A program that is a shell, or that signals processes by number or by name.
# Named in an argument list ({..., "sh", ...}) or as the program a QProcess starts.
def _programa(nombres):
    return re.compile(r'(?:\{[^{};]*?|\b(?:start|setProgram|startDetached|execute)\s*\(\s*)"(?:/usr)?(?:/bin/)?(?:'
                      + nombres + r')"')


SHELL = _programa("sh|bash|dash|zsh|ksh|busybox")
MATA = _programa("kill|pkill|killall|xkill|skill")
# "-c" given to a program other than Python (whose -c takes Python, with the paths in sys.argv).
GUION_C = re.compile(r'\{\s*(?!\s)(?!"(?:/usr/bin/)?python3"|py\b|python\b|p\b|ref\b)[^{};]*?,\s*"-c"')
# A QProcess object made: `new QProcess(`, `QProcess p;`, `QProcess p(...)`, `QProcess p{...}`,
# `std::make_unique<QProcess>(...)`, `std::make_shared<QProcess>(...)`.
CREA = re.compile(r"\bnew\s+QProcess\b(?!\w)|(?<![\w:<(,])QProcess\s+\w+\s*[;({]"
                  r"|\bmake_(?:unique|shared)\s*<\s*QProcess\s*>")
# A declaration of several: `QProcess a, b;`, `QProcess a(this), b;` (each name after the first made too).
VARIOS = re.compile(r"(?<![\w:<(,])QProcess\s+\w+\s*(\([^()]*\)|\{[^{}]*\})?\s*((?:,\s*\w+\s*(?:\([^()]*\)|\{[^{}]*\})?\s*)+);")
ENTORNO = re.compile(r"\bset(?:Process)?Environment\s*\(")


def sin_comentarios(texto):
    """The text with its comments blanked (lines kept), strings left as they are."""
    fuera = []
    i, n = 0, len(texto)
    while i < n:
        c = texto[i]
        if c == '"' or c == "'":
            j = i + 1
            while j < n and texto[j] != c and texto[j] != "\n":
                j += 2 if texto[j] == "\\" else 1
            fuera.append(texto[i:j + 1])
            i = j + 1
        elif texto.startswith("R\"", i) and (i == 0 or not (texto[i - 1].isalnum() or texto[i - 1] == "_")):
            k = texto.find("(", i)
            fin = ")" + texto[i + 2:k] + '"'
            j = texto.find(fin, k)
            j = n if j < 0 else j + len(fin)
            fuera.append(texto[i:j])
            i = j
        elif texto.startswith("//", i):
            j = texto.find("\n", i)
            j = n if j < 0 else j
            i = j
        elif texto.startswith("/*", i):
            j = texto.find("*/", i + 2)
            j = n if j < 0 else j + 2
            fuera.append("\n" * texto.count("\n", i, j))
            i = j
        else:
            fuera.append(c)
            i += 1
    return "".join(fuera)


def revisados(raiz):
    ficheros = subprocess.run(["git", "-C", str(raiz), "ls-files", "--cached", "--others", "--exclude-standard"],
                              capture_output=True, text=True, check=True).stdout.split("\n")
    for f in ficheros:
        partes = f.split("/")
        if not f.endswith((".cpp", ".h", ".inc", ".hpp", ".cc")) or f in AYUDANTES:
            continue
        if partes[0] in ("bench", "testing") or "tests" in partes[:-1]:
            yield f


def fallos_de(nombre, texto):
    t = sin_comentarios(texto)
    r = []
    for n, linea in enumerate(t.split("\n"), 1):
        for patron, por_que in PROHIBIDO:
            if patron.search(linea):
                r.append(f"{nombre}:{n}: {por_que}: {linea.strip()}")
    if nombre not in SHELL_PERMITIDO:
        for m in SHELL.finditer(t):
            r.append(f"{nombre}:{t.count(chr(10), 0, m.start()) + 1}: a shell given to a runner: give the program "
                     f"and its arguments to vlm::test::ejecuta: {m.group(0).strip()}")
        for m in MATA.finditer(t):
            r.append(f"{nombre}:{t.count(chr(10), 0, m.start()) + 1}: a program that signals by number or name: "
                     f"signal a child only through vlm::test::mata_hijo or Hijo: {m.group(0).strip()}")
        for m in GUION_C.finditer(t):
            r.append(f"{nombre}:{t.count(chr(10), 0, m.start()) + 1}: a `-c` line given to a program that is not "
                     f"Python: {m.group(0).strip()}")
    creados = [t.count("\n", 0, m.start()) + 1 for m in CREA.finditer(t)]
    for m in VARIOS.finditer(t):
        # The first name is counted by CREA when it has an initialiser.
        creados += [t.count("\n", 0, m.start()) + 1] * (m.group(2).count(",") + (0 if m.group(1) else 1))
    entornos = len(ENTORNO.findall(t))
    if creados and (entornos < len(creados) or "entorno_del_hijo" not in t):
        r.append(f"{nombre}:{creados[0]}: {len(creados)} QProcess made, {entornos} given an environment"
                 f"{'' if 'entorno_del_hijo' in t else ', none from vlm::test::entorno_del_hijo'}: a QProcess"
                 " left at its default environment runs with the test runner's shard and output variables")
    return r


# The check's own plants: each must fail it, and the sound lines beside them must not.
PLANTAS = [
    "QProcess p; p.start(programa, {});",
    "auto p = std::make_unique<QProcess>(); p->start(programa, {});",
    "auto p = new QProcess(this);",
    "execvp(a[0], a);",
    "::execve(a[0], a, entorno);",
    "std::system(orden.c_str());",
    "FILE* f = popen(orden, \"r\");",
    "pid_t h = fork();",
    "::kill(hijo, SIGKILL);",
    "killpg(0, SIGKILL);",
    "sigqueue(hijo, SIGKILL, {});",
    "::syscall(SYS_kill, -1, SIGKILL);",
    "QProcess::startDetached(programa, {});",
    "p.setProcessEnvironment(QProcessEnvironment::systemEnvironment());",
    'const auto r = vlm::test::ejecuta({"/bin/sh", "-c", "cat \'" + ruta + "\'"});',
    'vlm::test::ejecuta({"sh", "-c", orden});',
    'vlm::test::ejecuta({"/usr/bin/env", "bash", guion});',
    'vlm::test::ejecuta({"/bin/kill", "-KILL", "--", std::to_string(pid)});',
    'vlm::test::ejecuta({"pkill", "-f", "Velmora"});',
    'p.start("/bin/bash", {"-c", orden});',
    'vlm::lidar::Ejecuta_Programa({"/usr/bin/busybox", "sh", guion});',
    'vlm::test::ejecuta({programa, "-c", orden});',
    "QProcess a, b; a.setProcessEnvironment(vlm::test::entorno_del_hijo());",
    "QProcess a(this), b, c; a.setProcessEnvironment(e); b.setProcessEnvironment(vlm::test::entorno_del_hijo());",
    "std::optional<QProcess> p; p.emplace(); p->setProcessEnvironment(vlm::test::entorno_del_hijo());",
    "std::vector<QProcess> procesos(4); procesos[0].setProcessEnvironment(vlm::test::entorno_del_hijo());",
    "std::vector<std::string> e; for (char** v = environ; *v; ++v) e.push_back(*v);",
    "const char* const* e = ::environ;",
]
LIMPIOS = [
    "QProcess p; p.setProcessEnvironment(vlm::test::entorno_del_hijo()); p.start(programa, {});",
    "auto r = vlm::test::ejecuta(programa, {\"--version\"});",
    "proceso.kill(); dialogo.exec(); coordenadas.system(); // std::system(x), kill(-1, 9)",
    "vlm::test::Hijo hijo([] { escribe(); }); ASSERT_TRUE(hijo.empezado()); hijo.mata();",
    'vlm::test::ejecuta({"/usr/bin/python3", "-c", "import sys; print(sys.argv[1])", ruta});',
    'vlm::test::ejecuta({py, "-c", "import shapely"});',
    'EXPECT_EQ(t.shell, "bash"); // ejecuta({"sh", "-c", x})',
    "QProcess a; a.setProcessEnvironment(vlm::test::entorno_del_hijo()); std::unique_ptr<QProcess> b;",
    "const auto entorno = vlm::test::entorno_del_hijo(); std::string environment;",
]


def plantas_fallan():
    r = [f"the plant `{p}` passes this check" for p in PLANTAS if not fallos_de("planta.cpp", p)]
    r += [f"the sound line `{p}` fails this check: {fallos_de('limpio.cpp', p)}" for p in LIMPIOS
          if fallos_de("limpio.cpp", p)]
    return r


def main():
    raiz = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2]
    fallos = plantas_fallan()
    vistos = 0
    for f in revisados(raiz):
        vistos += 1
        fallos += fallos_de(f, (raiz / f).read_text(encoding="utf-8", errors="replace"))
    for a in sorted(AYUDANTES):
        if not (raiz / a).exists():
            fallos.append(f"{a}: the helper is gone: update this check")
    if vistos < 100:
        fallos.append(f"only {vistos} files of tests, benchmarks and testing/ found under {raiz}")
    for x in fallos:
        print(x, file=sys.stderr)
    return 1 if fallos else 0


if __name__ == "__main__":
    sys.exit(main())
