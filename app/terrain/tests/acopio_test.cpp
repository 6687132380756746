// The stockpile's steps on small hand-made meshes: the selection, the
// cubage and its text, and the labels' places.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <sstream>

#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/servicios.h"
#include "app/core/servicios/terreno.h"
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

// A 40 x 40 grid at 5 m, each point moved up to 0.1 mm, at X 700 000: the
// fast build lays it out on the 0.1 mm lattice, and some slivers on its
// outline read the other way round in the points' doubles, overlapping a
// neighbour. The whole model as a stockpile 1 m above its base measures, in
// m3 and in m2, the area its outline encloses (its directed sides, Green's
// theorem): an overlap is not counted twice.
TEST_F(Acopio, UnaAstillaInvertidaEnDoblesNoCuentaDosVecesSuSuelo) {
    vlm::servicio_terreno().Parametros_Triangulacion_Pide = [](double& D, double& E, double, double, bool, bool& C,
                                                              std::int32_t&, double, std::int32_t, std::int32_t& Z0,
                                                              const std::string&) {
        D = 1000, E = 0, C = false, Z0 = 0;
    };
    constexpr int L = 40;
    constexpr double x0 = 700000, y0 = 4500000;
    std::mt19937 g(3);
    std::uniform_real_distribution<double> mueve(-1e-4, 1e-4);
    for (int i = 0; i < L; ++i)
        for (int j = 0; j < L; ++j) pon_punto(x0 + 5 * i + mueve(g), y0 + 5 * j + mueve(g), 100);
    Calcula_MDT(false, false);
    auto& D = Dibujo_Actual;
    const auto& P = D.Pt;
    const auto& T = D.Tr;
    ASSERT_GT(T.NoTri, 2 * (L - 1) * (L - 1) - 10);
    std::map<std::pair<std::int32_t, std::int32_t>, int> lados;
    for (std::int32_t t = 0; t <= T.NoTri; ++t) {
        const std::int32_t v[3] = {T.V1[t], T.V2[t], T.V3[t]};
        for (int k = 0; k < 3; ++k) ++lados[{v[k], v[(k + 1) % 3]}];
    }
    long double doble = 0;
    for (const auto& [l, n] : lados) {
        if (lados.count({l.second, l.first})) continue;
        const long double xa = P.X[l.first] - x0, ya = P.Y[l.first] - y0, xb = P.X[l.second] - x0,
                          yb = P.Y[l.second] - y0;
        doble += n * (xa * yb - xb * ya);
    }
    const double contorno = double(std::fabs(doble) / 2);
    D.Sel_Tri.n = T.NoTri + 1;
    D.Sel_Tri.L.ReDim(D.Sel_Tri.n);
    for (std::int32_t k = 1; k <= D.Sel_Tri.n; ++k) D.Sel_Tri.L[k] = k - 1;
    t_Acopio a;
    Acopio_Terr(a);
    ASSERT_EQ(a.ntri, T.NoTri + 1);
    a.Zb.ReDim(a.n);
    for (std::int32_t i = 1; i <= a.n; ++i) a.Zb[i] = a.Z[i] - 1;
    std::string r;
    Acopio_Cubica(a, r);
    ASSERT_EQ(r.rfind("Terraplen =", 0), 0u) << r;
    // The text as written, in the C locale's digits.
    std::istringstream lee(r.substr(11));
    lee.imbue(std::locale::classic());
    double m3 = 0, m2 = 0;
    std::string unidad;
    lee >> m3 >> unidad >> m2;
    ASSERT_EQ(unidad, "m3") << r;
    EXPECT_NEAR(m3, contorno, 0.0005) << r;
    EXPECT_NEAR(m2, contorno, 0.005) << r;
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
