"""The short guides the help commands open, as PDF: from a UTF-8 text
source ("# " a title, "## " a heading, "- " a list item, any other line a
paragraph; blank lines are left out), A4 pages of the PDF base fonts in their
Windows Latin-1 encoding, with no date or identifier, so the same source
writes the same bytes."""
import os

ANCHO, ALTO, MARGEN = 595, 842, 56  # A4 in points
ESTILOS = {'titulo': ('F2', 17, 28), 'apartado': ('F2', 12.5, 22), 'texto': ('F1', 10.5, 14)}

# Widths of the Helvetica glyphs in thousandths of the size (the usual
# metrics of the base font); a letter with an accent is as wide as its base.
_ANCHOS = {' ': 278, '.': 278, ',': 278, ':': 278, ';': 278, '(': 333, ')': 333, '-': 333, '"': 355, "'": 191,
           '/': 278, '>': 584, '0': 556, 'f': 278, 'i': 222, 'j': 222, 'l': 222, 't': 278, 'r': 333, 'm': 833,
           'w': 722, 'I': 278, 'J': 500, 'M': 833, 'W': 944, 'c': 500, 'k': 500, 's': 500, 'v': 500, 'x': 500,
           'y': 500, 'z': 500, 'F': 611, 'L': 556, 'T': 611, 'Z': 611, 'E': 667, 'B': 667, 'K': 667, 'P': 667,
           'S': 667, 'V': 667, 'X': 667, 'Y': 667, 'A': 667, 'C': 722, 'D': 722, 'H': 722, 'N': 722, 'R': 722,
           'U': 722, 'G': 778, 'O': 778, 'Q': 778}
_BASE = str.maketrans('áéíóúüñÁÉÍÓÚÜÑ', 'aeiouunAEIOUUN')


def ancho(texto, tam):
    return sum(_ANCHOS.get(c.translate(_BASE), 556) for c in texto) * tam / 1000


def lineas(texto, tam, sangria=0):
    """The words of `texto` set in lines no wider than the page's column."""
    util = ANCHO - 2 * MARGEN - sangria
    r, actual = [], ''
    for palabra in texto.split():
        prueba = (actual + ' ' + palabra).strip()
        if actual and ancho(prueba, tam) > util:
            r.append(actual)
            actual = palabra
        else:
            actual = prueba
    if actual:
        r.append(actual)
    return r


def cadena(texto):
    b = texto.encode('cp1252')
    return b'(' + b.replace(b'\\', b'\\\\').replace(b'(', b'\\(').replace(b')', b'\\)') + b')'


def paginas(fuente):
    """The content streams of the pages: each a list of (font, size, x, y, text)."""
    pags, pag, y = [], [], ALTO - MARGEN
    for crudo in fuente.splitlines():
        linea = crudo.strip()
        if not linea:
            continue
        if linea.startswith('## '):
            estilo, texto, sangria, vineta = 'apartado', linea[3:], 0, False
        elif linea.startswith('# '):
            estilo, texto, sangria, vineta = 'titulo', linea[2:], 0, False
        elif linea.startswith('- '):
            estilo, texto, sangria, vineta = 'texto', linea[2:], 14, True
        else:
            estilo, texto, sangria, vineta = 'texto', linea, 0, False
        fuente_pdf, tam, paso = ESTILOS[estilo]
        partes = lineas(texto, tam, sangria)
        antes = 6 if estilo == 'apartado' else 0
        if y - antes - paso * len(partes) < MARGEN:
            pags.append(pag)
            pag, y = [], ALTO - MARGEN
        y -= antes
        for k, parte in enumerate(partes):
            y -= paso
            if vineta and k == 0:
                pag.append(('F1', tam, MARGEN + 4, y, '-'))
            pag.append((fuente_pdf, tam, MARGEN + sangria, y, parte))
        y -= 4
    if pag:
        pags.append(pag)
    return pags


def pdf(pags):
    objetos = []

    def objeto(cuerpo):
        objetos.append(cuerpo)
        return len(objetos)

    catalogo = objeto(None)
    arbol = objeto(None)
    f1 = objeto(b'<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>')
    f2 = objeto(b'<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding >>')
    hojas = []
    for pag in pags:
        flujo = b''.join(b'BT /%s %g Tf %g %g Td %s Tj ET\n' % (f.encode(), t, x, y, cadena(s))
                         for f, t, x, y, s in pag)
        contenido = objeto(b'<< /Length %d >>\nstream\n' % len(flujo) + flujo + b'endstream')
        hojas.append(objeto(b'<< /Type /Page /Parent %d 0 R /MediaBox [0 0 %d %d] /Contents %d 0 R '
                            b'/Resources << /Font << /F1 %d 0 R /F2 %d 0 R >> >> >>'
                            % (arbol, ANCHO, ALTO, contenido, f1, f2)))
    objetos[catalogo - 1] = b'<< /Type /Catalog /Pages %d 0 R >>' % arbol
    objetos[arbol - 1] = (b'<< /Type /Pages /Kids [' + b' '.join(b'%d 0 R' % h for h in hojas) +
                          b'] /Count %d >>' % len(hojas))
    salida = bytearray(b'%PDF-1.4\n%\xe2\xe3\xcf\xd3\n')
    posiciones = []
    for n, cuerpo in enumerate(objetos, 1):
        posiciones.append(len(salida))
        salida += b'%d 0 obj\n' % n + cuerpo + b'\nendobj\n'
    xref = len(salida)
    salida += b'xref\n0 %d\n0000000000 65535 f \n' % (len(objetos) + 1)
    salida += b''.join(b'%010d 00000 n \n' % p for p in posiciones)
    salida += b'trailer\n<< /Size %d /Root %d 0 R >>\nstartxref\n%d\n%%%%EOF\n' % (len(objetos) + 1, catalogo, xref)
    return bytes(salida)



def escribe(fuente, destino):
    """Writes the PDF of text file `fuente` at `destino`; its size in bytes."""
    with open(fuente, encoding='utf-8') as f:
        datos = pdf(paginas(f.read()))
    os.makedirs(os.path.dirname(destino), exist_ok=True)
    with open(destino, 'wb') as f:
        f.write(datos)
    return len(datos)
