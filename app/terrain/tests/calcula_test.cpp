// The fast build end to end, and the choice of method.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <numeric>

#include <random>
#include <set>
#include <thread>

#include "app/core/model/estado.h"
#include "app/core/model/limpieza.h"
#include "app/core/servicios/vista.h"
#include "app/terrain/delaunay.h"
#include "app/terrain/interno.h"
#include "app/terrain/mdt.h"
#include "app/terrain/medidas.h"
#include "app/terrain/volumen_dos_mdt.h"
#include "app/terrain/tests/dibujo_prueba.h"
#include "common/errores.h"
#include "common/informes_dados.h"
#include "common/registro.h"
#include "libs/Vlm4_Geo/predicados.h"
#include "libs/Vlm4_Trilat/c_curvado1.h"
#include "libs/Vlm4_Trilat/entorno.h"
#include "platform/dialogs/dialogos_guion.h"
#include "platform/gdi/gdi.h"
#include "platform/progress/progreso.h"
#include "vlm_test/support.h"

namespace vlm::terreno {
namespace {

using namespace prueba;
using vlm::platform::DialogosGuionados;
namespace resp = vlm::platform::resp;

class Construccion : public ::testing::Test {
protected:
    vlm::test::FreshProfile perfil;
    DialogosGuionados guion;
    std::unique_ptr<DialogosGuionados::Instala> inst;
    double lado = 1000, equi = 0;
    bool cancela = false;
    int clasicas = 0;

    void SetUp() override {
        dibujo_vacio();
        inst = std::make_unique<DialogosGuionados::Instala>(guion);
        instala_servicios();
    }
    // The parameters dialog answers with the fixture's values.
    void instala_servicios() {
        vlm::servicio_terreno().Parametros_Triangulacion_Pide = [this](double& D, double& E, double, double, bool, bool& C,
                                                               std::int32_t&, double, std::int32_t,
                                                               std::int32_t& Z0, const std::string&) {
            D = lado;
            E = equi;
            C = cancela;
            Z0 = 0;
        };
        vlm::servicio_terreno().Calcula_MDT2 = [this](bool, bool) { ++clasicas; };
    }
    void TearDown() override {
        Reinicia_MDT();
        vlm::Servicios_Reinicia();
    }

    // The model of an L x L grid of 5 m from (x0, y0) on the plane `plano`,
    // each point moved up to 0.1 mm at random (always the same way): slivers
    // thinner than the model's lattice, some that read inverted in doubles.
    static void modelo_de_astillas(int L, double x0, double y0, const std::function<double(double, double)>& plano) {
        std::mt19937 g(3);
        std::uniform_real_distribution<double> mueve(-1e-4, 1e-4);
        for (int i = 0; i < L; ++i)
            for (int j = 0; j < L; ++j) {
                const double x = x0 + 5 * i + mueve(g), y = y0 + 5 * j + mueve(g);
                pon_punto(x, y, plano(x, y));
            }
        Calcula_MDT(false, false);
    }
    void modelo_previo() { pon_triangulos({{1, 2, 3}, {1, 3, 2}}); }
    // Two contours of that model, an index one at 5 and a fine one at 4.
    static void curvas_previas() {
        auto& c = Dibujo_Actual.Cv;
        c.NoCurvas = 2;
        c.Cv.ReDim(2);
        for (std::int32_t k = 1; k <= 2; ++k) {
            auto& l = c.Cv[static_cast<std::size_t>(k)];
            for (const double x : {10.0, 20.0, 30.0}) l.Ver.push_back({x, 10.0 * k, 6.0 - k});
            l.nVer = 3;
            l.Maest = k == 1 ? VTrue : VFalse;
        }
    }
};

TEST_F(Construccion, DosPuntosNoSeTriangulan) {
    pon_punto(0, 0);
    pon_punto(1, 1);
    Calcula_MDT(true, true);
    ASSERT_EQ(guion.llamadas.size(), 1u);
    EXPECT_EQ(guion.llamadas[0].prompt, "No hay puntos para triangular");
    EXPECT_EQ(guion.llamadas[0].title, "Triangulacion:");
}

// A count past the ends of the corner arrays (a model the repair has not
// seen yet): the slots they hold are sorted, nothing is read beyond them.
TEST_F(Construccion, OrdenarUnModeloDeArraysCortos) {
    for (int i = 0; i < 4; ++i) pon_punto(10 - i, 0, 1);
    auto& Tr = Dibujo_Actual.Tr;
    Tr.V1.ReDim(1), Tr.V2.ReDim(1), Tr.V3.ReDim(1);
    Tr.V1[0] = 1, Tr.V2[0] = 2, Tr.V3[0] = 3;  // mean X 9
    Tr.V1[1] = 2, Tr.V2[1] = 3, Tr.V3[1] = 4;  // mean X 8
    Tr.NoTri = 5;
    EXPECT_TRUE(MDT_Ordena_X(Dibujo_Actual.Pt.z, true, true));
    EXPECT_EQ(Tr.V1.vec(), (std::vector<std::int32_t>{2, 1}));
    EXPECT_EQ(Tr.V3.vec(), (std::vector<std::int32_t>{4, 3}));
}

// Runs of triangles with the same mean X, of every length from none to
// hundreds (pairs most of all, as on coordinates given to the millimetre),
// in any order and on any count of threads: the model comes out in the
// drawing order worked out here, equal means by their corners, then as
// named, then in the order they came.
TEST_F(Construccion, LosEmpatesSeOrdenanIgualEnCualquierNumeroDeHilos) {
    // A small model and one past the size the sort spreads in buckets.
    for (const int triangulos : {5000, 300000}) {
        SCOPED_TRACE(triangulos);
        dibujo_vacio();
        instala_servicios();
        const int puntos = triangulos / 8;
        for (int i = 0; i < puntos; ++i) pon_punto(i % (puntos * 5 / 6), 0, 1);  // whole X, some twice
        std::mt19937 g(5);
        std::vector<std::array<std::int32_t, 3>> base;
        const auto punto = [&] { return std::int32_t(1 + g() % std::uint32_t(puntos)); };
        for (int k = 0; k < triangulos; ++k) {
            const std::int32_t a = punto(), b = punto();
            base.push_back({a, b, punto()});
            if (k % 9 == 0) base.push_back({b, a, base.back()[2]});  // the same corners named otherwise
            if (k % 13 == 0) base.push_back(base.back());            // the very same triangle
        }
        const auto& X = Dibujo_Actual.Pt.X;
        auto esperado = base;
        std::stable_sort(esperado.begin(), esperado.end(),
                         [&](const auto& a, const auto& b) { return antes_en_el_dibujo(a, b, X); });
        std::size_t pares = 0;
        for (std::size_t k = 1; k + 1 < esperado.size(); ++k) {
            const auto m = [&](std::size_t i) { return X[esperado[i][0]] + X[esperado[i][1]] + X[esperado[i][2]]; };
            pares += m(k) == m(k - 1) && m(k) != m(k + 1) && (k < 2 || m(k - 2) != m(k));
        }
        ASSERT_GT(pares, 100u);
        auto& Tr = Dibujo_Actual.Tr;
        for (int hilos : {1, 2, 3, 7, 16}) {
            SCOPED_TRACE(hilos);
            reparto() = {hilos, 0, 0};
            Tr.NoTri = std::int32_t(base.size()) - 1;
            Tr.V1.ReDim(Tr.NoTri), Tr.V2.ReDim(Tr.NoTri), Tr.V3.ReDim(Tr.NoTri);
            for (std::size_t k = 0; k < base.size(); ++k)
                Tr.V1[k] = base[k][0], Tr.V2[k] = base[k][1], Tr.V3[k] = base[k][2];
            EXPECT_TRUE(MDT_Ordena_X(Dibujo_Actual.Pt.z, true));
            std::vector<std::array<std::int32_t, 3>> sale;
            for (std::size_t k = 0; k < base.size(); ++k) sale.push_back({Tr.V1[k], Tr.V2[k], Tr.V3[k]});
            EXPECT_EQ(sale == esperado, true);
        }
        reparto() = {};
    }
}

// Arrays longer than the count (slots a pack left behind): the counted
// slots are sorted, those past them keep what they held, in every array.
TEST_F(Construccion, OrdenarUnModeloDeArraysLargosDejaLoQueSigue) {
    for (int i = 0; i < 4; ++i) pon_punto(10 - i, 0, 1);
    auto& Tr = Dibujo_Actual.Tr;
    Tr.V1.vec() = {1, 2, 7, 8};  // mean X 9, then 8; then two slots past the count
    Tr.V2.vec() = {2, 3, 9, 9};
    Tr.V3.vec() = {3, 4, 5, 6};
    Tr.NoTri = 1;
    for (bool aparte : {false, true}) {
        EXPECT_TRUE(MDT_Ordena_X(Dibujo_Actual.Pt.z, true, aparte));
        EXPECT_EQ(Tr.V1.vec(), (std::vector<std::int32_t>{2, 1, 7, 8})) << aparte;
        EXPECT_EQ(Tr.V2.vec(), (std::vector<std::int32_t>{3, 2, 9, 9})) << aparte;
        EXPECT_EQ(Tr.V3.vec(), (std::vector<std::int32_t>{4, 3, 5, 6})) << aparte;
        std::swap(Tr.V1[0], Tr.V1[1]), std::swap(Tr.V2[0], Tr.V2[1]), std::swap(Tr.V3[0], Tr.V3[1]);
    }
}

TEST_F(Construccion, PocosPuntosTrasRepetidosCancelarYExtensionGuardanElModelo) {
    for (auto [x, y] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {0.0, 10.0}, {10.0, 10.0}, {0.0, 0.0005}, {10.0, 10.0004}})
        pon_punto(x, y);
    modelo_previo();
    const auto antes = Dibujo_Actual.Tr;
    Calcula_MDT(false, false);
    EXPECT_EQ(Dibujo_Actual.Tr, antes);
    EXPECT_EQ(Estado_Triangulacion, 0);
    ASSERT_FALSE(guion.llamadas.empty());
    EXPECT_EQ(guion.llamadas.back().prompt, "No hay puntos para triangular");

    pon_punto(5, 5);
    cancela = true;
    Calcula_MDT(true, false);
    EXPECT_EQ(Dibujo_Actual.Tr, antes);
    EXPECT_EQ(Estado_Triangulacion, 0);

    cancela = false;
    pon_punto(110000, 5);  // beyond what the exact core takes
    guion.llamadas.clear();
    Calcula_MDT(true, false);
    EXPECT_EQ(Dibujo_Actual.Tr, antes);
    ASSERT_EQ(guion.llamadas.size(), 1u);
    EXPECT_NE(guion.llamadas[0].prompt.find("Dimensiones del dibujo muy grandes:"), std::string::npos);
    // The extent and the limit written alike: the limit is 2^30 - 1 tenths
    // of a millimetre.
    EXPECT_NE(guion.llamadas[0].prompt.find("X: 110000.000 m   Y: 10.000 m"), std::string::npos)
        << guion.llamadas[0].prompt;
    EXPECT_NE(guion.llamadas[0].prompt.find("(el método rápido admite hasta 107374.182 m)"), std::string::npos)
        << guion.llamadas[0].prompt;
}

// Points inside a square perimeter with a square island, a break line
// across: triangles only between them, the break line's pieces are sides.
TEST_F(Construccion, PerimetroIslaYLineaDeRotura) {
    pon_nube(uniforme(2000, 41, 100, 0, 0));
    const auto p1 = pon_punto(10, 10), p2 = pon_punto(90, 10), p3 = pon_punto(90, 90), p4 = pon_punto(10, 90);
    const auto i1 = pon_punto(40, 40), i2 = pon_punto(60, 40), i3 = pon_punto(60, 60), i4 = pon_punto(40, 60);
    const auto r1 = pon_punto(12.5, 80.25), r2 = pon_punto(87.5, 81.75);
    pon_polilinea({i1, i2, i3, i4, i1}, -100);
    pon_polilinea({p1, p2, p3, p4, p1}, -200);
    pon_polilinea({r1, r2});
    equi = 0.5;
    Calcula_MDT(true, false);
    const auto& D = Dibujo_Actual;
    ASSERT_GT(D.Tr.NoTri, 100);
    EXPECT_EQ(Estado_Triangulacion, 0);
    bool rotura = false;
    for (std::int32_t k = 0; k <= D.Tr.NoTri; ++k) {
        const std::int32_t a = D.Tr.V1[k], b = D.Tr.V2[k], c = D.Tr.V3[k];
        ASSERT_TRUE(a >= 1 && b >= 1 && c >= 1);
        const double tx = (2 * D.Pt.X[a] + D.Pt.X[b] + D.Pt.X[c]) / 4, ty = (2 * D.Pt.Y[a] + D.Pt.Y[b] + D.Pt.Y[c]) / 4;
        EXPECT_TRUE(tx >= 10 && tx <= 90 && ty >= 10 && ty <= 90);
        EXPECT_FALSE(tx > 40 && tx < 60 && ty > 40 && ty < 60);
        for (auto [u, v] : {std::pair{a, b}, {b, c}, {c, a}})
            if ((u == r1 && v == r2) || (u == r2 && v == r1)) rotura = true;
    }
    // The break line is a side, or every piece of it between points on it is.
    EXPECT_TRUE(rotura || Ultimo_Resumen_Roturas().no_forzadas == 0);
    // The model is ordered by the mean X of each triangle.
    for (std::int32_t k = 1; k <= D.Tr.NoTri; ++k) {
        auto mx = [&](std::int32_t i) { return (D.Pt.X[D.Tr.V1[i]] + D.Pt.X[D.Tr.V2[i]] + D.Pt.X[D.Tr.V3[i]]) / 3; };
        EXPECT_LE(mx(k - 1), mx(k));
    }
    ASSERT_FALSE(guion.llamadas.empty());
    const auto& r = guion.llamadas.back();
    EXPECT_EQ(r.title, "MDT - Método Rápido");
    EXPECT_EQ(r.prompt.rfind("Tiempo = ", 0), 0u);
    EXPECT_NE(r.prompt.find(" de 2.010 puntos a 1000.00 metros \r\n\r\n"), std::string::npos) << r.prompt;
    EXPECT_NE(r.prompt.find("\r\n\r\nNota: Filtrados a 0.5 metros "), std::string::npos);
    EXPECT_EQ(Dibujo_Actual.Tri.DibujarCurvado, 1);
}

bool es_lado(std::int32_t a, std::int32_t b) {
    const auto& Tr = Dibujo_Actual.Tr;
    for (std::int32_t i = 0; i <= Tr.NoTri; ++i) {
        const std::int32_t v[3] = {Tr.V1[i], Tr.V2[i], Tr.V3[i]};
        if ((v[0] == a || v[1] == a || v[2] == a) && (v[0] == b || v[1] == b || v[2] == b)) return true;
    }
    return false;
}

// A break line drawn on the later copy of a repeated point is forced on the
// copy that was kept; one that still cannot be forced is counted and told.
TEST_F(Construccion, RoturaSobreLaCopiaQuitadaDeUnRepetido) {
    for (int i = 0; i <= 10; ++i)
        for (int j = 0; j <= 10; ++j) pon_punto(i, j);
    const auto A = pon_punto(0.3, 5.05), B = pon_punto(9.7, 4.93);
    const auto A2 = pon_punto(0.3, 5.05);           // exact copy of A
    const auto B2 = pon_punto(9.7 + 0.0004, 4.93);  // within the 1 mm filter of B
    struct Caso {
        std::vector<std::int32_t> linea;
    };
    for (const auto& c : {Caso{{A2, B}}, Caso{{A, B2}}, Caso{{A2, B2}}, Caso{{B2, A2}}}) {
        Dibujo_Actual.Cn.NoPoli = 0;
        Dibujo_Actual.Cn.Cn.ReDim(0);
        pon_polilinea(c.linea);
        guion.llamadas.clear();
        Calcula_MDT(false, false);
        EXPECT_TRUE(es_lado(A, B)) << c.linea[0] << "-" << c.linea[1];
        EXPECT_EQ(Ultimo_Resumen_Roturas().no_forzadas, 0);
        EXPECT_TRUE(guion.llamadas.empty());
    }
    // Without the column x = 5 and with sides up to 1.9 m the model has a
    // gap there: the line cannot be forced, and the build says so.
    dibujo_vacio();
    for (int i = 0; i <= 10; ++i)
        for (int j = 0; j <= 10; ++j)
            if (i != 5) pon_punto(i, j);
    instala_servicios();
    const auto C = pon_punto(0.3, 5.05), E = pon_punto(9.7, 4.93);
    pon_polilinea({pon_punto(0.3, 5.05), E});
    lado = 1.9;
    guion.llamadas.clear();
    Calcula_MDT(false, false);
    EXPECT_FALSE(es_lado(C, E));
    EXPECT_EQ(Ultimo_Resumen_Roturas().no_forzadas, 1);
    ASSERT_EQ(guion.llamadas.size(), 1u);
    EXPECT_NE(guion.llamadas[0].prompt.find("Líneas de rotura no usadas en el MDT: 1"), std::string::npos);
}

// Two break lines that cross: the model keeps one, and the build names the
// other by its polyline and stretch, in the report and in the quiet note.
TEST_F(Construccion, LasLineasDeRoturaQueSeCruzanSeNombran) {
    for (bool mostrar : {true, false}) {
        SCOPED_TRACE(mostrar);
        dibujo_vacio();
        for (int i = 0; i <= 10; ++i)
            for (int j = 0; j <= 10; ++j) pon_punto(i, j);
        instala_servicios();
        const auto a1 = pon_punto(0.3, 2.05), b1 = pon_punto(9.7, 8.03);  // the longer
        const auto a2 = pon_punto(2.2, 7.1), b2 = pon_punto(7.9, 1.3);
        pon_polilinea({a1, b1});
        pon_polilinea({a2, b2});
        guion.llamadas.clear();
        Calcula_MDT(mostrar, false);
        EXPECT_TRUE(es_lado(a2, b2));
        EXPECT_FALSE(es_lado(a1, b1));
        ASSERT_EQ(Ultimo_Resumen_Roturas().cruzadas.size(), 1u);
        ASSERT_FALSE(guion.llamadas.empty());
        const std::string& t = guion.llamadas.back().prompt;
        EXPECT_NE(t.find("Líneas de rotura fuera del MDT por cruzarse con otras: 1\r\n  Polilínea 1, tramo 1-2"),
                  std::string::npos)
            << t;
    }
}

// Which forced segments stand in the model is told from the model alone: the
// points on a segment, in their order along it, must be joined by sides. Break
// lines through many lattice points in a row (more than a handful of vertices
// on one segment), through each other at a shared point, crossing, and
// touching the edge, each as a table row.
TEST_F(Construccion, LasRoturasPerdidasSonLasQueElModeloNoTiene) {
    struct Caso {
        const char* nombre;
        std::vector<std::array<int, 4>> lineas;  // lattice (i, j) of each end
    };
    const std::vector<Caso> casos{
        {"una fila entera", {{0, 5, 30, 5}}},
        {"fila y diagonal por un punto comun", {{0, 5, 30, 5}, {0, 0, 30, 30}}},
        {"dos que se cruzan entre puntos", {{0, 2, 29, 9}, {3, 8, 27, 1}}},
        {"corta junto al borde", {{0, 0, 1, 0}}},
        {"muchas cortas y una larga que las cruza", {{2, 1, 3, 4}, {5, 1, 6, 4}, {8, 1, 9, 4}, {0, 2, 30, 3}}},
    };
    constexpr int L = 31;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        dibujo_vacio();
        instala_servicios();
        for (int i = 0; i < L; ++i)
            for (int j = 0; j < L; ++j) pon_punto(i, j);
        const auto id = [](int i, int j) { return std::int32_t(1 + i * L + j); };
        for (const auto& l : c.lineas) pon_polilinea({id(l[0], l[1]), id(l[2], l[3])});
        Calcula_MDT(false, false);
        const auto& P = Dibujo_Actual.Pt;
        std::set<std::pair<std::int32_t, std::int32_t>> esperadas;
        for (const auto& l : c.lineas) {
            const std::int32_t a = id(l[0], l[1]), b = id(l[2], l[3]);
            std::vector<std::pair<double, std::int32_t>> en;
            for (std::int32_t v = 1; v <= P.nPtos; ++v)
                if (vlm::geo::pred::en_segmento(P.X[a], P.Y[a], P.X[b], P.Y[b], P.X[v], P.Y[v]))
                    en.push_back({std::hypot(P.X[v] - P.X[a], P.Y[v] - P.Y[a]), v});
            std::sort(en.begin(), en.end());
            for (std::size_t k = 1; k < en.size(); ++k)
                if (!es_lado(en[k - 1].second, en[k].second)) {
                    esperadas.insert({a, b});
                    break;
                }
        }
        const auto& r = Ultimo_Resumen_Roturas().cruzadas;
        const std::set<std::pair<std::int32_t, std::int32_t>> dichas(r.begin(), r.end());
        EXPECT_EQ(dichas.size(), r.size());
        EXPECT_EQ(dichas, esperadas);
    }
}

// A lattice of L x L points: whole metres, or given to the mm at UTM size
// (an affine image of the same lattice, so the points of a row are
// collinear to the mm but seldom in doubles). Point (i, j) is 1 + i * L + j.
std::pair<double, double> punto_de_malla(bool utm, int i, int j) {
    if (!utm) return {double(i), double(j)};
    return {double(500000123 + 123 * i + 37 * j) / 1000, double(4000000456 + 41 * i + 97 * j) / 1000};
}

// Break lines through lattice points, drawn with the point order and against
// it: each one stands in the model (every two lattice points next to each
// other on it joined by a side, worked from the lattice's i, j) and none is
// told lost, on whole metres and on the mm lattice at UTM size.
TEST_F(Construccion, LasRoturasPorPuntosDeLaMallaQuedanEnCualquierSentido) {
    struct Linea {
        const char* nombre;
        std::vector<std::array<int, 2>> v;  // lattice (i, j) of its vertices
    };
    std::vector<Linea> lineas{
        {"fila con el orden de los puntos", {{0, 5}, {30, 5}}},
        {"fila contra el orden", {{30, 5}, {0, 5}}},
        {"diagonal", {{0, 0}, {30, 30}}},
        {"diagonal contra el orden", {{30, 30}, {0, 0}}},
        {"salto de caballo", {{0, 3}, {30, 18}}},
        {"salto de caballo contra el orden", {{30, 18}, {0, 3}}},
        {"zigzag de diez tramos", {}},
        {"zigzag de diez tramos contra el orden", {}},
    };
    for (int k = 0; k <= 10; ++k) lineas[6].v.push_back({3 * k, k % 2 ? 20 : 8});
    lineas[7].v.assign(lineas[6].v.rbegin(), lineas[6].v.rend());
    constexpr int L = 31;
    const auto id = [](int i, int j) { return std::int32_t(1 + i * L + j); };
    for (const bool utm : {false, true})
        for (const auto& l : lineas) {
            SCOPED_TRACE(std::string(utm ? "UTM al mm, " : "metros, ") + l.nombre);
            dibujo_vacio();
            instala_servicios();
            for (int i = 0; i < L; ++i)
                for (int j = 0; j < L; ++j) {
                    const auto [x, y] = punto_de_malla(utm, i, j);
                    pon_punto(x, y);
                }
            std::vector<std::int32_t> v;
            for (const auto& [i, j] : l.v) v.push_back(id(i, j));
            pon_polilinea(v);
            guion.llamadas.clear();
            Calcula_MDT(false, false);
            EXPECT_EQ(Ultimo_Resumen_Roturas().no_forzadas, 0);
            EXPECT_TRUE(Ultimo_Resumen_Roturas().cruzadas.empty())
                << Ultimo_Resumen_Roturas().cruzadas.size() << " dichas perdidas";
            EXPECT_TRUE(guion.llamadas.empty()) << guion.llamadas.front().prompt;
            for (std::size_t k = 1; k < l.v.size(); ++k) {
                const auto [i0, j0] = l.v[k - 1];
                const auto [i1, j1] = l.v[k];
                const int g = std::gcd(std::abs(i1 - i0), std::abs(j1 - j0));
                const int di = (i1 - i0) / g, dj = (j1 - j0) / g;
                for (int p = 0; p < g; ++p)
                    EXPECT_TRUE(es_lado(id(i0 + p * di, j0 + p * dj), id(i0 + (p + 1) * di, j0 + (p + 1) * dj)))
                        << "tramo " << k << ", paso " << p;
            }
        }
}

// The check of which forced segments the model holds, on a model made by
// hand: rows of 6 x 3 lattice points with the row j = 1 a chain of sides
// but for one (a diagonal of two squares crosses it between i = 2 and 3).
// The row is lost in either direction, on metres and on the mm lattice at
// UTM size; the bottom row, a chain of sides, stands; and with the squares
// made alike the row stands too.
TEST_F(Construccion, UnaRoturaPerdidaSeDiceEnCualquierSentido) {
    constexpr int NI = 6, NJ = 3;
    const auto id = [](int i, int j) { return std::int32_t(1 + i * NJ + j); };
    for (const bool utm : {false, true})
        for (const bool hueco : {false, true})
            for (const bool atras : {false, true}) {
                SCOPED_TRACE(std::string(utm ? "UTM al mm" : "metros") + (hueco ? ", con el lado cruzado" : "") +
                             (atras ? ", contra el orden" : ""));
                dibujo_vacio();
                for (int i = 0; i < NI; ++i)
                    for (int j = 0; j < NJ; ++j) {
                        const auto [x, y] = punto_de_malla(utm, i, j);
                        pon_punto(x, y);
                    }
                std::vector<std::array<std::int32_t, 3>> t;
                for (int i = 0; i + 1 < NI; ++i) {
                    if (hueco && i == 2) {
                        // (2,0)-(3,2) crosses (2,1)-(3,1).
                        t.push_back({id(2, 0), id(3, 0), id(3, 1)});
                        t.push_back({id(2, 0), id(3, 1), id(3, 2)});
                        t.push_back({id(2, 0), id(3, 2), id(2, 1)});
                        t.push_back({id(2, 1), id(3, 2), id(2, 2)});
                        continue;
                    }
                    for (int j = 0; j + 1 < NJ; ++j) {
                        t.push_back({id(i, j), id(i + 1, j), id(i + 1, j + 1)});
                        t.push_back({id(i, j), id(i + 1, j + 1), id(i, j + 1)});
                    }
                }
                pon_triangulos(t);
                VArray<VBool> usables;
                usables.assign(std::vector<VBool>(std::size_t(Dibujo_Actual.Pt.nPtos) + 1, VTrue));
                std::pair<std::int32_t, std::int32_t> fila{id(0, 1), id(NI - 1, 1)}, base{id(0, 0), id(NI - 1, 0)};
                if (atras) {
                    std::swap(fila.first, fila.second);
                    std::swap(base.first, base.second);
                }
                const std::vector<std::pair<std::int32_t, std::int32_t>> forzados{base, fila};
                const auto r = roturas_perdidas(forzados, usables);
                if (hueco) {
                    ASSERT_EQ(r.size(), 1u);
                    EXPECT_EQ(r[0], fila);
                } else {
                    EXPECT_TRUE(r.empty());
                }
            }
}

// A 40 x 40 grid at 5 m, each point moved up to 0.1 mm, at X 700 000, over
// the plane z = 100 + x / 100 + y / 50 (local metres). The model is laid out
// on the 0.1 mm lattice, where every triangle turns one way; in the points'
// doubles some slivers thinner than that read the other way round and overlap
// a neighbour. What the user is told adds up to the ground all the same: the
// plan area to the area the outline encloses (its directed sides, Green's
// theorem), the volume inside an inner rectangle to its area times the
// plane's height at its centre, and every height to the plane.
TEST_F(Construccion, LasAstillasInvertidasEnDoblesNoCambianAreasNiVolumenes) {
    constexpr int L = 40;
    constexpr double x0 = 700000, y0 = 4500000;
    const auto plano = [&](double x, double y) { return 100 + (x - x0) / 100 + (y - y0) / 50; };
    modelo_de_astillas(L, x0, y0, plano);
    const auto& P = Dibujo_Actual.Pt;
    const auto& T = Dibujo_Actual.Tr;
    ASSERT_GT(T.NoTri, 2 * (L - 1) * (L - 1) - 10);
    int invertidos = 0;
    std::map<std::pair<std::int32_t, std::int32_t>, int> lados;
    std::vector<std::pair<double, double>> astillas;
    double a2 = 0;
    for (std::int32_t t = 0; t <= T.NoTri; ++t) {
        const std::int32_t v[3] = {T.V1[t], T.V2[t], T.V3[t]};
        const int malla = orienta_01mm(P.X[v[0]], P.Y[v[0]], P.X[v[1]], P.Y[v[1]], P.X[v[2]], P.Y[v[2]]);
        ASSERT_NE(malla, 0);
        if (vlm::geo::pred::orient2d(P.X[v[0]], P.Y[v[0]], P.X[v[1]], P.Y[v[1]], P.X[v[2]], P.Y[v[2]]) == -malla) {
            ++invertidos;
            astillas.push_back({(P.X[v[0]] + P.X[v[1]] + P.X[v[2]]) / 3, (P.Y[v[0]] + P.Y[v[1]] + P.Y[v[2]]) / 3});
        }
        for (int k = 0; k < 3; ++k) ++lados[{v[k], v[(k + 1) % 3]}];
        double x = 0, y = 0;
        Areas_Triangulo(t, x, y);
        a2 += x;
    }
    // The case holds what it is about: slivers inverted in doubles.
    ASSERT_GT(invertidos, 0);
    // The outline's area and centroid from its directed sides.
    long double doble = 0, mx = 0, my = 0;
    for (const auto& [l, n] : lados) {
        if (lados.count({l.second, l.first})) continue;
        const long double xa = P.X[l.first] - x0, ya = P.Y[l.first] - y0, xb = P.X[l.second] - x0,
                          yb = P.Y[l.second] - y0;
        const long double c = n * (xa * yb - xb * ya);
        doble += c;
        mx += (xa + xb) * c;
        my += (ya + yb) * c;
    }
    const double contorno = double(std::fabs(doble) / 2);
    const double cx = x0 + double(mx / (3 * doble)), cy = y0 + double(my / (3 * doble));
    EXPECT_NEAR(a2, contorno, 1e-6) << invertidos << " inverted";
    // An inner rectangle, which the triangles about it tile, and one holding
    // the whole model, where the slivers on its outline lie.
    struct Caso {
        std::array<double, 4> xs, ys;
        double area, cx, cy;
    } casos[] = {
        {{x0 + 12.3, x0 + 181.9, x0 + 181.9, x0 + 12.3}, {y0 + 7.1, y0 + 7.1, y0 + 190.4, y0 + 190.4},
         (181.9 - 12.3) * (190.4 - 7.1), x0 + (12.3 + 181.9) / 2, y0 + (7.1 + 190.4) / 2},
        {{x0 - 10, x0 + 210, x0 + 210, x0 - 10}, {y0 - 10, y0 - 10, y0 + 210, y0 + 210}, contorno, cx, cy},
    };
    for (const auto& c : casos)
        for (const double base : {90.0, 105.0}) {
            SCOPED_TRACE(testing::Message() << c.area << " base " << base);
            const auto r = Volumen_en_Poligono(c.xs.data(), c.ys.data(), 4, base);
            EXPECT_NEAR(r.area, c.area, 1e-6);
            EXPECT_NEAR(r.desmonte + r.terraplen, c.area * (plano(c.cx, c.cy) - base), 1e-4);
        }
    astillas.push_back({x0 + 97.5, y0 + 33.3});
    for (const auto& [x, y] : astillas) {
        std::int16_t fuera = 0;
        EXPECT_NEAR(MDT_Cota_en_XY(x, y, fuera), plano(x, y), 1e-6) << x << "," << y;
        EXPECT_EQ(fuera, 0);
    }
}

// The same kind of grid, its heights on the plane z = k + x / 100 + y / 50
// (local metres), k put so that the level 103 runs across one inverted
// sliver at a time, part way along its longest side; no corner lies within
// the tie-break's 0.004 m of a level. The level's contour is the straight
// line x + 2 y = 100 (103 - k) across the 195 m square: one line, every
// vertex on it, going one way along it (a sliver must not turn it back over
// its neighbour's ground), its length the chord's, its ends on the outline.
TEST_F(Construccion, LasCurvasNoVuelvenAtrasSobreUnaAstillaInvertida) {
    constexpr int L = 40;
    constexpr double x0 = 700000, y0 = 4500000, lado_malla = 5.0 * (L - 1);
    std::mt19937 g(3);
    std::uniform_real_distribution<double> mueve(-1e-4, 1e-4);
    for (int i = 0; i < L; ++i)
        for (int j = 0; j < L; ++j) pon_punto(x0 + 5 * i + mueve(g), y0 + 5 * j + mueve(g), 100);
    Calcula_MDT(false, false);
    auto& P = Dibujo_Actual.Pt;
    const auto& T = Dibujo_Actual.Tr;
    ASSERT_GT(T.NoTri, 2 * (L - 1) * (L - 1) - 10);
    // A point an eighth along each inverted sliver's longest side.
    std::vector<std::pair<double, double>> cruces;
    for (std::int32_t t = 0; t <= T.NoTri; ++t) {
        const std::int32_t v[3] = {T.V1[t], T.V2[t], T.V3[t]};
        if (vlm::geo::pred::orient2d(P.X[v[0]], P.Y[v[0]], P.X[v[1]], P.Y[v[1]], P.X[v[2]], P.Y[v[2]]) !=
            -orienta_01mm(P.X[v[0]], P.Y[v[0]], P.X[v[1]], P.Y[v[1]], P.X[v[2]], P.Y[v[2]]))
            continue;
        int k = 0;
        double mayor = -1;
        for (int e = 0; e < 3; ++e) {
            const double d = std::hypot(P.X[v[(e + 1) % 3]] - P.X[v[e]], P.Y[v[(e + 1) % 3]] - P.Y[v[e]]);
            if (d > mayor) mayor = d, k = e;
        }
        const std::int32_t a = v[k], b = v[(k + 1) % 3];
        // The first of a few places along it that keeps the grid's corners,
        // 0.05 m apart in height, off the levels.
        for (const double f : {0.13, 0.21, 0.37, 0.43}) {
            const double u = P.X[a] - x0 + f * (P.X[b] - P.X[a]), w = P.Y[a] - y0 + f * (P.Y[b] - P.Y[a]);
            const double resto = std::fmod(1000 - u / 100 - w / 50, 0.05);
            if (resto > 0.006 && resto < 0.044) {
                cruces.push_back({u, w});
                break;
            }
        }
    }
    ASSERT_GT(cruces.size(), 0u);
    vlm::platform::Superficie_Grabadora lienzo{800, 600};
    vlm::platform::BarraProgresoMemoria barra;
    for (const auto& [cu, cv] : cruces) {
        SCOPED_TRACE(testing::Message() << "through " << cu << ", " << cv);
        const double k = 103 - cu / 100 - cv / 50;
        double zmin = HUGE_VAL, zmax = -HUGE_VAL;
        for (std::int32_t i = 1; i <= P.nPtos; ++i) {
            P.z[i] = k + (P.X[i] - x0) / 100 + (P.Y[i] - y0) / 50;
            const double r = std::fabs(P.z[i] - std::nearbyint(P.z[i]));
            ASSERT_GT(r, 0.005) << "a corner at a level";
            zmin = std::min(zmin, P.z[i]), zmax = std::max(zmax, P.z[i]);
        }
        vlm::trilat::Reinicia_Entorno();
        c_Curvado1 c;
        c.Param_Dibujo(x0, y0, 0.5, 600, &lienzo, &barra);
        c.Cota_Maxima = zmax, c.Cota_Minima = zmin, c.E_finas = 1, c.E_Maestras = 5;
        c.Hilos = 1;
        bool cancela = false;
        c.Curvado_calcula1(P.nPtos, P.X, P.Y, P.z, T.NoTri, T.V1, T.V2, T.V3, cancela);
        ASSERT_EQ(c.Resultado(), Fin_Curvado::Hecho);
        const udt_Curvas r = c.Get_Curvas();
        // The chord of x + 2 y = cc across the square, worked from its sides.
        const double cc = 100 * (103 - k);
        std::vector<std::pair<double, double>> ends;
        for (const double x : {0.0, lado_malla}) {
            const double y = (cc - x) / 2;
            if (y >= 0 && y <= lado_malla) ends.push_back({x, y});
        }
        for (const double y : {0.0, lado_malla}) {
            const double x = cc - 2 * y;
            if (x > 0 && x < lado_malla) ends.push_back({x, y});
        }
        ASSERT_EQ(ends.size(), 2u);
        const double cuerda = std::hypot(ends[1].first - ends[0].first, ends[1].second - ends[0].second);
        int lineas = 0;
        for (std::int32_t n = 1; n <= r.NoCurvas; ++n) {
            const T_Curvado0& l = r.Cv[std::size_t(n)];
            if (l.Ver[0].z != 103) continue;
            ++lineas;
            std::vector<std::pair<double, double>> q;
            for (const auto& w : l.Ver) {
                q.push_back({w.X - x0, w.Y - y0});
                EXPECT_NEAR(q.back().first + 2 * q.back().second, cc, 1e-6);
            }
            // Along the line's direction (2, -1) / sqrt 5, from its first vertex to its last.
            const auto a_lo_largo = [](const std::pair<double, double>& p) {
                return (2 * p.first - p.second) / std::sqrt(5.0);
            };
            const double sentido = a_lo_largo(q.back()) - a_lo_largo(q.front()) < 0 ? -1 : 1;
            double largo = 0, atras = 0;
            for (std::size_t i = 1; i < q.size(); ++i) {
                const double paso = sentido * (a_lo_largo(q[i]) - a_lo_largo(q[i - 1]));
                largo += std::fabs(paso);
                atras = std::max(atras, -paso);
            }
            EXPECT_EQ(atras, 0) << "a piece back along the line";
            EXPECT_NEAR(largo, cuerda, 1e-3);
            for (const auto& e : {q.front(), q.back()})
                EXPECT_LT(std::min(std::hypot(e.first - ends[0].first, e.second - ends[0].second),
                                   std::hypot(e.first - ends[1].first, e.second - ends[1].second)),
                          1e-3);
        }
        EXPECT_EQ(lineas, 1);
    }
    vlm::trilat::Reinicia_Entorno();
}

// Small models made by hand, each with a sliver the doubles turn the other
// way from the 0.1 mm lattice, its heights chosen so the levels meet it.
struct Modelo_Astilla {
    std::vector<std::array<double, 3>> puntos;  // X, Y, Z (points 1, 2, ...)
    std::vector<std::array<std::int32_t, 3>> triangulos;
};

// The lines traced at level h, each its vertices.
std::vector<std::vector<std::pair<double, double>>> curvas_de(const Modelo_Astilla& m, double zmin, double zmax,
                                                              double h) {
    dibujo_vacio();
    for (const auto& [x, y, z] : m.puntos) pon_punto(x, y, z);
    pon_triangulos(m.triangulos);
    const auto& P = Dibujo_Actual.Pt;
    const auto& T = Dibujo_Actual.Tr;
    vlm::platform::Superficie_Grabadora lienzo{800, 600};
    vlm::platform::BarraProgresoMemoria barra;
    vlm::trilat::Reinicia_Entorno();
    c_Curvado1 c;
    c.Param_Dibujo(m.puntos[0][0], m.puntos[0][1], 0.05, 600, &lienzo, &barra);
    c.Cota_Maxima = zmax, c.Cota_Minima = zmin, c.E_finas = 1, c.E_Maestras = 5;
    c.Hilos = 1;
    bool cancela = false;
    c.Curvado_calcula1(P.nPtos, P.X, P.Y, P.z, T.NoTri, T.V1, T.V2, T.V3, cancela);
    std::vector<std::vector<std::pair<double, double>>> r;
    if (c.Resultado() != Fin_Curvado::Hecho) return r;
    const udt_Curvas cv = c.Get_Curvas();
    for (std::int32_t n = 1; n <= cv.NoCurvas; ++n) {
        const T_Curvado0& l = cv.Cv[std::size_t(n)];
        if (l.Ver[0].z != h) continue;
        auto& q = r.emplace_back();
        for (const auto& w : l.Ver) q.push_back({w.X, w.Y});
    }
    vlm::trilat::Reinicia_Entorno();
    return r;
}

double largo_de(const std::vector<std::pair<double, double>>& q) {
    double s = 0;
    for (std::size_t i = 1; i < q.size(); ++i) s += std::hypot(q[i].first - q[i - 1].first, q[i].second - q[i - 1].second);
    return s;
}

bool invertida(const Modelo_Astilla& m, std::size_t t) {
    const auto& a = m.puntos[std::size_t(m.triangulos[t][0] - 1)];
    const auto& b = m.puntos[std::size_t(m.triangulos[t][1] - 1)];
    const auto& c = m.puntos[std::size_t(m.triangulos[t][2] - 1)];
    return vlm::geo::pred::orient2d(a[0], a[1], b[0], b[1], c[0], c[1]) ==
           -orienta_01mm(a[0], a[1], b[0], b[1], c[0], c[1]);
}

// A square pyramid at X 700 000, its apex P at 110.5 over the centre and
// its base corners at 100.5 twenty metres apart, each face a plane: the
// level h runs round it as the square of half side 110.5 - h, a closed ring
// 8 (110.5 - h) long. Its southern face (z = 110.5 + y, local metres) is cut
// into triangles around a sliver A, M, B thinner than the lattice, listed
// first, so the rings of the levels 102 to 107, which cross it, are traced
// from the sliver's piece (and some, as their corners are listed, end on
// it, whose turn is dropped there). Each ring stays closed (its last vertex its
// first), goes once round the square and no more.
TEST_F(Construccion, UnAnilloQueEmpiezaEnUnaAstillaInvertidaSigueCerrado) {
    constexpr double x0 = 700000, y0 = 4500000;
    const auto cara_sur = [&](double y) { return 110.5 + (y - y0); };
    Modelo_Astilla m;
    m.puntos = {{x0, y0, 110.5},           {x0 - 10, y0 - 10, 100.5}, {x0 + 10, y0 - 10, 100.5},
                {x0 + 10, y0 + 10, 100.5}, {x0 - 10, y0 + 10, 100.5}};
    for (const auto& [x, y] : {std::pair{699997.99997, 4499990.69993}, std::pair{699998.30004, 4499997.40002},
                               std::pair{699998.1791152973, 4499994.69996}})
        m.puntos.push_back({x, y, cara_sur(y)});
    // P 1, Q1..Q4 2..5 (SW, SE, NE, NW), A 6, B 7, M 8 (on the lattice M lies
    // west of A-B, in the doubles east of it).
    m.triangulos = {{6, 8, 7}, {2, 6, 8}, {2, 8, 7}, {2, 7, 1}, {5, 2, 1},
                    {4, 5, 1}, {3, 4, 1}, {7, 3, 1}, {6, 3, 7}, {2, 3, 6}};
    ASSERT_TRUE(invertida(m, 0));
    // However the sliver and the triangles beside it list their corners:
    // where a cut on a shared side is the same to the last bit the line
    // grows that way first, and some orders grow it from the sliver's piece
    // round to it.
    std::array<std::int32_t, 3> astilla = m.triangulos[0];
    std::sort(astilla.begin(), astilla.end());
    std::vector<std::array<std::int32_t, 3>> vecinos(m.triangulos.begin() + 1, m.triangulos.begin() + 3);
    for (int orden = 0; orden < 6 * 4; ++orden) {
        if (orden > 0) {
            if (orden % 4 == 0) std::next_permutation(astilla.begin(), astilla.end());
            m.triangulos[0] = astilla;
            for (int k = 0; k < 2; ++k) {
                m.triangulos[std::size_t(1 + k)] = vecinos[std::size_t(k)];
                if (orden >> k & 1) std::swap(m.triangulos[std::size_t(1 + k)][1], m.triangulos[std::size_t(1 + k)][2]);
            }
        }
        for (int h = 101; h <= 110; ++h) {
            SCOPED_TRACE(testing::Message() << "order " << orden << ", level " << h);
            const auto r = curvas_de(m, 100.6, 110.4, h);
            EXPECT_EQ(r.size(), 1u);
            if (r.size() != 1u) continue;
            const auto& q = r[0];
            EXPECT_GE(q.size(), 5u);
            EXPECT_EQ(q.front(), q.back()) << q.front().first - q.back().first << ", "
                                           << q.front().second - q.back().second;
            const double s = 110.5 - h;
            EXPECT_NEAR(largo_de(q), 8 * s, 1e-6);
            for (const auto& [x, y] : q)
                EXPECT_NEAR(std::max(std::fabs(x - x0), std::fabs(y - y0)), s, 1e-6) << x - x0 << ", " << y - y0;
        }
    }
}

// A sliver on the outline, A-B its long side inside, its third corner M
// raised a metre above A and B, which stand with the rest at 100.5: the
// level 101 meets only the sliver, from the middle of A-M to the middle of
// M-B, half A-B long. It is the level on the model's own triangles (a wall
// seen from above) and no other line draws it: it is kept, whole. With a
// triangle A, R, M beyond A-M the line comes from the middle of R-M and
// the sliver's piece is its end: kept too, half R-A and half A-B long. The
// same sliver with M at the height its long side has there is met by no
// level. A sliver under a millimetre long (A-B 0.8 mm) with the same wall
// gives a line of 0.4 mm made only of its piece: a turn within the
// tolerance, nothing the user could see, and it goes; one of a centimetre
// (a line of 5 mm) is past the tolerance and stays, whole.
TEST_F(Construccion, UnaCurvaSobreUnaAstillaQueSeVeEnElModeloSeDibujaEntera) {
    const std::array<double, 2> A0{699999.99997, 4500000.00002}, B0{700010.00004, 4500000.00071},
        M0{700005.0, 4500000.00036}, R{699995.0, 4500005.0};
    const std::array<double, 2> A1{700000.00003, 4500000.00002}, B1{700000.00084, 4500000.00011},
        M1{700000.0004299999, 4500000.000052};
    const std::array<double, 2> A2{699999.99997, 4500000.00002}, B2{700000.01004, 4500000.00071},
        M2{700000.005, 4500000.00036};
    const auto medio = [](const std::array<double, 2>& p, const std::array<double, 2>& q) {
        return std::pair{(p[0] + q[0]) / 2, (p[1] + q[1]) / 2};
    };
    const auto lejos = [](const std::array<double, 2>& p, const std::array<double, 2>& q) {
        return std::hypot(q[0] - p[0], q[1] - p[1]);
    };
    struct Caso {
        double zm;
        bool con_r, corta, centimetro = false;
    };
    for (const Caso c : {Caso{101.5, false, false}, Caso{101.5, true, false}, Caso{100.5, false, false},
                         Caso{101.5, false, true}, Caso{101.5, false, false, true}}) {
        SCOPED_TRACE(testing::Message() << "M at " << c.zm << (c.con_r ? ", R beyond A-M" : "")
                                        << (c.corta ? ", A-B 0.8 mm" : "") << (c.centimetro ? ", A-B 1 cm" : ""));
        const auto& A = c.corta ? A1 : c.centimetro ? A2 : A0;
        const auto& B = c.corta ? B1 : c.centimetro ? B2 : B0;
        const auto& M = c.corta ? M1 : c.centimetro ? M2 : M0;
        Modelo_Astilla m;
        m.puntos = {{A[0], A[1], 100.5}, {B[0], B[1], 100.5}, {M[0], M[1], c.zm}, {700005.0, 4499995.0, 100.5}};
        m.triangulos = {{1, 2, 3}, {1, 4, 2}};
        if (c.con_r) {
            m.puntos.push_back({R[0], R[1], 100.5});
            m.triangulos.push_back({1, 5, 3});
        }
        ASSERT_TRUE(invertida(m, 0));
        const auto r = curvas_de(m, 100.6, 101.4, 101);
        if (c.zm == 100.5 || c.corta) {
            EXPECT_TRUE(r.empty()) << r.size() << " lines, " << (r.empty() ? 0 : largo_de(r[0])) << " m";
            continue;
        }
        EXPECT_EQ(r.size(), 1u);
        if (r.size() != 1u || r[0].size() < 2) continue;
        const auto& q = r[0];
        const auto ini = c.con_r ? medio(R, M) : medio(A, M), fin = medio(M, B);
        EXPECT_NEAR(largo_de(q), lejos(A, B) / 2 + (c.con_r ? lejos(R, A) / 2 : 0), 1e-6);
        for (const auto& e : {q.front(), q.back()})
            EXPECT_LT(std::min(std::hypot(e.first - ini.first, e.second - ini.second),
                               std::hypot(e.first - fin.first, e.second - fin.second)),
                      1e-6);
    }
}

// The same kind of grid as the final model over a horizontal initial one at
// 90 m: the volume between the two models' triangles is the fill of the
// final plane over the area its outline encloses, that area times the
// plane's height above 90 at the outline's centroid (Green's theorem on its
// directed sides), however its slivers read in doubles; and so is the
// measurement on a grid whose cells along the outline count for their part,
// a sliver's pieces taking back what they overlap, with or without an
// outline around the model.
TEST_F(Construccion, ElVolumenEntreDosModelosNoCuentaDosVecesLoQueSolapaUnaAstilla) {
    constexpr int L = 40;
    constexpr double x0 = 700000, y0 = 4500000;
    const auto plano = [&](double x, double y) { return 100 + (x - x0) / 100 + (y - y0) / 50; };
    modelo_de_astillas(L, x0, y0, plano);
    const auto& P = Dibujo_Actual.Pt;
    const auto& T = Dibujo_Actual.Tr;
    ASSERT_GT(T.NoTri, 2 * (L - 1) * (L - 1) - 10);
    std::vector<Triangulo_Modelo> fin;
    std::map<std::pair<std::int32_t, std::int32_t>, int> lados;
    int invertidos = 0;
    double astillas = 0;  // the inverted slivers' plan area
    for (std::int32_t t = 0; t <= T.NoTri; ++t) {
        const std::int32_t v[3] = {T.V1[t], T.V2[t], T.V3[t]};
        Triangulo_Modelo q{};
        for (int k = 0; k < 3; ++k) {
            q.x[k] = P.X[v[k]], q.y[k] = P.Y[v[k]], q.z[k] = P.z[v[k]];
            ++lados[{v[k], v[(k + 1) % 3]}];
        }
        fin.push_back(q);
        if (vlm::geo::pred::orient2d(q.x[0], q.y[0], q.x[1], q.y[1], q.x[2], q.y[2]) ==
            -orienta_01mm(q.x[0], q.y[0], q.x[1], q.y[1], q.x[2], q.y[2])) {
            ++invertidos;
            astillas += std::fabs((q.x[1] - q.x[0]) * (q.y[2] - q.y[0]) - (q.x[2] - q.x[0]) * (q.y[1] - q.y[0])) / 2;
        }
    }
    ASSERT_GT(invertidos, 0);
    long double doble = 0, mx = 0, my = 0;
    for (const auto& [l, n] : lados) {
        if (lados.count({l.second, l.first})) continue;
        const long double xa = P.X[l.first] - x0, ya = P.Y[l.first] - y0, xb = P.X[l.second] - x0,
                          yb = P.Y[l.second] - y0;
        const long double c = n * (xa * yb - xb * ya);
        doble += c;
        mx += (xa + xb) * c;
        my += (ya + yb) * c;
    }
    const double contorno = double(std::fabs(doble) / 2);
    const double cx = x0 + double(mx / (3 * doble)), cy = y0 + double(my / (3 * doble));
    const double relleno = contorno * (plano(cx, cy) - 90);
    // The same region left of x = corte (local): Green's theorem on its
    // directed sides cut there, the cut's own side along x = corte worked
    // from the others' (the region's boundary closes): area = closed
    // integral of x dy, the integrals of x and y over it those of x^2 / 2 dy
    // and x y dy, each exact on a straight side.
    constexpr double corte = 100.3;
    long double a_c = 0, sx_c = 0, sy_c = 0;
    for (const auto& [l, n] : lados) {
        if (lados.count({l.second, l.first})) continue;
        long double xa = P.X[l.first] - x0, ya = P.Y[l.first] - y0, xb = P.X[l.second] - x0, yb = P.Y[l.second] - y0;
        if (xa > corte && xb > corte) continue;
        if (xa > corte) ya += (yb - ya) * (corte - xa) / (xb - xa), xa = corte;
        if (xb > corte) yb += (ya - yb) * (corte - xb) / (xa - xb), xb = corte;
        const long double dx = xb - xa, dy = yb - ya;
        a_c += n * ((xa + xb) / 2 - corte) * dy;
        sx_c += n * (dy / 2 * (xa * xa + xa * dx + dx * dx / 3) - corte * corte / 2 * dy);
        sy_c += n * (dy * (xa * ya + (xa * dy + ya * dx) / 2 + dx * dy / 3) - corte / 2 * (yb * yb - ya * ya));
    }
    const long double sentido = doble > 0 ? 1 : -1;
    const double area_corte = double(sentido * a_c);
    const double relleno_corte = double(sentido * (a_c * 10 + sx_c / 100 + sy_c / 50));
    const double a[3] = {x0 - 10, y0 - 10, 90}, b[3] = {x0 + 210, y0 - 10, 90}, c[3] = {x0 + 210, y0 + 210, 90},
                 d[3] = {x0 - 10, y0 + 210, 90};
    const auto tri = [](const double* p, const double* q, const double* r) {
        return Triangulo_Modelo{{p[0], q[0], r[0]}, {p[1], q[1], r[1]}, {p[2], q[2], r[2]}};
    };
    const std::vector<Triangulo_Modelo> ini = {tri(a, b, c), tri(a, c, d)};
    const Recorre_Triangulos recorre_ini = [&](const std::function<void(const Triangulo_Modelo&)>& f) {
        for (const auto& t : ini) f(t);
    };
    const Totales_Volumen t = Volumen_Entre_Triangulos(fin, recorre_ini);
    EXPECT_NEAR(t.sup_terraplen, contorno, 1e-4) << invertidos << " inverted";
    EXPECT_NEAR(t.vol_terraplen, relleno, 1e-3);
    EXPECT_EQ(t.vol_desmonte, 0);
    EXPECT_NEAR(t.sup_sin_terreno, 0, 1e-6);
    const Recorre_Triangulos recorre_fin = [&](const std::function<void(const Triangulo_Modelo&)>& f) {
        for (const auto& q : fin) f(q);
    };
    const Cota_Modelo cota_fin = [](double x, double y, double& z) {
        std::int16_t fuera = 0;
        z = MDT_Cota_en_XY(x, y, fuera);
        return fuera == 0;
    };
    const Cota_Modelo cota_ini = [](double, double, double& z) {
        z = 90;
        return true;
    };
    // The grid over the model's box, as the command lays it: at 5 m the box
    // is a whisker more or less than 39 cells, at 2 m and 3.7 m it ends
    // inside a cell.
    double minx = HUGE_VAL, miny = HUGE_VAL, maxx = -HUGE_VAL, maxy = -HUGE_VAL;
    for (std::int32_t i = 1; i <= P.nPtos; ++i)
        minx = std::min(minx, P.X[i]), maxx = std::max(maxx, P.X[i]), miny = std::min(miny, P.Y[i]),
        maxy = std::max(maxy, P.Y[i]);
    for (const double paso : {5.0, 2.0, 3.7}) {
        SCOPED_TRACE(testing::Message() << "grid at " << paso);
        Muestras_Volumen m;
        ASSERT_TRUE(Muestrea_Rejilla(Rejilla_Sobre(minx, miny, maxx, maxy, paso), cota_fin, m, {}, recorre_fin));
        ASSERT_TRUE(Cotas_Iniciales(m, cota_ini));
        Totales_Volumen r;
        ASSERT_TRUE(Prismas_Volumen(m, r));
        // The cells along the outline take each inverted sliver's part back
        // from what its neighbour covers: the outline's own figures, well
        // inside the slivers' area.
        ASSERT_GT(astillas, 20e-4);
        EXPECT_NEAR(r.sup_terraplen, contorno, 1e-4);
        EXPECT_NEAR(r.vol_terraplen, relleno, 1e-3);
        EXPECT_NEAR(r.sup_sin_terreno, 0, 1e-9);
        // Inside an outline holding the whole model, the triangles kept keep their signs.
        Muestras_Volumen dentro = m;
        dentro.RX = {x0 - 10, x0 + 210, x0 + 210, x0 - 10};
        dentro.RY = {y0 - 10, y0 - 10, y0 + 210, y0 + 210};
        Recorta_Muestras(dentro);
        ASSERT_TRUE(Prismas_Volumen(dentro, r));
        EXPECT_NEAR(r.sup_terraplen, contorno, 1e-4);
        EXPECT_NEAR(r.vol_terraplen, relleno, 1e-3);
        // Inside an outline cutting the model at x = 100.3 (local), the
        // triangles beyond it dropped and the slivers of the other three
        // sides kept with their signs: the area and the fill of the part of
        // the outline's region left of the cut.
        Muestras_Volumen mitad = m;
        mitad.RX = {x0 - 10, x0 + corte, x0 + corte, x0 - 10};
        mitad.RY = {y0 - 10, y0 - 10, y0 + 210, y0 + 210};
        Recorta_Muestras(mitad);
        ASSERT_LT(mitad.tri.size(), m.tri.size());
        ASSERT_TRUE(Prismas_Volumen(mitad, r));
        EXPECT_NEAR(r.sup_terraplen, area_corte, 1e-4);
        EXPECT_NEAR(r.vol_terraplen, relleno_corte, 1e-3);
    }
}

// The whole fast build with the core on worker threads gives the serial
// build's model, slot for slot: repeats filtered, break polylines forced
// (some on copies of points), a perimeter cut.
TEST_F(Construccion, EnHilosElMismoModeloQueEnSerie) {
    const auto construye = [&](int hilos) {
        dibujo_vacio();
        instala_servicios();
        std::mt19937_64 g(17);
        std::uniform_real_distribution<double> u(0, 400);
        const Nube nube = lidar(30000, 13);
        pon_nube(nube);
        for (int k = 0; k < 300; ++k) {  // 1 % repeats: copies and near copies
            const std::int32_t i = std::int32_t(1 + g() % 30000);
            pon_punto(Dibujo_Actual.Pt.X[i] + (k % 2 ? 0.0004 : 0), Dibujo_Actual.Pt.Y[i], Dibujo_Actual.Pt.z[i]);
        }
        // The same break polylines every time: the generator is reseeded.
        for (int l = 0; l < 20; ++l) {
            std::vector<std::int32_t> v;
            const double y = 4500000 + 250 + 25 * l;
            for (int k = 0; k < 6; ++k) v.push_back(pon_punto(500000 + 150 + 100 * k + u(g) / 40, y + u(g) / 40, 200));
            pon_polilinea(v);
        }
        const auto p1 = pon_punto(500100, 4500150), p2 = pon_punto(501100, 4500150), p3 = pon_punto(501100, 4501000),
                   p4 = pon_punto(500100, 4501000);
        pon_polilinea({p1, p2, p3, p4, p1}, -200);
        reparto() = {hilos, 0, 0};
        equi = 0.001;
        Calcula_MDT(false, false);
        const int franjas = reparto().franjas_ultima;
        reparto() = {};
        const auto& Tr = Dibujo_Actual.Tr;
        std::vector<std::int32_t> m;
        for (std::int32_t k = 0; k <= Tr.NoTri; ++k) m.insert(m.end(), {Tr.V1[k], Tr.V2[k], Tr.V3[k]});
        return std::pair{m, franjas};
    };
    const auto [serie, f1] = construye(1);
    ASSERT_GT(serie.size(), 3u * 40000);
    EXPECT_EQ(f1, 1);
    const auto roturas = Ultimo_Resumen_Roturas();
    for (int hilos : {3, 8}) {
        const auto [paralelo, f] = construye(hilos);
        EXPECT_GT(f, 1);
        EXPECT_EQ(canonicos(paralelo), canonicos(serie)) << hilos;
        // Slot for slot the same corners, and the same first corner (the
        // cuts test a point weighted towards it). The order of the other two
        // may differ where a break segment swapped a diagonal: the swap names
        // the lower of the two slots first, and the core's slot order is its
        // own (the serial one follows the insertion history).
        ASSERT_EQ(paralelo.size(), serie.size());
        std::size_t distintos = 0;
        for (std::size_t i = 0; i < paralelo.size(); i += 3) {
            const bool igual = paralelo[i] == serie[i] &&
                               std::minmax(paralelo[i + 1], paralelo[i + 2]) == std::minmax(serie[i + 1], serie[i + 2]);
            if (!igual && ++distintos < 3)
                ADD_FAILURE() << i / 3 << ": " << paralelo[i] << " " << paralelo[i + 1] << " " << paralelo[i + 2]
                              << " / " << serie[i] << " " << serie[i + 1] << " " << serie[i + 2];
        }
        EXPECT_EQ(distintos, 0u) << hilos;
        EXPECT_EQ(Ultimo_Resumen_Roturas().no_forzadas, roturas.no_forzadas);
        EXPECT_EQ(Ultimo_Resumen_Roturas().descartadas_cruce, roturas.descartadas_cruce);
    }
}

// Each step of the build on worker threads gives what it gives on one: the
// X order of the active points (ties in X among them), the repeats kept and
// dropped with the copy each dropped one stands for, the model out of the
// core with and without the side test, and the model's slot order from the
// same model (ties in the corners' mean X on the lattice).
TEST_F(Construccion, CadaPasoEnHilosComoEnSerie) {
    pon_nube(lidar(20000, 29));
    for (int i = 0; i < 40; ++i)
        for (int j = 0; j < 40; ++j) pon_punto(500010 + 0.5 * i, 4500010 + 0.5 * j, 150 + 0.01 * i);
    std::mt19937_64 g(31);
    for (int k = 0; k < 600; ++k) {  // copies, near copies and points on a layer that is off
        const std::int32_t i = std::int32_t(1 + g() % 21600);
        const auto& P = Dibujo_Actual.Pt;
        pon_punto(P.X[i] + (k % 3 == 1 ? 0.0006 : 0), P.Y[i] + (k % 3 == 2 ? -0.0007 : 0), P.z[i], k % 7 ? 1 : 2);
    }
    struct Pasos {
        std::vector<std::int32_t> orden, copia_de, modelo, sin_lados, cortado, ordenado, ordenado_aparte, limpio;
        std::vector<VBool> usables;
        std::int32_t cuenta = 0;
        bool operator==(const Pasos&) const = default;
    };
    const auto modelo = [] {
        const auto& Tr = Dibujo_Actual.Tr;
        std::vector<std::int32_t> m;
        for (std::int32_t k = 0; k <= Tr.NoTri; ++k) m.insert(m.end(), {Tr.V1[k], Tr.V2[k], Tr.V3[k]});
        return m;
    };
    // The slot order sorts from the serial core's model every time: the
    // threaded core's slots are in an order of their own.
    std::vector<std::int32_t> base;
    const auto plantado = [](std::size_t k) { return k < 4 || k % 997 == 0; };
    // A side limit that leaves out some of the cloud's triangles: the model
    // keeps the others in the core's order, then empty slots.
    constexpr double kCorte = 4;
    const auto cortado = [](const std::vector<std::int32_t>& m) {
        const auto& P = Dibujo_Actual.Pt;
        const auto lado = [&](std::int32_t a, std::int32_t b) {
            const double dx = P.X[a] - P.X[b], dy = P.Y[a] - P.Y[b];
            return std::sqrt(dx * dx + dy * dy);
        };
        std::vector<std::int32_t> r(m.size(), 0);
        std::size_t w = 3;
        for (std::size_t k = 3; k < m.size(); k += 3)
            if (lado(m[k], m[k + 1]) <= kCorte && lado(m[k + 1], m[k + 2]) <= kCorte && lado(m[k + 2], m[k]) <= kCorte)
                std::copy(m.begin() + std::ptrdiff_t(k), m.begin() + std::ptrdiff_t(k + 3), r.begin() + std::ptrdiff_t(w)),
                    w += 3;
        return r;
    };
    const auto pasos = [&](int hilos) {
        reparto() = {hilos, 0, 0};
        Pasos r;
        VArray<std::int32_t> o;
        Ordena_Index_en_X(o);
        r.orden = o.vec();
        VArray<VBool> u;
        puntos_sin_repetir(u, 0.001, r.cuenta, &r.copia_de);
        r.usables = u.vec();
        // Sides up to twice the box's width and height: none is too long,
        // so the side test keeps every triangle; beyond that it is skipped.
        const auto& P = Dibujo_Actual.Pt;
        double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
        for (std::int32_t i = 1; i <= P.nPtos; ++i)
            if (u[i] != VFalse) x0 = std::min(x0, P.X[i]), x1 = std::max(x1, P.X[i]), y0 = std::min(y0, P.Y[i]),
                                y1 = std::max(y1, P.Y[i]);
        Triangulate_1(u, 0, 2 * ((x1 - x0) + (y1 - y0)), 0);
        r.sin_lados = modelo();
        Triangulate_1(u, 0, 1e9, 0);
        r.modelo = modelo();
        if (base.empty()) base = r.modelo;
        Triangulate_1(u, 0, kCorte, 0);
        r.cortado = modelo();
        auto& Tr = Dibujo_Actual.Tr;
        for (std::size_t k = 0; k < base.size() / 3; ++k)
            Tr.V1[k] = base[3 * k], Tr.V2[k] = base[3 * k + 1], Tr.V3[k] = base[3 * k + 2];
        MDT_Ordena_X(P.z, true);
        r.ordenado = modelo();
        // The same sort on a worker while this thread waits for it.
        for (std::size_t k = 0; k < base.size() / 3; ++k)
            Tr.V1[k] = base[3 * k], Tr.V2[k] = base[3 * k + 1], Tr.V3[k] = base[3 * k + 2];
        EXPECT_TRUE(MDT_Ordena_X(P.z, true, true));
        r.ordenado_aparte = modelo();
        // The repair after the build, on a model with bad triangles at its
        // ends and scattered: a corner naming no point, two equal corners.
        for (std::int32_t k = 0; k <= Tr.NoTri; ++k)
            if (plantado(std::size_t(k)))
                (k % 3 == 0 ? Tr.V1[k] : k % 3 == 1 ? Tr.V2[k] : Tr.V3[k]) = k % 2 ? P.nPtos + 1 : 0;
        Tr.V3[Tr.NoTri] = Tr.V1[Tr.NoTri];
        Tr.V2[Tr.NoTri / 2] = Tr.V3[Tr.NoTri / 2];
        Limpia_MDT(reparto().hilos);
        r.limpio = modelo();
        reparto() = {};
        return r;
    };
    const Pasos serie = pasos(1);
    ASSERT_GT(serie.modelo.size(), 3u * 40000);
    {
        // The slot order itself: the triangles by the mean X of their
        // corners, equal means (the grid gives many) by their corners.
        const auto& X = Dibujo_Actual.Pt.X;
        const auto media = [&](std::size_t k) { return (X[base[3 * k]] + X[base[3 * k + 1]] + X[base[3 * k + 2]]) / 3; };
        const auto triple = [&](std::size_t k) { return std::array<std::int32_t, 3>{base[3 * k], base[3 * k + 1], base[3 * k + 2]}; };
        std::vector<std::size_t> t(base.size() / 3);
        std::iota(t.begin(), t.end(), std::size_t{0});
        std::sort(t.begin(), t.end(), [&](std::size_t a, std::size_t b) { return antes_en_el_dibujo(triple(a), triple(b), X); });
        std::vector<std::int32_t> esperado;
        for (std::size_t k : t) esperado.insert(esperado.end(), {base[3 * k], base[3 * k + 1], base[3 * k + 2]});
        EXPECT_EQ(serie.ordenado, esperado);
        std::size_t empates = 0;
        for (std::size_t k = 1; k < t.size(); ++k) empates += media(t[k]) == media(t[k - 1]) ? 1 : 0;
        EXPECT_GT(empates, 100u);
    }
    EXPECT_EQ(serie.ordenado_aparte, serie.ordenado);
    {
        // The repair keeps the sound triangles in their order.
        std::vector<std::int32_t> sanos;
        const std::size_t nt = serie.ordenado.size() / 3;
        for (std::size_t k = 0; k < nt; ++k) {
            const bool malo = plantado(k) || k == nt - 1 || k == (nt - 1) / 2;
            if (!malo) sanos.insert(sanos.end(), serie.ordenado.begin() + 3 * k, serie.ordenado.begin() + 3 * k + 3);
        }
        EXPECT_EQ(serie.limpio, sanos);
    }
    EXPECT_EQ(serie.sin_lados, serie.modelo);
    {
        const auto vacios = std::count(serie.cortado.begin(), serie.cortado.end(), 0);
        EXPECT_GT(vacios, 3 * 100) << "the limit leaves no triangle out";
        EXPECT_LT(std::size_t(vacios), serie.cortado.size() / 2) << "the limit leaves most triangles out";
    }
    EXPECT_EQ(serie.cortado, cortado(serie.modelo));
    EXPECT_GT(std::count_if(serie.copia_de.begin(), serie.copia_de.end(), [](std::int32_t c) { return c > 0; }), 300);
    for (int hilos : {2, 3, 8}) {
        const Pasos p = pasos(hilos);
        EXPECT_EQ(p.orden, serie.orden) << hilos;
        EXPECT_EQ(p.usables, serie.usables) << hilos;
        EXPECT_EQ(p.cuenta, serie.cuenta) << hilos;
        EXPECT_EQ(p.copia_de, serie.copia_de) << hilos;
        EXPECT_EQ(p.sin_lados, p.modelo) << hilos;
        EXPECT_EQ(p.cortado, cortado(p.modelo)) << hilos;
        EXPECT_EQ(canonicos(p.modelo), canonicos(serie.modelo)) << hilos;
        EXPECT_EQ(p.ordenado, serie.ordenado) << hilos;
        EXPECT_EQ(p.ordenado_aparte, serie.ordenado) << hilos;
        EXPECT_EQ(p.limpio, serie.limpio) << hilos;
    }
}

// The in-place moves the build's steps share: on threads, each range writes
// its survivors where the survivors before it end, over places a range
// before it may not have read yet. Every array and every place, past the
// count too, against the plain loop.
TEST(Compactacion, EnHilosComoElRecorridoEnOrden) {
    struct Caso {
        const char* nombre;
        std::size_t n;
        std::vector<std::size_t> quitados;
    };
    std::vector<Caso> casos = {
        {"none", 1000, {}},
        {"the first", 1000, {0}},
        {"the last", 1000, {999}},
        {"all", 64, {}},
        {"a run at the start", 1000, {}},
        {"one in a hundred", 5000, {}},
        {"most", 5000, {}},
        {"fewer than the threads", 5, {1, 3}},
    };
    for (std::size_t i = 0; i < 64; ++i) casos[3].quitados.push_back(i);
    for (std::size_t i = 0; i < 400; ++i) casos[4].quitados.push_back(i);
    for (std::size_t i = 37; i < 5000; i += 100) casos[5].quitados.push_back(i);
    std::mt19937 g(5);
    for (std::size_t i = 0; i < 5000; ++i)
        if (g() % 10 != 0) casos[6].quitados.push_back(i);
    for (const Caso& c : casos) {
        std::vector<std::vector<std::int32_t>> base(3, std::vector<std::int32_t>(c.n));
        for (std::size_t k = 0; k < 3; ++k)
            for (std::size_t i = 0; i < c.n; ++i) base[k][i] = std::int32_t(1000000 * k + i);
        auto esperado = base;
        for (auto& v : esperado) {
            std::size_t w = 0, q = 0;
            for (std::size_t i = 0; i < c.n; ++i) {
                if (q < c.quitados.size() && c.quitados[q] == i) {
                    ++q;
                    continue;
                }
                v[w++] = v[i];
            }
        }
        for (const int partes : {1, 2, 3, 7, 16}) {
            auto v = base;
            std::int32_t* const p[] = {v[0].data(), v[1].data(), v[2].data()};
            compacta_en_sitio(p, c.n, c.quitados, partes);
            EXPECT_EQ(v, esperado) << c.nombre << ", " << partes << " threads";
            auto uno = base[1];
            std::int32_t* const q[] = {uno.data()};
            compacta_en_sitio(q, c.n, c.quitados, partes);
            EXPECT_EQ(uno, esperado[1]) << c.nombre << ", one array, " << partes << " threads";
        }
    }
}

// A pack stopped by the user's Esc, whenever the stop comes: the model as
// it was or wholly packed, never half moved.
TEST_F(Construccion, CompactarDetenidoDejaElModeloEnteroOCompacto) {
    std::vector<std::array<std::int32_t, 3>> t;
    for (std::int32_t k = 0; k < 300000; ++k) t.push_back({1 + k % 1000, k % 7 == 3 ? 0 : 2 + k % 1000, 3 + k % 1000});
    pon_triangulos(t);
    const auto modelo = [] {
        const auto& Tr = Dibujo_Actual.Tr;
        std::vector<std::int32_t> m{Tr.NoTri};
        for (const auto* v : {&Tr.V1, &Tr.V2, &Tr.V3}) m.insert(m.end(), v->begin(), v->end());
        return m;
    };
    const auto antes = modelo();
    MDT_Compacta_Triangulos();
    const auto compacto = modelo();
    ASSERT_NE(compacto, antes);
    pon_triangulos(t);
    int preguntas = 0;
    vlm::servicio_proceso().Pregunta_Abortar = [&](const std::string&, long, long) { return ++preguntas > 0; };
    EXPECT_FALSE(MDT_Compacta_Triangulos(true));
    vlm::servicio_proceso().Pregunta_Abortar = nullptr;
    EXPECT_EQ(preguntas, 1) << "asked once";
    const auto despues = modelo();
    EXPECT_TRUE(despues == antes || despues == compacto);
}

// The steps before and after the core on threads give the serial results
// on a survey with repeats, points with no height, points on a layer that is
// off and on one past the last (taken as layer 1): the heights the
// parameters dialog is given, the repeats' list whole (the kept ones first,
// the rest as it was) and the model with its dropped slots squeezed out.
TEST_F(Construccion, LosPasosAlrededorDelNucleoEnHilosComoEnSerie) {
    pon_nube(lidar(6000, 41));
    std::mt19937_64 g(43);
    for (int k = 0; k < 900; ++k) {
        const std::int32_t i = std::int32_t(1 + g() % 6000);
        const auto& P = Dibujo_Actual.Pt;
        const std::int16_t capa = k % 5 == 0 ? 2 : (k % 5 == 1 ? 7 : (k % 5 == 2 ? -1 : 1));
        pon_punto(P.X[i] + (k % 2 ? 0.0004 : 0), P.Y[i], k % 4 == 0 ? 0.0 : -3.0 - k, capa);
    }
    Dibujo_Actual.Pt.z[17] = 0;
    struct Pasos {
        double maxZ = 0, minZ = 0, minsin0 = 0;
        std::int32_t activos = 0, en_cero = 0, quedan = 0;
        std::vector<std::int32_t> lista, modelo;
        bool operator==(const Pasos&) const = default;
    };
    // Slots with a corner of 0 or less: alone, in runs, first and last.
    std::vector<std::array<std::int32_t, 3>> t;
    std::int32_t quedan_tri = 0;
    for (std::int32_t k = 0; k < 3000; ++k) {
        const bool fuera = k == 0 || k == 2999 || k % 97 == 5 || (k >= 1200 && k < 1500);
        t.push_back({1 + k, fuera ? (k % 3 ? 0 : -4) : 2 + k, 3 + k});
        quedan_tri += fuera ? 0 : 1;
    }
    const auto pasos = [&](int hilos) {
        Pasos r;
        reparto() = {hilos, 0, 0};
        // The heights as the build hands them to its dialog, which cancels.
        vlm::servicio_terreno().Parametros_Triangulacion_Pide =
            [&](double&, double&, double maxZ, double minZ, bool, bool& C, std::int32_t&, double minsin0,
                std::int32_t activos, std::int32_t& Z0, const std::string&) {
                r.maxZ = maxZ, r.minZ = minZ, r.minsin0 = minsin0, r.activos = activos, r.en_cero = Z0;
                C = true;
            };
        Calcula_MDT(false, false);
        VArray<std::int32_t> o;
        Ordena_Index_en_X(o);
        Remdups(r.quedan, o, 0.001);
        r.lista = o.vec();
        pon_triangulos(t);
        MDT_Compacta_Triangulos();
        const auto& Tr = Dibujo_Actual.Tr;
        r.modelo.push_back(Tr.NoTri);
        for (const auto* v : {&Tr.V1, &Tr.V2, &Tr.V3}) r.modelo.insert(r.modelo.end(), v->begin(), v->end());
        reparto() = {};
        return r;
    };
    const Pasos serie = pasos(1);
    EXPECT_GT(serie.activos, 6000);
    EXPECT_GT(serie.en_cero, 100);
    EXPECT_LT(serie.minZ, -100);
    EXPECT_LT(serie.quedan, std::int32_t(serie.lista.size()) - 300);
    // As a pack in place, one slot after another, leaves the arrays: the
    // kept slots first, the places after them as they were.
    std::vector<std::int32_t> en_sitio{quedan_tri - 1};
    for (int c = 0; c < 3; ++c) {
        std::vector<std::int32_t> v;
        for (const auto& s : t) v.push_back(s[std::size_t(c)]);
        std::size_t w = 0;
        for (std::size_t i = 0; i < v.size(); ++i)
            if (t[i][0] > 0 && t[i][1] > 0 && t[i][2] > 0) v[w++] = v[i];
        en_sitio.insert(en_sitio.end(), v.begin(), v.end());
    }
    EXPECT_EQ(serie.modelo, en_sitio);
    for (const int hilos : {2, 3, 8}) EXPECT_EQ(pasos(hilos), serie) << hilos << " threads";
    // Heights that are not a number, first in a range of 3 or 8 threads:
    // the heights are taken in the points' order, as on one thread.
    for (const std::int32_t i : {2301, 4601, 2588}) Dibujo_Actual.Pt.z[i] = std::nan("");
    const Pasos con_nan = pasos(1);
    for (const int hilos : {3, 8}) EXPECT_EQ(pasos(hilos), con_nan) << hilos << " threads";
}

// Serial and on worker threads: the question is asked on this thread while
// the core runs; answered Yes, the drawing keeps the model it had, and the
// contours drawn from it.
TEST_F(Construccion, AbortarDuranteElNucleoDejaElModeloQueHabia) {
    const struct {
        int hilos;
        bool curvas;
    } casos[] = {{1, false}, {4, false}, {1, true}, {4, true}};
    for (const auto [hilos, curvas] : casos) {
        SCOPED_TRACE(std::to_string(hilos) + (curvas ? " threads, with contours" : " threads"));
        dibujo_vacio();
        instala_servicios();
        guion.llamadas.clear();
        pon_nube(uniforme(20000, 43, 500, 0, 0));
        modelo_previo();
        if (curvas) curvas_previas();
        const u_Triangulos previo = Dibujo_Actual.Tr;
        const udt_Curvas previas = Dibujo_Actual.Cv;
        const std::uint64_t paradas = vlm::Paradas_Dadas();
        reparto() = {hilos, 0, 0};
        bool preguntado = false;
        const auto hilo = std::this_thread::get_id();
        vlm::servicio_proceso().Atiende_Mensajes = [&] {
            EXPECT_EQ(std::this_thread::get_id(), hilo);
            if (!preguntado && Estado_Triangulacion == 1 && Etiqueta_Actual(0) == "Calculando MDT...") {
                preguntado = true;
                guion.respuestas = {resp::Yes};
                Triangulacion_Abortar();
            }
        };
        Calcula_MDT(true, false);
        EXPECT_TRUE(preguntado);
        EXPECT_TRUE(Dibujo_Actual.Tr == previo) << Dibujo_Actual.Tr.NoTri;
        EXPECT_EQ(Dibujo_Actual.Cv.NoCurvas, previas.NoCurvas);
        EXPECT_TRUE(Dibujo_Actual.Cv.Cv == previas.Cv) << Dibujo_Actual.Cv.Cv.size() << " contour slots";
        // The old model back leaves the stop no other sign than its count.
        EXPECT_EQ(vlm::Paradas_Dadas(), paradas + 1);
        EXPECT_EQ(Estado_Triangulacion, 0);
        for (const auto& l : guion.llamadas) EXPECT_NE(l.title, "MDT - Método Rápido");
        vlm::servicio_proceso().Atiende_Mensajes = {};
    }
}

// Stopped during the core, with a redraw that fails once the old model is
// back: the drawing keeps that model and the failure reaches the central
// error report, once.
TEST_F(Construccion, UnRedibujoQueFallaTrasAbortarSeInformaYDejaElModeloQueHabia) {
    pon_nube(uniforme(20000, 43, 500, 0, 0));
    modelo_previo();
    const u_Triangulos previo = Dibujo_Actual.Tr;
    reparto() = {1, 0, 0};
    bool preguntado = false;
    vlm::servicio_proceso().Atiende_Mensajes = [&] {
        if (!preguntado && Estado_Triangulacion == 1 && Etiqueta_Actual(0) == "Calculando MDT...") {
            preguntado = true;
            guion.respuestas = {resp::Yes};
            Triangulacion_Abortar();
        }
    };
    vlm::servicio_vista().Dibuja_Entidades = [&] {
        if (preguntado) throw VbError(9, "Subscript out of range");
    };
    std::vector<std::string> informes;
    vlm::set_informe_errores([&](const std::string& m, const std::string&) { informes.push_back(m); });
    Calcula_MDT(true, false);
    vlm::set_informe_errores({});
    vlm::servicio_proceso().Atiende_Mensajes = {};
    EXPECT_TRUE(preguntado);
    EXPECT_TRUE(Dibujo_Actual.Tr == previo) << Dibujo_Actual.Tr.NoTri;
    ASSERT_EQ(informes.size(), 1u);
    EXPECT_NE(informes[0].find("Error nº 9: Subscript out of range"), std::string::npos) << informes[0];
    EXPECT_EQ(Estado_Triangulacion, 0);
}

// A Yes at the question counts as one stop: in a build's core or its break
// lines (once, when the core was stopped already) and in the contours, even
// after an earlier stop left its answer standing.
TEST_F(Construccion, SoloLaParadaDeUnaConstruccionSeCuenta) {
    const struct {
        std::int32_t estado;
        const char* pedida;  // the stop request already standing
        std::uint64_t cuenta;
        const char* que;
    } casos[] = {
        {1, "No", 1, "the core"},
        {2, "No", 1, "the break lines"},
        {2, "Si", 0, "a build already stopped"},
        {3, "No", 1, "the contours"},
        {3, "Si", 1, "the contours after an earlier stop"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        abortar_escribe(c.pedida);
        Estado_Triangulacion = c.estado;
        guion.respuestas = {resp::Yes};
        const std::uint64_t paradas = vlm::Paradas_Dadas();
        Triangulacion_Abortar();
        EXPECT_EQ(vlm::Paradas_Dadas() - paradas, c.cuenta);
        EXPECT_TRUE(abortar_pedido());
        Estado_Triangulacion = 0;
    }
    abortar_escribe("No");
}

TEST_F(Construccion, AbortarEnLasLineasDeRoturaBorraElModelo) {
    pon_nube(uniforme(3000, 44, 100, 0, 0));
    std::vector<std::int32_t> v;
    for (int i = 0; i < 40; ++i) v.push_back(pon_punto(5 + 2.25 * i, 50 + (i % 2) * 3.5));
    pon_polilinea(v);
    vlm::servicio_proceso().Atiende_Mensajes = [&] {
        if (Etiqueta_Actual(0) == "Insertando lineas de rotura...")
            R_Grabar_un_dato_en_Win("Velmora", "Control", "Abortar", std::string_view("Si"));
    };
    // One by one, and on threads, where the question comes while the work
    // ahead is planned.
    for (const int hilos : {0, 4}) {
        reparto() = {hilos, hilos ? 0 : 300000, 0};
        guion.llamadas.clear();
        Calcula_MDT(true, false);
        reparto() = {};
        EXPECT_EQ(Dibujo_Actual.Tr.NoTri, -1) << hilos;
        EXPECT_EQ(Estado_Triangulacion, 0) << hilos;
        for (const auto& l : guion.llamadas) EXPECT_NE(l.title, "MDT - Método Rápido") << hilos;
    }
}

TEST_F(Construccion, EleccionDeMetodo) {
    // 100000 active points (and one off): the classic method.
    for (int i = 0; i < 100000; ++i) pon_punto(i % 400, i / 400 + 0.001 * (i % 7));
    pon_punto(-5, -5, 1, 2);
    MDT_Elige_Metodo(false, true);
    EXPECT_EQ(clasicas, 1);
    EXPECT_EQ(Dibujo_Actual.Tr.NoTri, -1);
    // 100001 with one active polyline (and one off): the fast one.
    const auto a = pon_punto(-1, -1);
    pon_polilinea({1, 2});
    pon_polilinea({a, 3}, 0, 2);
    MDT_Elige_Metodo(false, true);
    EXPECT_EQ(clasicas, 1);
    EXPECT_GT(Dibujo_Actual.Tr.NoTri, 100000);
    // Two active polylines: classic again.
    pon_polilinea({4, 5});
    MDT_Elige_Metodo(false, true);
    EXPECT_EQ(clasicas, 2);
}

}  // namespace
}  // namespace vlm::terreno
