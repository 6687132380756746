#pragma once
// The busy state of long processes: the one protocol every long loop of the
// program follows on the user-interface thread (Inicia, a Pregunta_Abortar per
// step, Finaliza also on the error path). Qt-free; the main window shows it
// through Ventana_Proceso, installed once at start-up.
#include <cstdint>
#include <string>

// Empty when no process runs (or after the user chose to abort), "Activado"
// while one runs, "Pausado" after Esc until the next step asks.
extern std::string Estado_Proceso;
// -1 from Inicia to Finaliza, else 0.
extern std::int16_t En_Proceso;

namespace vlm {

// What the busy state asks of the main window (F_vlm). Every call defaults to
// doing nothing, so processes run headless.
class Ventana_Proceso {
public:
    virtual ~Ventana_Proceso() = default;
    virtual void Etiqueta(int /*i*/, const std::string& /*texto*/) {}  // LabXYZ(i) of the status strip
    // ProgressBar1: Left 0, Visible, Value 0.
    virtual void Barra(bool /*visible*/) {}
    // Mouse pointer: of the main window (pantalla false) or screen-wide; 0
    // default, 11 hourglass.
    virtual void Puntero(bool /*pantalla*/, int /*forma*/) {}
    // mn_Raton1, fraLateral, CooBarH1, CooBarV1, FraArbol, Menu011.Bloquear1,
    // Area_Dibujo enabled; Frame2(1) and FraBot shown; FraInf hidden always.
    virtual void Controles_Activos(bool /*activos*/) {}
    // labInforma emptied and hidden, imgIcon hidden, timerInf stopped, FraInf hidden.
    virtual void Informacion_Oculta() {}
};

// Installs w (not owned; nullptr: none) and returns the previous one.
Ventana_Proceso* set_ventana_proceso(Ventana_Proceso* w);

// Installs the long-process service (servicio_proceso) over this module and
// Orden_Anula into the command service; keeps the message pump already
// installed, wrapped so the busy state knows when a loop is pumping.
void Instala_Proceso();
// Back to start: no process, "Termina" read again from the settings at its
// next use, no window (tests).
void Proceso_Reinicia();

// True while a loop is on the stack below the current event: busy, and inside
// a message pump or the abort question that the loop called.
bool Bucle_En_Curso();

// Lets pending messages through once (the installed pump), counted so that
// Bucle_En_Curso knows a loop is below.
void Bombea_Mensajes();

// The Esc key of the main window during a process. The first Esc pauses
// ("Activado" to "Pausado"): the next step asks. A second Esc before that
// step raises the stop request: the next step stops without asking. True
// when the key was taken by the busy state.
bool Proceso_Esc();

// The step counter of the last Pregunta_Abortar (" 3 de 10"), the text
// LabXYZ(1) shows from the next message pump or abort question on.
std::string Contador_Proceso();

// The stop request ("Termina" of "Velmora Proceso"), kept in memory and
// written to the settings only when it changes.
bool Termina_Pedido();
void Termina_Pon(bool termina);

}  // namespace vlm

// The protocol (names as every caller uses them).
void Inicia(const std::string& caption, bool cancela_orden);
void Finaliza();
// True tells the caller to stop at once. Updates the step counter always
// (shown at the next pump).
bool Pregunta_Abortar(const std::string& titulo, std::int32_t i, std::int32_t n, bool preguntar);
void Inicia_Barra_Progreso(bool visible);
void Menu_Desactiva(bool activos);
// Milliseconds of a monotonic clock (signed 32-bit wraps like the tick count;
// take differences with T_Tiempo_Desde).
std::int32_t T_Tiempo();
// Milliseconds elapsed since a T_Tiempo value, safe across the wrap.
std::int64_t T_Tiempo_Desde(std::int32_t antes);
