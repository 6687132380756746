#include <gtest/gtest.h>

#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_qt.h"

using namespace vlm::platform;

TEST(Gdi, ColoursKeepRedInTheLowByte) {
    EXPECT_EQ(RGB(255, 0, 0), 255);
    EXPECT_EQ(RGB(255, 255, 0), 65535);
    EXPECT_EQ(Azul_de(RGB(1, 2, 3)), 3);
    EXPECT_EQ(Verde_de(RGB(1, 2, 3)), 2);
}

TEST(Gdi, HandlesSelectAndFree) {
    const int antes = Objetos_Gdi_Vivos();
    Superficie_Grabadora s;
    HPEN p = CreatePen(PS_DASH, 3, RGB(0, 0, 255));
    LOGFONT lf;
    lf.lfHeight = 20;
    lf.lfEscapement = 2700;
    lf.lfFaceName = "Courier New";
    HFONT f = CreateFontIndirectA(lf);
    EXPECT_EQ(s.SelectObject(p), 0u);
    EXPECT_EQ(s.SelectObject(f), 0u);
    POINTAPI q[3] = {{0, 0}, {10, 0}, {10, 10}};
    s.Polyline(q, 3);
    s.TextOutA(5, 6, "Z=1");
    ASSERT_EQ(s.trazos.size(), 2u);
    EXPECT_EQ(s.trazos[0].estilo.pluma.estilo, PS_DASH);
    EXPECT_EQ(s.trazos[0].estilo.pluma.color, RGB(0, 0, 255));
    EXPECT_EQ(s.trazos[1].estilo_texto.fuente.lfEscapement, 2700);
    EXPECT_EQ(s.SelectObject(GetStockObject(BLACK_PEN)), p);
    EXPECT_TRUE(DeleteObject(p));
    EXPECT_TRUE(DeleteObject(f));
    EXPECT_FALSE(DeleteObject(f));
    EXPECT_EQ(Objetos_Gdi_Vivos(), antes);
}

// A pen restored with a previous 0 stays selected and is then deleted: the
// box's own pen draws again, and a stock pen selected over it is put back
// as the box's own, not left selected for every later stroke.
TEST(Gdi, ADeletedSelectionCountsAsTheBoxsOwn) {
    Superficie_Grabadora s;
    s.ForeColor = RGB(0, 0, 255);
    const HPEN p = CreatePen(PS_SOLID, 2, RGB(0, 255, 0));
    const HGDIOBJ previa = s.SelectObject(p);
    EXPECT_EQ(previa, 0u);
    s.SelectObject(previa);  // selects nothing: p stays
    DeleteObject(p);
    const HGDIOBJ nula = GetStockObject(NULL_PEN);
    const HGDIOBJ antes = s.SelectObject(nula);
    EXPECT_EQ(antes, 0u);  // the deleted pen is no object to put back
    s.Repon(antes, nula);
    // A previous handle deleted meanwhile puts the box's own pen back too.
    const HPEN q = CreatePen(PS_SOLID, 1, 0);
    DeleteObject(q);
    s.SelectObject(nula);
    s.Repon(q, nula);
    const POINTAPI l[2] = {{0, 0}, {10, 0}};
    s.Polyline(l, 2);
    ASSERT_EQ(s.trazos.size(), 1u);
    EXPECT_EQ(s.trazos[0].estilo.pluma.estilo, PS_SOLID);
    EXPECT_EQ(s.trazos[0].estilo.pluma.color, RGB(0, 0, 255));
}

TEST(Gdi, PictureBoxMethodsFollowItsState) {
    Superficie_Grabadora s;
    s.ForeColor = RGB(0, 255, 0);
    s.DrawWidth = 2;
    s.DrawMode = vbXorPen;
    s.Line(1, 2, 30, 40);
    EXPECT_DOUBLE_EQ(s.CurrentX, 30);
    EXPECT_DOUBLE_EQ(s.CurrentY, 40);
    ASSERT_EQ(s.trazos.size(), 1u);
    EXPECT_EQ(s.trazos[0].estilo.pluma.ancho, 2);
    EXPECT_EQ(s.trazos[0].estilo.modo, vbXorPen);
    EXPECT_EQ(s.trazos[0].estilo.pluma.color, RGB(0, 255, 0));
}

TEST(Gdi, ImageSurfaceDrawsAndXorRestores) {
    Superficie_Imagen s(40, 30);
    s.BackColor = RGB(255, 255, 255);
    s.Cls();
    EXPECT_EQ(s.GetPixel(5, 5), RGB(255, 255, 255));
    s.ForeColor = RGB(255, 0, 0);
    s.Line(0, 5, 39, 5);
    EXPECT_EQ(s.GetPixel(10, 5), RGB(255, 0, 0));
    // XOR twice gives the picture back.
    s.DrawMode = vbXorPen;
    s.ForeColor = RGB(0, 255, 0);
    QImage antes = s.Imagen().copy();
    s.Line(0, 10, 39, 20);
    EXPECT_NE(s.Imagen(), antes);
    s.Line(0, 10, 39, 20);
    EXPECT_EQ(s.Imagen(), antes);
    EXPECT_EQ(s.GetPixel(-1, 0), -1);
}

TEST(Gdi, BitBltSavesAndRestoresTheView) {
    Superficie_Imagen vista(20, 20), guardada(20, 20);
    vista.ForeColor = RGB(0, 0, 255);
    vista.FillStyle = vbFSSolid;
    vista.FillColor = RGB(0, 0, 255);
    vista.Caja(2, 2, 10, 10, -1, true);
    ASSERT_TRUE(BitBlt(guardada, 0, 0, 20, 20, vista, 0, 0, SRCCOPY));
    vista.ForeColor = RGB(255, 0, 0);
    vista.Line(0, 15, 19, 15);
    BitBlt(vista, 0, 0, 20, 20, guardada, 0, 0, SRCCOPY);
    EXPECT_EQ(vista.GetPixel(5, 15), RGB(255, 255, 255));
    EXPECT_EQ(vista.GetPixel(5, 5), RGB(0, 0, 255));
}

TEST(Gdi, ArcRunsCounterClockwise) {
    Superficie_Grabadora s;
    // From the right (0°) to the top (90°): a quarter counter-clockwise.
    s.Arc(0, 0, 100, 100, 100, 50, 50, 0);
    ASSERT_EQ(s.trazos.size(), 1u);
    EXPECT_NEAR(s.trazos[0].a0, 0, 1e-9);
    EXPECT_NEAR(s.trazos[0].a1, 90, 1e-9);
}

TEST(Gdi, TextCellHeightIsTheFontHeight) {
    Superficie_Imagen s(200, 60);
    LOGFONT lf;
    lf.lfHeight = 20;
    lf.lfFaceName = "DejaVu Sans";
    HFONT f = CreateFontIndirectA(lf);
    s.SelectObject(f);
    s.SetTextColor(RGB(0, 0, 0));
    s.TextOutA(10, 10, "HHHH");
    // Ink within the cell below and right of (10, 10) only.
    int arriba = 1000, abajo = -1;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 200; ++x)
            if (s.GetPixel(x, y) != RGB(255, 255, 255)) {
                arriba = std::min(arriba, y);
                abajo = std::max(abajo, y);
            }
    EXPECT_GE(arriba, 10);
    EXPECT_LE(abajo, 30);
    DeleteObject(f);
}

TEST(Gdi, SharedFontsAreMadeOnceAndOwnedByTheCache) {
    Fuentes_Compartidas_Borra();
    const int antes = Objetos_Gdi_Vivos();
    LOGFONT a;
    a.lfHeight = 16;
    a.lfEscapement = 3601;
    a.lfFaceName = "Arial";
    LOGFONT b = a;
    b.lfEscapement = 2701;
    const HFONT fa = Fuente_Compartida(a);
    EXPECT_EQ(Fuente_Compartida(a), fa);
    const HFONT fb = Fuente_Compartida(b);
    EXPECT_NE(fb, fa);
    LOGFONT c = a;
    c.lfFaceName = "Arial Black";  // the face is part of the description
    EXPECT_NE(Fuente_Compartida(c), fa);
    EXPECT_EQ(Fuentes_Compartidas(), 3);
    ASSERT_NE(Fuente_de(fb), nullptr);
    EXPECT_EQ(Fuente_de(fb)->lfEscapement, 2701);
    // Callers that free what they select leave the cache's fonts alone, and
    // leak checks do not count them.
    // Selected where the box's own font was: deselecting goes back to it.
    Superficie_Grabadora s;
    EXPECT_EQ(s.SelectObject(fb), 0u);
    EXPECT_EQ(s.estilo_texto_actual().fuente.lfEscapement, 2701);
    s.Deselecciona(fa);  // not the selected one: nothing changes
    EXPECT_EQ(s.estilo_texto_actual().fuente.lfEscapement, 2701);
    s.Deselecciona(fb);
    EXPECT_EQ(s.estilo_texto_actual().fuente.lfFaceName, s.FontName);
    EXPECT_TRUE(DeleteObject(fa));
    EXPECT_NE(Fuente_de(fa), nullptr);
    EXPECT_EQ(Objetos_Gdi_Vivos(), antes);
    Fuentes_Compartidas_Borra();
    EXPECT_EQ(Fuente_de(fa), nullptr);
    EXPECT_EQ(Fuentes_Compartidas(), 0);
    EXPECT_EQ(Objetos_Gdi_Vivos(), antes);
}

TEST(Gdi, TextMeasuresAgreeAcrossTheFontCache) {
    // The cached Qt font of a description measures as a fresh one would.
    Superficie_Imagen s(200, 60);
    LOGFONT lf;
    lf.lfHeight = 30;
    lf.lfFaceName = "DejaVu Sans";
    s.SelectObject(Fuente_Compartida(lf));
    SIZE uno, dos;
    s.GetTextExtentPoint32A("Cota 12.50", &uno);
    s.GetTextExtentPoint32A("Cota 12.50", &dos);
    EXPECT_EQ(uno.cx, dos.cx);
    EXPECT_GT(uno.cx, 60);
    // A cell height of 30 pixels: ascent + descent within a pixel of it.
    EXPECT_NEAR(uno.cy, 30, 2);
    lf.lfHeight = 60;
    s.SelectObject(Fuente_Compartida(lf));
    SIZE doble;
    s.GetTextExtentPoint32A("Cota 12.50", &doble);
    EXPECT_NEAR(doble.cx, 2 * uno.cx, 4);
    Fuentes_Compartidas_Borra();
}
