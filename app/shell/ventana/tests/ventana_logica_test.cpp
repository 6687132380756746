#include "app/shell/ventana/ventana_logica.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "common/registro.h"
#include "types/cp1252.h"
#include "vlm_test/support.h"

using namespace vlm::ventana;

TEST(LineaOrdenes, Tabla) {
    struct Caso {
        std::string linea, ruta;
        bool bak, ejemplos;
    };
    const Caso casos[] = {
        {"", "", true, true},
        {"w2", "", true, true},
        {"abcd", "", true, false},
        {"/obra/plano.vel", "/obra/plano.vel", false, false},
        {"/obra/PLANO.VEL   ", "/obra/PLANO.VEL", false, false},
        {"\"/mis obras/plano.vel\"", "/mis obras/plano.vel", false, false},
        {"\"/mis obras/plano.Vel\"  ", "/mis obras/plano.Vel", false, false},
        {"/obra/plano.dxf", "", false, false},  // long, not a work file: no autosave offer
        {"x.vel", "x.vel", false, false},
        {"a   ", "", true, false},               // four characters
    };
    for (const auto& c : casos) {
        const Linea_Ordenes l = Interpreta_Linea(c.linea);
        EXPECT_EQ(l.ruta, c.ruta) << c.linea;
        EXPECT_EQ(l.leer_bak, c.bak) << c.linea;
        EXPECT_EQ(l.ejemplos, c.ejemplos) << c.linea;
    }
}

TEST(Fuentes, FicheroDePrueba) {
    std::ifstream f(std::string(VLM_TEST_DATA) + "/fuentes_.txt", std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    const Lista_Fuentes l = Lee_Fuentes(vlm::cp1252_a_utf8(ss.str()));
    EXPECT_EQ(l.error, 0);
    ASSERT_EQ(l.cuenta, 6);
    EXPECT_EQ(l.nombres[0], "");
    EXPECT_EQ(l.nombres[1], "Arial");
    EXPECT_EQ(l.nombres[2], "Courier New");          // leading and trailing blanks cut
    EXPECT_EQ(l.nombres[3], "Times, New Roman");     // quoted: one entry, no quotes
    EXPECT_EQ(l.nombres[4], "Uno");                   // a comma ends an entry
    EXPECT_EQ(l.nombres[5], "Dos");
    EXPECT_EQ(l.nombres[6], "Verdana");               // leading tab skipped
    EXPECT_EQ(l.nombres[7], "");
}

TEST(Fuentes, CientoDieciseisYUnaMas) {
    std::string t;
    for (int i = 1; i <= 116; ++i) t += "F" + std::to_string(i) + "\n";
    Lista_Fuentes l = Lee_Fuentes(t);
    EXPECT_EQ(l.error, 0);
    EXPECT_EQ(l.cuenta, 116);
    l = Lee_Fuentes(t + "Sobra\n");
    EXPECT_EQ(l.error, 9);
    EXPECT_EQ(l.cuenta, 116);
    EXPECT_EQ(l.nombres[116], "F116");
}

TEST(Preferencias, NumerosConLasReglasDeSVal) {
    EXPECT_EQ(Numero_Pref("12,5", 0), 12.5);
    EXPECT_EQ(Numero_Pref(" 12.5 ", 0), 12.5);
    EXPECT_EQ(Numero_Pref("&HFF", 0), 255);
    EXPECT_EQ(Numero_Pref("-3", 0), -3);
    EXPECT_EQ(Numero_Pref("1E3", 0), 1000);
    EXPECT_EQ(Numero_Pref("True", 0), -1);
    EXPECT_EQ(Numero_Pref("rojo", 7), 7);
    EXPECT_EQ(Numero_Pref("12abc", 7), 7);
    EXPECT_EQ(Numero_Pref("", 7), 7);
    EXPECT_EQ(Numero_Pref("1,2,3", 7), 7);
}

TEST(Preferencias, ValoresPorDefectoYUnValorMaloNoSaltaLosDemas) {
    vlm::test::FreshProfile perfil;
    Preferencias p = Lee_Preferencias();
    EXPECT_EQ(p.Minutos_Autoguardado, 1);
    EXPECT_TRUE(p.Cursor_Activado);
    EXPECT_EQ(p.Color_Pantalla, 0);
    EXPECT_EQ(p.ColorTriangulos, 65280);
    EXPECT_EQ(p.Ancho_BarraV, 780);
    EXPECT_TRUE(p.BarraV_Visible);
    EXPECT_EQ(p.Decimales_X, 2);
    EXPECT_EQ(p.Paso_Reja, 10);
    EXPECT_EQ(p.Version_CAD, "AutoCad 2010-12");
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Autocad", "Conectar con la version", "?"), "AutoCad 2010-12");
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Proceso", "Termina", "?"), "0");

    R_Grabar_un_dato_en_Win("Velmora", "Colores", "Pantalla", std::string_view("negro"));
    R_Grabar_un_dato_en_Win("Velmora", "Preferencias", "Altura textos D", std::string_view("2500,0"));
    R_Grabar_un_dato_en_Win("Velmora", "Barra Iconos", "Vertical", std::string_view("500"));
    R_Grabar_un_dato_en_Win("Velmora", "Autoguardado", "Tiempo", std::string_view("-4"));
    R_Grabar_un_dato_en_Win("Velmora", "Datos", "Reja", std::string_view("0"));
    R_Grabar_un_dato_en_Win("Velmora", "Datos", "Decimales Z", std::string_view("99999"));
    p = Lee_Preferencias();
    EXPECT_EQ(p.Color_Pantalla, 0);       // bad text: its default
    EXPECT_EQ(p.Altura_Texto_D, 2500);    // the keys after it still read, "," accepted
    EXPECT_FALSE(p.BarraV_Visible);       // 500 hides the vertical bar
    EXPECT_EQ(p.Minutos_Autoguardado, 1); // never below one minute
    EXPECT_EQ(p.Paso_Reja, 5);            // not positive: 5
    EXPECT_EQ(p.Decimales_Z, 2);          // beyond 16 bits: its default
    R_Grabar_un_dato_en_Win("Velmora", "Barra Iconos", "Vertical", std::string_view("900"));
    p = Lee_Preferencias();
    EXPECT_EQ(p.Ancho_BarraV, 780);
    EXPECT_TRUE(p.BarraV_Visible);
}

TEST(Preferencias, PanelSujetoAlMarco) {
    struct Caso {
        double daz, left, daz_fin, left_fin;
    };
    // Frame 6000 x 9000, panel 2000 x 3000.
    const Caso casos[] = {{30, 1530, 30, 1530}, {5900, 100, 4000, 100}, {100, 8900, 100, 6000}, {5800, 8800, 5800, 8800}};
    for (const auto& c : casos) {
        double d = c.daz, l = c.left;
        Sujeta_Panel(d, l, 2000, 3000, 6000, 9000);
        EXPECT_EQ(d, c.daz_fin);
        EXPECT_EQ(l, c.left_fin);
    }
}

TEST(Distribucion, RectangulosParaTamañosDados) {
    struct Caso {
        double W, H;
        bool lateral;
        Rect fradraw, fraLateral, imgSepara, picSts, stbPanel;
    };
    // Menu 360, bar H 1400, bar V 780, side panel 4000, scroll bars 255,
    // status 375, command strip 360.
    const Caso casos[] = {
        {15000, 9000, true, {780, 1760, 15000 - 4000 - 780 - 255, 9000 - 1760 - 375 - 255 - 30},
         {15000 - 4000 + 100, 1760, 4000, 9000 - 1760 - 375 - 30}, {11050, 1760, 50, 6580},
         {780, 9000 - 375 - 50 - 360, 11100 - 780 - 100, 360}, {0, 8575, 15000, 375}},
        {15000, 9000, false, {780, 1760, 15000 - 780 - 255, 6580},
         {11100, 1760, 4000, 6835}, {11050, 1760, 50, 6580}, {780, 8215, 10220, 360}, {0, 8575, 15000, 375}},
        {5000, 3000, true, {780, 1760, 5000 - 4000 - 780 - 255, 3000 - 1760 - 375 - 255 - 30},
         {1100, 1760, 4000, 3000 - 1760 - 375 - 30}, {1050, 1760, 50, 580}, {780, 2215, 220, 360},
         {0, 2575, 5000, 375}},
    };
    for (const auto& c : casos) {
        Medidas m;
        m.W = c.W;
        m.H = c.H;
        m.Lateral_Visible = c.lateral;
        const Distribucion d = Distribuye(m);
        EXPECT_EQ(d.fradraw, c.fradraw) << c.W << "x" << c.H << " " << c.lateral;
        EXPECT_EQ(d.fraLateral, c.fraLateral) << c.W;
        EXPECT_EQ(d.imgSepara, c.imgSepara) << c.W;
        EXPECT_EQ(d.picSts, c.picSts) << c.W;
        EXPECT_EQ(d.stbPanel, c.stbPanel) << c.W;
        EXPECT_EQ(d.draw, (Rect{0, 0, c.fradraw.width, c.fradraw.height}));
        EXPECT_EQ(d.HScroll1.daz, d.fradraw.daz + d.fradraw.height);
        EXPECT_EQ(d.VScroll1.height, d.fradraw.height - 255 + 280);
    }
    // Hiding the side panel widens the drawing frame by the panel's width.
    Medidas m;
    m.W = 12000;
    m.H = 8000;
    const double con = Distribuye(m).fradraw.width;
    m.Lateral_Visible = false;
    EXPECT_EQ(Distribuye(m).fradraw.width - con, 4000);
}

TEST(Distribucion, TamañoMinimo) {
    double w = 3000, h = 2000;
    Tamaño_Minimo(w, h);
    EXPECT_EQ(w, 5000);
    EXPECT_EQ(h, 3000);
    w = 9000, h = 7000;
    Tamaño_Minimo(w, h);
    EXPECT_EQ(w, 9000);
    EXPECT_EQ(h, 7000);
}

TEST(Uso, TotalTSumaSoloElTiempoDesdeLaUltimaEscritura) {
    vlm::test::FreshProfile perfil;
    R_Grabar_un_dato_en_Win("Velmora", "Tiempo", "Total T", std::string_view("10.00"));
    Estadistica_Uso u;
    const std::int64_t base = std::int64_t{3} << 32;  // past any 32-bit tick count
    u.Inicia(base);
    u.Numero_Ordenes = 4;
    u.Tiempoo(base + 64000, 12);
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Tiempo", "Total", "?"), "1.00");
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Tiempo", "Total T", "?"), "11.00");
    u.Tiempoo(base + 128000, 5);
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Tiempo", "Total", "?"), "2.00");
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Tiempo", "Total T", "?"), "12.00");  // not 13
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Tiempo", "Ordenes", "?"), "4");
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Tiempo", "Puntos", "?"), "12");
    // Thirty days of run time are written, not lost to an overflow.
    u.Tiempoo(base + std::int64_t{30} * 86400000, 0);
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Tiempo", "Total", "?"), "40500.00");
}

TEST(Autoscroll, MedioDesplazamientoPorTickYPasoPorTiempo) {
    double Ox = 100, oY = 200;
    EXPECT_FALSE(Paso_Autoscroll(0, 0, 2.0, Periodo_Autoscroll_ms, Ox, oY));
    EXPECT_EQ(Ox, 100);
    EXPECT_TRUE(Paso_Autoscroll(10, 4, 2.0, Periodo_Autoscroll_ms, Ox, oY));
    EXPECT_DOUBLE_EQ(Ox, 110);  // dx*EE/2
    EXPECT_DOUBLE_EQ(oY, 196);  // screen y down, world Y up
    // A tick twice as late moves twice as far; a very late one at most four.
    Ox = 0, oY = 0;
    Paso_Autoscroll(10, 0, 2.0, 2 * Periodo_Autoscroll_ms, Ox, oY);
    EXPECT_DOUBLE_EQ(Ox, 20);
    Ox = 0;
    Paso_Autoscroll(10, 0, 2.0, 1000, Ox, oY);
    EXPECT_DOUBLE_EQ(Ox, 40);
}

TEST(MarcaPerfil, PuntoADistanciaALoLargoDeLaPolilinea) {
    const std::vector<Punto2> v{{0, 0}, {0, 10}, {10, 10}};
    Punto2 p = Punto_a_Distancia(v, 5);
    EXPECT_NEAR(p.x, 0, 1e-6);
    EXPECT_NEAR(p.y, 5, 1e-6);
    p = Punto_a_Distancia(v, 15);
    EXPECT_NEAR(p.x, 5, 1e-6);
    EXPECT_NEAR(p.y, 10, 1e-6);
    p = Punto_a_Distancia(v, 100);  // past the end: the last vertex
    EXPECT_EQ(p.x, 10);
    EXPECT_EQ(p.y, 10);
    p = Punto_a_Distancia({{4, 4}}, 1);
    EXPECT_EQ(p.x, 0);
}

TEST(AyudaObraLineal, TextosPorClaseBotonYColor) {
    auto a = Ayuda_Obra_Lineal("PLANTA", 2, false, 3);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->orden, "Enable or disable the Modified Plan");
    EXPECT_NE(a->texto.find("<Staking Axis 3>"), std::string::npos);
    a = Ayuda_Obra_Lineal("LONGITUDINAL", 1, true, 1);
    EXPECT_EQ(a->orden, "Enable or disable the Guitarra");
    a = Ayuda_Obra_Lineal("LONGITUDINAL", 1, false, 2);
    EXPECT_EQ(a->orden, "Enable the Gradient");
    EXPECT_NE(a->texto.find("\r\n\r\n"), std::string::npos);
    EXPECT_NE(a->texto.find("<Gradient Axis2>"), std::string::npos);
    a = Ayuda_Obra_Lineal("SECCION", 2, true, 1);
    EXPECT_EQ(a->orden, "Desactiva La Typical Cross-Section");
    EXPECT_FALSE(Ayuda_Obra_Lineal("PERFIL", 1, true, 1));
    EXPECT_FALSE(Ayuda_Obra_Lineal("PLANOS", 2, false, 1));
}

TEST(Listas, HusosYColorDeFondo) {
    const auto h = Husos();
    ASSERT_EQ(h.size(), 122u);
    EXPECT_EQ(h[0], "Huso 0 N");
    EXPECT_EQ(h[30], "Huso 30 N");
    EXPECT_EQ(h[61], "Huso 0 S");
    EXPECT_EQ(h[121], "Huso 60 S");
    EXPECT_EQ(Lista_Escalas().size(), 18u);
    EXPECT_FALSE(Color_Fondo(0, 0));        // closed without a choice: nothing changes
    EXPECT_EQ(*Color_Fondo(255, 1), 255);
    EXPECT_EQ(*Color_Fondo(8421504, 250), 0);  // CAD colour 250: black
}

// The status labels' widths, worked by hand: equal quarters while every text
// fits its own; a text longer than its quarter takes the room the others
// leave; when the room is short for all, each keeps a share of it.
TEST(Reparte_Ancho, UnTextoLargoTomaElSitioQueDejanLosCortos) {
    using vlm::ventana::Reparte_Ancho;
    const struct {
        std::vector<int> piden;
        int total;
        std::vector<int> sale;
    } casos[] = {
        {{100, 50, 0, 80}, 800, {200, 200, 200, 200}},
        // 300 missing from the first; 150 + 200 + 120 spare: 300 taken in
        // proportion (95, 127, 76), the 2 px rounded over given back by the
        // one with most to spare.
        {{500, 50, 0, 80}, 800, {500, 105, 71, 124}},
        // Two long ones, 100 and 200 missing; 470 spare covers them.
        {{300, 400, 0, 0}, 800, {300, 400, 50, 50}},
        // Together they need 1100 of 800: the short ones keep theirs, the
        // long ones share the 300 spare by what each misses (400, 200).
        {{600, 400, 50, 50}, 800, {400, 300, 50, 50}},
        {{}, 800, {}},
        {{10, 10}, 0, {0, 0}},
    };
    for (const auto& c : casos) {
        const auto w = Reparte_Ancho(c.piden, c.total);
        EXPECT_EQ(w, c.sale) << c.piden.size() << " labels in " << c.total;
        int suma = 0;
        for (int x : w) suma += x;
        if (!c.piden.empty()) {
            EXPECT_EQ(suma, c.total);
        }
    }
}
