#pragma once
// The second click of the selection's move and copy: the selection goes by
// the vector from the first click to the second; the copy stays for further
// copies from the same base point until cancelled. The mirrors: about the
// line of two clicks, in place or leaving a copy; about the vertical or
// horizontal line through one click, as a copy (with a slope or not), whose
// points that fall on a point already there are merged into it.
namespace vlm::ordenes {

void Instala_Pasos_Seleccion();

}  // namespace vlm::ordenes
