/*
 * Runs the triangle window from a local object and reports an exception that reaches this call in
 * a critical message box.
 */
#include "libs/Vlm4_Util/c_resol_tria1.h"

#include "common/errores.h"
#include "libs/Vlm4_Util/f_triangulos.h"
#include "platform/dialogs/dialogos.h"

void c_Resol_Tria1::A_Triangulo_Resolucion() {
    try {
        f_Triangulos f;
        f.exec();
    } catch (...) {
        // std::current_exception() is null outside a handler, so the error is read here.
        const auto e = vlm::error_de(std::current_exception());
        vlm::platform::dialogos().MsgBox(vlm::mensaje_de_error("Triangulo resolucion - Error nº ", e),
                                         vlm::platform::msg::Critical, e.fuente);
    }
}
