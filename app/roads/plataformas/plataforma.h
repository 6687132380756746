#pragma once
// Platform design: a closed polyline whose vertices carry the design heights
// of a pad, its side slopes run out to the terrain model (cut up to it, fill
// down to it), the contact line where they meet it, the band between edge
// and contact line split into cut and fill zones, and the platform put into
// the project as an isolated platform drawing, alone or merged into a
// modified terrain. Everything works on the current drawing and the store.
#include <cstdint>
#include <string>
#include <vector>

namespace vlm::roads {

// The design's settings (area "Esplanada"), with the system's defaults.
struct Ajustes_Plataforma {
    double parcial = 10;          // spacing of the cross-sections along each side
    double talud_desmonte = 1;    // cut slope, H/V
    double talud_terraplen = 1;   // fill slope, H/V
    std::string capa = "Plataforma", capa_contacto = "Contacto";
    std::int32_t color = 65535, color_terraplen = 16711680, color_desmonte = 255, color_contacto = 65280;
};
Ajustes_Plataforma Ajustes_Plataforma_Lee();

// The side slopes of a closed vertex list (Nv[1..nVt], the last repeating
// the first, the outside on the left of travel): a contact point ("D" cut,
// "T" fill) and a slope line at each vertex along the outward bisector, and
// cross-sections every `parcial` metres between them; the platform edge with
// the feet inserted and the contact line (-200) become the drawing's last
// two polylines. False when the user stopped it (nothing of the two lines made).
bool Plataf_Bisecciones(const std::vector<std::int32_t>& Nv, double parcial, double talud_desmonte,
                        double talud_terraplen);

// Keeps in the current drawing only polylines L+1.. and the points they use,
// renumbered, on layer 1 (the platform layer) and the last one (the contact
// line) on layer 2; everything else is cleared.
void Plataforma_guarda_datos(std::int32_t L, const std::string& capa, const std::string& capa_contacto,
                             std::int32_t color, std::int32_t color_contacto);

// The slope lines onto the cut or fill layer (the last two layers) by the
// code of their contact point, one closed zone outline for each stretch of
// the edge between two terrain crossings, and the contact line moved back
// to the end of the polylines.
void Desmonte_terraplen(std::int32_t borde, std::int32_t contacto);

// The platform's height: the mean of its vertex heights, or, when none has
// one (0, or -0.0007 from a cancelled prompt), the height asked for and
// written into every vertex. Kept in the drawing's header. False, with
// nothing written, when asked and cancelled.
bool Plataforma_Cota(std::int32_t pol, double& cota);

// The isolated platform of polyline `pol` as drawing "Plataforma_Aislada"
// (an earlier one replaced), drawn over the plan; the starting drawing stays
// current. `n` comes back 0 when the design stopped before it started.
void Plataforma_Haz_A(std::int32_t pol, std::int32_t& n, double cota);
// One attempt of the cut and fill balance: the isolated platform alone as
// drawing "Plataforma aislada", the last of the store and current. `n` comes
// back 0 when the design stopped (its settings, or the user).
void Plataforma_Haz(std::int32_t pol, std::int32_t& n, double cota);
// The platform merged into a modified terrain: "Terreno modificado" (current
// at the end) and the isolated platform "Plataforma Aislada" after it.
void Plataforma_Haz1(std::int32_t pol, std::int32_t& n, double cota);

// The height at which the platform of polyline `pol` balances cut (swollen
// by the balance dialog's percentage) against fill: the platform built,
// measured against the plan's terrain model and raised or lowered, attempt
// after attempt, until the difference is under the tolerance; then the
// terrain modified by the last platform built, current at the end.
void Plataforma_Compensa(std::int32_t pol);

}  // namespace vlm::roads
