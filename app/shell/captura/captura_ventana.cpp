// Velmora_Captura: a picture of the main window on a work file, as the
// installed program shows it, saved as PNG (the README's picture is made by
// it: scripts/captura_ventana.sh). The window runs offscreen, installed and
// loaded as main() does, in a throwaway profile; every question answers No.
#include <QApplication>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/render/escalas_vista.h"
#include "app/shell/programa.h"
#include "app/shell/ventana/f_vlm.h"
#include "app/core/servicios/vista.h"
#include "app/core/util/error_informe.h"
#include "libs/Vlm4_Sis/carpeta_programa.h"
#include "platform/dialogs/dialogos_guion.h"
#include "platform/window/aplicacion_qt.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "uso: Velmora_Captura <carpeta de recursos> <fichero de obra> <salida.png>\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir perfil;  // the user's settings neither read nor written
    qputenv("XDG_CONFIG_HOME", (perfil.path() + "/config").toUtf8());
    qputenv("XDG_DATA_HOME", (perfil.path() + "/data").toUtf8());
    vlm::platform::Aplicacion_Qt app(argc, argv);
    QApplication::setApplicationName("Velmora");
    vlm::Instala_Error_Informe();
    vlm::platform::DialogosGuionados dialogos;
    vlm::platform::DialogosGuionados::Instala guion(dialogos);
    for (int i = 0; i < 8; ++i) dialogos.respuestas.push_back(vlm::platform::resp::No);
    vlm::set_carpeta_programa(argv[1]);

    F_vlm w;
    const auto instalado = vlm::Instala_Programa(w);
    w.resize(1280, 800);
    if (!w.Form_Load("\"" + std::string(argv[2]) + "\"")) return 1;
    vlm::render::Escalas_Carga();
    w.resize(1280, 800);
    for (int i = 0; i < 20; ++i) QApplication::processEvents();
    if (auto& z = vlm::servicio_vista().Zoom_Extensiones) z();
    for (int i = 0; i < 20; ++i) QApplication::processEvents();
    const bool guardada = w.grab().save(QString::fromLocal8Bit(argv[3]), "PNG");
    w.hide();
    return guardada ? 0 : 1;
}
