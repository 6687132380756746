#include "platform/window/aplicacion_qt.h"

#include <exception>

#include "common/errores.h"

namespace vlm::platform {

Aplicacion_Qt::Aplicacion_Qt(int& argc, char** argv) : QApplication(argc, argv) {}

bool Aplicacion_Qt::notify(QObject* receptor, QEvent* evento) {
    try {
        return QApplication::notify(receptor, evento);
    } catch (...) {
        try {
            const ErrorInfo i = error_de(std::current_exception());
            informe_errores(mensaje_de_error("Velmora - Error nº ", i), i.fuente);
        } catch (...) {
            // The report itself failed: nothing more can be told, go on.
        }
        return false;
    }
}

}  // namespace vlm::platform
