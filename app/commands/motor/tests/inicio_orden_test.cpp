/*
 * Runs Iniciar from inside a dispatched command, then follows what the command leaves behind: a
 * refusal with its message, a pick mode, a free selection with a command waiting, or a step run at
 * once. The later tests cover leaving a command by the cancel menu, Orden_Anula, Cadena_Fin and
 * Orden_Termina. The fixture's services append words to `log`, and the tests compare those with
 * the shared state in interaccion(), Estado_Orden and Dibujo_Actual.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/commands/motor/despacho.h"
#include "app/commands/motor/inicio_orden.h"
#include "app/commands/motor/pasos_raton.h"
#include "app/commands/motor/raton_dibujo.h"
#include "libs/Vlm4_menuO1/menu_tabla.h"
#include "app/commands/motor/tests/motor_comun.h"

using namespace vlm;
using namespace vlm::ordenes;

namespace {

struct Inicio : ::testing::Test {
    test::Motor_Mundo mundo;
    std::vector<std::string> log;
    void SetUp() override {
        T_menu01 m;
        vlm::menu::Fallo f;
        ASSERT_TRUE(vlm::menu::Construye({"*     Puntos", "=2111 Mover punto;", "=3050 Unir polilíneas;",
                                          "=2240 Recortar;"},
                                         m, f));
        Menu_Etiquetas(m, false);
        auto& fa = fachada();
        fa.Cercano_Pon = [this] { log.push_back("modo punto"); };
        fa.Cursor_Pol_Pon = [this] { log.push_back("modo pol"); };
        fa.Cursor_Cruz_Pon = [this] { log.push_back("modo texto"); };
        fa.Seleccion_Inicia = [this] { log.push_back("seleccion libre"); };
        fa.Pista_Visible = [this](bool v) { log.push_back(v ? "pista" : "sin pista"); };
        fa.Dibuja_Entidades = [this] { log.push_back("dibuja"); };
        // Logs the cancel and then passes it on to the real Orden_Anula, so the engine state is
        // reset as well as the call noted. The flag becomes -1 or 0, the form the global function
        // takes.
        servicio_ordenes().Orden_Anula = [this](bool k) {
            log.push_back(k ? "anula -1" : "anula 0");
            ::Orden_Anula(k ? -1 : 0);
        };
    }
    // Iniciar as a branch calls it: after the dispatcher took the code.
    std::int16_t inicia(const char* codigo, const char* filtro, const char* nombre, const char* pick,
                        std::int16_t usa = 0) {
        // Returns the flag Iniciar sets: -1 when the command was refused, 0 when it may go on. The
        // branch refers to this call's local variables and stays registered after the return, so
        // the code must be registered again before it is dispatched again.
        std::int16_t cancelado = 0;
        Registra_Rama(codigo, [&] { Iniciar(filtro, nombre, pick, cancelado, usa, "1C", ""); }, Modifica::No);
        Orden_Ejecuta(codigo);
        return cancelado;
    }
    // Fills the selection list from index 1: n = 2 gives L[1] = 1 and L[2] = 2. It creates no
    // polylines, only the selection entries.
    static void selecciona_pols(int n) {
        auto& s = Dibujo_Actual.Sel_Pol;
        s.n = n;
        s.L.ReDim(n);
        for (int i = 1; i <= n; ++i) s.L[i] = i;
    }
};

TEST_F(Inicio, ComprobacionesYModos) {
    // The first code says what the drawing must contain, the pick code which mode starts. "Pun"
    // and "pun" show that case does not matter for these codes, and "PPM" is refused even with
    // three points because polylines and MDT are both absent.
    struct Caso {
        const char* filtro;
        const char* pick;
        int puntos;
        bool cancelado;
        const char* mensaje;  // "" none
        const char* modo;     // "" none
    } casos[] = {
        {"PUN", "PUN", 0, true, "No hay Puntos", ""},
        {"Pun", "pun", 3, false, "", "modo punto"},
        {"PPM", "", 3, true, "No hay polilineas,ni MDT", ""},
        {"POL", "POL", 3, true, "No hay polilineas", ""},
        {"", "", 0, false, "", ""},
        {"PUM", "TEX", 0, false, "", "modo texto"},
        {"", "BLQ", 0, false, "", "modo punto"},
    };
    for (const Caso& c : casos) {
        test::Motor_Mundo::pon_puntos(c.puntos);
        // Cleared for each row, since the command name left by an accepted row would make a later
        // refusal look accepted.
        interaccion().Orden_Actual.clear();
        log.clear();
        mundo.dlg.cajas.llamadas.clear();
        const std::int16_t r = inicia("2111", c.filtro, "MoverPunto", c.pick);
        EXPECT_EQ(r == -1, c.cancelado) << c.filtro << "/" << c.pick;
        EXPECT_EQ(interaccion().Orden_Actual, c.cancelado ? "" : "MoverPunto") << c.filtro;
        if (*c.mensaje) {
            ASSERT_EQ(mundo.dlg.cajas.llamadas.size(), 1u) << c.filtro;
            EXPECT_EQ(mundo.dlg.cajas.llamadas[0].prompt, c.mensaje);
            // The title is the hint the start just set.
            EXPECT_EQ(mundo.dlg.cajas.llamadas[0].title, "Señala un punto existente...     ");
        } else {
            EXPECT_TRUE(mundo.dlg.cajas.llamadas.empty()) << c.filtro;
        }
        // For a row without a mode this looks for an empty string, which no callback logs, so the
        // result is false as expected.
        const bool con_modo = std::find(log.begin(), log.end(), std::string(c.modo)) != log.end();
        EXPECT_EQ(con_modo, *c.modo != 0) << c.filtro << "/" << c.pick;
        // BLQ shares the "modo punto" callback with PUN; this flag is what tells the two picks
        // apart.
        EXPECT_EQ(interaccion().Pick_Bloques, std::string(c.pick) == "BLQ" && !c.cancelado);
    }
}

TEST_F(Inicio, SelFallidaGuardaLaOrdenPendiente) {
    // Points exist but nothing is selected, so the SEL check is what refuses the command.
    test::Motor_Mundo::pon_puntos(3);
    const std::int16_t r = inicia("3050", "SEL", "Unir_Pol", "SEL");
    EXPECT_EQ(r, -1);
    EXPECT_TRUE(interaccion().Seleccion_Libre);
    EXPECT_NE(std::find(log.begin(), log.end(), "seleccion libre"), log.end());
    // A pan by the keypad meanwhile replaces the last command.
    Registra_Rama("9352", [] {}, Modifica::No);
    Orden_Ejecuta("9352");
    EXPECT_EQ(interaccion().Orden_Ultima, "9352");
    // The user selects and ends with the right button: the refused command
    // runs again, not the pan.
    selecciona_pols(1);
    std::vector<std::string> corridas;
    // Replaces the branch that inicia registered. The recorder shows which code the right button
    // dispatches, without starting Iniciar a second time.
    Registra_Rama("3050", [&] { corridas.push_back("3050"); }, Modifica::No);
    Registra_Rama("9352", [&] { corridas.push_back("9352"); }, Modifica::No);
    Raton_Arriba(2, 0, 10, 10);
    EXPECT_EQ(corridas, (std::vector<std::string>{"3050"}));
    EXPECT_FALSE(interaccion().Seleccion_Libre);
}

TEST_F(Inicio, PolSobreLaSeleccionCorreEnSeguida) {
    test::Motor_Mundo::pon_puntos(3);
    selecciona_pols(2);
    std::vector<std::string> clics;
    // The step is registered before the command starts because Iniciar calls it directly: with -1
    // as the flag and two polylines selected, no mouse event is needed. The step sees button 1, as
    // with a real left click, and the command still in progress.
    Registra_Paso(Ruta::Un_Clic, "Unir_Pol", [&](Clic& c) {
        clics.push_back(interaccion().Orden_Actual + (Orden_En_Curso() ? " en curso" : ""));
        EXPECT_EQ(c.Button, 1);
    });
    const std::int16_t r = inicia("3050", "", "Unir_Pol", "POL", -1);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(clics, (std::vector<std::string>{"Unir_Pol en curso"}));
    EXPECT_EQ(interaccion().Orden_Actual, "");  // cancelled afterwards
    EXPECT_EQ(Dibujo_Actual.Sel_Pol.n, 2);     // the selection stays
    // Without the flag the command waits for a pick and keeps the selection.
    clics.clear();
    EXPECT_EQ(inicia("3050", "", "Unir_Pol", "POL", 0), 0);
    EXPECT_TRUE(clics.empty());
    EXPECT_EQ(interaccion().Orden_Actual, "Unir_Pol");
    EXPECT_EQ(Dibujo_Actual.Sel_Pol.n, 2);
    EXPECT_NE(std::find(log.begin(), log.end(), "modo pol"), log.end());
}

TEST_F(Inicio, CancelarDelMenuConZoomActivo) {
    // The zoom tool keeps the earlier pointer in Zoom_Cursor; leaving the tool must hand that same
    // 7 back to the drawing area.
    Estado_Orden.Zoom_Modo = 1;
    Estado_Orden.Zoom_Cursor = 7;
    std::vector<std::int32_t> punteros;
    fachada().Puntero_Area = [&](std::int32_t p) { punteros.push_back(p); };
    // Esc only leaves the click zoom tool: no cancel, no redraw.
    mn_Raton1_Cancelar_Click();
    EXPECT_EQ(Estado_Orden.Zoom_Modo, 0);
    EXPECT_EQ(punteros, (std::vector<std::int32_t>{7}));
    EXPECT_EQ(std::count(log.begin(), log.end(), "dibuja"), 0);
    // Pressed again it cancels and redraws.
    interaccion().Crear_Puntos = true;
    // Set only now, as a sign of a real cancel: the first press ended the zoom tool, so this one
    // reaches the reset.
    mn_Raton1_Cancelar_Click();
    EXPECT_FALSE(interaccion().Crear_Puntos);
    EXPECT_GE(std::count(log.begin(), log.end(), "dibuja"), 1);
}

TEST_F(Inicio, AnulaReiniciaElEstadoDelMotor) {
    auto& st = interaccion();
    // Gives the fields values other than their reset ones, so that the checks below can tell a
    // reset from a field that was never touched.
    auto pon = [&] {
        st.Orden_Actual = "Pto_1";
        st.Crear_Puntos = true;
        st.Dos_Puntos.ON = VTrue;
        st.Dos_Puntos.P1 = 7;
        st.Pol_Señalada = 4;
        st.Indicacion_Pendiente = "Indica segundo punto...";
        st.Pick_Bloques = true;
        st.Usa_Seleccion = true;
    };
    pon();
    // With the hand tool on, the first cancel clears the two pick flags but keeps the command and
    // its points. The state is not filled again before the second cancel, which therefore shows
    // what remained being cleared.
    Estado_Orden.Desplaza.Zoom = VTrue;  // the hand tool: only it ends
    ::Orden_Anula(0);
    EXPECT_EQ(st.Orden_Actual, "Pto_1");
    EXPECT_TRUE(st.Crear_Puntos);
    EXPECT_FALSE(st.Pick_Bloques);
    EXPECT_FALSE(st.Usa_Seleccion);
    ::Orden_Anula(0);
    EXPECT_EQ(st.Orden_Actual, "");
    EXPECT_FALSE(st.Crear_Puntos);
    EXPECT_EQ(st.Dos_Puntos.ON, VFalse);
    EXPECT_EQ(st.Dos_Puntos.P1, 0);
    // The reset is not a plain zero fill: Rd comes back as VTrue while ON and P1 return to false
    // and 0.
    EXPECT_EQ(st.Dos_Puntos.Rd, VTrue);
    EXPECT_EQ(st.Pol_Señalada, 0);
    EXPECT_EQ(st.Indicacion_Pendiente, "");
}

TEST_F(Inicio, FinalesDePaso) {
    auto& st = interaccion();
    st.Orden_Actual = "Circulo 3P";
    // The second point becomes the first of the next segment: (5, 6) with index 9 moves from X2,
    // Y2, p2 to X1, Y1, P1.
    st.Dos_Puntos.X2 = 5;
    st.Dos_Puntos.Y2 = 6;
    st.Dos_Puntos.p2 = 9;
    Estado_Orden.Dos_Puntos_En_Curso = true;
    Cadena_Fin();
    EXPECT_EQ(st.Dos_Puntos.X1, 5);
    EXPECT_EQ(st.Dos_Puntos.Y1, 6);
    EXPECT_EQ(st.Dos_Puntos.P1, 9);
    EXPECT_EQ(st.Orden_Actual, "");
    EXPECT_TRUE(Estado_Orden.Dos_Puntos_En_Curso);  // the input goes on from the last point
    // Cadena_Fin emptied the name, so it is set again to show that Orden_Termina clears it too.
    // The difference lies in Dos_Puntos_En_Curso, which only the second call turns off.
    st.Orden_Actual = "Circulo 3P";
    Orden_Termina();
    EXPECT_EQ(st.Orden_Actual, "");
    EXPECT_FALSE(Estado_Orden.Dos_Puntos_En_Curso);
}

}  // namespace
