// A window's number boxes read at "Aceptar": each typed box is read whole or
// the window is told no, naming the box; what a later reader of the box's
// text takes is the number the user wrote.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

#include <string>

#include "common/texto.h"
#include "libs/Vlm4_Sis/cajas_numero.h"
#include "platform/dialogs/dialogos_guion.h"

namespace {

TEST(CajasConNumero, CadaCajaTecleadaSeLeeEnteraOSeNombra) {
    const QLocale previo;
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    vlm::platform::DialogosGuionados cajas;
    vlm::platform::DialogosGuionados::Instala instala(cajas);
    const struct {
        const char* tecleado;
        bool vale;
        double valor;
    } casos[] = {
        {"700.000,5", true, 700000.5}, {"3,5", true, 3.5},  {"1e3", true, 1000}, {" 7 ", true, 7},
        {"-0,25", true, -0.25},        {"12abc", false, 0}, {"abc", false, 0},   {"", false, 0},
        {"3,5,1", false, 0},           {"1.2.3,4,5", false, 0},
    };
    for (const auto& c : casos) {
        QDialog ventana;
        ventana.setWindowTitle("Ventana");
        auto* caja = new QLineEdit(&ventana);
        auto* otra = new QLineEdit("abc", &ventana);
        otra->setEnabled(false);  // not offered to the user: not read
        QTest::keyClicks(caja, c.tecleado);
        ASSERT_EQ(caja->text().toStdString(), c.tecleado);
        cajas.llamadas.clear();
        EXPECT_EQ(vlm::sis::Cajas_Con_Numero(ventana, {{caja, "Altura"}, {otra, "Otra"}}), c.vale) << c.tecleado;
        if (c.vale) {
            EXPECT_TRUE(cajas.llamadas.empty()) << c.tecleado;
            EXPECT_EQ(S_Val(caja->text().toStdString()), c.valor) << c.tecleado;
        } else {
            ASSERT_EQ(cajas.llamadas.size(), 1u) << c.tecleado;
            EXPECT_EQ(cajas.llamadas[0].prompt,
                      "El valor < " + std::string(c.tecleado) + " > de < Altura > no es un número.");
            EXPECT_EQ(caja->text().toStdString(), c.tecleado) << "a refused box keeps what was typed";
        }
    }
    QLocale::setDefault(previo);
}

}  // namespace
