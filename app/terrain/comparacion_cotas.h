#pragma once
// The heights of the current layer's points against the terrain model of
// another plan drawing: a listing of both heights and their difference, the
// mean difference, and the points shifted by an increment the user accepts.
#include <cstdint>
#include <string>
#include <vector>

namespace vlm::terreno {

// One compared point that lies on the other model.
struct Cota_Comparada {
    std::int32_t punto = 0;  // its index in the drawing
    double z1 = 0;           // its own height
    double z2 = 0;           // the other model's height under it
};

// The listing: a header line, one line per point (numbered 1, 2... over
// these only), an empty line and the mean of z2 - z1. Tab-separated fields,
// CR LF line ends.
std::string Comparacion_Listado(const std::vector<Cota_Comparada>& puntos);

}  // namespace vlm::terreno

// Command 3056: compares the current layer's points with the model of the
// plan drawing the user picks; the current drawing is current again at the
// end (also when no point lies on that model, which is said).
void Ptos_compara_Z_2MDT_por_capa();
