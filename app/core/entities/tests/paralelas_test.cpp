// Parallel polylines, the orientation test and walls.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <locale>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "app/core/entities/paralelas.h"
#include "app/core/entities/pared.h"
#include "app/core/entities/tests/fixture_creacion.h"
#include "common/registro.h"
#include "vlm_test/programa.h"

namespace vlm::test_creacion {
namespace {

// Points at the given (x, y, z) and one polyline through them in order
// (a repeated index closes it).
void polilinea_de(const std::vector<std::array<double, 3>>& xyz, std::vector<std::int32_t> ver) {
    Entidad::capas(2);
    auto& p = Dibujo_Actual.Pt;
    const int n = static_cast<int>(xyz.size());
    test_modelo::pon_puntos(p, n);
    for (int i = 1; i <= n; ++i) {
        p.X[static_cast<std::size_t>(i)] = xyz[static_cast<std::size_t>(i - 1)][0];
        p.Y[static_cast<std::size_t>(i)] = xyz[static_cast<std::size_t>(i - 1)][1];
        p.z[static_cast<std::size_t>(i)] = xyz[static_cast<std::size_t>(i - 1)][2];
    }
    test_modelo::pon_polis(Dibujo_Actual.Cn, {test_modelo::polilinea(ver, 0, 2)});
    Dibujo_Actual.Capa_Actual = 1;
}

// Vertex coordinates of polyline k.
std::vector<std::array<double, 2>> vertices(int k) {
    std::vector<std::array<double, 2>> r;
    const auto& c = Pol(k);
    for (int v = 1; v <= c.nVer; ++v) {
        const int p = c.Ver[static_cast<std::size_t>(v)];
        r.push_back({std::round(PX(p) * 1e6) / 1e6, std::round(PY(p) * 1e6) / 1e6});
    }
    return r;
}

using V = std::vector<std::array<double, 2>>;
using EntidadParalelas = Entidad;

TEST_F(EntidadParalelas, AbiertaALaDerecha) {
    polilinea_de({{0, 0, 1}, {10, 0, 2}, {10, 10, 3}}, {1, 2, 3});
    double D = 1;
    Paralela_a_Pol(1, D, -1, -1);
    ASSERT_EQ(Dibujo_Actual.Cn.NoPoli, 2);
    EXPECT_EQ(vertices(2), (V{{0, -1}, {11, -1}, {11, 10}}));
    EXPECT_DOUBLE_EQ(PZ(Pol(2).Ver[2]), 2);
    EXPECT_EQ(Pol(2).Ver[0], 0);
    EXPECT_EQ(Pol(2).Capa, 1);
    EXPECT_EQ(Dibujo_Actual.Pt.Codigo[4], "");
}

TEST_F(EntidadParalelas, CuadradoHorarioEncogeAntihorarioCrece) {
    polilinea_de({{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}}, {1, 2, 3, 4, 1});
    double D = 1;
    Paralela_a_Pol(1, D, -1, -1);
    EXPECT_EQ(vertices(2), (V{{1, 9}, {9, 9}, {9, 1}, {1, 1}, {1, 9}}));
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 4 + 4);
    EXPECT_EQ(Pol_Invertir(1, -1), 1);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 8);
    EXPECT_EQ(Dibujo_Actual.Cn.NoPoli, 2);

    polilinea_de({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, {1, 2, 3, 4, 1});
    Paralela_a_Pol(1, D, -1, -1);
    EXPECT_EQ(vertices(2), (V{{11, -1}, {11, 11}, {-1, 11}, {-1, -1}, {11, -1}}));
    EXPECT_EQ(Pol_Invertir(1, -1), 0);
    EXPECT_EQ(Dibujo_Actual.Cn.NoPoli, 2);
}

TEST_F(EntidadParalelas, AlineadosYMarchaAtras) {
    polilinea_de({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}}, {1, 2, 3});
    double D = 2;
    Paralela_a_Pol(1, D, -1, -1);
    EXPECT_EQ(vertices(2), (V{{0, -2}, {5, -2}, {10, -2}}));
    // The polyline turns back on itself: the join is the end of the first
    // offset segment, not a stale value.
    polilinea_de({{0, 0, 0}, {10, 0, 0}, {5, 0, 0}}, {1, 2, 3});
    Paralela_a_Pol(1, D, -1, -1);
    EXPECT_EQ(vertices(2), (V{{0, -2}, {10, -2}, {5, 2}}));
    EXPECT_TRUE(informes.empty());
}

// A turn-back joins at the end of the first offset segment whatever the
// direction: vertical lines are parallel as well, at an inner vertex and at
// the closing one.
TEST_F(EntidadParalelas, MarchaAtrasEnCualquierDireccion) {
    const double r = 2 / std::sqrt(2.0);
    struct Caso {
        std::vector<std::array<double, 3>> p;
        std::vector<std::int32_t> ver;
        int vertice;  // 1-based vertex of the parallel to check
        double x, y;
    } casos[] = {
        {{{0, 0, 0}, {10, 0, 0}, {5, 0, 0}}, {1, 2, 3}, 2, 10, -2},
        {{{0, 0, 0}, {0, 10, 0}, {0, 5, 0}}, {1, 2, 3}, 2, 2, 10},
        {{{0, 10, 0}, {0, 0, 0}, {0, 5, 0}}, {1, 2, 3}, 2, -2, 0},
        {{{0, 0, 0}, {10, 10, 0}, {5, 5, 0}}, {1, 2, 3}, 2, 10 + r, 10 - r},
        // Closed, turning back at its first vertex: the closing point.
        {{{0, 0, 0}, {0, -5, 0}, {5, -5, 0}, {5, -3, 0}, {0, -3, 0}}, {1, 2, 3, 4, 5, 1}, 5, 2, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.p[1][0] << "," << c.p[1][1] << " n=" << c.ver.size());
        polilinea_de(c.p, c.ver);
        double D = 2;
        Paralela_a_Pol(1, D, -1, -1);
        ASSERT_EQ(Dibujo_Actual.Cn.NoPoli, 2);
        const auto v = vertices(2);
        ASSERT_GE(v.size(), static_cast<std::size_t>(c.vertice));
        EXPECT_NEAR(v[static_cast<std::size_t>(c.vertice - 1)][0], c.x, 1e-6);
        EXPECT_NEAR(v[static_cast<std::size_t>(c.vertice - 1)][1], c.y, 1e-6);
    }
    EXPECT_TRUE(informes.empty());
}

TEST_F(EntidadParalelas, DistanciaPreguntada) {
    polilinea_de({{0, 0, 0}, {10, 0, 0}}, {1, 2});
    struct Caso {
        double dado;
        const char* respuesta;
        double guardado, y;  // y < 0: right (south); y > 0: left
    };
    int creadas = 1;
    for (const Caso& c : {Caso{-2.5, "2,5", 2.5, 2.5}, Caso{3, "-2.5", -2.5, 2.5}, Caso{1, "4", 4, -4}}) {
        guion.imputs.push_back({c.respuesta, vlm::Cierre::Aceptar});
        double D = c.dado;
        Paralela_a_Pol(1, D, 0, -1);
        ++creadas;
        ASSERT_EQ(Dibujo_Actual.Cn.NoPoli, creadas);
        EXPECT_DOUBLE_EQ(D, c.guardado);
        EXPECT_NEAR(PY(Pol(creadas).Ver[1]), c.y, 1e-9);
    }
    EXPECT_EQ(guion.imputs_pedidos[0], (std::pair<std::string, std::string>{"2.500", "Distancia paralela:"}));
    const std::int32_t n = Dibujo_Actual.Pt.nPtos;
    for (const char* r : {"", "0", "abc"}) {
        guion.imputs.push_back({r, vlm::Cierre::Aceptar});
        double D = 5;
        Paralela_a_Pol(1, D, 0, -1);
        EXPECT_DOUBLE_EQ(D, 0);
    }
    guion.imputs.push_back({"7", vlm::Cierre::Cancelar});
    double D = 5;
    Paralela_a_Pol(1, D, 0, -1);
    EXPECT_EQ(Dibujo_Actual.Cn.NoPoli, creadas);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, n);
}

TEST_F(EntidadParalelas, SegmentoYDinamica) {
    polilinea_de({{0, 0, 1}, {10, 0, 2}, {10, 10, 3}}, {1, 2, 3});
    // Click 3 to the left (north) of P1 -> P2; the answer keeps that side.
    guion.imputs.push_back({"2", vlm::Cierre::Aceptar});
    Paralela_Segemnto(1, 2, 4, 3);
    EXPECT_EQ(guion.imputs_pedidos.back().first, "3.000");
    ASSERT_EQ(Dibujo_Actual.Cn.NoPoli, 2);
    EXPECT_EQ(vertices(2), (V{{0, 2}, {10, 2}}));
    EXPECT_DOUBLE_EQ(PZ(Pol(2).Ver[2]), 2);
    // A click on the segment's line suggests 0; a typed 0 copies the segment.
    Paralela_Segemnto(1, 2, 4, 0);
    EXPECT_EQ(guion.imputs_pedidos.back().first, "0.000");
    EXPECT_EQ(vertices(3), (V{{0, 0}, {10, 0}}));
    guion.imputs.push_back({"", vlm::Cierre::Cancelar});
    Paralela_Segemnto(1, 2, 4, 3);
    EXPECT_EQ(Dibujo_Actual.Cn.NoPoli, 3);
    // The dynamic parallel: the click's side and distance are offered.
    vlm::platform::Superficie_Grabadora s;
    vlm::servicio_vista().draw = &s;
    Dibujo_Actual.Zm.EE = 1;
    Paralela_Dinamica(1, 2, 4, -1.5, 1);
    EXPECT_EQ(guion.imputs_pedidos.back().first, "1.500");
    EXPECT_EQ(vertices(4), (V{{0, -1.5}, {11.5, -1.5}, {11.5, 10}}));
    EXPECT_EQ(s.Cuenta("lineas"), 2);
}

TEST_F(EntidadParalelas, InvertirSinSuperficie) {
    // There and back along one segment: the parallel encloses nothing.
    polilinea_de({{0, 0, 0}, {10, 0, 0}}, {1, 2, 1});
    EXPECT_EQ(Pol_Invertir(1, -1), 0);
    EXPECT_EQ(mensajes(), std::vector<std::string>{"La polilínea no tiene superficie"});
    EXPECT_EQ(guion.cajas.llamadas.at(0).title, "Plataforma");
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 2);
    EXPECT_EQ(Dibujo_Actual.Cn.NoPoli, 1);
}

TEST_F(EntidadParalelas, EnVista3DLeeLasCoordenadasVerdaderas) {
    polilinea_de({{0, 0, 1}, {10, 0, 2}}, {1, 2});
    Vista_3D.ON = true;
    X_Planta = Dibujo_Actual.Pt.X;
    Y_Planta = Dibujo_Actual.Pt.Y;
    Z_Planta = Dibujo_Actual.Pt.z;
    for (int i = 1; i <= 2; ++i) Dibujo_Actual.Pt.X[static_cast<std::size_t>(i)] = 500;  // projected values
    double D = 1;
    Paralela_a_Pol(1, D, -1, -1);
    ASSERT_EQ(Dibujo_Actual.Cn.NoPoli, 2);
    const int a = Pol(2).Ver[1], b = Pol(2).Ver[2];
    EXPECT_DOUBLE_EQ(X_Planta[static_cast<std::size_t>(a)], 0);
    EXPECT_DOUBLE_EQ(Y_Planta[static_cast<std::size_t>(a)], -1);
    EXPECT_DOUBLE_EQ(X_Planta[static_cast<std::size_t>(b)], 10);
    EXPECT_DOUBLE_EQ(Z_Planta[static_cast<std::size_t>(b)], 2);
}

// Text of a number that Python reads back exactly.
std::string num(double v) {
    std::ostringstream o;
    o.imbue(std::locale::classic());
    o.precision(17);
    o << v;
    return o.str();
}

std::string lista_py(const std::vector<std::array<double, 2>>& v) {
    std::string r = "[";
    for (const auto& p : v) r += "(" + num(p[0]) + "," + num(p[1]) + "),";
    return r + "]";
}

// The parallel a user expects, shapely's: an open line offset with mitred
// joins on its right (a positive distance) or its left; a closed one as the
// outline of its area grown or shrunk (the right of a clockwise ring is its
// inside). Prints the Hausdorff distance from each of ours, one a line.
std::vector<double> distancias_a_shapely(
    const std::vector<std::tuple<std::vector<std::array<double, 2>>, double, std::vector<std::array<double, 2>>>>& casos) {
    std::string py =
        "from shapely.geometry import LineString, Polygon, LinearRing\n"
        "def caso(f, d, nuestra):\n"
        "    if f[0] == f[-1]:\n"
        "        ccw = LinearRing(f).is_ccw\n"
        "        o = LineString(Polygon(f).buffer(d if ccw else -d, join_style=2, mitre_limit=100).exterior.coords)\n"
        "    else:\n"
        "        o = LineString(f).parallel_offset(abs(d), 'right' if d > 0 else 'left', join_style=2, mitre_limit=100)\n"
        "    print('%.9f' % o.hausdorff_distance(LineString(nuestra)))\n";
    for (const auto& [f, d, n] : casos) py += "caso(" + lista_py(f) + "," + num(d) + "," + lista_py(n) + ")\n";
    const std::string guion = ::testing::TempDir() + "paralelas_" + std::to_string(::getpid()) + ".py";
    {
        std::unique_ptr<FILE, int (*)(FILE*)> a(std::fopen(guion.c_str(), "w"), std::fclose);
        std::fputs(py.c_str(), a.get());
    }
    const std::string salida =
        vlm::test::ejecuta({"/usr/bin/python3", guion}, vlm::test::opciones().sin_errores()).salida;
    std::remove(guion.c_str());
    std::istringstream r(salida);
    r.imbue(std::locale::classic());
    std::vector<double> v;
    for (double x = 0; r >> x;) v.push_back(x);
    return v;
}

// Open and closed, both ways round, with a vertex given twice (two shots at
// one spot) anywhere along it, its first or last segment of no length, near
// the origin and 700 km east, 4400 km north, each at distances either side:
// the parallel is shapely's to a micrometre, and a repeated vertex gives
// one point of it twice (no spur).
TEST_F(EntidadParalelas, ComoShapelyConVerticesRepetidos) {
    using F = std::vector<std::array<double, 2>>;
    const std::vector<std::pair<const char*, F>> formas = {
        {"spur", {{0, 0}, {10, 0}, {10, 0}, {20, 5}}},
        {"open", {{0, 0}, {10, 0}, {14, 7}, {25, 9}, {30, 2}}},
        {"twice first", {{0, 0}, {0, 0}, {10, 0}, {14, 7}}},
        {"twice last", {{0, 0}, {10, 0}, {14, 7}, {14, 7}}},
        {"three times", {{0, 0}, {10, 0}, {10, 0}, {10, 0}, {14, 7}, {25, 9}}},
        {"twice but for rounding", {{0, 0}, {10, 0}, {10 + 3e-9, 2e-9}, {20, 5}}},
        {"straight on", {{0, 0}, {10, 0}, {10, 0}, {20, 0}}},
        {"clockwise", {{0, 0}, {0, 10}, {12, 12}, {10, 0}, {0, 0}}},
        {"anticlockwise", {{0, 0}, {10, 0}, {12, 12}, {0, 10}, {0, 0}}},
        {"ring twice", {{0, 0}, {0, 10}, {0, 10}, {12, 12}, {10, 0}, {0, 0}}},
        {"ring twice at its end", {{0, 0}, {10, 0}, {12, 12}, {0, 10}, {0, 0}, {0, 0}}},
        {"concave", {{0, 0}, {20, 0}, {20, 20}, {10, 8}, {10, 8}, {0, 20}, {0, 0}}},
        {"ring twice at its start", {{0, 0}, {0, 0}, {10, 0}, {12, 12}, {0, 10}, {0, 0}}},
        {"ring twice at both ends", {{0, 0}, {0, 0}, {0, 10}, {12, 12}, {10, 0}, {0, 0}, {0, 0}}},
        {"ring straight through its start", {{0, 0}, {10, 0}, {10, 10}, {-10, 10}, {-10, 0}, {0, 0}}},
    };
    std::vector<std::tuple<F, double, F>> casos;
    std::vector<std::string> nombres;
    for (const auto& [nombre, f0] : formas)
        for (const double lejos : {0.0, 1.0})
            for (const double D : {2.5, -2.5, 0.4, -1.0}) {
                F f = f0;
                for (auto& p : f) p[0] += lejos * 700000, p[1] += lejos * 4400000;
                std::vector<std::array<double, 3>> xyz;
                std::vector<std::int32_t> ver;
                for (std::size_t i = 0; i < f.size(); ++i) {
                    // A closed outline repeats its first point's index.
                    const bool cierra = i + 1 == f.size() && f.size() > 2 && f[i] == f[0] && std::string(nombre) != "ring twice at its end";
                    if (cierra) {
                        ver.push_back(1);
                        continue;
                    }
                    xyz.push_back({f[i][0], f[i][1], 0});
                    ver.push_back(static_cast<std::int32_t>(xyz.size()));
                }
                if (std::string(nombre) == "ring twice at its end") ver.back() = 1, ver[ver.size() - 2] = 1;
                polilinea_de(xyz, ver);
                double d = D;
                Paralela_a_Pol(1, d, -1, -1);
                ASSERT_EQ(Dibujo_Actual.Cn.NoPoli, 2) << nombre;
                const auto r = vertices(2);
                // Each repeated vertex of the source, one point of the parallel twice.
                if (f.front() != f.back()) {
                    for (std::size_t i = 1; i < f.size(); ++i) {
                        if (f[i] == f[i - 1]) { EXPECT_EQ(r[i], r[i - 1]) << nombre << " " << i; }
                    }
                }
                F sin_z;
                for (const auto& p : r) sin_z.push_back({p[0], p[1]});
                casos.emplace_back(f, D, sin_z);
                nombres.push_back(std::string(nombre) + (lejos ? " far" : "") + " at " + num(D));
            }
    const auto h = distancias_a_shapely(casos);
    ASSERT_EQ(h.size(), casos.size()) << "python3 with shapely is needed";
    for (std::size_t i = 0; i < h.size(); ++i) EXPECT_LT(h[i], 2e-6) << nombres[i];
}

// Outlines that touch themselves (two squares meeting at a corner, a
// bow-tie, a hole touching its ring), both ways round, near the origin and
// 700 km east, at distances either side down to 4 mm: the parallel of a
// closed ring is the ring of its mitres, one for each vertex, worked out
// here as where the neighbouring sides, each moved d to its right, meet; the
// touching vertex, passed twice, gives a mitre for each pass.
TEST_F(EntidadParalelas, ContornosQueSeTocanASiMismosPorSusIngletes) {
    using F = std::vector<std::array<double, 2>>;
    const std::vector<std::pair<const char*, F>> formas = {
        {"corner", {{0, 0}, {10, 0}, {10, 10}, {20, 10}, {20, 20}, {10, 20}, {10, 10}, {0, 10}, {0, 0}}},
        {"bow-tie", {{0, 0}, {10, 10}, {10, 0}, {0, 10}, {0, 0}}},
        {"touching hole", {{0, 0}, {10, 0}, {5, 5}, {15, 5}, {10, 0}, {20, 0}, {20, 20}, {0, 20}, {0, 0}}},
    };
    for (const auto& [nombre, f0] : formas)
        for (const bool vuelta : {false, true})
            for (const double lejos : {0.0, 1.0})
                for (const double D : {2.0, -2.0, 0.5, -0.5, 0.004, -0.004}) {
                    SCOPED_TRACE(std::string(nombre) + (vuelta ? " reversed" : "") + (lejos ? " far" : "") + " at " +
                                 std::to_string(D));
                    F f = f0;
                    if (vuelta) std::reverse(f.begin(), f.end());
                    const double X0 = 700000 * lejos, Y0 = 4400000 * lejos;
                    // The ring's points, one for each place (shared where it touches itself).
                    std::vector<std::array<double, 3>> xyz;
                    std::vector<std::int32_t> ver;
                    for (const auto& q : f) {
                        std::int32_t k = 0;
                        for (std::size_t j = 0; j < xyz.size() && k == 0; ++j)
                            if (xyz[j][0] == X0 + q[0] && xyz[j][1] == Y0 + q[1]) k = static_cast<std::int32_t>(j) + 1;
                        if (k == 0) xyz.push_back({X0 + q[0], Y0 + q[1], 0}), k = static_cast<std::int32_t>(xyz.size());
                        ver.push_back(k);
                    }
                    polilinea_de(xyz, ver);
                    double d = D;
                    Paralela_a_Pol(1, d, -1, -1);
                    ASSERT_EQ(Dibujo_Actual.Cn.NoPoli, 2);
                    const auto r = vertices(2);
                    // The mitre at each corner i of the ring (f[0] == f[m]).
                    const std::size_t m = f.size() - 1;
                    F ingletes;
                    for (std::size_t i = 0; i < m; ++i) {
                        const auto& a = f[(i + m - 1) % m];
                        const auto& b = f[i];
                        const auto& c = f[(i + 1) % m];
                        const double ux = b[0] - a[0], uy = b[1] - a[1], vx = c[0] - b[0], vy = c[1] - b[1];
                        const double lu = std::hypot(ux, uy), lv = std::hypot(vx, vy);
                        // Side a-b moved to (a + n D), side b-c to (b + n' D): where they meet.
                        const double px = a[0] + uy / lu * D, py = a[1] - ux / lu * D;
                        const double qx = b[0] + vy / lv * D, qy = b[1] - vx / lv * D;
                        const double den = ux * vy - uy * vx;
                        const double t = ((qx - px) * vy - (qy - py) * vx) / den;
                        ingletes.push_back({px + t * ux, py + t * uy});
                    }
                    ASSERT_EQ(r.size(), m + 1);
                    EXPECT_NEAR(r.front()[0], r.back()[0], 1e-9);
                    EXPECT_NEAR(r.front()[1], r.back()[1], 1e-9);
                    // The same ring whichever corner it starts at.
                    std::size_t inicio = m;
                    for (std::size_t k = 0; k < m && inicio == m; ++k)
                        if (std::hypot(r[0][0] - X0 - ingletes[k][0], r[0][1] - Y0 - ingletes[k][1]) < 1e-6) inicio = k;
                    ASSERT_LT(inicio, m) << "the parallel starts at no mitre";
                    for (std::size_t k = 0; k < m; ++k) {
                        const auto& e = ingletes[(inicio + k) % m];
                        EXPECT_NEAR(r[k][0] - X0, e[0], 1e-6) << k;
                        EXPECT_NEAR(r[k][1] - Y0, e[1], 1e-6) << k;
                    }
                }
}

// Arc and circle records of radius 10 about (700000, 4400000): a parallel
// at 2 m either side runs along the curve (each vertex 10 +- 2 m from the
// centre, within what 10-grad chords take off, 0.031 m; as many points as
// vertices, the record left as it was), and the record measures as its curve
// (the disc, 100 pi, around 20 pi; a quarter arc 5 pi long, its segment
// 50 (pi/2 - 1)).
TEST_F(EntidadParalelas, ArcosYCirculosPorSuCurva) {
    const double pi = std::acos(-1.0), q = 10 / std::sqrt(2.0), X0 = 700000, Y0 = 4400000;
    struct Caso {
        int tipo;
        std::vector<std::array<double, 3>> def;
        double area, perimetro;
    };
    for (const Caso& c : {Caso{2, {{X0, Y0, 0}, {X0 + 10, Y0, 0}}, 100 * pi, 20 * pi},
                          Caso{4, {{X0 - 10, Y0, 0}, {X0 + 10, Y0, 0}}, 100 * pi, 20 * pi},
                          Caso{5, {{X0, Y0 + 10, 0}, {X0 + 10, Y0, 0}, {X0, Y0 - 10, 0}}, 100 * pi, 20 * pi},
                          Caso{3, {{X0, Y0 + 10, 0}, {X0 + q, Y0 + q, 0}, {X0 + 10, Y0, 0}}, 50 * (pi / 2 - 1), 5 * pi},
                          Caso{3, {{X0 + 10, Y0, 0}, {X0 + q, Y0 + q, 0}, {X0, Y0 + 10, 0}}, 50 * (pi / 2 - 1), 5 * pi}}) {
        for (const double D : {2.0, -2.0}) {
            SCOPED_TRACE(std::to_string(c.tipo) + " at " + std::to_string(D));
            std::vector<std::int32_t> ver;
            for (std::size_t i = 0; i < c.def.size(); ++i) ver.push_back(static_cast<std::int32_t>(i + 1));
            polilinea_de(c.def, ver);
            Dibujo_Actual.Cn.Cn[1].Ver[0] = c.tipo;
            double area = 0, perimetro = 0, l3 = 0;
            vlm::Pol_Superficie_Perimetro(1, area, perimetro, l3);
            EXPECT_NEAR(area, c.area, 1e-6);
            EXPECT_NEAR(perimetro, c.perimetro, 1e-6);
            const std::int32_t n0 = Dibujo_Actual.Pt.nPtos;
            double d = D;
            Paralela_a_Pol(1, d, -1, -1);
            ASSERT_EQ(Dibujo_Actual.Cn.NoPoli, 2);
            EXPECT_EQ(Pol(1).Ver[0], c.tipo);
            EXPECT_EQ(Pol(1).nVer, static_cast<int>(c.def.size()));
            const auto v = vertices(2);
            EXPECT_GE(v.size(), c.tipo == 3 ? 6u : 40u);
            std::set<std::int32_t> nuevos;
            for (int k = 1; k <= Pol(2).nVer; ++k) nuevos.insert(Pol(2).Ver[static_cast<std::size_t>(k)]);
            EXPECT_EQ(static_cast<std::int32_t>(nuevos.size()), Dibujo_Actual.Pt.nPtos - n0);
            // Both ways round the circle and either side: one of the two
            // radii, the same for every vertex.
            const double r0 = std::hypot(v[0][0] - X0, v[0][1] - Y0);
            EXPECT_TRUE(std::fabs(r0 - 12) < 0.031 || std::fabs(r0 - 8) < 0.031) << r0;
            for (const auto& p : v) EXPECT_NEAR(std::hypot(p[0] - X0, p[1] - Y0), r0, 0.031);
        }
    }
}

using EntidadPared = Entidad;

TEST_F(EntidadPared, AbiertaHorizontal) {
    polilinea_de({{0, 0, 5}, {10, 0, 5}, {20, 0, 5}, {30, 0, 5}}, {1, 2, 3, 4});
    guion.propiedades.push_back({vlm::Cierre::Aceptar, {}, {}, {}});
    int flechas = 0;
    vlm::servicio_vista().Pinta_Flecha_Sentido = [&] { ++flechas; };
    PARED(1);
    EXPECT_EQ(flechas, 1);
    const auto& f = guion.filas_vistas.at(0);
    EXPECT_EQ(f.UBound(), 3);
    EXPECT_EQ(f[3].Label, "Crear a la Izquierda");
    auto& d = Dibujo_Actual;
    ASSERT_EQ(d.Pt.nPtos, 8);
    ASSERT_EQ(d.Cn.NoPoli, 1 + 1 + 4);
    EXPECT_EQ(vertices(2), (V{{0, -0.003}, {10, -0.003}, {20, -0.003}, {30, -0.003}}));
    for (int i = 5; i <= 8; ++i) EXPECT_DOUBLE_EQ(PZ(i), 7);
    EXPECT_EQ(Pol(2).Capa, 2);
    EXPECT_EQ(Pol(6).Capa, 2);
    EXPECT_EQ(Pol(3).Ver[1], 1);
    EXPECT_EQ(Pol(3).Ver[2], 5);
    EXPECT_EQ(Pol(6).Ver[1], 4);
    EXPECT_EQ(Pol(6).Ver[2], 8);
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Pared", "Izqu", ""), "No");
}

TEST_F(EntidadPared, AbiertaALaIzquierda) {
    polilinea_de({{0, 0, 5}, {10, 0, 5}}, {1, 2});
    guion.propiedades.push_back({vlm::Cierre::Aceptar, {{3, "Si"}}, {}, {}});
    PARED(1);
    EXPECT_EQ(vertices(2), (V{{0, 0.003}, {10, 0.003}}));
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Pared", "Izqu", ""), "Si");
    PARED(1);
    EXPECT_EQ(guion.filas_vistas.at(1)[3].Text, "Si");
}

TEST_F(EntidadPared, CuadradoFueraODentro) {
    for (bool horario : {true, false}) {
        for (const char* interior : {"No", "Si"}) {
            if (horario) polilinea_de({{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}}, {1, 2, 3, 4, 1});
            else polilinea_de({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, {1, 2, 3, 4, 1});
            guion.propiedades.push_back({vlm::Cierre::Aceptar, {{1, "1"}, {3, interior}}, {}, {}});
            PARED(1);
            auto& d = Dibujo_Actual;
            ASSERT_EQ(d.Pt.nPtos, 8);
            ASSERT_EQ(d.Cn.NoPoli, 1 + 1 + 4);
            const auto c = vertices(2);
            ASSERT_EQ(c.size(), 5u);
            EXPECT_EQ(Pol(2).Ver[1], Pol(2).Ver[5]);
            const bool fuera = c[0][0] < 0 || c[0][0] > 10;
            EXPECT_EQ(fuera, std::string(interior) == "No") << horario << interior;
            for (int i = 5; i <= 8; ++i) EXPECT_DOUBLE_EQ(PZ(i), 2);
            EXPECT_EQ(Pol(3).Ver[1], 2);  // source vertex 2 to crest vertex 1
            EXPECT_EQ(Pol(3).Ver[2], Pol(2).Ver[1]);
        }
    }
}

TEST_F(EntidadPared, InclinadaCoronacionHorizontal) {
    polilinea_de({{0, 0, 1}, {10, 0, 3}, {20, 0, 2}}, {1, 2, 3});
    guion.propiedades.push_back({vlm::Cierre::Aceptar, {{5, "Si"}}, {}, {}});
    PARED(1);
    const auto& f = guion.filas_vistas.at(0);
    EXPECT_EQ(f[4].Label, "Coronación");
    EXPECT_EQ(f[5].Label, "Horizontal");
    for (int i = 4; i <= 6; ++i) EXPECT_DOUBLE_EQ(PZ(i), 5);
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Pared", "Hori", ""), "1");
    polilinea_de({{0, 0, 1}, {10, 0, 3}, {20, 0, 2}}, {1, 2, 3});
    guion.propiedades.push_back({vlm::Cierre::Aceptar, {{2, "1"}, {5, "No"}}, {}, {}});
    PARED(1);
    EXPECT_DOUBLE_EQ(PZ(4), 2);
    EXPECT_DOUBLE_EQ(PZ(5), 4);
    EXPECT_DOUBLE_EQ(PZ(6), 3);
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Pared", "Elevacion", ""), "1");
}

TEST_F(EntidadPared, DistanciaMinimaYCancelar) {
    polilinea_de({{0, 0, 0}, {10, 0, 0}}, {1, 2});
    guion.propiedades.push_back({vlm::Cierre::Aceptar, {{1, "0.001"}}, {}, {}});
    guion.cajas.respuestas.push_back(vlm::platform::resp::OK);
    PARED(1);
    EXPECT_EQ(mensajes(), std::vector<std::string>{"La distancia minima es 0.003"});
    EXPECT_EQ(vertices(2), (V{{0, -0.003}, {10, -0.003}}));
    polilinea_de({{0, 0, 0}, {10, 0, 0}}, {1, 2});
    guion.propiedades.push_back({vlm::Cierre::Aceptar, {{1, "0.001"}}, {}, {}});
    guion.cajas.respuestas.push_back(vlm::platform::resp::Cancel);
    PARED(1);
    EXPECT_EQ(Dibujo_Actual.Cn.NoPoli, 1);
    guion.propiedades.push_back({vlm::Cierre::Cancelar, {}, {}, {}});
    PARED(1);
    EXPECT_EQ(Dibujo_Actual.Cn.NoPoli, 1);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, 2);
}

}  // namespace
}  // namespace vlm::test_creacion
