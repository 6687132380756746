#pragma once
// The branches of the display and block commands that need nothing of the
// main window: the rendered terrain model, fills and hatches shown or
// hidden, the block insertion marks, the plan sheets' title block and the
// terrain colour legends. Rows whose worker is not in the program yet stay
// out (the side panel's own numbers among them).
namespace vlm::ordenes {

void Instala_Ordenes_Paneles();

}  // namespace vlm::ordenes
