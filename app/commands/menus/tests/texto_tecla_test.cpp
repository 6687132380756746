#include <gtest/gtest.h>

#include "app/commands/menus/texto_tecla.h"

using namespace vlm::ordenes;

TEST(TextoTecla, DigitosYTeclasDeFuncionNoCoinciden) {
    struct {
        int codigo, mayus;
        const char* texto;
    } casos[] = {
        {83, 2, "2S"},     // Ctrl+S
        {116, 0, "05"},    // F5
        {123, 0, "012"},   // F12: three characters
        {121, 0, "010"},   // F10
        {112, 1, "11"},    // Shift+F1
        {53, 0, "0#5"},    // the 5 key is not F5
        {49, 2, "2#1"},    // Ctrl+1 is not Ctrl+F1
        {188, 0, "0,"},
        {65, 7, "7A"},
        {16, 1, ""},       // Shift, Ctrl, Alt, Pause, Caps Lock
        {17, 2, ""},
        {18, 4, ""},
        {19, 0, ""},
        {20, 0, ""},
        {32, 0, ""},       // Space
        {97, 0, ""},       // keypad 1
        {46, 0, ""},       // Delete
        {124, 0, ""},      // F13
        {65, 8, ""},       // no such shift state
    };
    for (const auto& c : casos) EXPECT_EQ(Tecla_Texto(c.codigo, c.mayus), c.texto) << c.codigo << "/" << c.mayus;
}

TEST(TextoTecla, AtajosDeLaTablaDeOrdenes) {
    struct {
        const char* nombre;
        const char* texto;
    } casos[] = {
        {"Ctrl+S", "2S"}, {"ctrl+s", "2S"},   {"F5", "05"},      {"Mayus+F12", "112"}, {"Alt+X", "4X"},
        {"l", "0L"},      {"5", "0#5"},       {",", "0,"},       {"F13", ""},          {"F05", ""},
        {"F", "0F"},      {"Mayús+F6", ""},   {"Ctrl+", ""},     {"", ""},             {" ", ""},
        {"Ctrl+Alt+S", ""},
    };
    for (const auto& c : casos) EXPECT_EQ(Atajo_Texto(c.nombre), c.texto) << c.nombre;
    // A key and the shortcut that names it meet on one text.
    EXPECT_EQ(Tecla_Texto(116, 1), Atajo_Texto("Mayus+F5"));
    EXPECT_NE(Tecla_Texto(53, 0), Atajo_Texto("F5"));
}

TEST(TextoTecla, UnaTeclaSinModificadorEsDeLaCaja) {
    EXPECT_TRUE(Tecla_Para_Caja(53, 0));    // "5" typed in the box
    EXPECT_TRUE(Tecla_Para_Caja(116, 0));   // F5 too: no lookup without a modifier
    EXPECT_FALSE(Tecla_Para_Caja(83, 2));   // Ctrl+S is looked up
    EXPECT_FALSE(Tecla_Para_Caja(27, 0));   // Esc always cancels
    EXPECT_FALSE(Tecla_Para_Caja(123, 0));  // F12 always opens the finder
}
