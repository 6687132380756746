// The stockpile's steps on small hand-made meshes: the selection, the
// cubage and its text, and the labels' places.
#include <gtest/gtest.h>

#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/terrain/acopio.h"
#include "app/terrain/mdt.h"
#include "app/terrain/tests/dibujo_prueba.h"
#include "platform/dialogs/dialogos_guion.h"
#include "vlm_test/support.h"

namespace vlm::terreno {
namespace {

using namespace prueba;
using vlm::platform::DialogosGuionados;

class Acopio : public ::testing::Test {
protected:
    vlm::test::FreshProfile perfil;
    DialogosGuionados guion;
    std::unique_ptr<DialogosGuionados::Instala> inst;
    void SetUp() override {
        dibujo_vacio();
        vlm::Entidades_Inicia();
        inst = std::make_unique<DialogosGuionados::Instala>(guion);
    }
    void TearDown() override {
        Reinicia_MDT();
        vlm::Servicios_Reinicia();
    }
    static t_Acopio malla(const std::vector<std::array<double, 4>>& p,
                          const std::vector<std::array<std::int32_t, 3>>& t) {
        t_Acopio a;
        a.n = std::int32_t(p.size());
        for (VArray<double>* v : {&a.X, &a.Y, &a.Z, &a.Zb}) v->ReDim(a.n);
        for (std::size_t i = 0; i < p.size(); ++i)
            a.X[i + 1] = p[i][0], a.Y[i + 1] = p[i][1], a.Z[i + 1] = p[i][2], a.Zb[i + 1] = p[i][3];
        a.ntri = std::int32_t(t.size());
        for (VArray<std::int32_t>* v : {&a.T, &a.V1, &a.V2, &a.V3}) v->ReDim(a.ntri);
        for (std::size_t k = 0; k < t.size(); ++k) a.V1[k + 1] = t[k][0], a.V2[k + 1] = t[k][1], a.V3[k + 1] = t[k][2];
        return a;
    }
};

TEST_F(Acopio, LaCubicacionSumaTerraplenYDesmonteYAceptaTriangulosPlanos) {
    // A 10 x 10 square: one half 2 m above its base, the other 1 m on the
    // mean; two triangles whose corners lie in one line add no area (and
    // stop nothing).
    const auto a = malla({{0, 0, 2, 0}, {10, 0, 2, 0}, {10, 10, 2, 0}, {0, 10, -1, 0}, {5, 5, 2, 0}, {20, 0, 0, 0}},
                         {{1, 2, 3}, {1, 3, 4}, {1, 5, 3}, {1, 2, 6}});
    std::string r;
    Acopio_Cubica(a, r);
    EXPECT_EQ(r, "Terraplen =150.000        m3  100.00        m2\r\n"
                 "Desmonte  =0.000          m3  0.00          m2");
    const auto& D = Dibujo_Actual;
    ASSERT_GE(D.Cp.nocap, 2);
    EXPECT_EQ(D.Cp.Capas[D.Cp.nocap - 1].Nombre, "Terraplen");
    EXPECT_EQ(D.Cp.Capas[D.Cp.nocap].Nombre, "Desmonte");
    EXPECT_EQ(D.Tr.NoTri, 3);
    EXPECT_EQ(D.Pt.nPtos, 6);
    // Points above their base lie on "Terraplen", as their triangles count.
    EXPECT_EQ(D.Pt.CapaP[1], D.Cp.nocap - 1);
    EXPECT_EQ(D.Pt.CapaP[4], D.Cp.nocap);
    EXPECT_EQ(D.Pt.z[4], -1);
    guion.llamadas.clear();
    const auto b = malla({{0, 0, 0, 1}, {10, 0, 0, 1}, {0, 10, 0, 1}}, {{1, 2, 3}});
    dibujo_vacio();
    Acopio_Cubica(b, r);
    EXPECT_EQ(r, "Terraplen =0.000          m3  0.00          m2\r\n"
                 "Desmonte  =50.000         m3  50.00         m2");
}

TEST_F(Acopio, LosRotulosVanJuntoALaPolilineaOALaEsquinaDelDibujo) {
    pon_punto(10, 50);
    pon_punto(30, 20);
    pon_punto(40, 60);
    pon_polilinea({1, 2, 3, 1});
    const std::string t = "Terraplen =1\r\nDesmonte  =2";
    Acopio_Rotula(t, 1, true);
    auto& D = Dibujo_Actual;
    ASSERT_EQ(D.TeX.NoTex, 3);
    EXPECT_EQ(D.Cp.Capas[D.Cp.nocap].Nombre, "Volumen Pol1");
    EXPECT_EQ(D.TeX.TeX[1].Text, "Volumen Acopio <Polilínea 1>");
    const double y[3] = {17, 14, 11};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(D.TeX.TeX[i + 1].X1, 10);
        EXPECT_EQ(D.TeX.TeX[i + 1].Y1, y[i]);
        EXPECT_EQ(D.TeX.TeX[i + 1].Alto, 2);
    }
    EXPECT_EQ(D.TeX.TeX[3].Text, "Desmonte  =2");
    const std::int32_t capas = D.Cp.nocap;
    Acopio_Rotula(t, 2, true);  // beyond the polylines: nothing, no layer
    EXPECT_EQ(D.TeX.NoTex, 3);
    EXPECT_EQ(D.Cp.nocap, capas);
}

TEST_F(Acopio, LaSeleccionTomaLosTriangulosDeCentroInteriorYRechazaLoAbierto) {
    for (int j = 0; j <= 2; ++j)
        for (int i = 0; i <= 2; ++i) pon_punto(i * 10, j * 10, 5);
    pon_triangulos({{1, 2, 5}, {1, 5, 4}, {2, 3, 6}, {2, 6, 5}, {4, 5, 8}, {4, 8, 7}, {5, 6, 9}, {5, 9, 8}});
    // The lower-left cell outlined, closed, and the same outline left open.
    pon_punto(-1, -1);
    pon_punto(11, -1);
    pon_punto(11, 11);
    pon_punto(-1, 11);
    pon_polilinea({10, 11, 12, 13, 10});
    pon_polilinea({10, 11, 12, 13});
    EXPECT_FALSE(Acopio_selecciona_Tri(1));
    const auto& S = Dibujo_Actual.Sel_Tri;
    ASSERT_EQ(S.n, 2);
    EXPECT_EQ(S.L[1], 0);
    EXPECT_EQ(S.L[2], 1);
    t_Acopio a;
    Acopio_Terr(a);
    EXPECT_EQ(a.n, 4);  // points 1, 2, 4, 5 renumbered 1..4
    EXPECT_EQ(a.V2[1], 2);
    EXPECT_EQ(a.V3[1], 4);
    EXPECT_TRUE(Acopio_selecciona_Tri(2));
    EXPECT_EQ(guion.llamadas.back().prompt, "La polilinea nº 2 no está cerrada ");
    EXPECT_TRUE(Acopio_selecciona_Tri(0));
    EXPECT_EQ(guion.llamadas.back().prompt, "No hay Polilineas");
}

}  // namespace
}  // namespace vlm::terreno
