// Pixel checks of the QPainter surfaces, and the PDF page read back by an
// independent reader (poppler's pdfinfo, pdftotext and pdftoppm).
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_pdf.h"
#include "platform/gdi/gdi_qt.h"
#include "vlm_test/programa.h"

using namespace vlm::platform;

namespace {

constexpr int32_t kBlanco = 0xFFFFFF;

// What a reader prints, its errors left out.
std::string salida_de(const std::vector<std::string>& orden) {
    return vlm::test::ejecuta(orden, vlm::test::opciones().sin_errores()).salida;
}

bool pinta(const Superficie& s, int x, int y) { return s.GetPixel(x, y) != kBlanco; }

void rellena(Superficie& s, std::vector<POINTAPI> p, int32_t modo, HBRUSH b) {
    HRGN r = CreatePolygonRgn(p.data(), int32_t(p.size()), modo);
    ASSERT_NE(r, 0u);
    EXPECT_TRUE(s.FillRgn(r, b));
    DeleteObject(r);
}

}  // namespace

TEST(GdiPintor, HatchedRegionsFollowTheirStyleAndFillRule) {
    const int vivos = Objetos_Gdi_Vivos();
    Superficie_Imagen s(64, 64);
    s.Cls();
    // Horizontal hatch: whole rows of ink between blank rows, no outline.
    HBRUSH h = CreateHatchBrush(HS_HORIZONTAL, RGB(0, 0, 255));
    rellena(s, {{0, 0}, {64, 0}, {64, 32}, {0, 32}}, ALTERNATE, h);
    int filas = 0, vacias = 0;
    for (int y = 2; y < 30; ++y) {
        int n = 0;
        for (int x = 0; x < 64; ++x) n += pinta(s, x, y);
        if (n == 64) ++filas;
        if (n == 0) ++vacias;
        if (n) { EXPECT_EQ(s.GetPixel(10, y), RGB(0, 0, 255)); }
    }
    EXPECT_GT(filas, 1);
    EXPECT_GT(vacias, filas);
    // Vertical hatch below: columns instead.
    HBRUSH v = CreateHatchBrush(HS_VERTICAL, RGB(255, 0, 0));
    rellena(s, {{0, 32}, {64, 32}, {64, 64}, {0, 64}}, ALTERNATE, v);
    int columnas = 0;
    for (int x = 0; x < 64; ++x) {
        int n = 0;
        for (int y = 34; y < 62; ++y) n += pinta(s, x, y);
        columnas += n == 28;
    }
    EXPECT_GT(columnas, 1);
    DeleteObject(h);
    DeleteObject(v);

    // A pentagram: its centre is inside with the winding rule, a hole with
    // the alternate rule.
    const std::vector<POINTAPI> estrella = {{50, 5}, {79, 95}, {2, 39}, {98, 39}, {21, 95}};
    HBRUSH b = CreateSolidBrush(0);
    for (int32_t modo : {ALTERNATE, WINDING}) {
        Superficie_Imagen e(100, 100);
        e.Cls();
        rellena(e, estrella, modo, b);
        EXPECT_TRUE(pinta(e, 50, 15));  // a point of the star
        EXPECT_EQ(pinta(e, 50, 55), modo == WINDING);
    }
    DeleteObject(b);
    EXPECT_EQ(CreatePolygonRgn(estrella.data(), 2, WINDING), 0u);
    EXPECT_EQ(CreatePolygonRgn(estrella.data(), 5, 3), 0u);
    EXPECT_EQ(Objetos_Gdi_Vivos(), vivos);
}

TEST(GdiPintor, RotatedTextTurnsAboutTheCellTopLeft) {
    Superficie_Imagen s(200, 200);
    s.Cls();
    LOGFONT lf;
    lf.lfHeight = 30;
    lf.lfEscapement = 900;  // a quarter turn counter-clockwise: the text reads upwards
    lf.lfFaceName = "Liberation Sans";
    HFONT f = CreateFontIndirectA(lf);
    s.SelectObject(f);
    s.SetTextColor(0);
    s.TextOutA(100, 150, "HHHHH");
    int xmin = 1000, xmax = -1, ymin = 1000, ymax = -1;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            if (pinta(s, x, y)) {
                xmin = std::min(xmin, x);
                xmax = std::max(xmax, x);
                ymin = std::min(ymin, y);
                ymax = std::max(ymax, y);
            }
    // The cell's "down" now points right and its reading direction up.
    EXPECT_GE(xmin, 100);
    EXPECT_LE(xmax, 131);
    EXPECT_LE(ymax, 150);
    EXPECT_LT(ymin, 100);
    SIZE t;
    EXPECT_TRUE(s.GetTextExtentPoint32A("HHHHH", &t));
    EXPECT_NEAR(t.cy, 30, 1);
    EXPECT_NEAR(150 - ymin, t.cx, 4);
    s.SelectObject(0);
    DeleteObject(f);
}

TEST(GdiPintor, ArcInkLiesOnTheCounterClockwiseSide) {
    Superficie_Imagen s(101, 101);
    s.Cls();
    s.ForeColor = 0;
    // From the right radial to the top one: the upper-right quarter only.
    s.Arc(0, 0, 101, 101, 100, 50, 50, 0);
    int arriba_der = 0, resto = 0;
    for (int y = 0; y < 101; ++y)
        for (int x = 0; x < 101; ++x)
            if (pinta(s, x, y)) (x >= 48 && y <= 52 ? arriba_der : resto)++;
    EXPECT_GT(arriba_der, 50);
    EXPECT_EQ(resto, 0);
}

TEST(GdiPintor, XorRegionTwiceLeavesThePicture) {
    Superficie_Imagen s(40, 40);
    s.Cls();
    s.Line(0, 0, 39, 39, RGB(10, 200, 30));
    const QImage antes = s.Imagen().copy();
    s.DrawMode = vbXorPen;
    HBRUSH b = CreateSolidBrush(RGB(0, 255, 255));
    rellena(s, {{5, 5}, {35, 8}, {20, 35}}, WINDING, b);
    EXPECT_NE(s.Imagen(), antes);
    rellena(s, {{5, 5}, {35, 8}, {20, 35}}, WINDING, b);
    EXPECT_EQ(s.Imagen(), antes);
    DeleteObject(b);
}

TEST(GdiPintor, PdfPagesAreVectorPagesReadByPoppler) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string ruta = dir.filePath("vista.pdf").toStdString();
    {
        Superficie_Pdf pdf(ruta, 297, 210, 600, "Vista");
        ASSERT_TRUE(pdf.Valida());
        // A4 landscape at 600 per inch.
        EXPECT_NEAR(pdf.Ancho(), 7016, 4);
        EXPECT_NEAR(pdf.Alto(), 4960, 4);
        HBRUSH rojo = CreateSolidBrush(RGB(255, 0, 0));
        rellena(pdf, {{1000, 1000}, {3000, 1000}, {3000, 3000}, {1000, 3000}}, WINDING, rojo);
        DeleteObject(rojo);
        pdf.ForeColor = 0;
        pdf.DrawWidth = 40;
        pdf.Line(4000, 500, 4000, 4500);
        LOGFONT lf;
        lf.lfHeight = 120;
        lf.lfFaceName = "Liberation Sans";
        HFONT f = CreateFontIndirectA(lf);
        pdf.SelectObject(f);
        pdf.SetTextColor(0);
        pdf.TextOutA(4500, 1000, "Cota 123.45");
        pdf.SelectObject(0);
        DeleteObject(f);
        ASSERT_TRUE(pdf.Nueva_Pagina());
        pdf.TextOutA(500, 500, "Segunda");
        EXPECT_TRUE(pdf.Termina());
        // Nothing reaches a finished document.
        pdf.Line(0, 0, 100, 100);
    }
    const std::string info = salida_de({"pdfinfo", ruta});
    const auto pp = info.find("Pages:");
    ASSERT_NE(pp, std::string::npos) << info;
    EXPECT_EQ(std::stoi(info.substr(pp + 6)), 2) << info;
    EXPECT_NE(info.find("842 x 595 pts"), std::string::npos) << info;
    const std::string texto = salida_de({"pdftotext", ruta, "-"});
    EXPECT_NE(texto.find("Cota 123.45"), std::string::npos) << texto;
    EXPECT_NE(texto.find("Segunda"), std::string::npos) << texto;
    // Page 1 rendered at 60 per inch: a tenth of the device units.
    const std::string png = dir.filePath("p").toStdString();
    salida_de({"pdftoppm", "-r", "60", "-f", "1", "-l", "1", "-png", ruta, png});
    QImage img(QString::fromStdString(png + "-1.png"));
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.pixelColor(200, 200), QColor(255, 0, 0));  // inside the filled square
    EXPECT_EQ(img.pixelColor(90, 90), QColor(255, 255, 255));
    EXPECT_LT(img.pixelColor(400, 250).lightness(), 60);     // on the thick line
    EXPECT_EQ(img.pixelColor(420, 250), QColor(255, 255, 255));
}

namespace {
// The same mixed drawing: strokes, fills of regions, rotated text, pixels
// read and written between them, XOR.
void dibujo_mixto(Superficie_Imagen& s) {
    s.BackColor = RGB(10, 20, 30);
    s.Cls();
    const POINTAPI tri[4] = {{10, 10}, {80, 20}, {30, 70}, {10, 10}};
    const POINTAPI cuad[5] = {{90, 10}, {150, 15}, {140, 60}, {95, 50}, {90, 10}};
    const HBRUSH b1 = CreateSolidBrush(RGB(200, 0, 0)), b2 = CreateSolidBrush(RGB(0, 200, 0));
    const HRGN r1 = CreatePolygonRgn(tri, 4, WINDING), r2 = CreatePolygonRgn(cuad, 5, ALTERNATE);
    s.FillRgn(r1, b1);
    s.DrawWidth = 3;
    s.ForeColor = RGB(0, 0, 255);
    s.Line(0, 90, 150, 95);
    LOGFONT lf;
    lf.lfHeight = 14;
    lf.lfEscapement = 900;
    lf.lfFaceName = "DejaVu Sans";
    const HFONT f = CreateFontIndirectA(lf);
    const HGDIOBJ previa = s.SelectObject(f);
    s.TextOutA(60, 140, "Abc");
    s.SelectObject(previa);
    s.SetPixel(5, 5, RGB(255, 255, 255));
    s.PSet(6, 5, s.GetPixel(20, 20));
    s.FillRgn(r2, b2);
    s.DrawMode = vbXorPen;
    s.Caja(20, 100, 120, 130, RGB(255, 255, 0), true);
    s.DrawMode = vbCopyPen;
    s.Circle(120, 120, 10, RGB(255, 0, 255));
    for (HGDIOBJ h : {b1, b2, r1, r2, f}) DeleteObject(h);
}
}  // namespace

TEST(GdiPintor, OnePainterForARunDrawsTheSamePicture) {
    Superficie_Imagen suelta(160, 160), lote(160, 160);
    dibujo_mixto(suelta);
    lote.Lote_Abre();
    lote.Lote_Abre();  // nested runs
    dibujo_mixto(lote);
    lote.Lote_Cierra();
    EXPECT_EQ(lote.GetPixel(6, 5), RGB(200, 0, 0));  // read inside the run
    dibujo_mixto(lote);
    lote.Lote_Cierra();
    EXPECT_TRUE(suelta.Imagen() == lote.Imagen());
}

TEST(GdiPintor, ARunKeepsOnePainterAndPaintsLikeSingleCalls) {
    // The same strokes, fills and direct pixel work one by one and inside a
    // run (where the image is also cleared and resized) give the same image.
    auto dibuja = [](Superficie_Imagen& s, bool lote) {
        std::unique_ptr<Lote_Superficie> l;
        if (lote) l = std::make_unique<Lote_Superficie>(s);
        s.Cls();
        const int32_t vivos = Objetos_Gdi_Vivos();
        const POINTAPI t[4] = {{2, 2}, {30, 4}, {10, 28}, {2, 2}};
        EXPECT_TRUE(s.Rellena_Poligono(t, 4, ALTERNATE, RGB(200, 0, 0)));
        EXPECT_FALSE(s.Rellena_Poligono(t, 2, ALTERNATE, RGB(200, 0, 0)));
        EXPECT_EQ(Objetos_Gdi_Vivos(), vivos);  // no handle made
        const POINTAPI c[5] = {{20, 20}, {38, 20}, {38, 38}, {20, 38}, {25, 30}};
        s.Rellena_Poligono(c, 5, WINDING, RGB(0, 0, 200));
        s.Line(0, 39, 39, 0, RGB(0, 150, 0));
        s.PSet(35, 2, RGB(1, 2, 3));
        s.Redimensiona(50, 50);
        s.Line(40, 45, 49, 45, RGB(9, 9, 9));
        s.DrawMode = vbXorPen;
        s.Rellena_Poligono(t, 4, ALTERNATE, RGB(255, 255, 255));
        s.DrawMode = vbCopyPen;
        return s.Imagen().copy();
    };
    Superficie_Imagen a(40, 40), b(40, 40);
    const QImage suelta = dibuja(a, false), enlote = dibuja(b, true);
    EXPECT_EQ(suelta, enlote);
    EXPECT_EQ(b.GetPixel(35, 2), RGB(1, 2, 3));
    EXPECT_EQ(b.GetPixel(10, 10), RGB(55, 255, 255));  // red 200, then XOR white
    // Nested runs: the painter stays until the outer one ends.
    {
        Lote_Superficie uno(b);
        { Lote_Superficie dos(b); }
        b.Line(0, 0, 10, 0, RGB(7, 7, 7));
    }
    EXPECT_EQ(b.GetPixel(5, 0), RGB(7, 7, 7));
}

// A polyline without its repeated points paints the picture of the whole
// one, fine and thick pens, solid and dashed, copy and xor (the contour
// redraw relies on it); the runs that begin and end it stay.
TEST(GdiPintor, RepeatedPointsDroppedPaintTheSameLine) {
    std::uint32_t semilla = 12345;
    auto azar = [&](int n) {
        semilla = semilla * 1103515245u + 12345u;
        return static_cast<int>((semilla >> 8) % static_cast<std::uint32_t>(n));
    };
    for (int caso = 0; caso < 200; ++caso) {
        std::vector<POINTAPI> p;
        const int n = 1 + azar(caso % 2 ? 40 : 8);
        POINTAPI q{azar(120), azar(90)};
        for (int i = 0; i < n; ++i) {
            // Short steps with runs on one pixel, as a smoothed line at
            // full extent has them; a few leave the picture.
            if (azar(3) != 0) q = {q.x + azar(7) - 3, q.y + azar(7) - 3};
            if (azar(20) == 0) q = {q.x + 200, q.y};
            for (int r = azar(4); r >= 0; --r) p.push_back(q);
        }
        std::vector<POINTAPI> s = p;
        s.resize(Sin_Repetidos(s.data(), s.size()));
        ASSERT_LE(s.size(), p.size());
        for (int ancho : {1, 2, 3})
            for (int16_t modo : {int16_t(vbCopyPen), int16_t(vbXorPen)}) {
                Superficie_Imagen a(130, 100), b(130, 100);
                for (Superficie* x : {static_cast<Superficie*>(&a), static_cast<Superficie*>(&b)}) {
                    x->Cls();
                    x->DrawWidth = ancho;
                    x->DrawMode = modo;
                    x->DrawStyle = caso % 4 < 2 ? 0 : 2;
                    x->ForeColor = 0x2040C0;
                }
                a.Polyline(p.data(), int32_t(p.size()));
                b.Polyline(s.data(), int32_t(s.size()));
                ASSERT_TRUE(a.Imagen() == b.Imagen()) << caso << " ancho " << ancho << " modo " << modo;
            }
    }
    std::vector<POINTAPI> q{{5, 5}, {5, 5}, {6, 5}, {7, 5}, {7, 5}, {7, 5}, {8, 5}, {9, 5}, {9, 5}};
    q.resize(Sin_Repetidos(q.data(), q.size()));
    const std::vector<std::pair<int, int>> quedan{{5, 5}, {5, 5}, {6, 5}, {7, 5}, {8, 5}, {9, 5}, {9, 5}};
    ASSERT_EQ(q.size(), quedan.size());
    for (std::size_t i = 0; i < q.size(); ++i) EXPECT_EQ(std::make_pair(q[i].x, q[i].y), quedan[i]) << i;
}

// A positive height is the whole cell: a fixed-pitch line is as long as its
// characters' advances at that cell (Courier's advance 1229 and cell
// 1705 + 615 per 2048 em), at every size, not at the nearest whole-pixel
// font's (17 for 16.8 made 24 characters 1.5 % longer, a few pixels 10 %).
TEST(GdiPintor, FixedPitchTextIsItsAdvancesAtTheExactCell) {
    Superficie_Imagen s(64, 64);
    const std::string linea = "Sup.Desm. =     15.31 m2";
    ASSERT_EQ(linea.size(), 24u);
    for (int32_t alto = 3; alto <= 200; ++alto) {
        LOGFONT lf;
        lf.lfHeight = alto;
        lf.lfFaceName = "Courier New";
        HFONT f = CreateFontIndirectA(lf);
        s.SelectObject(f);
        SIZE t;
        ASSERT_TRUE(s.GetTextExtentPoint32A(linea, &t));
        // Within the whole pixel the extent is rounded to, a unit of the
        // face's 2048 (the cell as Qt reads the face's metrics) and the
        // 64th of a pixel each advance is kept in.
        const double largo = 24 * 1229.0 / 2320 * alto;
        EXPECT_NEAR(t.cx, largo, 0.5 + largo / 2048 + 24 * 1.2 / 64) << "cell " << alto;
        s.SelectObject(0);
        DeleteObject(f);
    }
}

// Clearing a picture another holds (the view keeps showing the last one
// while a redraw runs) fills this surface's picture alone: the other keeps
// its pixels, and the cleared one its size, format and pixel ratio; drawing
// after it lands on the cleared picture. Cleared again, unshared, it is the
// same picture filled in place; shared again once the first holder let go,
// the picture given up the first time is taken again, filled.
TEST(GdiPintor, ClearingASharedPictureLeavesTheOtherHolderAsItWas) {
    Superficie_Imagen s(37, 23);
    s.Imagen().setDevicePixelRatio(2);
    s.BackColor = RGB(10, 20, 30);
    s.Cls();
    s.Line(0, 0, 36, 22, RGB(255, 255, 255));
    auto guardada = std::make_unique<QImage>(s.Imagen());  // shared, as the view holds it
    const uchar* const primera = guardada->constBits();
    const QImage antes = guardada->copy();
    s.BackColor = RGB(200, 100, 50);
    s.Cls();
    EXPECT_EQ(*guardada, antes);
    const QImage& limpia = s.Imagen();
    EXPECT_EQ(limpia.size(), QSize(37, 23));
    EXPECT_EQ(limpia.format(), antes.format());
    EXPECT_EQ(limpia.devicePixelRatio(), 2.0);
    int distintos = 0;
    for (int y = 0; y < limpia.height(); ++y)
        for (int x = 0; x < limpia.width(); ++x) distintos += limpia.pixel(x, y) != qRgb(200, 100, 50);
    EXPECT_EQ(distintos, 0);
    s.PSet(5, 6, RGB(1, 2, 3));
    EXPECT_EQ(s.Imagen().pixel(5, 6), qRgb(1, 2, 3));
    EXPECT_EQ(*guardada, antes);
    const uchar* datos = s.Imagen().constBits();
    s.Cls();
    EXPECT_EQ(s.Imagen().constBits(), datos);
    EXPECT_EQ(s.Imagen().pixel(5, 6), qRgb(200, 100, 50));
    guardada.reset();
    s.PSet(7, 8, RGB(4, 5, 6));
    const QImage vista = s.Imagen();
    const QImage vista_antes = vista.copy();
    s.BackColor = RGB(9, 9, 9);
    s.Cls();
    EXPECT_EQ(s.Imagen().constBits(), primera);
    EXPECT_EQ(vista, vista_antes);
    EXPECT_EQ(s.Imagen().devicePixelRatio(), 2.0);
    int otros = 0;
    for (int y = 0; y < s.Imagen().height(); ++y)
        for (int x = 0; x < s.Imagen().width(); ++x) otros += s.Imagen().pixel(x, y) != qRgb(9, 9, 9);
    EXPECT_EQ(otros, 0);
}
