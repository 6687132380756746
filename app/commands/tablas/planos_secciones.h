#pragma once
// The sheet of the cross-sections of the current axis (or of the project's
// typical sections): a new drawing of kind "PLANOS" with one point per
// section, coded "**" and the section drawing's name, so each section is
// drawn there as a block, the cells in columns sized from the largest one.
#include <cstdint>
#include <string>

// automatico -1: no dialog (right after a run of cross-sections);
// tipicas -1: the typical sections instead of the cross-sections.
void Planos(std::int16_t automatico, std::int16_t tipicas);
// Cell size, rows and vertical exaggeration asked; `cuenta` comes back 0 when
// the dialog was not accepted.
void Propiedades_Planos(std::int32_t& cuenta, double& ancho, double& alto, double& filas, double& deformacion,
                        std::int16_t tipicas);

// The cross-sections of the current axis on sheets of a paper format: the
// format, scale and name prefix asked, the sheets counted and confirmed,
// the cells laid out sheet after sheet in one "PLANOS" drawing, each sheet
// framed by a copy of its template ("Formatos DIM") inserted as a block.
void Planos_1();
// The format's drawable area and its offsets from the frame's insertion
// point, in metres at the scale 1/escala; all 0 for an unknown format.
void Formato_Area(const std::string& formato, const std::string& escala, double& ancho, double& alto,
                  double& izquierda, double& abajo);
