#pragma once
// Creating layers (from the "Crear capa:" dialog or from code), giving a
// drawing its first layer, and deleting a layer with what is on it,
// renumbering the layer references of what remains. Names compare exactly.
#include <cstdint>
#include <string>

#include "app/core/model/capas.h"  // Capas_Lista_Pendiente

// The "Crear capa:" dialog: the layer described becomes layer nocap and
// current; the colour is remembered ("Capas"/"crear capa").
void Capa_Nueva_Propiedades();
// A drawing without user layers gets layer 1 "Puntos" (on, red); the layer
// list is marked for refresh. Errors: "LISTA_DE_CAPAS - Error nº ".
void LISTA_DE_CAPAS();
// Appends a layer, or with `actualiza` updates the first layer of that name,
// or with `borra_antes` deletes the layer of that name (and what is on it)
// before appending. Errors: "Capas_crea  - Error nº ".
void Capas_crea(const std::string& nombre, bool activa, std::int32_t color, std::int32_t tiplin, bool actual,
                std::int16_t grosor, bool actualiza, bool borra_antes);
// Deletes layer a (a >= 1) with its polylines, points and texts. Points of
// the layer that a polyline of another layer or a triangle of the terrain
// model still uses are kept (moved to the layer of the first polyline using
// them, else to the lowest remaining layer), so no other entity is broken;
// when no layer remains they go to a new layer 1 "Puntos" (LISTA_DE_CAPAS).
// Errors: "Capa_Elimina en <step> - Error nº ", then the long process ends.
void Capa_Elimina(std::int32_t a);

// Layers by name for the commands that put their results on a named layer.
// Names compare exactly (case, blanks and accents count); layer 0, which
// carries the drawing's property string, never matches. The index of a
// layer by name alone is Capa_Indice (punto_en_poligono.h).
#include <cstdint>
#include <string>

// The first layer 1..nocap named Nombre gets the colour, thickness and line
// type given (and becomes current when asked; its on flag stays); without
// one a new layer is appended, on. Indice: the layer found or created.
void Capa_Busca_o_Crea(std::string& Nombre, std::int32_t& Color, std::int16_t& Grosor, bool& Actual,
                       std::int32_t& Tiplin, std::int32_t& Indice);
// Capa_Busca_o_Crea by value, thickness and line type 0: the layer's index.
std::int32_t Capa_Busca_o_Crea(const std::string& nombre, std::int32_t color, bool actual);
// Always appends a new layer; when the name is taken its last character
// becomes "1" (once, not searched again). Nombre holds the name used;
// Indice is the new nocap.
void Capa_crea_nueva(std::string& Nombre, std::int32_t& Color, std::int16_t& Grosor, bool& Actual,
                     std::int32_t& Tiplin, std::int32_t& Indice);
