#pragma once
// Layer maintenance of the current drawing and the layer list of the main
// window (through servicio_ventana().capas).

// Set when the layer list of the main window must be rebuilt (a layer was
// created or changed); the next redraw or mouse event on the drawing area
// then runs CAPAS_ACTUALIZA, which clears it.
extern bool Capas_Lista_Pendiente;

// A drawing without layers is given layer 1 "Puntos" for its entities,
// except a document (OTROS), which holds none: showing it writes nothing.
bool Dibujo_Pide_Capa();

// Merges layers of the same name into the first of that name.
void Capas_Agrupar_iguales(bool& callado);
// Deletes the layers that hold no entity (at least one layer remains).
void Capas_eliminar_vacias(bool& interactivo, bool& sin_redibujo);
// Rebuilds the layer list and the per-layer counts (Cuentas_Capas). The
// output is true when the layer last applied from the list holds entities
// that are shown.
void CAPAS_ACTUALIZA(bool& bandera);
// Rebuilds the layer list when it is flagged, or when the drawing it shows
// is another or has changed its number of layers, points, polylines or
// texts since the last rebuild (an opened file, an edit). The redraws and
// the mouse on the drawing area call it.
void Capas_Lista_Al_Dia();
