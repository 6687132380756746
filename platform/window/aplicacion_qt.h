#pragma once
// The program's QApplication: the last net under every event handler. A
// failure that leaves a handler (a slot, an event override, a timer) would
// otherwise unwind through Qt's event loop and end the program with the
// user's unsaved work; here it is handed to the program's error report
// (vlm::informe_errores, the central report once it is installed) as
// "Velmora - Error nº N: description", and the event counts as not handled.
#include <QApplication>

namespace vlm::platform {

class Aplicacion_Qt : public QApplication {
public:
    Aplicacion_Qt(int& argc, char** argv);
    bool notify(QObject* receptor, QEvent* evento) override;
};

}  // namespace vlm::platform
