/*
 * Keeps one instance of each service table, built on first call and handed out by reference, so a
 * hook installed through an accessor is seen by all its callers. Six of the accessors return the
 * same engine object, viewed as one of its bases. Holds on the message pump form a linked list
 * threaded through the hold objects themselves. The reset assigns into the existing objects, so
 * references taken earlier stay valid.
 */
#include "app/core/servicios/servicios.h"
#include "app/core/servicios/cad.h"
#include "app/core/servicios/reinicio.h"
#include "app/core/servicios/retencion_mensajes.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace vlm {
namespace {

std::string g_caption, g_texto1;

// Function-local, so modules may register from their static initialisers in any order.
std::vector<void (*)()>& reinicios() {
    static std::vector<void (*)()> v;
    return v;
}

Servicio_Ventana ventana_por_defecto() {
    Servicio_Ventana s;
    s.Caption_Pon = [](const std::string& c) { g_caption = c; };
    s.Texto1_Pon = [](const std::string& t) { g_texto1 = t; };
    s.Texto1_Lee = [] { return g_texto1; };
    s.Carpeta_Programa = [] { return std::string(); };
    s.Tipo_Fichero_Obra = [] { return std::string("VEL"); };
    return s;
}

}  // namespace

Fachada_Motor& fachada_motor() {
    static Fachada_Motor f = [] {
        Fachada_Motor m;
        // Assigns through the base reference, so only the window part is filled and the other five
        // stay as constructed.
        static_cast<Servicio_Ventana&>(m) = ventana_por_defecto();
        return m;
    }();
    return f;
}
Servicio_Vista& servicio_vista() { return fachada_motor(); }
Servicio_Ventana& servicio_ventana() { return fachada_motor(); }
Servicio_Terreno& servicio_terreno() { return fachada_motor(); }
Servicio_Seleccion& servicio_seleccion() { return fachada_motor(); }
Servicio_Edicion& servicio_edicion() { return fachada_motor(); }
Servicio_Obra_Lineal& servicio_obra_lineal() { return fachada_motor(); }
Servicio_Proceso& servicio_proceso() {
    static Servicio_Proceso s;
    return s;
}
int& Mensajes_Cada_ms() {
    static int ms = 15;
    return ms;
}

namespace {
Retencion_Mensajes* g_retenciones = nullptr;  // the newest first
}  // namespace

Retencion_Mensajes::Retencion_Mensajes(std::function<bool()> listo)
    : listo_(std::move(listo)), siguiente_(g_retenciones) {
    g_retenciones = this;
}
Retencion_Mensajes::~Retencion_Mensajes() {
    // Walks the links, not the nodes, so holds may end in any order: with C, B, A listed, ending B
    // makes C point to A, and ending C moves the head.
    for (Retencion_Mensajes** r = &g_retenciones; *r; r = &(*r)->siguiente_)
        if (*r == this) {
            *r = siguiente_;
            break;
        }
}
bool Mensajes_Retenidos() {
    for (Retencion_Mensajes* r = g_retenciones; r; r = r->siguiente_) {
        if (!r->listo_) continue;
        if (!r->listo_()) return true;
        // An emptied hook marks the hold as done, and later calls skip it while it stays listed.
        r->listo_ = nullptr;
    }
    return false;
}
Servicio_Ordenes& servicio_ordenes() {
    static Servicio_Ordenes s;
    return s;
}
Servicio_Entidades& servicio_entidades() {
    static Servicio_Entidades s;
    return s;
}
Servicio_Informes& servicio_informes() {
    static Servicio_Informes s;
    return s;
}

Servicio_Perfil_Rapido& servicio_perfil_rapido() {
    static Servicio_Perfil_Rapido s;
    return s;
}

Servicio_Cad& servicio_cad() {
    static Servicio_Cad s;
    return s;
}
bool Cad_Disponible() { return servicio_cad().Disponible && servicio_cad().Disponible(); }

const std::string& Caption_Actual() { return g_caption; }

bool Reinicio_Registra(void (*reinicia)()) {
    auto& v = reinicios();
    // Null is dropped here because the reset loop calls its entries unchecked.
    if (reinicia && std::find(v.begin(), v.end(), reinicia) == v.end()) v.push_back(reinicia);
    return true;
}

void Servicios_Reinicia() {
    fachada_motor() = {};
    // Must follow the line above, which empties the window hooks too.
    servicio_ventana() = ventana_por_defecto();
    servicio_proceso() = {};
    servicio_ordenes() = {};
    servicio_entidades() = {};
    servicio_cad() = {};
    servicio_informes() = {};
    servicio_perfil_rapido() = {};
    g_caption.clear();
    g_texto1.clear();
    // Run last, so a module's reset finds the services already at their defaults.
    for (auto* r : reinicios()) r();
}

}  // namespace vlm
