/*
 * Checks c_Print through its effects on the shared printer, on message boxes and on its output
 * arguments. The fixture turns the shared QPrinter into a PDF writer; a test changes it through
 * c_Print, prints a page and reads the page size back from the file with pdfinfo. Message boxes go
 * to a scripted recorder, so a test can count them and read their text. The folder and system
 * tests at the end use no printer.
 */
#include <gtest/gtest.h>

#include <QPainter>
#include <QPrinter>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "libs/Vlm4_Printer/c_print.h"
#include "platform/dialogs/dialogos_guion.h"
#include "platform/printer/impresora.h"
#include "vlm_test/programa.h"
#include "vlm_test/support.h"

namespace {


// Page width and height in points as pdfinfo reads them.
std::pair<double, double> tamaño_pagina(const std::string& pdf) {
    const std::string s = vlm::test::ejecuta({"pdfinfo", pdf}, vlm::test::opciones().sin_errores()).salida;
    const auto p = s.find("Page size:");
    // Without that line the result is 0 by 0, which fails both the near and the less-than checks
    // of the callers.
    if (p == std::string::npos) return {0, 0};
    double w = 0, h = 0;
    // A blank in the format matches any run of spaces, so pdfinfo's column padding does not
    // matter, and what follows the height is ignored.
    std::sscanf(s.c_str() + p, "Page size: %lf x %lf", &w, &h);
    return {w, h};
}

// The job writes a PDF file; restored to a printer-less job afterwards.
struct TrabajoPdf : ::testing::Test {
    vlm::test::FreshProfile perfil;
    vlm::test::TempDir dir;
    vlm::platform::DialogosGuionados cajas;
    vlm::platform::Dialogos* previo = vlm::platform::set_dialogos(&cajas);
    // A reference to the shared printer, not a copy: what c_Print changes shows up here, and
    // settings would carry over between tests.
    QPrinter& p = vlm::platform::impresora_actual();
    void SetUp() override {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setPageSize(QPageSize(QPageSize::A4));
        p.setPageOrientation(QPageLayout::Portrait);
    }
    void TearDown() override {
        p.setOutputFormat(QPrinter::NativeFormat);
        p.setPrinterName(QString());
        // The earlier dialogs go back before `cajas` is destroyed, or the global pointer would
        // dangle.
        vlm::platform::set_dialogos(previo);
    }
    std::string imprime(const std::string& nombre) {
        const std::string ruta = (dir.path() / nombre).string();
        // Must precede the painter, whose constructor starts the print job.
        p.setOutputFileName(QString::fromStdString(ruta));
        QPainter pt(&p);
        pt.drawText(100, 100, "Velmora");
        // Ends the job so that the PDF is complete on disk before pdfinfo opens it.
        pt.end();
        return ruta;
    }
};

}  // namespace

TEST_F(TrabajoPdf, LaOrientacionElegidaLlegaAlPdf) {
    {
        c_Print c;
        c.Print_Orirentación(0, 0);
    }
    auto [w, h] = tamaño_pagina(imprime("apaisado.pdf"));
    // A4 is 595.3 by 841.9 points upright, so the larger figure as width shows landscape.
    EXPECT_NEAR(w, 841.9, 1);
    EXPECT_NEAR(h, 595.3, 1);

    // Index 2 on a fresh object sets portrait; on the same object again,
    // landscape; 5 does nothing.
    c_Print c;
    c.Print_Orirentación(2, 0);
    // The block above left the printer in landscape, so this is a real change and not the
    // fixture's setting.
    EXPECT_EQ(p.pageLayout().orientation(), QPageLayout::Portrait);
    std::tie(w, h) = tamaño_pagina(imprime("vertical.pdf"));
    EXPECT_LT(w, h);
    c.Print_Orirentación(2, 0);
    EXPECT_EQ(p.pageLayout().orientation(), QPageLayout::Landscape);
    c.Print_Orirentación(5, 0);
    EXPECT_EQ(p.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_TRUE(cajas.llamadas.empty());
}

TEST_F(TrabajoPdf, ValoresDeLaImpresora) {
    p.setResolution(600);
    std::string nombre;
    std::int32_t dpi = 0;
    // With true as the last argument the values are returned without a message; the call below
    // leaves it out and gets one box.
    c_Print().Print_Valores(nombre, dpi, true);
    EXPECT_EQ(nombre, "PDF");
    EXPECT_EQ(dpi, 600);
    EXPECT_TRUE(cajas.llamadas.empty());
    c_Print().Print_Valores(nombre, dpi);
    ASSERT_EQ(cajas.llamadas.size(), 1u);
    const std::string& r = cajas.llamadas[0].prompt;
    EXPECT_EQ(cajas.llamadas[0].title, "Impresora predeterminada:PDF");
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(r.rfind("\r\nNombre: PDF\r\nOrientación del papel: PORTRAIT\r\nCalidad de impresión: 600 dpi", 0), 0u)
        << r;
    // Width and height are in tenths of a millimetre: A4 is 210 by 297 mm.
    EXPECT_NE(r.find("\r\nPapel: 9\r\nAncho: 2100\r\nAlto:  2970"), std::string::npos) << r;
}

TEST(Sistema, ListaDeCarpetaPorExtension) {
    vlm::test::TempDir d;
    // Three names match, since case is ignored. "d.txt.bak" merely contains the extension, the dot
    // file is not listed and the folder made below is not a file.
    for (const char* n : {"B.txt", "a.txt", "c.dat", "C.TXT", "d.txt.bak", ".oculto.txt"})
        std::ofstream(d.path() / n) << "x";
    std::filesystem::create_directory(d.path() / "carpeta.txt");
    std::int32_t n = -1;
    VArray<std::string> arch;
    c_Print().Dir_Arcivos_Carpeta(d.str(), n, arch, ".txt");
    EXPECT_EQ(n, 3);
    // The array is sized for the files listed, not for the matches: names fill 1 to 3, without
    // extension, and the rest stays empty.
    ASSERT_EQ(arch.UBound(), 5);  // the folder's five listed files
    EXPECT_EQ(arch[0], "");
    EXPECT_EQ(arch[1], "B");
    EXPECT_EQ(arch[2], "C");
    // Capitals sort before small letters, so "a" comes after "C".
    EXPECT_EQ(arch[3], "a");
    EXPECT_EQ(arch[4], "");

    vlm::test::TempDir vacia;
    c_Print().Dir_Arcivos_Carpeta(vacia.str(), n, arch, ".txt");
    EXPECT_EQ(n, 0);
    // `arch` still held the earlier names, so this shows that an empty folder shrinks it.
    EXPECT_EQ(arch.UBound(), 0);

    n = 7;
    c_Print().Dir_Arcivos_Carpeta("", n, arch, ".txt");
    // An empty path returns before touching the count, whereas an empty folder sets it to 0.
    EXPECT_EQ(n, 7);

    std::string v = "previo";
    EXPECT_FALSE(c_Print().GetKeyValue(0, "SOFTWARE\\x", "PATH", v));
    // A failed lookup clears the earlier text as well as returning false.
    EXPECT_EQ(v, "");
}

TEST(Sistema, InformacionDelSistemaNoDisponible) {
    vlm::platform::DialogosGuionados cajas;
    // There is no fixture here, so the test installs the recorder by hand to catch the message.
    vlm::platform::Dialogos* previo = vlm::platform::set_dialogos(&cajas);
    c_Print().StartSysInfo();
    ASSERT_EQ(cajas.llamadas.size(), 1u);
    EXPECT_EQ(cajas.llamadas[0].prompt, "La información del sistema no está disponible en este momento");
    vlm::platform::set_dialogos(previo);
}
