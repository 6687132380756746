// Terrain triangles of a block insertion: culling, shaded fill, edges and
// the contour lines crossing each triangle.
#include "app/render/tril_bloque.h"

#include "app/render/bloques.h"
#include "app/render/tests/comun.h"

namespace gdi = vlm::platform;

namespace {

class TrilBloque : public vlm::test_render::Render {
protected:
    void SetUp() override {
        Render::SetUp();
        auto& M = Dibujo_Actual.Tri;
        M.DibujarCurvado = 1;
        M.EstiloCurvas = 1;
        M.EquidFinas = 1;
        M.EquidMaestras = 5;
    }
    // The 2-point strokes (contour segments) with their widths.
    std::vector<std::int32_t> anchos() const {
        std::vector<std::int32_t> r;
        for (const auto& t : area.trazos)
            if (t.orden == "lineas" && t.puntos.size() == 2) r.push_back(t.estilo.pluma.ancho);
        return r;
    }
    void uno(double z1, double z2, double z3, double dx = 0) {
        vlm::render::Dibuja_1_Tril(area, 10 + dx, 10, z1, 110 + dx, 10, z2, 10 + dx, 110, z3);
    }
};

}  // namespace

TEST_F(TrilBloque, ContourLevelsOfOneTriangle) {
    // 10, 12, 14 are nudged to 10.001.. so 10 is not drawn: 11, 12, 13, 14.
    uno(10, 12, 14);
    EXPECT_EQ(anchos(), (std::vector<std::int32_t>{1, 1, 1, 1}));
    EXPECT_EQ(area.Cuenta("region"), 1);  // unfilled: painted in the background first
    EXPECT_EQ(area.trazos[0].estilo.brocha.color, area.BackColor);
    // 9, 11, 13: 10 is an index contour, drawn wider.
    area.Borra_Trazos();
    uno(9, 11, 13);
    EXPECT_EQ(anchos(), (std::vector<std::int32_t>{2, 1, 1, 1}));
    // A flat triangle has no contour but is still painted.
    area.Borra_Trazos();
    uno(5, 5, 5);
    EXPECT_TRUE(anchos().empty());
    EXPECT_EQ(area.Cuenta("region"), 1);
    // A span beyond 1000 intervals in the lower half draws none.
    area.Borra_Trazos();
    uno(0, 2000, 2001);
    EXPECT_TRUE(anchos().empty());
}

TEST_F(TrilBloque, UnsetSettingsAreDrawnInTheirDefaultsAndStayUnset) {
    auto& M = Dibujo_Actual.Tri;
    M.EquidFinas = 0;
    M.EquidMaestras = 0;
    uno(0.5, 3.5, 6.5);
    // Interval 1, index interval 5: levels 1 .. 6, 5 an index contour.
    EXPECT_EQ(anchos(), (std::vector<std::int32_t>{1, 1, 1, 1, 2, 1}));
    EXPECT_EQ(M.ColorFinas, 0);
    EXPECT_EQ(M.ColorMaestras, 0);
    EXPECT_EQ(area.trazos.back().estilo.pluma.color, 0xBCFF);
    // With Contorno the contours are white.
    M.Contorno = 1;
    area.Borra_Trazos();
    uno(0.5, 3.5, 6.5);
    EXPECT_EQ(area.trazos.back().estilo.pluma.color, 0xFFFFFF);
    // ... and the triangle is filled with a red shade (flat would be pure red).
    EXPECT_EQ(area.trazos[0].orden, "region");
    const std::int32_t c = area.trazos[0].estilo.brocha.color;
    EXPECT_GT(c & 255, 0);
    EXPECT_EQ(c >> 8, 0);
}

TEST_F(TrilBloque, CulledOnScreenButDrawnOnThePdf) {
    uno(10, 12, 14, 1000);
    EXPECT_TRUE(area.trazos.empty());
    gdi::Superficie_Grabadora papel(800, 600);
    hdcSalida = &papel;
    Pdf_Salida.ON = true;
    uno(10, 12, 14, 1000);
    EXPECT_EQ(anchos().size(), 4u);
    EXPECT_EQ(papel.Cuenta("region"), 1);
    EXPECT_EQ(papel.Cuenta("lineas"), 4);
    Pdf_Salida.ON = false;
    hdcSalida = nullptr;
}

TEST_F(TrilBloque, TheBufferIsDrawnMovedByTheInsertion) {
    Dibujo_Actual.Tri.DibujarCurvado = 0;
    Dibujo_Actual.Tri.DibujarTrianulos = 1;
    Dibujo_Actual.Tri.ContornoCol = 1;
    Dibujo_Actual.Tri.ColorTriangulos = 0x00FFFF;
    auto& P = Dibujo_Bloque.Pt;
    vlm::test_modelo::pon_puntos(P, 4);
    for (int k = 1; k <= 4; ++k) P.X[k] = 10.0 * k, P.Y[k] = 5.0 * k, P.z[k] = k;
    vlm::test_modelo::pon_triangulos(Dibujo_Bloque.Tr, {{1, 2, 3}});
    vlm::render::Dibuja_Tril_Todos(area);
    EXPECT_TRUE(area.trazos.empty());  // a lone triangle 0: count 0 draws nothing
    vlm::test_modelo::pon_triangulos(Dibujo_Bloque.Tr, {{1, 2, 3}, {2, 3, 4}, {1, 3, 4}});
    Insercion.X = 100;
    Insercion.Y = 20;
    vlm::render::Dibuja_Tril_Todos(area);
    EXPECT_EQ(area.Cuenta("region"), 3);
    EXPECT_EQ(area.Cuenta("lineas"), 3);
    const auto& borde = area.trazos[1];
    EXPECT_EQ(borde.estilo.pluma.color, 0x00FFFF);
    EXPECT_EQ(borde.puntos[0].x, vlm::Pantalla_X(110));
    EXPECT_EQ(borde.puntos[0].y, vlm::Pantalla_Y(25));
    // Through the block painter's hook as installed by default.
    area.Borra_Trazos();
    vlm::render::servicios_render().Dibuja_Tril_Todos(area);
    EXPECT_EQ(area.Cuenta("region"), 3);
    Insercion = {};
}
