// Velmora: entry point. The services are installed, then the main window
// F_vlm loads (new project or the work file named on the command line, the
// recovery offer after a bad end, the autosave clock) and runs until it
// closes cleanly.
#include <QApplication>
#include <QCloseEvent>
#include <QMainWindow>
#include <QTimer>

#include "app/core/entities/puntos.h"
#include "app/core/model/estado.h"
#include "app/core/model_ui/arbol_qt.h"
#include "app/core/util/error_informe.h"
#include "app/project/autoguardado.h"
#include "app/terrain/mdt.h"
#include "app/project/ordenes_fichero.h"
#include "app/project/proyecto.h"
#include "app/shell/f_vlm.h"
#include "common/registro.h"
#include "common/texto.h"
#include "libs/Vlm4_Geo/ui/ventanas_qt.h"
#include "libs/Vlm4_Sis/carpeta_programa.h"
#include "platform/window/aplicacion_qt.h"

int main(int argc, char** argv) {
    vlm::platform::Aplicacion_Qt app(argc, argv);  // handlers that throw go to the error report
    QApplication::setApplicationName("Velmora");
    vlm::Instala_Error_Informe();
    F_vlm w;
    // Each provider installs its services once. Until the view, the command
    // engine exist, the main window takes the caption and the program
    // folder, and the rest keeps its defaults.
    vlm::Entidades_Inicia();          // entity appenders
    vlm::Instala_Bombeo_Qt();         // long processes: message pumping
    vlm::geo::Instala_Ventanas_Qt();  // the geometry library's windows
    // Terrain model: entity commands find triangles through its index.
    vlm::servicio_terreno().MDT_tocado = [](double X, double Y, std::int32_t desde) {
        return MDT_tocado(X, Y, 0, desde);
    };
    vlm::servicio_ventana().Carpeta_Programa = [] { return vlm::Carpeta_Programa(); };
    // The window's load: caption, preferences, menus, the command line (a
    // work file or the autosave offer), the autosave clock, "Cerrado Bien".
    std::string linea;
    for (int i = 1; i < argc; ++i) linea += (i > 1 ? " " : "") + std::string(argv[i]);
    if (!w.Form_Load(linea)) return 0;
    return app.exec();
}
