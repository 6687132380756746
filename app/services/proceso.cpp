#include "app/services/proceso.h"

#include <charconv>
#include <chrono>

#include "app/core/servicios/retencion_mensajes.h"
#include "app/core/servicios/servicios.h"
#include "app/services/anula.h"
#include "common/errores.h"
#include "common/registro.h"
#include "platform/dialogs/dialogos.h"
#include "platform/progress/progreso.h"
#include "app/core/servicios/reinicio.h"

std::string Estado_Proceso;
std::int16_t En_Proceso = 0;

namespace vlm {
namespace {

Ventana_Proceso g_nula;
Ventana_Proceso* g_ventana = nullptr;
Ventana_Proceso& ventana() { return g_ventana ? *g_ventana : g_nula; }

// "Termina" in memory: -1 not read yet, else 0 or 1.
int g_termina = -1;
// A second Esc while paused: stop at the next step without asking.
bool g_parar_ya = false;
// Depth of pumps and abort questions running below the current event.
int g_bombeo = 0;
// The step counter of the last Pregunta_Abortar. Handed to the label only
// when the window can show it (at a pump or the question): formatting and
// setting a label at every one of 10^6 steps would cost more than the loop.
std::int32_t g_ci = 0, g_cn = 0;
bool g_contador_pendiente = false;
// The pump installed before this module wrapped it.
std::function<void()> g_bomba_previa;
bool g_envuelta = false;

struct Bombeando {
    Bombeando() { ++g_bombeo; }
    ~Bombeando() { --g_bombeo; }
};

// The classic Str of a whole number: one leading blank unless negative.
void str_de(std::string& s, std::int32_t v) {
    char buf[16];
    if (v >= 0) s += ' ';
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    s.append(buf, r.ptr);
}

std::string contador(std::int32_t i, std::int32_t n) {
    std::string s;
    s.reserve(24);
    str_de(s, i);
    s += " de";
    str_de(s, n);
    return s;
}

void muestra_contador() {
    if (!g_contador_pendiente) return;
    g_contador_pendiente = false;
    ventana().Etiqueta(1, contador(g_ci, g_cn));
}

}  // namespace

std::string Contador_Proceso() { return contador(g_ci, g_cn); }

Ventana_Proceso* set_ventana_proceso(Ventana_Proceso* w) {
    Ventana_Proceso* previa = g_ventana;
    g_ventana = w;
    return previa;
}

bool Termina_Pedido() {
    if (g_termina < 0) g_termina = S_Val(R_Lee_un_dato_en_Win("Velmora", "Proceso", "Termina", "0")) != 0 ? 1 : 0;
    return g_termina != 0;
}

void Termina_Pon(bool termina) {
    const int v = termina ? 1 : 0;
    if (g_termina == v) return;
    g_termina = v;
    R_Grabar_un_dato_en_Win("Velmora", "Proceso", "Termina", std::string_view(termina ? "1" : "0"));
}

bool Bucle_En_Curso() { return En_Proceso == -1 && g_bombeo > 0; }

void Bombea_Mensajes() {
    muestra_contador();
    auto& f = servicio_proceso().Atiende_Mensajes;
    if (!f) return;
    Bombeando b;
    f();
}

bool Proceso_Esc() {
    if (Estado_Proceso == "Activado") {
        Estado_Proceso = "Pausado";
        return true;
    }
    if (Estado_Proceso == "Pausado" && Bucle_En_Curso()) {
        // The loop has not reached its next step yet: make the stop certain
        // instead of cancelling the command under it.
        g_parar_ya = true;
        return true;
    }
    return false;
}

void Proceso_Reinicia() {
    Estado_Proceso.clear();
    En_Proceso = 0;
    g_termina = -1;
    g_parar_ya = false;
    g_bombeo = 0;
    g_ventana = nullptr;
    g_bomba_previa = nullptr;
    g_envuelta = false;
    g_ci = g_cn = 0;
    g_contador_pendiente = false;
}

namespace {
const bool reinicio_registrado = vlm::Reinicio_Registra(&Proceso_Reinicia);
}  // namespace

namespace {
void bombea_contando() {
    if (Mensajes_Retenidos()) return;
    muestra_contador();
    if (!g_bomba_previa) return;
    Bombeando b;
    g_bomba_previa();
}
}  // namespace

void Instala_Proceso() {
    auto& s = servicio_proceso();
    // Keep the message pump already installed, counted; an install over
    // services that still hold the wrapper must not wrap it again, and one
    // after the services were reset installs every hook afresh.
    const auto* actual = s.Atiende_Mensajes.target<void (*)()>();
    if (!(g_envuelta && actual && *actual == &bombea_contando)) {
        g_envuelta = true;
        g_bomba_previa = s.Atiende_Mensajes;
        s.Atiende_Mensajes = &bombea_contando;
    }
    s.Inicia = [](const std::string& caption, int bandera) { ::Inicia(caption, bandera != 0); };
    s.Finaliza = [] { ::Finaliza(); };
    // The stop the user confirmed belongs to the busy state it was asked
    // in: a drawing after Finaliza (the model a stopped build put back) is
    // not stopped by it.
    s.Aborto_Pedido = [] { return En_Proceso == -1 && Termina_Pedido(); };
    s.Lectura = [](bool leyendo) {
        Menu_Desactiva(!leyendo);
        Inicia_Barra_Progreso(leyendo);
    };
    s.Progreso = [](int minimo, int maximo, int valor, bool visible) {
        auto* b = platform::barra_progreso();
        if (!b) return;
        b->set_min(minimo);
        b->set_max(maximo > minimo ? maximo : minimo + 1);
        b->set_Value(valor < minimo ? minimo : (valor > maximo ? maximo : valor));
        b->set_Visible(visible);
    };
    s.Pregunta_Abortar = [](const std::string& titulo, long i, long n) {
        return ::Pregunta_Abortar(titulo, static_cast<std::int32_t>(i), static_cast<std::int32_t>(n), true);
    };
    s.Pregunta_Ocupado = [] {
        auto* b = platform::barra_progreso();
        return En_Proceso == -1 || (b && b->Visible());
    };
    servicio_ordenes().Orden_Anula = [](bool conserva_seleccion) { ::Orden_Anula(conserva_seleccion ? -1 : 0); };
}

}  // namespace vlm

using vlm::ventana;

void Inicia(const std::string& caption, bool cancela_orden) {
    vlm::Atrapa("Inicia en  - Error nº ", [&] {
        if (cancela_orden) Orden_Anula(0);
        Menu_Desactiva(false);
        Inicia_Barra_Progreso(true);
        En_Proceso = -1;
        ventana().Etiqueta(0, caption);
        for (int i = 1; i <= 3; ++i) ventana().Etiqueta(i, "");
        Estado_Proceso = "Activado";
        vlm::g_parar_ya = false;
        ventana().Puntero(false, 0);
        ventana().Informacion_Oculta();
        // Stored even when memory already holds 0: another writer (the
        // triangulation class) may have put a 1 there. Only then, though:
        // every long step starts here, and a write rewrites the whole
        // settings file on this thread, tens of ms on a busy disk.
        vlm::g_termina = 0;
        if (R_Lee_un_dato_en_Win("Velmora", "Proceso", "Termina", "") != "0")
            R_Grabar_un_dato_en_Win("Velmora", "Proceso", "Termina", std::string_view("0"));
        ventana().Puntero(true, 11);
        vlm::Bombea_Mensajes();
    }, vlm::informe_errores);
}

void Finaliza() {
    Menu_Desactiva(true);
    Inicia_Barra_Progreso(false);
    ventana().Puntero(false, 0);
    En_Proceso = 0;
    ventana().Etiqueta(0, "");
    vlm::g_contador_pendiente = false;
    ventana().Etiqueta(1, "");
    ventana().Puntero(true, 0);
    Estado_Proceso.clear();
    vlm::g_parar_ya = false;
}

bool Pregunta_Abortar(const std::string& titulo, std::int32_t i, std::int32_t n, bool preguntar) {
    vlm::g_ci = i;
    vlm::g_cn = n;
    vlm::g_contador_pendiente = true;
    if (Estado_Proceso.empty()) {
        if (!vlm::Termina_Pedido()) return false;
    } else if (Estado_Proceso == "Activado") {
        return false;
    }
    if (!preguntar || vlm::g_parar_ya) return true;
    vlm::Bombea_Mensajes();
    // A second Esc during the pump: stop without asking.
    if (vlm::g_parar_ya) return true;
    int r;
    {
        vlm::muestra_contador();
        vlm::Bombeando b;
        r = vlm::platform::dialogos().MsgBox("¿Quieres abortar el proceso en curso " + vlm::contador(i, n) + " ?",
                                             vlm::platform::msg::YesNoCancel | vlm::platform::msg::Critical, titulo);
    }
    if (r == vlm::platform::resp::Yes) {
        Estado_Proceso.clear();
        vlm::Termina_Pon(true);
        return true;
    }
    Estado_Proceso = "Activado";
    vlm::Termina_Pon(false);
    return false;
}

void Inicia_Barra_Progreso(bool visible) {
    vlm::Atrapa("Inicia Barra Progreso - Error nº ", [&] {
        if (auto* b = vlm::platform::barra_progreso()) {
            b->set_Visible(visible);
            b->set_Value(0);
        }
        ventana().Barra(visible);
        if (visible) {
            ventana().Puntero(false, 11);
        } else {
            ventana().Puntero(true, 0);
            ventana().Puntero(false, 0);
        }
    }, vlm::informe_errores);
}

void Menu_Desactiva(bool activos) {
    vlm::Atrapa("Menu_Desactiva - Error nº ", [&] { ventana().Controles_Activos(activos); }, vlm::informe_errores);
}

std::int32_t T_Tiempo() {
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(ms));
}

std::int64_t T_Tiempo_Desde(std::int32_t antes) {
    return static_cast<std::int64_t>(static_cast<std::uint32_t>(T_Tiempo() - static_cast<std::uint32_t>(antes)));
}
