// The model's edges and outline, point insertion and the searches, on small
// hand-made models checked for a valid mesh and against areas known from
// their geometry.
#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <map>
#include <random>
#include <set>

#include "app/core/entities/precondiciones.h"
#include "app/core/model/estado.h"
#include "app/terrain/bordes.h"
#include "app/terrain/delaunay.h"
#include "app/terrain/edicion_triangulos.h"
#include "app/terrain/localiza.h"
#include "app/terrain/mdt.h"
#include "app/terrain/medidas.h"
#include "app/terrain/tests/dibujo_prueba.h"
#include "platform/dialogs/dialogos_guion.h"
#include "vlm_test/support.h"

namespace vlm::terreno {
namespace {

using namespace prueba;
using vlm::platform::DialogosGuionados;
namespace resp = vlm::platform::resp;

class CalculosMDT : public ::testing::Test {
protected:
    vlm::test::FreshProfile perfil;
    DialogosGuionados guion;
    std::unique_ptr<DialogosGuionados::Instala> inst;
    void SetUp() override {
        dibujo_vacio();
        inst = std::make_unique<DialogosGuionados::Instala>(guion);
    }
    void TearDown() override {
        Reinicia_MDT();
        vlm::Servicios_Reinicia();
    }
    // An n x n grid of unit cells, two counter-clockwise triangles per cell,
    // leaving out the cells listed; points numbered row by row from 1.
    void malla(int n, const std::set<std::pair<int, int>>& huecos = {}) {
        for (int j = 0; j <= n; ++j)
            for (int i = 0; i <= n; ++i) pon_punto(i, j, 100 + i * 0.5 + j * 0.25);
        auto p = [n](int i, int j) { return j * (n + 1) + i + 1; };
        std::vector<std::array<std::int32_t, 3>> t;
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) {
                if (huecos.count({i, j})) continue;
                t.push_back({p(i, j), p(i + 1, j), p(i + 1, j + 1)});
                t.push_back({p(i, j), p(i + 1, j + 1), p(i, j + 1)});
            }
        pon_triangulos(t);
    }
    static double area_tri(std::int32_t t) {
        const auto& P = Dibujo_Actual.Pt;
        const auto& T = Dibujo_Actual.Tr;
        const auto a = std::size_t(T.V1[t]), b = std::size_t(T.V2[t]), c = std::size_t(T.V3[t]);
        return ((P.X[b] - P.X[a]) * (P.Y[c] - P.Y[a]) - (P.Y[b] - P.Y[a]) * (P.X[c] - P.X[a])) / 2;
    }
    static double area_total() {
        double s = 0;
        for (std::int32_t t = 0; t <= Dibujo_Actual.Tr.NoTri; ++t) s += area_tri(t);
        return s;
    }
    // Every triangle counter-clockwise with area, every edge used at most twice
    // and, when used twice, in opposite directions (no T-junction left open).
    static void malla_valida() {
        const auto& T = Dibujo_Actual.Tr;
        std::map<std::pair<int, int>, int> uso;
        for (std::int32_t t = 0; t <= T.NoTri; ++t) {
            EXPECT_GT(area_tri(t), 1e-12) << "triangle " << t;
            const int v[3] = {T.V1[t], T.V2[t], T.V3[t]};
            for (int k = 0; k < 3; ++k) ++uso[{v[k], v[(k + 1) % 3]}];
        }
        for (const auto& [e, n] : uso) {
            EXPECT_EQ(n, 1) << e.first << "-" << e.second;
        }
    }
};

TEST_F(CalculosMDT, ElPerimetroEsElAnilloExteriorAunqueUnHuecoVengaAntes) {
    // A hole of two cells inside a 4 x 4 grid; the triangle above it goes to
    // slot 0, so the first boundary edge in list order is the hole's.
    malla(4, {{1, 1}, {2, 1}});
    auto& T = Dibujo_Actual.Tr;
    for (std::int32_t t = 0; t <= T.NoTri; ++t)
        if (T.V1[t] == 12 && T.V2[t] == 13 && T.V3[t] == 18) {
            std::swap(T.V1[t], T.V1[0]);
            std::swap(T.V2[t], T.V2[0]);
            std::swap(T.V3[t], T.V3[0]);
        }
    ASSERT_EQ(T.V1[0], 12);
    MDT_Modificado();
    pon_polilinea({1, 2, 3}, -200);
    guion.respuestas.push_back(resp::OK);  // the old perimeter is given up
    Perimetro_MDT(false);
    auto& D = Dibujo_Actual;
    ASSERT_EQ(D.Cn.NoPoli, 2);
    EXPECT_EQ(D.Cn.Cn[1].Ver[0], 0);
    const auto& c = D.Cn.Cn[2];
    EXPECT_EQ(c.Ver[0], -200);
    EXPECT_EQ(D.Cp.Capas[D.Cp.nocap].Nombre, "MDT_Perimetro");
    EXPECT_EQ(c.Capa, D.Cp.nocap);
    std::vector<std::int32_t> r(c.Ver.vec().begin() + 1, c.Ver.vec().end());
    ASSERT_EQ(r.front(), r.back());
    // The outer square of side 4 (the border cells are all there), not the hole.
    EXPECT_NEAR(std::fabs(Area_Anillo(r)), 16.0, 1e-9);
    // Two rings: the outer border and the hole of two cells.
    std::vector<std::int32_t> todos;
    for (std::int32_t t = 0; t <= D.Tr.NoTri; ++t) todos.push_back(t);
    const auto anillos = Anillos_de_Borde(todos);
    ASSERT_EQ(anillos.size(), 2u);
    double suma = 0;
    for (const auto& a : anillos) suma += std::fabs(Area_Anillo(a));
    EXPECT_NEAR(suma - 2 * 2.0, area_total(), 1e-9);  // outer - hole = covered area
    EXPECT_EQ(guion.llamadas.back().prompt, "Polilínea de perímetro creada en la capa MDT_Perimetro");
}

TEST_F(CalculosMDT, ElPerimetroDeUnTrianguloYLaNegativaSinModelo) {
    pon_punto(0, 0);
    pon_punto(4, 0);
    pon_punto(0, 3);
    Perimetro_MDT(true);
    EXPECT_EQ(Dibujo_Actual.Cn.NoPoli, 0);  // no model yet
    ASSERT_FALSE(guion.llamadas.empty());
    EXPECT_EQ(guion.llamadas.back().prompt, "No hay mdt");
    pon_triangulos({{1, 2, 3}});  // NoTri 0: a model all the same
    Perimetro_MDT(true);
    ASSERT_EQ(Dibujo_Actual.Cn.NoPoli, 1);
    EXPECT_EQ(Dibujo_Actual.Cn.Cn[1].nVer, 4);
    // A question about an existing perimeter answered Cancel changes nothing.
    guion.respuestas.push_back(resp::Cancel);
    Perimetro_MDT(false);
    EXPECT_EQ(Dibujo_Actual.Cn.NoPoli, 1);
    EXPECT_NE(guion.llamadas.back().prompt.find("polilínea nº= 1 con 4 vertices"), std::string::npos);
}

TEST_F(CalculosMDT, LaListaDeAristasCuentaCadaLadoUnaVezEnOrdenDeTexto) {
    malla(5, {{2, 2}});
    std::int32_t n = 0;
    VArray<std::int32_t> r1, r2;
    MDT_Rectas_Optimizadas(n, r1, r2);
    // Euler on a mesh: 3T = 2E - B, with B the boundary edges (20 outer, 4 hole).
    const std::int32_t T = Dibujo_Actual.Tr.NoTri + 1;
    EXPECT_EQ(n, (3 * T + 24) / 2);
    EXPECT_EQ(r1.UBound(), n);
    std::set<std::pair<int, int>> vistos;
    for (std::int32_t k = 1; k <= n; ++k) {
        EXPECT_TRUE(vistos.insert({std::min(r1[k], r2[k]), std::max(r1[k], r2[k])}).second);
        if (k > 1) {
            const std::string a = std::to_string(r1[k - 1]) + "," + std::to_string(r2[k - 1]);
            const std::string b = std::to_string(r1[k]) + "," + std::to_string(r2[k]);
            EXPECT_LT(a, b);  // text order: "10,5" before "2,3"
        }
        EXPECT_LE(Dibujo_Actual.Pt.X[r1[k]], Dibujo_Actual.Pt.X[r2[k]]);
    }
    dibujo_vacio();
    MDT_Rectas_Optimizadas(n, r1, r2);
    EXPECT_EQ(n, 0);
    malla(1);
    MDT_Rectas_Optimizadas(n, r1, r2);
    EXPECT_EQ(n, 5);  // two triangles sharing one side
    // An emptied slot left by a deletion has no sides and no outline.
    auto& M = Dibujo_Actual.Tr;
    M.NoTri = 2;
    for (VArray<std::int32_t>* V : {&M.V1, &M.V2, &M.V3}) V->ReDimPreserve(2);
    M.V1[2] = M.V2[2] = M.V3[2] = 0;
    MDT_Modificado();
    MDT_Rectas_Optimizadas(n, r1, r2);
    EXPECT_EQ(n, 5);
    Perimetro_MDT(true);
    ASSERT_EQ(Dibujo_Actual.Cn.NoPoli, 1);
    EXPECT_EQ(Dibujo_Actual.Cn.Cn[1].nVer, 5);
}

TEST_F(CalculosMDT, InsertarUnPuntoDejaUnaMallaValida) {
    malla(3);
    const double area = area_total();
    const std::int32_t antes = Dibujo_Actual.Tr.NoTri;
    struct Caso {
        double x, y;
        int crecen;  // triangles added
    } casos[] = {
        {1.3, 1.6, 2},   // inside a triangle: 1 -> 3
        {2.5, 2.5, 2},   // on the diagonal of a cell: both triangles in two
        {1.5, 0.0, 1},   // on the border: the one triangle in two
        {2.0, 1.0, 0},   // on a vertex of the model: nothing
        {9.0, 9.0, 0},   // outside: nothing, the point stays
    };
    std::int32_t n = antes;
    for (const auto& c : casos) {
        std::int32_t p = -1;
        MDT_pto_inserta(p, c.x, c.y);
        n += c.crecen;
        EXPECT_EQ(Dibujo_Actual.Tr.NoTri, n) << c.x << "," << c.y;
        EXPECT_EQ(p, Dibujo_Actual.Pt.nPtos);
        EXPECT_EQ(Dibujo_Actual.Pt.Codigo[p], "I");
        malla_valida();
        EXPECT_NEAR(area_total(), area, 1e-9);
    }
    // The inserted point took the plane's height (100 + x/2 + y/4).
    EXPECT_NEAR(Dibujo_Actual.Pt.z[Dibujo_Actual.Pt.nPtos - 4], 100 + 1.3 * 0.5 + 1.6 * 0.25, 1e-9);
    // An existing vertex of the model inserted again: nothing changes.
    std::int32_t v = 6;
    MDT_pto_inserta(v, 0, 0);
    EXPECT_EQ(Dibujo_Actual.Tr.NoTri, n);
}

// Two triangles at UTM size on either side of a-b (3 m east, 1 m north):
// a b c to its left, a d b to its right, over z = 100 + x + 2 y (local). A
// point inserted a hair from a-b or from a corner goes where the 0.1 mm
// lattice puts it, so every triangle keeps its turn on that lattice and no
// side is used twice one way. Lattice positions worked by hand.
TEST_F(CalculosMDT, InsertarUnPuntoLoSituaEnLaMallaDelModelo) {
    constexpr double x0 = 700000, y0 = 4500000;
    struct Caso {
        const char* nombre;
        double x, y;
        int triangulos;  // NoTri after
    } casos[] = {
        // 15000.6, 5000.3: left of a-b in doubles, (15001, 5000) right of it on the lattice.
        {"across a-b on the lattice", 1.50006, 0.50003, 3},
        // 15000.4, 5000.2: left in doubles, (15000, 5000) on a-b on the lattice.
        {"on a-b on the lattice", 1.50004, 0.50002, 3},
        // (0.3, 0.4) lattice units from a, inside a b c in doubles.
        {"on corner a on the lattice", 0.00003, 0.00004, 1},
        {"inside a b c", 1.0, 1.0, 3},
        {"inside a d b", 2.0, 0.1, 3},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        dibujo_vacio();
        const auto z = [&](double x, double y) { return 100 + (x - x0) + 2 * (y - y0); };
        for (const auto& [x, y] : std::vector<std::pair<double, double>>{{0, 0}, {3, 1}, {0, 2}, {3, -1}})
            pon_punto(x0 + x, y0 + y, z(x0 + x, y0 + y));
        pon_triangulos({{1, 2, 3}, {1, 4, 2}});
        std::int32_t p = -1;
        MDT_pto_inserta(p, x0 + c.x, y0 + c.y);
        const auto& P = Dibujo_Actual.Pt;
        const auto& T = Dibujo_Actual.Tr;
        EXPECT_EQ(T.NoTri, c.triangulos);
        std::map<std::pair<int, int>, int> uso;
        for (std::int32_t t = 0; t <= T.NoTri; ++t) {
            const std::int32_t v[3] = {T.V1[t], T.V2[t], T.V3[t]};
            EXPECT_EQ(orienta_01mm(P.X[v[0]], P.Y[v[0]], P.X[v[1]], P.Y[v[1]], P.X[v[2]], P.Y[v[2]]), 1)
                << "triangle " << v[0] << " " << v[1] << " " << v[2];
            for (int k = 0; k < 3; ++k) ++uso[{v[k], v[(k + 1) % 3]}];
        }
        for (const auto& [e, n] : uso) EXPECT_EQ(n, 1) << e.first << "-" << e.second;
        // The plane's height, to the millimetre Cota_en_Triangulo snaps to near a side.
        if (c.triangulos > 1) {
            EXPECT_NEAR(P.z[p], z(x0 + c.x, y0 + c.y), 1e-3);
        }
    }
}

// The same two triangles (a b c, a d b: the quadrilateral a d b c of 6 m2)
// at the origin, at UTM size and at UTM size with the survey's many
// decimals, so the corners lie off the 0.1 mm lattice. A point inserted,
// new or one the drawing holds, keeps its coordinates as typed, bit for bit
// (only the model decides on the lattice where it goes), and the model's
// plan area stays the quadrilateral's.
TEST_F(CalculosMDT, InsertarUnPuntoNoMueveElPuntoYConservaElArea) {
    const std::pair<double, double> origenes[] = {{0, 0}, {700000, 4500000}, {700000.123456789, 4500000.987654321}};
    const std::pair<double, double> sitios[] = {
        {1.50006, 0.50003}, {1.50004, 0.50002}, {1.5, 0.5}, {0.00003, 0.00004}, {1.0, 1.0}, {2.0, 0.1}, {1e-9, 1e-9}};
    for (const auto& [x0, y0] : origenes)
        for (const auto& [dx, dy] : sitios)
            for (const bool existe : {false, true}) {
                SCOPED_TRACE(testing::Message() << std::setprecision(17) << x0 << " + " << dx << ", " << y0 << " + "
                                                << dy << (existe ? ", a point of the drawing" : ", a new point"));
                dibujo_vacio();
                for (const auto& [x, y] : std::vector<std::pair<double, double>>{{0, 0}, {3, 1}, {0, 2}, {3, -1}})
                    pon_punto(x0 + x, y0 + y, 100);
                pon_triangulos({{1, 2, 3}, {1, 4, 2}});
                const double X = x0 + dx, Y = y0 + dy;
                std::int32_t p = existe ? pon_punto(X, Y, 7) : -1;
                MDT_pto_inserta(p, X, Y);
                const auto& P = Dibujo_Actual.Pt;
                const auto& T = Dibujo_Actual.Tr;
                ASSERT_EQ(p, 5);
                EXPECT_EQ(P.X[p], X);
                EXPECT_EQ(P.Y[p], Y);
                double area = 0;
                for (std::int32_t t = 0; t <= T.NoTri; ++t) {
                    double a2 = 0, a3 = 0;
                    Areas_Triangulo(t, a2, a3);
                    area += a2;
                }
                EXPECT_NEAR(area, 6, 1e-6);
            }
}

TEST_F(CalculosMDT, UnModeloDeUnTrianguloSeBuscaYSeEdita) {
    pon_punto(0, 0, 10);
    pon_punto(4, 0, 10);
    pon_punto(0, 4, 14);
    pon_punto(1, 1, 0);
    pon_triangulos({{1, 2, 3}});
    EXPECT_TRUE(MDT_Existe());
    Malla_Inicio = 0;
    EXPECT_EQ(MDT_tocado1(1, 1, 10), 0);
    EXPECT_EQ(MDT_tocado1(5, 5, 10), -1);  // not found is -1, never slot 0
    Triangulo_Hallado = 7;
    Triangulo_cercano1(1, 1);
    EXPECT_EQ(Triangulo_Hallado, 0);
    Triangulo_cercano1(-1, 1);
    EXPECT_EQ(Triangulo_Hallado, -1);
    pon_polilinea({4, 1});
    MDT_Pol_Proyecta(1);
    EXPECT_NEAR(Dibujo_Actual.Pt.z[4], 11, 1e-9);
    EXPECT_EQ(Dibujo_Actual.Pt.z[1], 10);
    std::int32_t p = 4;
    MDT_pto_inserta(p, 0, 0);
    EXPECT_EQ(Dibujo_Actual.Tr.NoTri, 2);
    // The emptied slot of an empty drawing is no model.
    dibujo_vacio();
    Dibujo_Actual.Tr.NoTri = 0;
    EXPECT_FALSE(MDT_Existe());
}

TEST_F(CalculosMDT, CrearTrianguloCompruebaSusVertices) {
    for (int i = 0; i < 5; ++i) pon_punto(i, i * i);
    MDT_crear_triangulo(1, 2, 0, true);
    ASSERT_FALSE(guion.llamadas.empty());
    EXPECT_EQ(guion.llamadas.back().prompt, "El vertice3= 0 no es válido tiene que ser un nº entero entre 1 y5");
    MDT_crear_triangulo(5, 2, 5, true);
    EXPECT_EQ(guion.llamadas.back().prompt, "No puede haber puntos repetidos");
    EXPECT_FALSE(MDT_Existe());
    MDT_crear_triangulo(1, 2, 3, true);
    EXPECT_EQ(Dibujo_Actual.Tr.NoTri, 0);  // the first triangle takes slot 0
    EXPECT_EQ(Dibujo_Actual.Tr.V3[0], 3);
    MDT_crear_triangulo(2, 4, 3, true);
    EXPECT_EQ(Dibujo_Actual.Tr.NoTri, 1);
    EXPECT_EQ(Dibujo_Actual.Tri.DibujarTrianulos, 1);
    EXPECT_EQ(Dibujo_Actual.Tri.EstiloCurvas, 1);
}

TEST_F(CalculosMDT, LaBusquedaConIndiceIgualaALaBusquedaUnoAUno) {
    std::mt19937 g(7);
    std::uniform_real_distribution<double> u(0, 100);
    malla(12);
    MDT_Ordena();
    const auto& P = Dibujo_Actual.Pt;
    const auto& T = Dibujo_Actual.Tr;
    for (int k = 0; k < 300; ++k) {
        // Scaled to the grid of 12.
        const double x = u(g) * 0.12, y = u(g) * 0.12;
        std::int32_t uno = -1;
        for (std::int32_t t = 0; t <= T.NoTri && uno < 0; ++t) {
            const auto a = T.V1[t], b = T.V2[t], c = T.V3[t];
            auto o = [&](std::int32_t p, std::int32_t q) {
                return (P.X[q] - P.X[p]) * (y - P.Y[p]) - (P.Y[q] - P.Y[p]) * (x - P.X[p]);
            };
            if (o(a, b) >= 0 && o(b, c) >= 0 && o(c, a) >= 0) uno = t;
        }
        Malla_Inicio = 0;
        EXPECT_EQ(MDT_tocado1(x, y, 2), uno) << x << "," << y;
    }
}

}  // namespace
}  // namespace vlm::terreno
