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
