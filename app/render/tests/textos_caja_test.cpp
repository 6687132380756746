// Text boxes, rectangles, texts at a world point and the sheet scale.
#include "app/core/servicios/vista.h"
#include "app/render/textos_caja.h"

#include "app/render/tests/comun.h"

namespace gdi = vlm::platform;

using Textos = vlm::test_render::Render;

TEST_F(Textos, TextBoxCorners) {
    double X[5], Y[5];
    // Along azimuth 100 (east) from (0, 0) to (10, 0), cell height 1.
    Texto_Fondo_Esquinas(0, 0, 10, 0, 1, X, Y);
    const double esperado[5][2] = {{-0.1205, -0.041}, {10, -0.041}, {10, 1.05}, {-0.1205, 1.05}, {-0.1205, -0.041}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(X[i], esperado[i][0], 1e-9) << i;
        EXPECT_NEAR(Y[i], esperado[i][1], 1e-9) << i;
    }
    area.BackColor = gdi::RGB(20, 30, 40);
    Texto_Fondo_Pinta(false, 0, 0, 10, 0, 1);
    ASSERT_EQ(area.Cuenta("region"), 1);
    EXPECT_EQ(area.trazos[0].estilo.brocha.color, gdi::RGB(20, 30, 40));
    EXPECT_EQ(area.trazos[0].a0, gdi::WINDING);
}

TEST_F(Textos, RectangleOnTheOutputOnlyDuringAPrintRun) {
    gdi::Superficie_Grabadora papel(1000, 1000);
    hdcSalida = &papel;
    Rectangulo_Pinta(10, 10, 50, 40, 255, 0);
    EXPECT_EQ(area.Cuenta("region"), 1);
    EXPECT_EQ(area.Cuenta("lineas"), 1);
    EXPECT_TRUE(papel.trazos.empty());
    Pdf_Salida.ON = true;
    Rectangulo_Pinta(10, 10, 50, 40, 255, 0);
    ASSERT_EQ(papel.trazos.size(), 2u);
    EXPECT_EQ(papel.trazos[0].orden, "region");
    EXPECT_EQ(papel.trazos[0].a0, gdi::WINDING);
    ASSERT_EQ(papel.trazos[1].puntos.size(), 5u);
    EXPECT_EQ(papel.trazos[1].puntos[1].x, 50);   // (X2, Y1)
    EXPECT_EQ(papel.trazos[1].puntos[1].y, 290);  // pixel rows grow down
}

// The painter gets the text in slot 0; the drawing keeps its own slot 0, so
// an overlay's label is never saved with the work.
TEST_F(Textos, TextAtAWorldPointUsesSlotZeroAndGivesItBack) {
    std::int32_t pintados = -1;
    T_Texto visto;
    vlm::servicio_vista().Dibuja_1_texto = [&](std::int32_t i, std::int32_t, std::int32_t) {
        pintados = i;
        visto = Dibujo_Actual.TeX.TeX[0];
    };
    const std::string fuente;
    Texto_Pinta_XY("Eje 1", 5, 6, 0.5, 50, fuente, 3, 255);
    EXPECT_EQ(visto.estilo, "Courier New");  // an empty font is drawn in it
    EXPECT_EQ(Dibujo_Actual.TeX.NoTex, 0);
    EXPECT_EQ(pintados, 0);
    EXPECT_EQ(visto.Text, "Eje 1");
    EXPECT_EQ(visto.Tipo, "3");
    EXPECT_EQ(visto.Angl, 50);
    EXPECT_EQ(visto.Color, 255);
    EXPECT_EQ(Dibujo_Actual.TeX.TeX[0], T_Texto{});
    // A drawing with texts keeps what its slot 0 held.
    vlm::test_modelo::pon_textos(Dibujo_Actual.TeX, {"uno"});
    Dibujo_Actual.TeX.TeX[0].Text = "propio";
    const auto antes = Dibujo_Actual.TeX;
    Texto_Pinta_XY("10m", 1, 2, 3, 0, fuente, 16, 0);
    EXPECT_EQ(visto.Text, "10m");
    EXPECT_EQ(Dibujo_Actual.TeX, antes);
}

TEST(EscalaHoja, TheSeriesAndItsContinuation) {
    const struct {
        double d, S;
    } casos[] = {{0, 10},       {2.96, 10},    {2.97, 20},    {5.94, 20},     {5.95, 25},     {7.428, 30},
                 {29.7, 100},   {891, 3000},   {891.01, 5000}, {1485, 5000},  {1485.01, 10000}, {3000, 15000},
                 {29700, 100000}, {29700.5, 150000}};
    for (auto c : casos) EXPECT_EQ(vlm::render::Escala_Hoja(c.d), c.S) << c.d;
    // Every scale of the series holds its drawing on the sheet.
    for (double d = 1; d < 1e7; d *= 1.37) EXPECT_LE(d, 0.297 * vlm::render::Escala_Hoja(d) + 1e-9) << d;
}

TEST_F(Textos, OneScaleForTheWholePrintRun) {
    Dibujos.D.ReDim(3);
    Dibujos.N = 3;
    Dibujos.a = 1;
    // Each drawing's extent is where its points are: their stored views
    // stay empty, as the program leaves those of drawings never shown.
    auto puntos = [](u_Velmora1& r, double x0, double x1) {
        auto& P = r.Pt;
        P.nPtos = 2;
        P.X.ReDim(2);
        P.Y.ReDim(2);
        P.z.ReDim(2);  // every point has its height and layer, as stored
        P.CapaP.ReDim(2);
        P.X[1] = x0;
        P.X[2] = x1;
    };
    Dibujos.D[1].CLASE = "PLANTA";
    puntos(Dibujos.D[1], 100, 150);
    Dibujos.D[2].CLASE = "PERFIL";
    puntos(Dibujos.D[2], 0, 9000);
    Dibujos.D[3].CLASE = "PLANTA";
    puntos(Dibujos.D[3], 120, 260);
    Pdf_Salida.W = 7014;
    vlm::test_modelo::pon_puntos(Dibujo_Actual.Pt, 3);  // X 1..3, Y 10..30
    const u_Zoom1 antes = Dibujo_Actual.Zm;
    double S = 0;
    Dibujos_Extension(1, S, "PLANTA");
    // The plan drawings span 100 to 260: 160 m fit 297 m at 1:1000, not 148.5 m at 1:500.
    EXPECT_EQ(Ext_MinX, 100);
    EXPECT_EQ(Ext_MaxX, 260);
    EXPECT_EQ(S, 1000);
    EXPECT_EQ(Zoom_Guardado, antes);
    const auto& z = Dibujo_Actual.Zm;
    EXPECT_DOUBLE_EQ(z.Ox, 1 - (297.0 - 2) / 2);
    EXPECT_DOUBLE_EQ(z.oY, 10 + 210.0 - 70);
    EXPECT_NEAR(z.EE, 297.0 / 7014, 1e-12);
    // Page 2 keeps the scale of page 1, however wide its drawing.
    Dibujos.D[1].Pt.X[2] = 50000;
    Dibujo_Actual.Pt.X[3] = 40000;
    Dibujos_Extension(2, S, "PLANTA");
    EXPECT_EQ(S, 1000);
    // A tiny sheet view keeps the least scale.
    puntos(Dibujos.D[1], 100, 100.001);
    puntos(Dibujos.D[3], 100, 100);
    Pdf_Salida.W = 100000000;
    Dibujos_Extension(1, S, "PLANTA");
    EXPECT_EQ(S, 10);
    EXPECT_EQ(Dibujo_Actual.Zm.EE, 0.00006633960579);
}
