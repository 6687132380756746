// Chainage, slope and value texts.
#include <gtest/gtest.h>

#include "app/core/util/textos_valor.h"
#include "platform/dialogs/dialogos_guion.h"

namespace {

TEST(TextosValor, PK_a_Texto) {
    // The width goes in as the room for the kilometres and comes back as the blanks put before
    // them: with 6 and a kilometre text "1", five blanks are written and 5 is returned.
    struct Caso {
        double pk;
        std::int16_t ancho, ancho_despues;
        const char* texto;
    } casos[] = {
        {1234.5, 6, 5, "     1+234.500"},
        {2000, 0, 0, "2+000"},
        {20, 0, 0, "0+020"},
        {0.25, 0, 0, "0+000.250"},
        {-1234.5, 0, 0, "-1-234.500"},
        {-234.5, 0, 0, "0-234.500"},
        {12345.678, 3, 1, " 12+345.678"},
        // A fraction that rounds to a whole metre carries into the metres.
        {1234.9996, 0, 0, "1+235.000"},
        {999.9999, 0, 0, "1+000.000"},
    };
    for (const auto& c : casos) {
        // A fresh copy, since the call overwrites the width.
        std::int16_t w = c.ancho;
        EXPECT_EQ(PK_a_Texto(c.pk, w), c.texto) << c.pk;
        EXPECT_EQ(w, c.ancho_despues) << c.pk;
    }
}

TEST(TextosValor, HV) {
    vlm::platform::DialogosGuionados d;
    vlm::platform::DialogosGuionados::Instala i(d);
    // The result is V / H for a text "H/V", so "3/2" gives 2/3. A text with no slash becomes 1/1
    // when mostrar is 0; otherwise it gives a message and -1.
    struct Caso {
        const char* texto;
        std::int16_t mostrar;
        double r, H, V;
        std::size_t avisos;
        const char* titulo;
    } casos[] = {
        {"3/2", 0, 2.0 / 3, 3, 2, 0, ""},
        {"1/2", -1, 2, 1, 2, 0, ""},
        {"1,5/1", 0, 1 / 1.5, 1.5, 1, 0, ""},
        {"0/2", 0, -1, 0, 2, 1, "Talud erroreo:"},
        {"12", 0, 1, 1, 1, 0, ""},
        {"12", -1, -1, 9, 9, 1, "Talud mal esrito"},
    };
    for (const auto& c : casos) {
        d.llamadas.clear();
        // The 9s show whether the call wrote H and V: "12" with mostrar -1 must leave them as they
        // were.
        double H = 9, V = 9;
        EXPECT_DOUBLE_EQ(HV(c.texto, c.mostrar, H, V), c.r) << c.texto;
        EXPECT_EQ(H, c.H) << c.texto;
        EXPECT_EQ(V, c.V) << c.texto;
        ASSERT_EQ(d.llamadas.size(), c.avisos) << c.texto;
        if (c.avisos) {
            EXPECT_EQ(d.llamadas[0].title, c.titulo);
        }
    }
    d.llamadas.clear();
    double H, V;
    // A zero term is reported even with mostrar at 0, and its prompt differs from the one for a
    // missing slash.
    HV("0/2", 0, H, V);
    EXPECT_EQ(d.llamadas[0].prompt, "Tu Talud 0/2 debe tener valores mayores de 0 con el formato '3/2'");
    d.llamadas.clear();
    HV("12", -1, H, V);
    EXPECT_EQ(d.llamadas[0].prompt, "Tu Talud 12 debe tener el formato 'H/V' ejemplo:'1/2'");
    EXPECT_EQ(d.llamadas[0].style, vlm::platform::msg::Information);
}

TEST(TextosValor, MilesConPuntos) {
    EXPECT_EQ(Miles_con_Puntos(1234567), " 1.234.567");
    EXPECT_EQ(Miles_con_Puntos(123), " 123");
    EXPECT_EQ(Miles_con_Puntos(1000), " 1.000");
    EXPECT_EQ(Miles_con_Puntos(123456), " 123.456");
    // Eighteen characters is the longest text that is grouped; one more gives a lone blank, while
    // an empty text stays empty.
    EXPECT_EQ(Miles_con_Puntos("123456789012345678"), " 123.456.789.012.345.678");
    EXPECT_EQ(Miles_con_Puntos("1234567890123456789"), " ");
    EXPECT_EQ(Miles_con_Puntos(""), "");
}

TEST(TextosValor, ColorContraste) {
    EXPECT_EQ(Color_Contraste(0, 0), 0xFFFFFF);
    // The dark grey counts as unreadable on black although the two colours differ.
    EXPECT_EQ(Color_Contraste(0, 0x303430), 0xFFFFFF);
    EXPECT_EQ(Color_Contraste(0x303430, 0x303430), 0xFFFFFF);
    EXPECT_EQ(Color_Contraste(0xFFFFFF, 0xFFFFFF), 0);
    EXPECT_EQ(Color_Contraste(0, 0xFF), 0xFF);
    // A colour equal to the background changes only if it is black, that grey or white, so this
    // one comes back as it is.
    EXPECT_EQ(Color_Contraste(0xFF, 0xFF), 0xFF);
    EXPECT_EQ(Color_Contraste(0xFFFFFF, 0), 0);
}

TEST(TextosValor, NombreFicheroDeRuta) {
    EXPECT_EQ(Nombre_Fichero_de_Ruta("C:\\data\\plan.vel"), "plan.vel");
    EXPECT_EQ(Nombre_Fichero_de_Ruta("plan.vel"), "plan.vel");
    // A path that ends in a separator has no file name.
    EXPECT_EQ(Nombre_Fichero_de_Ruta("C:\\data\\"), "");
    EXPECT_EQ(Nombre_Fichero_de_Ruta("/home/ana/obra.vel"), "obra.vel");
    EXPECT_EQ(Nombre_Fichero_de_Ruta(""), "");
}

TEST(TextosValor, TaludComoRazon) {
    EXPECT_EQ(Talud_Clave(0.5), "0.500");
    EXPECT_EQ(Talud_Clave(1.0 / 3), "0.333");
    // The key is the first five characters of the number's text padded with zeros, so a whole 2
    // has no decimal point in it.
    EXPECT_EQ(Talud_Clave(2), "20000");
    // The run of nines triggers a nudge of 0.00001, giving 2.0000099, which is cut to "2.000".
    EXPECT_EQ(Talud_Clave(1.9999999), "2.000");
    const struct {
        double pendiente;
        const char* razon;
    } casos[] = {{1, " 1/1"},        {0.5, " 2/1"},          {-0.5, " 2/1"},       {0.6, " 5/3"},
                 {1.25, " 4/5"},     {0, "  -"},             {7, "  1/7"},         {0.1234, "  1/0.123"},
                 {0.6666666667, " 3/2"}, {2, " 1/2"},        {10, "  1/10"},       {35, "  1/35"}};
    // The sign is dropped, so -0.5 reads like 0.5. Listed ratios match on the key, which is how
    // 0.6666666667 finds 3/2; 7, 10 and 35 are written as whole numbers and 0.1234 with three
    // decimals.
    for (const auto& c : casos) EXPECT_EQ(Talud_Fraccion(c.pendiente), std::string("   Talud ") + c.razon) << c.pendiente;
}

}  // namespace
