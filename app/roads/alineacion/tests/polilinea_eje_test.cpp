// The axis as ordinary entities and the fitting of a picked polyline from its codes.
#include <gtest/gtest.h>

#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/roads/alineacion/eje_planta.h"
#include "app/roads/alineacion/parametros_obra.h"
#include "app/roads/alineacion/polilinea_eje.h"
#include "vlm_test/support.h"

using namespace vlm::roads;

namespace {

// The drawing under test has two layers, A on and B off, and two polylines through the same four
// points, one on each layer. Arrays are used from slot 1, while slot 0 of a polyline's Ver is kept
// for its type mark.
struct Polilinea_Eje : ::testing::Test {
    vlm::test::FreshProfile perfil;
    void SetUp() override {
        vlm::Estado_Reinicia();
        vlm::Entidades_Inicia();
        Obra_Reinicia();
        Ejes_Olvida();
        auto& d = Dibujo_Actual;
        d.Cp.nocap = 2;
        d.Cp.Capas.ReDim(2);
        d.Cp.Capas[1].Nombre = "A";
        d.Cp.Capas[1].activa = VTrue;
        d.Cp.Capas[2].Nombre = "B";
        d.Cp.Capas[2].activa = VFalse;
        d.Capa_Actual = 1;
        auto& p = d.Pt;
        const double xy[4][2] = {{0, 0}, {120, 10}, {200, 110}, {330, 120}};
        // Only the two inner vertices carry curve data; the ends have none because nothing turns
        // there. "MURO" stands in front to show that other text in a code survives the fitting.
        const char* codigos[4] = {"", "MURO R=60 L=30", "R=80", ""};
        p.nPtos = 4;
        p.X.ReDim(4), p.Y.ReDim(4), p.z.ReDim(4), p.Nmb.ReDim(4), p.Codigo.ReDim(4), p.Inform.ReDim(4), p.CapaP.ReDim(4);
        for (int i = 1; i <= 4; ++i) {
            p.X[static_cast<std::size_t>(i)] = xy[i - 1][0];
            p.Y[static_cast<std::size_t>(i)] = xy[i - 1][1];
            p.Codigo[static_cast<std::size_t>(i)] = codigos[i - 1];
            p.CapaP[static_cast<std::size_t>(i)] = 1;
        }
        d.Cn.NoPoli = 2;
        d.Cn.Cn.ReDim(2);
        for (int j = 1; j <= 2; ++j) {
            auto& c = d.Cn.Cn[static_cast<std::size_t>(j)];
            c.nVer = 4;
            c.Ver.ReDim(4);
            for (int i = 1; i <= 4; ++i) c.Ver[static_cast<std::size_t>(i)] = i;
            c.Capa = j == 1 ? 2 : 1;  // the first on a layer that is off
        }
    }
    void TearDown() override {
        vlm::Estado_Reinicia();
        Obra_Reinicia();
        Ejes_Olvida();
    }
};

}  // namespace

TEST_F(Polilinea_Eje, LaBusquedaSaltaLasCapasApagadas) {
    auto& c = Dibujo_Actual.Cn.Cn;
    // Both polylines get the same mark, so only the state of their layers can tell them apart.
    c[1].Ver[0] = c[2].Ver[0] = -3200;
    EXPECT_EQ(Pol_Busca_Tipo_Activa(-3200), 2);
    // The index comes back through i: a failed search must leave the 7 as it was, a successful one
    // replaces it with 2.
    std::int32_t i = 7;
    EXPECT_EQ(Pol_Busca_Tipo_Visible(i, -3001), 0);
    EXPECT_EQ(i, 7);
    EXPECT_EQ(Pol_Busca_Tipo_Visible(i, -3200), 1);
    EXPECT_EQ(i, 2);
}

TEST_F(Polilinea_Eje, ElEjeSeVuelvePolilineaEnLaCapaEjeClotoides) {
    std::int32_t pol = 2;
    Clotoide_Acuerdos(pol, true, false);
    auto& d = Dibujo_Actual;
    // The codes are written back with three decimals, so "R=60" becomes "R=60.000".
    EXPECT_EQ(d.Pt.Codigo[2], "MURO R=60.000 L=30.000");
    EXPECT_EQ(d.Pt.Codigo[3], "R=80.000");
    EXPECT_EQ(d.Cn.Cn[2].Ver[0], -601);
    // The picked polyline stays, marked -601, and the axis is added after it as the third.
    ASSERT_EQ(d.Cn.NoPoli, 3);
    const auto& nueva = d.Cn.Cn[3];
    EXPECT_EQ(d.Cp.Capas[static_cast<std::size_t>(nueva.Capa)].Nombre, "Eje Clotoides");
    EXPECT_EQ(d.Cp.Capas[static_cast<std::size_t>(nueva.Capa)].Color, 255);
    const auto& eje = Obra_Actual();
    ASSERT_EQ(static_cast<std::size_t>(nueva.nVer), eje.Eje.size());
    for (std::int32_t i = 1; i <= nueva.nVer; ++i) {
        const auto q = static_cast<std::size_t>(nueva.Ver[static_cast<std::size_t>(i)]);
        // Vertices count from 1 and axis points from 0, hence the i - 1.
        const auto& m = eje.Eje[static_cast<std::size_t>(i - 1)];
        EXPECT_DOUBLE_EQ(d.Pt.X[q], m.Eje_X);
        // An axis point without a label gets "/" as its code, not an empty text.
        EXPECT_EQ(d.Pt.Codigo[q], m.Eje_Rotulo.empty() ? "/" : m.Eje_Rotulo);
    }
    // Of the axis texts, those of type 1 become drawing texts, so the two counts must match.
    const auto kind1 = std::count_if(eje.Tex.begin(), eje.Tex.end(), [](const Texto_Eje& t) { return t.Tex_Tipo == 1; });
    EXPECT_EQ(d.TeX.NoTex, kind1);
    EXPECT_GT(kind1, 0);
}

TEST_F(Polilinea_Eje, ElEjeDeOtraObraElegidoPasaAAlineacion) {
    struct Caso {
        // Mark -3001 is kept, whereas -3007 and an unmarked polyline (0) both end as -3200.
        std::int32_t antes, despues;
    } casos[] = {{-3001, -3001}, {-3007, -3200}, {0, -3200}};
    for (const auto& k : casos) {
        // The drawing is shared by the three rounds, so the mark left by the previous one is
        // overwritten first.
        Dibujo_Actual.Cn.Cn[2].Ver[0] = k.antes;
        std::int32_t pol = 2;
        Clotoide_Acuerdos(pol, false, true);
        EXPECT_EQ(Dibujo_Actual.Cn.Cn[2].Ver[0], k.despues) << k.antes;
    }
}
