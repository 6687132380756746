#pragma once
// Host window of the file dialog: invisible, placed at the stored place, it
// owns the system's open or save dialog.
#include <QWidget>
#include <string>

#include "libs/Vlm4_Sis/servicio_dialogos.h"

class QFileDialog;

class F_Archivo : public QWidget {
    Q_OBJECT
public:
    F_Archivo();
    // Runs the open ("Leer...") or save ("Grabar...") dialog; the chosen path
    // or empty. The place is stored when a file was chosen.
    std::string A_ejecuta(const vlm::Peticion_Fichero& p);
    static std::string Ejecuta(const vlm::Peticion_Fichero& p);

    // The dialog while it is open (tests answer it).
    QFileDialog* dialogo() const { return dialogo_; }

private:
    QFileDialog* dialogo_ = nullptr;
};

namespace vlm {

// The file to open or save: the installed dialog service's choice, or, while
// the libraries open their own windows, the file dialog above. Empty when
// cancelled.
std::string Fichero_Elige(const Peticion_Fichero& p);

}  // namespace vlm
