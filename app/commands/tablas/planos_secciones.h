#pragma once
// The sheet of the cross-sections of the current axis (or of the project's
// typical sections): a new drawing of kind "PLANOS" with one point per
// section, coded "**" and the section drawing's name, so each section is
// drawn there as a block, the cells in columns sized from the largest one.
#include <cstdint>

// automatico -1: no dialog (right after a run of cross-sections);
// tipicas -1: the typical sections instead of the cross-sections.
void Planos(std::int16_t automatico, std::int16_t tipicas);
// Cell size, rows and vertical exaggeration asked; `cuenta` comes back 0 when
// the dialog was not accepted.
void Propiedades_Planos(std::int32_t& cuenta, double& ancho, double& alto, double& filas, double& deformacion,
                        std::int16_t tipicas);
