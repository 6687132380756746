#pragma once
// Stake-out from a survey base: the azimuth and reduced distance from a
// chosen base to every selected point, as a text report.
#include <cstdint>
#include <string>

// The base points of the current drawing (a name that begins with "+" or
// contains "@") offered for the base and the orientation; base 0 when the
// user cancels or there is none.
void Replantea_Bases_Elige(std::int32_t& base, std::int32_t& orientacion, std::int32_t cuenta);
// The report of the selected points and the vertices of the selected
// polylines; Texto untouched when nothing was made. Up to 32000 marked
// points are listed, whatever the drawing's size.
void Replantea(std::string& Texto);
// Command 2158's report: a document drawing "Replanteo 1" holding it.
void Replanteo_Informe();

// The stake-out points of one layer (layer list, "Replanteo por Capa") or of
// one code ("Replanteo por Código": exact match after trimming blanks, or
// the code anywhere in the point's code whatever the case) become the
// selection. `cancelado` comes back true when the dialog was abandoned,
// nothing matched (after the message) or the search failed; false when
// points were selected. Settings "Velmora Replanteo": "Capa", "Codigo",
// "Cincide".
void Replanteo_por_Capa(std::int16_t& cancelado);
void Replanteo_por_Codigo(std::int16_t& cancelado);
// The match rule of the code search.
bool Replanteo_Codigo_Coincide(const std::string& codigo, const std::string& buscado, bool exacto);
