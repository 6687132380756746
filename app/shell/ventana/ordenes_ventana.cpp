#include "app/shell/ventana/ordenes_ventana.h"

#include <cstdint>
#include <string>
#include <utility>

#include "app/commands/motor/despachador.h"
#include "app/commands/motor/inicio_orden.h"
#include "app/core/servicios/vista.h"
#include "app/shell/vista/ayudas_puntero.h"
#include "app/shell/edicion/borrar_seleccion.h"
#include "app/shell/vista/vista_zoom.h"
#include "app/shell/vista/zoom_dibujos.h"

namespace vlm {

namespace {

using ordenes::Modifica;
using ordenes::Registra_Rama;

void llama(const std::function<void()>& f) {
    if (f) f();
}

}  // namespace

void Instala_Ordenes_Ventana(Ordenes_Ventana v) {
    // The frame's level and the deletion's own: undo, which goes back to
    // the level before the last, returns to the drawing before the deletion.
    Registra_Rama("1000", [] { Borrar(); }, Modifica::Si);
    // The tools menu's deletion: with nothing selected the start puts the
    // user into selecting and deletes nothing.
    Registra_Rama("3083", [] {
        std::int16_t cancelado = 0;
        ::Iniciar("Sel", "seleccion_borrar", "SEL", cancelado, 0, "", "");
        if (cancelado != -1) Borrar();
    }, Modifica::Si);
    // A closing accepted ends the program: no autosave after it.
    Registra_Rama(
        "1701",
        [f = v.Salir] {
            if (f && f()) ordenes::Salida_Inmediata();
        },
        Modifica::No);
    // The view's tools and steps change nothing an undo level keeps.
    Registra_Rama("1811", [] { Zoom_Modo_Inicia(1); }, Modifica::No);
    Registra_Rama("1812", [] { Zoom_Modo_Inicia(2); }, Modifica::No);
    Registra_Rama("1813", [] { Zoom_Ventana_Inicia(); }, Modifica::No);
    Registra_Rama(
        "1814",
        [] {
            if (auto& z = servicio_vista().Zoom_Extensiones) z();
        },
        Modifica::No);
    Registra_Rama("1815", [] { Desplaza_Modo_Inicia(); }, Modifica::No);
    Registra_Rama("1821", [f = v.Lateral] { llama(f); }, Modifica::No);
    Registra_Rama(
        "1891",
        [f = v.Entrada_Dinamica] {
            Entrada_Dinamica_Conmuta(true);
            llama(f);
        },
        Modifica::No);
    Registra_Rama("6001", nullptr, Modifica::No);
    Registra_Rama("6002", nullptr, Modifica::No);
    // Every drawing of the project (the cross-sections-only form is the
    // intersection command's).
    Registra_Rama("6007", [] { Zoom_Perfiles(0); }, Modifica::No);
    servicio_vista().Zoom_Perfiles = [](std::int16_t solo) { Zoom_Perfiles(solo); };
    const std::pair<const char*, std::int32_t> pasos[] = {
        {"9351", 1}, {"9352", 2}, {"9353", 3}, {"9354", 4},  {"9355", 5},  {"9356", 6},
        {"9357", 7}, {"9368", 8}, {"9369", 9}, {"9371", 10}, {"9372", 11},
    };
    // Steps 6 and 10 move nothing: codes of the dispatcher, no command of their own.
    for (const auto& [codigo, paso] : pasos)
        Registra_Rama(codigo, paso == 6 || paso == 10 ? std::function<void()>() : [n = paso] { Dibujar(n); },
                      Modifica::No);
    Registra_Rama("9892", [f = v.Color_Fondo] { llama(f); }, Modifica::No);
}

}  // namespace vlm
