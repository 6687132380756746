// Contour computation and storage: the refusals, the tie-break, joins, master
// lines, abort and failures, the control list and the smoothed store, and the
// straight lines against matplotlib's tricontour on the same triangles.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "libs/Vlm4_Trilat/c_curvado1.h"
#include "libs/Vlm4_Trilat/entorno.h"
#include "libs/Vlm4_Trilat/m_dibuja.h"
#include "platform/dialogs/dialogos_guion.h"
#include "platform/gdi/gdi.h"
#include "platform/progress/progreso.h"
#include "platform/settings/settings.h"
#include "libs/Vlm4_Trilat/tests/modelos.h"
#include "vlm_test/programa.h"

namespace {
using namespace vlm::trilat;
using vlm::trilat::prueba::Modelo;
namespace ps = vlm::platform;

class CurvadoTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reinicia_Entorno();
        previo_ = ps::set_dialogos(&cajas_);
    }
    void TearDown() override {
        ps::set_dialogos(previo_);
        Reinicia_Entorno();
    }
    // A contour object with the canvas and bar set and the given parameters.
    void prepara(c_Curvado1& c, double zmax, double zmin, double fina = 1, double maestra = 5) {
        c.Param_Dibujo(0, 0, 0.1, 600, &lienzo_, &barra_);
        c.Cota_Maxima = zmax;
        c.Cota_Minima = zmin;
        c.E_finas = fina;
        c.E_Maestras = maestra;
        c.Color_F = 38088;
        c.Color_M = 11578544;
    }
    void calcula(c_Curvado1& c, const Modelo& m, bool& cancela) {
        c.Curvado_calcula1(m.nPun, m.X, m.Y, m.Z, m.nTri, m.V1, m.V2, m.V3, cancela);
    }
    ps::DialogosGuionados cajas_;
    ps::Dialogos* previo_ = nullptr;
    ps::Superficie_Grabadora lienzo_{800, 600};
    ps::BarraProgresoMemoria barra_;
};

// Two triangles forming the unit square scaled by s, heights given per corner.
Modelo Cuadro(double s, double za, double zb, double zc, double zd) {
    Modelo m;
    m.nPun = 4;
    m.X.ReDim(4), m.Y.ReDim(4), m.Z.ReDim(4);
    const double x[] = {0, 0, s, s, 0}, y[] = {0, 0, 0, s, s}, z[] = {0, za, zb, zc, zd};
    for (int i = 1; i <= 4; ++i) m.X[i] = x[i], m.Y[i] = y[i], m.Z[i] = z[i];
    m.nTri = 1;
    m.V1.ReDim(1), m.V2.ReDim(1), m.V3.ReDim(1);
    m.V1[0] = 1, m.V2[0] = 2, m.V3[0] = 3;
    m.V1[1] = 1, m.V2[1] = 3, m.V3[1] = 4;
    return m;
}

TEST_F(CurvadoTest, RefusalsShowTheirMessageAndKeepTheRecord) {
    struct Caso {
        Modelo m;
        double zmax, zmin;
        const char* texto;
    };
    Modelo uno = Cuadro(10, 1, 2, 3, 4);
    uno.nTri = 0;
    const Caso casos[] = {
        {uno, 4, 1, "No hay triangulación formada (MDT)."},
        {Cuadro(10, 0, 0, 0, 0), 4, 0, "Todas las cotas son iguales (0.000)"},
        {Cuadro(10, 0, 1, 2, 32000.001), 32000.001, 0,
         "La diferencia máxima de desnivel no puede ser mayor de 32000 y es 32000.001"},
    };
    for (const Caso& k : casos) {
        c_Curvado1 c;
        prepara(c, k.zmax, k.zmin);
        cajas_.llamadas.clear();
        bool cancela = false;
        calcula(c, k.m, cancela);
        ASSERT_EQ(cajas_.llamadas.size(), 1u) << k.texto;
        EXPECT_EQ(cajas_.llamadas[0].prompt, k.texto);
        EXPECT_EQ(cajas_.llamadas[0].title, "No se puede hacer el Curvado:");
        EXPECT_EQ(cajas_.llamadas[0].style & 16, 16);
        EXPECT_FALSE(cancela);
        EXPECT_EQ(c.Resultado(), Fin_Curvado::Rechazado);
        const udt_Curvas r = c.Get_Curvas();
        EXPECT_EQ(r.NoCurvas, 0);
        EXPECT_FALSE(es_cierto(r.Param.Hecho));
    }
    // A range of exactly 32000 is accepted.
    c_Curvado1 c;
    prepara(c, 32000, 0, 1000, 5000);
    bool cancela = false;
    cajas_.llamadas.clear();
    calcula(c, Cuadro(10, 0, 1, 2, 32000), cancela);
    EXPECT_TRUE(cajas_.llamadas.empty());
    EXPECT_EQ(c.Resultado(), Fin_Curvado::Hecho);
}

TEST_F(CurvadoTest, AFailureIsShownAndLeavesNothingPublished) {
    c_Curvado1 c;
    prepara(c, 4, 1);
    c.Param_Dibujo(0, 0, 1, 100, nullptr, &barra_);  // no canvas
    bool cancela = false;
    calcula(c, Cuadro(10, 1, 2, 3, 4), cancela);
    EXPECT_EQ(c.Resultado(), Fin_Curvado::Fallo);
    ASSERT_EQ(cajas_.llamadas.size(), 1u);
    EXPECT_EQ(cajas_.llamadas[0].prompt.rfind("* Calcula curvado1 - Error nº 91: ", 0), 0u)
        << cajas_.llamadas[0].prompt;
    EXPECT_EQ(c.Get_Curvas().NoCurvas, 0);
    EXPECT_FALSE(es_cierto(c.Get_Curvas().Param.Hecho));

    // A corner outside the points, or an array shorter than its count, is a
    // failure too, never a read past the arrays, in one pass or on threads
    // (the threads read the drawing's arrays in place).
    struct Caso {
        const char* nombre;
        void (*estropea)(Modelo&);
    };
    const Caso casos[] = {
        {"corner past the points", [](Modelo& m) { m.V3[std::size_t(m.nTri)] = m.nPun + 1; }},
        {"corner 0", [](Modelo& m) { m.V1[0] = 0; }},
        {"short corners", [](Modelo& m) { m.V2.vec().resize(std::size_t(m.nTri)); }},
        {"short heights", [](Modelo& m) { m.Z.vec().resize(std::size_t(m.nPun)); }},
        {"short X", [](Modelo& m) { m.X.vec().resize(std::size_t(m.nPun) - 5); }},
    };
    for (const Caso& caso : casos)
        for (int hilos : {1, 3}) {
            SCOPED_TRACE(std::string(caso.nombre) + " hilos " + std::to_string(hilos));
            Modelo m = prueba::Malla(30, 20, 1.0, 0, 0, 0.3, 2, [](double x, double y) { return 1 + x / 10 + y / 7; });
            caso.estropea(m);
            c_Curvado1 d;
            prepara(d, m.zmax, m.zmin, 0.5);
            d.Hilos = hilos;
            d.Minimo_Hilos = 0;
            cajas_.llamadas.clear();
            calcula(d, m, cancela);
            EXPECT_EQ(d.Resultado(), Fin_Curvado::Fallo);
            ASSERT_EQ(cajas_.llamadas.size(), 1u);
            EXPECT_EQ(cajas_.llamadas[0].prompt.rfind("* Calcula curvado1 - Error nº ", 0), 0u);
            EXPECT_EQ(d.Get_Curvas().NoCurvas, 0);
        }
}

TEST_F(CurvadoTest, ZeroLevelsAndCancelledDialog) {
    c_Curvado1 c;
    prepara(c, 10.4, 10, 1);  // 0.4 / 1 rounds to 0 levels
    bool cancela = false;
    calcula(c, Cuadro(10, 10, 10.2, 10.4, 10.1), cancela);
    EXPECT_EQ(c.Resultado(), Fin_Curvado::Sin_Niveles);
    EXPECT_TRUE(cajas_.llamadas.empty());
    EXPECT_FALSE(es_cierto(c.Get_Curvas().Param.Hecho));

    c_Curvado1 d;
    prepara(d, 4, 1);
    d.Cancelado_Dialogo = true;
    calcula(d, Cuadro(10, 1, 2, 3, 4), cancela);
    EXPECT_TRUE(cancela);
    EXPECT_EQ(d.Resultado(), Fin_Curvado::Cancelado);
}

TEST_F(CurvadoTest, TieBreakMasterLinesAndControlList) {
    // A plane rising in X from 93 to 107 over 14 m: one open straight line per
    // level, the levels 95, 100, 105 master. The corner at exactly 100 is
    // raised to 100.004 so no corner lies on a level.
    Modelo m = Cuadro(14, 93, 107, 107, 93);
    c_Curvado1 c;
    prepara(c, 107, 93);
    bool cancela = false;
    calcula(c, m, cancela);
    ASSERT_EQ(c.Resultado(), Fin_Curvado::Hecho);
    const udt_Curvas r = c.Get_Curvas();
    EXPECT_TRUE(es_cierto(r.Param.Hecho));
    // Levels 93 .. 107 over heights 93.004 .. 107.004: 93 is not cut.
    std::map<double, int> por_nivel;
    for (int i = 1; i <= r.NoCurvas; ++i) {
        const T_Curvado0& l = r.Cv[i];
        ++por_nivel[l.Ver[0].z];
        const bool maestra = std::fmod(l.Ver[0].z, 5.0) == 0;
        EXPECT_EQ(es_cierto(l.Maest), maestra) << l.Ver[0].z;
        EXPECT_EQ(l.col, maestra ? 11578544 : 38088);
        // Two triangles cut in one straight line across: 3 vertices, so the
        // control list holds 2·2 + 5 = 9 points, the first two and the last
        // three repeated.
        ASSERT_EQ(l.nVer, 8) << l.Ver[0].z;
        EXPECT_EQ(l.Ver[0], l.Ver[1]);
        EXPECT_EQ(l.Ver[6], l.Ver[7]);
        EXPECT_EQ(l.Ver[7], l.Ver[8]);
        // The line is vertical at x = level - 93.004 (a plane whose corners
        // were raised), within rounding.
        for (const auto& v : l.Ver) EXPECT_NEAR(v.X, v.z - 93.004, 1e-9);
    }
    EXPECT_EQ(por_nivel.size(), 14u);  // 94 .. 107
    EXPECT_EQ(por_nivel.count(93.0), 0u);
    EXPECT_EQ(por_nivel.count(107.0), 1u);

    // Heights exactly on the level: Z = 100 is read as 100.004, so the level
    // 100 does not touch a corner at 100 and passes below it.
    Modelo n = Cuadro(10, 100, 101.5, 101.5, 100);
    c_Curvado1 d;
    prepara(d, 101.5, 100);
    calcula(d, n, cancela);
    const udt_Curvas s = d.Get_Curvas();
    for (int i = 1; i <= s.NoCurvas; ++i) EXPECT_NE(s.Cv[i].Ver[0].z, 100.0);
    // ... while 99.999 is kept as it is and is cut by nothing at 100.
}

TEST_F(CurvadoTest, AbortKeepsTheLinesTracedSoFar) {
    // 300 levels: a report step every 2 levels; the abort is read at level 0
    // only if stored before the run -- the run writes "No" first, so an
    // abort requested from the event pump is what stops it.
    Modelo m = Cuadro(300, 0.5, 300.5, 300.5, 0.5);
    c_Curvado1 c;
    prepara(c, 300.5, 0.5);
    int eventos = 0;
    Pon_Atiende_Eventos([&] {
        if (++eventos == 6) Pon_Aborto("Si");
    });
    bool cancela = false;
    calcula(c, m, cancela);
    Pon_Aborto("No");
    EXPECT_TRUE(cancela);
    EXPECT_EQ(c.Resultado(), Fin_Curvado::Abortado);
    const udt_Curvas r = c.Get_Curvas();
    EXPECT_TRUE(es_cierto(r.Param.Hecho));
    EXPECT_GT(r.NoCurvas, 0);
    EXPECT_LT(r.NoCurvas, 300);
}

// On worker threads the lines are the single pass's, in the same order,
// straight and smoothed; an abort asked at the same level keeps the same
// lines. The model has flat patches and corners on the levels.
TEST_F(CurvadoTest, ThreadedLinesEqualTheSinglePass) {
    Modelo m = prueba::Malla(181, 143, 1.3, 500000, 4000000, 0.3, 5, [](double x, double y) {
        const double z = prueba::Colinas(x / 4, y / 4) * 3;
        return std::fabs(z - 40) < 3 ? 40.0 : std::round(z * 8) / 8;
    });
    const auto curvas = [&](int hilos, bool suave, double aborta_en) {
        c_Curvado1 c;
        prepara(c, m.zmax, m.zmin, (m.zmax - m.zmin) / 250, 1);
        c.Hilos = hilos;
        c.Minimo_Hilos = 0;
        c.Suavizar = suave;
        c.Segmentos = 4;
        Pon_Atiende_Eventos([&] {
            if (barra_.Value() >= aborta_en) Pon_Aborto("Si");
        });
        bool cancela = false;
        calcula(c, m, cancela);
        Pon_Aborto("No");
        Pon_Atiende_Eventos({});
        EXPECT_EQ(cancela, aborta_en < 1e9);
        return c.Get_Curvas();
    };
    for (bool suave : {false, true})
        for (double aborta_en : {1e300, 60.0}) {
            const udt_Curvas serie = curvas(1, suave, aborta_en);
            ASSERT_GT(serie.NoCurvas, 200);
            for (int hilos : {2, 3, 8}) {
                SCOPED_TRACE(std::to_string(hilos) + (suave ? " suave" : " recta") + " " + std::to_string(aborta_en));
                const udt_Curvas r = curvas(hilos, suave, aborta_en);
                ASSERT_EQ(r.NoCurvas, serie.NoCurvas);
                for (std::int32_t i = 1; i <= r.NoCurvas; ++i) ASSERT_TRUE(r.Cv[i] == serie.Cv[i]) << i;
            }
        }
}

// Smoothed lines drawn as they are formed: each one's polyline on the canvas
// is its stored vertices in the library's screen coordinates (repeated
// pixels dropped), in store order, on one thread or several.
TEST_F(CurvadoTest, LinesDrawnAsTheyFormAreTheirVerticesOnTheCanvas) {
    const Modelo m = prueba::Malla(181, 143, 1.3, 500000, 4000000, 0.3, 7, [](double x, double y) {
        return prueba::Colinas(x / 4, y / 4) * 3;
    });
    for (int hilos : {1, 3}) {
        SCOPED_TRACE(hilos);
        c_Curvado1 c;
        prepara(c, m.zmax, m.zmin, (m.zmax - m.zmin) / 60, 1);
        c.Param_Dibujo(500000, 4000000, 0.4, 600, &lienzo_, &barra_);
        c.Hilos = hilos;
        c.Minimo_Hilos = 0;
        c.Suavizar = true;
        c.Ver_Formacion = true;
        lienzo_.Borra_Trazos();
        bool cancela = false;
        calcula(c, m, cancela);
        ASSERT_FALSE(cancela);
        const udt_Curvas r = c.Get_Curvas();
        ASSERT_GT(r.NoCurvas, 60);
        std::vector<std::vector<ps::POINTAPI>> esperadas;
        for (std::int32_t i = 1; i <= r.NoCurvas; ++i) {
            std::vector<ps::POINTAPI> p;
            for (const T_vert0& v : r.Cv[i].Ver.vertices()) p.push_back({Coord_Pantalla_X(v.X), Coord_Pantalla_Y(v.Y)});
            p.resize(ps::Sin_Repetidos(p.data(), p.size()));
            if (p.size() >= 2) esperadas.push_back(std::move(p));
        }
        std::vector<std::vector<ps::POINTAPI>> dibujadas;
        for (const ps::Trazo& t : lienzo_.trazos)
            if (t.orden == "lineas") {
                auto& p = dibujadas.emplace_back();
                for (const ps::PuntoD& q : t.puntos)
                    p.push_back({static_cast<std::int32_t>(q.x), static_cast<std::int32_t>(q.y)});
            }
        ASSERT_EQ(dibujadas.size(), esperadas.size());
        for (std::size_t i = 0; i < esperadas.size(); ++i) {
            ASSERT_EQ(dibujadas[i].size(), esperadas[i].size()) << i;
            for (std::size_t k = 0; k < esperadas[i].size(); ++k)
                ASSERT_TRUE(dibujadas[i][k].x == esperadas[i][k].x && dibujadas[i][k].y == esperadas[i][k].y)
                    << i << " " << k;
        }
    }
}

TEST_F(CurvadoTest, JoinToleranceIsStrictPerAxis) {
    // Two separate triangles whose cut ends lie 0.0009 apart in X join into
    // one line; 0.0011 apart they stay two.
    for (const auto& [sep, lineas] : std::vector<std::pair<double, int>>{{0.0009, 1}, {0.0011, 2}}) {
        Modelo m;
        m.nPun = 6;
        m.X.ReDim(6), m.Y.ReDim(6), m.Z.ReDim(6);
        // Triangle A: (0,0,0) (2,0,2) (0,2,0) cut at z=1 from (1,0) to (1,1)...
        const double px[] = {0, 0, 2, 0, 0 + sep, 2 + sep, 0 + sep};
        const double py[] = {0, 0, 0, -2, 0, 0, 2};
        const double pz[] = {0, 0, 2, 0, 0, 2, 0};
        for (int i = 1; i <= 6; ++i) m.X[i] = px[i], m.Y[i] = py[i], m.Z[i] = pz[i];
        m.nTri = 1;
        m.V1.ReDim(1), m.V2.ReDim(1), m.V3.ReDim(1);
        m.V1[0] = 1, m.V2[0] = 2, m.V3[0] = 3;  // level 1 from (0.996, 0) to (0.996, -1.004)
        m.V1[1] = 4, m.V2[1] = 5, m.V3[1] = 6;  // from (0.996 + sep, 0) to (0.996 + sep, 1.004)
        c_Curvado1 c;
        prepara(c, 2, 0, 1);
        bool cancela = false;
        calcula(c, m, cancela);
        const udt_Curvas r = c.Get_Curvas();
        int en_15 = 0;
        for (int i = 1; i <= r.NoCurvas; ++i)
            if (r.Cv[i].Ver[0].z == 1.0) ++en_15;
        EXPECT_EQ(en_15, lineas) << sep;
    }
}

TEST_F(CurvadoTest, SmoothedLinesEndOnTheirLastVertexAndSampleEachSpan) {
    Modelo m = Cuadro(14, 93, 107, 107, 93);
    c_Curvado1 c;
    prepara(c, 107, 93);
    c.Suavizar = true;
    c.Segmentos = 4;
    bool cancela = false;
    calcula(c, m, cancela);
    const udt_Curvas r = c.Get_Curvas();
    ASSERT_GT(r.NoCurvas, 0);
    const T_Curvado0& l = r.Cv[1];
    // 9 control points, 6 spans of 5 samples each, plus sample 0.
    EXPECT_EQ(l.nVer, 6 * 5);
    // Starts at V0 and ends exactly at Vn (control points Mn-1,n, Vn, Vn, Vn).
    c_Curvado1 s;
    prepara(s, 107, 93);
    calcula(s, m, cancela);
    const udt_Curvas rs = s.Get_Curvas();
    const T_Curvado0& recta = rs.Cv[1];
    EXPECT_NEAR(l.Ver[0].X, recta.Ver[0].X, 1e-12);
    EXPECT_NEAR(l.Ver[0].Y, recta.Ver[0].Y, 1e-12);
    EXPECT_NEAR(l.Ver[l.nVer].X, recta.Ver[recta.nVer].X, 1e-12);
    EXPECT_NEAR(l.Ver[l.nVer].Y, recta.Ver[recta.nVer].Y, 1e-12);

    // The redraw entry takes its parameters from the record: fine 0 is 1.
    c_Curvado1 t;
    prepara(t, 0, 0);
    udt_Curvas g;
    g.Param.Z_Max = 107, g.Param.Z_Min = 93, g.Param.finas = 0, g.Param.Maestras = 0;
    t.Let_Curvas(g);
    t.Curvado_repinta1(m.nPun, m.X, m.Y, m.Z, m.nTri, m.V1, m.V2, m.V3, cancela, false);
    EXPECT_EQ(t.Get_Curvas().Param.finas, 1.0);
    EXPECT_EQ(t.Get_Curvas().NoCurvas, 14);
}

TEST_F(CurvadoTest, ClosedLinesAreRearrangedOnTheMidpointOfTheirFirstSide) {
    // A peak in the middle of a square: each level round it is one closed line.
    Modelo m;
    m.nPun = 5;
    m.X.ReDim(5), m.Y.ReDim(5), m.Z.ReDim(5);
    const double px[] = {0, 0, 10, 10, 0, 5}, py[] = {0, 0, 0, 10, 10, 5}, pz[] = {0, 0.5, 0.5, 0.5, 0.5, 4.5};
    for (int i = 1; i <= 5; ++i) m.X[i] = px[i], m.Y[i] = py[i], m.Z[i] = pz[i];
    m.nTri = 3;
    m.V1.ReDim(3), m.V2.ReDim(3), m.V3.ReDim(3);
    const int t[4][3] = {{1, 2, 5}, {2, 3, 5}, {3, 4, 5}, {4, 1, 5}};
    for (int i = 0; i < 4; ++i) m.V1[i] = t[i][0], m.V2[i] = t[i][1], m.V3[i] = t[i][2];
    c_Curvado1 c;
    prepara(c, 4.5, 0.5);
    bool cancela = false;
    calcula(c, m, cancela);
    const udt_Curvas r = c.Get_Curvas();
    ASSERT_EQ(r.NoCurvas, 4);  // levels 1, 2, 3, 4
    for (int i = 1; i <= 4; ++i) {
        const T_Curvado0& l = r.Cv[i];
        // Four cut points and the return: V0..V4, rearranged to W0..W5; the
        // list W0, W0, M01, M01, W1, M12, W2, M23, W3, M34, W4, W5, W0, W0, W0.
        EXPECT_EQ(l.nVer, 2 * 5 + 4);
        EXPECT_EQ(l.Ver[0], l.Ver[l.nVer]);
        EXPECT_EQ(l.Ver[l.nVer - 1], l.Ver[l.nVer]);
    }
}

// ---- Reference comparison with matplotlib ------------------------------
std::string python_con_matplotlib() {
    for (const char* p : {"/usr/bin/python3", "python3"}) {
        if (vlm::test::ejecuta({p, "-c", "import matplotlib"}).estado == 0) return p;
    }
    return {};
}

struct LineaRef {
    bool cerrada = false;
    double largo = 0;
    std::vector<std::pair<double, double>> v;
};

double dist_a_polilinea(double x, double y, const std::vector<std::pair<double, double>>& p) {
    double best = 1e300;
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        const double ax = p[i].first, ay = p[i].second, bx = p[i + 1].first, by = p[i + 1].second;
        const double dx = bx - ax, dy = by - ay, l2 = dx * dx + dy * dy;
        double t = l2 > 0 ? ((x - ax) * dx + (y - ay) * dy) / l2 : 0;
        t = std::clamp(t, 0.0, 1.0);
        best = std::min(best, std::hypot(x - (ax + t * dx), y - (ay + t * dy)));
    }
    if (p.size() == 1) best = std::hypot(x - p[0].first, y - p[0].second);
    return best;
}

TEST_F(CurvadoTest, StraightLinesAgreeWithMatplotlibTricontour) {
    const std::string py = python_con_matplotlib();
    if (py.empty()) GTEST_SKIP() << "python3 with matplotlib not found: reference comparison skipped";
    // A UTM-sized offset, closed and open lines, about 20 levels. Every
    // eleventh height lies exactly on a level (the tie-break raises it); the
    // others keep 0.02 from any level, so that no cut falls within the join
    // tolerance of a corner, where joining by distance and joining by shared
    // edges may part by a fraction of a millimetre.
    const double fina = 0.25;
    int cuenta = 0;
    Modelo m = prueba::Malla(61, 47, 1.7, 500000, 4000000, 0.3, 7, [&](double x, double y) {
        double z = prueba::Colinas(x, y) / 3;
        const double n = std::nearbyint(z / fina) * fina;
        if (++cuenta % 11 == 0) return n;
        if (std::fabs(z - n) < 0.02) z = n + (z >= n ? 0.02 : -0.02);
        return z;
    });
    c_Curvado1 c;
    prepara(c, m.zmax, m.zmin, fina, 1.0);
    bool cancela = false;
    calcula(c, m, cancela);
    ASSERT_EQ(c.Resultado(), Fin_Curvado::Hecho);
    const udt_Curvas r = c.Get_Curvas();

    // The same levels and tie-broken heights for the reference.
    const int L = static_cast<int>(std::nearbyint((m.zmax - m.zmin) / fina));
    std::vector<double> h(L + 1);
    h[0] = std::floor(m.zmin / fina) * fina;
    for (int k = 1; k <= L; ++k) h[k] = h[k - 1] + fina;
    const auto dir = std::filesystem::temp_directory_path() /
                     ("trilat_ref_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto modelo = dir / "modelo.bin", salida = dir / "lineas.txt";
    {
        std::ofstream f(modelo, std::ios::binary);
        const std::int64_t cab[3] = {m.nPun, m.nTri + 1, L + 1};
        f.write(reinterpret_cast<const char*>(cab), sizeof cab);
        for (const VArray<double>* a : {&m.X, &m.Y})
            f.write(reinterpret_cast<const char*>(a->data() + 1), sizeof(double) * m.nPun);
        for (int i = 1; i <= m.nPun; ++i) {
            const double q = m.Z[i] / fina;
            const double z = (q - 0.004 < std::floor(q) + 0.004) ? m.Z[i] + 0.004 : m.Z[i];
            f.write(reinterpret_cast<const char*>(&z), sizeof z);
        }
        for (int t = 0; t <= m.nTri; ++t) {
            const std::int32_t v[3] = {m.V1[t] - 1, m.V2[t] - 1, m.V3[t] - 1};
            f.write(reinterpret_cast<const char*>(v), sizeof v);
        }
        f.write(reinterpret_cast<const char*>(h.data()), sizeof(double) * h.size());
    }
    const auto ref_py = vlm::test::ejecuta({py, VLM_TRILAT_SCRIPTS "/tricontour_ref.py", "lineas", modelo.string(), salida.string()});
    ASSERT_EQ(ref_py.estado, 0) << ref_py.salida;
    std::map<int, std::vector<LineaRef>> ref;
    {
        std::ifstream f(salida);
        f.imbue(std::locale::classic());
        std::string tag;
        int k = -1;
        while (f >> tag) {
            if (tag == "L") {
                int n;
                f >> k >> n;
                ref[k];
            } else {
                LineaRef l;
                int c0, nv;
                f >> c0 >> nv >> l.largo;
                l.cerrada = c0 != 0;
                l.v.resize(nv);
                for (auto& p : l.v) f >> p.first >> p.second;
                ref[k].push_back(std::move(l));
            }
        }
    }
    std::filesystem::remove_all(dir);

    std::map<int, std::vector<LineaRef>> nuestras;
    for (int i = 1; i <= r.NoCurvas; ++i) {
        const T_Curvado0& l = r.Cv[i];
        const auto it = std::find(h.begin(), h.end(), l.Ver[0].z);
        ASSERT_NE(it, h.end());
        LineaRef x;
        for (const auto& v : l.Ver) x.v.emplace_back(v.X, v.Y);
        for (std::size_t j = 0; j + 1 < x.v.size(); ++j)
            x.largo += std::hypot(x.v[j + 1].first - x.v[j].first, x.v[j + 1].second - x.v[j].second);
        x.cerrada = std::fabs(x.v.front().first - x.v.back().first) < 0.001 &&
                    std::fabs(x.v.front().second - x.v.back().second) < 0.001;
        nuestras[static_cast<int>(it - h.begin())].push_back(std::move(x));
    }
    int lineas = 0, cerradas = 0;
    for (int k = 0; k <= L; ++k) {
        auto& a = nuestras[k];
        auto& b = ref[k];
        if (a.size() != b.size()) {
            for (auto& l : a) std::fprintf(stderr, "ours %d %.12g (%.9f %.9f)-(%.9f %.9f)\n", l.cerrada, l.largo, l.v.front().first, l.v.front().second, l.v.back().first, l.v.back().second);
            for (auto& l : b) std::fprintf(stderr, "ref  %d %.12g (%.9f %.9f)-(%.9f %.9f)\n", l.cerrada, l.largo, l.v.front().first, l.v.front().second, l.v.back().first, l.v.back().second);
        }
        ASSERT_EQ(a.size(), b.size()) << "level " << h[k];
        double la = 0, lb = 0;
        for (auto& l : a) la += l.largo;
        for (auto& l : b) lb += l.largo;
        EXPECT_NEAR(la, lb, 1e-9 * std::max(1.0, lb)) << "level " << h[k];
        // Pair each reference line with ours by its first vertex.
        std::vector<bool> tomada(a.size(), false);
        for (const LineaRef& lr : b) {
            int j = -1;
            for (std::size_t q = 0; q < a.size() && j < 0; ++q)
                if (!tomada[q] && dist_a_polilinea(lr.v[0].first, lr.v[0].second, a[q].v) < 1e-9 &&
                    std::fabs(a[q].largo - lr.largo) < 1e-9 * std::max(1.0, lr.largo))
                    j = static_cast<int>(q);
            ASSERT_GE(j, 0) << "level " << h[k] << ": no line of ours matches a reference line";
            tomada[j] = true;
            const LineaRef& lo = a[j];
            EXPECT_EQ(lo.cerrada, lr.cerrada) << "level " << h[k];
            for (const auto& p : lr.v) ASSERT_LT(dist_a_polilinea(p.first, p.second, lo.v), 1e-9);
            for (const auto& p : lo.v) ASSERT_LT(dist_a_polilinea(p.first, p.second, lr.v), 1e-9);
            ++lineas;
            cerradas += lr.cerrada;
        }
    }
    // The fixture exercises both kinds.
    EXPECT_GT(cerradas, 0);
    EXPECT_GT(lineas - cerradas, 0);
}

}  // namespace

namespace {
TEST(DibujoTrilat, ScreenCoordinatesAreClampedToThirtyTwoThousand) {
    vlm::trilat::Reinicia_Entorno();
    auto& c = vlm::trilat::Contexto_Dibujo();
    c.oX1 = 1000, c.oY1 = 2000, c.EE1 = 0.5, c.altoY = 600;
    struct Caso {
        double x, y;
        std::int32_t col, fila;
    } casos[] = {
        {1000, 2000, 0, 600},
        {1000.7, 2000.7, 1, 599},
        {1000 - 40000 * 0.5, 2000 + 40000 * 0.5, -32000, -32000},
        {1000 + 40000 * 0.5, 2000 - 40000 * 0.5, 32000, 32000},
    };
    for (const Caso& k : casos) {
        EXPECT_EQ(vlm::trilat::Coord_Pantalla_X(k.x), k.col) << k.x;
        EXPECT_EQ(vlm::trilat::Coord_Pantalla_Y(k.y), k.fila) << k.y;
    }
    vlm::trilat::Reinicia_Entorno();
}
}  // namespace
