#pragma once
// The layers panel of the main window: making the selected row's layer
// current, switching layers on and off (mouse and keyboard roads) and
// deleting layers wholesale. The panel is reached through
// servicio_ventana().capas; its row events call these.
#include <cstdint>
#include <vector>

// Panel state kept by the main window.
struct t_Panel_Capas {
    std::int16_t Capa_Principal_Mostrada = 0;
    bool Capas_Ignora_Clic = false;
};
extern t_Panel_Capas Panel_Capas;

void Capas_Lista_Actualiza();
void Capa_activa_descativa(std::int16_t capa);
void Capa_Cambia_activa(std::int16_t capa);
void Capas_Elimina_Aislar(std::int16_t capa);
void Capas_Elimina_Desactivadas();
// Row icon and check mark of layer `capa` from its state, and the row selected.
void CAPAS_ACTUALIZA_Estado(std::int16_t capa);
// Switches the current layer on when it is off, so that what a command draws
// on it shows; its row follows. True when it was off: the picture then lacks
// the layer's other entities, which the caller redraws.
bool Capa_Actual_Enciende();

namespace vlm {
// Deletes every layer i with quita[i] (1..nocap) with its polylines, points
// and texts in one pass over the entities, as Capa_Elimina does for one:
// points that a kept polyline or the terrain model uses are kept (on the
// layer of the first kept polyline using them, else the lowest kept layer),
// and the layers left are renumbered 1..k in order.
void Capas_Elimina_Varias(const std::vector<char>& quita);
}  // namespace vlm
