#pragma once
// The software error report window: tells that the program produced an
// error, where and what, shows the caller's apology and advantages texts and
// asks "Enviar Informe" or "Cancelar" (the default button, so Enter does not
// send). Placed at "Velmora error"/"daz2","left2" (twips, default 2000),
// where it is saved again when it closes.
#include <QDialog>
#include <string>

#include "platform/errorwin/ventana_error.h"

class QLabel;
class QPushButton;
class QScrollArea;

class f_Error : public QDialog {
    Q_OBJECT
public:
    explicit f_Error(QWidget* dueño = nullptr);
    ~f_Error() override;

    bool Resultado = false;

    // Fills the texts and shows the window modally; returns when it is hidden.
    void A_Error(const std::string& Lugar, const std::string& Donde, const std::string& Version,
                 const std::string& Disculpa, const std::string& Ventajas, const std::string& Orden);
    // Closes the window, saving its place.
    void Descarga();

    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QPushButton* cmdCancel = nullptr;   // "Enviar Informe"
    QPushButton* cmdAceptar = nullptr;  // "Cancelar"
    QScrollArea* Textos = nullptr;      // Label2, Label5, Label3, Label4, scrolled

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void coloca();
    bool descargada_ = false;
};

namespace vlm::printer {

// The error report's window (platform/errorwin) drawn by f_Error. The program
// installs one at start-up: vlm::platform::set_ventana_error(&vlm::printer::
// ventana_error_velmora()). Without a QApplication, or on the offscreen
// platform where nobody could answer, it answers "Cancelar" at once.
class VentanaErrorVelmora : public vlm::platform::VentanaError {
public:
    bool muestra(const vlm::platform::DatosVentanaError& d) override;
};
VentanaErrorVelmora& ventana_error_velmora();

}  // namespace vlm::printer
