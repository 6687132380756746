#pragma once
// The undo controls of the status strip: the label "X" shown while the oldest
// undo levels are shifted out, and the undo and redo icons Ico2(49) and
// Ico2(50) (commands 1831 and 1832), hidden until the undo store has a level
// to go to. The window's load builds them and fills the window's undo hooks.
class F_vlm;
class IcoN;
class QLabel;

namespace vlm::ventana {

struct Iconos_Deshacer {
    QLabel* labX = nullptr;
    IcoN* deshacer = nullptr;  // Ico2(49)
    IcoN* rehacer = nullptr;   // Ico2(50)
};

// Builds the controls on the window's status strip (once) and fills
// Etiqueta_Deshacer and Iconos_Deshacer; the controls found by name later.
Iconos_Deshacer Instala_Iconos_Deshacer(F_vlm& w);

}  // namespace vlm::ventana
