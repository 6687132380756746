#pragma once
// The branches of the text commands that run a worker at once: scaling all
// texts and the text properties, under both of their numbers. The commands
// that pick or place texts and dimensions wait for their click steps.
namespace vlm::ordenes {

void Instala_Ordenes_Textos();

}  // namespace vlm::ordenes
