#pragma once
// The selection commands of the main window: select all, the free selection
// for a command that needs one, the builders of the polyline selection that
// other commands call (by layer, by layer name, from an index on), the copy
// and the paste of the selection (context-menu items of the drawing area),
// the rotated-window command 9057, and the installation of all of it.
#include <cstdint>
#include <string>

class uP;

// Every displayed kind rebuilt with all its entities (points and polylines
// of layers that are on), then the marks.
void Seleccionar_todo();
// The drawing area waits for a selection ended by the right button.
void Seleccion_Inicia();
// The polylines on the layer of Poli into S_pol, their vertex points into
// S_pun; entries already there are not added again.
void Sel_Añade_Pol_de_Capa(std::int32_t Poli, bool Reinicia, bool Pol_quita);
// The other polylines whose layer has the name of Poli's layer (the
// selection emptied first).
void Sel_Añade_Polis_Plataf(std::int32_t Poli);
// The polylines Poli.. to the last.
void Sel_Añade_Polis_desde(std::int32_t Poli, bool Reinicia);

// "Copiar", "Copiar y Pegar selección en un Dibujo nuevo", "Pegar con
// Cooodenadas Originales ": the context-menu items.
void mn_copia_sel_Click();
void mn_copia_y_Pega_sel_Click();
void mn_pegar_sel_Click();
// The copy pasted into the current drawing; with Seleccionar the pasted
// points and texts become the selection.
void mn_pegar_sel(bool Seleccionar);
// The copy pasted into a new drawing of its kind (the current one for a kind
// that has none), named Nombre unless it is empty.
void Sel_Pegar_dibujo_Nuevo(std::string& Nombre);

namespace vlm::seleccion {
// The context-menu items of the selection by their control name; false for
// another name.
bool Menu_Seleccion_Elige(const std::string& n);
// Fills the selection's hooks, registers command 9057 and its steps, and ties
// the selection to the properties panel.
void Instala_Seleccion(uP* panel);
}  // namespace vlm::seleccion
