// Velmora: entry point. The services are installed, the splash greets the
// user, then the main window F_vlm loads (new project or the work file named
// on the command line, the recovery offer after a bad end, the autosave
// clock) and runs until it closes cleanly.
#include <QApplication>

#include "app/core/util/error_informe.h"
#include "app/services/entrada.h"
#include "app/shell/programa.h"
#include "app/shell/ventana/f_vlm.h"
#include "libs/Vlm4_Printer/f_error.h"
#include "libs/Vlm4_Printer/splash.h"
#include "platform/window/aplicacion_qt.h"

namespace {

// The library's splash window behind the entry's interface.
class Splash_Velmora : public vlm::Splash {
public:
    bool A_Splash(const std::string& version) override {
        bool terminar = false;
        s_.A_Splash(terminar, version);
        return terminar;
    }
    void A_Quita() override { s_.A_Quita(); }
    void A_Spla_Unload() override { s_.A_Spla_Unload(); }

private:
    c_Splash s_;
};

}  // namespace

int main(int argc, char** argv) {
    vlm::platform::Aplicacion_Qt app(argc, argv);  // handlers that throw go to the error report
    QApplication::setApplicationName("Velmora");
    vlm::Instala_Error_Informe();
    vlm::platform::set_ventana_error(&vlm::printer::ventana_error_velmora());  // the report's own window
    F_vlm w;
    const auto instalado = vlm::Instala_Programa(w);

    // The load: splash, the window's load sequence (caption, preferences,
    // menus, the command line or the autosave offer, the autosave clock,
    // "Cerrado Bien"), then the ready flag and the splash closed.
    std::string linea;
    for (int i = 1; i < argc; ++i) linea += (i > 1 ? " " : "") + std::string(argv[i]);
    bool cargada = false;
    vlm::Entrada entrada;
    Splash_Velmora splash;  // also starts the update check, which never waits
    entrada.splash = &splash;
    entrada.bombea = [] { QCoreApplication::processEvents(); };
    entrada.reloj = [](bool on) {
        if (on) {
            if (!QApplication::overrideCursor()) QApplication::setOverrideCursor(Qt::WaitCursor);
        } else {
            while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
        }
    };
    entrada.carga = [&] {
        cargada = w.Form_Load(linea);
        if (cargada) Carga_Terminada = -1;
    };
    const std::string version = vlm::Version_Texto(VLM_VERSION_MAJOR, VLM_VERSION_MINOR, VLM_VERSION_PATCH);
    // A missing program file has shown its reinstall message: a clean exit.
    if (!vlm::Main(entrada, version) || !cargada) return 0;
    return app.exec();
}
