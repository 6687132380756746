// The main window's icon decisions without a window: the fixed icons'
// routing and help places, the wheel's group step, the hover help's timing
// on an injected clock, and the folds of the side panel.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "app/shell/ventana/ayuda_flotante.h"
#include "app/shell/ventana/iconos_ventana.h"
#include "app/shell/ventana/panel_lateral.h"
#include "common/registro.h"
#include "vlm_test/support.h"

using namespace vlm::ventana;

TEST(Ico2, CadaIndiceVaASuDestino) {
    struct Caso {
        int indice;
        Accion_Ico2 accion;
        const char* orden;
    } casos[] = {
        {40, Accion_Ico2::Propiedades_Rapidas, ""}, {63, Accion_Ico2::Fija_Conmuta, ""},
        {38, Accion_Ico2::Orden, "T"},             {91, Accion_Ico2::Orden, "T"},
        {43, Accion_Ico2::Orden, "T"},             {1, Accion_Ico2::Lateral_Orden, "I"},
        {35, Accion_Ico2::Lateral_Orden, "I"},     {90, Accion_Ico2::Lateral_Orden, "I"},
        {52, Accion_Ico2::Orden, "7120"},          {60, Accion_Ico2::Orden, "1850"},
        {0, Accion_Ico2::Orden, "I"},              {70, Accion_Ico2::Orden, "I"},
    };
    for (const auto& c : casos) {
        const Ruta_Ico2 r = Ico2_Ruta(c.indice, "T", "I");
        EXPECT_EQ(r.accion, c.accion) << c.indice;
        EXPECT_EQ(r.orden, c.orden) << c.indice;
    }
    // A panel icon without a click code of its own goes by its tooltip.
    EXPECT_EQ(Ico2_Ruta(1, "9201", "").orden, "9201");
}

TEST(Ico2, ElPanelDeAyudaSeColocaPorElGrupoDelIcono) {
    Marcos_Ico2 m;
    m.Fratool_left = 1000, m.Fratool_daz = 2000, m.Fratool_W = 3000, m.Fratool_H = 1500;
    m.boton_left = 100, m.boton_daz = 4000;
    m.fraLateral_left = 12000, m.fraLateral_daz = 1800;
    m.FraEnti_daz = 5000, m.Fra1_2_daz = 2000, m.FraCapas_daz = 2300, m.FraArbol_daz = 500;
    m.FraBot_left = 9000, m.Frame2_1_left = 700, m.fraSt0_left = 300, m.Frame3_left = 6000;
    m.CooBarH1_daz = 400, m.CooBarH1_alto = 1400, m.coolStatus_daz = 11000;
    EXPECT_EQ(Ico2_Lugar_Ayuda(7, m), (Lugar{8600, 4000 + 1800 + 5000 - 50}));
    // A lower entity row that would pass the status bar is lifted above it.
    EXPECT_EQ(Ico2_Lugar_Ayuda(30, m), (Lugar{8600, 11000 - 1500 - 200}));
    EXPECT_EQ(Ico2_Lugar_Ayuda(36, m), (Lugar{8600, 4000 + 1800 + 2300 - 50}));
    EXPECT_EQ(Ico2_Lugar_Ayuda(95, m), (Lugar{8600, 4000 + 1800 + 500 - 50}));
    EXPECT_EQ(Ico2_Lugar_Ayuda(52, m), (Lugar{9100, 1800 - 390}));
    EXPECT_EQ(Ico2_Lugar_Ayuda(49, m), (Lugar{800, 1850}));
    EXPECT_EQ(Ico2_Lugar_Ayuda(57, m), (Lugar{450, 11000 - 250 - 1500}));
    EXPECT_EQ(Ico2_Lugar_Ayuda(61, m), (Lugar{6150, 11000 - 250 - 1500}));
    // 63 and 69 go 900 twips right of wherever the panel stood.
    EXPECT_EQ(Ico2_Lugar_Ayuda(63, m), (Lugar{1900, 2100}));
    EXPECT_EQ(Ico2_Lugar_Ayuda(99, m), (Lugar{1000, 2000}));
}

TEST(RuedaEnBarras, RecorreLosGrupos1a15EnRedondo) {
    EXPECT_EQ(Grupo_Rueda(5, -120), 6);
    EXPECT_EQ(Grupo_Rueda(5, 120), 4);
    EXPECT_EQ(Grupo_Rueda(15, -120), 1);
    EXPECT_EQ(Grupo_Rueda(1, 120), 15);
    EXPECT_EQ(Grupo_Rueda(17, -120), 6);  // a group outside 1..15 starts from 5
}

TEST(CicloAyuda, LaAyudaSaleAlSegundoYSeVaALosDiezSegundos) {
    Ciclo_Ayuda c;
    c.Arma_Ayuda("1710", 5000);
    EXPECT_FALSE(c.Avanza(5999).muestra);
    auto h = c.Avanza(6000);
    ASSERT_TRUE(h.muestra);
    EXPECT_EQ(*h.muestra, "1710");
    EXPECT_TRUE(c.Visible());
    EXPECT_FALSE(c.Vence_Ayuda());  // Timer2 stopped once it fired
    EXPECT_FALSE(c.Avanza(15999).oculta);
    EXPECT_TRUE(c.Avanza(16000).oculta);
    EXPECT_FALSE(c.Visible());
    // A late tick that passes both deadlines shows nothing at all.
    c.Arma_Ayuda("1711", 0);
    h = c.Avanza(20000);
    EXPECT_FALSE(h.muestra);
    EXPECT_FALSE(c.Visible());
    // Codes other than four characters arm the timer and never show.
    for (const char* k : {"171", "17100", ""}) {
        c.Arma_Ayuda(k, 0);
        EXPECT_FALSE(c.Avanza(1000).muestra) << k;
        EXPECT_FALSE(c.Vence_Ayuda()) << k;
    }
    // Leaving hides at once.
    c.Arma_Ayuda("1710", 0);
    c.Avanza(1000);
    c.Oculta();
    EXPECT_FALSE(c.Visible());
    EXPECT_FALSE(c.Avanza(11000).oculta);
}

TEST(CicloAyuda, ElSubmenuSaleAlSegundoYLaGuardaDuraUnSegundo) {
    Ciclo_Ayuda c;
    c.Arma_Ayuda("1710", 0);
    c.Arma_Submenu("1400", 100);
    EXPECT_FALSE(c.Vence_Ayuda());  // the sub-menu's delay stops the help's
    EXPECT_FALSE(c.Avanza(1099).submenu);
    auto h = c.Avanza(1100);
    ASSERT_TRUE(h.submenu);
    EXPECT_EQ(*h.submenu, "1400");
    c.Pon_Guarda(2000);
    EXPECT_TRUE(c.Guarda(2999));
    EXPECT_FALSE(c.Guarda(3000));
    c.Pon_Guarda(2000);
    c.Quita_Guarda();
    EXPECT_FALSE(c.Guarda(2001));
}

TEST(CicloAyuda, LosTemporizadoresDeLaVentanaSiguenAlReloj) {
    Ayuda_Flotante a;
    std::int64_t t = 0;
    a.Ahora = [&] { return t; };
    std::vector<int> codigos;
    bool visible = false;
    int timer4 = 0;
    a.Etiqueta_haz = [&](int c) { codigos.push_back(c); };
    a.Fratool_Visible = [&](bool v) { visible = v; };
    a.Timer4_Reinicia = [&] { ++timer4; };
    a.Icono_Encima("1850");
    EXPECT_TRUE(a.Timer2.isActive());
    EXPECT_EQ(a.Timer2.interval(), 1000);  // armed to the deadline on the injected clock
    t = 400;
    a.Avanza(t);
    EXPECT_FALSE(visible);
    t = 1000;
    a.Avanza(t);
    EXPECT_TRUE(visible);
    EXPECT_EQ(codigos, std::vector<int>{1850});
    EXPECT_EQ(timer4, 1);
    t = 10999;
    a.Avanza(t);
    EXPECT_TRUE(visible);
    t = 11000;
    a.Timer4_Timer();
    EXPECT_FALSE(visible);
    // The sub-menu guard on the same clock.
    a.Pon_Guarda();
    EXPECT_TRUE(a.Guarda());
    t += 1000;
    EXPECT_FALSE(a.Guarda());
}

TEST(PanelLateral, PliegaYDespliegaCapasYEntidades) {
    vlm::test::FreshProfile perfil;
    Panel_Lateral p;
    p.FraCapas.daz = 2340;
    p.Lateral_Parte_Pliega(0, true, 0);
    EXPECT_EQ(p.FraCapas.height, 360);
    EXPECT_FALSE(p.Separador2_Visible);
    EXPECT_EQ(p.FraEnti.daz, 2340 + 360 + 160);
    p.Lateral_Parte_Conmuta(1, true, 0);  // folded: opens, the splitter placed under it
    EXPECT_GT(p.FraCapas.height, 2000);
    EXPECT_EQ(p.FraEnti.daz, p.FraCapas.daz + p.FraCapas.height + 160);
    EXPECT_TRUE(p.Separador2_Visible);
    p.Lateral_Parte_Pliega(2, true, 0);
    EXPECT_EQ(p.FraEnti.height, 360);
    EXPECT_EQ(p.Frame6.height, 0);
    // Unfolded without points: no point options, the lower rows move up.
    p.Lateral_Parte_Conmuta(2, false, 0);
    EXPECT_EQ(p.FraEnti.height, 4790);
    EXPECT_FALSE(p.Fra1_0_Visible);
    EXPECT_EQ(p.Fra1[2].daz, Panel_Lateral::Daz_Filas);
    EXPECT_EQ(p.Frame6.height, p.Fra1[2].height + Panel_Lateral::Daz_Filas - 410);
    p.Lateral_Parte_Pliega(2, true, 0);
    p.Lateral_Parte_Pliega(3, true, 0);
    EXPECT_TRUE(p.Fra1_0_Visible);
    EXPECT_EQ(p.Fra1[2].daz, Panel_Lateral::Daz_Filas_Puntos);
    // The entities-only view keeps the entity part where it stands.
    p.FraEnti.daz = 600;
    p.Lateral_Parte_Pliega(0, true, 7);
    EXPECT_EQ(p.FraEnti.daz, 600);
}

namespace {
// The view of all three parts as a start lays it out, the entity part open,
// then fitted to a drawing area `alto` tall for a tree of 31 rows of 270
// twips and 600 of labels.
void ajusta(Panel_Lateral& p, double alto) {
    p.Alto_draw = alto;
    p.Alto_Filas_Arbol = 31 * 270 + 600;
    p.Alto_Pocas_Filas_Arbol = 5 * 270 + 600;
    p.Alto_Minimo_Capas = 1800;
    p.Arbol_Ajusta();
}
Panel_Lateral arranca(double alto) {
    Panel_Lateral p;
    p.Lateral_Parte_Pliega(3, false, 0);
    p.Lateral_Todo_Muestra();
    ajusta(p, alto);
    return p;
}
std::string partes(const Panel_Lateral& p) {
    const auto n = [](double v) { return std::to_string(std::lround(v)); };
    return "arbol " + n(p.FraArbol.height) + " capas " + n(p.FraCapas.daz) + "+" + n(p.FraCapas.height) +
           " entidades " + n(p.FraEnti.daz) + " vistas " + n(p.Alto_Entidades_Visto());
}
}  // namespace

// The panel fitted to each height as the window is made taller, shorter, and
// from its largest back to its smallest: each time as a start at that height
// lays it out; the fit stores nothing (the next start begins where the user
// left the bars), and the layers keep the least the list asks (1800 here).
TEST(PanelLateral, CadaAltoSeAjustaComoAlArrancarConEl) {
    vlm::test::FreshProfile perfil;
    const std::vector<double> altos = {7200, 9000, 12000, 20000, 12000, 9000, 7200, 20000, 7200, 4000, 12000};
    Panel_Lateral p = arranca(altos.front());
    for (double a : altos) {
        SCOPED_TRACE(a);
        ajusta(p, a);
        Panel_Lateral nuevo = arranca(a);
        EXPECT_EQ(partes(p), partes(nuevo));
        if (a >= 7200) {
            EXPECT_GE(p.FraCapas.height, 1800);
        }
    }
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Arbol", "Alto", std::string_view("")), "1500");
}

// The view of all three parts, the entity part open (4790) and the layers
// at 3000 under a tree of 1500: a tree of 31 rows of 270 twips and 600 of
// labels asks for 9330 with its 360 header, its first five rows for 2310.
TEST(PanelLateral, ElArbolTomaSusPrimerasFilasYLasEntidadesSeDesplazan) {
    vlm::test::FreshProfile perfil;
    struct Caso {
        double alto_draw;
        double arbol, capas, entidades_daz, entidades_vistas;
    };
    // By hand: below a tree y tall come 760 to the layers, their 1500, 160
    // to the entities; the room is counted from the tree's top (540).
    // 7200: the entities whole leave no room, so the tree takes its five
    // rows (2310), the layers their least, the entities the rest (7200 -
    // 4730). 12000: the entities whole leave 12000 - 540 - 2420 - 4790 =
    // 4250 for the tree, the layers take what is left above them. 20000: the
    // tree takes all it asks. 4000: no room for five rows; the tree stays
    // as asked, the layers at their least (not as asked, which pushed the
    // entities below the panel), the entities show their header.
    const Caso casos[] = {{7200, 2310, 1500, 2310 + 760 + 1500 + 160, 7200 - 4730},
                          {12000, 4250, 12000 - 160 - 4790 - (4250 + 760), 12000 - 4790, 4790},
                          {20000, 9330, 20000 - 160 - 4790 - (9330 + 760), 20000 - 4790, 4790},
                          {4000, 1500, 1500, 1500 + 760 + 1500 + 160, 360}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.alto_draw);
        Panel_Lateral p;
        p.Alto_draw = c.alto_draw;
        p.Lateral_Parte_Pliega(3, false, 0);
        float y = 1500, y2 = 1500 + 760 + 3000;
        p.SizeControlsV(y);
        p.SizeControls2(y2);
        p.Alto_Filas_Arbol = 31 * 270 + 600;
        p.Alto_Pocas_Filas_Arbol = 5 * 270 + 600;
        p.Arbol_Ajusta();
        EXPECT_EQ(p.FraArbol.height, c.arbol);
        EXPECT_EQ(p.FraCapas.height, c.capas);
        EXPECT_EQ(p.FraEnti.daz, c.entidades_daz);
        EXPECT_EQ(p.Alto_Entidades_Visto(), c.entidades_vistas);
    }
    {
        // 5000: the entities at their least (1500) leave the tree 540, at
        // their header 1680; the tree asked at 1000 takes its first two rows
        // (1140 and its 360 header), the layers their least, the entities
        // the rest (5000 - 3920) and scroll.
        Panel_Lateral p;
        p.Alto_draw = 5000;
        p.Lateral_Parte_Pliega(3, false, 0);
        float y = 1000, y2 = 1000 + 760 + 3000;
        p.SizeControlsV(y);
        p.SizeControls2(y2);
        p.Alto_Filas_Arbol = 31 * 270 + 600;
        p.Alto_Pocas_Filas_Arbol = 5 * 270 + 600;
        p.Alto_Dos_Filas_Arbol = 2 * 270 + 600;
        p.Arbol_Ajusta();
        EXPECT_EQ(p.FraArbol.height, 1500);
        EXPECT_EQ(p.FraCapas.height, 1500);
        EXPECT_EQ(p.FraEnti.daz, 1500 + 760 + 1500 + 160);
        EXPECT_EQ(p.Alto_Entidades_Visto(), 5000 - 3920);
    }
    {
        // A tree of two rows (1140 with its header) keeps its 1500 in 20000;
        // the layers fill the room above the entities whole.
        Panel_Lateral p;
        p.Alto_draw = 20000;
        p.Lateral_Parte_Pliega(3, false, 0);
        float y = 1500, y2 = 1500 + 760 + 3000;
        p.SizeControlsV(y);
        p.SizeControls2(y2);
        p.Alto_Filas_Arbol = p.Alto_Pocas_Filas_Arbol = 2 * 270 + 240;
        p.Arbol_Ajusta();
        EXPECT_EQ(p.FraArbol.height, 1500);
        EXPECT_EQ(p.FraCapas.height, 20000 - 160 - 4790 - (1500 + 760));
        EXPECT_EQ(p.FraEnti.daz, 20000 - 4790);
    }
    // The tree's bar dropped low in 7200 leaves the entity part its least
    // (1500) below the layers at theirs.
    Panel_Lateral p;
    p.Alto_draw = 7200;
    p.Lateral_Parte_Pliega(3, false, 0);
    float y = 1500, y2 = 1500 + 760 + 1500;
    p.SizeControlsV(y);
    p.SizeControls2(y2);
    p.Separa_Abajo(0);
    p.Separa_Mueve(0, 0, 5000);
    p.Separa_Arriba(0);
    EXPECT_EQ(p.FraArbol.height, 7200 - 1500 - 160 - 1500 - 760);
    EXPECT_EQ(p.FraEnti.daz, 7200 - 1500);
    EXPECT_EQ(p.Alto_Entidades_Visto(), 1500);
}
