#include "app/commands/tablas/tabla_paneles.h"

#include <string>

#include "app/commands/motor/despachador.h"
#include "app/core/servicios/vista.h"
#include "app/render/paleta.h"
#include "app/render/polilineas.h"
#include "app/render/vista_planta.h"
#include "app/services/cajetin.h"
#include "app/terrain/mdt.h"

namespace vlm::ordenes {

namespace {

void redibuja() {
    if (auto& d = servicio_vista().Dibuja_Entidades) d();
}

}  // namespace

void Instala_Ordenes_Paneles() {
    // Without a model the worker says so; the redraw runs anyway.
    Registra_Rama(
        "9055",
        [] {
            MDT_Render_Activa(false, false);
            redibuja();
        },
        Modifica::Si);
    Registra_Rama(
        "9056",
        [] {
            MDT_Render_Activa(true, false);
            redibuja();
        },
        Modifica::Si);
    // A display switch: no undo level.
    Registra_Rama(
        "9202",
        [] {
            Sin_Rellenos = !Sin_Rellenos;
            redibuja();
        },
        Modifica::No);
    // The marks and the legends are shown only: no undo level.
    Registra_Rama("9258", [] { vlm::render::Dibuja_Puntos_Asterisco(); }, Modifica::No);
    Registra_Rama(
        "9259",
        [] {
            std::string escala;
            Propiedades_Cajetin_Plano(escala, false);
        },
        Modifica::Si);
    Registra_Rama("9331", [] { vlm::render::Color_por_pte_MDT(); }, Modifica::No);
    for (const char* c : {"9332", "9341"}) Registra_Rama(c, [] { vlm::render::Color_Rojo_MDT(); }, Modifica::No);
    for (const char* c : {"9333", "9342"}) Registra_Rama(c, [] { vlm::render::Coloree_MDT(); }, Modifica::No);
}

}  // namespace vlm::ordenes
