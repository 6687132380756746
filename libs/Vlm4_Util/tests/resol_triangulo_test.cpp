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

#include <optional>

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
        {"a beyond b + c", 0, {10, 2, 3, 0, 0, 0}, Resolucion::Error, std::nullopt},
        {"right angle given", 1, {0, 3, 4, 100, 0, 0}, Resolucion::Hecha, Triangulo{5, 3, 4, 100, 40.9666, 59.0334}},
        {"the supplement taken", 1, {0, 10, 3, 20, 0, 0}, Resolucion::Hecha,
         Triangulo{7.207, 10, 3, 20, 171.7879, 8.2121}},
        {"B, b, c", 2, {0, 4, 3, 0, 50, 0}, Resolucion::Hecha, Triangulo{5.512, 4, 3, 114.4136, 50, 35.5864}},
        {"B, b, c impossible", 2, {0, 2, 3, 0, 100, 0}, Resolucion::Sin_Solucion, std::nullopt},
        {"A, B, c", 3, {0, 0, 10, 50, 50, 0}, Resolucion::Hecha, Triangulo{7.071, 7.071, 10, 50, 50, 100}},
        {"A, B, a", 4, {10, 0, 0, 50, 50, 0}, Resolucion::Hecha, Triangulo{10, 10, 14.142, 50, 50, 100}},
        {"no third angle", 3, {0, 0, 10, 100, 100, 0}, Resolucion::Error, std::nullopt},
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
            f.findChild<QPushButton*>("BT_cancelar")->click();
        },
        [&] { r.A_Triangulo_Resolucion(); });
    EXPECT_TRUE(visto);
}

}  // namespace
