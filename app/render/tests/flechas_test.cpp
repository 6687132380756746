// Slope arrows of the terrain model.
#include "app/render/flechas.h"

#include <cmath>

#include "app/core/model/limpieza.h"
#include "app/core/servicios/proceso.h"
#include "app/render/triangulos.h"
#include "app/render/tests/comun.h"

namespace gdi = vlm::platform;

namespace {

class Flechas : public vlm::test_render::Render {
protected:
    // One triangle of the three points (x, y, z).
    void triangulo(std::array<std::array<double, 3>, 3> p) {
        auto& P = Dibujo_Actual.Pt;
        vlm::test_modelo::pon_puntos(P, 3);
        for (int k = 0; k < 3; ++k) {
            P.X[k + 1] = p[k][0];
            P.Y[k + 1] = p[k][1];
            P.z[k + 1] = p[k][2];
        }
        vlm::test_modelo::pon_triangulos(Dibujo_Actual.Tr, {{1, 2, 3}});
        Dibujo_Actual.Zm.EE = 0.1;
    }
};

}  // namespace

TEST_F(Flechas, TheArrowPointsDownhillInsideTheTriangle) {
    // A plane falling towards the east: z = 100 - x.
    triangulo({{{0, 0, 100}, {30, 0, 70}, {0, 30, 100}}});
    double hueco = 1;
    const auto f = vlm::render::Flecha_Calcula(0, hueco);
    ASSERT_TRUE(f.hay);
    ASSERT_TRUE(f.cabeza);
    EXPECT_EQ(hueco, 1);
    // The shaft runs west-east through the centroid (10, 10), within what the
    // millimetre heights of the plane leave.
    EXPECT_NEAR(f.AY, f.BY, 1e-3);
    EXPECT_NEAR((f.AX + f.BX) / 2, 10, 1e-3);
    EXPECT_NEAR(f.AY, 10, 1e-3);
    // The tip lies east of the shaft's lower end.
    const double este = std::max(f.AX, f.BX);
    EXPECT_GT(f.P[0][0], este);
    EXPECT_NEAR(f.P[0][1], 10, 1e-3);
    // And everything inside the triangle x, y >= 0, x + y <= 30.
    for (double x : {f.AX, f.BX}) EXPECT_LT(x + 10, 30);
    // Painted on the drawing area: one line and one filled head.
    gdi::Superficie_Grabadora papel(800, 600);
    hdcSalida = &papel;
    Pdf_Salida.ON = true;
    int lineas = 0, solidos = 0;
    auto& sr = vlm::render::servicios_render();
    sr.Captura_Dxf = true;
    sr.Dxf_Guarda_Linea = [&](double, double, double, double, std::int32_t c) { lineas += c == 1; };
    sr.Dxf_Guarda_Solido = [&](double, double, double, double, double, double, std::int32_t) { ++solidos; };
    Dibujo_Actual.Tri.Contorno = 1;
    MDT_Flechas_Pendiente(0, hueco, 0);
    EXPECT_EQ(area.Cuenta("lineas"), 1);
    EXPECT_EQ(area.Cuenta("region"), 1);
    EXPECT_EQ(area.trazos[0].estilo.pluma.color, 65280);
    EXPECT_EQ(papel.Cuenta("lineas"), 1);
    EXPECT_EQ(papel.Cuenta("region"), 1);
    EXPECT_EQ(lineas, 1);
    EXPECT_EQ(solidos, 1);
    // Mode 2 erases in the background colour.
    area.Borra_Trazos();
    area.BackColor = gdi::RGB(1, 2, 3);
    MDT_Flechas_Pendiente(0, hueco, 2);
    EXPECT_EQ(area.trazos[0].estilo.pluma.color, gdi::RGB(1, 2, 3));
}

TEST_F(Flechas, NothingForDegenerateLevelOrBadTriangles) {
    double hueco = 1;
    triangulo({{{0, 0, 1}, {0.02, 0, 2}, {0, 30, 3}}});
    EXPECT_FALSE(vlm::render::Flecha_Calcula(0, hueco).hay);
    triangulo({{{0, 0, 5}, {30, 0, 5}, {0, 30, 5}}});
    EXPECT_FALSE(vlm::render::Flecha_Calcula(0, hueco).hay);
    // Nearly level: the shaft ends differ by less than 0.0003.
    triangulo({{{0, 0, 5}, {30, 0, 5.00001}, {0, 30, 5}}});
    hueco = 1;
    EXPECT_FALSE(vlm::render::Flecha_Calcula(0, hueco).hay);
    EXPECT_EQ(hueco, 0);
    // Two equal heights at P1 and P2: the arrow runs across the level edge P1P2.
    triangulo({{{0, 0, 5}, {30, 0, 5}, {0, 30, 8}}});
    auto f = vlm::render::Flecha_Calcula(0, hueco);
    ASSERT_TRUE(f.hay);
    EXPECT_NEAR(f.AX, f.BX, 1e-2);
    EXPECT_LT(f.P[0][1], std::min(f.AY, f.BY));  // downhill: south
    // Zoomed far out the head is under a pixel: the shaft alone.
    Dibujo_Actual.Zm.EE = 1000;
    f = vlm::render::Flecha_Calcula(0, hueco);
    EXPECT_TRUE(f.hay);
    EXPECT_FALSE(f.cabeza);
    // A vertex that is not a point: nothing, and the model is marked.
    Dibujo_Actual.Tr.V2[0] = 77;
    Dibuja_Flechas_Pendiente(area, 0);
    EXPECT_TRUE(area.trazos.empty());
    EXPECT_TRUE(vlm::Marca_Puesta(vlm::Marca_MDT));
}

TEST_F(Flechas, TheDriverCullsListsAndStopsOnAbort) {
    // Two arrow-bearing triangles, one 100 units left of the area.
    auto& P = Dibujo_Actual.Pt;
    vlm::test_modelo::pon_puntos(P, 6);
    const double v[6][3] = {{0, 0, 100}, {30, 0, 70}, {0, 30, 100}, {-130, 0, 100}, {-100, 0, 70}, {-130, 30, 100}};
    for (int k = 0; k < 6; ++k) P.X[k + 1] = v[k][0], P.Y[k + 1] = v[k][1], P.z[k + 1] = v[k][2];
    vlm::test_modelo::pon_triangulos(Dibujo_Actual.Tr, {{1, 2, 3}, {4, 5, 6}});
    Dibujo_Actual.Zm.EE = 0.5;
    Dibujo_Actual.Zm.Ox = -10;
    Dibujo_Actual.Tri.Contorno = 1;
    Dibuja_Flechas_Pendiente(area, 0);
    EXPECT_EQ(area.Cuenta("lineas"), 1);  // the one inside
    // During the PDF output every triangle is painted.
    gdi::Superficie_Grabadora papel(800, 600);
    hdcSalida = &papel;
    Pdf_Salida.ON = true;
    area.Borra_Trazos();
    Dibuja_Flechas_Pendiente(area, 0);
    EXPECT_EQ(area.Cuenta("lineas"), 2);
    Pdf_Salida.ON = false;
    hdcSalida = nullptr;
    // The list modes: an empty list paints nothing; mode 2 erases.
    auto& S = vlm::render::Triangulos_Vista;
    area.Borra_Trazos();
    Dibuja_Flechas_Pendiente(area, 1);
    EXPECT_TRUE(area.trazos.empty());
    S.Tri_Lista.ReDim(1);
    S.Tri_Lista[1] = 0;
    S.Tri_Lista_N = 1;
    Dibuja_Flechas_Pendiente(area, 2);
    ASSERT_EQ(area.Cuenta("lineas"), 1);
    EXPECT_EQ(area.trazos[0].estilo.pluma.color, area.BackColor);
    // An abort stops at the first painted triangle on the stride.
    vlm::servicio_proceso().Aborto_Pedido = [] { return true; };
    Dibujo_Actual.Zm.Ox = -200;
    area.Borra_Trazos();
    Dibuja_Flechas_Pendiente(area, 0);
    EXPECT_EQ(area.Cuenta("lineas"), 1);
    vlm::servicio_proceso().Aborto_Pedido = nullptr;
    vlm::render::Triangulos_Vista_Reinicia();
}
