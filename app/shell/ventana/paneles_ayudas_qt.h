#pragma once
// The drawing-aid panels of the status bar as the window shows them: one
// label per panel ("Cercano", "Cercana", "Orto", "Reja", "Forzar"), greyed
// while off, a click toggling and a double click on "Reja" asking the
// interval; the window's fixed icons Ico2(56) to Ico2(59) pressed while
// their aid is on (ayudas_dibujo.h holds the logic).
class QStatusBar;

namespace vlm::cercania {

void Paneles_Ayudas_Instala(QStatusBar& barra);

}  // namespace vlm::cercania
