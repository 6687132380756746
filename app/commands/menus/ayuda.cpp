/*
 * Shows the help document and the tips window. The document goes to the desktop's viewer first
 * and, if that fails, to a text browser window of the program; the tips window is given the same
 * two-step opener. Tabla_Sugerencias copies the command table into the parallel arrays that window
 * takes.
 */
#include "app/commands/menus/ayuda.h"

#include "app/commands/menus/tabla_ordenes.h"
#include "common/errores.h"
#include "libs/Vlm4_Sis/carpeta_programa.h"
#include "libs/Vlm4_formularios/c_pon1.h"
#include "libs/Vlm4_formularios/ventanas_pon.h"
#include "platform/shell/shell.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <filesystem>

namespace vlm::ordenes {

std::string Fichero_Ayuda() { return vlm::Carpeta_Programa() + "/Ayuda/Velmora_2025.html"; }

bool Ayuda_En_Ventana(const std::string& fichero) {
    // The cast gives null when there is no application object or only one without widgets; no
    // window may be created then.
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    std::error_code ec;
    if (!app || !std::filesystem::is_regular_file(fichero, ec)) return false;
    // One help window: asked again, the one open comes to the front.
    QDialog* w = nullptr;
    // No pointer to the window is kept, since closing destroys it; it is found by its object name,
    // which must stay the same as the one set below.
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->objectName() == QLatin1String("Ayuda_Velmora")) w = qobject_cast<QDialog*>(t);
    if (!w) {
        w = new QDialog(QApplication::activeWindow());
        w->setObjectName("Ayuda_Velmora");
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->setWindowTitle(QStringLiteral("Ayuda de Velmora 2026"));
        auto* marco = new QVBoxLayout(w);
        marco->setContentsMargins(0, 0, 0, 0);
        auto* b = new QTextBrowser(w);
        b->setObjectName("Documento");
        b->setOpenExternalLinks(true);
        marco->addWidget(b);
        w->resize(800, 600);
    }
    auto* b = w->findChild<QTextBrowser*>("Documento");
    // Done for a reused window too, so it goes to the document asked for now. The path is made
    // absolute so that the address does not depend on the current folder.
    b->setSource(QUrl::fromLocalFile(QFileInfo(QString::fromStdString(fichero)).absoluteFilePath()));
    w->show();
    w->raise();
    w->activateWindow();
    return true;
}

vlm::formularios::Tabla_Ordenes Tabla_Sugerencias() {
    vlm::formularios::Tabla_Ordenes t;
    // Element 0 of Etiquetas is not used, so the last index is its size less one. With a count of
    // 300 and 251 elements, n is 250; an empty table gives -1, which the clamp raises to 0. The
    // upper limit is what the 16-bit counter can hold.
    const std::int32_t n = std::min<std::int32_t>(NEtiquetas, static_cast<std::int32_t>(Etiquetas.size()) - 1);
    t.nIco = static_cast<std::int16_t>(std::clamp<std::int32_t>(n, 0, 32767));
    // All five arrays get the same bounds because one index reads a command across them.
    for (VArray<std::string>* a : {&t.TInf, &t.Titu, &t.TTex, &t.TKey, &t.TImg}) a->ReDim(t.nIco);
    for (std::int32_t i = 1; i <= t.nIco; ++i) {
        const T_Etiqueta& e = Etiquetas[static_cast<std::size_t>(i)];
        const auto k = static_cast<std::size_t>(i);
        t.TInf[k] = std::to_string(e.Numero) + " " + e.Ayuda;
        t.Titu[k] = e.Grupo;
        t.TTex[k] = e.Texto;
        t.TKey[k] = e.Tecla;
        t.TImg[k] = e.Imagen;
    }
    t.DD = vlm::Carpeta_Programa();
    return t;
}

}  // namespace vlm::ordenes

void Excel_Ayuda() {
    vlm::Atrapa(
        "Ayuda - Error nº ",
        [] {
            const std::string f = vlm::ordenes::Fichero_Ayuda();
            // No desktop viewer: the program shows the document itself.
            if (!vlm::platform::shell().abrir(f) && !vlm::ordenes::Ayuda_En_Ventana(f)) throw vlm::VbError(53, "No se puede abrir " + f);
        },
        vlm::informe_errores);
}

void Instala_Ayuda_Sugerencias() {
    // "Ayuda" in the tip window opens the help document the program ships, as 8016 does.
    frmTip::fichero_ayuda() = [] { return vlm::ordenes::Fichero_Ayuda(); };
    frmTip::abre_ayuda() = [](const std::string& f) {
        return vlm::platform::shell().abrir(f) || vlm::ordenes::Ayuda_En_Ventana(f);
    };
}

void Sugerencia() {
    vlm::Atrapa(
        "Sugerencia - Error nº ",
        [] {
            // Built anew on each call, so the tips show the command table as it stands at that
            // moment.
            const vlm::formularios::Tabla_Ordenes t = vlm::ordenes::Tabla_Sugerencias();
            c_pon1 p;
            p.Sugerencia(t.nIco, t.TInf, t.Titu, t.TTex, t.TKey, t.TImg, t.DD);
        },
        vlm::informe_errores);
}
