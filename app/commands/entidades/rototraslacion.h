#pragma once
// The rigid plan motion given by two pairs of points: the base point A lands
// on A2 and the direction A-B turns to A2-B2. No scale: distances and heights
// stay.
#include <cstdint>

namespace vlm {

struct Pares_Rototraslacion {
    double AX = 0, AY = 0, BX = 0, BY = 0;      // base pair
    double A2X = 0, A2Y = 0, B2X = 0, B2Y = 0;  // target pair
};

// (X, Y) moved by the motion.
void Rototraslada(const Pares_Rototraslacion& m, double& X, double& Y);

}  // namespace vlm

// Every point of the current drawing moved by the motion.
void Encjar_Todo(const vlm::Pares_Rototraslacion& m);
// The vertex points of polyline pol moved once each (a closing vertex that
// repeats Ver(1) is not moved again).
void Encajar_pol(std::int32_t pol, const vlm::Pares_Rototraslacion& m);
