/*
 * Drives the busy state and the command cancel through a fake window, a progress bar kept in
 * memory and a scripted message box. A busy state runs from Inicia through Pregunta_Abortar calls
 * to Finaliza; Esc presses reach a loop through the message pump, which runs whatever the test has
 * queued in en_bombeo. The outcome is read from the globals Estado_Proceso and En_Proceso, the
 * stored "Termina" setting and the window's log. Later tests cover Orden_Anula in zoom mode, in
 * hand mode and during a loop, and readers that hold the pump back.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/core/model/estado.h"
#include "app/core/model/interaccion.h"
#include "app/core/servicios/retencion_mensajes.h"
#include "app/core/servicios/servicios.h"
#include "app/services/anula.h"
#include "app/services/proceso.h"
#include "common/registro.h"
#include "libs/Vlm4_Sis/servicio_guionado.h"
#include "platform/progress/progreso.h"
#include "platform/settings/settings.h"
#include "vlm_test/support.h"

using namespace vlm;
namespace resp = vlm::platform::resp;

namespace {

// The main window as the busy state and the cancel see it: every call logged.
struct Ventana_Falsa : Ventana_Proceso, Ventana_Orden {
    std::vector<std::string> log;
    std::string etiquetas[4];
    bool activos = true;
    // Kept out of the log, so tests can compare the whole log without label changes in it. i must
    // be 0..3; it is not checked.
    void Etiqueta(int i, const std::string& t) override { etiquetas[i] = t; }
    void Controles_Activos(bool a) override {
        activos = a;
        log.push_back(a ? "activa" : "bloquea");
    }
    void Puntero_Area(std::int32_t p) override { log.push_back("area " + std::to_string(p)); }
    void Pan_Termina(std::int32_t cur) override { log.push_back("pan " + std::to_string(cur)); }
    void Cruz(bool v) override { log.push_back(v ? "cruz" : "sin cruz"); }
    void Cajas_Tecleo_Oculta() override { log.push_back("cajas"); }
};

struct Mundo : ::testing::Test {
    test::FreshProfile perfil;
    Servicio_Guionado dlg;
    Servicio_Guionado::Instala inst{dlg};
    platform::BarraProgresoMemoria barra;
    // Swaps in the memory bar and keeps the previous one for the destructor to put back. barra has
    // to be declared first, as its address is used here.
    platform::BarraProgreso* barra_previa = platform::set_barra_progreso(&barra);
    Ventana_Falsa w;
    // What a key press does while the loop pumps (the main window's Esc).
    std::vector<std::function<void()>> en_bombeo;

    Mundo() {
        Servicios_Reinicia();
        Estado_Reinicia();
        Proceso_Reinicia();
        Orden_Reinicia();
        servicio_proceso().Atiende_Mensajes = [this] {
            // The queue is emptied before anything runs: a function that queues more work then
            // adds to a fresh vector instead of the one being walked, and that work waits for the
            // next pump.
            auto f = std::move(en_bombeo);
            en_bombeo.clear();
            for (auto& g : f) g();
        };
        Instala_Proceso();
        set_ventana_proceso(&w);
        set_ventana_orden(&w);
    }
    ~Mundo() override {
        platform::set_barra_progreso(barra_previa);
        Proceso_Reinicia();
        Orden_Reinicia();
        Servicios_Reinicia();
    }
    static void esc() {
        // The main window's Esc: the busy state first, else the cancel.
        if (!Proceso_Esc()) Orden_Anula(0);
    }
    // "?" comes back if nothing was stored, which tells a setting never written from a stored "0".
    static std::string termina() { return R_Lee_un_dato_en_Win("Velmora", "Proceso", "Termina", "?"); }
};

// para is the expected return of Pregunta_Abortar; estado and termina are the process state and
// the stored setting right after it, before Finaliza.
struct Caso {
    const char* nombre;
    int escs;          // Esc presses during the loop's pump before the step
    bool preguntar;
    int respuesta;     // scripted answer, 0 none expected
    bool para;
    const char* estado;
    const char* termina;
};

TEST_F(Mundo, TransicionesDelEstadoDeProceso) {
    const Caso casos[] = {
        {"sin Esc", 0, true, 0, false, "Activado", "0"},
        {"Esc y Sí", 1, true, resp::Yes, true, "", "1"},
        {"Esc y No", 1, true, resp::No, false, "Activado", "0"},
        {"Esc y Cancelar", 1, true, resp::Cancel, false, "Activado", "0"},
        {"Esc sin preguntar", 1, false, 0, true, "Pausado", "0"},
        // The second Esc raises the stop request: no question, and the busy
        // state stays for the loop to end with Finaliza.
        {"doble Esc", 2, true, 0, true, "Pausado", "0"},
        {"doble Esc sin preguntar", 2, false, 0, true, "Pausado", "0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        dlg.cajas.llamadas.clear();
        Inicia("Calculando", false);
        EXPECT_EQ(Estado_Proceso, "Activado");
        EXPECT_EQ(En_Proceso, -1);
        EXPECT_EQ(w.etiquetas[0], "Calculando");
        EXPECT_FALSE(w.activos);
        EXPECT_TRUE(barra.Visible());
        for (int k = 0; k < c.escs; ++k) en_bombeo.push_back(esc);
        servicio_proceso().Atiende_Mensajes();  // the loop's own pump
        if (c.respuesta) dlg.cajas.respuestas.push_back(c.respuesta);
        EXPECT_EQ(Pregunta_Abortar("Triangular", 3, 10, c.preguntar), c.para);
        EXPECT_EQ(Contador_Proceso(), " 3 de 10");
        if (c.respuesta) { EXPECT_EQ(w.etiquetas[1], " 3 de 10") << "shown before the question"; }
        EXPECT_EQ(Estado_Proceso, c.estado);
        EXPECT_EQ(termina(), c.termina);
        EXPECT_EQ(En_Proceso, -1) << "the loop's busy state is never ended under it";
        EXPECT_FALSE(w.activos);
        ASSERT_EQ(dlg.cajas.llamadas.size(), c.respuesta ? 1u : 0u);
        if (c.respuesta) {
            EXPECT_EQ(dlg.cajas.llamadas[0].prompt, "¿Quieres abortar el proceso en curso  3 de 10 ?");
            EXPECT_EQ(dlg.cajas.llamadas[0].title, "Triangular");
            EXPECT_EQ(dlg.cajas.llamadas[0].style, 3 + 16);
        }
        Finaliza();
        EXPECT_EQ(Estado_Proceso, "");
        EXPECT_EQ(En_Proceso, 0);
        EXPECT_TRUE(w.activos);
        EXPECT_FALSE(barra.Visible());
        EXPECT_EQ(termina(), c.termina) << "Finaliza leaves Termina alone";
    }
}

TEST_F(Mundo, TrasUnSiLosBuclesExterioresTambienParan) {
    Inicia("Fase", false);
    Estado_Proceso = "Pausado";
    // Two answers for four calls: Yes goes to the first and No to the third. The second returns
    // true on the stop request the Yes left, and the fourth finds neither a pause nor a request,
    // so it asks nothing.
    dlg.cajas.respuestas = {resp::Yes, resp::No};
    EXPECT_TRUE(Pregunta_Abortar("t", 1, 5, true));
    EXPECT_TRUE(Pregunta_Abortar("t", 1, 2, false)) << "outer loop without a question unwinds";
    EXPECT_FALSE(Pregunta_Abortar("t", 1, 2, true)) << "outer loop asks again; No goes on";
    EXPECT_EQ(Estado_Proceso, "Activado");
    EXPECT_EQ(termina(), "0");
    Finaliza();
    // Idle, Termina 0: no question, counter still shown (negative without blank).
    EXPECT_FALSE(Pregunta_Abortar("t", -1, 7, true));
    EXPECT_EQ(Contador_Proceso(), "-1 de 7");
    servicio_proceso().Atiende_Mensajes();
    EXPECT_EQ(w.etiquetas[1], "-1 de 7") << "the label follows at the next pump";
    EXPECT_TRUE(dlg.cajas.llamadas.size() == 2);
}

TEST_F(Mundo, TerminaGuardadoSeLeeUnaVezYSeEscribeSoloAlCambiar) {
    // Written straight to the settings before this test has read Termina; the next call is the
    // first read and takes the 1 into memory. The "0" stored after it is therefore not seen.
    R_Grabar_un_dato_en_Win("Velmora", "Proceso", "Termina", std::string_view("1"));
    EXPECT_TRUE(Pregunta_Abortar("t", 1, 1, false));  // idle, stored stop request
    R_Grabar_un_dato_en_Win("Velmora", "Proceso", "Termina", std::string_view("0"));
    EXPECT_TRUE(Termina_Pedido()) << "kept in memory after the first read";
    Termina_Pon(false);
    EXPECT_EQ(termina(), "0");
    Inicia("x", false);
    EXPECT_FALSE(Termina_Pedido());
    Finaliza();
    // Another writer's 1 is put back to 0 as a busy state starts; a stored
    // 0 is left as it is, the settings file not written again.
    const auto fichero = platform::settings_file("Velmora");
    // Inode and modification time together reveal a write: a file replaced by a new one changes
    // the inode, one rewritten in place changes the time.
    const auto escrito = [&] {
        struct stat st {};
        EXPECT_EQ(::stat(fichero.c_str(), &st), 0);
        return std::pair(st.st_ino, st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec);
    };
    // Memory already holds false here, from Termina_Pon(false), so Inicia has to look at the
    // stored value; going by memory alone, it would leave this 1 in place.
    R_Grabar_un_dato_en_Win("Velmora", "Proceso", "Termina", std::string_view("1"));
    const auto antes = escrito();
    Inicia("y", false);
    EXPECT_EQ(termina(), "0");
    EXPECT_NE(escrito(), antes);
    Finaliza();
    const auto con_cero = escrito();
    Inicia("z", false);
    EXPECT_EQ(escrito(), con_cero);
    EXPECT_EQ(termina(), "0");
}

TEST_F(Mundo, SinBucleDebajoLaCancelacionTerminaElEstadoOcupado) {
    // A process that returned without Finaliza: Esc twice from the idle
    // event loop is the way out, as before.
    Inicia("Olvidado", false);
    // Called directly, not from a pump, so no loop is there to see a stop request and call
    // Finaliza. The second press then ends the busy state itself, where in the double Esc cases
    // above it stays "Pausado".
    esc();
    EXPECT_EQ(Estado_Proceso, "Pausado");
    esc();
    EXPECT_EQ(Estado_Proceso, "");
    EXPECT_EQ(En_Proceso, 0);
    EXPECT_TRUE(w.activos);
    EXPECT_FALSE(barra.Visible());
}

TEST_F(Mundo, IniciaConCancelacionAnulaLaOrdenPrimero) {
    Estado_Orden.Orden_Nombre = "Polilinea";
    // True asks for the running command to be cancelled first. The state afterwards is "Activado",
    // so that cancel must not undo the busy state being started.
    Inicia("Proceso", true);
    EXPECT_EQ(Estado_Orden.Orden_Nombre, "");
    EXPECT_EQ(Estado_Proceso, "Activado");
    EXPECT_EQ(En_Proceso, -1);
}

TEST_F(Mundo, FinalizaSinIniciaSoloDesbloquea) {
    Finaliza();
    EXPECT_EQ(En_Proceso, 0);
    EXPECT_TRUE(w.activos);
    EXPECT_EQ(termina(), "?");
}

TEST_F(Mundo, ElAutoguardadoEsperaMientrasHayBarraOProceso) {
    auto& ocupado = servicio_proceso().Pregunta_Ocupado;
    EXPECT_FALSE(ocupado());
    barra.set_Visible(true);
    EXPECT_TRUE(ocupado());
    barra.set_Visible(false);
    // Inicia shows the bar as well, so both signs of being busy are on here. The state is left
    // running for ~Mundo to reset.
    Inicia("x", false);
    EXPECT_TRUE(ocupado());
}

TEST_F(Mundo, AnulaEnModoZoomSoloTerminaElModo) {
    Estado_Orden.Zoom_Modo = 2;
    Estado_Orden.Zoom_Cursor = 99;
    Estado_Orden.Orden_Nombre = "Mueve";
    bool captura = true;
    servicio_ordenes().Dxf_Captura_Termina = [&] { captura = false; };
    Dibujo_Bloque.TeX.NoTex = 1;
    Dibujo_Bloque.TeX.TeX.ReDim(1);
    Dibujo_Actual.Sel_Pun.n = 1;
    Dibujo_Actual.Sel_Pun.L.ReDim(1);
    Dibujo_Actual.Sel_Pun.L[1] = 1;
    // The first cancel ends the mode and gives the area the pointer from Zoom_Cursor, 99, while
    // command and selection stay. It takes the second call to drop those.
    Orden_Anula(0);
    EXPECT_EQ(Estado_Orden.Zoom_Modo, 0);
    EXPECT_FALSE(captura) << "phase 1 always runs";
    EXPECT_EQ(Dibujo_Bloque.TeX.NoTex, 0);
    EXPECT_FALSE(Dibujo_Bloque.TeX.TeX.dimensioned());
    EXPECT_EQ(Estado_Orden.Orden_Nombre, "Mueve");
    EXPECT_EQ(Dibujo_Actual.Sel_Pun.n, 1);
    EXPECT_EQ(w.log, (std::vector<std::string>{"area 99"}));
    Orden_Anula(0);
    EXPECT_EQ(Estado_Orden.Orden_Nombre, "");
    EXPECT_EQ(Dibujo_Actual.Sel_Pun.n, 0);
    EXPECT_EQ(Estado_Orden.Dos_Puntos.Rd, VTrue);
    EXPECT_EQ(Estado_Orden.Pto_Cerno.NuA, -1);
}

TEST_F(Mundo, AnulaEnModoManoDevuelveElAreaYNoSigue) {
    Estado_Orden.Desplaza.Zoom = VTrue;
    Estado_Orden.Desplaza.ON = VTrue;
    Estado_Orden.Desplaza.cur = 7;
    Estado_Orden.Orden_Nombre = "Pan";
    Insercion.X = 5;
    // The saved pointer, 7, goes back through Pan_Termina and the cancel stops there, so the
    // command name and Insercion are untouched.
    Orden_Anula(0);
    EXPECT_EQ(w.log, (std::vector<std::string>{"pan 7"}));
    EXPECT_EQ(Estado_Orden.Desplaza.Zoom, VFalse);
    EXPECT_EQ(Estado_Orden.Desplaza.ON, VFalse);
    EXPECT_EQ(Estado_Orden.Orden_Nombre, "Pan");
    EXPECT_EQ(Insercion.X, 5);
}

TEST_F(Mundo, AnulaCompletaConservaLaSeleccionYElCursor) {
    struct {
        // conserva is passed to Orden_Anula: -1 keeps the selected text, 0 empties the selection.
        // cursor decides whether the cross is shown again.
        std::int16_t conserva;
        bool cursor;
        std::int32_t sel;
        bool cruz;
    } casos[] = {{-1, true, 1, true}, {0, false, 0, false}};
    for (auto& c : casos) {
        w.log.clear();
        Cursor_Activado = c.cursor;
        Dibujo_Actual.Sel_Tex.n = 1;
        Dibujo_Actual.Sel_Tex.L.ReDim(1);
        Insercion.X = 3;
        Insercion.Y = 4;
        Marcas_Limpieza.clear();
        Orden_Anula(c.conserva);
        EXPECT_EQ(Dibujo_Actual.Sel_Tex.n, c.sel);
        EXPECT_EQ(std::count(w.log.begin(), w.log.end(), "cruz"), c.cruz ? 1 : 0);
        EXPECT_EQ(Insercion.X, 0);
        EXPECT_EQ(Insercion.Y, 0);
        EXPECT_EQ(Marcas_Limpieza.substr(4, 2), "00") << "an empty mask is brought to 8 zeros first";
        EXPECT_EQ(Marcas_Limpieza.size(), 8u);
        EXPECT_TRUE(w.activos);
    }
}

TEST_F(Mundo, AnulaDuranteUnBucleNoLoDesbloquea) {
    Inicia("Importando", false);
    Estado_Orden.Orden_Nombre = "Distancia";
    // Unlike the second direct Esc above, this cancel runs from a loop's pump: it drops the
    // command but leaves the state, the disabled controls and the bar for the loop's own Finaliza.
    en_bombeo.push_back([] { Orden_Anula(0); });  // a command started while the loop pumps
    servicio_proceso().Atiende_Mensajes();
    EXPECT_EQ(Estado_Orden.Orden_Nombre, "");
    EXPECT_EQ(Estado_Proceso, "Activado");
    EXPECT_EQ(En_Proceso, -1);
    EXPECT_FALSE(w.activos);
    EXPECT_TRUE(barra.Visible());
}

TEST_F(Mundo, UnaRetencionDetieneElBombeoHastaQueSuLectorAcaba) {
    // A reader beside the pumping thread holds the pump: no event goes
    // through until it is done, what waits on it runs before the first
    // event, and the pump is itself again once the reader was done or the
    // hold ended.
    std::vector<std::string> log;
    // Queues an event that logs its name, so one log shows the order of readers and events. The
    // event holds log by reference, so log has to outlive it.
    const auto evento = [&](const char* nombre) { en_bombeo.push_back([&log, nombre] { log.push_back(nombre); }); };
    bool hecho_a = false, hecho_b = false;
    {
        // The reader's function returns false while it still works and true once done. The hold
        // lasts as long as this object, to the end of the block.
        Retencion_Mensajes a([&] {
            log.push_back("a?");
            if (!hecho_a) return false;
            log.push_back("a hecho");
            return true;
        });
        evento("tecla");
        servicio_proceso().Atiende_Mensajes();
        // This is a second way into the pump, held back just the same: two calls give two "a?"
        // with the key still queued. Neither call waits for the reader to finish.
        Bombea_Mensajes();
        EXPECT_EQ(log, (std::vector<std::string>{"a?", "a?"})) << "the event waits";
        EXPECT_EQ(en_bombeo.size(), 1u);
        {
            Retencion_Mensajes b([&] {
                log.push_back("b?");
                return hecho_b;
            });
            // a is ready now, but b, the newer hold, is asked first and says no, so the pass stops
            // there without asking a.
            hecho_a = true;
            log.clear();
            servicio_proceso().Atiende_Mensajes();
            EXPECT_EQ(log, (std::vector<std::string>{"b?"})) << "held while one reader works";
            EXPECT_EQ(en_bombeo.size(), 1u);
            hecho_b = true;
            log.clear();
            // Both now say yes, newest first: b, then a, which logs its finish before "tecla" goes
            // through.
            servicio_proceso().Atiende_Mensajes();
            EXPECT_EQ(log, (std::vector<std::string>{"b?", "a?", "a hecho", "tecla"}));
            log.clear();
            evento("menú");
            servicio_proceso().Atiende_Mensajes();
            EXPECT_EQ(log, (std::vector<std::string>{"menú"})) << "a done reader is not asked again";
        }
        log.clear();
        evento("rueda");
        servicio_proceso().Atiende_Mensajes();
        EXPECT_EQ(log, (std::vector<std::string>{"rueda"}));
    }
    {
        // A hold that ends with its reader not done leaves nothing behind.
        Retencion_Mensajes c([] { return false; });
        evento("cierre");
        // Returns with "cierre" still queued; once the hold has ended, the next pump runs it.
        servicio_proceso().Atiende_Mensajes();
    }
    log.clear();
    servicio_proceso().Atiende_Mensajes();
    EXPECT_EQ(log, (std::vector<std::string>{"cierre"}));
}

}  // namespace
