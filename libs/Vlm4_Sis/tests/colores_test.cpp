#include <gtest/gtest.h>

#include "libs/Vlm4_Sis/colores.h"

using namespace vlm::sis;

TEST(Colores, PaletaYVueltaDeLosCasosDeLaTabla) {
    EXPECT_EQ(Color_de_NumCad(0), RGB(128, 124, 128));
    EXPECT_EQ(NumCad_de_Color(RGB(128, 124, 128)), 8);
    EXPECT_EQ(NumCad_de_Color(Color_de_NumCad(10)), 1);
    EXPECT_EQ(NumCad_de_Color(Color_de_NumCad(170)), 5);
    EXPECT_EQ(NumCad_de_Color(Color_de_NumCad(210)), 6);
    EXPECT_EQ(Color_de_NumCad(255), RGB(255, 255, 255));
    EXPECT_EQ(NumCad_de_Color(RGB(255, 255, 255)), 7);
    EXPECT_EQ(Color_de_NumCad(256), RGB(255, 255, 255));
    EXPECT_EQ(Color_de_NumCad(-1), RGB(255, 255, 255));
    EXPECT_EQ(NumCad_de_Color(1), 7);  // 1,0,0 is in no table
    EXPECT_EQ(NumCad_de_Color(-5), 7);
    EXPECT_EQ(NumCad_de_Color(RGB(200, 0, 0)), 12);
    EXPECT_EQ(NumCad_de_Color(RGB(208, 0, 0)), 12);
    EXPECT_EQ(Color_de_NumCad(12), RGB(208, 0, 0));
    EXPECT_EQ(Color_de_NumCad(249), RGB(72, 36, 48));
    EXPECT_EQ(Color_de_NumCad(135), RGB(80, 156, 160));
}

TEST(Colores, CadaColorDeLaPaletaVuelveASuNumeroSalvoLosCompartidos) {
    for (int n = 1; n <= 255; ++n) {
        int esperado = n;
        if (n == 10) esperado = 1;
        if (n == 170) esperado = 5;
        if (n == 210) esperado = 6;
        if (n == 255) esperado = 7;
        EXPECT_EQ(NumCad_de_Color(Color_de_NumCad(n)), esperado) << n;
    }
    // The alternative colours of the CAD bridge.
    EXPECT_EQ(NumCad_de_Color(RGB(72, 0, 16)), 248);
    EXPECT_EQ(NumCad_de_Color(RGB(255, 252, 120)), 51);
    EXPECT_EQ(NumCad_de_Color(RGB(0, 0, 200)), 172);
}

TEST(Colores, Nombres) {
    EXPECT_EQ(Nombre_de_NumCad(12), "12");
    EXPECT_EQ(Nombre_de_NumCad(0), "por capa");
    EXPECT_EQ(Nombre_de_NumCad(5), "azul");
    EXPECT_EQ(Nombre_de_NumCad(8), "8");
    EXPECT_EQ(Nombre_de_Color(RGB(208, 0, 0)), "12");
    EXPECT_EQ(Nombre_de_Color(123456), "7");
    EXPECT_EQ(Nombre_de_Color(RGB(0, 255, 255)), "ciano");
    EXPECT_EQ(Nombre_de_Color(RGB(192, 188, 192)), "9");

    struct {
        const char* texto;
        std::int32_t color;
    } casos[] = {
        {"  MAGENTA ", RGB(255, 0, 255)}, {"m", RGB(255, 0, 255)}, {"AM", RGB(255, 255, 0)},
        {"A", RGB(255, 255, 255)},        {"az", RGB(0, 0, 255)},  {"R", RGB(255, 0, 0)},
        {"8", RGB(128, 124, 128)},        {"9", RGB(192, 188, 192)}, {"3", RGB(0, 255, 0)},
        {"nada", RGB(255, 255, 255)},
    };
    for (auto& c : casos) EXPECT_EQ(Color_de_Nombre(c.texto), c.color) << c.texto;
}

TEST(Colores, TablaDeDieciseis) {
    EXPECT_EQ(Etiqueta_de_NumTB(9), "9 Rojo mate ");
    EXPECT_EQ(Etiqueta_de_NumTB(0), "7 Blanco");
    EXPECT_EQ(Etiqueta_de_NumTB(17), "7 Blanco");
    EXPECT_EQ(NumCad_de_NumTB(17), 7);
    EXPECT_EQ(Consola_de_NumTB(0), 15);
    EXPECT_EQ(NumCad_de_NumTB(8), 250);
    EXPECT_EQ(Consola_de_NumTB(16), 8);
    c_Colores c;
    EXPECT_EQ(c.Col_NuTB_de_NuCad(12), 133);
    EXPECT_EQ(c.Col_NuyNomTB_de_NuTB(3), "3 Verde");
    EXPECT_EQ(c.Col_NumVB_de_NumCad(3), RGB(0, 255, 0));
    EXPECT_EQ(c.Col_NuCad_de_NuVB(RGB(255, 0, 0)), 1);
    EXPECT_EQ(c.Col_NombreCad_NuCad(7), "blanco");
}
