#pragma once
// The project tree of drawings: rebuilt from the store after every change,
// with the store's housekeeping (compaction, default names, full class
// names, axis numbers). The nodes go to the installed tree view
// (servicio_ventana().arbol); the last rebuild is also kept for tests.
#include <cstdint>
#include <string>
#include <vector>

#include "app/core/model/interaccion.h"

void Arbol_de_Trabajo();
bool Tiene_Rasante_Alzado(std::int16_t indice);
bool Tiene_Rasante_Sec_Tipo(std::int16_t indice);

namespace vlm {
// What the last rebuild showed.
const Arbol_Vista& Arbol_Ultimo();
// A node key read back as the main window reads it: drawing keys give the
// store index, folder keys 0.
std::int32_t Indice_de_Clave(const std::string& clave);
// What the tree's header shows for store index `indice` (0 for a folder): its
// place among the drawings in the order of the tree's nodes (the last
// rebuild's, or `nodos`) and their count, the project's data record left out.
struct Posicion_Arbol {
    std::int32_t posicion = 0, cuenta = 0;
};
Posicion_Arbol Arbol_Posicion(std::int32_t indice);
Posicion_Arbol Arbol_Posicion(std::int32_t indice, const std::vector<Nodo_Arbol>& nodos);
}  // namespace vlm
