#pragma once
// Cross-sections of two terrain models along one axis: the initial and the
// final terrain are two plan drawings of the project; every section becomes a
// drawing of kind "PERFIL" holding both terrain lines, the section lines and
// their chainages are marked in both plans, one longitudinal drawing holds
// both terrains, and on request the volume between them is listed.
#include <cstdint>

#include "types/records.h"

// The store indexes of the initial and the final terrain among the plan
// drawings; both 0 when the user stops or the choice cannot be made.
void Elige_Dos_MDT(std::int16_t& inicial, std::int16_t& final_);

// poli: the axis polyline of the current drawing. volumen asks for the volume
// listing; hecho becomes true when the run reached its end.
void Perfil_Transversales_2MDT(std::int32_t poli, VBool& volumen, VBool& hecho);
