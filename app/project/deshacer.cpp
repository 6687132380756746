#include "app/project/deshacer.h"

#include <string>
#include <utility>

#include "app/core/model/almacen.h"
#include "app/core/model/estado.h"
#include "app/core/model/limpieza.h"
#include "app/project/proyecto.h"
#include "common/errores.h"
#include "platform/dialogs/dialogos.h"

// Level p holds the drawing as it was when last recorded or restored. A
// record is taken before a command, so the current drawing differs from
// level p by what the commands since then did: undo first keeps the current
// drawing above p for redo, then puts level p back; an undo with nothing
// done since steps one level down. The view is no work: comparisons leave it
// out and a restore keeps the current one.

namespace {

void anota_dueño();

bool demasiado_grande() {
    const auto& d = Dibujo_Actual;
    return d.Pt.nPtos > vlm::kDeshacer_Max_Puntos || d.Cn.NoPoli > vlm::kDeshacer_Max_Polilineas ||
           d.Tr.NoTri > vlm::kDeshacer_Max_Triangulos;
}

u_Velmora1& nivel(std::int32_t n) { return Estado_Proyecto.Niveles_Deshacer[static_cast<std::size_t>(n)]; }

// The current drawing just stored holds the same work as level n.
bool igual_a_nivel(std::int32_t n) {
    return n >= 1 && vlm::Mismo_Trabajo(vlm::Registro_Guardado(), nivel(n));
}

// One level up, dropping the oldest when all twenty are used. False when the
// user stopped the shift (nothing may be stored then).
bool sube() {
    auto& e = Estado_Proyecto;
    if (e.Nivel_Deshacer < 20) {
        ++e.Nivel_Deshacer;
        return true;
    }
    if (vlm::servicio_ventana().Etiqueta_Deshacer) vlm::servicio_ventana().Etiqueta_Deshacer(true);
    bool parado = false;
    for (int i = 2; i <= 20; ++i) {
        if (vlm::servicio_proceso().Pregunta_Abortar && vlm::servicio_proceso().Pregunta_Abortar("Reboca graba", i, 20)) {
            parado = true;
            break;
        }
        nivel(i - 1) = std::move(nivel(i));
    }
    e.Nivel_Deshacer = 20;
    if (e.Nivel_Maximo > 20) e.Nivel_Maximo = 20;
    if (vlm::servicio_ventana().Etiqueta_Deshacer) vlm::servicio_ventana().Etiqueta_Deshacer(false);
    return !parado;
}

// Keeps the current drawing (just stored) as the level above p, the one redo
// brings back; what lay above it is abandoned.
bool guarda_encima() {
    auto& e = Estado_Proyecto;
    if (!sube()) return false;
    nivel(e.Nivel_Deshacer) = vlm::Registro_Guardado();
    e.Nivel_Maximo = e.Nivel_Deshacer;
    --e.Nivel_Deshacer;
    return true;
}

// Puts a level back as the current drawing, under the current view.
void restaura(std::int32_t n) {
    if (Dibujos.a >= 0 && Dibujos.a <= Dibujos.D.UBound()) {
        u_Velmora1& r = Dibujos.D[static_cast<std::size_t>(Dibujos.a)];
        const u_Zoom1 vista = r.Pr.Zm;
        r = nivel(n);
        r.Pr.Zm = vista;
    }
    if (Velmora_Lee1(false)) {
        // Repaired as every command repairs the drawing it starts from, so
        // the next command finds nothing to change; what the load and the
        // repairs left is the state the next comparison meets.
        Limpia_Dibujo();
        if (Velmora_Haz_rapido()) nivel(n) = vlm::Registro_Guardado();
        if (vlm::servicio_vista().Dibuja_Entidades) vlm::servicio_vista().Dibuja_Entidades();
    }
    // The tip under a resting pointer told what the drawing held before:
    // it goes, and the pointer's next move tells what is there now.
    if (auto& oculta = vlm::servicio_ventana().Informacion_Oculta) oculta();
    // A level of before a rename gives the drawing its old name back: the
    // levels stay its own.
    anota_dueño();
}

void vacia() {
    auto& e = Estado_Proyecto;
    for (std::size_t i = 1; i <= 20; ++i) e.Niveles_Deshacer[i] = u_Velmora1{};
    e.Nivel_Maximo = 1;
    e.Nivel_Deshacer = 0;
    e.Aviso_Deshacer_Dado = false;
    e.Dibujo_Deshacer = -1;
    e.Clase_Deshacer.clear();
    e.Nombre_Deshacer.clear();
}

// The levels are of the current drawing. A command that made or switched
// the current drawing without clearing them (an import, a new drawing from
// the tree) leaves levels of another one: they go, and the drawing now
// current starts its own.
bool niveles_del_actual() {
    auto& e = Estado_Proyecto;
    if (e.Nivel_Deshacer < 1 && e.Nivel_Maximo <= 1) return true;
    // Drawings put before the others move the one the levels are of: its
    // place alone does not tell it.
    const bool suyo = Dibujos.a >= 0 && Dibujos.a <= Dibujos.D.UBound() && e.Dibujo_Deshacer == Dibujos.a &&
                      e.Clase_Deshacer == Dibujos.D[static_cast<std::size_t>(Dibujos.a)].CLASE &&
                      e.Nombre_Deshacer == Dibujos.D[static_cast<std::size_t>(Dibujos.a)].Nombre;
    if (!suyo) vacia();
    return suyo;
}

void anota_dueño() {
    auto& e = Estado_Proyecto;
    e.Dibujo_Deshacer = Dibujos.a;
    const bool hay = Dibujos.a >= 0 && Dibujos.a <= Dibujos.D.UBound();
    e.Clase_Deshacer = hay ? Dibujos.D[static_cast<std::size_t>(Dibujos.a)].CLASE : std::string();
    e.Nombre_Deshacer = hay ? Dibujos.D[static_cast<std::size_t>(Dibujos.a)].Nombre : std::string();
}

}  // namespace

void Deshacer(std::int32_t Tipo) {
    vlm::Atrapa("Deshacer en  - Error nº ", [&] {
        auto& e = Estado_Proyecto;
        if (Vista_3D.ON) return;
        if (demasiado_grande()) {
            // Undo is silently off in this state; say so once, so the user
            // does not rely on it.
            if (Tipo == 0 && !e.Aviso_Deshacer_Dado) {
                e.Aviso_Deshacer_Dado = true;
                vlm::platform::dialogos().MsgBox(
                    "El dibujo supera 50000 puntos, 50000 polilíneas o 150000 triángulos:" "\n"
                    "no se guardan niveles para deshacer.",
                    64, "Deshacer");
            }
            return;
        }
        std::string marca;
        if (Tipo == 1 || Tipo == 2 || Tipo == 0) niveles_del_actual();
        switch (Tipo) {
        case 0: {
            // An empty drawing is recorded too: the first point of a new
            // project is undone like any other.
            if (Velmora_Haz_rapido() && !igual_a_nivel(e.Nivel_Deshacer)) {
                if (sube()) {
                    anota_dueño();
                    nivel(e.Nivel_Deshacer) = vlm::Registro_Guardado();
                    // A new edit abandons what lay above the current level:
                    // redo must never bring back a state the user left behind.
                    e.Nivel_Maximo = e.Nivel_Deshacer;
                }
            }
            marca = "REC";
            break;
        }
        case 1:
            marca = "revoca";
            if (e.Nivel_Deshacer < 1 || !Velmora_Haz_rapido()) {
                marca = " xxxx";
            } else if (!igual_a_nivel(e.Nivel_Deshacer)) {
                // Changes since level p: keep them for redo, put p back.
                if (guarda_encima()) {
                    restaura(e.Nivel_Deshacer);
                    marca.clear();
                } else {
                    marca = " xxxx";
                }
            } else if (e.Nivel_Deshacer == 1) {
                marca = " xxxx";  // the oldest level is what the drawing shows
            } else {
                --e.Nivel_Deshacer;
                restaura(e.Nivel_Deshacer);
                marca.clear();
            }
            break;
        case 2:
            marca = "invoca";
            // Work done since the last level has abandoned what lay above it.
            if (e.Nivel_Deshacer < 1 || e.Nivel_Maximo < e.Nivel_Deshacer + 1 || !Velmora_Haz_rapido() ||
                !igual_a_nivel(e.Nivel_Deshacer)) {
                marca = "inxxx";
            } else {
                ++e.Nivel_Deshacer;
                restaura(e.Nivel_Deshacer);
                marca.clear();
            }
            break;
        case -1:
            vacia();
            break;
        default:
            return;
        }
        if (vlm::servicio_ventana().Iconos_Deshacer)
            vlm::servicio_ventana().Iconos_Deshacer(marca != " xxxx" && e.Nivel_Deshacer > 0,
                                                    marca != "inxxx" && e.Nivel_Maximo > e.Nivel_Deshacer);
    }, vlm::informe_errores);
}
