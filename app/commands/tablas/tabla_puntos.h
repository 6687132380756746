#pragma once
// The point commands' branches of the dispatcher: point creation by clicks
// with its four elevation modes, points by typed coordinates, and the codes
// that do nothing. Rows whose worker is not in the program yet stay out.
#include <string>

namespace vlm::ordenes {

void Instala_Ordenes_Puntos();

// A height asked in the input box with a default of three decimals. false
// when the box is cancelled; a text that is not a number is refused with a
// message and asked again, never read as 0 (nor a cancel as -0.0007).
bool Pide_Cota(const std::string& pregunta, double& cota);

}  // namespace vlm::ordenes
