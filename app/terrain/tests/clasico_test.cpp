// The classic build end to end: the model it leaves against CGAL's
// constrained Delaunay triangulation and against the fast method, which
// points and break lines it hands to the service, and what it never touches.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <set>

#include "app/core/model/estado.h"
#include "app/core/servicios/servicios.h"
#include "app/core/servicios/terreno.h"
#include "app/services/proceso.h"
#include "app/core/model/limpieza.h"
#include "app/terrain/clasico.h"
#include "app/terrain/delaunay.h"
#include "app/terrain/interno.h"
#include "app/terrain/mdt.h"
#include "app/terrain/tests/cgal_ref.h"
#include "app/terrain/tests/dibujo_prueba.h"
#include "common/errores.h"
#include "common/registro.h"
#include "platform/dialogs/dialogos_guion.h"
#include "vlm_test/support.h"

namespace vlm::terreno {
namespace {

using namespace prueba;
using vlm::platform::DialogosGuionados;
using Triple = std::array<std::int32_t, 3>;

class Clasico : public ::testing::Test {
protected:
    vlm::test::FreshProfile perfil;
    DialogosGuionados guion;
    std::unique_ptr<DialogosGuionados::Instala> inst;
    double lado = 1000, equi = 0;
    std::int32_t z0 = 0;  // the dialog's answer on the points at height 0
    bool cancela = false;

    void SetUp() override {
        dibujo_vacio();
        inst = std::make_unique<DialogosGuionados::Instala>(guion);
        vlm::servicio_terreno().Parametros_Triangulacion_Pide = [this](double& D, double& E, double, double, bool, bool& C,
                                                               std::int32_t&, double, std::int32_t,
                                                               std::int32_t& Z0, const std::string&) {
            D = lado;
            E = equi;
            C = cancela;
            Z0 = z0;
        };
    }
    void TearDown() override {
        Reinicia_MDT();
        vlm::Servicios_Reinicia();
    }

    void clasico(bool mostrar = false) {
        double f = 0;
        Calcula_MDT2(mostrar, false, f, false);
    }
};

std::set<Triple> modelo() {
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

bool es_lado(const std::set<Triple>& t, int a, int b) {
    for (const auto& x : t)
        if (std::count(x.begin(), x.end(), a) && std::count(x.begin(), x.end(), b)) return true;
    return false;
}

// Points on a 1/8 m lattice: exact for CGAL, for the service's local origin
// and for the fast method's 0.1 mm integers alike.
void pon_rejilla_aleatoria(int n, unsigned semilla) {
    std::mt19937_64 g(semilla);
    std::set<std::pair<int, int>> vistos;
    while (int(vistos.size()) < n) {
        const int i = int(g() % 8000), j = int(g() % 8000);
        if (vistos.insert({i, j}).second) pon_punto(500000 + i / 8.0, 4500000 + j / 8.0, 100 + (i % 50) / 10.0);
    }
}

std::set<Triple> cdt_del_dibujo(double D, const std::vector<std::pair<int, int>>& segs) {
    using namespace prueba;
    const auto& P = Dibujo_Actual.Pt;
    CDT cdt;
    std::vector<CDT::Vertex_handle> v(std::size_t(P.nPtos) + 1);
    for (int i = 1; i <= P.nPtos; ++i) {
        v[i] = cdt.insert(K::Point_2(P.X[i], P.Y[i]));
        v[i]->info() = i;
    }
    for (auto [a, b] : segs) cdt.insert_constraint(v[a], v[b]);
    std::set<Triple> s;
    const auto lado = [&](int a, int b) { return std::hypot(P.X[a] - P.X[b], P.Y[a] - P.Y[b]); };
    for (auto f : cdt.finite_face_handles()) {
        Triple t{f->vertex(0)->info(), f->vertex(1)->info(), f->vertex(2)->info()};
        if (!(lado(t[0], t[1]) < D && lado(t[1], t[2]) < D && lado(t[0], t[2]) < D)) continue;
        std::sort(t.begin(), t.end());
        s.insert(t);
    }
    return s;
}

TEST_F(Clasico, IgualQueCGALYQueElMetodoRapido) {
    pon_rejilla_aleatoria(3000, 21);
    lado = 60;
    clasico();
    const auto c = modelo();
    ASSERT_GT(c.size(), 3000u);
    EXPECT_EQ(c, cdt_del_dibujo(lado, {}));
    EXPECT_EQ(Estado_Triangulacion, 0);
    Calcula_MDT(false, false);
    EXPECT_EQ(modelo(), c);
}

TEST_F(Clasico, RoturasSonLadosDelModelo) {
    pon_rejilla_aleatoria(2000, 22);
    // Polylines along chains of near points, none crossing another.
    std::vector<std::pair<int, int>> segs;
    const auto& P = Dibujo_Actual.Pt;
    std::vector<std::vector<std::int32_t>> polis;
    // The segments at least as long as the maximum side: the side filter
    // takes them out, and they are told (polyline, vertex).
    std::set<std::pair<std::int32_t, std::int32_t>> largas;
    for (int k = 0; k < 8; ++k) {
        // A straight-ish chain: points nearest a horizontal line, in X.
        const double y = 4500000 + 100 + 110 * k;
        std::vector<std::pair<double, int>> cerca;
        for (int i = 1; i <= P.nPtos; ++i)
            if (std::fabs(P.Y[i] - y) < 3 && P.X[i] < 500000 + 600) cerca.push_back({P.X[i], i});
        std::sort(cerca.begin(), cerca.end());
        std::vector<std::int32_t> v;
        for (auto [x, i] : cerca) v.push_back(i);
        if (v.size() < 2) continue;
        const std::int32_t pol = pon_polilinea(v);
        for (std::size_t j = 1; j < v.size(); ++j) {
            segs.push_back({v[j - 1], v[j]});
            if (std::hypot(P.X[v[j - 1]] - P.X[v[j]], P.Y[v[j - 1]] - P.Y[v[j]]) >= 200)
                largas.insert({pol, std::int32_t(j + 1)});
        }
    }
    ASSERT_GT(segs.size(), 30u);
    // One polyline that is never a break line.
    pon_polilinea({1, 2, 3}, -71);
    lado = 200;
    clasico();
    const auto c = modelo();
    // A side the maximum side did not take away with both its triangles.
    for (auto [a, b] : segs)
        if (std::hypot(P.X[a] - P.X[b], P.Y[a] - P.Y[b]) < lado / 3) {
            EXPECT_TRUE(es_lado(c, a, b)) << a << "-" << b;
        }
    std::set<std::pair<std::int32_t, std::int32_t>> dichas;
    for (const auto& r : Ultimas_Roturas_No_Respetadas()) dichas.insert({r.polilinea, r.vertice});
    EXPECT_EQ(dichas, largas);
    EXPECT_EQ(c, cdt_del_dibujo(lado, segs));
}

TEST_F(Clasico, QuePuntosSeTriangulan) {
    // A square with a centre; point 6 "BIM", point 7 "bim", point 8 on the
    // layer that is off but a vertex of a break line, point 9 off and alone.
    for (auto [x, y] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {0.0, 10.0}, {10.0, 10.0}, {5.0, 5.0}})
        pon_punto(x, y);
    pon_punto(2, 7);
    Dibujo_Actual.Pt.Codigo[6] = "BIM";
    pon_punto(7, 2);
    Dibujo_Actual.Pt.Codigo[7] = "bim";
    pon_punto(8, 8, 1, 2);
    pon_punto(2, 2, 1, 2);
    pon_polilinea({5, 8});
    clasico();
    std::set<std::int32_t> usados;
    for (const auto& t : modelo()) usados.insert(t.begin(), t.end());
    EXPECT_EQ(usados, (std::set<std::int32_t>{1, 2, 3, 4, 5, 7, 8}));
    EXPECT_TRUE(es_lado(modelo(), 5, 8));
}

TEST_F(Clasico, RoturasNoRespetadasSeDicen) {
    for (auto [x, y] : {std::pair{0.0, 5.0}, {1.0, 0.0}, {1.0, 10.0}, {5.0, 4.0}, {5.0, 6.0}, {9.0, 0.0},
                        {9.0, 10.0}, {10.0, 5.0}})
        pon_punto(x, y);
    Dibujo_Actual.Pt.z[3] = 0;
    pon_polilinea({1, 8});        // crossed by the next one
    pon_polilinea({4, 5});
    pon_polilinea({3, 7});        // ends at a height-0 point left out
    vlm::servicio_terreno().Parametros_Triangulacion_Pide = [this](double& D, double&, double, double, bool, bool& C,
                                                           std::int32_t&, double, std::int32_t, std::int32_t& Z0,
                                                           const std::string&) {
        D = lado;
        C = false;
        Z0 = 1;  // leave out the points at height 0
    };
    clasico();
    const auto& v = Ultimas_Roturas_No_Respetadas();
    ASSERT_EQ(v.size(), 2u);
    std::set<std::int32_t> polis{v[0].polilinea, v[1].polilinea};
    EXPECT_EQ(polis, (std::set<std::int32_t>{1, 3}));
    ASSERT_FALSE(guion.llamadas.empty());
    EXPECT_NE(guion.llamadas.back().prompt.find("Polilínea 1, tramo 1-2"), std::string::npos)
        << guion.llamadas.back().prompt;
    EXPECT_TRUE(es_lado(modelo(), 4, 5));
}

TEST_F(Clasico, NoBorraPuntosNiTocaAjustesDeRepetidos) {
    pon_rejilla_aleatoria(200, 23);
    pon_punto(Dibujo_Actual.Pt.X[5], Dibujo_Actual.Pt.Y[5], 7);  // an exact repeat
    pon_punto(Dibujo_Actual.Pt.X[9] + 0.0004, Dibujo_Actual.Pt.Y[9], 3);
    R_Grabar_un_dato_en_Win("Velmora", "Puntos Repetidos", "Pre", std::string_view("0.5"));
    R_Grabar_un_dato_en_Win("Velmora", "Puntos Repetidos", "3D", std::string_view("False"));
    const std::int32_t n = Dibujo_Actual.Pt.nPtos;
    double f = 0;
    Calcula_MDT2(false, false, f, true);
    EXPECT_EQ(f, 1);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, n);
    EXPECT_GT(Dibujo_Actual.Tr.NoTri, 100);
    for (const auto& t : modelo()) {
        EXPECT_NE(t[2], n);
        EXPECT_NE(t[2], n - 1);
    }
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Puntos Repetidos", "Pre", std::string_view("-")), "0.5");
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Puntos Repetidos", "3D", std::string_view("-")), "False");
}

TEST_F(Clasico, SinPuntosCancelarYExtension) {
    pon_punto(0, 0);
    pon_punto(1, 1);
    clasico();
    ASSERT_EQ(guion.llamadas.size(), 1u);
    EXPECT_EQ(guion.llamadas[0].title, "Triangulacion:");
    guion.llamadas.clear();
    pon_punto(0, 1);
    pon_punto(1, 0);
    pon_triangulos({{1, 2, 3}, {1, 3, 4}});
    const auto antes = Dibujo_Actual.Tr;
    cancela = true;
    clasico();
    EXPECT_EQ(Dibujo_Actual.Tr.NoTri, antes.NoTri);
    EXPECT_EQ(Estado_Triangulacion, 0);
    cancela = false;
    Dibujo_Actual.Zm.LonX = 300000.001;
    clasico();
    EXPECT_EQ(Estado_Triangulacion, -1);
    EXPECT_EQ(Dibujo_Actual.Tr.NoTri, antes.NoTri);
    ASSERT_EQ(guion.llamadas.size(), 2u);
    EXPECT_EQ(guion.llamadas[0].title, "Terreno no válido:");
    Dibujo_Actual.Zm.LonX = 300000;
    Estado_Triangulacion = 0;
    clasico(true);
    EXPECT_EQ(Dibujo_Actual.Tr.NoTri, 1);
    EXPECT_EQ(guion.llamadas.back().title, "MDT - Método Clasico: ");
}

TEST_F(Clasico, UnFalloAlInsertarInformaYDejaElModeloComoEstaba) {
    for (auto [x, y] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {0.0, 10.0}, {10.0, 10.0}, {5.0, 4.0}}) pon_punto(x, y);
    pon_triangulos({{1, 2, 5}, {2, 4, 5}});
    pon_punto(3, std::nan(""));  // no point can be placed there
    std::vector<std::string> informes;
    vlm::set_informe_errores([&](const std::string& m, const std::string&) { informes.push_back(m); });
    clasico();
    vlm::set_informe_errores({});
    ASSERT_EQ(informes.size(), 1u);
    EXPECT_EQ(informes[0].rfind("Calcula MDT2 en ", 0), 0u) << informes[0];
    EXPECT_EQ(Dibujo_Actual.Tr.NoTri, 1);
    EXPECT_EQ(Dibujo_Actual.Tr.V2[1], 4);
    EXPECT_EQ(Estado_Triangulacion, 0);
}

TEST_F(Clasico, EligeMetodoPasaPorElClasico) {
    Reinicia_MDT();
    vlm::Servicios_Reinicia();  // the default services: the classic build itself
    for (auto [x, y] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {0.0, 10.0}, {10.0, 10.0}, {5.0, 4.0}}) pon_punto(x, y);
    MDT_Elige_Metodo(false, false);
    EXPECT_EQ(Dibujo_Actual.Tr.NoTri, 3);
}

// Too few points: nothing starts, so the program is never left busy.
TEST_F(Clasico, PocosPuntosNoDejanElProgramaOcupado) {
    vlm::Instala_Proceso();
    struct Fin {
        ~Fin() { vlm::Proceso_Reinicia(); }
    } fin;
    pon_punto(0, 0);
    pon_punto(10, 0);
    pon_punto(5, 5);
    pon_polilinea({1, 2});
    std::int16_t r = 0;
    MDT(0, 1000, r);  // the polyline's two ends and the point: three
    EXPECT_EQ(r, 0);
    EXPECT_EQ(En_Proceso, 0);
    Dibujo_Actual.Pt.CapaP[3] = 2;  // on the layer that is off
    MDT(0, 1000, r);
    EXPECT_EQ(r, -1);
    EXPECT_EQ(En_Proceso, 0);
    EXPECT_EQ(Estado_Proceso, "");
    MDT_Pol(1, false, 0, 0);  // two vertices
    EXPECT_EQ(En_Proceso, 0);
    EXPECT_EQ(Estado_Proceso, "");
}

TEST_F(Clasico, MDTPolAnadeTrasElModelo) {
    for (auto [x, y] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}, {0.0, 10.0}, {5.0, 5.0}, {20.0, 20.0}})
        pon_punto(x, y);
    pon_polilinea({1, 2, 5, 3, 4, 1});
    pon_triangulos({{1, 2, 6}, {2, 3, 6}, {3, 4, 6}});
    MDT_Pol(1, true, 0, 0);
    auto& Tr = Dibujo_Actual.Tr;
    // The pentagon 1-2-5-3-4 (concave at 5) makes three triangles.
    ASSERT_EQ(Tr.NoTri, 2 + 3);
    EXPECT_EQ(Tr.V3[2], 6);
    std::set<std::int32_t> nuevos;
    for (int i = 3; i <= 5; ++i) nuevos.insert({Tr.V1[i], Tr.V2[i], Tr.V3[i]});
    EXPECT_EQ(nuevos, (std::set<std::int32_t>{1, 2, 3, 4, 5}));
    MDT_Pol(1, false, 0, 0);
    EXPECT_EQ(Tr.NoTri, 2);
}

}  // namespace
}  // namespace vlm::terreno

namespace vlm::terreno {
namespace {

// A survey of scattered points (not on any lattice) with exact repeats,
// repeats within half a millimetre and polylines of break lines across it.
std::vector<std::pair<int, int>> pon_levantamiento(int n, int polilineas, unsigned semilla) {
    std::mt19937_64 g(semilla);
    std::uniform_real_distribution<double> u(0, 400), m(-0.0005, 0.0005);
    std::vector<std::pair<int, int>> segs;
    const int base = n - n / 50;
    for (int i = 0; i < base; ++i) {
        const double x = 500000 + u(g), y = 4500000 + u(g);
        pon_punto(x, y, 300 + 0.01 * x - 0.02 * y + std::sin(x / 7));
    }
    const auto& P = Dibujo_Actual.Pt;
    for (int k = 0; P.nPtos < n; ++k) {
        const int i = 1 + int(g() % std::uint64_t(base));
        if (k % 2) pon_punto(P.X[i], P.Y[i], P.z[i]);
        else pon_punto(P.X[i] + m(g), P.Y[i] + m(g), P.z[i]);
    }
    // Each polyline in a band of its own, its vertices new points.
    for (int b = 0; b < polilineas; ++b) {
        std::vector<std::int32_t> v;
        const double y0 = 4500000 + 400.0 * (b + 0.5) / polilineas;
        for (int k = 0; k < 12; ++k)
            v.push_back(pon_punto(500000 + 400.0 * (k + 0.5) / 12, y0 + 2 * std::sin(k + b), 310));
        pon_polilinea(v);
        for (std::size_t j = 1; j < v.size(); ++j) segs.push_back({v[j - 1], v[j]});
    }
    return segs;
}

TEST_F(Clasico, ElLevantamientoDaElMismoModeloPorElNucleoQuePuntoAPunto) {
    // The model of each survey built from the core's triangulation, against
    // its points inserted one by one: the same triangles, the same break
    // lines told, every break segment a side.
    auto& nucleo = clasico_por_nucleo();
    for (const auto& [n, polis, D] : {std::tuple{30000, 20, 1000.0}, std::tuple{60000, 40, 12.0}}) {
        SCOPED_TRACE(n);
        SetUp();  // an empty drawing, the dialog's answers installed again
        const auto segs = pon_levantamiento(n, polis, unsigned(n));
        lado = D;
        nucleo.activo = false;
        clasico();
        EXPECT_FALSE(nucleo.ultima);
        const auto uno_a_uno = modelo();
        std::vector<std::pair<std::int32_t, std::int32_t>> no_uno;
        for (const auto& r : Ultimas_Roturas_No_Respetadas()) no_uno.push_back({r.polilinea, r.vertice});
        nucleo.activo = true;
        clasico();
        EXPECT_TRUE(nucleo.ultima);
        const auto c = modelo();
        ASSERT_GT(c.size(), std::size_t(n));
        EXPECT_TRUE(c == uno_a_uno) << c.size() << " triangles against " << uno_a_uno.size();
        std::vector<std::pair<std::int32_t, std::int32_t>> no;
        for (const auto& r : Ultimas_Roturas_No_Respetadas()) no.push_back({r.polilinea, r.vertice});
        EXPECT_EQ(no, no_uno);
        if (D > 100) {
            EXPECT_TRUE(no.empty());
            std::set<std::pair<std::int32_t, std::int32_t>> lados;
            for (const auto& t : c)
                for (auto [p, q] : {std::pair{t[0], t[1]}, std::pair{t[1], t[2]}, std::pair{t[0], t[2]}}) lados.insert({p, q});
            for (auto [a, b] : segs) EXPECT_TRUE(lados.count({std::min(a, b), std::max(a, b)})) << a << "-" << b;
        } else {
            EXPECT_EQ(no.size(), segs.size());  // segments of 33 m against a side of 12 m
        }
    }
    nucleo.activo = true;
}

std::vector<Triple> en_su_orden() {
    const auto& Tr = Dibujo_Actual.Tr;
    std::vector<Triple> v;
    for (std::int32_t i = 0; i <= Tr.NoTri; ++i) v.push_back({Tr.V1[i], Tr.V2[i], Tr.V3[i]});
    return v;
}

// "Crear el MDT" leaves its model in the plan view's drawing order: the
// service's triangles as MDT gives them, the perimeter's outside and the
// unusable ones taken out, then sorted by the mean X of their corners,
// ties kept in the service's order. Lattice points (many equal means), with
// break lines and a perimeter, few and through the core.
TEST_F(Clasico, ElModeloQuedaEnElOrdenDeDibujoDeLaPlanta) {
    for (const auto& [n, perimetro] : {std::pair{3000, false}, std::pair{30000, true}}) {
        SCOPED_TRACE(n);
        SetUp();
        pon_rejilla_aleatoria(n, unsigned(n));
        // Off the lattice, so no point repeats another.
        const auto esquina = [](double i, double j) { return pon_punto(500000 + i + 1 / 16.0, 4500000 + j + 1 / 16.0, 101); };
        pon_polilinea({esquina(100, 100), esquina(300, 420), esquina(650, 380)});
        if (perimetro) {
            const std::int32_t a = esquina(40, 40), b = esquina(960, 60), c = esquina(900, 950), d = esquina(50, 900);
            pon_polilinea({a, b, c, d, a}, -200);
        }
        lado = 1000;
        std::int16_t res = 0;
        MDT(0, lado, res);
        if (perimetro) Perimetros_e_Islas_Aplica();
        Limpia_MDT();
        const auto del_servicio = en_su_orden();
        ASSERT_GT(del_servicio.size(), std::size_t(n));
        const auto& P = Dibujo_Actual.Pt;
        const auto media = [&](const Triple& t) { return (P.X[t[0]] + P.X[t[1]] + P.X[t[2]]) / 3; };
        std::vector<std::size_t> o(del_servicio.size());
        std::iota(o.begin(), o.end(), std::size_t{0});
        std::stable_sort(o.begin(), o.end(), [&](std::size_t i, std::size_t j) {
            return media(del_servicio[i]) < media(del_servicio[j]);
        });
        std::vector<Triple> esperado;
        for (std::size_t i : o) esperado.push_back(del_servicio[i]);
        std::size_t empates = 0;
        for (std::size_t i = 1; i < esperado.size(); ++i) empates += media(esperado[i]) == media(esperado[i - 1]);
        ASSERT_GT(empates, esperado.size() / 10);

        clasico();
        EXPECT_EQ(clasico_por_nucleo().ultima, n >= clasico_por_nucleo().desde);
        EXPECT_TRUE(en_su_orden() == esperado);
    }
}

// The repeat filter's X order serves the build as it is when it holds as
// many points as the build hands over; here it holds as many but not the
// same: a point at height 0 left out, and a break line's end the filter
// took out as a repeat, handed over all the same.
TEST_F(Clasico, UnaListaDelFiltroConOtrosPuntosNoSirve) {
    pon_rejilla_aleatoria(3000, 9);
    const auto& P = Dibujo_Actual.Pt;
    // Off the lattice, so no point repeats another.
    const std::int32_t cero = pon_punto(500000 + 300 + 1 / 16.0, 4500000 + 300 + 1 / 16.0, 0);
    const std::int32_t copia = pon_punto(P.X[10], P.Y[10], P.z[10]);
    const std::int32_t fin = pon_punto(500000 + 500 + 1 / 16.0, 4500000 + 500 + 1 / 16.0, 101);
    pon_polilinea({copia, fin});
    equi = 0.01;
    z0 = 1;
    clasico();
    const auto c = modelo();
    ASSERT_GT(c.size(), 3000u);
    bool con_cero = false, con_fin = false;
    for (const auto& t : c)
        for (std::int32_t v : t) con_cero |= v == cero, con_fin |= v == fin;
    EXPECT_FALSE(con_cero);
    EXPECT_TRUE(con_fin);
    EXPECT_TRUE(Ultimas_Roturas_No_Respetadas().empty());
    EXPECT_TRUE(es_lado(c, 10, fin) || es_lado(c, copia, fin));
}

// A model changed by the events let through after the build (here, its
// arrays replaced by the same triangles backwards) is sorted again, not
// taken as still in the build's order.
TEST_F(Clasico, UnModeloCambiadoTrasElMDTSeOrdenaDeNuevo) {
    pon_rejilla_aleatoria(3000, 7);
    clasico();
    auto al_reves = en_su_orden();
    ASSERT_GT(al_reves.size(), 3000u);
    std::reverse(al_reves.begin(), al_reves.end());
    const auto& P = Dibujo_Actual.Pt;
    const auto media = [&](const Triple& t) { return (P.X[t[0]] + P.X[t[1]] + P.X[t[2]]) / 3; };
    auto esperado = al_reves;
    std::stable_sort(esperado.begin(), esperado.end(), [&](const Triple& a, const Triple& b) { return media(a) < media(b); });

    auto& pump = vlm::servicio_proceso().Atiende_Mensajes;
    const auto previa = pump;
    bool cambiado = false;
    pump = [&] {
        const auto& pasos = Ultimos_Pasos_MDT();
        if (!cambiado && !pasos.empty() && std::string_view(pasos.back().nombre) == "perímetros") {
            cambiado = true;
            auto& Tr = Dibujo_Actual.Tr;
            VArray<std::int32_t> v[3];
            for (auto& c : v) c.ReDim(std::int32_t(al_reves.size()) - 1);
            for (std::size_t i = 0; i < al_reves.size(); ++i)
                for (int c = 0; c < 3; ++c) v[c][std::int32_t(i)] = al_reves[i][std::size_t(c)];
            Tr.V1 = std::move(v[0]);
            Tr.V2 = std::move(v[1]);
            Tr.V3 = std::move(v[2]);
            Tr.NoTri = std::int32_t(al_reves.size()) - 1;
            MDT_Modificado();
        }
        if (previa) previa();
    };
    double f = 0;
    Calcula_MDT2(false, true, f, false);
    pump = previa;
    ASSERT_TRUE(cambiado);
    EXPECT_TRUE(en_su_orden() == esperado);
}

// The heights the dialog is shown, over the points whose layer is on (3 is
// no layer: not taken as layer 1), against a plain loop here, in one range
// and in ranges on threads: heights below 0, heights at 0 beside others,
// and only 0.
TEST_F(Clasico, CotasActivasComoUnaPasadaPorLosPuntos) {
    struct Caso {
        const char* nombre;
        double z0, z1;
        int cada_cero;  // every so many points at 0 (0: none)
    };
    const Caso casos[] = {{"below 0", -5, 50, 7}, {"with 0", 10, 50, 5}, {"no 0", 10, 50, 0}, {"only 0", 0, 0, 1}};
    for (const Caso& k : casos)
        for (int hilos : {1, 4}) {
            SCOPED_TRACE(std::string(k.nombre) + " " + std::to_string(hilos));
            SetUp();
            std::mt19937_64 g(11);
            std::uniform_real_distribution<double> u(k.z0, k.z1);
            std::vector<double> activas;
            for (int i = 1; i <= 5000; ++i) {
                const auto capa = std::int16_t(g() % 4);
                // The lowest and highest on layers that do not count.
                const double z = capa >= 2 && i % 100 == 0 ? (i % 200 ? -1000.0 : 1000.0)
                                 : k.cada_cero && i % k.cada_cero == 0 ? 0.0
                                                                       : u(g);
                pon_punto(i, i, z, capa);
                if (capa <= 1) activas.push_back(z);
            }
            const double minimo = *std::min_element(activas.begin(), activas.end());
            const double maximo = *std::max_element(activas.begin(), activas.end());
            const auto ceros = std::int32_t(std::count(activas.begin(), activas.end(), 0.0));
            double sin0 = minimo;
            for (double z : activas)
                if (z != 0 && (sin0 == 0 || z < sin0)) sin0 = z;
            if (minimo < 0 || ceros == 0) sin0 = minimo;
            reparto() = {hilos, 0, 0};
            double minZ = 0, maxZ = 0, MinsinZ0 = 0;
            std::int32_t PtosT = 0, PtosZ0 = -1;
            Calcula_cotas_activas(minZ, maxZ, MinsinZ0, PtosT, PtosZ0);
            reparto() = {};
            EXPECT_EQ(PtosT, std::int32_t(activas.size()));
            EXPECT_EQ(minZ, minimo);
            EXPECT_EQ(maxZ, maximo);
            EXPECT_EQ(MinsinZ0, sin0);
            EXPECT_EQ(PtosZ0, minimo < 0 ? 0 : ceros);
        }
}

// The points handed to the service taken from a list already in X order:
// the marked ones (bit 2) in the list's order, or none when the list misses
// one; and the check that a gathered order is the sort's, strictly rising
// by X then by point.
TEST(Clasico_Lista_En_X, LosMarcadosEnElOrdenDeLaLista) {
    // Marked 2, 3, 5, 7; 4 is a segment end only (bit 1), 9 and -1 lie
    // outside the marks, position 0 is not read.
    const std::vector<char> marca{0, 0, 2, 3, 1, 2, 0, 2};
    const std::vector<std::int32_t> lista{3, 5, 4, 2, 9, 7, -1, 3};
    for (int partes : {1, 3, 8}) {
        SCOPED_TRACE(partes);
        const auto b = de_la_lista(lista, marca, 4, partes);
        ASSERT_TRUE(b);
        EXPECT_EQ((std::vector<std::int32_t>(b.get(), b.get() + 4)), (std::vector<std::int32_t>{5, 2, 7, 3}));
        EXPECT_FALSE(de_la_lista(lista, marca, 5, partes));  // one marked point not in the list
        EXPECT_FALSE(de_la_lista(lista, marca, 3, partes));
        EXPECT_FALSE(de_la_lista({}, marca, 4, partes));
    }
    // A long list at random, against a plain filter of it.
    std::mt19937_64 g(5);
    std::vector<std::int32_t> larga{0};
    for (std::int32_t i = 1; i <= 20000; ++i) larga.push_back(i);
    std::shuffle(larga.begin() + 1, larga.end(), g);
    std::vector<char> m(20001, 0);
    for (auto& c : m) c = char((g() % 3 == 0 ? 2 : 0) | (g() % 5 == 0 ? 1 : 0));
    std::vector<std::int32_t> esperado;
    for (std::size_t i = 1; i < larga.size(); ++i)
        if (m[std::size_t(larga[i])] & 2) esperado.push_back(larga[i]);
    const auto b = de_la_lista(larga, m, esperado.size(), 8);
    ASSERT_TRUE(b);
    EXPECT_TRUE(std::equal(esperado.begin(), esperado.end(), b.get()));
}

TEST(Clasico_Lista_En_X, EnOrdenDeXSoloElDeLaOrdenacion) {
    struct Caso {
        const char* nombre;
        std::vector<double> x;
        std::vector<std::int32_t> p;
        bool bien;
    };
    const double c = -0.0;
    const Caso casos[] = {
        {"rising", {0, -3, -1, 0.5, 2, 7, 8, 9.5, 10}, {0, 4, 1, 9, 2, 8, 3, 7, 5}, true},
        {"equal X by point", {0, 1, 2, 2, 2, 3, 4, 4, 5}, {0, 9, 1, 4, 6, 2, 3, 8, 7}, true},
        {"-0 as +0", {0, -1, c, 0.0, c, 1, 2, 3, 4}, {0, 9, 1, 4, 6, 2, 3, 8, 7}, true},
        {"equal X falling point", {0, 1, 2, 2, 2, 3, 4, 4, 5}, {0, 9, 1, 6, 4, 2, 3, 8, 7}, false},
        {"-0 as +0, falling point", {0, -1, 0.0, c, c, 1, 2, 3, 4}, {0, 9, 4, 1, 6, 2, 3, 8, 7}, false},
        {"a point twice", {0, 1, 2, 2, 2, 3, 4, 4, 5}, {0, 9, 1, 4, 4, 2, 3, 8, 7}, false},
        {"falling X", {0, 1, 2, 3, 4, 5, 6, 8, 7}, {0, 1, 2, 3, 4, 5, 6, 7, 8}, false},
        {"falling X, rising point", {0, 1, 2, 3, 5, 4, 6, 7, 8}, {0, 1, 2, 3, 4, 5, 6, 7, 8}, false},
        {"first pair", {0, 2, 1, 3, 4, 5, 6, 7, 8}, {0, 1, 2, 3, 4, 5, 6, 7, 8}, false},
        {"last pair", {0, 1, 2, 3, 4, 5, 6, 8, 8}, {0, 1, 2, 3, 4, 5, 6, 8, 7}, false},
    };
    for (const Caso& k : casos)
        for (int partes : {1, 2, 3, 8}) {
            SCOPED_TRACE(std::string(k.nombre) + " " + std::to_string(partes));
            EXPECT_EQ(en_orden_de_x(k.x, k.p, partes), k.bien);
        }
}

}  // namespace
}  // namespace vlm::terreno
