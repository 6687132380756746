#pragma once
// The 0.1 mm lattice every terrain model is laid out on: its builds, its
// edits and the break lines forced into it ask their geometric questions on
// these whole numbers, so they agree on which point lies on which side.
#include <cmath>
#include <cstdint>

namespace vlm::geo {

// Metres to 0.1 mm units: nearest, halves to even. The same for every
// origin, so a model and later edits of it agree on every coordinate.
inline std::int64_t Escala_01mm(double metros) { return std::llrint(metros * 10000.0); }

}  // namespace vlm::geo
