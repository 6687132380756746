#pragma once
// The second click of the selection's move and copy: the selection goes by
// the vector from the first click to the second; the copy stays for further
// copies from the same base point until cancelled.
namespace vlm::ordenes {

void Instala_Pasos_Seleccion();

}  // namespace vlm::ordenes
