/*
 * Pins down the conversions between CAD colour numbers, packed RGB values, colour names and a
 * small numbered table. Two number/colour pairs are covered: Color_de_NumCad with NumCad_de_Color,
 * and the bridge's Cad_Indice_Color with Cad_Color_Indice, which is checked against the literal
 * COLORES_PUENTE table. Neither pair is one-to-one: a shared colour reads back as one chosen
 * number, and a colour without a match reads back as 7. The pairs also differ in places, so an
 * expected value from one must not be copied to the other.
 */
#include <gtest/gtest.h>

#include "libs/Vlm4_Sis/colores.h"

#include <cmath>
#include <set>

using namespace vlm::sis;

TEST(Colores, PaletaYVueltaDeLosCasosDeLaTabla) {
    EXPECT_EQ(Color_de_NumCad(0), RGB(128, 124, 128));
    // Number 0 gives the same grey as 8, and the way back picks 8, so 0 does not survive a round
    // trip.
    EXPECT_EQ(NumCad_de_Color(RGB(128, 124, 128)), 8);
    EXPECT_EQ(NumCad_de_Color(Color_de_NumCad(10)), 1);
    EXPECT_EQ(NumCad_de_Color(Color_de_NumCad(170)), 5);
    EXPECT_EQ(NumCad_de_Color(Color_de_NumCad(210)), 6);
    EXPECT_EQ(Color_de_NumCad(255), RGB(255, 255, 255));
    EXPECT_EQ(NumCad_de_Color(RGB(255, 255, 255)), 7);
    // Numbers outside the palette fall back to white. The bridge differs at this very number:
    // Cad_Indice_Color(256) is black.
    EXPECT_EQ(Color_de_NumCad(256), RGB(255, 255, 255));
    EXPECT_EQ(Color_de_NumCad(-1), RGB(255, 255, 255));
    EXPECT_EQ(NumCad_de_Color(1), 7);  // 1,0,0 is in no table
    EXPECT_EQ(NumCad_de_Color(-5), 7);
    EXPECT_EQ(NumCad_de_Color(RGB(200, 0, 0)), 12);
    // Two reds lead to 12, but 12 itself gives only the 208 one. The way back therefore accepts
    // colours that the way out does not produce, and RGB(200, 0, 0) changes shade after a round
    // trip.
    EXPECT_EQ(NumCad_de_Color(RGB(208, 0, 0)), 12);
    EXPECT_EQ(Color_de_NumCad(12), RGB(208, 0, 0));
    EXPECT_EQ(Color_de_NumCad(249), RGB(72, 36, 48));
    EXPECT_EQ(Color_de_NumCad(135), RGB(80, 156, 160));
}

TEST(Colores, CadaColorDeLaPaletaVuelveASuNumeroSalvoLosCompartidos) {
    for (int n = 1; n <= 255; ++n) {
        // Four numbers repeat the colour of a lower one: 10 gives red, which reads back as 1. The
        // other 251 must each return to themselves, so giving two of them the same colour would
        // break this loop. It starts at 1 because 0 reads back as 8.
        int esperado = n;
        if (n == 10) esperado = 1;
        if (n == 170) esperado = 5;
        if (n == 210) esperado = 6;
        if (n == 255) esperado = 7;
        EXPECT_EQ(NumCad_de_Color(Color_de_NumCad(n)), esperado) << n;
    }
    // The alternative colours of the CAD bridge.
    EXPECT_EQ(NumCad_de_Color(RGB(72, 0, 16)), 248);
    // The same three values stand at indices 248, 51 and 172 of COLORES_PUENTE, so both ways back
    // agree on them.
    EXPECT_EQ(NumCad_de_Color(RGB(255, 252, 120)), 51);
    EXPECT_EQ(NumCad_de_Color(RGB(0, 0, 200)), 172);
}

TEST(Colores, Nombres) {
    EXPECT_EQ(Nombre_de_NumCad(12), "12");
    EXPECT_EQ(Nombre_de_NumCad(0), "por capa");
    EXPECT_EQ(Nombre_de_NumCad(5), "azul");
    // A number without a word of its own is named by its digits.
    EXPECT_EQ(Nombre_de_NumCad(8), "8");
    EXPECT_EQ(Nombre_de_Color(RGB(208, 0, 0)), "12");
    // 123456 unpacks to red 64, green 226, blue 1. The expected name is the digit, not the word
    // "blanco" that Col_NombreCad_NuCad gives for number 7.
    EXPECT_EQ(Nombre_de_Color(123456), "7");
    EXPECT_EQ(Nombre_de_Color(RGB(0, 255, 255)), "ciano");
    EXPECT_EQ(Nombre_de_Color(RGB(192, 188, 192)), "9");

    // Blanks around the text and letter case do not matter, and a name may be shortened. "AM"
    // gives yellow and "az" blue, while the lone "A" they share gives white, as does an unknown
    // word. Digits are taken as a CAD number.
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
    // The blank at the end belongs to the expected label; trimming it would fail the comparison.
    EXPECT_EQ(Etiqueta_de_NumTB(9), "9 Rojo mate ");
    EXPECT_EQ(Etiqueta_de_NumTB(0), "7 Blanco");
    // Both 0 and 17 lie just outside the sixteen entries and are answered as entry 7, white, in
    // the label, the CAD number and the console colour.
    EXPECT_EQ(Etiqueta_de_NumTB(17), "7 Blanco");
    EXPECT_EQ(NumCad_de_NumTB(17), 7);
    EXPECT_EQ(Consola_de_NumTB(0), 15);
    // Table numbers are not CAD numbers: entry 8 here is CAD 250, not CAD 8.
    EXPECT_EQ(NumCad_de_NumTB(8), 250);
    EXPECT_EQ(Consola_de_NumTB(16), 8);
    c_Colores c;
    EXPECT_EQ(c.Col_NuTB_de_NuCad(12), 133);
    EXPECT_EQ(c.Col_NuyNomTB_de_NuTB(3), "3 Verde");
    EXPECT_EQ(c.Col_NumVB_de_NumCad(3), RGB(0, 255, 0));
    EXPECT_EQ(c.Col_NuCad_de_NuVB(RGB(255, 0, 0)), 1);
    EXPECT_EQ(c.Col_NombreCad_NuCad(7), "blanco");
}

// The bridge's colours by index, 0..256, as the CAD link writes and reads them.
constexpr unsigned char COLORES_PUENTE[257][3] = {
    /*   0 */ {128, 124, 128}, {255, 0, 0}, {255, 255, 0}, {0, 255, 0}, {0, 255, 255}, {0, 0, 255}, {255, 0, 255}, {255, 255, 255}, {128, 124, 128}, {192, 188, 192},
    /*  10 */ {255, 0, 0}, {255, 124, 128}, {200, 0, 0}, {200, 100, 96}, {152, 0, 0}, {152, 76, 72}, {128, 0, 0}, {128, 60, 64}, {80, 0, 0}, {80, 36, 40},
    /*  20 */ {255, 60, 0}, {255, 156, 128}, {72, 5, 0}, {208, 124, 104}, {152, 36, 0}, {152, 92, 80}, {128, 28, 0}, {128, 76, 64}, {72, 20, 0}, {72, 44, 40},
    /*  30 */ {255, 124, 0}, {255, 188, 128}, {208, 100, 0}, {208, 156, 104}, {160, 76, 0}, {160, 116, 80}, {128, 60, 0}, {128, 92, 64}, {72, 36, 0}, {72, 52, 40},
    /*  40 */ {255, 188, 0}, {255, 220, 128}, {208, 156, 0}, {208, 180, 104}, {152, 116, 0}, {152, 132, 80}, {64, 9, 0}, {128, 108, 64}, {72, 52, 0}, {72, 60, 40},
    /*  50 */ {255, 252, 0}, {255, 252, 120}, {200, 204, 0}, {200, 204, 96}, {220, 14, 0}, {152, 148, 72}, {128, 124, 0}, {128, 124, 64}, {80, 76, 0}, {80, 76, 40},
    /*  60 */ {192, 252, 0}, {224, 252, 128}, {152, 204, 0}, {176, 204, 96}, {38, 0, 0}, {128, 148, 72}, {112, 12, 0}, {112, 124, 64}, {56, 76, 0}, {64, 76, 40},
    /*  70 */ {120, 252, 0}, {184, 252, 120}, {112, 20, 0}, {152, 204, 96}, {212, 14, 0}, {112, 148, 72}, {64, 124, 0}, {96, 124, 64}, {40, 76, 0}, {56, 76, 40},
    /*  80 */ {64, 252, 0}, {160, 252, 128}, {108, 20, 0}, {128, 204, 104}, {40, 156, 0}, {96, 156, 80}, {32, 124, 0}, {80, 124, 64}, {16, 76, 0}, {48, 76, 40},
    /*  90 */ {0, 252, 0}, {128, 252, 128}, {0, 204, 0}, {104, 204, 104}, {0, 156, 0}, {80, 156, 80}, {0, 124, 0}, {64, 124, 64}, {0, 76, 0}, {40, 76, 40},
    /* 100 */ {0, 252, 56}, {120, 252, 152}, {0, 204, 48}, {96, 204, 128}, {0, 148, 32}, {72, 148, 88}, {0, 124, 32}, {64, 124, 80}, {0, 76, 24}, {40, 76, 48},
    /* 110 */ {0, 252, 128}, {128, 252, 192}, {0, 204, 96}, {96, 204, 152}, {0, 148, 72}, {72, 148, 112}, {0, 124, 64}, {64, 124, 96}, {0, 76, 40}, {40, 76, 56},
    /* 120 */ {0, 252, 184}, {120, 252, 216}, {0, 204, 152}, {96, 204, 176}, {0, 148, 112}, {72, 148, 128}, {0, 124, 96}, {64, 124, 112}, {0, 76, 56}, {40, 76, 64},
    /* 130 */ {0, 252, 255}, {128, 252, 255}, {0, 204, 208}, {104, 204, 208}, {0, 156, 160}, {80, 156, 160}, {0, 124, 128}, {64, 124, 128}, {0, 76, 72}, {40, 76, 72},
    /* 140 */ {0, 188, 255}, {128, 220, 255}, {0, 156, 208}, {104, 180, 208}, {0, 116, 152}, {80, 132, 152}, {0, 92, 128}, {64, 108, 128}, {0, 52, 72}, {40, 60, 72},
    /* 150 */ {0, 124, 255}, {128, 188, 255}, {0, 100, 208}, {104, 156, 208}, {0, 76, 160}, {80, 116, 160}, {0, 60, 128}, {64, 92, 128}, {0, 36, 72}, {40, 52, 72},
    /* 160 */ {0, 60, 255}, {128, 156, 255}, {0, 44, 200}, {96, 124, 200}, {0, 36, 152}, {72, 92, 152}, {0, 28, 128}, {64, 76, 128}, {0, 20, 80}, {40, 44, 80},
    /* 170 */ {0, 0, 255}, {120, 124, 255}, {0, 0, 200}, {96, 100, 200}, {0, 0, 152}, {72, 76, 152}, {0, 0, 128}, {64, 60, 128}, {0, 0, 80}, {40, 36, 80},
    /* 180 */ {64, 0, 255}, {160, 124, 255}, {56, 0, 208}, {128, 100, 208}, {40, 0, 160}, {96, 76, 160}, {32, 0, 128}, {80, 60, 128}, {16, 0, 72}, {48, 36, 72},
    /* 190 */ {128, 0, 255}, {192, 124, 255}, {104, 0, 208}, {160, 100, 208}, {80, 0, 152}, {120, 76, 152}, {64, 0, 128}, {96, 60, 128}, {40, 0, 72}, {56, 36, 72},
    /* 200 */ {192, 0, 255}, {224, 124, 255}, {152, 0, 208}, {184, 100, 208}, {120, 0, 160}, {136, 76, 160}, {96, 0, 128}, {112, 60, 128}, {56, 0, 72}, {64, 36, 72},
    /* 210 */ {255, 0, 255}, {255, 124, 255}, {200, 0, 200}, {200, 100, 200}, {152, 0, 152}, {152, 76, 152}, {128, 0, 128}, {128, 60, 128}, {80, 0, 80}, {80, 36, 80},
    /* 220 */ {255, 0, 184}, {255, 124, 216}, {200, 0, 152}, {200, 100, 176}, {152, 0, 112}, {152, 76, 128}, {128, 0, 96}, {128, 60, 112}, {80, 0, 56}, {80, 36, 64},
    /* 230 */ {255, 0, 128}, {255, 124, 192}, {200, 0, 96}, {200, 100, 152}, {152, 0, 72}, {152, 76, 112}, {128, 0, 64}, {128, 60, 96}, {80, 0, 40}, {80, 36, 56},
    /* 240 */ {255, 0, 64}, {255, 124, 160}, {208, 0, 56}, {208, 100, 128}, {152, 0, 40}, {152, 76, 96}, {128, 0, 32}, {128, 60, 80}, {72, 0, 16}, {72, 36, 48},
    /* 250 */ {48, 52, 48}, {96, 92, 96}, {128, 132, 128}, {176, 172, 176}, {216, 212, 216}, {255, 252, 255}, {0, 0, 0},
};

TEST(ColoresPuente, CadaIndiceDaSuColorYElColorVuelveAlIndiceMenorQueLoComparte) {
    // Indices the way back must not return. Apart from 7, their colours occur nowhere else in the
    // table, so they read back as 7: index 250 gives RGB(48, 52, 48), which returns 7. Listing 7
    // itself changes no result, since 7 is also the default.
    const std::set<int> sin_vuelta = {7, 208, 218, 228, 250, 255};
    for (int n = 0; n <= 256; ++n) {
        const auto& c = COLORES_PUENTE[n];
        const std::int32_t color = RGB(c[0], c[1], c[2]);
        SCOPED_TRACE(n);
        EXPECT_EQ(Cad_Indice_Color(n), color);
        int esperado = 7;
        // Works out the expected index by searching upwards and stopping at the first match, so
        // the lowest one wins: for n = 10 the colour is red and m = 1 matches. The ends 0 and 256
        // are left out of the search, so n = 0 is expected back as 8 and n = 256, black, as 7.
        for (int m = 1; m <= 255; ++m) {
            const auto& d = COLORES_PUENTE[m];
            if (!sin_vuelta.count(m) && RGB(d[0], d[1], d[2]) == color) {
                esperado = m;
                break;
            }
        }
        EXPECT_EQ(Cad_Color_Indice(color), esperado);
    }
}

TEST(ColoresPuente, CasosDeBorde) {
    struct {
        // The index is a double, and only whole values in 0..256 have a colour. 3.0 gives green,
        // but 2.5 is neither rounded nor cut to 2: it gives white, as do -1, 257 and NaN.
        double indice;
        std::int32_t color;
    } const ida[] = {
        {7, RGB(255, 255, 255)}, {10, RGB(255, 0, 0)},   {250, RGB(48, 52, 48)},       {-1, RGB(255, 255, 255)},
        {257, RGB(255, 255, 255)}, {2.5, RGB(255, 255, 255)}, {256, RGB(0, 0, 0)},    {3.0, RGB(0, 255, 0)},
        {0, RGB(128, 124, 128)}, {22, RGB(72, 5, 0)},    {std::nan(""), RGB(255, 255, 255)},
    };
    for (const auto& c : ida) EXPECT_EQ(Cad_Indice_Color(c.indice), c.color) << c.indice;
    struct {
        // Matching is exact, with no nearest colour: RGB(255, 124, 128) is index 11, while the
        // close RGB(255, 127, 127) falls back to 7. Black also gives 7, although index 256
        // produces it.
        std::int32_t color;
        std::int32_t indice;
    } const vuelta[] = {
        {RGB(255, 255, 255), 7}, {RGB(255, 0, 0), 1},     {RGB(48, 52, 48), 7},  {RGB(0, 0, 0), 7},
        {RGB(255, 127, 127), 7}, {RGB(0, 0, 255), 5},     {RGB(255, 0, 255), 6}, {RGB(128, 124, 128), 8},
        {RGB(72, 5, 0), 22},     {RGB(255, 124, 128), 11}, {-1, 7},
    };
    for (const auto& c : vuelta) EXPECT_EQ(Cad_Color_Indice(c.color), c.indice) << c.color;
}
