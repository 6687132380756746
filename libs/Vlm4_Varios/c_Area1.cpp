/*
 * Runs the point editor over a drawing's point arrays in one of two table layouts.
 * Valores_actuales, when called first, switches the object to the Excel-type layout and keeps the
 * user's answer in sigue_; A_Editor_Puntos then picks the layout from excel_ and compares both
 * flags before writing back. The flags live as long as the object, so a later warning replaces the
 * earlier answer.
 */
#include "libs/Vlm4_Varios/c_Area1.h"

#include <QApplication>
#include <QProgressBar>

#include <memory>

#include "common/errores.h"
#include "common/registro.h"
#include "libs/Vlm4_Varios/ayudas_ventanas.h"
#include "libs/Vlm4_Varios/c_Puntos1.h"
#include "platform/dialogs/dialogos.h"

namespace vlm::varios {

// The three counts are only read. With Nopoli = 3 and the others 0, perdidas_ ends as "polilineas
// y capas existentes "; with all three at 0 it stays empty, no question is asked and BorrarTodo
// comes back true.
void c_Area1::Valores_actuales(std::int32_t& Nopoli, std::int32_t& Nocurvi, std::int32_t& NoTri, bool& BorrarTodo) {
    perdidas_ = Nopoli > 0 ? "polilineas" : "";
    if (NoTri > 0) perdidas_ += ",MDT";
    if (Nocurvi > 0) perdidas_ += ",curvado ";
    if (!perdidas_.empty()) perdidas_ += " y capas existentes ";
    sigue_ = BorrarTodo = true;
    if (!perdidas_.empty()) {
        const int r = vlm::platform::dialogos().MsgBox(
            "Con el editor tipo Excel solo se pueden tener puntos.\r\n\r\n¡¡ ATENCIÓN !! Se perderan " + perdidas_ +
                "\r\n\r\n          ¿Quieres continuar?",
            vlm::platform::msg::YesNoCancel, "Editor de puntos compatible con Excel:");
        // Cancel counts as No. The table can still be opened afterwards, but A_Editor_Puntos then
        // leaves the arrays as they were.
        if (r != vlm::platform::resp::Yes) sigue_ = BorrarTodo = false;
    }
    excel_ = true;
}

void c_Area1::Actualiza_Valores(std::int32_t&, VArray<double>&, VArray<double>&, VArray<double>&,
                                VArray<std::string>&, VArray<std::string>&, VArray<std::int32_t>&,
                                VArray<std::int16_t>&, std::int32_t&, VArray<std::string>&) {}

void c_Area1::A_Editor_Puntos(std::int32_t& Nopun, VArray<double>& X, VArray<double>& Y, VArray<double>& Z,
                              VArray<std::string>& Nombre, VArray<std::string>& Código, VArray<std::int32_t>& Nivel,
                              VArray<std::int16_t>& CapaPuntos, std::int32_t& noCapas, VArray<std::string>& Capas,
                              QProgressBar* prograsbar) {
    Puntos_Ref p{Nopun, X, Y, Z, Nombre, Código, Nivel, CapaPuntos, noCapas, Capas};
    // Declared outside the try because the write-back below still needs the window.
    std::unique_ptr<f_Puntos> f;
    try {
        // An empty drawing stops here only in the point table; the Excel-type one opens with no
        // points at all.
        if (Nopun <= 0 && !excel_) {
            vlm::platform::dialogos().MsgBox("No hay puntos", vlm::platform::msg::Critical, "Editor de puntos:");
            return;
        }
        QApplication::processEvents();
        f = std::make_unique<f_Puntos>(excel_);
        if (excel_) f->A_Editor_Puntos_Exel(p, prograsbar);
        else f->A_Editor_Puntos(p, prograsbar, false);
        f->exec();
    } catch (...) {
        ErrBox_Fuente(mensaje_error("*Editor Puntos"), "Vlm4_Varios");
        return;
    }
    // The point table writes back without the warning; the Excel-type one
    // only after a Yes (or when nothing was to be lost).
    if (excel_ != sigue_) return;
    f->A_Actualiza(p, false, prograsbar);
}

}  // namespace vlm::varios
