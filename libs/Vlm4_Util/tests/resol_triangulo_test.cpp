// The plane triangle solver: the five cases with their obtuse and
// impossible triangles, and the window that opens solved, shows each case's
// answer and refuses what is no positive number.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cmath>
#include <optional>
#include <random>

#include "libs/Vlm4_Sis/servicio_guionado.h"
#include "libs/Vlm4_Util/c_resol_tria1.h"
#include "libs/Vlm4_Util/f_triangulos.h"
#include "libs/Vlm4_Util/resol_triangulo.h"
#include "vlm_test/modal.h"

namespace {

using vlm::util::Resolucion;
using vlm::util::Resuelve_Triangulo;
using vlm::util::Triangulo;

struct Caso {
    const char* que;
    int caso;
    Triangulo dado;
    Resolucion r;
    std::optional<Triangulo> esperado;  // to 4 decimals of angle, 3 of side
};

TEST(Resol_Triangulo, TheFiveCasesAndTheirLimits) {
    const Caso casos[] = {
        {"3-4-5", 0, {3, 4, 5, 0, 0, 0}, Resolucion::Hecha, Triangulo{3, 4, 5, 40.9666, 59.0334, 100}},
        {"obtuse at A", 0, {4, 2, 3, 0, 0, 0}, Resolucion::Hecha, Triangulo{4, 2, 3, 116.0861, 32.1722, 51.7416}},
        {"b beyond a + c", 0, {1, 5, 2, 0, 0, 0}, Resolucion::Sin_Solucion, std::nullopt},
        {"a beyond b + c", 0, {10, 2, 3, 0, 0, 0}, Resolucion::Sin_Solucion, std::nullopt},
        {"a equal to b + c", 0, {5, 2, 3, 0, 0, 0}, Resolucion::Sin_Solucion, std::nullopt},
        {"c equal to a + b", 0, {0.1, 0.2, 0.30000000000000004, 0, 0, 0}, Resolucion::Sin_Solucion, std::nullopt},
        {"a zero side", 0, {0, 4, 4, 0, 0, 0}, Resolucion::Sin_Solucion, std::nullopt},
        {"right angle given", 1, {0, 3, 4, 100, 0, 0}, Resolucion::Hecha, Triangulo{5, 3, 4, 100, 40.9666, 59.0334}},
        // The sine of B comes out a rounding above 1: a right angle, not "no solution".
        {"right angle found", 1, {0, 54.538040357441297, 28.552182592578554, 64.923121006578697, 0, 0},
         Resolucion::Hecha, Triangulo{46.4669, 54.538040357441297, 28.552182592578554, 64.9231, 100, 35.0769}},
        {"the supplement taken", 1, {0, 10, 3, 20, 0, 0}, Resolucion::Hecha,
         Triangulo{7.207, 10, 3, 20, 171.7879, 8.2121}},
        {"B, b, c", 2, {0, 4, 3, 0, 50, 0}, Resolucion::Hecha, Triangulo{5.512, 4, 3, 114.4136, 50, 35.5864}},
        {"B, b, c impossible", 2, {0, 2, 3, 0, 100, 0}, Resolucion::Sin_Solucion, std::nullopt},
        {"A, B, c", 3, {0, 0, 10, 50, 50, 0}, Resolucion::Hecha, Triangulo{7.071, 7.071, 10, 50, 50, 100}},
        {"A, B, a", 4, {10, 0, 0, 50, 50, 0}, Resolucion::Hecha, Triangulo{10, 10, 14.142, 50, 50, 100}},
        {"no third angle", 3, {0, 0, 10, 100, 100, 0}, Resolucion::Sin_Solucion, std::nullopt},
        {"A + B of a half turn once rounded", 3, {0, 0, 10, 150.3, 49.7, 0}, Resolucion::Sin_Solucion, std::nullopt},
        {"A + B of a half turn, a given", 4, {10, 0, 0, 120.1, 79.9, 0}, Resolucion::Sin_Solucion, std::nullopt},
        {"A + B a hair below a half turn", 3, {0, 0, 10, 120.1, 79.8999999999, 0}, Resolucion::Sin_Solucion,
         std::nullopt},
        {"A zero, a given", 4, {10, 0, 0, 0, 50, 0}, Resolucion::Sin_Solucion, std::nullopt},
        {"B zero, c given", 3, {0, 0, 10, 50, 0, 0}, Resolucion::Sin_Solucion, std::nullopt},
        {"A zero, b, c given", 1, {0, 3, 4, 0, 0, 0}, Resolucion::Sin_Solucion, std::nullopt},
        {"c zero, A given", 1, {0, 3, 0, 50, 0, 0}, Resolucion::Sin_Solucion, std::nullopt},
        {"side zero, A and B given", 3, {0, 0, 0, 50, 50, 0}, Resolucion::Sin_Solucion, std::nullopt},
        {"B zero, b, c given", 2, {0, 4, 3, 0, 0, 0}, Resolucion::Sin_Solucion, std::nullopt},
        {"B obtuse, c as long as b", 2, {0, 4, 4, 0, 150, 0}, Resolucion::Sin_Solucion, std::nullopt},
        {"B obtuse, c longer than b", 2, {0, 4, 4.5, 0, 120, 0}, Resolucion::Sin_Solucion, std::nullopt},
        // A thin but real triangle is still solved: C = 0.01 grads, a = 10 sin A / sin C.
        {"A + B just short of a half turn", 3, {0, 0, 10, 150.3, 49.69, 0}, Resolucion::Hecha,
         Triangulo{44803.18491950155, 44796.08005596591, 10, 150.3, 49.69, 0.01}},
        {"A + B beyond a half turn", 3, {0, 0, 10, 120, 90, 0}, Resolucion::Sin_Solucion, std::nullopt},
        {"A + B beyond a half turn, a given", 4, {10, 0, 0, 150, 60, 0}, Resolucion::Sin_Solucion, std::nullopt},
        {"A of a half turn", 1, {0, 3, 4, 200, 0, 0}, Resolucion::Sin_Solucion, std::nullopt},
        {"B beyond a half turn", 2, {0, 4, 3, 0, 250, 0}, Resolucion::Sin_Solucion, std::nullopt},
        // Needles: triangles a hair from flat, which only the refinement of the answer solves (the
        // window's arc functions alone give a third angle of nothing, or one past the half turn);
        // worked to 40 digits by the laws of cosines and sines.
        {"a thin isosceles", 0, {99.567, 99.567, 0.001, 0, 0, 0}, Resolucion::Hecha,
         Triangulo{99.567, 99.567, 0.001, 99.9996803, 99.9996803, 0.0006394}},
        {"a side a hair long", 0, {0.008, 504.668, 504.673, 0, 0, 0}, Resolucion::Hecha,
         Triangulo{0.008, 504.668, 504.673, 0.0007878, 57.0193978, 142.9798144}},
        {"A a hair short of a half turn", 1, {0, 17.564, 12.675, 199.998, 0, 0}, Resolucion::Hecha,
         Triangulo{30.239, 17.564, 12.675, 199.998, 0.0011617, 0.0008383}},
        {"A a hair above nothing", 1, {0, 248.765, 932.529, 0.002, 0, 0}, Resolucion::Hecha,
         Triangulo{683.764, 248.765, 932.529, 0.002, 0.0007276, 199.9972724}},
        {"B a hair short of a half turn", 2, {0, 358.06, 299.839, 0, 199.998, 0}, Resolucion::Hecha,
         Triangulo{58.221, 358.06, 299.839, 0.0003252, 199.998, 0.0016748}},
    };
    for (const auto& c : casos) {
        Triangulo t = c.dado;
        std::string error;
        EXPECT_EQ(Resuelve_Triangulo(c.caso, t, error), c.r) << c.que;
        if (!c.esperado) {
            // Nothing is changed by a failure.
            EXPECT_DOUBLE_EQ(t.a, c.dado.a) << c.que;
            EXPECT_DOUBLE_EQ(t.A, c.dado.A) << c.que;
            if (c.r == Resolucion::Error) {
                EXPECT_FALSE(error.empty()) << c.que;
            }
            continue;
        }
        const Triangulo& e = *c.esperado;
        EXPECT_NEAR(t.a, e.a, 5e-4) << c.que;
        EXPECT_NEAR(t.b, e.b, 5e-4) << c.que;
        EXPECT_NEAR(t.c, e.c, 5e-4) << c.que;
        EXPECT_NEAR(t.A, e.A, 5e-5) << c.que;
        EXPECT_NEAR(t.B, e.B, 5e-5) << c.que;
        EXPECT_NEAR(t.C, e.C, 5e-5) << c.que;
    }
}

// Random triangles through every case: the answer keeps what was given and
// satisfies the angle sum, the law of sines and the law of cosines to 1e-12
// relative. In the ambiguous case (B, b, c with c > b) the answer is one of
// the two triangles, the one with the acute C; the other is told apart by C.
TEST(Resol_Triangulo, EveryCaseHoldsTheLawsOfSinesAndCosines) {
    const double pi = 4 * std::atan(1.0);
    auto sen = [&](double g) { return std::sin(g * pi / 200); };
    auto cos_ = [&](double g) { return std::cos(g * pi / 200); };
    auto cerca = [](double x, double y, double escala) { return std::fabs(x - y) <= 1e-12 * escala; };
    std::mt19937_64 g(1);
    std::uniform_real_distribution<double> u(0, 1);
    int ambiguos = 0;
    for (int k = 0; k < 4000; ++k) {
        // Angles of at least 0.5 grad; the circumradius anywhere from 1e-3 to 1e6.
        const double A = 0.5 + u(g) * 198.5;
        const double B = 0.5 + u(g) * (199 - A);
        const double C0 = 200 - A - B;
        const double R = std::pow(10.0, -3 + 9 * u(g));
        const Triangulo real{2 * R * sen(A), 2 * R * sen(B), 2 * R * sen(C0), A, B, C0};
        for (int caso = 0; caso < 5; ++caso) {
            Triangulo t;
            t.a = vlm::util::Dato_Conocido(caso, 0) ? real.a : 0;
            t.b = vlm::util::Dato_Conocido(caso, 1) ? real.b : 0;
            t.c = vlm::util::Dato_Conocido(caso, 2) ? real.c : 0;
            t.A = vlm::util::Dato_Conocido(caso, 3) ? real.A : 0;
            t.B = vlm::util::Dato_Conocido(caso, 4) ? real.B : 0;
            const Triangulo dado = t;
            std::string error;
            ASSERT_EQ(Resuelve_Triangulo(caso, t, error), Resolucion::Hecha)
                << "case " << caso << " A " << A << " B " << B << " R " << R << " " << error;
            const double lado = std::max({t.a, t.b, t.c});
            SCOPED_TRACE(::testing::Message() << "case " << caso << " A " << A << " B " << B << " R " << R);
            for (int e = 0; e < 5; ++e)
                if (vlm::util::Dato_Conocido(caso, e)) {
                    const double d[5] = {dado.a, dado.b, dado.c, dado.A, dado.B};
                    const double r[5] = {t.a, t.b, t.c, t.A, t.B};
                    EXPECT_EQ(r[e], d[e]);
                }
            EXPECT_TRUE(cerca(t.A + t.B + t.C, 200, 200)) << t.A + t.B + t.C;
            EXPECT_TRUE(t.A > 0 && t.B > 0 && t.C > 0);
            EXPECT_TRUE(cerca(t.a * sen(t.B), t.b * sen(t.A), lado));
            EXPECT_TRUE(cerca(t.b * sen(t.C), t.c * sen(t.B), lado));
            EXPECT_TRUE(cerca(t.a * t.a, t.b * t.b + t.c * t.c - 2 * t.b * t.c * cos_(t.A), lado * lado));
            EXPECT_TRUE(cerca(t.b * t.b, t.a * t.a + t.c * t.c - 2 * t.a * t.c * cos_(t.B), lado * lado));
            EXPECT_TRUE(cerca(t.c * t.c, t.a * t.a + t.b * t.b - 2 * t.a * t.b * cos_(t.C), lado * lado));
            // The data, rounded to doubles, tell the triangle they came from
            // only when it is well shaped: a needle (an angle near 0, or near
            // 200) moves far for a rounding of its sides, and given B, b, c
            // the angle C comes from its sine, flat near 100 grads. There
            // only the laws above are checked.
            const bool ambiguo = caso == 2 && real.c > real.b && C0 > 100;
            const bool mal_condicionado = std::min({A, B, C0}) < 5 || (caso == 2 && std::fabs(C0 - 100) < 1);
            ambiguos += ambiguo;
            if (mal_condicionado) {
            } else if (!ambiguo) {
                EXPECT_TRUE(cerca(t.a, real.a, lado) && cerca(t.b, real.b, lado) && cerca(t.c, real.c, lado));
                EXPECT_TRUE(cerca(t.C, real.C, 200)) << t.C << " " << real.C;
            } else {
                EXPECT_TRUE(cerca(t.C, 200 - C0, 200));  // the other triangle of the pair
            }
        }
    }
    EXPECT_GT(ambiguos, 0);
}

TEST(Resol_Triangulo, TheWindowOpensSolvedAndSolvesTheCaseChosen) {
    vlm::Servicio_Guionado dlg;
    vlm::Servicio_Guionado::Instala inst{dlg};
    bool visto = false;
    c_Resol_Tria1 r;
    vlm::test::responde<f_Triangulos>(
        [&](f_Triangulos& f) {
            visto = true;
            EXPECT_EQ(f.Text1[3]->text(), "40.9666");
            EXPECT_EQ(f.Text1[5]->text(), "100.0000");
            EXPECT_EQ(f.Text1[0]->text(), "3.000");
            EXPECT_EQ(f.fraAngulos->title(), "Angulos:200.0000");
            // "-" and a second "." are refused with their message; "," silently.
            f.Text1[1]->setFocus();
            QTest::keyClicks(f.Text1[1], "-,.");
            EXPECT_EQ(f.Text1[1]->text(), "4.000");
            ASSERT_EQ(dlg.cajas.llamadas.size(), 2u);
            EXPECT_EQ(dlg.cajas.llamadas[0].prompt, "!no se admiten valores negativos!");
            EXPECT_EQ(dlg.cajas.llamadas[1].prompt, "!solo un punto decimal!");
            // Case 1 with A = 100, b = 3, c = 4.
            f.Text1[3]->setText("100");
            f.Text1[1]->setText("3");
            f.Text1[2]->setText("4");
            f.Option1[1]->click();
            EXPECT_EQ(f.Text1[0]->text(), "5.000");
            EXPECT_EQ(f.Text1[4]->text(), "40.9666");
            // An impossible one says so once and changes nothing.
            f.Text1[4]->setText("100");
            f.Text1[1]->setText("2");
            f.Text1[2]->setText("3");
            const auto n = dlg.cajas.llamadas.size();
            f.Option1[2]->click();
            ASSERT_EQ(dlg.cajas.llamadas.size(), n + 1);
            EXPECT_EQ(dlg.cajas.llamadas.back().prompt, vlm::util::Sin_Solucion_Texto);
            EXPECT_EQ(f.Text1[0]->text(), "5.000");
            // "Calcular" solves what the fields hold.
            f.Text1[4]->setText("50");
            f.Text1[1]->setText("4");
            f.findChild<QPushButton*>("bt_calcular")->click();
            EXPECT_EQ(f.Text1[5]->text(), "35.5864");
            // A + B typed to a half turn: no triangle, said once, fields as they were.
            f.Option1[3]->click();
            const QString c_antes = f.Text1[2]->text(), a_antes = f.Text1[0]->text();
            // As a user does: into the field first, then clear and type (leaving a
            // field formats every field from what they hold).
            for (auto [i, v] : {std::pair{3, "150.3"}, {4, "49.7"}}) {
                f.Text1[i]->setFocus();
                f.Text1[i]->clear();
                QTest::keyClicks(f.Text1[i], v);
            }
            const auto m = dlg.cajas.llamadas.size();
            f.findChild<QPushButton*>("bt_calcular")->click();
            ASSERT_EQ(dlg.cajas.llamadas.size(), m + 1);
            EXPECT_EQ(dlg.cajas.llamadas.back().prompt, vlm::util::Sin_Solucion_Texto);
            EXPECT_EQ(f.Text1[0]->text(), a_antes);
            EXPECT_EQ(f.Text1[2]->text(), c_antes);
            EXPECT_EQ(f.Text1[3]->text().toDouble(), 150.3) << f.Text1[3]->text().toStdString();
            EXPECT_EQ(f.Text1[4]->text().toDouble(), 49.7) << f.Text1[4]->text().toStdString();
            f.findChild<QPushButton*>("BT_cancelar")->click();
        },
        [&] { r.A_Triangulo_Resolucion(); });
    EXPECT_TRUE(visto);
}

}  // namespace
