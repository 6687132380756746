#!/usr/bin/env python3
"""The program's tests that drive a window assert what the user sees, not what
an object holds. In every source that uses the program's fixture (it includes
app/shell/tests/programa_comun.h or names Programa_Fixture) under a tests/
folder of app/, this finds four ways a test fakes the user's path:

  1. a click sent to an object: QTest::mouseClick, mouseDClick, mousePress or
     mouseRelease hands the event to the widget named, so a control covered by
     another, hidden or off its window still "works". Every click goes through
     vlm::test::clic (doble_clic, pulsa, suelta; testing/include/vlm_test/clic.h),
     which checks with childAt that the place shows the control.
  2. an action run by trigger() or activate(QAction::Trigger) where the user
     reaches it by a menu, a toolbar or a key;
  3. a test that asserts a widget isVisible() (shown; hidden is hidden wherever it stands) and reads no
     place of anything
     (childAt, a geometry, a rectangle, a mapping, the click helper) nor the
     pixels shown (a grab, a pixel);
  4. a test that counts a PDF's pages (pdfinfo's "Pages:") and reads no text
     of them (pdftotext, a text read back);
  5. a menu's choice replaced (Elige_Menu, Muestra_Menu set by the test): the
     real QMenu is shown and its entry clicked. Always a fault.

For each kind the sites that stand today are counted per file below, each count with
what it holds; a file with more sites than its count fails (a new test that
fakes the user's path), and one with fewer asks for its count to come down, so
the counts only fall.

The libraries' and platform's own tests (under a tests/ folder of libs/ or
platform/) drive a window of their own, not the program's: there kinds 1 and 5
are looked for (a click sent to an object, a menu's choice replaced), counted
per file the same way (CLICS_EN_BIBLIOTECAS, MENUS_EN_BIBLIOTECAS).

Run: python3 scripts/tests/pruebas_del_usuario_test.py [top folder]   (exit 1 on a fault)
"""
import pathlib
import re
import subprocess
import sys
import tempfile

MENU_SUSTITUIDO = re.compile(r"\b(?:Elige_Menu|Muestra_Menu)\s*=(?!=)")
CLIC_CRUDO = re.compile(r"QTest\s*::\s*mouse(?:Click|DClick|Press|Release)\s*\(")
ACCION = re.compile(r"(?:->|\.)\s*trigger\s*\(\s*\)|activate\s*\(\s*QAction\s*::\s*Trigger\s*\)")
# A widget asserted shown. One asserted hidden is not on the screen wherever it stands, so it is no site.
# isVisibleTo(ancestor) is the same claim, only relative to that ancestor.
_SE_VE = r"\bisVisible(?:To\s*\([^;)]*\)|\s*\(\s*\))"
VISIBLE = re.compile(r"(?:EXPECT|ASSERT)_TRUE\s*\([^;!]*" + _SE_VE + "|"
                     r"(?:EXPECT|ASSERT)_FALSE\s*\([^;]*!(?!=)[^;]*" + _SE_VE)
SITIO = re.compile(r"\bchildAt\b|\bgeometry\s*\(|\brect\s*\(|\bmapTo\w*\s*\(|\bmapFrom\w*\s*\(|\bpos\s*\(|"
                   r"\bbajo_el_puntero\b|vlm::test::(?:clic|doble_clic|pulsa|suelta)\b|\ben_pantalla\b|"
                   r"\b(?:ventana_)?a_la_vista\b|\bcasilla_sobre\b|"
                   r"\bvisualItemRect\b|\bvisualRect\b|\bactionGeometry\b|\bgrab\s*\(|\bpixel(?:Color)?\s*\(|"
                   r"(?:->|\.)(?:x|y|left|top|right|bottom)\s*\(\s*\)")
PAGINAS = re.compile(r"Pages:")
TEXTO_PDF = re.compile(r"pdftotext|\btextos?_de\w*\s*\(|\blee_texto\w*\s*\(|\bpaginas\s*\(")
PRUEBA = re.compile(r"^(?:TEST|TEST_F|TEST_P)\s*\(", re.M)

# Clicks still sent to the object, per file: where the helper finds the user cannot click the control
# (a fault of the window, kept visible here until it is mended), and the binaries not yet moved to it.
CLICS_AL_OBJETO = {}

# The libraries' tests, per file: clicks sent to the object and menus' choices replaced that stand, with
# why.
CLICS_EN_BIBLIOTECAS = {
    # A bare button under the program's own QApplication: the binary has its own main, without the Qt
    # test helpers (vlm_testing_qt) that hold vlm::test::clic.
    "platform/window/tests/aplicacion_qt_test.cpp": 2,
}
MENUS_EN_BIBLIOTECAS = {}

# The sites of kinds 2-4 that stand, per file (paths from the top folder), with what they are.
ACCIONES = {}
def sin_comentarios(texto):
    """The source with // and /* */ comments blanked (line numbers kept), strings kept."""
    fuera, i, n = [], 0, len(texto)
    while i < n:
        c = texto[i]
        caracter = re.match(r"'(?:\\.|[^'\\\n])'", texto[i:i + 4]) if c == "'" else None
        if caracter:  # a character literal, a quote in it included
            fuera.append(caracter.group(0))
            i += len(caracter.group(0))
        elif c == '"':
            j = i + 1
            while j < n and texto[j] != '"':
                j += 2 if texto[j] == "\\" else 1
            fuera.append(texto[i:j + 1])
            i = j + 1
        elif texto.startswith("//", i):
            j = texto.find("\n", i)
            j = n if j < 0 else j
            fuera.append(" " * (j - i))
            i = j
        elif texto.startswith("/*", i):
            j = texto.find("*/", i + 2)
            j = n if j < 0 else j + 2
            fuera.append("".join(ch if ch == "\n" else " " for ch in texto[i:j]))
            i = j
        else:
            fuera.append(c)
            i += 1
    return "".join(fuera)


def del_programa(texto):
    return "programa_comun.h" in texto or "Programa_Fixture" in texto


def pruebas(texto):
    """Each test's text, from its TEST line to the next one (the helpers between go with the one before)."""
    inicios = [m.start() for m in PRUEBA.finditer(texto)]
    return [texto[a:b] for a, b in zip(inicios, inicios[1:] + [len(texto)])]


def linea(texto, pos):
    return texto.count("\n", 0, pos) + 1


def sitios(nombre, texto):
    """(clicks sent to an object [(line, text)], actions run, tests asserting isVisible with no place
    read, tests counting pages with no text read)."""
    t = sin_comentarios(texto)
    clics = [(linea(t, m.start()), t[m.start():t.find("\n", m.start())].strip()) for m in CLIC_CRUDO.finditer(t)]
    acciones = len(ACCION.findall(t))
    visibles = sum(1 for p in pruebas(t) if VISIBLE.search(p) and not SITIO.search(p))
    paginas = sum(1 for p in pruebas(t) if PAGINAS.search(p) and not TEXTO_PDF.search(p))
    return clics, acciones, visibles, paginas


def revisados(raiz):
    for d in ("app",):
        for f in sorted((raiz / d).rglob("*")):
            if f.suffix in (".cpp", ".h") and "tests" in f.relative_to(raiz).parts:
                yield f


def de_bibliotecas(raiz):
    """The library and platform test sources: under a tests/ folder of libs/ or platform/."""
    for d in ("libs", "platform"):
        if not (raiz / d).is_dir():
            continue
        for f in sorted((raiz / d).rglob("*")):
            if f.suffix in (".cpp", ".h") and "tests" in f.relative_to(raiz).parts:
                yield f


def fallos_bibliotecas(raiz, clics_conocidos, menus_conocidos):
    """A click sent to an object and a menu's choice replaced, in the libraries' tests, against their counts."""
    out = []
    for f in de_bibliotecas(raiz):
        nombre = f.relative_to(raiz).as_posix()
        t = sin_comentarios(f.read_text(encoding="utf-8", errors="replace"))
        clics = [(linea(t, m.start()), t[m.start():t.find("\n", m.start())].strip()) for m in CLIC_CRUDO.finditer(t)]
        menus = [linea(t, m.start()) for m in MENU_SUSTITUIDO.finditer(t)]
        for sitios_, conocidos, que, arreglo in (
                ([f"{n}: ({l})" for n, l in clics], clics_conocidos, "a click sent to the object, not to its place",
                 "use vlm::test::clic"),
                ([f"{n}:" for n in menus], menus_conocidos, "a menu's choice replaced",
                 "show the real menu and click its entry")):
            antes = conocidos.get(nombre, 0)
            if len(sitios_) > antes:
                out += [f"{nombre}:{x} {que}: {arreglo}" for x in sitios_]
            elif len(sitios_) < antes:
                out.append(f"{nombre}: {len(sitios_)} of {que}, {antes} listed: bring the count down")
    return out


def fallos(raiz, visibles_conocidos, paginas_conocidas):
    out = []
    cuenta = {"acciones": {}, "visibles": {}, "paginas": {}}
    for f in revisados(raiz):
        texto = f.read_text(encoding="utf-8", errors="replace")
        if not del_programa(texto):
            continue
        nombre = f.relative_to(raiz).as_posix()
        clics, acciones, visibles, paginas = sitios(nombre, texto)
        t = sin_comentarios(texto)
        for m in MENU_SUSTITUIDO.finditer(t):
            out.append(f"{nombre}:{linea(t, m.start())}: a menu's choice replaced: show the real menu and "
                       "click its entry")
        if len(clics) > CLICS_AL_OBJETO.get(nombre, 0):
            for n, l in clics:
                out.append(f"{nombre}:{n}: a click sent to the object, not to its place: use vlm::test::clic ({l})")
        elif len(clics) < CLICS_AL_OBJETO.get(nombre, 0):
            out.append(f"{nombre}: {len(clics)} clicks sent to the object, "
                       f"{CLICS_AL_OBJETO[nombre]} listed: bring the count down")
        for clase, n, conocidos, que in (
                ("acciones", acciones, ACCIONES, "actions run by trigger() where the user picks them"),
                ("visibles", visibles, visibles_conocidos, "tests asserting isVisible() that read no place"),
                ("paginas", paginas, paginas_conocidas, "tests counting PDF pages that read no text")):
            if n:
                cuenta[clase][nombre] = n
            antes = conocidos.get(nombre, 0)
            if n > antes:
                out.append(f"{nombre}: {n} {que}, {antes} known: read what the user sees")
            elif n < antes:
                out.append(f"{nombre}: {n} {que}, {antes} listed: bring the count down")
    return out, cuenta


# Kinds 3 and 4, counted the same way as ACCIONES (see the module's text).
VISIBLES = {}
PAGINAS_SIN_TEXTO = {
    # The sheets of one run over 2 and 12 profiles: the count is the layout's, the test is about what
    # the run leaves behind in the window.
    "app/shell/tests/salida_pdf_programa_test.cpp": 1,
}


def plantas_fallan(raiz):
    """Each fault planted in a copy of a program test is found; the copy as it is passes."""
    base = (raiz / "app/shell/tests/ventana_principal_programa_test.cpp").read_text(encoding="utf-8")
    prueba_nueva = "\nTEST_F(Planta, X) {\n    %s\n}\n"
    plantas = {
        "a click on the object": base + prueba_nueva % "QTest::mouseClick(w->boton, Qt::LeftButton);",
        "a menu entry by its action": base + prueba_nueva % "w->mnAbrir->trigger();",
        "isVisible with no place": base + prueba_nueva % "EXPECT_TRUE(w->boton->isVisible());",
        "pages with no text": base + prueba_nueva % 'EXPECT_NE(info.find("Pages:  2"), std::string::npos);',
        "a menu's choice replaced": base + prueba_nueva % "t.Elige_Menu = [](QMenu* m) { return m->actions()[0]; };",
    }
    malas = []
    nombre = "app/shell/tests/ventana_principal_programa_test.cpp"
    with tempfile.TemporaryDirectory() as d:
        copia = pathlib.Path(d)
        destino = copia / nombre
        destino.parent.mkdir(parents=True)
        destino.write_text(base, encoding="utf-8")
        limpio, _ = fallos(copia, VISIBLES, PAGINAS_SIN_TEXTO)
        if limpio:
            malas.append("the unplanted copy fails: " + "; ".join(limpio))
        for que, texto in plantas.items():
            destino.write_text(texto, encoding="utf-8")
            f, _ = fallos(copia, VISIBLES, PAGINAS_SIN_TEXTO)
            if not f:
                malas.append(f"{que} planted is not found")
        # A widget asserted hidden is no site; one asserted shown through a negation is.
        destino.write_text(base + prueba_nueva % "EXPECT_FALSE(w->boton->isVisible());", encoding="utf-8")
        if fallos(copia, VISIBLES, PAGINAS_SIN_TEXTO)[0]:
            malas.append("a widget asserted hidden is taken for a site")
        destino.write_text(base + prueba_nueva % "EXPECT_FALSE(!w->boton->isVisible());", encoding="utf-8")
        if not fallos(copia, VISIBLES, PAGINAS_SIN_TEXTO)[0]:
            malas.append("a widget asserted shown through a negation is not found")
        destino.write_text(base + prueba_nueva % "EXPECT_TRUE(w->boton->isVisibleTo(w.get()));", encoding="utf-8")
        if not fallos(copia, VISIBLES, PAGINAS_SIN_TEXTO)[0]:
            malas.append("a widget asserted shown to its window is not found")
        # A click in a comment is no click.
        destino.write_text(base + "\n// QTest::mouseClick(w->boton, Qt::LeftButton);\n", encoding="utf-8")
        if fallos(copia, VISIBLES, PAGINAS_SIN_TEXTO)[0]:
            malas.append("a click in a comment is taken for one")
    # A library's test, which uses no program fixture: a click on the object and a menu's choice replaced
    # are found there too, in a folder nested below the library's own (libs/X/ui/tests).
    for nombre in ("libs/Vlm4_Ico1/tests/Ico1_test.cpp", "libs/Vlm4_Geo/ui/tests/ventanas_test.cpp",
                   "platform/window/tests/aplicacion_qt_test.cpp"):
        base = (raiz / nombre).read_text(encoding="utf-8")
        with tempfile.TemporaryDirectory() as d:
            copia = pathlib.Path(d)
            destino = copia / nombre
            destino.parent.mkdir(parents=True)
            destino.write_text(base, encoding="utf-8")
            if fallos_bibliotecas(copia, CLICS_EN_BIBLIOTECAS, MENUS_EN_BIBLIOTECAS):
                malas.append(f"the unplanted copy of {nombre} fails")
            for que, planta in (("a click on the object", "QTest::mouseClick(w->boton, Qt::LeftButton);"),
                                ("a menu's choice replaced", "t->Elige_Menu = [](QMenu* m) { return m->actions()[0]; };")):
                destino.write_text(base + "\nTEST(Planta, X) {\n    %s\n}\n" % planta, encoding="utf-8")
                if not fallos_bibliotecas(copia, CLICS_EN_BIBLIOTECAS, MENUS_EN_BIBLIOTECAS):
                    malas.append(f"{que} planted in {nombre} is not found")
    return malas


def main():
    args = [a for a in sys.argv[1:] if a != "--cuenta"]
    raiz = pathlib.Path(args[0]) if args else pathlib.Path(
        subprocess.run(["git", "rev-parse", "--show-toplevel"], capture_output=True, text=True,
                       cwd=pathlib.Path(__file__).parent, check=True).stdout.strip())
    if "--cuenta" in sys.argv:
        _, cuenta = fallos(raiz, {}, {})
        for clase, por_fichero in cuenta.items():
            print(clase, sum(por_fichero.values()))
            for f, n in sorted(por_fichero.items()):
                print(f'    "{f}": {n},')
        return 0
    malas = plantas_fallan(raiz)
    f, _ = fallos(raiz, VISIBLES, PAGINAS_SIN_TEXTO)
    f += fallos_bibliotecas(raiz, CLICS_EN_BIBLIOTECAS, MENUS_EN_BIBLIOTECAS)
    for m in malas + f:
        print(m)
    return 1 if malas or f else 0


if __name__ == "__main__":
    sys.exit(main())
