#pragma once
// The point finder of Vlm4_Enfocar as the main window opens it (command
// 2143): the drawing's points handed over, its events answered by the
// focusing handlers (enfoque.h).
namespace vlm::cercania {

void Instala_Buscador_Puntos();

}  // namespace vlm::cercania
