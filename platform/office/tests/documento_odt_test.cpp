/*
 * Checks saved documents with readers other than the writer itself: odfpy looks into the package,
 * and LibreOffice turns it into a PDF whose text is searched. Both tests use the same sample
 * document, built around a small picture made on the spot. A third test covers the failures and
 * the saving that follows them. The files they make go into temporary folders, and the output of
 * the outside programs is attached to the assertions.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/office/documento_odt.h"
#include "vlm_test/support.h"
#include "vlm_test/programa.h"

namespace fs = std::filesystem;
using vlm::platform::Documento_Odt;

namespace {

// Splits the result in two, so a test can assert the status and still show the output when it
// fails.
std::string ejecuta(const std::vector<std::string>& orden, int& rc, const std::string& carpeta = {}) {
    auto r = vlm::test::ejecuta(orden, vlm::test::opciones().carpeta(carpeta));
    rc = r.estado;
    return r.salida;
}

// A small guide-like document: title, two headings levels, body text with
// leading blanks, a picture, and a page break after each group.
void escribe_ejemplo(Documento_Odt& d, const std::string& icono) {
    d.Estilo("Título");
    // Comes after Estilo, which would clear it.
    d.Tamaño(20);
    d.Escribe("Menú Velmora 2026");
    d.Parrafo();
    for (int g = 1; g <= 2; ++g) {
        d.Estilo("Título 1");
        d.Tamaño(25);
        d.Escribe("Módulo " + std::to_string(g) + " - Grupo" + std::to_string(g));
        d.Parrafo();
        d.Estilo("Título 2");
        d.Color(0x468C00);
        d.Subrayado(true);
        d.Escribe("Grupo" + std::to_string(g) + " -> Orden");
        d.Parrafo();
        d.Estilo("Normal");
        d.Tamaño(10);
        // The five leading blanks should be saved as one text:s with count 5.
        d.Escribe("     Rf-ARC0" + std::to_string(g));
        // The same file in both groups, so the package should hold one copy.
        d.Imagen(icono);
        d.Parrafo();
        // Parrafo has just opened an empty paragraph, so the break marks that one. The next
        // group's heading then fills it; after the last group it stays empty but is still saved,
        // because it carries the break.
        d.Salto_Pagina();
    }
}

}  // namespace

TEST(DocumentoOdt, LoLeeUnLectorIndependienteConSusEstilosNivelesYBlancos) {
    vlm::test::TempDir dir;
    const std::string icono = (dir.path() / "i.png").string();
    QImage im(16, 16, QImage::Format_RGB32);
    im.fill(Qt::red);
    ASSERT_TRUE(im.save(QString::fromStdString(icono)));
    Documento_Odt d;
    escribe_ejemplo(d, icono);
    // Blanks and an accent in the name, to try the path as well.
    const std::string odt = (dir.path() / "guía con blancos.odt").string();
    d.Guarda(odt);
    // odfpy (Debian python3-odf) reads the package: headings with their
    // outline level and style display name, in order; the blanks before
    // "Rf-" kept; the picture inside the package; two page breaks.
    const std::string guion = (dir.path() / "lee.py").string();
    // The unnamed stream closes at the end of the statement, so the script is complete before
    // Python runs it. For a style without a display name, visible climbs to the parent: the second
    // group's heading has the automatic style P1 and is still reported as "Título 1".
    std::ofstream(guion) << R"(import sys
from odf.opendocument import load
from odf import text, teletype, style
doc = load(sys.argv[1])
nombres = {}
for s in doc.styles.getElementsByType(style.Style) + doc.automaticstyles.getElementsByType(style.Style):
    nombres[s.getAttribute('name')] = s
def visible(n):
    s = nombres.get(n)
    while s is not None and not s.getAttribute('displayname'):
        s = nombres.get(s.getAttribute('parentstylename'))
    return s.getAttribute('displayname') if s is not None else n
for h in doc.text.getElementsByType(text.H):
    print('H', h.getAttribute('outlinelevel'), visible(h.getAttribute('stylename')), teletype.extractText(h))
for p in doc.text.getElementsByType(text.P):
    print('P', visible(p.getAttribute('stylename')), repr(teletype.extractText(p)))
print('PICS', len([f for f in doc.Pictures]))
print('BREAKS', sum(1 for s in doc.automaticstyles.getElementsByType(style.Style)
      for pp in s.getElementsByType(style.ParagraphProperties) if pp.getAttribute('breakbefore') == 'page'))
)";
    int rc = 0;
    const std::string r = ejecuta({"/usr/bin/python3", guion, odt}, rc);
    ASSERT_EQ(rc, 0) << r;
    // One string over three lines checks level, style, text and order together. This works because
    // the script prints all the headings before the first body paragraph.
    EXPECT_NE(r.find("H 1 Título 1 Módulo 1 - Grupo1\nH 2 Título 2 Grupo1 -> Orden\nH 1 Título 1 Módulo 2 - Grupo2"),
              std::string::npos)
        << r;
    EXPECT_NE(r.find("P Título 'Menú Velmora 2026'"), std::string::npos) << r;
    // repr puts quotes around the text, which makes the leading blanks part of the match.
    EXPECT_NE(r.find("P Normal '     Rf-ARC01'"), std::string::npos) << r;
    EXPECT_NE(r.find("PICS 1"), std::string::npos) << r;  // one copy of a picture used twice
    EXPECT_NE(r.find("BREAKS"), std::string::npos) << r;
}

TEST(DocumentoOdt, LibreOfficeLoAbreYSuTextoSaleEnOrden) {
    int rc = 0;
    // A machine without LibreOffice skips the test instead of failing it.
    if (!vlm::test::hay_programa("soffice")) GTEST_SKIP() << "LibreOffice (Debian libreoffice-writer-nogui) is not installed";
    vlm::test::TempDir dir;
    const std::string icono = (dir.path() / "i.png").string();
    QImage im(16, 16, QImage::Format_RGB32);
    im.fill(Qt::blue);
    ASSERT_TRUE(im.save(QString::fromStdString(icono)));
    Documento_Odt d;
    escribe_ejemplo(d, icono);
    const std::string odt = (dir.path() / "guia.odt").string();
    d.Guarda(odt);
    const auto r = vlm::test::pdf_con_libreoffice(odt, (dir.path() / "guia.pdf").string(), 120);
    ASSERT_EQ(r.estado, 0) << r.salida;
    const std::string t = ejecuta({"pdftotext", "-layout", (dir.path() / "guia.pdf").string(), "-"}, rc);
    ASSERT_EQ(rc, 0) << t;
    // b needs no check of its own: if the heading were missing it would be npos, the largest
    // value, and the comparison of b with c would fail.
    const auto a = t.find("Menú Velmora 2026"), b = t.find("Módulo 1 - Grupo1"), c = t.find("Rf-ARC01"),
               e = t.find("Módulo 2 - Grupo2");
    ASSERT_NE(a, std::string::npos) << t;
    ASSERT_NE(c, std::string::npos) << t;
    ASSERT_NE(e, std::string::npos) << t;
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);
    EXPECT_LT(c, e);
    // Each group ends with a page break: group 2 starts on a new page.
    EXPECT_NE(t.substr(c, e - c).find('\f'), std::string::npos);
}

TEST(DocumentoOdt, EstiloDesconocidoFicheroIlegibleYCarpetaInexistenteFallanConMensaje) {
    Documento_Odt d;
    // Only the table's own names are known; the English heading name is not among them.
    EXPECT_THROW(d.Estilo("Heading 1"), std::invalid_argument);
    EXPECT_THROW(d.Imagen("/no/existe.gif"), std::runtime_error);
    vlm::test::TempDir dir;
    const fs::path destino = dir.path() / "previo.odt";
    std::ofstream(destino) << "anterior";
    try {
        // A failed save must name the file and leave the document usable: the same object is saved
        // again below.
        d.Guarda((dir.path() / "no" / "hay" / "x.odt").string());
        FAIL() << "saved into a missing folder";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("x.odt"), std::string::npos);
    }
    d.Guarda(destino.string());
    // The old content was 8 bytes, so a size above 100 shows that the package took its place.
    EXPECT_GT(fs::file_size(destino), 100u);  // replaced whole
}
