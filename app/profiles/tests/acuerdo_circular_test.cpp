// Circular curves between the straights of small polylines: each arc is
// tangent to both straights at its tangent points, and the plan axis is
// built on its layers with the names and codes of its vertices.
#include "app/profiles/acuerdo_circular.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/core/entities/capas.h"
#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/core/servicios/servicios.h"
#include "common/errores.h"
#include "common/texto.h"
#include "libs/Vlm4_Sis/servicio_guionado.h"
#include "vlm_test/support.h"

namespace {

using vlm::perfiles::Curva_Circular;
using vlm::perfiles::Curva_en_Vertice;

// Angle in radians from direction (ax, ay) to (bx, by).
double giro(double ax, double ay, double bx, double by) {
    return std::atan2(ax * by - ay * bx, ax * bx + ay * by);
}

TEST(CurvaCircular, TangenteAAmbasAlineaciones) {
    struct Caso {
        const char* nombre;
        double x1, y1, xv, yv, x3, y3, R, s;
    } casos[] = {
        {"giro a la derecha", 0, 0, 100, 0, 180, -90, 60, 2},
        {"giro a la izquierda", 0, 0, 100, 0, 160, 120, 45.5, 1.5},
        {"vértice al norte del centro", -100, -50, 0, 0, 100, -50, 80, 2},
        {"vértice al sur del centro", -100, 50, 0, 0, 100, 50, 80, 2},
        {"ángulo agudo", 0, 0, 300, 10, 20, 60, 12, 0.5},
        {"casi en línea", 0, 0, 500, 0, 1000, 3, 2000, 5},
        {"rumbo cerca de 400", 10, -300, 0, 0, -150, 250, 120, 2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const Curva_Circular k = Curva_en_Vertice(c.x1, c.y1, c.xv, c.yv, c.x3, c.y3, c.R, c.s);
        ASSERT_TRUE(k.Arco);
        EXPECT_NEAR(std::hypot(k.XTE - k.XC, k.YTE - k.YC), c.R, 1e-9);
        EXPECT_NEAR(std::hypot(k.XTS - k.XC, k.YTS - k.YC), c.R, 1e-9);
        // The arc's heading at each tangent point (the radius turned a
        // quarter the way it sweeps) is the straight's.
        auto tangente = [&](double x, double y, double& tx, double& ty) {
            tx = k.Signo * (y - k.YC);
            ty = -k.Signo * (x - k.XC);
        };
        double tx, ty;
        tangente(k.XTE, k.YTE, tx, ty);
        EXPECT_LT(std::fabs(giro(c.xv - c.x1, c.yv - c.y1, tx, ty)), 1e-9);
        tangente(k.XTS, k.YTS, tx, ty);
        EXPECT_LT(std::fabs(giro(c.x3 - c.xv, c.y3 - c.yv, tx, ty)), 1e-9);
        // The points run from TE along the circle and stop within a step of TS.
        ASSERT_FALSE(k.X.empty());
        EXPECT_NEAR(k.X[0], k.XTE, 1e-9);
        EXPECT_NEAR(k.Y[0], k.YTE, 1e-9);
        for (std::size_t i = 0; i < k.X.size(); ++i)
            EXPECT_NEAR(std::hypot(k.X[i] - k.XC, k.Y[i] - k.YC), c.R, 1e-9);
        const double ultimo = std::hypot(k.X.back() - k.XTS, k.Y.back() - k.YTS);
        EXPECT_LE(ultimo, c.s + 1e-9);
        EXPECT_NEAR(k.Desarrollo, c.R * k.Delta * 0.01570796327, 1e-6 * c.R);
        EXPECT_NEAR(static_cast<double>(k.X.size()), std::floor(k.Desarrollo / c.s) + 1, 1);
        // T and E as the vertex sees them.
        EXPECT_NEAR(std::hypot(k.XTE - c.xv, k.YTE - c.yv), k.T, 1e-9);
        EXPECT_NEAR(std::hypot(k.XC - c.xv, k.YC - c.yv) - c.R, k.E, 1e-9);
    }
}

struct Eje : ::testing::Test {
    vlm::test::FreshProfile perfil;
    vlm::Servicio_Guionado guion;
    std::unique_ptr<vlm::Servicio_Guionado::Instala> inst;
    std::vector<std::string> informes;

    void SetUp() override {
        vlm::Estado_Reinicia();
        vlm::Servicios_Reinicia();
        inst = std::make_unique<vlm::Servicio_Guionado::Instala>(guion);
        vlm::set_informe_errores([this](const std::string& m, const std::string&) { informes.push_back(m); });
        auto& d = Dibujo_Actual;
        d.Cp.nocap = 1;
        d.Cp.Capas.ReDim(1);
        d.Cp.Capas[1].Nombre = "Planta";
        d.Capa_Actual = 1;
    }
    void TearDown() override {
        vlm::set_informe_errores({});
        inst.reset();
        vlm::Servicios_Reinicia();
        vlm::Estado_Reinicia();
    }
    static std::int32_t linea(const std::vector<std::pair<double, double>>& v, std::int32_t tipo = 0,
                              const std::vector<std::string>& codigos = {}) {
        VArray<std::int32_t> l;
        l.ReDim(static_cast<std::int32_t>(v.size()));
        for (std::size_t k = 0; k < v.size(); ++k) {
            Punto_crea("", v[k].first, v[k].second, 0, k < codigos.size() ? codigos[k] : "", 1);
            l[k + 1] = Dibujo_Actual.Pt.nPtos;
        }
        Pol_crea_Indices(static_cast<std::int32_t>(v.size()), l);
        Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(Dibujo_Actual.Cn.NoPoli)].Ver[0] = tipo;
        return Dibujo_Actual.Cn.NoPoli;
    }
    static const udt_Conexion& pol(std::int32_t p) { return Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(p)]; }
    static const Texto_Compacto& nombre(std::int32_t q) { return Dibujo_Actual.Pt.Nmb[static_cast<std::size_t>(q)]; }
    static const Texto_Compacto& codigo(std::int32_t q) { return Dibujo_Actual.Pt.Codigo[static_cast<std::size_t>(q)]; }
};

TEST_F(Eje, EjeAbiertoConSusCurvasYCancelar) {
    // An earlier final axis of this command, since marked as a plan axis, and
    // a user's polyline marked so on a layer of its own.
    Capas_crea("Eje_Final", true, 255, 0, true, 0, true, false);
    const std::int32_t viejo = linea({{0, 500}, {10, 500}}, -600);
    Dibujo_Actual.Cn.Cn[static_cast<std::size_t>(viejo)].Capa = Dibujo_Actual.Capa_Actual;
    Dibujo_Actual.Capa_Actual = 1;
    const std::int32_t del_usuario = linea({{0, 600}, {10, 600}}, -600);
    const std::int32_t alineacion = linea({{0, 400}, {10, 400}}, -601);
    std::int32_t p = linea({{0, 0}, {100, 0}, {180, -90}, {300, -90}}, 0, {"", "R=35", "R=0", ""});
    const std::int32_t puntos = Dibujo_Actual.Pt.nPtos;

    // What the table is shown, and cancelling it.
    std::vector<double> angulos, radios;
    std::int32_t filas = 0;
    auto cancela = [&](std::int32_t m, const std::vector<double>&, const std::vector<double>&,
                       const std::vector<double>& a, std::vector<double>& r, double&) {
        filas = m;
        angulos = a;
        radios = r;
        return false;
    };
    std::int32_t q = p;
    Acuerdo_Circular_Automatico(q, cancela);
    EXPECT_EQ(filas, 4);
    ASSERT_EQ(radios.size(), 6u);
    EXPECT_EQ(radios[1], 35);  // vertex 2: "R=35"
    EXPECT_NEAR(radios[2], vlm::perfiles::Radio_por_Defecto(100, 0, 180, -90, 300, -90), 1e-12);  // "R=0": the default
    EXPECT_GT(angulos[1], 100);
    EXPECT_EQ(Dibujo_Actual.Pt.nPtos, puntos);
    EXPECT_EQ(Dibujo_Actual.Cn.NoPoli, p);
    EXPECT_EQ(Dibujo_Actual.Cp.nocap, 2);
    EXPECT_EQ(pol(viejo).Ver[0], -600);

    auto acepta = [](std::int32_t, const std::vector<double>&, const std::vector<double>&, const std::vector<double>&,
                     std::vector<double>& r, double& s) {
        r[1] = 60;
        r[2] = 0;  // no curve at vertex 3: a point on it
        s = 5;
        return true;
    };
    Acuerdo_Circular_Automatico(p, acepta);
    EXPECT_TRUE(informes.empty());
    EXPECT_EQ(p, 3);  // the command's old final axis before it was deleted
    EXPECT_EQ(pol(del_usuario - 1).Ver[0], -600);  // the user's stays
    EXPECT_EQ(pol(alineacion - 1).Ver[0], 0);
    const auto& d = Dibujo_Actual;
    ASSERT_EQ(d.Cp.nocap, 3);
    EXPECT_EQ(d.Cp.Capas[3].Nombre, "Eje_Alineacion");
    EXPECT_EQ(d.Cp.Capas[2].Nombre, "Eje_Final");
    EXPECT_EQ(d.Capa_Actual, 2);
    const auto& a = pol(p);
    EXPECT_EQ(a.Capa, 3);
    EXPECT_EQ(nombre(a.Ver[1]), "INI");
    EXPECT_EQ(nombre(a.Ver[2]), "V-2 R=60.00");
    EXPECT_EQ(nombre(a.Ver[3]), "V-3 R=0.00");
    EXPECT_EQ(nombre(a.Ver[4]), "FIN");
    const Curva_Circular k = Curva_en_Vertice(0, 0, 100, 0, 180, -90, 60, 5);
    EXPECT_EQ(codigo(a.Ver[2]), "Tang=" + S_FM0(k.T, 2) + "/Des=" + S_FM0(k.Desarrollo, 2) +
                                    "/Ang=" + S_FM0(k.Alfa, 2));
    EXPECT_EQ(codigo(a.Ver[3]).rfind("Tang=0.00/Des=0.00/Ang=", 0), 0u);

    // The final axis: start, the arc with its tangent points, the point at
    // vertex 3, the end.
    const auto& f = pol(d.Cn.NoPoli);
    EXPECT_EQ(f.Capa, 2);
    EXPECT_EQ(f.Ver[0], 0);
    ASSERT_EQ(f.nVer, static_cast<std::int32_t>(1 + k.X.size() + 1 + 1 + 1));
    EXPECT_EQ(nombre(f.Ver[1]), "INI");
    EXPECT_EQ(nombre(f.Ver[2]), "1-T.E.");
    EXPECT_EQ(codigo(f.Ver[3]), "/");
    EXPECT_EQ(nombre(f.Ver[static_cast<std::size_t>(f.nVer) - 2]), "1-T.S.");
    EXPECT_EQ(d.Pt.X[static_cast<std::size_t>(f.Ver[static_cast<std::size_t>(f.nVer) - 1])], 180);
    EXPECT_EQ(nombre(f.Ver[static_cast<std::size_t>(f.nVer)]), "FIN");
    for (std::int32_t i = 1; i <= f.nVer; ++i) EXPECT_EQ(d.Pt.CapaP[static_cast<std::size_t>(f.Ver[static_cast<std::size_t>(i)])], 2);
}

TEST_F(Eje, EjeCerradoYDosVertices) {
    std::int32_t p = linea({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}});
    std::int32_t filas = 0;
    auto acepta = [&](std::int32_t m, const std::vector<double>& X, const std::vector<double>&,
                      const std::vector<double>&, std::vector<double>& r, double& s) {
        filas = m;
        EXPECT_EQ(X[6], X[1]);  // the closing row repeats the first vertex
        for (std::size_t i = 1; i <= 4; ++i) r[i] = 10;
        s = 0;  // becomes 2
        return true;
    };
    Acuerdo_Circular_Automatico(p, acepta);
    EXPECT_EQ(filas, 6);
    const auto& f = pol(Dibujo_Actual.Cn.NoPoli);
    // Four quarter arcs of 15.7 m every 2 m: 8 points and the TS each, closed on the first.
    EXPECT_EQ(f.nVer, 4 * (8 + 1) + 1);
    EXPECT_EQ(f.Ver[1], f.Ver[static_cast<std::size_t>(f.nVer)]);
    EXPECT_EQ(nombre(f.Ver[1]), "INI");
    for (std::int32_t i = 2; i <= f.nVer; ++i) EXPECT_NE(nombre(f.Ver[static_cast<std::size_t>(i)]), "FIN");
    EXPECT_EQ(nombre(pol(p).Ver[1]), "INI");
    EXPECT_EQ(nombre(pol(p).Ver[5]), "FIN");

    std::int32_t r = linea({{0, 0}, {50, 50}});
    Acuerdo_Circular_Automatico(r, [&](std::int32_t m, auto&, auto&, auto&, auto&, double&) {
        filas = m;
        return true;
    });
    EXPECT_EQ(filas, 2);
    const auto& g = pol(Dibujo_Actual.Cn.NoPoli);
    ASSERT_EQ(g.nVer, 2);
    EXPECT_EQ(nombre(g.Ver[1]), "INI");
    EXPECT_EQ(nombre(g.Ver[2]), "FIN");
    EXPECT_TRUE(informes.empty());
}

}  // namespace
