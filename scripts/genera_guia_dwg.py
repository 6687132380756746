#!/usr/bin/env python3
"""Writes the guide on reading DWG drawings through the CAD program (resources/
"lee_dwg_con_velmora_desde_zwcad.pdf") from its text source, scripts/guia_dwg_fuente.txt.

The source is UTF-8 text: "# " a title, "## " a heading, other lines the paragraphs and lists as
they are to read, a blank line between paragraphs. The PDF is A4, in the standard Courier and
Courier-Bold fonts with the Windows-1252 (WinAnsi) encoding, so every width is known and the same
bytes come out on every run: no dates, no identifiers.
"""
import pathlib
import sys

raiz = pathlib.Path(__file__).resolve().parent.parent
salida = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else raiz / "resources"
NOMBRE = "lee_dwg_con_velmora_desde_zwcad.pdf"
ANCHO, ALTO, MARGEN = 595, 842, 56
TAM = {"F1": 10.0, "F2": 12.0, "F3": 15.0}  # body, heading, title
SALTO = {"F1": 13.0, "F2": 20.0, "F3": 26.0}


def cadena(t):
    b = t.encode("cp1252")
    return b"(" + b.replace(b"\\", b"\\\\").replace(b"(", b"\\(").replace(b")", b"\\)") + b")"


def corta(texto, fuente):
    # Courier: every character is 0.6 of the size wide.
    cabe = int((ANCHO - 2 * MARGEN) / (0.6 * TAM[fuente]))
    sangria = len(texto) - len(texto.lstrip())
    lineas, l = [], ""
    for palabra in texto.split():
        if l and len(l) + 1 + len(palabra) > cabe:
            lineas.append(l)
            l = " " * sangria
        l = (l + " " if l.strip() else l) + palabra
    return lineas + [l] if l else lineas


def paginas(fuente_txt):
    lineas = []  # (font, text) or None for a gap
    for l in fuente_txt.split("\n"):
        if l.startswith("# "):
            lineas += [("F3", t) for t in corta(l[2:], "F3")] + [None]
        elif l.startswith("## "):
            lineas += [None] + [("F2", t) for t in corta(l[3:], "F2")]
        elif not l.strip():
            lineas.append(None)
        else:
            lineas += [("F1", t) for t in corta(l, "F1")]
    hojas, hoja, y = [], [], ALTO - MARGEN
    for e in lineas:
        alto = SALTO[e[0]] if e else 7
        if y - alto < MARGEN:
            hojas.append(hoja)
            hoja, y = [], ALTO - MARGEN
        y -= alto
        if e:
            hoja.append((e[0], y, e[1]))
    return hojas + [hoja]


def pdf(hojas):
    objetos = [b"<< /Type /Catalog /Pages 2 0 R >>", None,
               b"<< /Type /Font /Subtype /Type1 /BaseFont /Courier /Encoding /WinAnsiEncoding >>",
               b"<< /Type /Font /Subtype /Type1 /BaseFont /Courier-Bold /Encoding /WinAnsiEncoding >>"]
    recursos = b"<< /Font << /F1 3 0 R /F2 4 0 R /F3 4 0 R >> >>"
    kids = []
    for hoja in hojas:
        flujo = b"".join(b"BT /%s %g Tf %d %.1f Td %s Tj ET\n" % (f.encode(), TAM[f], MARGEN, y, cadena(t))
                         for f, y, t in hoja)
        objetos.append(b"<< /Length %d >>\nstream\n%sendstream" % (len(flujo), flujo))
        objetos.append(b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 %d %d] /Resources %s /Contents %d 0 R >>"
                       % (ANCHO, ALTO, recursos, len(objetos)))
        kids.append(len(objetos))
    objetos[1] = b"<< /Type /Pages /Kids [%s] /Count %d >>" % (b" ".join(b"%d 0 R" % k for k in kids), len(kids))
    out = bytearray(b"%PDF-1.4\n%\xe2\xe3\xcf\xd3\n")
    sitios = []
    for i, o in enumerate(objetos, 1):
        sitios.append(len(out))
        out += b"%d 0 obj\n%s\nendobj\n" % (i, o)
    xref = len(out)
    out += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objetos) + 1)
    out += b"".join(b"%010d 00000 n \n" % s for s in sitios)
    out += b"trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (len(objetos) + 1, xref)
    return bytes(out)


hojas = paginas((raiz / "scripts" / "guia_dwg_fuente.txt").read_text(encoding="utf-8"))
salida.mkdir(parents=True, exist_ok=True)
(salida / NOMBRE).write_bytes(pdf(hojas))
print(f"{salida}/{NOMBRE}: {len(hojas)} pages")
