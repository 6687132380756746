// The plan axis computed from vertices and codes: elements, curves at the
// vertices, chainages, labels' data, the exchange attributes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>

#include "app/core/util/topografia.h"
#include "app/roads/alineacion/eje.h"
#include "app/roads/alineacion/eje_exporta.h"
#include "vlm_test/support.h"
#include "vlm_test/programa.h"

using namespace vlm::roads;

namespace {

// Every axis in these tests is computed on a work built here, with a sample interval of 20 and
// chainages starting at 0 unless a test says otherwise. The huge Distancia_Rotulos is longer than
// any axis used, so the label lists below can be written out with just the curve marks and FINAL.
T_Obra obra(double intervalo = 20, double origen = 0) {
    T_Obra o;
    o.P.Intervalo = intervalo;
    o.P.PK_Origen = origen;
    o.Distancia_Rotulos = 1e300;
    return o;
}

// Gives a braced list a type, so that the vertices can be written in place as an argument of
// Clo_Calcula.
std::vector<Vertice_Eje> vertices(std::initializer_list<Vertice_Eje> v) { return v; }

// The chainages in the order the samples are stored, unsorted, so that comparing the whole list
// also catches a wrong order or a repeated station.
std::vector<double> pks(const T_Obra& o) {
    std::vector<double> r;
    for (const auto& m : o.Eje) r.push_back(m.Eje_PK);
    return r;
}

// A winding axis: left and right curves, a plain arc, a plain angle point.
std::vector<Vertice_Eje> eje_sinuoso() {
    // The first and last vertices are bare ends. The fifth, at (1200, 250), has no code and stays
    // a plain corner, while the fourth has a radius and no clothoid. The turns go left, right,
    // right, left, right. Changing a vertex or a code here changes the list of marks that the
    // continuity test expects.
    return vertices({{0, 0, 0, ""},
                     {300, 40, 0, "BORDE R=250 L=60"},
                     {520, 320, 0, "R=180 L=40"},
                     {900, 380, 0, "R=400"},
                     {1200, 250, 0, ""},
                     {1500, 400, 0, "R=300 L=1,5"},
                     {1800, 380, 0, ""}});
}

}  // namespace

// R0 and L0 are the values held before the call, and show what a code leaves alone. An empty code
// or a lower-case "r=300" keeps 7 and 9, and "R=-20" turns R into 0 but leaves L at 5. Words are
// split by spaces or semicolons, the decimal mark may be a comma or a point, and the last of two R
// words wins, so "R=10 R=20" gives 20.
TEST(Vertice_Valores, LeeRadioYClotoideDeLasPalabrasDelCodigo) {
    struct Caso {
        const char* texto;
        double R0, L0, R, L;
    } casos[] = {
        {"R=300 L=80", 7, 9, 300, 80},  {"R=-20", 7, 5, 0, 5},        {"", 7, 9, 7, 9},
        {"r=300", 7, 9, 7, 9},          {"R=1,5", 0, 0, 1.5, 0},      {"R=250;L=60", 0, 0, 250, 60},
        {"BORDE R=90 X L=12.5", 0, 0, 90, 12.5}, {"R=10 R=20", 0, 0, 20, 0},
    };
    for (const auto& c : casos) {
        // R and L are both input and output of Vertice_Valores, so they are seeded again for each
        // case.
        double R = c.R0, L = c.L0;
        Vertice_Valores(c.texto, R, L);
        EXPECT_DOUBLE_EQ(R, c.R) << c.texto;
        EXPECT_DOUBLE_EQ(L, c.L) << c.texto;
    }
}

// The old R and L words are taken out wherever they stand and the new ones go at the end with
// three decimals, which is why BORDE moves ahead of them. A value of zero writes no word: with 0
// and 0 only "PK7" is left, and with a length of 0 there is no L word.
TEST(Vertice_Valores, ElCodigoNuevoConservaLasOtrasPalabras) {
    EXPECT_EQ(Vertice_Codigo_Con("PK7 R=100 L=20 BORDE", 200, 50), "PK7 BORDE R=200.000 L=50.000");
    EXPECT_EQ(Vertice_Codigo_Con("PK7 R=100 L=20", 0, 0), "PK7");
    EXPECT_EQ(Vertice_Codigo_Con("", 80, 0), "R=80.000");
}

// Stations fall on multiples of the interval in chainage, not in distance along the straight.
// Starting at 7, the 45 m reach 52 and give 20 and 40, that is 13 and 33 m along, with no sample
// at 7 itself. The end is added only when both the final flag and a vertex number are given, and
// then it appears twice.
TEST(Cl_Recta, MuestreaEnLasEstacionesYElFinal) {
    struct Caso {
        double pk;
        bool final;
        std::int32_t vertice;
        std::vector<double> esperado;
    } casos[] = {
        {0, true, 2, {0, 20, 40, 45, 45}},
        {0, false, 2, {0, 20, 40}},
        {0, true, 0, {0, 20, 40}},
        {7, false, 0, {20, 40}},
    };
    for (const auto& c : casos) {
        auto o = obra();
        // The length comes back whole and one "Recta" element is recorded in every case, whatever
        // stations were sampled.
        const double D = Cl_Recta(o, 0, 0, 45, 0, c.final, c.pk, false, c.vertice);
        EXPECT_DOUBLE_EQ(D, 45);
        auto p = pks(o);
        EXPECT_EQ(p, c.esperado) << c.pk << " " << c.final << " " << c.vertice;
        ASSERT_EQ(o.Ele.size(), 1u);
        EXPECT_EQ(o.Ele[0].Ele_Tipo, "Recta");
    }
}

// The ends of the axis are kept even when they are not multiples of the interval: from an origin
// of 7.5 the list is 7.5, 20, 40 and 52.5, not 27.5 and 47.5. The end station appears once in the
// finished axis.
TEST(Clo_Calcula, UnaRectaDe45mAcabaEnOrigenMasLongitud) {
    for (const double origen : {0.0, 7.5}) {
        auto o = obra(20, origen);
        Clo_Calcula(o, vertices({{0, 0, 0, ""}, {0, 45, 0, ""}}), false, -3200, true);
        const std::vector<double> esperado =
            origen == 0 ? std::vector<double>{0, 20, 40, 45} : std::vector<double>{7.5, 20, 40, 52.5};
        EXPECT_EQ(pks(o), esperado) << origen;
        EXPECT_DOUBLE_EQ(o.PK_Final, origen + 45);
        // The label goes on the last sample, so a station added after the end would break this.
        EXPECT_EQ(o.Eje.back().Eje_Rotulo, "FINAL");
        EXPECT_DOUBLE_EQ(o.Eje.front().Eje_X, 0);
        EXPECT_DOUBLE_EQ(o.Eje.front().Eje_Y, 0);
    }
}

// The clothoid's points against scipy's Fresnel integrals, x = a·C(l/a),
// y = a·S(l/a) with a = A·sqrt(pi), for turns up to a quarter turn.
TEST(Clotoide_Local, CoincideConLasIntegralesDeFresnel) {
    vlm::test::TempDir carpeta;
    // A clothoid that ends at radius R after a length L has A² = R·L.
    std::vector<std::array<double, 2>> casos;  // A², l
    for (const double R : {30.0, 100.0, 500.0})
        for (const double tau : {0.05, 0.5, 1.0, 1.3, M_PI / 2}) {
            // The turn of a clothoid is L / 2R, so this length gives exactly the turn tau. With R
            // = 100 and tau = 0.5 it is 100, and A² is 10000.
            const double L = 2 * R * tau;
            // Points partway along the curve are checked as well as its end, since an error that
            // cancels at the end could still bend the middle.
            for (const double f : {0.25, 0.5, 0.9, 1.0}) casos.push_back({R * L, f * L});
        }
    const auto guion = (carpeta.path() / "fresnel.py").string();
    // The temporary stream closes at the end of this statement, so the script is complete before
    // it is run. In scipy, fresnel returns S first and C second, hence the order of the unpacking.
    // Twelve decimals leave ample room under the 1e-6 tolerance.
    std::ofstream(guion) << "import sys, math\n"
                            "from scipy.special import fresnel\n"
                            "for line in open(sys.argv[1]):\n"
                            "    A2, l = map(float, line.split())\n"
                            "    a = math.sqrt(A2 * math.pi)\n"
                            "    S, C = fresnel(l / a)\n"
                            "    print('%.12f %.12f' % (a * C, a * S))\n";
    const auto entrada = (carpeta.path() / "casos.txt").string();
    {
        // The block closes the file before python opens it. The classic locale forces a decimal
        // point, and 17 digits carry a double over without loss.
        std::ofstream f(entrada);
        f.imbue(std::locale::classic());
        f.precision(17);
        for (const auto& c : casos) f << c[0] << " " << c[1] << "\n";
    }
    // The script prints one line per case in the order of the input, so the loop below reads the
    // results in step with casos.
    std::istringstream r(vlm::test::salida_de_programa({"/usr/bin/python3", guion, entrada}));
    r.imbue(std::locale::classic());
    double peor = 0, peor_serie = 0;
    for (const auto& c : casos) {
        double xr = 0, yr = 0;
        // If python or scipy is absent there is nothing to read, and the assertion stops the test
        // here rather than comparing zeros.
        ASSERT_TRUE(r >> xr >> yr) << "python3 with scipy is needed";
        double x = 0, y = 0;
        Clotoide_Local(c[1], c[0], x, y);
        EXPECT_NEAR(x, xr, 1e-6) << c[0] << " " << c[1];
        EXPECT_NEAR(y, yr, 1e-6) << c[0] << " " << c[1];
        peor = std::max({peor, std::fabs(x - xr), std::fabs(y - yr)});
        // The four-term series falls short well before a quarter turn.
        const double l = c[1], K = 2 * c[0];
        const double xs = l - std::pow(l, 5) / (10 * K * K) + std::pow(l, 9) / (216 * std::pow(K, 4)) -
                          std::pow(l, 13) / (9360 * std::pow(K, 6));
        peor_serie = std::max(peor_serie, std::fabs(xs - xr));
    }
    EXPECT_LT(peor, 1e-6);
    // This lower bound guards the test itself. If the cases were too mild, a truncated series
    // would pass as well, and agreement with Fresnel would prove little.
    EXPECT_GT(peor_serie, 1e-3);
}

// Walks the elements in pairs, each against the one before, and then checks the samples. It runs
// from two origins because an origin counted twice or left out does not show when it is 0.
TEST(Clo_Calcula, ElEjeEsContinuoYSuPKCreceHastaOrigenMasLongitud) {
    for (const double origen : {0.0, 1234.5}) {
        auto o = obra(20, origen);
        Clo_Calcula(o, eje_sinuoso(), false, -3001, true);
        ASSERT_TRUE(o.Rechazados.empty());
        ASSERT_GT(o.Ele.size(), 10u);
        double largo = 0;
        // Azimuths are in grads, so a tolerance of 1e-9 radians is divided by the radians in a
        // grad.
        const double tol_az = 1e-9 / kGradARad;
        for (std::size_t e = 0; e < o.Ele.size(); ++e) {
            largo += o.Ele[e].Ele_Long;
            if (e == 0) continue;
            const auto &a = o.Ele[e - 1], &b = o.Ele[e];
            EXPECT_NEAR(a.Ele_X2, b.Ele_X1, 1e-9) << e;
            EXPECT_NEAR(a.Ele_Y2, b.Ele_Y1, 1e-9) << e;
            // Brings the difference of azimuths into -200 to 200 grads. From 399.9999 to 0.0001,
            // fmod leaves -399.9998, and adding 400 gives 0.0002, a tiny turn and not a full
            // circle.
            double d = std::fmod(b.Ele_Az1 - a.Ele_Az2, 400.0);
            if (d > 200) d -= 400;
            if (d < -200) d += 400;
            // A plain angle point between two straights is the only kink.
            const bool esquina = a.Ele_Tipo == "Recta" && b.Ele_Tipo == "Recta";
            if (!esquina) {
                EXPECT_LT(std::fabs(d), tol_az) << e << " " << a.Ele_Tipo << "->" << b.Ele_Tipo;
            }
            // Holds at corners too: a change of direction never adds or skips chainage.
            EXPECT_NEAR(b.Ele_PK, a.Ele_PK + a.Ele_Long, 1e-9) << e;
            // Curvature steps only where the kind says: a clothoid ends at its arc's radius.
            if (a.Ele_Tipo == "ClotoideE") {
                EXPECT_EQ(b.Ele_Tipo, "Arco");
                EXPECT_DOUBLE_EQ(a.Ele_Radio, b.Ele_Radio);
            }
        }
        // The length is summed from the elements, so the final chainage is checked against the
        // geometry and not against the samples.
        EXPECT_NEAR(o.PK_Final, origen + largo, 1e-9);
        EXPECT_NEAR(o.Eje.back().Eje_PK, o.PK_Final, 1e-9);
        EXPECT_DOUBLE_EQ(o.Eje.front().Eje_PK, origen);
        // Neighbouring elements share their joint, so a joint sampled by both would show here as
        // two equal chainages.
        for (std::size_t i = 1; i < o.Eje.size(); ++i) ASSERT_GT(o.Eje[i].Eje_PK, o.Eje[i - 1].Eje_PK) << i;
        EXPECT_EQ(o.Eje.back().Eje_Rotulo, "FINAL");
        // Left curves positive, right ones negative.
        EXPECT_GT(o.Ele[1].Ele_Radio, 0);
        std::vector<std::string> marcas;
        for (const auto& m : o.Eje)
            if (!m.Eje_Rotulo.empty()) marcas.push_back(m.Eje_Rotulo);
        // The number in a mark is the vertex's place less one: the second vertex gives 1, and
        // there is no 4 because the fifth vertex is a plain corner. The third curve has no
        // clothoids, so it has neither R.E. nor R.S.
        const std::vector<std::string> esperado = {
            "- T.E. IZDA.1", "R.E.", "M.", "R.S.", "- T.S. IZDA.1", "- T.E. DCHA.2", "R.E.", "M.", "R.S.",
            "- T.S. DCHA2", "- T.E. DCHA.3", "M.", "- T.S. DCHA.3", "- T.E. DCHA.5", "R.E.", "M.", "R.S.",
            "- T.S. DCHA5", "FINAL"};
        EXPECT_EQ(marcas, esperado);
    }
}

TEST(Clo_Calcula, UnaEsquinaSinCurvaLlevaSuSeccionSobreLaBisectriz) {
    auto o = obra();
    Clo_Calcula(o, vertices({{0, 0, 0, ""}, {100, 0, 0, ""}, {100, 100, 0, ""}}), false, -3001, true);
    // The search is exact. The corner lies at chainage 100, which is also a multiple of 20, and
    // the sample found must be the corner itself.
    const auto it = std::find_if(o.Eje.begin(), o.Eje.end(), [](const Muestra_Eje& m) { return m.Eje_PK == 100; });
    ASSERT_NE(it, o.Eje.end());
    EXPECT_DOUBLE_EQ(it->Eje_X, 100);
    // Turning left at (100, 0): the bisector runs through (70, 30) and (130, -30)... scaled by the widths.
    const double k = 30 / std::sqrt(2.0);
    EXPECT_NEAR(it->Izq_X, 100 - k, 1e-8);
    EXPECT_NEAR(it->Izq_Y, k, 1e-8);
    EXPECT_NEAR(it->Dch_X, 100 + k, 1e-8);
    EXPECT_NEAR(it->Dch_Y, -k, 1e-8);
}

TEST(Clotoide_TANG, RechazaLaCurvaQueNoCabe) {
    // A deflection of 20 grads: clothoids of 20 grads each turn twice it.
    struct Caso {
        // A clothoid turns L / 2R, so the lengths are written as 2·R times the turn wanted. Two
        // clothoids of 9.9 grads use 19.8 of the 20 available and leave room for an arc, while two
        // of 20 would need 40. The last radius needs a tangent of 50000·tan(10 grads), about 7900,
        // on a straight of 1000.
        double R, L;
        bool cabe;
    } casos[] = {
        {100, 2 * 100 * 20 * kGradARad, false},   // each clothoid turns 20 grads
        {100, 2 * 100 * 9.9 * kGradARad, true},   // together just under the deflection
        {100, 0, true},                           // a plain arc
        {0, 30, false},                           // a clothoid without a radius
        {50000, 0, false},                        // its tangent overruns the straight
    };
    for (const auto& c : casos) {
        auto o = obra();
        double R = c.R, L = c.L;
        double az = 0, D = 0;
        double X2 = 0, Y2 = 0;
        // The first leg runs along Y to (0, 1000), azimuth 0. The next vertex is set 1000 away at
        // azimuth 20, which makes the deflection 20 grads.
        Polar_a_XY(0, 1000, 20, 1000, X2, Y2);
        const double T = Clotoide_TANG(o, R, L, 0, 0, 0, 1000, X2, Y2, 0, 2, 1000);
        (void)az, (void)D;
        EXPECT_EQ(T > 0, c.cabe) << c.R << " " << c.L;
        EXPECT_EQ(o.Rechazados.empty(), c.cabe) << c.R << " " << c.L;
        // A refused curve has its radius and length set to zero through the references, so the
        // caller goes on with a plain corner. This goes together with a tangent that is not
        // positive and an entry in Rechazados.
        if (!c.cabe) {
            EXPECT_EQ(R + L, 0);
        }
    }
}

TEST(Clo_Calcula, UnIntervaloCeroNoDivide) {
    auto o = obra(0);
    // The winding axis is used so that straights, arcs and clothoids are all sampled with the zero
    // interval.
    Clo_Calcula(o, eje_sinuoso(), false, -3001, true);
    EXPECT_DOUBLE_EQ(o.P.Intervalo, 0);  // the parameter set is left as it was
    ASSERT_FALSE(o.Eje.empty());
    // A division by the interval would leave an infinity or a NaN in the chainages or coordinates.
    for (const auto& m : o.Eje) ASSERT_TRUE(std::isfinite(m.Eje_PK) && std::isfinite(m.Eje_X));
}

TEST(Clo_Calcula, UnEjeCerradoEmpiezaEnLaSalidaDeSuPrimeraCurva) {
    auto o = obra();
    // The first and last vertices are the same point with the same code, so five vertices make a
    // square with four corners. The axis starts where the curve at (0, 0) ends, on the leg along X
    // some 50 from the corner, and that curve is laid last, coming back to the same point.
    Clo_Calcula(o,
                vertices({{0, 0, 0, "R=40 L=20"}, {300, 0, 0, "R=40 L=20"}, {300, 300, 0, "R=40 L=20"},
                          {0, 300, 0, "R=40 L=20"}, {0, 0, 0, "R=40 L=20"}}),
                true, -3001, true);
    ASSERT_TRUE(o.Rechazados.empty());
    EXPECT_GT(o.Eje.front().Eje_X, 0);
    EXPECT_DOUBLE_EQ(o.Eje.front().Eje_Y, 0);
    // Four curves, and the last one closes on the start.
    EXPECT_EQ(std::count_if(o.Ele.begin(), o.Ele.end(), [](const Elemento_Eje& e) { return e.Ele_Tipo == "Arco"; }),
              4);
    EXPECT_NEAR(o.Ele.back().Ele_X2, o.Eje.front().Eje_X, 1e-9);
    EXPECT_NEAR(o.Ele.back().Ele_Y2, o.Eje.front().Eje_Y, 1e-9);
}

TEST(Atributos, ElArcoDaSuExternaYSuFlechaYTodoEsXmlBienFormado) {
    auto o = obra();
    Clo_Calcula(o, eje_sinuoso(), false, -3001, true);
    const auto arco = std::find_if(o.Ele.begin(), o.Ele.end(), [](const Elemento_Eje& e) { return e.Ele_Tipo == "Arco"; });
    ASSERT_NE(arco, o.Ele.end());
    // The radius carries the sign of the turn, so its absolute value is used. The angle of the arc
    // is its length over its radius.
    const double R = std::fabs(arco->Ele_Radio), th = arco->Ele_Long / R;
    auto valor = [](const std::string& t, const std::string& n) {
        // The space before the name keeps it from matching the tail of a longer attribute name. It
        // also requires each attribute to start with a space, which the tags written below rely
        // on.
        const std::string clave = " " + n + "=\"";
        const auto i = t.find(clave);
        EXPECT_NE(i, std::string::npos) << n << " in " << t;
        // A missing attribute yields NAN, which fails the comparison that follows as well as the
        // check above.
        double v = NAN;
        if (i != std::string::npos) {
            std::istringstream in(t.substr(i + clave.size()));
            in.imbue(std::locale::classic());
            in >> v;
        }
        return v;
    };
    // The external distance runs from the vertex to the arc and the middle ordinate from the chord
    // to the arc. Both come from half the angle, so using the whole angle would be caught.
    EXPECT_NEAR(valor(arco->Ele_Atrib, "external"), R * (1 / std::cos(th / 2) - 1), 1e-7);
    EXPECT_NEAR(valor(arco->Ele_Atrib, "midOrd"), R * (1 - std::cos(th / 2)), 1e-7);
    EXPECT_NEAR(valor(arco->Ele_Atrib, "radius"), R, 1e-7);
    vlm::test::TempDir carpeta;
    const auto f = (carpeta.path() / "ejes.xml").string();
    {
        std::ofstream x(f);
        // The elements are wrapped in one root because an XML document may have only one.
        x << "<Alignment>";
        for (const auto& e : o.Ele) {
            // Whatever is neither a straight nor an arc is written as a spiral, which covers entry
            // and exit clothoids alike.
            const char* tag = e.Ele_Tipo == "Recta" ? "Line" : e.Ele_Tipo == "Arco" ? "Curve" : "Spiral";
            x << "<" << tag << " name=\"e\"" << e.Ele_Atrib << "/>";
        }
        x << "</Alignment>\n";
    }
    // The whole file is parsed, so one badly quoted or repeated attribute in any element shows up
    // in the output.
    EXPECT_EQ(vlm::test::salida_de_programa({"xmllint", "--noout", f}), "");
}

TEST(Clo_Dib_Genera, CrucesEnLasEstacionesEnterasYLosExtremos) {
    T_Obra o = obra(20);
    // 0, 20 and 40 are multiples of the interval; 10, 25 and 47.3 are not. The last sample falls a
    // millimetre short of 60 and still gets its cross, because it is the end of the axis.
    for (const double pk : {0.0, 10.0, 20.0, 25.0, 40.0, 47.3, 60.0 - 1e-3}) {
        Muestra_Eje m;
        m.Eje_PK = pk;
        m.Eje_X = pk;
        m.Eje_Z = 5;
        o.Eje.push_back(m);
    }
    const auto g = Clo_Dib_Genera(o);
    EXPECT_EQ(g.PK_Estacion, (std::vector<double>{0, 20, 40, 60.0 - 1e-3}));
    // Every sample goes into the drawn axis, with its height, whether or not it gets a cross.
    EXPECT_EQ(g.Eje.size(), o.Eje.size());
    EXPECT_DOUBLE_EQ(g.Eje[3].Z, 5);
}

// Two curves whose tangent points meet, with no straight between them: the
// samples keep one station at the joint, the singular points both curves'
// marks there, in the order of travel.
TEST(Clo_Calcula, DosCurvasQueSeTocanGuardanLosPuntosSingularesDeAmbas) {
    const struct {
        const char *c2, *c3;
        double giro3;  // grads, positive to the right
        std::vector<std::string> marcas;
    } casos[] = {
        {"R=90 L=40", "R=200 L=60", 30,
         {"", "- T.E. IZDA.1", "R.E.", "R.S.", "- T.S. IZDA.1", "- T.E. DCHA.2", "R.E.", "R.S.", "- T.S. DCHA2",
          "FINAL"}},
        {"R=90", "R=200", 30, {"", "- T.E. IZDA.1", "- T.S. IZDA.1", "- T.E. DCHA.2", "- T.S. DCHA.2", "FINAL"}},
        {"R=90", "R=200", -30, {"", "- T.E. IZDA.1", "- T.S. IZDA.1", "- T.E. IZDA.2", "- T.S. IZDA.2", "FINAL"}},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(std::string(k.c2) + " " + k.c3);
        // Leg 1 heading 150 grads, leg 2 east (100), leg 3 at 100 + giro3.
        auto tangente = [](const char* codigo, double giro) {
            double R = 0, L = 0;
            Vertice_Valores(codigo, R, L);
            const auto g = Clotoide_Geometria(R, L);
            // With no clothoid this is the plain R·tan(giro / 2): for R = 90 and a turn of 50
            // grads, about 37.28.
            return (R + g.dR) * std::tan(giro / 2) + g.Xm;
        };
        // Headings are measured clockwise from the Y axis, so sine gives X and cosine gives Y in
        // the vertices below.
        const double grado = std::numbers::pi / 200, a1 = 150 * grado, a3 = (100 + k.giro3) * grado;
        const double T2 = tangente(k.c2, a1 - std::numbers::pi / 2);
        const double T3 = tangente(k.c3, std::fabs(a3 - std::numbers::pi / 2));
        // The middle leg is exactly the two tangents long, plus a hair so that rounding does not
        // leave it short.
        const double x2 = 200, y2 = 100, x3 = x2 + T2 + T3 + 1e-10;
        auto o = obra();
        Clo_Calcula(o,
                    vertices({{x2 - 150 * std::sin(a1), y2 - 150 * std::cos(a1), 0, ""},
                              {x2, y2, 0, k.c2},
                              {x3, y2, 0, k.c3},
                              {x3 + 200 * std::sin(a3), y2 + 200 * std::cos(a3), 0, ""}}),
                    false, -3001, true);
        ASSERT_TRUE(o.Rechazados.empty()) << o.Rechazados.front().Vertice;
        for (std::size_t i = 1; i < o.Eje.size(); ++i) ASSERT_GT(o.Eje[i].Eje_PK, o.Eje[i - 1].Eje_PK) << i;
        // The singular points start with an unlabelled entry for the start of the axis and leave
        // out the M. marks that the samples carry.
        EXPECT_EQ(o.Sing_Rotulo, k.marcas);
        ASSERT_EQ(o.Sing_PK.size(), k.marcas.size());
        const std::size_t junta = k.marcas.size() / 2;  // the first curve's T.S.
        // With ten marks junta is 5: entry 4 is the first curve's T.S. and entry 5 the second
        // one's T.E. Their chainages must be equal to the last bit, not merely close.
        EXPECT_EQ(o.Sing_PK[junta - 1], o.Sing_PK[junta]) << o.Sing_Rotulo[junta - 1] << " " << o.Sing_Rotulo[junta];
    }
}

namespace {

// A vertex's tangent length for its code and deflection (radians), from the
// clothoid's end quantities.
double tangente(const char* codigo, double giro) {
    double R = 0, L = 0;
    // R and L start at zero because Vertice_Valores leaves untouched whatever the code does not
    // name.
    Vertice_Valores(codigo, R, L);
    const auto g = Clotoide_Geometria(R, L);
    return (R + g.dR) * std::tan(giro / 2) + g.Xm;
}

// Leg 1 heading 150 grads into the vertex at (200, 100), leg 2 east of
// length T2 + T3 + hueco, leg 3 at 100 + giro3 grads.
struct Dos_Curvas {
    // Headings of the outer legs in radians, the two tangent lengths and the X of the third
    // vertex. They are kept so that a test can work out the length of the axis by itself.
    double a1, a3, T2, T3, x3;
    std::vector<Vertice_Eje> v;
    // A positive hueco leaves a straight between the curves and a negative one makes the leg too
    // short for both. The third vertex depends on the tangents, so they are worked out first.
    Dos_Curvas(const char* c2, const char* c3, double giro3, double hueco) {
        const double grado = std::numbers::pi / 200;
        a1 = 150 * grado;
        a3 = (100 + giro3) * grado;
        T2 = tangente(c2, a1 - std::numbers::pi / 2);
        // The second curve may turn either way and a tangent length needs the size of the turn,
        // hence the absolute value. The first always turns 50 grads to the left.
        T3 = tangente(c3, std::fabs(a3 - std::numbers::pi / 2));
        x3 = 200 + T2 + T3 + hueco;
        v = vertices({{200 - 150 * std::sin(a1), 100 - 150 * std::cos(a1), 0, ""},
                      {200, 100, 0, c2},
                      {x3, 100, 0, c3},
                      {x3 + 200 * std::sin(a3), 100 + 200 * std::cos(a3), 0, ""}});
    }
};

}  // namespace

// Curves whose tangent points come closer than the drawing's precision (a
// millimetre) meet: the axis keeps one station there, which carries the
// mark of the curve that starts (the section's name), and both curves'
// singular points at its chainage. Two millimetres apart they stay two.
TEST(Clo_Calcula, CurvasAMenosDeUnMilimetroSeTocan) {
    const struct {
        const char *c2, *c3;
        double giro3;
        std::string ts, te;
    } pares[] = {
        {"R=90 L=40", "R=200 L=60", -30, "- T.S. IZDA.1", "- T.E. IZDA.2"},
        {"R=90", "R=200", -30, "- T.S. IZDA.1", "- T.E. IZDA.2"},
        {"R=90", "R=200", 30, "- T.S. IZDA.1", "- T.E. DCHA.2"},
    };
    for (const auto& k : pares)
        for (const double hueco : {1e-10, 1.4e-9, 3e-4, 2e-3}) {
            SCOPED_TRACE(std::string(k.c2) + " " + k.c3 + " " + std::to_string(k.giro3) + " " +
                         std::to_string(hueco));
            const Dos_Curvas d(k.c2, k.c3, k.giro3, hueco);
            auto o = obra();
            Clo_Calcula(o, d.v, false, -3001, true);
            ASSERT_TRUE(o.Rechazados.empty());
            const auto ts = std::find(o.Sing_Rotulo.begin(), o.Sing_Rotulo.end(), k.ts);
            ASSERT_NE(ts, o.Sing_Rotulo.end());
            // The mark after the T.S. is read next, so it must exist.
            ASSERT_NE(ts + 1, o.Sing_Rotulo.end());
            EXPECT_EQ(*(ts + 1), k.te);
            const auto i = static_cast<std::size_t>(ts - o.Sing_Rotulo.begin());
            const double pk_ts = o.Sing_PK[i], pk_te = o.Sing_PK[i + 1];
            std::size_t cerca = 0;
            // The window of a centimetre takes in both stations when they are 2 mm apart, so the
            // count tells one station from two.
            for (const auto& m : o.Eje) cerca += std::fabs(m.Eje_PK - pk_ts) < 0.01;
            if (hueco < 1e-3) {
                EXPECT_EQ(pk_ts, pk_te);
                EXPECT_EQ(cerca, 1u);
                for (const auto& m : o.Eje)
                    if (m.Eje_PK == pk_ts) { EXPECT_EQ(m.Eje_Rotulo, k.te); }
            } else {
                EXPECT_NEAR(pk_te - pk_ts, hueco, 1e-9);
                EXPECT_EQ(cerca, 2u);
            }
        }
}

// A leg that holds the two tangents within the drawing's precision takes
// both curves, however the sum rounds; a leg truly short refuses the second.
// The length of the axis is worked from the vertices: each straight less its
// tangents, each arc its radius times its deflection.
TEST(Clo_Calcula, UnaCurvaQueLlenaSuTramoCabe) {
    for (const double corto : {0.0, 1e-9, 1e-3, 1.0}) {
        SCOPED_TRACE(corto);
        const Dos_Curvas d("R=150", "R=150", 40, -corto);
        auto o = obra();
        Clo_Calcula(o, d.v, false, -3001, true);
        const double giro1 = d.a1 - std::numbers::pi / 2, giro3 = d.a3 - std::numbers::pi / 2;
        if (corto > 1e-3) {
            ASSERT_EQ(o.Rechazados.size(), 1u);
            // Vertices are counted from 1, so this is the second curve: the first has already
            // taken its tangent from the leg.
            EXPECT_EQ(o.Rechazados.front().Vertice, 3);
            continue;
        }
        EXPECT_TRUE(o.Rechazados.empty());
        std::size_t curvas = 0;
        // Each curve has one T.E. mark, so counting them counts the curves laid.
        for (const auto& r : o.Sing_Rotulo) curvas += r.find("T.E.") != std::string::npos;
        EXPECT_EQ(curvas, 2u);
        // The tangents are about 62.13 and 48.74, so with no gap the axis is 87.87 + 117.81 +
        // 94.25 + 151.26, about 451.19. The maximum drops the small negative straight left when
        // the leg is short by up to a millimetre, so the overlap does not shorten the axis.
        const double largo = (150 - d.T2) + 150 * giro1 + std::max(0.0, d.x3 - 200 - d.T2 - d.T3) +
                             150 * std::fabs(giro3) + (200 - d.T3);
        EXPECT_NEAR(o.PK_Final, largo, 1e-6);
        for (std::size_t i = 1; i < o.Eje.size(); ++i) ASSERT_GT(o.Eje[i].Eje_PK, o.Eje[i - 1].Eje_PK) << i;
    }
}
