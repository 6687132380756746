#pragma once
// Checks a command runs before it works on the current drawing: each answers
// -1 when the entities it needs are there, else shows one information box
// (the caller's title) and answers 0. The drawing is never changed; only
// Hay_Planta_con_MDT may switch to the project's plan drawing.
#include <cstdint>
#include <string>

#include "types/records.h"

std::int16_t Hay_Puntos(const std::string& titulo);            // "No hay Puntos"
std::int16_t Hay_Polilineas(const std::string& titulo);        // "No hay polilineas"
std::int16_t Hay_Textos(const std::string& titulo);            // "No hay textos"
std::int16_t Hay_MDT(const std::string& titulo);               // "No hay MDT creado"
std::int16_t Hay_MDT_o_Pol_Tipo(const std::string& titulo);    // a solid (-71) or a terrain model
std::int16_t Hay_Curvado_Suavizado(const std::string& titulo); // "No hay curvado suavizado creado"
std::int16_t Hay_Seleccion(const std::string& titulo);         // silent
// Points, polylines and a terrain model; one combined message.
std::int16_t Hay_Entidades(const std::string& titulo);
// In a plan drawing with a terrain model, or the project's designated plan
// drawing (layer field of text 121 of the data record) is made current. A
// designated number outside the store counts as none.
std::int16_t Hay_Planta_con_MDT(const std::string& titulo);

// The current drawing has a terrain model: triangles in slots 0..NoTri, so a
// model of one triangle (NoTri 0) counts; the emptied slot (0, 0, 0) that an
// empty drawing holds does not.
bool MDT_Existe();
// The same test on any drawing's triangles.
bool MDT_Existe(const u_Triangulos& T);

namespace vlm {
// The check of a command's entity filter ("PUN", "POL", "TEX", "MDT", "BIM",
// "CURV", "PPM", "SEL"); an empty or unknown filter answers -1.
std::int16_t Comprueba_Filtro(const std::string& filtro, const std::string& titulo);
}  // namespace vlm
