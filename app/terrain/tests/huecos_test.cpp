// Gaps and outlines of the terrain model: edge pairing, the empty-triangle
// search, the filling of holes and the outline of the selected triangles.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <locale>
#include <memory>
#include <sstream>
#include <set>

#include "app/core/model/estado.h"
#include "app/core/servicios/servicios.h"
#include "app/terrain/huecos.h"
#include "app/terrain/tests/dibujo_prueba.h"
#include "libs/Vlm4_Sis/servicio_guionado.h"
#include "vlm_test/programa.h"
#include "vlm_test/support.h"

namespace vlm::terreno {
namespace {

using namespace prueba;
using Triple = std::array<std::int32_t, 3>;

class Huecos : public ::testing::Test {
protected:
    vlm::test::FreshProfile perfil;
    vlm::Servicio_Guionado guion;
    std::unique_ptr<vlm::Servicio_Guionado::Instala> inst;
    void SetUp() override {
        dibujo_vacio();
        inst = std::make_unique<vlm::Servicio_Guionado::Instala>(guion);
    }
    void TearDown() override {
        inst.reset();
        Reinicia_MDT();
        vlm::Servicios_Reinicia();
    }
    // A grid of n x n points 10 m apart; its squares split by one diagonal.
    // Point (i, j) is 1 + i + n j.
    static std::vector<Triple> rejilla(int n, double z = 5) {
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) pon_punto(10.0 * i, 10.0 * j, z + i * 0.5 + j * 0.25);
        std::vector<Triple> t;
        for (int j = 0; j + 1 < n; ++j)
            for (int i = 0; i + 1 < n; ++i) {
                const int a = 1 + i + n * j, b = a + 1, c = a + n, d = c + 1;
                t.push_back({a, b, d});
                t.push_back({a, d, c});
            }
        return t;
    }
    std::set<Triple> modelo() const {
        const auto& Tr = Dibujo_Actual.Tr;
        std::set<Triple> s;
        for (std::int32_t i = 0; i <= Tr.NoTri; ++i) {
            Triple t{Tr.V1[i], Tr.V2[i], Tr.V3[i]};
            if (t[0] < 1 || t[1] < 1 || t[2] < 1) continue;
            std::sort(t.begin(), t.end());
            s.insert(t);
        }
        return s;
    }
    bool visto(const std::string& t) const {
        for (const auto& l : guion.cajas.llamadas)
            if (l.prompt.find(t) != std::string::npos) return true;
        return false;
    }
};

TEST_F(Huecos, LasAristasRepetidasSeEmparejanPorOrdenDeAparicion) {
    for (int i = 0; i < 6; ++i) pon_punto(i, 0);
    // (1,2) three times: the third stays unpaired; (3,4) twice: paired.
    const std::vector<Arista> e = {{1, 2}, {3, 4}, {1, 2}, {2, 5}, {1, 2}, {3, 4}, {1, 6}};
    std::vector<char> par;
    const auto libres = Aristas_sin_pareja(e, 6, &par);
    EXPECT_EQ(libres, (std::vector<std::int32_t>{3, 4, 6}));
    EXPECT_EQ(par, (std::vector<char>{1, 1, 1, 0, 0, 1, 0}));
}

TEST_F(Huecos, UnTrianguloQueFaltaSeEncuentraSinTocarLasDescripciones) {
    auto t = rejilla(3);
    const Triple quitado = t[4];  // an inner triangle with its three neighbours present
    t.erase(t.begin() + 4);
    pon_triangulos(t);
    auto& P = Dibujo_Actual.Pt;
    P.Inform[1] = "pozo de registro";
    P.Inform[5] = "arqueta";
    MDT_busca_tri_vacio(-1);
    auto s = modelo();
    Triple q = quitado;
    std::sort(q.begin(), q.end());
    EXPECT_EQ(s.size(), 8u);
    EXPECT_TRUE(s.count(q));
    EXPECT_TRUE(visto("Se han encontrado 1 triángulos vacios en el MDT"));
    // The user's descriptions are never used as markers.
    EXPECT_EQ(P.Inform[1], "pozo de registro");
    EXPECT_EQ(P.Inform[5], "arqueta");
    EXPECT_EQ(P.Inform[2], "");
}

TEST_F(Huecos, UnHuecoTriangularConUnVerticeDentroNoSeCierra) {
    // The gap A-B-C holds an island triangle D-E-F: its corner D lies inside.
    const std::int32_t A = pon_punto(0, 0), B = pon_punto(20, 0), C = pon_punto(10, 20);
    const std::int32_t X = pon_punto(10, -10), Y = pon_punto(25, 15), Z = pon_punto(-5, 15);
    const std::int32_t D = pon_punto(9, 5), E = pon_punto(11, 5), F = pon_punto(10, 7);
    pon_triangulos({{A, B, X}, {B, C, Y}, {C, A, Z}, {D, E, F}});
    MDT_busca_tri_vacio(-1);
    EXPECT_EQ(modelo().size(), 4u);
    EXPECT_TRUE(visto("No hemos encontrado triángulos vacios con los criterios dados"));
    EXPECT_EQ(Dibujo_Actual.Cn.NoPoli, 0);
}

TEST_F(Huecos, UnModeloSinHuecosNoCambia) {
    auto t = rejilla(3);
    pon_triangulos(t);
    MDT_busca_tri_vacio(-1);
    EXPECT_EQ(modelo().size(), 8u);
    EXPECT_TRUE(visto("No hemos encontrado triángulos vacios con los criterios dados"));
    // Placeholder slots and removal marks are no triangles: nothing to fill.
    t.push_back({0, 0, 0});
    t.push_back({-1, -1, -1});
    pon_triangulos(t);
    MDT_perimetros_internos_vacios();
    MDT_busca_tri_vacio(0);
    EXPECT_EQ(modelo().size(), 8u);
    Dibujo_Actual.Tr.NoTri = 0;
    guion.cajas.llamadas.clear();
    MDT_busca_tri_vacio(-1);
    EXPECT_TRUE(visto("No hay MDT"));
}

TEST_F(Huecos, LosHuecosSeRellenanSeaCualSeaElOrdenYNoQuedaPolilinea) {
    // 5 x 5 grid (32 triangles); the square between points 7, 8, 12, 13 and
    // the one between 13, 14, 18, 19 go: two holes touching at point 13.
    for (const bool hueco_primero : {false, true}) {
        SCOPED_TRACE(hueco_primero);
        dibujo_vacio();
        auto t = rejilla(5);
        std::vector<Triple> sin;
        std::vector<Triple> vecinos;
        for (const auto& x : t) {
            const std::set<std::int32_t> v(x.begin(), x.end());
            const bool en_hueco = (v.count(7) && v.count(13) && (v.count(8) || v.count(12))) ||
                                  (v.count(13) && v.count(19) && (v.count(14) || v.count(18)));
            if (en_hueco) continue;
            // Triangles touching the first hole first: its edges come first.
            (hueco_primero && (v.count(7) || v.count(8) || v.count(12)) ? vecinos : sin).push_back(x);
        }
        vecinos.insert(vecinos.end(), sin.begin(), sin.end());
        ASSERT_EQ(vecinos.size(), 28u);
        pon_triangulos(vecinos);
        const std::int32_t polilineas = Dibujo_Actual.Cn.NoPoli;
        MDT_perimetros_internos_vacios();
        EXPECT_EQ(Dibujo_Actual.Cn.NoPoli, polilineas);
        const auto s = modelo();
        EXPECT_EQ(s.size(), 32u);
        // Every inner edge is now shared by two triangles.
        std::vector<std::int32_t> todos;
        for (std::int32_t i = 0; i <= Dibujo_Actual.Tr.NoTri; ++i) todos.push_back(i);
        EXPECT_EQ(Aristas_sin_pareja(Aristas_de(todos), Dibujo_Actual.Pt.nPtos).size(), 16u);
    }
}

TEST_F(Huecos, UnHuecoAlrededorDeUnaIslaSeDejaYElRestoSigue) {
    // 9 x 9 grid: a ring of squares around the centre square removed (an
    // island of two triangles inside a hole), and a separate square hole.
    auto t = rejilla(9);
    std::vector<Triple> k;
    for (const auto& x : t) {
        const std::int32_t m = *std::min_element(x.begin(), x.end()) - 1;
        const int i = m % 9, j = m / 9;
        const bool anillo = i >= 2 && i <= 4 && j >= 2 && j <= 4 && !(i == 3 && j == 3);
        const bool otro = i == 6 && j == 6;
        if (!anillo && !otro) k.push_back(x);
    }
    pon_triangulos(k);
    const std::size_t antes = modelo().size();
    MDT_perimetros_internos_vacios();
    EXPECT_EQ(Dibujo_Actual.Cn.NoPoli, 0);
    // Only the lone square hole is filled (two triangles).
    EXPECT_EQ(modelo().size(), antes + 2);
}

// The rings of the border edges against shapely's union of the triangles:
// the exterior and every interior, by area.
TEST_F(Huecos, LosAnillosDelBordeSonLosDeLaUnionDeLosTriangulos) {
    auto t = rejilla(9);
    std::vector<Triple> k;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const std::int32_t m = *std::min_element(t[i].begin(), t[i].end()) - 1;
        const int x = m % 9, y = m / 9;
        const bool hueco = (x == 2 && y == 2) || (x == 3 && y == 3) || (x == 5 && y >= 4 && y <= 6 && i % 2 == 0) ||
                           (x == 1 && y == 6);
        if (!hueco) k.push_back(t[i]);
    }
    pon_triangulos(k);
    std::vector<std::int32_t> todos;
    for (std::int32_t i = 0; i <= Dibujo_Actual.Tr.NoTri; ++i) todos.push_back(i);
    const auto aristas = Aristas_de(todos);
    std::vector<Arista> borde;
    for (const std::int32_t i : Aristas_sin_pareja(aristas, Dibujo_Actual.Pt.nPtos)) borde.push_back(aristas[std::size_t(i)]);
    std::vector<double> areas;
    for (const auto& a : Anillos_de(borde, Dibujo_Actual.Pt.nPtos)) {
        EXPECT_EQ(a.front(), a.back());
        areas.push_back(std::fabs(Area_Anillo(a)));
    }
    std::sort(areas.begin(), areas.end());
    std::string py = "from shapely.geometry import Polygon; from shapely.ops import unary_union; T=[";
    const auto& P = Dibujo_Actual.Pt;
    for (const auto& x : k) {
        py += "Polygon([";
        for (const std::int32_t v : x) py += "(" + std::to_string(int(P.X[v])) + "," + std::to_string(int(P.Y[v])) + "),";
        py += "]),";
    }
    py += "]; u=unary_union(T); a=sorted([Polygon(u.exterior).area]+[Polygon(r).area for r in u.interiors]); "
          "print(' '.join('%.6f' % v for v in a))";
    const auto hecho = vlm::test::ejecuta({"/usr/bin/python3", "-c", py});
    ASSERT_EQ(hecho.estado, 0) << hecho.salida;
    const std::string salida = hecho.salida;
    std::istringstream r(salida);
    r.imbue(std::locale::classic());
    std::vector<double> ref;
    for (double v; r >> v;) ref.push_back(v);
    ASSERT_EQ(ref.size(), areas.size()) << salida;
    for (std::size_t i = 0; i < ref.size(); ++i) EXPECT_NEAR(areas[i], ref[i], 1e-9) << i;
}

TEST_F(Huecos, ElPerimetroDeLosTriangulosSeleccionados) {
    auto t = rejilla(3);
    pon_triangulos(t);
    auto& S = Dibujo_Actual.Sel_Tri;
    // One triangle (a, b, c), a < b < c: the polyline a, c, b, a.
    S.n = 1;
    S.L.ReDim(1);
    S.L[1] = 0;
    const Triple t0 = t[0];
    Perimetro_MDT_Sel(0);
    const auto& C = Dibujo_Actual.Cn;
    ASSERT_EQ(C.NoPoli, 1);
    std::vector<std::int32_t> v(C.Cn[1].Ver.begin() + 1, C.Cn[1].Ver.end());
    Triple o = t0;
    std::sort(o.begin(), o.end());
    EXPECT_EQ(v, (std::vector<std::int32_t>{o[0], o[2], o[1], o[0]}));
    const auto& Cp = Dibujo_Actual.Cp;
    EXPECT_EQ(Cp.Capas[Cp.nocap].Nombre, "Perimetro_1");
    EXPECT_EQ(C.Cn[1].Capa, Cp.nocap);
    EXPECT_TRUE(visto("Polilínea de perímetro creada en la capa Perimetro_1"));
    // Two triangles sharing a side: four corners and the first again.
    S.n = 2;
    S.L.ReDim(2);
    S.L[1] = 0, S.L[2] = 1;
    Perimetro_MDT_Sel(-1);
    ASSERT_EQ(C.NoPoli, 2);
    EXPECT_EQ(C.Cn[2].nVer, 5);
    EXPECT_EQ(C.Cn[2].Ver[1], C.Cn[2].Ver[5]);
    // Nothing selected: the message and nothing created.
    S.n = 0;
    guion.cajas.llamadas.clear();
    Perimetro_MDT_Sel(0);
    EXPECT_TRUE(visto("No hay triangulos seleccionados "));
    EXPECT_EQ(C.NoPoli, 2);
}

TEST_F(Huecos, TrianguloEnPolilinea) {
    auto t = rejilla(3);
    pon_triangulos(t);
    const std::int32_t dentro = pon_polilinea({1, 3, 9, 7, 1});
    const std::int32_t a = pon_punto(100, 100), b = pon_punto(110, 100), c = pon_punto(110, 110);
    const std::int32_t fuera = pon_polilinea({a, b, c, a});
    EXPECT_EQ(Tri_en_Pol(dentro), -1);
    EXPECT_EQ(Tri_en_Pol(fuera), 0);
    bool existe = false;
    Tri_mira_si_existe(t[3][2], t[3][0], t[3][1], existe);
    EXPECT_TRUE(existe);
    Tri_mira_si_existe(1, 2, 9, existe);
    EXPECT_FALSE(existe);
}

}  // namespace
}  // namespace vlm::terreno
