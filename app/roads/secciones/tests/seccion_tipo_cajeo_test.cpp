// The typical section boxed into the cross-sections of an axis in a small
// store: the placed section, the cleared terrain, the header's areas and
// letters.
#include "app/roads/secciones/seccion_tipo_cajeo.h"
#include "app/roads/secciones/secciones_por_pk.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "app/core/entities/puntos.h"
#include "app/core/model/clases.h"
#include "app/core/model/dibujos.h"
#include "app/core/model/interaccion.h"
#include "app/core/model/tests/fixture_secciones.h"
#include "app/roads/alineacion/parametros_obra.h"
#include "app/roads/peralte/peralte.h"
#include "app/roads/secciones/medida_seccion.h"
#include "common/registro.h"
#include "common/texto.h"

namespace {

using vlm::test_modelo::pon_almacen;

struct Cajeo : vlm::test_modelo::Almacen_Secciones {
    void SetUp() override {
        Almacen_Secciones::SetUp();
        vlm::roads::Obra_Reinicia();
        vlm::roads::Peraltes_Reinicia();
        vlm::secciones::Secc_Tipo_Pk().clear();
    }
    void TearDown() override {
        vlm::roads::Peraltes_Reinicia();
        Almacen_Secciones::TearDown();
    }
    // The first polyline of the current drawing with that type code; 0 when none.
    static std::int32_t primera(std::int32_t tipo, std::int32_t desde = 1) {
        const auto& C = Dibujo_Actual.Cn;
        for (std::int32_t k = desde; k <= C.NoPoli; ++k)
            if (C.Cn[static_cast<std::size_t>(k)].Ver[0] == tipo) return k;
        return 0;
    }
};

TEST_F(Cajeo, ColocaLaSeccionTipoEnCadaPerfilConRasante) {
    pon_almacen({{"SECCION", "Tipo"}, {"PERFIL", "PK 0+000", 1}, {"PERFIL", "PK 0+020", 1}, {"PERFIL", "PK 0+040", 2},
                 {"PLANTA", "Planta"}});
    pon(1, {{7, 0}, {5, 0}, {-5, 0}, {-7, 0}}, -500);  // drawn right to left
    for (std::int32_t i = 2; i <= 4; ++i) {
        pon(i, {{-20, 98}, {0, 98}, {0, 98}, {20, 98}}, 0);
        Dibujos.D[static_cast<std::size_t>(i)].Cb.ZTerr = 100;
    }
    Dibujos.D[2].Cb.Otro = "Seccion";
    Dibujos.D[4].Cb.Otro = "Seccion";  // another axis
    datos();
    M_Dibujo_Pon(5, true);
    EXPECT_EQ(vlm::secciones::Seccion_Tipo_Primera(), 1);
    // Only the section of axis 1 that has its grade height.
    const auto r = vlm::secciones::Sec_Tipo_Cajea_Eje(1);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].Dibujo, 2);
    EXPECT_NEAR(r[0].Ancho_Izq, 9, 1e-12);
    EXPECT_NEAR(r[0].Ancho_Dch, 9, 1e-12);
    EXPECT_NEAR(r[0].Z_Izq, 98, 1e-12);
    EXPECT_EQ(r[0].ZTerr, 100);
    EXPECT_EQ(Dibujos.a, 5);
    const auto& cb = Dibujos.D[2].Cb;
    EXPECT_EQ(cb.Otro, "SeccionTT");
    EXPECT_NEAR(cb.Terraplen, (10 + 18) / 2.0 * 2, 1e-9);  // fill 2/1 from 100 down to 98
    EXPECT_EQ(cb.Desmonte, 0);
    EXPECT_EQ(Dibujos.D[3].Cb.Otro, "");
    M_Dibujo_Pon(2, true);
    const auto& C = Dibujo_Actual.Cn;
    EXPECT_EQ(C.Cn[1].nVer, 3);  // the repeated terrain vertex dropped
    ASSERT_GT(primera(-505), 1);
    const auto& s = C.Cn[static_cast<std::size_t>(primera(-505))];
    ASSERT_EQ(s.nVer, 4);
    const auto& P = Dibujo_Actual.Pt;
    EXPECT_NEAR(P.X[static_cast<std::size_t>(s.Ver[1])], -9, 1e-12);
    EXPECT_NEAR(P.Y[static_cast<std::size_t>(s.Ver[2])], 100, 1e-12);
    EXPECT_NEAR(P.X[static_cast<std::size_t>(s.Ver[4])], 9, 1e-12);
    EXPECT_EQ(P.Codigo[static_cast<std::size_t>(s.Ver[3])], "Rasante");
    EXPECT_EQ(P.Inform[static_cast<std::size_t>(s.Ver[3])], "Rasante");
}

TEST_F(Cajeo, ElDesbroceBajaElTerrenoYMideLaFranja) {
    pon_almacen({{"SECCION", "Tipo"}, {"PERFIL", "PK 0+000", 1}});
    pon(1, {{-7, 0}, {-5, 0}, {5, 0}, {7, 0}}, -500);
    pon(2, {{-20, 103}, {-10, 103}, {0, 103}, {10, 103}, {20, 103}}, 0);
    Dibujos.D[2].Cb.ZTerr = 100;
    Dibujos.D[2].Cb.Otro = "Seccion";
    datos(0.3);
    EXPECT_EQ(vlm::secciones::Sec_Tipo_Cajea_Eje(1).size(), 1u);
    M_Dibujo_Pon(2, true);
    // Cut 1/2 from 100 up to 103: ends at +-6.5; the strip 0.3 deep between
    // them, its corners 0.15 inside the ends.
    const auto& cb = Dibujos.D[2].Cb;
    EXPECT_EQ(cb.Otro.substr(0, 9), "SeccionDD");
    EXPECT_NEAR(vlm::secciones::Area_Vegetal(cb.Otro), 0.3 * (13 - 0.15), 1e-3);
    EXPECT_EQ(vlm::secciones::Area_Vegetal("2.5"), 2.5);
    const auto& C = Dibujo_Actual.Cn;
    const auto& P = Dibujo_Actual.Pt;
    // After the cut regions the measurement put first: the strip, the placed
    // section and the strip's outline, in that order.
    const std::int32_t franja = primera(-63);
    ASSERT_GT(franja, 1);
    const auto& f = C.Cn[static_cast<std::size_t>(franja)];
    EXPECT_EQ(Dibujo_Actual.Cp.Capas[static_cast<std::size_t>(f.Capa)].Nombre, "Desbroce");
    EXPECT_EQ(f.nVer, 2 * 3 + 3);  // the strip: over the 3 lowered points and back
    EXPECT_EQ(primera(-505), franja + 1);
    auto contorno = f.Ver;
    contorno[0] = 0;
    EXPECT_EQ(C.Cn[static_cast<std::size_t>(franja + 2)].Ver, contorno);  // the strip's outline
    // The cleared terrain: the lowered points 0.3 under the terrain.
    std::vector<std::pair<double, std::string>> v;
    for (std::int32_t k = 1; k <= C.Cn[1].nVer; ++k) {
        const auto q = static_cast<std::size_t>(C.Cn[1].Ver[static_cast<std::size_t>(k)]);
        if (P.Codigo[q] == "Dsbr") { EXPECT_NEAR(P.Y[q], 102.7, 1e-12); }
        v.emplace_back(P.X[q], P.Codigo[q]);
    }
    ASSERT_EQ(v.size(), 9u);
    EXPECT_NEAR(v[3].first, -6.35, 1e-12);
    EXPECT_EQ(v[6].second, "Ds");
    // The cut is measured against the cleared ground.
    EXPECT_NEAR(cb.Desmonte, (10 + 13) / 2.0 * 3 - 0.3 * (13 - 0.15), 1e-9);
}

// A boxed section is measured and labelled: the block of areas on its left,
// the crossfalls of its crown as texts; the kinds T2 and T4 hide the
// terrain's layer, TL hides nothing. The volumes start from the origin.
TEST_F(Cajeo, LaSeccionCajeadaSeRotulaYSuClaseOcultaElTerreno) {
    const struct {
        const char* clase;
        bool terreno_visible;
    } casos[] = {{"TL", true}, {"T4", false}, {"T2", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.clase);
        pon_almacen({{"SECCION", "Tipo"}, {"PERFIL", "PK 0+020", 1}});
        pon(1, {{-7, -0.1}, {-5, -0.1}, {0, 0}, {5, -0.1}, {7, -0.1}}, -500);
        pon(2, {{-20, 98}, {0, 98}, {20, 98}}, 0);
        Dibujo_Actual.Cp.Capas[1].activa = VTrue;
        Haz_Dibujo_Actual();
        Dibujos.D[2].Cb.Pk = 20;
        Dibujos.D[2].Cb.ZTerr = 100;
        Dibujos.D[2].Cb.Otro = "Seccion";
        datos();
        Secc_Acumulados.Desm_Acu = 99;
        ASSERT_EQ(vlm::secciones::Sec_Tipo_Cajea_Eje(1, c.clase).size(), 1u);
        EXPECT_EQ(Secc_Acumulados.Desm_Acu, 0);
        EXPECT_EQ(Secc_Acumulados.Pk_Ant, vlm::roads::Obra_Actual().P.PK_Origen);
        M_Dibujo_Pon(2, true);
        const auto& d = Dibujo_Actual;
        const auto capa = [&d](std::int32_t p) { return d.Cp.Capas[static_cast<std::size_t>(d.Cn.Cn[static_cast<std::size_t>(p)].Capa)]; };
        EXPECT_EQ(capa(1).activa != VFalse, c.terreno_visible);
        ASSERT_GT(primera(-505), 0);
        EXPECT_NE(capa(primera(-505)).activa, VFalse);
        EXPECT_EQ(capa(primera(-505)).Nombre, "Seccion Tipo");
        std::vector<const T_Texto*> corona;
        std::vector<std::string> bloque;
        for (std::int32_t t = 1; t <= d.TeX.NoTex; ++t) {
            const auto& x = d.TeX.TeX[static_cast<std::size_t>(t)];
            if (x.Text == "-2.00%") corona.push_back(&x);
            if (x.Text.rfind("Sup.", 0) == 0) bloque.push_back(x.Text);
        }
        const auto& cb = Dibujos.D[2].Cb;
        EXPECT_EQ(bloque, (std::vector<std::string>{"Sup.Desm. =" + S_FM0(0, 2, 7) + " m2",
                                                    "Sup.Terr. =" + S_FM0(cb.Terraplen, 2, 7) + " m2"}));
        // Both sides fall 2 % from the crown at the grade; the labels are
        // half as high as the section's first text.
        ASSERT_EQ(corona.size(), 2u);
        EXPECT_NEAR(corona[0]->X1, -4, 1e-9);
        EXPECT_NEAR(corona[0]->Alto, d.TeX.TeX[1].Alto / 2, 1e-12);
        EXPECT_NEAR(corona[0]->Y1, 100 - 0.08 + corona[0]->Alto, 1e-9);
        EXPECT_NEAR(corona[1]->X1, 2.5, 1e-9);
    }
}

TEST_F(Cajeo, LasLineasDeObjetosExterioresSeConservan) {
    pon_almacen({{"SECCION", "Tipo"}, {"PERFIL", "PK 0+000", 1}});
    pon(1, {{-7, 0}, {-5, 0}, {5, 0}, {7, 0}}, -500);
    pon(2, {{-20, 98}, {20, 98}}, 0);
    const std::int32_t a = pon(2, {{-3, 95}, {0, 94}, {3, 95}}, -72);
    const std::int32_t b = pon(2, {{-1, 90}, {1, 90}}, -72);
    Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(a)].col = 5;
    Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(b)].col = 9;
    Haz_Dibujo_Actual();
    Dibujos.D[2].Cb.ZTerr = 100;
    Dibujos.D[2].Cb.Otro = "Seccion";
    datos();
    EXPECT_EQ(vlm::secciones::Sec_Tipo_Cajea_Eje(1).size(), 1u);
    M_Dibujo_Pon(2, true);
    const auto& C = Dibujo_Actual.Cn;
    const auto& P = Dibujo_Actual.Pt;
    std::vector<std::pair<std::int32_t, double>> v;  // colour and start X
    for (std::int32_t k = 1; k <= C.NoPoli; ++k) {
        const auto& c = C.Cn[static_cast<std::size_t>(k)];
        if (c.Ver[0] != -72) continue;
        EXPECT_EQ(c.nVer, 2);
        EXPECT_EQ(Dibujo_Actual.Cp.Capas[static_cast<std::size_t>(c.Capa)].Nombre, "BIM");
        v.emplace_back(c.col, P.X[static_cast<std::size_t>(c.Ver[1])]);
    }
    EXPECT_EQ(v, (std::vector<std::pair<std::int32_t, double>>{{5, -3}, {5, 0}, {9, -1}}));
}

TEST_F(Cajeo, SinSeccionTipoNoSeColocaNada) {
    pon_almacen({{"SECCION", "Tipo"}, {"PERFIL", "PK 0+000", 1}});
    pon(1, {{-5, 0}, {0, 0}, {5, 0}}, -500);
    pon(2, {{-20, 98}, {20, 98}}, 0);
    Dibujos.D[2].Cb.Otro = "Seccion";
    EXPECT_EQ(vlm::secciones::Seccion_Tipo_Primera(), 0);
    EXPECT_EQ(vlm::secciones::Sec_Tipo_Cajea_Eje(1).size(), 0u);
    EXPECT_EQ(Dibujos.D[2].Cb.Otro, "Seccion");
}

// Inside the circular arc of a curve to the right the outer (left) half rises
// at +p and the inner one falls at -p, each turned about the axis; with the
// superelevation off the crown stays at -b on both halves.
TEST_F(Cajeo, EnLaCurvaLaSeccionColocadaLlevaElPeralte) {
    struct Caso {
        double aplicar, izq, dch;
    } casos[] = {{1, 8, -8}, {0, -2, -2}};
    for (const auto& c : casos) {
        vlm::roads::Obra_Reinicia();
        vlm::roads::Peraltes_Reinicia();
        pon_almacen({{"SECCION", "Tipo"}, {"PERFIL", "PK 0+200", 1}});
        // Crown at 2 %, a shoulder beyond each edge and the side slopes.
        pon(1, {{-7, -1.1}, {-6, -0.1}, {-5, -0.1}, {0, 0}, {5, -0.1}, {6, -0.1}, {7, -1.1}}, -500);
        pon(2, {{-30, 99}, {30, 99}}, 0);
        Dibujos.D[2].Cb.ZTerr = 100;
        Dibujos.D[2].Cb.Pk = 200;
        Dibujos.D[2].Cb.Otro = "Seccion";
        auto& t = datos()[120];
        t.Alto = c.aplicar;
        t.Y1 = 8;   // superelevation
        t.X2 = 2;   // crown
        t.Y2 = 0;   // no widening, so the edges keep their offsets
        t.X3 = 30;
        t.CAP = 1;
        auto& o = vlm::roads::Obra_Actual();
        o.Sing_PK = {0, 100, 150, 250, 300, 500};
        o.Sing_Rotulo = {"INICIO", "- T.E. DCHA. 2", "R.E.", "R.S.", "- T.S. DCHA 2", "FINAL"};
        o.Ver.assign(4, vlm::roads::Vertice_Eje{});
        ASSERT_EQ(vlm::secciones::Sec_Tipo_Cajea_Eje(1).size(), 1u) << c.aplicar;
        M_Dibujo_Pon(2, true);
        const auto& s = Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(primera(-505))];
        const auto& P = Dibujo_Actual.Pt;
        std::vector<std::pair<double, double>> bordes;
        for (std::int32_t k = 1; k <= s.nVer; ++k) {
            const auto q = static_cast<std::size_t>(s.Ver[static_cast<std::size_t>(k)]);
            if (std::abs(std::abs(P.X[q]) - 5) < 1e-9 || std::abs(P.X[q]) < 1e-9) bordes.emplace_back(P.X[q], P.Y[q]);
        }
        ASSERT_EQ(bordes.size(), 3u) << c.aplicar;
        EXPECT_NEAR(bordes[0].first, -5, 1e-9);
        EXPECT_NEAR(bordes[0].second, 100 + 5 * c.izq / 100, 1e-9) << c.aplicar;
        EXPECT_NEAR(bordes[1].second, 100, 1e-9) << c.aplicar;
        EXPECT_NEAR(bordes[2].second, 100 + 5 * c.dch / 100, 1e-9) << c.aplicar;
    }
}

}  // namespace
