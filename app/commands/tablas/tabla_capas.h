#pragma once
// The layer commands' branches of the dispatcher. Rows whose worker is not
// in the program yet stay out.
namespace vlm::ordenes {

void Instala_Ordenes_Capas();

}  // namespace vlm::ordenes
