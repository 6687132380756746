// What the drawing area shows of the shipped examples: the drawing's
// entities whatever ran before in the same run of the program, the scale
// bar beside the drawing rather than over it, and a dense point cloud by
// its heights.
#include <QImage>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "app/core/model/almacen.h"
#include "app/core/servicios/vista.h"
#include "app/render/escalas_vista.h"
#include "app/roads/alineacion/obra_qt.h"
#include "app/shell/tests/obra_comun.h"
#include "app/shell/tests/programa_comun.h"
#include "app/shell/vista/vista_zoom.h"
#include "vlm_test/modal.h"

namespace {

std::int32_t dibujo_llamado(const std::string& nombre) {
    for (std::int32_t i = 1; i <= Dibujos.N; ++i)
        if (Dibujos.D[static_cast<std::size_t>(i)].Nombre == nombre) return i;
    return 0;
}

// The first polyline of the current drawing whose first vertex word is `tipo`.
std::int32_t polilinea_de_tipo(std::int32_t tipo) {
    const auto& C = Dibujo_Actual.Cn;
    for (std::int32_t i = 1; i <= C.NoPoli; ++i)
        if (C.Cn[static_cast<std::size_t>(i)].Ver[0] == tipo) return i;
    return 0;
}

void extension() {
    if (auto& z = vlm::servicio_vista().Zoom_Extensiones) z();
    Programa_Fixture::pinta();
}

// The pixels of the picture unlike its corner's background, in the window
// between the fractions (fx0, fy0) and (fx1, fy1) of its size: the middle of
// the area, away from the overlays at its edges.
long tinta(const QImage& im, double fx0 = 0.3, double fy0 = 0.2, double fx1 = 0.95, double fy1 = 0.8) {
    if (im.isNull()) return -1;
    const QRgb fondo = im.pixel(im.width() - 2, 2);
    long n = 0;
    for (int y = static_cast<int>(fy0 * im.height()); y < static_cast<int>(fy1 * im.height()); ++y)
        for (int x = static_cast<int>(fx0 * im.width()); x < static_cast<int>(fx1 * im.width()); ++x)
            n += im.pixel(x, y) != fondo;
    return n;
}

struct Vista_Carretera : Obra_Lineal_Fixture, ::testing::WithParamInterface<const char*> {
    Vista_Carretera() : Obra_Lineal_Fixture(GetParam()) {}

    // Earthworks with the shipped gallery's typical section typed into the box.
    void movimiento_de_tierras() {
        movimiento_de_tierras_con(std::string(VLM_RECURSOS) + "/Secciones Tipo/Camino rural.vel");
    }
};

// The linear work, its earthworks, cross-sections read from a file and the
// earthworks again, in one run: the plans and the exaggerated grade-line
// profile still draw their entities, and a zoom in and zoom extents still
// move the view.
TEST_P(Vista_Carretera, TrasLaObraYLosPerfilesLeidosLosPlanosSiguenDibujandose) {
    const std::int32_t plano = Dibujos.a;
    ASSERT_GT(tinta(imagen()), 200) << "the plan draws nothing as it opens";
    const std::int32_t eje = polilinea_de_tipo(-3001);
    ASSERT_GT(eje, 0);
    const auto& p = Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(eje)];
    const auto& P = Dibujo_Actual.Pt;
    const auto a = static_cast<std::size_t>(p.Ver[1]), b = static_cast<std::size_t>(p.Ver[2]);
    crea_obra_tecleada(*w, (P.X[a] + P.X[b]) / 2, (P.Y[a] + P.Y[b]) / 2, "10", "10", "10");
    ASSERT_TRUE(vlm::roads::Obra_Actual().Obra_Calculada);
    elige(plano);
    movimiento_de_tierras();
    ASSERT_GT(dibujo_llamado("Replanteo Eje 1"), 0);
    const auto tra = carpeta.path() / "leidos.tra";
    std::ofstream(tra, std::ios::binary) << "100 -5 20.1 T\r\n100 0 20.4 E\r\n100 5 20.2 T\r\n120 -5 21.0\r\n120 5 21.3\r\n";
    guion.ficheros.push_back(tra.string());
    orden("4215");
    elige(plano);
    guion.cajas.respuestas.push_back(vlm::platform::resp::Yes);  // the sections read give way to the work's
    movimiento_de_tierras();

    // The sections the earthworks replaced went from the store: the
    // drawings are found by name again.
    const std::int32_t replanteo = dibujo_llamado("Replanteo Eje 1"), rasante = dibujo_llamado("Rasante Eje 1");
    ASSERT_GT(replanteo, 0);
    ASSERT_GT(rasante, 0);
    for (const std::int32_t n : {plano, replanteo, rasante, plano}) {
        SCOPED_TRACE(Dibujos.D[static_cast<std::size_t>(n)].Nombre);
        elige(n);
        extension();
        EXPECT_GT(tinta(imagen()), 200);
        const double ee = Dibujo_Actual.Zm.EE;
        Zoom_dibuja(1, false);
        pinta();
        EXPECT_LT(Dibujo_Actual.Zm.EE, ee);
        extension();
        EXPECT_NEAR(Dibujo_Actual.Zm.EE, ee, ee * 1e-6);
    }
}

struct Escala_Ejemplo : Programa_Fixture, ::testing::WithParamInterface<const char*> {
    Escala_Ejemplo() : Programa_Fixture(GetParam()) {}
};

// The scale bar over the example fitted to its extents hides none of the
// drawing: where the picture with the bar differs from the one without it,
// at the same view, the one without it shows only the background.
TEST_P(Escala_Ejemplo, LaBarraDeEscalaNoTapaElDibujo) {
    ASSERT_TRUE(vlm::render::Escalas_Vista.Escala_Grafica_Visible);
    for (const bool encuadrado : {false, true}) {
        SCOPED_TRACE(encuadrado ? "fitted to its extents" : "as it opens");
        if (encuadrado) extension();
        const u_Zoom1 vista = Dibujo_Actual.Zm;
        const QImage con = imagen();
        orden("6005");
        ASSERT_FALSE(vlm::render::Escalas_Vista.Escala_Grafica_Visible);
        ASSERT_EQ(Dibujo_Actual.Zm, vista) << "the switch moved the view";
        const QImage sin = imagen();
        ASSERT_EQ(con.size(), sin.size());
        const QRgb fondo = sin.pixel(sin.width() - 2, 2);
        long barra = 0, tapado = 0;
        for (int y = 0; y < con.height(); ++y)
            for (int x = 0; x < con.width(); ++x) {
                if (con.pixel(x, y) == sin.pixel(x, y)) continue;
                ++barra;
                tapado += sin.pixel(x, y) != fondo;
            }
        EXPECT_GT(barra, 500) << "no bar was drawn";
        EXPECT_EQ(tapado, 0) << "pixels of the drawing under the bar";
        // Shown again, it is drawn where it was.
        orden("6005");
        ASSERT_TRUE(vlm::render::Escalas_Vista.Escala_Grafica_Visible);
        EXPECT_EQ(imagen(), con);
    }
}

INSTANTIATE_TEST_SUITE_P(Ejemplos, Escala_Ejemplo,
                         ::testing::Values("Parcela.vel", "Zanjas_03.vel", "Urbanización.vel", "Acotaciones.vel",
                                           "Plataforma 01.vel", "Bloques.vel", "LIDAR_37000.vel",
                                           "Carretera/Carretera 00 - Terreno.vel"));

struct Nube_Lidar : Programa_Fixture {
    Nube_Lidar() : Programa_Fixture("LIDAR_37000.vel") {}
};

// The example cloud, 37 000 points a metre apart and no terrain model, at
// the scale that fits it (under half a metre a pixel, so the marks touch):
// its points show their heights, the hill's top in another colour than its
// lowest corner, and the cloud in many colours, not as one white slab.
TEST_F(Nube_Lidar, LaNubeMuestraSusCotas) {
    extension();
    const auto& P = Dibujo_Actual.Pt;
    ASSERT_GT(P.nPtos, 30000);
    ASSERT_LT(Dibujo_Actual.Tr.NoTri, 1);
    // The highest and the lowest point away from the cloud's edge, where
    // its boundary polyline is drawn.
    const auto n = static_cast<std::size_t>(P.nPtos);
    double x0 = P.X[1], x1 = P.X[1], y0 = P.Y[1], y1 = P.Y[1];
    for (std::size_t k = 1; k <= n; ++k)
        x0 = std::min(x0, P.X[k]), x1 = std::max(x1, P.X[k]), y0 = std::min(y0, P.Y[k]), y1 = std::max(y1, P.Y[k]);
    std::size_t alto = 0, bajo = 0;
    for (std::size_t k = 1; k <= n; ++k) {
        if (P.X[k] < x0 + 5 || P.X[k] > x1 - 5 || P.Y[k] < y0 + 5 || P.Y[k] > y1 - 5) continue;
        if (alto == 0 || P.z[k] > P.z[alto]) alto = k;
        if (bajo == 0 || P.z[k] < P.z[bajo]) bajo = k;
    }
    ASSERT_GT(alto, 0u);
    ASSERT_GT(P.z[alto] - P.z[bajo], 10);
    const QImage im = imagen();
    ASSERT_FALSE(im.isNull());
    const QRgb fondo = im.pixel(im.width() - 2, 2);
    auto color = [&](std::size_t k) { return im.pixel(vlm::Pantalla_X(P.X[k]), vlm::Pantalla_Y(P.Y[k])); };
    EXPECT_NE(color(alto), fondo);
    EXPECT_NE(color(bajo), fondo);
    EXPECT_NE(color(alto), color(bajo)) << "the top and the foot of the hill in one colour";
    std::set<QRgb> colores;
    for (std::size_t k = 1; k <= static_cast<std::size_t>(P.nPtos); k += 37) {
        const QRgb c = color(k);
        if (c != fondo) colores.insert(c);
    }
    EXPECT_GE(colores.size(), 8u) << "the cloud's heights are not told apart";
}

INSTANTIATE_TEST_SUITE_P(Ejemplos, Vista_Carretera,
                         ::testing::Values("Carretera/Carretera 00 - Terreno.vel", "Zanjas_03.vel"));

}  // namespace
