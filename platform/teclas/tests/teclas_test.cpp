/*
 * Checks how a Qt key press becomes a numeric code with a modifier mask, and how such codes are
 * then split into control keys and characters. The first test builds real QKeyEvents and passes
 * them through Tecla_de; the second feeds bare codes, so it needs no event.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>

#include "platform/teclas/teclas.h"

using namespace vlm::platform;

TEST(Teclas, TablaDeCodigos) {
    struct Caso {
        int qt;
        Qt::KeyboardModifiers mod;
        // mayus adds 1 for Shift, 2 for Control and 4 for Alt, so the last case, with all three,
        // gives 7. The keypad flag adds nothing to it but changes the code: Key_1 gives 97 with it
        // and 49 without.
        int codigo, mayus;
    } casos[] = {
        {Qt::Key_A, Qt::NoModifier, 65, 0},
        {Qt::Key_Z, Qt::ShiftModifier, 90, 1},
        {Qt::Key_Q, Qt::ControlModifier, 81, 2},
        {Qt::Key_F2, Qt::NoModifier, 113, 0},
        {Qt::Key_F12, Qt::AltModifier, 123, 4},
        {Qt::Key_1, Qt::KeypadModifier, 97, 0},
        {Qt::Key_1, Qt::NoModifier, 49, 0},
        {Qt::Key_Period, Qt::KeypadModifier, 110, 0},
        {Qt::Key_Period, Qt::NoModifier, 190, 0},
        {Qt::Key_Delete, Qt::NoModifier, 46, 0},
        {Qt::Key_Insert, Qt::NoModifier, 45, 0},
        {Qt::Key_Escape, Qt::NoModifier, 27, 0},
        {Qt::Key_Return, Qt::NoModifier, 13, 0},
        {Qt::Key_Enter, Qt::KeypadModifier, 13, 0},
        {Qt::Key_Exclam, Qt::ShiftModifier, 49, 1},
        {Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier, 65, 7},
    };
    for (const auto& c : casos) {
        QKeyEvent e(QEvent::KeyPress, c.qt, c.mod);
        Tecla t = Tecla_de(e);
        EXPECT_EQ(t.codigo, c.codigo) << c.qt;
        EXPECT_EQ(t.mayus, c.mayus) << c.qt;
    }
}

TEST(Teclas, TeclasDeControlNoSonCaracteres) {
    for (int c : {112, 113, 123, 96, 97, 105, 110, 45, 46, 33, 40, 27, 13})
        EXPECT_TRUE(Es_Tecla_de_Control(c)) << c;
    for (int c : {65, 90, 48, 57, 186, 190, 32}) EXPECT_FALSE(Es_Tecla_de_Control(c)) << c;
    EXPECT_EQ(Caracter_de_Codigo(65), "A");
    EXPECT_EQ(Caracter_de_Codigo(190), ".");
    EXPECT_EQ(Caracter_de_Codigo(97), "");
    EXPECT_EQ(Caracter_de_Codigo(113), "");
}
