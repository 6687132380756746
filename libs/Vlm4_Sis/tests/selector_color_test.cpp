#include <gtest/gtest.h>

#include "libs/Vlm4_Sis/c_color.h"
#include "libs/Vlm4_Sis/colores.h"
#include "libs/Vlm4_Sis/servicio_guionado.h"
#include "vlm_test/support.h"

using namespace vlm::sis;

TEST(SelectorColor, PreseleccionEscribeElNombreYAjustaElColor) {
    struct {
        std::int32_t pre;
        const char* texto;
        std::int32_t elegido;
    } casos[] = {
        // Outside the palette: no name, the colour kept as it is.
        {0, "", 0},
        {255, "rojo", 255},
        {208, "12", 208},
        {123456, "", 123456},
    };
    for (auto& c : casos) {
        Selector_Color s;
        s.pon_elegido(c.pre);
        EXPECT_EQ(s.texto(), c.texto);
        EXPECT_EQ(s.elegido(), c.elegido);
        // Aceptar untouched gives back what was proposed.
        EXPECT_TRUE(s.aceptar()) << c.pre;
        EXPECT_EQ(resultado_de(s, c.pre).NumColorElegiVB, c.elegido);
    }
    // Once the box names a colour, the rules of the box hold again.
    Selector_Color s;
    s.pon_elegido(0);
    s.teclea("-1");
    EXPECT_TRUE(s.error_visible());
    EXPECT_FALSE(s.aceptar());  // the black kept is no longer what is proposed
    s.teclea("azul");
    EXPECT_TRUE(s.aceptar());
    EXPECT_EQ(s.elegido(), RGB(0, 0, 255));
}

TEST(SelectorColor, Tecleado) {
    struct {
        const char* texto;
        std::int32_t color;
        bool error;
    } casos[] = {
        {"Rojo ", 255, false},           {"12", RGB(208, 0, 0), false},    {"12,4", RGB(208, 0, 0), false},
        {"0", RGB(128, 124, 128), false}, {"10", 255, false},              {"300", RGB(255, 255, 255), false},
        {"xyz", RGB(128, 124, 128), false}, {"12,5", RGB(208, 0, 0), false},  // half to even
        {"99999", RGB(255, 255, 255), false},
    };
    for (auto& c : casos) {
        Selector_Color s;
        s.pon_elegido(255);
        s.teclea(c.texto);
        EXPECT_EQ(s.elegido(), c.color) << c.texto;
        EXPECT_EQ(s.error_visible(), c.error) << c.texto;
    }
    Selector_Color s;
    s.pon_elegido(RGB(0, 255, 0));
    s.teclea("-3");
    EXPECT_TRUE(s.error_visible());
    EXPECT_EQ(s.pitidos(), 1);
    EXPECT_EQ(s.elegido(), RGB(0, 255, 0));
}

TEST(SelectorColor, Clics) {
    EXPECT_EQ(Selector_Color::numero_de_paleta(2.5 * 10, 1, 240, 100), 38);   // column 3, top row
    EXPECT_EQ(Selector_Color::numero_de_paleta(239, 45, 240, 100), 240);      // column 24, fifth row
    EXPECT_EQ(Selector_Color::numero_de_paleta(1, 99, 240, 100), 19);         // column 1, bottom row
    Selector_Color s;
    s.clic_grises(3.5 * 20, 120);
    EXPECT_EQ(s.texto(), "253");
    s.clic_normales(4.5 * 10, 90);
    EXPECT_EQ(s.texto(), "azul");
    EXPECT_EQ(s.elegido(), RGB(0, 0, 255));
}

TEST(SelectorColor, AceptarOtrosYPorCapa) {
    Selector_Color s;
    s.teclea("5");
    s.teclea("0");  // the grey of 0 is a valid colour
    EXPECT_TRUE(s.aceptar());
    Selector_Color t;  // chosen colour 0 at creation
    EXPECT_FALSE(t.aceptar());
    EXPECT_TRUE(t.error_visible());

    Selector_Color o;
    o.expandir();
    o.otros();
    EXPECT_EQ(o.alto(), Selector_Color::ALTO_PLEGADO);
    o.otros();
    EXPECT_EQ(o.alto(), Selector_Color::ALTO_DESPLEGADO);

    Selector_Color c;
    c.pon_elegido(255);
    c.anade_por_capa(65280);
    EXPECT_TRUE(c.por_capa_visible());
    c.pulsa_por_capa();
    EXPECT_EQ(c.texto(), "verde");
    EXPECT_TRUE(c.por_capa_visible());
    c.teclea("verde ");
    EXPECT_FALSE(c.por_capa_visible());
}

TEST(SelectorColor, ColorShowConRespuestasGuionadas) {
    vlm::test::FreshProfile perfil;
    vlm::Servicio_Guionado g;
    vlm::Servicio_Guionado::Instala inst(g);

    c_Color c;
    c.NumColorPreSeleccVb = "255";
    g.colores.push_back({true, false, std::string("Rojo ")});
    c.ColorShow();
    EXPECT_EQ(c.NumColorElegiVB, 255);
    EXPECT_EQ(c.NumColorAutocad, 1);
    EXPECT_EQ(c.NomColorAutocad, "Rojo ");

    g.colores.push_back({true, false, std::string("12")});
    c.ColorShow();
    EXPECT_EQ(c.NumColorElegiVB, RGB(208, 0, 0));
    EXPECT_EQ(c.NumColorAutocad, 12);
    EXPECT_EQ(c.NomColorAutocad, "12");

    g.colores.push_back({false, false, std::string("12")});  // typed, then cancelled
    c.ColorShow();
    EXPECT_EQ(c.NumColorElegiVB, 255);
    EXPECT_EQ(c.NumColorAutocad, 1);
    EXPECT_EQ(c.NomColorAutocad, "rojo");

    c.NumColorPreSeleccVb = "abc";
    c.ColorShow();  // results left as they were
    EXPECT_EQ(c.NumColorElegiVB, 255);
    ASSERT_FALSE(g.cajas.llamadas.empty());
    EXPECT_EQ(g.cajas.llamadas.back().prompt.rfind("ERROR en Vlm_Sys.DLL Nº 13\n ", 0), 0u);
    EXPECT_NE(g.cajas.llamadas.back().prompt.find(".S_color"), std::string::npos);

    c_Colores col;
    g.colores.push_back({true, false, std::nullopt});
    // Black is outside the palette: accepted untouched it comes back black,
    // not as the white of the number 7.
    EXPECT_EQ(col.A_Color_Show(0), 0);
    g.colores.push_back({true, false, std::string("blanco")});
    EXPECT_EQ(col.A_Color_Show(0), 16777215);
    EXPECT_EQ(col.A_Color_Show(0), 0);  // queue empty: cancelled
    EXPECT_EQ(g.colores_pedidos.back().titulo, "Elige Color:");
}
