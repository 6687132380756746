#pragma once
// The two parameter dialogs of the plan axis, on the property list:
// "Propiedades Eje en Planta:" (how the axis is drawn and labelled, with the
// station interval on request) and "Geometría Obra Lineal:" (PK origin,
// interval, section widths, offset lines). Accepted values go to the project
// data record and the settings; a cancel or a refused value stores nothing.
namespace vlm::roads {

// True when accepted and stored; false when silent (the set is only loaded),
// cancelled or refused.
bool Clo_Propiedades_Eje(bool silencioso, bool con_intervalo);
// True when accepted (also unchanged); a changed geometry clears
// Obra_Calculada, so that the work is built again.
bool Clo_Geomeria_Eje(bool silencioso);

// The current work's axis computed again into Obra_Actual (its polyline on a
// visible layer); false when the drawing has none.
bool Clo_Recalcula_Obra();

// Registers 5111 and 5127 (axis properties) and 5112 (geometry).
void Instala_Ordenes_Propiedades_Eje();

}  // namespace vlm::roads
