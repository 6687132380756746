// Velmora: entry point. Until the full main window is built, a plain window
// carries the caption (which names the open work file) and the start-up and
// close steps: the central error report, a new project or the work file named
// on the command line, the recovery offer after a bad end, the autosave
// clock, and the clean close.
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QTimer>

#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/core/model_ui/arbol_qt.h"
#include "app/core/util/error_informe.h"
#include "app/project/autoguardado.h"
#include "app/render/servicios_render.h"
#include "app/terrain/clasico.h"
#include "app/terrain/mdt.h"
#include "app/project/ordenes_fichero.h"
#include "app/project/proyecto.h"
#include "app/services/anula.h"
#include "app/services/entrada.h"
#include "app/services/propiedades.h"
#include "app/services/proceso.h"
#include "app/shell/estado_qt.h"
#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_Geo/ui/ventanas_qt.h"
#include "libs/Vlm4_Printer/f_error.h"
#include "libs/Vlm4_Printer/splash.h"
#include "libs/Vlm4_Sis/carpeta_programa.h"
#include "platform/window/aplicacion_qt.h"

namespace {

class F_vlm : public QMainWindow {
protected:
    // Esc: a terrain build asks its own question; the busy state takes it
    // while a process runs (pause, then stop); otherwise it cancels the
    // command.
    void keyPressEvent(QKeyEvent* ev) override {
        if (ev->key() == Qt::Key_Escape) {
            if (Estado_Triangulacion > 0) Triangulacion_Abortar();
            else if (!vlm::Proceso_Esc()) Orden_Anula(0);
            ev->accept();
            return;
        }
        QMainWindow::keyPressEvent(ev);
    }
    void closeEvent(QCloseEvent* ev) override {
        if (!vlm::Pregunta_Guardar("Cerrar Velmora:")) {
            ev->ignore();
            return;
        }
        vlm::Autoguardado_Cierre();
        R_Grabar_un_dato_en_Win("Velmora", "Errores", "Cerrado Bien", "0");
        ev->accept();
    }
};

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

// The load sequence as far as it exists: autosave interval, clean-close
// flag and notice, a new project, the window shown, the work file of the
// command line or the recovery offer; then the ready flag.
static void carga(QMainWindow& w, int argc, char** argv) {
    auto& e = Estado_Proyecto;
    e.Minutos_Autoguardado =
        static_cast<std::int16_t>(std::max(1.0, S_Val(R_Lee_un_dato_en_Win("Velmora", "Autoguardado", "Tiempo", "1"))));
    const bool mal_cerrado = R_Lee_un_dato_en_Win("Velmora", "Errores", "Cerrado Bien", "0") == "-1";
    if (mal_cerrado) Aviso_compativilidad();
    R_Grabar_un_dato_en_Win("Velmora", "Errores", "Cerrado Bien", "-1");

    Nuevo_FF();
    w.show();
    // A work file on the command line (quoted or not) opens at start.
    std::string ruta = argc > 1 ? argv[1] : "";
    if (ruta.size() >= 2 && ruta.front() == '"' && ruta.back() == '"') ruta = ruta.substr(1, ruta.size() - 2);
    if (!ruta.empty() && ruta != "w2") Carga_Velmora(ruta, true);
    else Leer_Bak();

    Carga_Terminada = -1;
}

int main(int argc, char** argv) {
    vlm::platform::Aplicacion_Qt app(argc, argv);  // handlers that throw go to the error report
    QApplication::setApplicationName("Velmora");
    vlm::Instala_Error_Informe();
    vlm::platform::set_ventana_error(&vlm::printer::ventana_error_velmora());  // the report's own window
    F_vlm w;
    w.resize(1024, 700);
    vlm::Estado_Ventana_Qt estado(&w);  // status strip, progress bar, pointers
    // Each provider installs its services once. Until the view, the command
    // engine and the full main window exist, the plain window takes the
    // caption and the program folder, and the rest keeps its defaults.
    vlm::Entidades_Inicia();          // entity appenders
    vlm::Instala_Bombeo_Qt();         // long processes: message pumping
    vlm::Instala_Proceso();           // busy state, abort question, command cancel
    vlm::geo::Instala_Ventanas_Qt();  // the geometry library's windows
    vlm::render::Instala_Primitivas();  // block insertions and slope arrows
    // Terrain model: entity commands find triangles through its index.
    vlm::servicio_terreno().MDT_tocado = [](double X, double Y, std::int32_t desde) {
        return MDT_tocado(X, Y, 0, desde);
    };
    // Both methods ask their parameters in the triangulation dialog.
    vlm::servicio_terreno().Parametros_Triangulacion_Pide = Parametros_Triangulacion_Pide;
    auto& ventana = vlm::servicio_ventana();
    ventana.Carpeta_Programa = [] { return vlm::Carpeta_Programa(); };
    ventana.Autoguardado_Propiedades = [](int& minutos) {
        std::int32_t m = minutos;
        Autoguardado_Propiedades(m);
        minutos = m;
    };
    // The caption keeps being recorded (Caption_Actual): the work-file
    // commands read the project's path back from it.
    auto anota = ventana.Caption_Pon;
    ventana.Caption_Pon = [anota, &w](const std::string& t) {
        if (anota) anota(t);
        w.setWindowTitle(QString::fromStdString(t));
    };

    // The load: everything up to the ready flag; its steps report their own
    // failures and the start goes on.
    vlm::Entrada entrada;
    Splash_Velmora splash;  // greets the user and starts the update check, which never waits
    entrada.splash = &splash;
    entrada.bombea = [] { QCoreApplication::processEvents(); };
    entrada.reloj = [](bool on) {
        if (on) {
            if (!QApplication::overrideCursor()) QApplication::setOverrideCursor(Qt::WaitCursor);
        } else {
            while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
        }
    };
    entrada.carga = [&] { carga(w, argc, argv); };
    if (!vlm::Main(entrada, vlm::Version_Texto(VLM_VERSION_MAJOR, VLM_VERSION_MINOR, VLM_VERSION_PATCH))) return 0;

    QTimer reloj;
    reloj.setInterval(60000);
    QObject::connect(&reloj, &QTimer::timeout, [] {
        timerAutoG_Timer();
        if (Estado_Proyecto.Autoguardado_Pendiente) Guardadolo();
    });
    ventana.Reloj_Autoguardado_Para = [&reloj] { reloj.stop(); };
    reloj.start();
    return app.exec();
}
