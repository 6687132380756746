#pragma once

namespace vlm::ordenes {

// The cross-sections of two terrain models along a picked axis, with the
// volume between them (4206) or alone (4221).
void Instala_Ordenes_Dos_MDT();

}  // namespace vlm::ordenes
