#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/commands/motor/despacho.h"
#include "app/commands/motor/teclas_orden.h"
#include "app/commands/motor/raton_dibujo.h"
#include "app/render/estado_planta.h"
#include "common/registro.h"
#include "app/commands/motor/tests/motor_comun.h"

using namespace vlm;
using namespace vlm::ordenes;

namespace {

struct Teclas : ::testing::Test {
    test::Motor_Mundo mundo;
    std::vector<std::string> log;
    void SetUp() override {
        test::Motor_Mundo::pon_puntos(3);
        Instala_Motor_Ordenes();
        auto& f = fachada();
        f.Dibuja_Entidades = [this] { log.push_back("dibuja"); };
        f.Clo_Peralte_Haz = [this](std::int32_t a, std::int16_t b, double c, double d, std::int32_t e,
                                   std::int32_t g) {
            log.push_back("peralte " + std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(int(c)) +
                          " " + std::to_string(int(d)) + " " + std::to_string(e) + " " + std::to_string(g));
        };
        f.E57 = [this] { log.push_back("e57"); };
        f.Ventana_Oculta = [this] { log.push_back("sin ventana"); };
        f.Barra_Polcrea = [this](bool v) { log.push_back(v ? "barra" : "sin barra"); };
        f.Punto_Informa = [this](std::int32_t p, std::int32_t n) {
            log.push_back("punto " + std::to_string(p) + "/" + std::to_string(n));
        };
        f.Sel_elimina = [this](int p, int l, int t, int r, int u) {
            log.push_back("elimina " + std::to_string(p) + std::to_string(l) + std::to_string(t) +
                          std::to_string(r) + std::to_string(u));
        };
    }
    // The key as the window sends it; the key code after the call.
    std::int16_t pulsa(int codigo, int mayus = 0) {
        std::int16_t k = static_cast<std::int16_t>(codigo), s = static_cast<std::int16_t>(mayus);
        Form_KeyDown(k, s);
        ultimo_mayus = s;
        return k;
    }
    std::int16_t ultimo_mayus = 0;
};

TEST(NumeroTecla, CtrlSoloMultiplicaPorCien) {
    struct {
        int codigo, mayus, numero;
    } casos[] = {{65, 0, 65}, {65, 2, 6500}, {65, 1, 65}, {65, 4, 65}, {123, 2, 12300}, {81, 2, 8100}, {98, 3, 98}};
    for (auto c : casos) EXPECT_EQ(Numero_Tecla(c.codigo, c.mayus), c.numero) << c.codigo << "/" << c.mayus;
}

TEST_F(Teclas, LasTeclasQueCambianDatosPasanPorElDespachador) {
    struct Caso {
        int codigo, mayus;
        const char* orden;
        const char* efecto;
    } casos[] = {
        {65, 0, "5141", "peralte -1 -1 6 6 0 0"},
        {68, 4, "5141", "peralte -1 -1 6 6 0 0"},  // Alt+D: key 68
        {90, 0, "5142", "peralte 0 0 6 6 0 0"},
        {81, 0, "1428", "e57"},
    };
    // Their subsystems are not in the program: the keys do nothing, log
    // nothing and take no undo level.
    for (const Caso& c : casos) {
        log.clear();
        interaccion().Orden_Ultima = "x";
        const std::int32_t niveles = Estado_Proyecto.Nivel_Deshacer;
        pulsa(c.codigo, c.mayus);
        EXPECT_EQ(interaccion().Orden_Ultima, "x") << c.orden;
        EXPECT_TRUE(log.empty()) << c.orden;
        EXPECT_EQ(Estado_Proyecto.Nivel_Deshacer, niveles) << c.orden;
    }
    // Once a subsystem registers its branch the key runs it with an undo level.
    Registra_Rama("5141", [] { fachada().Clo_Peralte_Haz(-1, -1, 6, 6, 0, 0); }, Modifica::Si);
    Registra_Rama("5142", [] { fachada().Clo_Peralte_Haz(0, 0, 6, 6, 0, 0); }, Modifica::Si);
    Registra_Rama("1428", [] { fachada().E57(); }, Modifica::Si);
    for (const Caso& c : casos) {
        log.clear();
        // Work done since the last level, so the command's level is one of its own.
        test::Motor_Mundo::pon_puntos(Dibujo_Actual.Pt.nPtos + 1);
        const std::int32_t niveles = Estado_Proyecto.Nivel_Deshacer;
        EXPECT_EQ(pulsa(c.codigo, c.mayus), 0);
        EXPECT_EQ(interaccion().Orden_Ultima, c.orden);
        EXPECT_EQ(log, (std::vector<std::string>{c.efecto}));
        EXPECT_EQ(Estado_Proyecto.Nivel_Deshacer, niveles + 1) << c.orden;  // with an undo level
    }
}

TEST_F(Teclas, ErrorForzadoSoloEnDepuracion) {
    pulsa(81, 2);
#ifndef NDEBUG
    ASSERT_EQ(mundo.errores.size(), 1u);
    EXPECT_EQ(mundo.errores[0], "Form_KeyDown en 0 key=8100 - Error nº 11: Division by zero");
#else
    EXPECT_TRUE(mundo.errores.empty());
#endif
}

TEST_F(Teclas, DesplazamientosYTeclasFijas) {
    auto& z = Dibujo_Actual.Zm;
    pulsa(33);  // Page Up: K = 800 / 8 = 100 pixels
    EXPECT_DOUBLE_EQ(z.oY, 2000 - 20);
    pulsa(34);
    EXPECT_DOUBLE_EQ(z.oY, 2000);
    pulsa(100, 3);  // keypad 4 with Shift and Ctrl: a third of K
    EXPECT_DOUBLE_EQ(z.Ox, 1000 - 3.3);
    pulsa(102);
    EXPECT_DOUBLE_EQ(z.Ox, 1000 - 3.3 + 10);
    pulsa(75);
    EXPECT_DOUBLE_EQ(z.oY, 2001);
    const std::int32_t niveles = Estado_Proyecto.Nivel_Deshacer;
    Registra_Rama("9352", [] {}, Modifica::Si);
    pulsa(98);  // keypad 2: a pan command, never an undo level
    EXPECT_EQ(interaccion().Orden_Ultima, "9352");
    EXPECT_EQ(Estado_Proyecto.Nivel_Deshacer, niveles);
    EXPECT_EQ(std::count(log.begin(), log.end(), "dibuja"), 5);
    // The modifier keys alone keep their code.
    EXPECT_EQ(pulsa(17, 2), 17);
}

TEST_F(Teclas, EspacioRepiteOEnfocaLaCaja) {
    std::vector<std::string> corridas;
    Registra_Rama("2111", [&] { corridas.push_back("2111"); }, Modifica::No);
    Orden_Ejecuta("2111");
    bool caja = false;
    int focos = 0;
    fachada().Caja_Visible = [&] { return caja; };
    fachada().Caja_Foco = [&] { ++focos; };
    pulsa(32);
    caja = true;
    pulsa(32);
    EXPECT_EQ(corridas, (std::vector<std::string>{"2111", "2111"}));
    EXPECT_EQ(focos, 1);
}

TEST_F(Teclas, UnaHerramientaDeZoomSoloTerminaConLaTecla) {
    int borra = 0;
    Registra_Rama("1000", [&] { ++borra; }, Modifica::Si);
    Estado_Orden.Zoom_Modo = 2;
    EXPECT_EQ(pulsa(46), 46);
    EXPECT_EQ(ultimo_mayus, 15);
    EXPECT_EQ(borra, 0);
    pulsa(46);
    EXPECT_EQ(borra, 1);
    Estado_Orden.Desplaza.Zoom = VTrue;
    pulsa(27);
    EXPECT_EQ(ultimo_mayus, 15);
    EXPECT_FALSE(Estado_Orden.Desplaza.Zoom);
}

TEST_F(Teclas, EscEnSuOrden) {
    auto& st = interaccion();
    st.Orden_Actual = "Pto_1";
    // A redraw runs: only asked to stop.
    st.Dibujando = true;
    pulsa(27);
    EXPECT_TRUE(st.Dibujo_Abortar);
    EXPECT_FALSE(st.Dibujando);
    EXPECT_EQ(st.Orden_Actual, "Pto_1");
    EXPECT_EQ(R_Lee_un_dato_en_Win("Velmora", "Control", "Abortarlo", std::string_view("")), "Si");
    // A full redraw of the plan below the key (its events let through):
    // only asked to stop; no command cancelled, no redraw started under it.
    auto& planta = vlm::render::Estado_Planta;
    planta.Redibujos_En_Curso = 1;
    planta.Dibujo_Abortar = false;
    log.clear();
    pulsa(27);
    EXPECT_TRUE(planta.Dibujo_Abortar);
    EXPECT_EQ(st.Orden_Actual, "Pto_1");
    EXPECT_TRUE(log.empty());
    planta.Redibujos_En_Curso = 0;
    planta.Dibujo_Abortar = false;
    // A command's own redraw is never stopped: a long process below takes
    // the key (paused), a command that changes the drawing spends it, one
    // that changes nothing (a view command) has its redraw stopped. None
    // cancels the interactive command or draws under the running redraw.
    struct Caso {
        const char* nombre;
        bool proceso;
        Modifica modifica;
        bool parado;
        const char* estado;
    };
    for (const Caso c : {Caso{"a process that changes the drawing", true, Modifica::Si, false, "Pausado"},
                         Caso{"a process that changes nothing", true, Modifica::No, false, "Pausado"},
                         Caso{"a command that changes the drawing", false, Modifica::Si, false, ""},
                         Caso{"a view command", false, Modifica::No, true, ""}}) {
        SCOPED_TRACE(c.nombre);
        bool visto = false, parado = false;
        std::string estado = "-";
        Registra_Rama("9990", [&] {
            if (c.proceso) Inicia("Trabajo", false);
            planta.Redibujos_En_Curso = 1;
            planta.Dibujo_Abortar = false;
            log.clear();
            pulsa(27);
            visto = true;
            parado = planta.Dibujo_Abortar;
            estado = Estado_Proceso;
            EXPECT_TRUE(log.empty());
            planta.Redibujos_En_Curso = 0;
            planta.Dibujo_Abortar = false;
            if (c.proceso) Finaliza();
        }, c.modifica);
        Orden_Ejecuta("9990");
        EXPECT_TRUE(visto);
        EXPECT_EQ(parado, c.parado);
        EXPECT_EQ(estado, c.estado);
        EXPECT_EQ(st.Orden_Actual, "Pto_1");
    }
    // A window selection's first corner: only dropped.
    st.Dibujo_Abortar = false;
    st.Ventana_Pendiente = true;
    pulsa(27);
    EXPECT_FALSE(st.Ventana_Pendiente);
    EXPECT_EQ(st.Orden_Actual, "Pto_1");
    EXPECT_NE(std::find(log.begin(), log.end(), "sin ventana"), log.end());
    // A long process: paused, then cancelled with a redraw.
    Inicia("Trabajo", false);
    pulsa(27);
    EXPECT_EQ(Estado_Proceso, "Pausado");
    EXPECT_EQ(st.Orden_Actual, "Pto_1");
    log.clear();
    pulsa(27);
    EXPECT_EQ(st.Orden_Actual, "");
    EXPECT_EQ(log, (std::vector<std::string>{"dibuja"}));
    // Point creation: the toolbar closes, the command ends.
    st.Crear_Puntos = true;
    st.Orden_Actual = "Poli";
    log.clear();
    pulsa(27);
    EXPECT_FALSE(st.Crear_Puntos);
    EXPECT_EQ(st.Orden_Actual, "");
    EXPECT_EQ(log, (std::vector<std::string>{"sin barra", "dibuja"}));
}

TEST_F(Teclas, EscReiniciaYTerminaLasOrdenesQueLoPiden) {
    auto& st = interaccion();
    // "BorraTriUno" starts again (its check speaks), then Esc ends it.
    st.Orden_Ultima = "2650";
    st.Orden_Actual = "BorraTriUno";
    pulsa(27);
    ASSERT_EQ(mundo.dlg.cajas.llamadas.size(), 1u);
    EXPECT_EQ(mundo.dlg.cajas.llamadas[0].prompt, "No hay MDT creado");
    EXPECT_EQ(st.Orden_Actual, "");
    // A block read from a file: its temporary drawing is dropped.
    int quitados = 0, arboles = 0;
    fachada().Dibujo_Ultimo_Quita = [&] { ++quitados; };
    fachada().Arbol_de_Trabajo = [&] { ++arboles; };
    Dibujos.N = 2;
    st.Bloque_De_Fichero = true;
    st.Orden_Actual = "InsertaBloque";
    pulsa(27);
    EXPECT_EQ(quitados, 1);
    EXPECT_EQ(arboles, 1);
    // A moved polyline goes back: the second point takes the first.
    std::vector<int> movidas;
    fachada().Pol_Mover_Haz = [&](int m) { movidas.push_back(m); };
    st.Orden_Actual = "Muevela_Poli";
    st.Dos_Puntos.X1 = 3;
    st.Dos_Puntos.X2 = 9;
    pulsa(27);
    EXPECT_EQ(movidas, (std::vector<int>{0}));
    EXPECT_EQ(st.Dos_Puntos.X2, 3);
}

TEST_F(Teclas, CandidatosConF5YF6) {
    auto& st = interaccion();
    st.Ptos_Cerca = {0, 11, 12, 13};
    st.Ptos_Cerca_N = 3;
    st.Ptos_Cerca_i = 3;
    pulsa(116);  // after the last comes the first
    pulsa(117);  // before the first comes the last
    pulsa(117);
    EXPECT_EQ(log, (std::vector<std::string>{"punto 11/3", "punto 13/3", "punto 12/3"}));
    st.Ptos_Cerca_N = 1;
    st.Ptos_Cerca_i = 1;
    log.clear();
    pulsa(116);  // one point: F5 does nothing for points, F6 shows it
    pulsa(117);
    EXPECT_EQ(log, (std::vector<std::string>{"punto 11/1"}));
}

TEST_F(Teclas, EntradasDelMenuContextual) {
    EXPECT_TRUE(Menu_Raton_Elige("mn_Sel_elimina_pun"));
    EXPECT_TRUE(Menu_Raton_Elige("mn_Sel_elimina"));
    EXPECT_FALSE(Menu_Raton_Elige("mn_copia_sel"));  // the selection panel's own
    EXPECT_EQ(log, (std::vector<std::string>{"elimina 10000", "dibuja", "elimina 11110", "dibuja"}));
    bool scroll = false;
    fachada().Auto_Scroll_Pon = [&](bool v) { scroll = v; };
    Menu_Raton_Elige("mn_Raton1_Scrool");
    EXPECT_TRUE(scroll);
    EXPECT_TRUE(Menu_Scroll_Marcado());
    Menu_Raton_Elige("mn_Raton1_Scrool");
    EXPECT_FALSE(scroll);
    Estado_Orden.Desplaza.ON = VTrue;  // a pan drag: always off
    Menu_Raton_Elige("mn_Raton1_Scrool");
    EXPECT_FALSE(scroll);
}

}  // namespace
