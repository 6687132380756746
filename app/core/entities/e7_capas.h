#pragma once
// Layers by name for the commands that put their results on a named layer.
// Names compare exactly (case, blanks and accents count); layer 0, which
// carries the drawing's property string, never matches. The index of a
// layer by name alone is Capa_Indice (e7_punto_en_poligono.h).
#include <cstdint>
#include <string>

// The first layer 1..nocap named Nombre gets the colour, thickness and line
// type given (and becomes current when asked; its on flag stays); without
// one a new layer is appended, on. Indice: the layer found or created.
void Capa_Busca_o_Crea(std::string& Nombre, std::int32_t& Color, std::int16_t& Grosor, bool& Actual,
                       std::int32_t& Tiplin, std::int32_t& Indice);
// Always appends a new layer; when the name is taken its last character
// becomes "1" (once, not searched again). Nombre holds the name used;
// Indice is the new nocap.
void Capa_crea_nueva(std::string& Nombre, std::int32_t& Color, std::int16_t& Grosor, bool& Actual,
                     std::int32_t& Tiplin, std::int32_t& Indice);
