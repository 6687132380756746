#include "libs/Vlm4_Laz/mLaz.h"

#include <QApplication>

#include "platform/progress/progreso.h"

namespace vlm::laz {

void Inicia_Progreso(bool visible) {
    if (auto* b = vlm::platform::barra_progreso()) {
        b->set_Visible(visible);
        b->set_Value(0);
    }
    // Only the pointer set here is taken back: others' stay as they are.
    static bool ocupado = false;
    if (visible && !ocupado) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ocupado = true;
    } else if (!visible && ocupado) {
        QApplication::restoreOverrideCursor();
        ocupado = false;
    }
}

void Inicia_Fin() { Inicia_Progreso(false); }

}  // namespace vlm::laz
