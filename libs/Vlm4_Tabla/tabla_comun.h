#pragma once
// Small helpers the control's source files share (not part of its interface).
#include <QApplication>
#include <QString>
#include <QWidget>
#include <string>
#include <string_view>

#include "platform/dialogs/dialogos.h"

namespace vlm::tabla {

// The hourglass while an operation runs, on every path out.
struct Reloj {
    Reloj() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Reloj() { QApplication::restoreOverrideCursor(); }
    Reloj(const Reloj&) = delete;
    Reloj& operator=(const Reloj&) = delete;
};

// The control's message boxes, through the one dialog service.
inline int caja(const std::string& texto, int estilo, const std::string& titulo = "Tabla0") {
    return vlm::platform::dialogos().MsgBox(texto, estilo, titulo);
}

// Hides an editor laid over a cell of the grid. The grid takes the focus
// first: a focused child that hides hands the focus on, and a table view
// takes that as a move to its next cell.
inline void oculta_editor(QWidget& editor, QWidget& rejilla) {
    if (editor.hasFocus()) rejilla.setFocus(Qt::OtherFocusReason);
    editor.hide();
}

inline QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace vlm::tabla
