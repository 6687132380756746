#pragma once
// The profile by regression (4219): the surveyed points in a band along an
// axis polyline projected onto it, their distances along the axis and their
// own heights as the profile; previewed in the quick profile window while
// the pointer is over a polyline, and made into a longitudinal drawing
// "P. Regresión" with its terrain band on a click.
#include <cstdint>

// The parameters dialog "Perfil por Regresión:"; a cancel keeps the values.
void Propiedades_Regresion(double& PK_Inicial, double& Franja, double& Altura, double& Deformacion);
// The profile of polyline poli (0: only the dialog, when asked); with
// `dibujo` the longitudinal drawing is made.
void Regresión(std::int32_t poli, bool dialogo, bool dibujo);

namespace vlm::ordenes {
void Instala_Ordenes_Regresion();
}
