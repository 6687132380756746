#pragma once
// The interactive construction and editing tools (two-point input, point
// creation, grip and polyline moves, merges, deletions), as the
// command engine asks for them. Installed by each tool; an empty hook skips
// its step, except where the engine says otherwise.
#include <cstdint>
#include <functional>
#include <string>

namespace vlm {

struct Servicio_Edicion {
    std::function<void()> Pto_cercano_Mover;   // grip move of the marked selected point
    // Takes a point of the two-point input; -1 when it completed a pair.
    // Unset: the plain pair of Dos_Ptos.
    std::function<int(double, double)> Dos_puntos_inicia;
    std::function<void(double, double, int)> Puntos_crear;
    std::function<void(int)> Pol_Mover_Haz;
    std::function<void(int, int, int)> Limpiar_3D;                 // coincident points merged
    std::function<void()> Borra_Pol_y_Puntos_Inicia;
    std::function<void()> Dibujo_Ultimo_Quita;   // the temporary block drawing dropped
    std::function<void()> E57;                   // the E57 point-cloud import
    // Block insertions: the code the next insertion point takes, the block
    // insertion point under (X, Y) marked (-1 none), the one-point move.
    std::function<void(const std::string&)> Bloque_Codigo_Pon;
    std::function<std::int32_t(double, double)> Pto_Cercano_Bloque;
    std::function<void(std::int32_t)> Mover_1P;
};

Servicio_Edicion& servicio_edicion();

}  // namespace vlm
