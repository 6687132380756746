#pragma once
// The polyline commands' branches of the dispatcher: polyline construction
// with its four elevation modes. Rows whose worker or step is not in the
// program yet stay out.
namespace vlm::ordenes {

void Instala_Ordenes_Polilineas();

}  // namespace vlm::ordenes
