#pragma once
// Appending texts and contour labels to the current drawing, scaling every
// text, and keeping an entity colour visible against the drawing area.
#include <cstdint>
#include <string>

#include "platform/gdi/gdi.h"

// Appends text NoTex on the current layer (0 or beyond the table becomes
// nocap): font "Arial" when shorter than five characters, Color 1 only for
// fondo 1, Tipo the digits of `tipo` unless 0. Texts are shown afterwards.
// Errors: "Crea Texto  - Error nº ".
void Crea_Texto(const std::string& texto, double X1, double Y1, double angulo, double alto,
                const std::string& fuente, std::int16_t fondo, std::int32_t tipo);
// A contour label: Color = fondo, JustV 1; the font "Con_fondo" gives Tipo
// "9". Errors: "Crea_Texto_Curvado  - Error nº ".
void Crea_Texto_Curvado(const std::string& texto, double X1, double Y1, double angulo, double alto,
                        std::int16_t fondo, const std::string& fuente);
// "Escalar los textos:": every text height times the factor typed.
// Errors: "Escalar textos - Error nº ".
void Escalar_textos();
// A colour equal to the picture's background (other than white) becomes
// white, except while the PDF output draws.
void Color_Contraste_Fondo(std::int32_t& color, const vlm::platform::Superficie& picture);
