#include <gtest/gtest.h>

#include "app/commands/motor/espacio_entrada.h"

using namespace vlm::ordenes;

TEST(EspacioDibujo, RecorreLaCajaDeOrdenesYLasDeEntrada) {
    const Cajas_Espacio todas{true, true, true};
    std::int16_t paso = 0;
    std::string orden;
    // Empty command box: "@" and the focus stays there.
    EXPECT_EQ(Espacio_Dibujo(32, paso, orden, todas), Foco_Espacio::Orden);
    EXPECT_EQ(orden, "@");
    EXPECT_EQ(paso, 0);
    // "@" again: emptied, on to the distance box.
    EXPECT_EQ(Espacio_Dibujo(32, paso, orden, todas), Foco_Espacio::Distancia);
    EXPECT_EQ(orden, "");
    EXPECT_EQ(paso, 2);
    // Distance a second time, then the angle, then back to the command box.
    EXPECT_EQ(Espacio_Dibujo(32, paso, orden, todas), Foco_Espacio::Distancia);
    EXPECT_EQ(paso, 3);
    EXPECT_EQ(Espacio_Dibujo(32, paso, orden, todas), Foco_Espacio::Angulo);
    EXPECT_EQ(paso, 1);
    EXPECT_EQ(Espacio_Dibujo(32, paso, orden, todas), Foco_Espacio::Orden);
    EXPECT_EQ(orden, "@");
}

TEST(EspacioDibujo, OtrasTeclasYCajasOcultas) {
    std::int16_t paso = 2;
    std::string orden = "  12,5 ";
    // Another key: nothing, but a hidden distance box resets the step.
    EXPECT_EQ(Espacio_Dibujo(65, paso, orden, {true, true, true}), Foco_Espacio::Ninguno);
    EXPECT_EQ(paso, 2);
    EXPECT_EQ(Espacio_Dibujo(65, paso, orden, {true, false, false}), Foco_Espacio::Ninguno);
    EXPECT_EQ(paso, 0);
    // A typed text is kept, trimmed; no dynamic input: the focus stays.
    EXPECT_EQ(Espacio_Dibujo(32, paso, orden, {true, false, false}), Foco_Espacio::Orden);
    EXPECT_EQ(orden, "12,5");
    orden = "@";
    EXPECT_EQ(Espacio_Dibujo(32, paso, orden, {true, false, false}), Foco_Espacio::Orden);
    EXPECT_EQ(orden, "");
    // The command box hidden: nothing changes.
    orden = "x";
    EXPECT_EQ(Espacio_Dibujo(32, paso, orden, {false, false, false}), Foco_Espacio::Ninguno);
    EXPECT_EQ(orden, "x");
    // Step 3 with the angle box hidden stays.
    paso = 3;
    EXPECT_EQ(Espacio_Dibujo(32, paso, orden, {true, true, false}), Foco_Espacio::Ninguno);
    EXPECT_EQ(paso, 3);
}
